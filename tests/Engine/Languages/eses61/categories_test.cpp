// The word categories on a small Castilian chart: the function words, the
// category dictionary, the content-word classes, the noun recogniser, the
// gender and number of a word, and the two passes of the driver. The
// recognisers of verbs, adjectives, adverbs and clitics and the
// disambiguators are not built yet: they fail and say so, and the words
// only they would decide stay "undef".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Categories : public eses61_test::WordChart {
 protected:
  // The constants and the language in force, as the start gives them.
  void SetUp() override {
    WordChart::SetUp();
    // The voice constants are not built yet and say so.
    testing::internal::CaptureStderr();
    const int32_t constants = run("set_global_constants");
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(constants, 0);
    ASSERT_EQ(run("init_lang_vars"), 0);
  }
  // The sentence's letters on inp and a word token over each of its
  // blank-separated words; the stretch the driver walks, the major phrase
  // and the sentence's start set to the first and last word.
  void sentence(const std::string& text) {
    lay(text, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    words_.clear();
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && (text[i] == ' ' || quote(text[i]))) ++i;
      std::size_t j = i;
      while (j < text.size() && text[j] != ' ' && !quote(text[j])) ++j;
      if (j > i) words_.push_back({static_cast<int>(i), static_cast<int>(j)});
      i = j;
    }
    const int16_t one = 1;
    for (const auto& [a, b] : words_) {
      lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, after(a))), pvv::at(ptr_cell(7, after(b))));
      ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0) << text;
    }
    const uint32_t first = start(0), last = end(static_cast<int>(words_.size()) - 1);
    for (const char* g : {"sent_left_word", "major_phrase_start", "word_start_mark"}) set_ptr(g, first);
    for (const char* g : {"sent_last_word", "major_phrase_end"}) set_ptr(g, last);
  }
  static bool quote(char c) { return c == '\253' || c == '\273'; }
  // A word's start and end marks: those of its first and last letter.
  uint32_t start(int w) const { return after(words_[w].first); }
  uint32_t end(int w) const { return after(words_[w].second); }
  // A word token's field by its number in the stream's field list.
  int32_t field(int w, int f) const {
    rvm::LangScope scope(&rvm_lang_eses61);
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
    const uint32_t t = word_token(w);
    if (t == 0) return -999;
    return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
  }
  std::string name_of(int f, int32_t v) const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
    return v >= 0 && v < static_cast<int32_t>(d.fields[f].value_count) ? d.fields[f].value_names[v] : "?";
  }
  // "category subcat gender number stress" of word w.
  std::string reading(int w) const {
    return name_of(1, field(w, 1)) + ' ' + name_of(2, field(w, 2)) + ' ' + name_of(5, field(w, 5)) + ' ' +
           name_of(4, field(w, 4)) + ' ' + std::to_string(field(w, 6));
  }
  void set_field(int w, int f, int32_t v) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
    const uint32_t t = word_token(w);
    ASSERT_NE(t, 0u);
    unsigned char* data = rvm::tok_data(t) + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort) pvv::store<int16_t>(data, static_cast<int16_t>(v));
    else *data = static_cast<unsigned char>(v);
  }
  // The first pass alone: no disambiguation pass follows it.
  int32_t first_pass() {
    set_global("gcat_npasses", 0);
    const int32_t rc = categorise();
    set_global("gcat_npasses", 2);
    return rc;
  }
  int32_t categorise() {
    testing::internal::CaptureStderr();
    const int32_t rc = run("mark_word_categories");
    said_ = testing::internal::GetCapturedStderr();
    return rc;
  }
  uint32_t int_cell(int i, int32_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeInt);
    pvv::store<int32_t>(c, 4, v);
    return pvv::ref(c);
  }
  int32_t int_of(uint32_t cell) const { return pvv::load<int32_t>(static_cast<unsigned char*>(pvv::at(cell)), 4); }
  // Runs a rule of the program on the arguments' cells.
  int32_t call(const char* rule, std::vector<uint32_t> args) {
    rvm::LangScope scope(&rvm_lang_eses61);
    args.insert(args.begin(), pvv::ref(in_));
    testing::internal::CaptureStderr();
    const int32_t rc = rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index(rule)], args.data(),
                                    static_cast<int32_t>(args.size()));
    said_ = testing::internal::GetCapturedStderr();
    return rc;
  }
  // A table of sentences, a word of each and its reading after the first
  // pass alone or after the passes too.
  struct Reading {
    const char* sentence;
    int word;
    const char* reading;
  };
  void expect_readings(const std::vector<Reading>& cases, bool passes) {
    for (const Reading& c : cases) {
      sentence(c.sentence);
      ASSERT_EQ(passes ? categorise() : first_pass(), 0) << c.sentence;
      EXPECT_EQ(reading(c.word), c.reading) << c.sentence << " word " << c.word;
    }
  }
  // The word token whose start mark is that of word w.
  uint32_t word_token(int w) const {
    uint32_t x = start(w), t = 0;
    for (int n = 0; n < 100 && x != 0; ++n) {
      t = rvm::right(in_, x, eses61::kWord);
      if (t == 0 || !rvm::is_mark(t)) break;
      x = t;
    }
    return t;
  }
  std::vector<std::pair<int, int>> words_;
  std::string said_;
};

