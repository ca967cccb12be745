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
// With the limit set, the sentence's closing pause, which followed the
// last word's end with no empty span before it, was never handed over,
// and the sentence's ranges never left the synthesizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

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

// Strasse, as the capitals and the Swiss write Straße, keeps its long a,
// where the letters read the a before ss short.
TEST(Printout, StrasseHasTheLongAOfStrasse) {
  for (const char* text : {"STRASSE", "Strasse"}) {
    char printout[256] = {};
    ASSERT_GT(pv_text_phonemes_lang(text, kGerman, printout, sizeof printout), 0) << text;
    EXPECT_NE(std::string(printout).find("`[.1Stra.0s@]"), std::string::npos) << text << ": " << printout;
  }
}

// A German user dictionary reaches the rules: a word of the user's main
// dictionary takes its entry, alone and as the listed part of a
// hyphenated compound, and is read by the rules again once the dictionary
// is gone.
TEST(UserDictionary, AMainEntryIsReadAloneAndInACompound) {
  const std::string main =
      (std::filesystem::temp_directory_path() / ("dede61-user-main-" + std::to_string(::getpid()) + ".txt")).string();
  std::ofstream(main) << "Quaxel\t`[.1kva.0ks@l]\n";
  ASSERT_EQ(pv_dict_configure_user_lang(kGerman, main.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(pv_dict_user_entries_lang(kGerman), 1);
  char printout[1024] = {};
  ASSERT_GT(pv_text_phonemes_lang("Das Quaxel ist da.", kGerman, printout, sizeof printout), 0);
  EXPECT_NE(std::string(printout).find("`[.1kva.0ks@l]"), std::string::npos) << printout;
  ASSERT_GT(pv_text_phonemes_lang("Die Quaxel-Blumen.", kGerman, printout, sizeof printout), 0);
  EXPECT_NE(std::string(printout).find("`[.1kva.0ks@l]"), std::string::npos) << printout;
  EXPECT_NE(std::string(printout).find("blu"), std::string::npos) << printout;
  ASSERT_EQ(pv_dict_configure_user_lang(kGerman, nullptr, nullptr, nullptr), 0);
  std::remove(main.c_str());
  ASSERT_GT(pv_text_phonemes_lang("Das Quaxel ist da.", kGerman, printout, sizeof printout), 0);
  EXPECT_EQ(std::string(printout).find("`[.1kva.0ks@l]"), std::string::npos) << printout;
}

// A root entry is compiled through the German rules: a value in letters is
// read as the rules read those letters, and a phonetic value keeps the
// voiced final the rules harden when they read the block on its own.
TEST(UserDictionary, RootEntriesAreCompiledThroughTheRules) {
  const struct {
    const char* entry;
    const char* text;
    const char* printed;  // a piece of the printout the entry gives
  } cases[] = {
      {"Quaxel\tBlume\n", "Das Quaxel ist da.", "`[.1blu.0m@]"},
      // The rules harden the g of the block read alone; the stem keeps it,
      // so an ending after it finds the g.
      {"Quabbeg\t`[.1kva.0b@g]\n", "Die Quabbeges.", "`[.1kva.0b@.0g@s]"},
  };
  for (const auto& c : cases) {
    const std::string root =
        (std::filesystem::temp_directory_path() / ("dede61-user-root-" + std::to_string(::getpid()) + ".txt")).string();
    std::ofstream(root) << c.entry;
    ASSERT_EQ(pv_dict_configure_user_lang(kGerman, nullptr, root.c_str(), nullptr), 0) << c.entry;
    char printout[1024] = {};
    ASSERT_GT(pv_text_phonemes_lang(c.text, kGerman, printout, sizeof printout), 0);
    EXPECT_NE(std::string(printout).find(c.printed), std::string::npos) << c.entry << ": " << printout;
    ASSERT_EQ(pv_dict_configure_user_lang(kGerman, nullptr, nullptr, nullptr), 0);
    std::remove(root.c_str());
  }
}

// "5EUR" is read as euros: the text pipeline's currency step writes the
// euro sign after the amount, so it sounds as "5 Euro" does, sample for
// sample, and not as the letters E, U, R.
TEST(Currency, FiveEurSoundsAsFiveEuro) {
  auto samples = [](const char* text) { return speaks::samples_at_speed(kGerman, text, 50); };
  const std::vector<int16_t> glued = samples("Das kostet 5EUR."), word = samples("Das kostet 5 Euro.");
  ASSERT_FALSE(glued.empty());
  EXPECT_EQ(glued, word);
  EXPECT_NE(samples("Das kostet 5 E U R."), word);
}

}  // namespace
