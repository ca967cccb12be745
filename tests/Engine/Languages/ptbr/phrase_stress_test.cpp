// The Portuguese phrase stress on prepared word charts: each rule of the
// per-word chain on one word (what it raises or lowers, and where the walk
// goes on), the question word's focus, and the number words that agree
// with their noun.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/common/windows_1252.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phrase_stress_test {
namespace {

using Portuguese = program_test::Of<0x70000>;
constexpr int32_t kNo = 94;

// A test whose main road runs through rules of another stage waits for
// them: it is skipped, naming them, while they are not built.
#define WAITS_FOR(...) \
  if (const std::string m = rules_not_built({__VA_ARGS__}); !m.empty()) GTEST_SKIP() << "waits for: " << m

class PhraseStress : public frfr61_test::WordChartOf<Portuguese> {
 protected:
  PhraseStress() { chart_fields_ = {"category", "cat2", "subcat", "number"}; }

  // The chart as one major phrase.
  void prepare_major(const std::string& chart, const std::string& levels, const std::string& fields = "",
                     const std::string& phrase_fields = "") {
    prepare(chart, levels, fields, phrase_fields);
    set_ptr("major_phrase_end", end(static_cast<int>(words_.size()) - 1));
  }
  // A rule of the chain on word w: whether it took the word, and the word
  // whose end it hands back (w when it leaves the end alone).
  struct Taken {
    bool ok;
    int resume;
  };
  Taken chain(const char* rule, int w) {
    const int32_t rc = on_word(rule, w);
    const uint32_t back = pvv::load<uint32_t>(cells_ + 8, 4);
    int resume = -1;
    for (int k = 0; k < static_cast<int>(words_.size()); ++k)
      if (end(k) == back) resume = k;
    return {rc == 0, resume};
  }
  // Phones laid under word w, as the category dictionary gives a
  // closed-class word its own ("k i"); and the phones under it.
  void lay_phones(int w, const std::string& names) {
    std::istringstream in(names);
    std::vector<uint8_t> codes;
    for (std::string p; in >> p;) codes.push_back(static_cast<uint8_t>(value("phone", "name", p.c_str())));
    insert("phone", start(w), end(w), codes);
  }
  std::string phones() const {
    std::string out;
    for (uint32_t p : chart_tokens("phone")) out += (out.empty() ? "" : " ") + token_value(p, "phone", "name");
    return out;
  }
  // The chart's letters up to its last word's end, in the tests' UTF-8.
  std::string text() const {
    std::string out;
    for (uint32_t c : chart_tokens("inp")) out += token_value(c, "inp", "name");
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return program_test::utf8_of_latin1(out);
  }
};

struct ChainCase {
  const char* rule;
  const char* chart;
  const char* levels;
  const char* fields;
  int word;
  bool ok;
  const char* after;  // the levels the rule leaves
  int resume;         // the word whose end the walk goes on after
};

TEST_F(PhraseStress, ChainRulesLowerAndRaiseTheirWords) {
  const ChainCase cases[] = {
      // Number series: only the edges keep their stress.
      {"destress_numbers", "dois/::num mil/::num", "1 1", "", 0, true, "0 1", 1},
      {"destress_numbers", "vinte/::num e/::e cinco/::num", "1 1 1", "", 0, true, "0 0 1", 2},
      {"destress_numbers", "cento/::num e/::e vinte/::num e/::e cinco/::num", "1 1 1 1 1", "", 0, true, "1 1 0 0 1", 4},
      {"destress_numbers", "dez/::num por/::por cento/::num", "1 1 1", "", 0, true, "0 0 1", 2},
      {"destress_numbers", "mil/::num e/::e dez/::num por/::por cento/::num", "1 1 1 1 1", "", 0, true, "0 0 0 0 1", 4},
      {"destress_numbers", "a/::num b/::num c/::num", "1 1 1", "", 0, true, "1 0 1", 2},
      {"destress_numbers", "a/::num b/::num c/::num d/::num", "1 1 1 1", "", 0, true, "1 0 0 1", 3},
      // A longer series in pieces: the walk goes on inside it.
      {"destress_numbers", "a/::num b/::num c/::num d/::num e/::num", "1 1 1 1 1", "", 0, true, "1 0 1 1 1", 1},
      {"destress_numbers", "a/::num e/::e b/::num e/::e c/::num e/::e d/::num", "1 1 1 1 1 1 1", "", 0, true,
       "1 1 0 0 1 1 1", 3},
      // Two bare numbers after another number: not the pair's pattern.
      {"destress_numbers", "a/::num b/::num c/::num", "1 1 1", "", 1, false, "1 1 1", 1},
      // Inner words below 1 keep their level; a number below 1 is left.
      {"destress_numbers", "a/::num b/::num c/::num", "1 -1 1", "", 0, true, "1 -1 1", 2},
      {"destress_numbers", "dois/::num mil/::num", "0 1", "", 0, false, "0 1", 0},
      {"destress_numbers", "casa/nounadj mil/::num", "1 1", "", 0, false, "1 1", 0},
      // Proper names: the outer names keep theirs.
      {"destress_proper_names", "Ana/nounadj::prop_name Souza/nounadj::prop_name chegou/verb", "1 1 1", "", 0, true,
       "0 1 1", 1},
      {"destress_proper_names", "José/nounadj::prop_name da/prep Silva/nounadj::prop_name", "1 -1 1", "", 0, true,
       "0 -1 1", 2},
      {"destress_proper_names", "A/::prop_name B/::prop_name C/::prop_name", "1 1 1", "", 0, true, "1 0 1", 2},
      {"destress_proper_names", "A/::prop_name B/::prop_name C/::prop_name D/::prop_name", "1 1 1 1", "", 0, true,
       "1 0 0 1", 3},
      {"destress_proper_names", "A/::prop_name B/::prop_name C/::prop_name D/::prop_name E/::prop_name", "1 1 1 1 1",
       "", 0, true, "1 0 1 1 1", 1},
      {"destress_proper_names", "A/::prop_name B/::prop_name C/::prop_name D/::prop_name E/::prop_name", "1 0 1 1 1",
       "", 2, true, "1 0 1 0 1", 4},
      {"destress_proper_names", "Ana/::prop_name Souza/::prop_name", "0 1", "", 0, false, "0 1", 0},
      // Verbs: before an infinitive, and before a stressed complement that
      // closes the phrase (which the walk then passes over).
      {"destress_verbs", "vou/verb::ir sair/verb:inf", "1 1", "", 0, true, "-1 1", 0},
      {"destress_verbs", "tenho/verb::ter sair/verb:inf", "0 1", "", 0, true, "-1 1", 0},
      {"destress_verbs", "quero/verb:inflect sair/verb:inf", "1 1", "", 0, true, "0 1", 0},
      {"destress_verbs", "comprou/verb:inflect pão/nounadj", "1 1", "", 0, true, "0 1", 1},
      {"destress_verbs", "comprou/verb:inflect pão/nounadj | ontem/adv", "1 1 1", "", 0, true, "0 1 1", 1},
      {"destress_verbs", "viu/verb:inflect ela/::obj se/::obj", "1 1 -1", "", 0, true, "0 1 -1", 1},
      {"destress_verbs", "mora/verb:inflect lá/adv::placex", "1 1", "", 0, false, "1 1", 0},
      {"destress_verbs", "comprou/verb:inflect pão/nounadj fresco/nounadj", "1 1 1", "", 0, false, "1 1 1", 0},
      {"destress_verbs", "vou/verb::ir sair/verb:inf", "-1 1", "", 0, false, "-1 1", 0},
      // Adverbs and the degree word.
      {"destress_adverbs", "o/::leftnp mais/adv::mais bonito/nounadj", "-1 -1 1", "", 1, true, "-1 0 1", 1},
      {"destress_adverbs", "ele/::subj sempre/adv fala/verb", "-1 1 1", "", 1, true, "-1 0 1", 1},
      {"destress_adverbs", "ele/::subj logo/adv depois/prep", "-1 1 1", "", 1, true, "-1 0 1", 1},
      {"destress_adverbs", "sempre/adv fala/verb", "1 1", "", 0, false, "1 1", 0},
      {"destress_adverbs", "ele/::subj muito/adv::muito fala/verb", "-1 1 1", "", 1, false, "-1 1 1", 1},
      {"destress_adverbs", "ele/::subj sempre/adv | fala/verb", "-1 1 1", "", 1, false, "-1 1 1", 1},
      // Place and time words that close the major phrase.
      {"destress_postnuclear_expr", "ele/::subj mora/verb:inflect lá/adv::placex", "-1 1 1", "", 2, true, "-1 1 0", 2},
      {"destress_postnuclear_expr", "a/:det festa/nounadj hoje/adv::timex", "-1 1 1", "", 2, true, "-1 1 0", 2},
      {"destress_postnuclear_expr", "lá/adv::placex", "1", "", 0, false, "1", 0},
      {"destress_postnuclear_expr", "ele/::subj mora/verb:inflect lá/adv::placex fora/adv", "-1 1 1 1", "", 2,
       false, "-1 1 1 1", 2},
      {"destress_postnuclear_expr", "ele/::subj está/verb::estar lá/adv::placex", "-1 -1 1", "", 2, false, "-1 -1 1",
       2},
      {"destress_postnuclear_expr", "ele/::subj chegou/verb:inflect hoje/adv::timex", "-1 1 1", "", 2, false,
       "-1 1 1", 2},
      {"destress_postnuclear_expr", "muito/nounadj::muito hoje/adv::timex", "1 1", "", 1, false, "1 1", 1},
      {"destress_postnuclear_expr", "ele/::subj mora/verb:inflect lá/adv::placex", "-1 1 0", "", 2, false, "-1 1 0",
       2},
      // Raised words.
      {"upgrade_misc", "eu/::subj vi/verb:inflect não/neg", "-1 1 0", "", 2, true, "-1 1 1", 2},
      {"upgrade_misc", "não/neg vi/verb:inflect", "0 1", "", 0, true, "1 1", 0},
      {"upgrade_misc", "não/neg me/::obj sempre/adv te/::obj viu/verb:inflect", "0 -1 1 -1 1", "", 0, true,
       "1 -1 1 -1 1", 0},
      {"upgrade_misc", "ele/::subj não/neg", "-1 0", "", 1, false, "-1 0", 1},
      {"upgrade_misc", "ele/::subj | não/neg", "-1 0", "", 1, true, "-1 1", 1},
      {"upgrade_misc", "não/neg vi/verb:inflect", "-1 1", "", 0, false, "-1 1", 0},
      {"upgrade_misc", "a/:det casa/nounadj caiu/verb:inflect", "-1 0 1", "", 1, true, "-1 1 1", 1},
      {"upgrade_misc", "livro/nounadj meu/::poss caiu/verb:inflect", "1 0 1", "", 1, true, "1 1 1", 1},
      {"upgrade_misc", "livro/nounadj meu/::poss azul/nounadj", "1 0 1", "", 1, false, "1 0 1", 1},
      {"upgrade_misc", "é/verb:inflect:ser ele/:pro:subj", "-1 0", "", 1, true, "-1 1", 1},
      {"upgrade_misc", "me/::obj está/verb::estar o/:det", "-1 -1 -1", "", 1, true, "-1 1 -1", 1},
      {"upgrade_misc", "me/::obj está/verb::estar em/prep", "-1 -1 -1", "", 1, false, "-1 -1 -1", 1},
      {"upgrade_misc", "hoje/adv::timex se/::obj", "0 -1", "", 0, true, "1 -1", 0},
      {"upgrade_misc", "o/:det só/::so livro/nounadj", "-1 0 1", "", 1, true, "-1 1 1", 1},
      {"upgrade_misc", "há/verb::haver tempo/nounadj", "-1 1", "", 0, true, "0 1", 0},
      {"upgrade_misc", "há/aux::haver feito/verb", "-1 1", "", 0, false, "-1 1", 0},
      {"upgrade_misc", "não/neg vi/verb:inflect", "1 1", "", 0, false, "1 1", 0},
      // A user's stress annotation keeps the level, the rule succeeding.
      {"upgrade_misc", "não/neg vi/verb:inflect", "0 1", "0:annot=str", 0, true, "0 1", 0},
  };
  for (const ChainCase& c : cases) {
    prepare_major(c.chart, c.levels, c.fields);
    const Taken t = chain(c.rule, c.word);
    EXPECT_EQ(t.ok, c.ok) << c.rule << ": " << c.chart;
    EXPECT_EQ(levels(), c.after) << c.rule << ": " << c.chart;
    EXPECT_EQ(t.resume, c.resume) << c.rule << ": " << c.chart;
  }
}

// The test the phrase's last word is put to before it is raised: the word
// is read, nothing is changed.
TEST_F(PhraseStress, PostnuclearTestChangesNothing) {
  prepare_major("ele/::subj mora/verb:inflect lá/adv::placex", "-1 1 1");
  EXPECT_EQ(on_word("is_postnuclear_expr", 2), 0);
  EXPECT_EQ(levels(), "-1 1 1");
  prepare_major("ele/::subj mora/verb:inflect lá/adv::placex | hoje/adv::timex", "-1 1 1 1");
  set_ptr("major_phrase_end", end(3));
  EXPECT_EQ(on_word("is_postnuclear_expr", 2), kNo);
}

// A compound's first element keeps its stress before a clitic pronoun,
// and a word already unstressed is left.
TEST_F(PhraseStress, CompoundElementsKeepStressBeforeAClitic) {
  prepare_major("disse^(-)^lhe/:pro", "1 -1");
  EXPECT_EQ(on_word("destress_compounds", 0), kNo);
  EXPECT_EQ(levels(), "1 -1");
  prepare_major("guarda^(-)^chuva/nounadj", "0 1");
  EXPECT_EQ(on_word("destress_compounds", 0), kNo);
  EXPECT_EQ(levels(), "0 1");
}

TEST_F(PhraseStress, CompoundElementLosesItsStress) {
  WAITS_FOR("followed_by_hyphen");
  prepare_major("guarda^(-)^chuva/nounadj", "1 1");
  EXPECT_EQ(on_word("destress_compounds", 0), 0);
  EXPECT_EQ(levels(), "0 1");
}

// The question word of the major phrase's first phrase, when the major
// phrase ends as a wh-question: only there, and once a phrase.
TEST_F(PhraseStress, QuestionWordIsLeftOutsideItsQuestion) {
  auto wh = [&](int w, int flag, int phrase_start) {
    return run_quietly("upgrade_wh_word", ptr_cell(0, start(w)), ptr_cell(1, end(w)),
                       ptr_cell(2, start(phrase_start)), short_cell(3, static_cast<int16_t>(flag)));
  };
  // A major phrase that ends as another kind of question.
  prepare_major("que/::interrog horas/nounadj", "0 1", "", "type=?");
  EXPECT_EQ(wh(0, 0, 0), kNo);
  EXPECT_EQ(levels(), "0 1");
  // The flag set by an earlier upgrade.
  prepare_major("que/::interrog horas/nounadj", "0 1", "", "type=wh?");
  EXPECT_EQ(wh(0, 1, 0), kNo);
  // The second phrase of the question.
  prepare_major("então/adv | que/::interrog horas/nounadj", "1 0 1");
  set_phrase_field("type", "wh?", 1);
  EXPECT_EQ(wh(1, 0, 1), kNo);
  // A word that is no question word.
  prepare_major("então/adv horas/nounadj", "1 1", "", "type=wh?");
  EXPECT_EQ(wh(0, 0, 0), kNo);
  EXPECT_EQ(levels(), "1 1");
}

// The question word, or the copula or negation that carries the focus,
// is stressed, and the walk goes on after the word stressed; que takes
// the vowel of its stressed form.
struct FocusCase {
  const char* chart;
  const char* levels;
  int word;
  const char* word0_phones;
  const char* after;
  int resume;
  const char* phones_after;
};

TEST_F(PhraseStress, QuestionWordTakesTheFocus) {
  WAITS_FOR("isit_por_WH");
  const FocusCase cases[] = {
      {"que/::interrog horas/nounadj", "0 1", 0, "k i", "1 1", 0, "k e"},
      {"quem/::interrog veio/verb:inflect", "0 1", 0, "k e~", "1 1", 0, "k e~"},
      {"qual/::interrog é/verb:inflect:ser:sg quem/::interrog", "0 -1 0", 0, "k w a w", "0 1 0", 1, "k w a w"},
      {"por/prep:nondef que/::interrog não/neg", "1 0 0", 1, "p u r", "1 0 1", 2, "p u r"},
  };
  for (const FocusCase& c : cases) {
    prepare_major(c.chart, c.levels, "", "type=wh?");
    lay_phones(0, c.word0_phones);
    if (c.word == 1) lay_phones(1, "k i");
    const int32_t rc = run_quietly("upgrade_wh_word", ptr_cell(0, start(c.word)), ptr_cell(1, end(c.word)),
                                   ptr_cell(2, start(0)), short_cell(3, 0));
    EXPECT_EQ(rc, 0) << c.chart;
    EXPECT_EQ(levels(), c.after) << c.chart;
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), end(c.resume)) << c.chart;
    EXPECT_EQ(cell_value(3), 1) << c.chart;
    EXPECT_EQ(phones().substr(0, std::string(c.phones_after).size()), c.phones_after) << c.chart;
  }
}

