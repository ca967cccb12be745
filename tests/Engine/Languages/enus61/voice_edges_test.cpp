// The voice at the edges of its settings, as a caller hears it through the
// engine library: a text that opens with a gender or head size is spoken
// with that voice from its first frame, a whisper it opens with whispers,
// and the voice after it is the caller's again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace voice_edges {

constexpr int32_t kUsEnglish = 0x10000;
constexpr int32_t kChild = 3;

int32_t collect(const int16_t* samples, int32_t count, void* user) {
  auto* out = static_cast<std::vector<int16_t>*>(user);
  out->insert(out->end(), samples, samples + count);
  return 0;
}

// Speaks each text in turn on one voice of the preset, with voice tags on;
// a field of the preset's voice, when given, takes the value.
std::vector<std::vector<int16_t>> speak(int32_t preset, int32_t rate, const std::vector<std::string>& texts,
                                        int32_t pv_voice_params::*field = nullptr, int32_t value = 0) {
  std::vector<std::vector<int16_t>> heard;
  pv_set_voice_tags(1);
  pv_voice* voice = pv_voice_open_lang(preset, kUsEnglish);
  EXPECT_NE(voice, nullptr);
  if (voice != nullptr) {
    pv_request request{};
    EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
    if (field != nullptr) request.voice.*field = value;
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

// A voice told a gender or head size at the start of a text is the voice
// with that setting: the rules build its frames and the render is shaped
// for it, as when the setting is the voice's own. Moving the child's
// frames to an adult head instead narrowed their upper formants, which
// whistles. The text after it is the preset's again.
TEST(LeadingVoice, AGenderOrHeadSizeTheTextOpensWithIsTheVoiceWithThatSetting) {
  struct Case {
    int32_t preset;
    const char* annotation;
    int32_t pv_voice_params::*field;
    int32_t value;
  };
  const Case cases[] = {
      {kChild, "`vh30 ", &pv_voice_params::head_size, 30},
      {kChild, "`vh60 ", &pv_voice_params::head_size, 60},
      {kChild, " \t`vh60 ", &pv_voice_params::head_size, 60},
      {1, "`vg1 ", &pv_voice_params::gender, 1},
  };
  const std::string text = "How are you today?";
  for (int32_t rate : {11025, 22050}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(rate) + " Hz, preset " + std::to_string(c.preset) + " told '" + c.annotation + "'");
      const auto told = speak(c.preset, rate, {c.annotation + text, text});
      const auto own = speak(c.preset, rate, {text}, c.field, c.value);
      const auto plain = speak(c.preset, rate, {text});
      ASSERT_EQ(told.size(), 2u);
      ASSERT_FALSE(own.empty());
      ASSERT_FALSE(plain.empty());
      EXPECT_EQ(told[0], own[0]);
      EXPECT_NE(told[0], plain[0]);
      EXPECT_EQ(told[1], plain[0]);
    }
  }
}

// A whisper the text opens with reaches the render as a control, which
// whispers the vowels: frames built for a breathiness of 100 leave them
// silent, and of the sentence only its consonants would be heard.
TEST(LeadingVoice, AWhisperTheTextOpensWithWhispersItsVowels) {
  const std::string text = "How are you today?";
  for (int32_t preset : {1, 2, kChild}) {
    SCOPED_TRACE(preset);
    const auto told = speak(preset, 11025, {"`vy100 " + text});
    const auto plain = speak(preset, 11025, {text});
    ASSERT_FALSE(told.empty());
    ASSERT_FALSE(plain.empty());
    EXPECT_GT(speaks::sounding_seconds(told[0], 11025), speaks::sounding_seconds(plain[0], 11025) / 2);
  }
}

}  // namespace voice_edges