TEST_F(Categories, TheFirstPassReadsFunctionWordsTheDictionaryAndTheWordClasses) {
  expect_readings({
      // Fixed readings of the function-word dictionary.
      {"no voy", 0, "neg undefined NA nonapp -1"},
      {"vamos al cine", 1, "prep a masc sg -1"},
      {"dentro del coche", 1, "prep de masc sg -1"},
      {"hay pan", 0, "verb hay unknown unknown 1"},
      {"uno versus otro", 1, "prep short NA nonapp 1"},
      {"es muy alto", 1, "adv muy NA nonapp -1"},
      {"come m\341s pan", 1, "adv comparative NA nonapp 1"},
      // The sets: an article or pronoun left to the passes, with the
      // gender and number of its letters.
      {"veo la casa", 1, "undef undefined fem sg -1"},
      {"veo los gatos", 1, "undef undefined masc pl -1"},
      {"vive en Madrid", 1, "prep short NA nonapp -1"},
      {"viene desde lejos", 1, "prep undefined NA nonapp -1"},
      {"viene excepto Ana", 1, "prep undefined NA nonapp 1"},
      {"pan y vino", 1, "conj coord NA nonapp -1"},
      {"dice que viene", 1, "conj subord NA nonapp -1"},
      {"llora cuando viene", 1, "conj subord NA nonapp -1"},
      {"llega despu\351s de comer", 1, "adv undefined unknown unknown 1"},
      {"nos vemos", 0, "pro obj unknown pl -1"},
      {"me voy", 0, "pro obj unknown sg -1"},
      {"veo mis libros", 1, "det poss ambig pl -1"},
      {"veo esta casa", 1, "det demonst fem sg 0"},
      {"el hombre cuyo perro", 2, "relpro undefined NA nonapp -1"},
      // The category dictionary.
      {"voy a casa", 0, "aux_verb ir NA sg 0"},
      {"no es verdad", 1, "aux_verb ser NA sg 0"},
      {"quiero ir", 1, "verb inf NA nonapp 0"},
      {"d\363nde vives", 0, "adv interrog NA nonapp 0"},
      {"cu\341ntas casas", 0, "adj interrog fem pl 0"},
      {"el estado", 1, "noun undefined masc sg 0"},
      {"ha estado", 1, "verb past_part NA nonapp 0"},
      {"hemos comido", 0, "aux haber NA pl 0"},
      // The word classes and the inflecting words.
      {"yo canto", 0, "pro subj ambig sg 0"},
      {"\351l canta", 0, "pro subj masc sg 0"},
      {"ellas cantan", 0, "pro subj fem pl 0"},
      {"para m\355", 1, "pro prepobj unknown sg 0"},
      {"alguien viene", 0, "pro indef masc sg 0"},
      {"ning\372n libro", 0, "det indef masc sg 0"},
      {"otros vienen", 0, "pro_det indef masc pl 0"},
      {"quiz\341 venga", 0, "adv indef NA nonapp 0"},
      {"ay de m\355", 0, "interj undefined NA nonapp 0"},
      {"tengo mucho fr\355o", 1, "undef mucho masc sg 0"},
      {"tengo muchos libros", 1, "adj indef unknown pl 0"},
      {"s\355 mismas", 1, "pro refl fem pl 0"},
      {"todas las casas", 0, "noun_adj todo fem pl 0"},
      {"es mejor", 1, "adv comparative masc sg 0"},
      // The comparatives that are adjectives only, of either gender.
      {"la mayor parte", 1, "adj undefined ambig sg 0"},
      {"los libros mejores", 2, "adj undefined ambig pl 0"},
      {"tres casas", 0, "noun_adj num ambig pl 0"},
      {"doscientas casas", 0, "noun_adj num fem pl 0"},
      // Feminine until the agreement pass gives it the noun's gender.
      {"doscientos libros", 0, "noun_adj num fem pl 0"},
      // A capital in mid-sentence makes a name; at the start it does not.
      {"vive con Ana", 2, "noun_adj prop_name fem sg 0"},
      // Nouns by the noun recogniser.
      {"el d\355a", 1, "noun undefined masc sg 0"},
      {"las manos", 1, "noun undefined fem pl 0"},
      {"las flores", 1, "noun undefined fem pl 0"},
      {"los pa\355ses", 1, "noun undefined masc pl 0"},
      {"las costumbres", 1, "noun undefined fem pl 0"},
      {"la ciencia", 1, "noun undefined fem sg 0"},
      {"los movimientos", 1, "noun undefined masc pl 0"},
      // A plural's stem is the word without its s or -es (sal in sales);
      // a word that only begins with a listed stem is no plural of it.
      {"compra sales", 1, "noun undefined fem pl 0"},
      {"nosotros salimos", 1, "verb indic NA pl 0"},
      {"t\372 piensas", 1, "verb indic NA sg 0"},
      // Adjectives by their endings, words and stems; the ordinals among
      // them; words that only look like adjectives.
      {"muy amable", 1, "adj undefined ambig sg 0"},
      {"un caso negativo", 2, "adj undefined masc sg 0"},
      {"es grande", 1, "adj undefined ambig sg 0"},
      {"casas bonitas", 1, "adj undefined fem pl 0"},
      {"el primer paso", 1, "adj num masc sg 0"},
      {"el cable", 1, "undef undefined unknown unknown 0"},
      // Verbs by ending and stem: number and mood from the ending, a form
      // that may be a noun too, the spellings the stems change to.
      {"ellos hablan", 1, "verb indic NA pl 0"},
      {"yo hablaba", 1, "verb indic NA sg 0"},
      {"que hablen", 1, "verb subjunct NA pl 0"},
      {"nosotros comeremos", 1, "verb indic NA pl 0"},
      {"ellos vivir\355an", 1, "verb condit NA pl 0"},
      {"\351l habla", 1, "noun_verb indic unknown unknown 0"},
      {"yo pagu\351", 1, "verb indic NA sg 0"},
      {"yo busqu\351", 1, "verb indic NA sg 0"},
      {"yo empec\351", 1, "verb indic NA sg 0"},
      {"\351l env\355a", 1, "noun_verb indic unknown unknown 0"},
      {"ellos construyen", 1, "verb indic NA pl 0"},
      {"yo produzco", 1, "noun_verb indic unknown unknown 0"},
      // Present participles and infinitives, not the words that only end so.
      {"sigue hablando", 1, "verb pres_part NA nonapp 0"},
      {"dice comando", 1, "undef undefined unknown unknown 0"},
      {"quiero cantar", 1, "undef inf unknown nonapp 0"},
      // Irregular stems with their endings: indicative, conditional and
      // subjunctive, and a stem that changes (pienso).
      {"t\372 tienes", 1, "verb indic NA sg 0"},
      {"ellos hicieron", 1, "verb indic NA pl 0"},
      {"yo tendr\355a", 1, "verb condit NA sg 0"},
      {"que hagamos", 1, "verb subjunct NA pl 0"},
      {"yo pienso", 1, "verb indic NA sg 0"},
      // Forms the endings do not give, and a word that is never a verb.
      {"yo tengo", 1, "verb indic NA sg 0"},
      {"que tenga", 1, "verb subjunct NA sg 0"},
      {"una cosa", 1, "undef undefined unknown unknown 0"},
      // Participles keep their category for the passes; a word that only
      // looks like one is none.
      {"ha hablado", 1, "undef past_part masc sg 0"},
      {"ha le\355do", 1, "undef past_part masc sg 0"},
      {"las comidas", 1, "undef past_part fem pl 0"},
      {"ha hecho", 1, "undef past_part masc sg 0"},
      {"el lado", 1, "undef undefined unknown unknown 0"},
      // Adverbs by their ending, but not a word that only ends so.
      {"habla claramente", 1, "adv undefined NA nonapp 0"},
      {"un hombre demente", 2, "undef undefined unknown unknown 0"},
  }, false);
}

