// The transfer record: the per-sample FIR with its tap ramp, and the tract
// fit that makes the cascade at the output rate sound like the cascade at the
// classic rate.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "Engine/Render/Transfer/transfer_internal.h"
#include "Engine/Render/libm_memo.h"

namespace kavro::transfer {

namespace {

TractGrid g_grids[5][2];

struct Coefficients {
  double a, b, c;
  double aa;  // a squared
};

// The tract gains' exponentials and cosines, kept per thread. They meet
// every formant and bandwidth the rules make at two rates, and the taper
// band's fades, so they take the larger table.
struct TractTag;
constexpr int kTractMemoSlots = 4096;
using TractMemos = kavro::BasicExpCosMemo<kTractMemoSlots>;
TractMemos& tract_memos() { return kavro::exp_cos_memo<TractTag, kTractMemoSlots>(); }

Coefficients resonator(double frequency, double bandwidth, double rate, TractMemos& m) {
  const double r = m.exp(-std::numbers::pi * bandwidth / rate, [](double x) { return std::exp(x); });
  Coefficients k;
  k.b = 2.0 * r * m.cos(2.0 * std::numbers::pi * frequency / rate, [](double x) { return std::cos(x); });
  k.c = -r * r;
  k.a = 1.0 - k.b - k.c;
  k.aa = k.a * k.a;
  return k;
}

// |1 - b z - c z^2|^2 at z = e^(-i w) is k0 + k1 cos w + k2 cos 2w with
// k0 = 1 + b^2 + c^2, k1 = -2 b (1 - c), k2 = -2 c: the squared magnitude of
// a resonator's denominator from two cosines per bin, its a^2 kept apart.
struct Power {
  double k0, k1, k2;
};

Power power(const Coefficients& k) { return {1.0 + k.b * k.b + k.c * k.c, -2.0 * k.b * (1.0 - k.c), -2.0 * k.c}; }

#if defined(__SSE2__)
// The denominator at two bins, floored at 1e-30 (max(1e-30, x) keeps x
// when x is not a number, as std::max(x, 1e-30) does).
inline __m128d denominator_pair(const Power& p, __m128d c1, __m128d c2) {
  const __m128d d = _mm_add_pd(_mm_add_pd(_mm_set1_pd(p.k0), _mm_mul_pd(_mm_set1_pd(p.k1), c1)),
                               _mm_mul_pd(_mm_set1_pd(p.k2), c2));
  return _mm_max_pd(_mm_set1_pd(1e-30), d);
}
#endif

inline double denominator(const Power& p, double c1, double c2) {
  return std::max((p.k0 + p.k1 * c1) + p.k2 * c2, 1e-30);
}

// Denominators on one side of the tract gain's ratio.
struct Factors {
  Power p[10];
  int n = 0;
  void add(const Coefficients& k) { p[n++] = power(k); }
};

#if defined(__x86_64__)
// The denominator at four bins; `k` holds a factor's k0, k1 and k2 on every
// lane.
__attribute__((target("avx"))) inline __m256d denominator_quad(const __m256d* k, __m256d c1, __m256d c2) {
  const __m256d d = _mm256_add_pd(_mm256_add_pd(k[0], _mm256_mul_pd(k[1], c1)), _mm256_mul_pd(k[2], c2));
  return _mm256_max_pd(_mm256_set1_pd(1e-30), d);
}

// x where it is finite, else 1 (x - x is 0 only for a finite x).
__attribute__((target("avx"))) inline __m256d finite_or_one_avx(__m256d x) {
  const __m256d finite = _mm256_cmp_pd(_mm256_sub_pd(x, x), _mm256_setzero_pd(), _CMP_EQ_OQ);
  return _mm256_or_pd(_mm256_and_pd(finite, x), _mm256_andnot_pd(finite, _mm256_set1_pd(1.0)));
}

// The factors of a product that hold still over most refits: the classic
// factors from `classic_from` on, then the output factors from
// `output_from` on.
struct Held {
  const Factors* classic;
  int classic_from;
  const Factors* output;
  int output_from;
};

// The held product at bins 0..end four at a time with 256-bit vectors,
// lane by lane the operations of the SSE2 and plain forms; answers the next
// bin.
__attribute__((target("avx"))) int held_product_avx(const TractGrid* grid, const Held& h, int end, double* row) {
  const int quads = end & ~3;
  for (int k = 0; k < quads; k += 4) _mm256_storeu_pd(row + k, _mm256_set1_pd(1.0));
  // A factor at a time over all the bins: each bin's product takes the
  // factors in the same order as a bin at a time.
  const Factors* sides[2] = {h.classic, h.output};
  const int from[2] = {h.classic_from, h.output_from};
  for (int f = 0; f < 2; ++f) {
    const double* c1 = f == 0 ? grid->classic_re : grid->output_re;
    const double* c2 = f == 0 ? grid->classic_c2 : grid->output_c2;
    for (int i = from[f]; i < sides[f]->n; ++i) {
      const __m256d lanes[3] = {_mm256_set1_pd(sides[f]->p[i].k0), _mm256_set1_pd(sides[f]->p[i].k1),
                                _mm256_set1_pd(sides[f]->p[i].k2)};
#pragma GCC unroll 2
      for (int k = 0; k < quads; k += 4) {
        const __m256d d = denominator_quad(lanes, _mm256_loadu_pd(c1 + k), _mm256_loadu_pd(c2 + k));
        _mm256_storeu_pd(row + k, _mm256_mul_pd(_mm256_loadu_pd(row + k), d));
      }
    }
  }
  return quads;
}

// The squared gains of bins k..below four at a time with 256-bit vectors,
// lane by lane the operations of the SSE2 and plain forms; answers the next
// bin. `Counts` is the number of moving factors on each side when it is
// three on both (the loops then unrolled), 0 when not.
template <int Counts>
__attribute__((target("avx"))) inline int tract_ratio_lanes(const TractGrid* grid, const Factors& over, int over_count,
                                                            const Factors& under, int under_count,
                                                            const double* held_over, const double* held_under,
                                                            double scale, int k, int below, double* work) {
  const int over_n = Counts != 0 ? Counts : over_count, under_n = Counts != 0 ? Counts : under_count;
  const __m256d one = _mm256_set1_pd(1.0);
  // The moving factors' constants on every lane, once for all the bins:
  // over the line the output formants, under it the classic ones.
  __m256d lanes[2][3][3];
  const Factors* sides[2] = {&over, &under};
  const int counts[2] = {over_n, under_n};
  for (int f = 0; f < 2; ++f)
    for (int i = 0; i < counts[f]; ++i) {
      lanes[f][i][0] = _mm256_set1_pd(sides[f]->p[i].k0);
      lanes[f][i][1] = _mm256_set1_pd(sides[f]->p[i].k1);
      lanes[f][i][2] = _mm256_set1_pd(sides[f]->p[i].k2);
    }
  for (; k + 4 <= below; k += 4) {
    const __m256d cc1 = _mm256_loadu_pd(grid->classic_re + k), oc1 = _mm256_loadu_pd(grid->output_re + k);
    const __m256d cc2 = _mm256_loadu_pd(grid->classic_c2 + k), oc2 = _mm256_loadu_pd(grid->output_c2 + k);
    __m256d num = _mm256_set1_pd(scale), d = one;
#pragma GCC unroll 3
    for (int i = 0; i < over_n; ++i) num = _mm256_mul_pd(num, denominator_quad(lanes[0][i], oc1, oc2));
#pragma GCC unroll 3
    for (int i = 0; i < under_n; ++i) d = _mm256_mul_pd(d, denominator_quad(lanes[1][i], cc1, cc2));
    num = _mm256_mul_pd(num, _mm256_loadu_pd(held_over + k));
    d = _mm256_mul_pd(d, _mm256_loadu_pd(held_under + k));
    _mm256_storeu_pd(work + k, finite_or_one_avx(_mm256_sqrt_pd(_mm256_div_pd(num, d))));
  }
  return k;
}

__attribute__((target("avx"))) int tract_ratio_avx(const TractGrid* grid, const Factors& over, int over_n,
                                                    const Factors& under, int under_n, const double* held_over,
                                                    const double* held_under, double scale, int k, int below,
                                                    double* work) {
  if (over_n == 3 && under_n == 3)
    return tract_ratio_lanes<3>(grid, over, 3, under, 3, held_over, held_under, scale, k, below, work);
  return tract_ratio_lanes<0>(grid, over, over_n, under, under_n, held_over, held_under, scale, k, below, work);
}
#endif

// The held product at bins 0..end, every form with the same operations.
void held_product(const TractGrid* grid, const Held& h, int end, double* row) {
  int k = 0;
#if defined(__x86_64__)
  if (wide_lanes()) k = held_product_avx(grid, h, end, row);
#endif
#if defined(__SSE2__)
  for (; k + 2 <= end; k += 2) {
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d cc1 = _mm_loadu_pd(grid->classic_re + k), oc1 = _mm_loadu_pd(grid->output_re + k);
    const __m128d cc2 = _mm_loadu_pd(grid->classic_c2 + k), oc2 = _mm_loadu_pd(grid->output_c2 + k);
    __m128d v = one;
    for (int i = h.classic_from; i < h.classic->n; ++i) v = _mm_mul_pd(v, denominator_pair(h.classic->p[i], cc1, cc2));
    for (int i = h.output_from; i < h.output->n; ++i) v = _mm_mul_pd(v, denominator_pair(h.output->p[i], oc1, oc2));
    _mm_storeu_pd(row + k, v);
  }
#endif
  for (; k < end; ++k) {
    const double cc1 = grid->classic_re[k], oc1 = grid->output_re[k];
    const double cc2 = grid->classic_c2[k], oc2 = grid->output_c2[k];
    double v = 1.0;
    for (int i = h.classic_from; i < h.classic->n; ++i) v *= denominator(h.classic->p[i], cc1, cc2);
    for (int i = h.output_from; i < h.output->n; ++i) v *= denominator(h.output->p[i], oc1, oc2);
    row[k] = v;
  }
}

// The held products over and under the line, kept per thread for the last
// held factors met: keyed by their constants and the grid's rates, so a
// grid made outside the shared tables finds the same values.
struct HeldProducts {
  static constexpr int kKeyMax = 2 + 2 * 2 * (1 + 3 * 10);
  double key[kKeyMax];
  int key_n = 0;  // 0 while nothing is kept
  int made = 0;   // bins made
  double over[kBins], under[kBins];
};

int held_key(const Held& over, const Held& under, double output_rate, double classic_rate, double* key) {
  int n = 0;
  key[n++] = output_rate;
  key[n++] = classic_rate;
  for (const Held* h : {&over, &under})
    for (int f = 0; f < 2; ++f) {
      const Factors& side = f == 0 ? *h->classic : *h->output;
      const int from = f == 0 ? h->classic_from : h->output_from;
      key[n++] = side.n - from;
      for (int i = from; i < side.n; ++i) {
        key[n++] = side.p[i].k0;
        key[n++] = side.p[i].k1;
        key[n++] = side.p[i].k2;
      }
    }
  return n;
}

const HeldProducts& held_products(const TractGrid* grid, const Held& over, const Held& under, double output_rate,
                                  double classic_rate, int below) {
  thread_local std::unique_ptr<HeldProducts> kept;
  if (!kept) kept = std::make_unique<HeldProducts>();
  double key[HeldProducts::kKeyMax];
  const int n = held_key(over, under, output_rate, classic_rate, key);
  HeldProducts& h = *kept;
  if (h.key_n == n && h.made >= below && std::memcmp(h.key, key, n * sizeof(double)) == 0) return h;
  held_product(grid, over, below, h.over);
  held_product(grid, under, below, h.under);
  std::memcpy(h.key, key, n * sizeof(double));
  h.key_n = n;
  h.made = below;
  return h;
}

#if defined(__x86_64__)
// x[k..end) set to 1 four at a time; answers the next k.
__attribute__((target("avx"))) int ones_avx(double* x, int k, int end) {
  for (; k + 4 <= end; k += 4) _mm256_storeu_pd(x + k, _mm256_set1_pd(1.0));
  return k;
}
#endif

// g^fade = exp(fade ln max(g, 1e-12)) for the gains in the taper band, in
// plain arithmetic: within a few units in the last place of the library's
// exp and log, and the same bits on every x86-64 and in every form. ln g
// as the kernel takes it, x = 2^e m with m in [sqrt(1/2), sqrt(2)) and
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172, by its series up
// to s^21 (the rest is below 1e-19); then y = fade ln g = n ln 2 + r with
// |r| <= ln 2 / 2, e^r by its series up to r^14 (the rest below 1e-18) and
// 2^n put in the exponent. An exponent beyond +-700 (a gain no cascade
// gives) takes the library's exp.
constexpr double kLn2High = 6.93147180369123816490e-01;  // low bits clear: n times it is exact
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kRoundToInteger = 6755399441055744.0;  // 1.5 * 2^52: x + it - it rounds x to an integer
constexpr double kAtanhTerms[11] = {1.0,        1.0 / 3.0,  1.0 / 5.0,  1.0 / 7.0,  1.0 / 9.0, 1.0 / 11.0,
                                    1.0 / 13.0, 1.0 / 15.0, 1.0 / 17.0, 1.0 / 19.0, 1.0 / 21.0};
constexpr double kExpTerms[15] = {1.0,
                                  1.0,
                                  1.0 / 2.0,
                                  1.0 / 6.0,
                                  1.0 / 24.0,
                                  1.0 / 120.0,
                                  1.0 / 720.0,
                                  1.0 / 5040.0,
                                  1.0 / 40320.0,
                                  1.0 / 362880.0,
                                  1.0 / 3628800.0,
                                  1.0 / 39916800.0,
                                  1.0 / 479001600.0,
                                  1.0 / 6227020800.0,
                                  1.0 / 87178291200.0};
constexpr double kExpLimit = 700.0;

}  // namespace

double faded_gain(double g, double fade) {
  const double x = std::max(g, 1e-12);
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof(bits));
  double e = static_cast<double>(static_cast<int64_t>(bits >> 52) - 1023);
  const uint64_t mantissa = (bits & 0x000fffffffffffffull) | 0x3ff0000000000000ull;
  double m;
  std::memcpy(&m, &mantissa, sizeof(m));
  if (m >= std::numbers::sqrt2) {
    m *= 0.5;
    e += 1.0;
  }
  const double s = (m - 1.0) / (m + 1.0), s2 = s * s;
  double p = kAtanhTerms[10];
#pragma GCC unroll 10
  for (int i = 9; i >= 0; --i) p = p * s2 + kAtanhTerms[i];
  const double ln = e * kLn2High + ((s + s) * p + e * kLn2Low);
  const double y = fade * ln;
  if (!(std::fabs(y) <= kExpLimit)) return std::exp(y);
  const double n = (y * (1.0 / std::numbers::ln2) + kRoundToInteger) - kRoundToInteger;
  const double r = (y - n * kLn2High) - n * kLn2Low;
  double q = kExpTerms[14];
#pragma GCC unroll 14
  for (int i = 13; i >= 0; --i) q = q * r + kExpTerms[i];
  const uint64_t scale_bits = static_cast<uint64_t>(static_cast<int64_t>(n) + 1023) << 52;
  double scale;
  std::memcpy(&scale, &scale_bits, sizeof(scale));
  return q * scale;
}

