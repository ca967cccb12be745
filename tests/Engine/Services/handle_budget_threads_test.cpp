// The OS layer's handle table caps every live mutex, event and semaphore
// of the process. This measures what one command handle takes and shows
// that the provider's worst case fits: four threads, each with its pool
// of voices, every voice holding the handles of its workers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "Engine/Services/engine_handle.h"
#include "Engine/Services/ral.h"
#include "Engine/Services/sound.h"
#include "Engine/Services/static_init.h"
#include "tests/Engine/Services/synth_fixture.h"

using namespace pvcore;

namespace {

int answer(void*, int, uintptr_t, void*) { return 1; }

int live() { return pvv::ral_census().live; }

// Threads a handle starts may hold a passing handle of their own for a
// moment while they come up; count once the figure has held for a while.
int settled_live() {
  int last = live();
  for (int steady = 0, rounds = 0; steady < 5 && rounds < 400; ++rounds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const int now = live();
    steady = now == last ? steady + 1 : 0;
    last = now;
  }
  return last;
}

// Handles over the real synthesis thread of the test module.
class Budget : public synth::Module {
 protected:
  void SetUp() override {
    synth::Module::SetUp();
    pvvRunStaticInitialisers();  // the process-wide locks are made once
    ei_setSynthSideFactory(&stl_newSynthSide);
    // The shared sound manager and phoneme data live while a synthesis
    // thread does; one kept here keeps them out of the counts.
    ASSERT_EQ(api_new(&keeper_, 0x10000), 0);
  }
  void TearDown() override {
    api_delete(keeper_);
    synth::Module::TearDown();
  }
  EngineInstance* keeper_ = nullptr;
};

TEST_F(Budget, OneHandleInDeviceModeAndWithASampleBuffer) {
  const int before = live();
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  const int device = settled_live() - before;
  eo_registerCallback(h, &answer, nullptr);
  int16_t buffer[4096];
  ASSERT_EQ(pv_setOutputBuffer(h, 4096, buffer), 1);
  const int samples = settled_live() - before;
  es_delete(h);
  EXPECT_EQ(live(), before) << "every handle is given back";
  std::printf("handle slots: %d with device output, %d with a sample buffer\n", device, samples);
  RecordProperty("slots_device", device);
  RecordProperty("slots_samples", samples);
  // The engine core's own part: the app queue (4), the parameter state's
  // lock (1); the synthesis thread: its queue thread (10), state lock,
  // index-store lock, sound-done event and the romanizer manager's mutex;
  // device output: a sound-output thread with its poll message (13).
  EXPECT_EQ(samples, 4 + 1 + 10 + 4);
  EXPECT_EQ(device, samples + 13);
}

TEST_F(Budget, TheProvidersWorstCaseFits) {
  // Four provider threads; each keeps a pool of voices, and a voice's
  // workers hold up to five handles (the language, an English sub-worker,
  // dictionary lookup, parked and generation workers). All are made at
  // once and left in device output, before any is configured.
  constexpr int kThreads = 4;
  constexpr int kVoices = 3;
  constexpr int kHandlesPerVoice = 5;
  const int before = live();
  std::atomic<int> failed{0};
  std::atomic<int> peak{0};
  std::vector<std::vector<eo_handle*>> handles(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < kVoices * kHandlesPerVoice; ++k) {
        eo_handle* h = eo_newEx(0x10000);
        if (h == nullptr) {
          ++failed;
          continue;
        }
        handles[t].push_back(h);
        const int now = live();
        for (int p = peak.load(); now > p && !peak.compare_exchange_weak(p, now);) {
        }
      }
    });
  for (std::thread& th : threads) th.join();
  const int all = live() - before;
  std::printf("worst case: %d handles take %d slots (peak %d of %d)\n", kThreads * kVoices * kHandlesPerVoice, all,
              peak.load(), kRalSlots);
  RecordProperty("worst_case_slots", all);
  EXPECT_EQ(failed.load(), 0);
  EXPECT_LT(peak.load(), kRalSlots);
  for (auto& list : handles)
    for (eo_handle* h : list) es_delete(h);
  EXPECT_EQ(live(), before);
}

}  // namespace
