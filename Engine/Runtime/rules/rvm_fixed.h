// Fixed-point exponential, power of two, natural logarithm and power over
// reals held as value x 10000, as the rule programs compute with them.
//
// Internally the functions work in Q30 (1.0 = 2^30). Results that do not fit
// saturate at 2147483647 (or 0 for vanishing exponentials); the logarithm of
// a non-positive value is -2147483648.
#pragma once

#include <cstdint>

namespace rvm {

constexpr int32_t kFixedScale = 10000;
constexpr int64_t kQ30One = int64_t{1} << 30;
constexpr int64_t kQ30Ln2 = 744261118;
constexpr int64_t kQ30HalfLn2 = 372130559;
constexpr int64_t kLn2Times2Pow26 = 46516319;

int32_t fixed_exp(int32_t x);
int32_t fixed_exp2(int32_t x);
int32_t fixed_log(int32_t x);
int32_t fixed_pow(int32_t x, int32_t y);

}  // namespace rvm
