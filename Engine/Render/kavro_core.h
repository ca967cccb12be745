// The formant renderer's DSP building blocks: timing headers, the Klatt
// resonator and antiresonator, the cascade bank, the voiced source with its
// tilt prefilter, the two noise sources and the parallel bank. Everything is
// plain data owned by a render session (kavro_render.h); nothing here
// allocates, and every function answers 0 or -1 for bad input.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct kavro_resonator_memo;

// Rate-derived constants of one rendering clock. The renderer's own header
// also mirrors the session's per-frame settings (classic rate, offsets).
struct kavro_core_timing {
  float ms_per_sample;     // 1000 / rate
  float samples_per_ms;    // rate * 0.001, in single precision
  float pi_over_rate;      // (1000 / rate) * pi * 0.001
  float two_pi_over_rate;  // twice that
  int32_t rate_class;      // 0: 8000, 1: 11025, 2: 16000, 3: any other rate
  float rate;
  float time_factor;
  float noise_profile_rate;
  int32_t classic_formant_count;
  float classic_rate;
  int64_t common_offset;
  int64_t voicing_offset;
  int64_t aspiration_offset;
  int64_t frication_offset;
  // The render session's memo of the library's answers for the resonator
  // coefficients; null: the calling thread's.
  kavro_resonator_memo* memo;
};

// Fills the rate-derived fields (the first six) and leaves the others alone.
// -1 when the rate is not a positive finite normal number.
int32_t kavro_core_timing_set(kavro_core_timing* timing, float rate);

// 10^(dB/20) for whole dB 0..400 from the two published tables; values
// outside 0..400 are limited to that range first.
double kavro_core_level(int64_t db);
extern const float kavro_core_level_gain_decades[21];
extern const float kavro_core_level_gain_twentieths[20];

struct kavro_core_resonator {
  float a, b, c;
  float ramp_a[3], ramp_b[3], ramp_c[3];
  float y1, y2;            // last two outputs (inputs for an antiresonator)
  int32_t ramp_left;       // 0..3 short-ramp samples still to use
  float timer;             // 0: inactive, skipped
  int32_t long_length;     // a long ramp is in use when this is 4 or more
  int32_t long_position;
};

struct kavro_core_triple {
  float a, b, c;
};

int32_t kavro_core_resonator_process(kavro_core_resonator* r, float* samples, size_t n);
int32_t kavro_core_antiresonator_process(kavro_core_resonator* r, const kavro_core_triple* steady,
                                         float* samples, size_t n);

// Coefficients of the Klatt resonator for (frequency, bandwidth) on a clock.
void kavro_core_resonator_coefficients(const kavro_core_timing* timing, float frequency,
                                       float bandwidth, float* a, float* b, float* c);

enum {
  KAVRO_CASCADE_NASAL_POLE = 0,
  KAVRO_CASCADE_NASAL_ZERO = 1,
  KAVRO_CASCADE_TRACHEAL_POLE = 2,
  KAVRO_CASCADE_TRACHEAL_ZERO = 3,
  KAVRO_CASCADE_F1 = 4,
  KAVRO_CASCADE_STAGES = 12
};

struct kavro_core_pair {
  float frequency;
  float bandwidth;
};

// The twelve (frequency, bandwidth) pairs of one frame in bank order and the
// number of cascade formants (1..8).
struct kavro_core_frame_pairs {
  kavro_core_pair pairs[KAVRO_CASCADE_STAGES];
  int32_t formant_count;
};

struct kavro_core_cascade_bank {
  kavro_core_resonator stages[KAVRO_CASCADE_STAGES];
  kavro_core_triple nasal_zero;
  kavro_core_triple tracheal_zero;
  int32_t formant_count;
};

struct kavro_core_cascade_frame {
  float timer;
  float duration_ms;
  kavro_core_pair last[KAVRO_CASCADE_STAGES];
  int32_t formant_count;
  int32_t no_source;
  int32_t audible;
  int32_t begun;
};

int32_t kavro_core_voiced_bank_process(kavro_core_cascade_bank* bank, float* samples, size_t n);
int32_t kavro_core_serial_frame_begin(kavro_core_cascade_frame* frame, kavro_core_cascade_bank* bank,
                                      const kavro_core_timing* timing,
                                      const kavro_core_frame_pairs* pairs, int64_t voicing_amplitude,
                                      int64_t aspiration_amplitude, size_t samples, float rate);
int32_t kavro_core_serial_frame_end(kavro_core_cascade_frame* frame, kavro_core_cascade_bank* bank);

