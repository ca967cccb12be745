// The two noise transfer fits. The classic-bandwidth fit makes the
// frication below the classic Nyquist frequency match the classic rendering
// and lets a measured amount of the output-rate high band through; the
// mix-profile fit, its fallback, blends the output spectrum with a reference
// built at 11025 and 22050 Hz.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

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

constexpr float kClassicMarker = -11026.0f;

double gain_sum(const kavro_core_parallel_bank* bank, bool with_bypass) {
  double s = with_bypass ? std::fabs(static_cast<double>(bank->bypass_gain)) : 0.0;
  const int n = std::clamp(bank->count, 0, 8);
  for (int i = 0; i < n; ++i) s += std::fabs(static_cast<double>(bank->resonators[i].a));
  return s;
}

// Count, bypass gain and every resonator's (gain, b, c), gains divided by s.
// 26 floats; an absent bank writes zeros.
float* key_bank(float* key, const kavro_core_parallel_bank* bank, double s) {
  if (bank == nullptr) {
    std::fill(key, key + 26, 0.0f);
    return key + 26;
  }
  *key++ = static_cast<float>(bank->count);
  *key++ = static_cast<float>(bank->bypass_gain / s);
  for (const kavro_core_resonator& r : bank->resonators) {
    *key++ = static_cast<float>(r.a / s);
    *key++ = r.b;
    *key++ = r.c;
  }
  return key;
}

// The key of a noise fit in the memo: every input the fits read, as words.
// A bank gives its count, bypass, low-pass design and the resonators it
// uses (the others are not read and key as zeros); the profile its
// targets.
constexpr int kBankKeyWords = 51, kProfileKeyWords = 64;
constexpr int kNoiseKeyWords = 4 + kProfileKeyWords + 3 * kBankKeyWords;  // the mix fit's, the longer
using NoiseFits = FitMemo<kNoiseKeyWords, 512>;

struct NoiseKey {
  uint32_t word[kNoiseKeyWords] = {};
  int at = 0;
  template <class T>
  void put(T v) {
    static_assert(sizeof(T) % 4 == 0);
    std::memcpy(word + at, &v, sizeof(v));
    at += static_cast<int>(sizeof(v) / 4);
  }
  void put_bank(const kavro_core_parallel_bank* bank) {
    put(bank != nullptr ? 1 : 0);
    if (bank == nullptr) {
      at += kBankKeyWords - 1;
      return;
    }
    put(bank->count);
    put(bank->bypass_gain);
    put(bank->colour_rate);
    put(bank->designed_rate);
    put(bank->lowpass_norm);
    for (const kavro_core_biquad& q : bank->lowpass) {
      put(q.b0);
      put(q.b1);
      put(q.b2);
      put(q.a1);
      put(q.a2);
    }
    const int n = std::clamp(bank->count, 0, 8);
    for (int i = 0; i < n; ++i) {
      put(bank->resonators[i].a);
      put(bank->resonators[i].b);
      put(bank->resonators[i].c);
    }
    at += 3 * (8 - n);
  }
  void put_profile(const kavro_noise_profile* p) {
    put(p->rate);
    put(p->fricative_class);
    put(p->mix_target);
    for (const auto& section : p->sections_target)
      for (double q : section) put(q);
  }
};

// A fit the memo holds for these inputs: its taps, if it made any, start
// their ramp as the fit's own would. False when the slot holds another fit.
bool from_memo(kavro_rate_transfer_state* record, const NoiseFits::Slot& made, const NoiseKey& inputs,
               float output_rate) {
  if (!made.holds(inputs.word)) return false;
  if (made.result != 0) {
    std::memcpy(record->taps_target, made.taps, sizeof(made.taps));
    ramp_start(record, ramp_3ms(output_rate));
  }
  return true;
}

// Share of the output-rate high band let through: more at higher rates, less
// for a frame whose frication is limited to the high band.
double high_band_amount(const kavro_rate_transfer_state* record, double fs, double amount) {
  double l = amount * (fs >= 48000.0   ? 1.0
                       : fs >= 44100.0 ? 0.8
                       : fs >= 32000.0 ? 0.5
                       : fs >= 22050.0 ? 0.25
                                       : 0.0);
  if (record->high_band_limit) l *= fs >= 48000.0 ? 0.35 : fs >= 44100.0 ? 0.4 : fs >= 32000.0 ? 0.5 : 0.6;
  return l;
}

