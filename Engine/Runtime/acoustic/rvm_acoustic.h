// Acoustic parameter output: the instance's parameter tracks sampled into
// Klatt frames.
//
// The device layer (rvm_synth.h) binds the 62 Klatt channels to tracks and
// calls sendArrayParameters for a time range. Every bound channel is
// sampled once per frame period by linear interpolation between the points
// of its track; the others carry the default frame's value. Each frame goes
// to klattSynthFrame. When the generation context asks for spans (frame
// period 1), the same sampler hands out linear segments instead.
//
// Sampling consumes the tracks: a point is taken off its track as the
// sampler passes it, so a range can be sampled once and the tracks stay
// short during long utterances.
//
// Times are integer milliseconds on the instance's output clock.
//
// A second path, the device layer's stream mode, samples parameter streams
// of the chart itself (sendStreamParameters, below). The rule call always
// asks for tracks; stream mode is reached through synthesize.
#pragma once

#include <cstdint>

#include "Engine/Runtime/memory/pvv_ref.h"

// One sampling cursor per track.
struct rvm_sampling_cursor {
  int32_t t0;  // time of the point at or before the sampled time
  int32_t y0;
  int32_t t1;  // time of the next point; -1 = not started
  int32_t y1;
  int32_t dt;  // t1 - t0 and y1 - y0, kept for other readers
  int32_t dy;
};

// The array sampler of an instance (rvm_synth::array_sampler).
struct rvm_array_sampler {
  pvv::offset_t cursors;  // one cursor per track, in track order
  int32_t start;          // first time the sampler may sample
  int32_t end;            // samples only times below it
  int32_t count;          // cursors in the block
};

// The chart-stream output: the device layer's stream mode, which samples
// the chart's own parameter streams instead of the tracks. A parameter
// stream's tokens carry a value in field 0 at their left mark; between two
// such sync positions the value runs linearly, and the last token's value
// holds from its right mark on. Times come from the time stream "ms": the
// time of a mark is the sum of the durations of the time stream's tokens
// from the chart's start mark to it, so every mark of a parameter stream
// must also lie in the time stream.
struct rvm_stream_cursor {
  uint32_t at;          // mark of the current sync position; 0 = not started
  uint32_t next;        // mark of the next one; 0 = none, the value holds
  uint32_t next_token;  // the token starting at next; 0 when next ends the last token
  int32_t at_time;
  int32_t next_time;
  int32_t value;
  int32_t next_value;
};

// The stream sampler of an instance (rvm_synth::stream_sampler): one cursor
// per channel.
struct rvm_stream_sampler {
  int32_t start;  // first time the sampler may sample
  int32_t end;    // samples only times below it
  rvm_stream_cursor cursors[62];
};

// Where the English bank keeps the host pitch track it takes: an arena list
// of (time, value) pairs.
struct rvm_pitch_list {
  int32_t* pairs;
  int32_t count;
};

namespace rvm_acoustic {
constexpr int32_t kPitchPairs = 4096;
constexpr int32_t kAffricateBase = 10000;
}  // namespace rvm_acoustic

extern "C" {

// Hands out [start, end) (see the .cpp for the flags). 1 when the range was
// handed out or the instance was interrupted in frame mode; 0 when the
// sampler could not be had, the frame hook or span hook refused, or the
// instance was interrupted in span mode.
int32_t sendArrayParameters(void* instance, int32_t start, int32_t end, int32_t continuing, int32_t restart,
                            int32_t keep_end, int32_t unused, int32_t frame_period, const int32_t* binding,
                            const int32_t* default_frame);

// The value of track index at time (time below the sampler's end).
int32_t valueSetValue(void* instance, rvm_array_sampler* sampler, int32_t index, int32_t time);

// Stream mode of the device layer: hands out [start, end) in chart time
// (ms from the chart's start mark along the binding's time stream) with the
// flags of sendArrayParameters; binding points at the mode word of an
// rvm_binding made in stream mode. 1 when the range was handed out or the
// instance was interrupted; 0 when the sampler could not be had, the frame
// hook refused a frame, or a stream's value became undefined or untimed
// (the output ends there).
int32_t sendStreamParameters(void* instance, int32_t start, int32_t end, int32_t continuing, int32_t restart,
                             int32_t keep_end, int32_t unused, int32_t frame_period, const int32_t* binding,
                             const int32_t* default_frame);

// The sum of field 0 (16 bits for type -4, 32 bits for -3, else 0) of the
// stream's tokens from mark from to mark to, walking right; 0 when from is
// to or when the chart's end comes first.
int32_t timeDuration(void* instance, uint32_t from, uint32_t to, int32_t stream);

void kavro61_array_reset(void* instance);
void kavro61_array_bank_begin(void* instance, int32_t time);
// Releases the sampler.
void dlangCleanup(void* instance);

// Takes the voiced points of the "F0" track into pitch, times relative to
// start. 0, or -1 when nothing was taken.
int32_t kavro61_english_bank_pitch(void* instance, rvm_pitch_list* pitch, int32_t start, int32_t end);

// Rule operations. Each argument is a rule variable whose 16-bit integer
// (at byte 2) is read; the token of placePhoneme is a variable holding a
// copy of a token, its type code being the token's stream. Each answers 0
// (placePhoneme 1 when it cannot report).
int32_t synthesizingWord(void* instance, const void* word);
int32_t annoCallback(void* instance, const void* first, const void* second);
int32_t placePhoneme(void* instance, const void* token, const void* time, const void* rate);
int32_t placePhonemeText(void* instance, const void* token, const void* time, const void* rate);

}  // extern "C"

namespace rvm_acoustic {

// The display text of a token's first field, written into a zeroed buffer
// of size bytes; true when the token could be printed. The engine's own
// prints the value's name by the stream declarations of the language in
// force (nothing for the empty token); a test may install another, and
// null puts the engine's back.
using TokenPrinter = bool (*)(void* instance, const void* token, char* buffer, int size);
void set_token_printer(TokenPrinter printer);

// The chart time of mark (its distance from the chart's start mark along
// the time stream); false when the walk does not reach it or passes an
// undefined duration.
bool chart_time(void* instance, uint32_t mark, int32_t time_stream, int32_t* time);

// placePhoneme with its values read: the token's stream and display text.
int32_t place_phoneme(void* instance, int32_t stream, const char* display, int32_t time, int32_t rate);

}  // namespace rvm_acoustic
