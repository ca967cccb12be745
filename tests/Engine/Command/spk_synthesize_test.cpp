// spkSynthesize end to end with the test module standing in for US
// English: queued text becomes PCM through the instance's callback at
// every output rate, index replies arrive in order after the samples of
// the text before them, and a stop from the callback ends the call.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/spk_synthesize.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

struct Recorder {
  std::vector<std::string> events;  // "pcm N" and "index V", in order
  uint64_t samples = 0;
  std::vector<uint64_t> index_at;  // samples delivered when each index arrived
  int answer = 1;
  uint64_t stop_after = 0;  // answer 2 once this many samples arrived (0 = never)
  std::chrono::steady_clock::time_point stopped_at{};
  int inner = -1;  // what spkSynthesize from inside the callback answered
};

int32_t on_message(spk_instance* s, int32_t message, int32_t value, void* user) {
  auto* r = static_cast<Recorder*>(user);
  if (message == 0) {
    r->samples += static_cast<uint64_t>(value);
    r->events.push_back("pcm " + std::to_string(value));
    if (r->inner == -2) r->inner = spkSynthesize(s);
    if (r->stop_after != 0 && r->samples >= r->stop_after) {
      r->stopped_at = std::chrono::steady_clock::now();
      return 2;
    }
    return r->answer;
  }
  if (message == 2) {
    r->events.push_back("index " + std::to_string(value));
    r->index_at.push_back(r->samples);
  }
  return 1;
}

class Synthesize : public synth::Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    s_ = spkNewEx(0x10000);
    ASSERT_NE(s_, nullptr);
    spkRegisterCallback(s_, &on_message, &rec_);
    ASSERT_EQ(spkSetOutputBuffer(s_, 512, buffer_), 1);
  }
  void TearDown() override {
    spkDelete(s_);
    rvm_set_generation_hooks(nullptr);
    Module::TearDown();
  }
  void add(const std::string& text) {
    ASSERT_EQ(spkAddTextUtf8(s_, reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0), 1);
  }
  // Nothing in the interface queues an index; the queue takes one as an
  // item of its own, as the join reads it.
  void add_index(int32_t value) {
    if (s_->queue_count == s_->queue_capacity) {
      const uint64_t cap = s_->queue_capacity == 0 ? 8 : s_->queue_capacity * 2;
      s_->queue = static_cast<spk_text_item*>(std::realloc(s_->queue, cap * sizeof(spk_text_item)));
      s_->queue_capacity = cap;
    }
    spk_text_item item{};
    item.index_flag = 1;
    item.index_value = value;
    s_->queue[s_->queue_count++] = item;
  }

  spk_instance* s_ = nullptr;
  int16_t buffer_[512];
  Recorder rec_;
};

TEST_F(Synthesize, SpeaksAtEveryRateWithIndexRepliesInPlace) {
  uint64_t at_11025 = 0;
  for (int32_t code = 0; code <= 6; ++code) {
    SCOPED_TRACE(code);
    rec_ = Recorder{};
    ASSERT_NE(spkSetParam(s_, 5, code), -1);
    add("ab ca ");
    add_index(7);
    add("bc ab");
    add_index(8);
    ASSERT_EQ(spkSynthesize(s_), 1);
    EXPECT_EQ(spkGetParam(s_, 4096), 0);
    EXPECT_EQ(s_->queue_count, 0u);
    EXPECT_EQ(s_->busy.load(), 0);
    ASSERT_GT(rec_.samples, 0u);
    // Blocks never exceed the output buffer.
    for (const std::string& e : rec_.events)
      if (e.rfind("pcm ", 0) == 0) EXPECT_LE(std::stoi(e.substr(4)), 512);
    // Both replies, in order; the first after the samples of "ab ca" and
    // before those of "bc ab", the second after all of them.
    std::vector<std::string> replies;
    for (const std::string& e : rec_.events)
      if (e.rfind("index ", 0) == 0) replies.push_back(e);
    ASSERT_EQ(replies, (std::vector<std::string>{"index 7", "index 8"}));
    EXPECT_GT(rec_.index_at[0], 0u);
    EXPECT_LT(rec_.index_at[0], rec_.samples);
    EXPECT_EQ(rec_.index_at[1], rec_.samples);
    if (code == 1) at_11025 = rec_.samples;
  }
  // The same speech at 22050 Hz takes about twice the samples.
  rec_ = Recorder{};
  ASSERT_NE(spkSetParam(s_, 5, 2), -1);
  add("ab ca ");
  add_index(7);
  add("bc ab");
  add_index(8);
  ASSERT_EQ(spkSynthesize(s_), 1);
  EXPECT_NEAR(static_cast<double>(rec_.samples) / static_cast<double>(at_11025), 2.0, 0.1);
}

TEST_F(Synthesize, EmptyQueueSucceedsWithoutCallback) {
  EXPECT_EQ(spkSynthesize(s_), 1);
  EXPECT_TRUE(rec_.events.empty());
  EXPECT_EQ(spkGetParam(s_, 4096), 0);
}

TEST_F(Synthesize, NoOutputBufferGivesMinusFourAndStatus32) {
  spkSetOutputBuffer(s_, 0, nullptr);
  add("ab");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -4);
  EXPECT_NE(s_->status.load() & SPK_STATUS_NO_OUTPUT, 0);
  EXPECT_EQ(s_->queue_count, 0u);
}

TEST_F(Synthesize, CallFromInsideTheCallbackIsRefused) {
  rec_.inner = -2;
  add("ab ca");
  EXPECT_EQ(spkSynthesize(s_), 1);
  EXPECT_EQ(rec_.inner, 0);
}

TEST_F(Synthesize, CallbackStopEndsPromptlyWithMinusFive) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "ab ca bc ";
  // The whole text, for comparison.
  add(text);
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(spkSynthesize(s_), 1);
  const auto whole = std::chrono::steady_clock::now() - t0;
  const uint64_t all = rec_.samples;

  rec_ = Recorder{};
  rec_.stop_after = 300;
  add(text);
  t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(spkSynthesize(s_), 0);
  const double stopped_call_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  const auto after_stop = std::chrono::steady_clock::now() - rec_.stopped_at;
  EXPECT_EQ(spkGetParam(s_, 4096), -5);
  EXPECT_NE(s_->status.load() & SPK_STATUS_ENGINE, 0);
  EXPECT_LT(rec_.samples, all / 10);
  const double whole_ms = std::chrono::duration<double, std::milli>(whole).count();
  const double stop_ms = std::chrono::duration<double, std::milli>(after_stop).count();
  std::printf("whole text: %.1f ms for %llu samples; stopped call: %.2f ms, of which stop to return: %.2f ms\n",
              whole_ms, static_cast<unsigned long long>(all), stopped_call_ms, stop_ms);
  RecordProperty("stop_to_return_us", static_cast<int>(stop_ms * 1000));
  RecordProperty("whole_text_us", static_cast<int>(whole_ms * 1000));
}

}  // namespace