// The sum over bins k < end of bin_weight(k) x(k) in bin order. A weight of
// 1 leaves its term as it is, so only the end bins are multiplied: the bits
// of the plain weighted loop.
double weighted_sum(const double* x, int end) {
  double v = 0.0;
  if (end <= 0) return v;
  v += 0.5 * x[0];
  const int inner = std::min(end, kBins - 1);
#pragma GCC unroll 4
  for (int k = 1; k < inner; ++k) v += x[k];
  if (end == kBins) v += 0.5 * x[kBins - 1];
  return v;
}

#if defined(__x86_64__)
// (|X(k)|^2 P(k)) for bins k.. four at a time, as the plain form takes
// them with a weight of 1; answers the next bin.
__attribute__((target("avx"))) int filtered_terms_avx(const double* re, const double* im, const double* power,
                                                      int k, int end, double* terms) {
  for (; k + 4 <= end; k += 4) {
    const __m256d r = _mm256_loadu_pd(re + k), i = _mm256_loadu_pd(im + k);
    const __m256d s = _mm256_add_pd(_mm256_mul_pd(r, r), _mm256_mul_pd(i, i));
    _mm256_storeu_pd(terms + k, _mm256_mul_pd(s, _mm256_loadu_pd(power + k)));
  }
  return k;
}
#endif

// sum over the bins of w(k) |X(k)|^2 P(k), X the 512-point transform of the
// record's target taps: the terms (w |X|^2) P, then their sum in bin order.
double filtered_power(const kavro_rate_transfer_state* record, const double* power) {
  double re[kPoints], im[kPoints];
  taps_transform_bins(record->taps_target, re, im);
  double terms[kBins];
  terms[0] = 0.5 * (re[0] * re[0] + im[0] * im[0]) * power[0];
  terms[kBins - 1] = 0.5 * (re[kBins - 1] * re[kBins - 1] + im[kBins - 1] * im[kBins - 1]) * power[kBins - 1];
  int k = 1;
#if defined(__x86_64__)
  if (wide_lanes()) k = filtered_terms_avx(re, im, power, k, kBins - 1, terms);
#endif
  for (; k < kBins - 1; ++k) terms[k] = (re[k] * re[k] + im[k] * im[k]) * power[k];
  double v = 0.0;
#pragma GCC unroll 4
  for (k = 0; k < kBins; ++k) v += terms[k];
  return v;
}

// The classic fit's per-bin values, bins k..end, four at a time with
// 256-bit vectors where the processor has them and one at a time after:
// each lane does the scalar operations in their order, so the bits are the
// same either way. (std::max(x, y) is y > x ? y : x with y the floor, as
// _mm256_max_pd(y, x) is; std::min(x, 4) likewise.)
struct ClassicBins {
  const double* output_power;
  const double* classic_power;
  const double* power;
  const double* colour;
  double fs, s2, classic_scale;  // classic_scale = fs / 11025
};

// po, pc and the largest po (NaNs passed over, as std::max(pmax, po) does).
#if defined(__x86_64__)
__attribute__((target("avx"))) int classic_powers_avx(const ClassicBins& b, double* po, double* pc, double* pmax) {
  const __m256d fs = _mm256_set1_pd(b.fs), s2 = _mm256_set1_pd(b.s2), scale = _mm256_set1_pd(b.classic_scale);
  const __m256d points = _mm256_set1_pd(kPoints), edge = _mm256_set1_pd(11025.0);
  const __m256d shape = _mm256_set1_pd(0.7943282347242815), step = _mm256_set1_pd(4.0);
  __m256d kv = _mm256_setr_pd(0.0, 1.0, 2.0, 3.0), top = _mm256_set1_pd(*pmax);
  int k = 0;
  for (; k + 4 <= kBins; k += 4, kv = _mm256_add_pd(kv, step)) {
    const __m256d f = _mm256_div_pd(_mm256_mul_pd(fs, kv), points);
    const __m256d o = _mm256_mul_pd(
        _mm256_mul_pd(_mm256_div_pd(_mm256_loadu_pd(b.output_power + k), s2), _mm256_loadu_pd(b.power + k)), shape);
    const __m256d c = _mm256_mul_pd(
        _mm256_div_pd(_mm256_mul_pd(scale, _mm256_loadu_pd(b.classic_power + k)), s2), _mm256_loadu_pd(b.colour + k));
    _mm256_storeu_pd(po + k, o);
    _mm256_storeu_pd(pc + k, _mm256_and_pd(_mm256_cmp_pd(f, edge, _CMP_LE_OQ), c));
    top = _mm256_max_pd(o, top);
  }
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, top);
  for (const double v : lanes) *pmax = std::max(*pmax, v);
  return k;
}

