// Requests to the US English program through the engine library's public
// header that once went wrong in use: the heteronym filter on real text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;
constexpr int32_t kRate = 11025;

struct Spoken {
  int32_t result = -2;
  int32_t status = 0;
  int32_t detail = 0;
  std::vector<int16_t> samples;
};

int32_t collect(const int16_t* samples, int32_t count, void* user) {
  auto* spoken = static_cast<Spoken*>(user);
  spoken->samples.insert(spoken->samples.end(), samples, samples + count);
  return 0;
}

// The first utterance of a new voice of preset 1: the engine-core handle
// behind it is made for this call, so switches read at its creation count.
Spoken speak(const std::string& text) {
  Spoken spoken;
  pv_voice* voice = pv_voice_open_lang(1, kUsEnglish);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return spoken;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = kRate;
  spoken.result = pv_voice_speak(voice, text.c_str(), &request, collect, &spoken);
  pv_voice_engine_error(voice, &spoken.status, &spoken.detail);
  pv_voice_close(voice);
  return spoken;
}

// With "PVV_HETERO" on, the filter for all languages rewrites the text the
// synthesis thread of the US English dialect hands it: the verb reading of
// "digest" after "to" sounds exactly as its phonetic block does.
TEST(Heteronyms, TheFilterRewritesWhatTheDialectSpeaks) {
  unsetenv("PVV_HETERO");
  const Spoken plain = speak("to digest it");
  pv_set_voice_tags(1);
  const Spoken block = speak("to `[.0dX.1JEst] it");
  pv_set_voice_tags(0);
  setenv("PVV_HETERO", "on", 1);
  const Spoken filtered = speak("to digest it");
  const Spoken untouched = speak("a digest");  // no noun form: left as it is
  unsetenv("PVV_HETERO");
  const Spoken untouched_plain = speak("a digest");
  for (const Spoken* s : {&plain, &block, &filtered, &untouched, &untouched_plain}) {
    ASSERT_EQ(s->result, 0);
    ASSERT_FALSE(s->samples.empty());
  }
  // Compared whole, not printed: a second of samples says nothing.
  EXPECT_TRUE(filtered.samples != plain.samples) << "the filter did not run";
  EXPECT_TRUE(filtered.samples == block.samples) << filtered.samples.size() << " samples against " << block.samples.size();
  EXPECT_TRUE(untouched.samples == untouched_plain.samples);
}

}  // namespace
