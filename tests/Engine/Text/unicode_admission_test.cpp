#include "Engine/Text/unicode_admission.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kUsEnglish = 0x10000, kGerman = 0x40000, kUkEnglish = 0x10001, kSpanish = 0x20000,
                  kFrench = 0x30000, kItalian = 0x50000, kMandarin = 0x60000, kJapanese = 0x80000,
                  kFinnish = 0x90000, kKorean = 0xa0000, kGreek = 0x120000;

struct Admitted {
  int rc = 0;
  std::string text;
  std::vector<uint64_t> map;
};

// Admits text; marks gives one mark per byte ('1' character mode), or is
// empty for ordinary text throughout.
Admitted admit(const std::string& text, int32_t dialect, const std::string& marks = "", int annotations = 1) {
  std::vector<unsigned char> m;
  for (char c : marks) m.push_back(c == '1' ? 1 : 0);
  if (!marks.empty()) {
    EXPECT_EQ(marks.size(), text.size());
  }
  char* out = nullptr;
  std::size_t length = 0;
  uint64_t* map = nullptr;
  Admitted a;
  a.rc = kavro_unicode_admit_language(text.data(), text.size(), marks.empty() ? nullptr : m.data(), dialect,
                                      annotations, &out, &length, &map);
  if (a.rc == 0) {
    EXPECT_EQ(out[length], '\0');
    a.text.assign(out, length);
    a.map.assign(map, map + text.size() + 1);
    std::free(out);
    std::free(map);
  } else {
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(map, nullptr);
  }
  return a;
}

std::string spelled(const std::string& text) { return std::string(text.size(), '1'); }

TEST(UnicodeAdmission, StrictUtf8FailsTheWholeText) {
  const char* bad[] = {"\x80", "a\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x8F\xBF\xBF",
                       "ab\xE2\x82", "\xC2", "\xF5\x80\x80\x80", "e\xCC"};
  for (const char* t : bad) EXPECT_EQ(admit(t, kUsEnglish).rc, -1) << t;
  EXPECT_EQ(admit("ok", 0x123456).rc, -1);  // not a voice dialect

  char* out = nullptr;
  std::size_t n = 0;
  uint64_t* map = nullptr;
  EXPECT_EQ(unicode_admit(nullptr, 0, nullptr, 1, 0, 0, &out, &n, &map), -1);
  EXPECT_EQ(unicode_admit("a", 0x1fffffffffffffffULL, nullptr, 1, 0, 0, &out, &n, &map), -1);
  EXPECT_EQ(unicode_admit("a", 1, nullptr, 1, 0, 0, nullptr, &n, &map), -1);

  Admitted empty = admit("", kUsEnglish);
  EXPECT_EQ(empty.rc, 0);
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(empty.map, std::vector<uint64_t>{0});
}

TEST(UnicodeAdmission, Utf8NextDecodesStrictly) {
  const char text[] = "a\xC3\xA9\xF0\x9F\x98\x80";
  std::size_t offset = 0;
  uint32_t cp = 0;
  std::vector<uint32_t> got;
  int rc;
  while ((rc = kavro_utf8_next(text, sizeof text - 1, &offset, &cp)) == 1) got.push_back(cp);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(got, (std::vector<uint32_t>{0x61, 0xE9, 0x1F600}));
  offset = 0;
  EXPECT_EQ(kavro_utf8_next("\xC0\x80", 2, &offset, &cp), -1);
  offset = 3;
  EXPECT_EQ(kavro_utf8_next("ab", 2, &offset, &cp), -1);
  EXPECT_EQ(kavro_utf8_next(nullptr, 2, &offset, &cp), -1);
}

