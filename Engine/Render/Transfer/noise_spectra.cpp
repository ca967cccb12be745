// Power spectra of frication banks and of the noise profile, the output
// colour of the classic rendering, and the per-rate tables the noise fits
// read them from.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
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

// Output colour of the classic rendering in dB: every 125 Hz from 0 to
// 5500 Hz, at 5512.5 Hz, every 125 Hz from 5625 to 11000 Hz, and at 11025 Hz.
constexpr float kColourDb[91] = {
    -1.9381998f,  -1.9337398f,  -1.9199412f,  -1.8956181f,  -1.8590561f,  -1.8084958f,  -1.7429332f,
    -1.6631342f,  -1.5723225f,  -1.4755278f,  -1.3769766f,  -1.2767012f,  -1.1690091f,  -1.04415f,
    -0.89178306f, -0.7040603f,  -0.4773736f,  -0.21291772f, 0.08355549f,  0.40258077f,  0.73230046f,
    1.060091f,    1.3742354f,   1.6653483f,   1.927309f,    2.1575665f,   2.3568056f,   2.5280752f,
    2.675553f,    2.8031547f,   2.9132059f,   3.0053723f,   3.0759952f,   3.1178937f,   3.1206021f,
    3.0709257f,   2.9536483f,   2.7522335f,   2.4493856f,   2.0273972f,   1.4682503f,   0.7534657f,
    -0.13629875f, -1.221919f,   -2.526804f,   -2.6703625f,  -4.07836f,    -5.910196f,   -8.065624f,
    -10.603637f,  -13.610023f,  -17.220585f,  -21.677774f,  -27.506273f,  -36.364414f,  -63.578075f,
    -41.87816f,   -40.327137f,  -42.158276f,  -46.86181f,   -57.944008f,  -58.630924f,  -52.219677f,
    -51.56957f,   -53.7366f,    -59.130417f,  -76.303825f,  -65.209625f,  -60.979897f,  -60.9237f,
    -63.51894f,   -69.70676f,   -112.43101f,  -72.34731f,   -68.99725f,   -69.16018f,   -71.89202f,
    -78.52057f,   -96.99685f,   -79.14413f,   -76.24064f,   -76.61783f,   -79.48289f,   -85.87146f,
    -120.09131f,  -90.02359f,   -87.142204f,  -87.67162f,   -89.6179f,    -91.09605f,   -91.14727f};

NoiseClock g_clocks[5];
NoiseTable g_tables[5][4];

// Weight of the classic Nyquist band: 0 up to 5300 Hz, a raised-cosine
// rise to 1 at 5512.5 Hz.
double nyquist_fade(double f) {
  if (f <= 5300.0) return 0.0;
  if (f >= 5512.5) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * (f - 5300.0) / 212.5);
}

cplx unit_point(double f, double rate) {
  const double phase = -2.0 * std::numbers::pi * f / rate;
  return cplx(std::cos(phase), std::sin(phase));
}

// The bypass is low-passed when the bank colours it below its design rate.
bool bypass_lowpassed(const kavro_core_parallel_bank* bank) {
  return bank->colour_rate > 0.0f && bank->colour_rate < bank->designed_rate;
}

}  // namespace

cplx section_response(const double* q, cplx z) {
  return (q[0] + q[1] * z + q[2] * z * z) / (1.0 + q[3] * z + q[4] * z * z);
}

cplx noise_response_bypass(const kavro_core_parallel_bank* bank, cplx z) {
  cplx bypass = static_cast<double>(bank->bypass_gain);
  if (bypass_lowpassed(bank)) {
    for (const kavro_core_biquad& s : bank->lowpass) {
      const double q[5] = {s.b0, s.b1, s.b2, s.a1, s.a2};
      bypass *= section_response(q, z);
    }
    bypass *= bank->lowpass_norm;
  }
  return bypass;
}

cplx noise_response(const kavro_core_parallel_bank* bank, cplx z) {
  if (bank == nullptr) return 0.0;
  cplx h = 0.0;
  if (bank->bypass_gain != 0.0f) h += noise_response_bypass(bank, z);
  // Each resonator gives a / d with d = 1 - b z - c z^2, taken as
  // a conj(d) / |d|^2 in real arithmetic: the library's complex division
  // guards against overflow that these denominators, bounded by the
  // resonator's stability, cannot reach.
  const int n = std::clamp(bank->count, 0, 8);
  const double zr = z.real(), zi = z.imag();
  const double z2r = zr * zr - zi * zi, z2i = 2.0 * zr * zi;
  double hr = h.real(), hi = h.imag();
  for (int i = 0; i < n; ++i) {
    const kavro_core_resonator& r = bank->resonators[i];
    const double b = r.b, c = r.c;
    const double dr = 1.0 - b * zr - c * z2r, di = -(b * zi) - c * z2i;
    const double scale = static_cast<double>(r.a) / (dr * dr + di * di);
    hr += scale * dr;
    hi -= scale * di;
  }
  return cplx(hr, hi);
}

