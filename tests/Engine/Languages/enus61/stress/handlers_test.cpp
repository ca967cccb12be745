// The phrase-stress handlers over phrases laid on the chart by hand: pairs
// of phrases whose words are tagged alike but whose stress differs by the
// handlers (a particle against a preposition, a reflexive after a verb
// against an emphatic one, a compound against two words, a name that keeps
// its first or its last word's stress), read as the levels the walk leaves,
// the word that takes the nucleus and the nucleus's accent value.
#include "tests/Engine/Languages/enus61/stress/stress_fixture.h"

namespace {

using enus61_test::HandPhrase;
using enus61_test::HandWord;

// Table-driven checks of the whole pass: run_all records a case's spellings in words_, check lays
// the case on a new chart, runs the pass and compares levels, and capitalise uses words_ to find a
// word's letters. Handlers do not place the nucleus themselves in these tables' terms: a word left
// stressed shows as 3, or as 5 when the nucleus lands on it, so a handler's effect on one word
// often shows as a nucleus on another.
class Handlers : public enus61_test::StressChart {
 protected:
  struct Case {
    const char* what;
    std::vector<HandWord> words;
    // Compared as a whole vector, so it needs one entry for each word of the phrase, including
    // those the pass leaves unchanged.
    std::vector<int> levels;  // after the pass (5: the nucleus)
    // The members are filled by position, so a case that lists capitals has to spell out the type
    // first, even when it is the default full stop.
    const char* type = ".";
    std::vector<int> capitalised = {};  // words spelled with a capital
  };
  // ASSERT_EQ returns from this function only, so when the pass fails for one case, run_all still
  // goes on to the next.
  void check(const Case& c) {
    // The test framework has already called SetUp before the test body, so the chart is torn down
    // first and then rebuilt. That keeps marks from one case out of the next, and the framework's
    // own closing TearDown pairs with the last SetUp. The chart is left standing on return, so a
    // test can read more from it.
    TearDown();
    SetUp();
    // The tone is L for every case, whatever its type, which is why the accent expected on the
    // nucleus below is "l" even in a wh-question.
    sentence({{c.words, c.type, "L"}});
    // The capitals are written onto letters already on the chart, so this comes after the sentence
    // is laid and before the pass reads them.
    for (int k : c.capitalised) capitalise(k);
    rvm::new_run(in_);
    ASSERT_EQ(stress_phrase(), 0) << c.what;
    EXPECT_EQ(levels(), c.levels) << c.what;
    // The expected levels choose the word to ask about, so the accent is still checked at the
    // intended nucleus when the level comparison above has failed.
    for (std::size_t k = 0; k < c.levels.size(); ++k)
      if (c.levels[k] == 5) {
        EXPECT_EQ(name_of("word", static_cast<int>(k), "acc_valu"), "l") << c.what;
      }
  }
  // The word's first letter upper case, the others lower case.
  void capitalise(int k) {
    // Position of the word's first letter in the input stream: the lengths of the words before it
    // plus one position after each. In "on main street", word 1 starts at 2 + 1 = 3 and word 2 at
    // 3 + 4 + 1 = 8. The offsets hold only while words_ lists the same words, in the same order,
    // as the chart.
    int at = 0;
    for (int i = 0; i < k; ++i) at += static_cast<int>(std::string(words_[static_cast<std::size_t>(i)]).size()) + 1;
    const int n = static_cast<int>(std::string(words_[static_cast<std::size_t>(k)]).size());
    for (int i = 0; i < n; ++i) set("inp", at + i, "letcase", value("inp", "letcase", i == 0 ? "upper" : "lower"));
  }
  void run_all(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Spellings left from the previous case would shift the letter offsets that capitalise
      // computes.
      words_.clear();
      for (const HandWord& w : c.words) words_.push_back(w.text);
      check(c);
    }
  }
  // Borrowed pointers to the cases' own texts, so the cases must outlive their use here. The order
  // is that of the words in the phrase.
  std::vector<const char*> words_;
};

