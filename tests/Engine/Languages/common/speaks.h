// A language as a caller hears it through the engine library: each
// sentence spoken with a preset at a sample rate lasts about as long as a
// speaker would take, and sounds through most of it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace speaks {

struct Heard {
  std::vector<int16_t> samples;
};

inline int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* heard = static_cast<Heard*>(user);
  heard->samples.insert(heard->samples.end(), samples, samples + count);
  return 0;
}

// The seconds of 20 ms frames whose RMS is above a quiet room's level.
inline double sounding_seconds(const std::vector<int16_t>& s, int32_t rate) {
  const size_t frame = static_cast<size_t>(rate / 50);
  size_t frames = 0, sounding = 0;
  for (size_t at = 0; at + frame <= s.size(); at += frame, ++frames) {
    double sum = 0;
    for (size_t i = at; i < at + frame; ++i) sum += static_cast<double>(s[i]) * s[i];
    if (std::sqrt(sum / static_cast<double>(frame)) > 300) ++sounding;
  }
  return static_cast<double>(sounding) / 50;
}

struct Sentence {
  const char* text;  // UTF-8
  double shortest, longest;  // seconds
  double sounding;           // seconds at least
};

inline void speak_each(int preset, int rate, int32_t lang, const std::vector<Sentence>& sentences) {
  pv_voice* voice = pv_voice_open_lang(preset, lang);
  ASSERT_NE(voice, nullptr);
  pv_request request{};
  ASSERT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1.0, 0, 1, 1};
  request.sample_rate = rate;
  for (const auto& s : sentences) {
    Heard heard;
    ASSERT_EQ(pv_voice_speak(voice, s.text, &request, keep, &heard), 0) << s.text;
    const double seconds = static_cast<double>(heard.samples.size()) / rate;
    EXPECT_GE(seconds, s.shortest) << s.text;
    EXPECT_LE(seconds, s.longest) << s.text;
    // Pauses and closures aside, the sentence sounds.
    EXPECT_GE(sounding_seconds(heard.samples, rate), s.sounding) << s.text;
  }
  pv_voice_close(voice);
}

// Speaks a text with the first preset at a sample rate into out, at a
// position of the speed dial (0..250) or, for a dial below 0, the preset's
// own speed: the speak's status, -1 when no voice of the language opens.
inline int32_t speak_into(int32_t lang, const char* text, int32_t rate, int32_t dial, std::vector<int16_t>& out) {
  pv_voice* voice = pv_voice_open_lang(1, lang);
  if (voice == nullptr) return -1;
  pv_request request{};
  pv_voice_preset_params(voice, &request.voice);
  if (dial >= 0) request.voice.speed = dial;
  request.prosody = {1.0, 0, 1, 1};
  request.sample_rate = rate;
  Heard heard;
  const int32_t rc = pv_voice_speak(voice, text, &request, keep, &heard);
  pv_voice_close(voice);
  out = std::move(heard.samples);
  return rc;
}

// The samples of a text with the first preset at 11025 Hz, at a position
// of the speed dial (0..250).
inline std::vector<int16_t> samples_at_speed(int32_t lang, const char* text, int32_t dial) {
  std::vector<int16_t> samples;
  EXPECT_EQ(speak_into(lang, text, 11025, dial, samples), 0) << text;
  return samples;
}

// The seconds a text lasts so.
inline double seconds_at_speed(int32_t lang, const char* text, int32_t dial) {
  return static_cast<double>(samples_at_speed(lang, text, dial).size()) / 11025;
}

// The speed dial's ends still speak text, the fastest shorter than the
// slowest; a text with nothing to say is no error and no sound.
inline void speaks_at_its_edges(int32_t lang, const char* text) {
  const auto slow = samples_at_speed(lang, text, 0);
  const auto fast = samples_at_speed(lang, text, 250);
  ASSERT_FALSE(slow.empty());
  ASSERT_FALSE(fast.empty());
  EXPECT_GT(slow.size(), fast.size());
  EXPECT_GT(sounding_seconds(fast, 11025), 0.05);
  for (const char* nothing : {"", "...", " ? ! "}) {
    const auto heard = samples_at_speed(lang, nothing, 50);
    EXPECT_LT(sounding_seconds(heard, 11025), 0.05) << "'" << nothing << "'";
  }
}

// Every preset at every sample rate the engine offers.
inline auto presets_and_rates() {
  return ::testing::Combine(::testing::Range(1, 9), ::testing::Values(8000, 11025, 16000, 22050, 32000, 44100, 48000));
}
inline std::string preset_and_rate_name(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return "preset" + std::to_string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param)) + "Hz";
}

}  // namespace speaks