namespace {

// The bypass's low-pass sections answered at a run of points. The sections
// are a bank's fixed design for its pair of rates while the fits run over
// the same few runs of bin points, so the sections' responses (a complex
// division each) are kept per thread for the last few designs and runs;
// only the gains are multiplied in per fit.
struct SectionRun {
  bool used = false;
  int count = 0;
  double q[2][5];  // the sections' coefficients (their running state apart)
  cplx z[kBins];
  cplx response[2][kBins];
};

struct SectionRuns {
  static constexpr int kRuns = 8;
  SectionRun run[kRuns];
  int next = 0;
};

const SectionRun& section_run(const kavro_core_parallel_bank* bank, const cplx* z, int count) {
  thread_local std::unique_ptr<SectionRuns> runs;
  if (!runs) runs = std::make_unique<SectionRuns>();
  double q[2][5];
  for (int s = 0; s < 2; ++s) {
    const kavro_core_biquad& b = bank->lowpass[s];
    q[s][0] = b.b0, q[s][1] = b.b1, q[s][2] = b.b2, q[s][3] = b.a1, q[s][4] = b.a2;
  }
  for (const SectionRun& r : runs->run)
    if (r.used && r.count == count && std::memcmp(r.q, q, sizeof(q)) == 0 &&
        std::memcmp(r.z, z, count * sizeof(cplx)) == 0)
      return r;
  SectionRun& r = runs->run[runs->next];
  runs->next = (runs->next + 1) % SectionRuns::kRuns;
  r.used = true;
  r.count = count;
  std::memcpy(r.q, q, sizeof(q));
  std::copy(z, z + count, r.z);
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < count; ++k) r.response[s][k] = section_response(r.q[s], z[k]);
  return r;
}

#if defined(__x86_64__)
// The bypass's products at points k.. two at a time with 256-bit vectors,
// each as the complex multiply forms it, (ac - bd, ad + bc), then scaled
// by the real norm. A pair with a product that is not a number stops the
// run, for the complex multiply's own recovery of infinities; answers the
// next point.
__attribute__((target("avx"))) int bypass_pairs_avx(cplx gain, const cplx* r0, const cplx* r1, double norm,
                                                    int count, cplx* out) {
  const __m256d gr = _mm256_set1_pd(gain.real()), gi = _mm256_set1_pd(gain.imag()), n = _mm256_set1_pd(norm);
  int k = 0;
  for (; k + 2 <= count; k += 2) {
    const __m256d y0 = _mm256_loadu_pd(reinterpret_cast<const double*>(r0 + k));
    const __m256d y1 = _mm256_loadu_pd(reinterpret_cast<const double*>(r1 + k));
    const __m256d p = _mm256_addsub_pd(_mm256_mul_pd(gr, y0), _mm256_mul_pd(gi, _mm256_permute_pd(y0, 0x5)));
    const __m256d pr = _mm256_permute_pd(p, 0x0), pi = _mm256_permute_pd(p, 0xF);
    const __m256d q = _mm256_addsub_pd(_mm256_mul_pd(pr, y1), _mm256_mul_pd(pi, _mm256_permute_pd(y1, 0x5)));
    const __m256d odd = _mm256_or_pd(_mm256_cmp_pd(p, p, _CMP_UNORD_Q), _mm256_cmp_pd(q, q, _CMP_UNORD_Q));
    if (_mm256_movemask_pd(odd) != 0) break;
    _mm256_storeu_pd(reinterpret_cast<double*>(out + k), _mm256_mul_pd(q, n));
  }
  return k;
}
#endif

