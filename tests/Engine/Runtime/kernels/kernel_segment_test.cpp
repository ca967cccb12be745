// Syllable, stress, speed and duration kernels on both kernel test programs.
#include <gtest/gtest.h>

#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "tests/Engine/Runtime/kernel_fixture.h"

namespace {

using kernelfx::Kernel;
using namespace tstk;

// Runs the speed, duration, syllable, stress and accent kernels on a small chart and checks return
// codes, variable cells, globals and stream tokens. SetUp writes the globals the segment kernels
// read, and each case then overrides the few it needs. Arguments travel as references to numbered
// variable cells made by var and ptr, and a kernel answers 0 for success or 94 for failure. The
// second fixture sends its argument lists through the rule dispatcher instead of calling the
// kernels directly. Both suites run on each of the two test programs.
class Segment : public Kernel {
 protected:
  void SetUp() override {
    Kernel::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the writes below would go to an unfinished instance.
    if (HasFatalFailure()) return;
    // Speed factors count millionths: 1000000 is a factor of 1.0, which leaves a duration as it
    // is.
    set_word("speed_factor_1", 1000000);
    set_word("speed_factor_2", 1000000);
    set_short("min_duration", 4);
    set_short("min_duration_special", 3);
    // Kind 3 takes the special minimum of 3 instead of 4, and kind 1 is the one whose duration is
    // copied to recorded_duration.
    set_short("special_min_kind", 3);
    set_short("recorded_kind", 1);
    // The lengthening gate closed: entry 21 not below entry 22.
    set_short("lengthen_gate_lower", 5);
    // 5 is not below 0, so cases that leave the gate alone get no twenty percent on top.
    set_short("lengthen_gate_upper", 0);
  }
  uint32_t ptr(int i, uint32_t position) { return var(i, rvm::kTypePointer, static_cast<int32_t>(position)); }
  // The durations of the duration stream, start to end.
  std::vector<int16_t> durations() {
    std::vector<int16_t> out;
    // The cap of 100 tokens ends the walk if the chain runs longer than a case could have built.
    for (uint32_t x = start_; x != 0 && out.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, kMs);
      if (n == 0) break;
      if (!rvm::is_mark(n)) out.push_back(pvv::load<int16_t>(rvm::tok_data(n)));
      // A sync mark is itself the next position, while a token is crossed to the mark at its right
      // end.
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return out;
  }
};

TEST_P(Segment, SpeedValueScalesAndRoundsTwiceHalfAwayFromZero) {
  // With factors in millionths, 1500000 on 100000 gives 150000, and 333333 on 100000 gives
  // 33333.3, which rounds to 33333. The negative row mirrors the positive one.
  const struct {
    int32_t c, e, duration, expected;
  } cases[] = {
      {1000000, 1000000, 123457, 123457},
      {1500000, 1500000, 100000, 150000},
      {1000001, 1000001, 1, 1},
      {1500000, 1500000, -100000, -150000},
      {500000, 500000, 3, 2},      // 1.5 ten-thousandths, rounded up
      {333333, 333333, 100000, 33333},
      {1000000, 2000000, 50000, 50000},  // c is 100 %: unchanged away from the reference
  };
  for (const auto& c : cases) {
    set_word("speed_factor_1", c.c);
    set_word("speed_factor_2", c.e);
    // Position 0 is not the reference, so the first factor decides: in the last row the second
    // factor of 2.0 leaves 50000 untouched.
    EXPECT_EQ(rvm::speed_value(in_, segment(), c.duration, 0), c.expected) << c.c << " x " << c.duration;
  }
}

TEST_P(Segment, SpeedValueAtTheReferenceAndAtAnExemptBoundaryPhone) {
  // run returns the marks around its tokens: token i lies between m[i] and m[i + 1], so the #
  // starts at m[1] and phone 9 at m[2].
  const std::vector<uint32_t> m = run(kPhone, {7, kPhoneHash, 9});
  const uint32_t vowel = rvm::right(in_, m[2], kPhone);
  const uint32_t hash = rvm::right(in_, m[1], kPhone);
  set_field(kPhone, hash, kPhManner, kMannerVC);
  set_word("speed_factor_1", 2000000);
  set_word("speed_factor_2", 3000000);
  EXPECT_EQ(rvm::speed_value(in_, segment(), 10000, m[1]), 10000) << "a # of manner VC keeps its duration";
  // The same globals at an ordinary phone: 10000 times the first factor of 2.0 is 20000.
  EXPECT_EQ(rvm::speed_value(in_, segment(), 10000, m[0]), 20000);
  // From here m[2] is the reference, and the fields of the phone to its right choose between the
  // second factor and no scaling.
  set_word("speed_ref_position", static_cast<int32_t>(m[2]));
  set_field(kPhone, vowel, kPhAfter, 1);
  EXPECT_EQ(rvm::speed_value(in_, segment(), 10000, m[2]), 30000) << "after h takes the second factor";
  set_field(kPhone, vowel, kPhAfter, 0);
  set_field(kPhone, vowel, kPhClass, 1);
  EXPECT_EQ(rvm::speed_value(in_, segment(), 10000, m[2]), 10000) << "a vowel at the reference keeps its duration";
  EXPECT_EQ(get_short("speed_flag"), 1);

  const uint32_t d = var(0, rvm::kTypeReal, 100000);
  // The kernel scales the variable in place, so the 100000 in cell 0 becomes 200000 and the next
  // call starts from that.
  EXPECT_EQ(kavro61_segment_speed(in_, segment(), d, ptr(1, m[0])), 0);
  EXPECT_EQ(word_of(d), 200000);
  EXPECT_EQ(kavro61_segment_speed(in_, segment(), d, ptr(1, 0)), 0) << "the position may be unset";
  // A cell that holds position 0 is accepted, but a missing cell, passed as reference 0, fails.
  EXPECT_EQ(kavro61_segment_speed(in_, segment(), d, 0), 94);
}

TEST_P(Segment, InsertedDurationsTakeTheirMinimumsAndRecordTheirKind) {
  // Durations are ten-thousandths of a unit. Rounding adds 5000 and cuts off: 56000 becomes 61000
  // and gives 6, while 54999 becomes 59999 and gives 5.
  const struct {
    int32_t duration, kind;
    int16_t expected;
  } cases[] = {
      {32000, 0, 4},   // 3.2 units below the minimum of 4
      {22000, 3, 3},   // the special kind's minimum, still above the value
      {12000, 3, 3},
      {56000, 0, 6},   // 5.6 rounds up
      {54999, 1, 5},
  };
  std::vector<int16_t> expected;
  uint32_t left = start_;
  for (const auto& c : cases) {
    // Each new mark goes between the last one and the end, so the tokens lie side by side and
    // durations() returns them in the order of the cases.
    const uint32_t right = mark(kMs, left, end_);
    EXPECT_EQ(kavro61_segment_duration_with(in_, segment(), var(0, rvm::kTypeReal, c.duration), ptr(1, left),
                                            ptr(2, right), var(3, rvm::kTypeShort, c.kind), nullptr),
              0)
        << c.duration;
    expected.push_back(c.expected);
    left = right;
  }
  EXPECT_EQ(durations(), expected);
  // The recorded kind keeps (inserted + 1) / 10000: 59999 + 1 gives 6,
  // while the token's truncation holds 5.
  EXPECT_EQ(get_short("recorded_duration"), 6);
}

TEST_P(Segment, LengtheningByTwentyPercentBehindItsGate) {
  set_short("lengthen_gate_lower", 5);
  set_short("lengthen_gate_upper", 6);
  // The gate needs more than 5 below 6: these two entries must also be equal. With both at 2, 10.0
  // units grow to 12.
  set_short("lengthen_gate_equal_1", 2);
  set_short("lengthen_gate_equal_2", 2);
  set_short("lang_code_6", 6);
  set_short("current_language", 1);
  set_short("lang_code_3", 3);
  const uint32_t m = mark(kMs, start_, end_);
  EXPECT_EQ(kavro61_segment_duration_with(in_, segment(), var(0, rvm::kTypeReal, 100000), ptr(1, start_), ptr(2, m),
                                          var(3, rvm::kTypeShort, 0), nullptr),
            0);
  // 5 is still below 6, but the equal pair now differs, so the second span keeps its 10 units.
  set_short("lengthen_gate_equal_2", 1);  // the gate closes
  EXPECT_EQ(kavro61_segment_duration_with(in_, segment(), var(0, rvm::kTypeReal, 100000), ptr(1, m), ptr(2, end_),
                                          var(3, rvm::kTypeShort, 0), nullptr),
            0);
  EXPECT_EQ(durations(), (std::vector<int16_t>{12, 10}));
}

// The hook is a plain function, so a global carries the kind it saw back to the test. It starts at
// -1, a kind the test does not pass.
int32_t g_hook_kind = -1;
int32_t halve(void*, int32_t kind, int32_t duration, int32_t, uint32_t, uint32_t) {
  g_hook_kind = kind;
  return duration / 2;
}

TEST_P(Segment, TheDurationHookAdjustsFirst) {
  // The hook's answer replaces the duration before it is rounded and inserted: 200000 halves to
  // 100000, which gives 10 units instead of 20.
  EXPECT_EQ(kavro61_segment_duration_with(in_, segment(), var(0, rvm::kTypeReal, 200000), ptr(1, start_),
                                          ptr(2, end_), var(3, rvm::kTypeShort, 2), halve),
            0);
  EXPECT_EQ(g_hook_kind, 2);
  EXPECT_EQ(durations(), (std::vector<int16_t>{10}));
  // An unset left position is an error here, unlike in the speed kernel, because the token needs a
  // place to go.
  EXPECT_EQ(kavro61_segment_duration_with(in_, segment(), var(0, rvm::kTypeReal, 200000), ptr(1, 0), ptr(2, end_),
                                          var(3, rvm::kTypeShort, 2), nullptr),
            94);
}

TEST_P(Segment, SyllablesAndStressMarks) {
  const std::vector<uint32_t> m = run(kPhone, {1, 2, 3, 4});
  // The syllables meet at m[2], so m[3] lies inside the second one and m[1] inside the first.
  over(kSyll, m[0], m[2], 0);
  over(kSyll, m[2], m[4], 1);
  EXPECT_EQ(kavro61_record_in_syllable(in_, ptr(0, m[3]), ptr(1, m[2]), ptr(2, m[4])), 0);
  EXPECT_EQ(kavro61_record_in_syllable(in_, ptr(0, m[1]), ptr(1, m[2]), ptr(2, m[4])), 94);
  EXPECT_EQ(kavro61_record_in_syllable(in_, ptr(0, m[1]), ptr(1, m[3]), ptr(2, m[1])), 0)
      << "a = c succeeds without looking at the syllable";

  // Two words: annot none, then str.
  over(kWord, m[0], m[2], 1);
  const uint32_t second = over(kWord, m[2], m[4], 2);
  // The range m[0] to m[2] holds just the unmarked first word. Stretching it to m[4] takes in this
  // word, and the kernel fails.
  set_field(kWord, second, kWordAnnot, 1);
  EXPECT_EQ(kavro61_record_unstressed(in_, ptr(0, m[0]), ptr(1, m[2]), kWordAnnot), 0);
  EXPECT_EQ(kavro61_record_unstressed(in_, ptr(0, m[0]), ptr(1, m[4]), kWordAnnot), 94);
  const uint32_t gap = mark(kWord, m[4], end_);
  EXPECT_EQ(kavro61_record_unstressed(in_, ptr(0, m[4]), ptr(1, gap), kWordAnnot), 0)
      << "a range of sync marks only";
  EXPECT_EQ(kavro61_record_unstressed(in_, ptr(0, m[1]), ptr(1, m[4]), kWordAnnot), 94) << "from is no word boundary";
}

TEST_P(Segment, TheMostStressedSyllableOfTheWordOrTheFallback) {
  const std::vector<uint32_t> m = run(kPhone, {1, 2, 3, 4, 5, 6});
  over(kWord, m[0], m[2], 1);
  over(kWord, m[2], m[6], 2);
  over(kSyll, m[0], m[2], 1);  // primary stress, but in the first word
  over(kSyll, m[2], m[3], 1);
  over(kSyll, m[3], m[5], 0);
  over(kSyll, m[5], m[6], 0);
  set_word("accent_fallback", static_cast<int32_t>(m[0]));
  // The search runs back from m[6] over the second word: the syllables at m[5] and m[3] have
  // stress 0, the one at m[2] has 1 and wins.
  set_word("speed_ref_position", static_cast<int32_t>(m[6]));
  EXPECT_EQ(kavro61_record_last_accent(in_), 0);
  EXPECT_EQ(static_cast<uint32_t>(get_word("accent_result")), m[2]);
  // Without a primary stress inside the word the search stops at its
  // start and the fallback is stored.
  set_field(kSyll, rvm::right(in_, m[2], kSyll), 0, 2);
  EXPECT_EQ(kavro61_record_last_accent(in_), 0);
  EXPECT_EQ(static_cast<uint32_t>(get_word("accent_result")), m[0]);
}

// A TEST_P body runs only through an instantiation; the values 0 and 1 pick the program.
INSTANTIATE_TEST_SUITE_P(Programs, Segment, ::testing::Values(0, 1), kernelfx::program_name);

}  // namespace

