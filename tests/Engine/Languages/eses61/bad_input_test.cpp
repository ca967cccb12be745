// A run that meets a rule error (the step or stack limit) or a cancel: the
// error flag is set and the run ends there, inside the sentence, and the
// process goes on; once the engine has cleared the error, the next run
// reads on.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Run : public eses61_test::Instance {
 protected:
  void SetUp() override {
    Instance::SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();  // rules of the start not built yet say so
    rvm_lang_eses61.proc_start(in_);
    testing::internal::GetCapturedStderr();
  }
  void TearDown() override {
    pvv_tls.analysis_cancel = {};
    Instance::TearDown();
  }
  bool write(const std::string& text) { return spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()) == 1; }
  // One run of the sentence loop; the characters it read.
  int32_t sentences() {
    rvm::LangScope scope(&rvm_lang_eses61);
    const int16_t before = global("input_char_count");
    testing::internal::CaptureStderr();  // rules not built yet say so
    rvm_lang_eses61.proc_process_sentences(in_);
    testing::internal::GetCapturedStderr();
    return global("input_char_count") - before;
  }
};

// The error a walk over the step limit raises (a stack past its limit
// raises the same), from the first poll of the run.
int raise_error(void* instance, int, int) { rvm::kernel_walk_limit(instance); }
int cancelled(void*, int, int) { return 1; }

TEST_F(Run, ARuleErrorEndsTheRunAndTheNextSentenceGoesOn) {
  for (auto* hook : {&raise_error, &cancelled}) {
    SCOPED_TRACE(hook == &raise_error ? "rule error" : "cancel");
    std::string text;
    for (int k = 0; k < 40; ++k) text += "Hola, buenos dias, la casa es grande y el perro duerme. ";
    ASSERT_TRUE(write(text));
    pvv_tls.analysis_cancel = {hook, in_};
    // The hook is asked at the 64th poll: inside the first sentence.
    const int32_t whole = static_cast<int32_t>(text.size());
    EXPECT_LT(sentences(), whole);
    EXPECT_NE(rvmErrorThrown(in_), 0);
    // The engine reports the error and clears it; the next run goes on
    // without one.
    pvv_tls.analysis_cancel = {};
    catchRvmError(in_);
    sentences();
    EXPECT_EQ(rvmErrorThrown(in_), 0);
  }
}

}  // namespace
