// A run cancelled in the middle of its speech, then the same text again on
// the same worker, with the real English program: the handle is kept, and
// what the next run speaks is the whole text, frame for frame as a run
// that was never cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Services/engine_wrapper.h"

namespace {

constexpr int kFrameValues = 62;

struct Speech {
  std::vector<std::vector<int32_t>> frames;
  std::size_t cancel_at = SIZE_MAX;  // the listener cancels once this many frames came
};

int32_t take_frame(void* user, const int32_t* frame, int32_t) {
  auto* s = static_cast<Speech*>(user);
  s->frames.emplace_back(frame, frame + kFrameValues);
  return s->frames.size() > s->cancel_at ? 1 : 0;
}

// The rules poll for a cancel while they work; it is asked for once the
// listener has heard enough.
int32_t cancel_asked(void* user, int32_t, int32_t) {
  const auto* s = static_cast<const Speech*>(user);
  return s->frames.size() >= s->cancel_at ? 1 : 0;
}

class AfterCancel : public ::testing::Test {
 protected:
  void SetUp() override {
    worker_ = kavro61_worker_new(0x10000);
    ASSERT_NE(worker_, nullptr);
    previous_ = kavro61_worker_scope(worker_);
  }
  void TearDown() override {
    kavro61_worker_scope(previous_);
    kavro61_worker_free(worker_);
  }
  Speech speak(std::size_t cancel_at, int32_t expected) {
    Speech s;
    s.cancel_at = cancel_at;
    kavro61_request r{};
    r.dialect = 0x10000;
    r.annotated = 1;
    const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, 100};
    std::copy(voice, voice + 8, r.voice);
    r.text = "Hello there, how are you today? I am fine.";
    r.frame_callback = &take_frame;
    r.user = &s;
    const pvv_cancel_hook saved = pvv_tls.analysis_cancel;
    pvv_tls.analysis_cancel = {&cancel_asked, &s};
    kavro61_result result{};
    EXPECT_EQ(kavro61_generate(&r, &result), expected);
    EXPECT_EQ(result.status, expected == 0 ? KAVRO61_OK : KAVRO61_REFUSED);
    pvv_tls.analysis_cancel = saved;
    return s;
  }

  kavro61_worker* worker_ = nullptr;
  kavro61_worker* previous_ = nullptr;
};

TEST_F(AfterCancel, TheNextRunSpeaksTheWholeTextAgain) {
  const Speech whole = speak(SIZE_MAX, 0);
  ASSERT_GT(whole.frames.size(), 100u);
  for (const std::size_t at : {std::size_t{40}, whole.frames.size() / 2}) {
    const Speech cut = speak(at, -1);
    EXPECT_LT(cut.frames.size(), whole.frames.size()) << at;
    ASSERT_NE(worker_->handle, nullptr) << at;
    EXPECT_EQ(getEngsynError(kavro61::handle_instance(worker_->handle)), -3) << at;
    const Speech again = speak(SIZE_MAX, 0);
    ASSERT_EQ(again.frames.size(), whole.frames.size()) << at;
    EXPECT_TRUE(again.frames == whole.frames) << at;
  }
}

}  // namespace
