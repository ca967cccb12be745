// Pieces of the renderer shared between its source files.
#pragma once

#include "Engine/Render/kavro_render.h"
#include "Engine/Render/libm_memo.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kavro {

// A rate or factor the renderer can divide by: finite, positive and normal.
inline bool positive_normal(float v) { return std::isfinite(v) && v > 0.0f && std::isnormal(v); }

// kavro_core_level, inline for the sources and the bank that ask it on
// every frame.
inline double level(int64_t db) {
  if (db < 0) db = 0;
  if (db > 400) db = 400;
  const float v = kavro_core_level_gain_decades[db / 20] * kavro_core_level_gain_twentieths[db % 20];
  return static_cast<double>(v);
}

constexpr float kAspirationScale = 0.000011921293f;
constexpr float kFricationScale = 3.359876e-9f;

// a + b + c, false when it overflows.
inline bool add_db(int64_t a, int64_t b, int64_t c, int64_t* out) {
  int64_t t;
  if (__builtin_add_overflow(a, b, &t)) return false;
  return !__builtin_add_overflow(t, c, out);
}

// kavro_core_aspiration_configure and kavro_core_frication_configure, inline
// for the frame that sets both up every time.
inline int32_t aspiration_configure(kavro_core_noise* g, uint16_t state, int64_t ah, int64_t common_offset,
                                    int64_t aspiration_offset) {
  if (g == nullptr) return -1;
  int64_t sum;
  if (!add_db(ah, common_offset, aspiration_offset, &sum)) return -1;
  g->state = state;
  g->active = ah != 0 ? 1 : 0;
  g->gain = sum > 0 ? static_cast<float>(level(std::min<int64_t>(sum, 400))) * kAspirationScale : 0.0f;
  return 0;
}

inline int32_t frication_configure(kavro_core_noise* g, uint16_t state, int64_t af, int64_t common_offset,
                                   int64_t frication_offset, float ab) {
  if (g == nullptr || !std::isfinite(ab)) return -1;
  int64_t sum;
  if (!add_db(af, common_offset, frication_offset, &sum)) return -1;
  g->state = state;
  g->active = af != 0 ? 1 : 0;
  g->gain = 0.0f;
  if (ab != 0.0f) {
    const double total = std::trunc(static_cast<double>(sum) + ab);
    if (total > 0.0) {
      const int64_t db = total > 400.0 ? 400 : static_cast<int64_t>(total);
      g->gain = static_cast<float>(level(db)) * -kFricationScale;
    } else {
      g->gain = -0.0f;
    }
  }
  return 0;
}

// kavro_core_voiced_period_remaining, inline.
inline int64_t period_remaining(const kavro_core_voiced_source* s) {
  if (s == nullptr || !s->configured) return 0;
  return s->delay_left + s->open_left + s->closed_left;
}

// Zeros n floats. Most runs are a 1 ms frame's few samples or fewer: 4 to 16
// take stores of four, the last one overlapping, and no library call.
inline void zero_floats(float* x, size_t n) {
#if defined(__SSE2__)
  if (n >= 4 && n <= 16) {
    const __m128 z = _mm_setzero_ps();
    for (size_t i = 0; i + 4 <= n; i += 4) _mm_storeu_ps(x + i, z);
    _mm_storeu_ps(x + n - 4, z);
    return;
  }
#endif
  std::memset(x, 0, n * sizeof(float));
}

// out[i] += in[i] for n floats, four lanes at a time: each lane is the
// same single add as one sample's, so the sums are those of the plain loop.
inline void add_floats(float* out, const float* in, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) _mm_storeu_ps(out + i, _mm_add_ps(_mm_loadu_ps(out + i), _mm_loadu_ps(in + i)));
#endif
  for (; i < n; ++i) out[i] += in[i];
}

// n bytes of v, likewise: 4 to 16 take two stores that may overlap.
inline void fill_bytes(uint8_t* x, size_t n, uint8_t v) {
  if (n >= 8 && n <= 16) {
    const uint64_t w = 0x0101010101010101ull * v;
    std::memcpy(x, &w, 8);
    std::memcpy(x + n - 8, &w, 8);
  } else if (n >= 4 && n < 8) {
    const uint32_t w = 0x01010101u * v;
    std::memcpy(x, &w, 4);
    std::memcpy(x + n - 4, &w, 4);
  } else {
    std::memset(x, v, n);
  }
}

// A table of values by whole-number settings, read between its knots on a
// log scale (the volume gains, the speed scales).
struct LogKnot {
  int32_t at;
  double value;
};

// The value at v of knots sorted by `at`, v within the first and last knot
// (the caller checks the range).
inline double log_knot_value(const LogKnot* knots, int32_t v) {
  int upper = 1;
  while (knots[upper].at < v) ++upper;
  const LogKnot& lo = knots[upper - 1];
  const LogKnot& hi = knots[upper];
  const double t = static_cast<double>(v - lo.at) / static_cast<double>(hi.at - lo.at);
  return std::exp((1.0 - t) * std::log(lo.value) + t * std::log(hi.value));
}

