// Time distances, the duration expression and the duration assignment
// over the time stream of the small test chart.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::kInp;
using chartfx::kMs;

constexpr int32_t kUndefined = rvm::kUndefinedInt;

class Durations : public chartfx::Chart {
 protected:
  void TearDown() override {
    for (void* v : cells_) pvv_arena_free(v);
    Chart::TearDown();
  }

  unsigned char* variable(int16_t type, int32_t value = 0) {
    auto* v = static_cast<unsigned char*>(pvv_arena_calloc(1, 16));
    cells_.push_back(v);
    rvm::set_var_type(v, type);
    if (type == rvm::kTypeShort)
      rvm::set_var_short(v, static_cast<int16_t>(value));
    else
      rvm::set_var_word(v, value);
    return v;
  }

  static rvm_location at(uint32_t node, int32_t offset = 0) {
    return rvm_location{node, kMs, offset, static_cast<uint8_t>(offset != 0 ? rvm::kLocOffset : rvm::kLocSettled)};
  }

  void registers(const rvm_location& l, const rvm_location& r) {
    *rvm::lpta(in_) = l;
    *rvm::rpta(in_) = r;
  }

  std::vector<int16_t> durations() {
    std::vector<int16_t> out;
    for (uint32_t x : chain(kMs))
      if (rvm::is_token(x)) out.push_back(dur(x));
    return out;
  }

  std::vector<void*> cells_;
};

TEST_F(Durations, TimeDistanceAddsTheTokensAndThePendingOffsets) {
  const std::vector<uint32_t> m = time_run({20, 30, 50});
  const uint32_t beside = mark(kMs, m[1], rvm::right(in_, m[1], kMs));  // coincident with m[1]
  struct Case {
    rvm_location a, b;
    int32_t ordered;
    int32_t distance;
  };
  const Case cases[] = {
      {at(m[0]), at(m[3]), 0, 100},
      {at(m[1]), at(m[2]), 1, 30},
      {at(m[3]), at(m[0]), 0, -100},        // right to left is negative
      {at(m[0], 5), at(m[2], 10), 0, 55},   // places 5 and 60
      {at(m[2], 10), at(m[0], 5), 0, -55},
      {at(m[1], 3), at(m[1], 10), 0, 7},    // one mark: the offsets alone
      {at(m[1]), at(beside), 0, kUndefined},  // no token and no offset between
      {at(m[1]), at(beside, 4), 0, 4},
      {at(m[3]), at(m[0]), 1, kUndefined},  // taken as ordered, the right end never comes
  };
  for (const Case& c : cases)
    EXPECT_EQ(dur2(in_, &c.a, &c.b, kMs, c.ordered), c.distance)
        << c.a.node << "+" << c.a.offset << " " << c.b.node << "+" << c.b.offset;
}

TEST_F(Durations, PlacesOutsideTheStreamHaveTimeOnlyWhenZeroLengthTokensHoldThem) {
  // A mark of the letter stream only, beside a 40 ms token: no time.
  time_run({40});
  const uint32_t loose = mark(kInp, start_, end_);
  ASSERT_FALSE(rvm::in_stream(in_, loose, kMs));
  const rvm_location a = at(loose), e = at(end_);
  EXPECT_EQ(dur2(in_, &a, &e, kMs, 1), kUndefined);

  // Beside a 0 ms token the mark has the time of the marks around it.
  ASSERT_EQ(rvm_chart_create(in_, 1), 1);
  start_ = c_->start_mark;
  end_ = c_->end_mark;
  time_run({0});
  const uint32_t held = mark(kInp, start_, end_);
  const rvm_location h = at(held), f = at(end_), f5 = at(end_, 5);
  EXPECT_EQ(dur2(in_, &h, &f, kMs, 1), 0) << "a token was passed: 0, not undefined";
  EXPECT_EQ(dur2(in_, &h, &f5, kMs, 1), 5);
}

