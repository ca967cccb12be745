// The Portuguese phrase stress and accents on prepared word charts (the
// French tests' charts, with the Portuguese word fields
// "category:cat2:subcat:number"): the accents around the nucleus, the
// word tests and the walks that give the words their accent shapes, the
// nuclear accent, the levelling of a phrase without a nucleus, the noun
// phrases of the phrase-stress pass, and the syllable estimate of a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"
#include "tests/Engine/Languages/frfr61/phrase_chart.h"

namespace accents_test {
namespace {

using Portuguese = program_test::Of<0x70000>;
constexpr int32_t kNo = 94;

class Accents : public frfr61_test::PhraseChartOf<Portuguese> {
 protected:
  Accents() { chart_fields_ = {"category", "cat2", "subcat", "number"}; }

  // The base's chart, each word's accent shape set to undefined (so that
  // the shapes a rule gives stand out from the ones it leaves), then the
  // words' further fields.
  void prepare(const std::string& chart, const std::string& levels, const std::string& words_fields = "",
               const std::string& phrase_fields = "") {
    PhraseChartOf::prepare(chart, levels, "", phrase_fields);
    for (int w = 0; w <= last(); ++w) set_field(w, "acc_valu", "undefined");
    std::istringstream more(words_fields);
    for (std::string item; more >> item;) {
      const std::size_t colon = item.find(':'), eq = item.find('=');
      set_field(std::stoi(item.substr(0, colon)), item.substr(colon + 1, eq - colon - 1).c_str(), item.substr(eq + 1));
    }
  }
  int last() const { return static_cast<int>(words_.size()) - 1; }
  // The words' accent shapes, blank-separated.
  std::string shapes() const {
    std::string out;
    for (int w = 0; w <= last(); ++w) out += (w == 0 ? "" : " ") + field(w, "acc_valu");
    return out;
  }
  // A rule on the whole chart as one phrase, with the nucleus at word n.
  int32_t on_phrase(const char* rule, int n) {
    return run_quietly(rule, ptr_cell(0, start(0)), ptr_cell(1, end(last())), ptr_cell(2, start(n)),
                       ptr_cell(3, end(n)));
  }
  // A chart of plain words, one a level.
  static std::string chart_for(const std::string& levels) {
    std::string chart;
    for (char c = 'a'; std::size_t(c - 'a') < levels.size() && c <= 'z'; ++c)
      if (std::count(levels.begin(), levels.end(), ' ') >= c - 'a') chart += std::string(c == 'a' ? "" : " ") + c;
    return chart;
  }
  // The chart spans the whole major phrase.
  void whole_major_phrase() { set_ptr("major_phrase_end", end(last())); }
};

// ---------------------------------------------------------------------------
// The accents around the nucleus.

TEST_F(Accents, AStrongNucleusLowersTheWordsBeforeIt) {
  struct Case {
    const char* levels;
    const char* after;
  } cases[] = {
      // Across an unstressed word, the one before it.
      {"1 1 0 3", "1 0 0 3"},
      {"1 1 0 2", "1 1 0 2"},
      {"1 1 1 3", "1 1 0 3"},
      // The word two before is too strong: the one before is set to 0,
      // raised from below 0 if need be.
      {"2 0 3", "2 0 3"},
      {"2 -1 3", "2 0 3"},
      // Before a nucleus of 4 the run before the marked word goes down
      // too, but for the phrase's first word, and up to a word of 2.
      {"1 1 1 1 0 4", "1 0 0 0 0 4"},
      {"1 1 1 1 0 3", "1 1 1 0 0 3"},
      {"1 2 1 1 0 4", "1 2 0 0 0 4"},
  };
  for (const Case& c : cases) {
    prepare(chart_for(c.levels), c.levels, "", "nuc_tone=HLS");
    EXPECT_EQ(on_phrase("adjust_accents", last()), 0) << c.levels;
    EXPECT_EQ(levels(), c.after) << c.levels;
    EXPECT_EQ(field(last(), "acc_valu"), "hls") << c.levels;
  }
}

TEST_F(Accents, QuestionsAnnotationsAndTheWordsAfterTheNucleus) {
  // A phrase without a nuclear tone is left alone, and the rule fails.
  for (const char* tone : {"nuc_tone=none", "nuc_tone=noneZero"}) {
    prepare("a b c", "1 1 3", "", tone);
    EXPECT_EQ(on_phrase("adjust_accents", 2), kNo) << tone;
    EXPECT_EQ(levels(), "1 1 3") << tone;
    EXPECT_EQ(shapes(), "undefined undefined undefined") << tone;
  }
  // In a question the word before the nucleus gives way; in a statement
  // it keeps its stress, and so does a word the user stressed.
  prepare("a b c", "1 1 2", "", "nuc_tone=LSH type=?");
  EXPECT_EQ(on_phrase("adjust_accents", 2), 0);
  EXPECT_EQ(levels(), "1 0 2");
  EXPECT_EQ(field(2, "acc_valu"), "lsh");
  prepare("a b c", "1 1 2", "", "nuc_tone=LSH");
  EXPECT_EQ(on_phrase("adjust_accents", 2), 0);
  EXPECT_EQ(levels(), "1 1 2");
  prepare("a b c d", "1 1 1 3", "2:annot=str", "nuc_tone=HLS type=?");
  EXPECT_EQ(on_phrase("adjust_accents", 3), 0);
  EXPECT_EQ(levels(), "1 1 1 3");
  // After the nucleus the words lose their stress and accent, but those
  // the user stressed and those already unstressed; a nucleus the user
  // gave an accent keeps it.
  prepare("a b c d e", "1 2 1 0 1", "2:acc_valu=h 3:acc_valu=hsl 4:annot=str_acc 4:acc_valu=lhs 1:annot=acc 1:acc_valu=l",
          "nuc_tone=HLS");
  EXPECT_EQ(on_phrase("adjust_accents", 1), 0);
  EXPECT_EQ(levels(), "1 2 0 0 1");
  EXPECT_EQ(shapes(), "undefined l undefined hsl lhs");
}

// ---------------------------------------------------------------------------
// The nuclear accent.

TEST_F(Accents, TheNucleusIsTheNearestWordThatCanCarryIt) {
  struct Case {
    const char* levels;
    const char* fields;
    int nucleus;
    const char* after;
  } cases[] = {
      // A last word of 2 or more keeps it, whatever stands before.
      {"3 1 2", "", 2, "3 1 2"},
      {"1 3 2 1", "", 2, "1 3 2 1"},
      // Else the last stressed word, raised to 2.
      {"1 1 0", "", 1, "1 2 0"},
      // Else the last word of 0 or more the user did not stress.
      {"0 -1 0 -1", "", 2, "0 -1 2 -1"},
      {"0 -1 0", "2:annot=str", 0, "2 -1 0"},
      // Else the last the user did not stress, however low.
      {"-1 -2 -1", "2:annot=str", 1, "-1 2 -1"},
  };
  for (const Case& c : cases) {
    prepare(chart_for(c.levels), c.levels, c.fields, "nuc_tone=HLS");
    EXPECT_EQ(run_quietly("get_nuclear_accent", ptr_cell(0, start(0)), ptr_cell(1, end(last())), ptr_cell(2, 0),
                          ptr_cell(3, 0)),
              0)
        << c.levels;
    EXPECT_EQ(word_at(2), c.nucleus) << c.levels;
    EXPECT_EQ(word_at(3, true), c.nucleus) << c.levels;
    EXPECT_EQ(levels(), c.after) << c.levels;
    EXPECT_EQ(phrase_field("nuc_tone"), "HLS") << c.levels;
  }
  // Words the user stressed below 1 alone: the phrase has no nucleus.
  prepare("a b", "0 -1", "0:annot=str 1:annot=str_acc", "nuc_tone=HLS");
  EXPECT_EQ(run_quietly("get_nuclear_accent", ptr_cell(0, start(0)), ptr_cell(1, end(1)), ptr_cell(2, 0),
                        ptr_cell(3, 0)),
            0);
  EXPECT_EQ(phrase_field("nuc_tone"), "none");
  EXPECT_EQ(levels(), "0 -1");
  // A phrase without a nuclear tone is not searched.
  prepare("a b", "1 1", "", "nuc_tone=noneZero");
  EXPECT_EQ(run_quietly("get_nuclear_accent", ptr_cell(0, start(0)), ptr_cell(1, end(1)), ptr_cell(2, 0),
                        ptr_cell(3, 0)),
            kNo);
}

// ---------------------------------------------------------------------------
// The word tests.

TEST_F(Accents, WordTests) {
  struct Case {
    const char* rule;
    const char* chart;
    const char* levels;
    const char* fields;
    int word;
    bool holds;
  } cases[] = {
      // An adverb first in the major phrase; the head of a prepositional
      // phrase opening it, not its preposition or determiner, nor a
      // numeral.
      {"is_sentential_adverb", "ontem/adv chegamos/verb", "1 1", "", 0, true},
      {"is_sentential_adverb", "chegamos/verb ontem/adv", "1 1", "", 1, false},
      {"is_sentential_adverb", "em/prep casa/nounadj ficamos/verb", "-1 1 1", "", 1, true},
      {"is_sentential_adverb", "em/prep casa/nounadj ficamos/verb", "-1 1 1", "", 0, false},
      {"is_sentential_adverb", "em/prep a/:det casa/nounadj ficamos/verb", "-1 -1 1 1", "", 2, true},
      {"is_sentential_adverb", "em/prep a/:det casa/nounadj ficamos/verb", "-1 -1 1 1", "", 1, false},
      {"is_sentential_adverb", "em/prep dois/nounadj::num dias/nounadj", "-1 1 1", "", 1, false},
      {"is_sentential_adverb", "ficamos/verb em/prep casa/nounadj", "1 -1 1", "", 2, false},
      // mais and muito; mais between a prenominal word and a noun is not,
      // the prenominal word before them is.
      {"is_emphatic_word", "é/verb::ser mais/adv::mais", "1 1", "", 1, true},
      {"is_emphatic_word", "é/verb::ser muito/adv::muito", "1 1", "", 1, true},
      {"is_emphatic_word", "poucos/nounadj::leftnp mais/adv::mais livros/nounadj", "1 1 1", "", 1, false},
      {"is_emphatic_word", "poucos/nounadj::leftnp mais/adv::mais livros/nounadj", "1 1 1", "", 0, true},
      {"is_emphatic_word", "casa/nounadj mais/adv::mais bonita/nounadj é/verb::ser", "1 1 1 1", "", 1, false},
      {"is_emphatic_word", "casa/nounadj", "1", "", 0, false},
      // The first of two stressed nouns after an unstressed word.
      {"is_first_adjacent_noun_accent", "a/:det casa/nounadj branca/nounadj e/coord", "-1 1 1 -1", "", 1, true},
      {"is_first_adjacent_noun_accent", "a/:det casa/nounadj branca/nounadj caiu/verb", "-1 1 1 1", "", 1, false},
      {"is_first_adjacent_noun_accent", "a/:det casa/nounadj branca/nounadj pesa/noun_verb", "-1 1 1 1", "", 1,
       false},
      {"is_first_adjacent_noun_accent", "a/:det casa/nounadj mais/nounadj::mais", "-1 1 1", "", 1, false},
      {"is_first_adjacent_noun_accent", "casa/nounadj branca/nounadj e/coord", "1 1 -1", "", 0, false},
      {"is_first_adjacent_noun_accent", "a/:det Ana/nounadj::prop_name branca/nounadj", "-1 1 1", "", 1, false},
      // A first verb before a relative pronoun: at the start, after one
      // or two unstressed words; not after three, a stressed word or a
      // coordinator.
      {"is_initial_matrix_verb", "disse/verb que/relpro", "1 -1", "", 0, true},
      {"is_initial_matrix_verb", "ele/:pro disse/verb que/relpro", "0 1 -1", "", 1, true},
      {"is_initial_matrix_verb", "e/coord disse/verb que/relpro", "-1 1 -1", "", 1, false},
      {"is_initial_matrix_verb", "ele/:pro já/adv disse/verb que/relpro", "0 0 1 -1", "", 2, true},
      {"is_initial_matrix_verb", "e/adv ele/:pro já/adv disse/verb que/relpro", "0 0 0 1 -1", "", 3, false},
      {"is_initial_matrix_verb", "ele/:pro disse/verb que/relpro", "1 1 -1", "", 1, false},
      {"is_initial_matrix_verb", "disse/verb isso/:pro", "1 1", "", 0, false},
      // A verb after a noun marked lsh, with an adverb and then a pronoun
      // between them, not a pronoun before an adverb or two adverbs.
      {"is_start_VP", "menino/nounadj correu/verb", "1 1", "0:acc_valu=lsh", 1, true},
      {"is_start_VP", "menino/nounadj correu/verb", "1 1", "", 1, false},
      {"is_start_VP", "menino/nounadj já/adv o/:pro viu/verb", "1 1 -1 1", "0:acc_valu=lsh", 3, true},
      {"is_start_VP", "menino/nounadj o/:pro já/adv viu/verb", "1 -1 1 1", "0:acc_valu=lsh", 3, false},
      {"is_start_VP", "menino/nounadj já/adv não/adv viu/verb", "1 1 1 1", "0:acc_valu=lsh", 3, false},
      // The last stressed word of a minor phrase.
      {"is_minor_phrase", "a/:det casa/nounadj e/coord o/:det carro/nounadj", "-1 1 -1 -1 1", "", 1, true},
      {"is_minor_phrase", "casa/nounadj e/coord o/:det carro/nounadj", "1 -1 -1 1", "", 0, false},
      {"is_minor_phrase", "a/:det casa/nounadj e/coord", "-1 1 -1", "", 1, false},
      {"is_minor_phrase", "os/:det dois/nounadj::num e/coord três/nounadj::num livros/nounadj", "-1 1 -1 1 1", "", 1,
       false},
      {"is_minor_phrase", "a/:det casa/nounadj é/verb::ser linda/nounadj e/coord", "-1 1 1 1 -1", "", 1, false},
      {"is_minor_phrase", "a/:det casa/nounadj é/verb::ser linda/nounadj hoje/adv", "-1 1 1 1 1", "", 1, true},
      {"is_minor_phrase", "a/:det casa/nounadj já/adv caiu/verb ontem/adv", "-1 1 1 1 1", "", 1, true},
      {"is_minor_phrase", "a/:det casa/nounadj tem/verb::ter portas/nounadj", "-1 1 1 1", "", 1, false},
      {"is_minor_phrase", "viu/verb a/:det casa/nounadj o/:det dono/nounadj", "1 -1 1 -1 1", "", 2, true},
      {"is_minor_phrase", "viu/verb em/prep casa/nounadj o/:det dono/nounadj", "1 -1 1 -1 1", "", 2, false},
      // A question word, or ser between two.
      {"is_accented_wh_word", "quem/:pro:interrog é/verb::ser que/relpro::interrog", "1 1 1", "", 1, true},
      {"is_accented_wh_word", "quem/:pro:interrog é/verb::ser você/:pro", "1 1 1", "", 1, false},
      {"is_accented_wh_word", "quem/:pro:interrog é/verb::ser você/:pro", "1 1 1", "", 0, true},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, c.fields);
    EXPECT_EQ(run_quietly(c.rule, ptr_cell(0, start(c.word))), c.holds ? 0 : kNo)
        << c.rule << ": " << c.chart << " @" << c.word;
  }
}

TEST_F(Accents, ATestsNeighboursStayInItsPhrase) {
  // The coordinator after the noun lies in the next phrase.
  prepare("a/:det casa/nounadj | e/coord o/:det carro/nounadj", "-1 1 -1 -1 1");
  EXPECT_EQ(run_quietly("is_minor_phrase", ptr_cell(0, start(1))), kNo);
  // The verb opens its phrase, though a stressed word stands before it.
  prepare("casa/nounadj | disse/verb que/relpro", "1 1 -1");
  EXPECT_EQ(run_quietly("is_initial_matrix_verb", ptr_cell(0, start(1))), 0);
}

// ---------------------------------------------------------------------------
// The accent shapes of a phrase.

TEST_F(Accents, TheWalksGiveTheAccentShapes) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* fields;
    const char* phrase;
    const char* shapes;
  } cases[] = {
      // A minor phrase's noun, then the verb that starts the verb phrase
      // after it; an adverb opening the major phrase.
      {"os/:det meninos/nounadj:::pl já/adv chegaram/verb cedo/adv", "-1 1 1 1 1", "", "type=.",
       "undefined lsh undefined hsl undefined"},
      {"ontem/adv os/:det meninos/nounadj:::pl chegaram/verb", "1 -1 1 1", "", "type=.",
       "lhs undefined undefined undefined"},
      // Strong and nuclear words, words the user accented and unstressed
      // words are passed over.
      {"ontem/adv chegou/verb", "2 1", "", "type=.", "undefined undefined"},
      {"ontem/adv chegou/verb", "1 1", "0:annot=acc 0:acc_valu=h", "type=.", "h undefined"},
      {"ontem/adv chegou/verb", "0 1", "", "type=.", "undefined undefined"},
      // An alternative question rises before its ou.
      {"você/:pro vem/verb ou/coord::ou fica/verb", "1 1 -1 1", "", "type=alt?", "hsl lhs undefined hsl"},
      {"você/:pro vem/verb ou/coord::ou fica/verb", "1 1 -1 1", "1:annot=str_acc 1:acc_valu=h", "type=alt?",
       "hsl h undefined hsl"},
      {"mais/adv::mais vem/verb ou/coord::ou fica/verb", "1 1 -1 1", "", "type=alt?",
       "undefined lhs undefined hsl"},
      // A wh-question that fills its major phrase rises on its question
      // word; an emphatic word keeps its shape.
      {"onde/adv::interrog você/:pro mora/verb", "1 1 1", "", "type=wh?", "lhs hsl hsl"},
      {"onde/adv::interrog você/:pro mora/verb muito/adv::muito", "1 1 1 1", "", "type=wh?",
       "lhs hsl hsl undefined"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, c.fields, c.phrase);
    whole_major_phrase();
    EXPECT_EQ(run_quietly("adjust_por_accents", ptr_cell(0, start(0)), ptr_cell(1, end(last()))), 0) << c.chart;
    EXPECT_EQ(shapes(), c.shapes) << c.chart << " (" << c.phrase << ")";
  }
  // A wh-question that is only part of its major phrase takes the general
  // walk: its question word falls.
  prepare("onde/adv::interrog você/:pro mora/verb", "1 1 1", "", "type=wh?");
  set_ptr("major_phrase_start", start(1));
  set_ptr("major_phrase_end", end(last()));
  EXPECT_EQ(run_quietly("adjust_por_accents", ptr_cell(0, start(0)), ptr_cell(1, end(last()))), 0);
  EXPECT_EQ(shapes(), "lhs undefined undefined");
}

