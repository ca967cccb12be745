// The speed dial's speaking rate. Position v (0..250) of the dial stands
// for ((14 v + 1406) v + 70750) / 1000 words a minute: 70 at 0, 176 at the
// normal 50, 351 at 100 and 1297 at 250. The voice units convert between
// the dial and words per minute with it, and the rule programs time speech
// by it, so that a setting lasts as long as its words take at that rate.
#pragma once

#include <cstdint>

namespace rvm {

inline constexpr int32_t kSpeedDialLowest = 0;
inline constexpr int32_t kSpeedDialNormal = 50;
inline constexpr int32_t kSpeedDialHighest = 250;

// Words a minute at dial position v; positions off the dial count as its ends.
constexpr int32_t speed_dial_words_per_minute(int32_t v) {
  v = v < kSpeedDialLowest ? kSpeedDialLowest : v > kSpeedDialHighest ? kSpeedDialHighest : v;
  return ((14 * v + 1406) * v + 70750) / 1000;
}

}  // namespace rvm
