// The engine instance: construction with the language fallback, reset and
// destruction.
#include <gtest/gtest.h>

#include "Engine/Services/engine_instance.h"
#include "Engine/Services/filters.h"
#include "tests/Engine/Services/engine_spy.h"

namespace {

// Fallback is forced by making the spy refuse one language: failing() maps 0x50000 to -14, yet
// api_new still answers 0 and parameter 2 reads back 0x10000. A null result pointer is refused
// with -3 by both api_new and api_delete.
TEST(EngineInstance, IsMadeOnlyWhenSomeLanguageStarts) {
  spy::install();
  EngineInstance* e = nullptr;
  EXPECT_EQ(api_new(nullptr, 0x10000), -3);
  spy::Spy::failing()[0x50000] = -14;
  ASSERT_EQ(api_new(&e, 0x50000), 0) << "no section 5.0: the fallback finds 1.0";
  int32_t language = 0;
  EXPECT_EQ(api_get_param(e, 0, 2, &language), 0);
  EXPECT_EQ(language, 0x10000);
  // A reset the synthesis side refuses leaves the state as it was.
  spy::Spy* s = spy::last();
  // The number of lines so far is the index the next line will get, so exactly the next request is
  // answered with -9. Later lines have higher indices, which is why the second reset succeeds with
  // failAt unchanged.
  s->failAt = static_cast<int32_t>(s->lines.size());
  s->failCode = -9;
  EXPECT_EQ(api_reset(e, 0x10001), -9);
  EXPECT_EQ(e->state.language->packed, 0x10000u);
  EXPECT_EQ(api_reset(e, 0x10001), 0);
  EXPECT_EQ(e->state.language->packed, 0x10001u);
  EXPECT_EQ(api_delete(e), 0);
  EXPECT_EQ(api_delete(nullptr), -3);
  // With the test languages refused too, the fallback has nothing left to start.
  for (uint32_t id : {0x10000u, 0x10001u, 0xA0000u}) spy::Spy::failing()[id] = -15;
  // A non-null start value shows that a failed api_new writes null itself.
  e = reinterpret_cast<EngineInstance*>(1);
  EXPECT_EQ(api_new(&e, 0x10000), -15) << "the last code";
  EXPECT_EQ(e, nullptr);
  // The map is static and outlives the instance, so entries left here would make later tests fail.
  spy::Spy::failing().clear();
}

TEST(EngineInstance, NoSynthesisSideNoInstance) {
  spy::install();
  const synth_side_factory previous = ei_setSynthSideFactory(nullptr);
  EngineInstance* e = nullptr;
  EXPECT_EQ(api_new(&e, 0x10000), -2);
  EXPECT_EQ(e, nullptr);
  ei_setSynthSideFactory(previous);
}

TEST(EngineInstance, FiltersSeeTheVoiceAndEnvironment) {
  spy::install();
  EngineInstance* e = nullptr;
  ASSERT_EQ(api_new(&e, 0x10000), 0);
  es_paramFromEngine(&e->state, 11, 90);
  es_paramFromEngine(&e->state, 16, 4);
  // The environment has its own parameter numbers and reads the state written just above; numbers
  // it does not know give -1.
  const filter_environment* env = api_get_filter_mngr(e)->environment;
  EXPECT_EQ(env_getVoiceParam(env, 6), 90) << "voice 6 is engine voice parameter 11";
  EXPECT_EQ(env_getVoiceParam(env, 8), -1);
  EXPECT_EQ(env_getParam(env, 9), 0x10000);
  EXPECT_EQ(env_getParam(env, 17), 4);
  EXPECT_EQ(env_getParam(env, 3), -1);
  int32_t ids[20];
  // Goes in as the room in ids and comes back as the number of filters found.
  int32_t count = 20;
  char description[256];
  EXPECT_EQ(api_get_available_filters(e, 0, ids, &count), 0);
  EXPECT_EQ(count, 0);
  api_get_filter_description(e, 0, 19, description);
  EXPECT_STREQ(description, "Unknown Filter");
  api_delete(e);
}

}  // namespace