// work[k] = min(max(sqrt(target / max(po, floor)), 0.0001), 4) with
// target = pc + scale hb.
__attribute__((target("avx"))) int classic_gains_avx(const double* pc, const double* hb, const double* po,
                                                     double scale, double floor, double* target, double* work) {
  const __m256d sc = _mm256_set1_pd(scale), fl = _mm256_set1_pd(floor);
  const __m256d low = _mm256_set1_pd(0.0001), high = _mm256_set1_pd(4.0);
  int k = 0;
  for (; k + 4 <= kBins; k += 4) {
    const __m256d t = _mm256_add_pd(_mm256_loadu_pd(pc + k), _mm256_mul_pd(sc, _mm256_loadu_pd(hb + k)));
    _mm256_storeu_pd(target + k, t);
    const __m256d g = _mm256_sqrt_pd(_mm256_div_pd(t, _mm256_max_pd(fl, _mm256_loadu_pd(po + k))));
    _mm256_storeu_pd(work + k, _mm256_min_pd(high, _mm256_max_pd(low, g)));
  }
  return k;
}
#endif

// The number of bins k with fs k / 512 at or below f: from the estimate,
// then the test itself moves it to the exact edge.
int bins_at_or_below(double fs, double f) {
  auto at_or_below = [&](int k) { return fs * k / kPoints <= f; };
  int k = std::clamp(static_cast<int>(f * kPoints / fs), 0, kBins);
  while (k < kBins && at_or_below(k)) ++k;
  while (k > 0 && !at_or_below(k - 1)) --k;
  return k;
}

#if defined(__x86_64__)
// The high band roll * share * amount * taper * po four bins at a time, a
// roll of 1 (whose product leaves share as it is) where `roll` is null;
// answers the next bin.
__attribute__((target("avx"))) int high_band_avx(const double* roll, double share, double amount,
                                                 const double* taper, const double* po, double* hb) {
  const __m256d sv = _mm256_set1_pd(share), av = _mm256_set1_pd(amount);
  int k = 0;
  for (; k + 4 <= kBins; k += 4) {
    const __m256d r = roll != nullptr ? _mm256_loadu_pd(roll + k) : _mm256_set1_pd(1.0);
    const __m256d h = _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(r, sv), av), _mm256_loadu_pd(taper + k));
    _mm256_storeu_pd(hb + k, _mm256_mul_pd(h, _mm256_loadu_pd(po + k)));
  }
  return k;
}
#endif

#if defined(__x86_64__)
// p[k] = p[top - k] for k = from.. four at a time, the source below the
// copies; answers the next k.
__attribute__((target("avx"))) int mirror_avx(double* p, int from, int top) {
  int k = from;
  for (; k + 3 <= top; k += 4) {
    const __m256d v = _mm256_loadu_pd(p + top - k - 3);
    _mm256_storeu_pd(p + k, _mm256_permute_pd(_mm256_permute2f128_pd(v, v, 1), 0x5));
  }
  return k;
}
#endif

// mirror_avx where the processor has it, else nothing done.
int mirror_avx_or(double* p, int from, int top) {
#if defined(__x86_64__)
  if (wide_lanes()) return mirror_avx(p, from, top);
#endif
  (void)p;
  (void)top;
  return from;
}

