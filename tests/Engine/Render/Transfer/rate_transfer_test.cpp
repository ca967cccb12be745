// The transfer record (FIR, ramps, keys) and the tract fit, including the
// property the stage exists for: the renderer's cascade at a high rate,
// followed by the tract transfer, sounds like the cascade at 11025 Hz.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Render/kavro_core.h"
#include "tests/Engine/Render/Transfer/transfer_test_util.h"

namespace {

using namespace kavro::transfer;
using transfer_test::record;

// The vowel [a] as the frame adapter hands it over at 44100 Hz: five rule
// formants, three fixed high formants, nasal and tracheal pairs cancelled.
kavro_transfer_cascade vowel(int64_t count = 8) {
  kavro_transfer_cascade c{};
  const float f[8] = {700, 1220, 2600, 3300, 3750, 5000, 6300, 7500};
  const float b[8] = {130, 70, 160, 250, 200, 1000, 1250, 1500};
  for (int k = 0; k < 8; ++k) c.formants[k] = {f[k], b[k]};
  c.nasal_pole = c.nasal_zero = {250, 100};
  c.tracheal_pole = c.tracheal_zero = {600, 100};
  c.formant_count = count;
  return c;
}

void run(kavro_rate_transfer_state* r, std::vector<float>& x) { kavro_rate_transfer_process(r, x.data(), x.size()); }

// A tract record fitted to the vowel at 48000 Hz, then refitted with a new
// F2 so that a ramp runs, at the given tap count; `c` ends as the refitted
// cascade.
std::unique_ptr<kavro_rate_transfer_state> ramping(kavro_transfer_cascade& c, uint32_t tap_count) {
  auto r = record();
  c = vowel();
  kavro_rate_transfer_prepare(r.get(), &c, 5, 48000, 11025);
  c.formants[1] = {1500, 90};
  kavro_rate_transfer_prepare(r.get(), &c, 5, 48000, 11025);
  r->tap_count = tap_count;
  return r;
}

TEST(RateTransferPrepare, DoesNothingWithoutAHigherRateThanTheClassic) {
  const struct {
    float rate, classic;
  } cases[] = {{44100, 0}, {11025, 11025}, {8000, 11025}, {44100, -1}};
  const kavro_transfer_cascade c = vowel();
  for (const auto& k : cases) {
    auto r = record(), zero = record();
    kavro_rate_transfer_prepare(r.get(), &c, 5, k.rate, k.classic);
    EXPECT_EQ(std::memcmp(r.get(), zero.get(), sizeof(*r)), 0) << k.rate << " " << k.classic;
  }
}

TEST(RateTransferPrepare, FirstFitAppliesAtOnceThenRampsOverOneMillisecond) {
  const struct {
    float rate;
    uint32_t ramp;
  } cases[] = {{16000, 16}, {22050, 22}, {32000, 32}, {44100, 44}, {48000, 48}};
  for (const auto& k : cases) {
    auto r = record();
    const kavro_transfer_cascade c = vowel(k.rate >= 44100 ? 8 : k.rate >= 32000 ? 7 : 6);
    kavro_rate_transfer_prepare(r.get(), &c, 5, k.rate, 11025);
    EXPECT_EQ(r->active, 1);
    EXPECT_EQ(r->prepared_rate, k.rate);
    EXPECT_EQ(r->tap_count, 129u);
    EXPECT_EQ(r->ramp_left, k.ramp) << k.rate;
    EXPECT_EQ(std::memcmp(r->taps_current, r->taps_target, sizeof(r->taps_current)), 0) << "no fade-in";
    EXPECT_EQ(r->fit_key[0], k.rate);
    EXPECT_EQ(r->fit_key[2], 5.0f);
    double sum = 0;
    for (float t : r->taps_target) sum += t;
    EXPECT_NEAR(sum, 1.0, 1e-6) << "unity gain at 0 Hz";
  }
}

TEST(RateTransferPrepare, RefitsOnlyWhenTheCascadeChanges) {
  auto r = record();
  kavro_transfer_cascade c = vowel();
  kavro_rate_transfer_prepare(r.get(), &c, 5, 44100, 11025);
  std::vector<float> x(100, 0.25f);
  run(r.get(), x);
  kavro_rate_transfer_state before = *r;
  kavro_rate_transfer_prepare(r.get(), &c, 5, 44100, 11025);
  EXPECT_EQ(std::memcmp(&before, r.get(), sizeof(before)), 0);
  // A classic count outside 1..5 is taken as 5: the same key.
  kavro_rate_transfer_prepare(r.get(), &c, 9, 44100, 11025);
  EXPECT_EQ(std::memcmp(&before, r.get(), sizeof(before)), 0);

  c.formants[0].frequency += 1.0f;
  kavro_rate_transfer_prepare(r.get(), &c, 5, 44100, 11025);
  EXPECT_EQ(r->ramp_left, 44u);
  EXPECT_NE(std::memcmp(before.taps_target, r->taps_target, sizeof(r->taps_target)), 0);
}

TEST(RateTransferPrepare, ACascadeMetAgainTakesTheTapsOfAFreshFit) {
  for (float rate : {22050.0f, 48000.0f}) {
    const kavro_transfer_cascade c = vowel();
    kavro_transfer_cascade other = c;
    other.formants[1] = {1500, 90};
    auto r = record();
    kavro_rate_transfer_prepare(r.get(), &c, 5, rate, 11025);
    kavro_rate_transfer_prepare(r.get(), &other, 5, rate, 11025);
    kavro_rate_transfer_state between = *r;
    kavro_rate_transfer_prepare(r.get(), &c, 5, rate, 11025);
    // As a fit from the same state would leave the record.
    fit_tract(&between, &c, 5, rate, 11025);
    std::memcpy(between.fit_key, r->fit_key, sizeof(between.fit_key));
    EXPECT_EQ(std::memcmp(&between, r.get(), sizeof(between)), 0) << rate;
    // Another classic count is another fit.
    kavro_rate_transfer_prepare(r.get(), &c, 4, rate, 11025);
    auto four = record();
    fit_tract(four.get(), &c, 4, rate, 11025);
    EXPECT_EQ(std::memcmp(four->taps_target, r->taps_target, sizeof(r->taps_target)), 0) << rate;
  }
}

TEST(RateTransferProcess, NewFitMidRampContinuesFromCurrentTapsAndEndsOnTarget) {
  auto r = record();
  kavro_transfer_cascade c = vowel();
  kavro_rate_transfer_prepare(r.get(), &c, 5, 44100, 11025);
  c.formants[1] = {1500, 90};
  kavro_rate_transfer_prepare(r.get(), &c, 5, 44100, 11025);
  std::vector<float> x(20, 0.5f);
  run(r.get(), x);
  ASSERT_EQ(r->ramp_left, 24u);
  float mid[129];
  std::memcpy(mid, r->taps_current, sizeof(mid));

  c.formants[2] = {2400, 120};
  kavro_rate_transfer_prepare(r.get(), &c, 5, 44100, 11025);
  ASSERT_EQ(r->ramp_left, 44u);
  EXPECT_EQ(std::memcmp(mid, r->taps_current, sizeof(mid)), 0) << "no jump at the new fit";
  for (int k = 0; k < 129; ++k) ASSERT_EQ(r->taps_step[k], (r->taps_target[k] - mid[k]) / 44.0f) << k;

  std::vector<float> y(43, 0.5f);
  run(r.get(), y);
  EXPECT_NE(std::memcmp(r->taps_current, r->taps_target, sizeof(mid)), 0);
  std::vector<float> last(1, 0.5f);
  run(r.get(), last);
  EXPECT_EQ(r->ramp_left, 0u);
  EXPECT_EQ(std::memcmp(r->taps_current, r->taps_target, sizeof(mid)), 0);
}

// A record with hand-set taps and no colour design.
std::unique_ptr<kavro_rate_transfer_state> fir(const std::vector<float>& taps, uint32_t tap_count) {
  auto r = record();
  std::copy(taps.begin(), taps.end(), r->taps_current);
  std::copy(taps.begin(), taps.end(), r->taps_target);
  r->tap_count = tap_count;
  r->active = 1;
  return r;
}

TEST(RateTransferProcess, ConvolvesTheNewestSamplesOverTheTapCount) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  std::vector<float> taps(129), input(700);
  for (float& t : taps) t = dist(gen);
  for (float& v : input) v = dist(gen);
  for (uint32_t count : {0u, 129u, 65u}) {
    auto r = fir(taps, count);
    const int n_taps = count == 65 ? 65 : 129;
    std::vector<float> out = input;
    // Uneven blocks: the ring carries across calls.
    size_t at = 0;
    for (size_t block : {1u, 200u, 7u, 129u, 363u}) {
      kavro_rate_transfer_process(r.get(), out.data() + at, block);
      at += block;
    }
    ASSERT_EQ(at, input.size());
    for (size_t i = 0; i < input.size(); ++i) {
      double want = 0;
      for (int k = 0; k < n_taps && k <= static_cast<int>(i); ++k) want += double(taps[k]) * input[i - k];
      ASSERT_NEAR(out[i], want, 1e-5) << "tap count " << count << " sample " << i;
    }
  }
}