TEST_F(Categories, TheSentencesFirstWordAndOneWordPhrases) {
  // Ana at the start of the sentence is no name.
  sentence("Ana vive");
  ASSERT_EQ(first_pass(), 0);
  EXPECT_NE(reading(0).substr(0, 8), "noun_adj");
  // A one-word phrase that does not begin the sentence is a noun, even a
  // word of a set.
  sentence("casa nada");
  set_ptr("major_phrase_start", start(1));
  set_ptr("sent_left_word", start(1));
  ASSERT_EQ(first_pass(), 0);
  EXPECT_EQ(reading(1), "noun undefined fem sg 0");
  // Sandwiched in quotation marks a function word is named, not used: it
  // keeps its default reading and its stress.
  sentence("dice \253la\273 bien");
  ASSERT_EQ(first_pass(), 0);
  EXPECT_EQ(reading(1), "undef undefined fem sg 0");
  // A sentence of one imperative; an indicative plural is none.
  sentence("habla");
  ASSERT_EQ(first_pass(), 0);
  EXPECT_EQ(reading(0), "verb imperat unknown unknown 0");
  sentence("hablan");
  ASSERT_EQ(first_pass(), 0);
  EXPECT_EQ(reading(0), "noun undefined ambig sg 0");
  // A word that is never a verb is no imperative, though it ends like one.
  for (const char* word : {"leche", "casa"}) {
    sentence(word);
    ASSERT_EQ(first_pass(), 0);
    EXPECT_EQ(reading(0).substr(0, 5), "noun ") << word;
  }
  // A demonstrative written with a capital stays for the passes, with the
  // stress of a content word.
  sentence("Este libro");
  ASSERT_EQ(first_pass(), 0);
  EXPECT_EQ(field(0, 6), 0);
}

