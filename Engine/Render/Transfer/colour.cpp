// Voice colour at 16000 Hz and above: a fixed shaping of the 3.5-4.6 kHz
// region of the voiced branch, a lower aspiration level while voicing, and
// a small body peak at 3750 Hz that grows with the output rate.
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

namespace kavro::transfer {

namespace {

constexpr double kTrebleA = 1.1885022274370185;   // 10^(3/40)
constexpr double kShelfLead = 1.1220184543019636;  // 10^(1/20)
constexpr double kPeakTrim = 0.9440608762859234;   // 10^(-0.5/20)

inline double run(const kavro_transfer_biquad& q, double* s, double x) {
  const double y = q.b0 * x + s[0];
  s[0] = s[1] + q.b1 * x - q.a1 * y;
  s[1] = q.b2 * x - q.a2 * y;
  return y;
}

// Two sections in a row over y[0..n): the first on sample i while the
// second takes the first's output of sample i - 1, one section a lane. Each
// lane does the scalar section's operations on the same inputs in the same
// order, so the result is the same as running them one after the other.
void run_pair(const kavro_transfer_biquad& p, double* ps, const kavro_transfer_biquad& q, double* qs, double* y,
              size_t n) {
  if (n == 0) return;
#if defined(__SSE2__)
  double carry = run(p, ps, y[0]);  // the first section's output waiting for the second
  const __m128d b0 = _mm_set_pd(q.b0, p.b0), b1 = _mm_set_pd(q.b1, p.b1), b2 = _mm_set_pd(q.b2, p.b2);
  const __m128d a1 = _mm_set_pd(q.a1, p.a1), a2 = _mm_set_pd(q.a2, p.a2);
  __m128d s0 = _mm_set_pd(qs[0], ps[0]), s1 = _mm_set_pd(qs[1], ps[1]);
  for (size_t i = 1; i < n; ++i) {
    const __m128d in = _mm_set_pd(carry, y[i]);
    const __m128d out = _mm_add_pd(_mm_mul_pd(b0, in), s0);
    s0 = _mm_sub_pd(_mm_add_pd(s1, _mm_mul_pd(b1, in)), _mm_mul_pd(a1, out));
    s1 = _mm_sub_pd(_mm_mul_pd(b2, in), _mm_mul_pd(a2, out));
    _mm_storeh_pd(y + i - 1, out);
    carry = _mm_cvtsd_f64(out);
  }
  _mm_storel_pd(ps, s0);
  _mm_storeh_pd(qs, s0);
  _mm_storel_pd(ps + 1, s1);
  _mm_storeh_pd(qs + 1, s1);
  y[n - 1] = run(q, qs, carry);
#else
  for (size_t i = 0; i < n; ++i) y[i] = run(q, qs, run(p, ps, y[i]));
#endif
}


#if defined(__x86_64__)
// v[i] scaled by 1 - depth levels[i], four at a time, as the scalar form
// does; answers the samples done.
__attribute__((target("avx"))) size_t aspiration_gains_avx(const double* levels, double depth, float* v, size_t n) {
  const __m256d one = _mm256_set1_pd(1.0), d = _mm256_set1_pd(depth);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256d g = _mm256_sub_pd(one, _mm256_mul_pd(d, _mm256_loadu_pd(levels + i)));
    _mm_storeu_ps(v + i, _mm256_cvtpd_ps(_mm256_mul_pd(g, _mm256_cvtps_pd(_mm_loadu_ps(v + i)))));
  }
  return i;
}
#endif

// One section of the fourth-order band filter from a zero root and a pole
// root of the analogue prototype, through s = (1 - z^-1) / (1 + z^-1).
kavro_transfer_biquad band_section(cplx zero, cplx pole) {
  const double u = zero.real(), n = std::norm(zero);
  const double x = pole.real(), p = std::norm(pole);
  const double r = 1.0 - 2.0 * x + p;
  kavro_transfer_biquad q;
  q.b0 = (1.0 - 2.0 * u + n) / r;
  q.b1 = (2.0 * n - 2.0) / r;
  q.b2 = (1.0 + 2.0 * u + n) / r;
  q.a1 = (2.0 * p - 2.0) / r;
  q.a2 = (1.0 + 2.0 * x + p) / r;
  return q;
}

}  // namespace