TEST(UnicodeAdmission, CompositionAndThePositionMap) {
  Admitted a = admit("xe\xCC\x81y", kUsEnglish);
  ASSERT_EQ(a.rc, 0);
  EXPECT_EQ(a.text, "x\xC3\xA9y");
  // x at 0, e at 1, the mark's two bytes at 2-3, y at 4.
  EXPECT_EQ(a.map, (std::vector<uint64_t>{0, 1, 3, 3, 3, 4}));
  // Hangul jamo compose arithmetically, a trailing consonant too.
  EXPECT_EQ(admit("\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", kKorean).text, "\xEA\xB0\x81");  // U+AC01
  // Pairs excluded from normalised composition compose as well: ka and
  // nukta are read as the one letter qa, consumed as one character.
  const std::string ka_nukta = "\xE0\xA4\x95\xE0\xA4\xBC";
  Admitted qa = admit(ka_nukta, kUsEnglish, spelled(ka_nukta));
  ASSERT_EQ(qa.rc, 0);
  EXPECT_EQ(qa.text, " devanagari letter qa ");
  EXPECT_EQ(qa.map, (std::vector<uint64_t>{0, 22, 22, 22, 22, 22, 22}));
  // Composition never reaches into a run of another mark.
  Admitted split = admit("e\xCC\x81", kUsEnglish, "100");
  ASSERT_EQ(split.rc, 0);
  EXPECT_EQ(split.text.find("\xC3\xA9"), std::string::npos);
}

TEST(UnicodeAdmission, UsEnglishDashBetweenNumbers) {
  EXPECT_EQ(admit("1\xE2\x80\x93" "2", kUsEnglish).text, "1-2");
  EXPECT_EQ(admit("1 \xE2\x80\x94 -2", kUsEnglish).text, "1 - -2");
  EXPECT_EQ(admit("a\xE2\x80\x93" "2", kUsEnglish).text, "a\xE2\x80\x93" "2");
  EXPECT_EQ(admit("\xE2\x80\x93" "2", kUsEnglish).text, "\xE2\x80\x93" "2");
  EXPECT_EQ(admit("1\xE2\x80\x93" "2", kGerman).text, "1\xE2\x80\x93" "2");
  // Not while the text asks for spelling.
  EXPECT_EQ(admit("`ts1 1\xE2\x80\x93" "2", kUsEnglish).text, "`ts1 1\xE2\x80\x93" "2");
}

TEST(UnicodeAdmission, EmojiAndKeycaps) {
  EXPECT_EQ(admit("1\xEF\xB8\x8F\xE2\x83\xA3", kUsEnglish).text, " keycap, 1 ");
  // Text presentation asked for: not named, and the keycap becomes a space.
  EXPECT_EQ(admit("1\xEF\xB8\x8F\xE2\x83\xA3\xEF\xB8\x8E", kUsEnglish).text, " ");
  EXPECT_EQ(admit("1\xEF\xB8\x8F\xE2\x83\xA3\xEF\xB8\x8E", kFrench).text, " ");
  // The trade mark has no emoji presentation of its own.
  EXPECT_EQ(admit("\xE2\x84\xA2", kUsEnglish).text, "\xE2\x84\xA2");
  EXPECT_EQ(admit("\xE2\x84\xA2\xEF\xB8\x8F", kUsEnglish).text, " trade mark ");
  EXPECT_EQ(admit("\xF0\x9F\x98\x80", kUsEnglish).text, " grinning face ");
  EXPECT_EQ(admit("\xF0\x9F\x98\x80", kGerman).text, " grinsendes Gesicht ");
  EXPECT_EQ(admit("\xF0\x9F\x98\x80", kItalian).text, " faccina con un gran sorriso ");
  // The longest named sequence wins: man, skin tone, ZWJ, laptop.
  Admitted seq = admit("a\xF0\x9F\x91\xA8\xF0\x9F\x8F\xBE\xE2\x80\x8D\xF0\x9F\x92\xBB" "b", kUsEnglish);
  EXPECT_EQ(seq.text, "a man technologist, medium-dark skin tone b");
  EXPECT_EQ(seq.map.front(), 0u);
  EXPECT_EQ(seq.map[1], 1u);
  EXPECT_EQ(seq.map[15], seq.text.size() - 1);  // "b" starts right after the name
}