namespace {

#if defined(__x86_64__)
// faded_gain four bins at a time with 256-bit vectors, lane by lane its
// operations (the integer steps on 128-bit halves); a group with an
// exponent beyond the limit is left to the plain form. Answers the next
// bin.
__attribute__((target("avx"))) int faded_gains_avx(const double* fades, double* work, int k, int end) {
  auto exponent = [](__m128d h) {
    const __m128i e = _mm_sub_epi64(_mm_srli_epi64(_mm_castpd_si128(h), 52), _mm_set1_epi64x(1023));
    return _mm_cvtepi32_pd(_mm_shuffle_epi32(e, _MM_SHUFFLE(3, 1, 2, 0)));
  };
  // 2^n for integral n in a double: n + 1023 in the low bits of
  // 1.5 * 2^52 + n + 1023, shifted into the exponent.
  auto power_of_two = [](__m128d n) {
    const __m128d biased = _mm_add_pd(_mm_add_pd(n, _mm_set1_pd(1023.0)), _mm_set1_pd(kRoundToInteger));
    return _mm_castsi128_pd(_mm_slli_epi64(_mm_castpd_si128(biased), 52));
  };
  const __m256d one = _mm256_set1_pd(1.0);
  for (; k + 4 <= end; k += 4) {
    const __m256d x = _mm256_max_pd(_mm256_set1_pd(1e-12), _mm256_loadu_pd(work + k));
    __m256d e = _mm256_insertf128_pd(_mm256_castpd128_pd256(exponent(_mm256_castpd256_pd128(x))),
                                     exponent(_mm256_extractf128_pd(x, 1)), 1);
    __m256d m = _mm256_or_pd(_mm256_and_pd(x, _mm256_castsi256_pd(_mm256_set1_epi64x(0x000fffffffffffffll))),
                             _mm256_castsi256_pd(_mm256_set1_epi64x(0x3ff0000000000000ll)));
    const __m256d big = _mm256_cmp_pd(m, _mm256_set1_pd(std::numbers::sqrt2), _CMP_GE_OQ);
    m = _mm256_mul_pd(m, _mm256_or_pd(_mm256_and_pd(big, _mm256_set1_pd(0.5)), _mm256_andnot_pd(big, one)));
    e = _mm256_add_pd(e, _mm256_and_pd(big, one));
    const __m256d s = _mm256_div_pd(_mm256_sub_pd(m, one), _mm256_add_pd(m, one));
    const __m256d s2 = _mm256_mul_pd(s, s);
    __m256d p = _mm256_set1_pd(kAtanhTerms[10]);
#pragma GCC unroll 10
    for (int i = 9; i >= 0; --i) p = _mm256_add_pd(_mm256_mul_pd(p, s2), _mm256_set1_pd(kAtanhTerms[i]));
    const __m256d ln =
        _mm256_add_pd(_mm256_mul_pd(e, _mm256_set1_pd(kLn2High)),
                      _mm256_add_pd(_mm256_mul_pd(_mm256_add_pd(s, s), p), _mm256_mul_pd(e, _mm256_set1_pd(kLn2Low))));
    const __m256d y = _mm256_mul_pd(_mm256_loadu_pd(fades + k), ln);
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), y);
    if (_mm256_movemask_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kExpLimit), _CMP_LE_OQ)) != 0xF) {
      for (int j = k; j < k + 4; ++j) work[j] = faded_gain(work[j], fades[j]);
      continue;
    }
    const __m256d round = _mm256_set1_pd(kRoundToInteger);
    const __m256d n =
        _mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(y, _mm256_set1_pd(1.0 / std::numbers::ln2)), round), round);
    const __m256d r = _mm256_sub_pd(_mm256_sub_pd(y, _mm256_mul_pd(n, _mm256_set1_pd(kLn2High))),
                                    _mm256_mul_pd(n, _mm256_set1_pd(kLn2Low)));
    __m256d q = _mm256_set1_pd(kExpTerms[14]);
