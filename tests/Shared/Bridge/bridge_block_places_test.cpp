// The byte a voice names for a phonetic block its language cannot read:
// the block's backquote in the caller's text, whatever controls stand
// before it (their settings reach the rules as text of their own, sent
// between the caller's words) and whatever multi-byte or invisible
// characters the text holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "pv_bridge.h"

namespace {

int32_t drop(const int16_t*, int32_t, void*) { return 0; }

// The byte named in the note of a refused block, -1 for none.
long byte_named(int32_t dialect, const std::string& text) {
  pv_voice* voice = pv_voice_open_lang(1, dialect);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return -2;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  pv_set_voice_tags(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(pv_voice_speak(voice, text.c_str(), &request, &drop, nullptr), 0) << text;
  const std::string said = testing::internal::GetCapturedStderr();
  pv_set_voice_tags(0);
  pv_voice_close(voice);
  const std::size_t at = said.find(" at byte ");
  return at == std::string::npos ? -1L : std::strtol(said.c_str() + at + 9, nullptr, 10);
}

TEST(RefusedBlocks, TheByteNamedIsTheBlocksPlaceInTheCallersText) {
  const struct Case {
    const char* text;
    long at;
  } cases[] = {
      // The block alone, and first before a word.
      {"`[hEl", 0},
      {"`[hEl now", 0},
      // A speed control after the block, sent to the rules before the
      // words ahead of the block are reported.
      {"hello so `[.1lYk .0In] now `vs300 x", 9},
      {"one `[.1lYk two `vs300 three", 4},
      // Controls before the block: opening the text, between the words.
      {"`vs300 `[hEl", 7},
      {"`vv80 `[hEl", 6},
      {"hi `vv80 `[hEl", 9},
      {"`vs300 hi `p500 `[hEl.", 16},
      {"hi `l3 `[hEl", 7},
      // A run of blanks before the last word.
      {"hi   `[hEl", 5},
      // A letter of two bytes, and a zero-width space, which the voice drops.
      {"caf\u00e9 so `[hEl now", 9},
      {"so\u200bon `vv80 `[hEl now", 14},
  };
  for (const int32_t dialect : {0x10000, 0x40000, 0x20000}) {
    for (const Case& c : cases) {
      EXPECT_EQ(byte_named(dialect, c.text), c.at) << std::hex << dialect << std::dec << ": " << c.text;
    }
  }
}

TEST(RefusedBlocks, ABlockThatOpensASentenceKeepsTheBlanksBeforeIt) {
  const struct Case {
    std::string text;
    long at;
  } cases[] = {
      {"one two. `[hEl now", 9},
      {"one two;  `[hEl now", 10},
      {"`vs300 one two! `[hEl now", 16},
  };
  for (const int32_t dialect : {0x10000, 0x40000, 0x20000})
    for (const Case& c : cases) EXPECT_EQ(byte_named(dialect, c.text), c.at) << std::hex << dialect << std::dec << ": " << c.text;
  // A long text before it, spoken in many sentences.
  std::string text;
  for (int i = 0; i < 400; ++i) text += "one two. ";
  EXPECT_EQ(byte_named(0x10000, text + "`[hEl now"), static_cast<long>(text.size()));
}

}  // namespace
