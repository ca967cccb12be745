// What the command interface calls of the engine core (command handles and
// voice units) and of the generation driver. Those layers are built
// separately; the calls are declared weak here so that the command
// interface links without them, and every caller tests for a missing one
// and fails through kavro61_unbuilt() rather than pretending to work.
#pragma once

#include <cstdint>

struct eo_handle;

// Weak, and hidden so that the shipped library never looks them up in
// other loaded objects.
#define PV_LAYER_CALL __attribute__((weak, visibility("hidden")))

extern "C" {

// Deletes an engine-core command handle; 0.
int32_t es_delete(eo_handle* handle) PV_LAYER_CALL;

// Voice units: an engine value of voice parameter number (0..7) in
// real-world units (mode 1), and the engine value in [low, high] nearest
// to a real-world value. Mode 0 leaves values unchanged.
int32_t spk2RealWorld(int32_t mode, int32_t number, int32_t value) PV_LAYER_CALL;
int32_t realWorld2spk(int32_t mode, int32_t number, int32_t value, int32_t low, int32_t high)
    PV_LAYER_CALL;

// Number of calls refused so far because a layer they need is not part of
// this build; the first refusal of each kind is also reported on standard
// error.
uint64_t kavro61_unbuilt_count();
}

namespace kavro61 {
// Reports (once per name) and counts a call that needs the named layer.
void unbuilt(const char* what);
}  // namespace kavro61
