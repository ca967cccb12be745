// Engine information, sample rates, voice units and prosody of the bridge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "Shared/Bridge/pv_bridge_internal.h"
#include "pv_bridge.h"

namespace {

// Quiet NaN compares false with every number, itself included, so a guard such as factor <= 0 lets
// it through; the cases below pin what becomes of it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The records cross the library boundary: their layout is fixed.
static_assert(sizeof(pv_voice_params) == 32);
// Speed and volume are the last two of eight four-byte fields. With no padding in the record, the
// memcmp checks below compare values only.
static_assert(offsetof(pv_voice_params, speed) == 24 && offsetof(pv_voice_params, volume) == 28);
// Four eight-byte fields, given in the braces below as speed factor, pitch shift in semitones,
// range factor and volume factor. {1, 0, 1, 1} is therefore the neutral prosody.
static_assert(sizeof(pv_prosody) == 32 && offsetof(pv_prosody, volume) == 24);
static_assert(offsetof(pv_request, voice) == 0 && offsetof(pv_request, prosody) == 32);
// Voice and prosody take 32 bytes each, which puts the rate at 64; the total of 72 keeps the
// record a multiple of eight bytes.
static_assert(offsetof(pv_request, sample_rate) == 64 && sizeof(pv_request) == 72);
static_assert(sizeof(pv_dict_report) == 20 && offsetof(pv_dict_report, user_added) == 16);

TEST(BridgeInfo, IdentityAndBanner) {
  EXPECT_EQ(pv_engine_present(), 1);
  EXPECT_STREQ(pv_engine_name(), "kavro");
  const char* banner = pv_engine_description();
  ASSERT_NE(banner, nullptr);
  // EXPECT_EQ on two char pointers compares the addresses, not the text, so a banner built anew at
  // another address would fail here even with equal words.
  EXPECT_EQ(pv_engine_description(), banner) << "the banner is built once";
  EXPECT_STREQ(banner, "Kavro C 1.4.1 SPK 1.2.2 build Kavro-C@97683543");
}

// A dialect's place in ids is the index the bridge must return for it, so the order here matters:
// 0x10000 is 0 and 0x120000 is 13.
TEST(BridgeInfo, DialectTable) {
  const int32_t ids[] = {0x10000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000,
                         0x50000, 0x60000, 0x70000, 0x80000, 0x90000, 0xA0000, 0x120000};
  EXPECT_EQ(pv_lang_count(), 14);
  for (int32_t i = 0; i < 14; ++i) {
    EXPECT_EQ(pv_lang_index(ids[i]), i) << std::hex << ids[i];
    EXPECT_EQ(kavro61_language_supported(ids[i]), 1) << std::hex << ids[i];
  }
  // Traditional-script Mandarin has a rule program but the bridge does not
  // serve it.
  EXPECT_EQ(pv_lang_index(0x60001), -1);
  // The two lookups answer different questions: the engine accepts this id while the bridge has no
  // index for it, so neither can stand in for the other.
  EXPECT_EQ(kavro61_language_supported(0x60001), 1);
  // Near misses: 0x10002 is one past the last 0x1000x dialect in the table, and 0x12 is the Greek
  // id without its shift by 16 bits.
  for (int32_t id : {0, -1, 0x10002, 0x110000, 0x12, 0x7FFFFFFF}) {
    EXPECT_EQ(pv_lang_index(id), -1) << std::hex << id;
  }
  EXPECT_EQ(kavro61_language_supported(0x110000), 0);
  EXPECT_EQ(kavro61_language_supported(0x10002), 0);
}

TEST(BridgeInfo, SampleRates) {
  // The position is the rate code, and the codes do not rise with the rate: 16000 has code 3,
  // after 22050 with code 2.
  const int32_t rates[] = {8000, 11025, 22050, 16000, 32000, 44100, 48000};
  for (int32_t code = 0; code < 7; ++code) {
    EXPECT_EQ(pv_sample_rate_supported(rates[code]), 1) << rates[code];
    EXPECT_EQ(pv_sample_rate_native(rates[code]), 1) << rates[code];
    EXPECT_EQ(pv_bridge::rate_code(rates[code]), code);
  }
  // Rates must match exactly, so 11024 is not taken for 11025. A refusal is -1 because 0 is the
  // code of 8000.
  for (int32_t hz : {0, -8000, 12000, 11024, 96000, 24000}) {
    EXPECT_EQ(pv_sample_rate_supported(hz), 0) << hz;
    EXPECT_EQ(pv_sample_rate_native(hz), 0) << hz;
    EXPECT_EQ(pv_bridge::rate_code(hz), -1) << hz;
  }
}

// Units are base + 49.6 * ln(factor), rounded to the nearest whole number and held to 0..250.
// Doubling adds 34.38, so 50 gives 84.38 and then 84; halving gives 15.62 and then 16.
TEST(BridgeUnits, SpeedUnits) {
  struct Case {
    int32_t base;
    double factor;
    int32_t units;
  } cases[] = {
      {50, 2.0, 84},    // 50 + 34.38
      {200, 4.0, 250},  // past the top
      {50, 0.0, 50},    // no logarithm for factors <= 0
      {50, -3.0, 50},
      {50, 1.0, 50},
      {50, 0.5, 16},  // 50 - 34.38 = 15.62
      {10, 0.5, 0},   // below the bottom
      {-20, 1.0, 0},
      {300, 1.0, 250},
      {50, kInf, 250},
      {50, kNaN, 0},  // not a number
      {std::numeric_limits<int32_t>::max(), 1.0, 250},
      {std::numeric_limits<int32_t>::min(), 1.0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pv_speed_units(c.base, c.factor), c.units) << c.base << " x " << c.factor;
  }
}

// The result is the whole units actually gained, turned back into a factor by exp(units / 49.6).
// From 50, a factor of 2 gains 34 units after rounding, so about 1.985 is reported instead of 2.
TEST(BridgeUnits, EffectiveSpeedReportsTheFactorTheClampLeaves) {
  EXPECT_NEAR(pv_effective_speed(nullptr, 2.0), std::exp(34 / 49.6), 1e-12);
  EXPECT_NEAR(pv_effective_speed(nullptr, 2.0), 1.9847, 1e-4);
  EXPECT_EQ(pv_effective_speed(nullptr, 1.0), 1.0);
  pv_voice_params v{};
  // Only 10 of the 34 units fit below 250, which leaves a factor of about 1.22.
  v.speed = 240;
  EXPECT_NEAR(pv_effective_speed(&v, 2.0), std::exp(10 / 49.6), 1e-12);
  v.speed = 400;  // counts as 250: nothing left to speed up
  EXPECT_EQ(pv_effective_speed(&v, 3.0), 1.0);
  // Already at the bottom, so slowing down changes nothing and the factor is 1.
  v.speed = 0;
  EXPECT_EQ(pv_effective_speed(&v, 0.25), 1.0);
}

// The table holds the Hz at every fifth dial step from 0 to 100. Between two entries the pitch
// moves evenly in its logarithm, so a dial halfway between them gives their geometric mean, not
// their average.
TEST(BridgeUnits, PitchTable) {
  const double table[21] = {40,  41,  42,  44,  46,  49,  53,  57,  63,  70, 78,
                            89,  102, 118, 139, 164, 196, 236, 285, 346, 422};
  for (int i = 0; i <= 20; ++i) {
    EXPECT_NEAR(pv_pitch_hz(5.0 * i), table[i], 1e-9) << "dial " << 5 * i;
    EXPECT_NEAR(pv_pitch_dial(table[i]), 5.0 * i, 1e-9) << table[i] << " Hz";
  }
  EXPECT_NEAR(pv_pitch_hz(50), 78, 1e-9);
  EXPECT_NEAR(pv_pitch_hz(52.5), std::sqrt(78.0 * 89.0), 1e-9);  // about 83.3
  EXPECT_NEAR(pv_pitch_hz(97.5), std::sqrt(346.0 * 422.0), 1e-9);
  EXPECT_EQ(pv_pitch_dial(78), 50);
  EXPECT_EQ(pv_pitch_hz(-5), 40);
  // A pitch that is not a number falls to the bottom of the scale in both directions.
  EXPECT_EQ(pv_pitch_hz(kNaN), 40);
  EXPECT_EQ(pv_pitch_hz(250), 422);
  EXPECT_EQ(pv_pitch_dial(12), 0);
  EXPECT_EQ(pv_pitch_dial(kNaN), 0);
  EXPECT_EQ(pv_pitch_dial(5000), 100);
  EXPECT_EQ(pv_pitch_dial(kInf), 100);
}

// The round trip depends on the table rising at every step, since two equal entries would leave
// one Hz value with two dials. Steps of 0.25 are exact in binary, so the loop does reach 100.
TEST(BridgeUnits, PitchDialAndHzAreInverse) {
  for (double d = 0; d <= 100; d += 0.25) {
    EXPECT_NEAR(pv_pitch_dial(pv_pitch_hz(d)), d, 1e-9) << d;
  }
}

// The braces fill the record by position, so the arguments follow the field order. The four fields
// that prosody leaves alone get fixed values inside their ranges.
pv_voice_params voice(int32_t pitch, int32_t fluctuation, int32_t speed, int32_t volume) {
  return pv_voice_params{1, 50, pitch, fluctuation, 10, 20, speed, volume};
}

TEST(BridgeProsody, NullProsodyLeavesAnInRangeVoiceAlone) {
  const pv_voice_params in = voice(65, 30, 50, 92);
  pv_voice_params out{};
  pv_apply_prosody(&in, nullptr, &out);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
  const pv_prosody neutral{1, 0, 1, 1};
  // Cleared so that the result of the first call cannot satisfy the second comparison.
  out = {};
  pv_apply_prosody(&in, &neutral, &out);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
}

TEST(BridgeProsody, VoiceFieldsAreClamped) {
  // Each field lies outside its range, on alternating sides except for the last two: speed stops
  // at 250, the others at 100 or 0.
  const pv_voice_params in{-3, 150, -5, 120, -1, 101, 300, 200};
  pv_voice_params out{};
  pv_apply_prosody(&in, nullptr, &out);
  const pv_voice_params want{0, 100, 0, 100, 0, 100, 250, 100};
  EXPECT_EQ(std::memcmp(&want, &out, sizeof want), 0);
  // Any positive gender becomes 1, not the 100 that limits most other fields.
  pv_voice_params female{7, 0, 0, 0, 0, 0, 0, 0};
  pv_apply_prosody(&female, nullptr, &out);
  EXPECT_EQ(out.gender, 1);
}

// Pitch shifts are made in Hz and turned back to the dial: 50 is 78 Hz, 3 semitones up is 92.8 Hz,
// which lies at dial 56.5 and rounds to 57. Raising stops at 95, but a voice already above 95
// keeps its dial. A range factor of 0 counts as 1, whereas a volume factor of 0 is taken at its
// word and silences.
TEST(BridgeProsody, Table) {
  struct Case {
    const char* what;
    pv_voice_params in;
    pv_prosody p;
    int32_t pitch, fluctuation, speed, volume;
  } cases[] = {
      {"+8 st stops at dial 95", voice(90, 30, 50, 92), {1, 8, 1, 1}, 95, 30, 50, 92},
      {"+8 st keeps a voice above 95", voice(97, 30, 50, 92), {1, 8, 1, 1}, 97, 30, 50, 92},
      {"+20 st counts as +8", voice(92, 30, 50, 92), {1, 20, 1, 1}, 95, 30, 50, 92},
      {"+3 st", voice(50, 30, 50, 92), {1, 3, 1, 1}, 57, 30, 50, 92},
      {"+1 st", voice(10, 30, 50, 92), {1, 1, 1, 1}, 16, 30, 50, 92},
      {"-3 st", voice(50, 30, 50, 92), {1, -3, 1, 1}, 42, 30, 50, 92},
      {"-12 st reaches the bottom", voice(30, 30, 50, 92), {1, -12, 1, 1}, 0, 30, 50, 92},
      {"-40 st counts as -12", voice(50, 30, 50, 92), {1, -40, 1, 1}, 0, 30, 50, 92},
      {"pitch not a number", voice(50, 30, 50, 92), {1, kNaN, 1, 1}, 50, 30, 50, 92},
      {"range x2", voice(50, 30, 50, 92), {1, 0, 2, 1}, 50, 60, 50, 92},
      {"range rounds half up", voice(50, 45, 50, 92), {1, 0, 0.5, 1}, 50, 23, 50, 92},
      {"range 0 counts as 1", voice(50, 30, 50, 92), {1, 0, 0, 1}, 50, 30, 50, 92},
      {"negative range counts as 1", voice(50, 30, 50, 92), {1, 0, -2, 1}, 50, 30, 50, 92},
      {"range not a number", voice(50, 30, 50, 92), {1, 0, kNaN, 1}, 50, 30, 50, 92},
      {"range x5 clamps", voice(50, 30, 50, 92), {1, 0, 5, 1}, 50, 100, 50, 92},
      {"infinite range on no fluctuation", voice(50, 0, 50, 92), {1, 0, kInf, 1}, 50, 0, 50, 92},
      {"speed x2", voice(50, 30, 50, 92), {2, 0, 1, 1}, 50, 30, 84, 92},
      {"speed x4 from 200", voice(50, 30, 200, 92), {4, 0, 1, 1}, 50, 30, 250, 92},
      {"speed 0 keeps the base", voice(50, 30, 300, 92), {0, 0, 1, 1}, 50, 30, 250, 92},
      {"volume x0.5", voice(50, 30, 50, 92), {1, 0, 1, 0.5}, 50, 30, 50, 46},
      {"volume rounds half up", voice(50, 30, 50, 45), {1, 0, 1, 0.5}, 50, 30, 50, 23},
      {"volume x0 silences", voice(50, 30, 50, 92), {1, 0, 1, 0}, 50, 30, 50, 0},
      {"negative volume counts as 1", voice(50, 30, 50, 92), {1, 0, 1, -1}, 50, 30, 50, 92},
      {"volume not a number", voice(50, 30, 50, 92), {1, 0, 1, kNaN}, 50, 30, 50, 92},
      {"volume x3 clamps", voice(50, 30, 50, 50), {1, 0, 1, 3}, 50, 30, 50, 100},
      {"infinite volume", voice(50, 30, 50, 50), {1, 0, 1, kInf}, 50, 30, 50, 100},
  };
  for (const Case& c : cases) {
    pv_voice_params out{};
    pv_apply_prosody(&c.in, &c.p, &out);
    EXPECT_EQ(out.pitch_baseline, c.pitch) << c.what;
    EXPECT_EQ(out.pitch_fluctuation, c.fluctuation) << c.what;
    EXPECT_EQ(out.speed, c.speed) << c.what;
    EXPECT_EQ(out.volume, c.volume) << c.what;
    // Compared with the input, not with a column of the table: no prosody may alter these four.
    EXPECT_EQ(out.gender, c.in.gender) << c.what;
    EXPECT_EQ(out.head_size, c.in.head_size) << c.what;
    EXPECT_EQ(out.roughness, c.in.roughness) << c.what;
    EXPECT_EQ(out.breathiness, c.in.breathiness) << c.what;
  }
}

TEST(BridgeProsody, OutMayBeTheVoiceAndNullPointersAreIgnored) {
  pv_voice_params v = voice(50, 30, 50, 92);
  const pv_prosody p{2, 3, 2, 0.5};
  // Input and output are the same record, so no field may be computed from one already
  // overwritten. All four factors act at once: 50 to 57, 30 to 60, 50 to 84 and 92 to 46.
  pv_apply_prosody(&v, &p, &v);
  EXPECT_EQ(v.pitch_baseline, 57);
  EXPECT_EQ(v.pitch_fluctuation, 60);
  EXPECT_EQ(v.speed, 84);
  EXPECT_EQ(v.volume, 46);

  pv_voice_params untouched = voice(1, 2, 3, 4);
  // Without a voice nothing is written: the output keeps its old values and is neither cleared nor
  // filled with defaults.
  pv_apply_prosody(nullptr, &p, &untouched);
  EXPECT_EQ(untouched.pitch_baseline, 1);
  EXPECT_EQ(untouched.volume, 4);
  pv_apply_prosody(&v, &p, nullptr);  // must not crash
}

}  // namespace
