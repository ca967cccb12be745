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

#include "Engine/Text/inline_tag.h"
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

// The printout's words (its phonetic blocks), in order, without the
// controls the rules echo as they were written.
std::string words(const std::string& printout) {
  std::string out;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at + 1))
    out += printout.substr(at, printout.find(']', at) - at + 1) + " ";
  return out;
}

// The tools (the speaker's cut and carry, the speech-dispatcher module)
// read a text's controls as the voice applies them. At and past their
// limits: what they read as a control the voice does not read aloud (as
// it does with a blank after the letters), and says as the value they
// read; what they read as no control the voice reads aloud. The tools
// once took "`vs300", "`vb101", "`p70000" and "`ts3" for text, which the
// voice applies (capped), and "`ts02" for a control, which it reads aloud.
// At their limit the pitch, head size, roughness and breathiness reach the
// sound by another way than past it, which sounds otherwise: for those
// the printout alone is compared with the value read.
TEST(VoiceTags, ControlsAtAndPastTheirLimitsAreWhatTheToolsRead) {
  pv_set_voice_tags(1);
  const struct Case {
    const char* tag;
    std::size_t letters;  // the command's bytes, backquote included
    bool control;
    bool sounds_as_read;  // a control sounds as its value read
  } cases[] = {
      {"`vs300", 3, true, true},  {"`vs999999999999", 3, true, true}, {"`vv101", 3, true, true},
      {"`vv0150", 3, true, true}, {"`vf150", 3, true, true},          {"`vb101", 3, true, false},
      {"`vh101", 3, true, false}, {"`vr101", 3, true, false},         {"`vy101", 3, true, false},
      {"`p70000", 2, true, true}, {"`ts3", 3, true, true},            {"`ts4", 3, false, false},
      {"`ts02", 3, false, false}, {"`ts12", 3, false, false},         {"`vg2", 3, false, false},
      {"`vwpm0", 5, false, false}, {"`vwpm6001", 5, false, false},    {"`vbhz24001", 5, false, false},
  };
  for (const Case& c : cases) {
    const std::string tag = c.tag;
    kavro_inline_tag read{};
    pv::text::inline_control_read(&read, tag.c_str(), tag.size());
    ASSERT_EQ(read.type != KAVRO_TAG_NONE, c.control) << tag;
    const std::string text = "Hello " + tag + " a b.";
    const std::string spaced = "Hello " + tag.substr(0, c.letters) + " " + tag.substr(c.letters) + " a b.";
    for (const int32_t dialect : {0x10000, 0x30000}) {
      const std::string said = words(printout(dialect, text));
      if (!c.control) {
        EXPECT_NE(said, words(printout(dialect, "Hello a b."))) << std::hex << dialect << " " << tag;
        continue;
      }
      EXPECT_EQ(read.length, tag.size()) << tag;
      const std::string as_read = "Hello " + tag.substr(0, c.letters) + std::to_string(read.value) + " a b.";
      EXPECT_EQ(said, words(printout(dialect, as_read))) << std::hex << dialect << " " << tag;
      EXPECT_NE(said, words(printout(dialect, spaced))) << std::hex << dialect << " " << tag;
      const auto pcm = heard(dialect, text);
      EXPECT_FALSE(pcm.empty()) << tag;
      EXPECT_FALSE(pcm == heard(dialect, spaced)) << std::hex << dialect << " " << tag;
      if (c.sounds_as_read) {
        EXPECT_TRUE(pcm == heard(dialect, as_read)) << std::hex << dialect << " " << tag;
      }
    }
  }
  pv_set_voice_tags(0);
}

// A control applied past its limit holds in the run of another language
// after a switch, as it held before it: the speed of "`vs300" (250) and
// text mode 3 were lost at the switch, where "`vs250" and "`ts2" held.
TEST(VoiceTags, AControlPastItsLimitHoldsAcrossALanguageSwitch) {
  pv_set_voice_tags(1);
  const struct Case {
    const char* text;
    const char* same;  // with the control written again after the switch
  } cases[] = {
      {"`vs300 Hello `l3 bonjour le monde.", "`vs300 Hello `l3 `vs250 bonjour le monde."},
      {"`ts3 ab `l1.1 ab.", "`ts3 ab `l1.1 `ts3 ab."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words(printout(0x10000, c.text)), words(printout(0x10000, c.same))) << c.text;
    const auto pcm = heard(0x10000, c.text);
    EXPECT_FALSE(pcm.empty()) << c.text;
    EXPECT_TRUE(pcm == heard(0x10000, c.same)) << c.text;
  }
  pv_set_voice_tags(0);
}

}  // namespace
