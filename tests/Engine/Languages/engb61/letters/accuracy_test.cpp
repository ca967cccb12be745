// The UK letter rules' share of held-out words pronounced right may not
// fall: the figures recorded here are the ones measured when the rules or
// the lexicon last changed, and a change that makes either worse by more
// than a point fails. Improve the rules, then record the new figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_accuracy.h"

namespace {

// Measured on the checked-in hold-out words, dictionaries off.
constexpr double kPhoneErrorRate = 0.2709;
constexpr double kWordAccuracy = 0.1610;
constexpr double kPoint = 0.01;

TEST(LetterAccuracy, HeldOutWordsAreNoWorseThanRecorded) {
  const enus61_accuracy::Figures f = engb61_accuracy::measure(PV_HOLDOUT_FILE);
  ASSERT_TRUE(f.error.empty()) << f.error;
  ASSERT_GE(f.words, 2000) << "the hold-out list is complete";
  std::printf("%s", enus61_accuracy::summary("UK letter rules", f).c_str());
  EXPECT_LE(f.phone_error_rate(), kPhoneErrorRate + kPoint);
  EXPECT_GE(f.word_accuracy(), kWordAccuracy - kPoint);
}

// Both sides are compared in the notation the UK word stage and r rules
// leave: what a dictionary may write either way is one form, the vowels
// British speech keeps apart stay apart.
TEST(LetterAccuracy, TheNotationMergesOnlyWhatIsSaidAlike) {
  struct Case {
    const char *got, *want;
    bool same;
  };
  const auto split = enus61_accuracy::phones_of;
  for (const Case& c : {
           // BATH written as the composite or as the vowel it is said with
           Case{"b Aa T", "b a T", true},
           // tense and lax before r: near, care, cure, north
           Case{"n i r", "n I r", true}, Case{"k e r", "k E r", true}, Case{"k y u r", "k y U r", true},
           Case{"n o r T", "n c r T", true},
           // the diphthongs and affricates as the breakdown splits them
           Case{"f Y r", "f a y r", true}, Case{"C H J", "t S H d Z", true},
           // apart: BATH and TRAP, LOT and THOUGHT, LOT and DRESS, NURSE and
           // lettER, schwa and the reduced high vowel, tense and lax
           // elsewhere
           Case{"b Aa T", "b A T", false}, Case{"h @ t", "h c t", false}, Case{"h @ t", "h E t", false},
           Case{"h R r", "h x r", false}, Case{"x b", "X b", false}, Case{"b i t", "b I t", false}}) {
    const bool same = enus61_accuracy::edit_distance(engb61_accuracy::projected(split(c.got)),
                                                     engb61_accuracy::projected(split(c.want))) == 0;
    EXPECT_EQ(same, c.same) << c.got << " / " << c.want;
  }
}

}  // namespace
