// Every program's entry points: a run that a rule error cuts short answers a
// failure, so that the engine reports it rather than passing the utterance
// as spoken whole; once the error is cleared, the next run reads on.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Languages/elgr61/elgr61.h"
#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace {

// The rule error of a walk over the step limit, raised from the first
// poll of the run that asks whether the request was cancelled.
int raise_error(void* instance, int, int) { rvm::kernel_walk_limit(instance); }

struct Program {
  rvm_lang* lang;
  const char* sentence;  // in the program's language
};

TEST(EntryPoints, ARunCutShortByARuleErrorAnswersAFailure) {
  ASSERT_EQ(rvm_lang_register_enus61() | rvm_lang_register_engb61() | rvm_lang_register_eses61() |
                rvm_lang_register_esmx61() | rvm_lang_register_elgr61() | rvm_lang_register_frfr61(),
            0);
  rvm_lang_bind_all();
  const Program programs[] = {{&rvm_lang_enus61, "It is a long way. It goes on."},
                              {&rvm_lang_engb61, "It is a long way. It goes on."},
                              {&rvm_lang_eses61, "La casa es grande. El perro duerme."},
                              {&rvm_lang_esmx61, "La casa es grande. El perro duerme."},
                              {&rvm_lang_elgr61, "La casa es grande. El perro duerme."},
                              {&rvm_lang_frfr61, "La maison est grande. Le chien dort."}};
  for (const Program& p : programs) {
    SCOPED_TRACE(p.lang->module_name);
    ASSERT_NE(p.lang->instance_size, 0) << "bound";
    rvm::LangScope scope(p.lang);
    void* in = rvm_new();
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
    testing::internal::CaptureStderr();  // rules not built yet say so
    EXPECT_EQ(p.lang->proc_start(in), pvv::kRuleSucceeded);
    // Long enough for the run to ask whether it was cancelled.
    std::string text;
    for (int k = 0; k < 10; ++k) text += std::string(p.sentence) + " ";
    auto sentences = [&] {
      EXPECT_EQ(spkLinkDataFromSPK(rvm::linkbuf_of(in)->link_a, text.c_str()), 1);
      return p.lang->proc_process_sentences(in);
    };
    EXPECT_EQ(sentences(), pvv::kRuleSucceeded) << "a whole run";
    pvv_tls.analysis_cancel = {raise_error, in};
    EXPECT_EQ(sentences(), pvv::kRuleFailed) << "a run cut short";
    pvv_tls.analysis_cancel = {};
    EXPECT_NE(rvmErrorThrown(in), 0);
    catchRvmError(in);
    EXPECT_EQ(sentences(), pvv::kRuleSucceeded) << "the next run";
    EXPECT_EQ(p.lang->proc_end(in), pvv::kRuleSucceeded);
    testing::internal::GetCapturedStderr();
    rvm_delete(in);
  }
}

}  // namespace
