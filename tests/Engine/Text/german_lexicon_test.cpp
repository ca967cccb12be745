/*
 * Looks up single German words and checks the answer, the reading and, through read_word, which
 * source gave it. An answer of 1 comes with a reading, -1 means a bad argument, word or entry, and
 * -2 a buffer that is too small. The caller's table is asked before the built-in roots, and
 * further words are answered by the reference lexicon, the root planner or the letter rules.
 * Several cases give the same word different stress digits in different sources, so that the
 * reading shows who answered.
 */
#include "Engine/Text/german_lexicon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace german_lexicon_test {
namespace {

// The answer and reading of one lookup with a buffer of 256 bytes.
std::pair<int, std::string> read(const kavro_override_table* table, const std::string& word) {
  // The buffer is read only when the answer is 1; otherwise the reading is returned empty, so
  // unset bytes never reach a comparison.
  char out[256];
  std::size_t n = 0;
  const int r = kavro_german_lexicon_word(table, word.data(), word.size(), out, sizeof out, &n);
  return {r, r == 1 ? std::string(out, n) : std::string()};
}

// Both lengths are counted with strlen and so leave out the terminating NUL.
rvm_dict_entry row(const char* word, const char* text) {
  return {word, static_cast<int32_t>(std::strlen(word)), text, static_cast<int32_t>(std::strlen(text))};
}

TEST(GermanLexiconBuiltins, TheTableAsGiven) {
  // An ASSERT, because index 48 below exists only if the table has 49 entries.
  ASSERT_EQ(german_lexicon::roots82_count, 49u);
  EXPECT_STREQ(german_lexicon::roots82[0].word, "kontext");
  EXPECT_STREQ(german_lexicon::roots82[48].word, "verursachungsprinzip");
  EXPECT_STREQ(german_lexicon::roots82[48].reading, "`[.0fEr.1ur.2zA.0xUGs.0prIn.2Tip]");
  for (std::size_t i = 0; i < german_lexicon::roots82_count; ++i) {
    const char* r = german_lexicon::roots82[i].reading;
    EXPECT_EQ(kavro_german_lexicon_validate_spr(r, std::strlen(r)), 1) << german_lexicon::roots82[i].word;
  }
}

TEST(GermanLexiconBuiltins, FoundWhateverTheCase) {
  struct Case {
    const char* word;
    const char* reading;
  };
  // The capitals include the Windows-1252 letters \xd6 and \xdc, so folding must reach beyond
  // ASCII. The literal after \xe4 is split because the c that follows would otherwise be read as
  // part of the hex escape.
  const Case cases[] = {
      {"Kontext", "`[.0kOn.1tEkst]"},
      {"KONTEXT", "`[.0kOn.1tEkst]"},
      {"PERS\xd6NLICH", "`[.0pEr.1z'oe'n.0lIX]"},
      {"Rei\xdfverschluss", "`[.1r'aj's.0fR.2SlUs]"},
      {"Urs\xe4" "chlich", "`[.1ur.2zEX.0lIX]"},
      {"T\xdcrverschluss", "`[.1tYr.0fR.2SlUs]"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(nullptr, c.word), std::make_pair(1, std::string(c.reading))) << c.word;
}

TEST(GermanLexicon, BadArgumentsAndLetters) {
  char out[64];
  std::size_t n = 0;
  // A digit, an accented letter outside German, a NUL and a blank each make the whole word fail.
  // The NUL case needs its explicit length of 4 to keep the n.
  for (const std::string& word : {std::string("Kon5text"), std::string("caf\xe9"), std::string("ko\0n", 4),
                                  std::string("Kon text")})
    EXPECT_EQ(kavro_german_lexicon_word(nullptr, word.data(), word.size(), out, sizeof out, &n), -1) << word;
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, nullptr, 3, out, sizeof out, &n), -1);
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "Kontext", 0, out, sizeof out, &n), -1);
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "Kontext", 7, out, sizeof out, nullptr), -1);
  // A null buffer is refused when its size is 8; with size 0 it is a size query, as the next test
  // shows.
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "Kontext", 7, nullptr, 8, &n), -1);
}

TEST(GermanLexicon, TooSmallThenExactlyRight) {
  char out[32];
  std::memset(out, 'x', sizeof out);
  std::size_t n = 0;
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "kontext", 7, out, 4, &n), -2);
  // The reading has 15 bytes without its NUL, and that is the length reported on -2. A buffer of
  // 15 is therefore still too small and 16 is the least that works. The x left in out[0] shows
  // that the failed call did not start writing.
  EXPECT_EQ(n, 15u);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "kontext", 7, nullptr, 0, &n), -2);
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "kontext", 7, out, 15, &n), -2);
  EXPECT_EQ(kavro_german_lexicon_word(nullptr, "kontext", 7, out, 16, &n), 1);
  EXPECT_STREQ(out, "`[.0kOn.1tEkst]");
}