TEST(RateTransferProcess, BlockSizeDoesNotChangeASingleBit) {
  // A fitted tract filter with its treble peak, through a ramp and after it:
  // one long call and one call per sample give identical output, on every
  // form of the FIR.
  std::mt19937 gen(11);
  std::uniform_real_distribution<float> dist(-1000.0f, 1000.0f);
  std::vector<float> input(1000);
  for (float& v : input) v = dist(gen);
  for (FirPath path : {FirPath::sse2, FirPath::avx, FirPath::fma}) {
    if (!fir_path_available(path)) continue;
    set_fir_path(path);
    for (uint32_t tap_count : {129u, 65u}) {
      SCOPED_TRACE("path " + std::to_string(static_cast<int>(path)) + ", " + std::to_string(tap_count) + " taps");
      kavro_transfer_cascade c;
      auto whole = ramping(c, tap_count);
      auto single = std::make_unique<kavro_rate_transfer_state>(*whole);
      std::vector<float> a = input, b = input;
      kavro_rate_transfer_process(whole.get(), a.data(), a.size());
      for (float& v : b) kavro_rate_transfer_process(single.get(), &v, 1);
      EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
      EXPECT_EQ(std::memcmp(whole.get(), single.get(), sizeof(kavro_rate_transfer_state)), 0);
    }
  }
  reset_fir_path();
}

