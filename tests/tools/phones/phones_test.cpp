#include "tools/phones/phones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A notation of a few phones, two of them written with two characters so
// that a block only splits right by the longest symbol.
constexpr const char* kMap =
    "# a small notation\n"
    "h h\n"
    "x ə\n"
    "l l\n"
    "o oʊ\n"
    "w w\n"
    "d d\n"
    "X ɨ\n"
    "Xx ɪ\n"
    "c@ ɔɚ\n"
    "\n";

pv_phones::PhoneMap map_of(const char* text) {
  pv_phones::PhoneMap map;
  std::string error;
  EXPECT_TRUE(pv_phones::parse_phone_map(text, "test.txt", &map, &error)) << error;
  return map;
}

TEST(ToolPhones, SplitsBlocksByTheLongestSymbolAndPassesOverStressAndTextBetween) {
  const pv_phones::PhoneMap map = map_of(kMap);
  const pv_phones::Words words = pv_phones::printout_phones(" `0 `[.0hx.1lo], `00 `[.1Xxc@.0Xd] `v2", map);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], (std::vector<std::string>{"h", "x", "l", "o"}));
  EXPECT_EQ(words[1], (std::vector<std::string>{"Xx", "c@", "X", "d"}));
  std::vector<std::string> unmapped;
  EXPECT_EQ(pv_phones::phone_line(words, map, false, &unmapped), "h x l o | Xx c@ X d");
  EXPECT_EQ(pv_phones::phone_line(words, map, true, &unmapped), "h ə l oʊ | ɪ ɔɚ ɨ d");
  EXPECT_TRUE(unmapped.empty());
}

// A stress digit may stand alone before its vowel: it is no phone either.
TEST(ToolPhones, AStressDigitBeforeItsVowelIsNoPhone) {
  const pv_phones::PhoneMap map = map_of(kMap);
  std::vector<std::string> unmapped;
  EXPECT_EQ(pv_phones::phone_line(pv_phones::printout_phones(" `1(1) `[h0x1lo]", map), map, false, &unmapped),
            "h x l o");
  EXPECT_TRUE(unmapped.empty());
}

// A block opener that text between the words left standing (the Greek
// printout of a name read as characters) holds no phones: the words are
// the blocks' phones and nothing of the markup after the opener.
TEST(ToolPhones, AnOpenerLeftStandingIsNoWordAndItsMarkupNoPhones) {
  const pv_phones::PhoneMap map = map_of(kMap);
  const pv_phones::Words words = pv_phones::printout_phones(" `1 `[.1hx] `[.1 `1 `[.1lo]. `00 `[.0 `0 `[.1wd]", map);
  std::vector<std::string> unmapped;
  EXPECT_EQ(pv_phones::phone_line(words, map, false, &unmapped), "h x | l o | w d");
  EXPECT_TRUE(unmapped.empty());
}

TEST(ToolPhones, APhoneTheMappingLacksIsKeptAndReportedOnce) {
  const pv_phones::PhoneMap map = map_of(kMap);
  // R is no symbol of the mapping, nor is the two-byte character; each
  // stays a phone of its own, in both notations.
  const pv_phones::Words words = pv_phones::printout_phones("`[.1wRld] `[.1Rä]", map);
  std::vector<std::string> unmapped;
  EXPECT_EQ(pv_phones::phone_line(words, map, true, &unmapped), "w <R> l d | <R> <ä>");
  EXPECT_EQ(pv_phones::phone_line(words, map, false, &unmapped), "w R l d | R ä");
  EXPECT_EQ(unmapped, (std::vector<std::string>{"R", "ä"}));
}

TEST(ToolPhones, RefusesAMappingLineWithoutIpaOrASymbolGivenTwice) {
  for (const auto& [text, message] :
       {std::pair{"h h\nx\n", "test.txt:2: a phone needs its symbol and its IPA"},
        std::pair{"# c\nh h\nx ə\n\nh x\n", "test.txt:5: the phone h is given twice"},
        std::pair{" h h\n", "test.txt:1: a phone needs its symbol and its IPA"}}) {
    pv_phones::PhoneMap map;
    std::string error;
    EXPECT_FALSE(pv_phones::parse_phone_map(text, "test.txt", &map, &error)) << text;
    EXPECT_EQ(error, message);
  }
}

TEST(ToolPhones, ProgramsMappingsAreCompiledInByTheirFolder) {
  pv_phones::PhoneMap map;
  std::string error;
  ASSERT_EQ(pv_phones::program_phone_map("enus61", "enus61 of US English", &map, &error),
            pv_phones::MapStatus::found)
      << error;
  ASSERT_NE(map.ipa("J"), nullptr);
  EXPECT_EQ(*map.ipa("J"), "dʒ");
  // Greek's phones are the Castilian program's symbols said as Greek says
  // them: B is the labiodental v.
  ASSERT_EQ(pv_phones::program_phone_map("elgr61", "elgr61 of Greek", &map, &error), pv_phones::MapStatus::found)
      << error;
  ASSERT_NE(map.ipa("B"), nullptr);
  EXPECT_EQ(*map.ipa("B"), "v");
  // French writes its stress digits before the vowels and quotes the
  // phones of two characters.
  ASSERT_EQ(pv_phones::program_phone_map("frfr61", "frfr61 of French", &map, &error), pv_phones::MapStatus::found)
      << error;
  std::vector<std::string> unmapped;
  EXPECT_EQ(pv_phones::phone_line(pv_phones::printout_phones("`[b1'o~'Z2ur]", map), map, true, &unmapped),
            "b ɔ̃ ʒ u ʁ");
  EXPECT_TRUE(unmapped.empty());
  EXPECT_EQ(pv_phones::program_phone_map("xxxx61", "xxxx61 of Nowhere", &map, &error), pv_phones::MapStatus::none);
  EXPECT_EQ(error, "the program xxxx61 of Nowhere has no IPA mapping (ipa.txt), which --phonemes and --ipa need");
}

// A printout with language switches comes in stretches, each in the
// language in force, carried from line to line; anything else that starts
// like a switch is text of the stretch.
TEST(ToolPhones, LanguageSwitchesCutThePrintoutIntoStretches) {
  int32_t in_force = 0x10000;
  const auto first = pv_phones::language_stretches(" `[.1hx]\n`l4.0  `[.1gu] `l4 `lx `l5.x `[.1ta]", &in_force);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].dialect, 0x10000);
  EXPECT_EQ(first[0].text, " `[.1hx]\n");
  EXPECT_EQ(first[1].dialect, 0x40000);
  EXPECT_EQ(first[1].text, " `[.1gu] `l4 `lx `l5.x `[.1ta]");
  EXPECT_EQ(in_force, 0x40000);
  const auto next = pv_phones::language_stretches("`l1.1 `l3.0 `[.1bo]", &in_force);
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0].dialect, 0x40000);
  EXPECT_TRUE(next[0].text.empty());
  EXPECT_EQ(next[1].dialect, 0x10001);
  EXPECT_TRUE(next[1].text.empty());
  EXPECT_EQ(next[2].dialect, 0x30000);
  EXPECT_EQ(next[2].text, "`[.1bo]");
  EXPECT_EQ(in_force, 0x30000);
}

}  // namespace
