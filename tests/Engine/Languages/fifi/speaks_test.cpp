// Finnish as a caller hears it through the engine library: every preset at
// every sample rate speaks each sentence for about as long as a speaker
// would take, and sounds through most of it; at the slowest and the
// fastest rate, and for empty or punctuation-only text, it stays a spoken
// sentence or silence, never a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace speaks_test {
namespace {

constexpr int32_t kFinnish = 0x90000;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kFinnish,
                     {
                         {"Hei.", 0.2, 1.5, 0.1},
                         {"Hei, olen Tovin. T\xc3\xa4m\xc3\xa4 on suomenkielinen \xc3\xa4\xc3\xa4neni. Maksaako se 25 \xe2\x82\xac?",
                          3.0, 11.0, 1.5},
                         {"Musta kissa hypp\xc3\xa4si talon katolle.", 1.2, 5.0, 0.6},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

// The speed dial's ends still speak the sentence, the fastest shorter than
// the slowest; a text with nothing to say is no error.
TEST(SpeaksAtItsEdges, RatesFromSlowestToFastestAndTextsWithNothingToSay) {
  speaks::speaks_at_its_edges(kFinnish, "Tuletko huomenna rannalle meid\xc3\xa4n kanssamme?");
}

// The quantity pairs as the engine renders them: at the slowest, the
// preset's own and the fastest rate, the word with the long vowel or the
// doubled consonant lasts longer than its partner, in the audio itself.
std::size_t samples_of(const std::string& word, int32_t dial) {
  pv_voice* voice = pv_voice_open_lang(1, kFinnish);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return 0;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  if (dial >= 0) request.voice.speed = dial;
  request.prosody = {1.0, 0, 1, 1};
  request.sample_rate = 11025;
  speaks::Heard heard;
  EXPECT_EQ(pv_voice_speak(voice, word.c_str(), &request, speaks::keep, &heard), 0) << word;
  pv_voice_close(voice);
  return heard.samples.size();
}

TEST(Quantity, TheLongPartnerLastsLongerInTheAudioAtEveryRate) {
  std::ifstream pairs(std::string(PV_FIFI_TEST_DATA) + "/quantity_pairs.txt");
  ASSERT_TRUE(pairs.good());
  int count = 0;
  // The mean of what the long partner adds, by kind and rate (ms).
  double extra[2][3] = {}, pairs_of[2] = {};
  for (std::string line; std::getline(pairs, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string kind, short_word, long_word;
    ASSERT_TRUE(static_cast<bool>(in >> kind >> short_word >> long_word)) << line;
    ++count;
    const int k = kind == "V" ? 0 : 1;
    ++pairs_of[k];
    const int32_t dials[] = {0, -1, 250};
    for (int d = 0; d < 3; ++d) {
      const std::size_t s = samples_of(short_word + ".", dials[d]), l = samples_of(long_word + ".", dials[d]);
      EXPECT_GT(l, s) << short_word << " / " << long_word << " at dial " << dials[d];
      extra[k][d] += (static_cast<double>(l) - static_cast<double>(s)) * 1000.0 / 11025.0;
    }
  }
  EXPECT_GE(count, 30);
  for (int k = 0; k < 2; ++k)
    std::printf("%s: the long partner adds %.0f ms at the slowest rate, %.0f at the preset's, %.0f at the fastest\n",
                k == 0 ? "long vowels" : "doubled consonants", extra[k][0] / pairs_of[k], extra[k][1] / pairs_of[k],
                extra[k][2] / pairs_of[k]);
}

}  // namespace
}  // namespace speaks_test
