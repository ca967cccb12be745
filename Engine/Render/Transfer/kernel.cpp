// The 512-point real transform and the minimum-phase kernel every transfer
// fit ends with.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Render/Transfer/transfer_internal.h"

namespace kavro::transfer {

namespace {

constexpr int kHalf = kPoints / 2;  // the complex transform's length

struct TransformTables : LazyEntry {
  // Bit-reversal swaps of the 256-point transform (j < r).
  uint16_t swap_from[128];
  uint16_t swap_to[128];
  int swap_count;
  // cos and sin of pi k / h for the half-sizes h = 32, 64, 128, 256.
  double cos32[32], sin32[32];
  double cos64[64], sin64[64];
  double cos128[128], sin128[128];
  double cos256[256], sin256[256];
  double window129[kTaps];
  double window65[kTaps];
  // The twiddles e^(-i pi k / h) = wr + i wi of the stage of half-size h at
  // [h + k], from the tables above, as (wr, wi) and, for the vector
  // butterfly, as the pairs (wr, wr) and (-wi, wi).
  alignas(16) double stage_twiddles[2 * kHalf];
  alignas(16) double stage_vectors[4 * kHalf];
};

TransformTables g_transform;

// Repeated rotation from (1, 0) by the table's step: cheap, and the drift
// over 256 steps is far below what the fits can see.
void rotate_fill(double* c, double* s, int count) {
  const double step = std::numbers::pi / count;
  const double cs = std::cos(step), sn = std::sin(step);
  double x = 1.0, y = 0.0;
  for (int k = 0; k < count; ++k) {
    c[k] = x;
    s[k] = y;
    const double nx = x * cs - y * sn;
    y = x * sn + y * cs;
    x = nx;
  }
}

double window_formula(uint32_t n_taps, int n) {
  const int m = static_cast<int>(3 * n_taps / 4);
  const int d = static_cast<int>(n_taps) - 1 - m;
  if (n >= static_cast<int>(n_taps)) return 0.0;
  if (n < m) return 1.0;
  return 0.5 * (1.0 + std::cos(std::numbers::pi * (n - m) / d));
}

void fill_transform(TransformTables& t) {
  t.swap_count = 0;
  for (int j = 0; j < kHalf; ++j) {
    int r = 0;
    for (int b = 0; b < 8; ++b)
      if (j & (1 << b)) r |= 1 << (7 - b);
    if (j < r) {
      t.swap_from[t.swap_count] = static_cast<uint16_t>(j);
      t.swap_to[t.swap_count] = static_cast<uint16_t>(r);
      ++t.swap_count;
    }
  }
  rotate_fill(t.cos32, t.sin32, 32);
  rotate_fill(t.cos64, t.sin64, 64);
  rotate_fill(t.cos128, t.sin128, 128);
  rotate_fill(t.cos256, t.sin256, 256);
  for (int h = 1; h < kHalf; h <<= 1) {
    const double* tc = h <= 32 ? t.cos32 : h == 64 ? t.cos64 : t.cos128;
    const double* ts = h <= 32 ? t.sin32 : h == 64 ? t.sin64 : t.sin128;
    const int stride = h <= 32 ? 32 / h : 1;
    for (int k = 0; k < h; ++k) {
      const double wr = tc[k * stride], wi = -ts[k * stride];
      t.stage_twiddles[2 * (h + k)] = wr;
      t.stage_twiddles[2 * (h + k) + 1] = wi;
      double* v = t.stage_vectors + 4 * (h + k);
      v[0] = v[1] = wr;
      v[2] = -wi;
      v[3] = wi;
    }
  }
  for (int n = 0; n < kTaps; ++n) {
    t.window129[n] = window_formula(129, n);
    t.window65[n] = window_formula(65, n);
  }
}

const TransformTables& transform_tables() { return lazy_build(g_transform, fill_transform); }

}  // namespace

void prepare_transform() { transform_tables(); }

double tap_window(uint32_t tap_count, int n) {
  const uint32_t taps = tap_count == 0 ? 129u : tap_count;
  if (taps == 129 || taps == 65) {
    const TransformTables& t = transform_tables();
    return taps == 129 ? t.window129[n] : t.window65[n];
  }
  return window_formula(taps, n);
}

namespace {

// In-place 256-point forward complex DFT of z (real and imaginary parts
// interleaved): bit-reversal swaps from the table, then radix-2 stages.
void complex_transform(const TransformTables& t, double* z) {
  for (int s = 0; s < t.swap_count; ++s) {
    const int a = 2 * t.swap_from[s], b = 2 * t.swap_to[s];
    std::swap(z[a], z[b]);
    std::swap(z[a + 1], z[b + 1]);
  }
  // Butterflies: t = w z[q] (tr = wr zr - wi zi, ti = wr zi + wi zr), then
  // z[q] = z[p] - t and z[p] = z[p] + t.
#if defined(__SSE2__)
  // (-wi) zi is exactly -(wi zi), so the vector form rounds as the plain one.
  // Stages go in pairs (h, 2h) over groups of four points, each butterfly
  // with its own twiddle as in the one-stage form: the same operations, with
  // half the loads and stores.
  auto twiddle = [](const double* w, __m128d b) {
    return _mm_add_pd(_mm_mul_pd(_mm_load_pd(w), b), _mm_mul_pd(_mm_load_pd(w + 2), _mm_shuffle_pd(b, b, 1)));
  };
  {
    const double* w2 = t.stage_vectors + 4 * 2;
    for (int start = 0; start < kHalf; start += 4) {  // h = 1 (w = 1), then h = 2
      double* p = z + 2 * start;
      const __m128d a0 = _mm_load_pd(p), a1 = _mm_load_pd(p + 2);
      const __m128d a2 = _mm_load_pd(p + 4), a3 = _mm_load_pd(p + 6);
      const __m128d b0 = _mm_add_pd(a0, a1), b1 = _mm_sub_pd(a0, a1);
      const __m128d b2 = _mm_add_pd(a2, a3), b3 = _mm_sub_pd(a2, a3);
      const __m128d t2 = twiddle(w2, b2), t3 = twiddle(w2 + 4, b3);
      _mm_store_pd(p, _mm_add_pd(b0, t2));
      _mm_store_pd(p + 4, _mm_sub_pd(b0, t2));
      _mm_store_pd(p + 2, _mm_add_pd(b1, t3));
      _mm_store_pd(p + 6, _mm_sub_pd(b1, t3));
    }
  }
  for (int h = 4; h < kHalf; h <<= 2) {
    const double* wh = t.stage_vectors + 4 * h;
    const double* w2h = t.stage_vectors + 8 * h;
    for (int start = 0; start < kHalf; start += 4 * h) {
      double* p0 = z + 2 * start;
      double* p1 = p0 + 2 * h;
      double* p2 = p1 + 2 * h;
      double* p3 = p2 + 2 * h;
      for (int k = 0; k < h; ++k) {
        const __m128d a0 = _mm_load_pd(p0 + 2 * k), a1 = _mm_load_pd(p1 + 2 * k);
        const __m128d a2 = _mm_load_pd(p2 + 2 * k), a3 = _mm_load_pd(p3 + 2 * k);
        const __m128d t1 = twiddle(wh + 4 * k, a1), t3 = twiddle(wh + 4 * k, a3);
        const __m128d b0 = _mm_add_pd(a0, t1), b1 = _mm_sub_pd(a0, t1);
        const __m128d b2 = _mm_add_pd(a2, t3), b3 = _mm_sub_pd(a2, t3);
        const __m128d u2 = twiddle(w2h + 4 * k, b2), u3 = twiddle(w2h + 4 * (k + h), b3);
        _mm_store_pd(p0 + 2 * k, _mm_add_pd(b0, u2));
        _mm_store_pd(p2 + 2 * k, _mm_sub_pd(b0, u2));
        _mm_store_pd(p1 + 2 * k, _mm_add_pd(b1, u3));
        _mm_store_pd(p3 + 2 * k, _mm_sub_pd(b1, u3));
      }
    }
  }
#else
  for (int h = 1; h < kHalf; h <<= 1) {
    const double* w = t.stage_twiddles + 2 * h;
    for (int start = 0; start < kHalf; start += 2 * h) {
      double* p = z + 2 * start;
      double* q = p + 2 * h;
      for (int k = 0; k < h; ++k) {
        const double wr = w[2 * k], wi = w[2 * k + 1];
        const double zr = q[2 * k], zi = q[2 * k + 1];
        const double tr = wr * zr - wi * zi;
        const double ti = wr * zi + wi * zr;
        q[2 * k] = p[2 * k] - tr;
        q[2 * k + 1] = p[2 * k + 1] - ti;
        p[2 * k] += tr;
        p[2 * k + 1] += ti;
      }
    }
  }
#endif
}

}  // namespace

void real_transform_bins(double* re, double* im) {
  const TransformTables& t = transform_tables();
  // Even samples as real parts, odd samples as imaginary parts of a
  // 256-point complex sequence: z[2n], z[2n + 1] are its real and imaginary
  // parts, which is how the samples already lie.
  alignas(16) double z[kPoints];
  std::memcpy(z, re, sizeof(z));
  complex_transform(t, z);
  // Split into the spectra of the even and odd samples, then combine:
  // E = (Z(k) + conj Z(256-k)) / 2, O = (Z(k) - conj Z(256-k)) / 2i,
  // X(k) = E + w O with w = e^(-2 pi i k / 512) (-1 at k = 256).
#if defined(__SSE2__)
  const __m128d half = _mm_set1_pd(0.5), conj = _mm_set_pd(-0.0, 0.0);
  for (int k = 0; k <= kHalf; ++k) {
    const int a = k == kHalf ? 0 : k, b = k == 0 ? 0 : kHalf - k;
    const __m128d za = _mm_load_pd(z + 2 * a);
    const __m128d zb = _mm_xor_pd(_mm_load_pd(z + 2 * b), conj);
    const __m128d e = _mm_mul_pd(half, _mm_add_pd(za, zb));
    const __m128d d = _mm_mul_pd(half, _mm_sub_pd(za, zb));
    const __m128d o = _mm_xor_pd(_mm_shuffle_pd(d, d, 1), conj);  // (di, -dr)
    const double wr = k == kHalf ? -1.0 : t.cos256[k];
    const double wi = k == kHalf ? 0.0 : -t.sin256[k];
    // (-wi) oi is exactly -(wi oi), so this rounds as the scalar form.
    const __m128d w = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(wr), o),
                                 _mm_mul_pd(_mm_set_pd(wi, -wi), _mm_shuffle_pd(o, o, 1)));
    const __m128d x = _mm_add_pd(e, w);
    _mm_storel_pd(re + k, x);
    _mm_storeh_pd(im + k, x);
  }
