// The real numbers of rule code: a 32-bit integer holding the value times
// 10000, with the rounding the rules' own arithmetic has. Expected values
// of the duration and intonation rules depend on it, so rules compute with
// this type instead of with doubles or ad-hoc integer expressions:
//
//   product   |a x b| + 5000, divided by 10000 (truncated), with the sign
//             of the product: halves away from zero at the fourth decimal
//   quotient  |a x 10000| + |d| / 2, divided by |d|, with the sign of the
//             quotient: halves away from zero
//   integer   an integer n becomes n x 10000
//   to_int    inside an expression: 0.0001 is added to the magnitude and
//             the result truncated toward zero (so 2.9999 gives 3)
//   stored    into a 16-bit variable or field: divided by 10000, truncated
//             toward zero; the raw value 1 (0.0001) is the undefined real and
//             becomes -32767, and -32767 becomes the raw value 1 again
//
// Sums and differences are exact (they wrap like the rules' 32-bit words).
//
//   rvm::Real d = rvm::Real(130) * rvm::Real::raw(11000);   // 143.0
//   int16_t ms = d.stored_short();                           // 143
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {

class Real {
 public:
  constexpr Real() = default;
  // The integer n as a real.
  constexpr explicit Real(int32_t n) : raw_(wrap(int64_t{n} * kRealScale)) {}
  // A real from its stored word.
  static constexpr Real raw(int32_t word) {
    Real r;
    r.raw_ = word;
    return r;
  }
  // The value of a 16-bit variable, with the undefined value kept.
  static constexpr Real from_short(int16_t v) { return v == kUndefinedShort ? raw(kUndefinedReal) : Real(v); }

  constexpr int32_t word() const { return raw_; }

  constexpr Real operator+(Real o) const { return raw(wrap(int64_t{raw_} + o.raw_)); }
  constexpr Real operator-(Real o) const { return raw(wrap(int64_t{raw_} - o.raw_)); }
  constexpr Real operator-() const { return raw(wrap(-int64_t{raw_})); }
  constexpr Real operator*(Real o) const {
    const int64_t p = int64_t{raw_} * o.raw_;
    const int64_t m = (magnitude(p) + 5000) / kRealScale;
    return raw(wrap(p < 0 ? -m : m));
  }
  // A quotient by 0 is the undefined real: nothing the rules divide by is
  // ever 0 on purpose, and the value must not stop the program.
  constexpr Real operator/(Real d) const {
    if (d.raw_ == 0) return raw(kUndefinedReal);
    const int64_t n = int64_t{raw_} * kRealScale;
    const int64_t m = (magnitude(n) + magnitude(d.raw_) / 2) / magnitude(d.raw_);
    return raw(wrap((n < 0) != (d.raw_ < 0) ? -m : m));
  }
  constexpr Real operator*(int32_t n) const { return *this * Real(n); }
  constexpr Real operator/(int32_t n) const { return *this / Real(n); }

  // The integer of the real inside an expression.
  constexpr int32_t to_int() const {
    const int64_t m = (magnitude(raw_) + 1) / kRealScale;
    return static_cast<int32_t>(raw_ < 0 ? -m : m);
  }
  // The value a 16-bit variable or token field receives.
  constexpr int16_t stored_short() const {
    if (raw_ == kUndefinedReal) return kUndefinedShort;
    return static_cast<int16_t>(static_cast<uint16_t>(raw_ / kRealScale));
  }
  // The value a 32-bit variable receives.
  constexpr int32_t stored_int() const { return raw_ == kUndefinedReal ? kUndefinedInt : raw_ / kRealScale; }

  constexpr bool operator==(const Real&) const = default;
  constexpr auto operator<=>(const Real&) const = default;

 private:
  static constexpr int64_t magnitude(int64_t v) { return v < 0 ? -v : v; }
  static constexpr int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
  int32_t raw_ = 0;
};

}  // namespace rvm
