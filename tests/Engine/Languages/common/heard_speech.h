// What a caller following the speech through the generation driver
// hears: how many audio frames came, and the index marks it put in the
// text as they came back, each with its time in the audio.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Runtime/hooks/rvm_generation.h"

namespace program_test {

struct Heard {
  uint64_t frames = 0;
  std::vector<std::pair<int32_t, int64_t>> indices;  // (index, time)
};

inline int32_t count_frame(void* user, const int32_t*, int32_t) {
  ++static_cast<Heard*>(user)->frames;
  return 0;
}
inline int32_t note_index(void* user, int32_t index, int64_t time) {
  static_cast<Heard*>(user)->indices.emplace_back(index, time);
  return 0;
}

// Points the request's frame and index callbacks at heard.
inline void listen(kavro61_request& r, Heard* heard) {
  r.frame_callback = &count_frame;
  r.index_callback = &note_index;
  r.user = heard;
}

}  // namespace program_test