TEST(RateTransferProcess, EveryFirFormGivesTheSameBits) {
  // The SSE2 and AVX forms (the fit's gains and transforms, the FIR's dot
  // products) do the same operations: fits, a filter through a ramp, a new
  // fit mid-ramp and fixed taps, in uneven blocks, at both tap counts.
  if (!fir_path_available(FirPath::avx)) GTEST_SKIP() << "no AVX on this processor";
  std::mt19937 gen(5);
  std::uniform_real_distribution<float> dist(-1000.0f, 1000.0f);
  std::vector<float> input(900);
  for (float& v : input) v = dist(gen);
  auto render = [&](FirPath path, uint32_t tap_count) {
    set_fir_path(path);
    kavro_transfer_cascade c;
    auto r = ramping(c, tap_count);
    std::vector<float> out = input;
    size_t at = 0;
    for (size_t block : {3u, 17u, 200u, 1u, 130u, 549u}) {
      if (at == 20) {
        c.formants[2] = {2400, 120};
        kavro_rate_transfer_prepare(r.get(), &c, 5, 48000, 11025);
        r->tap_count = tap_count;
      }
      kavro_rate_transfer_process(r.get(), out.data() + at, block);
      at += block;
    }
    EXPECT_EQ(at, input.size());
    return std::make_pair(out, *r);
  };
  for (uint32_t tap_count : {129u, 65u}) {
    const auto [sse2, sse2_record] = render(FirPath::sse2, tap_count);
    const auto [avx, avx_record] = render(FirPath::avx, tap_count);
    EXPECT_EQ(std::memcmp(sse2.data(), avx.data(), sse2.size() * sizeof(float)), 0) << tap_count;
    EXPECT_EQ(std::memcmp(&sse2_record, &avx_record, sizeof(kavro_rate_transfer_state)), 0) << tap_count;
    if (!fir_path_available(FirPath::fma)) continue;
    // The fused dot products round once per tap: the same fits, taps and
    // delay line (the treble peak's state follows the outputs), outputs
    // within float rounding of a 129-term sum.
    const auto [fused, fused_record] = render(FirPath::fma, tap_count);
    EXPECT_EQ(std::memcmp(&fused_record, &avx_record, offsetof(kavro_rate_transfer_state, treble_peak_state)), 0)
        << tap_count;
    bool differs = false;
    for (size_t i = 0; i < fused.size(); ++i) {
      EXPECT_NEAR(fused[i], avx[i], 1e-4 * (1000.0 + std::fabs(avx[i]))) << tap_count << " at " << i;
      differs = differs || fused[i] != avx[i];
    }
    EXPECT_TRUE(differs) << "the fused form was not the one run";
  }
  reset_fir_path();
}

