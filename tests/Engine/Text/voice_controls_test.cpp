// Rewriting of voice-control annotations in the working text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Text/voice_controls.h"

namespace {

struct Working {
  std::string text;
  std::vector<int64_t> offsets;  // one per byte and the one behind the last
};

using Step = int (*)(char**, int64_t**, std::size_t*);

// Runs a step on text whose byte i came from source offset i; answers the
// step's result and the working text after it.
int run(const std::string& text, Working& out, Step step) {
  char* t = static_cast<char*>(std::malloc(text.size() + 1));
  auto* o = static_cast<int64_t*>(std::malloc((text.size() + 1) * sizeof(int64_t)));
  std::memcpy(t, text.c_str(), text.size() + 1);
  for (std::size_t i = 0; i <= text.size(); ++i) o[i] = static_cast<int64_t>(i);
  std::size_t n = text.size();
  const int r = step(&t, &o, &n);
  EXPECT_EQ(t[n], '\0');
  out.text.assign(t, n);
  out.offsets.assign(o, o + n + 1);
  std::free(t);
  std::free(o);
  return r;
}

template <int Greek>
int normalize(char** t, int64_t** o, std::size_t* n) {
  return normalize_word_voice_controls(t, o, n, Greek);
}

std::vector<int64_t> seq(std::initializer_list<std::pair<int64_t, int>> runs) {
  // {value, count} pairs: count < 0 means count consecutive values from value.
  std::vector<int64_t> v;
  for (auto [value, count] : runs) {
    if (count < 0)
      for (int i = 0; i < -count; ++i) v.push_back(value + i);
    else
      v.insert(v.end(), static_cast<std::size_t>(count), value);
  }
  return v;
}

TEST(VoiceWordLetter, SingleByteAndGreekLetters) {
  const struct {
    const char* text;
    int greek;
    std::size_t length;
  } cases[] = {
      {"a", 0, 1},        {"Z", 1, 1},        {"1", 0, 0},        {"`", 0, 0},        {"\x8A", 0, 1},
      {"\x9F", 0, 1},     {"\x8B", 0, 0},     {"\xC0", 0, 1},     {"\xD7", 0, 0},     {"\xF7", 0, 0},
      {"\xFF", 0, 1},     {"\xCE\xB1", 1, 2},  // alpha
      {"\xC3\x97", 1, 0},  // multiplication sign
      {"\xE1\xBC\x80", 1, 3},  // U+1F00
      {"\xE2\x80\x80", 1, 0},  // U+2000
      {"\xCE\x41", 1, 0},      // broken sequence
      {"\xCE", 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(voice_word_letter(c.text, std::strlen(c.text), 0, c.greek), c.length) << c.text;
}

TEST(NormalizeWordVoiceControls, AnnotationsInsideAWordMoveInFrontOfIt) {
  Working w;
  ASSERT_EQ(run("hel`vs50lo", w, normalize<0>), 0);
  EXPECT_EQ(w.text, "`vs50 hello");
  // The annotation and its blank take the source offset of the word's
  // start; the letters keep their own.
  EXPECT_EQ(w.offsets, seq({{0, 6}, {0, -3}, {8, -3}}));

  const struct {
    const char* text;
    const char* out;
  } cases[] = {
      {"`vs50hello", "`vs50 hello"},
      {"ab`vs50`vv80cd ef", "`vs50`vv80 abcd ef"},
      {"\xE9t\xE9`vb80s", "`vb80 \xE9t\xE9s"},
      {"a`v3b", "`v3 ab"},
      {"word`vwpm200s", "`vwpm200 words"},
      // Not moved: a pause, a group holding a pause, a group that no
      // letter follows, a malformed annotation.
      {"hel`p100lo", "hel`p100lo"},
      {"ab`vs50`p10cd", "ab`vs50`p10cd"},
      {"hel`vs50", "hel`vs50"},
      {"hel`vs50 lo", "hel`vs50 lo"},
      {"ab`vs999cd", "ab`vs999cd"},
      // Under a text style the annotation stays in the word; it is still
      // parted from the letter behind it.
      {"`ts1 hel`vs50lo", "`ts1 hel`vs50 lo"},
      {"`ts1 a`vs5b `ts0 c`vs5d", "`ts1 a`vs5 b `ts0 `vs5 cd"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(run(c.text, w, normalize<0>), 0) << c.text;
    EXPECT_EQ(w.text, c.out) << c.text;
    EXPECT_EQ(w.offsets.back(), static_cast<int64_t>(std::strlen(c.text))) << c.text;
  }
}

TEST(NormalizeWordVoiceControls, GreekLettersAreUtf8) {
  Working w;
  // alpha beta `vs50 gamma
  ASSERT_EQ(run("\xCE\xB1\xCE\xB2`vs50\xCE\xB3", w, normalize<1>), 0);
  EXPECT_EQ(w.text, "`vs50 \xCE\xB1\xCE\xB2\xCE\xB3");
  EXPECT_EQ(w.offsets, seq({{0, 6}, {0, -4}, {9, -3}}));
}

TEST(PresetTags, PresetsGainTheirSpeedAndInflection) {
  Working w;
  ASSERT_EQ(run("x `v5y", w, native_preset_speed_tags), 0);
  EXPECT_EQ(w.text, "x `v5`vs70 y");
  EXPECT_EQ(w.offsets, seq({{0, -5}, {2, 6}, {5, -2}}));
  ASSERT_EQ(run("x `v5y", w, native_preset_inflection_tags), 0);
  EXPECT_EQ(w.text, "x `v5`vf34 y");

  // Every preset of the table, and texts without a preset.
  for (int p = 1; p <= 9; ++p) {
    const std::string text = "`v" + std::to_string(p) + " a";
    ASSERT_EQ(run(text, w, native_preset_speed_tags), 0);
    EXPECT_EQ(w.text, "`v" + std::to_string(p) + "`vs" + std::to_string(kavro_inline_preset.presets[p - 1][6]) +
                          "  a");
  }
  ASSERT_EQ(run("`v2 `v2", w, native_preset_inflection_tags), 0);
  EXPECT_EQ(w.text, "`v2`vf30  `v2`vf30 ");
  for (const char* text : {"", "plain", "`v0 `v12 `vs5"}) {
    ASSERT_EQ(run(text, w, native_preset_speed_tags), 0);
    EXPECT_EQ(w.text, text);
  }
}

TEST(PresetTags, MissingWorkingTextIsRefused) {
  std::size_t n = 0;
  char* t = nullptr;
  int64_t* o = nullptr;
  EXPECT_EQ(native_preset_speed_tags(&t, &o, &n), -1);
  EXPECT_EQ(normalize_word_voice_controls(&t, &o, &n, 0), -1);
  EXPECT_EQ(native_preset_inflection_tags(nullptr, &o, &n), -1);
}

}  // namespace