// One unit of ordinary text, as the bridge asks admission for it: the whole
// sequence and its name, or the character alone; nothing for broken text.
TEST(UnicodeAdmission, OneUnitAtAPosition) {
  const std::string text =
      "a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
      "b\xCE\xBB"
      "c\xFF";
  std::string said;
  EXPECT_EQ(pv::text::admit_unit(text.data(), text.size(), 1, kUsEnglish, said), 19u);
  EXPECT_EQ(said, " family, man, woman, girl ");
  said.clear();
  EXPECT_EQ(pv::text::admit_unit(text.data(), text.size(), 19, kFrench, said), 20u);
  EXPECT_EQ(said, "b");
  said.clear();
  EXPECT_EQ(pv::text::admit_unit(text.data(), text.size(), 20, kFrench, said), 22u);
  EXPECT_EQ(said, " lambda ");
  said.clear();
  EXPECT_EQ(pv::text::admit_unit(text.data(), text.size(), 22, kFrench, said), 0u);  // "c" before invalid UTF-8
  EXPECT_EQ(pv::text::admit_unit(text.data(), text.size(), 23, kFrench, said), 0u);
  EXPECT_EQ(pv::text::admit_unit(text.data(), text.size(), 1, 0x12345, said), 0u);   // no such dialect
  EXPECT_EQ(said, "");
}

TEST(UnicodeAdmission, SpellValuesOfTheInputWrapNames) {
  EXPECT_EQ(admit("`ts1 \xF0\x9F\x98\x80", kUsEnglish).text, "`ts1  `ts0  grinning face  `ts1 ");
  EXPECT_EQ(admit("`ts3 \xF0\x9F\x98\x80", kUsEnglish).text, "`ts3  grinning face ");
  // An escaped backquote starts no tag.
  EXPECT_EQ(admit("\\`ts1 \xF0\x9F\x98\x80", kUsEnglish).text, "\\`ts1  grinning face ");
  // Without inline annotations the backquote is read, not tracked.
  EXPECT_EQ(admit("`ts1", kGerman, "", 0).text.find("`ts1"), std::string::npos);
}

TEST(UnicodeAdmission, GreekLetters) {
  EXPECT_EQ(admit("\xCE\xB1", kFrench).text, " alpha ");
  EXPECT_EQ(admit("\xCE\xA3", kFinnish).text, " sigma ");
  EXPECT_EQ(admit("\xCE\xB1", kGreek).text, "\xCE\xB1");  // its own letter
  // Every letter of the Greek alphabet, either case, is the Greek voice's
  // own text: theta was once left out (its name holds that of the archaic
  // heta) and was spoken as its name, "θήτα".
  for (uint32_t cp = 0x391; cp <= 0x3C9; ++cp) {
    if (cp == 0x3A2 || (cp >= 0x3AA && cp <= 0x3B0)) continue;
    const std::string letter{static_cast<char>(0xC0 | cp >> 6), static_cast<char>(0x80 | (cp & 0x3F))};
    EXPECT_EQ(admit(letter, kGreek).text, letter) << std::hex << cp;
  }
  // The micro sign is the Greek front's to read with its units (5 µl);
  // the front names it alone.
  EXPECT_EQ(admit("\xC2\xB5", kGreek).text, "\xC2\xB5");
  EXPECT_EQ(admit("\xCE\xB1", kUsEnglish).text, " alpha ");
  EXPECT_EQ(admit("\xCE\xB1", kGerman).text, " Griechisch Kleinbuchstabe alpha ");
}

