// Text added through a command handle of the test dialect runs through
// the synthesis thread, the engine wrapper and the rule program; Klatt
// frames leave the device layer's frame hook in order, and an index mark
// arrives between the frames of the text before it and those after it.
#include <gtest/gtest.h>

#include "Engine/Services/engine_handle.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

int to_trace(void*, int code, uintptr_t data, void* user) {
  if (code == 2) static_cast<synth::Trace*>(user)->add("index " + std::to_string(data));
  return 1;
}

using Capstone = synth::Module;

TEST_F(Capstone, TextThroughAHandleComesOutAsFramesWithItsIndexInPlace) {
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  synth::Trace trace;
  eo_registerCallback(h, &to_trace, &trace);
  int16_t samples[4096];
  ASSERT_EQ(pvcore::pv_setOutputBuffer(h, 4096, samples), 1);
  auto* t = static_cast<SynthThread*>(h->engine->thread);
  synth::HookContext context{&trace, ew_machine(t->wrapper)};
  rvm_synth* s = rvm_synth_layer::synth_of(context.instance);
  s->frame_hook = &synth::take_frame;
  s->hook_context = &context;
  rvm_set_generation_hooks(&synth::kHooks);

  AppQueue* previous = kavro61_inline_scope(&h->engine->app);
  ASSERT_EQ(et_addText(h, "ab ca"), 1);
  ASSERT_EQ(et_insertIndex(h, 9), 1);
  ASSERT_EQ(et_addText(h, "bc"), 1);
  ASSERT_EQ(et_synthesize(h), 1);
  ASSERT_EQ(es_synchronize(h), 1);
  kavro61_inline_scope(previous);
  // "ab" a noun at 120 Hz, "ca" a verb at 100 Hz: four letters of 3 ms in
  // 5 ms frames. Then the index, reached by the device layer and delivered
  // to the caller, before the frames of "bc", a verb. (The test program
  // keeps its chart between runs, so how many frames the second run makes
  // is its own business.)
  const std::string all = trace.joined();
  const std::string first = "f120 f103 f100 at index 9 ";
  ASSERT_EQ(all.substr(0, first.size()), first);
  const std::string rest = all.substr(first.size());
  EXPECT_FALSE(rest.empty());
  for (std::size_t i = 0; i < rest.size(); i += 5) EXPECT_EQ(rest.substr(i, 4), "f100") << all;
  EXPECT_EQ(h->status, 0u);
  EXPECT_EQ(t->outstanding, 0);
  EXPECT_EQ(t->busy, 0);
  rvm_set_generation_hooks(nullptr);
  es_delete(h);
}

}  // namespace
