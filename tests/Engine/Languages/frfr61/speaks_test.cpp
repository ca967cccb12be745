// French (France) as a caller hears it through the engine library: every
// preset at every sample rate speaks each sentence for about as long as a
// speaker would take, and sounds through part of it. The synthesizer
// runs behind the rules, up to the last point of every track, and hands
// on the sentence's last range in full: a range tail never set had every
// phone rendered alone, from tracks that held no F0 point yet (the first
// voiced frame was refused), and a block end never set cut the sentence
// at its last formant point.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace speaks_test {
namespace {

constexpr int32_t kFrance = 0x30000;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speaks::speak_each(preset, rate, kFrance,
                     {
                         {"Bonjour.", 0.5, 1.5, 0.2},
                         {"Bonjour ! Il est 14h30 ; les enfants jouent dans le jardin, n'est-ce pas ?", 2.5, 7.0, 1.0},
                         // The second sentence's clock starts again at 0.
                         {"Les enfants. Il est l\xc3\xa0.", 1.2, 3.5, 0.5},
                     });
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

}  // namespace
}  // namespace speaks_test
