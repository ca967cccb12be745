// The construction handlers of the phrase-stress walk, over phrases laid
// on the chart by hand and over sentences read from text: pairs of
// phrases that differ only in what the handler looks at, the word that
// takes the nucleus (level 5) and its accent value.
#include "tests/Engine/Languages/enus61/stress/stress_fixture.h"

namespace {

using enus61_test::HandPhrase;
using enus61_test::HandWord;

class Constructions : public enus61_test::StressChart {
 protected:
  void fresh() {
    TearDown();
    SetUp();
  }
  struct Case {
    const char* what;
    HandPhrase phrase;
    std::vector<int> after;
  };
  // Each phrase through the whole walk, then its levels.
  void walk(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      sentence({c.phrase});
      ASSERT_EQ(stress_phrase(), 0) << c.what;
      EXPECT_EQ(levels(), c.after) << c.what;
      fresh();
    }
  }
  // The phones laid on the chart (the hand-laid words have none of their
  // own).
  std::size_t phones() { return chart_tokens("phone").size(); }
};

const HandWord kI{"i", -1, "pro", "subj"}, kWe{"we", -1, "pro", "subj"}, kHe{"he", -2, "pro", "subj"};
const HandWord kYou{"you", -1, "pro", "subj_obj"}, kIt{"it", -2, "pro", "obj"};
const HandWord kHave{"have", -1, "aux", "hav"}, kTo{"to", -2, "prep", "inf"};

TEST_F(Constructions, HaveIsReducedAsAnAuxiliaryAndSaysFInHaveTo) {
  walk({
      {"has before a participle", {{kHe, {"has", -1, "aux", "hav"}, {"gone", 3, "verb", "ed"}}}, {-2, -2, 5}},
      {"has before an object", {{kHe, {"has", -1, "aux", "hav"}, {"cars", 3}}}, {-2, -1, 5}},
      {"has, an adverb, a participle", {{kHe, {"has", -1, "aux", "hav"}, {"often", 3, "adv"}, {"gone", 3, "verb", "ed"}}},
       {-2, -2, 3, 5}},
      {"has, a subject, a participle",
       {{{"where", -1, "wh"}, {"has", -1, "aux", "hav"}, kHe, {"gone", 3, "verb", "ed"}}, "wh?"},
       {3, -2, -2, 5}},
      {"have opening the phrase", {{kHave, kYou, {"gone", 3, "verb", "ed"}}, "?"}, {-1, -1, 5}},
      {"have before been", {{kI, kHave, {"been", -1, "aux", "be"}, {"here", 3, "adv"}}}, {-1, -2, -1, 5}},
      {"having before been", {{kI, {"having", -1, "aux", "hav"}, {"been", -1, "aux", "be"}, {"here", 3, "adv"}}},
       {-1, -1, -1, 5}},
  });
  // "I have to go", "I have two": only obligation gets the phones of have.
  sentence({{{kI, kHave, kTo, {"go", 3, "verb"}}}});
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(phones(), 3u);
  EXPECT_EQ(rvm::tok_left(chart_tokens("phone").front()), word_marks_[1].first);
  EXPECT_EQ(levels(), (std::vector<int>{-1, -1, -2, 5}));
  fresh();
  sentence({{{kI, kHave, {"two", 3, "undef", "num"}}}});
  ASSERT_EQ(stress_phrase(), 0);
  EXPECT_EQ(phones(), 0u);
  EXPECT_EQ(levels(), (std::vector<int>{-1, -1, 5}));
}

TEST_F(Constructions, ArithmeticWordsGiveTheirStressToTheNumbers) {
  const HandWord ten{"ten", 3, "undef", "num"}, five{"five", 3, "undef", "num"};
  walk({
      {"ten plus five", {{ten, {"plus", 3, "prep"}, five}}, {3, 0, 5}},
      {"ten apples five", {{ten, {"apples", 3}, five}}, {3, 3, 5}},
      {"divided by five", {{{"divided", 3, "verb", "ed"}, {"by", -2, "prep"}, five}}, {0, -2, 5}},
      {"count up to five", {{{"count", 3, "verb"}, {"up", 3, "adv"}, {"to", -2, "prep"}, five}}, {0, 0, -2, 5}},
      {"country up to five", {{{"country", 3}, {"up", 3, "adv"}, {"to", -2, "prep"}, five}}, {3, 0, -2, 5}},
  });
}

TEST_F(Constructions, AFunctionWordEndingThePhraseKeepsItsStress) {
  const HandWord where{"where", -1, "wh"}, is{"is", -2, "aux", "be"}, are{"are", -2, "aux", "be"};
  walk({
      // The auxiliary of a question before its weak pronoun.
      {"where is he", {{where, is, kHe}, "wh?"}, {3, 5, -2}},
      {"where is tom", {{where, is, {"tom", 3}}, "wh?"}, {3, -2, 5}},
      {"how much is it", {{{"how", -1, "wh"}, {"much", 0, "quant"}, is, kIt}, "wh?"}, {3, 0, 5, -2}},
      // A doubly reduced final be gets part of its stress back, no more.
      {"the dog is", {{{"the", -2, "det", "def"}, {"dog", 3}, is}}, {-2, 5, -1}},
      // be after an infinitive marker after a noun.
      {"a way to be", {{{"a", -2, "det", "indef"}, {"way", 3}, {"to", -2, "prep", "inf"}, {"be", -2, "aux", "be"}}},
       {-2, 3, -2, 5}},
      // have after its subject after a quantifier.
      {"all I have", {{{"take", 3, "verb"}, {"all", 3, "quant"}, kI, kHave}}, {3, 3, -1, 5}},
      // be after its subject.
      {"who you are", {{kI, {"know", 3, "verb"}, {"who", -1, "wh", "subj"}, kYou, are}}, {-1, 3, -1, -1, 5}},
      {"who you saw", {{kI, {"know", 3, "verb"}, {"who", -1, "wh", "subj"}, kYou, {"saw", 3, "verb"}}},
       {-1, 3, -1, -1, 5}},
      // have before a left-out verb.
      {"we have to", {{kWe, kHave, kTo}}, {-1, 5, 0}},
      {"we have two", {{kWe, kHave, {"two", 3, "undef", "num"}}}, {-1, -1, 5}},
      {"I couldn't have", {{kI, {"couldn't", -1, "aux", "modal", "none", "negat"}, kHave}}, {-1, -1, 5}},
      // The pronoun, or the word before it.
      {"what about you", {{{"what", -1, "wh"}, {"about", -1, "prep"}, {"you", -1, "pro", "obj"}}, "wh?"}, {3, -1, 5}},
      {"what about it", {{{"what", -1, "wh"}, {"about", -1, "prep"}, kIt}, "wh?"}, {3, 5, -2}},
      {"you and me", {{kYou, {"and", -2, "conj", "coord"}, {"me", -2, "pro", "obj"}}}, {3, -2, 5}},
      {"it was i", {{kIt, {"was", -2, "aux", "be"}, {"i", -2, "pro", "subj"}}}, {-2, -2, 5}},
      {"was it i", {{{"was", -2, "aux", "be"}, kIt, {"i", -2, "pro", "subj"}}, "?"}, {-2, -2, 5}},
  });
}

