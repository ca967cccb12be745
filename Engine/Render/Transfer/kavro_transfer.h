// The renderer's rate transfer: the filters that let a rendering at 16000,
// 22050, 32000, 44100 or 48000 Hz keep the spectral character of the classic
// 11025 Hz rendering.
//
//  - kavro_rate_transfer_state: one transfer filter (a 129-tap FIR with a
//    tap ramp). The renderer keeps two: the tract transfer on the voiced
//    branch (which also carries the voice colour, aspiration and body
//    filters) and the noise transfer on the frication branch.
//  - kavro_noise_profile: the high-band noise profile that shapes the
//    frication source and adds high parallel formants.
//  - The fits: the tract fit behind kavro_rate_transfer_prepare, and the two
//    noise fits (classic bandwidth, then mix profile as the fallback).
//
// Everything is plain data owned by the render session and used by one
// thread at a time; the only shared data are process-wide tables that are
// built once on first use and never released.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Render/kavro_core.h"

extern "C" {

enum {
  KAVRO_TRANSFER_TAPS = 129,
  KAVRO_TRANSFER_BINS = 257,      // 0 Hz .. Nyquist on a 512-point grid
  KAVRO_TRANSFER_POINTS = 512,
  KAVRO_TRANSFER_KEY_FLOATS = 144  // 576 bytes
};

// Biquad coefficients with a0 = 1: y = b0 x + s1; s1 = s2 + b1 x - a1 y;
// s2 = b2 x - a2 y (transposed direct form II, double precision).
struct kavro_transfer_biquad {
  double b0, b1, b2, a1, a2;
};

// The cascade of one renderer frame, laid out as in kavro_core_frame from its
// first formant on: eight formant pairs, then the nasal and tracheal pairs,
// then the cascade formant count.
struct kavro_transfer_cascade {
  kavro_core_pair formants[8];
  kavro_core_pair nasal_pole, nasal_zero, tracheal_pole, tracheal_zero;
  int64_t formant_count;
};

struct kavro_rate_transfer_state {
  float taps_current[KAVRO_TRANSFER_TAPS];  // tap 0 applies to the newest sample
  float taps_target[KAVRO_TRANSFER_TAPS];
  float taps_step[KAVRO_TRANSFER_TAPS];
  // The last 129 inputs, each written twice (at the ring position and 129
  // further on), so that the newest 129 always lie side by side.
  float delay[2 * KAVRO_TRANSFER_TAPS];
  // Inputs of the latest fit; its first float is -1 while the target is the
  // identity filter.
  float fit_key[KAVRO_TRANSFER_KEY_FLOATS];
  uint32_t ring_index;
  uint32_t ramp_left;
  uint32_t tap_count;  // 129 or 65; 0 means 129
  int32_t active;      // 0: pass-through until the first fit

  // Voice colour (tract transfer only).
  kavro_transfer_biquad treble_peak;
  double treble_peak_state[2];
  kavro_transfer_biquad treble_dip, presence_shelf, presence_peak, band_a;
  double treble_dip_state[2], presence_shelf_state[2], presence_peak_state[2], band_a_state[2];
  double aspiration_level;        // smoothed voicing, 0..1
  double aspiration_coefficient;
  float prepared_rate;            // rate of the colour design; 0: not designed
  kavro_transfer_biquad band_b;
  double band_b_state[2];

  int32_t mode;    // noise transfer: enables the classic-bandwidth fit
  int32_t mellow;  // tract transfer: the mellow voice

  // Body peak at 3750 Hz (tract transfer only).
  float body_gain;
  float body_key[2];  // (body gain, rate) of the current design
  kavro_transfer_biquad body_current, body_target, body_step;
  double body_state[2];
  int32_t body_active;
  uint32_t body_ramp_left;

  int32_t high_band_limit;     // noise transfer only
  float noise_attenuation_db;  // noise transfer only
  int32_t tilt_index;          // tilt index of the frame, handed over by the frame renderer
};

struct kavro_noise_profile {
  double sections_current[6][5];  // b0, b1, b2, a1, a2 with a0 = 1
  double sections_target[6][5];
  double sections_step[6][5];
  double sections_state[6][2];
  double mix_current, mix_target, mix_step;
  float rate;
  float saved_frequency[3];  // F6, F7, F8 of the last frame with frication
  float saved_bandwidth[3];
  int32_t fricative_class;   // 0..3
  int32_t valid;
  uint32_t ramp_left;
};

// Tract transfer. Refits the tract filter for one frame when its cascade (or
// the rates) differ from the last fit's; designs the colour filters on the
// first call at a rate of 16000 Hz or more.
void kavro_rate_transfer_prepare(kavro_rate_transfer_state* tract, const kavro_transfer_cascade* cascade,
                                 uint32_t classic_formant_count, float output_rate, float classic_rate);
// Filters samples in place through the record's FIR (and, on the tract
// transfer once its colour is designed, the treble peak).
void kavro_rate_transfer_process(kavro_rate_transfer_state* transfer, float* samples, size_t count);
// Forgets the past inputs of a transfer filter (the frame renderer does this
// to the noise transfer while frication is silent).
void kavro_rate_transfer_clear_delay(kavro_rate_transfer_state* transfer);

// Voice colour, aspiration level and body peak.
void kavro_rate_transfer_prepare_body(kavro_rate_transfer_state* tract, const kavro_transfer_cascade* cascade,
                                      float output_rate);
void kavro_rate_transfer_process_voice(kavro_rate_transfer_state* tract, float* samples, size_t count);
void kavro_rate_transfer_process_aspiration(kavro_rate_transfer_state* tract, float* samples, size_t count,
                                            int32_t voiced);

// High-band noise profile. The parallel formant arrays and count are the
// working copies the frame renderer configures its frication bank from.
void kavro_noise_profile_prepare(kavro_noise_profile* profile, int64_t av, int64_t af, int64_t ab,
                                 float* frequencies, float* bandwidths, int64_t* amplitudes, int32_t* count,
                                 float output_rate);
void kavro_noise_profile_process(kavro_noise_profile* profile, float* samples, size_t count);

// Noise transfer fits. The classic bank is a frication bank configured for
// 11025 Hz; the output bank is the frame renderer's own. 1 when the filter
// was fitted or already fits, 0 when no fit could be made.
int32_t kavro_rate_transfer_prepare_classic_bandwidth(kavro_rate_transfer_state* noise,
                                                      const kavro_core_parallel_bank* classic_bank,
                                                      const kavro_core_parallel_bank* output_bank,
                                                      const kavro_noise_profile* profile, float output_rate,
                                                      float amount);
// Bank A and bank B are frication banks configured for 11025 and 22050 Hz
// (either may be null, meaning an empty bank); c is the mix amount.
void kavro_rate_transfer_prepare_noise_mix_profile(kavro_rate_transfer_state* noise,
                                                   const kavro_core_parallel_bank* bank_a,
                                                   const kavro_core_parallel_bank* bank_b,
                                                   const kavro_core_parallel_bank* output_bank,
                                                   const kavro_noise_profile* profile, int32_t unshelved,
                                                   float output_rate, float c);

}  // extern "C"
