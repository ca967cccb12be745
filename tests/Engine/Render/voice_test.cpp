/*
 * Pins the numbers of three voice conversions: a volume to a gain, a pitch code to a frequency
 * ratio, and a channel's value to the one a given head size, gender and sample rate call for. The
 * first two answer -1.0 to a code out of range, while the third hands back the value as it came
 * for a channel outside its range. The tests keep no state between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Render/kavro_render.h"

namespace {

TEST(VoiceVolumeGain, KnotsInterpolationAndRange) {
  EXPECT_EQ(kavro_voice_volume_gain(100), 1.0);
  EXPECT_NEAR(kavro_voice_volume_gain(0), 0.020719637439756, 1e-17);
  EXPECT_NEAR(kavro_voice_volume_gain(67), 0.23334451855910696, 1e-16);
  EXPECT_EQ(kavro_voice_volume_gain(101), -1.0);
  EXPECT_EQ(kavro_voice_volume_gain(-1), -1.0);
  // Log-linear between the knots 50 and 55.
  const double g = std::exp(0.6 * std::log(0.13118283220752652) + 0.4 * std::log(0.14720070159900567));
  // 52 lies 2/5 of the way from 50 to 55, hence the weights 0.6 and 0.4.
  EXPECT_DOUBLE_EQ(kavro_voice_volume_gain(52), g);
  // Volumes 0..5 interpolate between the first two knots.
  EXPECT_GT(kavro_voice_volume_gain(3), kavro_voice_volume_gain(0));
  EXPECT_LT(kavro_voice_volume_gain(3), kavro_voice_volume_gain(5));
}

TEST(VoicePitch, DialFrequencyAndInvalidCodes) {
  EXPECT_EQ(kavro_voice_pitch_f0_scale(65), 1.0);
  // A code above 1000 is a frequency in hertz plus 1000: 1119 is 119 Hz, and 119 / 118.915 is
  // 1.00071.
  EXPECT_NEAR(kavro_voice_pitch_f0_scale(1119), 1.00071, 1e-5);
  EXPECT_EQ(kavro_voice_pitch_f0_scale(101), -1.0);
  EXPECT_EQ(kavro_voice_pitch_f0_scale(1000), -1.0);
  EXPECT_EQ(kavro_voice_pitch_f0_scale(25001), -1.0);
  // The dial spans 40 Hz to about 422 Hz.
  EXPECT_NEAR(kavro_voice_pitch_f0_scale(0) * 118.915, 40.0, 1e-6);
  EXPECT_NEAR(kavro_voice_pitch_f0_scale(100) * 118.915, 422.0, 0.5);
  // This ratio is taken against 118.9, not 118.915: 2189 is 1189 Hz, and 1189 / 118.9 is 10.
  EXPECT_DOUBLE_EQ(pitch_ratio(2189), 10.0);
  EXPECT_EQ(pitch_ratio(65), 1.0);
  EXPECT_EQ(pitch_ratio(101), -1.0);
}

struct EndpointCase {
  kavro_voice_filter voice;
  int32_t channel, value, expected;
};

TEST(VoiceFilterEndpoint, Cases) {
  const kavro_voice_filter male50_11k{50, 0, 11025, 100, 24};
  const kavro_voice_filter male50_8k{50, 0, 8000, 100, 24};
  const kavro_voice_filter female50{50, 1, 11025, 100, 24};
  const kavro_voice_filter female50_noflags{50, 1, 11025, 100, 0};
  const kavro_voice_filter male0{0, 0, 11025, 125, 24};
  const kavro_voice_filter female20_8k{20, 1, 8000, 115, 24};
  const kavro_voice_filter female35_8k{35, 1, 8000, 107, 24};
  const kavro_voice_filter female50_8k{50, 1, 8000, 100, 24};
  // For the female head of 50 the factor changes with channel and value: on channel 1, 300 x 1.07
  // is 321 but 700 x 1.25 is 875. Products are truncated, as 3650 x 1.15 = 4197.5 gives 4197, and
  // 3800 on channel 4 stops at 4200 where 1.15 would give 4370.
  const EndpointCase cases[] = {
      {male50_11k, 1, 700, 700},   {male50_11k, 3, 4000, 4000}, {male50_11k, 9, 250, 250},
      {male50_8k, 3, 4000, 3600},  {male50_8k, 4, 4100, 3900},  {male50_8k, 9, 2500, 3000},
      {male50_8k, 9, 1000, 1500},  {female50, 1, 300, 321},     {female50, 1, 400, 440},
      {female50, 1, 700, 875},     {female50, 2, 1200, 1380},   {female50, 2, 1000, 1070},
      {female50, 3, 2500, 2975},   {female50, 4, 3800, 4200},   {female50, 4, 3000, 3600},
      {female50, 4, 3650, 4197},   {female50, 5, 4000, 4600},   {female50, 5, 2700, 3240},
      {female50_noflags, 4, 3800, 3800}, {male0, 1, 700, 875},  {male0, 10, 100, 800},
      {female20_8k, 9, 500, 1000}, {female20_8k, 8, 200, 1600}, {female20_8k, 8, 500, 3000},
      {female35_8k, 8, 200, 800},  {female35_8k, 8, 300, 1000}, {female50_8k, 8, 200, 400},
      {female50_8k, 8, 300, 500},
  };
  for (const EndpointCase& c : cases) {
    EXPECT_EQ(kavro_voice_filter_endpoint(&c.voice, c.channel, c.value), c.expected)
        << "head " << c.voice.head_size << " female " << c.voice.female << " rate " << c.voice.rate
        << " channel " << c.channel << " value " << c.value;
  }
  // Channels outside 1..10 pass through.
  EXPECT_EQ(kavro_voice_filter_endpoint(&female20_8k, 11, 1234), 1234);
}

}  // namespace
