// The engine core end to end over the test module: a command handle for
// the module's dialect, whose synthesis side writes what it is given into
// the language instance's input link, shows the parameter messages and
// annotations arriving in order.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_dynabuf.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Services/engine_handle.h"
#include "tests/Engine/Services/engine_spy.h"

using namespace pvcore;

namespace {

// A synthesis side that keeps a language instance of the test module and
// hands it, through its input link, every text and parameter text in the
// order they come; change messages are logged beside them.
class ModuleSide : public spy::Spy {
 public:
  using Spy::Spy;
  ~ModuleSide() override { drop(); }

  int32_t initialize(const lang_id* l) override {
    const int32_t rc = Spy::initialize(l);
    if (rc != 0) return rc;
    drop();
    rvm_lang* record = rvm_lang_by_id(static_cast<int32_t>(l->packed));
    if (record == nullptr) return -14;
    rvm::LangScope scope(record);
    instance_ = rvm_new();
    if (instance_ == nullptr || jynwinMainDLL(instance_, 1, nullptr) != 1 || initializeIO(instance_) != 0) return -14;
    // A (re)started language instance first gets the current state.
    const es_wrapper_ops ops{this, &write_through, &want_indices};
    return es_setCurrentState(state_->values, ops, 1) == 1 ? 0 : -14;
  }
  int32_t addText(const char* t, int32_t n, int32_t flags) override {
    const int32_t rc = Spy::addText(t, n, flags);
    deliver(std::string(t, static_cast<std::size_t>(n)));
    return rc;
  }
  int32_t addParam(const char* t, int32_t n) override {
    const int32_t rc = Spy::addParam(t, n);
    deliver(std::string(t, static_cast<std::size_t>(n)) + " ");
    return rc;
  }

  // What the language instance's input link holds.
  std::string input() const {
    if (instance_ == nullptr) return "";
    const rvm_linkbuf* links = rvm::linkbuf_of(instance_);
    return links->link_a == nullptr ? "" : dynaBufContents(links->link_a->input);
  }

 private:
  static int32_t write_through(void* self, const char* text) {
    auto* side = static_cast<ModuleSide*>(self);
    side->log("state " + std::string(text));
    side->deliver(std::string(text) + " ");
    return 0;
  }
  static int32_t want_indices(void* self, int32_t flag) {
    static_cast<ModuleSide*>(self)->log("want indices " + std::to_string(flag));
    return 0;
  }
  void deliver(const std::string& text) {
    if (instance_ == nullptr) return;
    written_ += text;
    spkLinkDataFromSPK(rvm::linkbuf_of(instance_)->link_a, written_.c_str());
  }
  void drop() {
    if (instance_ != nullptr) rvm_delete(instance_);
    instance_ = nullptr;
    written_.clear();
  }
  void* instance_ = nullptr;
  std::string written_;
};

SynthSide* make_module_side(AppQueue* app, es_state* state, uint32_t language) {
  auto* s = new ModuleSide(app, state, language);
  spy::last() = s;
  return s;
}

int answer_all(void*, int, uintptr_t, void*) { return 1; }

TEST(EngineCore, ParametersVoicesAndAnnotatedTextReachTheLanguageInstanceInOrder) {
  tst::register_programs();
  rvm_lang_bind_all();
  ei_setSynthSideFactory(&make_module_side);
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  auto* side = static_cast<ModuleSide*>(spy::last());
  // The start wrote the current state straight into the instance.
  EXPECT_EQ(side->input(),
            "`ts0 `ty0 `da0 `vg0 `vh0 `vb0 `vf0 `vr0 `vy0 `vs0 `vv0 `pp0 `v1 `espr0 `esp1 ");

  eo_registerCallback(h, &answer_all, nullptr);
  int16_t samples[256];
  ASSERT_EQ(pv_setOutputBuffer(h, 256, samples), 1);
  ASSERT_EQ(pv_setParam(h, 2, 1), 0);
  ASSERT_EQ(pv_setParam(h, 1, 1), 0) << "annotated input";
  ASSERT_EQ(vc_setVoiceParam(h, 0, kVoiceSpeed, 70), 50);
  ASSERT_EQ(vc_setVoiceParam(h, 0, kVoicePitch, 60), 65);
  side->lines.clear();
  ASSERT_EQ(et_addText(h, "ab `vs80 ca `ui\"mark\" bc"), 1);
  ASSERT_EQ(et_insertIndex(h, 9), 1);
  ASSERT_EQ(et_synthesize(h), 1);
  ASSERT_EQ(es_synchronize(h), 1);
  // The first send after creation: the output, the default environment
  // (which records nothing as sent, so the changed text mode follows again
  // among the pairs), the language, romanizer parameter 14; then the
  // voice in parameter order, each change message before its annotation;
  // then the text, cut at its voice annotation and its string index.
  const std::string gap(10, ' ');
  EXPECT_EQ(side->joined(),
            "samples 512 11025 | anno `ts1 | rom 0 1 | rom 3 0 | anno `da0 | phonidx 0 | anno `ty1 | anno `pp0 | "
            "rom 14 0 | language 1.0 | anno `ts1 | rom 0 1 | rom 14 0 | pitch 60 | anno `vb60 | speed 70 | "
            "anno `vs70 | text 1 ab  | speed 80 | anno `vs80 | text 1 `vs80 ca  | ui mark | text 1 " +
                gap + "bc | index 9 | synthesize | synchronize");
  EXPECT_EQ(side->input(),
            "`ts0 `ty0 `da0 `vg0 `vh0 `vb0 `vf0 `vr0 `vy0 `vs0 `vv0 `pp0 `v1 `espr0 `esp1 "
            "`ts1 `da0 `ty1 `pp0 `ts1 `vb60 `vs70 ab `vs80 `vs80 ca " +
                gap + "bc");
  EXPECT_EQ(h->status, 0u);

  // A reset starts the language instance anew with the engine's state.
  ASSERT_EQ(api_reset(h->engine, 0x10000), 0);
  EXPECT_EQ(side->input().substr(0, 5), "`ts0 ");
  es_delete(h);
  ei_setSynthSideFactory(&spy::make);
}

}  // namespace