// noise_response_bypass at `count` points (at most kBins), the same bits.
void bypass_run(const kavro_core_parallel_bank* bank, const cplx* z, int count, cplx* out) {
  const cplx gain = static_cast<double>(bank->bypass_gain);
  if (!bypass_lowpassed(bank)) {
    std::fill(out, out + count, gain);
    return;
  }
  const SectionRun& r = section_run(bank, z, count);
  int k = 0;
#if defined(__x86_64__)
  if (wide_lanes()) k = bypass_pairs_avx(gain, r.response[0], r.response[1], bank->lowpass_norm, count, out);
#endif
  for (; k < count; ++k) {
    cplx bypass = gain;
    bypass *= r.response[0][k];
    bypass *= r.response[1][k];
    bypass *= bank->lowpass_norm;
    out[k] = bypass;
  }
}

}  // namespace

namespace {

// A resonator's share of a bank's response at a run of points: a / d with
// d = 1 - b z - c z^2, as (scale dr, scale di) with scale = a / |d|^2, which
// noise_response adds to the real part and takes from the imaginary part.
// Most of a frication bank's resonators hold still from one fit to the
// next while others move, so a run of the rates' own points (process-wide
// tables, never changed once made) keeps the shares of the last bank
// answered there, each by its resonator's a, b and c bit for bit. The sums
// are made afresh in resonator order, so the power has the bits it had
// without the shares.
constexpr int kShareRow = (kBins + 3) & ~3;  // rows of whole 256-bit vectors

struct ShareRun {
  const cplx* z = nullptr;
  int count = 0;
  uint32_t stamp[8] = {};  // the call that last used the slot; 0: empty
  float abc[8][3];
  alignas(32) double re[8][kShareRow];
  alignas(32) double im[8][kShareRow];
};

struct ShareRuns {
  static constexpr int kRuns = 4;
  ShareRun run[kRuns];
  // The shares of a call on other points, made and used there alone (kept
  // here rather than on the stack, which a host's thread may have little of).
  alignas(32) double own[8][2][kShareRow];
  int next = 0;
  uint32_t calls = 0;
};

static_assert(offsetof(kavro_core_resonator, b) == offsetof(kavro_core_resonator, a) + sizeof(float) &&
              offsetof(kavro_core_resonator, c) == offsetof(kavro_core_resonator, b) + sizeof(float));

// Points of the rates' own clocks.
bool kept_points(const cplx* z, int count) {
  const auto at = reinterpret_cast<uintptr_t>(z);
  return at >= reinterpret_cast<uintptr_t>(g_clocks) &&
         reinterpret_cast<uintptr_t>(z + count) <= reinterpret_cast<uintptr_t>(g_clocks + 5);
}

// Every resonator's share at the run, `fresh` set for those still to be
// made: kept slots where the points are the clocks', else the thread's own
// buffer.
struct Shares {
  int n = 0;
  double* re[8];
  double* im[8];
  bool fresh[8];
};

void find_shares(const kavro_core_parallel_bank* bank, const cplx* z, int count, Shares* s) {
  s->n = std::clamp(bank->count, 0, 8);
  if (s->n == 0) return;
  thread_local std::unique_ptr<ShareRuns> runs;
  if (!runs) runs = std::make_unique<ShareRuns>();
  for (int i = 0; i < s->n; ++i) {
    s->re[i] = runs->own[i][0];
    s->im[i] = runs->own[i][1];
    s->fresh[i] = true;
  }
  if (!kept_points(z, count)) return;
  ShareRun* run = nullptr;
  for (ShareRun& r : runs->run)
    if (r.z == z && r.count == count) run = &r;
  if (run == nullptr) {
    run = &runs->run[runs->next];
    runs->next = (runs->next + 1) % ShareRuns::kRuns;
    std::fill(run->stamp, run->stamp + 8, 0u);
    run->z = z;
    run->count = count;
  }
  const uint32_t now = ++runs->calls == 0 ? ++runs->calls : runs->calls;
  for (int i = 0; i < s->n; ++i)
    for (int j = 0; j < 8; ++j)
      if (run->stamp[j] != 0 && run->stamp[j] != now &&
          std::memcmp(run->abc[j], &bank->resonators[i].a, sizeof(run->abc[j])) == 0) {
        run->stamp[j] = now;
        s->re[i] = run->re[j];
        s->im[i] = run->im[j];
        s->fresh[i] = false;
        break;
      }
  // The others take the slots this call did not use, and are kept there.
  int j = 0;
  for (int i = 0; i < s->n; ++i) {
    if (!s->fresh[i]) continue;
    while (j < 8 && run->stamp[j] == now) ++j;
    if (j == 8) break;  // not reached: a call uses at most n <= 8 slots
    run->stamp[j] = now;
    std::memcpy(run->abc[j], &bank->resonators[i].a, sizeof(run->abc[j]));
    s->re[i] = run->re[j];
    s->im[i] = run->im[j];
  }
}

#if defined(__x86_64__)
// A resonator's share four points at a time with 256-bit vectors, lane by
// lane the operations of noise_response; answers the points done.
__attribute__((target("avx"))) int share_avx(const kavro_core_resonator& r, const cplx* z, int count, double* re,
                                             double* im) {
  const __m256d a = _mm256_set1_pd(static_cast<double>(r.a)), b = _mm256_set1_pd(r.b), c = _mm256_set1_pd(r.c);
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    // (re0, im0, re1, im1) and (re2, im2, re3, im3) to real and imaginary parts.
    const __m256d p01 = _mm256_loadu_pd(reinterpret_cast<const double*>(z + k));
    const __m256d p23 = _mm256_loadu_pd(reinterpret_cast<const double*>(z + k + 2));
    const __m256d lo = _mm256_permute2f128_pd(p01, p23, 0x20), hi = _mm256_permute2f128_pd(p01, p23, 0x31);
    const __m256d zr = _mm256_unpacklo_pd(lo, hi), zi = _mm256_unpackhi_pd(lo, hi);  // points 0, 1, 2, 3
    const __m256d z2r = _mm256_sub_pd(_mm256_mul_pd(zr, zr), _mm256_mul_pd(zi, zi));
    const __m256d z2i = _mm256_mul_pd(_mm256_mul_pd(_mm256_set1_pd(2.0), zr), zi);
    const __m256d dr = _mm256_sub_pd(_mm256_sub_pd(_mm256_set1_pd(1.0), _mm256_mul_pd(b, zr)), _mm256_mul_pd(c, z2r));
    const __m256d di = _mm256_sub_pd(_mm256_xor_pd(_mm256_mul_pd(b, zi), _mm256_set1_pd(-0.0)), _mm256_mul_pd(c, z2i));
    const __m256d scale = _mm256_div_pd(a, _mm256_add_pd(_mm256_mul_pd(dr, dr), _mm256_mul_pd(di, di)));
    _mm256_store_pd(re + k, _mm256_mul_pd(scale, dr));
    _mm256_store_pd(im + k, _mm256_mul_pd(scale, di));
  }
  return k;
}

