#include "Engine/Runtime/rules/rvm_fixed.h"

namespace rvm {
namespace {

constexpr int32_t kMax = 2147483647;
constexpr int64_t kExpUpper = 14140961241;   // c above this: x > about 12.8232
constexpr int64_t kExpLower = -46888450433;  // c below this: x < about -43.3217

// e^b for b in Q30, scaled by 10000 and rounded.
int32_t exp_q30(int64_t b) {
  const int64_t c = b >= 0 ? b + kQ30HalfLn2 : b - kQ30HalfLn2;
  if (c > kExpUpper) return kMax;
  if (c < kExpLower) return 0;
  const int64_t k = c / kQ30Ln2;  // b / ln 2, rounded to the nearest integer
  const int64_t r = b - k * kQ30Ln2;
  int64_t sum = kQ30One, term = kQ30One;
  for (int64_t i = 1; i <= 15; ++i) {
    term = ((term * r) >> 30) / i;
    if (term == 0) break;
    sum += term;
  }
  // k is at most 18 within the limits above, so the left shift stays in
  // 64 bits (sum x 10000 is below 2^44).
  const int64_t y = k >= 0 ? (sum * kFixedScale) << k : (sum * kFixedScale) >> -k;
  const int64_t result = (y + (int64_t{1} << 29)) >> 30;
  return result > kMax ? kMax : static_cast<int32_t>(result);
}

int64_t to_q30(int32_t x) { return static_cast<int64_t>(x) * kQ30One / kFixedScale; }

// ln x in Q30 for x > 0 given scaled by 10000.
int64_t log_q30(int32_t x) {
  int64_t v = to_q30(x);
  int64_t f = 0;
  while (v >= (kQ30One << 1)) {
    v >>= 1;
    ++f;
  }
  while (v < kQ30One) {
    v <<= 1;
    --f;
  }
  const int64_t m = v;  // [1, 2) in Q30
  const int64_t z = ((m - kQ30One) << 30) / (m + kQ30One);
  const int64_t z2 = (z * z) >> 30;
  int64_t series = z, power = z;
  for (int64_t k = 3; k <= 37; k += 2) {
    power = (power * z2) >> 30;
    if (power < 1) break;
    series += power / k;
  }
  return 2 * series + f * kQ30Ln2;
}

}  // namespace

int32_t fixed_exp(int32_t x) { return exp_q30(to_q30(x)); }

int32_t fixed_exp2(int32_t x) {
  // x ln 2 in Q30. The product needs more than 64 bits for large |x|; the
  // wide intermediate keeps every in-range result as the 64-bit arithmetic
  // would give it, and lets the out-of-range ones saturate.
  const __int128 wide = static_cast<__int128>(to_q30(x) >> 4) * kLn2Times2Pow26;
  return exp_q30(static_cast<int64_t>(wide >> 22));
}

int32_t fixed_log(int32_t x) {
  if (x <= 0) return static_cast<int32_t>(0x80000000u);
  const int64_t l = log_q30(x);
  const int64_t half = int64_t{1} << 29;
  return static_cast<int32_t>(l >= 0 ? (l * kFixedScale + half) >> 30 : -((half - l * kFixedScale) >> 30));
}

int32_t fixed_pow(int32_t x, int32_t y) {
  if (x < 0) return 0;
  if (x == 0) return y > 0 ? 0 : kMax;
  // y ln x in Q30, with a wide product for the same reason as fixed_exp2.
  const __int128 wide = static_cast<__int128>(log_q30(x) >> 4) * (to_q30(y) >> 4);
  return exp_q30(static_cast<int64_t>(wide >> 22));
}

}  // namespace rvm
