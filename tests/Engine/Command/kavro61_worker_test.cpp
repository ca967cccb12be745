// Per-language workers and the thread's worker and option scopes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "Engine/Command/engine_core.h"
#include "Engine/Command/kavro61_languages.h"
#include "Engine/Command/kavro61_worker.h"
#include "Engine/Runtime/rvm_lang.h"

namespace {

TEST(Worker, MadeForSupportedDialectsWithEnglishSubWorkers) {
  EXPECT_EQ(kavro61_worker_new(0x110000), nullptr);
  EXPECT_EQ(kavro61_worker_new(0x10002), nullptr);
  for (int32_t id : kavro61::kLanguages) {
    kavro61_worker* w = kavro61_worker_new(id);
    ASSERT_NE(w, nullptr) << std::hex << id;
    EXPECT_EQ(w->dialect, id);
    EXPECT_EQ(w->handle, nullptr);
    const bool english = id == 0x60000 || id == 0x60001 || id == 0xA0000 || id == 0x120000;
    ASSERT_EQ(w->english != nullptr, english) << std::hex << id;
    if (english) {
      EXPECT_EQ(w->english->dialect, 0x10000);
      EXPECT_EQ(w->english->english, nullptr);
    }
    kavro61_worker_free(w);
  }
  kavro61_worker_free(nullptr);
}

TEST(Worker, DictionaryDirectoryIsCheckedAndSetOnce) {
  kavro61_worker* w = kavro61_worker_new(0x90000);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(kavro61_worker_dictionary(nullptr, "/tmp"), -1);
  EXPECT_EQ(kavro61_worker_dictionary(w, nullptr), 0) << "no directory: nothing to do";
  char file[] = "/tmp/kavro61-worker-XXXXXX";
  const int fd = mkstemp(file);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(kavro61_worker_dictionary(w, file), -1) << "a file is not a directory";
  EXPECT_EQ(kavro61_worker_dictionary(w, ""), -1);
  EXPECT_EQ(kavro61_worker_dictionary(w, std::string(8192, 'a').c_str()), -1);
  EXPECT_EQ(w->dict_dir, nullptr);
  std::remove(file);

  // A directory is kept, but preparing the worker needs the generation
  // driver, which this build does not have: the call fails and says so.
  const uint64_t refused = kavro61_unbuilt_count();
  EXPECT_EQ(kavro61_worker_dictionary(w, "/tmp"), -1);
  ASSERT_NE(w->dict_dir, nullptr);
  EXPECT_STREQ(w->dict_dir, "/tmp");
  EXPECT_GT(kavro61_unbuilt_count(), refused);
  EXPECT_EQ(kavro61_worker_dictionary(w, "/tmp"), -1) << "a second directory is refused";
  kavro61_worker_free(w);
}

TEST(Scopes, EachScopeReturnsWhatItReplaces) {
  kavro61_worker* a = kavro61_worker_new(0x10000);
  EXPECT_EQ(kavro61_worker_scope(a), nullptr);
  EXPECT_EQ(pvv_tls.owner_worker, a);
  EXPECT_EQ(kavro61_worker_scope(nullptr), a);

  const int32_t off_phrase[2] = {1, 1};
  const pvv_text_options text = kavro61_text_options_scope(off_phrase, 1);
  EXPECT_EQ(text.dictionary_off + text.phrase_prediction + text.question_test_off, 0);
  EXPECT_EQ(kavro61_text_options_current().question_test_off, 1);
  kavro61::text_options_restore(text);
  EXPECT_EQ(kavro61_text_options_current().dictionary_off, 0);

  const int32_t dials[2] = {60, 30};
  const pvv_glide_options glide = kavro61_glide_options_scope(dials, 20);
  EXPECT_EQ(glide.dial1, 85);
  EXPECT_EQ(glide.dial2, 45);
  EXPECT_EQ(glide.dial3, 45);
  EXPECT_EQ(kavro61_glide_options_current().dial3, 20);
  kavro61::glide_options_restore(glide);
  EXPECT_EQ(kavro61_glide_options_current().dial1, 85);

  kavro61_options options{};
  options.segment_switches[1] = 1;
  EXPECT_EQ(kavro61_options_scope(&options), nullptr);
  EXPECT_EQ(kavro61_options_current()->segment_switches[1], 1);
  EXPECT_EQ(kavro61_options_scope(nullptr), &options);
  EXPECT_EQ(kavro61_worker_dictionary_handle(nullptr), nullptr);
  EXPECT_EQ(kavro61_worker_dictionary_handle(a), nullptr);
  kavro61_worker_free(a);
}

// The supported dialects and the runtime's binding order are the same
// fifteen programs, and Greek binds after the Castilian record it copies.
TEST(Languages, SupportedListMatchesTheBindingOrder) {
  int castilian = -1, greek = -1;
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(kavro61_language_supported(rvm::kBindingOrder[i]), 1) << std::hex << rvm::kBindingOrder[i];
    if (rvm::kBindingOrder[i] == 0x20000) castilian = i;
    if (rvm::kBindingOrder[i] == 0x120000) greek = i;
  }
  EXPECT_LT(castilian, greek);
  EXPECT_GE(castilian, 0);
  for (int32_t id : {0x60001, 0x120000}) EXPECT_EQ(kavro61_language_supported(id), 1);
  for (int32_t id : {0x110000, 0x10002, 0, 0x120001}) EXPECT_EQ(kavro61_language_supported(id), 0);
  EXPECT_EQ(kavro61::language_position(0x120000), 14);
  EXPECT_EQ(kavro61::language_position(0x110000), 15);
}

}  // namespace
