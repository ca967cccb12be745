// Aspiration and frication noise, and the parallel (frication) branch.
#include "Engine/Render/kavro_core.h"
#include "Engine/Render/render_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using kavro::add_db;
using kavro::kFricationScale;
// These are the section Qs of a fourth-order Butterworth low-pass built from two biquads. Their
// product is about 0.7071, which puts the response 3 dB down at the cutoff, so both sections must
// run in cascade.
constexpr double kButterworthQ[2] = {1.306562964876377, 0.541196100146197};

// The state is itself the output, read as signed, so handing the state on continues the sequence
// across blocks. The cast back to 16 bits reduces modulo 65536: state 0 gives 12345, then 5758.
inline int16_t next_noise(uint16_t* state) {
  *state = static_cast<uint16_t>(static_cast<uint32_t>(*state) * 20077u + 12345u);
  return static_cast<int16_t>(*state);
}

// A null mask leaves the noise at full level. The masks written by generate in core_source.cpp are
// 1 in the delay and closed phase of a voiced period and 0 in its open phase, so such a mask
// halves noise outside the glottal pulse. For example -3 becomes -2.
inline int16_t masked(int16_t v, const uint8_t* mask, size_t i) {
  // Arithmetic shift: halving rounds towards minus infinity.
  return (mask != nullptr && mask[i] != 0) ? static_cast<int16_t>(v >> 1) : v;
}

// The noise power gain of a resonator, with the library's answers from the
// memo (the frication bank asks it for every formant of every frame).
double resonator_power(kavro::ResonatorMemo& m, double frequency, double bandwidth, double rate) {
  // The pole radius r comes from the bandwidth and b from the pole angle, with c equal to -r * r.
  // The result is the sum of the squared impulse response in closed form, for a resonator whose
  // input gain 1 - b - c gives unit gain at 0 Hz. A bandwidth of 0 makes r 1 and den 0, so callers
  // must keep it positive.
  const double r = m.exp(-M_PI * bandwidth / rate, [](double x) { return std::exp(x); });
  const double b = 2.0 * r * m.cos(2.0 * M_PI * frequency / rate, [](double x) { return std::cos(x); });
  const double r2 = r * r;
  const double num = (1.0 + r2) * (1.0 - b + r2) * (1.0 - b + r2);
  const double den = (1.0 - r2) * ((1.0 + r2) * (1.0 + r2) - b * b);
  return num / den;
}

// Filters x in place in transposed direct form II. The two state values are carried in q, so
// splitting a signal into blocks gives the same output as one long run.
void biquad_run(kavro_core_biquad* q, double* x, size_t n) {
  double s1 = q->s1, s2 = q->s2;
  for (size_t i = 0; i < n; ++i) {
    const double in = x[i];
    const double y = q->b0 * in + s1;
    s1 = q->b1 * in - q->a1 * y + s2;
    s2 = q->b2 * in - q->a2 * y;
    x[i] = y;
  }
  q->s1 = s1;
  q->s2 = s2;
}

// Designs both sections by the bilinear transform with the cutoff at half the colour rate. The
// colour rate must lie below the output rate, or the tangent's argument reaches pi / 2. With rate
// 22050 and colour 11025 the argument is pi / 4, so k is 1 and a1 is 0.
void design_lowpass(kavro_core_parallel_bank* bank, double rate, double colour) {
  const double k = std::tan(M_PI * (colour / 2.0) / rate);
  for (int j = 0; j < 2; ++j) {
    const double q = kButterworthQ[j];
    const double norm = 1.0 / (1.0 + k / q + k * k);
    kavro_core_biquad& s = bank->lowpass[j];
    s.b0 = k * k * norm;
    s.b1 = 2.0 * s.b0;
    s.b2 = s.b0;
    s.a1 = 2.0 * (k * k - 1.0) * norm;
    s.a2 = (1.0 - k / q + k * k) * norm;
    // A new design starts from silence, because the old state belongs to other coefficients.
    s.s1 = s.s2 = 0.0;
  }
  // Unit noise power through the low-pass, from its impulse response.
  kavro_core_biquad probe[2] = {bank->lowpass[0], bank->lowpass[1]};
  // The probe works on copies, so the bank's own filter state stays at zero. The energy of the
  // impulse response is the power gain for white noise, and its inverse square root is the factor
  // that restores the level.
  double energy = 0.0;
  for (int i = 0; i < 2048; ++i) {
    double v = i == 0 ? 1.0 : 0.0;
    biquad_run(&probe[0], &v, 1);
    biquad_run(&probe[1], &v, 1);
    energy += v * v;
  }
  bank->lowpass_norm = energy > 0.0 ? 1.0 / std::sqrt(energy) : 1.0;
}

}  // namespace