// Voiced source (glottal flow derivative with an exact fractional period).
struct kavro_core_voiced_source {
  kavro_core_timing timing;
  float running_ms;
  float value, increment, quadratic;
  float period_ms;
  float open_fraction;
  float carry_ms;
  int64_t open_left, closed_left;
  float pending_f0, pending_oq;
  int64_t pending_amplitude;
  int32_t pending;
  int32_t configured;
  int32_t voicing_on;
  float next_increment, next_quadratic;
  float frame_duration_ms, frame_time_factor, frame_f0, frame_flutter, frame_diplophonia;
  int64_t frame_amplitude;
  float frame_oq;
  int64_t flutter_offset;
  int64_t delay_left, frame_delay;
  int64_t frame_left;
  int32_t diplophonia_on, alternate;
  int32_t period_begun_in_frame;
  int32_t frame_open;
};

struct kavro_core_modulation {
  float duration_ms;
  float time_factor;
  float f0;           // tenths of Hz
  float open_quotient;  // percent
  int64_t amplitude_db;
  float flutter;      // percent
  float diplophonia;  // 0..100
  int32_t voicing_present;
};

int32_t kavro_core_voiced_configure(kavro_core_voiced_source* s, int64_t amplitude_db, float rate,
                                    float f0, float open_quotient);
int32_t kavro_core_voiced_begin_frame(kavro_core_voiced_source* s, int64_t amplitude_db, float f0,
                                      float open_quotient);
int32_t kavro_core_voiced_begin_modulated_frame(kavro_core_voiced_source* s,
                                                const kavro_core_modulation* m);
int32_t kavro_core_voiced_fill_frame_with_mask(kavro_core_voiced_source* s, float* samples,
                                               uint8_t* mask, size_t n);
int32_t kavro_core_voiced_fill_with_mask(kavro_core_voiced_source* s, float* samples, uint8_t* mask,
                                         size_t n);
int32_t kavro_core_voiced_end_modulated_frame(kavro_core_voiced_source* s);
// Samples left before the current glottal period ends (0 when unconfigured).
int64_t kavro_core_voiced_period_remaining(const kavro_core_voiced_source* s);

struct kavro_core_prefilter {
  kavro_core_resonator resonator;
  int32_t tilt_index;
};

extern const float kavro_glottal_high_frequency[36];
extern const float kavro_glottal_8000[36][3];
extern const float kavro_glottal_11025_16000[36][3];

int32_t kavro_core_glottal_prefilter_configure(kavro_core_prefilter* p, const kavro_core_timing* timing,
                                               int32_t tilt_index);
int32_t source_profile(kavro_core_prefilter* p, const kavro_core_timing* timing, int32_t tilt_index,
                       float classic_rate);

// Noise sources and the parallel branch.
struct kavro_core_noise {
  uint16_t state;
  float gain;
  int32_t active;
};

int32_t kavro_core_aspiration_configure(kavro_core_noise* g, uint16_t state, int64_t ah,
                                        int64_t common_offset, int64_t aspiration_offset);
int32_t kavro_core_aspiration_mix(kavro_core_noise* g, float* samples, size_t n, const uint8_t* mask);
int32_t kavro_core_frication_configure(kavro_core_noise* g, uint16_t state, int64_t af,
                                       int64_t common_offset, int64_t frication_offset, float ab);
int32_t kavro_core_frication_fill_with_mask(kavro_core_noise* g, float* samples, const uint8_t* mask,
                                            size_t n);

struct kavro_core_biquad {
  double b0, b1, b2, a1, a2, s1, s2;
};

struct kavro_core_parallel_bank {
  kavro_core_resonator resonators[8];
  int32_t count;
  float bypass_gain;
  float colour_rate;
  float designed_rate;
  double lowpass_norm;
  kavro_core_biquad lowpass[2];
};

struct kavro_core_parallel_envelope {
  float timer;
  float duration_ms;
  int32_t decaying;
  int32_t begun;
  int32_t zero_amplitude[8];
};

int32_t kavro_core_frication_bank_configure(kavro_core_parallel_bank* bank,
                                            const kavro_core_timing* timing, const float* frequencies,
                                            const float* bandwidths, const int64_t* amplitudes,
                                            int32_t count, int64_t af, int64_t common_offset,
                                            float bypass_gain, int64_t frication_offset);
int32_t kavro_core_frication_bank_mix(kavro_core_parallel_bank* bank, const float* noise, float* output,
                                      float* scratch, size_t n);
int32_t kavro_core_frication_envelope_begin(kavro_core_parallel_envelope* env,
                                            kavro_core_parallel_bank* bank, int64_t af,
                                            const int64_t* amplitudes, size_t samples, float rate);
int32_t kavro_core_frication_envelope_end(kavro_core_parallel_envelope* env,
                                          kavro_core_parallel_bank* bank);

// Noise power gain of a unity-DC-gain resonator at (frequency, bandwidth) on
// a clock of `rate` Hz.
double kavro_core_resonator_power(double frequency, double bandwidth, double rate);

}  // extern "C"