// Called as the particle test and the time-word rule call it: the
// preposition between the marks, the next word in the neighbour pointers.
TEST_F(Constructions, AReducedPrepositionKeepsAFullVowelWhereNothingFollowsIt) {
  struct Prep {
    const char* what;
    std::vector<HandWord> words;  // the preposition is the last but one or the last
    int prep;
    int level;
  };
  const HandWord looking{"looking", 3, "verb", "ing"}, at{"at", -2, "prep"};
  const Prep cases[] = {
      {"stranded at the end", {kYou, looking, at}, 2, 0},
      {"before a noun", {kYou, looking, at, {"tom", 3}}, 2, -2},
      {"before it", {kYou, looking, {"to", -2, "prep"}, kIt}, 2, -1},
      {"joined by a hyphen", {{"hand-", 3}, {"in", -2, "prep"}}, 1, 0},
      {"as ending the phrase", {{"same", 3, "adj"}, {"as", -2, "conj", "as"}}, 1, -1},
      {"as inside the phrase", {{"same", 3, "adj"}, {"as", -2, "conj", "as"}, {"tom", 3}}, 1, -2},
      {"a stranded outside", {{"one", 3}, {"outside", -2, "prep"}}, 1, 3},
      {"a stranded from", {{"one", 3}, {"from", -2, "prep"}}, 1, -1},
  };
  for (const Prep& c : cases) {
    sentence({{c.words}});
    const auto [start, end] = word_marks_[c.prep];
    const std::size_t next = static_cast<std::size_t>(c.prep) + 1;
    set_ptr("next_word_start", next < word_marks_.size() ? word_marks_[next].first : ptr("null_ptr"));
    set_ptr("next_word_end", next < word_marks_.size() ? word_marks_[next].second : ptr("null_ptr"));
    EXPECT_EQ(run("handle_non_reduction_of_preps", ptr_cell(0, starts_[0]), ptr_cell(1, ends_[0]), ptr_cell(2, start),
                  ptr_cell(3, end)),
              0)
        << c.what;
    EXPECT_EQ(level(c.prep), c.level) << c.what;
    fresh();
  }
  // into after a verb of motion shares its stress, and makes it a verb.
  sentence({{{kHe, {"jump", 3, "undef"}, {"into", -2, "prep"}, {"it", -2, "pro", "obj"}}}});
  set_ptr("cur_word_start", word_marks_[2].first);
  set_ptr("next_word_start", word_marks_[3].first);
  set_ptr("next_word_end", word_marks_[3].second);
  EXPECT_EQ(run("handle_non_reduction_of_preps", ptr_cell(0, starts_[0]), ptr_cell(1, ends_[0]),
                ptr_cell(2, word_marks_[2].first), ptr_cell(3, word_marks_[2].second)),
            0);
  EXPECT_EQ(level(2), -1);
  EXPECT_EQ(name_of("word", 1, "category"), "verb");
  EXPECT_EQ(ptr("prev_word_start"), word_marks_[1].first);
}

// Sentences read from text: the nucleus and its accent value, where the
// tagging gives the words the categories the handlers read.
TEST_F(Constructions, ReadSentencesTakeTheirNucleusWhereTheConstructionPutsIt) {
  struct Read {
    const char* text;
    int nucleus;
    const char* accent;
  };
  const Read cases[] = {
      {"Where is he?", 1, "h"},
      {"I know who you are.", 4, "h"},
      {"We have to.", 1, "h"},
      {"We have two.", 2, "h"},
      {"What about you?", 2, "h"},
      // Past forms are whole words in the lexicon: the particle after one.
      {"They checked in.", 2, "h"},
      {"He came by.", 2, "h"},
      // other is the one word of its category: each other gives up the
      // stress to the verb.
      {"They love each other.", 1, "h"},
      // A comparison that ends in a modal: the subject before would, the
      // modal after any other subject.
      {"She is taller than you would.", 4, "h"},
      {"She is taller than I could.", 5, "h"},
      // one after be or have at the end: the modal, the subject or the have
      // before it.
      {"It could be one.", 1, "h"},
      {"I don't have one.", 2, "h"},
      {"You got one.", 1, "h"},
      // A weak be after have: the modal that opens the phrase; a pronoun
      // after have: the have.
      {"It could have been.", 1, "h"},
      {"We could have them.", 2, "h"},
  };
  for (const Read& c : cases) {
    read_sentence(c.text);
    ASSERT_GT(chart_tokens("word").size(), static_cast<std::size_t>(c.nucleus)) << c.text;
    for (int k = 0; k < static_cast<int>(chart_tokens("word").size()); ++k)
      EXPECT_EQ(level(k) == 5, k == c.nucleus) << c.text << ": word " << k;
    EXPECT_EQ(name_of("word", c.nucleus, "acc_valu"), c.accent) << c.text;
    fresh();
  }
}

// A currency code after an amount is read into the unit words and stays on
// the input as characters that are no letters: it makes no word of its
// own, so it cannot take the nucleus from the unit word, and the word after
// it keeps the level it has after a written-out amount.
TEST_F(Constructions, ACurrencyCodeAfterAnAmountMakesNoWord) {
  struct Read {
    const char* text;
    std::vector<std::string> words;
    int nucleus;
  };
  const std::vector<std::string> us_now = {"it", "costs", "five", "u", "s", "dollars", "now"};
  const Read cases[] = {
      {"It costs 5 USD now.", us_now, 5},
      {"It costs $5 USD now.", us_now, 5},
      {"It costs 5USD now.", us_now, 5},
      {"It costs 10 EUR now.", {"it", "costs", "ten", "euros", "now"}, 3},
      {"It is a 20 USD bill.", {"it", "is", "a", "twenty", "u", "s", "dollar", "bill"}, 7},
  };
  read_sentence("It costs five dollars now.");
  const int now_level = level(4);
  fresh();
  for (const Read& c : cases) {
    read_sentence(c.text);
    ASSERT_EQ(chart_tokens("word").size(), c.words.size()) << c.text;
    for (int k = 0; k < static_cast<int>(c.words.size()); ++k)
      EXPECT_EQ(level(k) == 5, k == c.nucleus) << c.text << ": word " << k;
    if (c.words.back() == "now") {
      EXPECT_EQ(level(static_cast<int>(c.words.size()) - 1), now_level) << c.text;
    }
    fresh();
  }
}

