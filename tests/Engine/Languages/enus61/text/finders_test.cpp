// US English word ends, the next and previous word, the enclitic at a
// word's edge, and the periods that end a sentence, over characters in the
// chart.
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Finders : public enus61_test::Program {
 protected:
  void chart(const char* text) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    set_global("token_kind", 0);
    set_global("abbr_kind", 0);
  }
};

TEST_F(Finders, WhereAWordEnds) {
  struct Case {
    const char* text;
    int at;
    bool ends;
  } cases[] = {
      // Delimiters and punctuation end a word; letters and digits do not.
      {"ab cd", 2, true},  {"ab-c", 2, true},   {"ab/c", 2, true},   {"ab\"c", 2, true},
      {"ab,c", 2, true},   {"ab.c", 2, true},   {"abc", 2, false},   {"ab1", 2, false},
      // Trailing apostrophes, the longest run first, and the English ending.
      {"ab' c", 2, true},  {"ab'' c", 2, true}, {"ab''x", 2, false}, {"ab's c", 2, true},
      {"ab'S c", 2, true}, {"ab'sx", 2, false}, {"ab'x", 2, false},
      // The closing guillemet ends a word; the opening one does not.
      {"ab\xbb", 2, true}, {"ab.\xbb", 3, true}, {"ab\xab" "c", 2, false},
  };
  for (const Case& c : cases) {
    chart(c.text);
    const uint32_t p = ptr_cell(0, mark_after("inp", c.at));
    EXPECT_EQ(run("end_of_word", p), c.ends ? 0 : 94) << c.text;
    EXPECT_EQ(chars_before(0), c.at) << c.text << ": the caller's position stays";
  }
  // A long run of trailing marks is settled once per position.
  const std::string marks(60, '\'');
  chart(("ab" + marks + "x").c_str());
  EXPECT_EQ(run("end_of_word", ptr_cell(0, mark_after("inp", 2))), 94);
  chart(("ab" + marks + "'s x").c_str());
  EXPECT_EQ(run("end_of_word", ptr_cell(0, mark_after("inp", 2))), 0);
  // At the end of the input read so far, whatever follows.
  chart("abc");
  set_ptr("input_end", mark_after("inp", 2));
  EXPECT_EQ(run("end_of_word", ptr_cell(0, mark_after("inp", 2))), 0);
}

TEST_F(Finders, TheNextWordAfterItsSeparators) {
  struct Case {
    const char* text;
    int start, end;  // -1: no word
  } cases[] = {
      {" abc d", 1, 4},
      {"  abc'' d", 2, 5},  // every separator passed; the apostrophes given back
      {"abc d", -1, -1},    // no separator first
      {" 'abc d", -1, -1},  // an apostrophe first
      {" abc1", -1, -1},    // no word end after the letters
  };
  for (const Case& c : cases) {
    chart(c.text);
    const int32_t rc = run("find_next_word", ptr_cell(0, ptr("chart_start")), ptr_cell(1, 0), ptr_cell(2, 0));
    EXPECT_EQ(rc, c.start < 0 ? 94 : 0) << c.text;
    if (c.start >= 0) {
      EXPECT_EQ(chars_before(1), c.start) << c.text;
      EXPECT_EQ(chars_before(2), c.end) << c.text;
    }
  }
}

TEST_F(Finders, ThePreviousWordAndThePhraseBoundaryAfterIt) {
  chart("ab cd ef");
  insert_word(ptr("chart_start"), mark_after("inp", 2));
  insert_word(mark_after("inp", 3), mark_after("inp", 5));
  auto previous = [&](const char* rule) {
    return run(rule, ptr_cell(0, 0), ptr_cell(1, 0), ptr_cell(2, mark_after("inp", 6)));
  };
  // From a position that is no word point: the word token before it.
  ASSERT_EQ(previous("find_previous_word"), 0);
  EXPECT_EQ(chars_before(0), 3);
  EXPECT_EQ(chars_before(1), 5);
  // A phrase boundary at its end: only the weaker test lets it through,
  // while no phrase is built before it.
  vdef_proj(in_, mark_after("inp", 5), stream("inton_phr"));
  EXPECT_EQ(previous("find_previous_word"), 94);
  ASSERT_EQ(previous("find_prev_word_optional_comma"), 0);
  EXPECT_EQ(chars_before(0), 3);
  EXPECT_EQ(chars_before(1), 5);
  insert_short("inton_phr", ptr("chart_start"), mark_after("inp", 2), 1);
  EXPECT_EQ(previous("find_prev_word_optional_comma"), 94);
  // No word before the first.
  EXPECT_EQ(run("find_previous_word", ptr_cell(0, 0), ptr_cell(1, 0), ptr_cell(2, mark_after("inp", 1))), 94);
}

