// The 512-point real transform and the minimum-phase kernel every transfer
// fit ends with.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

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

void real_transform(double* re, double* im) {
  const TransformTables& t = transform_tables();
  // Even samples as real parts, odd samples as imaginary parts of a
  // 256-point complex sequence.
  double zr[kHalf], zi[kHalf];
  for (int n = 0; n < kHalf; ++n) {
    zr[n] = re[2 * n];
    zi[n] = re[2 * n + 1];
  }
  for (int s = 0; s < t.swap_count; ++s) {
    const int a = t.swap_from[s], b = t.swap_to[s];
    std::swap(zr[a], zr[b]);
    std::swap(zi[a], zi[b]);
  }
  for (int h = 1; h < kHalf; h <<= 1) {
    const double* tc;
    const double* ts;
    int stride = 1;
    if (h <= 32) {
      tc = t.cos32;
      ts = t.sin32;
      stride = 32 / h;
    } else if (h == 64) {
      tc = t.cos64;
      ts = t.sin64;
    } else {
      tc = t.cos128;
      ts = t.sin128;
    }
    for (int start = 0; start < kHalf; start += 2 * h) {
      for (int k = 0; k < h; ++k) {
        // w = e^(-i pi k / h)
        const double wr = tc[k * stride], wi = -ts[k * stride];
        const int p = start + k, q = p + h;
        const double tr = wr * zr[q] - wi * zi[q];
        const double ti = wr * zi[q] + wi * zr[q];
        zr[q] = zr[p] - tr;
        zi[q] = zi[p] - ti;
        zr[p] += tr;
        zi[p] += ti;
      }
    }
  }
  // Split into the spectra of the even and odd samples, then combine.
  for (int k = 0; k <= kHalf; ++k) {
    const int a = k % kHalf, b = (kHalf - k) % kHalf;
    const double ar = zr[a], ai = zi[a];
    const double br = zr[b], bi = -zi[b];  // conj Z(256 - k)
    const double er = 0.5 * (ar + br), ei = 0.5 * (ai + bi);
    // O = (Zk - conj Z(256-k)) / 2i
    const double dr = 0.5 * (ar - br), di = 0.5 * (ai - bi);
    const double or_ = di, oi = -dr;
    double wr, wi;
    if (k == kHalf) {
      wr = -1.0;
      wi = 0.0;
    } else {
      wr = t.cos256[k];
      wi = -t.sin256[k];
    }
    re[k] = er + (wr * or_ - wi * oi);
    im[k] = ei + (wr * oi + wi * or_);
  }
  im[0] = 0.0;
  im[kHalf] = 0.0;
  for (int k = 1; k < kHalf; ++k) {
    re[kPoints - k] = re[k];
    im[kPoints - k] = -im[k];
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
  real_transform(re, im);  // real cepstrum (times 512)

  // Fold to the causal cepstrum.
  double folded[kPoints];
  folded[0] = re[0] / kPoints;
  for (int n = 1; n < kHalf; ++n) folded[n] = 2.0 * re[n] / kPoints;
  folded[kHalf] = re[kHalf] / kPoints;
  for (int n = kHalf + 1; n < kPoints; ++n) folded[n] = 0.0;
  real_transform(folded, im);
  double phase[kBins];
  for (int k = 0; k < kBins; ++k) phase[k] = im[k];

  // Minimum-phase spectrum from the floored magnitudes, and its inverse
  // transform. The spectrum is Hermitian, so the inverse is the real part of
  // the forward transform of its real part plus the imaginary part of the
  // forward transform of its imaginary part.
  double hr[kPoints], hi[kPoints];
  for (int k = 0; k < kBins; ++k) {
    hr[k] = mag[k] * std::cos(phase[k]);
    hi[k] = mag[k] * std::sin(phase[k]);
  }
  for (int k = 1; k < kHalf; ++k) {
    hr[kPoints - k] = hr[k];
    hi[kPoints - k] = -hi[k];
  }
  double scratch[kPoints];
  real_transform(hr, scratch);
  double ir[kPoints];
  std::memcpy(ir, hr, sizeof(ir));
  real_transform(hi, scratch);
  for (int n = 0; n < kPoints; ++n) work[n] = (ir[n] + scratch[n]) / kPoints;

  for (int n = 0; n < kTaps; ++n)
    record->taps_target[n] = static_cast<float>(tap_window(record->tap_count, n) * work[n]);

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
