// Finnish as a caller hears it through the engine library: every preset at
// every sample rate speaks each sentence for about as long as a speaker
// would take, and sounds through most of it; at the slowest and the
// fastest rate, and for empty or punctuation-only text, it stays a spoken
// sentence or silence, never a failure.
#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
}  // namespace speaks_test