#pragma GCC unroll 14
    for (int i = 13; i >= 0; --i) q = _mm256_add_pd(_mm256_mul_pd(q, r), _mm256_set1_pd(kExpTerms[i]));
    const __m256d scale = _mm256_insertf128_pd(_mm256_castpd128_pd256(power_of_two(_mm256_castpd256_pd128(n))),
                                               power_of_two(_mm256_extractf128_pd(n, 1)), 1);
    _mm256_storeu_pd(work + k, _mm256_mul_pd(q, scale));
  }
  return k;
}
#endif

constexpr int kTractKeyFloats = 29;
using TractFits = FitMemo<kTractKeyFloats, 2048>;

bool same_pair(const kavro_core_pair& a, const kavro_core_pair& b) {
  return std::memcmp(&a, &b, sizeof(kavro_core_pair)) == 0;
}

}  // namespace

int rate_index(float rate) {
  for (int i = 0; i < 5; ++i)
    if (rate == kRates[i]) return i;
  return -1;
}

uint32_t ramp_1ms(float rate) {
  const double samples = 0.001 * static_cast<double>(rate);
  return samples >= 1.0 ? static_cast<uint32_t>(samples) : 1u;
}

uint32_t ramp_3ms(float rate) {
  const float samples = 0.003f * rate;
  return samples > 0.0f ? static_cast<uint32_t>(samples) : 0u;
}

void ramp_start(kavro_rate_transfer_state* r, uint32_t length) {
  if (!r->active) {
    std::memcpy(r->taps_current, r->taps_target, sizeof(r->taps_current));
    r->active = 1;
  }
  // A zero length would divide by zero; the taps are then taken at once.
  if (length == 0) {
    std::memcpy(r->taps_current, r->taps_target, sizeof(r->taps_current));
    std::memset(r->taps_step, 0, sizeof(r->taps_step));
    r->ramp_left = 0;
    return;
  }
  const float l = static_cast<float>(length);
  int k = 0;
#if defined(__SSE2__)
  const __m128 l4 = _mm_set1_ps(l);
  for (; k + 4 <= kTaps; k += 4)
    _mm_storeu_ps(r->taps_step + k,
                  _mm_div_ps(_mm_sub_ps(_mm_loadu_ps(r->taps_target + k), _mm_loadu_ps(r->taps_current + k)), l4));
#endif
  for (; k < kTaps; ++k) r->taps_step[k] = (r->taps_target[k] - r->taps_current[k]) / l;
  r->ramp_left = length;
}

