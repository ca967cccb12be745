// The phrase-stress pass over phrases laid on the chart by hand: which word
// takes the nuclear accent in statements, questions and lists, the levels
// around an emphasised or user-stressed nucleus, its accent value, the
// phrases without a nuclear tone, the walk's reach, and the primitives.
#include "tests/Engine/Languages/enus61/stress/stress_fixture.h"

namespace {

using enus61_test::HandPhrase;
using enus61_test::HandWord;

class PhraseStress : public enus61_test::StressChart {
 protected:
  void fresh() {
    TearDown();
    SetUp();
  }
  // One phrase of nouns at the given levels.
  void nouns(const std::vector<int>& at, const char* tone = "H", const char* type = ".") {
    static const char* const names[] = {"ant", "bee", "cat", "dog", "eel", "fox", "gnu", "hen"};
    HandPhrase p;
    for (std::size_t i = 0; i < at.size(); ++i) p.words.push_back(HandWord{names[i], at[i]});
    p.tone = tone;
    p.type = type;
    sentence({p});
  }
  std::string acc(int k) const { return name_of("word", k, "acc_valu"); }
};

TEST_F(PhraseStress, StatementsQuestionsAndListsTakeTheirNucleus) {
  // A statement: the last stressed word, with the falling tone's value.
  sentence({{{{"yesterday", 3, "adv"},
              {"the", -2, "det", "def"},
              {"old", 3, "adj"},
              {"dog", 3},
              {"chased", 3, "verb", "ed"},
              {"a", -2, "det", "indef"},
              {"cat", 3}},
             ".",
             "L"}});
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(levels(), (std::vector<int>{3, -2, 3, 3, 3, -2, 5}));
  EXPECT_EQ(acc(6), "l");
  // A noun before a verb and more words, not among the phrase's first
  // three, is a place for a minor break.
  EXPECT_EQ(get("word", 3, "brk_priority"), 20);
  EXPECT_EQ(get("word", 2, "brk_priority"), 0);
  fresh();
  // The third word of its phrase is no place for one.
  sentence({{{{"big", 3, "adj"}, {"old", 3, "adj"}, {"dogs", 3}, {"chased", 3, "verb", "ed"}, {"cats", 3}}, ".", "L"}});
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(get("word", 2, "brk_priority"), 0);
  EXPECT_EQ(level(4), 5);
  fresh();

  // A question: the stressed word before the nucleus loses its stress.
  sentence({{{{"is", -2, "aux", "be"}, {"the", -2, "det", "def"}, {"dog", 3}, {"barking", 3, "verb", "ing"}}, "?", "H"}});
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(levels(), (std::vector<int>{-2, -2, 0, 5}));
  EXPECT_EQ(acc(3), "h");
  fresh();

  // A list: every comma phrase has a nucleus of its own.
  sentence({{{{"red", 3, "adj"}, {"apples", 3}}, ",", "H"},
            {{{"green", 3, "adj"}, {"pears", 3}}, ",", "H"},
            {{{"and", -2, "conj", "coord"}, {"plums", 3}}, ".", "L"}});
  for (int p = 0; p < 3; ++p) ASSERT_EQ(stress_phrase(p), 0);
  EXPECT_EQ(levels(), (std::vector<int>{3, 5, 3, 5, -2, 5}));
  EXPECT_EQ(acc(1), "h");
  EXPECT_EQ(acc(3), "h");
  EXPECT_EQ(acc(5), "l");
}

TEST_F(PhraseStress, AMinorBreakFollowsANounBeforeAClauseOrAVerbBeforeItsPreposition) {
  struct Case {
    const char* what;
    std::vector<HandWord> words;  // the fourth is the word asked about
    int result;
  };
  const HandWord x{"ab", 3, "other"}, dog{"dog", 3}, home{"home", 3}, it{"it", 0, "pro", "obj"};
  const HandWord will{"will", 0, "aux", "modal"}, go{"go", 3, "verb"}, at{"at", 0, "prep"};
  const Case cases[] = {
      {"a noun, adverbs, a verb and more", {x, x, x, dog, {"often", 3, "adv"}, go, home}, 0},
      {"a noun and a verb that ends the phrase", {x, x, x, dog, go}, 94},
      {"a noun, an auxiliary and two more", {x, x, x, dog, will, go, home}, 0},
      {"a noun, an auxiliary and one more", {x, x, x, dog, will, go}, 94},
      {"a subject's verb before its preposition",
       {x, {"we", 0, "pro", "subj"}, {"often", 3, "adv"}, {"looked", 3, "verb"}, at, it}, 0},
      {"a noun's verb before its preposition", {x, {"dogs", 3}, {"often", 3, "adv"}, {"looked", 3, "verb"}, at, it}, 94},
      {"a noun before a noun phrase", {x, x, x, dog, {"the", -2, "det"}, {"big", 3, "adj"}, {"cat", 3}}, 0},
      {"a noun before determiners alone", {x, x, x, dog, {"the", -2, "det"}, {"big", 3, "adj"}}, 94},
  };
  for (const Case& c : cases) {
    sentence({{c.words}});
    EXPECT_EQ(run("is_minor_phrase_break", ptr_cell(0, word_marks_[3].first), ptr_cell(1, word_marks_[3].second)), c.result)
        << c.what;
    fresh();
  }
}

TEST_F(PhraseStress, TheFirstPassThatFindsAWordPlacesTheNucleus) {
  struct Case {
    std::vector<int> before, after;
  };
  const Case cases[] = {
      {{3, 0, 3}, {3, 0, 5}},    // the rightmost stressed word
      {{3, 0, -1}, {5, 0, -1}},  // however far left it is
      {{7, 3}, {7, 3}},          // an emphasised word stays the nucleus
      {{-1, 0, -1}, {-1, 5, -1}},  // no stressed word: the rightmost at 0
      {{-1, -2}, {-1, 5}},       // all below 0: the rightmost word
  };
  for (const Case& c : cases) {
    nouns(c.before);
    ASSERT_EQ(stress_phrase(), 0);
    EXPECT_EQ(levels(), c.after) << ::testing::PrintToString(c.before);
    fresh();
  }
  // Words the user stressed, none above 0: no nucleus, and no tone.
  sentence({{{{"ant", 0, "noun", "non", "str"}, {"bee", -1, "noun", "non", "str"}}, ".", "H"}});
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(levels(), (std::vector<int>{0, -1}));
  EXPECT_EQ(name_of("inton_phr", 0, "nuc_tone"), "none");
}

TEST_F(PhraseStress, AnEmphasisedNucleusLowersTheWordsBeforeIt) {
  struct Case {
    std::vector<int> before, after;
  };
  const Case cases[] = {
      {{3, 6}, {0, 6}},              // the stressed word before it
      {{3, 0, 6}, {0, 0, 6}},        // or the one before an unstressed one
      {{6, 3, 3, 7}, {6, 0, 0, 7}},  // above 6: back to a word at 5 or more
      {{3, 3, 3, 7}, {3, 0, 0, 7}},  // or to the phrase's first word, which keeps its level
  };
  for (const Case& c : cases) {
    nouns(c.before);
    ASSERT_EQ(stress_phrase(), 0);
    EXPECT_EQ(levels(), c.after) << ::testing::PrintToString(c.before);
    fresh();
  }
}

TEST_F(PhraseStress, AfterAUserStressedNucleusOnlyUserStressedWordsKeepTheirStress) {
  sentence({{{{"ant", 5, "noun", "non", "str"},
              {"bee", 3},
              {"cat", 3, "noun", "non", "str_acc"},
              {"dog", 3}},
             ".",
             "H"}});
  set("word", 2, "acc_valu", value("word", "acc_valu", "lhs"));
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(levels(), (std::vector<int>{5, 0, 3, 0}));
  EXPECT_EQ(acc(0), "h");
  EXPECT_EQ(acc(1), "undefined");
  EXPECT_EQ(acc(2), "lhs");
  EXPECT_EQ(acc(3), "undefined");
}

TEST_F(PhraseStress, TheNucleusTakesItsAccentFromTheToneUnlessTheUserGaveOne) {
  struct Case {
    const char* tone;
    const char* annot;
    const char* accent;
  };
  const Case cases[] = {
      {"LSH", "none", "lsh"}, {"HLS", "none", "hls"}, {"H", "acc", "hsl"}, {"smH", "none", "hsl"},
  };
  for (const Case& c : cases) {
    sentence({{{{"ant", 0}, {"bee", 3, "noun", "non", c.annot}}, ".", c.tone}});
    set("word", 1, "acc_valu", value("word", "acc_valu", "hsl"));
    ASSERT_EQ(stress_phrase(), 0);
    EXPECT_EQ(level(1), 5) << c.tone;
    EXPECT_EQ(acc(1), c.accent) << c.tone << " " << c.annot;
    fresh();
  }
}

TEST_F(PhraseStress, PhrasesWithoutANuclearToneOnlyLoseStress) {
  // "maybe" opening a phrase is stressed by the boundary rule whenever the
  // English word rules run: here they must not.
  struct Case {
    const char* tone;
    std::vector<HandWord> words;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"none", {{"maybe", -1}}, {0}},
      {"none", {{"ant", 3}}, {3}},
      {"noneZero", {{"ant", 3}}, {0}},
      {"noneZero", {{"ant", 3, "noun", "non", "str"}}, {3}},
      {"noneZero", {{"maybe", -1}, {"ant", 3}, {"bee", 0}}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    sentence({{c.words, ".", c.tone}});
    rvm::new_run(in_);
    ASSERT_EQ(stress_phrase(), 0);
    EXPECT_EQ(levels(), c.after) << c.tone;
    EXPECT_EQ(name_of("inton_phr", 0, "nuc_tone"), c.tone);
    fresh();
  }
  sentence({{{{"maybe", -1}, {"ant", 3}, {"bee", 0}}, ".", "H"}});
  rvm::new_run(in_);
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(level(0), 3);
}

TEST_F(PhraseStress, TheWalkVisitsEveryWordOfItsPhraseAndNoOther) {
  // Every word the walk visits is given its default reading first.
  sentence({{{{"ant", 3, "noun_adj"}, {"bee", 0, "noun_adj"}, {"cat", 3, "noun_adj"}}, ",", "H"},
            {{{"dog", 3, "noun_adj"}, {"eel", 3, "noun_adj"}}, ".", "L"}});
  ASSERT_EQ(stress_phrase(0), 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(name_of("word", k, "category"), "adj") << k;
  for (int k = 3; k < 5; ++k) EXPECT_EQ(name_of("word", k, "category"), "noun_adj") << k;
  EXPECT_EQ(levels(), (std::vector<int>{3, 0, 5, 3, 3}));
  // The word pointers are reset when the walk ends.
  EXPECT_EQ(ptr("cur_word_start"), ptr("null_ptr"));
  EXPECT_EQ(ptr("left1_word_start"), ptr("null_ptr"));
}

TEST_F(PhraseStress, EachWordIsOfferedToTheHandlersItsConditionsName) {
  // Pairs of phrases that differ only in what an entry's condition reads:
  // the handler's mark shows on the word it was offered and not on the other.
  struct Case {
    const char* what;
    std::vector<HandWord> words;
    std::vector<int> after;
  };
  const HandWord i{"i", -1, "pro", "subj"}, can{"can", -1, "aux", "modal"}, there{"there", 3, "adv"};
  const HandWord we{"we", -1, "pro", "subj"};
  const Case cases[] = {
      {"a stressed short verb after a modal goes to the short-verb handler", {i, can, {"go", 3, "verb"}, there},
       {-1, -1, 0, 5}},
      {"a stressed noun is no short verb", {i, can, {"go", 3, "noun"}, there}, {-1, -1, 3, 5}},
      {"neither before nor goes to the either-or handler",
       {{"neither", 3, "adv"}, {"tea", 3}, {"nor", -2, "conj", "coord"}, {"coffee", 3}},
       {0, 3, -2, 5}},
      {"a form of get before its particle goes to the get handler", {we, {"gotten", 0, "verb"}, {"up", 0, "adv"}},
       {-1, 5, 0}},
      {"no form of get", {we, {"gots", 0, "verb"}, {"up", 0, "adv"}}, {-1, 0, 5}},
      {"since goes to its own handler", {{"ever", 3, "adv"}, {"since", -2, "conj", "subord"}}, {3, 5}},
      {"another conjunction does not", {{"ever", 3, "adv"}, {"sinks", -2, "conj", "subord"}}, {5, -2}},
      {"a preposition goes to the particle test", {we, {"came", 3, "verb"}, {"with", -2, "prep"}}, {-1, 5, 0}},
      {"the same word as an adverb does not", {we, {"came", 3, "verb"}, {"with", -2, "adv"}}, {-1, 5, -2}},
      {"an opening both is stressed", {{"both", -1, "quant"}, {"dogs", 3}, {"ran", 3, "verb"}}, {3, 3, 5}},
      {"a user-stressed word is left alone",
       {{"both", -1, "quant", "non", "str"}, {"dogs", 3}, {"ran", 3, "verb"}},
       {-1, 3, 5}},
      {"a compound gives its stress to its first word", {{"the", -2, "det", "def"}, {"bus", 3}, {"stop", 3}}, {-2, 5, 0}},
      {"a user-stressed word ends its step before the compound test",
       {{"the", -2, "det", "def"}, {"bus", 3}, {"stop", 3, "noun", "non", "str"}},
       {-2, 3, 5}},
  };
  for (const Case& c : cases) {
    sentence({{c.words}});
    rvm::new_run(in_);
    ASSERT_EQ(stress_phrase(), 0) << c.what;
    EXPECT_EQ(levels(), c.after) << c.what;
    fresh();
  }
}

TEST_F(PhraseStress, MarkingAndLoweringLeaveUserStressedWordsAlone) {
  sentence({{{{"ant", 0}, {"bee", 3}, {"cat", 3, "noun", "non", "str"}, {"dog", 3, "noun", "non", "acc"},
              {"eel", 3, "noun", "non", "str_acc"}}}});
  auto at = [&](int k) { return ptr_cell(0, word_marks_[static_cast<std::size_t>(k)].first); };
  EXPECT_EQ(run("demote_word", at(0), short_cell(1, 0)), 94) << "nothing to lower";
  EXPECT_EQ(run("demote_word", at(1), short_cell(1, 0)), 0);
  EXPECT_EQ(run("demote_word", at(2), short_cell(1, 0)), 0);
  EXPECT_EQ(run("mark_word_stress", at(3), short_cell(1, -1)), 0);
  EXPECT_EQ(run("mark_word_stress", at(4), short_cell(1, -1)), 0);
  EXPECT_EQ(levels(), (std::vector<int>{0, 0, 3, -1, 3}));
  // No word there: nothing changes, and both succeed.
  EXPECT_EQ(run("mark_word_stress", ptr_cell(0, ptr("null_ptr")), short_cell(1, 0)), 0);
  EXPECT_EQ(run("demote_word", ptr_cell(0, ptr("null_ptr")), short_cell(1, 0)), 0);
}

TEST_F(PhraseStress, TheRootEndsBeforeTheCliticsAndOneSuffix) {
  struct Case {
    const char* word;
    std::vector<std::pair<const char*, int>> morphs;  // name or clitic, letters
    int root_letters;
  };
  const Case cases[] = {
      {"walks'd", {{"root", 4}, {"suf", 1}, {"clitic", 2}}, 4},
      {"walkers", {{"root", 4}, {"suf", 2}, {"suf", 1}}, 6},
      {"walk", {{"root", 4}}, 4},
  };
  for (const Case& c : cases) {
    sentence({{{{c.word, 3}}}});
    int at = 0, i = 0;
    for (const auto& [kind, n] : c.morphs) {
      const bool clitic = std::string(kind) == "clitic";
      insert_short("morph", mark_after("inp", at), mark_after("inp", at + n),
                   static_cast<int16_t>(value("morph", "name", clitic ? "suf" : kind)));
      if (clitic) set("morph", i, "type", value("morph", "type", "clitic"));
      at += n;
      ++i;
    }
    ASSERT_EQ(run("find_root", ptr_cell(0, ptr("null_ptr")), ptr_cell(1, ends_[0])), 0) << c.word;
    EXPECT_EQ(rvm::var_pointer(cells_), mark_after("inp", c.root_letters)) << c.word;
    fresh();
  }
  // A word end that is no boundary of the morph stream: the root end stays.
  sentence({{{{"walk", 3}, {"on", 0}}}});
  ASSERT_EQ(run("find_root", ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, word_marks_[0].second)), 0);
  EXPECT_EQ(rvm::var_pointer(cells_), mark_after("inp", 1));
}

TEST_F(PhraseStress, NeighboursAreFoundInsideTheCurrentWordsPhraseOnly) {
  sentence({{{{"ant"}, {"bee"}, {"cat"}, {"dog"}}, ",", "H"}, {{{"eel"}, {"fox"}}, ".", "L"}});
  auto current = [&](int k) {
    set_ptr("cur_word_start", word_marks_[static_cast<std::size_t>(k)].first);
    set_ptr("cur_word_end", word_marks_[static_cast<std::size_t>(k)].second);
  };
  auto start_of = [&](int k) { return word_marks_[static_cast<std::size_t>(k)].first; };
  auto end_of = [&](int k) { return word_marks_[static_cast<std::size_t>(k)].second; };
  const uint32_t none = ptr("null_ptr");
  current(2);
  ASSERT_EQ(run("set_adjacent_word_ptrs", short_cell(0, 5), short_cell(1, 5)), 0);
  EXPECT_EQ(ptr("prev_word_start"), start_of(1));
  EXPECT_EQ(ptr("prev_word_end"), end_of(1));
  EXPECT_EQ(ptr("prev2_word_start"), start_of(0));
  EXPECT_EQ(ptr("prev3_word_start"), none);
  EXPECT_EQ(ptr("next_word_start"), start_of(3));
  EXPECT_EQ(ptr("next_word_end"), end_of(3));
  EXPECT_EQ(ptr("next2_word_start"), none) << "the phrase ends";
  // The last word of a phrase has no right neighbours, the first of the
  // next phrase no left ones.
  current(3);
  ASSERT_EQ(run("set_adjacent_word_ptrs", short_cell(0, 3), short_cell(1, 3)), 0);
  EXPECT_EQ(ptr("next_word_start"), none);
  EXPECT_EQ(ptr("next_word_end"), none);
  EXPECT_EQ(ptr("prev3_word_start"), start_of(0));
  current(4);
  ASSERT_EQ(run("set_adjacent_word_ptrs", short_cell(0, 3), short_cell(1, 3)), 0);
  EXPECT_EQ(ptr("prev_word_start"), none);
  EXPECT_EQ(ptr("prev_word_end"), none);
  EXPECT_EQ(ptr("next_word_start"), start_of(5));
  // Only the sides and levels asked for.
  current(2);
  ASSERT_EQ(run("set_adjacent_word_ptrs", short_cell(0, 1), short_cell(1, 0)), 0);
  EXPECT_EQ(ptr("prev_word_start"), start_of(1));
  EXPECT_EQ(ptr("prev2_word_start"), none);
  EXPECT_EQ(ptr("next_word_start"), none);
  ASSERT_EQ(run("init_word_ptrs"), 0);
  EXPECT_EQ(ptr("prev_word_start"), none);
  EXPECT_EQ(ptr("cur_word_start"), none);
}

}  // namespace
