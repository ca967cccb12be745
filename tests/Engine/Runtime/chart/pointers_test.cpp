// The pointer registers: normalisation, comparison, loads, stores, moves
// and the scan test.
#include <gtest/gtest.h>

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::Chart;
using chartfx::kInp;
using chartfx::kMs;

// The flags are passed apart from the offset and not derived from it, because a zero offset means
// different things with kLocSettled, with kLocOffset and with no flag.
rvm_location at(uint32_t node, int32_t offset, uint8_t flags, uint8_t stream = kMs) {
  rvm_location l{};
  l.node = node;
  l.stream = stream;
  l.offset = offset;
  l.flags = flags;
  return l;
}

// The marks lie at times 0, 20 and 60. vnormalize moves the register over whole tokens and leaves
// in the offset what could not be used up, with its sign.
TEST_F(Chart, NormalisationWalksDurations) {
  const std::vector<uint32_t> m = time_run({20, 40});  // start, m1, end
  struct Case {
    int from;  // index into m
    int32_t offset;
    int code;
    int node;  // index into m
    int32_t left;
  };
  // From the start, 30 uses up the 20 and leaves 10 at m1. From the end, -50 uses up the 40 and
  // leaves -10 at m1. An offset of 61 stops on the end mark with 1 left over, which is off the
  // chart.
  const Case cases[] = {
      {0, 30, rvm::kNormInToken, 1, 10},   // 10 into the 40
      {0, 20, rvm::kNormSettled, 1, 0},    // the token before has a length
      {0, 60, rvm::kNormSettled, 2, 0},
      {0, 61, rvm::kNormOffChart, 2, 1},
      {0, -1, rvm::kNormOffChart, 0, -1},
      {2, -40, rvm::kNormSettled, 1, 0},
      {2, -50, rvm::kNormInToken, 1, -10},  // 10 before m1, inside the 20
      {2, -60, rvm::kNormSettled, 0, 0},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since the call rewrites the node and the offset.
    rvm_location l = at(m[c.from], c.offset, rvm::kLocOffset);
    EXPECT_EQ(vnormalize(in_, &l), c.code) << "from " << c.from << " by " << c.offset;
    EXPECT_EQ(l.node, m[c.node]) << "from " << c.from << " by " << c.offset;
    EXPECT_EQ(l.offset, c.left) << "from " << c.from << " by " << c.offset;
  }
}

TEST_F(Chart, CoincidentMarksAreAmbiguousUntilARunEndIsAsked) {
  const std::vector<uint32_t> m = time_run({30, 40});
  // The mark goes between m1 and the token to its right, so no token separates the two and they
  // share time 30.
  const uint32_t x = mark(kMs, m[1], rvm::right(in_, m[1], kMs));  // m1 and x coincide
  // With no flag set, nothing tells which mark of the run is meant, and the result is ambiguous
  // even though a node is chosen.
  rvm_location plain = at(m[1], 0, 0);
  EXPECT_EQ(vnormalize(in_, &plain), rvm::kNormAmbiguous);
  EXPECT_EQ(plain.node, x) << "a zero offset walks over the run to its last mark";
  rvm_location leftmost = at(x, 0, rvm::kLocLeftmost);
  EXPECT_EQ(vnormalize(in_, &leftmost), rvm::kNormSettled);
  EXPECT_EQ(leftmost.node, m[1]);
  EXPECT_EQ(leftmost.flags & rvm::kLocLeftmost, 0) << "the request is used up";
  rvm_location rightmost = at(m[1], 0, rvm::kLocRightmost);
  EXPECT_EQ(vnormalize(in_, &rightmost), rvm::kNormSettled);
  EXPECT_EQ(rightmost.node, x);
  // Inside a token, the run ends are the token's marks.
  rvm_location inside = at(m[0], 10, rvm::kLocOffset | rvm::kLocRightmost);
  // Start plus 10 lies inside the 30. The rightmost request moves it to the right mark of that
  // token and drops the offset, where a plain offset would stay in the token.
  EXPECT_EQ(vnormalize(in_, &inside), rvm::kNormSettled);
  EXPECT_EQ(inside.node, m[1]);
  EXPECT_EQ(inside.offset, 0);
}

// The answer is read from the machine's test result, 1 for different; the return value of
// compare_ptas is 0 in both outcomes.
TEST_F(Chart, RegistersCompareByPlace) {
  const std::vector<uint32_t> m = time_run({30, 40});
  const uint32_t x = mark(kMs, m[1], rvm::right(in_, m[1], kMs));
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  struct Case {
    rvm_location a, b;
    uint8_t differ;
    const char* what;
  };
  // Two settled registers are compared by node. Once one of them carries kLocOffset, the marks of
  // a coincident run count as one place: start plus 30 reaches time 30, where both m1 and x lie,
  // so it equals x.
  const Case cases[] = {
      {at(m[1], 0, rvm::kLocSettled), at(x, 0, rvm::kLocOffset), 0, "two marks of one run"},
      {at(m[0], 30, rvm::kLocOffset), at(x, 0, rvm::kLocSettled), 0, "an offset that lands on the run"},
      {at(m[1], 0, rvm::kLocSettled), at(x, 0, rvm::kLocSettled), 1, "settled marks are different marks"},
      {at(m[0], 0, rvm::kLocSettled), at(x, 0, rvm::kLocOffset), 1, "outside the run"},
      {at(m[0], 10, rvm::kLocOffset), at(m[0], 10, rvm::kLocOffset), 0, "one place inside a token"},
      {at(m[0], 10, rvm::kLocOffset), at(m[0], 11, rvm::kLocOffset), 1, "two places inside a token"},
      {at(m[0], 10, rvm::kLocOffset), at(m[0], 0, rvm::kLocSettled), 1, "inside a token is no mark"},
  };
  for (const Case& c : cases) {
    *l = c.a;
    *r = c.b;
    EXPECT_EQ(compare_ptas(in_), 0);
    EXPECT_EQ(rvm::test_result(in_), c.differ) << c.what;
  }
}