bool keys_close(const float* a, const float* b, int count) {
  constexpr float kTolerance = 1.0f / 1048576.0f;  // 2^-20
  for (int i = 0; i < count; ++i) {
    const float x = a[i], y = b[i];
    if (x == y) continue;
    if (!(std::fabs(x - y) <= std::max(std::fabs(x), std::fabs(y)) * kTolerance)) return false;
  }
  return true;
}

void fill_tract_grid(TractGrid* g, double fs, double classic) {
  for (int k = 0; k < kBins; ++k) {
    const double f = fs * k / kPoints;
    const double at = std::min(f, classic / 2.0);
    g->frequency[k] = f;
    const double pc = -2.0 * std::numbers::pi * at / classic;
    const double po = -2.0 * std::numbers::pi * at / fs;
    g->classic_re[k] = std::cos(pc);
    g->classic_im[k] = std::sin(pc);
    g->output_re[k] = std::cos(po);
    g->output_im[k] = std::sin(po);
    const double cc = g->classic_re[k], oc = g->output_re[k];
    g->classic_c2[k] = (cc * cc + cc * cc) - 1.0;
    g->output_c2[k] = (oc * oc + oc * oc) - 1.0;
  }
}

const TractGrid* tract_grid(float output_rate, float classic_rate) {
  const int r = rate_index(output_rate);
  const int c = classic_rate == 11025.0f ? 0 : classic_rate == 16000.0f ? 1 : -1;
  if (r < 0 || c < 0) return nullptr;
  return &lazy_build(g_grids[r][c], [&](TractGrid& g) { fill_tract_grid(&g, output_rate, classic_rate); });
}

namespace {

// The fades of the taper band's bins from..below-1 on one of the cached
// grids, with the band's ends; the last set met on the thread.
struct TaperFades {
  const TractGrid* grid = nullptr;
  double lo = 0.0, hi = 0.0;
  int from = 0, below = -1;
  double fades[kBins];
};

// The band's fades depend on the grid and the band alone (its width is
// the last classic formant's bandwidth, which holds still over most
// refits), so on a cached grid the last set is kept per thread and given
// again while they hold; `scratch` takes them otherwise.
const double* taper_fades(const TractGrid* grid, bool cached_grid, double lo, double hi, int from, int below,
                          TractMemos& memo, double* scratch) {
  thread_local std::unique_ptr<TaperFades> kept;
  TaperFades* t = nullptr;
  if (cached_grid) {
    if (!kept) kept = std::make_unique<TaperFades>();
    t = kept.get();
    if (t->grid == grid && t->lo == lo && t->hi == hi && t->from == from && t->below == below) return t->fades;
  }
  double* fades = t != nullptr ? t->fades : scratch;
  for (int k = from; k < below; ++k) {
    const double f = grid->frequency[k];
    fades[k] = 0.5 * (1.0 + memo.cos(std::numbers::pi * (f - lo) / (hi - lo), [](double x) { return std::cos(x); }));
  }
  if (t != nullptr) {
    t->grid = grid;
    t->lo = lo;
    t->hi = hi;
    t->from = from;
    t->below = below;
  }
  return fades;
}

}  // namespace

void tract_gains(const kavro_transfer_cascade* cascade, uint32_t classic_count, float output_rate,
                 float classic_rate, double* work) {
  const double fs = output_rate, cr = classic_rate;
  const int classic_n = static_cast<int>(std::clamp<uint32_t>(classic_count, 1, 5));
  const int frame_n = static_cast<int>(std::clamp<int64_t>(cascade->formant_count, 0, 8));

  TractMemos& memo = tract_memos();
  Coefficients classic[8], output[8];
  for (int i = 0; i < 8; ++i) {
    const kavro_core_pair& p = cascade->formants[i];
    if (i < classic_n) classic[i] = resonator(p.frequency, p.bandwidth, cr, memo);
    if (i < frame_n) output[i] = resonator(p.frequency, p.bandwidth, fs, memo);
  }
  // Pole/zero pairs: nasal then tracheal. A zero equal to its pole cancels
  // it exactly, so such a pair is left out of both products.
  const kavro_core_pair* poles[2] = {&cascade->nasal_pole, &cascade->tracheal_pole};
  const kavro_core_pair* zeros[2] = {&cascade->nasal_zero, &cascade->tracheal_zero};
  Coefficients pole_c[2]{}, pole_o[2]{}, zero_c[2]{}, zero_o[2]{};
  bool cancels[2];
  for (int j = 0; j < 2; ++j) {
    cancels[j] = same_pair(*poles[j], *zeros[j]);
    if (cancels[j]) continue;  // neither enters the gains
    pole_c[j] = resonator(poles[j]->frequency, poles[j]->bandwidth, cr, memo);
    pole_o[j] = resonator(poles[j]->frequency, poles[j]->bandwidth, fs, memo);
    zero_c[j] = resonator(zeros[j]->frequency, zeros[j]->bandwidth, cr, memo);
    zero_o[j] = resonator(zeros[j]->frequency, zeros[j]->bandwidth, fs, memo);
  }

  const float nyquist = classic_rate / 2.0f;
  const float half_band = std::max(cascade->formants[classic_n - 1].bandwidth, classic_rate / 512.0f);
  const double lo = static_cast<float>(nyquist - half_band);
  const double hi = static_cast<float>(nyquist + half_band);
  const TractGrid* grid = tract_grid(output_rate, classic_rate);
  TractGrid local;
  if (grid == nullptr) {
    fill_tract_grid(&local, fs, cr);
    grid = &local;
  }

  // The ratio of the two cascades below the top of the taper band: each
  // resonator's response is a^2 over its denominator, so the squared gain is
  // the constant product of the a^2 times the output-rate denominators and
  // the classic zeros' over the classic denominators and the output zeros'.
  // Two bins at a time where SSE2 is there.
  // The bin frequencies rise, so the first bin at or above hi (and later
  // the first above lo) is found by bisection.
  const int below = static_cast<int>(std::lower_bound(grid->frequency, grid->frequency + kBins, hi) - grid->frequency);
  // Factors over the line: the output formants and poles (output rate),
  // the classic zeros; under it: the classic formants and poles, the output
  // zeros.
  Factors over_c, over_o, under_c, under_o;
  double aa_classic = 1.0, aa_output = 1.0;
  for (int i = 0; i < classic_n; ++i) {
    aa_classic *= classic[i].aa;
    under_c.add(classic[i]);
  }
  for (int i = 0; i < frame_n; ++i) {
    aa_output *= output[i].aa;
    over_o.add(output[i]);
  }
  for (int j = 0; j < 2; ++j) {
    if (cancels[j]) continue;
    aa_classic *= pole_c[j].aa / zero_c[j].aa;
    aa_output *= pole_o[j].aa / zero_o[j].aa;
    under_c.add(pole_c[j]);
    over_c.add(zero_c[j]);
    over_o.add(pole_o[j]);
    under_o.add(zero_o[j]);
  }
  // The first three formants move at nearly every refit and are taken bin
  // by bin; the other factors are multiplied together apart (the classic
  // then the output ones), and that product is kept while they hold still.
  const int over_n = std::min(frame_n, 3), under_n = std::min(classic_n, 3);
  const Held held_over{&over_c, 0, &over_o, over_n}, held_under{&under_c, under_n, &under_o, 0};
  const HeldProducts& held = held_products(grid, held_over, held_under, fs, cr, below);
  const double scale = aa_classic / aa_output;
  int k = 0;
#if defined(__x86_64__)
  if (wide_lanes())
    k = tract_ratio_avx(grid, over_o, over_n, under_c, under_n, held.over, held.under, scale, k, below, work);
#endif
#if defined(__SSE2__)
  for (; k + 2 <= below; k += 2) {
    const __m128d cc1 = _mm_loadu_pd(grid->classic_re + k), oc1 = _mm_loadu_pd(grid->output_re + k);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d cc2 = _mm_loadu_pd(grid->classic_c2 + k), oc2 = _mm_loadu_pd(grid->output_c2 + k);
    __m128d num = _mm_set1_pd(scale), den = one;
    for (int i = 0; i < over_n; ++i) num = _mm_mul_pd(num, denominator_pair(over_o.p[i], oc1, oc2));
    for (int i = 0; i < under_n; ++i) den = _mm_mul_pd(den, denominator_pair(under_c.p[i], cc1, cc2));
    num = _mm_mul_pd(num, _mm_loadu_pd(held.over + k));
    den = _mm_mul_pd(den, _mm_loadu_pd(held.under + k));
    const __m128d g = _mm_sqrt_pd(_mm_div_pd(num, den));
    const __m128d finite = _mm_cmpeq_pd(_mm_sub_pd(g, g), _mm_setzero_pd());
    _mm_storeu_pd(work + k, _mm_or_pd(_mm_and_pd(finite, g), _mm_andnot_pd(finite, _mm_set1_pd(1.0))));
  }
#endif
  for (; k < below; ++k) {
    const double cc1 = grid->classic_re[k], oc1 = grid->output_re[k];
    const double cc2 = grid->classic_c2[k], oc2 = grid->output_c2[k];
    double num = scale, den = 1.0;
    for (int i = 0; i < over_n; ++i) num *= denominator(over_o.p[i], oc1, oc2);
    for (int i = 0; i < under_n; ++i) den *= denominator(under_c.p[i], cc1, cc2);
    num *= held.over[k];
    den *= held.under[k];
    const double gain = std::sqrt(num / den);
    work[k] = std::isfinite(gain) ? gain : 1.0;
  }
  // A gain that is not finite has been taken as 1.
  const int fade_from =
      static_cast<int>(std::upper_bound(grid->frequency, grid->frequency + below, lo) - grid->frequency);
  double scratch[kBins];
  const double* fades = taper_fades(grid, grid != &local, lo, hi, fade_from, below, memo, scratch);
  k = fade_from;
#if defined(__x86_64__)
  if (wide_lanes()) k = faded_gains_avx(fades, work, k, below);
#endif
  for (; k < below; ++k) work[k] = faded_gain(work[k], fades[k]);
  // Above the taper band the gains are 1.
  k = below;
#if defined(__x86_64__)
  if (wide_lanes()) k = ones_avx(work, k, kBins);
#endif
  for (; k < kBins; ++k) work[k] = 1.0;
}

