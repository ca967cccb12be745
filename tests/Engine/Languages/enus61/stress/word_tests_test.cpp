// The word tests over words laid on the chart by hand: the same characters,
// numbers, copulas, comparatives and superlatives, verbs of one form, and
// the retagging of "one".
#include "tests/Engine/Languages/enus61/stress/stress_fixture.h"

namespace {

using enus61_test::HandPhrase;
using enus61_test::HandWord;

// Checks rules that answer a question about one word or a pair, and one that retags a word, by
// their return code: 0 for yes or done, 94 for no. Words are laid with sentence() and picked by
// index, and their start and end marks go to the rule as pointer arguments. What HandWord cannot
// express, such as letter types, morphs and number, is added to the chart after sentence() and
// before the rule runs.
class WordTests : public enus61_test::StressChart {
 protected:
  void fresh() {
    TearDown();
    SetUp();
  }
  uint32_t start_of(int k) const { return word_marks_[static_cast<std::size_t>(k)].first; }
  uint32_t end_of(int k) const { return word_marks_[static_cast<std::size_t>(k)].second; }
  int32_t test(const char* rule, int k) { return run(rule, ptr_cell(0, start_of(k)), ptr_cell(1, end_of(k))); }
  // Gives every letter of the chart its type, as the character reader does.
  void letter_types() {
    const std::string vowels = "aeiouAEIOU";
    const std::vector<int32_t> letters = names("inp");
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const std::string c = enus61::kStreamTable[stream("inp")].fields[0].value_names[letters[i]];
      // y is typed before the vowels are looked up, and whatever is no vowel, y or blank becomes
      // con. In "shyest" no letter before the ending is then a vow, and its row expects 94.
      const char* type = c == "y" ? "glid" : vowels.find(c) != std::string::npos ? "vow" : c == " " ? "undefined" : "con";
      set("inp", static_cast<int>(i), "letter_type", value("inp", "letter_type", type));
    }
  }
};

TEST_F(WordTests, SameCharactersInTheSameOrderAndNumber) {
  // "do" is the beginning of "dog" and "dogs" continues it, so the two checks against them fail a
  // comparison that stops at the end of the shorter span.
  sentence({{{{"dog"}, {"Dog"}, {"dogs"}, {"dog"}, {"do"}}}});
  auto same = [&](int a, int b) {
    return run("same_inp", ptr_cell(0, start_of(a)), ptr_cell(1, end_of(a)), ptr_cell(2, start_of(b)), ptr_cell(3, end_of(b)));
  };
  EXPECT_EQ(same(0, 3), 0);
  EXPECT_EQ(same(0, 1), 94) << "letter case counts";
  EXPECT_EQ(same(0, 4), 94) << "B shorter";
  EXPECT_EQ(same(0, 2), 94) << "B longer";
  // Both spans start and end at the same mark. They hold equal letters, namely none, yet the
  // answer must be 94.
  EXPECT_EQ(run("same_inp", ptr_cell(0, start_of(0)), ptr_cell(1, start_of(0)), ptr_cell(2, start_of(3)),
                ptr_cell(3, start_of(3))),
            94)
      << "an empty span";
}

