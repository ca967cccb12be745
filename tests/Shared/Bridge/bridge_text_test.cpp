// Text preparation: the character pass, backquotes, the US English prepass,
// the exported fold functions and the Windows-1252 decoder.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Shared/Bridge/pv_bridge_internal.h"
#include "pv_bridge.h"

namespace {

constexpr int32_t kUS = 0x10000;
constexpr int32_t kUK = 0x10001;
constexpr int32_t kMandarin = 0x60000;
constexpr int32_t kJapanese = 0x80000;
constexpr int32_t kGreek = 0x120000;

std::string prepare(const std::string& text, int32_t dialect) {
  char* p = pv_prepare_text(text.c_str(), dialect);
  EXPECT_NE(p, nullptr);
  if (p == nullptr) return "<null>";
  std::string s = p;
  std::free(p);
  return s;
}

// The switches are process-wide; every test starts and ends at the
// defaults (voice tags off, prepass on).
class BridgeText : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    pv_set_voice_tags(0);
    pv_set_text_prepass(1);
  }
};

struct Case {
  const char* in;
  const char* out;
};

void expect_cases(const Case* cases, std::size_t n, int32_t dialect) {
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(prepare(cases[i].in, dialect), cases[i].out) << "input: \"" << cases[i].in << '"';
  }
}

TEST_F(BridgeText, CharacterPassToWindows1252) {
  const Case cases[] = {
      {"\u200B\u200B\u200B", ""},
      {"a\u00ADb\u034Fc\u061Cd\u180Ee\u200Ff\u202Ag\u2064h\u206Fi\uFEFFj", "abcdefghij"},
      {"Caf\u00E9 \u201Cquoted\u201D \u2014 wait\u2026 \u2022 x",
       "Caf\xE9 \"quoted\" - wait...   x"},
      {"\u2018it\u2019s\u2019 \u2013", "'it's' -"},
      {"l\u02BCamico, it\u02BCs", "l'amico, it's"},  // the modifier letter apostrophe
      {"\u22125 \u2212 3, e\u2010mail, non\u2011stop", "-5 - 3, e-mail, non-stop"},
      {"\u20AC5 \u2122 \u0152\u0153 \u0178 \u017D", "\x80" "5 \x99 \x8C\x9C \x9F \x8E"},
      {"\u00A0\u00FF", "\xA0\xFF"},
      {"\u0080\u009F \u0100 \u4F60", "   A  "},  // U+0100 as its base letter
  };
  expect_cases(cases, std::size(cases), kUK);
}

// A letter written as its base and combining marks is the precomposed
// letter, in Windows-1252 and in UTF-8 alike; a mark with no composite the
// text can carry stays as it came, and a compatibility form is the text
// it stands for.
TEST_F(BridgeText, CombiningMarksComposeWithTheirLetter) {
  const Case single[] = {
      {"cafe\u0301 c\u0327a u\u0308ber", "caf\xE9 \xE7" "a \xFC" "ber"},
      {"A\u0308 n\u0303 o\u0302\u0301", "\xC4 \xF1 o"},  // ố has no byte: its base letter
      {"a\u0304 x\u0301 \u0301e", "a x   e"},                   // ā read as a; no composite, or no base
      {"\uFB01n \uFB02 \u0663", "fin fl 3"},
      {"S\u030C z\u030C Y\u0308", "\x8A \x9E \x9F"},  // into the bytes of 0x80-0x9F
  };
  expect_cases(single, std::size(single), kUK);
  const Case utf8[] = {
      {"\u03B1\u0301\u03BB\u03BB\u03BF \u03B9\u0308\u0301 \u0391\u0301",
       "\u03AC\u03BB\u03BB\u03BF \u0390 \u0386"},
      {"\u1100\u1161\u11A8", "\uAC01"},
  };
  expect_cases(utf8, std::size(utf8), kGreek);
}

