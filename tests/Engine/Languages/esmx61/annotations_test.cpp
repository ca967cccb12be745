// The Mexican text-normalisation annotation: its currency letter takes
// exactly two value characters (00 reports setting 20 with 0, 01 with 1),
// and any other form is read out character by character with nothing
// reported; the switch letter still leads to the spelling and year modes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/io/rvm_logio.h"
#include "tests/Engine/Languages/esmx61/mexican_chart.h"

namespace {

using Reports = std::vector<std::pair<int32_t, int32_t>>;
Reports g_reports;

class TextnormAnno : public esmx61_test::MexicanChart {
 protected:
  void SetUp() override {
    MexicanChart::SetUp();
    rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(
        +[](int32_t type, int32_t value, void*) -> int32_t {
          g_reports.emplace_back(type, value);
          return 0;
        });
  }
  // The annotation's text after its introducer through textnorm_anno: its
  // result, and the settings it reports.
  int32_t read(const std::string& text) {
    g_reports.clear();
    lay(text, false);
    const uint32_t start = ptr_cell(0, rvm::chart(in_)->start_mark), at = ptr_cell(1, rvm::chart(in_)->start_mark),
                   end = ptr_cell(2, rvm::chart(in_)->end_mark);
    testing::internal::CaptureStderr();  // rules not built yet say so
    const int32_t rc = run_mx("textnorm_anno", start, at, end);
    testing::internal::GetCapturedStderr();
    return rc;
  }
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
    if (c.reported.empty()) { EXPECT_NE(letters(), c.text) << c.text; }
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