TEST_F(Accents, ACommaPhraseWithAStrongWordEndsLow) {
  for (const auto& [type, tones] : {std::pair{"type=,", "l lb"}, std::pair{"type=.", "h hb"}}) {
    prepare("a/:det casa/nounadj caiu/verb", "-1 3 1", "", std::string(type) + " phr_tone=h bound_tone=hb");
    whole_major_phrase();
    EXPECT_EQ(run_quietly("adjust_por_accents", ptr_cell(0, start(0)), ptr_cell(1, end(last()))), 0);
    EXPECT_EQ(phrase_field("phr_tone") + " " + phrase_field("bound_tone"), tones) << type;
    EXPECT_EQ(field(1, "acc_valu"), "undefined") << type;
  }
}

// ---------------------------------------------------------------------------
// The word stress of a phrase.

TEST_F(Accents, APhraseWithoutANucleusIsLevelled) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* phrase;
    const char* after;
  } cases[] = {
      {"a", "-1", "nuc_tone=none", "0"},
      {"a", "1", "nuc_tone=none", "1"},
      {"a", "-1", "nuc_tone=noneZero", "0"},
      {"a", "1", "nuc_tone=noneZero", "0"},
      // Any other tone leaves a one-word phrase as it is.
      {"a", "-1", "nuc_tone=H", "-1"},
      {"a", "2", "nuc_tone=L", "2"},
      // Several words: noneZero lowers the stressed ones to 0.
      {"a b c", "1 -1 2", "nuc_tone=noneZero", "0 -1 0"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, "", c.phrase);
    EXPECT_EQ(run_quietly("adjust_word_stress", ptr_cell(0, start(0)), ptr_cell(1, end(last()))), 0) << c.levels;
    EXPECT_EQ(levels(), c.after) << c.chart << " " << c.levels << " " << c.phrase;
  }
  // The user's stress stays.
  prepare("a b", "1 2", "0:annot=str", "nuc_tone=noneZero");
  EXPECT_EQ(run_quietly("adjust_word_stress", ptr_cell(0, start(0)), ptr_cell(1, end(1))), 0);
  EXPECT_EQ(levels(), "1 0");
}