// up read from text is a preposition, so that the particle rule tells the
// verb's particle (stressed) from the preposition before its object.
TEST_F(Constructions, UpReadFromTextIsAParticleOrAPreposition) {
  struct Read {
    const char* text;
    int up;
    int level;
  };
  const Read cases[] = {
      {"Pick up the phone.", 1, 3},
      {"He walked up the hill.", 2, 0},
  };
  for (const Read& c : cases) {
    read_sentence(c.text);
    ASSERT_GT(chart_tokens("word").size(), static_cast<std::size_t>(c.up)) << c.text;
    EXPECT_EQ(name_of("word", c.up, "category"), "prep") << c.text;
    EXPECT_EQ(level(c.up), c.level) << c.text;
    fresh();
  }
}

// Sentences read from text: the level the construction leaves on one of
// its words (5: the nucleus).
TEST_F(Constructions, ReadSentencesLeaveTheConstructionsWordsAtTheirLevels) {
  struct Read {
    const char* text;
    int word;
    int level;
  };
  const Read cases[] = {
      // A reflexive before the particle that closes the phrase is reduced;
      // the particle after it is stressed.
      {"Pick yourself up.", 1, -1},
      {"Pick yourself up.", 2, 5},
      {"He let himself in.", 3, 5},
      // A coordinated reflexive keeps its stress.
      {"You and I myself.", 3, 5},
      // after after be, with only a pronoun after it.
      {"She is after you.", 2, 5},
      // not before a locative is reduced and the locative stressed.
      {"He is not there.", 2, -1},
      {"He is not there.", 3, 5},
      // The final be after its subject: the adjective before the subject
      // keeps the stress, the subject after a question word gives it to be.
      {"I know how tall he is.", 3, 5},
      {"I know how tall he is.", 5, -2},
      {"I know who you really are.", 5, 5},
      {"It is better as it is.", 5, 5},
      // A preposition joined by a hyphen to the word before it.
      {"It was a hand-in.", 4, 0},
      // "did it for you": the do-word before the object keeps its stress.
      {"I did it for you.", 1, 3},
      {"I did it for you.", 4, 5},
      // A final be after a subject and what opening the phrase: what takes
      // the stress, be loses it.
      {"What the man said it was, I forget.", 0, 3},
      {"What the man said it was, I forget.", 5, 0},
      // A modal ending the phrase: stressed after an indefinite pronoun, a
      // demonstrative, a coordinator or before "have been"; left weak after
      // a "-ever" word two before it.
      {"I doubt that anybody can.", 4, 5},
      {"I think that this will.", 4, 5},
      {"Help them if you want to and can.", 7, 5},
      {"They said he might have been.", 3, 5},
      {"Come and see us whenever you can.", 6, -2},
      // with after be before a final object pronoun; like after "do you"
      // gives the stress to the demonstrative, after "is not" takes it and
      // not loses it.
      {"I am with you.", 2, 5},
      {"Do you like this?", 3, 5},
      {"It is not like that.", 3, 5},
      {"It is not like that.", 2, 0},
      // A pronoun closing the phrase after like takes the stress after a
      // copula or an indefinite, and not after another verb.
      {"It looks like him.", 3, 5},
      {"Somebody like him.", 2, 5},
      {"She sings like him.", 3, -1},
      // up after walk: a verb keeps it, the noun gives it up.
      {"We walk up the hill.", 2, 3},
      {"It was a long walk up the hill.", 5, 0},
      // Locatives: "there isn't any" stresses be; out and down before the
      // locative give it their stress (down keeps a little); after a modal
      // and go the locative takes it.
      {"There isn't any.", 1, 5},
      {"They are out there.", 2, 0},
      {"They are out there.", 3, 5},
      {"It is down here.", 2, -1},
      {"It is down here.", 3, 5},
      {"Nobody can go there.", 3, 5},
      // "see you there": the verb before the object takes the stress from
      // the locative; a verb not of that kind leaves it on the locative.
      {"I will see you there.", 2, 5},
      {"I will see you there.", 4, 0},
      {"Put it there.", 2, 5},
      // Fixed pairs: the first word keeps the stress ("the Lincoln
      // administration", "the White House", "the Penn State game", "hot
      // dog" before a stressed word, "international airport"); "well" is
      // light before "done", "approximately" before a number.
      {"He served in the Lincoln administration.", 5, 0},
      {"She works in the White House.", 5, 0},
      {"We watched the Penn State game.", 4, 0},
      {"We ate at the hot dog stand.", 5, 0},
      {"We landed at the international airport.", 5, 0},
      {"The steak was well done.", 3, 0},
      {"It costs approximately ten dollars.", 2, -1},
      // A pronoun repeated after "and" and its preposition gives the
      // stress to the preposition; a different one keeps it.
      {"It was sent to him and to him.", 6, 5},
      {"It was sent to him and to him.", 7, -1},
      {"It belongs to them and to us.", 6, 5},
      // up before to or on: kept after an object, after "caught" and
      // before a closing object; lowered otherwise.
      {"Put it up on the shelf.", 2, 3},
      {"He caught up to them.", 2, 5},
      {"She looked up to him.", 2, 5},
      {"They came up to the house.", 2, 0},
      // do after the infinitive marker is stressed before a weak word and
      // left as it was after "have to"; "Do this" opening the phrase.
      {"I want to do it now.", 3, 3},
      {"You have to do the work.", 3, -1},
      {"Do this now.", 0, 3},
  };
  for (const Read& c : cases) {
    read_sentence(c.text);
    ASSERT_GT(chart_tokens("word").size(), static_cast<std::size_t>(c.word)) << c.text;
    EXPECT_EQ(level(c.word), c.level) << c.text << ": word " << c.word;
    fresh();
  }
}

// A short verb's -s form is a short verb as its base form is: weak inside
// the phrase, and after a plural demonstrative a plural noun that keeps its
// stress.
TEST_F(Constructions, AShortVerbsSFormIsTreatedAsItsBaseForm) {
  struct Read {
    const char* text;
    int word;
    int level;
    const char* category;
  };
  const Read cases[] = {
      {"It seem fine to me.", 1, 0, "verb"},
      {"It seems fine to me.", 1, 0, "verb"},
      {"Those takes were the best we had.", 1, 3, "noun"},
      {"The juice of lemons makes fine punch.", 4, 0, "noun_verb"},
  };
  for (const Read& c : cases) {
    read_sentence(c.text);
    ASSERT_GT(chart_tokens("word").size(), static_cast<std::size_t>(c.word)) << c.text;
    EXPECT_EQ(level(c.word), c.level) << c.text << ": word " << c.word;
    EXPECT_EQ(name_of("word", c.word, "category"), c.category) << c.text << ": word " << c.word;
    fresh();
  }
}

