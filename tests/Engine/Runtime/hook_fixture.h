// The fixture of the rule hook tests: an instance of test program B with a
// stream table of the test's own (seven streams), its chart, and a request
// and generation context that run() installs on the instance's synthesizer
// record as the generation driver installs them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace hookfx {

inline int32_t frame_hook(void*, const int32_t*, int32_t) { return 1; }
// The fixture's generation: its frame hook is the one a generation installs.
inline const rvm_generation_hooks kGenerationHooks = {nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, &frame_hook};

class HookChart : public ::testing::Test {
 protected:
  explicit HookChart(const rvm_stream_decl* streams) : streams_(streams) {}

  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    saved_table_ = tst::lang_b.stream_table;
    tst::lang_b.stream_table = const_cast<rvm_stream_decl*>(streams_);
    scope_ = std::make_unique<rvm::LangScope>(&tst::lang_b);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(rvm::streams(in_), 7);
    ASSERT_EQ(vmeminit(in_), 1);
    ASSERT_EQ(vdelinit(in_), 1);
    ASSERT_EQ(rvm_backtrack_attach(in_), 1);
    ASSERT_EQ(rvm_chart_create(in_, 1), 1);
    start_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    synth_ = rvm_synth_layer::synth_of(in_);
    ASSERT_NE(synth_, nullptr);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 256));
    ASSERT_NE(cells_, nullptr);
  }
  void TearDown() override {
    rvm_set_generation_hooks(nullptr);
    pvv_tls.text_options = {};
    pvv_arena_free(cells_);
    rvm_delete(in_);
    scope_.reset();
    tst::lang_b.stream_table = saved_table_;
  }

  // Installs the fixture's request and context as a running generation.
  void run() {
    context_.request = &request_;
    context_.result = &result_;
    synth_->frame_hook = frame_hook;
    synth_->hook_context = &context_;
    rvm_set_generation_hooks(&kGenerationHooks);
  }
  // Makes the chart anew (empty streams).
  void fresh_chart() {
    ASSERT_EQ(rvm_chart_create(in_, 1), 1);
    start_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
  }

  uint32_t mark(int s, uint32_t a, uint32_t b) { return pvv::ref(vins_sync(in_, s, a, b)); }
  // A token of stream s from l to r whose first field is the byte v.
  uint32_t token(int s, uint32_t l, uint32_t r, uint8_t v = 0) {
    const rvm_value_ref ref{&v, rvm::kTypeEnum8, 0};
    EXPECT_EQ(vins_tok(in_, s, l, r, &ref), 1);
    return rvm::right(in_, l, s);
  }
  // Pointer variable i (16-byte cells) at mark.
  void* pointer_var(uint32_t mark, int i = 0) {
    unsigned char* c = cells_ + 16 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return c;
  }

  const rvm_stream_decl* streams_;
  std::unique_ptr<rvm::LangScope> scope_;
  void* saved_table_ = nullptr;
  void* in_ = nullptr;
  rvm_synth* synth_ = nullptr;
  uint32_t start_ = 0, end_ = 0;
  unsigned char* cells_ = nullptr;
  kavro61_request request_{};
  kavro61_result result_{};
  kavro61_generation context_{};
};

}  // namespace hookfx