TEST_F(Accents, AOneWordPhraseTakesItsNucleusAndItsShape) {
  // The pass over a phrase: its word stress, its nucleus raised to the
  // nuclear level, the nucleus's shape from the phrase's tone.
  prepare("casa/nounadj", "1", "", "nuc_tone=HLS type=.");
  whole_major_phrase();
  EXPECT_EQ(run_quietly("adjust_words_in_phrase", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(levels(), "2");
  EXPECT_EQ(shapes(), "hls");
}

TEST_F(Accents, ThePassGoesOnAfterANounPhraseAndStressesTheLastWord) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* after;
  } cases[] = {
      // Inside the noun phrase the second noun is not offered again: a
      // short head before its preposition and noun would go down.
      {"mesa/nounadj de/prep pedra/nounadj de/prep rio/nounadj caiu/verb", "1 -1 1 -1 1 1", "1 -1 1 -1 1 1"},
      // The last word is stressed; not the second element of a
      // hyphenated compound (whose first element the chain lowers), nor a
      // place word closing the major phrase after its focus, which goes
      // lower.
      {"a/:det casa/nounadj bonita/nounadj", "-1 1 0", "-1 1 1"},
      {"o/:det guarda^(-)^chuva/nounadj", "-1 1 0", "-1 0 0"},
      {"ele/:pro mora/verb lá/adv::placex", "-1 1 0", "-1 1 -1"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, "", "nuc_tone=HLS type=.");
    whole_major_phrase();
    EXPECT_EQ(run_quietly("adjust_por_word_stress", ptr_cell(0, start(0)), ptr_cell(1, end(last()))), 0) << c.chart;
    EXPECT_EQ(levels(), c.after) << c.chart;
  }
}