TEST_F(Categories, TheDriverRunsTwoPassesExceptOverOneWord) {
  sentence("la casa");
  ASSERT_EQ(categorise(), 0);
  EXPECT_EQ(global("gcat_pass"), 3);
  sentence("no");
  ASSERT_EQ(categorise(), 0);
  EXPECT_EQ(global("gcat_pass"), 0);
  EXPECT_EQ(reading(0), "neg undefined NA nonapp 0") << "a one-word sentence keeps its stress level";
  // A word with a category keeps it through the first pass.
  sentence("el no");
  set_field(1, 1, value(eses61::kWord, "category", "noun"));
  ASSERT_EQ(categorise(), 0);
  EXPECT_EQ(reading(1).substr(0, 5), "noun ");
}

TEST_F(Categories, ThePassesTellDeterminersFromPronounsAndAuxiliariesFromVerbs) {
  expect_readings({
      // A word no class took is a noun or adjective with its letters'
      // gender and number, here a noun after the article that agrees with
      // it and is its determiner.
      {"la casa", 1, "noun undefined fem sg 0"},
      {"la casa", 0, "det undefined fem sg -1"},
      // Before a word it does not agree with, in the last pass, an
      // unstressed form is a clitic pronoun.
      {"la veo", 0, "pro obj fem sg -1"},
      // A form of another shape keeps its category.
      {"lo veo", 0, "undef undefined masc sg -1"},
      // A pronoun or determiner: a stressed pronoun at the sentence's end,
      // a determiner before an agreeing noun.
      {"quiero otros", 1, "pro indef masc pl 1"},
      {"otros libros", 0, "det indef masc pl 0"},
      {"otras libros", 0, "pro indef fem pl 0"},
      // ir + a + infinitive is an auxiliary (stressed at the sentence's
      // start); ir at the end is a stressed verb.
      {"voy a ser", 0, "aux ir NA sg 1"},
      {"ya voy", 1, "verb ir NA sg 1"},
      {"ahora estamos siendo", 1, "aux estar NA pl 0"},
      {"ellos son buenos", 1, "verb ser NA pl 0"},
      // es and est\341 too are the main verb, unless a participle or a
      // gerund follows.
      {"el libro es muy bueno", 2, "verb ser NA sg 0"},
      {"la sopa est\341 muy buena", 2, "verb estar NA sg 0"},
      {"la casa es pintada", 2, "aux ser NA sg 0"},
      {"el ni\361o est\341 comiendo", 2, "aux estar NA sg 0"},
      // An infinitive after a masculine article is a noun; after que, a
      // verb, or with nothing to decide it in the last pass, a verb.
      {"el cantar", 1, "noun inf masc sg 0"},
      {"tengo que cantar", 2, "verb inf NA nonapp 0"},
      {"quiero cantar", 1, "verb inf NA nonapp 0"},
      {"para cantar", 1, "verb inf NA nonapp 0"},
      // Noun or verb: a noun after an agreeing determiner, a verb after a
      // subject or at the sentence's start.
      {"el trabajo", 1, "noun undefined masc sg 0"},
      {"mi trabajo", 1, "noun undefined masc sg 0"},
      {"yo trabajo", 1, "verb undefined NA sg 0"},
      {"\351l habla", 1, "verb indic NA sg 0"},
      {"trabajo duro", 0, "verb undefined NA sg 0"},
      // The -e and -es of the present of the other conjugations make a
      // verb whatever stands before it, a noun subject too; parte, which
      // is a noun as well, is left to its context.
      {"el perro come carne", 2, "verb indic NA sg 0"},
      {"mi hermana vive aqu\355", 2, "verb indic NA sg 0"},
      {"t\372 comes pan", 1, "verb indic NA sg 0"},
      {"la parte", 1, "noun undefined fem sg 0"},
      // A form that may be a noun, after a noun or adjective it does not
      // agree with, is that subject's verb; after one it agrees with it is
      // still taken for a noun.
      {"el tren llega", 2, "verb indic NA sg 0"},
      {"el ni\361o peque\361o llora", 3, "verb indic NA sg 0"},
      {"la casa cuenta", 2, "noun undefined fem sg 0"},
      // A participle after an auxiliary; an adjective after an agreeing
      // noun.
      {"ha hablado", 1, "verb past_part NA nonapp 0"},
      {"ni\361os cansados", 1, "adj past_part masc pl 0"},
      // The words with a rule of their own.
      {"el sobre", 1, "noun undefined masc sg 0"},
      {"sobre la mesa", 0, "prep undefined NA nonapp -1"},
      {"para ti", 0, "prep short unknown unknown -1"},
      {"si vienes", 0, "adv indef unknown unknown 0"},
      {"quiero algo", 1, "pro undefined masc sg 1"},
      {"algo bonito", 0, "adv undefined NA nonapp 0"},
      {"la contra", 1, "noun undefined fem sg 0"},
      {"luchan contra ellos", 1, "prep undefined NA nonapp 0"},
      {"fuera de casa", 0, "prep undefined NA nonapp 0"},
      {"tantas casas", 0, "adj undefined fem pl 0"},
      {"yo como pan", 1, "verb indic NA sg 0"},
      {"como t\372", 0, "prep undefined NA nonapp -1"},
      {"seg\372n y como", 0, "relpro undefined NA nonapp 0"},
      {"seg\372n dice", 0, "adv undefined NA nonapp 0"},
      {"seg\372n ella", 0, "prep undefined NA nonapp 0"},
      // algo before a singular verb is its subject; with nothing to
      // decide it, by the last pass, an unstressed pronoun.
      {"algo pasa hoy", 0, "pro subj masc sg 1"},
      {"algo en casa", 0, "pro undefined masc unknown 0"},
      // fuera after a subject or a name is the subjunctive of ser or ir.
      {"si yo fuera rico", 2, "verb subjunct NA sg 0"},
      {"si Juan fuera rico", 2, "verb subjunct NA sg 0"},
      // tanta is a feminine singular adjective; tanto before a comparative
      // is an adverb, before a preposition a preposition that keeps its
      // stress, before a noun an unstressed adjective.
      {"tanta agua", 0, "adj undefined fem sg 0"},
      {"tanto m\341s", 0, "adv undefined NA nonapp 0"},
      {"tanto en casa", 0, "prep undefined NA nonapp 0"},
      {"tanto dinero", 0, "adj undefined masc sg 0"},
      // como after yo, past an object clitic and an adverb, is the verb;
      // no is no adverb, so "yo no como" keeps the preposition.
      {"yo te como", 2, "verb indic NA sg 0"},
      {"yo siempre te como", 3, "verb indic NA sg 0"},
      {"yo no como", 2, "prep undefined NA nonapp -1"},
      // seg\372n inside a phrase, by the last pass: an unstressed
      // preposition.
      {"vivimos seg\372n la ley", 1, "prep undefined NA nonapp -1"},
      // A gender the letters leave open is the determiner's, when the
      // numbers agree.
      {"el estudiante", 1, "noun undefined masc sg 0"},
      {"la estudiante", 1, "noun undefined fem sg 0"},
      {"los estudiante", 1, "noun undefined ambig sg 0"},
      // A feminine noun whose ending reads masculine takes its own gender,
      // and its article stays the determiner.
      {"la mano derecha", 1, "noun undefined fem sg 0"},
      {"la mano derecha", 0, "det undefined fem sg -1"},
      {"una radio", 1, "noun undefined fem sg 0"},
      {"la mujer", 0, "det undefined fem sg -1"},
      // Noun or adjective: a noun after a preposition, an adjective after
      // a noun it agrees with, else in the last pass a noun.
      {"con cuidado", 1, "noun undefined masc sg 0"},
      {"la casa amarilla", 2, "adj undefined fem sg 0"},
      {"la casa amarillos", 2, "noun undefined masc pl 0"},
      // todo before a verb is a noun, before a determiner and a noun an
      // adjective; a number word before a noun is an adjective that takes
      // its gender.
      {"todo cambi\363", 0, "noun todo masc sg 0"},
      {"todos los d\355as", 0, "adj todo masc pl 0"},
      {"dos casas", 0, "adj num fem pl 0"},
      {"dos casas", 1, "noun undefined fem pl 0"},
  }, true);
}