// Number agreement over a phrase: the runs the number readers left open.
struct AgreementCase {
  const char* chart;
  const char* reproc;  // each word's mark
  const char* fields;
  const char* text;    // the letters after the rule
};

TEST_F(PhraseStress, NumberWordsAgreeWithTheirNoun) {
  const AgreementCase cases[] = {
      // An ordinal before a plural noun takes the plural; before a singular
      // one, or with the noun further off, it stays.
      {"as/:det primeira/nounadj vezes/nounadj:::pl", "no numbr no", "", "as primeiras vezes"},
      {"a/:det primeira/nounadj vez/nounadj:::sg", "no numbr no", "", "a primeira vez"},
      {"as/:det primeira/nounadj grandes/::: vezes/nounadj:::pl", "no numbr no no", "", "as primeira grandes vezes"},
      {"as/:det primeira/nounadj vezes/noun_verb:::pl", "no numbr no", "", "as primeiras vezes"},
      // Past the phrase's edge the noun is another phrase's (o 2º, 2 pontos:
      // segundos was said).
      {"o/:det segundo/nounadj | dois/nounadj::num:pl pontos/nounadj:::pl", "no numbr no no", "",
       "o segundo dois pontos"},
      // With no noun after it a cardinal is masculine.
      {"duzent e 1", "gendr gendr gendr", "", "duzentos e um"},
      {"são 2", "no gendr", "", "são dois"},
      {"mei", "gendr", "", "meio"},
      // The half of a fraction is closed already (2 1/2): it keeps its one
      // ending, as the number before it takes its own.
      {"2 e um meio", "gendr gendr gendr gendr", "", "dois e um meio"},
      // A Roman numeral, by the noun right before it.
      {"Pedro/nounadj::prop_name segund", "no roman", "", "Pedro segundo"},
      {"século/nounadj vinte e 1", "no roman roman roman", "", "século vinte e um"},
      // A noun two words off is not looked at: the numeral stays masculine.
      {"a/:det segund grande Guerra/nounadj", "no roman no no", "", "a segundo grande Guerra"},
      // Two runs with different marks are handled apart; words marked no
      // join neither.
      {"1 livro/nounadj primeira vezes/nounadj:::pl", "gendr no numbr no", "", "um livro primeiras vezes"},
      {"2 primeiro livros/nounadj:::pl", "gendr numbr no", "", "dois primeiros livros"},
  };
  for (const AgreementCase& c : cases) {
    prepare_major(c.chart, "", c.fields);
    std::istringstream marks(c.reproc);
    int w = 0;
    for (std::string m; marks >> m; ++w) set_field(w, "reproc", m);
    EXPECT_EQ(run_quietly("adjust_numbers", ptr_cell(0, start(0)), ptr_cell(1, end(w - 1))), 0) << c.chart;
    EXPECT_EQ(text(), c.text) << c.chart;
  }
}

