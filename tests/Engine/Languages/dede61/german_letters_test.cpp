// German letter normalisation: the edits per letter, and the rule that
// reads a word from the chart and applies them.
#include "Engine/Languages/dede61/dede61_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Runtime/kernel_fixture.h"

namespace {

// Checks German letter normalisation at two levels. The first hands plain bytes with vowel flags
// to kavro_german_orthography and turns the returned edits back into a string. The second lays the
// word in a chart, runs kavro61_normalize_german_letters between two points of it, and reads the
// input stream back. Both write a vowel marked as a consonant in upper case, so their expected
// strings can be compared directly.
bool vowel(char c) { return std::string("aeiouy\xe4\xf6\xfc\xe9\xe0").find(c) != std::string::npos; }

// The word after its edits: deleted letters dropped, replacements put in,
// a letter marked as a consonant written in upper case.
std::string apply(const std::string& word, int32_t* changes) {
  std::vector<kavro_letter_pair> pairs;
  // Where char is signed, the cast keeps a byte such as 0xE9 at 233 instead of -23.
  for (char c : word) pairs.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(vowel(c) ? 1 : 0)});
  // Must be sized before the call, which gets only a bare pointer: one slot per letter. Deleted
  // letters keep their slot, so edits[i] belongs to word[i] throughout.
  std::vector<kavro_letter_edit> edits(word.size());
  const kavro_orthography_result r =
      kavro_german_orthography(pairs.data(), static_cast<int32_t>(pairs.size()), edits.data());
  EXPECT_EQ(r.count, static_cast<int32_t>(word.size()));
  *changes = r.changes;
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    switch (edits[i].op) {
      case kavro_edit_keep: out += word[i]; break;
      case kavro_edit_replace: out += static_cast<char>(edits[i].byte); break;
      case kavro_edit_delete: break;
      case kavro_edit_consonant: out += static_cast<char>(word[i] - 'a' + 'A'); break;
    }
  }
  return out;
}

TEST(GermanLetters, EditsPerLetter) {
  // A literal is split after a hex escape when the next letter is itself a hex digit: unsplit, the
  // escape in "fa\xe7" "ade" would also swallow a, d and e.
  const struct {
    std::string word, expected;
    int32_t changes;
  } cases[] = {
      {"grimm'sche", "grimm'sche", 0},
      {"grimm'schen", "grimm'schen", 0},
      {"grimm'schet", "grimmschet", 1},
      {"andrea's", "andreas", 1},
      {"fa\xe7" "ade", "facade", 1},
      {"quelle", "qUelle", 1},
      {"qatar", "qatar", 0},
      {"qu", "qu", 0},          // a final u stays
      {"aqud", "aqud", 0},      // no vowel after the u
      {"\x9a" "koda", "skoda", 1},
      {"c\x9c" "ur", "c\xf6ur", 1},
      {"\xe6" "ther", "\xe4ther", 1},
      {"\xe0\xe1\xe2\xe3\xe5", "aaaaa", 5},
      {"\xe8\xea\xeb\xec\xed\xee\xef", "eeeiiii", 7},
      {"\xf0\xf1\xf2\xf3\xf4\xf5\xf8", "dnooooo", 7},
      {"\xf9\xfa\xfb\xfd", "uuuy", 4},
      {"\xe9t\xe4\xf6\xfc\xdf", "\xe9t\xe4\xf6\xfc\xdf", 0},  // é, umlauts and ß stay
      {"'", "", 1},
  };
  for (const auto& c : cases) {
    int32_t changes = -1;
    EXPECT_EQ(apply(c.word, &changes), c.expected) << c.word;
    EXPECT_EQ(changes, c.changes) << c.word;
  }
}

// ---- The rule on the chart ----------------------------------------------------

using kernelfx::Kernel;
using namespace tstk;

