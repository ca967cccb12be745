// The pause annotation: its digits read as milliseconds scaled by the pause
// scale, a long pause capped and split into pieces the phone stream can
// hold, a short one lengthened, and one whose digits are not all digits
// read out as characters with no pause.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/program.h"

namespace {

class Pauses : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    scale(100);
  }
  void scale(int32_t percent) {
    rvm::set_int(in_, rvm::global_handle(eses61::manifest(), "pause_rate_scale"), percent * 10000);
  }
  // The pauses the annotation makes, their lengths blank-separated; "-"
  // when the rule fails.
  std::string pauses(const std::string& text) {
    lay(text, false);
    const uint32_t start = ptr_cell(0, rvm::chart(in_)->start_mark), at = ptr_cell(1, rvm::chart(in_)->start_mark),
                   end = ptr_cell(2, rvm::chart(in_)->end_mark);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), start, at, end};
    testing::internal::CaptureStderr();  // the spelling of characters is not built yet and says so
    const int32_t rc = rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("pause_anno")], words, 4);
    testing::internal::GetCapturedStderr();
    if (rc != 0) return "-";
    std::string out;
    for (int32_t n : names(eses61::kMs)) out += (out.empty() ? "" : " ") + std::to_string(n);
    std::string hashes;
    for (int32_t p : names(eses61::kPhone)) {
      EXPECT_EQ(p, value(eses61::kPhone, "name", "#")) << text;
      hashes += "#";
    }
    EXPECT_EQ(hashes.size(), names(eses61::kMs).size()) << text;
    return out;
  }
};

TEST_F(Pauses, ThePauseIsScaledCappedAndSplit) {
  const struct {
    const char* text;
    const char* pauses;
  } cases[] = {
      {"p250", "250"},
      {"p70000", "32767 32767 4466"},
      // Capped at ten full pieces.
      {"p999999", "32767 32767 32767 32767 32767 32767 32767 32767 32767 32767"},
      {"p1", "3"},
      {"p2", "3"},
      {"p0", ""},
      // Not all digits: read out, no pause, and done.
      {"p12x", ""},
      {"p", ""},
      {"px5", ""},
      // Not a pause annotation.
      {"q5", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(pauses(c.text), c.pauses) << c.text;
  EXPECT_EQ(global("spell_mode"), 0);
  scale(50);
  EXPECT_EQ(pauses("p1000"), "500");
}

}  // namespace
