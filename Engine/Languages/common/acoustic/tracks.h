// The voice filter of the acoustic stage's track values, for the rules and
// for the programs' native value rows, and a value written on a track.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

struct kavro_voice_filter;

namespace lang_common::acoustic {

// The value of a track (1..5 F1..F5, 8..10 B3..B5) for the voice in force:
// scaled by head size, raised for a female tract, limited at 8000 Hz.
int32_t filter_endpoint(void* instance, int32_t track, int32_t value);
// The same with the shape of a kernel's filter endpoint.
int32_t filter_endpoint_fn(void* instance, int32_t track, int32_t value, int32_t, int32_t);
// The voice filter as the segment in hand asks for it, read once for all
// its values; false when no program bound by its record runs the rule
// (there is no voice to filter for).
bool segment_voice_filter(void* instance, kavro_voice_filter* v);

// A value on a track over [t0, t1] (a point when the two are equal).
inline void put_track(rvm::Rule& r, int32_t track, int32_t value, rvm::Real t0, rvm::Real t1) {
  r.submit_interval(track, value, t0.word(), t1.word());
}
inline void put_track(rvm::Rule& r, const rvm::use::Short& track, int32_t value, rvm::Real t0, rvm::Real t1) {
  put_track(r, track.get(r), value, t0, t1);
}

}  // namespace lang_common::acoustic
