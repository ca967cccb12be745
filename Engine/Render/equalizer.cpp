// Output equaliser: three tone sections, up to five parametric bands and a
// peak limiter over finished 16-bit PCM.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "Engine/Render/kavro_render.h"

namespace {

// Turns whole-decibel tone and band settings into a chain of biquad sections, then filters PCM
// through them in place and holds peaks under a ceiling with a fast-falling, slowly recovering
// gain. Setup rejects bad settings before it writes anything, so a failed call leaves the struct
// as it was. Filter memories and limiter gain stay in the struct between calls, so a stream can
// arrive in blocks of any size, but each stream needs its own struct.
constexpr double kHalfLn2 = 0.34657359027997264;
constexpr double kLimit = 32760.0;

void set_section(kavro_core_biquad* s, double b0, double b1, double b2, double a0, double a1, double a2) {
  s->b0 = b0 / a0;
  s->b1 = b1 / a0;
  s->b2 = b2 / a0;
  s->a1 = a1 / a0;
  s->a2 = a2 / a0;
  s->s1 = s->s2 = 0.0;
}

void pass_through(kavro_core_biquad* s) { set_section(s, 1, 0, 0, 1, 0, 0); }

// The caller supplies the finished alpha, since the mid tone and the bands derive their widths
// differently. The gain at f0 is a squared, hence db / 40: +12 dB gives a = 1.995 and a centre
// gain of 3.98.
void peaking(kavro_core_biquad* s, double rate, double f0, double db, double alpha_of_w0_sin) {
  const double a = std::pow(10.0, db / 40.0);
  const double w0 = 2.0 * M_PI * f0 / rate;
  const double cw = std::cos(w0);
  const double alpha = alpha_of_w0_sin;
  set_section(s, 1 + alpha * a, -2 * cw, 1 - alpha * a, 1 + alpha / a, -2 * cw, 1 - alpha / a);
}

void shelf(kavro_core_biquad* s, double rate, double f0, double db, bool high) {
  const double a = std::pow(10.0, db / 40.0);
  const double w0 = 2.0 * M_PI * f0 / rate;
  const double cw = std::cos(w0);
  const double alpha = std::sin(w0) / std::sqrt(2.0);
  const double k = 2.0 * std::sqrt(a) * alpha;
  if (!high) {
    set_section(s, a * ((a + 1) - (a - 1) * cw + k), 2 * a * ((a - 1) - (a + 1) * cw), a * ((a + 1) - (a - 1) * cw - k),
                (a + 1) + (a - 1) * cw + k, -2 * ((a - 1) + (a + 1) * cw), (a + 1) + (a - 1) * cw - k);
  } else {
    set_section(s, a * ((a + 1) + (a - 1) * cw + k), -2 * a * ((a - 1) + (a + 1) * cw),
                a * ((a + 1) + (a - 1) * cw - k), (a + 1) - (a - 1) * cw + k, 2 * ((a - 1) - (a + 1) * cw),
                (a + 1) - (a - 1) * cw - k);
  }
}

// A band at or above half the rate is skipped, not rejected: at 8000 Hz, one at 4000 Hz drops out.
bool band_usable(const kavro_equalizer_band& b, int32_t rate) {
  return b.on == 1 && b.gain != 0 && static_cast<double>(b.frequency) < rate / 2.0;
}

}  // namespace

extern "C" {

int32_t kavro_equalizer_init_extended(kavro_equalizer* eq, int32_t rate, int32_t bass_db, int32_t mid_db,
                                      int32_t treble_db, const kavro_equalizer_band* bands) {
  if (eq == nullptr || rate < 8000 || rate > 48000) return -1;
  for (int32_t t : {bass_db, mid_db, treble_db})
    if (t < -12 || t > 12) return -1;
  if (bands != nullptr) {
    for (int i = 0; i < 5; ++i) {
      const kavro_equalizer_band& b = bands[i];
      if (b.on < 0 || b.on > 1 || b.frequency < 1 || b.frequency > 24000 || b.gain < -12 || b.gain > 12 ||
          b.bandwidth < 10 || b.bandwidth > 400)
        return -1;
    }
  }
  std::memset(eq, 0, sizeof(*eq));
  eq->limiter_gain = 1.0;
  bool any_band = false;
  if (bands != nullptr)
    for (int i = 0; i < 5; ++i) any_band = any_band || band_usable(bands[i], rate);
  // With nothing to change, enabled stays 0 and processing leaves the samples bit for bit as they
  // were.
  if (bass_db == 0 && mid_db == 0 && treble_db == 0 && !any_band) return 0;

  const double fs = rate;
  if (bass_db == 0) pass_through(&eq->sections[0]); else shelf(&eq->sections[0], fs, 250.0, bass_db, false);
  if (mid_db == 0) {
    pass_through(&eq->sections[1]);
  } else {
    const double w0 = 2.0 * M_PI * 1200.0 / fs;
    peaking(&eq->sections[1], fs, 1200.0, mid_db, std::sin(w0) / 1.6);
  }
  if (treble_db == 0) pass_through(&eq->sections[2]); else shelf(&eq->sections[2], fs, 3000.0, treble_db, true);
  int32_t used = 3;
  if (bands != nullptr) {
    for (int i = 0; i < 5; ++i) {
      const kavro_equalizer_band& b = bands[i];
      if (!band_usable(b, rate)) continue;
      const double w0 = 2.0 * M_PI * b.frequency / fs;
      const double sw = std::sin(w0);
      // One octave at a low frequency gives 0.3466. Near half the rate sw approaches 0, and
      // without the cap sinh could overflow and turn the coefficients into NaN.
      const double arg = std::fmin(kHalfLn2 * (b.bandwidth / 100.0) * w0 / sw, 20.0);
      peaking(&eq->sections[used++], fs, b.frequency, b.gain, sw * std::sinh(arg));
    }
  }
  eq->section_count = used;
  // Recovery has a 75 ms time constant: 1200 samples at 16000 Hz.
  eq->release = 1.0 - std::exp(-1.0 / (0.075 * fs));
  eq->enabled = 1;
  return 0;
}

void kavro_equalizer_process(kavro_equalizer* eq, int16_t* samples, size_t count) {
  if (eq == nullptr || samples == nullptr || count == 0 || !eq->enabled) return;
  double g = eq->limiter_gain;
  for (size_t i = 0; i < count; ++i) {
    double y = samples[i];
    for (int k = 0; k < eq->section_count; ++k) {
      kavro_core_biquad& s = eq->sections[k];
      const double x = y;
      y = s.b0 * x + s.s1;
      // Needs the new y and the old s2, so s2 must be updated last.
      s.s1 = s.b1 * x - s.a1 * y + s.s2;
      s.s2 = s.b2 * x - s.a2 * y;
    }
    g = g + eq->release * (1.0 - g);
    const double mag = std::fabs(y);
    // The gain drops at once, after this sample's recovery step: a magnitude of 65520 forces g to
    // 0.5 or less.
    if (mag > kLimit) g = std::fmin(g, kLimit / mag);
    y *= g;
    if (y > 32767.0) y = 32767.0;
    if (y < -32768.0) y = -32768.0;
    samples[i] = static_cast<int16_t>(std::nearbyint(y));
  }
  eq->limiter_gain = g;
}

}  // extern "C"
