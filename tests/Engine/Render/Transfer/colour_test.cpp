// Voice colour, aspiration level and body peak of the tract transfer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/Engine/Render/Transfer/transfer_test_util.h"

namespace {

using namespace kavro::transfer;
using transfer_test::biquad_response;
using transfer_test::db;
using transfer_test::record;

// The mellow flag has to be in the record before prepare_colour runs, because the design depends
// on it: the tests below expect 2.5 dB at the band's centre without it and -3.5 dB with it.
std::unique_ptr<kavro_rate_transfer_state> designed(float rate, int mellow = 0) {
  auto r = record();
  r->mellow = mellow;
  prepare_colour(r.get(), rate);
  return r;
}

// All three entry points must pass samples through while no design exists. The comparison is
// exact, so even a multiplication that rounds would fail. A body gain is set, but no prepare call
// has turned it into a filter.
TEST(VoiceColour, NothingChangesBeforeTheDesign) {
  auto r = record();
  r->body_gain = 0.4f;
  r->active = 1;  // an FIR that is the identity, so only the treble peak could act
  r->taps_current[0] = r->taps_target[0] = 1.0f;
  const std::vector<float> in = {1.0f, -0.5f, 0.25f, 3.0f};
  std::vector<float> a = in, b = in, c = in;
  kavro_rate_transfer_process_voice(r.get(), a.data(), a.size());
  kavro_rate_transfer_process_aspiration(r.get(), b.data(), b.size(), 1);
  kavro_rate_transfer_process(r.get(), c.data(), c.size());
  EXPECT_EQ(a, in);
  EXPECT_EQ(b, in);
  EXPECT_EQ(c, in);
}

TEST(VoiceColour, TrebleDipAndPeakCancelForTheVoice) {
  for (float rate : {16000.0f, 22050.0f, 44100.0f, 48000.0f}) {
    auto r = designed(rate);
    EXPECT_EQ(r->prepared_rate, rate);
    for (double f = 0; f < rate / 2; f += 97.0) {
      // The product is taken on complex responses, so the dip and the peak must cancel in phase as
      // well as in level.
      const auto product = biquad_response(r->treble_dip, f, rate) * biquad_response(r->treble_peak, f, rate);
      ASSERT_NEAR(std::abs(product - 1.0), 0.0, 1e-12) << rate << " Hz at " << f;
    }
    EXPECT_NEAR(db(std::abs(biquad_response(r->treble_peak, 4000, rate))), 3.0, 1e-9);
  }
}

TEST(VoiceColour, FiltersHaveTheirDesignedLevels) {
  for (float rate : {16000.0f, 22050.0f, 48000.0f}) {
    for (int mellow : {0, 1}) {
      auto r = designed(rate, mellow);
      auto band = [&](double f) {
        return db(std::abs(biquad_response(r->band_a, f, rate) * biquad_response(r->band_b, f, rate)));
      };
      // The band's centre is the geometric mean of its edges: about 3464 Hz for 3000 to 4000 Hz
      // with mellow, about 3742 Hz for 3500 to 4000 Hz without.
      const double centre = mellow ? std::sqrt(3000.0 * 4000.0) : std::sqrt(3500.0 * 4000.0);
      EXPECT_NEAR(band(centre), mellow ? -3.5 : 2.5, 0.05) << rate << " mellow " << mellow;
      // The two band sections together leave both ends of the spectrum alone, so the 0.5 dB
      // offsets checked below come from the shelf and the peak only.
      EXPECT_NEAR(band(0), 0.0, 1e-9);
      EXPECT_NEAR(band(rate / 2), 0.0, 1e-6);
      // Shelf and peak are each 0.5 dB down at 0 Hz.
      EXPECT_NEAR(db(std::abs(biquad_response(r->presence_shelf, 0, rate))), -0.5, 1e-9);
      EXPECT_NEAR(db(std::abs(biquad_response(r->presence_peak, 0, rate))), -0.5, 1e-9);
      // The peak section starts from -0.5 dB at 0 Hz, so 2.5 dB here means a rise of 3 dB above
      // its own floor.
      EXPECT_NEAR(db(std::abs(biquad_response(r->presence_peak, 4600, rate))), 2.5, 1e-9);
    }
  }
}

TEST(VoiceColour, FiltersMatchTheirAnaloguePrototypesAwayFromTheCentre) {
  using transfer_test::analogue_band;
  for (float rate : {16000.0f, 22050.0f, 32000.0f, 44100.0f, 48000.0f}) {
    for (int mellow : {0, 1}) {
      auto r = designed(rate, mellow);
      // The sweep stops at 97 percent of the Nyquist frequency, which is 7760 Hz for a rate of
      // 16000 Hz.
      for (double f = 50.0; f < 0.97 * rate / 2; f += 137.0) {
        SCOPED_TRACE(std::to_string(rate) + " Hz, mellow " + std::to_string(mellow) + ", at " + std::to_string(f));
        const double band = db(std::abs(biquad_response(r->band_a, f, rate) * biquad_response(r->band_b, f, rate)));
        ASSERT_NEAR(band, db(std::abs(analogue_band(f, rate, mellow))), 1e-6);
        ASSERT_NEAR(db(std::abs(biquad_response(r->treble_peak, f, rate))),
                    db(std::abs(transfer_test::analogue_peaking(f, rate, 4000.0, 2.0, transfer_test::kThreeDbA))),
                    1e-6);
        // The sections run in series, so their magnitudes multiply and their levels in dB add.
        // That is why the band's level can simply be added here.
        const double chain = db(std::abs(biquad_response(r->presence_shelf, f, rate) *
                                          biquad_response(r->presence_peak, f, rate))) + band;
        ASSERT_NEAR(chain, transfer_test::analogue_colour_db(f, rate, mellow), 1e-6);
      }
    }
    // The band filter alone, against 720 Hz: its skirts are wide (a band
    // filter without its bandwidth factor is far narrower).
    auto r = designed(rate);
    auto band = [&](double f) {
      return db(std::abs(biquad_response(r->band_a, f, rate) * biquad_response(r->band_b, f, rate)));
    };
    // Each difference is bounded from both sides: a skirt that is too narrow or too wide leaves
    // the bracket, even where the level at the centre would still be right.
    EXPECT_GE(band(3000) - band(720), 0.5) << rate;
    EXPECT_LE(band(3000) - band(720), 0.63) << rate;
    EXPECT_GE(band(3360) - band(720), 2.05) << rate;
    EXPECT_LE(band(3360) - band(720), 2.1) << rate;
  }
}

TEST(AspirationLevel, SettlesWithAFiveMillisecondTimeConstant) {
  // The settled gains are -2 dB without mellow and -6.5 dB with it, as amplitude factors.
  const struct {
    int mellow;
    double settled;
  } cases[] = {{0, 0.7943282347242815}, {1, 0.4731512589614805}};
  for (const auto& k : cases) {
    const float rate = 22050;
    auto r = designed(rate, k.mellow);
    const double depth = 1.0 - k.settled;
    std::vector<float> x(110, 1.0f);  // 5 ms are 110.25 samples
    kavro_rate_transfer_process_aspiration(r.get(), x.data(), x.size(), 1);
    // The gain starts at 1 and approaches the settled value exponentially. Without mellow the
    // depth is 0.2057, and after 110 samples about 63.1 percent of it is reached, which gives a
    // gain of about 0.870.
    EXPECT_NEAR(x.back(), 1.0 - depth * (1.0 - std::exp(-110.0 / 110.25)), 1e-6);
    // The same record carries on, so the gain continues from where the first block left it. 5000
    // samples are about 45 time constants, enough for the remainder to vanish below the tolerance.
    std::vector<float> y(5000, 1.0f);
    kavro_rate_transfer_process_aspiration(r.get(), y.data(), y.size(), 1);
    EXPECT_NEAR(y.back(), k.settled, 1e-6) << "mellow " << k.mellow;
    std::vector<float> z(5000, 1.0f);
    // With 0 as the last argument the gain returns to 1 by the same smoothing, starting from the
    // settled value.
    kavro_rate_transfer_process_aspiration(r.get(), z.data(), z.size(), 0);
    EXPECT_NEAR(z.back(), 1.0, 1e-6);
  }
}

TEST(VoiceColour, BlockSizeDoesNotChangeASingleBit) {
  // The chain runs its sections in pairs over a block and the body peak
  // sample by sample while it ramps: one long call and one call per sample
  // give the same samples and the same record, through the ramp and after
  // it, with and without the body.
  uint32_t seed = 3;
  // 700 samples outlast the longest ramp used here, 240 samples at 48000 Hz, so the run also
  // covers the steady state after it.
  std::vector<float> input(700);
  for (float& v : input) {
    seed = seed * 1664525u + 1013904223u;
    // The shift leaves 24 bits. Less 2^23 and divided by 8192 they give values from -1024 to just
    // under 1024, each of them exact in a float. The unsigned seed wraps modulo 2^32 by
    // definition, so the input is the same on every run.
    v = static_cast<float>(static_cast<int32_t>(seed >> 8) - (1 << 23)) / 8192.0f;
  }
  for (float rate : {22050.0f, 48000.0f}) {
    for (int mellow : {0, 1}) {
      for (float gain : {0.0f, 0.4f}) {
        auto whole = designed(rate, mellow);
        whole->body_gain = gain;
        kavro_rate_transfer_prepare_body(whole.get(), nullptr, rate);
        // The copy is taken after the body is prepared, so both records enter the loop with the
        // same filters and the same ramp still to run.
        auto single = std::make_unique<kavro_rate_transfer_state>(*whole);
        std::vector<float> a = input, b = input;
        kavro_rate_transfer_process_voice(whole.get(), a.data(), a.size());
        for (float& v : b) kavro_rate_transfer_process_voice(single.get(), &v, 1);
        EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << rate << " " << mellow << " " << gain;
        // Comparing the records as well catches a difference in filter memory or ramp state that
        // has not yet reached the output.
        EXPECT_EQ(std::memcmp(whole.get(), single.get(), sizeof(kavro_rate_transfer_state)), 0) << rate;
      }
    }
  }
}

TEST(BodyPeak, FadesInOverFiveMillisecondsFromTwentyTwoKilohertz) {
  const struct {
    float rate;
    float gain;
    // The ramp is 5 ms cut down to whole samples: 110.25 becomes 110 at 22050 Hz and 220.5 becomes
    // 220 at 44100 Hz.
    uint32_t ramp;
  } cases[] = {{22050, 0.15f, 110}, {32000, 0.26666668f, 160}, {44100, 0.36666667f, 220}, {48000, 0.41666666f, 240}};
  for (const auto& k : cases) {
    auto r = designed(k.rate);
    r->body_gain = k.gain;
    kavro_rate_transfer_prepare_body(r.get(), nullptr, k.rate);
    ASSERT_EQ(r->body_active, 1);
    EXPECT_EQ(r->body_ramp_left, k.ramp);
    EXPECT_EQ(r->body_current.b0, 1.0) << "starts from the identity";
    // The gain scales the peak's level in dB, not its amplitude: 0.15 gives 0.45 dB at 3750 Hz.
    EXPECT_NEAR(db(std::abs(biquad_response(r->body_target, 3750, k.rate))), 3.0 * k.gain, 1e-6);

    const kavro_rate_transfer_state before = *r;
    kavro_rate_transfer_prepare_body(r.get(), nullptr, k.rate);
    EXPECT_EQ(std::memcmp(&before, r.get(), sizeof(before)), 0) << "same key, no new ramp";

    // Exactly as many samples as the ramp has left. The last one must leave the current
    // coefficients equal to the target bit for bit, with no residue from the steps in between.
    std::vector<float> x(k.ramp, 0.0f);
    kavro_rate_transfer_process_voice(r.get(), x.data(), x.size());
    EXPECT_EQ(r->body_ramp_left, 0u);
    EXPECT_EQ(std::memcmp(&r->body_current, &r->body_target, sizeof(r->body_target)), 0);
  }
  // No body at 16000 Hz or without a gain.
  for (const auto& [rate, gain] : {std::pair{16000.0f, 0.4f}, std::pair{48000.0f, 0.0f}}) {
    // Each pair fails one condition only: the first has a gain but too low a rate, the second a
    // sufficient rate but no gain.
    auto r = designed(rate);
    r->body_gain = gain;
    kavro_rate_transfer_prepare_body(r.get(), nullptr, rate);
    EXPECT_EQ(r->body_active, 0) << rate;
  }
}

}  // namespace