TEST_F(WordTests, NumbersCopulasAndVerbForms) {
  // "seven" has no number tag and must be known by its letters, while "twelve" carries the tag
  // num. The singular "dozen" counts as a number; the plurals "thousands" and "dozens" do not.
  sentence({{{{"seven", 3, "noun"}, {"twelve", 3, "noun", "num"}, {"dozen", 3}, {"thousands", 3}, {"dozens", 3}}}});
  EXPECT_EQ(test("isit_number", 0), 0) << "a number word";
  EXPECT_EQ(test("isit_number", 1), 0) << "tagged a number";
  EXPECT_EQ(test("isit_number", 2), 0) << "spelled out";
  EXPECT_EQ(test("isit_number", 3), 94);
  EXPECT_EQ(test("isit_number", 4), 94);
  fresh();

  sentence({{{{"it"}, {"seem", 3, "verb"}, {"was", 0, "aux", "be"}, {"not", 0, "not", "neg"}, {"often", 3, "adv"},
              {"considered", 3, "verb", "ed"}, {"ships", 3}, {"considered", 3, "verb", "ed"}}}});
  // Both participles are a root and a suffix.
  for (int at : {22, 39}) {
    // The fixture lays no morphs, so they are added by offset. The first "considered" starts at
    // letter 22 and the second at 39; eight letters make the root "consider" and the last two the
    // suffix "ed".
    insert_short("morph", mark_after("inp", at), mark_after("inp", at + 8), static_cast<int16_t>(value("morph", "name", "root")));
    insert_short("morph", mark_after("inp", at + 8), mark_after("inp", at + 10), static_cast<int16_t>(value("morph", "name", "suf")));
  }
  EXPECT_EQ(test("is_copula_verb", 1), 0) << "a copula root";
  EXPECT_EQ(test("is_copula_verb", 5), 0) << "a participle after be, not and an adverb";
  // The same participle as at index 5, but "ships" stands between it and the words before, which
  // breaks the link back to "was".
  EXPECT_EQ(test("is_copula_verb", 7), 94) << "a noun in between";
  fresh();

  struct Case {
    HandWord a, b;
    int result;
  };
  // Every row expects 0. The last pairs non with ing, so differing subcategories alone do not make
  // the answer 94.
  const Case cases[] = {
      {{"runs", 3, "verb", "non"}, {"sings", 3, "verb", "non"}, 0},
      {{"ran", 3, "verb", "ed"}, {"sang", 3, "verb", "ed"}, 0},
      {{"run", 3, "verb", "ing"}, {"sing", 3, "verb", "ing"}, 0},
      {{"run", 3, "verb", "non"}, {"sing", 3, "verb", "ing"}, 0},  // both of no number
  };
  for (const Case& c : cases) {
    sentence({{{c.a, c.b}}});
    EXPECT_EQ(run("are_same_tense", ptr_cell(0, start_of(0)), ptr_cell(1, start_of(1))), c.result) << c.a.text;
    fresh();
  }
  sentence({{{{"runs", 3, "verb"}, {"sings", 3, "verb"}}}});
  set("word", 0, "number", value("word", "number", "sg"));
  set("word", 1, "number", value("word", "number", "sg"));
  // Only the number changes between this call and the next on the same two words: sg with sg gives
  // 0, pl with pl gives 94.
  EXPECT_EQ(run("are_same_tense", ptr_cell(0, start_of(0)), ptr_cell(1, start_of(1))), 0);
  set("word", 0, "number", value("word", "number", "pl"));
  set("word", 1, "number", value("word", "number", "pl"));
  EXPECT_EQ(run("are_same_tense", ptr_cell(0, start_of(0)), ptr_cell(1, start_of(1))), 94) << "plurals are no case";
}

TEST_F(WordTests, ComparativesAndSuperlatives) {
  struct Case {
    const char* word;
    int level;
    const char* category;
    const char* rule;
    int result;
  };
  // "taller" appears three times to separate the conditions: it passes as a stressed adjective,
  // and fails as a noun or at level 0. "water" and "honest" have the ending but are refused even
  // when tagged adj, and "er" has nothing before its ending.
  const Case cases[] = {
      {"better", 3, "adj", "is_comparative_adj", 0},  {"further", 3, "adj", "is_comparative_adj", 0},
      {"worse", 3, "adj", "is_comparative_adj", 0},   {"taller", 3, "adj", "is_comparative_adj", 0},
      {"taller", 3, "noun", "is_comparative_adj", 94}, {"taller", 0, "adj", "is_comparative_adj", 94},
      {"water", 3, "adj", "is_comparative_adj", 94},  {"er", 3, "adj", "is_comparative_adj", 94},
      {"biggest", 3, "adj", "is_superlative_adj", 0}, {"shyest", 3, "adj", "is_superlative_adj", 94},
      {"honest", 3, "adj", "is_superlative_adj", 94}, {"latest", 3, "adj", "is_superlative_adj", 0},
  };
  for (const Case& c : cases) {
    // The word under test has a neighbour on each side, which is why the rule is run on index 1.
    sentence({{{{"ab", 3}, {c.word, c.level, c.category}, {"ab", 3}}}});
    // Has to follow sentence(), as it types the letters that are on the chart at that moment.
    letter_types();
    EXPECT_EQ(test(c.rule, 1), c.result) << c.word << " " << c.category << " " << c.level;
    fresh();
  }
  // The vowel must lie in the root, not in a prefix.
  sentence({{{{"ab", 3}, {"unsst", 3, "adj"}}}});
  letter_types();
  // "unsst" covers letters 3 to 8, so the mark at 5 splits it into the prefix "un" and the root
  // "sst". The word's only vowel falls in the prefix, and the rule must answer 94.
  insert_short("morph", start_of(1), mark_after("inp", 5), static_cast<int16_t>(value("morph", "name", "pre")));
  insert_short("morph", mark_after("inp", 5), end_of(1), static_cast<int16_t>(value("morph", "name", "root")));
  EXPECT_EQ(test("is_superlative_adj", 1), 94);
}

TEST_F(WordTests, OneBecomesAnUnstressedAdjective) {
  sentence({{{{"one", 3, "pro", "one"}, {"dog", 3, "noun"}}}});
  // The rule changes the word as well as answering: pro becomes adj and level 3 drops to 0.
  EXPECT_EQ(test("convert_1_to_one", 0), 0);
  EXPECT_EQ(name_of("word", 0, "category"), "adj");
  EXPECT_EQ(level(0), 0);
  // A refusal must leave the word untouched, so category and level are read again after the 94.
  EXPECT_EQ(test("convert_1_to_one", 1), 94);
  EXPECT_EQ(name_of("word", 1, "category"), "noun");
  EXPECT_EQ(level(1), 3);
}

}  // namespace
