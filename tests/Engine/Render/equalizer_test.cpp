/*
 * Checks the equalizer from three sides: which settings init accepts, what frequency response the
 * resulting coefficients have, and what processing does to samples. The response is computed from
 * the section coefficients alone, so filter design is tested without running audio; the bypass and
 * limiter tests then send square waves through the in-place processor. The limiter gain lives in
 * the equalizer struct and carries over from one process call to the next, which the recovery test
 * depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "Engine/Render/kavro_render.h"

namespace {

// Starts at +level and flips sign every half_period samples, so a full period is twice that:
// half_period 2 at 22050 Hz gives 5512.5 Hz. half_period must not be 0, as it is a divisor.
std::vector<int16_t> square(size_t n, int16_t level, size_t half_period) {
  std::vector<int16_t> x(n);
  for (size_t i = 0; i < n; ++i) x[i] = ((i / half_period) % 2) ? static_cast<int16_t>(-level) : level;
  return x;
}

// Multiplies the transfer functions of the sections in use at z = e^(j*2*pi*f/rate), since they
// run in series. The leading 1.0 in the denominator means the coefficients are taken as already
// divided by a0.
std::complex<double> response(const kavro_equalizer& eq, double f, double rate) {
  const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f / rate);
  std::complex<double> h = 1.0;
  for (int k = 0; k < eq.section_count; ++k) {
    const kavro_core_biquad& s = eq.sections[k];
    h *= (s.b0 + s.b1 * z1 + s.b2 * z1 * z1) / (1.0 + s.a1 * z1 + s.a2 * z1 * z1);
  }
  return h;
}

double db(std::complex<double> h) { return 20.0 * std::log10(std::abs(h)); }

TEST(Equalizer, RangeChecks) {
  kavro_equalizer eq;
  kavro_equalizer_band bands[5] = {};
  for (auto& b : bands) b = {0, 1000, 0, 100};
  EXPECT_EQ(kavro_equalizer_init_extended(nullptr, 22050, 0, 0, 0, nullptr), -1);
  EXPECT_EQ(kavro_equalizer_init_extended(&eq, 7999, 0, 0, 0, nullptr), -1);
  EXPECT_EQ(kavro_equalizer_init_extended(&eq, 48001, 0, 0, 0, nullptr), -1);
  EXPECT_EQ(kavro_equalizer_init_extended(&eq, 22050, 13, 0, 0, nullptr), -1);
  EXPECT_EQ(kavro_equalizer_init_extended(&eq, 22050, 0, -13, 0, nullptr), -1);
  EXPECT_EQ(kavro_equalizer_init_extended(&eq, 22050, 0, 0, 0, bands), 0);
  struct Bad {
    kavro_equalizer_band band;
  } bad[] = {{{2, 1000, 3, 100}}, {{1, 0, 3, 100}}, {{1, 24001, 3, 100}}, {{1, 1000, 13, 100}},
             {{1, 1000, 3, 9}},   {{1, 1000, 3, 401}}};
  // Only bands[2] changes between cases and the call above accepted the rest, so each -1 is down
  // to the one out-of-range field in that row.
  for (const Bad& b : bad) {
    bands[2] = b.band;
    EXPECT_EQ(kavro_equalizer_init_extended(&eq, 22050, 0, 0, 0, bands), -1)
        << b.band.on << " " << b.band.frequency << " " << b.band.gain << " " << b.band.bandwidth;
  }
}

TEST(Equalizer, DisabledPassesEvenFullScaleUntouched) {
  kavro_equalizer eq;
  kavro_equalizer_band bands[5] = {};
  for (auto& b : bands) b = {0, 1000, 6, 100};
  bands[1] = {1, 6000, 6, 100};  // above half of 8000 Hz: ignored
  bands[2] = {1, 1000, 0, 100};  // no gain: ignored
  ASSERT_EQ(kavro_equalizer_init_extended(&eq, 8000, 0, 0, 0, bands), 0);
  EXPECT_EQ(eq.enabled, 0);
  std::vector<int16_t> x = square(4000, 32767, 7);
  const std::vector<int16_t> before = x;
  kavro_equalizer_process(&eq, x.data(), x.size());
  EXPECT_EQ(x, before);
}

TEST(Equalizer, CookbookSections) {
  kavro_equalizer eq;
  ASSERT_EQ(kavro_equalizer_init_extended(&eq, 22050, 6, 0, 0, nullptr), 0);
  EXPECT_EQ(eq.section_count, 3);
  EXPECT_NEAR(db(response(eq, 1.0, 22050)), 6.0, 0.01);      // low shelf: full gain at DC
  EXPECT_NEAR(db(response(eq, 250.0, 22050)), 3.0, 0.01);    // half gain at the shelf frequency
  EXPECT_NEAR(db(response(eq, 10000.0, 22050)), 0.0, 0.05);

  ASSERT_EQ(kavro_equalizer_init_extended(&eq, 22050, 0, -9, 0, nullptr), 0);
  EXPECT_NEAR(db(response(eq, 1200.0, 22050)), -9.0, 1e-9);  // peak at its centre
  ASSERT_EQ(kavro_equalizer_init_extended(&eq, 44100, 0, 0, 12, nullptr), 0);
  EXPECT_NEAR(db(response(eq, 3000.0, 44100)), 6.0, 0.01);
  EXPECT_NEAR(db(response(eq, 20000.0, 44100)), 12.0, 0.2);

  kavro_equalizer_band bands[5];
  for (auto& b : bands) b = {0, 1000, 0, 100};
  bands[0] = {1, 500, 4, 100};
  bands[3] = {1, 5000, -6, 50};
  ASSERT_EQ(kavro_equalizer_init_extended(&eq, 16000, 0, 0, 0, bands), 0);
  // The three tone sections are there even at 0 dB, plus one for each of the two bands switched
  // on; the bands left off add none.
  EXPECT_EQ(eq.section_count, 5);
  EXPECT_NEAR(db(response(eq, 500.0, 16000)), 4.0, 0.05);  // the other band reaches a little
  EXPECT_NEAR(db(response(eq, 5000.0, 16000)), -6.0, 0.01);
  // The release step per sample: 0.075 * 16000 is 1200 samples, so the step is about 1/1200.
  EXPECT_NEAR(eq.release, 1.0 - std::exp(-1.0 / (0.075 * 16000)), 1e-15);
  // Tone sections at 0 dB are exact pass-through sections.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(eq.sections[k].b0, 1.0);
    EXPECT_EQ(eq.sections[k].b1, 0.0);
    EXPECT_EQ(eq.sections[k].a1, 0.0);
  }
}

TEST(Equalizer, LimiterPullsPeaksDownAndRecovers) {
  kavro_equalizer eq;
  // +12 dB is a factor of about 4, so the 20000 level wave would reach roughly 80000, far outside
  // 16 bits, without gain reduction.
  ASSERT_EQ(kavro_equalizer_init_extended(&eq, 22050, 0, 0, 12, nullptr), 0);
  // A loud sibilant-like square wave at 5.5 kHz.
  std::vector<int16_t> x = square(22050, 20000, 2);
  kavro_equalizer_process(&eq, x.data(), x.size());
  int peak = 0;
  for (int16_t v : x) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_LE(peak, 32760);
  EXPECT_LT(eq.limiter_gain, 0.9);
  // Quiet input: the gain climbs back with a 75 ms time constant.
  std::vector<int16_t> settle(100, 0);  // let the filters' tails die away
  kavro_equalizer_process(&eq, settle.data(), settle.size());
  const double g0 = eq.limiter_gain;
  std::vector<int16_t> quiet(1654, 0);  // 75 ms
  kavro_equalizer_process(&eq, quiet.data(), quiet.size());
  // 1654 samples is 0.075 * 22050 rounded up, one time constant, so the gap to unity shrinks to
  // 1/e of itself: from g0 = 0.5 the gain would reach about 0.82.
  const double expected = 1.0 - (1.0 - g0) * std::exp(-1.0);
  EXPECT_NEAR(eq.limiter_gain, expected, 0.01);
}

}  // namespace