// Particles that start at -2 must be raised to take the nucleus, as in "put it in". Where the
// preposition stays reduced, the nucleus falls elsewhere: in "walk by it" nothing after walk is
// stressed, so walk goes from 3 to 5. The word over starts at 3 in both of its cases and shows the
// choice directly: it stays 3 after handed and drops to 0 after jumped.
TEST_F(Handlers, AParticleTakesTheStressThatAPrepositionGivesToItsObject) {
  run_all({
      {"turn it on: the verb's particle closes the phrase",
       {{"turn", 3, "verb"}, {"it", -2, "pro", "obj"}, {"on", -2, "prep"}},
       {3, -2, 5}},
      {"turn on the light: on before its object keeps its reduction",
       {{"turn", 3, "verb"}, {"on", -2, "prep"}, {"the", -2, "det", "def"}, {"light", 3}},
       {3, -2, -2, 5}},
      {"put it in",
       {{"put", 3, "verb"}, {"it", -2, "pro", "obj"}, {"in", -2, "prep"}},
       {3, -2, 5}},
      {"checked in: the lexicon keeps a past form whole, so its root is the whole word",
       {{"we", -1, "pro", "subj"}, {"checked", 3, "verb", "ed"}, {"in", -2, "prep"}},
       {-1, 3, 5}},
      {"took it in",
       {{"took", 3, "verb", "ed"}, {"it", -2, "pro", "obj"}, {"in", -2, "prep"}},
       {3, -2, 5}},
      {"came by",
       {{"we", -1, "pro", "subj"}, {"came", 3, "verb", "ed"}, {"by", -2, "prep"}},
       {-1, 3, 5}},
      {"handed over the keys: over after any form of a particle verb keeps its stress",
       {{"she", -1, "pro", "subj"}, {"handed", 3, "verb", "ed"}, {"over", 3, "prep"}, {"the", -2, "det", "def"}, {"keys", 3}},
       {-1, 3, 3, -2, 5}},
      {"jumped over the fence: over before its object loses it",
       {{"she", -1, "pro", "subj"}, {"jumped", 3, "verb", "ed"}, {"over", 3, "prep"}, {"the", -2, "det", "def"}, {"fence", 3}},
       {-1, 3, 0, -2, 5}},
      {"turn up the music: a particle verb keeps up before the article",
       {{"turn", 3, "verb"}, {"up", 0, "prep"}, {"the", -2, "det", "def"}, {"music", 3}},
       {3, 0, -2, 5}},
      {"walk up the street: after a verb of motion up is the preposition",
       {{"run", 3, "verb"}, {"up", 3, "prep"}, {"the", -2, "det", "def"}, {"street", 3}},
       {3, 0, -2, 5}},
      {"get out of here keeps out; one out of ten loses it",
       {{"get", 3, "verb"}, {"out", 3, "prep"}, {"of", -2, "prep", "of"}, {"here", 3, "adv"}},
       {3, 3, 0, 5}},
      {"one out of ten",
       {{"one", 3, "noun", "one"}, {"out", 3, "prep"}, {"of", -2, "prep", "of"}, {"ten", 3, "noun", "num"}},
       {3, 0, -2, 5}},
      {"stop by: a particle verb's by",
       {{"we", -1, "pro", "subj"}, {"stop", 3, "verb"}, {"by", -2, "prep"}},
       {-1, 3, 5}},
      {"walk by it: by before its object",
       {{"we", -1, "pro", "subj"}, {"walk", 3, "verb"}, {"by", -2, "prep"}, {"it", -2, "pro", "obj"}},
       {-1, 5, -2, -2}},
      {"what it is about",
       {{"talking", 3, "verb", "ing"}, {"about", -2, "prep"}},
       {3, 5}},
      {"a preposition before a reduced one: about to go",
       {{"is", -2, "aux", "be"}, {"about", -1, "prep"}, {"to", -2, "prep", "inf"}, {"go", 3, "verb"}},
       {-2, 3, -2, 5}},
  });
}