TEST_F(Chart, LoadsStoresAndMoves) {
  const std::vector<uint32_t> m = time_run({30, 40});
  const uint32_t x = mark(kMs, m[1], rvm::right(in_, m[1], kMs));
  // A pointer variable has its type at byte 0 and the node at byte 4.
  unsigned char var[8] = {};
  pvv::store<int16_t>(var, 0, rvm::kTypePointer);
  pvv::store<uint32_t>(var, 4, x);
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  *l = at(m[0], 5, rvm::kLocOffset, kInp);
  rpta_loadpn(in_, var);
  EXPECT_EQ(r->node, x);
  EXPECT_EQ(r->flags, rvm::kLocSettled);
  EXPECT_EQ(l->node, m[0]) << "loading rpta leaves lpta alone";
  EXPECT_EQ(l->offset, 5);
  lpta_loadp(in_, var);
  EXPECT_EQ(l->node, x);
  EXPECT_EQ(l->offset, 0);
  EXPECT_EQ(l->stream, kInp) << "the stream byte stays";

  // m1 and x are neighbours with no token between, so the moves step from mark to mark even when
  // no time passes.
  lpta_movel(in_, kMs);
  EXPECT_EQ(l->node, m[1]);
  lpta_mover(in_, kMs);
  EXPECT_EQ(l->node, x);

  // A store of a place inside a time token splits it there.
  *l = at(m[0], 10, rvm::kLocOffset);
  lpta_storep(in_, var);
  // The store writes the new mark back into the variable and settles lpta on it. The 30 becomes 10
  // and 20 around it.
  const uint32_t g = pvv::load<uint32_t>(var, 4);
  EXPECT_NE(g, m[0]);
  EXPECT_EQ(rvm::mark_left_of(in_, g, kMs), m[0]);
  EXPECT_EQ(dur(rvm::left(in_, g, kMs)), 10);
  EXPECT_EQ(dur(rvm::right(in_, g, kMs)), 20);
  EXPECT_EQ(l->node, g);

  // Null registers: the moves raise, the test form answers 1.
  *l = at(0, 0, rvm::kLocSettled);
  // The test form reports a failed move as 1, so a caller can go on; lpta_movel leaves the rule
  // through an error instead.
  EXPECT_EQ(lpta_tstmover(in_, kMs), 1);
  EXPECT_TRUE(raises([&] { lpta_movel(in_, kMs); }));
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  // A place inside a token is no mark to move from.
  *l = at(m[0], 3, rvm::kLocOffset);
  EXPECT_EQ(lpta_tstmover(in_, kMs), 1);
  *l = at(m[1], 0, 0);
  EXPECT_EQ(lpta_tstmover(in_, kMs), 0);
  // The move ends on x, the last mark of the run, and does not pass the 40 after it.
  EXPECT_EQ(l->node, x);
}

// The marks lie at 0, 30, 70 and 120. The ends at 10 and 110 move inwards to 30 and 70, so just
// the 40, which lies wholly inside, remains. Here 1 means success, and an end off the chart gives
// 0.
TEST_F(Chart, RangePreparationTakesTheTightestMarks) {
  const std::vector<uint32_t> m = time_run({30, 40, 50});
  rvm_location l = at(m[0], 10, rvm::kLocOffset);  // inside the 30
  rvm_location r = at(m[3], -10, rvm::kLocOffset);  // inside the 50
  EXPECT_EQ(vprt_range(in_, &l, &r), 1);
  EXPECT_EQ(l.node, m[1]) << "a left end inside a token moves to its right mark";
  EXPECT_EQ(r.node, m[2]) << "a right end inside a token moves to its left mark";
  rvm_location off = at(m[0], -5, rvm::kLocOffset);
  rvm_location fine = at(m[1], 0, rvm::kLocSettled);
  EXPECT_EQ(vprt_range(in_, &off, &fine), 0);
}

TEST_F(Chart, ScanTestReachesTheRegisterOverCoincidentMarksOnly) {
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t b = mark(kInp, a, end_);
  ASSERT_TRUE(token(kInp, b, end_, 1));
  rvm_location* l = rvm::lpta(in_);
  *l = at(b, 0, rvm::kLocSettled, kInp);
  // The scan starts on a, and b follows with no token between, so the register on b can be reached
  // without consuming anything. A result of 0 means reached.
  c_->scan = rvm_scan_state{a, kInp, 1, 0, 0};
  EXPECT_EQ(test_ptr(in_), 0);
  EXPECT_EQ(c_->scan.position, b) << "the scan is moved onto the register";
  *l = at(end_, 0, rvm::kLocSettled, kInp);
  EXPECT_EQ(test_ptr(in_), 1) << "a token lies between";
  *l = at(0, 0, rvm::kLocSettled, kInp);
  // A null register is answered like one that cannot be reached, with 1.
  EXPECT_EQ(test_ptr(in_), 1);
}

}  // namespace