kavro_transfer_biquad peaking(double rate, double f0, double q, double a) {
  const double w0 = 2.0 * std::numbers::pi * f0 / rate;
  const double alpha = std::sin(w0) / (2.0 * q);
  const double cw = std::cos(w0);
  const double a0 = 1.0 + alpha / a;
  kavro_transfer_biquad k;
  k.b0 = (1.0 + alpha * a) / a0;
  k.b1 = -2.0 * cw / a0;
  k.b2 = (1.0 - alpha * a) / a0;
  k.a1 = -2.0 * cw / a0;
  k.a2 = (1.0 - alpha / a) / a0;
  return k;
}

kavro_transfer_biquad high_shelf(double rate, double f0, double a, double lead) {
  const double w0 = 2.0 * std::numbers::pi * f0 / rate;
  const double cw = std::cos(w0);
  const double alpha = std::sin(w0) / std::numbers::sqrt2;  // shelf slope 1
  const double ra = 2.0 * std::sqrt(a) * alpha;
  const double a0 = (a + 1.0) - (a - 1.0) * cw + ra;
  kavro_transfer_biquad k;
  k.b0 = lead * ((a + 1.0) + (a - 1.0) * cw + ra) / a0;
  k.b1 = -2.0 * lead * ((a - 1.0) + (a + 1.0) * cw) / a0;
  k.b2 = lead * ((a + 1.0) + (a - 1.0) * cw - ra) / a0;
  k.a1 = 2.0 * ((a - 1.0) - (a + 1.0) * cw) / a0;
  k.a2 = ((a + 1.0) - (a - 1.0) * cw - ra) / a0;
  return k;
}

void prepare_colour(kavro_rate_transfer_state* t, float output_rate) {
  const double fs = output_rate;
  const kavro_transfer_biquad p = peaking(fs, 4000.0, 2.0, kTrebleA);
  t->treble_peak = p;
  // The exact reciprocal, so that dip and peak around the tract FIR cancel
  // for the voice.
  t->treble_dip.b0 = 1.0 / p.b0;
  t->treble_dip.b1 = p.b1 / p.b0;
  t->treble_dip.b2 = p.a2 / p.b0;
  t->treble_dip.a1 = p.b1 / p.b0;
  t->treble_dip.a2 = p.b2 / p.b0;
  t->presence_shelf = high_shelf(fs, 4500.0, kTrebleA, kShelfLead);
  kavro_transfer_biquad pp = peaking(fs, 4600.0, 1.0, kTrebleA);
  pp.b0 *= kPeakTrim;
  pp.b1 *= kPeakTrim;
  pp.b2 *= kPeakTrim;
  t->presence_peak = pp;

  // Band filter: a low-pass prototype with zeros g e^(3 pi i / 4) and poles
  // e^(3 pi i / 4), moved to the band f1..f2 and split into two sections.
  const double f1 = t->mellow ? 3000.0 : 3500.0, f2 = 4000.0;
  const double g = t->mellow ? 0.81752303794365 : 1.1547819846894583;
  const double w1 = std::tan(std::numbers::pi * f1 / fs), w2 = std::tan(std::numbers::pi * f2 / fs);
  const double w0sq = w1 * w2;
  const double bw = 2.2 * (w2 - w1);
  const cplx unit = std::polar(1.0, 3.0 * std::numbers::pi / 4.0);
  const cplx rz = g * unit, rp = unit;
  auto roots = [&](cplx r, cplx* plus, cplx* minus) {
    const cplx d = std::sqrt(r * r * bw * bw - 4.0 * w0sq);
    *plus = (r * bw + d) / 2.0;
    *minus = (r * bw - d) / 2.0;
  };
  cplx zp, zm, pp_, pm;
  roots(rz, &zp, &zm);
  roots(rp, &pp_, &pm);
  t->band_a = band_section(zp, pp_);
  t->band_b = band_section(zm, pm);

  t->aspiration_coefficient = 1.0 - std::exp(-1.0 / (fs * 0.005));
  t->prepared_rate = output_rate;
}

