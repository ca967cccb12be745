// Noise transfer spectra and tables, and the two noise fits, on frication
// banks configured by the renderer itself.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/Engine/Render/Transfer/transfer_test_util.h"

namespace {

using namespace kavro::transfer;
using transfer_test::cplx;
using transfer_test::record;

// The level goes both to the bank configuration and to the noise profile, so the two are prepared
// for the same frame.
constexpr float kFricationLevel = 60;

kavro_core_parallel_bank bank(float rate, float colour_rate, const float* f, const float* b, const int64_t* a,
                              int32_t count, float bypass = 0.0f) {
  kavro_core_timing t{};
  EXPECT_EQ(kavro_core_timing_set(&t, rate), 0);
  // Written after kavro_core_timing_set, so the caller's colour rate is the one in force when the
  // bank is configured. The callers below pass either 16000 or 0.
  t.noise_profile_rate = colour_rate;
  kavro_core_parallel_bank k{};
  EXPECT_EQ(kavro_core_frication_bank_configure(&k, &t, f, b, a, count, static_cast<int64_t>(kFricationLevel), 4,
                                                bypass, 0),
            0);
  return k;
}

// A sibilant frame at `rate` as the frame renderer prepares it: the profile
// adds its high formants to the output bank; the classic bank has the five
// formants at 11025 Hz.
struct Sibilant {
  float rate;
  kavro_noise_profile profile{};
  kavro_core_parallel_bank output{}, classic{}, at_11025{}, at_22050{};
  explicit Sibilant(float fs, int64_t a5 = 55) : rate(fs) {
    float f[8] = {320, 1500, 2600, 3600, 4700, 5000, 6000, 7000};
    float b[8] = {200, 200, 250, 300, 400, 500, 600, 700};
    int64_t a[8] = {0, 0, 0, 40, a5, 0, 0, 0};
    int32_t count = 5;
    output = bank(fs, 16000, f, b, a, 5);  // first the classic formants
    // The profile gets copies of the formants and of the count by pointer, and the output bank is
    // then configured again from what it leaves there. The originals stay as they are for the
    // classic, 11025 Hz and 22050 Hz banks, which take five formants.
    float pf[8], pb[8];
    int64_t pa[8];
    std::copy(f, f + 8, pf);
    std::copy(b, b + 8, pb);
    std::copy(a, a + 8, pa);
    kavro_noise_profile_prepare(&profile, 0, static_cast<int64_t>(kFricationLevel), 0, pf, pb, pa, &count, fs);
    output = bank(fs, 16000, pf, pb, pa, count);
    // This bank differs from at_11025 only in its colour rate: 16000 here, 0 there. The classic
    // fit uses this one, the mix fit the other two.
    classic = bank(11025, 16000, f, b, a, 5);
    at_11025 = bank(11025, 0, f, b, a, 5);
    at_22050 = bank(22050, 0, f, b, a, 5);
  }
  int32_t classic_fit(kavro_rate_transfer_state* r, float amount = 1.0f) {
    return kavro_rate_transfer_prepare_classic_bandwidth(r, &classic, &output, &profile, rate, amount);
  }
  void mix_fit(kavro_rate_transfer_state* r, float c, int32_t unshelved = 0) {
    kavro_rate_transfer_prepare_noise_mix_profile(r, &at_11025, &at_22050, &output, &profile, unshelved, rate, c);
  }
};

// sum of w(k) |taps(f_k)|^2 P(k) and friends, from the target taps.
std::vector<double> taps_power(const kavro_rate_transfer_state* r, float rate) {
  // Bin k lies at rate * k / 512, so bin 256 is the Nyquist frequency. The powers are unweighted;
  // callers multiply by bin_weight before they sum.
  std::vector<double> p(257);
  for (int k = 0; k < 257; ++k) p[k] = std::norm(transfer_test::fir_response(r->taps_target, 129, rate * k / 512.0, rate));
  return p;
}

TEST(NoiseSpectra, ClockWeightsHaveExactEdges) {
  for (int index : {0, 1, 2, 3, 4}) {
    const NoiseClock& c = noise_clock(index);
    // The order of the rates must match the indices of noise_clock, since the bin frequencies are
    // worked out from this list.
    const double fs = std::array{16000.0, 22050.0, 32000.0, 44100.0, 48000.0}[index];
    for (int k = 0; k < 257; ++k) {
      const double f = fs * k / 512;
      // The conditions leave the transitions unchecked: between 5300 and 5512.5 Hz, for example,
      // below_nyquist may take any value. Only the flat parts on either side must be exact.
      if (f <= 5300) {
        ASSERT_EQ(c.below_nyquist[k], 1.0) << f;
        ASSERT_EQ(c.high_band[k], 0.0) << f;
      }
      if (f >= 5512.5) {
        ASSERT_EQ(c.below_nyquist[k], 0.0) << f;
      }
      if (f >= 11025) {
        ASSERT_EQ(c.high_band[k], 0.0) << f;
      }
      if (f <= 5512.5) {
        ASSERT_EQ(c.taper[k], 0.0) << f;
      }
      if (f >= 6500) {
        ASSERT_EQ(c.taper[k], 1.0) << f;
      }
      // The comparison is strict because at 22050 Hz the last bin falls on exactly 11025 Hz, where
      // the colour need not be zero.
      if (f > 11025) {
        ASSERT_EQ(c.colour[k], 0.0) << f;
      }
    }
    EXPECT_NEAR(c.shelf[0], 1.0, 1e-12);
  }
  // The -4 dB shelf, at 4800 Hz for 16000 Hz and at 6300 Hz above.
  EXPECT_NEAR(transfer_test::db(noise_clock(4).shelf[256]), -4.0, 0.1);
  EXPECT_NEAR(transfer_test::db(noise_clock(0).shelf[256]), -4.0, 0.3);
  // +14 dB times a fourth-order Butterworth at 8000 Hz for 22050 Hz.
  const int k8000 = 8000 * 512 / 32000;
  // 14 dB as a power factor is 25.1189. A Butterworth filter passes half the power at its corner,
  // so bin 128, at 8000 Hz, holds half of that.
  EXPECT_NEAR(noise_clock(2).high_band[k8000], 25.1188643150958 / 2, 1e-12);
  // Bin 136 is exactly 8500 Hz at this rate, the point where the rolloff has fallen to half.
  EXPECT_NEAR(noise_clock(2).rolloff[8500 * 512 / 32000], 0.5, 1e-12);
}

// The curve is interpolated in dB between its points, so 62.5 Hz gives the mean of two
// neighbouring levels. A negative frequency reads like its positive counterpart, and above 11025
// Hz the last level is held. The function returns a power, hence the factor 10 before the
// logarithm.
TEST(NoiseSpectra, ClassicColourPower) {
  const struct {
    double f, db;
  } cases[] = {
      {0, -1.9381998},        {62.5, (-1.9381998 - 1.9337398) / 2}, {5500, -2.526804}, {5512.5, -2.6703625},
      {5568.75, (-2.6703625 - 4.07836) / 2}, {6750, -63.578075}, {11012.5, (-91.09605 - 91.14727) / 2},
      {11025, -91.14727},     {15000, -91.14727},                  {-125, -1.9337398},
  };
  for (const auto& k : cases)
    EXPECT_NEAR(10 * std::log10(classic_colour_power(k.f)), k.db, 1e-5) << k.f;
}

TEST(NoiseSpectra, BankResponseIsTheRenderersBank) {
  const float f[8] = {2500, 4000, 6000, 0, 0, 0, 0, 0};
  const float b[8] = {300, 400, 900, 100, 100, 100, 100, 100};
  const int64_t a[8] = {30, 45, 40, 0, 0, 0, 0, 0};
  // At 44100 Hz with a colour rate of 16000 Hz the bypass is low-passed.
  kavro_core_parallel_bank k = bank(44100, 16000, f, b, a, 3, 1e-4f);
  // Makes sure the bank really has a colour rate; otherwise the comparison would not exercise the
  // low-passed bypass.
  ASSERT_GT(k.colour_rate, 0.0f);
  const size_t n = 8192;
  std::vector<float> impulse(n, 0.0f), out(n, 0.0f), scratch(n);
  impulse[0] = 1.0f;
  ASSERT_EQ(kavro_core_frication_bank_mix(&k, impulse.data(), out.data(), scratch.data(), n), 0);
  for (double fr : {100.0, 2500.0, 3100.0, 4000.0, 7000.0, 12000.0}) {
    cplx measured = 0.0;
    // This sums the Fourier transform of the impulse response at one frequency. 8192 samples are
    // ample for resonances 300 Hz wide or more to die away, so cutting the response off there does
    // not disturb the result.
    for (size_t i = 0; i < n; ++i) measured += static_cast<double>(out[i]) * transfer_test::unit(fr * i, 44100);
    const cplx want = noise_response(&k, transfer_test::unit(fr, 44100));
    EXPECT_NEAR(std::abs(measured - want) / std::abs(want), 0.0, 1e-4) << fr;
  }
  kavro_core_parallel_bank empty{};
  EXPECT_EQ(noise_response(&empty, transfer_test::unit(1000, 44100)), cplx(0.0));

  // The power over many points (several at a time on SSE2 or AVX lanes) is
  // the norm of the response point by point, bit for bit, with and without
  // the bypass and over an odd count.
  std::vector<cplx> z(257);
  for (int i = 0; i < 257; ++i) z[i] = transfer_test::unit(44100.0 * i / 512, 44100);
  kavro_core_parallel_bank plain = k;
  plain.bypass_gain = 0.0f;
  for (FirPath path : {FirPath::sse2, FirPath::avx, FirPath::fma}) {
    if (!fir_path_available(path)) continue;
    set_fir_path(path);
    for (const kavro_core_parallel_bank* bank : {&k, &plain, &empty}) {
      // A power cannot be negative, so a point that noise_power fails to write is caught by the -1
      // left in it.
      std::vector<double> power(257, -1.0);
      noise_power(bank, z.data(), 257, power.data());
      for (int i = 0; i < 257; ++i) ASSERT_EQ(power[i], std::norm(noise_response(bank, z[i]))) << i;
    }
  }
  reset_fir_path();

  // The low-pass sections' responses are kept from call to call: another
  // bypass gain, another low-pass design on the same points, and another
  // run of as many points are each answered afresh.
  kavro_core_parallel_bank louder = k;
  louder.bypass_gain = 3e-3f;
  kavro_core_parallel_bank other = bank(48000, 16000, f, b, a, 3, 1e-4f);
  // The two rates must lead to different low-pass designs, or the cases below would not show that
  // a kept response is dropped when the design changes.
  ASSERT_NE(std::memcmp(other.lowpass, k.lowpass, sizeof(k.lowpass)), 0);
  struct Case {
    const kavro_core_parallel_bank* bank;
    int first;
  };
  // The order of the cases matters, because each call finds what the one before it left behind.
  // The gain changes first, then the design, then the points at an unchanged count, and the last
  // case returns to the first bank. With 256 points, a start at index 1 still ends inside the 257.
  for (const Case& c : {Case{&k, 0}, Case{&louder, 0}, Case{&other, 0}, Case{&k, 1}, Case{&other, 1}, Case{&k, 0}}) {
    std::vector<double> power(256, -1.0);
    noise_power(c.bank, z.data() + c.first, 256, power.data());
    for (int i = 0; i < 256; ++i) ASSERT_EQ(power[i], std::norm(noise_response(c.bank, z[c.first + i]))) << i;
  }

  // On the rate's own clock the resonators' shares are kept from call to
  // call: a bank with one resonator moved, one with a resonator's gain
  // alone changed, two resonators swapped, the first bank again, and runs
  // of other lengths each give the point-by-point norm.
  const NoiseClock& clock = noise_clock(3);  // 44100 Hz
  // Each variant differs from the plain bank in one respect, so a share kept from an earlier call
  // and wrongly reused shows up as a wrong power. The variants start from the bank without bypass,
  // so its low-pass plays no part in them.
  kavro_core_parallel_bank moved = plain, quieter = plain, swapped = plain;
  moved.resonators[1].b *= 0.99f;
  quieter.resonators[2].a *= 0.5f;
  std::swap(swapped.resonators[0], swapped.resonators[2]);
  struct Run {
    const kavro_core_parallel_bank* bank;
    int first, count;
  };
  for (FirPath path : {FirPath::sse2, FirPath::avx, FirPath::fma}) {
    if (!fir_path_available(path)) continue;
    set_fir_path(path);
    // Returning to the plain bank after the variants checks that their shares do not linger. The
    // short runs change the length and then the start as well: 66 points from index 3 reach index
    // 68.
    for (const Run& r : {Run{&plain, 0, 257}, Run{&moved, 0, 257}, Run{&quieter, 0, 257}, Run{&swapped, 0, 257},
                         Run{&plain, 0, 257}, Run{&k, 0, 257}, Run{&moved, 0, 65}, Run{&plain, 3, 66},
                         Run{&moved, 3, 66}, Run{&empty, 0, 257}}) {
      std::vector<double> power(r.count, -1.0);
      noise_power(r.bank, clock.z_output + r.first, r.count, power.data());
      for (int i = 0; i < r.count; ++i)
        ASSERT_EQ(power[i], std::norm(noise_response(r.bank, clock.z_output[r.first + i]))) << i;
    }
  }
  reset_fir_path();
}

TEST(ClassicBandwidthFit, NoFitLeavesTheRecordUntouched) {
  Sibilant s(44100);
  kavro_core_parallel_bank silent = s.classic;
  // With every resonator gain and the bypass at zero, the classic bank has no power for a fit to
  // aim at.
  for (auto& r : silent.resonators) r.a = 0.0f;
  silent.bypass_gain = 0.0f;
  const auto zero = record();
  // Each row spoils one input only: a silent bank, a rate of 11025 Hz, an amount above 1, one
  // below 0, and a NaN. The NaN needs its own row because every ordered comparison with it is
  // false, so a plain test for too small or too large would let it through.
  const struct {
    const kavro_core_parallel_bank* classic;
    float rate, amount;
  } cases[] = {{&silent, 44100, 1}, {&s.classic, 11025, 1}, {&s.classic, 44100, 1.5f},
               {&s.classic, 44100, -0.1f}, {&s.classic, 44100, std::nanf("")}};
  for (const auto& k : cases) {
    auto r = record();
    EXPECT_EQ(kavro_rate_transfer_prepare_classic_bandwidth(r.get(), k.classic, &s.output, &s.profile, k.rate, k.amount),
              0);
    EXPECT_EQ(std::memcmp(r.get(), zero.get(), sizeof(*r)), 0) << k.rate << " " << k.amount;
  }
}

TEST(ClassicBandwidthFit, FitsOnceAndRefitsOnlyBeyondTheTolerance) {
  Sibilant s(44100);
  auto r = record();
  ASSERT_EQ(s.classic_fit(r.get()), 1);
  EXPECT_EQ(r->active, 1);
  EXPECT_EQ(r->tap_count, 129u);
  // 3 ms at 44100 Hz are 132.3 samples, cut down to 132.
  EXPECT_EQ(r->ramp_left, 132u);  // 3 ms
  // The first key entry tells the kinds of fit apart: the mix fit stores the positive rate there,
  // and the fade to the identity stores -1.
  EXPECT_EQ(r->fit_key[0], -11026.0f);
  // The first fit on a fresh record puts the current taps straight on the target, so the filter
  // does not fade in from empty taps.
  EXPECT_EQ(std::memcmp(r->taps_current, r->taps_target, sizeof(r->taps_target)), 0);

  const kavro_rate_transfer_state fitted = *r;
  EXPECT_EQ(s.classic_fit(r.get()), 1);
  EXPECT_EQ(std::memcmp(&fitted, r.get(), sizeof(fitted)), 0);

  // The change of 2^-22 is inside the tolerance yet still at least two float steps, so the stored
  // gain really moves.
  s.output.resonators[3].a *= 1.0f + 1.0f / (1 << 22);
  EXPECT_EQ(s.classic_fit(r.get()), 1);
  // The whole record must stay as it was, its key included. Later frames are therefore compared
  // with the values last fitted, and small drifts add up until they pass the tolerance.
  EXPECT_EQ(std::memcmp(&fitted, r.get(), sizeof(fitted)), 0) << "within 2^-20";

  // 2^-18 is four times the tolerance, and a single resonator of the classic bank is enough to
  // cause a new fit and a new ramp.
  s.classic.resonators[4].a *= 1.0f + 1.0f / (1 << 18);
  EXPECT_EQ(s.classic_fit(r.get()), 1);
  EXPECT_NE(std::memcmp(fitted.taps_target, r->taps_target, sizeof(fitted.taps_target)), 0);
  EXPECT_EQ(r->ramp_left, 132u);
}

TEST(ClassicBandwidthFit, AttenuationLowersTheWholeFilter) {
  Sibilant s(32000);
  auto plain = record(), lowered = record();
  lowered->noise_attenuation_db = 1.35f;
  ASSERT_EQ(s.classic_fit(plain.get()), 1);
  ASSERT_EQ(s.classic_fit(lowered.get()), 1);
  // 1.35 dB down is a factor of about 0.856. It applies to every tap alike, so the filter's shape
  // stays the same and only its level falls.
  const double ratio = std::pow(10.0, -1.35 / 20.0);
  for (int k = 0; k < 129; ++k)
    ASSERT_NEAR(lowered->taps_target[k], plain->taps_target[k] * ratio, 1e-6 * std::fabs(plain->taps_target[k]) + 1e-12)
        << k;
}

// P_o and P_c of the fit, from the renderer's banks and the tables.
void spectra(const Sibilant& s, std::vector<double>* po, std::vector<double>* pc) {
  const double level = std::fabs(s.output.bypass_gain) + [&] {
    double sum = 0;
    for (int i = 0; i < s.output.count; ++i) sum += std::fabs(s.output.resonators[i].a);
    return sum;
  }();
  po->resize(257);
  pc->resize(257);
  for (int k = 0; k < 257; ++k) {
    const double f = s.rate * k / 512.0;
    (*po)[k] = std::norm(noise_response(&s.output, transfer_test::unit(f, s.rate))) / (level * level) *
               profile_power(&s.profile, f) * 0.7943282347242815;
    (*pc)[k] = f <= 11025 ? s.rate / 11025.0 * std::norm(noise_response(&s.classic, transfer_test::unit(f, 11025))) /
                                (level * level) * classic_colour_power(f)
                          : 0.0;
  }
}

TEST(ClassicBandwidthFit, AtSixteenKilohertzTheFricationTakesTheClassicSpectrum) {
  Sibilant s(16000);
  auto r = record();
  ASSERT_EQ(s.classic_fit(r.get()), 1);
  std::vector<double> po, pc;
  spectra(s, &po, &pc);
  const std::vector<double> h = taps_power(r.get(), 16000);
  // No high band at 16000 Hz: the filtered output follows the classic bank
  // under the classic colour, in shape and in total power.
  double filtered = 0, target = 0;
  // The total is held far more tightly than the shape: 1e-4 relative for the weighted sum, against
  // 1 dB for the single bins checked below.
  for (int k = 0; k < 257; ++k) {
    filtered += bin_weight(k) * h[k] * po[k];
    target += bin_weight(k) * pc[k];
  }
  EXPECT_NEAR(filtered / target, 1.0, 1e-4);
  for (int k = 8; k <= 160; k += 8) {  // 250..5000 Hz
    const double err = 10 * std::log10(h[k] * po[k] / pc[k]);
    EXPECT_LT(std::fabs(err), 1.0) << 16000 * k / 512.0 << " Hz";
  }
}

// At these rates only the total power has to agree with the classic bank. The shape may differ
// because part of the power goes to the high band, and the sum above 6500 Hz checks that it does.
TEST(ClassicBandwidthFit, PowerMatchesTheClassicBankAtHigherRates) {
  for (float rate : {22050.0f, 44100.0f, 48000.0f}) {
    Sibilant s(rate);
    auto r = record();
    ASSERT_EQ(s.classic_fit(r.get()), 1);
    std::vector<double> po, pc;
    spectra(s, &po, &pc);
    const std::vector<double> h = taps_power(r.get(), rate);
    double filtered = 0, classic = 0, high = 0;
    for (int k = 0; k < 257; ++k) {
      filtered += bin_weight(k) * h[k] * po[k];
      classic += bin_weight(k) * pc[k];
      if (rate * k / 512.0 > 6500) high += bin_weight(k) * h[k] * po[k];
    }
    EXPECT_NEAR(filtered / classic, 1.0, 1e-4) << rate;
    EXPECT_GT(high, 0.0) << "some high band passes at " << rate;
  }
}

TEST(MixProfileFit, EmptyMixFadesToTheIdentityOnce) {
  Sibilant s(44100);
  auto fresh = record();
  // With a mix of zero and no filter running there is nothing to fade out, so the record stays
  // inactive although its tap count has changed.
  s.mix_fit(fresh.get(), 0.0f);
  EXPECT_EQ(fresh->tap_count, 65u) << "the tap count drops even on an early return";
  EXPECT_EQ(fresh->active, 0);

  auto r = record();
  ASSERT_EQ(s.classic_fit(r.get()), 1);
  // 200 samples outlast the 132-sample ramp of the classic fit, so the fade to the identity starts
  // from a settled filter.
  std::vector<float> x(200, 0.0f);
  kavro_rate_transfer_process(r.get(), x.data(), x.size());
  s.mix_fit(r.get(), 0.0f);
  EXPECT_EQ(r->tap_count, 65u);
  EXPECT_EQ(r->fit_key[0], -1.0f);
  EXPECT_EQ(r->ramp_left, 44u);  // 1 ms
  EXPECT_EQ(r->taps_target[0], 1.0f);
  for (int k = 1; k < 129; ++k) ASSERT_EQ(r->taps_target[k], 0.0f);

  // An empty mix comes again with each frame that has none. If the call restarted the ramp every
  // time, the fade might never finish.
  const kavro_rate_transfer_state fading = *r;
  s.mix_fit(r.get(), 0.0f);
  EXPECT_EQ(std::memcmp(&fading, r.get(), sizeof(fading)), 0) << "already the identity: no new ramp";

  // These 44 samples use up the ramp exactly. They also fill the filter's history with ones, so
  // the exact results below hold only if every tap after the first has become exactly zero.
  std::vector<float> y(44, 1.0f);
  kavro_rate_transfer_process(r.get(), y.data(), y.size());
  std::vector<float> z = {0.3f, -0.7f};
  kavro_rate_transfer_process(r.get(), z.data(), z.size());
  EXPECT_EQ(z[0], 0.3f);
  EXPECT_EQ(z[1], -0.7f);
}

TEST(MixProfileFit, KeepsTheOutputPowerAndUsesTheSharedTable) {
  for (float rate : {16000.0f, 32000.0f, 48000.0f}) {
    Sibilant s(rate);
    const float c = rate == 16000.0f ? 0.25f : 0.5f;
    auto r = record();
    s.mix_fit(r.get(), c);
    ASSERT_EQ(r->active, 1) << rate;
    EXPECT_EQ(r->tap_count, 65u);
    EXPECT_EQ(r->ramp_left, ramp_3ms(rate));
    EXPECT_EQ(r->fit_key[0], rate);
    // The fit uses 65 taps, and the rest of the array must be cleared, since taps left from a
    // longer fit would still be part of the target.
    for (int k = 65; k < 129; ++k) ASSERT_EQ(r->taps_target[k], 0.0f);

    // The fitted filter passes the same total power as the unfiltered bank,
    // measured through the profile.
    double level = 0;
    // The bypass is left out of this sum because these banks are configured with a bypass of zero.
    for (int i = 0; i < s.output.count; ++i) level += std::fabs(s.output.resonators[i].a);
    const std::vector<double> h = taps_power(r.get(), rate);
    double before = 0, after = 0;
    for (int k = 0; k < 257; ++k) {
      const double f = rate * k / 512.0;
      const double po = std::norm(noise_response(&s.output, transfer_test::unit(f, rate))) / (level * level) *
                        profile_power(&s.profile, f);
      before += bin_weight(k) * po;
      after += bin_weight(k) * po * h[k];
    }
    // The fit may move power between frequencies but not change the total, so the noise keeps its
    // loudness while its colour changes.
    EXPECT_NEAR(after / before, 1.0, 1e-5) << rate;

    // The same fit through a private table gives the same taps.
    auto own = record();
    // The preparing call sets the tap count itself. Here the fit is called directly, so the count
    // must be set by hand or the taps would be windowed to another length.
    own->tap_count = 65;
    fit_noise_profile(own.get(), &s.at_11025, &s.at_22050, &s.output, &s.profile, &noise_clock(rate_index(rate)), 0,
                      rate, c, level);
    EXPECT_EQ(std::memcmp(own->taps_target, r->taps_target, sizeof(own->taps_target)), 0) << rate;

    const kavro_rate_transfer_state fitted = *r;
    s.mix_fit(r.get(), c);
    EXPECT_EQ(std::memcmp(&fitted, r.get(), sizeof(fitted)), 0) << "unchanged key, no refit";
  }
}

// 24000 Hz is not among the five rates that have a shared clock, yet the fit must still succeed
// with finite taps. The ramp follows the rate as elsewhere: 3 ms are 72 samples.
TEST(MixProfileFit, RateOutsideTheTablesFitsWithPrivateTables) {
  Sibilant s(24000);
  auto r = record();
  s.mix_fit(r.get(), 0.5f);
  EXPECT_EQ(r->active, 1);
  EXPECT_EQ(r->ramp_left, 72u);
  for (float t : r->taps_target) ASSERT_TRUE(std::isfinite(t));
}

}  // namespace