void fit_tract(kavro_rate_transfer_state* tract, const kavro_transfer_cascade* cascade, uint32_t classic_count,
               float output_rate, float classic_rate) {
  tract->tap_count = 129;
  double work[kPoints];
  tract_gains(cascade, classic_count, output_rate, classic_rate, work);
  causal_kernel(tract, work, 1);
  ramp_start(tract, ramp_1ms(output_rate));
}

}  // namespace kavro::transfer

using namespace kavro::transfer;

extern "C" void kavro_rate_transfer_prepare(kavro_rate_transfer_state* tract, const kavro_transfer_cascade* cascade,
                                            uint32_t classic_formant_count, float output_rate, float classic_rate) {
  if (tract == nullptr || cascade == nullptr) return;
  if (!(classic_rate > 0.0f) || !(output_rate > classic_rate)) return;
  if (output_rate >= 16000.0f && output_rate != tract->prepared_rate) prepare_colour(tract, output_rate);
  const uint32_t count = (classic_formant_count >= 1 && classic_formant_count <= 5) ? classic_formant_count : 5;

  float key[kTractKeyFloats];
  key[0] = output_rate;
  key[1] = classic_rate;
  key[2] = static_cast<float>(count);
  key[3] = static_cast<float>(cascade->formant_count);
  for (int i = 0; i < 8; ++i) {
    key[4 + 2 * i] = cascade->formants[i].frequency;
    key[5 + 2 * i] = cascade->formants[i].bandwidth;
  }
  const kavro_core_pair extra[4] = {cascade->nasal_pole, cascade->nasal_zero, cascade->tracheal_pole,
                                    cascade->tracheal_zero};
  for (int j = 0; j < 4; ++j) {
    key[20 + 2 * j] = extra[j].frequency;
    key[21 + 2 * j] = extra[j].bandwidth;
  }
  key[28] = 0.0f;
  if (tract->active && std::memcmp(key, tract->fit_key, sizeof(key)) == 0) return;
  std::memcpy(tract->fit_key, key, sizeof(key));
  uint32_t words[kTractKeyFloats];
  std::memcpy(words, key, sizeof(words));
  TractFits::Slot& made = TractFits::slot_for(words);
  if (made.holds(words)) {
    tract->tap_count = 129;
    std::memcpy(tract->taps_target, made.taps, sizeof(made.taps));
    ramp_start(tract, ramp_1ms(output_rate));
    return;
  }
  fit_tract(tract, cascade, count, output_rate, classic_rate);
  made.keep(words, tract->taps_target, 1);
}