#if defined(__x86_64__)
namespace {

// run_staggered for `Sections` = 3 or 4 (a fourth lane left idle).
template <int Sections>
__attribute__((target("avx"))) void staggered(const kavro_transfer_biquad* const* q, double* const* st, double* y,
                                              size_t n) {
  constexpr int kLag = Sections - 1;  // the last section's lag behind the first
  // Sample j < kLag goes through sections 0..kLag-1-j before the vector
  // steps, leaving section k's output on sample kLag-1-k in lane k.
  alignas(32) double start[4] = {};
#pragma GCC unroll 4
  for (int j = 0; j < kLag; ++j) {
    double v = y[j];
#pragma GCC unroll 4
    for (int k = 0; k < kLag - j; ++k) v = run(*q[k], st[k], v);
    start[kLag - 1 - j] = v;
  }
  alignas(32) double c[5][4] = {}, l0[4] = {}, l1[4] = {};
#pragma GCC unroll 4
  for (int k = 0; k < Sections; ++k) {
    c[0][k] = q[k]->b0;
    c[1][k] = q[k]->b1;
    c[2][k] = q[k]->b2;
    c[3][k] = q[k]->a1;
    c[4][k] = q[k]->a2;
    l0[k] = st[k][0];
    l1[k] = st[k][1];
  }
  const __m256d b0 = _mm256_load_pd(c[0]), b1 = _mm256_load_pd(c[1]), b2 = _mm256_load_pd(c[2]);
  const __m256d a1 = _mm256_load_pd(c[3]), a2 = _mm256_load_pd(c[4]);
  __m256d s0 = _mm256_load_pd(l0), s1 = _mm256_load_pd(l1);
  __m256d prev = _mm256_load_pd(start);
  for (size_t t = kLag; t < n; ++t) {
    // (y[t], prev0, prev1, prev2): the lanes moved up by one.
    const __m256d up = _mm256_shuffle_pd(_mm256_permute2f128_pd(prev, prev, 0x08), prev, 0x4);
    const __m256d in = _mm256_blend_pd(up, _mm256_broadcast_sd(y + t), 0x1);
    const __m256d out = _mm256_add_pd(_mm256_mul_pd(b0, in), s0);
    s0 = _mm256_sub_pd(_mm256_add_pd(s1, _mm256_mul_pd(b1, in)), _mm256_mul_pd(a1, out));
    s1 = _mm256_sub_pd(_mm256_mul_pd(b2, in), _mm256_mul_pd(a2, out));
    if (Sections == 4)
      _mm_storeh_pd(y + t - kLag, _mm256_extractf128_pd(out, 1));
    else
      _mm_storel_pd(y + t - kLag, _mm256_extractf128_pd(out, 1));
    prev = out;
  }
  alignas(32) double last[4];
  _mm256_store_pd(l0, s0);
  _mm256_store_pd(l1, s1);
  _mm256_store_pd(last, prev);
#pragma GCC unroll 4
  for (int k = 0; k < Sections; ++k) {
    st[k][0] = l0[k];
    st[k][1] = l1[k];
  }
  // Section k has taken the samples up to n-1-k: each of the last kLag
  // samples goes on from the lane that holds it through the sections left.
#pragma GCC unroll 4
  for (int done = kLag - 1; done >= 0; --done) {
    double v = last[done];
#pragma GCC unroll 4
    for (int k = done + 1; k < Sections; ++k) v = run(*q[k], st[k], v);
    y[n - 1 - done] = v;
  }
}

}  // namespace

void run_staggered(const kavro_transfer_biquad* const* q, double* const* st, int sections, double* y, size_t n) {
  if (sections == 4)
    staggered<4>(q, st, y, n);
  else
    staggered<3>(q, st, y, n);
}
#endif

}  // namespace kavro::transfer

using namespace kavro::transfer;

extern "C" void kavro_rate_transfer_prepare_body(kavro_rate_transfer_state* t, const kavro_transfer_cascade*,
                                                 float output_rate) {
  if (t == nullptr) return;
  if (output_rate < 22050.0f || !(t->body_gain > 0.0f)) return;
  if (t->body_active && t->body_key[0] == t->body_gain && t->body_key[1] == output_rate) return;
  t->body_key[0] = t->body_gain;
  t->body_key[1] = output_rate;
  t->body_target = peaking(output_rate, 3750.0, 1.0, std::pow(10.0, 3.0 * t->body_gain / 40.0));
  if (!t->body_active) t->body_current = kavro_transfer_biquad{1.0, 0.0, 0.0, 0.0, 0.0};
  const float samples = 0.005f * output_rate;
  const uint32_t l = samples >= 1.0f ? static_cast<uint32_t>(samples) : 1u;
  const double dl = l;
  t->body_step.b0 = (t->body_target.b0 - t->body_current.b0) / dl;
  t->body_step.b1 = (t->body_target.b1 - t->body_current.b1) / dl;
  t->body_step.b2 = (t->body_target.b2 - t->body_current.b2) / dl;
  t->body_step.a1 = (t->body_target.a1 - t->body_current.a1) / dl;
  t->body_step.a2 = (t->body_target.a2 - t->body_current.a2) / dl;
  t->body_ramp_left = l;
  t->body_active = 1;
}