TEST_F(Accents, NounPhrasesKeepStressOnTheirEdges) {
  struct Case {
    const char* chart;
    const char* levels;
    int32_t rc;
    int end;  // the last word of the phrase, the pass's new word end
    const char* after;
  } cases[] = {
      // A determiner before an infinitive is no head.
      {"o/:det cantar/verb:inf", "-1 1", kNo, 0, "-1 1"},
      {"bem/adv feito/nounadj", "1 1", kNo, 0, "1 1"},
      // At most three agreeing words after the head: the inner ones go
      // down, words below 0 keep their level.
      {"casa/nounadj:::sg a/nounadj:::sg b/nounadj:::sg c/nounadj:::sg d/nounadj:::sg", "1 1 1 1 1", 0, 3,
       "1 0 0 1 1"},
      {"casa/nounadj:::sg bela/nounadj:::sg branca/nounadj:::sg", "1 1 1", 0, 2, "1 0 1"},
      {"casa/nounadj:::sg x/nounadj:::sg bela/nounadj:::sg branca/nounadj:::sg", "1 -1 1 1", 0, 3, "1 -1 0 1"},
      {"a/:det casa/nounadj:::sg bela/nounadj:::sg branca/nounadj:::sg", "0 1 1 1", 0, 3, "0 0 0 1"},
      // A word of another number ends the agreeing words.
      {"casa/nounadj:::sg bela/nounadj:::sg brancas/nounadj:::pl", "1 1 1", 0, 1, "1 1 1"},
      // Two groups of a preposition and a noun: the head, the first noun
      // and the last keep their stress.
      {"casa/nounadj de/prep pedra/nounadj de/prep rio/nounadj", "1 -1 1 -1 1", 0, 4, "1 -1 1 -1 1"},
      // A preposition fused with an article, or a stressed one, ends them.
      {"casa/nounadj do/prep:det rio/nounadj", "1 -1 1", 0, 0, "1 -1 1"},
      // A short head before a preposition and its noun goes down, a long
      // one does not, nor one whose noun a noun or adjective follows.
      {"mesa/nounadj de/prep pedra/nounadj caiu/verb", "1 -1 1 1", 0, 2, "0 -1 1 1"},
      {"televisores/nounadj de/prep plasma/nounadj caiu/verb", "1 -1 1 1", 0, 2, "1 -1 1 1"},
      {"mesa/nounadj de/prep pedra/nounadj bonita/nounadj", "1 -1 1 1", 0, 2, "1 -1 1 1"},
      // A numeral or prenominal word after a determiner goes down, unless
      // the last word is mais.
      {"os/:det dois/nounadj::num livros/nounadj", "-1 1 1", 0, 2, "-1 0 1"},
      {"os/:det bons/nounadj::leftnp livros/nounadj", "-1 1 1", 0, 2, "-1 0 1"},
      {"os/:det dois/nounadj::num mais/nounadj::mais", "-1 1 1", 0, 2, "-1 1 1"},
      // A noun after a demonstrative; a noun before a closing pronoun.
      {"aquele/nounadj:det:dem livro/nounadj caiu/verb", "-1 1 1", 0, 1, "-1 0 1"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels);
    EXPECT_EQ(run_quietly("destress_nps", ptr_cell(0, start(0)), ptr_cell(1, end(0))), c.rc) << c.chart;
    EXPECT_EQ(word_at(1, true), c.end) << c.chart;
    EXPECT_EQ(levels(), c.after) << c.chart;
  }
  prepare("livro/nounadj dele/:pro fica/verb", "1 1 1");
  EXPECT_EQ(run_quietly("destress_nps", ptr_cell(0, start(1)), ptr_cell(1, end(1))), 0);
  EXPECT_EQ(levels(), "0 1 1");
}

