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
#pragma once

#include <cstdint>

#include "Engine/Runtime/pvv_ref.h"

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
// of size bytes; true when the token could be printed. Installed by the
// rule-language printer; without one placePhoneme cannot report.
using TokenPrinter = bool (*)(void* instance, const void* token, char* buffer, int size);
void set_token_printer(TokenPrinter printer);

// placePhoneme with its values read: the token's stream and display text.
int32_t place_phoneme(void* instance, int32_t stream, const char* display, int32_t time, int32_t rate);

}  // namespace rvm_acoustic
