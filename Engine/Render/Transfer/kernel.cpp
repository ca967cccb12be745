// The 512-point real transform and the minimum-phase kernel every transfer
// fit ends with.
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

// The loops over bins and taps marked "unroll 4" have short bodies, of which
// the loop's own counting and branch were a good part.

namespace {

constexpr int kHalf = kPoints / 2;  // the complex transform's length

struct TransformTables : LazyEntry {
  // Bit-reversal swaps of the 256-point transform (j < r).
  uint16_t swap_from[128];
  uint16_t swap_to[128];
  int swap_count;
  // The same for the 128-point transform of the half-size real transforms.
  uint16_t swap128_from[64];
  uint16_t swap128_to[64];
  int swap128_count;
  // Where real sample j of a 256-point real transform goes when its pairs
  // are written straight into bit-reversed order; the same for complex
  // point k of the 256-point transform (as 2 k').
  uint8_t place128[256];
  uint16_t place256[256];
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
  // For the 256-bit butterflies, the twiddles of k and k + 1 (k even) at
  // [4 (h + k)]: (wr_k, wr_k, wr_k+1, wr_k+1), (-wi_k, wi_k, -wi_k+1, wi_k+1).
  alignas(32) double stage_pairs[4 * kHalf];
  // The split step's twiddles for the pairs (k, k + 1), k = 1, 3, ..., of the
  // 128- and 256-point transforms at [8 (k - 1) / 2]: (c_k, c_k, c_k+1,
  // c_k+1), then (s_k, -s_k, s_k+1, -s_k+1), with c and s the cosines and
  // sines of pi k / n.
  alignas(32) double split128[8 * 64];
  alignas(32) double split256[8 * 128];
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
  for (int j = 0; j < kHalf; ++j) {
    int r7 = 0, r8 = 0;
    for (int b = 0; b < 7; ++b)
      if ((j >> 1) & (1 << b)) r7 |= 1 << (6 - b);
    for (int b = 0; b < 8; ++b)
      if (j & (1 << b)) r8 |= 1 << (7 - b);
    t.place128[j] = static_cast<uint8_t>(2 * r7 + (j & 1));
    t.place256[j] = static_cast<uint16_t>(2 * r8);
  }
  t.swap128_count = 0;
  for (int j = 0; j < kHalf / 2; ++j) {
    int r = 0;
    for (int b = 0; b < 7; ++b)
      if (j & (1 << b)) r |= 1 << (6 - b);
    if (j < r) {
      t.swap128_from[t.swap128_count] = static_cast<uint16_t>(j);
      t.swap128_to[t.swap128_count] = static_cast<uint16_t>(r);
      ++t.swap128_count;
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
      double* pair = t.stage_pairs + 4 * (h + (k & ~1));
      const int lane = 2 * (k & 1);
      pair[lane] = pair[lane + 1] = wr;
      pair[4 + lane] = -wi;
      pair[5 + lane] = wi;
    }
  }
  for (int n : {kHalf / 2, kHalf}) {
    const double* c = n == kHalf ? t.cos256 : t.cos128;
    const double* sn = n == kHalf ? t.sin256 : t.sin128;
    double* pairs = n == kHalf ? t.split256 : t.split128;
    for (int k = 1; k + 1 < n; k += 2) {
      double* at = pairs + 8 * ((k - 1) / 2);
      at[0] = at[1] = c[k];
      at[2] = at[3] = c[k + 1];
      at[4] = sn[k];
      at[5] = -sn[k];
      at[6] = sn[k + 1];
      at[7] = -sn[k + 1];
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

#if defined(__x86_64__)
// The stages from h = 4 on with 256-bit vectors, two butterflies (k, k + 1)
// at a time: each lane does the operations of the SSE2 form, so the bits are
// the same.
__attribute__((target("avx"))) inline __m256d twiddle_avx(const double* w, __m256d b) {
  return _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(w), b), _mm256_mul_pd(_mm256_loadu_pd(w + 4), _mm256_permute_pd(b, 0x5)));
}

// One pass of the paired stages (h, 2h) over the blocks of 4h points.
// Pruned: the last pass of a transform of which only the first `keep`
// (at most 2h) outputs are wanted; the outputs at k + 2h and k + 3h are
// not made, nor those at k + h past the wanted ones.
template <bool Pruned>
__attribute__((target("avx"))) inline void paired_pass_avx(const double* wh, const double* w2h, double* z, int n, int h,
                                                          int keep) {
  for (int start = 0; start < n; start += 4 * h) {
    double* p0 = z + 2 * start;
    double* p1 = p0 + 2 * h;
    double* p2 = p1 + 2 * h;
    double* p3 = p2 + 2 * h;
    for (int k = 0; k < h; k += 2) {
      const __m256d a0 = _mm256_loadu_pd(p0 + 2 * k), a1 = _mm256_loadu_pd(p1 + 2 * k);
      const __m256d a2 = _mm256_loadu_pd(p2 + 2 * k), a3 = _mm256_loadu_pd(p3 + 2 * k);
      const __m256d t1 = twiddle_avx(wh + 4 * k, a1), t3 = twiddle_avx(wh + 4 * k, a3);
      const __m256d b0 = _mm256_add_pd(a0, t1), b2 = _mm256_add_pd(a2, t3);
      const __m256d u2 = twiddle_avx(w2h + 4 * k, b2);
      _mm256_storeu_pd(p0 + 2 * k, _mm256_add_pd(b0, u2));
      if (!Pruned) _mm256_storeu_pd(p2 + 2 * k, _mm256_sub_pd(b0, u2));
      if (!Pruned || h + k < keep) {
        const __m256d b1 = _mm256_sub_pd(a0, t1), b3 = _mm256_sub_pd(a2, t3);
        const __m256d u3 = twiddle_avx(w2h + 4 * (k + h), b3);
        _mm256_storeu_pd(p1 + 2 * k, _mm256_add_pd(b1, u3));
        if (!Pruned) _mm256_storeu_pd(p3 + 2 * k, _mm256_sub_pd(b1, u3));
      }
    }
  }
}

__attribute__((target("avx"))) void stages_avx(const TransformTables& t, double* z, int n, int keep, int h = 4) {
  for (; 2 * h < n; h <<= 2) {
    const double* wh = t.stage_pairs + 4 * h;
    const double* w2h = t.stage_pairs + 8 * h;
    if (4 * h == n && keep <= 2 * h) {
      paired_pass_avx<true>(wh, w2h, z, n, h, keep);
      return;
    }
    paired_pass_avx<false>(wh, w2h, z, n, h, keep);
  }
  if (h < n) {
    const double* wh = t.stage_pairs + 4 * h;
    double* p = z;
    double* q = z + 2 * h;
    for (int k = 0; k < h; k += 2) {
      const __m256d a = _mm256_loadu_pd(p + 2 * k);
      const __m256d b = twiddle_avx(wh + 4 * k, _mm256_loadu_pd(q + 2 * k));
      _mm256_storeu_pd(p + 2 * k, _mm256_add_pd(a, b));
      _mm256_storeu_pd(q + 2 * k, _mm256_sub_pd(a, b));
    }
  }
}
#endif

#if defined(__x86_64__)
// The first pass (h = 1, then h = 2) over the groups of four points below
// `end` with 256-bit vectors, a group's points 0, 1 and 2, 3 on one vector
// each: lane by lane the operations of the SSE2 form. Answers the next
// group's start.
__attribute__((target("avx"))) int first_pass_avx(const TransformTables& t, double* z, int end) {
  const __m256d w1 = _mm256_load_pd(t.stage_pairs + 8), w2 = _mm256_load_pd(t.stage_pairs + 12);
  int start = 0;
  for (; start < end; start += 4) {
    double* p = z + 2 * start;
    const __m256d a01 = _mm256_loadu_pd(p), a23 = _mm256_loadu_pd(p + 4);
    const __m256d a10 = _mm256_permute2f128_pd(a01, a01, 1), a32 = _mm256_permute2f128_pd(a23, a23, 1);
    // (a0 + a1, a0 - a1) and (a2 + a3, a2 - a3).
    const __m256d b01 = _mm256_blend_pd(_mm256_add_pd(a01, a10), _mm256_sub_pd(a10, a01), 0xC);
    const __m256d b23 = _mm256_blend_pd(_mm256_add_pd(a23, a32), _mm256_sub_pd(a32, a23), 0xC);
    const __m256d t23 = _mm256_add_pd(_mm256_mul_pd(w1, b23), _mm256_mul_pd(w2, _mm256_permute_pd(b23, 0x5)));
    _mm256_storeu_pd(p, _mm256_add_pd(b01, t23));
    _mm256_storeu_pd(p + 4, _mm256_sub_pd(b01, t23));
  }
  return start;
}
#endif

#if defined(__x86_64__)
// The first pass and the stages h = 4 and 8 over each block of 16 points,
// held in registers between them: for every value the operations of
// first_pass_avx and then of paired_pass_avx, with no store and load in
// between (which change nothing).
__attribute__((target("avx"))) void first_passes_avx(const TransformTables& t, double* z, int n) {
  const __m256d w1 = _mm256_load_pd(t.stage_pairs + 8), w2 = _mm256_load_pd(t.stage_pairs + 12);
  const double* wh = t.stage_pairs + 4 * 4;
  const double* w2h = t.stage_pairs + 8 * 4;
  for (int start = 0; start < n; start += 16) {
    double* p = z + 2 * start;
    __m256d v[8];  // points (4 g, 4 g + 1) at 2 g, (4 g + 2, 4 g + 3) at 2 g + 1
    // Unrolled, so that v stays in registers rather than on the stack.
#pragma GCC unroll 4
    for (int g = 0; g < 4; ++g) {
      const __m256d a01 = _mm256_loadu_pd(p + 8 * g), a23 = _mm256_loadu_pd(p + 8 * g + 4);
      const __m256d a10 = _mm256_permute2f128_pd(a01, a01, 1), a32 = _mm256_permute2f128_pd(a23, a23, 1);
      const __m256d b01 = _mm256_blend_pd(_mm256_add_pd(a01, a10), _mm256_sub_pd(a10, a01), 0xC);
      const __m256d b23 = _mm256_blend_pd(_mm256_add_pd(a23, a32), _mm256_sub_pd(a32, a23), 0xC);
      const __m256d t23 = _mm256_add_pd(_mm256_mul_pd(w1, b23), _mm256_mul_pd(w2, _mm256_permute_pd(b23, 0x5)));
      v[2 * g] = _mm256_add_pd(b01, t23);
      v[2 * g + 1] = _mm256_sub_pd(b01, t23);
    }
#pragma GCC unroll 2
    for (int k = 0; k < 4; k += 2) {
      const int j = k / 2;
      const __m256d a0 = v[j], a1 = v[2 + j], a2 = v[4 + j], a3 = v[6 + j];
      const __m256d t1 = twiddle_avx(wh + 4 * k, a1), t3 = twiddle_avx(wh + 4 * k, a3);
      const __m256d b0 = _mm256_add_pd(a0, t1), b2 = _mm256_add_pd(a2, t3);
      const __m256d u2 = twiddle_avx(w2h + 4 * k, b2);
      const __m256d b1 = _mm256_sub_pd(a0, t1), b3 = _mm256_sub_pd(a2, t3);
      const __m256d u3 = twiddle_avx(w2h + 4 * (k + 4), b3);
      _mm256_storeu_pd(p + 2 * k, _mm256_add_pd(b0, u2));
      _mm256_storeu_pd(p + 16 + 2 * k, _mm256_sub_pd(b0, u2));
      _mm256_storeu_pd(p + 8 + 2 * k, _mm256_add_pd(b1, u3));
      _mm256_storeu_pd(p + 24 + 2 * k, _mm256_sub_pd(b1, u3));
    }
  }
}
#endif

#if defined(__SSE2__)
// w z for one point with its twiddle as the pairs (wr, wr), (-wi, wi).
inline __m128d twiddle_pair(const double* w, __m128d b) {
  return _mm_add_pd(_mm_mul_pd(_mm_load_pd(w), b), _mm_mul_pd(_mm_load_pd(w + 2), _mm_shuffle_pd(b, b, 1)));
}

// paired_pass_avx on 128-bit vectors, one point at a time.
template <bool Pruned>
inline void paired_pass(const double* wh, const double* w2h, double* z, int n, int h, int keep) {
  for (int start = 0; start < n; start += 4 * h) {
    double* p0 = z + 2 * start;
    double* p1 = p0 + 2 * h;
    double* p2 = p1 + 2 * h;
    double* p3 = p2 + 2 * h;
    for (int k = 0; k < h; ++k) {
      const __m128d a0 = _mm_load_pd(p0 + 2 * k), a1 = _mm_load_pd(p1 + 2 * k);
      const __m128d a2 = _mm_load_pd(p2 + 2 * k), a3 = _mm_load_pd(p3 + 2 * k);
      const __m128d t1 = twiddle_pair(wh + 4 * k, a1), t3 = twiddle_pair(wh + 4 * k, a3);
      const __m128d b0 = _mm_add_pd(a0, t1), b2 = _mm_add_pd(a2, t3);
      const __m128d u2 = twiddle_pair(w2h + 4 * k, b2);
      _mm_store_pd(p0 + 2 * k, _mm_add_pd(b0, u2));
      if (!Pruned) _mm_store_pd(p2 + 2 * k, _mm_sub_pd(b0, u2));
      if (!Pruned || h + k < keep) {
        const __m128d b1 = _mm_sub_pd(a0, t1), b3 = _mm_sub_pd(a2, t3);
        const __m128d u3 = twiddle_pair(w2h + 4 * (k + h), b3);
        _mm_store_pd(p1 + 2 * k, _mm_add_pd(b1, u3));
        if (!Pruned) _mm_store_pd(p3 + 2 * k, _mm_sub_pd(b1, u3));
      }
    }
  }
}
#endif

// In-place forward complex DFT of n = 128 or 256 points z (real and
// imaginary parts interleaved): bit-reversal swaps from the table, then
// radix-2 stages. Only the first `keep` outputs are sure to be made (the
// others may be left part way); each is made with the same operations
// whatever `keep` is.
// The first pass (h = 1 and 2) runs over the points below `first_end`
// alone; a caller that gives less has made the others itself.
void complex_transform(const TransformTables& t, double* z, int n, bool reversed = false, int keep = kHalf,
                       int first_end = kHalf) {
  const bool full = n == kHalf;
  const uint16_t* from = full ? t.swap_from : t.swap128_from;
  const uint16_t* to = full ? t.swap_to : t.swap128_to;
  const int swaps = reversed ? 0 : full ? t.swap_count : t.swap128_count;  // reversed: already in that order
  for (int s = 0; s < swaps; ++s) {
    const int a = 2 * from[s], b = 2 * to[s];
    std::swap(z[a], z[b]);
    std::swap(z[a + 1], z[b + 1]);
  }
  // Butterflies: t = w z[q] (tr = wr zr - wi zi, ti = wr zi + wi zr), then
  // z[q] = z[p] - t and z[p] = z[p] + t. The twiddles of a stage depend on
  // its half-size only, so both sizes share the table.
#if defined(__x86_64__)
  if (wide_lanes() && first_end >= n) {
    first_passes_avx(t, z, n);
    stages_avx(t, z, n, keep, 16);
    return;
  }
#endif
#if defined(__SSE2__)
  // (-wi) zi is exactly -(wi zi), so the vector form rounds as the plain one.
  // Stages go in pairs (h, 2h) over groups of four points, each butterfly
  // with its own twiddle as in the one-stage form: the same operations, with
  // half the loads and stores.
  {
    const double* w2 = t.stage_vectors + 4 * 2;
    int start = 0;
#if defined(__x86_64__)
    if (wide_lanes()) start = first_pass_avx(t, z, std::min(n, first_end));
#endif
    for (; start < std::min(n, first_end); start += 4) {  // h = 1 (w = 1), then h = 2
      double* p = z + 2 * start;
      const __m128d a0 = _mm_load_pd(p), a1 = _mm_load_pd(p + 2);
      const __m128d a2 = _mm_load_pd(p + 4), a3 = _mm_load_pd(p + 6);
      const __m128d b0 = _mm_add_pd(a0, a1), b1 = _mm_sub_pd(a0, a1);
      const __m128d b2 = _mm_add_pd(a2, a3), b3 = _mm_sub_pd(a2, a3);
      const __m128d t2 = twiddle_pair(w2, b2), t3 = twiddle_pair(w2 + 4, b3);
      _mm_store_pd(p, _mm_add_pd(b0, t2));
      _mm_store_pd(p + 4, _mm_sub_pd(b0, t2));
      _mm_store_pd(p + 2, _mm_add_pd(b1, t3));
      _mm_store_pd(p + 6, _mm_sub_pd(b1, t3));
    }
  }
#if defined(__x86_64__)
  if (wide_lanes()) {
    stages_avx(t, z, n, keep);
    return;
  }
#endif
  int h = 4;
  for (; 2 * h < n; h <<= 2) {
    const double* wh = t.stage_vectors + 4 * h;
    const double* w2h = t.stage_vectors + 8 * h;
    if (4 * h == n && keep <= 2 * h) {
      paired_pass<true>(wh, w2h, z, n, h, keep);
      return;
    }
    paired_pass<false>(wh, w2h, z, n, h, keep);
  }
  if (h < n) {  // an odd number of stages: the last one alone
    const double* wh = t.stage_vectors + 4 * h;
    double* p = z;
    double* q = z + 2 * h;
    for (int k = 0; k < h; ++k) {
      const __m128d a = _mm_load_pd(p + 2 * k);
      const __m128d b = twiddle_pair(wh + 4 * k, _mm_load_pd(q + 2 * k));
      _mm_store_pd(p + 2 * k, _mm_add_pd(a, b));
      _mm_store_pd(q + 2 * k, _mm_sub_pd(a, b));
    }
  }
#else
  for (int h = 1; h < n; h <<= 1) {
    const double* w = t.stage_twiddles + 2 * h;
    for (int start = 0; start < n; start += 2 * h) {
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

namespace {

#if defined(__x86_64__)
// split_bins for the pair (k, k + 1) on one 256-bit vector, lane by lane
// the operations of the SSE2 form: (re k, im k, re k+1, im k+1).
__attribute__((target("avx"))) inline __m256d split_pair_avx(const double* z, int n, const double* pairs, int k) {
  const __m256d half = _mm256_set1_pd(0.5), conj = _mm256_setr_pd(0.0, -0.0, 0.0, -0.0);
  const __m256d za = _mm256_loadu_pd(z + 2 * k);
  const __m256d zm = _mm256_loadu_pd(z + 2 * (n - k - 1));  // Z(n-k-1), Z(n-k)
  const __m256d zb = _mm256_xor_pd(_mm256_permute2f128_pd(zm, zm, 1), conj);
  const __m256d e = _mm256_mul_pd(half, _mm256_add_pd(za, zb));
  const __m256d d = _mm256_mul_pd(half, _mm256_sub_pd(za, zb));
  const __m256d o = _mm256_xor_pd(_mm256_permute_pd(d, 0x5), conj);  // (di, -dr)
  const double* w4 = pairs + 4 * (k - 1);
  const __m256d wr = _mm256_load_pd(w4), wi = _mm256_load_pd(w4 + 4);  // (sin, -sin): (-wi, wi) with wi = -sin
  const __m256d w = _mm256_add_pd(_mm256_mul_pd(wr, o), _mm256_mul_pd(wi, _mm256_permute_pd(o, 0x5)));
  return _mm256_add_pd(e, w);
}

// split_bins for k = 1.. with 256-bit vectors, two pairs at a time and then
// a pair; answers the next k.
__attribute__((target("avx"))) int split_pairs_avx(const double* z, int n, const double* pairs, double* re,
                                                   double* im) {
  int k = 1;
#pragma GCC unroll 2
  for (; k + 3 < n; k += 4) {
    const __m256d x = split_pair_avx(z, n, pairs, k), y = split_pair_avx(z, n, pairs, k + 2);
    // (re, im) of k, k + 2 and of k + 1, k + 3, then the parts gathered.
    const __m256d a = _mm256_permute2f128_pd(x, y, 0x20), b = _mm256_permute2f128_pd(x, y, 0x31);
    _mm256_storeu_pd(re + k, _mm256_unpacklo_pd(a, b));
    _mm256_storeu_pd(im + k, _mm256_unpackhi_pd(a, b));
  }
  for (; k + 1 < n; k += 2) {
    const __m256d x = split_pair_avx(z, n, pairs, k);
    const __m128d lo = _mm256_castpd256_pd128(x), hi = _mm256_extractf128_pd(x, 1);
    _mm_storeu_pd(re + k, _mm_unpacklo_pd(lo, hi));
    _mm_storeu_pd(im + k, _mm_unpackhi_pd(lo, hi));
  }
  return k;
}
#endif

// The split step of a real transform of 2n samples (n = 128 or 256) from
// the n-point complex transform z of its even/odd pairs, into the bins
// 0..n: E = (Z(k) + conj Z(n-k)) / 2, O = (Z(k) - conj Z(n-k)) / 2i,
// X(k) = E + w O with w = e^(-pi i k / n) (-1 at k = n), from cos and sin of
// pi k / n.
void split_bins(const TransformTables& t, const double* z, int n, double* re, double* im) {
  const double* cosv = n == kHalf ? t.cos256 : t.cos128;
  const double* sinv = n == kHalf ? t.sin256 : t.sin128;
  // The ends pair with themselves: X(0) = zr + zi, X(n) = zr - zi.
  re[0] = z[0] + z[1];
  re[n] = z[0] - z[1];
  int k = 1;
#if defined(__x86_64__)
  if (wide_lanes()) k = split_pairs_avx(z, n, n == kHalf ? t.split256 : t.split128, re, im);
#endif
#if defined(__SSE2__)
  const __m128d half = _mm_set1_pd(0.5), conj = _mm_set_pd(-0.0, 0.0);
  for (; k < n; ++k) {
    const __m128d za = _mm_load_pd(z + 2 * k);
    const __m128d zb = _mm_xor_pd(_mm_load_pd(z + 2 * (n - k)), conj);
    const __m128d e = _mm_mul_pd(half, _mm_add_pd(za, zb));
    const __m128d d = _mm_mul_pd(half, _mm_sub_pd(za, zb));
    const __m128d o = _mm_xor_pd(_mm_shuffle_pd(d, d, 1), conj);  // (di, -dr)
    const double wr = cosv[k], wi = -sinv[k];
    // (-wi) oi is exactly -(wi oi), so this rounds as the scalar form.
    const __m128d w = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(wr), o),
                                 _mm_mul_pd(_mm_set_pd(wi, -wi), _mm_shuffle_pd(o, o, 1)));
    const __m128d x = _mm_add_pd(e, w);
    _mm_storel_pd(re + k, x);
    _mm_storeh_pd(im + k, x);
  }
#else
  for (; k < n; ++k) {
    const double ar = z[2 * k], ai = z[2 * k + 1];
    const double br = z[2 * (n - k)], bi = -z[2 * (n - k) + 1];  // conj Z(n - k)
    const double er = 0.5 * (ar + br), ei = 0.5 * (ai + bi);
    const double dr = 0.5 * (ar - br), di = 0.5 * (ai - bi);
    const double or_ = di, oi = -dr;
    const double wr = cosv[k], wi = -sinv[k];
    re[k] = er + (wr * or_ - wi * oi);
    im[k] = ei + (wr * oi + wi * or_);
  }
#endif
  im[0] = 0.0;
  im[n] = 0.0;
}

// Bins 0..128 of the 256-point real transform of x (256 values, 16-byte
// aligned, overwritten), its samples written at place128 (bit-reversed
// order of the pairs).
void half_real_transform(const TransformTables& t, double* x, double* re, double* im) {
  complex_transform(t, x, kHalf / 2, true);
  split_bins(t, x, kHalf / 2, re, im);
}

}  // namespace

void real_transform_bins(double* re, double* im) {
  const TransformTables& t = transform_tables();
  // Even samples as real parts, odd samples as imaginary parts of a
  // 256-point complex sequence: z[2n], z[2n + 1] are its real and imaginary
  // parts, which is how the samples already lie.
  alignas(16) double z[kPoints];
  std::memcpy(z, re, sizeof(z));
  complex_transform(t, z, kHalf);
  split_bins(t, z, kHalf, re, im);
}

void taps_transform_bins(const float* taps, double* re, double* im) {
  const TransformTables& t = transform_tables();
#if defined(__SSE2__)
  // The taps are the first 129 of 512 samples, so of the 256 complex points
  // only 0..64 are not zero, and in bit-reversed order they lie at the
  // multiples of four (point 64 at 2). A group of four whose first point
  // alone is not zero leaves the first pass with that point in all four
  // places (x + 0 and x - 0 are x; a zero's sign cannot reach a bin's
  // power), so only the first group goes through it.
  alignas(16) double z[kPoints] = {};
  for (int m = 0; m <= 64; ++m) {
    const int at = t.place256[m];
    z[at] = 2 * m < kTaps ? taps[2 * m] : 0.0;
    z[at + 1] = 2 * m + 1 < kTaps ? taps[2 * m + 1] : 0.0;
  }
  for (int g = 4; g < kHalf; g += 4) {
    double* p = z + 2 * g;
    p[2] = p[4] = p[6] = p[0];
    p[3] = p[5] = p[7] = p[1];
  }
  complex_transform(t, z, kHalf, true, kHalf, 4);
  split_bins(t, z, kHalf, re, im);
#else
  alignas(16) double x[kPoints] = {};
  for (int n = 0; n < kTaps; ++n) x[n] = taps[n];
  std::memcpy(re, x, sizeof(x));
  real_transform_bins(re, im);
#endif
}

void real_transform(double* re, double* im) {
  real_transform_bins(re, im);
  for (int k = 1; k < kHalf; ++k) {
    re[kPoints - k] = re[k];
    im[kPoints - k] = -im[k];
  }
}

#if defined(__x86_64__)
namespace {

// The four lanes in reverse order.
__attribute__((target("avx"))) inline __m256d reversed(__m256d v) {
  return _mm256_permute_pd(_mm256_permute2f128_pd(v, v, 1), 0x5);
}

// The split step undone for bins k..k+3 at a time with 256-bit vectors, lane
// by lane the operations of the SSE2 form in inverse_real_transform;
// answers the next k.
__attribute__((target("avx"))) int unsplit_quads_avx(const TransformTables& t, const double* re, const double* im,
                                                     double* z) {
  const __m256d negate = _mm256_set1_pd(-0.0);
  int k = 0;
#pragma GCC unroll 4
  for (; k < kHalf; k += 4) {
    const int m = kHalf - k;  // the mirrors of k..k+3 are m..m-3
    const __m256d ar = _mm256_loadu_pd(re + k), ai = _mm256_loadu_pd(im + k);
    const __m256d br = reversed(_mm256_loadu_pd(re + m - 3));
    const __m256d bi = _mm256_xor_pd(reversed(_mm256_loadu_pd(im + m - 3)), negate);
    const __m256d sr = _mm256_add_pd(ar, br), si = _mm256_add_pd(ai, bi);
    const __m256d dr = _mm256_sub_pd(ar, br), di = _mm256_sub_pd(ai, bi);
    const __m256d c = _mm256_loadu_pd(t.cos256 + k), sn = _mm256_loadu_pd(t.sin256 + k);
    const __m256d tr = _mm256_sub_pd(_mm256_mul_pd(c, dr), _mm256_mul_pd(sn, di));
    const __m256d ti = _mm256_add_pd(_mm256_mul_pd(c, di), _mm256_mul_pd(sn, dr));
    const __m256d zr = _mm256_sub_pd(sr, ti), zi = _mm256_xor_pd(_mm256_add_pd(si, tr), negate);
    const __m256d even = _mm256_unpacklo_pd(zr, zi), odd = _mm256_unpackhi_pd(zr, zi);
    _mm_store_pd(z + t.place256[k], _mm256_castpd256_pd128(even));
    _mm_store_pd(z + t.place256[k + 1], _mm256_castpd256_pd128(odd));
    _mm_store_pd(z + t.place256[k + 2], _mm256_extractf128_pd(even, 1));
    _mm_store_pd(z + t.place256[k + 3], _mm256_extractf128_pd(odd, 1));
  }
  return k;
}

// The samples from the conjugated transform, four at a time: the real parts
// as they are and the imaginary parts negated; answers the samples done.
__attribute__((target("avx"))) int conjugates_avx(const double* z, int samples, double* out) {
  const __m256d conj = _mm256_setr_pd(0.0, -0.0, 0.0, -0.0);
  int n = 0;
#pragma GCC unroll 4
  for (; n + 4 <= samples; n += 4) _mm256_storeu_pd(out + n, _mm256_xor_pd(_mm256_loadu_pd(z + n), conj));
  return n;
}

}  // namespace
#endif

void inverse_real_transform(const double* re, const double* im, double* out, int samples) {
  const TransformTables& t = transform_tables();
  // The split step undone: with X(k) the bins and X(256 - k)* their
  // mirror, Z(k) = (X(k) + X(256-k)*) + i e^(2 pi i k / 512) (X(k) - X(256-k)*)
  // is twice the transform of x(2n) + i x(2n + 1); its inverse, taken as the
  // conjugate of the forward transform of the conjugate, gives the samples.
  alignas(16) double z[kPoints];
  int k = 0;
#if defined(__x86_64__)
  if (wide_lanes()) k = unsplit_quads_avx(t, re, im, z);
#endif
#if defined(__SSE2__)
  // Two bins at a time, each lane with the scalar operations below.
  const __m128d negate = _mm_set1_pd(-0.0);
  for (; k < kHalf; k += 2) {
    const int m = kHalf - k;  // the mirrors of k and k + 1 are m and m - 1
    const __m128d ar = _mm_loadu_pd(re + k), ai = _mm_loadu_pd(im + k);
    const __m128d mr = _mm_loadu_pd(re + m - 1), mi = _mm_loadu_pd(im + m - 1);
    const __m128d br = _mm_shuffle_pd(mr, mr, 1);
    const __m128d bi = _mm_xor_pd(_mm_shuffle_pd(mi, mi, 1), negate);
    const __m128d sr = _mm_add_pd(ar, br), si = _mm_add_pd(ai, bi);
    const __m128d dr = _mm_sub_pd(ar, br), di = _mm_sub_pd(ai, bi);
    const __m128d c = _mm_loadu_pd(t.cos256 + k), sn = _mm_loadu_pd(t.sin256 + k);
    const __m128d tr = _mm_sub_pd(_mm_mul_pd(c, dr), _mm_mul_pd(sn, di));
    const __m128d ti = _mm_add_pd(_mm_mul_pd(c, di), _mm_mul_pd(sn, dr));
    const __m128d zr = _mm_sub_pd(sr, ti), zi = _mm_xor_pd(_mm_add_pd(si, tr), negate);
    _mm_store_pd(z + t.place256[k], _mm_unpacklo_pd(zr, zi));
    _mm_store_pd(z + t.place256[k + 1], _mm_unpackhi_pd(zr, zi));
  }
#endif
  for (; k < kHalf; ++k) {
    const int m = kHalf - k;
    const double ar = re[k], ai = im[k];
    const double br = re[m], bi = -im[m];
    const double sr = ar + br, si = ai + bi;
    const double dr = ar - br, di = ai - bi;
    const double c = t.cos256[k], sn = t.sin256[k];
    const double tr = c * dr - sn * di, ti = c * di + sn * dr;
    z[t.place256[k]] = sr - ti;
    z[t.place256[k] + 1] = -(si + tr);
  }
  complex_transform(t, z, kHalf, true, (samples + 1) / 2);  // z was written in bit-reversed order
  int n = 0;
#if defined(__x86_64__)
  if (wide_lanes()) n = conjugates_avx(z, samples, out);
#endif
#pragma GCC unroll 4
  for (; n < samples; n += 2) {
    out[n] = z[n];
    out[n + 1] = -z[n + 1];
  }
}

namespace {

#if defined(__SSE2__)
// The kernel's series are as long as its taps need: the taps end as
// floats (24 bits), and a logarithm or rotation within 2e-11 moves a tap by
// far less than its rounding. The logarithm's series in s^2 (below) stops
// at s^11, the sine's at r^11 and the cosine's at r^12.
constexpr int kLogTop = 11;
constexpr double kSin[5] = {-1.0 / 6.0, 1.0 / 120.0, -1.0 / 5040.0, 1.0 / 362880.0, -1.0 / 39916800.0};
constexpr double kCos[6] = {-1.0 / 2.0,    1.0 / 24.0,        -1.0 / 720.0,
                            1.0 / 40320.0, -1.0 / 3628800.0,  1.0 / 479001600.0};

// Natural logarithm of two positive normal doubles: x = 2^e m with m in
// [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s) with s = (m - 1) / (m + 1),
// |s| < 0.172, by its series up to s^11 (the rest is below 2e-11), and
// e ln 2 added in two parts. In plain arithmetic, so the same bits on every
// x86-64.
inline __m128d log_pair(__m128d x) {
  const __m128i bits = _mm_castpd_si128(x);
  __m128i e = _mm_sub_epi64(_mm_srli_epi64(bits, 52), _mm_set1_epi64x(1023));
  __m128d m = _mm_castsi128_pd(_mm_or_si128(_mm_and_si128(bits, _mm_set1_epi64x(0x000fffffffffffffll)),
                                            _mm_set1_epi64x(0x3ff0000000000000ll)));
  const __m128d big = _mm_cmpge_pd(m, _mm_set1_pd(std::numbers::sqrt2));
  m = _mm_mul_pd(m, _mm_or_pd(_mm_and_pd(big, _mm_set1_pd(0.5)), _mm_andnot_pd(big, _mm_set1_pd(1.0))));
  e = _mm_sub_epi64(e, _mm_castpd_si128(big));  // all ones is -1
  const __m128d ed = _mm_cvtepi32_pd(_mm_shuffle_epi32(e, _MM_SHUFFLE(3, 1, 2, 0)));
  const __m128d one = _mm_set1_pd(1.0);
  const __m128d s = _mm_div_pd(_mm_sub_pd(m, one), _mm_add_pd(m, one));
  const __m128d s2 = _mm_mul_pd(s, s);
  __m128d p = _mm_set1_pd(1.0 / kLogTop);
#pragma GCC unroll 5
  for (int i = kLogTop - 2; i >= 1; i -= 2) p = _mm_add_pd(_mm_mul_pd(p, s2), _mm_set1_pd(1.0 / i));
  const __m128d lm = _mm_mul_pd(_mm_add_pd(s, s), p);
  // ln 2 in two parts; the first has its low bits clear, so e times it is exact.
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  return _mm_add_pd(_mm_mul_pd(ed, _mm_set1_pd(kLn2High)), _mm_add_pd(lm, _mm_mul_pd(ed, _mm_set1_pd(kLn2Low))));
}

// Sine and cosine of two doubles of moderate size: x = n pi/2 + r with
// |r| <= pi/4 (pi/2 taken in three parts), Taylor series to r^11 and r^12
// (the next terms are below 1e-11), then the quadrant n mod 4 swaps and
// negates.
inline void sincos_pair(__m128d x, __m128d* sin_out, __m128d* cos_out) {
  constexpr double kPio2a = 1.57079632673412561417e+00;
  constexpr double kPio2b = 6.07710050630396597660e-11;
  constexpr double kPio2c = 2.02226624879595063154e-21;
  const __m128i n = _mm_cvtpd_epi32(_mm_mul_pd(x, _mm_set1_pd(2.0 / std::numbers::pi)));
  const __m128d nd = _mm_cvtepi32_pd(n);
  __m128d r = _mm_sub_pd(x, _mm_mul_pd(nd, _mm_set1_pd(kPio2a)));
  r = _mm_sub_pd(r, _mm_mul_pd(nd, _mm_set1_pd(kPio2b)));
  r = _mm_sub_pd(r, _mm_mul_pd(nd, _mm_set1_pd(kPio2c)));
  const __m128d r2 = _mm_mul_pd(r, r);
  __m128d ps = _mm_set1_pd(kSin[4]);
#pragma GCC unroll 4
  for (int i = 3; i >= 0; --i) ps = _mm_add_pd(_mm_mul_pd(ps, r2), _mm_set1_pd(kSin[i]));
  const __m128d sn = _mm_add_pd(r, _mm_mul_pd(_mm_mul_pd(r, r2), ps));
  __m128d pc = _mm_set1_pd(kCos[5]);
#pragma GCC unroll 5
  for (int i = 4; i >= 0; --i) pc = _mm_add_pd(_mm_mul_pd(pc, r2), _mm_set1_pd(kCos[i]));
  const __m128d cs = _mm_add_pd(_mm_set1_pd(1.0), _mm_mul_pd(r2, pc));
  // Quadrant: n odd swaps sine and cosine; bit 1 of n negates the sine,
  // bit 1 of n + 1 the cosine.
  const __m128i nn = _mm_shuffle_epi32(n, _MM_SHUFFLE(1, 1, 0, 0));
  const __m128i one = _mm_set1_epi32(1), two = _mm_set1_epi32(2);
  const __m128d swap = _mm_castsi128_pd(_mm_cmpeq_epi32(_mm_and_si128(nn, one), one));
  const __m128d sin_sign = _mm_castsi128_pd(_mm_slli_epi64(_mm_and_si128(nn, two), 62));
  const __m128d cos_sign = _mm_castsi128_pd(_mm_slli_epi64(_mm_and_si128(_mm_add_epi32(nn, one), two), 62));
  *sin_out = _mm_xor_pd(_mm_or_pd(_mm_and_pd(swap, cs), _mm_andnot_pd(swap, sn)), sin_sign);
  *cos_out = _mm_xor_pd(_mm_or_pd(_mm_and_pd(swap, sn), _mm_andnot_pd(swap, cs)), cos_sign);
}
#endif

#if defined(__x86_64__)
// log_pair for four values with 256-bit vectors: the exponent is taken a
// half at a time with the SSE2 integer operations, the rest lane by lane
// the operations of log_pair.
__attribute__((target("avx"))) inline __m256d log_quad(__m256d x) {
  auto exponent = [](__m128d h) {
    const __m128i e = _mm_sub_epi64(_mm_srli_epi64(_mm_castpd_si128(h), 52), _mm_set1_epi64x(1023));
    return _mm_cvtepi32_pd(_mm_shuffle_epi32(e, _MM_SHUFFLE(3, 1, 2, 0)));
  };
  __m256d ed = _mm256_insertf128_pd(_mm256_castpd128_pd256(exponent(_mm256_castpd256_pd128(x))),
                                    exponent(_mm256_extractf128_pd(x, 1)), 1);
  __m256d m = _mm256_or_pd(_mm256_and_pd(x, _mm256_castsi256_pd(_mm256_set1_epi64x(0x000fffffffffffffll))),
                           _mm256_castsi256_pd(_mm256_set1_epi64x(0x3ff0000000000000ll)));
  const __m256d big = _mm256_cmp_pd(m, _mm256_set1_pd(std::numbers::sqrt2), _CMP_GE_OQ);
  m = _mm256_mul_pd(m, _mm256_or_pd(_mm256_and_pd(big, _mm256_set1_pd(0.5)), _mm256_andnot_pd(big, _mm256_set1_pd(1.0))));
  ed = _mm256_add_pd(ed, _mm256_and_pd(big, _mm256_set1_pd(1.0)));
  const __m256d one = _mm256_set1_pd(1.0);
  const __m256d s = _mm256_div_pd(_mm256_sub_pd(m, one), _mm256_add_pd(m, one));
  const __m256d s2 = _mm256_mul_pd(s, s);
  __m256d p = _mm256_set1_pd(1.0 / kLogTop);
#pragma GCC unroll 5
  for (int i = kLogTop - 2; i >= 1; i -= 2) p = _mm256_add_pd(_mm256_mul_pd(p, s2), _mm256_set1_pd(1.0 / i));
  const __m256d lm = _mm256_mul_pd(_mm256_add_pd(s, s), p);
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  return _mm256_add_pd(_mm256_mul_pd(ed, _mm256_set1_pd(kLn2High)),
                       _mm256_add_pd(lm, _mm256_mul_pd(ed, _mm256_set1_pd(kLn2Low))));
}

// sincos_pair for four values: n rounded to nearest even as the conversion
// does, its quadrant n mod 4 found in floating point.
__attribute__((target("avx"))) inline void sincos_quad(__m256d x, __m256d* sin_out, __m256d* cos_out) {
  constexpr double kPio2a = 1.57079632673412561417e+00;
  constexpr double kPio2b = 6.07710050630396597660e-11;
  constexpr double kPio2c = 2.02226624879595063154e-21;
  const __m256d nd = _mm256_round_pd(_mm256_mul_pd(x, _mm256_set1_pd(2.0 / std::numbers::pi)),
                                     _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  __m256d r = _mm256_sub_pd(x, _mm256_mul_pd(nd, _mm256_set1_pd(kPio2a)));
  r = _mm256_sub_pd(r, _mm256_mul_pd(nd, _mm256_set1_pd(kPio2b)));
  r = _mm256_sub_pd(r, _mm256_mul_pd(nd, _mm256_set1_pd(kPio2c)));
  const __m256d r2 = _mm256_mul_pd(r, r);
  __m256d ps = _mm256_set1_pd(kSin[4]);
#pragma GCC unroll 4
  for (int i = 3; i >= 0; --i) ps = _mm256_add_pd(_mm256_mul_pd(ps, r2), _mm256_set1_pd(kSin[i]));
  const __m256d sn = _mm256_add_pd(r, _mm256_mul_pd(_mm256_mul_pd(r, r2), ps));
  __m256d pc = _mm256_set1_pd(kCos[5]);
#pragma GCC unroll 5
  for (int i = 4; i >= 0; --i) pc = _mm256_add_pd(_mm256_mul_pd(pc, r2), _mm256_set1_pd(kCos[i]));
  const __m256d cs = _mm256_add_pd(_mm256_set1_pd(1.0), _mm256_mul_pd(r2, pc));
  const __m256d q = _mm256_sub_pd(nd, _mm256_mul_pd(_mm256_set1_pd(4.0),
                                                    _mm256_floor_pd(_mm256_mul_pd(nd, _mm256_set1_pd(0.25)))));
  const __m256d q1 = _mm256_cmp_pd(q, _mm256_set1_pd(1.0), _CMP_EQ_OQ);
  const __m256d q2 = _mm256_cmp_pd(q, _mm256_set1_pd(2.0), _CMP_EQ_OQ);
  const __m256d q3 = _mm256_cmp_pd(q, _mm256_set1_pd(3.0), _CMP_EQ_OQ);
  const __m256d swap = _mm256_or_pd(q1, q3);
  const __m256d minus = _mm256_set1_pd(-0.0);
  const __m256d sin_sign = _mm256_and_pd(_mm256_or_pd(q2, q3), minus);
  const __m256d cos_sign = _mm256_and_pd(_mm256_or_pd(q1, q2), minus);
  // The choice by masks (a blend of a comparison's mask is turned into
  // branches lane by lane by the compiler).
  *sin_out = _mm256_xor_pd(_mm256_or_pd(_mm256_and_pd(swap, cs), _mm256_andnot_pd(swap, sn)), sin_sign);
  *cos_out = _mm256_xor_pd(_mm256_or_pd(_mm256_and_pd(swap, sn), _mm256_andnot_pd(swap, cs)), cos_sign);
}

// The kernel's logarithms and rotations with them. A tract fit's gains are
// exactly 1 above the classic band (most of the bins at the higher rates),
// so four unit magnitudes give their zeros without the series.
__attribute__((target("avx"))) inline __m256d log_or_zero(__m256d m) {
  const __m256d unit = _mm256_cmp_pd(m, _mm256_set1_pd(1.0), _CMP_EQ_OQ);
  if (_mm256_movemask_pd(unit) == 0xF) return _mm256_setzero_pd();
  return _mm256_andnot_pd(unit, log_quad(m));
}

// The logarithms of bins from..259.
__attribute__((target("avx"))) void logs_avx(const double* mag, double* logs, int from) {
  for (int k = from; k < kBins + 3; k += 4) _mm256_storeu_pd(logs + k, log_or_zero(_mm256_loadu_pd(mag + k)));
}

// The floored magnitudes and their logarithms, four at a time in one pass;
// answers the next bin.
__attribute__((target("avx"))) int floored_logs_avx(const double* work, double* mag, double* logs) {
  int k = 0;
#pragma GCC unroll 4
  for (; k + 4 <= kBins; k += 4) {
    const __m256d m = _mm256_max_pd(_mm256_set1_pd(1e-12), _mm256_loadu_pd(work + k));
    _mm256_storeu_pd(mag + k, m);
    _mm256_storeu_pd(logs + k, log_or_zero(m));
  }
  return k;
}

__attribute__((target("avx"))) void rotations_avx(const double* mag, const double* phase, double* hr, double* hi) {
#pragma GCC unroll 4
  for (int k = 0; k < kBins + 3; k += 4) {
    __m256d sn, cs;
    sincos_quad(_mm256_loadu_pd(phase + k), &sn, &cs);
    const __m256d m = _mm256_loadu_pd(mag + k);
    _mm256_storeu_pd(hr + k, _mm256_mul_pd(m, cs));
    _mm256_storeu_pd(hi + k, _mm256_mul_pd(m, sn));
  }
}
#endif

}  // namespace

#if defined(__x86_64__)
namespace {

// Lane q of v stored at p[at[q]], for scattered places.
__attribute__((target("avx"))) inline void scatter4(double* p, const uint8_t* at, int i0, int i1, int i2, int i3,
                                                    __m256d v) {
  const __m128d lo = _mm256_castpd256_pd128(v), hi = _mm256_extractf128_pd(v, 1);
  _mm_storel_pd(p + at[i0], lo);
  _mm_storeh_pd(p + at[i1], lo);
  _mm_storel_pd(p + at[i2], hi);
  _mm_storeh_pd(p + at[i3], hi);
}

// The cepstrum's input for j = 1.. four at a time with their mirrors (see
// causal_kernel), lane by lane the operations of the two-lane form and the
// sum of odd taken in order; answers the next j.
__attribute__((target("avx"))) int cepstrum_input_avx(const TransformTables& t, const double* logs, double* u,
                                                      double* odd) {
  const uint8_t* at = t.place128;
  // The sum is held in a register: through the pointer it would be stored
  // and loaded again around every store to u, which may alias it.
  double sum = *odd;
  int j = 1;
  for (; j + 3 < kHalf / 2; j += 4) {
    const __m256d x = _mm256_loadu_pd(logs + j), y = reversed(_mm256_loadu_pd(logs + kHalf - j - 3));
    const __m256d a = _mm256_mul_pd(_mm256_set1_pd(0.5), _mm256_add_pd(x, y)), b = _mm256_sub_pd(x, y);
    const __m256d sb = _mm256_mul_pd(_mm256_loadu_pd(t.sin256 + j), b);
    scatter4(u, at, j, j + 1, j + 2, j + 3, _mm256_sub_pd(a, sb));
    scatter4(u, at, kHalf - j, kHalf - j - 1, kHalf - j - 2, kHalf - j - 3, _mm256_add_pd(a, sb));
    alignas(32) double cb[4];
    _mm256_store_pd(cb, _mm256_mul_pd(_mm256_loadu_pd(t.cos256 + j), b));
    sum += cb[0];
    sum += cb[1];
    sum += cb[2];
    sum += cb[3];
  }
  *odd = sum;
  return j;
}

// The sine transform's input for j = 1.. four at a time (see causal_kernel),
// lane by lane the operations of the two-lane form; answers the next j.
__attribute__((target("avx"))) int phase_input_avx(const TransformTables& t, const double* cep, double fold_by,
                                                   double* u) {
  const uint8_t* at = t.place128;
  const __m256d fold = _mm256_set1_pd(fold_by);
  int j = 1;
  for (; j + 3 < kHalf / 2; j += 4) {
    const __m256d y1 = _mm256_mul_pd(_mm256_loadu_pd(cep + j), fold);
    const __m256d y2 = _mm256_mul_pd(reversed(_mm256_loadu_pd(cep + kHalf - j - 3)), fold);
    const __m256d a = _mm256_mul_pd(_mm256_loadu_pd(t.sin256 + j), _mm256_add_pd(y1, y2));
    const __m256d b = _mm256_mul_pd(_mm256_set1_pd(0.5), _mm256_sub_pd(y1, y2));
    scatter4(u, at, j, j + 1, j + 2, j + 3, _mm256_add_pd(a, b));
    scatter4(u, at, kHalf - j, kHalf - j - 1, kHalf - j - 2, kHalf - j - 3, _mm256_sub_pd(a, b));
  }
  return j;
}

// The phase's bins from the sine transform's bins, four pairs at a time:
// phase[2 m] = im[m] and phase[2 m + 1] = -sums[m] for m = 0..kHalf/2 - 1,
// the negation a flip of the sign bit, as the scalar form's.
__attribute__((target("avx"))) void phase_bins_avx(const double* im, const double* sums, double* phase) {
  const __m256d negate = _mm256_set1_pd(-0.0);
#pragma GCC unroll 4
  for (int m = 0; m < kHalf / 2; m += 4) {
    const __m256d e = _mm256_loadu_pd(im + m), o = _mm256_xor_pd(_mm256_loadu_pd(sums + m), negate);
    const __m256d lo = _mm256_unpacklo_pd(e, o), hi = _mm256_unpackhi_pd(e, o);
    _mm256_storeu_pd(phase + 2 * m, _mm256_permute2f128_pd(lo, hi, 0x20));
    _mm256_storeu_pd(phase + 2 * m + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
  }
}

// The first taps scaled and windowed, four at a time, as the two-lane form
// does; answers the next tap.
__attribute__((target("avx"))) int window_taps_avx(double* work, const double* window, double scale, float* taps) {
  int n = 0;
  for (; n + 4 <= kTaps; n += 4) {
    const __m256d h = _mm256_mul_pd(_mm256_loadu_pd(work + n), _mm256_set1_pd(scale));
    _mm256_storeu_pd(work + n, h);
    _mm_storeu_ps(taps + n, _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_loadu_pd(window + n), h)));
  }
  return n;
}

}  // namespace
#endif

void causal_kernel(kavro_rate_transfer_state* record, double* work, int normalise) {
  const TransformTables& t = transform_tables();
  constexpr int kQuarter = kHalf / 2;
  // Floored magnitudes and their logarithms (one spare slot for the pairs);
  // a magnitude of exactly 1 contributes an exact 0 so that flat grids give
  // exact impulses.
  constexpr int kPadded = kBins + 3;  // room for groups of four
  alignas(16) double mag[kPadded], logs[kPadded];
  int floored = 0;
#if defined(__x86_64__)
  if (wide_lanes()) floored = floored_logs_avx(work, mag, logs);
  const int logged = floored;
#endif
#if defined(__SSE2__)
  // max(1e-12, x) keeps x when x is not a number, as std::max(x, 1e-12) does.
#pragma GCC unroll 4
  for (; floored + 2 <= kBins; floored += 2)
    _mm_store_pd(mag + floored, _mm_max_pd(_mm_set1_pd(1e-12), _mm_loadu_pd(work + floored)));
#endif
  for (; floored < kBins; ++floored) mag[floored] = std::max(work[floored], 1e-12);
  for (int k = kBins; k < kPadded; ++k) mag[k] = 1.0;
#if defined(__x86_64__)
  const bool avx = wide_lanes();
  if (avx) logs_avx(mag, logs, logged);
#else
  const bool avx = false;
#endif
  (void)avx;
#if defined(__SSE2__)
  for (int k = 0; k < kBins && !avx; k += 2) {
    const __m128d m = _mm_load_pd(mag + k);
    const __m128d unit = _mm_cmpeq_pd(m, _mm_set1_pd(1.0));
    _mm_store_pd(logs + k, _mm_movemask_pd(unit) == 0x3 ? _mm_setzero_pd() : _mm_andnot_pd(unit, log_pair(m)));
  }
#else
  for (int k = 0; k < kBins; ++k) logs[k] = mag[k] == 1.0 ? 0.0 : std::log(mag[k]);
#endif

  // The real cepstrum of the evenly extended log magnitude L is the cosine
  // transform C(n) = L(0)/2 + (-1)^n L(256)/2 + sum over j = 1..255 of
  // L(j) cos(pi j n / 256) (half the 512-point transform), taken from a
  // 256-point real transform of u(j) = (L(j) + L(256-j))/2 -
  // sin(pi j / 256) (L(j) - L(256-j)): its real parts are the even C(2m),
  // its imaginary parts the differences C(2m-1) - C(2m+1).
  alignas(16) double u[kHalf];
  double ure[kQuarter + 1], uim[kQuarter + 1];
  double cep[kHalf + 1];
  const uint8_t* at = t.place128;
  u[at[0]] = 0.5 * (logs[0] + logs[kHalf]);
  u[at[kQuarter]] = logs[kQuarter];
  double odd = 0.5 * (logs[0] - logs[kHalf]);
  int j = 1;
#if defined(__x86_64__)
  if (avx) j = cepstrum_input_avx(t, logs, u, &odd);
#endif
#if defined(__SSE2__)
  // j and j + 1 with their mirrors on two lanes, the sum of odd taken in
  // order.
#pragma GCC unroll 4
  for (; j + 1 < kQuarter; j += 2) {
    const __m128d x = _mm_loadu_pd(logs + j), mirror = _mm_loadu_pd(logs + kHalf - j - 1);
    const __m128d y = _mm_shuffle_pd(mirror, mirror, 1);
    const __m128d a = _mm_mul_pd(_mm_set1_pd(0.5), _mm_add_pd(x, y)), b = _mm_sub_pd(x, y);
    const __m128d sb = _mm_mul_pd(_mm_loadu_pd(t.sin256 + j), b);
    const __m128d lo = _mm_sub_pd(a, sb), hi = _mm_add_pd(a, sb);
    _mm_storel_pd(u + at[j], lo);
    _mm_storeh_pd(u + at[j + 1], lo);
    _mm_storel_pd(u + at[kHalf - j], hi);
    _mm_storeh_pd(u + at[kHalf - j - 1], hi);
    const __m128d cb = _mm_mul_pd(_mm_loadu_pd(t.cos256 + j), b);
    odd += _mm_cvtsd_f64(cb);
    odd += _mm_cvtsd_f64(_mm_unpackhi_pd(cb, cb));
  }
#endif
  for (; j < kQuarter; ++j) {
    const double a = 0.5 * (logs[j] + logs[kHalf - j]), b = logs[j] - logs[kHalf - j];
    u[at[j]] = a - t.sin256[j] * b;
    u[at[kHalf - j]] = a + t.sin256[j] * b;
    odd += t.cos256[j] * b;
  }
  half_real_transform(t, u, ure, uim);
  cep[0] = ure[0];
  cep[1] = odd;
#pragma GCC unroll 4
  for (int m = 1; m < kQuarter; ++m) {
    cep[2 * m] = ure[m];
    cep[2 * m + 1] = cep[2 * m - 1] - uim[m];
  }
  cep[kHalf] = ure[kQuarter];

  // Folded to the causal cepstrum c'(n) = C(n) / 128 for n = 1..255 (twice
  // the cepstrum over 512; n = 0 and 256 add nothing to the phase), whose
  // transform has the phase phi(k) = -S(k), S(k) = sum over n of
  // c'(n) sin(pi n k / 256): a sine transform, from a 256-point real
  // transform of u(j) = sin(pi j / 256) (y(j) + y(256-j)) + (y(j) - y(256-j))/2
  // whose imaginary parts are -S(2m) and real parts S(2m+1) - S(2m-1).
  constexpr double kFold = 1.0 / 128.0;
  u[at[0]] = 0.0;
  u[at[kQuarter]] = 2.0 * cep[kQuarter] * kFold;
  j = 1;
#if defined(__x86_64__)
  if (avx) j = phase_input_avx(t, cep, kFold, u);
#endif
#if defined(__SSE2__)
#pragma GCC unroll 4
  for (; j + 1 < kQuarter; j += 2) {
    const __m128d fold = _mm_set1_pd(kFold);
    const __m128d y1 = _mm_mul_pd(_mm_loadu_pd(cep + j), fold);
    const __m128d mirror = _mm_loadu_pd(cep + kHalf - j - 1);
    const __m128d y2 = _mm_mul_pd(_mm_shuffle_pd(mirror, mirror, 1), fold);
    const __m128d a = _mm_mul_pd(_mm_loadu_pd(t.sin256 + j), _mm_add_pd(y1, y2));
    const __m128d b = _mm_mul_pd(_mm_set1_pd(0.5), _mm_sub_pd(y1, y2));
    const __m128d lo = _mm_add_pd(a, b), hi = _mm_sub_pd(a, b);
    _mm_storel_pd(u + at[j], lo);
    _mm_storeh_pd(u + at[j + 1], lo);
    _mm_storel_pd(u + at[kHalf - j], hi);
    _mm_storeh_pd(u + at[kHalf - j - 1], hi);
  }
#endif
  for (; j < kQuarter; ++j) {
    const double y1 = cep[j] * kFold, y2 = cep[kHalf - j] * kFold;
    const double a = t.sin256[j] * (y1 + y2), b = 0.5 * (y1 - y2);
    u[at[j]] = a + b;
    u[at[kHalf - j]] = a - b;
  }
  half_real_transform(t, u, ure, uim);
  alignas(16) double phase[kPadded];
  double sine = 0.5 * ure[0];
#if defined(__x86_64__)
  if (avx) {
    // The running sums alone on the serial path; their interleave with the
    // even bins, negated, four at a time.
    double sums[kQuarter];
    sums[0] = sine;
#pragma GCC unroll 4
    for (int m = 1; m < kQuarter; ++m) sums[m] = sine += ure[m];
    phase_bins_avx(uim, sums, phase);
  }
#endif
  if (!avx) {
    phase[0] = uim[0];
    phase[1] = -sine;
#pragma GCC unroll 4
    for (int m = 1; m < kQuarter; ++m) {
      sine += ure[m];
      phase[2 * m] = uim[m];
      phase[2 * m + 1] = -sine;
    }
  }
  phase[kHalf] = uim[kQuarter];
  for (int k = kBins; k < kPadded; ++k) phase[k] = 0.0;

  // Minimum-phase spectrum from the floored magnitudes, and its inverse
  // transform.
  alignas(16) double hr[kPadded], hi[kPadded];
#if defined(__x86_64__)
  if (avx) rotations_avx(mag, phase, hr, hi);
#endif
#if defined(__SSE2__)
  for (int k = 0; k < kBins && !avx; k += 2) {
    __m128d sn, cs;
    sincos_pair(_mm_load_pd(phase + k), &sn, &cs);
    const __m128d m = _mm_load_pd(mag + k);
    _mm_store_pd(hr + k, _mm_mul_pd(m, cs));
    _mm_store_pd(hi + k, _mm_mul_pd(m, sn));
  }
#else
  for (int k = 0; k < kBins; ++k) {
    hr[k] = mag[k] * std::cos(phase[k]);
    hi[k] = mag[k] * std::sin(phase[k]);
  }
#endif
  // Only the first 129 samples become taps; the rest of the workspace is
  // left as it was.
  inverse_real_transform(hr, hi, work, kTaps + 1);
  const uint32_t count = record->tap_count == 0 ? 129u : record->tap_count;
  const double* window = count == 129 ? t.window129 : count == 65 ? t.window65 : nullptr;
  // The 1/512 is a power of two, so multiplying by its reciprocal is exact.
  constexpr double kScale = 1.0 / kPoints;
  int n = 0;
#if defined(__x86_64__)
  if (avx && window != nullptr) n = window_taps_avx(work, window, kScale, record->taps_target);
#endif
#if defined(__SSE2__)
#pragma GCC unroll 4
  for (; window != nullptr && n + 2 <= kTaps; n += 2) {
    const __m128d h = _mm_mul_pd(_mm_loadu_pd(work + n), _mm_set1_pd(kScale));
    _mm_storeu_pd(work + n, h);
    const __m128 f = _mm_cvtpd_ps(_mm_mul_pd(_mm_loadu_pd(window + n), h));
    _mm_storel_pi(reinterpret_cast<__m64*>(record->taps_target + n), f);
  }
#endif
  for (; n < kTaps; ++n) {
    work[n] *= kScale;
    const double w = window != nullptr ? window[n] : window_formula(count, n);
    record->taps_target[n] = static_cast<float>(w * work[n]);
  }

  if (normalise) {
    double sum = 0.0;
#pragma GCC unroll 4
    for (int k = 0; k < kTaps; ++k) sum += record->taps_target[k];
    if (std::fabs(sum) > 1e-12) {
      const float s = static_cast<float>(sum);
      int k = 0;
#if defined(__SSE2__)
      for (; k + 4 <= kTaps; k += 4)
        _mm_storeu_ps(record->taps_target + k, _mm_div_ps(_mm_loadu_ps(record->taps_target + k), _mm_set1_ps(s)));
#endif
      for (; k < kTaps; ++k) record->taps_target[k] /= s;
    }
  }
}

}  // namespace kavro::transfer