// The sentence-initial get is told by where its sentence begins, in the
// second sentence of a text as in the first.
TEST_F(Constructions, GetOpeningItsSentenceIsStressed) {
  read_sentence("Get the book.");
  ASSERT_GE(chart_tokens("word").size(), 3u);
  EXPECT_GT(level(0), 0) << "get opening the sentence";
}

TEST_F(Constructions, GetIsStressedWhereItEndsItsClause) {
  const HandWord got{"got", 0, "verb", "get"};
  walk({
      {"we got", {{kWe, got}}, {-1, 5}},
      {"he got it", {{kHe, got, kIt}}, {-2, 5, -2}},
      {"we got up", {{kWe, got, {"up", 0, "adv"}}}, {-1, 5, 0}},
      {"the dog got", {{{"the", -2, "det", "def"}, {"dog", 3}, got}}, {-2, 5, 0}},
  });
}

// Called as the walk calls it for an unstressed get form as the current
// word: which constructions stress it (and, after an adjective and to, the
// preposition after it).
TEST_F(Constructions, AnUnstressedGetIsStressedByTheConstructionsAroundIt) {
  struct Get {
    const char* what;
    std::vector<HandWord> words;
    int at;  // the get form
    std::vector<int> after;
  };
  const HandWord get{"get", 0, "verb"}, got{"got", 0, "verb"}, hard{"hard", 3, "adj"};
  const HandWord up{"up", 0, "prep"}, the{"the", -2, "det", "def"}, hill{"hill", 3};
  const Get cases[] = {
      {"hard to get", {hard, kTo, get}, 2, {3, -2, 3}},
      {"hard to get at: the preposition is stressed too", {hard, kTo, get, {"at", -2, "prep"}}, 2, {3, -2, 3, 3}},
      {"hard to get to: to stays weak", {hard, kTo, get, {"to", -2, "prep"}}, 2, {3, -2, 3, -2}},
      {"hard to get at it", {hard, kTo, get, {"at", -2, "prep"}, kIt}, 2, {3, -2, 3, 3, -2}},
      {"to get it", {{"want", 3, "verb"}, kTo, get, kIt}, 2, {3, -2, 3, -2}},
      {"a word of level 0 before and an object after", {{"dogs", 0}, get, kIt}, 1, {0, 0, -2}},
      {"get in it: a weak preposition after", {{"dogs", 3}, got, {"in", 0, "prep"}, kIt}, 1, {3, 3, 0, -2}},
      {"a stressed preposition after", {{"dogs", 3}, got, {"over", 3, "prep"}, kIt}, 1, {3, 0, 3, -2}},
      {"ending the phrase after a weak word", {{"which", -1, "wh"}, got}, 1, {-1, 3}},
      {"ending the phrase after a word of level 0", {{"dogs", 0}, got}, 1, {0, 0}},
      {"the man got up the hill", {the, {"man", 3}, got, up, the, hill}, 2, {-2, 3, 3, 0, -2, 3}},
      {"which man got up the hill: up is the hill's preposition",
       {{"which", -1, "wh"}, {"man", 3}, got, up, the, hill}, 2, {-1, 3, 0, 0, -2, 3}},
      {"which tall man got up the hill", {{"which", -1, "wh"}, {"tall", 3, "adj"}, {"man", 3}, got, up, the, hill}, 3,
       {-1, 3, 3, 0, 0, -2, 3}},
      // The relative word is sought before the noun: a noun spelled like it
      // is no relative clause.
      {"the which got up the hill", {the, {"which", 3}, got, up, the, hill}, 2, {-2, 3, 3, 0, -2, 3}},
  };
  for (const Get& c : cases) {
    sentence({{c.words}});
    const auto k = static_cast<std::size_t>(c.at);
    set_ptr("cur_word_start", word_marks_[k].first);
    set_ptr("cur_word_end", word_marks_[k].second);
    set_ptr("next_word_start", k + 1 < word_marks_.size() ? word_marks_[k + 1].first : 0);
    set_ptr("next_word_end", k + 1 < word_marks_.size() ? word_marks_[k + 1].second : 0);
    EXPECT_EQ(run("handle_get"), 0) << c.what;
    EXPECT_EQ(levels(), c.after) << c.what;
    fresh();
  }
  // Any other word is not the handler's: it fails and marks nothing.
  sentence({{{kWe, {"gut", 0, "verb"}}}});
  set_ptr("cur_word_start", word_marks_[1].first);
  set_ptr("cur_word_end", word_marks_[1].second);
  EXPECT_EQ(run("handle_get"), 94);
  EXPECT_EQ(level(1), 0);
}

// Called as the short-verb handler calls it, for the verb as the current
// word.
TEST_F(Constructions, AShortVerbAfterAModalLosesItsStressUnlessItEndsThePhrase) {
  struct Verb {
    const char* what;
    std::vector<HandWord> words;  // the verb is the third
    int level;
  };
  const HandWord can{"can", -1, "aux", "modal"}, go{"go", 3, "verb"};
  const Verb cases[] = {
      {"I can go there", {kI, can, go, {"there", 3, "adv"}}, 0},
      {"I can go", {kI, can, go}, 3},
      {"I can go with it", {kI, can, go, {"with", -2, "prep"}, kIt}, 3},
      {"to go there", {{"want", 3, "verb"}, {"to", -2, "prep", "inf"}, go, {"there", 3, "adv"}}, 0},
      {"we go home", {{"so", -1, "adv", "so"}, kWe, go, {"home", 3}}, 0},
  };
  for (const Verb& c : cases) {
    sentence({{c.words}});
    set_ptr("cur_word_start", word_marks_[2].first);
    set_ptr("cur_word_end", word_marks_[2].second);
    EXPECT_EQ(run("destress_short_verbs", ptr_cell(0, ends_[0])), 0) << c.what;
    EXPECT_EQ(level(2), c.level) << c.what;
    fresh();
  }
  // Nothing before it that leaves it unstressed: the rule fails.
  sentence({{{{"dogs", 3}, {"big", 3, "adj"}, go}}});
  set_ptr("cur_word_start", word_marks_[2].first);
  set_ptr("cur_word_end", word_marks_[2].second);
  EXPECT_EQ(run("destress_short_verbs", ptr_cell(0, ends_[0])), 94);
  EXPECT_EQ(level(2), 3);
}

