// Instances on their own threads change and use their dictionaries at the
// same time: each thread's entries reach only its own instance's rules.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "tests/Engine/Command/dict_module.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

// Runs four instances at once, each with a dictionary of its own that maps "cab" to a value of
// that thread. Each thread updates, adds text and synthesizes three times. The module's entries
// are replaced by looking_entry, which notes in a thread-local string what the running rules find
// for "cab". The threads leave their results in slots of their own, and the main thread compares
// them after the join.
int32_t on_message(spk_instance*, int32_t, int32_t, void*) { return 1; }

// What the rules of each thread read for the key "cab".
thread_local std::string t_seen;
int32_t looking_entry(void* instance) {
  rvm_dict_set* set = getCurrentUserDict(instance);
  const char* v = set != nullptr ? ds_lookup(set, 0, "cab") : nullptr;
  t_seen = v != nullptr ? v : "-";
  return synth::process_entry(instance);
}

using DictThreads = synth::Module;

TEST_F(DictThreads, EachInstanceSpeaksWithItsOwnEntries) {
  dict_module::install();
  // The module is shared by all the threads, so its entries are set before the first one starts.
  tst::lang_a.proc_process_sentences = &looking_entry;
  tst::lang_a.proc_process_remaining = &looking_entry;
  constexpr int kThreads = 4;
  const char* values[kThreads] = {"a", "bb", "ccc", "abc"};
  std::atomic<int> ready{0};
  std::vector<std::string> seen(kThreads), looked(kThreads);
  std::vector<int> spoken(kThreads, -1);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      int16_t buffer[512];
      spk_instance* s = spkNewEx(0x10000);
      spkRegisterCallback(s, &on_message, nullptr);
      spkSetOutputBuffer(s, 512, buffer);
      spk_dict* d = spkNewDict(s);
      spkSetDict(s, d);
      // Holds each thread until all four have a dictionary in force, so that the rounds overlap.
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int round = 0; round < 3; ++round) {
        for (const char* key : {"ab", "ba", "cc", "cab"}) spkUpdateDict(s, d, 0, key, values[i]);
        spkAddText(s, "ab ca");
        spoken[i] = spkSynthesize(s);
      }
      // t_seen ends with its thread, so the last reading is copied out here.
      seen[i] = t_seen;
      const char* v = spkDictLookup(s, d, 0, "cab");
      looked[i] = v != nullptr ? v : "-";
      spkDelete(s);
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(spoken[i], 1) << i;
    EXPECT_EQ(seen[i], values[i]) << i;
    EXPECT_EQ(looked[i], values[i]) << i;
  }
  rvm_set_generation_hooks(nullptr);
}

}  // namespace
