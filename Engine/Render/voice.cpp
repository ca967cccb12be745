// Voice settings as renderer quantities: volume gain, pitch scale and the
// voice filter endpoint.
#include <array>
#include <cmath>

#include "Engine/Render/kavro_render.h"
#include "Engine/Render/render_internal.h"

namespace {

// Converts voice settings into numbers: a volume into a gain through a knot table, a pitch code
// into a scale, and a filter value into one adjusted for the voice. Out-of-range volumes and pitch
// codes give -1.0. The filter function passes a value through head-size, female and 8000-rate
// stages in that order, each working on the previous result.
const kavro::LogKnot kVolumeKnots[22] = {
    {0, 0.020719637439756},   {5, 0.026106605917285437}, {10, 0.02930396711904825},
    {15, 0.036912689861381465}, {20, 0.04649140898808141}, {25, 0.052175646813673524},
    {30, 0.06570519477282735}, {35, 0.07373363438326362}, {40, 0.09284592237116192},
    {45, 0.10418405704392905}, {50, 0.13118283220752652}, {55, 0.14720070159900567},
    {60, 0.18533714425654307}, {65, 0.23334451855910696}, {70, 0.23334451855910696},
    {75, 0.2937866371829413},  {80, 0.3698749482126455},  {85, 0.5273717163566409},
    {90, 0.6844910282810428},  {92, 0.7463859018476572},  {95, 0.8427828022999907},
    {100, 1.0}};

double dial_scale(int32_t code) {
  // Code 0 gives 40 / 118.915, about 0.336, and code 65 lands very close to 1.
  return (4.889761232 * std::pow(2.0, 0.06306456 * code) + 35.11023877) / 118.915;
}

// The gain of a volume of 0..100, between the knots on a log scale.
double interpolated_gain(int32_t volume) { return kavro::log_knot_value(kVolumeKnots, volume); }

int32_t pct(int32_t value, int32_t percent) {
  // The product is formed in 64 bits so it cannot overflow, and the division drops the fraction:
  // 351 at 110 percent gives 386.
  return static_cast<int32_t>(static_cast<int64_t>(value) * percent / 100);
}

}  // namespace

extern "C" {

double kavro_voice_volume_gain(int32_t volume) {
  // The table covers 0..100; a negative volume has no knot below it.
  if (volume > 100 || volume < 0) return -1.0;
  // Asked on every frame: the 101 answers are worked out once.
  static const std::array<double, 101> gains = [] {
    std::array<double, 101> g{};
    for (int32_t v = 0; v <= 100; ++v) g[static_cast<size_t>(v)] = interpolated_gain(v);
    return g;
  }();
  return gains[static_cast<size_t>(volume)];
}

double kavro_voice_pitch_f0_scale(int32_t code) {
  // Code 1100 gives 100 / 118.915, about 0.841. Codes 101 to 1000 belong to neither range and fall
  // through to -1.0.
  if (code >= 1001 && code <= 25000) return (code - 1000) / 118.915;
  if (code > 100 || code < 0) return -1.0;
  // The formula only comes close to 1 here, so the neutral code is answered exactly.
  if (code == 65) return 1.0;
  return dial_scale(code);
}

double pitch_ratio(int32_t code) {
  // Divides by 118.9, not 118.915, so code 2189 gives exactly 10.0; other codes share the function
  // above.
  if (code >= 1001 && code <= 25000) return static_cast<double>(code - 1000) * 10.0 / 1189.0;
  return kavro_voice_pitch_f0_scale(code);
}

int32_t kavro_voice_filter_endpoint(const kavro_voice_filter* voice, int32_t channel, int32_t value) {
  if (voice == nullptr) return value;
  const bool female = voice->female != 0;
  const int32_t head = voice->head_size;
  int32_t v = value;

  if (head != 50) {
    if (channel >= 1 && channel <= 5) {
      v = pct(v, voice->formant_scale);
    } else if (channel == 9 && female) {
      if (head <= 40) v = pct(v, 160);
      // The cap holds for every head size but 50: 2000 at 160 percent is 3200 and becomes 3000.
      if (v > 3000) v = 3000;
    } else if (channel == 10 && !female && head < 41) {
      v = static_cast<int32_t>(static_cast<int64_t>(v) * 8);
    }
  }

  if (female) {
    switch (channel) {
      case 1:
        // The bands test the value already scaled by head size: 500 becomes 550, 501 becomes 591.
        v = pct(v, v < 351 ? 107 : v < 501 ? 110 : v < 651 ? 118 : 125);
        break;
      case 2:
        v = pct(v, v < 1101 ? 107 : v < 1301 ? 115 : v < 1701 ? 117 : 121);
        break;
      case 3:
        v = pct(v, 119);
        break;
      case 4:
        // Above 3650 the result stays at 4200, just over the 4197 that 3650 gives.
        if (voice->flags & 8) v = v < 3001 ? pct(v, 120) : v <= 3650 ? pct(v, 115) : 4200;
        break;
      case 5:
        if (voice->flags & 16) v = v < 2701 ? pct(v, 120) : v <= 3999 ? pct(v, 115) : 4600;
        break;
      default:
        break;
    }
  }

  // These limits come last, so they also catch values raised above: 3100 on channel 3 becomes
  // 3689, then 3600.
  if (voice->rate == 8000) {
    if (channel == 3 && v > 3600) v = 3600;
    if (channel == 4 && v > 3900) v = 3900;
    if (channel == 8 && female) {
      if (head <= 29) {
        v = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(v) * 8, 3000));
      } else if (head <= 40) {
        v = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(v) * 4, 1000));
      } else {
        v = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(v) * 2, 500));
      }
    }
    if (channel == 9) {
      if (female) {
        // Replaces whatever the head-size stage computed for this channel.
        v = 1000;
      } else {
        v = pct(v, 150);
        if (v > 3000) v = 3000;
      }
    }
  }
  return v;
}

}  // extern "C"
