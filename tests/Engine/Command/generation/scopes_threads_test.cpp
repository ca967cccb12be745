// Each thread starts with its own scopes: no worker, empty text options,
// the glide dials 85, 45, 45.
#include <gtest/gtest.h>

#include <thread>

#include "Engine/Command/generation/kavro61_worker.h"

namespace {

// Sets a worker, text options and glide dials on the calling thread, then reads all three from a
// second thread, which must find the initial values instead.
TEST(ScopesThreads, ANewThreadStartsWithTheInitialScopes) {
  kavro61_worker* w = kavro61_worker_new(0x40000);
  kavro61_worker_scope(w);
  const int32_t on[2] = {1, 1};
  const int32_t dials[2] = {10, 10};
  kavro61_text_options_scope(on, 1);
  kavro61_glide_options_scope(dials, 10);
  pvv_text_options text{9, 9, 9};
  pvv_glide_options glide{};
  // Starts as w, as text starts as nines, so the null and the zero sum expected below can only
  // come from the thread.
  kavro61_worker* seen = w;
  std::thread t([&] {
    seen = kavro61_worker_scope(nullptr);
    text = kavro61_text_options_current();
    glide = kavro61_glide_options_current();
  });
  t.join();
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(text.dictionary_off + text.phrase_prediction + text.question_test_off, 0);
  EXPECT_EQ(glide.dial1, 85);
  EXPECT_EQ(glide.dial2, 45);
  EXPECT_EQ(glide.dial3, 45);
  // Besides the check, this call takes w out of the scope before it is freed.
  EXPECT_EQ(kavro61_worker_scope(nullptr), w) << "this thread's scope is untouched";
  kavro61_worker_free(w);
}

}  // namespace