namespace {

// Writes n samples in order at the ring position and 129 further,
// advancing the ring, a run of ring positions at a time.
void record_inputs(kavro_rate_transfer_state* r, const float* x, size_t n) {
  while (n > 0) {
    const size_t run = std::min<size_t>(n, kTaps - r->ring_index);
    std::memcpy(r->delay + r->ring_index, x, run * sizeof(float));
    std::memcpy(r->delay + r->ring_index + kTaps, x, run * sizeof(float));
    r->ring_index = static_cast<uint32_t>((r->ring_index + run) % kTaps);
    x += run;
    n -= run;
  }
}

// treble over a block, its state in registers.
void treble_block(kavro_rate_transfer_state* r, double* y, size_t n) {
  const kavro_transfer_biquad q = r->treble_peak;
  double s0 = r->treble_peak_state[0], s1 = r->treble_peak_state[1];
  for (size_t j = 0; j < n; ++j) {
    const double in = y[j];
    const double out = q.b0 * in + s0;
    s0 = s1 + q.b1 * in - q.a1 * out;
    s1 = q.b2 * in - q.a2 * out;
    y[j] = out;
  }
  r->treble_peak_state[0] = s0;
  r->treble_peak_state[1] = s1;
}

// The transfer FIR sums in single precision, eight partial sums per
// output, one per tap position modulo 8 (counted from the front of the
// padded taps), each taken in tap order; lanes q and q + 4 are added, then
// the four as (s0 + s1) + (s2 + s3). A fixed order, so the plain, SSE2 and
// AVX forms give the same bits. (The float sums stay within rounding of the
// output: the stage's output is single precision, and the renderer's 16-bit
// samples.)
inline float lanes_total(const float* l) {
  const float s0 = l[0] + l[4], s1 = l[1] + l[5], s2 = l[2] + l[6], s3 = l[3] + l[7];
  return (s0 + s1) + (s2 + s3);
}

#if defined(__SSE2__)
// The totals of four outputs from their four-lane sums s_q (lanes q and
// q + 4 already added): a transpose, then (s0 + s1) + (s2 + s3) lane-wise.
inline __m128 totals4(__m128 a, __m128 b, __m128 c, __m128 d) {
  _MM_TRANSPOSE4_PS(a, b, c, d);
  return _mm_add_ps(_mm_add_ps(a, b), _mm_add_ps(c, d));
}
#endif

constexpr int kRunChunk = 256;

std::atomic<int> g_fir_choice{-1};  // -1: not chosen yet

FirPath fir_path() {
  int choice = g_fir_choice.load(std::memory_order_relaxed);
  if (choice < 0) {
#if defined(__x86_64__)
    choice = !__builtin_cpu_supports("avx")  ? static_cast<int>(FirPath::sse2)
             : __builtin_cpu_supports("fma") ? static_cast<int>(FirPath::fma)
                                             : static_cast<int>(FirPath::avx);
#else
    choice = static_cast<int>(FirPath::sse2);
#endif
    g_fir_choice.store(choice, std::memory_order_relaxed);
  }
  return static_cast<FirPath>(choice);
}

#if defined(__x86_64__)
// Lanes q and q + 4 of an accumulator added, ready for the totals.
__attribute__((target("avx"))) inline __m128 halves(__m256 v) {
  return _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
}

// The fixed-tap outputs with 256-bit vectors, eight at a time (one load of
// the taps serves eight), then four: lane q of an accumulator is the
// partial sum of the taps at q modulo 8, as in the SSE2 and plain forms, so
// all three give the same bits. `Padded` is the padded tap count when
// known, 0 when not. Answers the outputs done.
template <int Padded>
__attribute__((target("avx"))) inline size_t dot_products_wide(const float* taps, int padded_count, const float* base,
                                                               size_t n, double* y) {
  const int padded = Padded != 0 ? Padded : padded_count;
  size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const float* w = base + j;
    __m256 a[8];
    for (__m256& v : a) v = _mm256_setzero_ps();
#pragma GCC unroll 17
    for (int i = 0; i < padded; i += 8) {
      const __m256 t = _mm256_load_ps(taps + i);
#pragma GCC unroll 8
      for (int d = 0; d < 8; ++d) a[d] = _mm256_add_ps(a[d], _mm256_mul_ps(t, _mm256_loadu_ps(w + i + d)));
    }
    _mm256_storeu_pd(y + j, _mm256_cvtps_pd(totals4(halves(a[0]), halves(a[1]), halves(a[2]), halves(a[3]))));
    _mm256_storeu_pd(y + j + 4, _mm256_cvtps_pd(totals4(halves(a[4]), halves(a[5]), halves(a[6]), halves(a[7]))));
  }
  for (; j + 4 <= n; j += 4) {
    const float* w = base + j;
    __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps(), a2 = _mm256_setzero_ps(), a3 = _mm256_setzero_ps();
#pragma GCC unroll 17
    for (int i = 0; i < padded; i += 8) {
      const __m256 t = _mm256_load_ps(taps + i);
      a0 = _mm256_add_ps(a0, _mm256_mul_ps(t, _mm256_loadu_ps(w + i)));
      a1 = _mm256_add_ps(a1, _mm256_mul_ps(t, _mm256_loadu_ps(w + i + 1)));
      a2 = _mm256_add_ps(a2, _mm256_mul_ps(t, _mm256_loadu_ps(w + i + 2)));
      a3 = _mm256_add_ps(a3, _mm256_mul_ps(t, _mm256_loadu_ps(w + i + 3)));
    }
    _mm256_storeu_pd(y + j, _mm256_cvtps_pd(totals4(halves(a0), halves(a1), halves(a2), halves(a3))));
  }
  return j;
}

__attribute__((target("avx"))) size_t dot_products_avx(const float* taps, int padded, const float* base, size_t n,
                                                        double* y) {
  if (padded == 136) return dot_products_wide<136>(taps, padded, base, n, y);
  if (padded == 72) return dot_products_wide<72>(taps, padded, base, n, y);
  return dot_products_wide<0>(taps, padded, base, n, y);
}

// The fused form: lane q of an accumulator gathers the taps at q modulo 8
// in tap order, each product added without rounding it first, eight outputs
// at a time (one load of the taps serves eight), then four, then one. The
// lanes l0..l7 of an output are added as ((l0 + l1) + (l2 + l3)) +
// ((l4 + l5) + (l6 + l7)), which pairwise horizontal adds give for eight
// outputs at once; every output takes the same operations wherever the
// block boundaries fall. `Padded` is the padded tap count when known, 0
// when not.
__attribute__((target("avx"))) inline __m256 fused_totals8(const __m256* a) {
  const __m256 u0 = _mm256_hadd_ps(_mm256_hadd_ps(a[0], a[1]), _mm256_hadd_ps(a[2], a[3]));
  const __m256 u1 = _mm256_hadd_ps(_mm256_hadd_ps(a[4], a[5]), _mm256_hadd_ps(a[6], a[7]));
  return _mm256_add_ps(_mm256_permute2f128_ps(u0, u1, 0x20), _mm256_permute2f128_ps(u0, u1, 0x31));
}

__attribute__((target("avx"))) inline __m128 fused_totals4(__m256 a0, __m256 a1, __m256 a2, __m256 a3) {
  const __m256 u = _mm256_hadd_ps(_mm256_hadd_ps(a0, a1), _mm256_hadd_ps(a2, a3));
  return _mm_add_ps(_mm256_castps256_ps128(u), _mm256_extractf128_ps(u, 1));
}

