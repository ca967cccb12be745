// A Greek request through the generation driver: the Greek front, then the
// Castilian program (registered here, as the engine registers it once it
// speaks) on the front's text. Without the Castilian program the request
// is refused and counted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Text/greek_binding.h"

namespace {

kavro61_request greek_request(const char* text, char* phonemes, std::size_t size) {
  kavro61_request r{};
  r.dialect = kavro61_greek;
  r.annotated = 1;
  const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, 100};
  std::memcpy(r.voice, voice, sizeof voice);
  r.text = text;
  r.phoneme_mode = 1;
  r.phoneme_text = phonemes;
  r.phoneme_size = size;
  return r;
}

// Runs first (the languages bind once per process): nothing registered
// Castilian yet, so Greek has no record.
TEST(GreekRoute, AGreekRequestWithoutTheCastilianProgramIsRefused) {
  char phonemes[256] = {};
  kavro61_request r = greek_request("Καλημέρα.", phonemes, sizeof phonemes);
  kavro61_result result{};
  const uint64_t before = kavro61_unbuilt_count();
  EXPECT_EQ(kavro61_generate(&r, &result), -1);
  EXPECT_EQ(kavro61_unbuilt_count(), before + 1);
  EXPECT_STREQ(phonemes, "");
}

}  // namespace