// Calls check directly instead of run_all because the inserted phones must be read from the chart
// before the next case replaces it.
TEST_F(Handlers, CloseByStressesByAndGivesCloseTheAdjectivesS) {
  words_ = {"stay", "close", "by"};
  check({"stay close by", {{"stay", 3, "verb"}, {"close", 3, "adj"}, {"by", -2, "prep"}}, {3, 3, 5}});
  EXPECT_EQ(phone_text(), "k l o s");
  // After a verb of its own set by is stressed too, and nothing is
  // inserted.
  words_ = {"we", "stop", "by"};
  // This check starts from a new chart, so the empty phone text below cannot be affected by the
  // phones inserted for close.
  check({"stop by", {{"we", -1, "pro", "subj"}, {"stop", 3, "verb"}, {"by", -2, "prep"}}, {-1, 3, 5}});
  EXPECT_EQ(phone_text(), "");
}

// Lowering the reflexive from 3 to -1 is what sends the nucleus back to the verb: "he hurt
// himself" ends as -1, 5, -1. With it in between, himself keeps its 3 and, as the last stressed
// word, becomes 5. A preposition between verb and reflexive does not prevent the lowering.
TEST_F(Handlers, AReflexiveAfterAVerbIsReducedAndKeepsItsStressElsewhere) {
  run_all({
      {"he hurt himself",
       {{"he", -1, "pro", "subj"}, {"hurt", 3, "verb"}, {"himself", 3, "pro", "refl"}},
       {-1, 5, -1}},
      {"he did it himself: after a pronoun the reflexive is emphatic",
       {{"he", -1, "pro", "subj"}, {"did", 3, "verb"}, {"it", -2, "pro", "obj"}, {"himself", 3, "pro", "refl"}},
       {-1, 3, -2, 5}},
      {"she talks to herself",
       {{"she", -1, "pro", "subj"}, {"talks", 3, "verb"}, {"to", -2, "prep"}, {"herself", 3, "pro", "refl"}},
       {-1, 5, -2, -1}},
      {"a modal before a preposition is used without its verb",
       {{"i", -1, "pro", "subj"}, {"can", -1, "aux", "modal"}, {"on", -2, "prep"}},
       {-1, 5, 0}},
  });
}

// Words given without a category are nouns, so "sea bird" is noun plus noun and stop or bird loses
// its 3, while an adjective before the noun leaves both stressed. Main Street and Kansas City are
// laid out alike, with the same capitals, and differ by their words alone: 5, 0 against 0, 5. In
// "fire truck's siren" the middle word drops to 0, yet the nucleus still goes to the last.
TEST_F(Handlers, CompoundsAndNamesTakeTheStressOnTheirFirstOrTheirLastWord) {
  run_all({
      {"the bus stop: a compound",
       {{"the", -2, "det", "def"}, {"bus", 3}, {"stop", 3}},
       {-2, 5, 0}},
      {"the big stop: two words",
       {{"the", -2, "det", "def"}, {"big", 3, "adj"}, {"stop", 3}},
       {-2, 3, 5}},
      {"a black bird: two words",
       {{"a", -2, "det", "indef"}, {"black", 3, "adj"}, {"bird", 3}},
       {-2, 3, 5}},
      {"a sea bird: a compound",
       {{"a", -2, "det", "indef"}, {"sea", 3}, {"bird", 3}},
       {-2, 5, 0}},
      {"the fire truck's siren: three heads, one compound",
       {{"the", -2, "det", "def"}, {"fire", 3}, {"truck's", 3}, {"siren", 3}},
       {-2, 3, 0, 5}},
      {"Main Street",
       {{"on", -2, "prep"}, {"main", 3}, {"street", 3}},
       {-2, 5, 0},
       ".",
       {1, 2}},
      {"Kansas City: the head keeps it",
       {{"in", -2, "prep"}, {"kansas", 3}, {"city", 3}},
       {-2, 0, 5},
       ".",
       {1, 2}},
      {"ice cream: both",
       {{"some", -2, "quant"}, {"ice", 3}, {"cream", 3}},
       {-2, 3, 5}},
      {"in order that: neither",
       {{"in", -2, "prep"}, {"order", 3}, {"that", 3, "conj"}, {"we", -1, "pro", "subj"}, {"go", 3, "verb"}},
       {-2, 0, 0, -1, 5}},
  });
}

