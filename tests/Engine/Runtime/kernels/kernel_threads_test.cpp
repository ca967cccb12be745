// Kernels on several threads at once, each with instances of its own: the
// layouts are found without a lock and each thread polls its own cancel
// counter.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Runtime/testlang/tst_kernel_lang.h"

namespace {

// Six workers each build, use and delete twenty chart instances, with even threads on program K
// and odd ones on program L. Every round writes the frication track through the layout of the
// worker's own program and reads the first point back. The workers share the bound programs and
// one atomic failure counter, which the main thread checks after joining them.
constexpr int kThreads = 6;

// An answer of 0 lets the work go on, so the hook is asked without stopping a kernel.
int never(void*, int, int) { return 0; }

TEST(KernelThreads, KernelsRunOnManyThreadsWithTheirOwnProgramsLayouts) {
  // Programs are registered and bound before a worker starts, so the threads merely look the
  // layouts up.
  tstk::register_programs();
  rvm_lang_bind_all();
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&failures, t] {
      const rvm_lang* lang = t % 2 == 0 ? &tstk::lang_k : &tstk::lang_l;
      const rvm::Manifest& m = t % 2 == 0 ? tstk::manifest_k() : tstk::manifest_l();
      // The hook belongs to the thread. A worker makes 2000 frication calls and every 64th asks,
      // so the poll does run.
      pvv_tls.analysis_cancel = {never, nullptr};
      for (int round = 0; round < 20; ++round) {
        rvm::LangScope scope(lang);
        void* in = rvm_new();
        // The null test comes first, and the || chain stops at the first step that fails.
        if (in == nullptr || vmeminit(in) != 1 || vdelinit(in) != 1 || rvm_proc_attach(in) != 1 ||
            rvm_chart_create(in, 0) != 1 || initStreamArrays(in) != 1) {
          ++failures;
          if (in != nullptr) rvm_delete(in);
          continue;
        }
        const rvm::KernelLayouts* l = rvm::kernel_layouts(lang);
        pvv::store<int16_t>(rvm::global_cell(in, static_cast<uint32_t>(rvm::global_offset(m, "af_track"))), 2, 21);
        auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(5, 8));
        const rvm_chart_state* c = rvm::chart(in);
        const int16_t types[] = {rvm::kTypeShort, rvm::kTypeReal, rvm::kTypeReal, rvm::kTypePointer,
                                 rvm::kTypePointer};
        // The first entry is a placeholder: the 16-bit cell gets the thread number instead.
        const int32_t values[] = {0, 10000, 20000, static_cast<int32_t>(c->start_mark),
                                  static_cast<int32_t>(c->end_mark)};
        for (int i = 0; i < 5; ++i) {
          rvm::set_var_type(cells + 8 * i, types[i]);
          if (types[i] == rvm::kTypeShort)
            rvm::set_var_short(cells + 8 * i, static_cast<int16_t>(t));
          else
            rvm::set_var_word(cells + 8 * i, values[i]);
        }
        auto cell = [&](int i) { return pvv::ref(cells + 8 * i); };
        for (int k = 0; k < 100; ++k)
          if (kavro61_segment_frication(in, &l->segment, cell(0), cell(1), cell(2), cell(3), cell(4)) != 0)
            ++failures;
        // The start time 10000 is 1 ms, so the first point must be time 1 with this thread's
        // number. Another thread's data would carry another value.
        int32_t time = 0, value = 0;
        if (arrayStreamNextVal(in, 21, &time, &value) != 1 || value != t || time != 1) ++failures;
        pvv_arena_free(cells);
        rvm_delete(in);
      }
      pvv_tls.analysis_cancel = {};
      pvv_frame_done();
    });
  // The workers hold a reference to failures, so they must end before it is read or goes out of
  // scope.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