// ---------------------------------------------------------------------------
// The syllable estimate.

TEST_F(Accents, SyllablesAreEstimatedFromTheLetters) {
  struct Case {
    const char* word;
    int16_t syllables;
  } cases[] = {
      {"casa", 2},
      // A stop closing a syllable or the word takes a vowel, not one
      // before r or l.
      {"ritmo", 3}, {"internet", 4}, {"obra", 2}, {"pst", 2}, {"hm", 0},
      // Hiatus and diphthongs.
      {"dia", 2}, {"dias", 2}, {"sair", 2}, {"ruim", 2}, {"mais", 1}, {"mão", 1}, {"ficou", 2},
      {"história", 3}, {"saúde", 3},
      // Three vowels are two syllables; a fourth starts the next.
      {"caiu", 2}, {"piauí", 3},
      // The glide letter is a syllable only between non-vowels.
      {"sydney", 3}, {"maya", 2},
  };
  for (const Case& c : cases) {
    prepare(c.word, "1");
    EXPECT_EQ(run_quietly("estimate_por_nsylls", short_cell(0, 0), ptr_cell(1, start(0)), ptr_cell(2, end(0))), 0);
    EXPECT_EQ(cell_value(0), c.syllables) << c.word;
  }
  // The count goes on from the caller's, and the walk stops at the word's
  // end though the end given lies further.
  prepare("mesa de", "1 1");
  EXPECT_EQ(run_quietly("estimate_por_nsylls", short_cell(0, 3), ptr_cell(1, start(0)), ptr_cell(2, start(1))), 0);
  EXPECT_EQ(cell_value(0), 5);
}