extern "C" {

double kavro_core_resonator_power(double frequency, double bandwidth, double rate) {
  return resonator_power(kavro::resonator_memo(), frequency, bandwidth, rate);
}

int32_t kavro_core_aspiration_configure(kavro_core_noise* g, uint16_t state, int64_t ah,
                                        int64_t common_offset, int64_t aspiration_offset) {
  return kavro::aspiration_configure(g, state, ah, common_offset, aspiration_offset);
}

// Adds noise to what samples already holds, with g->gain applied here. An inactive generator
// leaves both the samples and its state untouched, so the sequence resumes where it stopped.
int32_t kavro_core_aspiration_mix(kavro_core_noise* g, float* samples, size_t n, const uint8_t* mask) {
  if (g == nullptr || (samples == nullptr && n > 0)) return -1;
  if (!g->active) return 0;
  uint16_t st = g->state;
  for (size_t i = 0; i < n; ++i) {
    const int16_t v = masked(next_noise(&st), mask, i);
    samples[i] += g->gain * static_cast<float>(v);
  }
  g->state = st;
  return 0;
}

int32_t kavro_core_frication_configure(kavro_core_noise* g, uint16_t state, int64_t af,
                                       int64_t common_offset, int64_t frication_offset, float ab) {
  return kavro::frication_configure(g, state, af, common_offset, frication_offset, ab);
}

// Overwrites samples, unlike the aspiration mix, and writes the raw 16-bit values without g->gain.
// The parallel bank applies its own gains when this noise is passed to it.
int32_t kavro_core_frication_fill_with_mask(kavro_core_noise* g, float* samples, const uint8_t* mask,
                                            size_t n) {
  if (g == nullptr || (samples == nullptr && n > 0)) return -1;
  if (!g->active) {
    kavro::zero_floats(samples, n);
    return 0;
  }
  uint16_t st = g->state;
  for (size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(masked(next_noise(&st), mask, i));
  g->state = st;
  return 0;
}

int32_t kavro_core_frication_bank_configure(kavro_core_parallel_bank* bank, const kavro_core_timing* timing,
                                            const float* frequencies, const float* bandwidths,
                                            const int64_t* amplitudes, int32_t count, int64_t af,
                                            int64_t common_offset, float bypass_gain, int64_t frication_offset) {
  // Every check that can fail, including the overflow checks on the level sums below, runs before
  // the first write, so a -1 leaves the bank as it was. The negated comparison also rejects a rate
  // that is not a number.
  if (bank == nullptr || timing == nullptr || frequencies == nullptr || bandwidths == nullptr ||
      amplitudes == nullptr || count < 1 || count > 8 || !std::isfinite(bypass_gain) || !(timing->rate > 0.0f))
    return -1;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(frequencies[i]) || !std::isfinite(bandwidths[i]) || frequencies[i] < 0.0f ||
        bandwidths[i] < 0.0f || amplitudes[i] < 0)
      return -1;
  }
  // Formants above the fifth take the fifth's level at the colour rate.
  const int ref_index_max = 4;
  const float colour = timing->noise_profile_rate;
  int64_t sums[8];
  for (int i = 0; i < count; ++i) {
    if (!add_db(amplitudes[i], frication_offset, common_offset, &sums[i])) return -1;
    if (__builtin_add_overflow(sums[i], af, &sums[i])) return -1;
  }

  kavro::ResonatorMemo* memo = nullptr;
  for (int i = 0; i < count; ++i) {
    kavro_core_resonator& r = bank->resonators[i];
    // A resonator with no amplitude and no time left is skipped by the mix too. One that is still
    // ringing goes on with gain 0, so its stored outputs decay through b and c.
    if (amplitudes[i] == 0 && r.timer == 0.0f) continue;
    if (memo == nullptr) memo = &kavro::resonator_memo(timing);
    float a, b, c;
    kavro::resonator_coefficients(*memo, timing, frequencies[i], bandwidths[i], &a, &b, &c);
    double gain = 0.0;
    if (amplitudes[i] != 0 && sums[i] > 0) {
      // Neighbouring resonators get opposite signs. Between two peaks the lower one has turned its
      // phase by about half a cycle, so equal signs would cancel there.
      const double sign = (i % 2 == 0) ? 1.0 : -1.0;
      gain = static_cast<double>(1.0f - b - c) * sign * kFricationScale *
             kavro::level(std::min<int64_t>(sums[i], 400));
      // Scales the formant so that its noise power at the output rate equals that of the reference
      // formant at the colour rate. Gain acts on power as its square, hence the root: a p_ref four
      // times p_out doubles the gain. Index 6 takes its reference from index 4.
      if (colour > 0.0f && bandwidths[i] > 0.0f) {
        const int k = std::min(i, ref_index_max);
        const double p_ref = resonator_power(*memo, frequencies[k], bandwidths[k], colour);
        const double p_out = resonator_power(*memo, frequencies[i], bandwidths[i], timing->rate);
        if (p_out > 0.0 && p_ref > 0.0 && std::isfinite(p_ref / p_out)) gain *= std::sqrt(p_ref / p_out);
      }
    }
    r.a = static_cast<float>(gain);
    r.b = b;
    r.c = c;
    // Cancels any ramp in progress, so the new coefficients hold from the next sample and the mix
    // can go straight to its steady path.
    r.ramp_left = 0;
    r.long_length = 0;
    r.long_position = 0;
    if (af != 0) r.timer = 20.0f;
  }
  bank->count = count;
  bank->bypass_gain = bypass_gain;
  // Redesigning clears the low-pass state, so it happens just when a rate has changed. Doing it
  // for each frame would break the continuity of the bypass noise.
  if (bank->designed_rate != timing->rate || bank->colour_rate != colour) {
    bank->colour_rate = colour;
    bank->designed_rate = timing->rate;
    if (colour > 0.0f && colour < timing->rate) {
      design_lowpass(bank, timing->rate, colour);
    } else {
      bank->lowpass_norm = 1.0;
      std::memset(bank->lowpass, 0, sizeof(bank->lowpass));
    }
  }
  return 0;
}