class GermanRule : public Kernel {
 protected:
  std::vector<uint32_t> word(const std::string& t) { return letters(t); }
  // The letters of the input stream, a consonant-marked vowel in upper case.
  std::string text() {
    std::string out;
    // Walks from mark or token to whatever stands right of it in the input stream, until nothing
    // is left. Marks only move the position; tokens add a letter.
    for (uint32_t x = start_; x != 0;) {
      const uint32_t n = rvm::right(in_, x, kInp);
      if (n == 0) break;
      if (!rvm::is_mark(n)) {
        const unsigned char* d = rvm::tok_data(n);
        char c = kLetters[d[kInpName]];
        // The vowel test keeps ordinary consonants in lower case, so in "qUelle" only the u stands
        // out.
        if (d[kInpLetterType] == 2 && vowel(c)) c = static_cast<char>(c - 'a' + 'A');
        out += c;
      }
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return out;
  }
  int32_t normalize(uint32_t from, uint32_t to) {
    const uint32_t words[] = {pvv::ref(in_), var(0, rvm::kTypePointer, static_cast<int32_t>(from)),
                              var(1, rvm::kTypePointer, static_cast<int32_t>(to))};
    return kavro61_normalize_german_letters(in_, words, 3);
  }
};

TEST_P(GermanRule, WordsAreNormalizedInTheChart) {
  const struct {
    std::string word, expected;
  } cases[] = {
      {"grimm'sche", "grimm'sche"},
      {"andrea's", "andreas"},
      {"fa\xe7" "ade", "facade"},
      {"quelle", "qUelle"},
      {"qatar", "qatar"},
  };
  for (const auto& c : cases) {
    const std::vector<uint32_t> m = word(c.word);
    // Success does not mean that something changed: "qatar" returns 0 too and keeps its spelling.
    EXPECT_EQ(normalize(m.front(), m.back()), 0) << c.word;
    EXPECT_EQ(text(), c.expected) << c.word;
    // The next word goes in a chart of its own.
    TearDown();
    SetUp();
  }
}

TEST_P(GermanRule, LongWordsAreReadWholeAndBadRangesFail) {
  // The only letter to edit is the last of 301, so a reading cut short anywhere would leave it
  // unchanged.
  std::string long_word(300, 'a');
  long_word += '\xe7';
  const std::vector<uint32_t> m = word(long_word);
  EXPECT_EQ(normalize(m.front(), m.back()), 0);
  EXPECT_EQ(text(), std::string(300, 'a') + "c");
  const uint32_t words[] = {pvv::ref(in_), var(0, rvm::kTypePointer, static_cast<int32_t>(m[0]))};
  EXPECT_EQ(kavro61_normalize_german_letters(in_, words, 2), 94) << "one argument";
  EXPECT_EQ(normalize(m[5], m[2]), 94) << "the reading does not end at to";
}

TEST_P(GermanRule, AnEditFailsOnALetterWithoutACodeAndKeepsWhatWasDone) {
  const std::vector<uint32_t> m = word("q'ua");
  // The character list has no ö.
  const kavro_letter_edit edits[] = {{kavro_edit_keep, 0}, {kavro_edit_delete, 0}, {kavro_edit_replace, 0xF6},
                                     {kavro_edit_keep, 0}};
  // Hand-made edits go straight to edit_word, because the orthography step would not ask for
  // these. They apply from left to right: the apostrophe goes, then the replacement of u fails,
  // leaving "qua".
  EXPECT_EQ(edit_word(in_, m.front(), m.back(), edits, 4), 94);
  EXPECT_EQ(text(), "qua") << "the deletion before the failing step stays made";
  EXPECT_EQ(rvm::error_flag(in_), 0u) << "a failed edit is an ordinary rule failure";
}

// Runs each GermanRule test once per parameter value; the GermanLetters test takes no parameter
// and runs once.
INSTANTIATE_TEST_SUITE_P(Programs, GermanRule, ::testing::Values(0, 1), kernelfx::program_name);

}  // namespace