// A Latin letter the voice's Windows-1252 has no byte for is its base
// letter, precomposed or written with marks, with or without a
// decomposition (Ł, Đ): a blank in its place cut the word in two. The
// UTF-8 voices keep the letter.
TEST_F(BridgeText, LettersWithNoByteAreTheirBaseLetter) {
  const Case single[] = {
      {"M\u0101ori, Ma\u0304ori", "Maori, Maori"},
      {"\u0141\u00F3d\u017A, \u0141o\u0301dz\u0301", "L\xF3" "dz, L\xF3" "dz"},
      {"Dvo\u0159\u00E1k, Dvor\u030Ca\u0301k", "Dvor\xE1k, Dvor\xE1k"},
      {"\u0110uro \u0111ak \u0142za \u00D8l", "Duro dak lza \xD8l"},
      {"Diyarbak\u0131r, Kar\u0131\u015F\u0131k", "Diyarbakir, Karisik"},  // the dotless i
      {"STRA\u1E9EE", "STRA\xDF" "E"},  // the capital sharp s, read as the sharp s
  };
  for (const int32_t dialect : {kUS, 0x30000, 0x40000}) {
    SCOPED_TRACE(dialect);
    expect_cases(single, std::size(single), dialect);
  }
  const Case utf8[] = {
      {"M\u0101ori \u0141\u00F3d\u017A Dvo\u0159\u00E1k", "M\u0101ori \u0141\u00F3d\u017A Dvo\u0159\u00E1k"},
      {"Ma\u0304ori", "M\u0101ori"},
  };
  expect_cases(utf8, std::size(utf8), kGreek);
}

// German opens its quotations with the low marks, which its program has no
// character for: there they are plain quotes, elsewhere their bytes.
TEST_F(BridgeText, GermanLowQuotesArePlainQuotes) {
  const Case german[] = {
      {"\u201EJa\u201C, sagte sie.", "\"Ja\", sagte sie."},
      {"\u201Aja\u2018 \u201E", "'ja' \""},
  };
  expect_cases(german, std::size(german), 0x40000);
  const Case others[] = {{"\u201EJa\u201C \u201Aja\u2018", "\x84" "Ja\" \x82" "ja'"}};
  expect_cases(others, std::size(others), kUK);
  expect_cases(others, std::size(others), 0x30000);
}

// A German em dash written against two words keeps its byte, which the
// program reads as a pause: as the hyphen it made one compound of them.
// Between numbers, with blanks round it and in the other voices it is the
// hyphen.
TEST_F(BridgeText, GermanEmDashBetweenWordsKeepsThemApart) {
  const Case german[] = {
      {"kam\u2014sp\u00E4t\u2014an, Berlin\u2014Wien", "kam\x97sp\xE4t\x97" "an, Berlin\x97Wien"},
      {"kam \u2014 sp\u00E4t, 10\u201412 Uhr, 12,\u2014 \u20AC, K\u00F6ln\u2013Bonn",
       "kam - sp\xE4t, 10-12 Uhr, 12,- \x80, K\xF6ln-Bonn"},
  };
  expect_cases(german, std::size(german), 0x40000);
  const Case others[] = {{"came\u2014late", "came-late"}};
  expect_cases(others, std::size(others), kUK);
}

TEST_F(BridgeText, UnicodeDialectsKeepUtf8) {
  for (int32_t dialect : {kMandarin, kJapanese, 0xA0000, kGreek, 0x110000}) {
    EXPECT_EQ(prepare("\u4F60\u597D\u2014\u2026 \u0391\u03B2\u200B!", dialect),
              "\u4F60\u597D\u2014\u2026 \u0391\u03B2!")
        << std::hex << dialect;
  }
}

