// The synthesis thread's own loop: messages posted without the inline
// scope run on its OS thread, synchronize pumps the reports back on the
// owner's thread, a block holds the queue until unblocked, and a stop
// requested while a text is being spoken lets no frame out after it
// returns.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Engine/Services/engine_handle.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

using Threaded = synth::Instance;
using namespace std::chrono_literals;

template <class F>
bool eventually(F done) {
  for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(1ms);
  return done();
}

TEST_F(Threaded, MessagesRunOnTheThreadAndSynchronizePumpsTheReports) {
  hook_frames();
  ASSERT_EQ(t_->addText("ab ca", 5, 0), 0);
  ASSERT_EQ(t_->insertIndex(7), 0);
  ASSERT_EQ(t_->synthesize(), 0);
  EXPECT_EQ(t_->synchronize(), 4);
  // The device layer reaches the index after the text's frames; the owner
  // hears of it when it synchronizes, on its own thread, while the flush
  // may still be running the test program again over its chart.
  const std::string all = trace_.joined();
  EXPECT_EQ(all.substr(0, 18), "f120 f103 f100 at ") << all;
  EXPECT_NE(all.find("index 7", 18), std::string::npos) << all;
  EXPECT_EQ(codes(), "0");
  EXPECT_EQ(t_->synchronize(), 2) << "nothing more to wait for";
  EXPECT_EQ(t_->block(), 0);
  EXPECT_EQ(t_->unblock(), 0);
  EXPECT_EQ(t_->stop(), 0);
}

TEST_F(Threaded, ABlockHoldsTheQueueUntilUnblocked) {
  hook_frames();
  EXPECT_EQ(t_->unblock(), -2) << "no block yet";
  ASSERT_EQ(t_->block(), 0);
  ASSERT_EQ(t_->addText("ab", 2, 0), 0);
  ASSERT_EQ(t_->synthesize(), 0);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(trace_.size(), 0u) << "held";
  ASSERT_EQ(t_->unblock(), 0);
  EXPECT_EQ(t_->synchronize(), 4);
  EXPECT_EQ(trace_.joined().substr(0, 9), "f120 f120");
}

TEST_F(Threaded, AStopLetsABlockedThreadGo) {
  hook_frames();
  ASSERT_EQ(t_->block(), 0);
  ASSERT_EQ(t_->addText("ab", 2, 0), 0);
  EXPECT_EQ(t_->stop(), 0);
  EXPECT_EQ(trace_.size(), 0u) << "the text behind the block was dropped";
  // A block after the stop holds again.
  ASSERT_EQ(t_->block(), 0);
  ASSERT_EQ(t_->addText("ab", 2, 0), 0);
  ASSERT_EQ(t_->synthesize(), 0);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(trace_.size(), 0u);
  ASSERT_EQ(t_->unblock(), 0);
  EXPECT_EQ(t_->synchronize(), 4);
  EXPECT_EQ(trace_.joined().substr(0, 9), "f120 f120");
}

TEST_F(Threaded, InlineABlockPostsNothing) {
  inline_road();
  EXPECT_EQ(t_->block(), 0);
  EXPECT_EQ(t_->unblock(), 0);
  EXPECT_EQ(t_->qt.queue.size(), 0);
  EXPECT_EQ(t_->blockSemaphore, nullptr);
}

std::atomic<int> g_frames{0};
int32_t slow_frame(synth::HookContext*) {
  ++g_frames;
  std::this_thread::sleep_for(2ms);
  return 1;
}

TEST_F(Threaded, AStopMidTextLetsNoFrameOutAfterItReturns) {
  hook_frames();
  g_frames = 0;
  context_.onFrame = &slow_frame;
  ASSERT_EQ(t_->block(), 0);
  const std::string words = "ab ca bc ab ca bc ab ca bc ab ca bc ab ca bc ab ca bc ab ca bc";
  for (int i = 0; i < 4; ++i) ASSERT_EQ(t_->addText(words.data(), static_cast<int32_t>(words.size()), 0), 0);
  ASSERT_EQ(t_->synthesize(), 0);
  ASSERT_EQ(t_->unblock(), 0);
  ASSERT_TRUE(eventually([] { return g_frames.load() > 0; }));
  EXPECT_EQ(t_->stop(), 0);
  const int after = g_frames.load();
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(g_frames.load(), after) << "nothing after the stop";
  EXPECT_LT(after, 4 * 36) << "the queued texts were dropped";
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(t_->busy, 0);
  EXPECT_EQ(t_->synchronize(), 2);
  // The thread takes new work after a stop.
  context_.onFrame = nullptr;
  trace_.lines.clear();
  ASSERT_EQ(t_->addText("ab", 2, 0), 0);
  ASSERT_EQ(t_->synthesize(), 0);
  EXPECT_EQ(t_->synchronize(), 4);
}

}  // namespace

namespace {

using HandleThreaded = synth::Module;

int accept_all(void*, int, uintptr_t, void*) { return 1; }

TEST_F(HandleThreaded, AStopThroughTheHandleMidTextLetsNoFrameOut) {
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  eo_registerCallback(h, &accept_all, nullptr);
  int16_t samples[4096];
  ASSERT_EQ(pvcore::pv_setOutputBuffer(h, 4096, samples), 1);
  auto* t = static_cast<SynthThread*>(h->engine->thread);
  synth::Trace trace;
  synth::HookContext context{&trace, ew_machine(t->wrapper), &slow_frame};
  rvm_synth* s = rvm_synth_layer::synth_of(context.instance);
  s->frame_hook = &synth::take_frame;
  s->hook_context = &context;
  rvm_set_generation_hooks(&synth::kHooks);
  g_frames = 0;
  const char* words = "ab ca bc ab ca bc ab ca bc ab ca bc ab ca bc ab ca bc ab ca bc";
  for (int i = 0; i < 4; ++i) ASSERT_EQ(et_addText(h, words), 1);
  ASSERT_EQ(et_synthesize(h), 1);
  ASSERT_TRUE(eventually([] { return g_frames.load() > 0; }));
  EXPECT_EQ(eo_stop(h), 1);
  const int after = g_frames.load();
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(g_frames.load(), after) << "nothing after the stop";
  EXPECT_EQ(h->status, 0u);
  rvm_set_generation_hooks(nullptr);
  es_delete(h);
}

}  // namespace