namespace {

// The native rows of a program reach the kernels through the rule
// dispatcher with the program's own layouts.
class NativeRows : public kernelfx::Kernel {
 protected:
  int32_t run(int rule, std::initializer_list<uint32_t> params) {
    // Word 0 is the instance itself and the parameters follow, so an empty list still passes a
    // count of 1.
    std::vector<uint32_t> words{pvv::ref(in_)};
    words.insert(words.end(), params);
    return rvm_run_rule(in_, &lang_->rules[rule], words.data(), static_cast<int32_t>(words.size()));
  }
  uint32_t ptr(int i, uint32_t position) { return var(i, rvm::kTypePointer, static_cast<int32_t>(position)); }
};

TEST_P(NativeRows, RowsRunTheirKernels) {
  // This fixture does not derive from Segment, so the globals the duration kernel needs are set
  // again here.
  set_word("speed_factor_1", 1000000);
  set_word("speed_factor_2", 1000000);
  set_short("min_duration", 4);
  set_short("special_min_kind", 3);
  const uint32_t m = mark(tstk::kMs, start_, end_);
  EXPECT_EQ(run(tstk::kRuleInsertDur, {var(0, rvm::kTypeReal, 32000), ptr(1, start_), ptr(2, m),
                                       var(3, rvm::kTypeShort, 0)}),
            0);
  EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(rvm::right(in_, start_, tstk::kMs))), 4);

  const std::vector<uint32_t> l = letters("str");
  // The 9 differs from the expected 3, so a kernel that failed to store its count would show.
  const uint32_t count = var(4, rvm::kTypeShort, 9);
  EXPECT_EQ(run(tstk::kRuleCountChars, {ptr(5, l[0]), ptr(6, l[3]), count}), 0);
  EXPECT_EQ(short_of(count), 3);
  EXPECT_EQ(run(tstk::kRuleGermanOnset, {ptr(7, l[0])}), 0);

  // The test places no word or syllable, so the accent search finds nothing and stores the
  // fallback.
  set_word("accent_fallback", static_cast<int32_t>(l[1]));
  EXPECT_EQ(run(tstk::kRuleLastAccent, {}), 0);
  EXPECT_EQ(static_cast<uint32_t>(get_word("accent_result")), l[1]);

  // Only word 0: every parameter reaches the kernel as 0.
  EXPECT_EQ(run(tstk::kRuleCountChars, {}), 94);
  EXPECT_EQ(run(tstk::kRuleGermanOnset, {}), 94);
}

INSTANTIATE_TEST_SUITE_P(Programs, NativeRows, ::testing::Values(0, 1), kernelfx::program_name);

}  // namespace
