// The synthesizer device layer: where a rule program's acoustic output
// meets the output side of the engine.
//
// Every language instance has one synthesizer record (rvm_device.h). The
// acoustic rules write their parameter tracks and make the rule call
// callSynthesizeArray; synthesize binds the 62 Klatt channels to the
// instance's tracks, keeps the output settings (sample rate, wide-band
// switch, format block) and runs the acoustic output (rvm_acoustic.h) over
// the range, which hands each frame to klattSynthFrame and from there to
// the frame hook that the generation driver installed. The output file and
// sample callback are carried as settings only: all audio of this system
// leaves through the frame hook and the renderer.
//
// The layer lives in the runtime rather than with the engine services
// because instance construction makes and deletes the record, the acoustic
// output and the rule programs' link tables call into it, and the services
// build on the runtime, not the other way round.
//
// Everything here runs on the thread that runs the instance's rules.
#pragma once

#include <atomic>
#include <cstdint>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/memory/pvv_ref.h"

// The Klatt parameter frame as it crosses from the rule side to the
// renderer: 62 values in the order of parmNames. ui is the frame length in
// ms, f0 the fundamental in tenths of Hz; frequencies and bandwidths in Hz,
// amplitudes in dB, oq and di in percent. An af of 10000 or more in German
// affricate mode packs two levels: 10000 + 512 x level + second value.
struct kavro_klatt_frame {
  int32_t v[62];
};
static_assert(sizeof(kavro_klatt_frame) == 62 * sizeof(int32_t));

namespace rvm_synth_layer {

constexpr int kChannels = 62;
constexpr int kDefaultPeriod = 5;
constexpr int32_t kMinNativeRate = 8000;
constexpr int32_t kMaxNativeRate = 44100;

// Channel numbers of the frame, for the ones the layer itself touches.
enum Channel : int { kUi = 0, kF0 = 1, kAv = 2, kOq = 3, kAf = 8 };

enum Mode : int32_t { kStreamMode = 0, kArrayMode = 1 };

// A channel without a parameter stream in stream mode.
constexpr int32_t kNoChartStream = -10;

}  // namespace rvm_synth_layer

// Callbacks of the device record.
typedef int32_t (*rvm_sample_callback)(const int16_t* samples, int32_t count, void* user);
typedef void (*rvm_duration_callback)(int32_t samples, int32_t fourth_samples, void* user);
typedef void (*rvm_index_callback)(int32_t index, void* user);
typedef void (*rvm_phoneme_callback)(int32_t value, int32_t second, void* user);

// One queued synthesis index: an arena node of the delayed index queue.
struct rvm_index_node {
  pvv::offset_t next;
  int32_t index;
  int32_t offset;  // samples after the index queued before it
};

// The device record (rvm_synth::device).
struct rvm_synth_device {
  rvm_sample_callback sample_callback;
  void* sample_user;
  rvm_duration_callback duration_callback;
  void* duration_user;
  char* output_file;  // arena text, null = none
  pvv::offset_t queue_head;
  pvv::offset_t queue_tail;
  int32_t queue_count;
  int32_t sleep_cycle;  // -1 when none
  // The playing state is also read and ended by a stop from another
  // thread while the rules synthesize.
  std::atomic<int32_t> playing;
  std::atomic<int32_t> started;
  std::atomic<int32_t> synthesizing;
  int32_t lazy_write;
  std::atomic<int32_t> remaining_ms;
  std::atomic<int64_t> stop_ticks;  // processor clock at the last stop
  rvm_index_callback index_callback;
  void* index_user;
  rvm_phoneme_callback phoneme_callback;
  void* phoneme_user;
};

// The parameter binding (rvm_synth::binding): the mode, then for each
// channel in frame order the stream array (array mode, -1 for none) or
// chart stream (stream mode, kNoChartStream for none) that feeds it, then
// the time stream of stream mode.
struct rvm_binding {
  int32_t mode;
  int32_t channel[rvm_synth_layer::kChannels];
  int32_t time_stream;
};

// The output format block (rvm_synth::format), in the order synthesize
// writes it.
struct rvm_synth_format {
  int32_t hundred;  // 100
  int32_t rate;
  int32_t width;    // 16
  int32_t period;   // ms
  int32_t eight;
  int32_t one;
  int32_t zero_a;
  int32_t values[4];  // the four format values of the synthesis call
  int32_t zero_b;
  int32_t (*error_ignore)(void*);
  int32_t two;
  int32_t zeros[4];
  int32_t last_hook_value;
  int32_t last_frame[rvm_synth_layer::kChannels];
};