// An emoji, a keycap or a Greek letter reaches a voice of one byte a
// character as admission names it in the voice's language, where a blank
// in its place said nothing of it; a ZWJ sequence is named whole (the
// joiner is no longer lost first), also for a UTF-8 voice, whose own
// admission names it. What admission only blanks (Cyrillic, an arrow)
// stays a blank, and a keycap with no name in the language keeps its digit.
TEST_F(BridgeText, EmojiAndGreekLettersAreNamedAsAdmissionNamesThem) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  struct Named {
    int32_t dialect;
    const char* in;
    const char* out;
  } cases[] = {
      {kUS, "ok \U0001F600 yes", "ok  grinning face  yes"},
      {0x40000, "ok \U0001F600 yes", "ok  grinsendes Gesicht  yes"},
      {0x50000, "ok \U0001F600 yes", "ok  faccina con un gran sorriso  yes"},
      {kUK, "a \U0001F44D\U0001F3FD b", "a  thumbs up, medium skin tone  b"},
      {kUS, "1\uFE0F\u20E3", " keycap, 1 "},
      {0x30000, "1\uFE0F\u20E3", " touches , 1 "},
      {0x30001, "1\uFE0F\u20E3", " touches , 1 "},
      {kUS, "x \u03BB y", "x  lambda  y"},
      {0x30000, "x \u03BB y", "x  lambda  y"},
      {0x40000, "x \u03BB y", "x  Griechisch Kleinbuchstabe lamda  y"},
      {kUS, "a \u0416\u2192 b", "a   to  b"},
      // An ellipsis between numbers is a range, the range's word as admission
      // writes it; elsewhere its three periods.
      {kUS, "1\u202610 1...10", "1 to 10 1 to 10"},
      {0x40000, "1\u202610 1\u2026 a...2", "1 bis 10 1... a...2"},
      {kUS, "Brand\u2122 \u00A9 2020", "Brand\x99 \xA9 2020"},  // no emoji presentation
  };
  for (const auto& c : cases) EXPECT_EQ(prepare(c.in, c.dialect), c.out) << c.in << " " << std::hex << c.dialect;
  EXPECT_EQ(prepare("a " + family + " b", kUS), "a  family, man, woman, girl  b");
  EXPECT_EQ(prepare("a " + family + " b", 0x30000), "a  famille , homme, femme et fille  b");
  EXPECT_EQ(prepare("a " + family + " b", kGreek), "a " + family + " b");
  // Every voice of one byte a character names the emoji.
  for (const int32_t dialect : {kUS, kUK, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000, 0x50000, 0x70000, 0x90000}) {
    const std::string p = prepare("a \U0001F355 " + family + " b", dialect);
    EXPECT_GT(p.size(), 12u) << std::hex << dialect << ": " << p;
    EXPECT_EQ(p.find_first_not_of(' ', 2), 3u) << std::hex << dialect << ": " << p;
  }
}

TEST_F(BridgeText, LogoIsReadAsAWord) {
  const Case cases[] = {
      {"I \uF8FF it", "I Apple it"},
      {"x\uF8FFy", "x Apple y"},
      {"\uF8FF\uF8FF", "Apple Apple"},
      {"(\uF8FF).", "(Apple)."},
      {"a\u200B\uF8FF\u200Bb", "a Apple b"},
      {"\u00E9\uF8FF\u00D7", "\xE9 Apple\xD7"},
  };
  expect_cases(cases, std::size(cases), kUK);
  EXPECT_EQ(prepare("\u3042\uF8FF\u3001\uF8FF", kJapanese), "\u3042 Apple\u3001Apple");
}

// A broken byte reads as a space and never takes the characters after it.
TEST_F(BridgeText, MalformedUtf8) {
  const Case cases[] = {
      {"\xC3(x)", " (x)"},
      {"\xFF" "a", " a"},
      {"ab\xE2\x82", "ab  "},
      {"\xC0\x80x", "  x"},       // an overlong zero
      {"\xC1\xA0[x]", "  [x]"},   // an overlong backquote
      {"\xED\xA0", "  "},
      {"a\xED\xA0\x80" "b", "a   b"},  // an encoded surrogate
      {"\xED\xBF\xBF\xF4\x90\x80\x80", "       "},  // the last surrogate; past U+10FFFF
  };
  pv_set_voice_tags(1);  // so a backquote would survive if one were made
  expect_cases(cases, std::size(cases), kUK);
  expect_cases(cases, std::size(cases), kJapanese);
}

TEST_F(BridgeText, BackquotesNeedVoiceTags) {
  EXPECT_EQ(prepare("say `[hx] now `p100", kUK), "say  [hx] now  p100");
  EXPECT_EQ(prepare("`l2 \u4F60", kMandarin), " l2 \u4F60");
  pv_set_voice_tags(1);
  EXPECT_EQ(prepare("say `[hx] now `p100", kUK), "say `[hx] now `p100");
}

