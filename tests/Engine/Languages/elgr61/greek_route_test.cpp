// A Greek request through the generation driver without the Castilian
// program, which speaks Greek: the request is refused and counted.
#include <gtest/gtest.h>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "tests/Engine/Languages/elgr61/greek_request.h"

namespace {

using elgr61_test::phoneme_request;

// Nothing registers the Castilian program here, so Greek has no record.
TEST(GreekRoute, AGreekRequestWithoutTheCastilianProgramIsRefused) {
  char phonemes[256] = {};
  kavro61_request r = phoneme_request(kavro61_greek, "Καλημέρα.", phonemes, sizeof phonemes);
  kavro61_result result{};
  const uint64_t before = kavro61_unbuilt_count();
  EXPECT_EQ(kavro61_generate(&r, &result), -1);
  EXPECT_EQ(kavro61_unbuilt_count(), before + 1);
  EXPECT_STREQ(phonemes, "");
}

}  // namespace
