// The voice at the edges of its settings, as a caller hears it through the
// engine library: a text that opens with a voice annotation is spoken with
// that voice from its first frame, and the voice after it is the caller's
// again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace voice_edges {

constexpr int32_t kUsEnglish = 0x10000;
constexpr int32_t kChild = 3;

int32_t collect(const int16_t* samples, int32_t count, void* user) {
  auto* out = static_cast<std::vector<int16_t>*>(user);
  out->insert(out->end(), samples, samples + count);
  return 0;
}

// Speaks each text in turn on one voice of the preset, with voice tags on;
// head_size, when not negative, replaces the preset's.
std::vector<std::vector<int16_t>> speak(int32_t preset, int32_t rate, int32_t head_size,
                                        const std::vector<std::string>& texts) {
  std::vector<std::vector<int16_t>> heard;
  pv_set_voice_tags(1);
  pv_voice* voice = pv_voice_open_lang(preset, kUsEnglish);
  EXPECT_NE(voice, nullptr);
  if (voice != nullptr) {
    pv_request request{};
    EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
    if (head_size >= 0) request.voice.head_size = head_size;
    request.prosody = {1, 0, 1, 1};
    request.sample_rate = rate;
    for (const std::string& text : texts) {
      heard.emplace_back();
      EXPECT_EQ(pv_voice_speak(voice, text.c_str(), &request, collect, &heard.back()), 0) << text;
    }
    pv_voice_close(voice);
  }
  pv_set_voice_tags(0);
  return heard;
}

// A child told an adult's head size at the start of a text is the voice
// of that head size: the rules build its frames and the render is shaped
// for it, as when the head size is the voice's own. Moving the child's
// frames to the head size instead narrowed their upper formants, which
// whistles. The text after it is the child's.
TEST(LeadingVoice, AHeadSizeTheTextOpensWithIsTheVoiceOfThatHeadSize) {
  const std::string text = "How are you today?";
  for (int32_t rate : {11025, 22050}) {
    for (int32_t head : {30, 60}) {
      SCOPED_TRACE(std::to_string(rate) + " Hz, head size " + std::to_string(head));
      const auto told = speak(kChild, rate, -1, {"`vh" + std::to_string(head) + " " + text, text});
      const auto own = speak(kChild, rate, head, {text});
      const auto child = speak(kChild, rate, -1, {text});
      ASSERT_EQ(told.size(), 2u);
      ASSERT_FALSE(own.empty());
      ASSERT_FALSE(child.empty());
      EXPECT_EQ(told[0], own[0]);
      EXPECT_NE(told[0], child[0]);
      EXPECT_EQ(told[1], child[0]);
    }
  }
}

}  // namespace voice_edges
