// The synthesizer record of a language instance: where the program's
// acoustic output meets the output side of the engine.
//
// The record's shape and its life are here; the device layer (rvm_synth.h:
// frame hook, output settings, parameter binding, delayed indices) and the
// acoustic output (rvm_acoustic.h) give it its behaviour. The pointers are
// to arena blocks: device is an rvm_synth_device, binding an rvm_binding,
// format an rvm_synth_format, array_sampler an rvm_array_sampler and
// stream_arrays the instance's rvm_stream_array_set.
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
  // Set when the program handed out a range whose times wrapped past the
  // largest time its reals hold (214748 ms from the sentence's start):
  // that speech was not synthesized. Cleared with the sampler at the start
  // of a generation.
  int32_t time_overflow;
};

namespace rvm {
constexpr uint8_t kNoStream = 255;
}

extern "C" {
// Makes the record with its device record, binding, format block and the
// (empty) set of parameter tracks. 0, or -2 when the arena had no room:
// nothing is kept and the header link stays 0.
int dlang_new(void* instance);
// Frees the record, its blocks, the sampler and the tracks, and clears the
// header link; null or absent does nothing.
void dlang_delete(void* instance);
}