int32_t kavro_core_frication_bank_mix(kavro_core_parallel_bank* bank, const float* noise, float* output,
                                      float* scratch, size_t n) {
  if (bank == nullptr || noise == nullptr || output == nullptr || scratch == nullptr) return -1;
  // The noise is copied into scratch afresh for each resonator, so neither scratch nor output may
  // be the noise buffer itself.
  if (noise == output || noise == scratch || output == scratch) return -1;
  if (bank->count < 0 || bank->count > 8) return -1;
  if (bank->bypass_gain != 0.0f) {
    // This is the same condition under which the configure step designed the low-pass. Otherwise
    // the coefficients are zero and filtering would silence the bypass.
    const bool lowpass = bank->colour_rate > 0.0f && bank->colour_rate < bank->designed_rate;
    double block[256];
    size_t done = 0;
    while (done < n) {
      // Works through the block in pieces of at most 256 samples, so 600 samples run as 256, 256
      // and 88. The biquads keep their state between pieces.
      const size_t m = std::min<size_t>(n - done, 256);
      for (size_t i = 0; i < m; ++i) block[i] = static_cast<double>(bank->bypass_gain) * noise[done + i];
      if (lowpass) {
        biquad_run(&bank->lowpass[0], block, m);
        biquad_run(&bank->lowpass[1], block, m);
        for (size_t i = 0; i < m; ++i) block[i] *= bank->lowpass_norm;
      }
      for (size_t i = 0; i < m; ++i) output[done + i] += static_cast<float>(block[i]);
      done += m;
    }
  }
  // Each sounding resonator filters the noise and is added to the output in
  // resonator order. After the longest ramp of the block (taken resonator
  // by resonator), four resonators run at once on SSE2 lanes, their outputs
  // added in the same order: the same operations, so the same bits.
  kavro_core_resonator* sounding[8];
  int count = 0;
  size_t ramps = 0;
  bool steady_ok = true;
  for (int i = 0; i < bank->count; ++i) {
    kavro_core_resonator& r = bank->resonators[i];
    if (r.timer == 0.0f) continue;
    sounding[count++] = &r;
    // A longer short ramp, or a long ramp with its position out of range, rules out the lanes, and
    // the whole block then goes through kavro_core_resonator_process.
    if (r.ramp_left > 3 || r.ramp_left < 0 ||
        (r.long_length >= 4 && (r.long_position < 0 || r.long_position >= r.long_length))) {
      steady_ok = false;
      continue;
    }
    ramps = std::max(ramps, r.long_length >= 4 ? static_cast<size_t>(r.long_length - r.long_position)
                                               : static_cast<size_t>(r.ramp_left));
  }
  // With one resonator 60 samples into a ramp of 64 and another with ramp_left 3, the head is 4
  // samples, and 96 of a 100-sample block are left for the lanes.
  const size_t head = (steady_ok && ramps < n) ? ramps : n;
  for (int i = 0; i < count && head > 0; ++i) {
    std::memcpy(scratch, noise, head * sizeof(float));
    if (kavro_core_resonator_process(sounding[i], scratch, head) != 0) return -1;
    for (size_t k = 0; k < head; ++k) output[k] += scratch[k];
  }
  if (head == n) return 0;
  const float* in = noise + head;
  float* out = output + head;
  const size_t m = n - head;
  int i = 0;
#if defined(__SSE2__)
  // Groups of four, and a last group of two or three with idle lanes whose
  // outputs are not added.
  for (; i + 1 < count; i += 4) {
    const int lanes = std::min(4, count - i);
    float ca[4] = {}, cb[4] = {}, cc[4] = {}, s1[4] = {}, s2[4] = {};
    for (int q = 0; q < lanes; ++q) {
      const kavro_core_resonator* r = sounding[i + q];
      ca[q] = r->a;
      cb[q] = r->b;
      cc[q] = r->c;
      s1[q] = r->y1;
      s2[q] = r->y2;
    }
    const __m128 a = _mm_loadu_ps(ca), b = _mm_loadu_ps(cb), c = _mm_loadu_ps(cc);
    __m128 y1 = _mm_loadu_ps(s1), y2 = _mm_loadu_ps(s2);
    for (size_t k = 0; k < m; ++k) {
      const __m128 y = _mm_add_ps(_mm_add_ps(_mm_mul_ps(a, _mm_set1_ps(in[k])), _mm_mul_ps(b, y1)), _mm_mul_ps(c, y2));
      y2 = y1;
      y1 = y;
      // The lanes are added one after another because float addition depends on its order. A
      // horizontal sum would round differently from the scalar path.
      float o = out[k];
      o += _mm_cvtss_f32(y);
      o += _mm_cvtss_f32(_mm_shuffle_ps(y, y, _MM_SHUFFLE(1, 1, 1, 1)));
      if (lanes > 2) o += _mm_cvtss_f32(_mm_shuffle_ps(y, y, _MM_SHUFFLE(2, 2, 2, 2)));
      if (lanes > 3) o += _mm_cvtss_f32(_mm_shuffle_ps(y, y, _MM_SHUFFLE(3, 3, 3, 3)));
      out[k] = o;
    }
    _mm_storeu_ps(s1, y1);
    _mm_storeu_ps(s2, y2);
    for (int q = 0; q < lanes; ++q) {
      sounding[i + q]->y1 = s1[q];
      sounding[i + q]->y2 = s2[q];
    }
  }
#endif
  for (; i < count; ++i) {
    std::memcpy(scratch, in, m * sizeof(float));
    if (kavro_core_resonator_process(sounding[i], scratch, m) != 0) return -1;
    for (size_t k = 0; k < m; ++k) out[k] += scratch[k];
  }
  return 0;
}