#else
  for (int k = 0; k <= kHalf; ++k) {
    const int a = k == kHalf ? 0 : k, b = k == 0 ? 0 : kHalf - k;
    const double ar = z[2 * a], ai = z[2 * a + 1];
    const double br = z[2 * b], bi = -z[2 * b + 1];  // conj Z(256 - k)
    const double er = 0.5 * (ar + br), ei = 0.5 * (ai + bi);
    const double dr = 0.5 * (ar - br), di = 0.5 * (ai - bi);
    const double or_ = di, oi = -dr;
    const double wr = k == kHalf ? -1.0 : t.cos256[k];
    const double wi = k == kHalf ? 0.0 : -t.sin256[k];
    re[k] = er + (wr * or_ - wi * oi);
    im[k] = ei + (wr * oi + wi * or_);
  }
#endif
  im[0] = 0.0;
  im[kHalf] = 0.0;
}

void real_transform(double* re, double* im) {
  real_transform_bins(re, im);
  for (int k = 1; k < kHalf; ++k) {
    re[kPoints - k] = re[k];
    im[kPoints - k] = -im[k];
  }
}

void inverse_real_transform(const double* re, const double* im, double* out) {
  const TransformTables& t = transform_tables();
  // The split step undone: with X(k) the bins and X(256 - k)* their
  // mirror, Z(k) = (X(k) + X(256-k)*) + i e^(2 pi i k / 512) (X(k) - X(256-k)*)
  // is twice the transform of x(2n) + i x(2n + 1); its inverse, taken as the
  // conjugate of the forward transform of the conjugate, gives the samples.
  alignas(16) double z[kPoints];
  for (int k = 0; k < kHalf; ++k) {
    const int m = kHalf - k;
    const double ar = re[k], ai = im[k];
    const double br = re[m], bi = -im[m];
    const double sr = ar + br, si = ai + bi;
    const double dr = ar - br, di = ai - bi;
    const double c = t.cos256[k], sn = t.sin256[k];
    const double tr = c * dr - sn * di, ti = c * di + sn * dr;
    z[2 * k] = sr - ti;
    z[2 * k + 1] = -(si + tr);
  }
  complex_transform(t, z);
  for (int n = 0; n < kHalf; ++n) {
    out[2 * n] = z[2 * n];
    out[2 * n + 1] = -z[2 * n + 1];
  }
}