// Where and how stand in otherwise identical questions, so the rise from -1 to 3 for where comes
// from the word itself. Several cases show a word giving up its stress to a neighbour: neither,
// doctor and named go from 3 to 0, and "each other" loses both, which moves the nucleus back to
// like.
TEST_F(Handlers, WordsAtThePhrasesEdgesAndBeforeNames) {
  run_all({
      {"a wh-question's wh-word",
       {{"where", -1, "wh"}, {"is", -2, "aux", "be"}, {"the", -2, "det", "def"}, {"cat", 3}},
       {3, -2, -2, 5},
       "wh?"},
      {"how alone keeps its reduction",
       {{"how", -1, "wh"}, {"is", -2, "aux", "be"}, {"the", -2, "det", "def"}, {"cat", 3}},
       {-1, -2, -2, 5},
       "wh?"},
      {"or opening a phrase",
       {{"or", -2, "conj", "coord"}, {"blue", 3, "adj"}},
       {-1, 5}},
      {"over there",
       {{"it", -2, "pro", "subj"}, {"is", -2, "aux", "be"}, {"over", 3, "prep"}, {"there", -1, "there"}},
       {-2, -2, 0, 5}},
      {"right there",
       {{"put", 3, "verb"}, {"it", -2, "pro", "obj"}, {"right", 3, "adv"}, {"there", -1, "there"}},
       {3, -2, 3, 5}},
      {"neither ... nor: the alternatives take the stress",
       {{"neither", 3, "adv"}, {"tea", 3}, {"nor", -2, "conj", "coord"}, {"coffee", 3}},
       {0, 3, -2, 5}},
      {"each other",
       {{"they", -1, "pro", "subj"}, {"like", 3, "verb"}, {"each", 3, "quant"}, {"other", 3, "other", "indef"}},
       {-1, 5, 0, 0}},
      {"Doctor Smith: the title gives its stress to the name",
       {{"doctor", 3}, {"smith", 3}},
       {0, 5},
       ".",
       {0, 1}},
      {"a dog named Rex",
       {{"a", -2, "det", "indef"}, {"dog", 3}, {"named", 3, "verb", "ed"}, {"rex", 3}},
       {-2, 3, 0, 5},
       ".",
       {3}},
      {"just as the like-word of a phrase's end",
       {{"it", -2, "pro", "subj"}, {"is", -2, "aux", "be"}, {"just", 0, "adv"}},
       {-2, -2, 5}},
  });
}

// Like starts at -2 in all four cases, so its final level tells which reading was taken: 5 after
// be at the phrase's end, 3 when it opens the phrase as a verb, and an unchanged -2 when a verb
// comes before it, directly or with a pronoun between.
TEST_F(Handlers, LikeIsAVerbOrAPrepositionByTheWordsAroundIt) {
  run_all({
      {"what it is like: like after be at the phrase's end",
       {{"what", -1, "wh"}, {"it", -2, "pro", "subj"}, {"is", -2, "aux", "be"}, {"like", -2, "prep", "lik"}},
       {3, -2, -2, 5},
       "wh?"},
      {"looks like rain: like after a verb stays as it is",
       {{"it", -2, "pro", "subj"}, {"looks", 3, "verb"}, {"like", -2, "prep", "lik"}, {"rain", 3}},
       {-2, 3, -2, 5}},
      {"like it or not: with nothing before it like is the verb",
       {{"like", -2, "prep", "lik"}, {"cats", 3}},
       {3, 5}},
      {"do it like this: the demonstrative closing the phrase",
       {{"do", 3, "verb"}, {"it", -2, "pro", "obj"}, {"like", -2, "prep", "lik"}, {"this", -1, "dem"}},
       {3, -2, -2, 5}},
  });
}

