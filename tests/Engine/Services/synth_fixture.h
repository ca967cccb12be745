// The real synthesis thread over the test module: program A gets entry
// points for sentences, remaining text and flush (its main entry, which
// then reports everything it read as consumed, the end of the input
// counted as one character, as rules report words), a frame hook records
// frames and index arrivals in order, and the owner's callback records
// every user message.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_dynabuf.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Services/synth_thread.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"
#include "tests/Engine/Services/synth_module.h"

namespace synth {

// Frames (by their f0) and indices as they arrive, one line each.
struct Trace {
  std::vector<std::string> lines;
  std::mutex lock;
  void add(const std::string& line) {
    std::lock_guard<std::mutex> hold(lock);
    lines.push_back(line);
  }
  std::string joined() {
    std::lock_guard<std::mutex> hold(lock);
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
  }
  size_t size() {
    std::lock_guard<std::mutex> hold(lock);
    return lines.size();
  }
};

struct HookContext {
  Trace* trace;
  void* instance;
  int32_t (*onFrame)(HookContext* self) = nullptr;
};

inline int32_t take_frame(void* context, const int32_t* frame, int32_t) {
  auto* c = static_cast<HookContext*>(context);
  c->trace->add("f" + std::to_string(frame[rvm_synth_layer::kF0] / 10));
  return c->onFrame != nullptr ? c->onFrame(c) : 1;
}

inline void index_at(void* context, int32_t, int32_t) { static_cast<HookContext*>(context)->trace->add("at"); }

// The generation context's word hook ends in the engine's word callback.
inline int32_t word_at(void* context, int32_t delta) {
  rvm_linkbuf* links = rvm::linkbuf_of(static_cast<HookContext*>(context)->instance);
  if (links == nullptr || links->word_callback.function == nullptr) return 0;
  auto fn = reinterpret_cast<int32_t (*)(int32_t, void*)>(links->word_callback.function);
  return fn(delta, links->word_callback.data);
}

inline const rvm_generation_hooks kHooks = {nullptr, nullptr, nullptr, nullptr, &index_at, &word_at, nullptr, nullptr};

struct Event {
  int code;
  uint32_t data;
};

class Module : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    saved_ = tst::lang_a;
    speak_letters();
  }
  void TearDown() override { tst::lang_a = saved_; }

  rvm_lang saved_{};
};

// An engine instance of the test dialect over the real synthesis thread.
class Instance : public Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    ASSERT_EQ(api_new(&e_, 0x10000), 0);
    t_ = static_cast<SynthThread*>(e_->thread);
    ASSERT_NE(t_->wrapper, nullptr);
    api_register_callback(e_, &record, this, 0, 0);
  }
  void TearDown() override {
    if (e_ != nullptr) {
      kavro61_inline_scope(nullptr);
      api_delete(e_);
    }
    rvm_set_generation_hooks(nullptr);
    Module::TearDown();
  }
  void inline_road() { kavro61_inline_scope(&e_->app); }
  // Frames and index arrivals of the current engine into trace_.
  void hook_frames() {
    context_ = {&trace_, ew_machine(t_->wrapper)};
    rvm_synth* s = rvm_synth_layer::synth_of(context_.instance);
    s->frame_hook = &take_frame;
    s->hook_context = &context_;
    rvm_set_generation_hooks(&kHooks);
  }
  static int record(void* self, int code, uint32_t data, void* user) {
    (void)self;
    auto* me = static_cast<Instance*>(user);
    me->events_.push_back({code, data});
    if (code == kUserIndexMark) me->trace_.add("index " + std::to_string(data));
    return me->answer_;
  }
  std::string codes() const {
    std::string s;
    for (const Event& e : events_) s += (s.empty() ? "" : " ") + std::to_string(e.code);
    return s;
  }

  EngineInstance* e_ = nullptr;
  SynthThread* t_ = nullptr;
  std::vector<Event> events_;
  int answer_ = 0;
  Trace trace_;
  HookContext context_{&trace_, nullptr};
};

}  // namespace synth
