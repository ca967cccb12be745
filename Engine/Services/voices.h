// Voice records and their units.
//
// Voice parameters are kept in engine units (0..100, speed 0..250). A
// caller may work in real-world units for three of them instead: pitch
// baseline in Hz, speed in words per minute and volume as a linear
// amplitude. A voice record carries both, the real-world ones derived.
#pragma once

#include <cstdint>

enum : int32_t {
  kVoiceGender = 0,
  kVoiceHeadSize = 1,
  kVoicePitch = 2,
  kVoiceFluctuation = 3,
  kVoiceRoughness = 4,
  kVoiceBreathiness = 5,
  kVoiceSpeed = 6,
  kVoiceVolume = 7,
  kVoiceParamCount = 8,
};

struct voice_record {
  char name[32];
  int32_t params[kVoiceParamCount];  // engine units, order of the enum above
  int32_t present;                   // 1 when loaded from the configuration text
  int32_t realPitch;                 // Hz
  int32_t realSpeed;                 // words per minute
  int32_t realVolume;                // 1..65535
};
static_assert(sizeof(voice_record) == 80);

// One dialect's voices: records 1..8 hold the presets.
struct voice_block {
  int32_t dialectPresent;
  voice_record voices[16];
};
static_assert(sizeof(voice_block) == 1284);

struct param_range {
  int32_t min;
  int32_t max;
};

extern const param_range pv_voiceParamRange[kVoiceParamCount];
extern const param_range pv_realWorldVoiceParamRange[kVoiceParamCount];
extern const int32_t spkToRealPitch[101];

// Mode 1 converts an engine value (clamped to its range) to real-world
// units; any other mode gives the value back.
int32_t spk2RealWorld(int32_t mode, int32_t number, int32_t value);
// The engine value in [max(range min, low), min(range max, high)] whose
// real-world value is nearest; a tie gives the lower engine value.
int32_t realWorld2spk(int32_t mode, int32_t number, int32_t value, int32_t low, int32_t high);
// which = -1 refreshes all three real-world values, 2, 6 or 7 one of them.
void setRealWorldParamsFromSPKParams(voice_record* record, int32_t which);
// For 2, 6, 7: stores a real-world value, answering the previous one; else
// answers the record's engine value of that number.
int32_t setRealWorldVoiceParam(voice_record* record, int32_t number, int32_t value);
