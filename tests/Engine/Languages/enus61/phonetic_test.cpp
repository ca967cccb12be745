// Phonetic blocks: symbols become phones with their stress under one root
// morph; an invalid block leaves no phone behind.
#include <algorithm>

#include "tests/Engine/Languages/enus61/rule_chart.h"

namespace {

using enus61_test::kInp;
using enus61_test::kMorph;
using enus61_test::kPhone;

class Phonetic : public enus61_test::RuleChart {
 protected:
  // A dictionary block: the text begins with "[" at the chart's start and
  // ends at the chart's end, a morph boundary.
  int32_t block(const std::string& t) {
    text(t);
    return run("handle_SPR", {ptr(0, start()), ptr(1, after(1)), ptr(2, 0), short_var(3, 1)});
  }
  std::string stress() const { return stream(kPhone, 7); }
  // The phone stream from the chart's start to its end, a "|" for each
  // mark between phones: the phones of a block follow one another without
  // empty spans and reach the block's bounds.
  std::string layout() const {
    std::string out;
    for (uint32_t x = next(start(), kPhone); x != 0 && x != end(); x = next(x, kPhone))
      out += rvm::is_mark(x) ? std::string("|") : std::string(field_value(kPhone, x, 0));
    return out;
  }
};

TEST_F(Phonetic, SymbolsBecomePhonesWithTheirStress) {
  struct Case {
    const char* text;
    const char* phones;
    const char* stress;
  };
  const Case cases[] = {
      // One vowel and no digit: primary stress.
      {"[bEt]", "b E t", "0 1 0"},
      // One vowel with 0 or 2: kept, no primary added.
      {"[b0Et]", "b E t", "0 0 0"},
      {"[2bEt]", "b E t", "0 2 0"},
      // Two vowels: valid with a primary; unmarked vowels keep -1.
      {"[1bE.0ti]", "b E t i", "0 1 0 0"},
      {"[bE.1ti.cn]", "b E t i c n", "0 -1 0 1 -1 0"},
      // The second of two digits wins; a digit after the last vowel is
      // dropped.
      {"[02bE.1ti0]", "b E t i", "0 2 0 1"},
      // A syllabic nasal counts as a vowel and takes the stress.
      {"[1bE.0tN]", "b E t n", "0 1 0 0"},
      // A quoted symbol: its first character only; reading goes on after it.
      {"[b'Ex't]", "b E t", "0 1 0"},
      // The separator makes nothing; the flap and glottal stop are symbols.
      {"[.1bE.F?]", "b E F \077", "0 1 0 0"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(block(c.text), 0) << c.text;
    EXPECT_EQ(ptr_value(2), end()) << c.text << ": the end is after the closing character";
    EXPECT_EQ(stream(kPhone), c.phones) << c.text;
    EXPECT_EQ(stress(), c.stress) << c.text;
    std::string joined = c.phones;
    std::replace(joined.begin(), joined.end(), ' ', '|');
    EXPECT_EQ(layout(), joined) << c.text;
    EXPECT_EQ(stream(kMorph), "root") << c.text;
    EXPECT_EQ(stream(kMorph, 2), "spr") << c.text;
    EXPECT_EQ(get_short("phonetic_input"), 1) << c.text;
    set_short("phonetic_input", 0);
  }
  // The syllabic nasal is a sonorant nucleus.
  ASSERT_EQ(block("[1bE.0tN]"), 0);
  EXPECT_EQ(stream(kPhone, 1), "con vow con vow");
  EXPECT_EQ(stream(kPhone, 3), "~son son ~son son");
}

TEST_F(Phonetic, InvalidBlocksLeaveNoPhones) {
  const char* const cases[] = {
      "[2bE.0ti]",  // two vowels, none primary
      "[btk]",      // no vowel
      "[bQt]",      // no such symbol
      "[3bEt]",     // stress above 2
      "[b'Et]",     // a quote without its pair
      "[]",         // an empty block
      "[bEt",       // no closing character
  };
  for (const char* c : cases) {
    EXPECT_EQ(block(c), 94) << c;
    EXPECT_EQ(stream(kPhone), "") << c;
    EXPECT_EQ(stream(kMorph), "") << c;
    EXPECT_EQ(get_short("phonetic_input"), 0) << c;
    EXPECT_EQ(stream(kInp, 0).empty(), false) << c << ": the text stays";
  }
  // The flap and the glottal stop belong to the program's own dialect.
  set_short("dialect", 1);
  EXPECT_EQ(block("[1bE.F?]"), 94);
  EXPECT_EQ(stream(kPhone), "");
}

TEST_F(Phonetic, AnInlineBlockNeedsAWordEndAfterIt) {
  // Before a blank: the block's phones under one root morph; its
  // characters stay on the input.
  text("`[bEt] x");
  ASSERT_EQ(run("process_annotation", {ptr(0, start()), ptr(1, 0)}), 0);
  EXPECT_EQ(stream(kPhone), "b E t");
  EXPECT_EQ(stream(kMorph), "root");
  EXPECT_EQ(input(), "`[bEt] x");
  EXPECT_EQ(get_short("phonetic_input"), 1);
  // Before punctuation too; before a letter no word ends there, and the
  // block is read as characters.
  text("`[bEt], x");
  ASSERT_EQ(run("process_annotation", {ptr(0, start()), ptr(1, 0)}), 0);
  EXPECT_EQ(stream(kPhone), "b E t");
  text("`[bEt]x");
  set_short("phonetic_input", 0);
  run("process_annotation", {ptr(0, start()), ptr(1, 0)});
  EXPECT_EQ(stream(kPhone), "");
  // Its characters are read one by one, by their names.
  EXPECT_EQ(input(), "  back quote  open bracket  bee  ee  tee  close bracket  ex");
}

TEST_F(Phonetic, StressMarksNeedARangeAndQuotesTheirPair) {
  text("'Ex' b");
  ASSERT_EQ(run("find_pair_of_single_quotes", {ptr(0, start()), ptr(1, 0), ptr(2, 0)}), 0);
  EXPECT_EQ(ptr_value(0), after(1));
  EXPECT_EQ(ptr_value(1), after(3));
  EXPECT_EQ(ptr_value(2), after(4));
  // No quote after from: nothing changes.
  ASSERT_EQ(run("find_pair_of_single_quotes", {ptr(0, after(4)), ptr(1, 7), ptr(2, 9)}), 0);
  EXPECT_EQ(ptr_value(1), 7u);
  text("'E");
  EXPECT_EQ(run("find_pair_of_single_quotes", {ptr(0, start()), ptr(1, 0), ptr(2, 0)}), 94);
  // An empty range: no mark, and nothing written back.
  EXPECT_EQ(run("mark_spr_syll_vals", {ptr(0, start()), ptr(1, start()), short_var(2, 1), short_var(3, 0),
                                       short_var(4, 5)}),
            94);
  EXPECT_EQ(short_value(2), 1);
  EXPECT_EQ(short_value(3), 0);
}

}  // namespace