template <int Padded>
__attribute__((target("avx,fma"))) inline void dot_products_fused(const float* taps, int padded_count,
                                                                  const float* base, size_t n, double* y) {
  const int padded = Padded != 0 ? Padded : padded_count;
  size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const float* w = base + j;
    __m256 a[8];
    for (__m256& v : a) v = _mm256_setzero_ps();
#pragma GCC unroll 17
    for (int i = 0; i < padded; i += 8) {
      const __m256 t = _mm256_load_ps(taps + i);
#pragma GCC unroll 8
      for (int d = 0; d < 8; ++d) a[d] = _mm256_fmadd_ps(t, _mm256_loadu_ps(w + i + d), a[d]);
    }
    const __m256 totals = fused_totals8(a);
    _mm256_storeu_pd(y + j, _mm256_cvtps_pd(_mm256_castps256_ps128(totals)));
    _mm256_storeu_pd(y + j + 4, _mm256_cvtps_pd(_mm256_extractf128_ps(totals, 1)));
  }
  for (; j + 4 <= n; j += 4) {
    const float* w = base + j;
    __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps(), a2 = _mm256_setzero_ps(), a3 = _mm256_setzero_ps();
#pragma GCC unroll 17
    for (int i = 0; i < padded; i += 8) {
      const __m256 t = _mm256_load_ps(taps + i);
      a0 = _mm256_fmadd_ps(t, _mm256_loadu_ps(w + i), a0);
      a1 = _mm256_fmadd_ps(t, _mm256_loadu_ps(w + i + 1), a1);
      a2 = _mm256_fmadd_ps(t, _mm256_loadu_ps(w + i + 2), a2);
      a3 = _mm256_fmadd_ps(t, _mm256_loadu_ps(w + i + 3), a3);
    }
    _mm256_storeu_pd(y + j, _mm256_cvtps_pd(fused_totals4(a0, a1, a2, a3)));
  }
  for (; j < n; ++j) {
    const float* w = base + j;
    __m256 a = _mm256_setzero_ps();
#pragma GCC unroll 17
    for (int i = 0; i < padded; i += 8) a = _mm256_fmadd_ps(_mm256_load_ps(taps + i), _mm256_loadu_ps(w + i), a);
    alignas(32) float l[8];
    _mm256_store_ps(l, a);
    y[j] = ((l[0] + l[1]) + (l[2] + l[3])) + ((l[4] + l[5]) + (l[6] + l[7]));
  }
}

__attribute__((target("avx,fma"))) void dot_products_fma(const float* taps, int padded, const float* base, size_t n,
                                                          double* y) {
  if (padded == 136)
    dot_products_fused<136>(taps, padded, base, n, y);
  else if (padded == 72)
    dot_products_fused<72>(taps, padded, base, n, y);
  else
    dot_products_fused<0>(taps, padded, base, n, y);
}
#endif
constexpr int kPadded = 136;  // 129 taps rounded up to whole groups of eight

#if defined(__x86_64__)
// taps[i..i+7] = taps_in[k..k-7] with k = padded-1-i, eight at a time from
// i = `from`; answers the next i.
// `Padded` and `From` are the padded count and first i when known (the
// loop then runs unrolled), 0 when not.
template <int Padded, int From>
__attribute__((target("avx"))) inline int reverse_eights(const float* taps_in, int padded_count, int from_i,
                                                         float* taps) {
  const int padded = Padded != 0 ? Padded : padded_count;
  int i = Padded != 0 ? From : from_i;
#pragma GCC unroll 17
  for (; i + 8 <= padded; i += 8) {
    const __m256 v = _mm256_loadu_ps(taps_in + (padded - 1 - i) - 7);
    const __m256 r = _mm256_permute_ps(v, _MM_SHUFFLE(0, 1, 2, 3));  // reversed within each half
    _mm256_storeu_ps(taps + i, _mm256_permute2f128_ps(r, r, 1));    // and the halves swapped
  }
  return i;
}

__attribute__((target("avx"))) int reverse_eights_avx(const float* taps_in, int padded, int from, float* taps) {
  if (padded == 136 && from == 7) return reverse_eights<136, 7>(taps_in, padded, from, taps);
  if (padded == 72 && from == 7) return reverse_eights<72, 7>(taps_in, padded, from, taps);
  return reverse_eights<0, 0>(taps_in, padded, from, taps);
}
#endif

// The taps reversed and padded in front with zeros to a multiple of eight;
// answers the padded count.
int reverse_taps(const float* taps_in, int count, float* taps) {
  const int padded = (count + 7) & ~7;
  int i = padded - count;
  std::fill(taps, taps + i, 0.0f);
#if defined(__x86_64__)
  if (wide_lanes()) i = reverse_eights_avx(taps_in, padded, i, taps);
#endif
#if defined(__SSE2__)
  // Four at a time: taps[i..i+3] are taps_in[k..k-3] with k = padded-1-i.
  for (; i + 4 <= padded; i += 4) {
    const __m128 v = _mm_loadu_ps(taps_in + (padded - 1 - i) - 3);
    _mm_storeu_ps(taps + i, _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3)));
  }
#endif
  for (; i < padded; ++i) taps[i] = taps_in[padded - 1 - i];
  return padded;
}

// Outputs y[j] = sum over i < padded of taps[i] base[j + i], as eight
// partial sums (i modulo 8) added as lanes_total does.
void dot_products(const float* taps, int padded, const float* base, size_t n, double* y) {
  size_t j = 0;
#if defined(__x86_64__)
  const FirPath path = fir_path();
  if (path == FirPath::fma) {
    dot_products_fma(taps, padded, base, n, y);
    return;
  }
  if (path == FirPath::avx) j = dot_products_avx(taps, padded, base, n, y);
#endif
#if defined(__SSE2__)
  for (; j + 4 <= n; j += 4) {
    const float* w = base + j;
    __m128 l0 = _mm_setzero_ps(), h0 = _mm_setzero_ps(), l1 = _mm_setzero_ps(), h1 = _mm_setzero_ps();
    __m128 l2 = _mm_setzero_ps(), h2 = _mm_setzero_ps(), l3 = _mm_setzero_ps(), h3 = _mm_setzero_ps();
    for (int i = 0; i < padded; i += 8) {
      const __m128 ta = _mm_load_ps(taps + i), tb = _mm_load_ps(taps + i + 4);
      l0 = _mm_add_ps(l0, _mm_mul_ps(ta, _mm_loadu_ps(w + i)));
      h0 = _mm_add_ps(h0, _mm_mul_ps(tb, _mm_loadu_ps(w + i + 4)));
      l1 = _mm_add_ps(l1, _mm_mul_ps(ta, _mm_loadu_ps(w + i + 1)));
      h1 = _mm_add_ps(h1, _mm_mul_ps(tb, _mm_loadu_ps(w + i + 5)));
      l2 = _mm_add_ps(l2, _mm_mul_ps(ta, _mm_loadu_ps(w + i + 2)));
      h2 = _mm_add_ps(h2, _mm_mul_ps(tb, _mm_loadu_ps(w + i + 6)));
      l3 = _mm_add_ps(l3, _mm_mul_ps(ta, _mm_loadu_ps(w + i + 3)));
      h3 = _mm_add_ps(h3, _mm_mul_ps(tb, _mm_loadu_ps(w + i + 7)));
    }
    const __m128 t = totals4(_mm_add_ps(l0, h0), _mm_add_ps(l1, h1), _mm_add_ps(l2, h2), _mm_add_ps(l3, h3));
    _mm_storeu_pd(y + j, _mm_cvtps_pd(t));
    _mm_storeu_pd(y + j + 2, _mm_cvtps_pd(_mm_movehl_ps(t, t)));
  }
#endif
  for (; j < n; ++j) {
    const float* w = base + j;
    float l[8] = {};
    for (int i = 0; i < padded; i += 8)
      for (int q = 0; q < 8; ++q) l[q] += taps[i + q] * w[i + q];
    y[j] = lanes_total(l);
  }
}

