// The German breaks in a stretch without punctuation, on words laid on the
// chart by hand with their categories, in one stretch bounded by
// intonation-phrase marks: which words the break search marks and with
// which priority, where the stretch is cut, and that phrase prediction
// switched off predicts nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Languages/dede61/printouts/capture.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

using Tags = std::vector<std::pair<const char*, const char*>>;

class Breaks : public dede61_test::GermanChart {
 protected:
  // The text (Windows-1252, blank-separated words) laid on the input, one
  // word token over each word with its number, category and subcategory, and the
  // stretch's two ends made phrase boundaries.
  void lay(const std::string& text, const Tags& tags) {
    // A "|" parts two words that touch: no input lies between them.
    std::string input;
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      const bool parts = i == text.size() || text[i] == ' ' || text[i] == '|';
      const int here = static_cast<int>(input.size());
      if (!parts) {
        if (spans.empty() || spans.back().second >= 0) spans.push_back({here, -1});
      } else if (!spans.empty() && spans.back().second < 0) {
        spans.back().second = here;
      }
      if (i < text.size() && text[i] != '|') input += text[i];
    }
    insert_text(ptr("chart_start"), ptr("input_end"), input.c_str());
    std::size_t w = 0;
    for (auto [from, to] : spans) {
      insert_word(mark_after("inp", from), mark_after("inp", to));
      ASSERT_LT(w, tags.size()) << text;
      tag(static_cast<int>(w), tags[w].first, tags[w].second);
      ++w;
    }
    ASSERT_EQ(w, tags.size()) << text;
    last_ = static_cast<int>(w) - 1;
    vdef_proj(in_, before_word(0), stream("inton_phr"));
    vdef_proj(in_, after_word(last_), stream("inton_phr"));
    set_ptr("sent_end", after_word(last_));
  }
  void tag(int n, const char* category, const char* subcat) {
    const uint32_t t = word_tokens()[static_cast<std::size_t>(n)];
    const rvm_stream_decl& d = streams()[stream("word")];
    const int c = rvm::field_number(manifest(), "word", "category");
    const int s = rvm::field_number(manifest(), "word", "subcat");
    ASSERT_GE(value("word", "category", category), 0) << category;
    ASSERT_GE(value("word", "subcat", subcat), 0) << subcat;
    rvm::tok_data(t)[d.field_offsets[c]] = static_cast<uint8_t>(value("word", "category", category));
    rvm::tok_data(t)[d.field_offsets[s]] = static_cast<uint8_t>(value("word", "subcat", subcat));
    // Words are numbered in order, as the word builder numbers them: the
    // word counts of the break search read the numbers.
    pvv::store<int16_t>(rvm::tok_data(t), d.field_offsets[0], static_cast<int16_t>(n + 1));
  }
  // The word tokens, in order (a stretch may hold hundreds).
  std::vector<uint32_t> word_tokens() const {
    const int sn = stream("word");
    std::vector<uint32_t> out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < 100000;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (!rvm::is_mark(n)) out.push_back(n);
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return out;
  }
  // A new started instance for the next case of a table.
  void fresh() {
    TearDown();
    SetUp();
  }
  uint32_t before_word(int n) const { return rvm::tok_left(word_tokens()[static_cast<std::size_t>(n)]); }
  uint32_t after_word(int n) const { return rvm::tok_right(word_tokens()[static_cast<std::size_t>(n)]); }

  // Each word's break priority, blank-separated.
  std::string priorities() const {
    std::string out;
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "brk_priority");
    for (uint32_t t : word_tokens())
      out += (out.empty() ? "" : " ") +
             std::to_string(rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type));
    return out;
  }
  // The words (from 1) before which the stretch was cut.
  std::vector<int> cuts() const {
    std::vector<int> out;
    for (int w = 1; w <= last_; ++w)
      if (rvm::in_stream(in_, before_word(w), stream("inton_phr"))) out.push_back(w);
    return out;
  }
  // The whole break search over the stretch, as the comma walk runs it.
  int32_t search() {
    return run_quietly("find_unpuncted_phrases", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(last_)));
  }
  // The priority one rule gives word n (its result in *rc).
  int16_t priority_of(const char* rule, int n, int32_t* rc) {
    *rc = run_quietly(rule, ptr_cell(0, before_word(n)), ptr_cell(1, after_word(n)), short_cell(2, 0));
    return cell_value(2);
  }
  int last_ = 0;
};