// Words whose letters alone lead the passes astray: the quantifier forms
// of mucho read as nouns that make the next noun an adjective, the
// comparatives after a determiner read as adverbs, the first-conjugation
// stems that take both ie and the c before e.
TEST_F(Categories, QuantifiersComparativesAndChangedStemsBeforeTheirWords) {
  expect_readings({
      // Their gender is left to their letters, which agreement reads.
      {"compra mucha fruta", 1, "adj indef unknown sg 0"},
      {"compra mucha fruta", 2, "noun undefined fem sg 0"},
      {"mucha gasolina", 1, "noun undefined fem sg 0"},
      {"tiene muchos amigos", 1, "adj indef unknown pl 0"},
      {"tiene muchos amigos", 2, "noun undefined masc pl 0"},
      {"escribe muchas cartas", 2, "noun undefined fem pl 0"},
      // The masculine singular is an adverb or an adjective by its
      // context, which the passes leave open.
      {"hace mucho calor", 1, "undef mucho masc sg 0"},
      {"el mejor amigo", 1, "adj undefined masc sg 0"},
      {"el mejor amigo", 2, "noun undefined masc sg 0"},
      {"es la peor pel\355cula", 3, "noun undefined fem sg 0"},
      {"la mejor comida", 0, "det undefined fem sg -1"},
      {"la mejor comida", 2, "noun past_part fem sg 0"},
      {"canta mejor", 1, "adv comparative masc sg 0"},
      {"quiero que empiecen", 2, "verb subjunct NA pl 0"},
      {"que almuercen", 1, "verb subjunct NA pl 0"},
  }, true);
}