// The power from the shares four points at a time; answers the points done.
__attribute__((target("avx"))) int sum_shares_avx(const Shares& s, const cplx* bypass_at, bool bypass, int count,
                                                  double* power) {
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    __m256d hr = _mm256_setzero_pd(), hi = _mm256_setzero_pd();
    if (bypass) {
      const cplx* h = bypass_at + k;
      hr = _mm256_add_pd(hr, _mm256_setr_pd(h[0].real(), h[1].real(), h[2].real(), h[3].real()));
      hi = _mm256_add_pd(hi, _mm256_setr_pd(h[0].imag(), h[1].imag(), h[2].imag(), h[3].imag()));
    }
#pragma GCC unroll 8
    for (int i = 0; i < s.n; ++i) {
      hr = _mm256_add_pd(hr, _mm256_load_pd(s.re[i] + k));
      hi = _mm256_sub_pd(hi, _mm256_load_pd(s.im[i] + k));
    }
    _mm256_storeu_pd(power + k, _mm256_add_pd(_mm256_mul_pd(hr, hr), _mm256_mul_pd(hi, hi)));
  }
  return k;
}
#endif

// The share at points k.. (two at a time on SSE2 lanes, then one), each
// with the operations of noise_response.
void share_rest(const kavro_core_resonator& r, const cplx* z, int k, int count, double* re, double* im) {
  const double a = r.a, b = r.b, c = r.c;
#if defined(__SSE2__)
  for (; k + 2 <= count; k += 2) {
    const __m128d p0 = _mm_loadu_pd(reinterpret_cast<const double*>(z + k));
    const __m128d p1 = _mm_loadu_pd(reinterpret_cast<const double*>(z + k + 1));
    const __m128d zr = _mm_unpacklo_pd(p0, p1), zi = _mm_unpackhi_pd(p0, p1);
    const __m128d z2r = _mm_sub_pd(_mm_mul_pd(zr, zr), _mm_mul_pd(zi, zi));
    const __m128d z2i = _mm_mul_pd(_mm_mul_pd(_mm_set1_pd(2.0), zr), zi);
    const __m128d bv = _mm_set1_pd(b), cv = _mm_set1_pd(c);
    const __m128d dr = _mm_sub_pd(_mm_sub_pd(_mm_set1_pd(1.0), _mm_mul_pd(bv, zr)), _mm_mul_pd(cv, z2r));
    const __m128d di = _mm_sub_pd(_mm_xor_pd(_mm_mul_pd(bv, zi), _mm_set1_pd(-0.0)), _mm_mul_pd(cv, z2i));
    const __m128d scale = _mm_div_pd(_mm_set1_pd(a), _mm_add_pd(_mm_mul_pd(dr, dr), _mm_mul_pd(di, di)));
    _mm_store_pd(re + k, _mm_mul_pd(scale, dr));
    _mm_store_pd(im + k, _mm_mul_pd(scale, di));
  }
#endif
  for (; k < count; ++k) {
    const double zr = z[k].real(), zi = z[k].imag();
    const double z2r = zr * zr - zi * zi, z2i = 2.0 * zr * zi;
    const double dr = 1.0 - b * zr - c * z2r, di = -(b * zi) - c * z2i;
    const double scale = a / (dr * dr + di * di);
    re[k] = scale * dr;
    im[k] = scale * di;
  }
}

