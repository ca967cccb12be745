// German as a caller hears it through the engine library: every preset at
// every sample rate speaks each sentence for about as long as a speaker
// would take and sounds through most of it, the speed dial's ends speak,
// and the phonetic printout holds each sentence's words.
//
// The engine hands a voice's settings over as annotations alone before
// the text; that piece held no word, and the German sentence loop kept
// taking every sentence after it for pauses alone, so the library spoke
// nothing and printed no phones while the trace tool, which hands the
// text over bare, spoke. Once the sentences were read, every range went
// to the synthesizer as a sentence's last (the German hand-off limit was
// never set): each track was read on from its first point unread, the
// pitch ran out under voiced frames and the render refused the sentence.
// With the limit set, the sentence's closing pause, which follows the
// filler of the last word's transition, was never handed over, and the
// sentence's ranges never left the synthesizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace {

constexpr int32_t kGerman = 0x40000;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kGerman,
                     {
                         {"Guten Tag.", 0.6, 2.2, 0.3},
                         {"Guten Tag! Wie geht es Ihnen?", 1.4, 4.5, 0.8},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

// The dial's slowest, normal and fastest positions (70, 176 and 1297
// words a minute) all speak, and a faster one is shorter.
TEST(Speed, TheDialsEndsSpeakAndAFasterPositionIsShorter) {
  const char* text = "Guten Tag! Wie geht es Ihnen?";
  const double slowest = speaks::seconds_at_speed(kGerman, text, 0);
  const double normal = speaks::seconds_at_speed(kGerman, text, 50);
  const double fastest = speaks::seconds_at_speed(kGerman, text, 250);
  EXPECT_GT(fastest, 0.2);
  EXPECT_LT(fastest, normal);
  EXPECT_LT(normal, slowest);
}

// The printout of a text of two sentences, as --phonemes prints it: each
// sentence's words in phonetic blocks, the second after the first.
TEST(Printout, EachSentenceHasItsPhones) {
  char printout[1024] = {};
  ASSERT_GT(pv_text_phonemes_lang("Guten Tag! Wie geht es Ihnen?", kGerman, printout, sizeof printout), 0);
  const std::string text(printout);
  const std::size_t first = text.find("`[.1tak]");
  ASSERT_NE(text.find("`[.1gu.0t@n]"), std::string::npos) << text;
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("i.0n@n]", first), std::string::npos) << text;
}

}  // namespace
