// With the real engine: an entry the user saves changes how US English
// speaks the word, once configureEngine has handed the files over.
#include <gtest/gtest.h>

#include "Shared/PronunciationDictionary.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;

// The user pointer is the vector that speak passes in, and blocks are appended in arrival order.
// Returning 0 lets the synthesis run on.
int32_t collect(const int16_t* samples, int32_t count, void* user) {
  auto* out = static_cast<std::vector<int16_t>*>(user);
  out->insert(out->end(), samples, samples + count);
  return 0;
}

// Opens a new voice for the call and closes it before returning, so two results can be compared
// without a pooled handle between them. The request starts zeroed and takes its voice parameters
// from the preset.
std::vector<int16_t> speak(const char* text) {
  pv_voice* voice = pv_voice_open_lang(1, 0x10000);
  EXPECT_NE(voice, nullptr);
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  std::vector<int16_t> pcm;
  EXPECT_EQ(pv_voice_speak(voice, text, &request, &collect, &pcm), 0);
  pv_voice_close(voice);
  return pcm;
}

TEST(RealEngine, AUserEntryChangesHowAWordIsSpoken) {
  pvtest::TempContainer box;
  const auto store = VoiceSettingsStore::make();
  const ParlandorLanguage& us = PARLANDOR_US_ENGLISH();
  PronunciationDictionary::configureEngine(&us, nullptr, *store);
  const auto before = speak("tomato");
  ASSERT_FALSE(before.empty());

  const auto folder = PronunciationDictionary::userDirectoryURL(us);
  ASSERT_TRUE(folder);
  // Saving only writes the entry. The configureEngine call after it must come before the next
  // speak, or the old pronunciation would still be compared.
  UserDictionaryStore(*folder).save({{DictionaryKind::root, "tomato", "`[.1bx.0nA.0nx]"}});
  PronunciationDictionary::configureEngine(&us, nullptr, *store);
  EXPECT_EQ(pv_dict_user_entries_lang(us.spk), 1);
  const auto with_entry = speak("tomato");
  EXPECT_NE(with_entry, before);
  EXPECT_NE(with_entry.size(), before.size());

  // An empty list takes the entry away again, and the samples must then equal the first run
  // exactly.
  UserDictionaryStore(*folder).save({});
  PronunciationDictionary::configureEngine(&us, nullptr, *store);
  EXPECT_EQ(speak("tomato"), before);
}

}  // namespace