// The word that licenses the destressing, and the exceptions read from it:
// the levels of the whole phrase after the rule, the verb third.
TEST_F(Constructions, AShortVerbsContextDecidesWhetherItKeepsItsStress) {
  struct Verb {
    const char* what;
    std::vector<HandWord> words;
    std::vector<int> after;
  };
  const HandWord can{"can", -1, "aux", "modal"}, have{"have", -1, "aux", "hav"}, home{"home", 3};
  const HandWord cant{"can't", -1, "aux", "modal", "none", "negat"};
  const Verb cases[] = {
      // A have between the verb and the noun that licenses it.
      {"the kids have come home", {{"kids", 3}, have, {"come", 3, "verb"}, home}, {3, -1, 0, 3}},
      // A have between the verb and its subject pronoun.
      {"we have come home", {kWe, have, {"come", 3, "verb"}, home}, {-1, -1, 0, 3}},
      // A perfect question: the participle keeps its stress, the
      // indefinite stays as it was.
      {"has anyone come yet",
       {{"has", -1, "aux", "hav"}, {"anyone", -1, "pro2"}, {"come", 3, "verb", "ed"}, {"yet", 3, "adv"}},
       {-1, -1, 3, 3}},
      // The indefinite takes the stress the verb gives up.
      {"if someone go home", {{"if", -2, "conj"}, {"someone", -1, "pro2"}, {"go", 3, "verb"}, home}, {-2, 3, 0, 3}},
      {"we do go home", {kWe, {"do", -1, "aux", "does"}, {"go", 3, "verb"}, home}, {-1, 3, 0, 3}},
      // Always, never, really and also leave the verb its stress.
      {"we always go home", {kWe, {"always", 3, "adv"}, {"go", 3, "verb"}, home}, {-1, 3, 3, 3}},
      {"we often go home", {kWe, {"often", 3, "adv"}, {"go", 3, "verb"}, home}, {-1, 3, 0, 3}},
      // A negation before home at the end of the phrase.
      {"I can't go home", {kI, cant, {"go", 3, "verb"}, home}, {-1, -1, 3, 3}},
      {"I can't go there", {kI, cant, {"go", 3, "verb"}, {"there", 3, "adv"}}, {-1, -1, 0, 3}},
      // A modal before a verb that closes its clause.
      {"dogs can make and sell", {{"dogs", 3}, can, {"make", 3, "verb"}, {"and", -2, "conj", "coord"}, {"sell", 3, "verb"}},
       {3, -1, 3, -2, 3}},
      {"dogs can make toys", {{"dogs", 3}, can, {"make", 3, "verb"}, {"toys", 3}}, {3, -1, 0, 3}},
  };
  for (const Verb& c : cases) {
    sentence({{c.words}});
    set_ptr("cur_word_start", word_marks_[2].first);
    set_ptr("cur_word_end", word_marks_[2].second);
    EXPECT_EQ(run("destress_short_verbs", ptr_cell(0, ends_[0])), 0) << c.what;
    EXPECT_EQ(levels(), c.after) << c.what;
    fresh();
  }
  // A verb of no known category is taken for a verb of either number,
  // whether or not it keeps its stress.
  for (const bool last : {false, true}) {
    std::vector<HandWord> words{kI, can, {"go", 3, "undef"}};
    if (!last) words.push_back({"there", 3, "adv"});
    sentence({{words}});
    set_ptr("cur_word_start", word_marks_[2].first);
    set_ptr("cur_word_end", word_marks_[2].second);
    EXPECT_EQ(run("destress_short_verbs", ptr_cell(0, ends_[0])), 0);
    EXPECT_EQ(level(2), last ? 3 : 0);
    EXPECT_EQ(name_of("word", 2, "category"), "verb");
    EXPECT_EQ(name_of("word", 2, "number"), "ambig");
    fresh();
  }
}

TEST_F(Constructions, AModalOrAuxiliaryIsStressedWhereItStandsForTheVerb) {
  const HandWord will{"will", -1, "aux", "modal"}, could{"could", -1, "aux", "modal"};
  const HandWord cant{"can't", -1, "aux", "modal", "none", "negat"}, dont{"don't", -1, "aux", "does", "none", "negat"};
  walk({
      {"we will", {{kWe, will}}, {-1, 5}},
      {"we will go", {{kWe, will, {"go", 3, "verb"}}}, {-1, -1, 5}},
      {"as we will", {{{"as", -2, "conj", "as"}, kWe, will}}, {-2, -1, 5}},
      {"someone will", {{{"someone", 3, "pro2", "quantif"}, will}}, {3, 5}},
      {"you could be", {{kYou, could, {"be", -1, "aux", "be"}}}, {-1, 5, -1}},
      {"I can't", {{kI, cant}}, {-1, 5}},
      {"I don't feel well", {{kI, dont, {"feel", 3, "verb"}, {"well", 3, "adv"}}}, {-1, 3, 5, 0}},
      {"I don't feel cold", {{kI, dont, {"feel", 3, "verb"}, {"cold", 3, "adj"}}}, {-1, 3, 3, 5}},
  });
}