TEST(RateTransferProcess, IdentityPassesBitExactButKeepsRecording) {
  std::vector<float> delay_one(129, 0.0f);
  delay_one[1] = 1.0f;  // y[n] = x[n-1]
  auto r = fir(delay_one, 129);
  r->fit_key[0] = -1.0f;
  std::vector<float> x = {0.1f, -3.7f, 1e-30f, 12345.678f};
  const std::vector<float> in = x;
  run(r.get(), x);
  EXPECT_EQ(x, in);

  r->fit_key[0] = 0.0f;  // a real fit from here on
  std::vector<float> y = {9.0f, 8.0f};
  run(r.get(), y);
  EXPECT_EQ(y[0], 12345.678f) << "the identity recorded its inputs";
  EXPECT_EQ(y[1], 9.0f);

  kavro_rate_transfer_clear_delay(r.get());
  std::vector<float> z = {5.0f, 6.0f};
  run(r.get(), z);
  EXPECT_EQ(z[0], 0.0f) << "a cleared past is silence";
  EXPECT_EQ(z[1], 5.0f);

  auto inactive = record();
  std::vector<float> w = in;
  run(inactive.get(), w);
  EXPECT_EQ(w, in);
}

TEST(TractFit, GainsFollowTheClassicCascadeAndFadeAtTheClassicNyquist) {
  const float fs = 44100;
  const kavro_transfer_cascade c = vowel();
  double g[512];
  tract_gains(&c, 5, fs, 11025, g);
  // a = max(B5, 11025 / 512) = 200: lo = 5312.5, hi = 5712.5.
  for (int k = 0; k < 257; ++k) {
    const double f = fs * k / 512.0;
    if (f >= 5712.5) {
      ASSERT_EQ(g[k], 1.0) << k;
    }
  }
  // Between 5512.5 Hz and hi both cascades are taken at 5512.5 Hz and only
  // the fade changes: ln(gain) / fade is the same at every such bin.
  auto fade = [](double f) { return 0.5 * (1 + std::cos(std::numbers::pi * (f - 5312.5) / 400.0)); };
  const double f65 = fs * 65 / 512.0, f66 = fs * 66 / 512.0;
  ASSERT_GT(f65, 5512.5);
  ASSERT_LT(f66, 5712.5);
  EXPECT_NEAR(std::log(g[65]) / fade(f65), std::log(g[66]) / fade(f66), 1e-9);

  // Formants beyond the classic count enter the output product only: their
  // resonance is divided out below the taper band.
  kavro_transfer_cascade five = c;
  five.formant_count = 5;
  double g5[512];
  tract_gains(&five, 5, fs, 11025, g5);
  for (int k = 1; k < 60; ++k) {
    double extra = 1.0;
    for (int i = 5; i < 8; ++i) {
      const double r = std::exp(-std::numbers::pi * c.formants[i].bandwidth / fs);
      const double b = 2 * r * std::cos(2 * std::numbers::pi * c.formants[i].frequency / fs), cc = -r * r;
      const transfer_test::cplx z = transfer_test::unit(fs * k / 512.0, fs);
      extra *= std::abs((1 - b - cc) / (1.0 - b * z - cc * z * z));
    }
    ASSERT_NEAR(g[k] * extra, g5[k], 1e-9 * g5[k]) << k;
  }
}

