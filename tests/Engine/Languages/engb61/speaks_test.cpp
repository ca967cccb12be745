// UK English as a caller hears it: every preset at every sample rate
// speaks each sentence for about as long as a speaker would take, and
// sounds through most of it; the printout through the engine is British.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace {

constexpr int32_t kBritish = 0x10001;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kBritish,
                     {
                         {"Hello world.", 0.7, 2.0, 0.4},
                         {"The birch canoe slid on the smooth planks.", 1.5, 4.5, 1.0},
                         {"It's half past three on the 5th of May, and it costs \xc2\xa3" "4.50.", 3.0, 8.0, 2.0},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

// The long open a of "bath", a content word the phrase stress leaves
// unstressed keeping its vowel, the reduced vowels of destressed function
// words, the short o of LOT and the unstressed schwa of lettER in function
// words the category dictionary reads, and pounds read as such. An h
// keeps its word's onset at a phrase's start, where a glottal onset would
// take its place, and after "the" and a linking vowel, which would read the
// vowel after it as the word's first sound, and no r links with it.
TEST(Printout, TheEngineSpeaksTheBritishReading) {
  const struct {
    const char* text;
    const char* part;
  } cases[] = {
      {"bath.", "`[.1baT]"},
      {"These days.", "`[.1dez]"},
      {"Is it raining?", "`[.0Xz] `00 `[.0Xt]"},
      {"\xc2\xa3" "4.50.", "`[.1pWndz]"},
      {"It's on the table.", "`[.0@n]"},
      {"I have not got what you want.", "`[.1n@t] `0 `[.1g@t] `00 `[.0w@t]"},
      {"Never mind.", "`[.1nE.0vx]"},
      {"Hello there.", "`[.0hx.1lo]"},
      {"He is here.", "`[.0hi]"},
      {"The house is big.", "`[.0Dx] `[.1hWs]"},
      {"The idea had merit.", "`[.0Y.1di.0x] `00 `[.0hAd]"},
      {"A half of it.", "`[.0x] `2 `[.1haf]"},
      // for and nor: schwa before a consonant, linked by an r before a
      // vowel; function words stressed past their first syllable.
      {"It is for me.", "`[.0fx] `2 `[.1mi]"},
      {"It is for us.", "`[.0fxr] `2 `[.0xs]"},
      {"Not me nor she.", "`[.0nx] `2 `[.1Si]"},
      {"Say because now.", "`[.0bI.1k@z]"},
      {"Say upon now.", "`[.0x.1p@n]"},
      {"Say anyone now.", "`[.1E.0ni.0wHn]"},
      // The inflections of a British root read through that root, not
      // through a whole-word entry with the other variety's vowels.
      {"Two lieutenants.", "`[.0lEf.1tE.0nxnts]"},
      {"It was scheduled.", "`[.1SE.0dyuld]"},
      {"Some tomatoes.", "`[.0tx.1ma.0toz]"},
      {"Vitamins.", "`[.1vI.0tx.0mInz]"},
      // A compound no dictionary lists splits into its two roots, also in
      // a word after one whose suffix cut closed the split for that word.
      {"The chequebook.", "`[.1CEk.2bUk]"},
      {"Its organisation, then a homebook.", "`[.1hom.2bUk]"},
  };
  for (const auto& c : cases) {
    char out[512] = {};
    ASSERT_GT(pv_text_phonemes_lang(c.text, kBritish, out, sizeof out), 0) << c.text;
    EXPECT_NE(std::string(out).find(c.part), std::string::npos) << c.text << ": " << out;
  }
}

}  // namespace
