// What the phrase-stress walk settles around its handlers, over phrases laid
// on the chart by hand: the default readings of subject-or-object pronouns
// and noun-or-adjective words, the phrase-final preposition and the long
// runs of unstressed words.
#include "tests/Engine/Languages/enus61/stress/stress_fixture.h"

namespace {

using enus61_test::HandPhrase;
using enus61_test::HandWord;

// Lays small hand-built phrases on the chart and checks what the stress rules leave in the word
// tokens. Each test walks a table: sentence() builds the case, defaults() or walk() runs one rule,
// the fields are read back by word index, and fresh() clears the chart for the next row. The
// helpers depend on the marks that sentence() stores in starts_, ends_ and word_marks_, so it has
// to run before them.
class Situations : public enus61_test::StressChart {
 protected:
  // Repeats the fixture's teardown and setup inside one test. sentence() addresses words by index
  // from 0 and letters by their offset from the chart's start, so tokens left from an earlier row
  // would shift both.
  void fresh() {
    TearDown();
    SetUp();
  }
  // Runs the default readings for word k of phrase 0.
  int32_t defaults(int k) {
    // The rule is passed only the start of the phrase. The word it settles is named by these two
    // globals, so both are set before the run.
    set_ptr("cur_word_start", word_marks_[static_cast<std::size_t>(k)].first);
    set_ptr("cur_word_end", word_marks_[static_cast<std::size_t>(k)].second);
    return run("assign_default_word_cats", ptr_cell(0, starts_[0]));
  }
  // The stress walk of phrase 0 alone (no nucleus).
  int32_t walk() { return run("adjust_eng_word_stress", ptr_cell(0, starts_[0]), ptr_cell(1, ends_[0])); }
};

TEST_F(Situations, SubjectOrObjectPronounsTakeAReadingFromTheirContext) {
  struct Case {
    const char* what;
    HandPhrase phrase;
    int pronoun;
    bool sentence_start;
    // 0 goes with a reading that was settled, 94 with a word left as it was; each 94 row therefore
    // expects subj_obj again.
    int result;
    const char* subcat;
  };
  const HandWord you{"you", 0, "pro", "subj_obj"};
  const Case cases[] = {
      {"after be", {{{"it", 0, "pro", "subj"}, {"was", 0, "aux", "be"}, you, {"sang", 3, "verb"}}}, 2, false, 0, "subj"},
      {"first in its sentence, though it ends the phrase", {{you}}, 0, true, 0, "subj"},
      {"after than, before a verb", {{{"taller", 3, "adj"}, {"than", 0, "conj", "than"}, you, {"are", 0, "verb"}}}, 2, false, 0, "subj"},
      {"after than, before a noun, ending no phrase",
       {{{"taller", 3, "adj"}, {"than", 0, "conj", "than"}, you, {"folk", 3}}}, 2, false, 94, "subj_obj"},
      {"after an auxiliary that opens a question", {{{"can", 0, "aux", "modal"}, you, {"go", 3, "verb"}}, "?"}, 1, false, 0, "subj"},
      {"after a contracted auxiliary opening a question",
       {{{"'ll", 0, "aux", "modal", "none", "auxil"}, you, {"go", 3, "verb"}}, "?"}, 1, false, 94, "subj_obj"},
      {"at the end of a statement", {{{"we", 0, "pro", "subj"}, {"saw", 3, "verb"}, you}}, 2, false, 0, "obj"},
      {"at the end of a question", {{{"we", 0, "pro", "subj"}, {"saw", 3, "verb"}, you}, "?"}, 2, false, 94, "subj_obj"},
  };
  for (const Case& c : cases) {
    sentence({c.phrase});
    // The mark is set for each row, to null_ptr where the word is not to count as opening its
    // sentence. In the one row that sets it, the pronoun also ends a statement, which alone would
    // give obj as in the seventh row; subj shows that the sentence start wins.
    set_ptr("sentence_start", c.sentence_start ? word_marks_[0].first : ptr("null_ptr"));
    EXPECT_EQ(defaults(c.pronoun), c.result) << c.what;
    EXPECT_EQ(name_of("word", c.pronoun, "subcat"), c.subcat) << c.what;
    fresh();
  }
  // No fresh() is needed first, as the last row ended with one. "plain" has a word after it and
  // becomes adj; "folk" is laid as a noun by default and must come back unchanged, still with
  // result 0.
  sentence({{{{"plain", 3, "noun_adj"}, {"folk", 3}}}});
  EXPECT_EQ(defaults(0), 0);
  EXPECT_EQ(name_of("word", 0, "category"), "adj");
  EXPECT_EQ(defaults(1), 0);
  EXPECT_EQ(name_of("word", 1, "category"), "noun");
}

TEST_F(Situations, APrepositionNearThePhraseEndGetsStressBack) {
  struct Case {
    const char* what;
    std::vector<HandWord> words;
    // One level per word in order. The whole list is compared, so a row also fails when a word
    // that should be left alone changes.
    std::vector<int> after;
  };
  const HandWord saw{"saw", 3, "verb"};
  // At most one word is raised in a row, from 0 to 3. "saw it with them" goes in as 3 0 0 0 and
  // comes out as 3 0 3 0, while in "gave him to them" the final pronoun takes the stress instead
  // of "to". With "care" at 3 in last place nothing is raised.
  const Case cases[] = {
      {"a preposition of the set", {saw, {"it", 0, "pro", "obj"}, {"with", 0, "prep"}, {"them", 0, "pro", "obj"}}, {3, 0, 3, 0}},
      {"object pronouns round another preposition",
       {{"gave", 3, "verb"}, {"him", 0, "pro", "obj"}, {"to", 0, "prep"}, {"them", 0, "pro", "obj"}}, {3, 0, 0, 3}},
      {"an excluded pronoun, then a preposition that never takes it",
       {{"sent", 3, "verb"}, {"it", 0, "pro", "obj"}, {"to", 0, "prep"}, {"them", 0, "pro", "obj"}}, {3, 0, 0, 0}},
      {"another preposition", {saw, {"it", 0, "pro", "obj"}, {"near", 0, "prep"}, {"the", -2, "det"}, {"one", 0, "pro"}},
       {3, 0, 3, -2, 0}},
      {"a stressed last word", {saw, {"it", 0, "pro", "obj"}, {"with", 0, "prep"}, {"care", 3}}, {3, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    sentence({{c.words}});
    ASSERT_EQ(walk(), 0) << c.what;
    EXPECT_EQ(levels(), c.after) << c.what;
    fresh();
  }
}

TEST_F(Situations, LongRunsOfUnstressedWordsGetOneStressBack) {
  struct Case {
    const char* what;
    std::vector<HandWord> words;
    std::vector<int> after;
  };
  // Every word has the same letters, so rows differ only in level, category and annotation. The
  // user-stressed word is written out in full because this helper sets no annotation.
  auto w = [](int level, const char* category = "noun") { return HandWord{"ab", level, category}; };
  // A run that reaches the phrase end needs five words, one that stops before a stressed word
  // needs six. Six zeros before a 3 raise index 4, the fifth word; five zeros before a 3 stay as
  // they are. A verb inside the run is taken in place of the last word, as the 0 3 0 0 0 row
  // shows.
  const Case cases[] = {
      {"four are too few", {w(0), w(0), w(0), w(0)}, {0, 0, 0, 0}},
      {"five at the end: the last", {w(3), w(0), w(0), w(0), w(0), w(0)}, {3, 0, 0, 0, 0, 3}},
      {"five in the middle are not enough", {w(0), w(0), w(0), w(0), w(0), w(3)}, {0, 0, 0, 0, 0, 3}},
      {"six in the middle: the fifth", {w(0), w(0), w(0), w(0), w(0), w(0), w(3)}, {0, 0, 0, 0, 3, 0, 3}},
      {"a verb in the run", {w(0), w(0, "verb"), w(0), w(0), w(0)}, {0, 3, 0, 0, 0}},
      {"below 0 nothing is raised", {w(-1), w(-1), w(-1), w(-1), w(-1)}, {-1, -1, -1, -1, -1}},
      {"the nearest to the end at 0", {w(0), w(0), w(0), w(0), w(-1)}, {0, 0, 0, 3, -1}},
      {"two runs, one each",
       {w(0), w(0), w(0), w(0), w(0), w(0), w(3), w(0), w(0), w(0), w(0), w(0)},
       {0, 0, 0, 0, 3, 0, 3, 0, 0, 0, 0, 3}},
      {"a user-stressed word keeps its level", {w(0), w(0), w(0), w(0), {"ab", 0, "noun", "non", "str"}},
       {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    sentence({{c.words}});
    ASSERT_EQ(walk(), 0) << c.what;
    EXPECT_EQ(levels(), c.after) << c.what;
    fresh();
  }
}

TEST_F(Situations, ALongPhraseIsWalkedToItsFirstWord) {
  // 150 unstressed words: every fifth takes stress back, the last the nucleus.
  std::vector<HandWord> words(150, HandWord{"ab", 0, "noun_adj"});
  sentence({{words, ".", "L"}});
  // Runs the full phrase pass and not walk(), so the nucleus is placed as well.
  ASSERT_EQ(run("adjust_words_in_phrase", ptr_cell(0, starts_[0]), ptr_cell(1, ends_[0])), 0);
  // The error state is checked apart from the return value, so an error raised on the way fails
  // the test even if the rule returned 0.
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  std::vector<int> expected(150, 0);
  // Indices 4, 9 and so on up to 149 are set to 3, thirty words in all. The next line must come
  // after this loop, since it replaces the 3 at index 149 with the nucleus level 5.
  for (std::size_t k = 4; k < 150; k += 5) expected[k] = 3;
  expected[149] = 5;
  EXPECT_EQ(levels(), expected);
  EXPECT_EQ(name_of("word", 0, "category"), "adj") << "the walk reached the first word";
}

}  // namespace