// noise_power for at most kBins points.
void noise_power_run(const kavro_core_parallel_bank* bank, const cplx* z, int count, double* power) {
  // The bypass, rarely there, at every point first (the buffer is read only
  // then, so it is not cleared).
  alignas(16) double bypass_buffer[2 * kBins];
  cplx* bypass_at = reinterpret_cast<cplx*>(bypass_buffer);
  const bool bypass = bank->bypass_gain != 0.0f;
  if (bypass) bypass_run(bank, z, count, bypass_at);
  Shares s;
  find_shares(bank, z, count, &s);
  for (int i = 0; i < s.n; ++i) {
    if (!s.fresh[i]) continue;
    int k = 0;
#if defined(__x86_64__)
    if (wide_lanes()) k = share_avx(bank->resonators[i], z, count, s.re[i], s.im[i]);
#endif
    share_rest(bank->resonators[i], z, k, count, s.re[i], s.im[i]);
  }
  int k = 0;
#if defined(__x86_64__)
  if (wide_lanes()) k = sum_shares_avx(s, bypass_at, bypass, count, power);
#endif
#if defined(__SSE2__)
  for (; k + 2 <= count; k += 2) {
    __m128d hr = _mm_setzero_pd(), hi = _mm_setzero_pd();
    if (bypass) {
      const cplx h0 = bypass_at[k], h1 = bypass_at[k + 1];
      hr = _mm_add_pd(hr, _mm_set_pd(h1.real(), h0.real()));  // 0 + bypass, as h += bypass
      hi = _mm_add_pd(hi, _mm_set_pd(h1.imag(), h0.imag()));
    }
    for (int i = 0; i < s.n; ++i) {
      hr = _mm_add_pd(hr, _mm_load_pd(s.re[i] + k));
      hi = _mm_sub_pd(hi, _mm_load_pd(s.im[i] + k));
    }
    _mm_storeu_pd(power + k, _mm_add_pd(_mm_mul_pd(hr, hr), _mm_mul_pd(hi, hi)));
  }
#endif
  for (; k < count; ++k) {
    double hr = 0.0, hi = 0.0;
    if (bypass) {
      hr += bypass_at[k].real();
      hi += bypass_at[k].imag();
    }
    for (int i = 0; i < s.n; ++i) {
      hr += s.re[i][k];
      hi -= s.im[i][k];
    }
    power[k] = hr * hr + hi * hi;
  }
}

}  // namespace


void noise_power(const kavro_core_parallel_bank* bank, const cplx* z, int count, double* power) {
  if (bank == nullptr) {
    std::fill(power, power + std::max(count, 0), 0.0);
    return;
  }
  for (int done = 0; done < count; done += kBins)
    noise_power_run(bank, z + done, std::min(kBins, count - done), power + done);
}

double profile_power(const kavro_noise_profile* p, double f) {
  const cplx z = unit_point(f, p->rate);
  cplx h1 = 1.0, h2 = 1.0;
  for (int s = 0; s < 3; ++s) h1 *= section_response(p->sections_target[s], z);
  for (int s = 3; s < 6; ++s) h2 *= section_response(p->sections_target[s], z);
  const double m = std::abs(h1 + p->mix_target * h2) * 1.8836490894898006;  // 10^(5.5/20)
  return m * m;
}

