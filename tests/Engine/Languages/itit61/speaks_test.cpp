// Italian as a caller hears it through the engine library: every preset at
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

constexpr int32_t kItalian = 0x50000;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kItalian,
                     {
                         {"Ciao.", 0.3, 1.5, 0.15},
                         {"Ciao, sono Tovin. Questa \xc3\xa8 la mia voce italiana. Costa 25 \xe2\x82\xac?", 3.0, 10.0, 1.5},
                         {"Il gatto dorme sul divano.", 1.0, 4.0, 0.5},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

// The speed dial's ends still speak the sentence, the fastest shorter than
// the slowest; a text with nothing to say is no error.
TEST(SpeaksAtItsEdges, RatesFromSlowestToFastestAndTextsWithNothingToSay) {
  speaks::speaks_at_its_edges(kItalian, "Vieni al mare con noi domani?");
}

}  // namespace
}  // namespace speaks_test