// Call this before the mix and the matching end after it; a second begin without an end is
// refused. The amplitudes array must hold eight entries whatever the bank's count is.
int32_t kavro_core_frication_envelope_begin(kavro_core_parallel_envelope* env, kavro_core_parallel_bank* bank,
                                            int64_t af, const int64_t* amplitudes, size_t samples, float rate) {
  if (env == nullptr || bank == nullptr || amplitudes == nullptr || env->begun || !(rate > 0.0f) ||
      !std::isfinite(rate))
    return -1;
  env->duration_ms = static_cast<float>(static_cast<double>(samples) * 1000.0 / rate);
  // A sounding resonator takes the envelope's timer (20 ms while frication
  // lasts); once the envelope has run out, every resonator stops.
  env->decaying = af != 0 ? 0 : 1;
  if (af != 0) env->timer = 20.0f;
  const bool out = af == 0 && !(env->timer > 0.0001f);
  const float timer = env->timer;
  for (int i = 0; i < 8; ++i) {
    const bool zero = amplitudes[i] == 0;
    // A resonator with zero amplitude keeps its own timer here unless the envelope has run out,
    // and the flag tells the end call to count it down.
    env->zero_amplitude[i] = zero ? 1 : 0;
    if (out) bank->resonators[i].timer = 0.0f;
    else if (!zero) bank->resonators[i].timer = timer;
  }
  env->begun = 1;
  return 0;
}

int32_t kavro_core_frication_envelope_end(kavro_core_parallel_envelope* env, kavro_core_parallel_bank* bank) {
  if (env == nullptr || bank == nullptr || !env->begun) return -1;
  const float ms = env->duration_ms;
  for (int i = 0; i < 8; ++i) {
    kavro_core_resonator& r = bank->resonators[i];
    // With blocks of 8 ms, a resonator that lost its amplitude at 20 ms goes to 12, then 4, then
    // 0. The floor at exactly 0 matters, since the mix and the next line compare with 0.
    if (env->zero_amplitude[i]) r.timer = std::max(0.0f, r.timer - ms);
    // Clears the stored outputs so that a later start does not ring with the tail of an earlier
    // sound.
    if (r.timer == 0.0f) r.y1 = r.y2 = 0.0f;
  }
  if (env->decaying) {
    env->timer -= ms;
    if (env->timer < 0.0001f) env->timer = 0.0f;
  }
  env->begun = 0;
  return 0;
}

}  // extern "C"