// ---------------------------------------------------------------------------
// Sentences through the sentence loop: each phrase's words with their
// stress level and accent shape, and the phrase's nuclear tone.

class AccentedSentences : public frfr61_marked::SentenceReader<program_test::ProgramOf<Portuguese>> {
 protected:
  std::string accents_of(const std::string& text) {
    std::string out;
    each_sentence(frfr61_marked::narrow(text), [&] {
      for (uint32_t p : chart_tokens("inton_phr")) {
        out += out.empty() ? "[" : " [";
        bool first = true;
        for (uint32_t w : tokens_over(p, "word")) {
          std::string letters;
          for (uint32_t c : tokens_over(w, "inp")) letters += token_value(c, "inp", "name");
          out += (first ? "" : " ") + letters + ":" + std::to_string(token_field(w, "word", "stress_level")) + ":" +
                 token_value(w, "word", "acc_valu");
          first = false;
        }
        out += "] " + token_value(p, "inton_phr", "type") + "/" + token_value(p, "inton_phr", "nuc_tone");
      }
      return true;
    });
    return out;
  }
};

TEST_F(AccentedSentences, TheWordsOfASentenceTakeTheirAccentShapes) {
  struct Case {
    const char* text;
    const char* accents;
  } cases[] = {
      // A wh-question rises on its question word; an alternative question
      // before its ou; the nucleus takes the phrase's tone.
      {"Onde você mora?", "[onde:1:lhs você:-1:h mora:2:hls] wh?/HLS"},
      {"Você vem ou fica?", "[você:-1:h vem:1:lhs ou:-1:h fica:2:hls] alt?/HLS"},
      // A statement: the subject noun closes a minor phrase (lsh), the
      // verb after it starts the verb phrase (hsl), the noun phrase's
      // last word is the nucleus.
      {"O menino comprou um livro muito bonito.",
       "[o:-1:h menino:1:lsh comprou:1:hsl um:-1:h livro:1:h muito:0:h bonito:2:hls] ./HLS"},
  };
  for (const Case& c : cases) EXPECT_EQ(accents_of(c.text), frfr61_marked::narrow(c.accents)) << c.text;
}

}  // namespace
}  // namespace accents_test