TEST(UnicodeAdmission, OrdinaryTextPerVoice) {
  struct Case { const char* in; int32_t dialect; const char* out; } cases[] = {
      {"\xE2\x80\x98x\xE2\x80\x99", kUsEnglish, "'x'"},
      {"\xE2\x80\x9Cx\xE2\x80\x9D", kUsEnglish, "\"x\""},
      {"\xE2\x80\x98x\xE2\x80\x99", kGerman, "\xE2\x80\x98x\xE2\x80\x99"},
      {"\xC9\x96", kUsEnglish, "d"},             // U+0256: its base letter
      {"\xC4\x81", kUsEnglish, "\xC4\x81"},      // a with macron passes to the rules
      {"\xC4\x81", kSpanish, "a"},
      {"a\xE2\x80\x8B" "b", kUsEnglish, "ab"},   // zero width space dropped
      {"a\xE2\x80\x83" "b", kUsEnglish, "a b"},  // em space
      {"a\x01" "b", kUsEnglish, "a b"},
      {"\xE2\x80\x91", kUsEnglish, "-"},
      {"\xEA\x98\xA1", kUsEnglish, "1"},         // a compatibility digit
      {"\xE4\xB8\x80", kSpanish, " "},            // U+4E00 in ordinary text
      {"\xE4\xB8\x80", kGerman, " "},
      {"\xE4\xB8\x80", kMandarin, "\xE4\xB8\x80"},
      {"\xE4\xB8\x80", kJapanese, "\xE4\xB8\x80"},
      {"\xEA\xB0\x80", kKorean, "\xEA\xB0\x80"},
      {"l\xCA\xBC" "amico", kItalian, "l'amico"},  // the modifier letter apostrophe
      {"it\xCA\xBCs", kUsEnglish, "it's"},
      {"a\xCA\xBC" "b", kGerman, "a'b"},
      {"`", kUsEnglish, "`"},
      {"`", kFrench, "`"},
      // The Greek front blanks what it does not read: a compatibility
      // character goes to it as its plain text, as to the other voices.
      // The numero sign is the word for a number (No, read as the word no).
      {"\xEF\xAC\x81sh H\xE2\x82\x82O \xE2\x84\x96 \xE2\x91\xA0", kGreek,
       "fish H2O  \xCE\xB1\xCF\x81\xCE\xB9\xCE\xB8\xCE\xBC\xCF\x8C\xCF\x82  1"},
      {"\xE2\x84\x96" "5", kUsEnglish, " number 5"},
      // A square or cubic unit sign keeps its power, in superscript.
      {"30 \xE3\x8E\xA1 2\xE3\x8E\xA5", kFrench, "30 m\xC2\xB2 2m\xC2\xB3"},
      {"5 \xE3\x8E\xA0", kGreek, "5 cm\xC2\xB2"},
      {"\xE3\x8E\x9F", kUsEnglish, "mm\xC2\xB2"},
      // The Greek mu after a number before a unit's letter is the micro sign.
      {"5 \xCE\xBCm 5\xCE\xBC" "F", kItalian, "5 \xC2\xB5m 5\xC2\xB5" "F"},
      // So after a rate's slash against a number or a unit; after a word's
      // blank, or a slash with nothing before it, it stays the letter.
      {"8.000/\xCE\xBCL 10 mg/\xCE\xBCL", kItalian, "8.000/\xC2\xB5L 10 mg/\xC2\xB5L"},
      {"a \xCE\xBCL /\xCE\xBCL", kItalian, "a  mu L / mu L"},
      {"\xEF\xAC\x81sh H\xE2\x82\x82O", kSpanish, "fish H2O"},
      // A vulgar fraction alone by the voice's words (one slash three was
      // read); after a number its plain text, which the number's reader says
      // with the whole, after the text's own blank without a second one.
      // Where the voice reads the plain text as a fraction, that text.
      {"\xE2\x85\x93 2\xE2\x85\x94 2 \xE2\x85\x9B", kUsEnglish, " one third  2 2/3 2 1/8"},
      {"\xE2\x85\x9E", kUkEnglish, " seven eighths "},
      // Before the inch's mark its words stand against the mark, as digits do.
      {"a \xE2\x85\x9C\" drill, \xE2\x85\x9C\xE2\x80\xB3 \xE2\x85\x9C \"", kUkEnglish,
       "a  three eighths\" drill,  three eighths\"  three eighths  \""},
      {"\xE2\x85\x93 2\xE2\x85\x93", kFrench, " un tiers  2 1/3"},
      {"\xE2\x85\x93", kSpanish, " 1/3"},
      // The fraction slash is the slash each voice reads a fraction by.
      {"1\xE2\x81\x84" "2 3\xE2\x81\x84" "4", kItalian, "1/2 3/4"},
      {"1\xE2\x81\x84" "2", kGreek, "1/2"},
      {"\xEF\xAC\x81", kMandarin, "\xEF\xAC\x81"},
      {"\xCE\xAC\xE4\xB8\x80", kGreek, "\xCE\xAC\xE4\xB8\x80"},  // its own letter; an ideograph as before
      // The comparison signs, by their words in the voice's language (the
      // Greek front would blank the sign itself); none where a language
      // has no words for them.
      {"x\xE2\x89\xA5" "5", kUsEnglish, "x greater than or equal to 5"},
      {"x\xE2\x89\xA0" "5", kUkEnglish, "x not equal to 5"},
      {"x\xE2\x89\xA4" "5", kGerman, "x kleiner gleich 5"},
      {"x\xE2\x89\x88" "5", kSpanish, "x aproximadamente 5"},
      {"x\xE2\x89\xA5" "5", kFinnish, "x suurempi tai yht\xC3\xA4 suuri kuin 5"},
      {"x\xE2\x89\x88" "5", kGreek, "x \xCF\x80\xCE\xB5\xCF\x81\xCE\xAF\xCF\x80\xCE\xBF\xCF\x85 5"},
      {"x\xE2\x89\xA5" "5", kMandarin, "x\xE2\x89\xA5" "5"},
      // The same comparisons written in two ASCII characters, between words
      // or numbers; "==" as the "=" the voice names. Elsewhere (an arrow, a
      // sign with nothing after it, a language with no words) as they are.
      {"x>=5", kUsEnglish, "x greater than or equal to 5"},
      {"a!=b", kGerman, "a ungleich b"},
      {"(a)<=(b)", kFrench, "(a) inf\xC3\xA9rieur ou \xC3\xA9gal \xC3\xA0 (b)"},
      {"c==-1", kSpanish, "c = -1"},
      {"a<=>b a!=. x==", kUsEnglish, "a<=>b a!=. x=="},
      {"x>=5", kMandarin, "x>=5"},
      // An ellipsis straight between two numbers is a range, by the voice's
      // range word; three periods so too. With a blank beside it, after a
      // word, or in Finnish (its program reads the periods as its range's
      // dash), it stays as it was.
      {"1\xE2\x80\xA6" "10 1...10", kUsEnglish, "1 to 10 1 to 10"},
      {"1\xE2\x80\xA6" "10", kGerman, "1 bis 10"},
      {"1\xE2\x80\xA6" "10", kFinnish, "1\xE2\x80\xA6" "10"},
      {"1\xE2\x80\xA6" "10", kGreek, "1 \xCE\xAD\xCF\x89\xCF\x82 10"},
      {"1 ...10 a...2 1.. 2 1\xE2\x80\xA6 2", kSpanish, "1 ...10 a...2 1.. 2 1\xE2\x80\xA6 2"},
      // The right arrow by its word: the range's word, or its name.
      {"5 \xE2\x86\x92 10", kItalian, "5  a  10"},
      {"5 \xE2\x86\x92 10", kGerman, "5  Pfeil  10"},
      // German's up and down arrows by their direction (a hike's climb and
      // descent); elsewhere a blank.
      {"\xE2\x86\x91 620 m \xE2\x86\x93 480 m", kGerman, " aufw\xC3\xA4rts  620 m  abw\xC3\xA4rts  480 m"},
      {"\xE2\x86\x91 620 m", kItalian, "  620 m"},
      // A prime and a double prime against a number as the apostrophe and
      // the double quote the voices read there; after a letter a blank; in
      // the voices that take them as they are, the signs.
      {"16\xE2\x80\xB2 9\xE2\x80\xB3", kUsEnglish, "16' 9\""},
      {"41\xC2\xB0 16\xE2\x80\xB2 30\xE2\x80\xB3", kSpanish, "41\xC2\xB0 16' 30\""},
      {"5\xE2\x80\xB2 f\xE2\x80\xB2", kGerman, "5' f "},
      {"16\xE2\x80\xB2", kGreek, "16\xE2\x80\xB2"},
      // A vulgar fraction is a number too: its inch is the double quote.
      {"a \xC2\xBD\xE2\x80\xB3 pipe, 1\xE2\x85\x9B\xE2\x80\xB3", kSpanish, "a \xC2\xBD\" pipe, 1 1/8\""},
  };
  for (const auto& c : cases) {
    Admitted a = admit(c.in, c.dialect);
    EXPECT_EQ(a.rc, 0);
    EXPECT_EQ(a.text, c.out) << c.in << " " << std::hex << c.dialect;
  }
  EXPECT_EQ(admit("`", kFrench, "", 0).text, " ` ");
}