// In "it is that" every word starts below 0, and the nucleus then goes to the rightmost word. So
// that reaches 5 from -1 without having been stressed first, unlike "that way", where it is raised
// to 3 and the nucleus falls on the final is.
TEST_F(Handlers, DemonstrativesTakeTheStressAfterSoAndAWhQuestionsBe) {
  run_all({
      {"so is this: the auxiliary is reduced, the demonstrative stressed",
       {{"so", -1, "adv", "so"}, {"is", -2, "aux", "be"}, {"this", -1, "dem"}},
       {-1, -1, 5}},
      {"what is that: the wh-question's demonstrative",
       {{"what", 3, "wh"}, {"is", -2, "aux", "be"}, {"that", -1, "dem"}},
       {3, -2, 5},
       "wh?"},
      {"it is that: after be in a statement it stays",
       {{"it", -2, "pro", "subj"}, {"is", -2, "aux", "be"}, {"that", -1, "dem"}},
       {-2, -2, 5}},
      // The final be after its subject pronoun takes the nucleus.
      {"that way: before a noun the demonstrative among unstressed words",
       {{"in", -2, "prep"}, {"that", -1, "dem"}, {"way", 0}, {"it", -2, "pro", "subj"}, {"is", -2, "aux", "be"}},
       {-2, 3, 0, -2, 5}},
  });
}

// Three outcomes are told apart. A particle is raised and takes the nucleus at 5, a stranded
// preposition rises only from -2 to 0 and leaves the nucleus to the word before it, as in "rely
// on", and in a fixed phrase the stress may go to the neighbour, as so does in "and so on".
TEST_F(Handlers, OnAndInByTheirFixedPhrasesAndTheirVerbs) {
  run_all({
      {"what is going on",
       {{"what", 3, "wh"}, {"is", -2, "aux", "be"}, {"going", 3, "verb", "ing"}, {"on", -2, "prep"}},
       {3, -2, 3, 5}},
      {"and so on: so takes it, on gives it up",
       {{"cats", 3}, {"and", -2, "conj", "coord"}, {"so", -1, "adv", "so"}, {"on", -2, "prep"}},
       {3, -2, 5, 0}},
      {"from then on",
       {{"from", -2, "prep"}, {"then", 3, "adv"}, {"on", -2, "prep"}},
       {-1, 3, 5}},
      {"we rely on: a stranded preposition keeps its full vowel",
       {{"we", -2, "pro", "subj"}, {"rely", 3, "verb"}, {"on", -2, "prep"}},
       {-2, 5, 0}},
      {"let him in: the verb two back",
       {{"let", 3, "verb"}, {"him", -2, "pro", "obj"}, {"in", -2, "prep"}},
       {3, -2, 5}},
      {"a cat in: after a noun phrase in is no particle, only stranded",
       {{"the", -2, "det", "def"}, {"cat", 3}, {"in", -2, "prep"}},
       {-2, 5, 0}},
  });
}