TEST(TractFit, PoleEqualToItsZeroContributesNothing) {
  kavro_transfer_cascade a = vowel(), b = vowel();
  b.nasal_pole = b.nasal_zero = {480, 60};
  b.tracheal_pole = b.tracheal_zero = {0, 0};  // a degenerate pair still cancels
  double ga[512], gb[512];
  tract_gains(&a, 5, 48000, 11025, ga);
  tract_gains(&b, 5, 48000, 11025, gb);
  for (int k = 0; k < 257; ++k) ASSERT_EQ(ga[k], gb[k]) << k;

  // A real nasal pair does change the fit.
  b.nasal_zero = {500, 60};
  tract_gains(&b, 5, 48000, 11025, gb);
  EXPECT_NE(ga[10], gb[10]);
}

// The thread keeps the product of the factors that hold still (the higher
// formants and the pole/zero pairs) and the taper band's fades from the
// last fit: after each change of one of them, of the band, or of the rates,
// the gains are those of a thread that never fitted before.
TEST(TractFit, HeldFactorsAreNeverServedStale) {
  struct Step {
    const char* what;
    void (*change)(kavro_transfer_cascade&);
    float rate, classic;
    uint32_t classic_count = 5;
  };
  const Step steps[] = {
      {"first", [](kavro_transfer_cascade&) {}, 48000, 11025},
      {"F5 bandwidth", [](kavro_transfer_cascade& c) { c.formants[4].bandwidth = 210; }, 48000, 11025},
      {"F4 frequency", [](kavro_transfer_cascade& c) { c.formants[3].frequency = 3400; }, 48000, 11025},
      {"F7", [](kavro_transfer_cascade& c) { c.formants[6] = {6100, 1200}; }, 48000, 11025},
      {"nasal pair opens", [](kavro_transfer_cascade& c) { c.nasal_zero = {500, 60}; }, 48000, 11025},
      {"nasal zero moves", [](kavro_transfer_cascade& c) { c.nasal_zero = {520, 60}; }, 48000, 11025},
      {"formant count", [](kavro_transfer_cascade& c) { c.formant_count = 6; }, 48000, 11025},
      {"output rate", [](kavro_transfer_cascade&) {}, 44100, 11025},
      // With three formants and the pairs cancelled, only classic factors
      // are held: their constants do not change with the output rate.
      {"three formants",
       [](kavro_transfer_cascade& c) {
         c.formant_count = 3;
         c.nasal_zero = c.nasal_pole;
       },
       44100, 11025},
      {"output rate, classic factors alone", [](kavro_transfer_cascade&) {}, 48000, 11025},
      {"all formants again", [](kavro_transfer_cascade& c) { c.formant_count = 8; }, 48000, 11025},
      {"classic rate", [](kavro_transfer_cascade&) {}, 44100, 16000},
      {"rate off the tables", [](kavro_transfer_cascade&) {}, 40000, 11025},
      {"only F1 moves", [](kavro_transfer_cascade& c) { c.formants[0].frequency = 650; }, 40000, 11025},
      {"taper off the tables", [](kavro_transfer_cascade& c) { c.formants[4].bandwidth = 260; }, 40000, 11025},
      {"taper back on the tables", [](kavro_transfer_cascade&) {}, 48000, 11025},
      {"narrower taper", [](kavro_transfer_cascade& c) { c.formants[4].bandwidth = 150; }, 48000, 11025},
      // A band that moves less than a bin: the same bins, other fades.
      {"taper a little wider", [](kavro_transfer_cascade& c) { c.formants[4].bandwidth = 160; }, 48000, 11025},
      // With three classic formants the taper band is F3's bandwidth, which
      // moves while the held factors stay: more bins than were kept.
      {"three classic formants", [](kavro_transfer_cascade&) {}, 22050, 11025, 3},
      {"wider taper", [](kavro_transfer_cascade& c) { c.formants[2].bandwidth = 600; }, 22050, 11025, 3},
  };
  kavro_transfer_cascade c = vowel();
  for (const Step& s : steps) {
    s.change(c);
    double kept[512], fresh[512];
    tract_gains(&c, s.classic_count, s.rate, s.classic, kept);
    std::thread([&] { tract_gains(&c, s.classic_count, s.rate, s.classic, fresh); }).join();
    EXPECT_EQ(std::memcmp(kept, fresh, 257 * sizeof(double)), 0) << s.what;
  }
}