int32_t fit_classic(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* classic,
                    const kavro_core_parallel_bank* output, const kavro_noise_profile* profile, float output_rate,
                    float amount, double amount_high, double level) {
  const double fs = output_rate;
  const int r = rate_index(output_rate);
  // A rate without a cached clock makes its own (the clock's points would
  // be cleared at every fit if it stood here for every rate).
  std::unique_ptr<NoiseClock> local_clock;
  const NoiseClock* clock;
  if (r >= 0) {
    clock = &noise_clock(r);
  } else {
    local_clock = std::make_unique<NoiseClock>();
    fill_noise_clock(local_clock.get(), fs);
    clock = local_clock.get();
  }
  const NoiseTable* table = noise_table_for(profile, output_rate);
  double own_power[kBins];
  if (table == nullptr)
    for (int k = 0; k < kBins; ++k) own_power[k] = profile_power(profile, fs * k / kPoints);
  const double* power = table != nullptr ? table->power : own_power;

  const double s2 = level * level;
  double po[kBins], pc[kBins];
  double c46, o46, pmax = 0.0;
  // Bins at or below 11025 Hz.
  const int below_classic = bins_at_or_below(fs, 11025.0);
  double output_power[kBins], classic_power[kBins];
  noise_power(output, clock->z_output, kBins, output_power);
  // A bank of real coefficients answers at conj z as at z, so above the
  // classic Nyquist frequency its power repeats the power at 11025 Hz less
  // the frequency. Where the bin at or below 11025 Hz is 11025 Hz itself
  // (22050 and 44100 Hz), that frequency is bin `top` less k: the bank is
  // evaluated up to the classic Nyquist bin and mirrored above it.
  const int top = below_classic - 1;
  const bool mirrored = top > 0 && fs * top / kPoints == 11025.0;
  noise_power(classic, clock->z_11025, mirrored ? top / 2 + 1 : below_classic, classic_power);
  if (mirrored)
    for (int k = mirror_avx_or(classic_power, top / 2 + 1, top); k <= top; ++k)
      classic_power[k] = classic_power[top - k];
  // Bins the classic bank was not evaluated at take no part: pc is 0 there.
  std::fill(classic_power + below_classic, classic_power + kBins, 0.0);
  const ClassicBins bins{output_power, classic_power, power, clock->colour, fs, s2, fs / 11025.0};
  int k = 0;
#if defined(__x86_64__)
  if (wide_lanes()) k = classic_powers_avx(bins, po, pc, &pmax);
#endif
  for (; k < kBins; ++k) {
    const double f = fs * k / kPoints;
    po[k] = output_power[k] / s2 * power[k] * 0.7943282347242815;
    pc[k] = f <= 11025.0 ? bins.classic_scale * classic_power[k] / s2 * clock->colour[k] : 0.0;
    pmax = std::max(pmax, po[k]);
  }
  // The sums in bin order.
  const int to4600 = bins_at_or_below(fs, 4600.0);
  c46 = weighted_sum(pc, to4600);
  o46 = weighted_sum(po, to4600);
  if (!(c46 > 0.0) || !(o46 > 0.0)) return 0;


  double hb[kBins];
  double shb = 0.0;
  if (amount_high == 0.0) {
    std::fill(hb, hb + kBins, 0.0);
  } else {
    // roll * (c46 / o46) * amount_high * taper * po, a roll of 1 where the
    // high band is not limited.
    const double share = c46 / o46;
    const double* roll = record->high_band_limit ? clock->rolloff : nullptr;
    k = 0;
#if defined(__x86_64__)
    if (wide_lanes()) k = high_band_avx(roll, share, amount_high, clock->taper, po, hb);
#endif
    for (; k < kBins; ++k) hb[k] = (roll != nullptr ? roll[k] : 1.0) * share * amount_high * clock->taper[k] * po[k];
    shb = weighted_sum(hb, kBins);
  }
  const double cap = fs >= 48000.0 ? 0.2 : fs >= 44100.0 ? 0.18 : fs >= 32000.0 ? 0.14 : fs >= 22050.0 ? 0.08 : 0.0;
  const double limit = c46 * amount * cap;
  const double scale = (record->high_band_limit && shb > limit) ? limit / shb : 1.0;

  double work[kPoints], target[kBins];
  double sc_all, st;
  const double floor = 1e-8 * pmax;
  k = 0;
#if defined(__x86_64__)
  if (wide_lanes()) k = classic_gains_avx(pc, hb, po, scale, floor, target, work);
#endif
  for (; k < kBins; ++k) {
    target[k] = pc[k] + scale * hb[k];
    work[k] = std::min(std::max(std::sqrt(target[k] / std::max(po[k], floor)), 0.0001), 4.0);
  }
  sc_all = weighted_sum(pc, kBins);
  st = weighted_sum(target, kBins);
  causal_kernel(record, work, 0);

  const double v = filtered_power(record, po);
  double l = 1.0;
  if (v > 0.0) l = std::sqrt((fs >= 22050.0 ? sc_all : st) / v);
  if (record->noise_attenuation_db > 0.0f) l *= std::pow(10.0, -record->noise_attenuation_db / 20.0);
  const float lf = static_cast<float>(l);
  int n = 0;
#if defined(__SSE2__)
  for (; n + 4 <= kTaps; n += 4)
    _mm_storeu_ps(record->taps_target + n, _mm_mul_ps(_mm_loadu_ps(record->taps_target + n), _mm_set1_ps(lf)));
#endif
  for (; n < kTaps; ++n) record->taps_target[n] *= lf;
  ramp_start(record, ramp_3ms(output_rate));
  return 1;
}

}  // namespace