// A feminine noun makes one, two, the hundreds, half and a Roman ordinal
// feminine; a cardinal's noun may stand further on. A plural noun's
// gender is read off its singular stem.
class Feminine : public PhraseStress {
 protected:
  void agree(const AgreementCase& c) {
    prepare_major(c.chart, "", c.fields);
    std::istringstream marks(c.reproc);
    int w = 0;
    for (std::string m; marks >> m; ++w) set_field(w, "reproc", m);
    run_quietly("adjust_numbers", ptr_cell(0, start(0)), ptr_cell(1, end(static_cast<int>(words_.size()) - 1)));
    EXPECT_EQ(text(), c.text) << c.chart;
  }
};

TEST_F(Feminine, NounsMakeTheirNumbersFeminine) {
  WAITS_FOR("get_gender_number");
  const AgreementCase cases[] = {
      {"1 casa/nounadj", "gendr no", "", "uma casa"},
      {"duzent e 1 pessoa/nounadj", "gendr gendr gendr no", "", "duzentas e uma pessoa"},
      {"mei hora/nounadj", "gendr no", "", "meia hora"},
      {"2 e um meio de/prep hora/nounadj", "gendr gendr gendr gendr no no", "", "duas e um meio de hora"},
      {"1 só/adv casa/nounadj", "gendr no no", "", "uma só casa"},
      {"a/:det segund Guerra/nounadj", "no roman no", "", "a segunda Guerra"},
      {"1 livro/nounadj", "gendr no", "", "um livro"},
      // A verb ends the search: the noun past it is not the one counted
      // (em 1990 houve crise), whatever stands before the verb.
      {"mil novecent e noventa houve/verb crise/nounadj", "gendr gendr gendr gendr no no", "",
       "mil novecentos e noventa houve crise"},
      {"2 são/aux casas/nounadj:::pl", "gendr no no", "", "dois são casas"},
      {"2 novas/nounadj casas/nounadj:::pl", "gendr no no", "", "duas novas casas"},
      // Another number's words are no noun: the search passes them.
      {"2 ou/coord seis/nounadj::num casas/nounadj:::pl", "gendr no no no", "", "duas ou seis casas"},
      {"1 de dez/nounadj::num", "gendr no no", "", "um de dez"},
      // The word right after the number that nothing classified is its
      // noun (a borrowed one): the feminine noun further on is not counted.
      // The function words above carry the categories the dictionary gives
      // them, as in a sentence.
      {"1 notebook/undef para/prep a/:det escola/nounadj", "gendr no no no no", "", "um notebook para a escola"},
      {"1 pizza/nounadj para/prep o/:det filho/nounadj", "gendr no no no no", "", "uma pizza para o filho"},
  };
  for (const AgreementCase& c : cases) agree(c);
}

