// An 8000 Hz voice reaches the rule programs: the engine tells the rules
// the rate, and they shape the voice for the narrow band (upper formants
// held under its edge, a female voice's fourth bandwidth fixed, a male's
// widened) instead of writing the same frames as at 11025 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Languages/common/heard_speech.h"

namespace {

constexpr int kF3 = 15, kF4 = 17, kB4 = 18;

// The frames of text spoken through the generation driver with the voice
// at the engine rate given (0 is the engine's usual 11025 Hz).
std::vector<kavro_klatt_frame> frames_at(int32_t dialect, const char* text, int32_t gender, int32_t engine_rate) {
  std::vector<kavro_klatt_frame> frames;
  program_test::generate_on_worker(dialect, text, [&](kavro61_request& r) {
    r.voice[0] = gender;
    r.engine_rate = engine_rate;
    r.frame_callback = &program_test::keep_klatt_frame;
    r.user = &frames;
  });
  return frames;
}

TEST(NarrowBand, TheRulesShapeAnEightKilohertzVoiceForItsBand) {
  rvm_lang_bind_all();
  const struct {
    int32_t dialect;
    const char* text;
    bool caps;  // the program's filter holds F3 and F4 under the band's edge
  } cases[] = {
      {0x10000, "The cat sat on the mat, said Tess.", true},
      {0x20000, "Todos los dados estan sobre la mesa.", true},
      {0x40000, "Der Tisch steht dort.", true},
      // Italian holds its speech under the caps as well, but gives the
      // last pause of the input the fixed silence (F3 1500, F4 4000, B4
      // 100), which no filter touches, and glides into it over the last
      // vowel's end: only those frames lie past the caps.
      {0x50000, "Tutti i dadi sono sotto il tavolo.", false},
  };
  for (const auto& c : cases) {
    for (int32_t gender : {0, 1}) {
      SCOPED_TRACE(std::to_string(c.dialect) + (gender == 1 ? " female" : " male"));
      const std::vector<kavro_klatt_frame> wide = frames_at(c.dialect, c.text, gender, 0);
      const std::vector<kavro_klatt_frame> narrow = frames_at(c.dialect, c.text, gender, 8000);
      ASSERT_GT(wide.size(), 500u);
      // The rate shapes the sound, not the timing.
      ASSERT_EQ(narrow.size(), wide.size());
      int widened = 0, over_caps = 0, female_b4_off = 0;
      bool wide_beyond_caps = false;
      for (std::size_t k = 0; k < wide.size(); ++k) {
        const auto& n = narrow[k].v;
        const auto& w = wide[k].v;
        if (gender == 0 && n[kB4] == std::min(3000.0f, std::floor(w[kB4] * 3.0f / 2.0f)) && n[kB4] > w[kB4]) ++widened;
        if (gender == 1 && n[kB4] == 1000 && w[kB4] != 1000) ++widened;
        if (!c.caps) continue;
        over_caps += n[kF3] > 3600 || n[kF4] > 3900 ? 1 : 0;
        female_b4_off += gender == 1 && n[kB4] != 1000 ? 1 : 0;
        wide_beyond_caps = wide_beyond_caps || w[kF3] > 3600 || w[kF4] > 3900;
      }
      EXPECT_GT(widened, static_cast<int>(wide.size()) / 2);
      EXPECT_EQ(over_caps, 0) << "frames with F3 over 3600 Hz or F4 over 3900 Hz";
      EXPECT_EQ(female_b4_off, 0) << "frames of the female voice with B4 other than 1000 Hz";
      // A female voice's F4 lies past the narrow band's edge at 11025 Hz.
      if (c.caps && gender == 1) {
        EXPECT_TRUE(wide_beyond_caps) << "the sentence must reach past the narrow band's caps";
      }
    }
  }
}

}  // namespace
