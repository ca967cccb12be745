// The presets at the edges of what the renderer is asked, through the
// engine as a caller hears it: the child's fricatives at the high rates
// sound as noise, not as a tone, and a three-formant voice at 8000 Hz is
// about as loud as at 11025 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace {

constexpr int kChild = 3;

std::vector<int16_t> speak(int32_t dialect, int preset, int32_t rate, const char* text) {
  std::vector<int16_t> heard;
  pv_voice* voice = pv_voice_open_lang(preset, dialect);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return heard;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = rate;
  speaks::Heard h;
  EXPECT_EQ(pv_voice_speak(voice, text, &request, speaks::keep, &h), 0) << text;
  pv_voice_close(voice);
  return h.samples;
}

// Magnitudes of a Hann-windowed block of 2^k samples.
std::vector<double> spectrum(const int16_t* x, size_t n) {
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < n; ++i)
    a[i] = x[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> u = 1;
      for (size_t k = 0; k < len / 2; ++k, u *= w) {
        const std::complex<double> t = a[i + k + len / 2] * u;
        a[i + k + len / 2] = a[i + k] - t;
        a[i + k] += t;
      }
    }
  }
  std::vector<double> m(n / 2);
  for (size_t i = 0; i < n / 2; ++i) m[i] = std::abs(a[i]) + 1e-6;
  return m;
}

// How far, in dB, the strongest line above 3 kHz stands over the median of
// the kilohertz on either side of it, in the worst block of about 46 ms.
double sharpest_line_db(const std::vector<int16_t>& s, int32_t rate) {
  const size_t n = rate >= 44100 ? 2048 : 1024;
  const double hz = static_cast<double>(rate) / static_cast<double>(n);
  const auto from = static_cast<size_t>(3000 / hz), side = static_cast<size_t>(1000 / hz);
  double worst = 0;
  for (size_t at = 0; at + n <= s.size(); at += n / 2) {
    const std::vector<double> m = spectrum(s.data() + at, n);
    const size_t peak = static_cast<size_t>(std::max_element(m.begin() + from, m.end()) - m.begin());
    std::vector<double> around(m.begin() + (peak - side), m.begin() + std::min(m.size(), peak + side));
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    worst = std::max(worst, 20 * std::log10(m[peak] / around[around.size() / 2]));
  }
  return worst;
}

// A small female head keeps the fifth parallel bandwidth of the voice before
// it; the child as a first voice had 0 there, and the fricatives of the
// programs that give the fifth formant frication rang with a pure tone near
// 4.6 kHz (Italian) or 5.2 kHz (German), 40 to 60 dB over its surroundings,
// cut off with a click where the frication ended. The harmonics of these
// syllables stand under 30 dB over the gaps between them.
TEST(ChildVoice, FricativesAtTheHighRatesRingNoTone) {
  for (int32_t dialect : {0x50000, 0x40000}) {
    for (int32_t rate : {22050, 44100}) {
      SCOPED_TRACE(std::to_string(dialect) + " at " + std::to_string(rate) + " Hz");
      const std::vector<int16_t> heard = speak(dialect, kChild, rate, "sa sa si so");
      ASSERT_GT(heard.size(), static_cast<size_t>(rate / 2));
      EXPECT_LT(sharpest_line_db(heard, rate), 36.0);
    }
  }
}

double rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// A male voice with a head of 30 or less has three cascade formants at
// 8000 Hz and a narrow tracheal zero bandwidth. The Spanish and German
// programs write no tracheal pole or zero, and the pair at 0 Hz with
// bandwidths 90 and 15 Hz raised the voice by about 31 dB: it spoke at
// the limiter, four to five times as loud (RMS) as at 11025 Hz. The voice
// is now a little louder at 8000 Hz, as the three-formant voice's gain
// sets it, and no more.
TEST(ThreeFormantVoice, AtEightKilohertzItIsNotDrivenIntoTheLimiter) {
  constexpr int kNonello = 8;  // male, head size 30
  const struct {
    int32_t dialect;
    const char* text;
  } cases[] = {{0x20000, "Todos los dados estan sobre la mesa."},
               {0x40000, "Der Tisch steht dort, sagte sie."},
               {0x10000, "The cat sat on the mat."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialect);
    const double narrow = rms(speak(c.dialect, kNonello, 8000, c.text));
    const double classic = rms(speak(c.dialect, kNonello, 11025, c.text));
    ASSERT_GT(classic, 1000.0);
    EXPECT_LT(narrow / classic, 1.6);
    EXPECT_GT(narrow / classic, 0.7);
  }
}

}  // namespace