TEST_F(Feminine, PluralNounsByTheirStem) {
  WAITS_FOR("get_gender_number", "strip_plural");
  const AgreementCase cases[] = {
      {"duzent e 1 pessoas/nounadj:::pl", "gendr gendr gendr no", "", "duzentas e uma pessoas"},
      {"2 horas/nounadj:::pl", "gendr no", "", "duas horas"},
      {"rainhas/nounadj:::pl segund", "no roman", "", "rainhas segundas"},
      // A name before the numeral is one person: its final s is no plural
      // ending, though its letters still give the gender.
      {"Carlos/nounadj::prop_name terceir", "no roman", "", "Carlos terceiro"},
      {"Marcos/nounadj segund", "no roman", "", "Marcos segundo"},
      {"Maria/nounadj::prop_name primeir", "no roman", "", "Maria primeira"},
  };
  for (const AgreementCase& c : cases) agree(c);
}

// A half read after its noun (2 ½ horas) is a word of its own that no
// mark reaches: the bare stem right after the fraction's "e" takes the
// gender of the nearest noun before it, not of one further on, and is
// masculine with none; a typed Mei or MEI, or a stem after another word,
// is no such half.
TEST_F(Feminine, AHalfAfterItsNounTakesItsGender) {
  WAITS_FOR("get_gender_number", "strip_plural");
  const AgreementCase cases[] = {
      {"2 horas/nounadj:::pl e mei", "gendr no no no", "", "duas horas e meia"},
      {"1 hora/nounadj e mei", "gendr no no no", "", "uma hora e meia"},
      {"2 quilos/nounadj:::pl e mei", "gendr no no no", "", "dois quilos e meio"},
      {"2 quilos/nounadj:::pl e mei de farinha/nounadj", "gendr no no no no no", "", "dois quilos e meio de farinha"},
      {"são e mei", "no no no", "", "são e meio"},
      {"Ana/nounadj e Mei", "no no no", "", "Ana e Mei"},
      {"Ana/nounadj e MEI", "no no no", "", "Ana e MEI"},
      {"a/:det mei", "no no", "", "a mei"},
  };
  for (const AgreementCase& c : cases) agree(c);
}

