// Engine and real-world voice units.
#include <gtest/gtest.h>

#include "Engine/Services/voices.h"

namespace {

// Mode 1 converts and clamps, mode 0 hands the value back, so speed 300 gives 1297 or 300. Volume
// is 655 per step, 99 giving 64845, except at the ends, where 0 gives 1 and 100 gives 65535.
// Numbers without a real-world unit are only clamped: 120 to 100, -5 to 0.
TEST(VoiceUnits, EngineToRealWorld) {
  struct Case {
    int32_t mode, number, value, expected;
  } const cases[] = {
      {1, 6, 300, 1297}, {0, 6, 300, 300}, {1, 6, 0, 70},   {1, 6, 50, 176}, {1, 6, 100, 351},
      {1, 2, 0, 40},     {1, 2, 100, 422}, {1, 2, 57, 94},  {1, 7, 0, 1},    {1, 7, 1, 655},
      {1, 7, 99, 64845}, {1, 7, 100, 65535}, {1, 3, 120, 100}, {1, 1, -5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spk2RealWorld(c.mode, c.number, c.value), c.expected) << c.mode << " " << c.number << " " << c.value;
}

TEST(VoiceUnits, RealWorldToEngineFindsTheNearestWithTiesLow) {
  struct Case {
    int32_t number, value, expected;
  } const cases[] = {
      {2, 41, 7},     // the highest engine value at 41 Hz
      {2, 422, 100},  {2, 30, 0},
      {7, 1000, 2},   // 1310 is 310 away, 655 is 345 away
      {7, 982, 1},    // 328 against 327
      {7, 983, 2},    // 328 against 327 the other way
      {7, 328, 0},    // exactly between 1 and 655: the lower
      {7, 1965, 3},
      {6, 176, 50},   {6, 200, 58},
  };
  for (const Case& c : cases)
    EXPECT_EQ(realWorld2spk(1, c.number, c.value, 0, 250), c.expected) << c.number << " " << c.value;
  // Other numbers and modes pass through.
  EXPECT_EQ(realWorld2spk(0, 2, 41, 0, 250), 41);
  // Number 3 has no real-world unit, so 4000 comes back without even being clamped.
  EXPECT_EQ(realWorld2spk(1, 3, 4000, 0, 250), 4000);
  EXPECT_EQ(realWorld2spk(1, 8, 41, 0, 250), 41);
  // The bounds narrow the search.
  EXPECT_EQ(realWorld2spk(1, 6, 1297, 0, 100), 100);
}

TEST(VoiceUnits, RecordsKeepTheirRealWorldValuesInStep) {
  voice_record r{};
  r.params[kVoicePitch] = 50;
  r.params[kVoiceSpeed] = 50;
  r.params[kVoiceVolume] = 100;
  // Passing -1 refreshes all three real values, while a single number refreshes just its own.
  setRealWorldParamsFromSPKParams(&r, -1);
  EXPECT_EQ(r.realPitch, 78);
  EXPECT_EQ(r.realSpeed, 176);
  EXPECT_EQ(r.realVolume, 65535);
  r.params[kVoiceSpeed] = 0;
  setRealWorldParamsFromSPKParams(&r, 3);
  EXPECT_EQ(r.realSpeed, 176) << "3 refreshes nothing";
  setRealWorldParamsFromSPKParams(&r, 6);
  EXPECT_EQ(r.realSpeed, 70);
  // The setter answers the previous real value, 70, and stores 300 exactly as given.
  EXPECT_EQ(setRealWorldVoiceParam(&r, 6, 300), 70);
  EXPECT_EQ(r.realSpeed, 300);
  r.params[kVoiceHeadSize] = 44;
  EXPECT_EQ(setRealWorldVoiceParam(&r, 1, 9), 44) << "other numbers answer the engine value";
  EXPECT_EQ(r.params[kVoiceHeadSize], 44);
}

}  // namespace
