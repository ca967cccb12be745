/*
 * Checks how a code point or a UTF-8 sequence gets its spoken name: from tables, by rule for
 * ideographs and Hangul syllables, or as spelled hex digits when there is no name. The lookups
 * return null where they have nothing, and the spelled reading is a separate call that appends to
 * an output. Language numbers differ between the functions, so an index that is right for one may
 * pick another language in the next.
 */
#include "Engine/Text/unicode_names.h"

#include <gtest/gtest.h>

#include <string>

using namespace pv::text;

namespace {

// Lets EXPECT_EQ compare text instead of pointers, and turns a null result into a readable
// failure, since a std::string must not be built from null.
std::string str(const char* s) { return s ? s : "<null>"; }

TEST(CharacterNames, EnglishAndGermanNamesAndRuleNames) {
  char buffer[kNameBuffer];
  // Hangul names follow from the syllable's place in its block, counted from AC00 with 28 finals
  // to each vowel and 21 vowels to each initial. D7A3 is 11171 = 18 * 588 + 20 * 28 + 27, the last
  // initial, vowel and final, hence "hih"; AC01 is AC00 with the first final added.
  struct Case { uint32_t cp; int english; const char* expected; } cases[] = {
      {0x00E9, 1, "latin small letter e with acute"},
      {0x20AC, 1, "euro sign"},
      {0x0391, 1, "alpha"},
      {0x1F00, 1, "alpha"},
      {0x1D6C2, 1, "alpha"},  // a mathematical alpha reads as the bare letter
      {0x00B5, 1, "mu"},
      {0xAC01, 1, "hangul syllable gag"},
      {0xAC00, 1, "hangul syllable ga"},
      {0xD7A3, 1, "hangul syllable hih"},
      {0x4E00, 1, "cjk unified ideograph 4E00"},
      {0x4E00, 0, "CJK vereinheitlichtes Ideogramm 4E00"},
      {0x2A700, 1, "cjk unified ideograph 2A700"},
      {0x17000, 1, "tangut ideograph 17000"},
      {0x18D1E, 0, "Tangut Ideogramm 18D1E"},
      {0xAC01, 0, "Hangul Silbe gag"},
      {0x0000, 0, "Nullzeichen"},
      {0xFE0F, 0, "Emoji-Darstellung"},
      {0x0416, 0, "kyrillisches stimmhaftes Scha"},  // table column wins
      {0x263A, 0, "weiß lächelndes Gesicht"},        // no column: the local name
      {0x0000, 1, "null"},
      {0x000A, 1, "end of line"},
      {0x007F, 1, "delete"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(str(name(c.cp, buffer, c.english)), c.expected) << std::hex << c.cp;
  }
  EXPECT_EQ(name(0x0378, buffer, 1), nullptr);  // unassigned
  // The range's upper bound is inclusive, so an off-by-one there would give this code point an
  // ideograph name.
  EXPECT_EQ(name(0x2EE5E, buffer, 1), nullptr);  // just past the last CJK range
}

TEST(CharacterNames, LocalNamesAreFrontCodedPerLanguage) {
  char buffer[256];
  // A null entry means only that the lookup must succeed for that language; its text is not
  // compared.
  const char* expected[10] = {"Lateinisch Großbuchstabe A", "latino letra mayúscula A", nullptr, nullptr,
                              "拉丁文 大写字母 A", nullptr, nullptr, nullptr, nullptr, "Λατινικό κεφαλαίο γράμμα A"};
  for (int language = 0; language < 10; ++language) {
    ASSERT_EQ(kavro_unicode_name_local(0x41, language, buffer, sizeof buffer), 1) << language;
    if (expected[language]) {
      EXPECT_STREQ(buffer, expected[language]);
    }
  }
  // Neighbours in one block share their front: each must decode whole.
  ASSERT_EQ(kavro_unicode_name_local(0x42, 0, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "Lateinisch Großbuchstabe B");
  ASSERT_EQ(kavro_unicode_name_local(0x5A, 1, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "latino letra mayúscula Z");

  // Zero covers a language out of range, no buffer, no room at all and a character without a name;
  // -1 is kept for a name that exists but is too long. The German name of A needs 27 bytes and its
  // terminator, so 8 are too few.
  EXPECT_EQ(kavro_unicode_name_local(0x41, 10, buffer, sizeof buffer), 0);
  EXPECT_EQ(kavro_unicode_name_local(0x41, 0, nullptr, 16), 0);
  EXPECT_EQ(kavro_unicode_name_local(0x41, 0, buffer, 0), 0);
  EXPECT_EQ(kavro_unicode_name_local(0x0378, 0, buffer, sizeof buffer), 0);
  EXPECT_EQ(kavro_unicode_name_local(0x41, 0, buffer, 8), -1);  // does not fit
}

TEST(CharacterNames, LanguageNameFallsBackToLocalizedRuleNames) {
  char buffer[kNameBuffer];
  // These locale numbers run one behind those of kavro_unicode_name_local: Spanish is 0 here and 1
  // there, Greek 8 here and 9 there. English is 255, and 9 is no locale, so it yields null.
  EXPECT_EQ(str(language_name(0x4E00, 0, buffer)), "ideograma CJK unificado 4E00");
  EXPECT_EQ(str(language_name(0xAC01, 0, buffer)), "sílaba hangul gag");
  EXPECT_EQ(str(language_name(0x17000, 8, buffer)), "ιδεόγραμμα Ταγκούτ 17000");
  EXPECT_EQ(str(language_name(0x00E9, 255, buffer)), "latin small letter e with acute");
  EXPECT_EQ(str(language_name(0x0041, 1, buffer)), "latin lettre majuscule A");
  EXPECT_EQ(language_name(0x0041, 9, buffer), nullptr);
  EXPECT_EQ(language_name(0x0378, 0, buffer), nullptr);
}

TEST(CharacterNames, UnknownReadingSpellsTheHexDigits) {
  // Digits are padded to four, so 41 is read as 0 0 4 1, while E0080 keeps all five. A locale
  // without words of its own, such as 42, gets the English ones instead of failing.
  struct Case { uint32_t cp; int locale; const char* expected; } cases[] = {
      {0x0378, 2, " Unicode U più 0 3 7 8 "},
      {0x0378, 255, " Unicode U plus 0 3 7 8 "},
      {0x0378, 42, " Unicode U plus 0 3 7 8 "},
      {0xE0080, 8, " Γιούνικοντ U συν E 0 0 8 0 "},
      {0x41, 0, " Unicode U más 0 0 4 1 "},
  };
  for (const Case& c : cases) {
    // A new output for each case, so that the view holds one reading only.
    TextOutput out;
    ASSERT_EQ(language_unknown(out, c.cp, c.locale), 0);
    EXPECT_EQ(out.view(), c.expected);
  }
  TextOutput full;
  full.set_limit(0);
  EXPECT_EQ(language_unknown(full, 0x41, 0), -1);
  EXPECT_EQ(full.length(), 0u);
}

TEST(CharacterNames, GreekLabelsByLocale) {
  const char* alpha[9] = {"alfa", "alpha", "alfa", "阿尔法", "alfa", "アルファ", "alfa", "알파", "άλφα"};
  for (int locale = 0; locale < 9; ++locale) EXPECT_EQ(str(greek_label(0x03B1, locale)), alpha[locale]);
  EXPECT_EQ(str(greek_label(0x03B1, 255)), "alpha");
  // Case is not spoken: the capital gets the plain letter name.
  EXPECT_EQ(str(greek_label(0x03A3, 6)), "sigma");  // Finnish
  EXPECT_EQ(str(greek_label(0x00B5, 8)), "μι");
  EXPECT_EQ(str(greek_label(0x1F00, 1)), "alpha");
  EXPECT_EQ(greek_label(0x03B1, 9), nullptr);
  EXPECT_EQ(greek_label(0x0041, 0), nullptr);
}

TEST(CharacterNames, LanguageLabelsOfCharactersAndSequences) {
  EXPECT_EQ(str(language_label("\xE2\x82\xAC", 2)), "simbolo dell’euro");
  EXPECT_EQ(str(language_label("\xCE\xB1", 1)), "alpha");  // Greek label first
  EXPECT_EQ(str(language_label("\xE2\x84\xA2", 255)), "trade mark");
  // man, medium-dark skin tone, ZWJ, laptop
  EXPECT_EQ(str(cldr_name("\xF0\x9F\x91\xA8\xF0\x9F\x8F\xBE\xE2\x80\x8D\xF0\x9F\x92\xBB", 1)),
            "man technologist: medium-dark skin tone");
  // The name keeps its colon at this level; admitted text has a comma there. The last argument is
  // 1 for English and 0 for German, as in name(), and is not a locale number.
  EXPECT_EQ(str(cldr_name("\xF0\x9F\x91\xA8\xF0\x9F\x8F\xBE\xE2\x80\x8D\xF0\x9F\x92\xBB", 0)),
            "IT-Experte: mitteldunkle Hautfarbe");
  EXPECT_EQ(language_label("\xE2\x82\xAC", 9), nullptr);
  EXPECT_EQ(language_label("zz", 0), nullptr);
}

// Owning is narrower than being able to read: English does not own its A. The low bits of the
// dialect make no difference for Mandarin, where 60000 and 60001 both own the ideograph, and kana
// belong to Japanese but not to Mandarin.
TEST(CharacterNames, LanguageOwnsItsScript) {
  // The micro sign is the Greek voice's: its front reads it with its units.
  struct Case { uint32_t cp; int32_t dialect; bool owns; } cases[] = {
      {0x03B1, 0x120000, true},  {0x0384, 0x120000, true},  {0x00B5, 0x120000, true},
      {0x2014, 0x120000, true},  {0x03B1, 0x30000, false},  {0x4E00, 0x60000, true},
      {0x4E00, 0x60001, true},   {0x3042, 0x80000, true},   {0x3042, 0x60000, false},
      {0xAC00, 0xa0000, true},   {0xAC00, 0x80000, false},  {0xFF01, 0xa0000, true},
      {0x4E00, 0x20000, false},  {0x0041, 0x10001, false},
      // Theta is a letter of the language; the archaic heta and the theta
      // symbol are not.
      {0x0398, 0x120000, true},  {0x03B8, 0x120000, true},  {0x0371, 0x120000, false},
      {0x03D1, 0x120000, false},
  };
  for (const Case& c : cases) EXPECT_EQ(language_owns(c.cp, c.dialect), c.owns) << std::hex << c.cp << " " << c.dialect;
}

}  // namespace
