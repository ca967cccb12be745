// The French annotations on prepared charts: the pause cut into pieces,
// scaled by the speaking rate in 64 bits, capped, and none for 0; the
// emphasis and the word accent of the word to come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using French = program_test::Of<0x30000>;

class Annotations : public program_test::ProgramOf<French> {
 protected:
  // The annotation's text from the chart's start: its start and its
  // letter in cells 0 and 1, its end in cell 2.
  void lay(const char* text) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    ptr_cell(0, mark_after("inp", 0));
    ptr_cell(1, mark_after("inp", 0));
    ptr_cell(2, mark_after("inp", static_cast<int>(std::string(text).size())));
  }
  int32_t run_anno(const char* rule) {
    return run_quietly(rule, pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16));
  }
};

// Pieces of at most 32767 ms, a remainder below 3 raised to 3; the rate's
// stretch scales the pause first, on 64-bit products, so a pause above
// 214748 ms at a rate other than the normal one comes out scaled and not
// wrapped; over 327670 the pause is capped.
TEST_F(Annotations, APauseIsScaledAndCutIntoPieces) {
  const struct {
    const char* text;
    int rate;  // percent
    std::vector<int32_t> pieces;
  } cases[] = {
      {"p0", 100, {}},
      {"p32767", 100, {32767}},
      {"p32768", 100, {32767, 3}},
      {"p100000", 100, {32767, 32767, 32767, 1699}},
      {"p500", 80, {400}},
      {"p300000", 80, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 10631}},
      {"p400000", 100, std::vector<int32_t>(10, 32767)},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::set_int(in_, handle("rate_dur_factor"), rvm::Real(c.rate).word());
    lay(c.text);
    ASSERT_EQ(run_anno("pause_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(names("Ms"), c.pieces) << c.text << " at " << c.rate;
    EXPECT_EQ(names("phone").size(), c.pieces.size()) << "a pause phone per piece";
  }
}

// Another letter is another annotation.
TEST_F(Annotations, APauseIsKnownByItsLetter) {
  lay("x300");
  EXPECT_EQ(run_anno("pause_anno"), pvv::kRuleFailed);
  EXPECT_TRUE(names("Ms").empty());
}

// The values waiting for the next word, field by field, by name.
class NextWord : public Annotations {
 protected:
  std::string next(const char* f) {
    const int n = rvm::field_number(manifest(), "word", f);
    return streams()[stream("word")].fields[n].value_names[var_field("next_word_vals", "word", f)];
  }
  // The emphasis annotation's text after the backquote: its body in cell
  // 1, the end in cell 2 (moved to the follow character).
  int32_t emphasis(const char* text) {
    lay(text);
    return run_quietly("emphasis_anno", pvv::ref(cells_ + 8), pvv::ref(cells_ + 16));
  }
};

// A strong digit steps down and gives the rising-falling accent; digit 2
// only stresses; a digit above 4 keeps the level; the two zeros unstress.
TEST_F(NextWord, TheEmphasisSetsTheNextWordsStress) {
  const struct {
    const char* text;
    int stress;
    const char* d_step;
    const char* acc_valu;
    const char* annot;
  } cases[] = {{"3 ", 3, "down", "lhs", "str_acc"},       {"4 ", 4, "down", "lhs", "str_acc"},
               {"2 ", 2, "~down", "undefined", "str"},    {"0 ", 0, "~down", "undefined", "str"},
               {"7 ", -5, "~down", "undefined", "str"},   {"00 ", -1, "~down", "undefined", "str"}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("next_word_vals")),
                                  rvm::field_number(manifest(), "word", "stress_level"), -5);
    ASSERT_EQ(emphasis(c.text), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(var_field("next_word_vals", "word", "stress_level"), c.stress) << c.text;
    EXPECT_EQ(next("d_step"), c.d_step) << c.text;
    EXPECT_EQ(next("acc_valu"), c.acc_valu) << c.text;
    EXPECT_EQ(next("annot"), c.annot) << c.text;
  }
  for (const char* other : {"x ", "3x", "05 "}) {
    TearDown();
    SetUp();
    EXPECT_EQ(emphasis(other), pvv::kRuleFailed) << other;
  }
}

// The accent letters decide the accent and the step down; a word accent
// and an emphasis add up to str_acc in either order.
TEST_F(NextWord, TheWordAccentSetsTheNextWordsAccent) {
  const struct {
    const char* text;
    const char* acc_valu;
    const char* d_step;
  } cases[] = {{"al ", "l", "~down"},   {"AH ", "h", "~down"},   {"ar ", "lsh", "down"},
               {"aP ", "lhs", "down"},  {"af ", "hls", "down"},  {"as ", "undefined", "down"}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.text);
    ASSERT_EQ(run_anno("word_accent_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(next("acc_valu"), c.acc_valu) << c.text;
    EXPECT_EQ(next("d_step"), c.d_step) << c.text;
    EXPECT_EQ(next("annot"), "acc") << c.text;
    EXPECT_EQ(emphasis("2 "), pvv::kRuleSucceeded);
    EXPECT_EQ(next("annot"), "str_acc") << "an emphasis after the accent";
  }
  TearDown();
  SetUp();
  ASSERT_EQ(emphasis("1 "), pvv::kRuleSucceeded);
  lay("ah ");
  ASSERT_EQ(run_anno("word_accent_anno"), pvv::kRuleSucceeded);
  EXPECT_EQ(next("annot"), "str_acc") << "an accent after the emphasis";
  lay("x ");
  EXPECT_EQ(run_anno("word_accent_anno"), pvv::kRuleFailed) << "another letter is another annotation";
}

}  // namespace