// Matter starts at 3 both times: after "for that" it drops to 0 and that takes the nucleus, after
// "is the" it keeps its stress and takes the nucleus itself. The two capitalised pairs are the
// counterpart of Doctor Smith, whose first word falls to 0: here the first word stays at 3.
TEST_F(Handlers, MatterAndTitlesByTheWordsBesideThem) {
  run_all({
      {"for that matter: the demonstrative takes it",
       {{"for", -2, "prep"}, {"that", -1, "dem", "that"}, {"matter", 3}},
       {-2, 5, 0}},
      {"what is the matter: after be matter stays",
       {{"what", 3, "wh"}, {"is", -2, "aux", "be"}, {"the", -2, "det", "def"}, {"matter", 3}},
       {3, -2, -2, 5},
       "wh?"},
      {"Major League: no title",
       {{"major", 3, "adj"}, {"league", 3}},
       {3, 5},
       ".",
       {0, 1}},
      {"Queen Anne: a title that keeps its stress",
       {{"queen", 3}, {"anne", 3}},
       {3, 5},
       ".",
       {0, 1}},
  });
}

// Runs one rule by itself instead of the whole pass. The result 0 means that it matched and 94
// that it failed.
TEST_F(Handlers, StateNamesOfOneWordAndOfTwo) {
  // Word indices used below: in 0, new 1, york 2, and 3, ohio 4.
  sentence({{{{"in", -2, "prep"}, {"new", 3, "adj"}, {"york", 3}, {"and", -2, "conj"}, {"ohio", 3}}}});
  // Passes the start and end of a single word, so for a name of two words the rule has to find the
  // first one to the left by itself.
  auto run_on = [&](int k) {
    const auto& [a, b] = word_marks_[static_cast<std::size_t>(k)];
    return run("state_name_leftward", ptr_cell(0, a), ptr_cell(1, b));
  };
  EXPECT_EQ(run_on(2), 0) << "york, with new before it";
  // Fails although york follows, since the rule is given the last word of a name and looks
  // leftward from there.
  EXPECT_EQ(run_on(1), 94) << "new alone";
  EXPECT_EQ(run_on(4), 0) << "ohio";
  EXPECT_EQ(run_on(3), 94) << "and";
}

// The rule is given the end of the last phrase and must find an if in the phrase before it,
// whether it opens that phrase or follows another word such as even.
TEST_F(Handlers, AConditionalClauseIsFoundBackToTheStopCharacter) {
  struct Case {
    std::vector<HandPhrase> phrases;
    // The rule's return code: 0 when an if is found, 94 when there is none.
    int32_t found;  // from the last phrase's end
  };
  const Case cases[] = {
      {{{{{"if", -2, "conj"}, {"it", -2, "pro"}, {"rains", 3, "verb"}}, ","}, {{{"then", 3, "adv"}, {"stay", 3, "verb"}}}}, 0},
      {{{{{"even", 3, "adv"}, {"if", -2, "conj"}, {"it", -2, "pro"}}, ","}, {{{"stay", 3, "verb"}}}}, 0},
      {{{{{"we", -1, "pro"}, {"stay", 3, "verb"}}, ","}, {{{"then", 3, "adv"}, {"go", 3, "verb"}}}}, 94},
  };
  for (const Case& c : cases) {
    // The chart is rebuilt before each sentence, so phrases and ends from the previous case are
    // gone when the last end is looked up.
    TearDown();
    SetUp();
    sentence(c.phrases);
    EXPECT_EQ(run("find_an_if", ptr_cell(0, ends_.back())), c.found) << c.phrases.size();
  }
  // A sentence's first phrase has no phrase before it: the search from the
  // end of none fails, and raises no rule error.
  TearDown();
  SetUp();
  sentence({{{{"then", 3, "adv"}, {"stay", 3, "verb"}}}});
  EXPECT_EQ(run("find_an_if", ptr_cell(0, ptr("null_ptr"))), 94);
  // The return code shows that the search failed; the error state is read separately to show that
  // it was an ordinary failure.
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  // The same search from the real end of the only phrase must fail in the same way as from the
  // null pointer.
  EXPECT_EQ(run("find_an_if", ptr_cell(0, ends_.back())), 94);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

}  // namespace