TEST(GermanLexiconOverrides, TheTableComesFirstAndMustHoldABlock) {
  // The first row moves the main stress to the first syllable, so its reading cannot be mistaken
  // for the built-in one. The other two rows hold text that is not a complete block.
  const rvm_dict_entry rows[] = {row("Kontext", "`[.1kOn.0tEkst]"), row("Tat", "Tat"), row("tat", "[.1tat]")};
  const kavro_override_table table{rows, 3};
  EXPECT_EQ(read(&table, "Kontext"), std::make_pair(1, std::string("`[.1kOn.0tEkst]")));
  EXPECT_EQ(read(&table, "kontext").second, "`[.0kOn.1tEkst]");  // the table is exact, the built-ins fold
  // Plain text, or a block without its backquote, is no reading: -1, not
  // the later sources.
  EXPECT_EQ(read(&table, "Tat").first, -1);
  EXPECT_EQ(read(&table, "tat").first, -1);
  // A null row pointer with a count of 2 is an error, not an empty table, and the lookup does not
  // fall back to the built-in Kontext.
  const kavro_override_table broken{nullptr, 2};
  EXPECT_EQ(read(&broken, "Kontext").first, -1);
  const rvm_dict_entry* found = nullptr;
  EXPECT_EQ(kavro_lexicon_find_override(&broken, "Kontext", 7, &found), -1);
}

// The digit 2 in the first syllable, where the built-in reading has 0, tells the resolver's answer
// apart.
const rvm_dict_entry resolved = row("kontext", "`[.2kOn.1tEkst]");
const rvm_dict_entry* resolve(const rvm_dict_resolver*, const char* word, int32_t length) {
  // The length is compared first, so memcmp reads seven bytes only from a word that has them.
  return length == 7 && std::memcmp(word, "kontext", 7) == 0 ? &resolved : nullptr;
}

TEST(GermanLexiconOverrides, TheActiveResolverOnlyWithATable) {
  rvm_dict_resolver resolver{};
  resolver.self = &resolver;
  resolver.lookup = resolve;
  // The resolver is a local object, so the previous one must be put back before the test returns,
  // or the active pointer would outlive what it points to.
  const rvm_dict_resolver* previous = kavro_active_resolver_scope(&resolver);
  // No rows and a count of 0 make a valid empty table. It finds nothing itself but still lets the
  // resolver be asked, which a null table does not.
  const kavro_override_table empty{nullptr, 0};
  const auto with_table = read(&empty, "kontext");
  const auto without = read(nullptr, "kontext");
  kavro_active_resolver_scope(previous);
  EXPECT_EQ(with_table.second, "`[.2kOn.1tEkst]");
  EXPECT_EQ(without.second, "`[.0kOn.1tEkst]");
}

TEST(GermanLexiconOverrides, TheSourceThatAnswered) {
  const rvm_dict_entry rows[] = {row("Kontext", "`[.1kOn.0tEkst]")};
  const kavro_override_table table{rows, 1};
  char out[64];
  std::size_t n = 0;
  german_lexicon::source which{};
  EXPECT_EQ(german_lexicon::read_word(&table, "Kontext", 7, out, sizeof out, &n, &which), 1);
  EXPECT_EQ(which, german_lexicon::source::overrides);
  EXPECT_EQ(german_lexicon::read_word(&table, "kontext", 7, out, sizeof out, &n, &which), 1);
  EXPECT_EQ(which, german_lexicon::source::builtins);
  EXPECT_EQ(german_lexicon::read_word(&table, "Kont3xt", 7, out, sizeof out, &n, &which), -1);
  // A refused word resets the source to none, so the value from the lookup before it does not
  // linger.
  EXPECT_EQ(which, german_lexicon::source::none);
  // Past the morphology: the root planner for an inflected form whose
  // stem is a known constituent with two vowel groups, the letter rules
  // for a stem of one group; a capital vowel opens no group.
  const std::pair<const char*, german_lexicon::source> planned[] = {
      {"ablage", german_lexicon::source::root_planner},
      {"absagen", german_lexicon::source::root_planner},
      {"tage", german_lexicon::source::letter_rules},
      {"Ablage", german_lexicon::source::letter_rules},
  };
  for (const auto& [word, source] : planned) {
    german_lexicon::read_word(nullptr, word, std::strlen(word), out, sizeof out, &n, &which);
    EXPECT_EQ(which, source) << word;
  }
}