// The taper band's fade is taken in plain arithmetic, not by the library:
// within a few units in the last place of exp(fade ln g) over the gains a
// cascade gives, and exactly 1 where nothing is left of the gain.
TEST(TractFit, FadedGainsFollowTheLibrary) {
  EXPECT_EQ(faded_gain(123.0, 0.0), 1.0);
  EXPECT_EQ(faded_gain(1.0, 0.7), 1.0);
  EXPECT_EQ(faded_gain(0.0, 1.0), faded_gain(1e-12, 1.0));  // floored
  std::mt19937 gen(57);
  std::uniform_real_distribution<double> exponent(-12.0, 8.0), fade(0.0, 1.0);
  // An error of a unit in y = fade ln g is a relative error of one unit
  // of y in e^y, so the bound is in units of max(|y|, 1).
  double worst = 0.0;
  for (int i = 0; i < 20000; ++i) {
    const double g = std::pow(10.0, exponent(gen)), f = fade(gen);
    const double y = f * std::log(g), want = std::exp(y);
    const double unit = std::max(std::fabs(y), 1.0) * std::numeric_limits<double>::epsilon();
    worst = std::max(worst, std::fabs(faded_gain(g, f) - want) / want / unit);
  }
  EXPECT_LT(worst, 4.0);
  // A gain far beyond any cascade's still answers.
  EXPECT_EQ(faded_gain(1e300, 1.0), std::exp(1.0 * std::log(1e300)));
}

// The SSE2 form and the 256-bit form of the gains do the same operations;
// each runs on a thread of its own so that neither finds the other's kept
// products.
TEST(TractFit, EveryFormGivesTheSameGains) {
  if (!fir_path_available(FirPath::avx)) GTEST_SKIP() << "no AVX on this processor";
  kavro_transfer_cascade nasal = vowel();
  nasal.nasal_zero = {500, 60};
  const struct {
    kavro_transfer_cascade c;
    float rate;
  } cases[] = {{vowel(), 22050}, {vowel(), 48000}, {nasal, 44100}, {vowel(6), 40000}};
  for (const auto& k : cases) {
    double g[2][512];
    int i = 0;
    for (FirPath path : {FirPath::sse2, FirPath::avx}) {
      set_fir_path(path);
      std::thread([&] { tract_gains(&k.c, 5, k.rate, 11025, g[i]); }).join();
      ++i;
    }
    EXPECT_EQ(std::memcmp(g[0], g[1], 257 * sizeof(double)), 0) << k.rate;
  }
  reset_fir_path();
}

