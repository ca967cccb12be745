// High-band noise profile: the classic rendering had no frication above
// 5512.5 Hz; at 16000 Hz and more the profile picks a fricative class from
// the frication amplitudes, adds high parallel formants where the class needs
// them and shapes the frication source.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "Engine/Render/Transfer/transfer_internal.h"

namespace {

// The section Qs of a fourth-order Butterworth split into two biquads. Their product is 0.7071, so
// a cascade designed at one corner is 3 dB down there; both sections must therefore share the same
// frequency.
constexpr double kQ1 = 0.541196100146197;
constexpr double kQ2 = 1.306562964876377;
constexpr double kOutputGain = 1.6788040181225603;  // +4.5 dB

// Coefficients are kept with a0 divided out, in the order b0, b1, b2, a1, a2 that `run` indexes by
// position.
void store(double* section, double b0, double b1, double b2, double a1, double a2) {
  section[0] = b0;
  section[1] = b1;
  section[2] = b2;
  section[3] = a1;
  section[4] = a2;
}

// Bilinear design with the corner prewarped through the tangent, giving unity gain at 0 Hz. f must
// stay below fs / 2: beyond it k turns negative and the poles leave the unit circle.
void butterworth_lowpass(double* section, double f, double fs, double q) {
  const double k = std::tan(std::numbers::pi * f / fs);
  const double n = 1.0 / (k * k + k / q + 1.0);
  const double b0 = k * k * n;
  store(section, b0, 2.0 * b0, b0, 2.0 * (k * k - 1.0) * n, (k * k - k / q + 1.0) * n);
}

void butterworth_highpass(double* section, double f, double fs, double q) {
  const double k = std::tan(std::numbers::pi * f / fs);
  const double n = 1.0 / (k * k + k / q + 1.0);
  store(section, n, -2.0 * n, n, 2.0 * (k * k - 1.0) * n, (k * k - k / q + 1.0) * n);
}

// The floor is 1 rather than 0, so a weak level still leaves the formant sounding: a5 = 20 with an
// offset of -32 gives -12, which becomes 1.
int64_t clamp_level(int64_t v) { return std::min<int64_t>(std::max<int64_t>(v, 1), 52); }

// Rounds half away from zero, as the class tables are written.
int64_t round_away(double v) { return static_cast<int64_t>(std::round(v)); }

// Transposed direct form II. s[0] must be updated before s[1], because it takes in the previous
// sample's s[1].
inline double run(const double* q, double* s, double x) {
  const double y = q[0] * x + s[0];
  s[0] = s[1] + q[1] * x - q[3] * y;
  s[1] = q[2] * x - q[4] * y;
  return y;
}


#if defined(__x86_64__)
// x[i] = (y[i] + mix x[i]) times the output gain, four at a time as the
// scalar form does; answers the samples done.
__attribute__((target("avx"))) size_t mixed_avx(const double* y, double mix, float* x, size_t n) {
  const __m256d m = _mm256_set1_pd(mix), gain = _mm256_set1_pd(kOutputGain);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256d in = _mm256_cvtps_pd(_mm_loadu_ps(x + i));
    const __m256d v = _mm256_mul_pd(_mm256_add_pd(_mm256_loadu_pd(y + i), _mm256_mul_pd(m, in)), gain);
    _mm_storeu_ps(x + i, _mm256_cvtpd_ps(v));
  }
  return i;
}
#endif

}  // namespace