void causal_kernel(kavro_rate_transfer_state* record, double* work, int normalise) {
  double mag[kBins];
  double re[kPoints], im[kPoints];
  // Log magnitude, evenly extended; a magnitude of exactly 1 contributes an
  // exact 0 so that flat grids give exact impulses.
  for (int k = 0; k < kBins; ++k) {
    mag[k] = std::max(work[k], 1e-12);
    re[k] = mag[k] == 1.0 ? 0.0 : std::log(mag[k]);
  }
  for (int k = 1; k < kHalf; ++k) re[kPoints - k] = re[k];
  real_transform_bins(re, im);  // real cepstrum (times 512), n = 0..256

  // Fold to the causal cepstrum.
  double folded[kPoints];
  folded[0] = re[0] / kPoints;
  for (int n = 1; n < kHalf; ++n) folded[n] = 2.0 * re[n] / kPoints;
  folded[kHalf] = re[kHalf] / kPoints;
  for (int n = kHalf + 1; n < kPoints; ++n) folded[n] = 0.0;
  real_transform_bins(folded, im);
  double phase[kBins];
  for (int k = 0; k < kBins; ++k) phase[k] = im[k];

  // Minimum-phase spectrum from the floored magnitudes, and its inverse
  // transform.
  double hr[kBins], hi[kBins];
  for (int k = 0; k < kBins; ++k) {
    hr[k] = mag[k] * std::cos(phase[k]);
    hi[k] = mag[k] * std::sin(phase[k]);
  }
  inverse_real_transform(hr, hi, work);
  // Only the first 129 samples become taps; the rest of the workspace is
  // left as the transform gave it.
  const uint32_t count = record->tap_count == 0 ? 129u : record->tap_count;
  const TransformTables& t = transform_tables();
  const double* window = count == 129 ? t.window129 : count == 65 ? t.window65 : nullptr;
  for (int n = 0; n < kTaps; ++n) {
    work[n] /= kPoints;
    const double w = window != nullptr ? window[n] : window_formula(count, n);
    record->taps_target[n] = static_cast<float>(w * work[n]);
  }

  if (normalise) {
    double sum = 0.0;
    for (int n = 0; n < kTaps; ++n) sum += record->taps_target[n];
    if (std::fabs(sum) > 1e-12) {
      const float s = static_cast<float>(sum);
      for (int n = 0; n < kTaps; ++n) record->taps_target[n] /= s;
    }
  }
}

}  // namespace kavro::transfer
