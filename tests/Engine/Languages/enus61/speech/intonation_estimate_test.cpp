// The syllable count of a phrase: syllable tokens, vowel phones of words
// without syllables, and the spelling of words without phones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_program.h"

namespace {

using namespace speech_test;

constexpr int kInpLetterType = 2;

class Estimate : public IntonationChart {
 protected:
  // A word of syllables "b a" with the given stress values.
  void syllable_word(int n) {
    const uint32_t start = last_;
    for (int i = 0; i < n; ++i) {
      const std::vector<uint32_t> m = phones({"b", "a"});
      span(kSyll, m.front(), m.back(), 1);
    }
    span(kWord, start, last_);
  }
  // A word of phones without syllables.
  void phone_word(const std::vector<std::string>& names) {
    const std::vector<uint32_t> m = phones(names);
    span(kWord, m.front(), m.back());
  }
  // A word of letters only: no phones, no syllables.
  void letter_word(const std::string& text) {
    const uint32_t start = last_;
    EXPECT_EQ(vdef_proj(in_, start, kInp), 1);
    uint32_t l = start;
    for (char ch : text) {
      const uint32_t m = mark_after(kInp, l);
      unsigned char* d = rvm::tok_data(token(kInp, l, m, static_cast<int16_t>(value(std::string("inp.name=") + ch))));
      const char* type = std::string("aeiou").find(ch) != std::string::npos ? "vow"
                         : ch == 'y' || ch == 'w'                           ? "glid"
                                                                            : "con";
      d[kInpLetterType] = static_cast<unsigned char>(value(std::string("inp.letter_type=") + type));
      l = m;
    }
    EXPECT_EQ(vdef_proj(in_, start, kPhone), 1);
    EXPECT_EQ(vdef_proj(in_, l, kPhone), 1);
    span(kWord, start, l);
    last_ = l;
  }
  int count(int16_t before = -1) {
    void* n = short_cell(2, before);
    EXPECT_EQ(run("estimate_nsylls", {pvv::ref(ptr_cell(0, first_)), pvv::ref(ptr_cell(1, last_)), pvv::ref(n)}), 0);
    return rvm::var_short(n);
  }
  void begin() { first_ = last_; }
  uint32_t first_ = 0;
};

TEST_F(Estimate, SyllablesAreCountedWhereTheWordsHaveThem) {
  begin();
  syllable_word(1);
  syllable_word(2);
  syllable_word(3);
  EXPECT_EQ(count(), 6);
  // A Mandarin run keeps the count it was given.
  set("current_language", get("lang_chinese"));
  EXPECT_EQ(count(9), 9);
  // A French run counts the vowel phones instead.
  set("current_language", get("lang_french"));
  EXPECT_EQ(count(), 6);
}

TEST_F(Estimate, AWordWithoutSyllablesCountsItsVowelPhones) {
  begin();
  phone_word({"a", "t", "i"});
  EXPECT_EQ(count(), 2);
}

TEST_F(Estimate, AWordWithoutPhonesIsCountedFromItsSpelling) {
  struct Case {
    const char* word;
    int syllables;
  };
  const Case cases[] = {
      {"hmm", 0},    {"strength", 1}, {"make", 1},  {"makes", 1}, {"table", 2},  {"tables", 2}, {"buses", 2},
      {"wanted", 2}, {"jumped", 1},   {"tied", 1},  {"boat", 1},  {"see", 1},    {"via", 2},    {"happy", 2},
      {"cause", 1},  {"people", 2},   {"poet", 1},
      // An l that starts the stretch has no letter before it to test.
      {"lemons", 2}, {"led", 1},      {"les", 1},
  };
  for (const Case& c : cases) {
    fresh();
    begin();
    letter_word(c.word);
    EXPECT_EQ(count(), c.syllables) << c.word;
  }
  // Words of a phrase add up, whatever each has.
  fresh();
  begin();
  letter_word("table");
  syllable_word(2);
  phone_word({"a", "t", "i"});
  letter_word("make");
  EXPECT_EQ(count(), 7);
}

}  // namespace