TEST_F(Finders, TheEncliticAtAWordsEdge) {
  chart("ibm's x");
  const uint32_t limit = ptr_cell(0, ptr("chart_start"));
  uint32_t pos = ptr_cell(1, mark_after("inp", 5));
  ASSERT_EQ(run("find_enclitic_to_left", limit, pos, ptr_cell(2, 0), ptr_cell(3, 0)), 0);
  EXPECT_EQ(chars_before(1), 3);
  EXPECT_EQ(chars_before(2), 3);
  EXPECT_EQ(chars_before(3), 5);
  // The enclitic never makes up the whole stretch, and needs its mark.
  for (const char* text : {"'s x", "ibm x", "ibms x"}) {
    chart(text);
    const int end = text[0] == '\'' ? 2 : (std::string(text).find(' '));
    pos = ptr_cell(1, mark_after("inp", end));
    EXPECT_EQ(run("find_enclitic_to_left", ptr_cell(0, ptr("chart_start")), pos, ptr_cell(2, 0), ptr_cell(3, 0)), 94)
        << text;
    EXPECT_EQ(chars_before(1), end) << text;
  }
  // To the right: the enclitic and a word end after it.
  chart("x's y");
  ASSERT_EQ(run("find_enclitic_to_right", ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, 0)), 0);
  EXPECT_EQ(chars_before(1), 3);
  chart("x'sy");
  EXPECT_EQ(run("find_enclitic_to_right", ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, 0)), 94);
  // In another language the finders answer at once, changing nothing.
  set_global("language", 4);
  EXPECT_EQ(run("find_enclitic_to_right", ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, 0)), 0);
  EXPECT_EQ(chars_before(1), -1);
}

TEST_F(Finders, SeparatingATokenWhereNoWordEnds) {
  chart("ab1 c");
  EXPECT_EQ(run("separate_tokens", ptr_cell(0, mark_after("inp", 2))), 0);
  EXPECT_EQ(letters(), "ab  1 c ");
  chart("ab c");
  EXPECT_EQ(run("separate_tokens", ptr_cell(0, mark_after("inp", 2))), 94);
  EXPECT_EQ(letters(), "ab c ");
}

TEST_F(Finders, PeriodsAndMarksThatEndTheSentence) {
  struct Case {
    const char* text;
    bool ends;
    int16_t token_kind = 0;
    int16_t abbr_kind = 0;
  } cases[] = {
      {"ab.", true},             // the period and the end of the input
      {"ab? And", true},         // a mark, a blank, a capital
      {"ab?\" And", true},       // a closing quote between them
      {"ab? and", false},        // a small letter after the blank
      {"ab?' and", false},       // ... even where a later pattern would match
      {"ab.' x", true},          // a period and a closing quote before a blank
      {"ab?\". x", true},        // a mark, quotes and a period
      {"ab.  And", true},        // two blanks and no small letter
      {"ab.  and", false},       //
      {"ab.  - x", true},        // two blanks and a list dash
      {"ab. The x", true},       // a period, a blank, a capitalised word
      {"ab. Smith x", true},     //
      {"ab. THE x", false},      // two capitals
      {"ab. The x", true, 2},    // after an initial only a word that opens sentences
      {"ab. Smith x", false, 2}, //
      {"ab. Smith x", false, 0, 1},  // after a title too
      {"ab. X. y", false, 0, 1},     // a capital alone is no word
  };
  for (const Case& c : cases) {
    chart(c.text);
    set_global("token_kind", c.token_kind);
    set_global("abbr_kind", c.abbr_kind);
    EXPECT_EQ(run("end_of_sentence", ptr_cell(0, mark_after("inp", 2))), c.ends ? 0 : 94) << c.text;
  }
  // German reads no capitalised word after a period; other languages end
  // the sentence at once.
  chart("ab. The x");
  set_global("language", 4);
  EXPECT_EQ(run("end_of_sentence", ptr_cell(0, mark_after("inp", 2))), 94);
  set_global("language", 2);
  EXPECT_EQ(run("end_of_sentence", ptr_cell(0, mark_after("inp", 2))), 0);
}

TEST_F(Finders, ATrailingPeriodStaysUnlessItBelongsToTheWord) {
  // No period: the rule fails.
  chart("ab x");
  EXPECT_EQ(run_quietly("process_trailing_period", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 2)),
                  ptr_cell(2, 0)),
            94);
  // A period that ends the sentence, and one that does not (no enclitic
  // follows it), both stay.
  for (const char* text : {"ab. The x", "ab. x"}) {
    chart(text);
    EXPECT_EQ(run_quietly("process_trailing_period", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 2)),
                    ptr_cell(2, 0)),
              0)
        << text;
    EXPECT_EQ(letters(), std::string(text) + " ") << text;
  }
  // Before an enclitic (found after it, or given) the period goes, and
  // with it the position before it: the word's end moves to the
  // enclitic's end, a position the chart still holds.
  for (const bool given : {false, true}) {
    chart("ab.'s x");
    const uint32_t enclitic_end = mark_after("inp", 5);
    EXPECT_EQ(run_quietly("process_trailing_period", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 2)),
                          ptr_cell(2, given ? enclitic_end : 0)),
              0)
        << given;
    EXPECT_EQ(letters(), "ab's x ") << given;
    EXPECT_EQ(rvm::var_pointer(cells_ + 8), mark_after("inp", 4)) << given;
  }
}

}  // namespace
