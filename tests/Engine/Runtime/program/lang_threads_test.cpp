// Binding, construction and the configuration text from several threads.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// The start gate in the first test waits for exactly this many arrivals, and the parity split in
// the second gives each program four threads.
constexpr int kThreads = 8;

// Every thread's first lookup may be the process's first: none of them may
// see a record that is still being bound.
TEST(LangThreads, FirstLookupsOnManyThreadsAllSeeBoundRecords) {
  tst::register_programs();
  std::atomic<int> ready{0};
  std::atomic<int> good{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      ++ready;
      // Each thread spins here until the last one has arrived, so the lookups below start as close
      // together as the scheduler allows and can collide with the binding.
      while (ready.load() < kThreads) {
      }
      rvm_lang* b = rvm_lang_by_id(0x10001);
      const unsigned char* text = rvm_lang_ini();
      // These fields are filled by binding, so a thread that got the record too early would find
      // one of them still empty and would not be counted.
      if (b == &tst::lang_b && b->instance_size == 400 && b->link != nullptr && text != nullptr &&
          rvm_lang_ini_size() > 0)
        ++good;
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(good.load(), kThreads);
}

// Instances of both programs made, run and deleted on many threads at once,
// while others read the configuration text.
TEST(LangThreads, InstancesAreMadeAndRunOnSeveralThreadsAtOnce) {
  tst::register_programs();
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&failures, t] {
      const rvm_lang* lang = t % 2 == 0 ? &tst::lang_a : &tst::lang_b;
      const rvm::Manifest& m = t % 2 == 0 ? tst::manifest_a() : tst::manifest_b();
      auto* kind = static_cast<unsigned char*>(pvv_arena_calloc(1, 4));
      pvv::store<int16_t>(kind, 0, rvm::kTagShort);
      // The number must come from the thread's own manifest, as "noun" is 1 in A and 2 in B.
      pvv::store<int16_t>(kind, 2, static_cast<int16_t>(rvm::value_number(m, "word", "kind", "noun")));
      for (int round = 0; round < 50; ++round) {
        rvm::LangScope scope(lang);
        void* inst = rvm_new();
        if (!tst::ready(inst)) {
          rvm_delete(inst);
          ++failures;
          continue;
        }
        const uint32_t words[] = {pvv::ref(inst), pvv::ref(kind)};
        if (rvm_run_rule(inst, &lang->rules[tst::kRuleClassify], words, 2) != 0) ++failures;
        // Each round has a new instance, so the count is 1 in round 50 as in round 1; a higher
        // number would mean state leaking between instances.
        if (rvm::get_short(inst, rvm::global_handle(m, "word_total")) != 1) ++failures;
        rvm_delete(inst);
        ini_reader r;
        ini_ctor(&r);
        // The string belongs to the caller, who hands it to cpp_delete once it has been compared.
        char* v = ini_getString(&r, "1.0", "Voice2");
        if (v == nullptr || std::string(v) != "1 50 81 30 0 50 50 100") ++failures;
        cpp_delete(v);
      }
      pvv_arena_free(kind);
      pvv_frame_done();
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
