// UK English word stress over words laid on the chart with the phones the
// lexicon and the letter rules write: the stage's prefixes, suffixes and
// roots, the British exceptions, the Spanish endings and the default by
// weight, each word syllabified first as the word stage does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/engb61/uk_english.h"
#include "tests/Engine/Languages/enus61/word_chart.h"

namespace {

using enus61_test::Morph;

class UkStress : public enus61_test::WordChartOf<engb61_test::UkEnglish> {
 protected:
  // The word's syllables, then its stress.
  std::vector<int32_t> stressed(const std::vector<Morph>& morphs, int16_t suffixes = 0) {
    fresh();
    lay(morphs);
    set_global("suffix_count", suffixes);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    return stresses();
  }
};

TEST_F(UkStress, WordsTakeTheirBritishStress) {
  struct Case {
    std::vector<Morph> morphs;
    std::vector<int32_t> stress;
    int16_t suffixes = 0;
  };
  const std::vector<Case> cases = {
      // British exceptions: laboratory on its second syllable, controversy
      // on its TRO, secretary on its first alone (American: the -ta- too).
      {{{"root", "laboratory", "l x b @ r x t x r i"}}, {0, 1, 0, 0, 0}},
      {{{"root", "controversy", "k @ n t r @ v x s i"}}, {0, 1, 0, 0}},
      {{{"root", "secretary", "s E k r x t x r i"}}, {1, 0, 0, 0}},
      {{{"root", "hotel", "h o t E l"}}, {0, 1}},
      {{{"root", "weekend", "w i k E n d"}}, {0, 1}},
      // Function words whose phones come without a dictionary's stress.
      {{{"root", "because", "b I k @ z"}}, {0, 1}},
      {{{"root", "everything", "E v r i T I G"}}, {1, 0, 0}},
      // An -ate adjective stressed by its reading: its -ate reduced
      // already or by the rule, the main stress stays on the first.
      {{{"root", "private", "p r Y v x t"}}, {1, 0}},
      {{{"root", "private", "p r Y v e t"}}, {1, 0}},
      // The Spanish ending -ato, whatever the word's origin.
      {{{"root", "tomato", "t x m a t o"}}, {0, 1, 0}},
      // The default: two syllables take the first; a heavy penultimate
      // takes the stress, a light one passes it back.
      {{{"root", "lemon", "l E m x n"}}, {1, 0}},
      {{{"root", "agenda", "x J E n d x"}}, {0, 1, 0}},
      {{{"root", "pelican", "p E l I k x n"}}, {1, 0, 0}},
      // A prefix takes the second stress, one of the words whose prefix
      // takes the main one (income) demotes the root; a compound's second
      // root is secondary.
      {{{"pre", "un", "H n"}, {"root", "able", "e b x l"}}, {2, 1, 0}},
      {{{"pre", "in", "I n"}, {"root", "come", "k H m"}}, {1, 2}},
      {{{"root", "black", "b l A k"}, {"root", "bird", "b R r d"}}, {1, 2}},
      // -ee takes the main stress and demotes the root's.
      {{{"root", "employ", "E m p l O"}, {"suf", "ee", "i"}}, {2, 0, 1}, 1},
  };
  for (const Case& c : cases) {
    std::string letters;
    for (const Morph& m : c.morphs) letters += m.letters;
    EXPECT_EQ(stressed(c.morphs, c.suffixes), c.stress) << letters;
  }
}

// A root no dictionary stresses takes its stress from its spelling: each
// pattern rule by its ending (or beginning), in the driver's order, before
// the default by weight.
TEST_F(UkStress, SpellingPatternsPlaceTheStress) {
  struct Case {
    const char* letters;
    const char* phones;
    std::vector<int32_t> stress;
  };
  const std::vector<Case> cases = {
      // The long alternation: -ization (civilization).
      {"civilization", "s I v I l Y z e S x n", {2, 0, 0, 1, 0}},
      // The last syllable: French endings (cigarette, Japanese, cashier,
      // whose full first a keeps a second stress).
      {"cigarette", "s I g x r E t", {2, 0, 1}},
      {"japanese", "J A p x n i z", {2, 0, 1}},
      {"cashier", "k A S I r", {2, 1}},
      // The penultimate: -ician, -osis.
      {"musician", "m y u z I S x n", {0, 1, 0}},
      {"osmosis", "@ z m o s I s", {0, 1, 0}},
      // The last syllable's second stress, the main two before it: -ise,
      // -ate after a consonant.
      {"exercise", "E k s x s Y z", {1, 0, 2}},
      {"celebrate", "s E l x b r e t", {1, 0, 2}},
      // The antepenultimate: -ology, -unity.
      {"biology", "b Y @ l x J i", {0, 1, 0, 0}},
      {"community", "k x m y u n I t i", {0, 1, 0, 0}},
      // -ative by the syllables before it (administrative).
      {"administrative", "x d m I n I s t r x t I v", {0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(stressed({{"root", c.letters, c.phones}}), c.stress) << c.letters;
}

// An -ate said with its full vowel keeps its second stress in British
// speech before the roots listed without one are looked at: private, one
// of them, has it when its -ate is full and not when it is reduced.
TEST_F(UkStress, AFullAteKeepsItsSecondStress) {
  for (const char* phones : {"p r Y v e t", "p r Y v x t"}) {
    fresh();
    lay({{"root", "private", phones}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    set_ptr("curr_morph", word_start());
    set_ptr("morph_end", word_end());
    set_global("numRootSylls", 2);
    EXPECT_EQ(run("two_stress_ending"), std::string(phones).find('e') != std::string::npos ? 0 : 94) << phones;
  }
}

TEST_F(UkStress, AOneSyllableWordBelowTheReferenceLevelLosesItsStress) {
  for (int16_t level : {int16_t{-1}, int16_t{0}}) {
    fresh();
    lay({{"root", "the", "D x"}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const uint32_t w = tokens("word").at(0);
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(w),
                        d.field_offsets[rvm::field_number(engb61::manifest(), "word", "stress_level")], level);
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    EXPECT_EQ(stresses(), (std::vector<int32_t>{level < 0 ? 0 : 1})) << level;
  }
}

// A dictionary word's stress is its pattern, not the rules': the pattern's
// last digit is the root's last syllable's (0 leaves it as it was).
TEST_F(UkStress, ADictionaryPatternWinsOverTheRules) {
  for (int32_t pattern : {10, 1}) {
    fresh();
    lay({{"root", "garage", "g A r a Z"}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    rvm::set_int(in_, handle("stress_pattern"), pattern);
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    EXPECT_EQ(stresses(), (std::vector<int32_t>{pattern == 10 ? 1 : 0, pattern == 10 ? 0 : 1})) << pattern;
  }
}

}  // namespace
