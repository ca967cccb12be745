// Latin letter classification: letter bytes, code points to letter bytes
// and letter bytes to their plain base letters.
#include "Engine/Text/latin_class.h"

#include <gtest/gtest.h>

namespace {

// Pins the size of the base letter table, so a row added or lost by accident fails here; a
// deliberate change must update 502 too.
TEST(LatinClass, TheBaseTableHoldsEveryListedCodePoint) { EXPECT_EQ(pv::text::latin_base_count(), 502); }

// 0xD7 and 0xF7 are the multiplication and division signs, two gaps among the accented letters.
// 0x100 must give 0 and not wrap round to a byte.
TEST(LatinClass, LetterBytesOfTheCodePage) {
  const struct {
    uint32_t byte;
    int letter;
  } cases[] = {{0xD7, 0}, {0xF7, 0}, {0x80, 0}, {0xA0, 0}, {0x9F, 1}, {0xFF, 1}, {'A', 1}, {'z', 1},
               {'0', 0},  {0x83, 1}, {0x8A, 1}, {0x8D, 0}, {0xC0, 1}, {0xBF, 0}, {0x100, 0}};
  for (const auto& c : cases) EXPECT_EQ(kavro61_latin_letter_byte(c.byte), c.letter) << std::hex << c.byte;
}

// A letter with its own byte keeps it, as U+0153 gives 0x9C; others fall back to their base
// letter, as U+0101 gives 'a'. Digits, signs and Cyrillic give 0.
TEST(LatinClass, CodePointsToLetterBytes) {
  const struct {
    uint32_t cp;
    int byte;
  } cases[] = {{0x00E9, 0xE9}, {0x0153, 0x9C}, {0x0101, 'a'},  {0x1ECD, 'o'}, {0x00D7, 0},    {0x0416, 0},
               {'q', 'q'},     {'5', 0},       {0x00A9, 0},    {0x0192, 0x83}, {0x0178, 0x9F}, {0x017D, 0x8E},
               {0x1E9E, 0},    {0x01B0, 'u'},  {0x0130, 'I'},  {0x00C6, 0xC6}};
  for (const auto& c : cases) EXPECT_EQ(kavro61_latin_byte(c.cp), c.byte) << std::hex << c.cp;
}

// Case survives, and a ligature yields one letter: 0xC6 gives 'A'.
TEST(LatinClass, LetterBytesToBaseLetters) {
  const struct {
    uint32_t byte;
    int base;
  } cases[] = {{0xE4, 'a'}, {0xDF, 's'}, {0x8C, 'O'}, {0x83, 'f'}, {0xD7, 0},   {0x30, 0},   {0xC6, 'A'},
               {0xF0, 'd'}, {0xDE, 'T'}, {0xFE, 't'}, {0x9E, 'z'}, {0x9F, 'Y'}, {0xA9, 0},   {'M', 'M'}};
  for (const auto& c : cases) EXPECT_EQ(kavro61_latin_base_byte(c.byte), c.base) << std::hex << c.byte;
}

}  // namespace
