// Several threads start generating at once: the runtime starts once, and
// each thread's requests run on its own worker and handle.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

// The user pointer is one thread's own element of frames, so this plain increment needs no lock.
int32_t count_frame(void* user, const int32_t*, int32_t) {
  ++*static_cast<int*>(user);
  return 0;
}

using DriverThreads = synth::Module;

TEST_F(DriverThreads, ThreadsStartingAtOnceEachGetTheirFrames) {
  constexpr int kThreads = 4;
  std::atomic<int> ready{0};
  // Results start at -2, so a thread that stored nothing fails the check for 0.
  std::vector<int> frames(kThreads, 0), results(kThreads, -2);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // Captures i by value because the loop changes it while the thread runs.
    threads.emplace_back([&, i] {
      kavro61_worker* w = kavro61_worker_new(0x10000);
      kavro61_worker* previous = kavro61_worker_scope(w);
      kavro61_request r{};
      r.dialect = 0x10000;
      r.annotated = 1;
      const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, 100};
      std::copy(voice, voice + 8, r.voice);
      r.text = "ab ca";
      r.frame_callback = &count_frame;
      r.user = &frames[i];
      // Each thread reports in and then spins until all four have, so the generate calls begin
      // close together.
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      kavro61_result result{};
      results[i] = kavro61_generate(&r, &result);
      kavro61_worker_scope(previous);
      kavro61_worker_free(w);
    });
  }
  // The joins order each thread's plain writes to frames and results before the reads below.
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(results[i], 0) << i;
    EXPECT_GT(frames[i], 0) << i;
  }
  rvm_set_generation_hooks(nullptr);
}

}  // namespace