// Called as the walk calls it for the auxiliary that ends the phrase: the
// clause it ends gives its stress to the subject, the modal or the verb,
// and the walk resumes from there; a clause it does not know is left as it
// stands.
TEST_F(Constructions, AComparisonEndingInAnAuxiliaryStressesItsSubjectModalOrVerb) {
  struct Clause {
    const char* what;
    std::vector<HandWord> words;  // the auxiliary is the last
    std::vector<int> after;       // empty: the handler fails
    int resume = -1;              // the word the walk resumes from
  };
  const HandWord taller{"taller", 3, "adj"}, than{"than", -2, "conj", "than"}, is{"is", -2, "aux", "be"};
  const HandWord would{"would", -1, "aux", "modal"}, could{"could", -1, "aux", "modal"};
  const Clause cases[] = {
      {"than he is", {kHe, is, taller, than, kHe, is}, {-2, -2, 3, -2, 3, -2}, 4},
      {"a stressed linking word loses its stress",
       {kHe, is, taller, {"than", 2, "conj", "than"}, kHe, is}, {-2, -2, 3, 0, 3, -2}, 4},
      {"more before a word that is no comparative",
       {kHe, is, {"more", 3, "quant"}, {"able", 3, "adj"}, than, kHe, is}, {-2, -2, 3, 3, -2, 3, -2}, 5},
      {"than you would", {kHe, is, taller, than, {"you", -1, "pro", "subj"}, would}, {-2, -2, 3, -2, 3, -1}, 4},
      {"than I could", {kHe, is, taller, than, kI, could}, {-2, -2, 3, -2, -1, 3}, 5},
      {"than I could with I stressed: the subject", {kHe, is, taller, than, {"i", 3, "pro", "subj"}, could},
       {-2, -2, 3, -2, 3, -1}, 4},
      {"than we thought it was: the verb carries it",
       {kHe, is, taller, than, kWe, {"thought", 3, "verb", "ed"}, kIt, is}, {-2, -2, 3, -2, -1, 3, -2, -2}, 5},
      {"a word of level 2 between the subject and the auxiliary",
       {kHe, is, taller, than, kHe, {"really", 2, "adv"}, is}, {}},
      {"nothing before the linking word", {than, kHe, is}, {}},
      {"a question word with no subject, modal or verb to stress",
       {kI, {"know", 3, "verb"}, {"where", -1, "wh"}, kHe, is}, {}},
      {"a negated auxiliary", {kHe, is, taller, than, kHe, {"isn't", -1, "aux", "be", "none", "negat"}}, {}},
  };
  for (const Clause& c : cases) {
    sentence({{c.words}});
    const auto& [start, end] = word_marks_.back();
    set_ptr("cur_word_start", start);
    set_ptr("cur_word_end", end);
    set_ptr("stress_resume_ptr", start);
    std::vector<int> before = levels();
    const int32_t result = run("handle_better_than", ptr_cell(0, ends_[0]));
    if (c.after.empty()) {
      EXPECT_EQ(result, 94) << c.what;
      EXPECT_EQ(levels(), before) << c.what;
    } else {
      EXPECT_EQ(result, 0) << c.what;
      EXPECT_EQ(levels(), c.after) << c.what;
      EXPECT_EQ(ptr("stress_resume_ptr"), word_marks_[static_cast<std::size_t>(c.resume)].first) << c.what;
    }
    fresh();
  }
}

TEST_F(Constructions, DoIsWeakBeforeItsSubjectAndStrongWhereItEndsTheClause) {
  const HandWord did{"did", -1, "aux", "does"};
  walk({
      {"did you go", {{did, kYou, {"go", 3, "verb"}}, "?"}, {0, -1, 5}},
      {"they did", {{{"they", -1, "pro", "subj"}, did}}, {-1, 5}},
      {"he really did", {{kHe, {"really", 3, "adv"}, did}}, {-2, 3, 5}},
      {"what did you say", {{{"what", -1, "wh"}, did, kYou, {"say", 3, "verb"}}, "wh?"}, {3, 0, -1, 5}},
      {"have it done", {{kHave, kIt, {"done", -1, "aux", "does"}}}, {-1, -2, 5}},
      // Before so or too the do-word is left to the degree word's rule,
      // which stresses it ("he DID so").
      {"did so", {{kHe, did, {"so", -1, "adv", "so"}}}, {-2, 5, -1}},
  });
}

// The do-word's own rule, called for it as the current word. A subject
// pronoun after it weakens it on its own; with a noun subject the question
// decides: after the question word it stays as it was, otherwise (also
// opening a yes-no question) it takes the stress.
TEST_F(Constructions, ADoWordAfterTheQuestionWordStaysAsItWas) {
  struct Do {
    const char* what;
    HandPhrase phrase;
    int at;  // the do-word
    std::vector<int> after;
  };
  const HandWord did{"did", -1, "aux", "does"}, the{"the", -2, "det", "def"}, man{"man", 3}, say{"say", 3, "verb"};
  const Do cases[] = {
      {"what did the man say", {{{"what", -1, "wh"}, did, the, man, say}, "wh?"}, 1, {-1, -1, -2, 3, 3}},
      {"did the man say", {{did, the, man, say}, "?"}, 0, {3, -2, 3, 3}},
      {"what did you say", {{{"what", -1, "wh"}, did, kYou, say}, "wh?"}, 1, {-1, 0, -1, 3}},
      {"we did say", {{kWe, did, say}}, 1, {-1, 3, 3}},
  };
  for (const Do& c : cases) {
    sentence({c.phrase});
    const auto k = static_cast<std::size_t>(c.at);
    set_ptr("cur_word_start", word_marks_[k].first);
    set_ptr("cur_word_end", word_marks_[k].second);
    EXPECT_EQ(run("handle_do_words", ptr_cell(0, starts_[0]), ptr_cell(1, ends_[0])), 0) << c.what;
    EXPECT_EQ(levels(), c.after) << c.what;
    fresh();
  }
}

TEST_F(Constructions, PronounsTakeOrGiveUpTheStressByWhatStandsAroundThem) {
  const HandWord something{"something", -1, "pro2", "quantif"};
  walk({
      {"really something", {{kIt, {"is", -2, "aux", "be"}, {"really", 3, "adv"}, something}}, {-2, -2, 3, 5}},
      {"I saw something", {{kI, {"saw", 3, "verb"}, something}}, {-1, 5, -1}},
      {"something opening the phrase", {{something, {"fell", 3, "verb"}}}, {3, 5}},
      {"he but she", {{kHe, {"but", -2, "conj", "coord"}, {"she", -1, "pro", "subj"}, {"went", 3, "verb"}}},
       {0, -2, -1, 5}},
      {"afraid of him", {{kI, {"am", -2, "aux", "be"}, {"afraid", 3, "adj"}, {"of", -2, "prep", "of"}, {"him", -1, "pro", "obj"}}},
       {-1, -2, 5, -2, 0}},
      // Not a listed adjective: the pronoun keeps its weak level.
      {"proud of him", {{kI, {"am", -2, "aux", "be"}, {"proud", 3, "adj"}, {"of", -2, "prep", "of"}, {"him", -1, "pro", "obj"}}},
       {-1, -2, 5, -2, -1}},
      {"not me", {{{"not", 3, "not", "neg"}, {"me", -1, "pro", "obj"}}}, {3, 5}},
      {"a friend of mine", {{{"a", -2, "det", "indef"}, {"friend", 3}, {"of", -2, "prep", "of"}, {"mine", 3, "pro", "nomposs"}}},
       {-2, 5, -2, 0}},
  });
}

TEST_F(Constructions, AQuantifierAtTheEndGivesItsStressToTheVerb) {
  const HandWord many{"many", 0, "quant"};
  walk({
      {"we have many", {{kWe, {"have", -1, "aux", "hav"}, many}}, {-1, 5, -1}},
      // The second word of its phrase is not its first.
      {"take many", {{{"take", 3, "verb"}, many}}, {5, -1}},
      {"we have many friends", {{kWe, {"have", -1, "aux", "hav"}, many, {"friends", 3}}}, {-1, -1, 0, 5}},
      {"thanks very much", {{{"thanks", 3}, {"very", -1, "adv"}, {"much", 0, "quant"}}}, {3, -1, 5}},
      {"all or none", {{{"all", 0, "quant"}, {"or", -2, "conj", "coord"}, {"none", 0, "quant"}}}, {3, -2, 5}},
      {"some of the boys", {{{"some", -2, "quant", "some"}, {"of", -2, "prep", "of"}, {"the", -2, "det", "def"}, {"boys", 3}}},
       {3, -1, -2, 5}},
      {"not any", {{kI, {"have", -1, "aux", "hav"}, {"not", -1, "not", "neg"}, {"any", -1, "quant", "any"}}},
       {-1, -2, -1, 5}},
  });
}

