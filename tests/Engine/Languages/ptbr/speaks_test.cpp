// Brazilian Portuguese as a caller hears it through the engine library:
// every preset at every sample rate speaks each sentence for about as long
// as a speaker would take, and sounds through most of it; at the slowest
// and the fastest rate, and for empty or punctuation-only text, it stays a
// spoken sentence or silence, never a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace speaks_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kPortuguese,
                     {
                         {"Ol\xc3\xa1.", 0.3, 1.5, 0.15},
                         {"Ol\xc3\xa1, eu sou Tovin. Esta \xc3\xa9 a minha voz em portugu\xc3\xaas. Custa R$ 25,50?",
                          3.0, 10.0, 1.5},
                         {"O gato dorme no sof\xc3\xa1.", 1.0, 4.0, 0.5},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

// The speed dial's ends still speak the sentence, the fastest shorter than
// the slowest; a text with nothing to say is no error.
TEST(SpeaksAtItsEdges, RatesFromSlowestToFastestAndTextsWithNothingToSay) {
  speaks::speaks_at_its_edges(kPortuguese, "Voc\xc3\xaa vem \xc3\xa0 praia com a gente amanh\xc3\xa3?");
}

}  // namespace
}  // namespace speaks_test
