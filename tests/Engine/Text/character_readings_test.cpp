#include "Engine/Text/character_readings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Text/spr_notation.h"
#include "Engine/Text/text_tables.h"
#include "Engine/Text/unicode_names.h"

using namespace pv::text;

namespace {

std::vector<std::string> pieces(const character_reading& r) {
  std::vector<std::string> out;
  for (int i = 0; i < r.count; ++i) {
    std::string p = r.pieces[i];
    out.push_back(p.substr(0, p.find(']')));
  }
  return out;
}

TEST(CharacterReadings, NativeReadingsOfUsEnglishAndGerman) {
  character_reading r{};
  ASSERT_EQ(kavro_character_read_native('A', 1, &r), 1);
  EXPECT_STREQ(r.text, "`[.1e]");
  ASSERT_EQ(kavro_character_read_native('A', 0, &r), 1);
  EXPECT_STREQ(r.text, "`[.1a]");
  ASSERT_EQ(kavro_character_read_native(0x20AC, 0, &r), 1);
  EXPECT_STREQ(r.text, "`[.1'oj'.0ro]");
  ASSERT_EQ(kavro_character_read_native(0x20AC, 1, &r), 1);
  EXPECT_STREQ(r.text, "`[.1yur.0oz]");
  ASSERT_EQ(kavro_character_read_native('!', 1, &r), 1);
  EXPECT_STREQ(r.text, "`2 `[.2Ek.0sklx.1me.0SXn] `0 `[.1pOnt]");
  EXPECT_EQ(pieces(r), (std::vector<std::string>{".2Ek.0sklx.1me.0SXn", ".1pOnt"}));
  // German plus and plus-minus are fixed in the engine.
  ASSERT_EQ(kavro_character_read_native('+', 0, &r), 1);
  EXPECT_STREQ(r.text, "`[.1plUs]");
  ASSERT_EQ(kavro_character_read_native(0xB1, 0, &r), 1);
  EXPECT_STREQ(r.text, "`[.1plUs] `2 `[.1mi.0nUs]");
  EXPECT_EQ(kavro_character_read_native('A', 2, &r), -1);
  EXPECT_EQ(kavro_character_read_native('A', 1, nullptr), -1);
}

TEST(CharacterReadings, LetterAndMarksMakeTheReadingOfOtherLatinLetters) {
  character_reading aring{}, acute{}, r{};
  ASSERT_EQ(kavro_character_read(0x00C5, 1, &aring), 1);
  ASSERT_EQ(kavro_character_read_native(0x0301, 1, &acute), 0);  // marks are no characters of their own
  ASSERT_EQ(kavro_character_read(0x01FA, 1, &r), 1);
  EXPECT_EQ(r.text, nullptr);
  std::vector<std::string> expected = pieces(aring);
  expected.push_back(".0x.1kyut");
  EXPECT_EQ(pieces(r), expected);
  // Ÿ has an empty reading in both languages.
  ASSERT_EQ(kavro_character_read_native(0x0178, 1, &r), 1);
  EXPECT_STREQ(r.text, "");
  EXPECT_EQ(r.count, 0);
  EXPECT_FALSE(kavro_character_native_available(0x0178, 0));
  EXPECT_EQ(kavro_character_read(0x4E00, 1, &r), 0);
}

// The 202 characters US English, German and the other dialects may read
// natively, ascending.
std::vector<uint32_t> readable_characters() {
  std::vector<uint32_t> readable;
  for (uint32_t c = 0x21; c <= 0x7E; ++c) readable.push_back(c);
  for (uint32_t c = 0xA1; c <= 0xFE; ++c)
    if (c != 0xAD) readable.push_back(c);
  for (uint32_t c : {0x152, 0x153, 0x160, 0x161, 0x2DC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026,
                     0x20AC, 0x2122})
    readable.push_back(c);
  return readable;
}

TEST(CharacterReadings, NativeReadingsCoverExactlyTheReadableCharacters) {
  std::vector<uint32_t> rows;
  for (const ReadingRow& r : tables().native_readings) rows.push_back(r.cp);
  EXPECT_EQ(rows, readable_characters());
  // Every readable character but the bullet and the trade mark (which
  // German spells) has a reading in both languages, the added symbols too.
  for (uint32_t c : readable_characters()) {
    EXPECT_TRUE(kavro_character_native_available(c, 1)) << std::hex << c;
    if (c != 0x2022 && c != 0x2122) {
      EXPECT_TRUE(kavro_character_native_available(c, 0)) << std::hex << c;
    }
  }
  // Letters outside the set are read through their letter rows.
  EXPECT_FALSE(kavro_character_native_available(0xFF, 1));
  character_reading r{};
  ASSERT_EQ(kavro_character_read_native(0xFF, 1, &r), 1);
  EXPECT_EQ(pieces(r), (std::vector<std::string>{".1wY", ".0dY.1E.0rx.0sIs"}));
}

// Every stored reading must be phonetic text its language's reader takes:
// German block by block, English as a whole.
TEST(CharacterReadings, EveryStoredReadingParses) {
  const Tables& t = tables();
  for (const auto* table : {&t.native_readings, &t.letter_readings, &t.mark_readings}) {
    for (const ReadingRow& row : *table) {
      const std::string german = t.str(row.german);
      for (std::size_t at = german.find("`["); at != std::string::npos; at = german.find("`[", at + 1)) {
        const std::size_t end = german.find(']', at);
        ASSERT_NE(end, std::string::npos) << std::hex << row.cp;
        EXPECT_EQ(kavro_german_lexicon_validate_spr(german.data() + at, end + 1 - at), 1)
            << std::hex << row.cp << " German " << german.substr(at, end + 1 - at);
      }
      const std::string english = t.str(row.english);
      kavro_english_phone* phones = nullptr;
      std::size_t count = 0, error = 0;
      EXPECT_EQ(parse_english(english.data(), english.size(), &phones, &count, &error, 0), 0)
          << std::hex << row.cp << " English " << english << " at " << std::dec << error;
      std::free(phones);
    }
  }
}

TEST(CharacterReadings, NativeFlagsPerDialect) {
  // How many of the 202 readable characters each dialect lacks.
  const int lacks[13] = {0, 0, 0, 0, 0, 70, 123, 123, 0, 82, 0, 125, 65};
  const std::vector<uint32_t> readable = readable_characters();
  ASSERT_EQ(readable.size(), 202u);
  for (int d = 0; d < 13; ++d) {
    int missing = 0;
    for (uint32_t c : readable) missing += !kavro_character_native_available_language(c, multi_languages[d]);
    EXPECT_EQ(missing, lacks[d]) << "dialect " << d;
  }
  EXPECT_TRUE(kavro_character_native_available_language('\'', 0x50000));   // Italian keeps the apostrophe
  EXPECT_FALSE(kavro_character_native_available_language(0x20AC, 0x50000));
  EXPECT_TRUE(kavro_character_native_available_language(0x02DC, 0x30000));  // French reads the tilde
  EXPECT_TRUE(kavro_character_native_available_language('A', 0x10000));
  EXPECT_FALSE(kavro_character_native_available_language(0x2022, 0x40000));  // no German bullet reading
  EXPECT_FALSE(kavro_character_native_available_language('A', 0x123456));
}

TEST(CharacterReadings, ExtensionReadingsSpellTheBaseAndNameTheMarks) {
  extension_reading r{};
  // A with circumflex and acute in a Japanese voice.
  ASSERT_EQ(kavro_character_extension_read(0x1EA4, 0x80000, &r), 1);
  EXPECT_EQ(r.base, 'A');
  ASSERT_EQ(r.count, 2);
  EXPECT_STREQ(r.labels[0], accent_label(0x0302, 9));
  EXPECT_STREQ(r.labels[1], accent_label(0x0301, 9));
  // é in a Greek voice.
  ASSERT_EQ(kavro_character_extension_read(0x00E9, 0x120000, &r), 1);
  EXPECT_EQ(r.base, 'e');
  ASSERT_EQ(r.count, 1);
  EXPECT_STREQ(r.labels[0], "οξεία");
  TextOutput out;
  ASSERT_EQ(reading(out, r), 0);
  EXPECT_EQ(out.view(), " `ts2 e `ts0  οξεία ");
  // A spacing caron in French is a label of its own, with no base.
  ASSERT_EQ(kavro_character_extension_read(0x02C7, 0x30000, &r), 1);
  EXPECT_EQ(r.base, 0u);
  EXPECT_EQ(r.count, 1);
  // Native characters have none.
  EXPECT_EQ(kavro_character_extension_read(0x00E9, 0x30000, &r), 0);
  EXPECT_EQ(kavro_character_extension_read(0x00E9, 0x10000, &r), -1);
  EXPECT_EQ(kavro_character_extension_read(0x00E9, 0x120000, nullptr), -1);
}

TEST(CharacterReadings, AccentLabelsMapSpacingAccents) {
  EXPECT_STREQ(accent_label(0x00B4, 1), accent_label(0x0301, 1));
  // Every spacing accent reads as its combining mark.
  const std::pair<uint32_t, uint32_t> spacing[] = {
      {0x00A8, 0x0308}, {0x00AF, 0x0304}, {0x02C9, 0x0304}, {0x00B4, 0x0301}, {0x00B8, 0x0327}, {0x02C6, 0x0302},
      {0x02C7, 0x030C}, {0x02D8, 0x0306}, {0x02D9, 0x0307}, {0x02DA, 0x030A}, {0x02DB, 0x0328}, {0x02DC, 0x0303},
      {0x02DD, 0x030B}};
  for (const auto& [mark, combining] : spacing) {
    ASSERT_NE(accent_label(combining, 0), nullptr) << std::hex << combining;
    EXPECT_STREQ(accent_label(mark, 0), accent_label(combining, 0)) << std::hex << mark;
    EXPECT_STREQ(accent_label(mark, 3), accent_label(combining, 3)) << std::hex << mark;
  }
  // The acute's names by dialect index.
  const std::pair<int, const char*> acute[] = {{0, "acute"},  {1, "agudo"},   {2, "agudo"}, {3, "aigu"},
                                               {4, "aigu"},   {5, "acuto"},   {8, "agudo"}, {10, "akuutti"},
                                               {12, "οξεία"}};
  for (const auto& [dialect, label] : acute) EXPECT_STREQ(accent_label(0x0301, dialect), label) << dialect;
  EXPECT_EQ(accent_label(0x0041, 1), nullptr);
  EXPECT_EQ(accent_label(0x0301, 13), nullptr);
}

TEST(CharacterReadings, LatinBase) {
  unsigned char b = 0;
  EXPECT_EQ(kavro_character_latin_base(0x0101, &b), 1);
  EXPECT_EQ(b, 'a');
  EXPECT_EQ(kavro_character_latin_base(0x0142, &b), 1);
  EXPECT_EQ(b, 'l');
  EXPECT_EQ(kavro_character_latin_base(0x4E00, &b), 0);
  EXPECT_EQ(kavro_character_latin_base(0x0101, nullptr), -1);
}

}  // namespace