TEST_F(Constructions, ThingGivesItsStressToTheWordsThatSayWhatKind) {
  const HandWord thing{"thing", 3}, things{"things", 3};
  walk({
      {"a good thing", {{{"a", -2, "det", "indef"}, {"good", 3, "adj"}, thing}}, {-2, 5, 0}},
      {"a green thing", {{{"a", -2, "det", "indef"}, {"green", 3, "adj"}, thing}}, {-2, 3, 5}},
      {"the same thing", {{{"the", -2, "det", "def"}, {"same", 3, "adj"}, thing}}, {-2, 5, 0}},
      {"the real thing", {{{"the", -2, "det", "def"}, {"real", 3, "adj"}, thing}}, {-2, 3, 5}},
      {"this kind of thing",
       {{{"this", -1, "dem"}, {"kind", 3}, {"of", -2, "prep", "of"}, thing}},
       {5, 0, -2, 0}},
      {"such things happen", {{{"such", -1, "det", "such"}, things, {"happen", 3, "verb"}}}, {3, 0, 5}},
  });
}

TEST_F(Constructions, BothWordsOfACoordinatedPairAreStressed) {
  const HandWord and_{"and", -2, "conj", "coord"};
  walk({
      {"he and she", {{{"then", 3, "adv"}, kHe, and_, {"she", -1, "pro", "subj"}}}, {3, 3, -2, 5}},
      // The same pronoun twice is no pair; the second is stressed after "and".
      {"him and him", {{{"saw", 3, "verb"}, {"him", -1, "pro", "obj"}, and_, {"him", -1, "pro", "obj"}}}, {3, -1, -2, 5}},
      {"him and her", {{{"saw", 3, "verb"}, {"him", -1, "pro", "obj"}, and_, {"her", -1, "pro", "obj"}}}, {3, 3, -2, 5}},
      {"this and that", {{{"this", -1, "dem"}, and_, {"that", -1, "dem", "that"}}}, {3, -2, 5}},
      {"this and that one", {{{"this", -1, "dem"}, and_, {"that", -1, "dem", "that"}, {"one", 3}}}, {-1, -2, -1, 5}},
      {"he or she", {{kHe, {"or", -2, "conj", "coord"}, {"she", -1, "pro", "subj"}, {"went", 3, "verb"}}},
       {3, -2, 3, 5}},
      // but makes no pair, and the subject before it is unstressed.
      {"he but she", {{{"then", 3, "adv"}, kHe, {"but", -2, "conj", "coord"}, {"she", -1, "pro", "subj"}}},
       {3, 0, -2, 5}},
  });
}

TEST_F(Constructions, NowAndThenAndTheFrequencyAdverbsMoveTheStress) {
  const HandWord now{"now", -1, "adv"}, then{"then", -1, "adv"};
  walk({
      {"every now and then", {{{"every", 3, "quant"}, now, {"and", -2, "conj", "coord"}, then}}, {3, -1, -2, 5}},
      {"I am leaving now", {{kI, {"am", -2, "aux", "be"}, {"leaving", 3, "verb", "ing"}, now}}, {-1, -2, 5, 0}},
      {"for now", {{{"bye", 3}, {"for", -2, "prep"}, now}}, {3, 0, 5}},
      {"now what", {{now, {"what", -1, "wh"}}, "wh?"}, {-1, 5}},
      {"I always have", {{kI, {"always", 3, "adv"}, {"have", -1, "aux", "hav"}}}, {-1, 3, 5}},
      {"I often have", {{kI, {"often", 3, "adv"}, {"have", -1, "aux", "hav"}}}, {-1, 5, -1}},
      {"ever since", {{{"ever", 3, "adv"}, {"since", -2, "conj", "subord"}}}, {3, 5}},
  });
}

TEST_F(Constructions, DegreeWordsAndTheirFixedExpressions) {
  const HandWord too{"too", -1, "adv", "too"};
  walk({
      {"me too", {{{"me", -1, "pro", "obj"}, too}}, {-1, 5}},
      {"far too big", {{{"far", 3, "adv"}, too, {"big", 3, "adj"}}}, {3, 0, 5}},
      {"I can too", {{kI, {"can", -1, "aux", "modal"}, too}}, {-1, 3, 5}},
      {"and so forth", {{{"books", 3}, {"and", -2, "conj", "coord"}, {"so", -1, "adv", "so"}, {"forth", 3, "adv"}}},
       {3, -2, 5, 0}},
      {"to him at least",
       {{{"talk", 3, "verb"}, {"to", -2, "prep"}, {"him", -1, "pro", "obj"}, {"at", -2, "prep"}, {"least", 3, "adv"}}},
       {3, -2, 5, -2, 0}},
  });
}

TEST_F(Constructions, FixedExpressionsPutTheStressWhereTheyAlwaysHaveIt) {
  const HandWord a{"a", -2, "det", "indef"};
  walk({
      {"sit down please", {{{"sit", 3, "verb"}, {"down", 3, "adv"}, {"please", 3, "verb"}}}, {3, 5, 0}},
      {"if you please", {{{"if", -2, "conj"}, kYou, {"please", 3, "verb"}}}, {-2, -1, 5}},
      {"sold as is", {{{"sold", 3, "verb"}, {"as", -2, "conj", "as"}, {"is", -2, "aux", "be"}}}, {3, 0, 5}},
      {"wait a minute", {{{"wait", 3, "verb"}, a, {"minute", 3}}}, {5, -2, 0}},
      {"wait a week", {{{"wait", 3, "verb"}, a, {"week", 3}}}, {3, -2, 5}},
      {"wait a second", {{{"wait", 3, "verb"}, a, {"second", 3}}}, {5, -2, 0}},
      {"back in a second or two",
       {{{"back", 3, "adv"}, {"in", -2, "prep"}, a, {"second", 3}, {"or", -2, "conj", "coord"}, {"two", 3, "noun", "num"}}},
       {3, -2, -2, 0, -2, 5}},
  });
  // A function word closing a comma phrase before another.
  sentence({{{{"whether", -2, "conj"}, {"or", -2, "conj", "coord"}}, ",", "H"},
            {{{"not", 3, "not"}, {"soon", 3, "adv"}}, ",", "H"}});
  ASSERT_EQ(stress_phrase(0), 0);
  EXPECT_EQ(levels()[1], 5);
}