// One synthesis call in plain values (the rule call's typed arguments
// already read).
struct rvm_synth_call {
  int32_t mode;          // rvm_synth_layer::Mode
  int32_t start_ms;      // array mode
  int32_t end_ms;
  uint32_t from_mark;    // stream mode: the chart range (0 = its start / end
  uint32_t to_mark;      // mark); the times are the marks' chart times
  int32_t min_duration_ms;
  int32_t fourth_ms;     // only for the duration callback
  int32_t rate;          // 0 = none given
  int32_t output_period; // frame period of the acoustic output (0 = 5)
  int32_t stored_period; // frame period kept in the format block (0 = 5)
  int32_t values[4];     // format values, kept and compared
  int32_t hook_value;
};

// The generation context's side of the output, installed once by the
// generation driver. Each function receives the synthesizer record's
// hook_context; a missing entry behaves as a context that wants nothing
// (no spans, no restart, no affricate frames) and refuses no span.
struct rvm_generation_hooks {
  int32_t (*wants_spans)(void* context);
  void (*clock_begin)(void* context, int32_t continuing);
  int32_t (*bank_clock_restart)(void* context, int32_t flag, int32_t a, int32_t b);
  // data: 62 entries of {t0, y0, t1, y1}; 1 continue, 0 stop.
  int32_t (*array_span)(void* context, int32_t from, int32_t to, const int32_t* data, int32_t value);
  void (*index_at)(void* context, int32_t index, int32_t time);
  int32_t (*word_at)(void* context, int32_t delta);
  int32_t (*german_affricate_frames)(void* context);
  // The frame hook a generation installs. Only while the synthesizer's
  // frame hook is this one is its hook_context a generation context: other
  // users of the frame hook (tools, tests) hand it contexts of their own.
  int32_t (*frame)(void* context, const int32_t* values, int32_t value);
};

namespace rvm_synth_layer {

// The installed hooks (never null: an empty table when none is installed).
const rvm_generation_hooks& hooks();

// The instance's records, or null.
rvm_synth* synth_of(void* instance);
rvm_synth_device* device_of(void* instance);

// The record's own parts (device record, binding, format block), for
// dlang_new and dlang_delete. make_parts keeps nothing when it fails.
bool make_parts(rvm_synth* s);
void free_parts(rvm_synth* s);

}  // namespace rvm_synth_layer

extern "C" {

// Channel names in frame order, then "ms", the time stream of the chart path.
extern const char* const parmNames[rvm_synth_layer::kChannels + 1];
// The frame callSynthesizeArray starts from.
extern const kavro_klatt_frame DEFAULT_FRAME;

// Installs the generation context's hooks (null: none). The table must
// stay valid while it is installed.
void rvm_set_generation_hooks(const rvm_generation_hooks* hooks);

// The frame hook's answer, or 1 when no hook is installed.
int32_t klattSynthFrame(void* instance, const int32_t* frame);

// The rule call: the second argument is ignored, every later one is the
// arena offset (here: address) of a rule value. 0 success, 1 failure.
int32_t callSynthesizeArray(void* instance, uint32_t ignored, const void* start, const void* end,
                            const void* min_duration, const void* fourth, const void* rate,
                            const void* output_period, const void* stored_period, const void* f1,
                            const void* f2, const void* f3, const void* f4, const void* hook_value,
                            const void* first_number, const void* a14, const void* a15, const void* a16,
                            const void* a17, const void* a18, const void* a19, const void* a20,
                            const void* a21, const void* a22, const void* a23);

// Non-zero success.
int32_t synthesize(void* instance, const rvm_synth_call* call, const int32_t* default_frame);
// Binds the 62 names: in array mode to the tracks (non-zero when any was
// found), in stream mode to the chart streams of the same name whose field
// 0 is a number, and the time stream "ms" (non-zero when that exists).
int32_t assignParameters(void* instance, int32_t mode, rvm_binding* binding);

int32_t setSynthToNamedFile(void* instance, const char* name);
int32_t setSynthToCallback(void* instance, rvm_sample_callback callback, void* user);
int32_t setSynthDurationCallback(void* instance, rvm_duration_callback callback, void* user);
int32_t registerSynthIndexCallback(void* instance, rvm_index_callback callback, void* user);
int32_t registerPhonemeCallback(void* instance, rvm_phoneme_callback callback, void* user);
int32_t synthDevicePlaying(void* instance);
int32_t stopSynthesizing(void* instance);
int32_t turnLazyWriteOn(void* instance);
int32_t insertDelayedSynthIndex(void* instance, int32_t index);
int32_t insertPhoneme(void* instance, int32_t value, int32_t second);
int32_t resetDelayedSynthQueue(void* instance);
int32_t flushDelayedSynthQueue(void* instance);
int32_t setNativeSampleRate(void* instance, int32_t rate);
int32_t setWidebandSynthesis(void* instance, int32_t on);
int32_t pcm_setup();

// Engine tear-down: RVM heap, acoustic output, value stack, deletion
// arrays, logical I/O, in that order.
void rvmCleanup(void* instance);

// Once per instance: the 28 parameter tracks, named in the order of
// stream_names. 1 on success (or when they were made before).
int32_t initStreamArrays(void* instance);
}
