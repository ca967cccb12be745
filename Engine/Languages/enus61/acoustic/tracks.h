// The voice filter of the acoustic stage's track values, for the rules and
// for the program's native value rows.
#pragma once

#include <cstdint>

namespace enus61::acoustic {

// The value of a track (1..5 F1..F5, 8..10 B3..B5) for the voice in force:
// scaled by head size, raised for a female tract, limited at 8000 Hz.
int32_t filter_endpoint(void* instance, int32_t track, int32_t value);
// The same with the shape of a kernel's filter endpoint.
int32_t filter_endpoint_fn(void* instance, int32_t track, int32_t value, int32_t, int32_t);

}  // namespace enus61::acoustic
