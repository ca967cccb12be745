// A program's instance run as a generation of the engine in a pause mode,
// so that the runtime's pause hook (the phrase pause's shortening in pause
// mode 2) answers as it does while the engine speaks; no frame is made.
// The fixture keeps the request and the generation and takes the hooks
// back (rvm_set_generation_hooks(nullptr)) when it tears the instance down.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/hooks/rvm_generation.h"

namespace program_test {

inline int32_t no_frames(void*, const int32_t*, int32_t) { return 1; }
inline const rvm_generation_hooks kNoFrameGeneration = {nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, &no_frames};

inline void run_in_pause_mode(void* in, int32_t dialect, int16_t mode, kavro61_request& request,
                              kavro61_generation& generation) {
  request.dialect = dialect;
  generation.pause_mode = mode;
  generation.request = &request;
  rvm_set_generation_hooks(&kNoFrameGeneration);
  rvm_synth* synth = rvm_synth_layer::synth_of(in);
  ASSERT_NE(synth, nullptr);
  synth->frame_hook = rvm_synth_layer::hooks().frame;
  synth->hook_context = &generation;
}

}  // namespace program_test
