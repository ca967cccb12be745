// The UK English text stage's road on a started instance: text written
// into "wordsin" and read by the program's entry points, its counts over a
// long text, and a run cut short by a rule error.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/engb61/programs.h"

namespace {

// A started instance of one of the English programs.
class Started {
 public:
  explicit Started(rvm_lang* lang) : lang_(lang), scope_(lang) {
    in_ = rvm_new();
    EXPECT_NE(in_, nullptr);
    EXPECT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    EXPECT_EQ(lang_->proc_start(in_), 0);
  }
  ~Started() {
    lang_->proc_end(in_);
    rvm_delete(in_);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool write(const std::string& text) { return spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()) == 1; }
  int16_t get(const char* name) {
    const int32_t h = rvm::global_handle(*rvm::program_manifest(lang_), name);
    EXPECT_NE(h, -1) << name;
    return rvm::get_short(in_, h);
  }
  void* in() const { return in_; }
  rvm_lang* lang() const { return lang_; }

 private:
  rvm_lang* lang_;
  rvm::LangScope scope_;
  void* in_ = nullptr;
};

class Road : public ::testing::Test {
 protected:
  void SetUp() override { engb61_test::bind_both(); }
};

// 40,000 characters between flushes: the count of characters read holds at
// 32767 instead of wrapping round to a negative position.
TEST_F(Road, TheCountOfCharactersReadHoldsPastSixteenBits) {
  std::string text;
  while (text.size() < 40000) text += "Ab cd. ";
  {
    rvm_lang* lang = &rvm_lang_engb61;
    Started s(lang);
    ASSERT_TRUE(s.write(text));
    testing::internal::CaptureStderr();
    int16_t lowest = 0, last = 0;
    // The sentences one call at a time, as the engine asks for them.
    for (int call = 0; call < 20000 && s.get("input_exhausted") == 0; ++call) {
      lang->proc_process_sentences(s.in());
      last = s.get("input_char_count");
      lowest = std::min(lowest, last);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rvmErrorThrown(s.in()), 0);
    EXPECT_GE(lowest, 0);
    EXPECT_GT(last, 0);
  }
}

// The rule error of a walk over the step limit, raised in the middle of
// the run (here from the poll that asks whether the request was cancelled).
int raise_error(void* instance, int, int) { rvm::kernel_walk_limit(instance); }

// A run cut short by a rule error lands at the outermost call, which
// answers 0: the UK program's entry point answers a failure then, so that
// the utterance does not pass as spoken whole. US English's keeps its
// answer.
TEST_F(Road, ARunCutShortByARuleErrorIsAFailure) {
  struct Case {
    rvm_lang* lang;
    int32_t answer;
  };
  for (const Case& c : {Case{&rvm_lang_engb61, pvv::kRuleFailed}, Case{&rvm_lang_enus61, 0}}) {
    SCOPED_TRACE(c.lang->module_name);
    Started s(c.lang);
    ASSERT_TRUE(s.write("Hello there. It is fine."));
    EXPECT_EQ(c.lang->proc_process_sentences(s.in()), 0) << "a whole run";
    pvv_tls.analysis_cancel = {raise_error, s.in()};
    testing::internal::CaptureStderr();
    ASSERT_TRUE(s.write("It is a long way. It goes on."));
    const int32_t rc = c.lang->proc_process_sentences(s.in());
    testing::internal::GetCapturedStderr();
    pvv_tls.analysis_cancel = {};
    EXPECT_NE(rvmErrorThrown(s.in()), 0);
    EXPECT_EQ(rc, c.answer);
  }
}

}  // namespace