TEST_F(Durations, DurationExpressionSettlesTheRegistersAndStoresAnInteger) {
  const std::vector<uint32_t> m = time_run({20, 30, 50});
  // Places 25 and 90 lie inside tokens; they keep their offsets.
  registers(at(m[0], 25), at(m[3], -10));
  unsigned char* v = variable(rvm::kTypeInt, 7);
  EXPECT_EQ(dur_expr(in_, kMs, v), 0);
  EXPECT_EQ(rvm::var_word(v), 65);
  EXPECT_EQ(rvm::lpta(in_)->node, m[1]);
  EXPECT_EQ(rvm::rpta(in_)->node, m[3]);

  // Stored by typed assignment: a real takes the value x 10000.
  registers(at(m[0]), at(m[2]));
  unsigned char* real = variable(rvm::kTypeReal);
  dur_expr(in_, kMs, real);
  EXPECT_EQ(rvm::var_word(real), 500000);

  // An undefined distance is stored as 0.
  const uint32_t beside = mark(kMs, m[1], rvm::right(in_, m[1], kMs));
  registers(at(m[1]), at(beside));
  unsigned char* s = variable(rvm::kTypeShort, 99);
  dur_expr(in_, kMs, s);
  EXPECT_EQ(rvm::var_short(s), 0);

  // A register that runs off the chart fails the rule.
  registers(at(start_, -1), at(m[2]));
  EXPECT_TRUE(raises([&] { dur_expr(in_, kMs, v); }));
}

TEST_F(Durations, AssignmentRescalesTheTokensOfTheRange) {
  struct Case {
    std::vector<int16_t> tokens;
    int32_t total;
    std::vector<int16_t> expected;
  };
  const Case cases[] = {
      {{20, 30, 50}, 100, {20, 30, 50}},
      {{20, 30, 50}, 50, {10, 15, 25}},
      {{20, 30, 50}, 200, {40, 60, 100}},
      {{20, 30, 50}, -50, {-10, -15, -25}},
      {{1, 1}, 1, {1, 1}},       // exact halves round up
      {{7, 7}, 63, {32, 32}},    // 31.5 is a half in doubles too
      {{7, 7}, 61, {30, 30}},    // 30.5, but 7 x (61 / 14) in doubles is just below it
      {{0, 0}, 10, {0, 0}},      // nothing to scale
      {{1, 1}, std::numeric_limits<int32_t>::max(), {32767, 32767}},  // beyond the field: its largest value
  };
  for (const Case& c : cases) {
    ASSERT_EQ(rvm_chart_create(in_, 1), 1);
    start_ = c_->start_mark;
    end_ = c_->end_mark;
    time_run(c.tokens);
    registers(at(start_), at(end_));
    unsigned char* v = variable(rvm::kTypeInt, c.total);
    EXPECT_EQ(dur_ass61(in_, kMs, v, 0), 0) << c.total;
    EXPECT_EQ(durations(), c.expected) << c.total;
  }
}

TEST_F(Durations, AssignmentTakesAnyNumberAndRefusesAnEmptyRange) {
  const std::vector<uint32_t> m = time_run({20, 30, 50});
  registers(at(m[1]), at(m[3]));
  unsigned char* real = variable(rvm::kTypeReal, 1600000);  // 160.0
  EXPECT_EQ(dur_ass61(in_, kMs, real, 0), 0);
  EXPECT_EQ(durations(), (std::vector<int16_t>{20, 60, 100}));

  registers(at(m[2]), at(m[2]));
  unsigned char* v = variable(rvm::kTypeInt, 1);
  EXPECT_EQ(dur_ass61(in_, kMs, v, 0), 1);
  EXPECT_EQ(durations(), (std::vector<int16_t>{20, 60, 100}));
  registers(at(0), at(m[2]));
  EXPECT_EQ(dur_ass61(in_, kMs, v, 205), 1) << "a null register forms no range";
}

TEST(ScaledDuration, RoundsAndNeverOverflows) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t w, d, t;
    int64_t bias, expected;
  };
  const Case cases[] = {
      {30, 50, 100, 100, 15},
      {1, 1, 2, 2, 1},
      {7, 61, 14, 14, 30},
      {5, 5, 0, 0, 0},
      {3, 1, 2, 0, 1},  // without a bias the quotient is truncated
      // 2 x w x d is 2^63 here: exact in 128 bits.
      {kMin, kMin, 1, -1, 4611686018427387903},
      {kMin, kMin, -1, -1, -4611686018427387903},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rvm::scaled_duration(c.w, c.d, c.t, c.bias), c.expected) << c.w << " " << c.d << " " << c.t;
}

}  // namespace
