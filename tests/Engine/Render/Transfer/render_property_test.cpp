// The purpose of the rate transfer, measured on the renderer's own output:
// the same voiced frames rendered at 16000-48000 Hz have the harmonic
// spectrum of the 11025 Hz rendering (apart from the voice colour the
// transfer adds on purpose), where the plain renderer (a session without a
// classic rate) does not.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "Engine/Render/Transfer/transfer_internal.h"
#include "Engine/Render/kavro_render.h"
#include "tests/Engine/Render/Transfer/transfer_test_util.h"

namespace {

struct SessionFree {
  void operator()(kavro_session* s) const { kavro_session_destroy(s); }
};
using Session = std::unique_ptr<kavro_session, SessionFree>;

// A text session for a neutral male voice, with or without the transfer; no
// limiter, so the output stays linear.
Session session(float rate, bool transfer, int32_t classic_count = 5) {
  auto* s = static_cast<kavro_session*>(std::calloc(1, sizeof(kavro_session)));
  s->rate = rate;
  s->time_factor = 1.0f;
  s->output_gain = 1.0f;
  s->noise_seed = 8;
  s->common_offset = 4;
  s->voicing_offset = -5;
  s->aspiration_offset = 6;
  s->largest_frame = 4096;
  if (transfer && rate >= 16000.0f) {
    s->classic_rate = 11025.0f;
    s->classic_formant_count = classic_count;
    s->noise_profile_rate = 16000.0f;
  }
  EXPECT_EQ(kavro_session_reset(s), 0);
  return Session(s);
}

// A steady voiced frame at 100 Hz; `formants` of the listed pairs sound.
kavro_core_frame voiced(const std::vector<kavro_core_pair>& pairs, int64_t count) {
  kavro_core_frame f{};
  f.duration = 10.0f;
  f.f0 = 1000.0f;
  f.oq = 50.0f;
  f.av = 50;
  f.tilt = 4;
  for (size_t k = 0; k < pairs.size(); ++k) f.formants[k] = pairs[k];
  // The fixed high formants the frame adapter adds above 16000 Hz.
  const kavro_core_pair high[3] = {{5000, 1000}, {6300, 1250}, {7500, 1500}};
  for (size_t k = std::max<size_t>(pairs.size(), 5); k < 8; ++k) f.formants[k] = high[k - 5];
  f.formant_count = count;
  f.nasal_pole = f.nasal_zero = {250, 100};
  f.tracheal_pole = f.tracheal_zero = {600, 100};
  for (float& b : f.parallel_bandwidths) b = 100;
  return f;
}

int32_t collect(void* context, const int16_t* samples, size_t n) {
  auto* out = static_cast<std::vector<int16_t>*>(context);
  out->insert(out->end(), samples, samples + n);
  return 0;
}

// Levels in dB of harmonics 2..50 (200..5000 Hz) over the last 40 periods
// of half a second of the frame.
std::vector<double> harmonics(kavro_session* s, const kavro_core_frame& frame) {
  std::vector<kavro_core_frame> frames(50, frame);
  std::vector<int16_t> pcm;
  EXPECT_EQ(kavro_session_render_frames(s, frames.data(), frames.size(), collect, &pcm, nullptr), 0);
  const size_t n = static_cast<size_t>(std::lround(0.4 * s->rate));
  EXPECT_GT(pcm.size(), n);
  const int16_t* x = pcm.data() + pcm.size() - n;
  std::vector<double> levels;
  for (int h = 2; h <= 50; ++h) {
    std::complex<double> sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<double>(x[i]) * std::polar(1.0, -2 * std::numbers::pi * h * 100.0 * i / s->rate);
    levels.push_back(20 * std::log10(std::abs(sum) / n + 1e-9));
  }
  return levels;
}

struct Difference {
  std::vector<double> with, without;  // dB from the 11025 Hz rendering, harmonics 2..50
  // Largest differences up to 4400 Hz. Above that, at rates that hold a
  // whole number of samples per period, the source's aliases fall onto the
  // harmonics themselves and blur the comparison by a dB or so.
  double worst_with = 0, worst_without = 0;
};

// The same frame at 11025 Hz and at `rate`, through a session with the
// transfer (its colour taken out) and through the plain renderer.
Difference compare(kavro_core_frame classic_frame, kavro_core_frame high_frame, float rate, int32_t classic_count) {
  const std::vector<double> ref = harmonics(session(11025, true).get(), classic_frame);
  const std::vector<double> with = harmonics(session(rate, true, classic_count).get(), high_frame);
  const std::vector<double> without = harmonics(session(rate, false).get(), high_frame);
  Difference d;
  for (size_t i = 0; i < ref.size(); ++i) {
    const double f = 100.0 * (i + 2);
    d.with.push_back(with[i] - transfer_test::analogue_colour_db(f, rate) - ref[i]);
    d.without.push_back(without[i] - ref[i]);
    if (f > 4400) continue;
    d.worst_with = std::max(d.worst_with, std::fabs(d.with.back()));
    d.worst_without = std::max(d.worst_without, std::fabs(d.without.back()));
  }
  return d;
}

// Tilt 0 keeps the voiced source the same at every rate, so what differs is
// the cascade and what the transfer makes of it.
kavro_core_frame untilted(kavro_core_frame f) {
  f.tilt = 0;
  return f;
}

const std::vector<kavro_core_pair> kVowel = {{700, 130}, {1220, 70}, {2600, 160}, {3300, 250}, {3750, 200}};

TEST(RenderedTransfer, VowelKeepsItsClassicSpectrumBelowFiveKilohertz) {
  for (float rate : {16000.0f, 22050.0f, 32000.0f, 44100.0f, 48000.0f}) {
    // The frame adapter gives the cascade 6, 7 or 8 formants at these rates.
    const int64_t count = rate >= 44100 ? 8 : rate >= 32000 ? 7 : 6;
    const Difference d = compare(untilted(voiced(kVowel, 5)), untilted(voiced(kVowel, count)), rate, 5);
    EXPECT_LT(d.worst_with, 1.25) << rate;  // about 1 dB
    if (rate >= 22050) {
      EXPECT_GT(d.worst_without, 5.0) << rate << ": the plain renderer differs";
    }
  }
}

TEST(RenderedTransfer, SingleFormantAt3750HzKeepsItsClassicPeak) {
  const kavro_core_frame one = untilted(voiced({{3750, 200}}, 1));
  const Difference d = compare(one, one, 44100, 1);
  EXPECT_LT(d.worst_with, 1.25);
  // Harmonics 37 and 38 (3700 and 3800 Hz) around the peak.
  for (size_t i : {35u, 36u}) {
    EXPECT_LT(d.without[i], -3.0) << "the plain renderer peaks several dB lower";
    EXPECT_LT(std::fabs(d.with[i]), 1.0);
  }
}

kavro_core_frame fricative() {
  kavro_core_frame f = voiced(kVowel, 5);
  f.av = 0;
  f.af = 60;
  f.ab = 0;
  f.parallel_amplitudes[3] = 40;
  f.parallel_amplitudes[4] = 55;
  f.high_band = 1;
  f.sticky = 1;
  return f;
}

TEST(RenderedTransfer, ClassicRatesNeverTouchTheStage) {
  // At 8000 and 11025 Hz nothing of the stage runs: the records stay as the
  // reset left them, so the output is the classic renderer's own.
  for (float rate : {8000.0f, 11025.0f}) {
    Session s = session(rate, true);
    const kavro_core_state after_reset = s->core;
    std::vector<kavro_core_frame> frames(20, voiced(kVowel, 5));
    frames.insert(frames.end(), 20, fricative());
    std::vector<int16_t> pcm;
    ASSERT_EQ(kavro_session_render_frames(s.get(), frames.data(), frames.size(), collect, &pcm, nullptr), 0);
    EXPECT_EQ(std::memcmp(&s->core.tract_transfer, &after_reset.tract_transfer, sizeof(kavro_rate_transfer_state)), 0);
    EXPECT_EQ(std::memcmp(&s->core.noise_transfer, &after_reset.noise_transfer, sizeof(kavro_rate_transfer_state)), 0);
    EXPECT_EQ(std::memcmp(&s->core.noise_profile, &after_reset.noise_profile, sizeof(kavro_noise_profile)), 0);
  }
}

TEST(RenderedTransfer, FricationRunsThroughTheNoiseFitsAtHighRates) {
  for (float rate : {16000.0f, 22050.0f, 48000.0f}) {
    Session s = session(rate, true);
    s->output_mode = 3;  // enables the classic-bandwidth fit
    ASSERT_EQ(kavro_session_reset(s.get()), 0);
    std::vector<kavro_core_frame> frames(30, fricative());
    std::vector<int16_t> pcm;
    ASSERT_EQ(kavro_session_render_frames(s.get(), frames.data(), frames.size(), collect, &pcm, nullptr), 0);
    EXPECT_EQ(s->core.noise_profile.valid, 1);
    EXPECT_EQ(s->core.noise_transfer.active, 1) << rate;
    EXPECT_EQ(s->core.noise_transfer.fit_key[0], -11026.0f) << "the classic-bandwidth fit took the frame";
    int peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 100) << rate;
  }
}

}  // namespace