TEST_F(BridgeText, PrepassTable) {
  const Case cases[] = {
      // e-mail addresses
      {"Mail jane@example.com.", "Mail jane @ example.com."},
      {"to jane.d+x@mail-1.example.org),", "to jane.d+x @ mail-1.example.org),"},
      {"@home a@b 1@example.com jane@example.c0m jane@.com jane@x.c",
       "@home a@b 1@example.com jane@example.c0m jane@.com jane@x.c"},
      {"(jane@example.com)", "(jane@example.com)"},
      // punctuation standing apart
      {"Hello , world", "Hello, world"},
      {"Stop . Go", "Stop.. Go"},
      {"Stop . ...", "Stop...."},
      {"Why? , ok", "Why?  ok"},
      {"Wait. ...", "Wait...."},
      {"3 . x", "3. x"},
      {", . hello", "hello"},
      {"end ) .", "end) "},
      {"see ( this )", "see (this)"},
      {"see ( [ this", "see ( [this"},
      {"word ( . x", "word,   x"},
      {"word? ( . x", "word?   x"},
      {"( . hi", "hi"},
      {":) ok :(", ":) ok :("},
      // a run that opens a bracket stays apart from the word before it;
      // closing brackets alone still join it
      {"In 1990 [] they", "In 1990 [] they"},
      {"In 1990 () they", "In 1990 () they"},
      {"In 1990 {}, they", "In 1990 {}, they"},
      {"In 1990 [ ] they", "In 1990]  they"},
      {"In 1990 ] they", "In 1990] they"},
      {"In 1990 [a] they", "In 1990 [a] they"},
      // a closing bracket in double quotes is text to be said: it stays
      // apart too; a closing quote after a word still joins it
      {"Type \")\" here", "Type \")\" here"},
      {"Type \"]\" or \"}\".", "Type \"]\" or \"}\"."},
      {"Say \"hi )\" now", "Say \"hi)\" now"},
      {"Type \"?\" here", "Type\"?\" here"},
      // units
      {"5 ms", "5 ms"},
      {"the ms", "the MS"},
      {"the kg's", "the KG's"},
      {"twenty ms", "twenty ms"},
      {"two-hundred kg", "two-hundred kg"},
      {"an hr", "an hr"},
      // a number ending in its fraction's sign counts the unit as a digit does
      {"1\u00BD kg, \u00BD hrs, \u00BE lb, the \u00BD kg", "1\xBD kg, \xBD hrs, \xBE lb, the \xBD kg"},
      // so is an hr or hrs after a word that names the hours
      {"Office hrs: opening hrs the hrs", "Office hrs: opening hrs the HRS"},
      {"Quiet hrs 11pm-7am, peak hrs, school hrs", "Quiet hrs 11pm-7am, peak hrs, school hrs"},
      {"during prescribed hrs, parking hrs", "during prescribed hrs, parking hrs"},
      {"a kg", "a KG"},
      {"kg per day", "kg per day"},
      {"(ms),", "(MS),"},
      {"10-ms", "10-MS"},
      {"1,5-kg", "1,5-KG"},
      {"ms-kg", "MS-KG"},
      {"5 ms-kg", "5 ms-KG"},
      // a number with its ordinal ending counts as a number does
      {"the 2nd km", "the 2nd km"},
      {"21st kg 3RD mm 4th-lb", "21st kg 3RD mm 4th-lb"},
      {"the nd km 2nd, km 2d km", "the nd KM 2nd, KM 2d KM"},
      // so does an ordinal word or a word that picks one unit out of a row
      {"the first km, Last hr every ms the km", "the first km, Last hr every ms the KM"},
      {"Ms", "Ms"},
      // tho and informal words
      {"tho", "though"},
      {"tho,", "though,"},
      {"Tho thou tho's", "Tho thou tho's"},
      {"obv", "Obv"},
      {"probs!", "Probs!"},
      {"obvious", "obvious"},
      // file-name extensions
      {"notes.zip", "notes dot zip"},
      {"my.app,", "my dot app,"},
      {"notes.ZIP a.zip x.y.zip notes.zips", "notes.ZIP a.zip x.y.zip notes.zips"},
      {"http://x.zip", "http://x.zip"},
      // letters glued to digits, brackets and symbols
      {"mp3 abc123", "mp 3 abc 123"},
      {"Win32 Win32s kHz5 MP3 a1 Mr2", "Win32 Win32s kHz5 MP3 a1 Mr2"},
      {"iPhone5 rock'n'roll2", "iPhone 5 rock'n'roll 2"},
      {"word(s) box(es) a(b)", "word(s) box(es) a(b)"},
      {"call(me) ab[1] ab{x}", "call (me) ab [1] ab {x}"},
      {"rock&roll AT&T abc@5 abc# ab\\cd", "rock &roll AT&T abc @5 abc # ab \\cd"},
      // a period before a final comma, commas and semicolons
      {"end.,", "end!,"},
      {"etc., U.S., A., Inc.,", "etc., U.S., A., Inc.,"},
      {"a,b 1,000 a;b 1;2 a,1", "a, b 1,000 a; b 1; 2 a, 1"},
      // whitespace is kept as it was
      {"  mp3\t\tx \n", "  mp 3\t\tx \n"},
  };
  expect_cases(cases, std::size(cases), kUS);
}

