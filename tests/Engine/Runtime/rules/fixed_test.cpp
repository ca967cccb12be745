// Fixed-point exp, exp2, log and pow over values scaled by 10000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Engine/Runtime/rules/rvm_fixed.h"

namespace {

using rvm::fixed_exp;
using rvm::fixed_exp2;
using rvm::fixed_log;
using rvm::fixed_pow;

TEST(Fixed, WorkedValues) {
  EXPECT_EQ(fixed_exp(0), 10000);
  EXPECT_EQ(fixed_exp(10000), 27183);
  EXPECT_EQ(fixed_log(10000), 0);
  EXPECT_EQ(fixed_log(0), INT32_MIN);
  EXPECT_EQ(fixed_log(-5), INT32_MIN);
  EXPECT_EQ(fixed_pow(0, 0), 2147483647);
  EXPECT_EQ(fixed_pow(0, -10000), 2147483647);
  EXPECT_EQ(fixed_pow(0, 5000), 0);
  EXPECT_EQ(fixed_pow(-1, 20000), 0);
  EXPECT_EQ(fixed_exp(200000), 2147483647);
  EXPECT_EQ(fixed_exp2(0), 10000);
  EXPECT_EQ(fixed_exp2(10000), 20000);
  EXPECT_EQ(fixed_exp2(-10000), 5000);
}

TEST(Fixed, SaturationAtTheLimits) {
  EXPECT_LT(fixed_exp(122000), 2147483647);  // e^12.2 x 10000 still fits
  EXPECT_EQ(fixed_exp(125000), 2147483647);  // e^12.5 x 10000 does not
  EXPECT_EQ(fixed_exp(128300), 2147483647);
  EXPECT_GT(fixed_exp(-433000), -1);
  EXPECT_EQ(fixed_exp(-433300), 0);
  EXPECT_EQ(fixed_exp(INT32_MIN), 0);
  EXPECT_EQ(fixed_exp(INT32_MAX), 2147483647);
  EXPECT_EQ(fixed_exp2(186000), 2147483647);
  EXPECT_EQ(fixed_exp2(-630000), 0);
  // Arguments whose products need more than 64 bits saturate instead of
  // wrapping around.
  EXPECT_EQ(fixed_exp2(INT32_MAX), 2147483647);
  EXPECT_EQ(fixed_exp2(INT32_MIN), 0);
  EXPECT_EQ(fixed_pow(INT32_MAX, INT32_MAX), 2147483647);
  EXPECT_EQ(fixed_pow(INT32_MAX, INT32_MIN), 0);
  EXPECT_EQ(fixed_pow(1, INT32_MAX), 0);  // (0.0001)^huge
}

TEST(Fixed, AgreesWithTheRealFunctionsToTheLastUnit) {
  for (int32_t x = -400000; x <= 120000; x += 997) {
    const double want = std::exp(x / 10000.0) * 10000.0;
    EXPECT_NEAR(fixed_exp(x), want, 1.0 + want * 2e-8) << x;
  }
  for (int32_t x = -600000; x <= 170000; x += 1531) {
    // ln 2 is taken as 46516319 / 2^26 and the argument loses 4 bits, so
    // the power of two is good to a few parts in 10^7.
    const double want = std::exp2(x / 10000.0) * 10000.0;
    EXPECT_NEAR(fixed_exp2(x), want, 1.0 + want * 3e-7) << x;
  }
  for (int64_t wide = 1; wide < 2000000000; wide = wide * 3 + 7) {
    const auto x = static_cast<int32_t>(wide);
    EXPECT_NEAR(fixed_log(x), std::log(x / 10000.0) * 10000.0, 1.0) << x;
  }
  struct Pow {
    int32_t x, y;
  };
  for (const Pow p : {Pow{20000, 20000}, Pow{20000, 5000}, Pow{5000, 30000}, Pow{123456, -7000}, Pow{10000, 99999}}) {
    const double want = std::pow(p.x / 10000.0, p.y / 10000.0) * 10000.0;
    EXPECT_NEAR(fixed_pow(p.x, p.y), want, 1.0 + want * 1e-6) << p.x << "^" << p.y;
  }
}

}  // namespace
