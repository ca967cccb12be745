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
#include "tests/Engine/Languages/engb61/programs.h"
#include "tests/Engine/Languages/enus61/word_chart.h"

namespace {

using enus61_test::Morph;

class UkStress : public enus61_test::WordChartOf<engb61_test::UkEnglish> {
 protected:
  // The word's syllables, then its stress; the rows the stage reaches that
  // are not written yet (the spelling patterns) may fail on the way.
  std::vector<int32_t> stressed(const std::vector<Morph>& morphs, int16_t suffixes = 0) {
    fresh();
    lay(morphs);
    set_global("suffix_count", suffixes);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    EXPECT_EQ(run_quietly_on_word("assign_eng_stress"), 0);
    return stresses();
  }
  int32_t run_quietly_on_word(const char* rule) {
    return run_quietly(rule, ptr_cell(0, word_start()), ptr_cell(1, word_end()));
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
