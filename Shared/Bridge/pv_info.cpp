// Engine information, sample rates, voice units and prosody.
//
// These functions hold no state (the banner is built once) and take no
// lock, so the front ends may call them from any thread.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "Engine/Command/interface/spk_instance.h"
#include "pv_bridge_internal.h"

namespace pv_bridge {

int32_t rate_code(int32_t rate_hz) {
  for (int32_t code = 0; code < kRateCount; ++code) {
    if (pv_rate_by_code[code] == rate_hz) return code;
  }
  return -1;
}

}  // namespace pv_bridge

namespace {

using pv_bridge::kLangCount;
using pv_bridge::pv_lang_ids;

constexpr const char* kBridgeVersion = "1.4.1";
constexpr const char* kBuildTag = "Kavro-C@97683543";
constexpr std::size_t kBannerSize = 148;

// Speed units per natural-log unit of the rate factor.
constexpr double kSpeedPerLog = 49.6;
constexpr int32_t kSpeedMax = 250;

// Pitch in Hz at the dial positions 0, 5, ..., 100.
constexpr double kPitchTable[21] = {40,  41,  42,  44,  46,  49,  53,  57,  63,  70, 78,
                                    89,  102, 118, 139, 164, 196, 236, 285, 346, 422};

double round_half_up(double x) { return std::floor(x + 0.5); }

int32_t clamp_int(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Clamps, then rounds, so the conversion to int32 is always defined. A
// product that is not a number (an infinite factor times 0) counts as the
// low end rather than reaching an undefined conversion.
int32_t clamp_round(double x, int32_t lo, int32_t hi) {
  if (std::isnan(x)) return lo;
  if (x < lo) x = lo;
  if (x > hi) x = hi;
  return static_cast<int32_t>(round_half_up(x));
}

}  // namespace

extern "C" {

int32_t pv_engine_present(void) { return 1; }

const char* pv_engine_name(void) { return "kavro"; }

const char* pv_engine_description(void) {
  static char banner[kBannerSize];
  static std::once_flag built;
  std::call_once(built, [] {
    char spk[64] = {0};
    spkVersion(spk);
    spk[sizeof spk - 1] = 0;
    std::snprintf(banner, sizeof banner, "Kavro C %s SPK %s build %s", kBridgeVersion,
                  spk[0] != 0 ? spk : "?", kBuildTag);
  });
  return banner;
}

int32_t pv_lang_count(void) { return kLangCount; }

int32_t pv_lang_index(int32_t dialect) {
  for (int32_t i = 0; i < kLangCount; ++i) {
    if (pv_lang_ids[i] == dialect) return i;
  }
  return -1;
}

int32_t pv_sample_rate_supported(int32_t rate_hz) {
  return pv_bridge::rate_code(rate_hz) >= 0 ? 1 : 0;
}

int32_t pv_sample_rate_native(int32_t rate_hz) { return pv_sample_rate_supported(rate_hz); }

int32_t pv_speed_units(int32_t base, double factor) {
  // A factor that is not a number makes v not a number, which gives 0.
  double v = static_cast<double>(base);
  if (!(factor <= 0)) v += kSpeedPerLog * std::log(factor);
  if (std::isnan(v) || v < 0) return 0;
  if (v > kSpeedMax) return kSpeedMax;
  return static_cast<int32_t>(round_half_up(v));
}

double pv_effective_speed(const pv_voice_params* voice, double factor) {
  const int32_t base = voice != nullptr ? clamp_int(voice->speed, 0, kSpeedMax) : 50;
  const int32_t units = pv_speed_units(base, factor);
  return std::exp((units - base) / kSpeedPerLog);
}

double pv_pitch_hz(double dial) {
  if (std::isnan(dial)) dial = 0;
  if (dial <= 0) return kPitchTable[0];
  if (dial >= 100) return kPitchTable[20];
  int i = static_cast<int>(std::trunc(dial / 5));
  if (i > 19) i = 19;
  const double t = (dial - 5 * i) / 5;
  const double lo = std::log(kPitchTable[i]);
  const double hi = std::log(kPitchTable[i + 1]);
  return std::exp(lo + t * (hi - lo));
}

double pv_pitch_dial(double hz) {
  if (std::isnan(hz) || hz <= kPitchTable[0]) return 0;
  if (hz >= kPitchTable[20]) return 100;
  const double x = std::log(hz);
  for (int i = 0; i < 20; ++i) {
    const double lo = std::log(kPitchTable[i]);
    const double hi = std::log(kPitchTable[i + 1]);
    if (x <= hi) return 5 * i + 5 * (x - lo) / (hi - lo);
  }
  return 100;
}

void pv_apply_prosody(const pv_voice_params* voice, const pv_prosody* prosody,
                      pv_voice_params* out) {
  // Nothing to read or nowhere to write: leave the caller's record alone.
  if (voice == nullptr || out == nullptr) return;
  const pv_prosody p = prosody != nullptr ? *prosody : pv_prosody{1, 0, 1, 1};
  const double range = p.range > 0 ? p.range : 1;  // also for not-a-number
  const double volume = (std::isnan(p.volume) || p.volume < 0) ? 1 : p.volume;
  double semitones = std::isnan(p.pitch_st) ? 0 : p.pitch_st;

  pv_voice_params r;
  r.gender = voice->gender < 0 ? 0 : (voice->gender > 1 ? 1 : voice->gender);
  r.head_size = clamp_int(voice->head_size, 0, 100);
  r.roughness = clamp_int(voice->roughness, 0, 100);
  r.breathiness = clamp_int(voice->breathiness, 0, 100);

  int32_t m = clamp_int(voice->pitch_baseline, 0, 100);
  if (semitones != 0) {
    if (semitones < -12) semitones = -12;
    if (semitones > 8) semitones = 8;
    const int32_t t = clamp_round(pv_pitch_dial(pv_pitch_hz(m) * std::exp2(semitones / 12)), 0, 100);
    if (semitones > 0) {
      // A raise never lowers the voice and stops at dial 95 unless the voice
      // is already above it.
      const int32_t ceiling = m > 95 ? m : 95;
      const int32_t raised = t < ceiling ? t : ceiling;
      m = m > raised ? m : raised;
    } else {
      m = t < m ? t : m;
    }
  }
  r.pitch_baseline = m;

  r.pitch_fluctuation = clamp_round(range * voice->pitch_fluctuation, 0, 100);
  r.speed = pv_speed_units(clamp_int(voice->speed, 0, kSpeedMax), p.speed);
  r.volume = clamp_round(volume * voice->volume, 0, 100);
  *out = r;
}

}  // extern "C"
