// The digit counter and the number driver: separators before exactly three
// digits are skipped (a comma written for the point is rewritten), the
// decimals stop the count, and the count picks the reader.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/program.h"

namespace {

class Numbers : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    set_global("span_lang", 2);
    set_global("cur_lang", 2);
    set_global("lang_english", 1);
    set_global("lang_chinese", 6);
    set_global("lang_korean", 10);
  }
  std::string letters() const {
    std::string out;
    for (int32_t v : names(eses61::kInp)) out += eses61::kStreamTable[eses61::kInp].fields[0].value_names[v];
    return out;
  }
  template <class... P>
  int32_t run(const char* rule, P... params) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index(rule)], words, sizeof...(P) + 1);
  }
  // The letters before the mark in cell i.
  int before(int i) const {
    const uint32_t at = pvv::load<uint32_t>(cells_ + 8 * i, 4);
    rvm::LangScope scope(&rvm_lang_eses61);
    int k = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && x != at;) {
      const uint32_t n = rvm::right(in_, x, eses61::kInp);
      if (n == 0) return -1;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      x = rvm::tok_right(n);
      ++k;
    }
    return k;
  }
};

TEST_F(Numbers, TheCounterSkipsGroupSeparatorsAndStopsAtTheDecimals) {
  const struct {
    const char* text;
    int count;
    int end;  // letters before the mark the counter gives back
    const char* after;
  } cases[] = {
      {"1.000.000", 7, 9, "1.000.000"},
      // A comma before exactly three digits with no point before it parts
      // thousands: it is rewritten to the point.
      {"1,000", 4, 5, "1.000"},
      // With a point before it, the comma begins the decimals.
      {"1.000,500", 4, 5, "1.000,500"},
      {"3,14", 1, 1, "3,14"},
      {"1,0000", 1, 1, "1,0000"},
      {"1.00", 1, 1, "1.00"},
      {"25 euros", 2, 2, "25 euros"},
      {"123456789012", 12, 12, "123456789012"},
      {"x", 0, 0, "x"},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    ASSERT_EQ(run("count_digits", a, b), 0) << c.text;
    EXPECT_EQ(global("digit_count"), c.count) << c.text;
    EXPECT_EQ(global("last_digit_count"), c.count) << c.text;
    EXPECT_EQ(before(1), c.end) << c.text;
    EXPECT_EQ(letters(), c.after) << c.text;
  }
  // English, Chinese and Korean count nothing here.
  set_global("cur_lang", 1);
  lay("123", false);
  ASSERT_EQ(run("count_digits", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, rvm::chart(in_)->end_mark)), 0);
  EXPECT_EQ(global("digit_count"), 0);
}

// The driver hands the number to the reader of its count; the readers are
// not built yet, so each names itself.
TEST_F(Numbers, TheCountPicksTheReader) {
  const struct {
    int count;
    const char* reader;
  } cases[] = {{1, "convert_span_single_digit"}, {2, "convert_span_double"},   {3, "convert_span_hundreds"},
               {4, "convert_span_thousands"},    {6, "convert_span_thousands"}, {7, "convert_span_millions"},
               {12, "convert_span_millions"},    {13, "spell_out_large_num"},   {20, "spell_out_large_num"}};
  for (const auto& c : cases) {
    lay("1", false);
    set_global("digit_count", static_cast<int16_t>(c.count));
    rvm::new_run(in_);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("convert_numbers", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, rvm::chart(in_)->end_mark)), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("the rule ") + c.reader + " is not built yet"), std::string::npos)
        << c.count << ": " << said;
  }
}

}  // namespace
