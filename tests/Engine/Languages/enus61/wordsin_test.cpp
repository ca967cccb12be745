// Annotations and phonetic blocks written as text into "wordsin": what the
// sentence's reading leaves in the chart and the globals, and the phonetic
// printout of the finished sentence.
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Wordsin : public enus61_test::Program {
 protected:
  void sentence(const char* text) { read_sentence(text); }
  // A field of the n-th word token.
  int32_t word_field(int n, const char* field) const {
    const int ws = stream("word");
    const rvm_stream_decl& d = enus61::kStreamTable[ws];
    const int f = rvm::field_number(enus61::manifest(), "word", field);
    int seen = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t t = rvm::right(in_, x, ws);
      if (t == 0) break;
      if (rvm::is_mark(t)) {
        x = t;
        continue;
      }
      if (seen++ == n) return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
      x = rvm::tok_right(t);
    }
    ADD_FAILURE() << "no word " << n;
    return -1;
  }
  std::string phones() const {
    std::string out;
    for (int32_t v : names("phone")) out += std::string(out.empty() ? "" : " ") + enus61::kStreamTable[stream("phone")].fields[0].value_names[v];
    return out;
  }
};

TEST_F(Wordsin, AnnotationsLeaveTheirValuesInTheGlobals) {
  struct Case {
    const char* text;
    const char* global;
    int32_t value;  // reals times 10000
    std::size_t words;
  } cases[] = {
      {"`vwpm89 Yes.", "duration_stretch", 2000000, 1},
      {"`vwpm178 Yes.", "duration_stretch", 1000000, 1},
      {"`ts2 Yes.", "spellout_mode", 2, 4},  // the whole token spelled: wye ee ess period
      {"`ts7 Yes.", "spellout_mode", 0, 6},  // refused (0 to 3): back quote tee ess seven, then yes
      {"`ty0 Yes.", "year_mode", 0, 1},
      {"`pp0 Yes.", "phr_prediction", 0, 1},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    sentence(c.text);
    const int32_t h = handle(c.global);
    const int32_t got = (static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort ? rvm::get_short(in_, h) : rvm::get_int(in_, h);
    EXPECT_EQ(got, c.value) << c.text;
    // A refused annotation is read as characters (by their names), before
    // the word after it.
    EXPECT_EQ(names("word").size(), c.words) << c.text << ": the word after the annotation is read";
  }
}

TEST_F(Wordsin, AnnotationsAndPhoneticBlocksLeaveTheirTokens) {
  struct Case {
    const char* text;
    const char* phones;  // the phone stream after normalization
    const char* pauses;  // the Ms stream
    int16_t stress;      // the stress_level of word number word (5: the nucleus of a one-word phrase)
    int word;            // -1: the last word
    int32_t tract, head_size;
    const char* printout;  // a piece of the phonetic printout, or ""
  } cases[] = {
      {"`p300 Yes.", "# #", "300", 5, 0, 0, 50, ""},
      {"`p40000 Yes.", "# # #", "32767 7233", 5, 0, 0, 50, ""},
      {"`4 Say it.", "I t #", "", 7, 0, 0, 50, ""},
      {"Say `[bEt] it.", "b E t I t #", "", 3, 0, 0, 50, "`[.1bEF]"},  // the t flaps before the next word's vowel
      {"`v3 Yes.", "#", "", 5, 0, 1, 22, ""},
      {"`vh70 Yes.", "#", "", 5, 0, 0, 70, ""},
      // No annotation of that kind: read as characters (back quote queue
      // nine), then Yes, the nucleus.
      {"`q9 Yes.", "#", "", 5, -1, 0, 50, ""},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    sentence(c.text);
    EXPECT_EQ(phones(), c.phones) << c.text;
    std::string ms;
    for (int32_t v : names("Ms")) ms += (ms.empty() ? "" : " ") + std::to_string(v);
    EXPECT_EQ(ms, c.pauses) << c.text;
    const int word = c.word >= 0 ? c.word : static_cast<int>(names("word").size()) - 1;
    EXPECT_EQ(word_field(word, "stress_level"), c.stress) << c.text;
    EXPECT_EQ(var_field("klatt_var", "klatt", "vocal_tract"), c.tract) << c.text;
    EXPECT_EQ(var_field("klatt_var", "klatt", "hed_size"), c.head_size) << c.text;
    const std::string spr = printout();
    EXPECT_NE(spr.find(c.printout), std::string::npos) << c.text << ": " << spr;
  }
}

}  // namespace

namespace {

// The text stage runs the word-level rules over windows that look two words
// ahead and the phrase-level rules one word ahead: each word's phones must
// still be inserted once, in the order of the words.
TEST_F(Wordsin, EveryWordsPhonesAreInsertedOnceWhileTheWindowsLookAhead) {
  sentence("The big dog ran to the red barn.");
  // Reading the sentence gives the function words their dictionary phones;
  // the others come from the word-level rules as the windows move on.
  EXPECT_EQ(phones(), "D x t x D x #");
  const std::string spr = printout();
  const std::string words = "`[.1bIg] `[.1dcg] `[.1rAn] `00 `[.0tx] `00 `[.0Dx] `[.1rEd] `2 `[.1barn]";
  ASSERT_GE(spr.size(), words.size()) << spr;
  EXPECT_NE(spr.find(words), std::string::npos) << spr;
  std::size_t blocks = 0;
  for (std::size_t at = spr.find("`["); at != std::string::npos; at = spr.find("`[", at + 1)) ++blocks;
  EXPECT_LE(blocks, 8u) << "eight words, no block twice: " << spr;
}

}  // namespace

namespace {

// Words whose letters made a walk of the letter rules stand still at a fence
// (the walk stepped over nothing and tried again, for ever): the sentence
// must come to its printout.
TEST_F(Wordsin, LetterWalksThatMeetAFenceEnd) {
  sentence("hieroglyph friendships.");
  const std::string spr = printout();
  // The plural's root is a dictionary word, its s cut off.
  EXPECT_NE(spr.find("`[.1frEnd.0SXps"), std::string::npos) << spr;
}

}  // namespace