// Each phrase completes its own number words only: a number that opens
// the next phrase waits for that phrase's pass, and takes its ending once.
TEST_F(PhraseStress, NumberWordsAreCompletedOncePhraseByPhrase) {
  prepare_major("comprei | duzent e 1", "");
  for (int w = 1; w <= 3; ++w) set_field(w, "reproc", "gendr");
  EXPECT_EQ(run_quietly("adjust_numbers", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(text(), "comprei duzent e 1");
  EXPECT_EQ(run_quietly("adjust_numbers", ptr_cell(0, start(1)), ptr_cell(1, end(3))), 0);
  EXPECT_EQ(text(), "comprei duzentos e um");
}

// In another language the agreement hooks leave the words as they are.
TEST_F(PhraseStress, AgreementHooksRunInPortugueseOnly) {
  prepare_major("duzent casas/nounadj:::pl primeir vezes/nounadj:::pl", "");
  set_field(0, "reproc", "gendr");
  set_field(2, "reproc", "numbr");
  set_global("current_language", global("lang_italian"));
  EXPECT_EQ(run_quietly("adjust_numbers", ptr_cell(0, start(0)), ptr_cell(1, end(3))), 0);
  EXPECT_EQ(text(), "duzent casas primeir vezes");
}

// The major phrase's start is where the sentence's reading starts, every
// sentence anew: a sentence after the first is phrased from its own
// start, not from a place in the chart the last sentence left.
TEST_F(PhraseStress, EverySentenceIsPhrasedFromItsOwnStart) {
  write_input("Oi. 200 pessoas. Vi 21 casas. Dormi 1/2 hora. 201 pessoas.");
  rvm::LangScope scope(program_->lang);
  testing::internal::CaptureStderr();
  for (int call = 0; call < 100 && global("input_exhausted") == 0; ++call) program_->lang->proc_process_sentences(in_);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(global("input_exhausted"), 1);
}

}  // namespace
}  // namespace phrase_stress_test