// The renderer's own cascade: an impulse through the cascade bank at `rate`.
std::vector<float> cascade_impulse(const kavro_transfer_cascade& c, float rate, size_t n,
                                   const kavro_transfer_biquad* before = nullptr) {
  kavro_core_timing timing{};
  EXPECT_EQ(kavro_core_timing_set(&timing, rate), 0);
  kavro_core_frame_pairs pairs{};
  pairs.pairs[KAVRO_CASCADE_NASAL_POLE] = c.nasal_pole;
  pairs.pairs[KAVRO_CASCADE_NASAL_ZERO] = c.nasal_zero;
  pairs.pairs[KAVRO_CASCADE_TRACHEAL_POLE] = c.tracheal_pole;
  pairs.pairs[KAVRO_CASCADE_TRACHEAL_ZERO] = c.tracheal_zero;
  for (int k = 0; k < 8; ++k) pairs.pairs[KAVRO_CASCADE_F1 + k] = c.formants[k];
  pairs.formant_count = static_cast<int32_t>(c.formant_count);
  kavro_core_cascade_bank bank{};
  kavro_core_cascade_frame frame{};
  EXPECT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &timing, &pairs, 60, 0, n, rate), 0);
  std::vector<float> x(n, 0.0f);
  x[0] = 1.0f;
  if (before != nullptr) {
    double s[2] = {0, 0};
    for (float& v : x) {
      const double in = v, y = before->b0 * in + s[0];
      s[0] = s[1] + before->b1 * in - before->a1 * y;
      s[1] = before->b2 * in - before->a2 * y;
      v = static_cast<float>(y);
    }
  }
  EXPECT_EQ(kavro_core_voiced_bank_process(&bank, x.data(), n), 0);
  return x;
}

double level_db(const std::vector<float>& h, double f, double rate) {
  transfer_test::cplx sum = 0.0;
  for (size_t n = 0; n < h.size(); ++n) sum += static_cast<double>(h[n]) * std::polar(1.0, -2 * std::numbers::pi * f * n / rate);
  return transfer_test::db(std::abs(sum));
}

struct Spectra {
  double worst_with = 0, worst_without = 0;
  double at_3750_without = 0;
};

// Largest difference, 100..5000 Hz, from the 11025 Hz cascade, with and
// without the tract transfer at `rate`.
Spectra compare(kavro_transfer_cascade classic, kavro_transfer_cascade high, uint32_t classic_count, float rate) {
  auto r = record();
  kavro_rate_transfer_prepare(r.get(), &high, classic_count, rate, 11025);
  const size_t n_classic = 4096, n_high = static_cast<size_t>(4096 * rate / 11025);
  const std::vector<float> ref = cascade_impulse(classic, 11025, n_classic);
  const std::vector<float> plain = cascade_impulse(high, rate, n_high);
  // As in the frame render, the treble dip comes before the cascade and the
  // treble peak after the transfer FIR; for the voice they cancel.
  std::vector<float> shaped = cascade_impulse(high, rate, n_high, &r->treble_dip);
  kavro_rate_transfer_process(r.get(), shaped.data(), shaped.size());
  Spectra s;
  for (double f = 100; f <= 5000; f += 50) {
    const double want = level_db(ref, f, 11025);
    s.worst_with = std::max(s.worst_with, std::fabs(level_db(shaped, f, rate) - want));
    s.worst_without = std::max(s.worst_without, std::fabs(level_db(plain, f, rate) - want));
  }
  s.at_3750_without = level_db(plain, 3750, rate) - level_db(ref, 3750, 11025);
  return s;
}

TEST(TractFitProperty, SingleFormantNearClassicNyquistKeepsItsClassicLevel) {
  kavro_transfer_cascade one{};
  one.formants[0] = {3750, 200};
  one.nasal_pole = one.nasal_zero = {250, 100};
  one.tracheal_pole = one.tracheal_zero = {600, 100};
  one.formant_count = 1;
  for (float rate : {16000.0f, 22050.0f, 44100.0f, 48000.0f}) {
    const Spectra s = compare(one, one, 1, rate);
    EXPECT_LT(s.worst_with, 1.0) << rate;
    if (rate == 44100.0f) {
      EXPECT_LT(s.at_3750_without, -3.0) << "the plain renderer peaks lower";
    }
  }
}

TEST(TractFitProperty, VowelWithExtraHighFormantsKeepsItsClassicEnvelope) {
  const struct {
    float rate;
    int64_t count;
  } cases[] = {{16000, 6}, {22050, 6}, {32000, 7}, {44100, 8}, {48000, 8}};
  for (const auto& k : cases) {
    const Spectra s = compare(vowel(5), vowel(k.count), 5, k.rate);
    EXPECT_LT(s.worst_with, 1.0) << k.rate;
    EXPECT_GT(s.worst_without, 2.0) << k.rate;
  }
}

}  // namespace