// Whether n floats in a row are all finite: x - x is 0 for a finite x and
// not a number for an infinity or a NaN. Past the last whole four, the last
// four once more (a value looked at twice changes nothing).
inline bool all_finite(const float* v, int n) {
  int i = 0;
#if defined(__SSE2__)
  if (n >= 4) {
    __m128 d = _mm_setzero_ps();
#pragma GCC unroll 16
    for (; i + 4 <= n; i += 4) {
      const __m128 x = _mm_loadu_ps(v + i);
      d = _mm_add_ps(d, _mm_sub_ps(x, x));
    }
    if (i < n) {
      const __m128 x = _mm_loadu_ps(v + n - 4);
      d = _mm_add_ps(d, _mm_sub_ps(x, x));
    }
    return _mm_movemask_ps(_mm_cmpord_ps(d, d)) == 0xF;
  }
#endif
  for (; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// The resonator coefficients' memo of the calling thread, for a clock with
// no session memo: fetch it once per frame and pass it on, a thread-local
// lookup per resonator costs more than the memo saves. It meets every
// formant value the rules make, so its tables are larger than the default.
using ResonatorMemo = BasicExpCosMemo<4096>;
ResonatorMemo& resonator_memo();
}  // namespace kavro

// A session's own memo: it renders on one thread at a time, so it needs no
// thread-local lookup.
struct kavro_resonator_memo {
  kavro::ResonatorMemo memo;
};

namespace kavro {
// The memo for a clock: the session's when it has one.
inline ResonatorMemo& resonator_memo(const kavro_core_timing* t) {
  return t->memo != nullptr ? t->memo->memo : resonator_memo();
}
// kavro_core_resonator_coefficients with the memo given; inline, as it runs
// for every stage that changes on every frame.
inline void resonator_coefficients(ResonatorMemo& m, const kavro_core_timing* t, float frequency, float bandwidth,
                                   float* a, float* b, float* c) {
  const auto exp = [](double x) { return std::exp(x); };
  const double r = m.exp(-static_cast<double>(t->pi_over_rate) * bandwidth, exp);
  const float cc = static_cast<float>(-m.exp(-static_cast<double>(t->two_pi_over_rate) * bandwidth, exp));
  const float bb = static_cast<float>(
      2.0 * r * m.cos(static_cast<double>(t->two_pi_over_rate) * frequency, [](double x) { return std::cos(x); }));
  *b = bb;
  *c = cc;
  *a = 1.0f - bb - cc;
}

// One frame being rendered: its set-up, and how far its blocks have got. A
// frame can be rendered a few blocks at a time; the samples are the same as
// when all blocks are rendered in one go.
struct FrameRun {
  const kavro_core_frame* frame;  // the caller's, which outlives the run
  int32_t voicing_disabled;
  int64_t av_db;
  int64_t total;
  int64_t done;
  int32_t parallel_count;
  // The parallel bank's set-up: the frequencies are filled when the bank is
  // set up or the high-band profile shapes them; the bandwidths and levels
  // are the frame's, or the profile's copies.
  float parallel_frequencies[8];
  float parallel_bandwidths[8];
  int64_t parallel_amplitudes[8];
  const float* bandwidths;
  const int64_t* amplitudes;
  bool envelope_ended;  // the last block closed the frication envelope
  bool envelope_resting;  // frication is out and the bank at rest: its envelope has nothing to do
  bool frication_out;     // the envelope began with frication run out, stopping every resonator
  kavro_core_frame_pairs pairs;
  kavro_core_noise aspiration;
  kavro_core_noise frication;
  bool high_band_profile;
};

// Validates the frame and sets everything up for its first block. `capacity`
// of 0 skips the capacity check (the caller renders in pieces).
int32_t frame_open(kavro_core_state* state, const kavro_core_frame* frame, int32_t voicing_disabled,
                   size_t capacity, FrameRun* run);
// Renders the next block (at most 200 samples) into `output`; `noise`,
// `scratch` and `mask` hold at least that block. Answers the block's length
// in `length`.
int32_t frame_block(kavro_core_state* state, FrameRun* run, float* output, float* noise, float* scratch,
                    uint8_t* mask, int16_t* pcm, float* voiced_copy, size_t* length);
int32_t frame_close(kavro_core_state* state, FrameRun* run);

// Rate-transfer stages: the frame renderer's side of Engine/Render/Transfer.
// Each answers 0 or -1.
int32_t rate_transfer_prepare_body(kavro_rate_transfer_state* tract, float rate);
int32_t rate_transfer_prepare(kavro_rate_transfer_state* tract, const kavro_core_frame_pairs* pairs,
                              int32_t classic_formant_count, float rate, float classic_rate);
int32_t rate_transfer_process(kavro_rate_transfer_state* transfer, float* samples, size_t n);
int32_t rate_transfer_process_voice(kavro_rate_transfer_state* tract, float* samples, size_t n);
bool rate_transfer_shapes_aspiration(const kavro_rate_transfer_state* tract);
int32_t rate_transfer_process_aspiration(kavro_rate_transfer_state* tract, float* samples, size_t n,
                                         bool voiced);
int32_t noise_profile_prepare(kavro_core_state* state, int64_t av, int64_t af, float ab, float* frequencies,
                              float* bandwidths, int64_t* amplitudes, int32_t* count);
int32_t noise_profile_process(kavro_core_state* state, float* samples, size_t n);
int32_t noise_transfer_prepare(kavro_core_state* state, const kavro_core_frame* frame);
void noise_transfer_clear(kavro_rate_transfer_state* noise);

}  // namespace kavro