TEST_F(Categories, AgreementOfTwoWords) {
  struct Case {
    const char* words;
    int32_t gender, number;  // the common codes, or -1 for no agreement
  };
  const Case cases[] = {
      {"la casa", 2, 1}, {"los gatos", 1, 2}, {"mis casas", 2, 2}, {"la gatos", -1, -1}, {"las casa", -1, -1},
  };
  for (const Case& c : cases) {
    sentence(c.words);
    const uint32_t g = int_cell(0, 7), n = int_cell(1, 7);
    const int32_t rc = call("match_gender_number",
                            {ptr_cell(2, start(0)), ptr_cell(3, end(0)), ptr_cell(4, start(1)), ptr_cell(5, end(1)), g, n});
    EXPECT_EQ(rc == 0, c.gender != -1) << c.words;
    EXPECT_EQ(int_of(g), c.gender == -1 ? 7 : c.gender) << c.words;
    EXPECT_EQ(int_of(n), c.number == -1 ? 7 : c.number) << c.words;
  }
}

TEST_F(Categories, NumbersAndGendersAgree) {
  struct Case {
    const char* rule;
    int32_t a, b, common;  // common: -1 when they do not agree
  };
  const Case cases[] = {
      {"compare_gender", 5, 2, 2}, {"compare_gender", 1, 5, 1}, {"compare_gender", 1, 2, -1},
      {"compare_gender", 2, 2, 2}, {"compare_gender", 0, 5, -1}, {"compare_gender", 3, 3, -1},
      {"compare_number", 2, 2, 0}, {"compare_number", 1, 2, -1}, {"compare_number", 3, 3, -1},
      {"compare_number", 0, 0, -1},
  };
  for (const Case& c : cases) {
    const uint32_t result = int_cell(2, 7);
    std::vector<uint32_t> args{int_cell(0, c.a), int_cell(1, c.b)};
    if (std::string(c.rule) == "compare_gender") args.push_back(result);
    EXPECT_EQ(call(c.rule, args) == 0, c.common != -1) << c.rule << ' ' << c.a << ' ' << c.b;
    if (std::string(c.rule) == "compare_gender") { EXPECT_EQ(int_of(result), c.common == -1 ? 7 : c.common); }
  }
}

