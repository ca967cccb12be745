// Answers of one library function kept per thread for the arguments asked
// again and again: the formants and bandwidths that hold still from one
// frame or refit to the next, most of them most of the time. Keyed by the
// argument's bits in a direct-mapped table, so an answer is exactly what
// the library gives; a collision only costs the call.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

namespace kavro {

struct LibmMemo {
  static constexpr int kSlots = 512;
  uint64_t key[kSlots];
  double value[kSlots];
  bool used[kSlots];

  template <class F>
  double operator()(double x, F&& f) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof(bits));
    const unsigned slot = static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ull) >> 55);
    if (used[slot] && key[slot] == bits) return value[slot];
    const double v = f(x);
    key[slot] = bits;
    value[slot] = v;
    used[slot] = true;
    return v;
  }
};

// An exponential and a cosine memo, one pair per thread and per user (the
// tag), made on first use.
struct ExpCosMemo {
  LibmMemo exp, cos;
};

template <class Tag>
ExpCosMemo& exp_cos_memo() {
  thread_local std::unique_ptr<ExpCosMemo> memo;
  if (!memo) memo = std::make_unique<ExpCosMemo>();
  return *memo;
}

}  // namespace kavro