// Up to kRunChunk outputs with fixed taps, and with a second set of taps
// when `second` is given: every output is a dot product of the reversed
// taps with contiguous inputs (the 129 before the block, then the block).
void convolve_run(const float* taps_in, int count, const float* delay, uint32_t ring_index, const float* x,
                  size_t n, double* y, const float* second = nullptr, double* y_second = nullptr) {
  alignas(32) float taps[kPadded];
  const int padded = reverse_taps(taps_in, count, taps);
  // window[7 + m], m = 0..128: the 129 inputs before x[0], oldest first
  // (they lie so in the doubled delay line); window[136 + j] = x[j].
  alignas(32) float window[kPadded + kRunChunk];
  std::fill(window, window + 7, 0.0f);
  const uint32_t newest = (ring_index + kTaps - 1) % kTaps;
  std::memcpy(window + 7, delay + newest + 1, kTaps * sizeof(float));
  std::memcpy(window + kPadded, x, n * sizeof(float));

  const float* base = window + (kPadded + 1 - padded);
  dot_products(taps, padded, base, n, y);
  if (second != nullptr) {
    reverse_taps(second, count, taps);
    dot_products(taps, padded, base, n, y_second);
  }
}

}  // namespace

namespace kavro::transfer {

void set_fir_path(FirPath path) { g_fir_choice.store(static_cast<int>(path), std::memory_order_relaxed); }

void reset_fir_path() { g_fir_choice.store(-1, std::memory_order_relaxed); }

FirPath current_fir_path() { return fir_path(); }

#if defined(__x86_64__)
namespace {

// widen and narrow four samples at a time; answer the samples done.
__attribute__((target("avx"))) size_t widen_avx(const float* x, double* y, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) _mm256_storeu_pd(y + i, _mm256_cvtps_pd(_mm_loadu_ps(x + i)));
  return i;
}

__attribute__((target("avx"))) size_t narrow_avx(const double* y, float* x, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) _mm_storeu_ps(x + i, _mm256_cvtpd_ps(_mm256_loadu_pd(y + i)));
  return i;
}

}  // namespace
#endif

void widen(const float* x, double* y, size_t n) {
  size_t i = 0;
#if defined(__x86_64__)
  if (wide_lanes()) i = widen_avx(x, y, n);
#endif
  for (; i < n; ++i) y[i] = x[i];
}

void narrow(const double* y, float* x, size_t n) {
  size_t i = 0;
#if defined(__x86_64__)
  if (wide_lanes()) i = narrow_avx(y, x, n);
#endif
#if defined(__SSE2__)
  for (; i + 2 <= n; i += 2) _mm_storel_pi(reinterpret_cast<__m64*>(x + i), _mm_cvtpd_ps(_mm_loadu_pd(y + i)));
#endif
  for (; i < n; ++i) x[i] = static_cast<float>(y[i]);
}

bool fir_path_available(FirPath path) {
#if defined(__x86_64__)
  if (path == FirPath::avx) return __builtin_cpu_supports("avx");
  if (path == FirPath::fma) return __builtin_cpu_supports("avx") && __builtin_cpu_supports("fma");
#endif
  return path == FirPath::sse2;
}

}  // namespace kavro::transfer

using namespace kavro::transfer;

extern "C" void kavro_rate_transfer_process(kavro_rate_transfer_state* r, float* x, size_t count) {
  if (r == nullptr || x == nullptr || count == 0 || !r->active) return;
  const int taps = (r->tap_count == 0 || r->tap_count > 129) ? 129 : static_cast<int>(r->tap_count);
  const bool with_treble = r->prepared_rate > 0.0f;
  size_t i = 0;
  while (i < count) {
    if (r->ramp_left == 0 && r->fit_key[0] == -1.0f) {
      // The identity with no ramp: the samples pass unchanged, and are
      // recorded for the filter that may follow.
      record_inputs(r, x + i, count - i);
      return;
    }
    double y[kRunChunk];
    size_t n;
    if (r->ramp_left == 0) {
      // Fixed taps for the rest of the block.
      n = std::min<size_t>(count - i, kRunChunk);
      convolve_run(r->taps_current, taps, r->delay, r->ring_index, x + i, n, y);
    } else {
      // A ramp. The taps in use with `left` samples of it to go (counted
      // before the sample) are the target less (left - 1) steps, so the
      // output is the target's output less (left - 1) times the steps'
      // output: two fixed-tap runs. The current taps are brought to where
      // the per-sample steps put them when the run stops; the last sample
      // of the ramp uses the target exactly.
      n = std::min<size_t>({count - i, static_cast<size_t>(r->ramp_left), static_cast<size_t>(kRunChunk)});
      double steps[kRunChunk];
      convolve_run(r->taps_target, taps, r->delay, r->ring_index, x + i, n, y, r->taps_step, steps);
      const uint32_t left = r->ramp_left;
      size_t j = 0;
#if defined(__SSE2__)
      // Two samples at a time; a sample with no steps to go subtracts
      // nothing (not a zero product, which could turn -0 into +0).
      for (; j + 2 <= n; j += 2) {
        const double first = static_cast<double>(left - static_cast<uint32_t>(j) - 1);
        const __m128d to_go = _mm_set_pd(first - 1.0, first);
        const __m128d some = _mm_cmpgt_pd(to_go, _mm_setzero_pd());
        const __m128d less = _mm_and_pd(some, _mm_mul_pd(to_go, _mm_loadu_pd(steps + j)));
        _mm_storeu_pd(y + j, _mm_sub_pd(_mm_loadu_pd(y + j), less));
      }
#endif
      for (; j < n; ++j) {
        const uint32_t to_go = left - static_cast<uint32_t>(j) - 1;
        if (to_go > 0) y[j] -= static_cast<double>(to_go) * steps[j];
      }
      r->ramp_left = left - static_cast<uint32_t>(n);
      if (r->ramp_left == 0) {
        std::memcpy(r->taps_current, r->taps_target, sizeof(r->taps_current));
      } else {
        const double back = r->ramp_left;
        int k = 0;
#if defined(__SSE2__)
        // Two taps at a time, each with the double operations below.
        for (; k + 2 <= kTaps; k += 2) {
          const __m128d target = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r->taps_target + k))));
          const __m128d step = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r->taps_step + k))));
          const __m128 now = _mm_cvtpd_ps(_mm_sub_pd(target, _mm_mul_pd(_mm_set1_pd(back), step)));
          _mm_storel_epi64(reinterpret_cast<__m128i*>(r->taps_current + k), _mm_castps_si128(now));
        }
#endif
        for (; k < kTaps; ++k)
          r->taps_current[k] = static_cast<float>(r->taps_target[k] - back * r->taps_step[k]);
      }
    }
    record_inputs(r, x + i, n);
    if (with_treble) treble_block(r, y, n);
    narrow(y, x + i, n);
    i += n;
  }
}

extern "C" void kavro_rate_transfer_clear_delay(kavro_rate_transfer_state* r) {
  if (r == nullptr) return;
  std::memset(r->delay, 0, sizeof(r->delay));
}
