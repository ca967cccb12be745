// The letter rules' share of held-out words pronounced right may not fall:
// the figures recorded here are the ones measured when the rules last
// changed, and a change that makes either worse by more than a point
// fails. Improve the rules, then record the new figures.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace {

// Measured on the checked-in hold-out words.
constexpr double kPhoneErrorRate = 0.2668;
constexpr double kWordAccuracy = 0.2265;
constexpr double kPoint = 0.01;

TEST(LetterAccuracy, HeldOutWordsAreNoWorseThanRecorded) {
  const enus61_accuracy::Figures f = enus61_accuracy::measure(PV_HOLDOUT_FILE);
  ASSERT_TRUE(f.error.empty()) << f.error;
  ASSERT_GE(f.words, 2000) << "the hold-out list is complete";
  std::printf("letter rules on %d held-out words: phone error rate %.2f%%, words right %.2f%%\n", f.words,
              100 * f.phone_error_rate(), 100 * f.word_accuracy());
  std::printf("  with reduced vowels matched by any vowel: phone error rate %.2f%%, words right %.2f%%\n",
              100 * f.phone_error_rate_unreduced(), 100 * f.word_accuracy_unreduced());
  EXPECT_LE(f.phone_error_rate(), kPhoneErrorRate + kPoint);
  EXPECT_GE(f.word_accuracy(), kWordAccuracy - kPoint);
}

}  // namespace
