// Canadian French as a caller hears it through the engine library: every
// preset at every sample rate speaks each sentence for about as long as a
// speaker would take, and sounds through most of it; at the slowest and
// the fastest rate, and for empty or punctuation-only text, it stays a
// spoken sentence or silence, never a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace speaks_test {
namespace {

constexpr int32_t kCanada = 0x30001;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kCanada,
                     {
                         {"Bonjour.", 0.4, 1.5, 0.2},
                         {"Bonjour, tu es bien arriv\xc3\xa9" "e \xc3\xa0 Montr\xc3\xa9" "al ? Appelle-moi au 514-555-1234.",
                          3.0, 10.0, 1.5},
                         {"La p\xc3\xa2te et la f\xc3\xaate.", 0.8, 3.0, 0.4},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

// The speed dial's ends still speak the sentence, the fastest shorter than
// the slowest; a text with nothing to say is no error.
TEST(SpeaksAtItsEdges, RatesFromSlowestToFastestAndTextsWithNothingToSay) {
  speaks::speaks_at_its_edges(kCanada, "Tu dis que la petite est vite partie ?");
}

}  // namespace
}  // namespace speaks_test