int32_t fit_noise_mix(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                   const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                   const NoiseTable* table, int32_t unshelved, float output_rate, float c, double level) {
  const NoiseClock& clock = *table->clock;
  const double s2 = level * level;
  double po[kBins], pr[kBins];
  double o = 0.0, rs = 0.0, pmax = 0.0;
  // The banks' powers over the bins where their weights are not zero.
  double output_power[kBins], a_power[kBins], b_power[kBins];
  noise_power(output, clock.z_output, kBins, output_power);
  auto weighted = [](const kavro_core_parallel_bank* bank, const double* weight, const cplx* z, double* power) {
    int first = 0, end = kBins;
    while (first < end && weight[first] == 0.0) ++first;
    while (end > first && weight[end - 1] == 0.0) --end;
    noise_power(bank, z + first, end - first, power + first);
  };
  weighted(bank_a, clock.below_nyquist, clock.z_11025, a_power);
  weighted(bank_b, clock.high_band, clock.z_22050, b_power);
#pragma GCC unroll 4
  for (int k = 0; k < kBins; ++k) {
    po[k] = output_power[k] / s2 * table->power[k];
    double ref = 0.0;
    if (clock.below_nyquist[k] != 0.0) ref += clock.below_nyquist[k] * a_power[k] / s2;
    if (clock.high_band[k] != 0.0) ref += clock.high_band[k] * b_power[k] / s2;
    pr[k] = ref;
    o += bin_weight(k) * po[k];
    rs += bin_weight(k) * pr[k];
    pmax = std::max(pmax, po[k]);
  }
  if (!(o > 0.0) || !(rs > 0.0)) return 0;

  double work[kPoints];
  const double floor = 1e-8 * pmax;
#pragma GCC unroll 4
  for (int k = 0; k < kBins; ++k) {
    const double h = unshelved ? 1.0 : clock.shelf[k];
    const double target = h * h * (po[k] * (1.0 - c) + o * pr[k] * c / rs);
    work[k] = std::min(std::max(std::sqrt(target / std::max(po[k], floor)), 0.001), 4.0);
  }
  causal_kernel(record, work, 0);

  const double v = filtered_power(record, po);
  const float l = v > 0.0 ? static_cast<float>(std::sqrt(o / v)) : 1.0f;
  for (float& t : record->taps_target) t *= l;
  ramp_start(record, ramp_3ms(output_rate));
  return 1;
}

int32_t fit_noise_profile(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                       const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                       const kavro_noise_profile* profile, const NoiseClock* clock, int32_t unshelved,
                       float output_rate, float c, double level) {
  NoiseTable table;
  fill_noise_table(&table, profile, clock, output_rate);
  return fit_noise_mix(record, bank_a, bank_b, output, &table, unshelved, output_rate, c, level);
}

int32_t fit_noise_clock(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                     const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                     const kavro_noise_profile* profile, int32_t unshelved, float output_rate, float c,
                     double level) {
  NoiseClock clock;
  fill_noise_clock(&clock, output_rate);
  return fit_noise_profile(record, bank_a, bank_b, output, profile, &clock, unshelved, output_rate, c, level);
}

// The mix-profile fit with the rate's clock and, where it matches, the
// profile's cached table.
int32_t mix_fit(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                const kavro_noise_profile* profile, int32_t unshelved, float output_rate, float c, double s) {
  const int r = rate_index(output_rate);
  if (r < 0) return fit_noise_clock(record, bank_a, bank_b, output, profile, unshelved, output_rate, c, s);
  const NoiseClock* clock = &noise_clock(r);
  if (const NoiseTable* table = noise_table_for(profile, output_rate))
    return fit_noise_mix(record, bank_a, bank_b, output, table, unshelved, output_rate, c, s);
  return fit_noise_profile(record, bank_a, bank_b, output, profile, clock, unshelved, output_rate, c, s);
}

}  // namespace kavro::transfer