// Edits the caller's formant arrays in place, then retargets the filters that
// kavro_noise_profile_process runs. From 22050 Hz up, classes 1 and 2 write past F5, so the arrays
// need room for eight elements. A rate below 16000 Hz, or one that is not a number, leaves both
// the arrays and the profile untouched.
extern "C" void kavro_noise_profile_prepare(kavro_noise_profile* p, int64_t av, int64_t af, int64_t ab,
                                            float* freq, float* bw, int64_t* amp, int32_t* count,
                                            float output_rate) {
  if (p == nullptr || freq == nullptr || bw == nullptr || amp == nullptr || count == nullptr) return;
  const float fs = output_rate;
  if (!(fs >= 16000.0f)) return;

  // Arrays are 0-based: element 2 is A3F, element 4 is F5.
  const int64_t a3 = amp[2], a4 = amp[3], a5 = amp[4];
  int32_t c;
  if (a3 > 0) {
    c = a4 > 0 ? 2 : 3;
  } else if (a5 > 0) {
    c = 1;
  } else {
    c = a4 > 0 ? 2 : (ab == 0 ? 3 : 0);
  }
  // Without frication the amplitudes no longer tell the class, so the last one is held; otherwise
  // each pause would start a ramp to another filter.
  if (af == 0 && p->valid) c = p->fricative_class;

  double cut = 6500.0;
  double shelf_frequency = 4000.0;
  double v = 0.3;
  bool shelf = true;
  const float f5_in = freq[4];

  if (fs >= 22050.0f) {
    cut = c == 3 ? 5800.0 : c == 1 ? 9000.0 : 7600.0;
    shelf_frequency = 4500.0;
    v = 0.22;
    if (c == 1) {
      // h grows from 0 at av = 30 to 1 at av = 0, and only when a4 is zero. For av = 15 it is 0.5,
      // which puts the added formants at 7050 and 9025 Hz and raises each by 1.
      const double h = (a4 == 0 && av < 30) ? (30.0 - static_cast<double>(av)) / 30.0 : 0.0;
      *count = 7;
      freq[5] = static_cast<float>(6900 + round_away(300.0 * h));
      freq[6] = static_cast<float>(8900 + round_away(250.0 * h));
      bw[5] = 1500.0f;
      bw[6] = 2300.0f;
      if (af != 0) {
        const bool weak = a4 == 0 && av == 0;
        const int64_t d6 = weak ? -16 : -19, d7 = weak ? -26 : -32;
        amp[5] = clamp_level(a5 + d6) + round_away(2.0 * h);
        amp[6] = clamp_level(a5 + d7) + round_away(2.0 * h);
      } else {
        amp[5] = amp[6] = 0;
      }
      freq[4] += static_cast<float>(round_away(180.0 * h) - round_away(200.0 * h));
      // h is zero whenever a4 is positive, so these shifts start from the plain 6900 and 8900 Hz
      // and give 6500 and 8300 Hz.
      if (a4 > 0) {
        freq[5] -= 400.0f;
        freq[6] -= 600.0f;
      }
      shelf_frequency = 6500.0;
      v = 0.5623413251903491;
    } else if (c == 2) {
      shelf = false;
      *count = 7;
      freq[5] = 6100.0f;
      freq[6] = 8100.0f;
      bw[5] = 1650.0f;
      bw[6] = 2300.0f;
      if (af != 0) {
        // Raising a4 to 25 or 35 before subtracting keeps the result at 1 or more: a4 = 40 gives
        // 16 and 6, while a4 = 20 gives 1 for both.
        amp[5] = std::min<int64_t>(std::max<int64_t>(a4, 25) - 24, 52);
        amp[6] = std::min<int64_t>(std::max<int64_t>(a4, 35) - 34, 52);
      } else {
        amp[5] = amp[6] = 0;
      }
    } else if (c == 3) {
      shelf = false;
    }
    if (c == 1 || c == 2) {
      amp[7] = 0;
      if (fs >= 32000.0f) {
        *count = 8;
        // Placed in proportion to the rate, halfway between a quarter and half of it: 12000 Hz at
        // 32000 Hz.
        freq[7] = 0.375f * fs;
        bw[7] = 0.22f * fs;
        if (af != 0) {
          int64_t e;
          if (c == 1) {
            e = a5 - 18 - ((av != 0 || a4 != 0) ? 6 : 0);
          } else {
            e = a4 - 28 - (av != 0 ? 6 : 0);
          }
          amp[7] = clamp_level(e);
        }
      }
      const int extra = fs >= 32000.0f ? 3 : 2;
      // Positions are remembered while frication sounds and put back once af is zero, with F5
      // returned to the caller's value. The silent formants then stay where they were instead of
      // moving with av.
      if (af != 0) {
        for (int j = 0; j < extra; ++j) {
          p->saved_frequency[j] = freq[5 + j];
          p->saved_bandwidth[j] = bw[5 + j];
        }
      } else if (p->valid) {
        freq[4] = f5_in;
        for (int j = 0; j < extra; ++j) {
          freq[5 + j] = p->saved_frequency[j];
          bw[5 + j] = p->saved_bandwidth[j];
        }
      }
    }
  } else if (c == 1) {
    shelf_frequency = 4800.0;
    v = 0.6309573444801932;
  } else if (c != 0) {
    shelf = false;
  }

  // Everything computed below depends only on rate and class, so an unchanged pair lets a running
  // ramp finish undisturbed. The formant edits above depend on the amplitudes too and must come
  // before this return.
  if (p->valid && p->rate == fs && p->fricative_class == c) return;

  double(*t)[5] = p->sections_target;
  const double rate = fs;
  const double lp = std::min(cut, 0.475 * rate);
  butterworth_lowpass(t[0], lp, rate, kQ1);
  butterworth_lowpass(t[1], lp, rate, kQ2);
  if (shelf) {
    const kavro_transfer_biquad s =
        kavro::transfer::high_shelf(rate, shelf_frequency, std::sqrt(v), std::sqrt(v));
    store(t[2], s.b0, s.b1, s.b2, s.a1, s.a2);
  } else {
    // An identity section stands in for the shelf, so the cascade keeps its length and the ramp
    // can move between shelf and no shelf coefficient by coefficient.
    store(t[2], 1.0, 0.0, 0.0, 0.0, 0.0);
  }
  // The cap matters at low rates: 11025 Hz lies above half of 16000 Hz, where the design breaks
  // down, so 7600 Hz is used there.
  const double hp = std::min(0.475 * rate, 11025.0);
  butterworth_highpass(t[3], hp, rate, kQ1);
  butterworth_highpass(t[4], hp, rate, kQ2);
  butterworth_lowpass(t[5], 0.46 * rate, rate, 0.707106781186548);
  p->mix_target = fs < 32000.0f ? 0.0 : c == 1 ? 1.0 : c == 2 ? 0.25 : 0.0;

  // The first preparation has nothing to glide from, so it starts on the target and the steps
  // below come out as zero.
  if (!p->valid) {
    std::memcpy(p->sections_current, p->sections_target, sizeof(p->sections_current));
    p->mix_current = p->mix_target;
  }
  // The ramp lasts one millisecond, cut to whole samples: 44 at 44100 Hz. Steps are taken from the
  // current coefficients, so a change in mid-ramp carries on from where the last one had got to.
  const double samples = 0.001 * rate;
  const uint32_t l = samples >= 1.0 ? static_cast<uint32_t>(samples) : 1u;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 5; ++j) p->sections_step[i][j] = (t[i][j] - p->sections_current[i][j]) / l;
  p->mix_step = (p->mix_target - p->mix_current) / l;
  p->ramp_left = l;
  p->valid = 1;
  p->rate = fs;
  p->fricative_class = c;
}