double classic_colour_power(double frequency) {
  const double f = std::clamp(std::fabs(frequency), 0.0, 11025.0);
  int lo;
  double base, span;
  if (f < 5500.0) {
    lo = static_cast<int>(f / 125.0);
    base = 125.0 * lo;
    span = 125.0;
  } else if (f < 5512.5) {
    lo = 44;
    base = 5500.0;
    span = 12.5;
  } else if (f < 5625.0) {
    lo = 45;
    base = 5512.5;
    span = 112.5;
  } else if (f < 11000.0) {
    const int j = static_cast<int>((f - 5625.0) / 125.0);
    lo = 46 + j;
    base = 5625.0 + 125.0 * j;
    span = 125.0;
  } else {
    lo = 89;
    base = 11000.0;
    span = 25.0;
  }
  lo = std::min(lo, 89);
  const double t = std::clamp((f - base) / span, 0.0, 1.0);
  const double db = kColourDb[lo] + t * (static_cast<double>(kColourDb[lo + 1]) - kColourDb[lo]);
  return std::pow(10.0, db / 10.0);
}

void fill_noise_clock(NoiseClock* c, double fs) {
  // -4 dB high shelf at 6300 Hz (4800 Hz at 16000 Hz), the profile's own
  // shelf in the mix-profile fit.
  const kavro_transfer_biquad shelf = high_shelf(fs, fs == 16000.0 ? 4800.0 : 6300.0, 0.7943282347242815,
                                                 0.7943282347242815);
  const double sq[5] = {shelf.b0, shelf.b1, shelf.b2, shelf.a1, shelf.a2};
  const double corner = std::tan(1.1398068584452763);  // pi * 8000 / 22050
  for (int k = 0; k < kBins; ++k) {
    const double f = fs * k / kPoints;
    const double w = nyquist_fade(f);
    c->below_nyquist[k] = f < 5512.5 ? 1.0 - w : 0.0;
    if (f < 11025.0) {
      const double ratio = std::tan(std::numbers::pi * f / 22050.0) / corner;
      const double r2 = ratio * ratio, r4 = r2 * r2;
      c->high_band[k] = w * 25.1188643150958 / (1.0 + r4 * r4);
    } else {
      c->high_band[k] = 0.0;
    }
    c->z_output[k] = unit_point(f, fs);
    c->z_11025[k] = unit_point(f, 11025.0);
    c->z_22050[k] = unit_point(f, 22050.0);
    c->shelf[k] = std::abs(section_response(sq, c->z_output[k]));
    c->colour[k] = f <= 11025.0 ? classic_colour_power(f) : 0.0;
    if (f <= 5512.5) {
      c->taper[k] = 0.0;
    } else if (f <= 6500.0) {
      c->taper[k] = 0.5 - 0.5 * std::cos(std::numbers::pi * (f - 5512.5) / 987.5);
    } else {
      c->taper[k] = 1.0;
    }
    const double x = f / 8500.0, x2 = x * x;
    c->rolloff[k] = 1.0 / (1.0 + x2 * x2);
  }
}

const NoiseClock& noise_clock(int index) {
  return lazy_build(g_clocks[index], [index](NoiseClock& c) { fill_noise_clock(&c, kRates[index]); });
}

void fill_noise_table(NoiseTable* t, const kavro_noise_profile* p, const NoiseClock* clock, double output_rate) {
  std::memcpy(t->coefficients, p->sections_target, sizeof(t->coefficients));
  t->mix_target = p->mix_target;
  for (int k = 0; k < kBins; ++k) t->power[k] = profile_power(p, output_rate * k / kPoints);
  t->clock = clock;
}

const NoiseTable* noise_table_for(const kavro_noise_profile* p, float output_rate) {
  const int r = rate_index(output_rate);
  if (r < 0 || p->rate != output_rate || p->fricative_class < 0 || p->fricative_class > 3) return nullptr;
  const NoiseClock* clock = &noise_clock(r);
  const NoiseTable& t =
      lazy_build(g_tables[r][p->fricative_class], [&](NoiseTable& e) { fill_noise_table(&e, p, clock, output_rate); });
  if (t.mix_target != p->mix_target ||
      std::memcmp(t.coefficients, p->sections_target, sizeof(t.coefficients)) != 0)
    return nullptr;
  return &t;
}

}  // namespace kavro::transfer