TEST(UnicodeAdmission, CharacterModeUsEnglishAndGerman) {
  EXPECT_EQ(admit("A", kUsEnglish, "1").text, " `[.1e] ");
  EXPECT_EQ(admit("A", kGerman, "1").text, " `ts2 A `ts0 ");
  EXPECT_EQ(admit("\xEA\xB0\x80", kUsEnglish, "111").text, " hangul syllable ga ");
  EXPECT_EQ(admit("\xE4\xB8\x80", kGerman, "111").text, " CJK vereinheitlichtes Ideogramm 4E00 ");
  EXPECT_EQ(admit(" ", kUsEnglish, "1").text, " space ");
  EXPECT_EQ(admit(std::string(1, '\0'), kGerman, "1").text, " Nullzeichen ");
  for (const auto& [c, english, german] : {std::tuple{'\t', "tab", "Tabulator"}, std::tuple{'\n', "line feed", "Zeilenvorschub"},
                                          std::tuple{'\r', "carriage return", "Wagenr\xC3\xBC" "cklauf"}}) {
    EXPECT_EQ(admit(std::string(1, c), kUsEnglish, "1").text, std::string(" ") + english + " ");
    EXPECT_EQ(admit(std::string(1, c), kGerman, "1").text, std::string(" ") + german + " ");
  }
  // A named sequence longer than its first character is named whole; in
  // ordinary text too, without an emoji presentation selector.
  EXPECT_EQ(admit("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", kUsEnglish, "11111111").text, " flag, France ");
  EXPECT_EQ(admit("#\xE2\x83\xA3", kUsEnglish).text, " keycap, # ");
  EXPECT_EQ(admit("\xC9\x96", kUsEnglish, "11").text, " d tail ");
  EXPECT_EQ(admit("\xCD\xB8", kUsEnglish, "11").text, " Unicode U plus 0 3 7 8 ");
  // Å with acute: the letter's pieces, then the acute's, as separate blocks.
  std::string r = admit("\xC7\xBA", kUsEnglish, "11").text;
  EXPECT_EQ(r.rfind(" `[", 0), 0u) << r;
  EXPECT_NE(r.find("] "), std::string::npos);
  EXPECT_NE(r.find(" `2 `[.0x.1kyut] "), std::string::npos) << r;
  // A run spelled, then ordinary text: exactly one closing tag between.
  EXPECT_EQ(admit("ABc", kGerman, "110").text, " `ts2 AB `ts0 c");
  EXPECT_EQ(admit("cAB", kGerman, "011").text, "c `ts2 AB `ts0 ");
}