using namespace kavro::transfer;

extern "C" int32_t kavro_rate_transfer_prepare_classic_bandwidth(kavro_rate_transfer_state* record,
                                                                 const kavro_core_parallel_bank* classic,
                                                                 const kavro_core_parallel_bank* output,
                                                                 const kavro_noise_profile* profile,
                                                                 float output_rate, float amount) {
  // A profile that was never designed predicts no spectrum to fit against.
  if (record == nullptr || classic == nullptr || output == nullptr || profile == nullptr || !profile->valid)
    return 0;
  if (!(output_rate >= 16000.0f) || !std::isfinite(amount) || amount < 0.0f || amount > 1.0f) return 0;
  const double s = gain_sum(output, true), sc = gain_sum(classic, true);
  if (s < 1e-20 || sc < 1e-20) return 0;
  const double amount_high = high_band_amount(record, output_rate, amount);

  float key[58];
  key[0] = kClassicMarker;
  key[1] = static_cast<float>(profile->fricative_class);
  key[2] = output_rate;
  key[3] = static_cast<float>(amount_high);
  key[4] = static_cast<float>(record->high_band_limit);
  key[5] = record->noise_attenuation_db;
  float* at = key + 6;
  at = key_bank(at, classic, s);
  key_bank(at, output, s);
  if (record->active && keys_close(key, record->fit_key, 58)) return 1;
  std::memcpy(record->fit_key, key, sizeof(key));
  record->tap_count = 129;

  NoiseKey inputs;
  inputs.put(1);
  inputs.put(output_rate);
  inputs.put(amount);
  inputs.put(record->high_band_limit);
  inputs.put(record->noise_attenuation_db);
  inputs.put_profile(profile);
  inputs.put_bank(classic);
  inputs.put_bank(output);
  NoiseFits::Slot& made = NoiseFits::slot_for(inputs.word);
  if (from_memo(record, made, inputs, output_rate)) return made.result;
  const int32_t fitted = fit_classic(record, classic, output, profile, output_rate, amount, amount_high, s);
  made.keep(inputs.word, record->taps_target, fitted);
  return fitted;
}

extern "C" void kavro_rate_transfer_prepare_noise_mix_profile(kavro_rate_transfer_state* record,
                                                              const kavro_core_parallel_bank* bank_a,
                                                              const kavro_core_parallel_bank* bank_b,
                                                              const kavro_core_parallel_bank* output,
                                                              const kavro_noise_profile* profile, int32_t unshelved,
                                                              float output_rate, float c) {
  if (record == nullptr) return;
  record->tap_count = 65;
  if (c <= 0.0f) {
    if (record->active && record->fit_key[0] != -1.0f) {
      std::memset(record->taps_target, 0, sizeof(record->taps_target));
      record->taps_target[0] = 1.0f;
      record->fit_key[0] = -1.0f;
      ramp_start(record, ramp_1ms(output_rate));
    }
    return;
  }
  if (output == nullptr || profile == nullptr || !profile->valid) return;
  const double s = gain_sum(output, false);
  if (output->count <= 0 || s < 1e-20) return;

  float key[82];
  key[0] = output_rate;
  key[1] = c;
  key[2] = static_cast<float>(profile->fricative_class);
  key[3] = unshelved ? 1.0f : 0.0f;
  float* at = key + 4;
  at = key_bank(at, bank_a, s);
  at = key_bank(at, bank_b, s);
  key_bank(at, output, s);
  if (record->active && keys_close(key, record->fit_key, 82)) return;
  std::memcpy(record->fit_key, key, sizeof(key));

  NoiseKey inputs;
  inputs.put(2);
  inputs.put(output_rate);
  inputs.put(c);
  inputs.put(unshelved);
  inputs.put_profile(profile);
  inputs.put_bank(bank_a);
  inputs.put_bank(bank_b);
  inputs.put_bank(output);
  NoiseFits::Slot& made = NoiseFits::slot_for(inputs.word);
  if (from_memo(record, made, inputs, output_rate)) return;
  const int32_t fitted = mix_fit(record, bank_a, bank_b, output, profile, unshelved, output_rate, c, s);
  made.keep(inputs.word, record->taps_target, fitted);
}
