// The voice-parameter constants of the program: the voice table the
// presets are read from, and the constants the voice dials are mapped
// through (the pitch baseline onto the midline, the volume onto the gain,
// the rate annotation's normal rate).
#include <cstdint>

#include "Engine/Languages/eses61/acoustic/acoustic.h"

namespace eses61::acoustic {
namespace {

// The module's column order of the table's globals.
#define VOICE_COLUMNS(C)                                                                                     \
  C(value, gender) C(value, pitch_baseline) C(value, speed) C(value, volume) C(value, head_size)          \
      C(value, pitch_fluct) C(value, roughness) C(value, breathiness)
// The ten rows in the order of their globals: the presets' rows where the
// preset lookup finds them, and the two rows no preset reads.
#define VOICE_ROWS(R)                                                                                         \
  R(tovin, "tovin") R(spare_first, "spare_first") R(marisel, "marisel") R(pimmy, "pimmy") R(nonello, "nonello") \
      R(nonella, "nonella") R(brasko, "brasko") R(orvan, "orvan") R(liselle, "liselle") R(spare_last, "spare_last")
RVM_TABLE(VoiceTable, VOICE_COLUMNS, VOICE_ROWS);

// The dials' mapping onto the voice is the engine's, the same for every
// voice and language: the midline is floor + scale x 2^(baseline x slope)
// Hz, a volume above 80 raises the gain towards the ceiling, and a rate
// annotation stretches durations by the normal rate over the rate asked.
constexpr int32_t kPitchFloor = 3511024;  // 351.1024, in ten-thousandths
constexpr int32_t kPitchSlope = 631;
constexpr int32_t kPitchScale = 488976;
constexpr int32_t kLoudnessCeiling = 27000;
constexpr int16_t kNormalRate = 178;  // words a minute

#define VOICE_CONSTANTS_USES(X) \
  X(Short, first, "voice_1_1") \
  X(Short, last, "voice_10_8") \
  X(Real, floor, "pitch_floor") \
  X(Real, slope, "pitch_slope") \
  X(Real, scale, "pitch_scale") \
  X(Real, ceiling, "loudness_ceiling") \
  X(Short, normal_rate, "normal_rate") \
  X(Table<VoiceTable>, table, "voice_table")
RVM_USES(VoiceConstantsUses, VOICE_CONSTANTS_USES);

bool set_voice_param_constants(rvm::Rule& r, const VoiceConstantsUses& u) {
  // The table's eighty globals follow each other, row by row: the preset
  // lookup reads them by their place after the first.
  if (u.last.handle - u.first.handle != VoiceTable::row_count * 8 - 1) return false;
  for (int row = 0; row < VoiceTable::row_count; ++row) {
    VoiceTable::Values v = u.table[static_cast<VoiceTable::Row>(row)];
    const int16_t cells[8] = {v.gender, v.pitch_baseline, v.speed, v.volume, v.head_size, v.pitch_fluct, v.roughness,
                              v.breathiness};
    for (int column = 0; column < 8; ++column) {
      rvm::use::Short g = u.first;
      g.handle = u.first.handle + row * 8 + column;
      g.set(r, cells[column]);
    }
  }
  u.floor.set(r, rvm::Real::raw(kPitchFloor));
  u.slope.set(r, rvm::Real::raw(kPitchSlope));
  u.scale.set(r, rvm::Real::raw(kPitchScale));
  u.ceiling.set(r, rvm::Real::raw(kLoudnessCeiling));
  u.normal_rate.set(r, kNormalRate);
  return true;
}

}  // namespace

RVM_SHARED(set_voice_param_constants);

}  // namespace eses61::acoustic