TEST_F(Categories, PronounsWrittenOntoAVerb) {
  struct Case {
    const char* sentence;
    int word;
    const char* reading;  // nullptr: no clitic reading
  };
  const Case cases[] = {
      {"quiero hablarte", 1, "undef inf unknown nonapp 0"},
      // The accent the pronouns give the stem is taken off to test it.
      {"sigue comi\351ndolo", 1, "verb pres_part NA nonapp 0"},
      {"sigue cant\341ndoselo", 1, "verb pres_part NA nonapp 0"},
      {"d\341melo", 0, "verb imperat NA unknown 0"},
      // Three pronouns are one too many; a word that only ends so is none.
      {"d\341meselo ya", 0, nullptr},
      {"la noche", 1, nullptr},
  };
  for (const Case& c : cases) {
    sentence(c.sentence);
    ASSERT_EQ(first_pass(), 0) << c.sentence;
    if (c.reading != nullptr) {
      EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
      EXPECT_EQ(field(c.word, 3), value(eses61::kWord, "clitic", "object")) << c.sentence;
    } else {
      EXPECT_NE(field(c.word, 3), value(eses61::kWord, "clitic", "object")) << c.sentence;
    }
    // The letters are as they were, accents and all.
    EXPECT_EQ(letters(), c.sentence);
  }
}

TEST_F(Categories, VerbsOfSayingByTheirStem) {
  struct Case {
    const char* word;
    const char* rule;
    bool holds;
  };
  const Case cases[] = {
      {"dijo", "is_quot_verb", true},         {"pregunt\363", "is_quot_verb", true},
      {"contestaban", "is_quot_verb", true},  {"grit\363", "is_exclam_verb", true},
      {"grit\363", "is_quot_verb", false},   {"dij", "is_quot_verb", false},
      {"dec", "is_quot_verb", false},          {"cantaba", "is_quot_verb", false},
  };
  for (const Case& c : cases) {
    sentence(c.word);
    EXPECT_EQ(call(c.rule, {ptr_cell(2, start(0)), ptr_cell(3, end(0))}) == 0, c.holds) << c.word << ' ' << c.rule;
  }
}

// The forms of ir, which share no stem, by the whole word: number and
// mood (1 indicative, 2 conditional, 3 subjunctive); a word that only
// begins like one is none.
TEST_F(Categories, TheFormsOfIrByTheWholeWord) {
  const struct {
    const char* word;
    int32_t number, mood;
  } cases[] = {{"voy", 1, 1}, {"fueron", 2, 1}, {"ir\xed" "a", 1, 2}, {"ir\xed" "amos", 2, 2},
               {"vaya", 1, 3}, {"fu\xe9ramos", 2, 3}, {"vayamos", 2, 3}};
  for (const auto& c : cases) {
    sentence(c.word);
    const uint32_t n = int_cell(0, 0), m = int_cell(1, 0);
    ASSERT_EQ(call("is_ir_go_verb", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), n, m}), 0) << c.word;
    EXPECT_EQ(int_of(n), c.number) << c.word;
    EXPECT_EQ(int_of(m), c.mood) << c.word;
  }
  for (const char* word : {"vaso", "iba\xf1" "ez", "irse"}) {
    sentence(word);
    const uint32_t n = int_cell(0, 7), m = int_cell(1, 7);
    EXPECT_EQ(call("is_ir_go_verb", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), n, m}), pvv::kRuleFailed) << word;
    EXPECT_EQ(int_of(n), 7) << word;
  }
}

TEST_F(Categories, GenderAndNumberFromFieldsThenLetters) {
  struct Case {
    const char* word;
    int32_t gender, number;
  };
  const Case cases[] = {
      {"gatos", 1, 2}, {"casa", 2, 1}, {"ciudades", 2, 2}, {"canciones", 2, 2},
      // The singular keeps the e: the stem ends before the s alone.
      {"clases", 5, 2},
      {"papel", 1, 1}, {"lunes", 5, 2}, {"tribu", 5, 1},
  };
  for (const Case& c : cases) {
    sentence(c.word);
    const uint32_t g = int_cell(0, 0), n = int_cell(1, 0);
    ASSERT_EQ(call("get_gender_number", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), g, n}), 0) << c.word;
    EXPECT_EQ(int_of(g), c.gender) << c.word;
    EXPECT_EQ(int_of(n), c.number) << c.word;
  }
  // The fields win over the letters; 9 leaves a code alone.
  sentence("gato");
  set_field(0, 5, value(eses61::kWord, "gender", "fem"));
  uint32_t g = int_cell(0, 0), n = int_cell(1, 0);
  ASSERT_EQ(call("get_gender_number", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), g, n}), 0);
  EXPECT_EQ(int_of(g), 2);
  g = int_cell(0, 9);
  ASSERT_EQ(call("get_gender_number", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), g, n}), 0);
  EXPECT_EQ(int_of(g), 9);
  // The stem of the plural.
  for (const auto& [word, stem] : std::vector<std::pair<std::string, int>>{{"flores", 4}, {"clases", 5}, {"casa", 4}}) {
    sentence(word);
    const uint32_t stem_end = ptr_cell(4, 0), k = int_cell(1, 0);
    ASSERT_EQ(call("get_number", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), stem_end, k}), 0);
    EXPECT_EQ(pvv::load<uint32_t>(static_cast<unsigned char*>(pvv::at(stem_end)), 4), after(stem)) << word;
  }
}