// Called as the time-adverbial handler calls it, with the word before the
// time word as the left word.
TEST_F(Constructions, ATimeWordGivesItsStressToTheAuxiliaryBeforeIt) {
  struct Time {
    const char* what;
    std::vector<HandWord> words;  // the time word is the last
    int raised;                   // the word raised to 3, or -1
  };
  const HandWord now{"now", 3, "adv"};
  const Time cases[] = {
      {"where is he now", {{"where", -1, "wh"}, {"is", -2, "aux", "be"}, kHe, now}, 1},
      {"did they today", {{"did", -1, "aux", "does"}, {"today", 3, "adv"}}, 0},
      {"didn't today", {{"didn't", -1, "aux", "does", "none", "negat"}, {"today", 3, "adv"}}, -1},
      {"is he now", {{"is", -2, "aux", "be"}, kHe, now}, -1},
  };
  for (const Time& c : cases) {
    sentence({{c.words}});
    const int last = static_cast<int>(c.words.size()) - 1;
    set_ptr("cur_word_start", word_marks_[last].first);
    set_ptr("cur_word_end", word_marks_[last].second);
    EXPECT_EQ(run("destress_time_words", ptr_cell(0, starts_[0]), ptr_cell(1, word_marks_[last - 1].first),
                  ptr_cell(2, word_marks_[last - 1].second)),
              0)
        << c.what;
    EXPECT_EQ(level(last), 0) << c.what;
    for (int k = 0; k < last; ++k) EXPECT_EQ(level(k) == 3, k == c.raised) << c.what << ": word " << k;
    // The left word handed back is the auxiliary raised.
    const int left = c.raised >= 0 ? c.raised : last - 1;
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), word_marks_[left].first) << c.what;
    fresh();
  }
}

TEST_F(Constructions, DemonstrativesTakeTheStressFromTheWordsTheyPointWith) {
  const HandWord this_{"this", -1, "dem"};
  walk({
      {"I want this one", {{kI, {"want", 3, "verb"}, this_, {"one", 0, "noun", "one"}}}, {-1, 3, 5, 0}},
      // Before of, this leaves one as it is; the final pronoun after the
      // unstressed of takes the stress.
      {"this one of them", {{this_, {"one", 0, "noun", "one"}, {"of", -2, "prep", "of"}, {"them", -1, "pro", "obj"}}},
       {-1, 0, -2, 5}},
      {"not this time", {{{"not", 3, "not", "neg"}, this_, {"time", 3}}}, {3, 5, 0}},
      {"at this time", {{{"at", -2, "prep"}, this_, {"time", 3}}}, {-2, 0, 5}},
      {"not this", {{kI, {"want", 3, "verb"}, {"not", 3, "not", "neg"}, this_}}, {-1, 3, 3, 5}},
      {"I feel that way", {{kI, {"feel", 3, "verb"}, {"that", -1, "dem", "that"}, {"way", 3}}}, {-1, 5, -1, 0}},
      {"do it that way", {{{"do", 3, "verb"}, {"that", -1, "dem", "that"}, {"way", 3}}}, {0, 5, 0}},
  });
}

TEST_F(Constructions, AStressedShortVerbKeepsItsStressWhereItCarriesTheClause) {
  const HandWord can{"can", -1, "aux", "modal"};
  walk({
      {"I can go there", {{kI, can, {"go", 3, "verb"}, {"there", 3, "adv"}}}, {-1, -1, 0, 5}},
      {"I have to go", {{kI, kHave, kTo, {"go", 3, "verb"}}}, {-1, -1, -2, 5}},
      {"come here", {{{"come", 3, "verb"}, {"here", 3, "adv"}}}, {0, 5}},
      {"make do", {{kWe, {"make", 3, "verb"}, {"do", 3, "verb"}}}, {-1, 3, 5}},
      // Unstressed words around it keep the verb; its particle follows it.
      {"I can take up the case", {{kI, can, {"take", 3, "verb"}, {"up", 0, "adv"}, {"the", -2, "det", "def"}, {"case", 3}}},
       {-1, -1, 3, 3, -2, 5}},
      {"go about", {{kI, can, {"go", 3, "verb"}, {"about", 3, "adv"}, {"it", -2, "pro", "obj"}}}, {-1, -1, 3, 5, -2}},
  });
}

TEST_F(Constructions, ATimeWordEndingItsClauseGivesUpItsStress) {
  const HandWord yesterday{"yesterday", 3, "noun"}, night{"night", 3, "noun"};
  walk({
      {"we saw a film yesterday", {{kWe, {"saw", 3, "verb"}, {"a", -2, "det", "indef"}, {"film", 3}, yesterday}},
       {-1, 3, -2, 5, 0}},
      {"he left last night", {{kHe, {"left", 3, "verb"}, {"last", 3, "adj"}, night}}, {-2, 3, 3, 5}},
      {"he left at night", {{kHe, {"left", 3, "verb"}, {"at", -2, "prep"}, night}}, {-2, 3, 0, 5}},
      // tomorrow gives its stress away, and the preposition before it keeps
      // a full vowel at level 0.
      {"wait until tomorrow", {{{"wait", 3, "verb"}, {"until", -2, "prep"}, {"tomorrow", 3, "noun"}}}, {5, 0, 0}},
      {"one day we left", {{{"one", 3, "adj", "one"}, {"day", 3}, kWe, {"left", 3, "verb"}}}, {3, 0, -1, 5}},
      // A time phrase after a longer clause gives up both its words.
      {"we will go there some day",
       {{kWe, {"will", -2, "aux", "modal"}, {"go", 3, "verb"}, {"there", 3, "there"}, {"some", 3, "quant", "some"},
         {"day", 3}}},
       {-1, -2, 0, 5, 0, 0}},
      // times after a count gives way to it, after many it keeps its stress,
      // and so it does after "there will be".
      {"I ran five times", {{kI, {"ran", 3, "verb", "ed"}, {"five", 3, "noun", "num"}, {"times", 3}}}, {-1, 3, 5, 0}},
      {"we met many times", {{kWe, {"met", 3, "verb", "ed"}, {"many", 3, "quant"}, {"times", 3}}}, {-1, 3, 3, 5}},
      {"there will be times",
       {{{"there", -1, "there"}, {"will", -2, "aux", "modal"}, {"be", -1, "aux", "be"}, {"times", 3}}},
       {-1, -2, -1, 5}},
  });
}

}  // namespace