TEST(GermanLexiconOverrides, CopyPronunciation) {
  char out[16];
  std::size_t n = 0;
  const rvm_dict_entry good = row("x", "`[.1ta]");
  EXPECT_EQ(german_lexicon::copy_pronunciation(&good, out, sizeof out, &n), 1);
  EXPECT_STREQ(out, "`[.1ta]");
  // The reading is 7 bytes long, so a buffer of 7 has no room for the NUL.
  EXPECT_EQ(german_lexicon::copy_pronunciation(&good, out, 7, &n), -2);
  EXPECT_EQ(n, 7u);
  // Q is not a known phone, so the entry is refused even though its brackets are in order.
  const rvm_dict_entry bad = row("x", "`[.1tQ]");
  EXPECT_EQ(german_lexicon::copy_pronunciation(&bad, out, sizeof out, &n), -1);
  EXPECT_EQ(german_lexicon::copy_pronunciation(nullptr, out, sizeof out, &n), -1);
}

// A capital first letter (the first word of a sentence, a noun spelled
// like a listed adverb) finds the reference lexicon's lower-case row; a
// capital row of its own comes first, and a lower-case word never takes a
// capital row.
TEST(GermanLexiconReference, ACapitalFirstLetterFindsTheLowerCaseRow) {
  struct Case {
    const char* word;
    german_lexicon::source source;
    const char* reading;  // null: no reading from the reference lexicon
  };
  // Haus and haus end with the same reading, so only the source shows that the lower-case word did
  // not take the capital row.
  const Case cases[] = {
      {"Morgen", german_lexicon::source::reference, "`[.1mOr.0g@n]"},
      {"Und", german_lexicon::source::reference, "`[.1Unt]"},
      {"Tag", german_lexicon::source::reference, "`[.1tak]"},
      {"Haus", german_lexicon::source::reference, "`[.1h'aw's]"},
      {"haus", german_lexicon::source::letter_rules, "`[.1h'aw's]"},
      {"aal", german_lexicon::source::letter_rules, nullptr},
  };
  for (const Case& c : cases) {
    char out[64];
    std::size_t n = 0;
    german_lexicon::source which{};
    const int r = german_lexicon::read_word(nullptr, c.word, std::strlen(c.word), out, sizeof out, &n, &which);
    EXPECT_EQ(which, c.source) << c.word;
    if (c.reading != nullptr) {
      EXPECT_EQ(r, 1) << c.word;
      // EXPECT_EQ carries on after a failure, so the length falls to 0 unless r is 1 and a failed
      // lookup compares an empty string.
      EXPECT_EQ(std::string(out, r == 1 ? n : 0), c.reading) << c.word;
    }
  }
  // The caller's table stays exact: its lower-case row is not the capital
  // word's.
  const rvm_dict_entry rows[] = {row("morgen", "`[.1mOr.0g@n]")};
  const kavro_override_table table{rows, 1};
  german_lexicon::source which{};
  char out[64];
  std::size_t n = 0;
  german_lexicon::read_word(&table, "Morgen", 6, out, sizeof out, &n, &which);
  // The table row and the reference lexicon hold the same reading for this word, so the test has
  // to compare the source.
  EXPECT_EQ(which, german_lexicon::source::reference);
}

// Common words of running German, as the text path asks for them (no
// table, a sentence's first word with its capital): each gets its reading,
// whichever source gives it.
TEST(GermanLexiconReference, CommonWordsAreRead) {
  // Pairs such as Es and es, or Der and der, must give one and the same reading. The literals are
  // split after \xdf and \xe4 because the e and d that follow are hex digits.
  const std::pair<const char*, const char*> cases[] = {
      {"Es", "`[.1Es]"},
      {"es", "`[.1Es]"},
      {"ist", "`[.1Ist]"},
      {"Ist", "`[.1Ist]"},
      {"Morgen", "`[.1mOr.0g@n]"},
      {"der", "`[.1der]"},
      {"Der", "`[.1der]"},
      {"die", "`[.1di]"},
      {"und", "`[.1Unt]"},
      {"nicht", "`[.1nIXt]"},
      {"haben", "`[.1ha.0b@n]"},
      {"Stra\xdf" "e", "`[.1Stra.0s@]"},
      {"sch\xf6n", "`[.1S'oe'n]"},
      {"M\xe4" "dchen", "`[.1m'E:'t.0X@n]"},
      {"mit", "`[.1mIt]"},
      {"machen", "`[.1mA.0x@n]"},
  };
  for (const auto& [word, reading] : cases)
    EXPECT_EQ(read(nullptr, word), std::make_pair(1, std::string(reading))) << word;
}

}  // namespace
}  // namespace german_lexicon_test
