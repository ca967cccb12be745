/*
 * Exercises two readers of phonetic notation. The German one hands out a token per call and keeps
 * its place in a state the caller zeroes first, while the English one parses the whole text into
 * an array the caller frees. Malformed text makes both return -1, and the English reader also
 * reports the offset where it stopped.
 */
#include "Engine/Text/spr_notation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace pv::text;

namespace {

// The token kinds of a German phonetic string, with a trailing 0 when it
// ended cleanly or -1 at an error.
std::vector<int> kinds(const std::string& s) {
  kavro_spr_state state{};
  kavro_spr_token token{};
  std::vector<int> out;
  int rc;
  while ((rc = kavro_german_spr_next(s.data(), s.size(), &state, &token)) == 1) {
    out.push_back(token.kind);
    // Stops a reader that never ends. The 1 pushed after the loop then matches neither a clean end
    // nor an error.
    if (out.size() > 100) break;
  }
  out.push_back(rc);
  return out;
}

TEST(GermanSpr, TokensOfABlock) {
  // Block start 1, syllable mark 2, stress 3, a 4 for each phone, block end 5. So kOn gives three
  // 4s and tEkst five.
  std::vector<int> expected = {1, 2, 3, 4, 4, 4, 2, 3, 4, 4, 4, 4, 4, 5, 0};
  EXPECT_EQ(kinds("`[.0kOn.1tEkst]"), expected);
  EXPECT_EQ(kinds("[0kOn.1tEkst]"), expected);  // the first "." may be left out

  kavro_spr_state state{};
  kavro_spr_token t{};
  const std::string s = "`[.1'oe~'n]";
  std::vector<int> phones;
  while (kavro_german_spr_next(s.data(), s.size(), &state, &t) == 1)
    if (t.kind == kavro_spr_phone) phones.push_back(t.phone);
  // The quoted name oe~ is one phone, 50, and the plain n after it is 26.
  EXPECT_EQ(phones, (std::vector<int>{50, 26}));
  EXPECT_EQ(t.kind, kavro_spr_block_end);
  EXPECT_EQ(t.left, 0u);
}

TEST(GermanSpr, Errors) {
  // Among these are text before or after the block, a block left open, an empty syllable, an
  // unknown phone and a second syllable with stress 1.
  for (const char* bad : {"`[.1a.1a]", "`[.12a]", "`[..a]", "`[]", "`[.a]x", "`[.a", "x[.a]", "`[.1q]",
                          "`[.1'xx']", "`[.1a.]"}) {
    EXPECT_EQ(kinds(bad).back(), -1) << bad;
  }
}

TEST(GermanSpr, FeatureHeader) {
  // The header holds a syllable count and three hexadecimal masks with a bit per syllable: 7 sets
  // bits 0 to 2, which fits a count of 3.
  EXPECT_EQ(kinds("`[!3,7,0,1;.a.a.a]").back(), 0);
  EXPECT_EQ(kinds("`[!3,8,0,1;.a.a.a]").back(), -1);  // bit 3 of a count of 3
  EXPECT_EQ(kinds("`[!3,7,0,1;.a.a]").back(), -1);    // two syllables, not three
  EXPECT_EQ(kinds("`[!64,ffffffffffffffff,0,0;a]").back(), -1);
  EXPECT_EQ(kinds("`[!1,1,0,0;a]").back(), 0);
  EXPECT_EQ(kinds("`[!0,0,0,0;a]").back(), -1);
  EXPECT_EQ(kinds("`[!1,11111111111111111,0,0;a]").back(), -1);  // 17 digits
  EXPECT_EQ(kinds("`[a!1,1,0,0;]").back(), -1);  // only before the first syllable

  // The count read covers the closing semicolon. Mask A sets bits 1 and 3, both within the count
  // of 4.
  kavro_spr_token t{};
  std::size_t read = 0;
  ASSERT_EQ(feature_header("!4,3,0,A;", 9, &t, &read), 0);
  EXPECT_EQ(read, 9u);
  EXPECT_EQ(t.feature_count, 4);
  EXPECT_EQ(t.masks[0], 3u);
  EXPECT_EQ(t.masks[2], 0xAu);
}

TEST(GermanSpr, Validate) {
  // Returns 1 or 0, not the reader's 0 or -1, and is stricter than the reader, which takes a block
  // without its backquote.
  EXPECT_EQ(kavro_german_lexicon_validate_spr("`[.1a]", 6), 1);
  EXPECT_EQ(kavro_german_lexicon_validate_spr("[.1a]", 5), 0);  // needs the backquote
  EXPECT_EQ(kavro_german_lexicon_validate_spr("`[]", 3), 0);
  EXPECT_EQ(kavro_german_lexicon_validate_spr("`[.1a] ", 7), 0);
  EXPECT_EQ(single_phone('@'), 13);
  EXPECT_EQ(single_phone('q'), 0);
}

TEST(EnglishPhonetic, RecordsAndErrors) {
  kavro_english_phone* phones = nullptr;
  std::size_t count = 0, error = 0;
  // The `00 mark gives the next block stress 255 and emphasis. Syllable numbers run on across
  // blocks, so the i of the second block, at offset 20, is in syllable 2 of block 1.
  const std::string s = "`00 `[.1kAt.0N] `[.1is]";
  ASSERT_EQ(parse_english(s.data(), s.size(), &phones, &count, &error, 0), 0);
  ASSERT_EQ(count, 6u);
  EXPECT_EQ(phones[0].word_stress, 255);
  EXPECT_TRUE(phones[0].emphasis);
  EXPECT_EQ(phones[3].phone, 'n');
  EXPECT_TRUE(phones[3].syllabic);
  EXPECT_EQ(phones[3].syllable, 1u);
  EXPECT_EQ(phones[4].word_stress, 1);  // reset after the block
  EXPECT_FALSE(phones[4].emphasis);
  EXPECT_EQ(phones[4].block, 1u);
  EXPECT_EQ(phones[4].syllable, 2u);
  EXPECT_EQ(phones[4].offset, 20u);
  std::free(phones);

  const std::string two = "`[.1ka.0ta]";
  ASSERT_EQ(parse_english(two.data(), two.size(), &phones, &count, nullptr, 0), 0);
  ASSERT_EQ(count, 4u);
  EXPECT_EQ(phones[0].syllable, 0u);
  EXPECT_EQ(phones[1].syllable, 0u);
  EXPECT_EQ(phones[2].syllable, 1u);
  EXPECT_EQ(phones[3].syllable, 1u);
  std::free(phones);

  ASSERT_EQ(parse_english("", 0, &phones, &count, nullptr, 0), 0);
  // Empty text succeeds with an array that is not null but holds no phones.
  EXPECT_NE(phones, nullptr);
  EXPECT_EQ(count, 0u);
  std::free(phones);

  struct Bad { std::string text; std::size_t at; int uk; } bad[] = {
      {"`[ka]", 2, 0},          // a phone before the first syllable mark
      {"`[]", 2, 0},            // an empty block ends at once, swallowing nothing
      {"`[.1ka", 6, 0},         // the text ends inside a block
      {"`[.1]", 4, 0},          // an empty syllable
      {"word", 0, 0},
      {"`[.1kL]", 5, 0},        // syllabic l only in UK text
      {std::string("`[.1k\0a]", 8), 5, 0},
  };
  for (const auto& b : bad) {
    // Reset for each case, so an offset left by the case before cannot pass for this one.
    error = 999;
    EXPECT_EQ(parse_english(b.text.data(), b.text.size(), &phones, &count, &error, b.uk), -1) << b.text;
    EXPECT_EQ(error, b.at) << b.text;
  }
  ASSERT_EQ(parse_english("`[.1kL]", 7, &phones, &count, nullptr, 1), 0);
  std::free(phones);
}

}  // namespace
