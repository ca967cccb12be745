// The head-size and 8000 Hz corrections of a parameter value, which the
// filter endpoint applies to every value it writes (formants.cpp) and the
// rules size_filter and eightkHz_filter apply to a value they are given
// (nasal_filters.cpp).
#pragma once

#include <cstdint>

namespace dede61::acoustic::filters {

// Parameter tracks by number.
constexpr int32_t kF3 = 3, kF4 = 4, kB3 = 8, kB4 = 9, kB5 = 10;

// The voice the corrections read: its head size, vocal tract (0 male),
// formant scale in percent and whether it is a female voice.
struct Voice {
  int32_t head, tract, scale;
  bool female;
};

// The tracks a correction of the voice can move: F0-F5 (head size, a
// female voice's raising, 8000 Hz) and B3-B5 (head size, 8000 Hz, the r
// after long oe). Every other track's value goes through as it stands.
constexpr bool moves(int32_t track) { return (track >= 0 && track <= 5) || (track >= kB3 && track <= kB5); }

// A widened bandwidth stays a bandwidth: the tracks hold 16-bit values,
// and eight times a bandwidth above 4095 would wrap to a negative one.
constexpr int32_t held(int32_t v) { return v > 32767 ? 32767 : v < -32768 ? -32768 : v; }
constexpr int32_t at_most(int32_t v, int32_t limit) { return v > limit ? limit : v; }
// v times k tenths, truncated toward zero.
constexpr int32_t tenths(int32_t v, int32_t k) { return v * k / 10; }

// The head-size correction: F0-F5 by the formant scale, B5 eight times for
// a small male head, B4 of the second tract wider for a small head and
// never above 3000.
constexpr int32_t head_size(int32_t track, int32_t v, const Voice& voice) {
  if (track >= 0 && track <= 5) return v * voice.scale / 100;
  if (track == kB5) return voice.head <= 40 && !voice.female ? held(8 * v) : v;
  if (track == kB4 && voice.tract != 0) return at_most(voice.head <= 40 ? tenths(v, 16) : v, 3000);
  return v;
}

// The 8000 Hz correction: F3 and F4 under the band's edge, B4 wider (1000
// for the second tract), a female voice's B3 wider by head size.
constexpr int32_t eight_khz(int32_t track, int32_t v, const Voice& voice) {
  if (track == kF3) return at_most(v, 3600);
  if (track == kF4) return at_most(v, 3900);
  if (track == kB4) return voice.tract == 1 ? 1000 : at_most(tenths(v, 15), 3000);
  if (track == kB3 && voice.female) {
    if (voice.head < 30) return at_most(held(8 * v), 3000);
    if (voice.head <= 40) return at_most(held(4 * v), 1000);
    return at_most(held(2 * v), 500);
  }
  return v;
}

}  // namespace dede61::acoustic::filters
