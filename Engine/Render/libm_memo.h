// Answers of one library function kept per thread for the arguments asked
// again and again: the formants and bandwidths that hold still from one
// frame or refit to the next, most of them most of the time. Keyed by the
// argument's bits in a direct-mapped table, so an answer is exactly what
// the library gives; a collision only costs the call.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace kavro {

template <int Slots>
struct BasicLibmMemo {
  static constexpr int kSlots = Slots;
  static_assert((Slots & (Slots - 1)) == 0 && Slots >= 2 && Slots <= (1 << 16), "a power of two");
  static constexpr int kShift = 64 - std::countr_zero(static_cast<unsigned>(Slots));
  uint64_t key[kSlots];
  double value[kSlots];
  bool used[kSlots];

  template <class F>
  double operator()(double x, F&& f) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof(bits));
    const unsigned slot = static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ull) >> kShift);
    if (used[slot] && key[slot] == bits) return value[slot];
    const double v = f(x);
    key[slot] = bits;
    value[slot] = v;
    used[slot] = true;
    return v;
  }
};

using LibmMemo = BasicLibmMemo<512>;

// An exponential and a cosine memo, one pair per thread and per user (the
// tag), made on first use. A user that meets many arguments (every formant
// value the rules make) takes a larger table.
template <int Slots = 512>
struct BasicExpCosMemo {
  BasicLibmMemo<Slots> exp, cos;
};
using ExpCosMemo = BasicExpCosMemo<512>;

template <class Tag, int Slots = 512>
BasicExpCosMemo<Slots>& exp_cos_memo() {
  thread_local std::unique_ptr<BasicExpCosMemo<Slots>> memo;
  if (!memo) memo = std::make_unique<BasicExpCosMemo<Slots>>();
  return *memo;
}

}  // namespace kavro
