// Voice controls at the start of a text, through the shipped library and
// its real programs: the gender and head size a text opens with shape the
// render from its first frame, and a preset opening the text is its
// gender and head size as much as "`vg" and "`vh" would be. A text that
// opened with "`v2" on the first voice once kept the male vocal tract's
// shaping under the female preset's pitch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pv_bridge.h"

namespace {

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* pcm = static_cast<std::vector<int16_t>*>(user);
  pcm->insert(pcm->end(), samples, samples + count);
  return 0;
}

std::vector<int16_t> heard(int32_t dialect, const std::string& text) {
  std::vector<int16_t> pcm;
  pv_voice* voice = pv_voice_open_lang(1, dialect);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return pcm;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1.0, 0.0, 1.0, 1.0};
  request.sample_rate = 11025;
  EXPECT_EQ(pv_voice_speak(voice, text.c_str(), &request, &keep, &pcm), 0) << text;
  pv_voice_close(voice);
  return pcm;
}

std::string printout(int32_t dialect, const std::string& text) {
  char out[8192];
  const int32_t n = pv_text_phonemes_lang(text.c_str(), dialect, out, static_cast<int32_t>(sizeof out));
  EXPECT_GE(n, 0) << text;
  return n >= 0 ? std::string(out) : "<failed>";
}

TEST(VoiceTags, APresetOpeningTheTextShapesItAsItsGenderAndHeadSize) {
  pv_set_voice_tags(1);
  // Each preset's gender ("`vg") and head size ("`vh").
  const struct Preset {
    int number, gender, head;
  } presets[] = {{2, 1, 50}, {3, 1, 22}, {4, 0, 86}, {6, 1, 56}, {7, 1, 45}, {8, 0, 30}};
  const std::string text = "Hello there, how are you?";
  for (const int32_t dialect : {0x10000, 0x40000}) {
    for (const auto& p : presets) {
      const std::string preset = "`v" + std::to_string(p.number) + " ";
      const std::string spelled = preset + "`vg" + std::to_string(p.gender) + " `vh" + std::to_string(p.head) + " ";
      const auto alone = heard(dialect, preset + text);
      ASSERT_FALSE(alone.empty()) << std::hex << dialect << " " << p.number;
      EXPECT_TRUE(alone == heard(dialect, spelled + text)) << std::hex << dialect << " preset " << std::dec << p.number;
    }
  }
  pv_set_voice_tags(0);
}

// A numeric voice tag reaches the rules twice: the engine core posts the
// change as an annotation and keeps the tag in the text. A change of the
// voice's character (pitch fluctuation) puts one voice-change pause before
// the next word however many copies the rules read: the text is as long
// with the tag written once as with it written twice or three times, and
// longer than without it by at least the 50 ms pause.
TEST(VoiceTags, AVoiceChangeMakesOnePauseWhateverTheCopiesOfItsTag) {
  pv_set_voice_tags(1);
  const std::size_t plain = heard(0x10000, "Hello world.").size();
  const std::size_t once = heard(0x10000, "Hello `vf40 world.").size();
  EXPECT_GE(once, plain + 11025 / 20);
  EXPECT_EQ(heard(0x10000, "Hello `vf40 `vf40 world.").size(), once);
  EXPECT_EQ(heard(0x10000, "Hello `vf40 `vf41 `vf42 world.").size(), once);
  pv_set_voice_tags(0);
}

// A tag the voice refuses is text: its characters are read once, as they
// are read with a blank before its number (which makes it no tag anywhere),
// in the audio and in the printout alike. "`v0" names no preset: the
// engine core took it for a change of voice, posted it to the rules as a
// tag of its own beside the one in the text, and the rules, refusing both,
// read its characters twice, with a sentence end before them.
TEST(VoiceTags, ARefusedTagIsReadOnceAsText) {
  pv_set_voice_tags(1);
  const struct Refused {
    const char* tag;
    const char* spaced;
  } refused[] = {{"`v0", "`v 0"}, {"`vg2", "`vg 2"}, {"`vbhz0", "`vbhz 0"}, {"`v0`v0", "`v 0`v 0"}};
  for (const int32_t dialect : {0x10000, 0x40000, 0x30000}) {
    for (const Refused& r : refused) {
      for (const std::string& around : {std::string("a ") + r.tag + " b", std::string(r.tag)}) {
        std::string as_text = around;
        as_text.replace(as_text.find(r.tag), std::string(r.tag).size(), r.spaced);
        const auto pcm = heard(dialect, around);
        EXPECT_FALSE(pcm.empty()) << around;
        EXPECT_TRUE(pcm == heard(dialect, as_text)) << std::hex << dialect << " " << around;
        EXPECT_EQ(printout(dialect, around), printout(dialect, as_text)) << std::hex << dialect << " " << around;
      }
    }
  }
  pv_set_voice_tags(0);
}

}  // namespace