TEST_F(BridgeText, PrepassTextModes) {
  pv_set_voice_tags(1);
  const Case cases[] = {
      {"`ts2 mp3 abc123 , x", "`ts2 mp3 abc123 , x"},
      {"mp3 `ts2 mp3", "mp 3 `ts2 mp3"},
      {"`ts2 mp3 `ts0 mp3", "`ts2 mp3 `ts0 mp 3"},
      {"`ts3`ts2 mp3", "`ts3`ts2 mp3"},
      {"`ts1 mp3 a,b ( x )", "`ts1 mp3 a, b (x)"},
      {"`ts3 ( x ) a,b mp3", "`ts3 ( x ) a, b mp3"},
      {"`p1 , hi", "`p1 hi"},
      {"say `[hx]. mp3", "say `[hx]. mp 3"},
  };
  expect_cases(cases, std::size(cases), kUS);
}

TEST_F(BridgeText, PrepassOnlyForUsEnglishAndWhenOn) {
  EXPECT_EQ(prepare("mp3 , x", kUK), "mp3 , x");
  pv_set_text_prepass(0);
  EXPECT_EQ(prepare("mp3 , x", kUS), "mp3 , x");
  pv_set_text_prepass(1);
  EXPECT_EQ(prepare("mp3 , x", kUS), "mp 3, x");
}

TEST_F(BridgeText, PrepassWordListsAreSearchable) {
  // Binary-searched lists must stay in byte order: check a few members at
  // both ends of each through the rules that use them.
  const Case cases[] = {
      {"ADF.,", "ADF.,"}, {"yrs.,", "yrs.,"}, {"Int'l.,", "Int'l.,"}, {"Blvd5", "Blvd5"},
      {"wks5", "wks5"},   {"the bps", "the BPS"}, {"the wks", "the WKS"},
  };
  expect_cases(cases, std::size(cases), kUS);
}

TEST_F(BridgeText, FoldArguments) {
  char dst[16];
  EXPECT_EQ(pv_text_fold("x", nullptr, 16), -1);
  EXPECT_EQ(pv_text_fold("x", dst, 0), -1);
  EXPECT_EQ(pv_text_fold("x", dst, -5), -1);
  std::strcpy(dst, "stale");
  EXPECT_EQ(pv_text_fold(nullptr, dst, 16), 0);
  EXPECT_STREQ(dst, "");
  EXPECT_EQ(pv_text_fold("mp3 , x", dst, 16), 7);
  EXPECT_STREQ(dst, "mp 3, x");
  EXPECT_EQ(pv_text_fold("mp3 , x", dst, 5), 4);
  EXPECT_STREQ(dst, "mp 3");
  EXPECT_EQ(pv_text_fold("abc", dst, 1), 0);
  EXPECT_STREQ(dst, "");
  EXPECT_EQ(pv_text_fold_lang("Caf\u00E9", kUK, dst, 16), 4);
  EXPECT_STREQ(dst, "Caf\xE9");
}

TEST_F(BridgeText, FoldCutsUtf8AtACharacter) {
  char dst[8];
  EXPECT_EQ(pv_text_fold_lang("\u3042\u3044\u3046", kJapanese, dst, 8), 6);
  EXPECT_STREQ(dst, "\u3042\u3044");
  EXPECT_EQ(pv_text_fold_lang("\u3042\u3044", kJapanese, dst, 3), 0);
  EXPECT_STREQ(dst, "");
  EXPECT_EQ(pv_text_fold_lang("ab\u3042", kJapanese, dst, 5), 2);
  EXPECT_STREQ(dst, "ab");
}

TEST(BridgeCp1252, MatchesTheSystemConverter) {
  iconv_t cd = iconv_open("UTF-8", "CP1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 1; b < 256; ++b) {
    const unsigned char in = static_cast<unsigned char>(b);
    char ours[8];
    std::size_t length = 99, bad = 99;
    const int32_t rc = kavro_cp1252_decode(&in, 1, ours, sizeof ours, &length, &bad);
    const bool unassigned = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (unassigned) {
      EXPECT_EQ(rc, -1) << std::hex << b;
      EXPECT_EQ(bad, 0u) << std::hex << b;
      continue;
    }
    ASSERT_EQ(rc, 0) << std::hex << b;
    char theirs[8] = {0};
    char* src = reinterpret_cast<char*>(const_cast<unsigned char*>(&in));
    std::size_t src_left = 1, dst_left = sizeof theirs - 1;
    char* dst = theirs;
    ASSERT_NE(iconv(cd, &src, &src_left, &dst, &dst_left), static_cast<std::size_t>(-1))
        << std::hex << b;
    EXPECT_EQ(std::string(ours, length), std::string(theirs)) << std::hex << b;
  }
  iconv_close(cd);
}