TEST(UnicodeAdmission, CharacterModeOtherLanguages) {
  EXPECT_EQ(admit("\xE4\xB8\x80", kSpanish, "111").text, " ideograma CJK unificado 4E00 ");
  EXPECT_EQ(admit("\xCD\xB8", kItalian, "11").text, " Unicode U più 0 3 7 8 ");
  EXPECT_EQ(admit("ab", kFrench, "11").text, " `ts2 ab `ts0 ");
  EXPECT_EQ(admit("\xCB\x9C", kFrench, "11").text, " `ts2 \xCB\x9C `ts0 ");  // French reads the tilde
  EXPECT_EQ(admit("\xCB\x87", kFrench, "11").text, " caron ");
  EXPECT_EQ(admit("\xE2\x82\xAC", kItalian, "111").text, " simbolo dell’euro ");
  EXPECT_EQ(admit("\xC3\xA9", kGreek, "11").text, " `ts2 e `ts0  \xCE\xBF\xCE\xBE\xCE\xB5\xCE\xAF\xCE\xB1 ");
  EXPECT_EQ(admit("`", kUkEnglish, "1").text, " backquote ");
  EXPECT_EQ(admit("\\", kUkEnglish, "1").text, " backslash ");
  EXPECT_EQ(admit("\xEA\xB0\x80", kKorean, "111").text, " `ts2 \xEA\xB0\x80 `ts0 ");
}

TEST(UnicodeAdmission, OutputStaysLinearOnLongRuns) {
  // A long run of one emoji start character in character mode exercises
  // the bounded lookahead; the map must cover every byte.
  std::string text;
  for (int i = 0; i < 400; ++i) text += "\xE2\x98\xBA";
  Admitted a = admit(text, kSpanish, spelled(text));
  ASSERT_EQ(a.rc, 0);
  EXPECT_EQ(a.map.back(), a.text.size());
  for (std::size_t i = 1; i < a.map.size(); ++i) EXPECT_LE(a.map[i - 1], a.map[i]);
}

}  // namespace