TEST_F(Categories, MarkingGenderAndNumberFillsOnlyWhatIsOpen) {
  struct Case {
    const char* gender_before;
    int32_t gender, number;
    const char* reading;
  };
  const Case cases[] = {
      {"unknown", 5, 1, "undef undefined ambig sg 0"},
      {"masc", 5, 2, "undef undefined masc pl 0"},
      {"ambig", 2, 3, "undef undefined fem nonapp 0"},
      {"unknown", 9, 9, "undef undefined unknown unknown 0"},
      {"unknown", 0, 0, "undef undefined unknown unknown 0"},
  };
  for (const Case& c : cases) {
    sentence("gato");
    set_field(0, 5, value(eses61::kWord, "gender", c.gender_before));
    ASSERT_EQ(call("mark_gender_number",
                   {ptr_cell(2, start(0)), ptr_cell(3, end(0)), int_cell(0, c.gender), int_cell(1, c.number)}),
              0);
    EXPECT_EQ(reading(0), c.reading) << c.gender_before << ' ' << c.gender << ' ' << c.number;
  }
  // A number already set stays.
  sentence("gato");
  set_field(0, 4, value(eses61::kWord, "number", "pl"));
  ASSERT_EQ(call("mark_gender_number", {ptr_cell(2, start(0)), ptr_cell(3, end(0)), int_cell(0, 0), int_cell(1, 1)}),
            0);
  EXPECT_EQ(reading(0), "undef undefined unknown pl 0");
}

TEST_F(Categories, AStressGivenByTheUserStays) {
  sentence("la casa");
  set_field(0, 9, value(eses61::kWord, "annot", "str"));
  set_field(0, 6, 2);
  ASSERT_EQ(categorise(), 0);
  EXPECT_EQ(field(0, 6), 2);
  ASSERT_EQ(call("mark_word_stress", {ptr_cell(2, start(0)), int_cell(0, 0)}), 0);
  EXPECT_EQ(field(0, 6), 2);
  ASSERT_EQ(call("mark_word_stress", {ptr_cell(2, start(1)), int_cell(0, 3)}), 0);
  EXPECT_EQ(field(1, 6), 3);
  // No word: nothing changes, and the rule holds.
  EXPECT_EQ(call("mark_word_stress", {ptr_cell(2, 0), int_cell(0, 3)}), 0);
}

// UTF-8 text of the Latin-1 range as the program's single bytes.
std::string narrow(const std::string& in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    if ((c & 0xE0) == 0xC0 && i + 1 < in.size()) {
      out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3F));
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The share of words of the hand-tagged sentences that get their category;
// a test fails when it falls more than a point below the recorded figure.
TEST_F(Categories, TheHandTaggedSentencesKeepTheirFigure) {
  std::ifstream table(std::string(PV_ESES61_TEST_DATA) + "/category_sentences.tsv");
  ASSERT_TRUE(table) << "category_sentences.tsv";
  int words = 0, right = 0;
  std::string misses;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string text = narrow(line.substr(0, tab));
    sentence(text);
    ASSERT_EQ(categorise(), 0) << text;
    std::istringstream gold(line.substr(tab + 1));
    int w = 0;
    for (std::string want; gold >> want; ++w) {
      ASSERT_LT(w, static_cast<int>(words_.size())) << line;
      const std::string got = name_of(1, field(w, 1));
      ++words;
      if (got == want) ++right;
      else misses += "  " + line.substr(0, tab) + " [" + std::to_string(w) + "] " + got + " for " + want + "\n";
    }
  }
  ASSERT_GT(words, 0);
  const double share = 100.0 * right / words;
  std::ifstream figures(std::string(PV_ESES61_TEST_DATA) + "/category_figures.txt");
  double recorded = -1;
  for (std::string key; figures >> key;)
    if (key == "categories_right") figures >> recorded;
    else if (key[0] == '#') std::getline(figures, key);
  std::printf("categories right %.2f%% (%d of %d words; recorded %.2f)\n", share, right, words, recorded);
  if (std::getenv("PV_CATEGORY_MISSES") != nullptr) std::printf("%s", misses.c_str());
  ASSERT_GE(recorded, 0) << "category_figures.txt";
  EXPECT_GE(share, recorded - 1.0) << misses;
}

}  // namespace