TEST(BridgeCp1252, ResultsAndLimits) {
  const unsigned char text[] = {'C', 'a', 'f', 0xE9, ' ', 0x80};  // "Café €"
  std::size_t length = 0, bad = 0;
  char out[16];
  EXPECT_EQ(kavro_cp1252_decode(nullptr, 3, out, sizeof out, &length, nullptr), -1);
  EXPECT_EQ(kavro_cp1252_decode(text, 6, out, sizeof out, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_cp1252_decode(text, 6, nullptr, 4, &length, nullptr), -1);

  EXPECT_EQ(kavro_cp1252_decode(text, 6, nullptr, 0, &length, nullptr), 0);
  EXPECT_EQ(length, 9u);  // 3 + 2 + 1 + 3 bytes
  EXPECT_EQ(kavro_cp1252_decode(text, 6, out, 9, &length, nullptr), -2) << "no room for the end";
  EXPECT_EQ(length, 9u);
  EXPECT_EQ(kavro_cp1252_decode(text, 6, out, 10, &length, nullptr), 0);
  EXPECT_STREQ(out, "Caf\u00E9 \u20AC");

  const unsigned char zero[] = {'a', 'b', 0, 'c'};
  EXPECT_EQ(kavro_cp1252_decode(zero, 4, out, sizeof out, &length, &bad), -1);
  EXPECT_EQ(bad, 2u);
  const unsigned char hole[] = {'a', 0x9D};
  EXPECT_EQ(kavro_cp1252_decode(hole, 2, out, sizeof out, &length, &bad), -1);
  EXPECT_EQ(bad, 1u);
  EXPECT_EQ(kavro_cp1252_decode(hole, 2, out, sizeof out, &length, nullptr), -1);

  EXPECT_EQ(kavro_cp1252_decode(text, 0, out, 1, &length, nullptr), 0);
  EXPECT_EQ(length, 0u);
  EXPECT_STREQ(out, "");
}

// Every Latin-1 character but the soft hyphen (an invisible format
// character, dropped) survives preparation and decoding unchanged.
TEST_F(BridgeText, Latin1RoundTrip) {
  std::string utf8;
  for (uint32_t cp = 0xA0; cp <= 0xFF; ++cp) {
    if (cp == 0xAD) continue;
    utf8 += static_cast<char>(0xC0 | cp >> 6);
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  }
  const std::string single = prepare(utf8, kUK);
  ASSERT_EQ(single.size(), 95u);
  char back[256];
  std::size_t length = 0;
  ASSERT_EQ(kavro_cp1252_decode(reinterpret_cast<const unsigned char*>(single.data()),
                                single.size(), back, sizeof back, &length, nullptr),
            0);
  EXPECT_EQ(std::string(back, length), utf8);
}

// Random texts built from the characters the rules look at: preparation
// never fails, and with voice tags off no backquote comes through.
TEST_F(BridgeText, RandomTextsArePreparedSafely) {
  static const char* const pieces[] = {
      "a", "Z", "ms", "tho", "obv", "zip", "Win", "5", "32", ".", ",", ";", ":", "!", "?",
      "(", ")", "[", "{", "\"", "'", "'s", "-", "@", "&", "#", "`", "`ts2", "`ts0", " ", "\t",
      "\xC3", "\xA9", "\xE2\x80\x9C", "\xEF\xA3\xBF", "\xE2\x80\x8B", "\xF0\x9F\x98\x80", "\xFF"};
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = next() % 24;
    for (int i = 0; i < length; ++i) text += pieces[next() % std::size(pieces)];
    const bool tags = round % 2 == 1;
    pv_set_voice_tags(tags);
    for (int32_t dialect : {kUS, kUK, kJapanese}) {
      char* p = pv_prepare_text(text.c_str(), dialect);
      ASSERT_NE(p, nullptr) << text;
      if (!tags) {
        EXPECT_EQ(std::strchr(p, '`'), nullptr) << text;
      }
      std::free(p);
    }
  }
}

}  // namespace