extern "C" void kavro_rate_transfer_process_voice(kavro_rate_transfer_state* t, float* x, size_t count) {
  if (t == nullptr || x == nullptr || count == 0 || !(t->prepared_rate > 0.0f)) return;
  const bool band_b = t->band_b.b0 != 0.0;
  constexpr size_t kChunk = 256;
  double y[kChunk];
  for (size_t at = 0; at < count; at += kChunk) {
    const size_t n = std::min(kChunk, count - at);
    widen(x + at, y, n);
#if defined(__x86_64__)
    if (wide_lanes() && n >= 8) {
      const kavro_transfer_biquad* q[4] = {&t->treble_dip, &t->presence_shelf, &t->presence_peak, &t->band_a};
      double* st[4] = {t->treble_dip_state, t->presence_shelf_state, t->presence_peak_state, t->band_a_state};
      run_staggered(q, st, 4, y, n);
    } else
#endif
    {
      run_pair(t->treble_dip, t->treble_dip_state, t->presence_shelf, t->presence_shelf_state, y, n);
      run_pair(t->presence_peak, t->presence_peak_state, t->band_a, t->band_a_state, y, n);
    }
    // While the body peak ramps, sample by sample; once it holds still (or
    // is off) the last sections run as a pair, or alone.
    size_t i = 0;
    for (; i < n && t->body_active && t->body_ramp_left > 0; ++i) {
      double v = y[i];
      if (band_b) v = run(t->band_b, t->band_b_state, v);
      kavro_transfer_biquad& c = t->body_current;
      const kavro_transfer_biquad& s = t->body_step;
      c.b0 += s.b0;
      c.b1 += s.b1;
      c.b2 += s.b2;
      c.a1 += s.a1;
      c.a2 += s.a2;
      if (--t->body_ramp_left == 0) c = t->body_target;
      y[i] = run(c, t->body_state, v);
    }
    if (band_b && t->body_active) {
      run_pair(t->band_b, t->band_b_state, t->body_current, t->body_state, y + i, n - i);
    } else if (band_b) {
      for (size_t j = i; j < n; ++j) y[j] = run(t->band_b, t->band_b_state, y[j]);
    } else if (t->body_active) {
      for (size_t j = i; j < n; ++j) y[j] = run(t->body_current, t->body_state, y[j]);
    }
    narrow(y, x + at, n);
  }
}

extern "C" void kavro_rate_transfer_process_aspiration(kavro_rate_transfer_state* t, float* x, size_t count,
                                                       int32_t voiced) {
  if (t == nullptr || x == nullptr || count == 0 || !(t->prepared_rate > 0.0f)) return;
  const double depth = t->mellow ? 0.5268487410385195 : 0.2056717652757185;
  const double target = voiced ? 1.0 : 0.0;
  const double c = t->aspiration_coefficient;
  // The level's recurrence is serial; the gains it gives are not, so a
  // chunk's levels are taken first and the samples scaled after, each with
  // the operations of the one-pass form.
  constexpr size_t kChunk = 256;
  double levels[kChunk];
  double level = t->aspiration_level;
  for (size_t at = 0; at < count; at += kChunk) {
    const size_t n = std::min(kChunk, count - at);
#pragma GCC unroll 4
    for (size_t i = 0; i < n; ++i) {
      level += c * (target - level);
      levels[i] = level;
    }
    float* v = x + at;
    size_t i = 0;
#if defined(__x86_64__)
    if (wide_lanes()) i = aspiration_gains_avx(levels, depth, v, n);
#endif
    for (; i < n; ++i) v[i] = static_cast<float>((1.0 - depth * levels[i]) * v[i]);
  }
  t->aspiration_level = level;
}
