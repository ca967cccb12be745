// The synthesizer record of a language instance: where the program's
// acoustic output meets the output side of the engine.
//
// Only its shape and its creation values are here, so that instances can
// be made and deleted; the device layer (frame hook, output settings,
// parameter binding, stream arrays, delayed indices) fills in the
// behaviour and the records it owns.
#pragma once

#include <cstdint>

struct rvm_synth {
  void* array_sampler;
  int32_t resume_time;
  const char* output_type;
  const char* output_name;
  void* device;
  void* binding;
  int32_t needs_binding;  // 1 until the binding has been made once
  void* format;
  void* stream_arrays;
  int32_t reset_time;
  void* stream_sampler;
  uint32_t stop_word;
  void* current_dictionary;
  uint8_t marker;  // input stream of the user dictionaries; 255 none
  int32_t now_ms;
  int32_t pending_ms;
  int32_t target_ms;
  int32_t index_rate;
  int32_t native_rate;
  int32_t wideband;
  int32_t (*frame_hook)(void* context, const int32_t* frame, int32_t value);
  void* hook_context;
  int32_t result_word;
  int32_t hook_value;
};

namespace rvm {
constexpr uint8_t kNoStream = 255;
}

extern "C" {
// 0, or -2 when the arena had no room (the header link then stays 0).
int dlang_new(void* instance);
// Frees the record and clears the header link; null or absent does nothing.
void dlang_delete(void* instance);
}
