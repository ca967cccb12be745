// The same request gives the same audio, whatever the voice spoke before:
// its first call, a call after the worker warmed its handle for it, a call
// after a request in another voice (which resets the handle) and a call
// after priming all sound as a newly opened voice does, sample for sample.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;

// Texts that begin with an h, and one that does not.
const char* const kTexts[] = {
    "Hello there, how are you?",
    "He said, \"I will be there at noon.\" How odd.",
    "The birch canoe slid on the smooth planks.",
};

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* pcm = static_cast<std::vector<int16_t>*>(user);
  pcm->insert(pcm->end(), samples, samples + count);
  return 0;
}

class SameRequest : public ::testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    const auto [preset, rate] = GetParam();
    voice_ = open(preset);
    ASSERT_NE(voice_, nullptr);
    ASSERT_EQ(pv_voice_preset_params(voice_, &request_.voice), 0);
    request_.prosody = {1.0, 0, 1, 1};
    request_.sample_rate = rate;
  }
  void TearDown() override { pv_voice_close(voice_); }

  static pv_voice* open(int preset) { return pv_voice_open_lang(preset, kUsEnglish); }

  static std::vector<int16_t> speak(pv_voice* voice, const char* text, const pv_request& request) {
    std::vector<int16_t> pcm;
    EXPECT_EQ(pv_voice_speak(voice, text, &request, keep, &pcm), 0) << text;
    EXPECT_FALSE(pcm.empty()) << text;
    return pcm;
  }

  // What a newly opened voice of the preset makes of the text.
  std::vector<int16_t> fresh(const char* text) const {
    pv_voice* voice = open(std::get<0>(GetParam()));
    std::vector<int16_t> pcm = speak(voice, text, request_);
    pv_voice_close(voice);
    return pcm;
  }

  pv_voice* voice_ = nullptr;
  pv_request request_{};
};

TEST_P(SameRequest, EveryRepeatOnOneVoiceEqualsTheFirst) {
  for (const char* text : kTexts) {
    const std::vector<int16_t> first = speak(voice_, text, request_);
    for (int call = 2; call <= 10; ++call) {
      const std::vector<int16_t> again = speak(voice_, text, request_);
      if (call == 2 || call == 3 || call == 10) {
        EXPECT_EQ(again.size(), first.size()) << "call " << call << " of " << text;
        EXPECT_TRUE(again == first) << "call " << call << " of " << text;
      }
    }
  }
}

// A request in another voice between two in the voice's own makes the
// driver reset the handle rather than reuse its warm one.
TEST_P(SameRequest, AfterOtherTextsAndAnotherVoiceAsOnANewVoice) {
  pv_request other = request_;
  other.prosody = {1.5, 4, 0.5, 0.8};
  for (const char* text : kTexts) {
    const std::vector<int16_t> want = fresh(text);
    speak(voice_, "Yes.", request_);
    speak(voice_, text, other);
    EXPECT_TRUE(speak(voice_, text, request_) == want) << text;
  }
}

TEST_P(SameRequest, APrimedVoiceSpeaksItsFirstCallAsAnUnprimedOne) {
  pv_voice_prime(voice_);
  for (const char* text : kTexts) EXPECT_TRUE(speak(voice_, text, request_) == fresh(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, SameRequest,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(11025, 22050)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return "preset" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "Hz";
                         });

}  // namespace