// Filters x in place and does nothing until a prepare call has made the profile valid. Sections 0
// to 2 form the first branch; from 32000 Hz up, sections 3 to 5 form the second, scaled by the
// mix. Filter state and ramp position live in the profile, so a signal may be passed in blocks of
// any size.
extern "C" void kavro_noise_profile_process(kavro_noise_profile* p, float* x, size_t count) {
  if (p == nullptr || x == nullptr || count == 0 || !p->valid) return;
  const bool branch2 = p->rate >= 32000.0f;
  auto one = [p, branch2](float sample) {
    if (p->ramp_left > 0) {
      for (int s = 0; s < 6; ++s)
        for (int j = 0; j < 5; ++j) p->sections_current[s][j] += p->sections_step[s][j];
      p->mix_current += p->mix_step;
      // Copying the target on the last step removes the rounding error gathered by repeated
      // addition, so the settled filter is exactly the designed one.
      if (--p->ramp_left == 0) {
        std::memcpy(p->sections_current, p->sections_target, sizeof(p->sections_current));
        p->mix_current = p->mix_target;
      }
    }
    const double in = sample;
    double y1 = run(p->sections_current[0], p->sections_state[0], in);
    y1 = run(p->sections_current[1], p->sections_state[1], y1);
    y1 = run(p->sections_current[2], p->sections_state[2], y1);
    double y2 = in;
    if (branch2) {
      y2 = run(p->sections_current[3], p->sections_state[3], in);
      y2 = run(p->sections_current[4], p->sections_state[4], y2);
      y2 = run(p->sections_current[5], p->sections_state[5], y2);
    }
    return static_cast<float>((y1 + p->mix_current * y2) * kOutputGain);
  };
  size_t i = 0;
  // The faster loops below read the coefficients once and hold them, so the ramp has to be used up
  // here first, sample by sample.
  for (; i < count && p->ramp_left > 0; ++i) x[i] = one(x[i]);
#if defined(__SSE2__)
  if (branch2 && i < count) {
    // With the sections holding still, the two branches run side by side,
    // branch 1 in the low lane and branch 2 in the high one: each lane does
    // the operations of `run` in their order, so the bits are the same.
    __m128d q[3][5], s0[3], s1[3];
    for (int j = 0; j < 3; ++j) {
      // _mm_set_pd takes the high lane first, hence section 3 + j before section j.
      for (int c = 0; c < 5; ++c) q[j][c] = _mm_set_pd(p->sections_current[3 + j][c], p->sections_current[j][c]);
      s0[j] = _mm_set_pd(p->sections_state[3 + j][0], p->sections_state[j][0]);
      s1[j] = _mm_set_pd(p->sections_state[3 + j][1], p->sections_state[j][1]);
    }
    const double mix = p->mix_current;
    for (; i < count; ++i) {
      __m128d v = _mm_set1_pd(static_cast<double>(x[i]));
      for (int j = 0; j < 3; ++j) {
        const __m128d y = _mm_add_pd(_mm_mul_pd(q[j][0], v), s0[j]);
        s0[j] = _mm_sub_pd(_mm_add_pd(s1[j], _mm_mul_pd(q[j][1], v)), _mm_mul_pd(q[j][3], y));
        s1[j] = _mm_sub_pd(_mm_mul_pd(q[j][2], v), _mm_mul_pd(q[j][4], y));
        v = y;
      }
      const double y1 = _mm_cvtsd_f64(v), y2 = _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
      x[i] = static_cast<float>((y1 + mix * y2) * kOutputGain);
    }
    // The delays lived in registers during the loop; they go back to the profile so that the next
    // block continues without a click.
    for (int j = 0; j < 3; ++j) {
      _mm_storel_pd(&p->sections_state[j][0], s0[j]);
      _mm_storeh_pd(&p->sections_state[3 + j][0], s0[j]);
      _mm_storel_pd(&p->sections_state[j][1], s1[j]);
      _mm_storeh_pd(&p->sections_state[3 + j][1], s1[j]);
    }
    return;
  }
#endif
  if (!branch2) {
    // Branch 1 alone with the sections holding still; the unfiltered sample
    // is the second branch.
    const double mix = p->mix_current;
#if defined(__x86_64__)
    if (kavro::transfer::wide_lanes() && count - i >= 8) {
      // The three sections staggered over the lanes, a chunk at a time.
      kavro_transfer_biquad q[3];
      const kavro_transfer_biquad* qs[3];
      double* st[3];
      for (int k = 0; k < 3; ++k) {
        const double* c = p->sections_current[k];
        q[k] = {c[0], c[1], c[2], c[3], c[4]};
        qs[k] = &q[k];
        st[k] = p->sections_state[k];
      }
      constexpr size_t kChunk = 256;
      double y[kChunk];
      while (i < count) {
        const size_t n = std::min(kChunk, count - i);
        // A remainder under 8 samples is left to the scalar loop: 260 samples run as one chunk of
        // 256 and 4 single ones.
        if (n < 8) break;
        kavro::transfer::widen(x + i, y, n);
        kavro::transfer::run_staggered(qs, st, 3, y, n);
        // x still holds the unfiltered input here, which the mix needs, and is overwritten by the
        // result. Up to three samples beyond the last group of four are finished by the next line.
        size_t j = mixed_avx(y, mix, x + i, n);
        for (; j < n; ++j) x[i + j] = static_cast<float>((y[j] + mix * x[i + j]) * kOutputGain);
        i += n;
      }
    }
#endif
    for (; i < count; ++i) {
      const double in = x[i];
      double y1 = run(p->sections_current[0], p->sections_state[0], in);
      y1 = run(p->sections_current[1], p->sections_state[1], y1);
      y1 = run(p->sections_current[2], p->sections_state[2], y1);
      x[i] = static_cast<float>((y1 + mix * in) * kOutputGain);
    }
    return;
  }
  // Serves the two-branch case in builds without SSE2; with the ramp spent, `one` just filters
  // with the settled coefficients.
  for (; i < count; ++i) x[i] = one(x[i]);
}
