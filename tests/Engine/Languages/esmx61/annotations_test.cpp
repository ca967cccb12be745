// The Mexican text-normalisation annotation: its currency letter takes
// exactly two value characters (00 reports setting 20 with 0, 01 with 1),
// and any other form is read out character by character with nothing
// reported; the switch letter still leads to the spelling and year modes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "tests/Engine/Languages/eses61/program.h"

namespace {

using Reports = std::vector<std::pair<int32_t, int32_t>>;
Reports g_reports;

// A word chart whose instance is a Mexican one: the two programs share
// their streams, so the chart is laid as a Castilian one is.
class TextnormAnno : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    // Registered before the Castilian fixture binds the programs.
    rvm_lang_register_esmx61();
    WordChart::SetUp();
    ASSERT_EQ(rvm_lang_esmx61.id, 0x20001);
    castilian_ = in_;
    rvm::LangScope scope(&rvm_lang_esmx61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    ASSERT_EQ(run_mx("set_lang_global_constants"), 0);
    rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(
        +[](int32_t type, int32_t value, void*) -> int32_t {
          g_reports.emplace_back(type, value);
          return 0;
        });
  }
  void TearDown() override {
    if (in_ != castilian_) {
      rvm::LangScope scope(&rvm_lang_esmx61);
      if (in_ != nullptr) rvm_delete(in_);
      in_ = castilian_;
    }
    WordChart::TearDown();
  }
  int32_t run_mx(const char* rule, const uint32_t* args = nullptr, int count = 0) {
    rvm::LangScope scope(&rvm_lang_esmx61);
    const int index = esmx61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    const uint32_t self = pvv::ref(in_);
    if (args == nullptr) return rvm_run_rule(in_, &esmx61::program_rules().rules[index], &self, 1);
    return rvm_run_rule(in_, &esmx61::program_rules().rules[index], args, count);
  }
  // The annotation's text after its introducer through textnorm_anno: its
  // result, and the settings it reports.
  int32_t read(const std::string& text) {
    g_reports.clear();
    lay(text, false);
    const uint32_t start = ptr_cell(0, rvm::chart(in_)->start_mark), at = ptr_cell(1, rvm::chart(in_)->start_mark),
                   end = ptr_cell(2, rvm::chart(in_)->end_mark);
    const uint32_t words[] = {pvv::ref(in_), start, at, end};
    testing::internal::CaptureStderr();  // rules not built yet say so
    const int32_t rc = run_mx("textnorm_anno", words, 4);
    testing::internal::GetCapturedStderr();
    return rc;
  }
  void* castilian_ = nullptr;
};

TEST_F(TextnormAnno, TheCurrencyAnnotationTakesTwoFormsAndReadsOutTheRest) {
  const struct {
    const char* text;
    Reports reported;
  } cases[] = {
      {"c00", {{20, 0}}}, {"c01", {{20, 1}}}, {"c0", {}},   {"c02", {}},
      {"c10", {}},        {"c011", {}},       {"c000", {}}, {"c", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), 0) << c.text;
    EXPECT_EQ(g_reports, c.reported) << c.text;
    // A refused form is read out: its characters are named.
    if (c.reported.empty()) EXPECT_NE(letters(), c.text) << c.text;
  }
}

TEST_F(TextnormAnno, TheSwitchLetterStillSetsTheModesAndOtherLettersFail) {
  EXPECT_EQ(read("ts1"), 0);
  EXPECT_EQ(global("spellout_mode"), 1);
  EXPECT_EQ(read("ty0"), 0);
  EXPECT_EQ(global("year_mode"), 0);
  EXPECT_NE(read("x01"), 0);
  EXPECT_TRUE(g_reports.empty());
}

}  // namespace
