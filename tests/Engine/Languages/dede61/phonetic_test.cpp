// German phonetic input on prepared charts: strings accepted with their
// phones, stresses and syllables, strings refused leaving the chart as it
// was, and the print-out's own form read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class PhoneticInput : public program_test::ProgramOf<German> {
 protected:
  // "`[" text "]" from the chart's start, the position after it a morph
  // boundary (a root dictionary's entry): the start in cell 0, the first
  // item's position in cell 1, the end in cell 2, the mode in cell 3.
  int32_t read(const std::string& text) {
    const std::string block = "`[" + text + "]";
    insert_text(ptr("chart_start"), ptr("input_sentinel"), block.c_str());
    {
      rvm::LangScope scope(program_->lang);
      EXPECT_EQ(vdef_proj(in_, mark_after("inp", static_cast<int>(block.size())), stream("morph")), 1);
    }
    before_ = chart_shape();
    ptr_cell(0, mark_after("inp", 0));
    ptr_cell(1, mark_after("inp", 2));
    ptr_cell(2, 0);
    short_cell(3, 1);
    return run_quietly("handle_SPR", pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16),
                       pvv::ref(cells_ + 24));
  }
  // The phones with their stress, and the syllable boundaries among them.
  std::string phones() const {
    const int ph = stream("phone"), syll = stream("syllable");
    const rvm_stream_decl& d = streams()[ph];
    const int stress = rvm::field_number(manifest(), "phone", "stress");
    const int cls = rvm::field_number(manifest(), "phone", "class");
    std::string out;
    uint32_t previous = 0;
    for (uint32_t t : chart_tokens("phone")) {
      if (previous != 0) {
        // A syllable boundary among the marks between the two phones.
        bool boundary = false;
        for (uint32_t x = rvm::tok_right(previous), n = 0; x != 0 && n < 100; x = rvm::right(in_, x, ph), ++n) {
          boundary = boundary || rvm::in_stream(in_, x, syll);
          if (x == rvm::tok_left(t)) break;
        }
        out += boundary ? " . " : " ";
      }
      previous = t;
      out += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type)];
      const int s = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[stress], d.fields[stress].type);
      if (s >= 0 && rvm::tok_data(t)[d.field_offsets[cls]] == value("phone", "class", "vow")) out += std::to_string(s);
    }
    return out;
  }
  // What a refused string must leave as it was: the phones, the syllable
  // stream's positions, the input.
  std::string chart_shape() const {
    int syllable_marks = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark, n = 0; x != 0 && n < 1000; x = rvm::spine_right(in_, x), ++n)
      if (rvm::in_stream(in_, x, stream("syllable"))) ++syllable_marks;
    return phone_text() + "|" + std::to_string(syllable_marks) + "|" + letters();
  }
  std::string before_;
};

// Accepted strings: a lone vowel takes the primary stress, a digit stresses
// the next vowel only, a separator ends a syllable (but not right after
// the opening or right before the closing), several characters between
// quotes are one symbol, R is the vocalic r.
TEST_F(PhoneticInput, StringsAccepted) {
  const struct {
    const char* text;
    const char* phones;
  } cases[] = {
      {"a", "a1"},
      // The print-out's own words (printouts_test.cpp).
      {".1fi.0rUnt", "f i1 . r U0 n t"},
      {".1b'E:'r.0@R", "b E:1 r . @0 R"},
      {".1ht'oe'", "h t oe1"},
      {"1a.2i", "a1 . i2"},
      {"1ai", "a1 i"},
      {"0a", "a0"},
      {"ba.", "b a1"},
      {".ba", "b a1"},
      {"'oe'", "oe1"},
      {"1'E:'R", "E:1 R"},
      {"'aj'.1'oe~'", "aj . oe~1"},  // the primary stays where it was given
      {"a.i", "a1 . i"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(read(c.text), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(phones(), c.phones) << c.text;
    EXPECT_EQ(chars_before(2), static_cast<int>(std::string(c.text).size()) + 3) << c.text << ": the end after ]";
    EXPECT_EQ(global("spr_word_pending"), 1) << c.text;
    EXPECT_EQ(names("morph").size(), 1u) << c.text << ": one root morph over the string";
  }
  // The vocalic r is the start's record: a vowel.
  TearDown();
  SetUp();
  ASSERT_EQ(read("1aR"), pvv::kRuleSucceeded);
  const uint32_t r_phone = chart_tokens("phone").back();
  EXPECT_EQ(rvm::tok_data(r_phone)[streams()[stream("phone")].field_offsets[rvm::field_number(manifest(), "phone", "class")]],
            value("phone", "class", "vow"));
}

// Every rejection leaves the chart as it was before the string.
TEST_F(PhoneticInput, StringsRefusedLeaveTheChartAsItWas) {
  const char* refused[] = {
      "",         // empty: the closing bracket is looked for after the first item
      "ai",       // two vowels, no primary stress
      "b.a",      // a syllable without a vowel
      "a.b.a",    // the same after a first syllable
      "3a",       // a stress digit above 2
      "oe",       // read as o and e: two vowels, no primary stress
      "'oe",      // a quote without its partner
      "qa",       // a symbol outside the phone table
  };
  for (const char* text : refused) {
    TearDown();
    SetUp();
    EXPECT_EQ(read(text), pvv::kRuleFailed) << text;
    EXPECT_EQ(chart_shape(), before_) << text;
  }
  // With no closing bracket there is no string.
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_sentinel"), "`[a");
  ptr_cell(0, mark_after("inp", 0));
  ptr_cell(1, mark_after("inp", 2));
  ptr_cell(2, 0);
  short_cell(3, 1);
  EXPECT_EQ(run_quietly("handle_SPR", pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16),
                        pvv::ref(cells_ + 24)),
            pvv::kRuleFailed);
  EXPECT_EQ(phone_text(), "");
}

}  // namespace
