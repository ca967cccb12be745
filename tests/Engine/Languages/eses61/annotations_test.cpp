// The pause annotation: its digits read as milliseconds scaled by the pause
// scale, a long pause capped and split into pieces the phone stream can
// hold, a short one lengthened, and one whose digits are not all digits
// read out as characters with no pause. The emphasis annotation: the
// stress, step and accent of the word being built.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"

#include "tests/Engine/Languages/eses61/charts.h"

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

class Emphasis : public eses61_test::WordChart {
 protected:
  void* word() { return rvm::global_value(in_, rvm::global_handle(eses61::manifest(), "cur_word")); }
  int field(const char* name) const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
    for (uint32_t i = 0; i < d.field_count; ++i)
      if (std::string(d.fields[i].name) == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
  }
  int32_t get(const char* f) {
    rvm::LangScope scope(&rvm_lang_eses61);
    return rvm::token_variable_field(word(), field(f));
  }
  int32_t named(const char* f, const char* v) const { return value(eses61::kWord, f, v); }
  // The annotation's text after its introducer, over a word of the given
  // level and mark; the rule's answer and the annotation's end, as the
  // count of characters before it.
  int32_t emphasis(const std::string& text, int16_t level, const char* annot, int* end_at = nullptr) {
    lay(text, false);
    set_global("stress_reduced", -1);
    rvm::LangScope scope(&rvm_lang_eses61);
    settvar_i(in_, word(), 0);
    rvm::set_token_variable_field(word(), field("stress_level"), level);
    rvm::set_token_variable_field(word(), field("annot"), named("annot", annot));
    rvm::set_token_variable_field(word(), field("d_step"), named("d_step", "~down"));
    const uint32_t at = ptr_cell(0, rvm::chart(in_)->start_mark), end = ptr_cell(1, 0);
    const uint32_t words[] = {pvv::ref(in_), at, end};
    const int32_t rc = rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("emphasis_anno")], words, 3);
    if (end_at != nullptr) {
      *end_at = -1;
      for (int k = 0; k <= static_cast<int>(text.size()); ++k)
        if (after(k) == pvv::load<uint32_t>(pvv::at(end), 4)) *end_at = k;
    }
    return rc;
  }
};

TEST_F(Emphasis, TheLevelStepAccentAndMarkOfTheWord) {
  const struct {
    const char* text;
    int16_t level_before;
    const char* annot_before;
    int level;
    const char* d_step;
    const char* acc_valu;  // "" when left as it was
    const char* annot;
  } cases[] = {
      {"1 ", 4, "none", 1, "~down", "", "str"},
      {"2 ", 0, "acc", 2, "~down", "", "str_acc"},
      {"3 ", 0, "none", 3, "down", "", "str"},
      {"3 ", 0, "marked", 3, "down", "", "marked"},
      {"4 ", 0, "prefinal", 4, "down", "lhs", "str_acc"},
      // A digit above 4 keeps the level in force, and what follows from it.
      {"7 ", 4, "none", 4, "down", "lhs", "str_acc"},
      {"9 ", 1, "none", 1, "~down", "", "str"},
      {"00 ", 3, "acc", -1, "~down", "", "str_acc"},
  };
  for (const auto& c : cases) {
    int end_at = 0;
    ASSERT_EQ(emphasis(c.text, c.level_before, c.annot_before, &end_at), 0) << c.text;
    EXPECT_EQ(get("stress_level"), c.level) << c.text;
    EXPECT_EQ(get("d_step"), named("d_step", c.d_step)) << c.text;
    if (*c.acc_valu != 0) {
      EXPECT_EQ(get("acc_valu"), named("acc_valu", c.acc_valu)) << c.text;
    }
    EXPECT_EQ(get("annot"), named("annot", c.annot)) << c.text;
    // The annotation ends before its closing blank.
    EXPECT_EQ(end_at, static_cast<int>(std::string(c.text).size()) - 1) << c.text;
  }
}

TEST_F(Emphasis, AnythingElseIsNoEmphasisAndChangesNothing) {
  for (const char* text : {"x ", "1x", "12 ", "0x ", "1"}) {
    EXPECT_EQ(emphasis(text, 2, "none"), pvv::kRuleFailed) << text;
    EXPECT_EQ(get("stress_level"), 2) << text;
    EXPECT_EQ(get("annot"), named("annot", "none")) << text;
  }
}

}  // namespace
