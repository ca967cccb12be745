// US English single-character rules on a started instance, over
// characters in the chart. The rules they call for names and counts are
// not all built yet; those name themselves on the error log, which tells
// whether they were reached.
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Chars : public enus61_test::Program {
 protected:
  // What the error log received since the last look.
  std::string log() {
    char out[1024] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_b, out, sizeof out - 1, &count);
    return std::string(out, count);
  }
  static bool named(const std::string& log, const char* rule) {
    return log.find(std::string("rule ") + rule + " is") != std::string::npos;
  }
  // A new run, so unbuilt rules name themselves again.
  void new_run() { rvm::new_run(in_); }
};

TEST_F(Chars, TheLimitIsReachedAtExactlyAThousand) {
  const uint32_t mark = ptr("input_end");
  struct Case {
    int16_t counted, remaining;
    bool forced;
  };
  for (const Case& c : {Case{999, 1, true}, Case{998, 1, false}, Case{500, 600, true}, Case{0, 0, false}}) {
    set_global("forced_synthesis", 0);
    const uint32_t from = ptr_cell(0, mark), to = ptr_cell(1, mark), end = ptr_cell(2, ptr("chart_start"));
    ASSERT_EQ(run("single_chars_forced_syn", from, to, end, short_cell(3, c.counted), short_cell(4, c.remaining)), 0);
    EXPECT_EQ(global("forced_synthesis"), c.forced ? 1 : 0) << c.counted << "+" << c.remaining;
    EXPECT_EQ(pvv::load<uint32_t>(pvv::at(end), 4), c.forced ? mark : ptr("chart_start")) << "the cut is after the character";
    EXPECT_EQ(cell_value(3), c.counted) << "nothing between from and to";
  }
  log();
}

TEST_F(Chars, AStretchNamesItsCharactersAndDecidesAboutSeparation) {
  struct Case {
    int chars;               // the stretch: the first characters of "ab c"
    int16_t last_type;       // the kind of the token before
    const char* after;       // the input afterwards
  } cases[] = {
      {2, 1, "ay  bee c "},  // a blank follows: no separator
      // After "a" comes the letter "b" and more of the token: kept together
      // after letters, separated after a single character.
      {1, 1, "ayb c "},
      {1, 2, "ay  b c "},
      {1, 3, "ayb c "},      // after a number nothing is separated
      {0, 3, "ab c "},       // an empty stretch names nothing
  };
  for (const Case& c : cases) {
    {
      rvm::LangScope scope(&rvm_lang_enus61);
      vdel_2pt(in_, stream("inp"), ptr("chart_start"), ptr("input_end"));
    }
    insert_text(ptr("chart_start"), ptr("input_end"), "ab c");
    new_run();
    const uint32_t start = ptr_cell(0, ptr("chart_start"));
    const uint32_t end = ptr_cell(1, c.chars == 0 ? ptr("chart_start") : mark_after("inp", c.chars));
    set_global("last_token_type", c.last_type);
    EXPECT_EQ(run("single_chars", start, end), 0);
    EXPECT_FALSE(named(log(), "char_name"));
    EXPECT_EQ(letters(), c.after) << c.chars << " " << c.last_type;
    EXPECT_EQ(global("last_token_type"), 2);
  }
}

TEST_F(Chars, AStretchRunsUpToABlankOrTheInputEnd) {
  insert_text(ptr("chart_start"), ptr("input_end"), "a.b c");
  const uint32_t end = ptr_cell(1, ptr("input_end"));
  // The positions are taken before the characters are named.
  const uint32_t blank = mark_after("inp", 3), c_start = mark_after("inp", 4);
  EXPECT_EQ(run("single_chars_to_punct", ptr_cell(0, ptr("chart_start")), end), 0);
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(end), 4), blank) << "before the blank";
  EXPECT_EQ(global("spellout_mode"), 0);
  // Without a blank, the stretch runs to the end of what was read.
  const uint32_t end2 = ptr_cell(2, ptr("input_end"));
  EXPECT_EQ(run("single_chars_to_punct", ptr_cell(3, c_start), end2), 0);
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(end2), 4), ptr("input_end"));
}

TEST_F(Chars, OnlyACharacterAfterASlashStartsAnAfterslashStretch) {
  insert_text(ptr("chart_start"), ptr("input_end"), "ab c");
  const uint32_t end = ptr_cell(1, ptr("input_end"));
  EXPECT_EQ(run("is_afterslash_char", ptr_cell(0, ptr("chart_start")), end), 94) << "new tokens are not after a slash";
  {
    rvm::LangScope scope(&rvm_lang_enus61);
    const uint32_t a = ptr_cell(4, ptr("chart_start")), b = ptr_cell(5, mark_after("inp", 1));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(mark_s(in_, stream("inp"), 2, value("inp", "afterslash", "yes"), 0), 0);
  }
  const uint32_t blank = mark_after("inp", 2);
  EXPECT_EQ(run("is_afterslash_char", ptr_cell(0, ptr("chart_start")), end), 0);
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(end), 4), blank);
  log();
}

}  // namespace