// Each break rule marks its word, with the priority it gives, and the rest
// of the stretch stays unmarked.
TEST_F(Breaks, EachRuleMarksTheWordBeforeWhichItsBreakGoes) {
  const struct {
    const char* text;
    Tags tags;
    const char* priorities;
  } cases[] = {
      // A verb after two noun phrases, the second a short one: a weaker
      // break.
      {"im haus der mann das buch liest seit einer stunde schon",
       {{"prep", "non"}, {"noun", "non"}, {"det", "def"}, {"noun", "non"}, {"det", "def"}, {"noun", "non"},
        {"verb", "non"}, {"prep", "non"}, {"det", "indef"}, {"noun", "non"}, {"adv", "non"}},
       "0 0 0 0 0 0 3 0 0 0 0"},
      // After a verb of thinking, a short noun phrase with its verb.
      {"ich glaube der zug kommt heute nicht mehr",
       {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "neg"}, {"adv", "non"}},
       "0 0 2 0 0 0 0 0"},
      // ... but not when the verb touches the phrase (no input between
      // them gives no context to read its ending from).
      {"ich glaube|der zug kommt heute nicht mehr",
       {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "neg"}, {"adv", "non"}},
       "0 0 0 0 0 0 0 0"},
      // A verb that takes no clause so gives none ("sah" has no ending).
      {"ich sah der zug kommt heute nicht mehr",
       {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "neg"}, {"adv", "non"}},
       "0 0 0 0 0 0 0 0"},
      // "sein" after "haben" that no modal follows.
      {"wenn er das gewusst hätte wäre er gekommen",
       {{"conj", "subord"}, {"pro", "subj"}, {"pro", "obj"}, {"verb", "non"}, {"aux", "hav"}, {"aux", "be"},
        {"pro", "subj"}, {"verb", "non"}},
       "0 0 0 0 0 2 0 0"},
      // An object pronoun after a da-word, but not after "damit".
      {"er zahlt dafür ihn selbst sehr gern",
       {{"pro", "subj"}, {"verb", "non"}, {"daword", "non"}, {"pro", "obj"}, {"adv", "non"}, {"adv", "non"},
        {"adv", "non"}},
       "0 0 0 2 0 0 0"},
      {"er kam damit ihn keiner sah heute",
       {{"pro", "subj"}, {"verb", "non"}, {"daword", "non"}, {"pro", "obj"}, {"pro", "non"}, {"verb", "non"},
        {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      // A pronoun after a noun of time that closes the fronted phrase.
      {"in dieser zeit er arbeitete sehr viel",
       {{"prep", "non"}, {"dem", "non"}, {"noun", "non"}, {"pro", "subj"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "non"}},
       "0 0 0 2 0 0 0"},
      // "außer" before a preposition, in both spellings; a longer word is
      // not it.
      {"alle kamen au\xDF" "er am montag zur arbeit",
       {{"pro2", "non"}, {"verb", "non"}, {"prep", "non"}, {"prep", "non"}, {"noun", "non"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 2 0 0 0 0"},
      {"alle kamen ausser am montag zur arbeit",
       {{"pro2", "non"}, {"verb", "non"}, {"prep", "non"}, {"prep", "non"}, {"noun", "non"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 2 0 0 0 0"},
      {"alle kamen au\xDF" "erdem am montag zur arbeit",
       {{"pro2", "non"}, {"verb", "non"}, {"prep", "non"}, {"prep", "non"}, {"noun", "non"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 0 0 0 0 0"},
      // "als auch" after a noun, unless "sowohl" stands two words before.
      {"er mag sowohl die katzen als auch die hunde",
       {{"pro", "subj"}, {"verb", "non"}, {"conj", "non"}, {"det", "def"}, {"noun", "non"}, {"conj", "non"},
        {"adv", "non"}, {"det", "def"}, {"noun", "non"}},
       "0 0 0 0 0 2 0 0 0"},
      {"er mag sowohl katzen als auch hunde sehr",
       {{"pro", "subj"}, {"verb", "non"}, {"conj", "non"}, {"noun", "non"}, {"conj", "non"}, {"adv", "non"},
        {"noun", "non"}, {"adv", "non"}},
       "0 0 0 0 0 0 0 0"},
      // Coordinating conjunctions: "sondern" always opens a phrase; two
      // noun phrases before one and a noun phrase after it a weaker break;
      // "der eine oder andere" none, but "der eine oder jener" one; words
      // of one category on both sides none, of two categories a break.
      {"er kommt nicht heute sondern morgen gern",
       {{"pro", "subj"}, {"verb", "non"}, {"adv", "neg"}, {"adv", "non"}, {"conj", "coord"}, {"adv", "non"},
        {"adv", "non"}},
       "0 0 0 0 2 0 0"},
      {"der mann die frau und der hund bellen laut",
       {{"det", "def"}, {"noun", "non"}, {"det", "def"}, {"noun", "non"}, {"conj", "coord"}, {"det", "def"},
        {"noun", "non"}, {"verb", "non"}, {"adv", "non"}},
       "0 0 0 0 3 0 0 0 0"},
      {"der mann und die frau kommen heute",
       {{"det", "def"}, {"noun", "non"}, {"conj", "coord"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"},
        {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      {"der eine oder andere kam heute mit",
       {{"det", "def"}, {"det", "indef"}, {"conj", "coord"}, {"adj", "non"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      // With an ending on andere, and with an article before it, whose
      // andere then needs one.
      {"die einen oder anderen kamen heute mit",
       {{"det", "def"}, {"det", "indef"}, {"conj", "coord"}, {"adj", "non"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      {"die einen oder die anderen kamen heute",
       {{"det", "def"}, {"det", "indef"}, {"conj", "coord"}, {"det", "def"}, {"adj", "non"}, {"verb", "non"},
        {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      {"das eine oder das andere kam heute",
       {{"det", "def"}, {"det", "indef"}, {"conj", "coord"}, {"det", "def"}, {"adj", "non"}, {"verb", "non"},
        {"adv", "non"}},
       "0 0 2 0 0 0 0"},
      {"der eine oder jener kam heute mit",
       {{"det", "def"}, {"det", "indef"}, {"conj", "coord"}, {"dem", "non"}, {"verb", "non"}, {"adv", "non"},
        {"adv", "non"}},
       "0 0 2 0 0 0 0"},
      {"er fragte wer und wann sie kam",
       {{"pro", "subj"}, {"verb", "non"}, {"wh", "non"}, {"conj", "coord"}, {"wh", "non"}, {"pro", "subj"},
        {"verb", "non"}},
       "0 0 0 0 0 0 0"},
      {"er fragte wer und ob sie kam",
       {{"pro", "subj"}, {"verb", "non"}, {"wh", "non"}, {"conj", "coord"}, {"conj", "subord"}, {"pro", "subj"},
        {"verb", "non"}},
       "0 0 0 2 0 0 0"},
      // Between pronouns only "du" or a subject and an object make two
      // phrases; between auxiliaries a modal after haben or sein does.
      {"heute gehen ich und du nach hause",
       {{"adv", "non"}, {"verb", "non"}, {"pro", "subj"}, {"conj", "coord"}, {"pro", "subj"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 0 2 0 0 0"},
      {"heute gehen er und sie nach hause",
       {{"adv", "non"}, {"verb", "non"}, {"pro", "subj"}, {"conj", "coord"}, {"pro", "subj_obj"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 0 0 0 0 0"},
      {"er hat und kann heute nicht kommen",
       {{"pro", "subj"}, {"aux", "hav"}, {"conj", "coord"}, {"aux", "modal"}, {"adv", "non"}, {"adv", "neg"},
        {"verb", "non"}},
       "0 0 2 0 0 0 0"},
      {"er ist und bleibt heute gern zu hause",
       {{"pro", "subj"}, {"aux", "be"}, {"conj", "coord"}, {"aux", "be"}, {"adv", "non"}, {"adv", "non"},
        {"prep", "non"}, {"noun", "non"}},
       "0 0 0 0 0 0 0 0"},
      // After an adverbial adjective a comparative in -er goes with it,
      // another adjective not.
      {"er lief schnell oder schneller nach hause",
       {{"pro", "subj"}, {"verb", "non"}, {"adjadv", "non"}, {"conj", "coord"}, {"adj", "non"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 0 0 0 0 0"},
      {"er lief schnell oder gut nach hause",
       {{"pro", "subj"}, {"verb", "non"}, {"adjadv", "non"}, {"conj", "coord"}, {"adj", "non"}, {"prep", "non"},
        {"noun", "non"}},
       "0 0 0 2 0 0 0"},
      // "keine oder wenig", "zwei oder mehr", "zwei oder noch weniger"
      // hold together; "zwei oder sehr lange" does not.
      {"er hat keine oder wenig zeit heute",
       {{"pro", "subj"}, {"aux", "hav"}, {"det", "neg"}, {"conj", "coord"}, {"adjadv", "non"}, {"noun", "non"},
        {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      {"es dauert zwei oder mehr stunden heute",
       {{"pro", "subj_obj"}, {"verb", "non"}, {"noun_adj", "num"}, {"conj", "coord"}, {"adjadv", "mehr"},
        {"noun", "non"}, {"adv", "non"}},
       "0 0 0 0 0 0 0"},
      {"es dauert zwei oder noch weniger tage",
       {{"pro", "subj_obj"}, {"verb", "non"}, {"noun_adj", "num"}, {"conj", "coord"}, {"adv", "non"},
        {"adj", "non"}, {"noun", "non"}},
       "0 0 0 0 0 0 0"},
      {"es dauert zwei oder sehr lange tage",
       {{"pro", "subj_obj"}, {"verb", "non"}, {"noun_adj", "num"}, {"conj", "coord"}, {"adv", "non"},
        {"adj", "non"}, {"noun", "non"}},
       "0 0 0 2 0 0 0"},
      // "und" after a number holds a second amount to it: a number, knapp
      // or etwa before one, ein halb; anything else after it a break.
      {"es kostet zwanzig und knapp drei\xdfig euro",
       {{"pro", "subj_obj"}, {"verb", "non"}, {"noun_adj", "num"}, {"conj", "coord"}, {"adv", "non"},
        {"noun_adj", "num"}, {"noun", "non"}},
       "0 0 0 0 0 0 0"},
      {"er kam zwei und ein halb tage sp\xe4t",
       {{"pro", "subj"}, {"verb", "non"}, {"noun_adj", "num"}, {"conj", "coord"}, {"det", "indef"},
        {"adj", "non"}, {"noun", "non"}, {"adv", "non"}},
       "0 0 0 0 0 0 0 0"},
      {"es kostet zwanzig und sehr viel geld",
       {{"pro", "subj_obj"}, {"verb", "non"}, {"noun_adj", "num"}, {"conj", "coord"}, {"adv", "non"},
        {"adj", "non"}, {"noun", "non"}},
       "0 0 0 2 0 0 0"},
      // The last word of the stretch a coordinating conjunction, or only a
      // subordinator after it: an obligatory break.
      {"sie kam gestern abend nach hause und",
       {{"pro", "subj"}, {"verb", "non"}, {"adv", "non"}, {"noun", "non"}, {"prep", "non"}, {"noun", "non"},
        {"conj", "coord"}},
       "0 0 0 0 0 0 1"},
      {"sie kam gestern abend nach hause und wenn",
       {{"pro", "subj"}, {"verb", "non"}, {"adv", "non"}, {"noun", "non"}, {"prep", "non"}, {"noun", "non"},
        {"conj", "coord"}, {"conj", "subord"}},
       "0 0 0 0 0 0 1 0"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text, c.tags);
    run_quietly("mark_potential_phrase_breaks", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(last_)),
                short_cell(2, 0));
    EXPECT_EQ(priorities(), c.priorities) << c.text;
  }
}

// A question word after the conjunction makes the break obligatory only
// when the stretch ends with it and the sentence goes on.
TEST_F(Breaks, AQuestionWordAfterAConjunctionEndingTheStretchButNotTheSentence) {
  const Tags tags = {{"pro", "subj"}, {"verb", "non"}, {"adv", "non"}, {"conj", "coord"}, {"wh", "non"}};
  for (bool sentence_goes_on : {true, false}) {
    fresh();
    lay("er fragte dann und wann", tags);
    if (sentence_goes_on) set_ptr("sent_end", 0);
    int32_t rc = 0;
    const int16_t p = priority_of("find_ger_obligatory_phrase", 3, &rc);
    EXPECT_EQ(rc, sentence_goes_on ? 0 : 94);
    EXPECT_EQ(p, sentence_goes_on ? 1 : 0);
    // Nothing obligatory before any other word.
    for (int n : {1, 2, 4}) {
      priority_of("find_ger_obligatory_phrase", n, &rc);
      EXPECT_EQ(rc, 94) << n;
    }
  }
}

// The gate: no potential break before a word of the group before it, nor
// with fewer than two words on either side; and a rule that claims a word
// without a break ends the search.
TEST_F(Breaks, NoPotentialBreakBeforeGroupWordsOrNearTheStretchEnds) {
  const char* const excluded[] = {"adj", "adv", "adjadv", "adj_verb", "daword", "noun", "noun_adj", "postpos"};
  for (const char* category : excluded) {
    fresh();
    // A category that a rule would break before otherwise: a verb after
    // two noun phrases.
    lay("im haus der mann das buch liest seit einer stunde",
        {{"prep", "non"}, {"noun", "non"}, {"det", "def"}, {"noun", "non"}, {"det", "def"}, {"noun", "non"},
         {category, "non"}, {"prep", "non"}, {"det", "indef"}, {"noun", "non"}});
    int32_t rc = 0;
    EXPECT_EQ(priority_of("find_ger_potential_phrase", 6, &rc), 0) << category;
    EXPECT_EQ(rc, 94) << category;
  }
  fresh();
  lay("ich glaube der zug kommt",
      {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"}});
  int32_t rc = 0;
  EXPECT_EQ(priority_of("find_ger_potential_phrase", 2, &rc), 2);
  EXPECT_EQ(rc, 0);
  for (int n : {0, 1, 3, 4}) {
    EXPECT_EQ(priority_of("find_ger_potential_phrase", n, &rc), 0) << n;
    EXPECT_EQ(rc, 94) << n;
  }
  // An object pronoun after a word other than a da-word is claimed
  // without a break: the pronoun rule that would break after a noun of
  // time is not asked.
  fresh();
  lay("in dieser zeit ihn sah keiner mehr",
      {{"prep", "non"}, {"dem", "non"}, {"noun", "non"}, {"pro", "obj"}, {"verb", "non"}, {"pro", "non"},
       {"adv", "non"}});
  EXPECT_EQ(priority_of("find_ger_potential_phrase", 3, &rc), 0);
  EXPECT_EQ(rc, 0);
}

// A thirty-word sentence without commas is cut before a noun phrase after a
// verb of thinking, before a verb after two noun phrases, before a
// coordinating conjunction and before "außer": where its breaks are
// strongest and both sides keep their words; each piece but the last is
// closed as a phrase at its last word.
TEST_F(Breaks, AThirtyWordSentenceIsCutAtItsBreaks) {
  lay("ich glaube der zug kommt heute nicht mehr weil im haus der mann das buch liest seit einer stunde "
      "schon und alle kamen ausser am montag zur arbeit in die stadt",
      {{"pro", "subj"},   {"verb", "non"}, {"det", "def"},    {"noun", "non"},   {"verb", "non"},
       {"adv", "non"},    {"adv", "neg"},  {"adv", "non"},    {"conj", "subord"}, {"prep", "non"},
       {"noun", "non"},   {"det", "def"},  {"noun", "non"},   {"det", "def"},    {"noun", "non"},
       {"verb", "non"},   {"prep", "non"}, {"det", "indef"},  {"noun", "non"},   {"adv", "non"},
       {"conj", "coord"}, {"pro2", "non"}, {"verb", "non"},   {"prep", "non"},   {"prep", "non"},
       {"noun", "non"},   {"prep", "non"}, {"noun", "non"},   {"prep", "non"},   {"det", "def"},
       {"noun", "non"}});
  ASSERT_EQ(search(), 0);
  EXPECT_EQ(priorities(), "0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 3 0 0 0 0 2 0 0 2 0 0 0 0 0 0 0");
  EXPECT_EQ(cuts(), (std::vector<int>{2, 15, 20, 23}));
  // The piece before each cut ends at its last word.
  for (int w : cuts()) EXPECT_TRUE(rvm::in_stream(in_, after_word(w - 1), stream("inton_phr"))) << w;
}

// Hundreds of words without punctuation: the search ends within the step
// limit, and every piece holds words.
TEST_F(Breaks, HundredsOfWordsEndWithinTheStepLimitAndMakeNoEmptyPhrase) {
  std::string text;
  Tags tags;
  const Tags round = {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"},
                      {"adv", "non"},  {"prep", "non"}, {"noun", "non"}};
  const char* const words[] = {"ich", "glaube", "der", "zug", "kommt", "heute", "in", "berlin"};
  for (int k = 0; k < 60; ++k)
    for (int i = 0; i < 8; ++i) {
      text += (text.empty() ? "" : " ") + std::string(words[i]);
      tags.push_back(round[static_cast<std::size_t>(i)]);
    }
  lay(text, tags);
  ASSERT_EQ(search(), 0);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  const std::vector<int> cut = cuts();
  EXPECT_GT(cut.size(), 20u);
  for (std::size_t k = 1; k < cut.size(); ++k) EXPECT_GT(cut[k], cut[k - 1]);
}

// With phrase prediction off the search does nothing.
TEST_F(Breaks, PhrasePredictionOffPredictsNoBreak) {
  lay("ich glaube der zug kommt heute nicht mehr",
      {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"}, {"adv", "non"},
       {"adv", "neg"}, {"adv", "non"}});
  set_global("phrase_prediction", 0);
  EXPECT_EQ(search(), 94);
  EXPECT_EQ(priorities(), "0 0 0 0 0 0 0 0");
  EXPECT_TRUE(cuts().empty());
  set_global("phrase_prediction", 1);
  EXPECT_EQ(search(), 0);
  EXPECT_EQ(cuts(), std::vector<int>{2});
}

// A predicted phrase is closed at the end of its last word and at the
// break, with two pause marks before the break when it has a pause and
// none without; the capture hears of it, at the break with its type, only
// when its token was inserted.
TEST_F(Breaks, APredictedPhraseIsClosedAndReportedOnlyWhenInserted) {
  for (int16_t pause : {int16_t{150}, int16_t{0}}) {
    fresh();
    lay("ich glaube der zug kommt",
        {{"pro", "subj"}, {"verb", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"}});
    set_global("phrase_pause", pause);
    kavro61_german_capture_word words[2] = {};
    kavro61_german_capture_phrase phrases[2] = {};
    kavro61_german_capture c{words, 0, 2, 0, phrases, 0, 2, 1};
    kavro61_german_capture_scope(&c);
    const uint32_t last = after_word(1), at = before_word(2);
    EXPECT_EQ(run_quietly("insert_unpuncted_phrase", ptr_cell(0, before_word(0)), ptr_cell(1, at)), 0);
    kavro61_german_capture_scope(nullptr);
    EXPECT_TRUE(rvm::in_stream(in_, last, stream("inton_phr")));
    EXPECT_TRUE(rvm::in_stream(in_, at, stream("inton_phr")));
    // (the input ends with its sentinel, a blank)
    EXPECT_EQ(letters(), pause != 0 ? "ich glaube   der zug kommt " : "ich glaube der zug kommt ");
    const bool inserted = !chart_tokens("inton_phr").empty();
    ASSERT_EQ(c.phrase_count, inserted ? 1u : 0u);
    // The capture keeps a break where the word after it begins.
    if (inserted) {
      EXPECT_EQ(phrases[0].position, at);
    }
  }
}

}  // namespace
