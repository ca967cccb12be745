// The phonetic printout reads a text as the voice speaks it.
//
// A text that ends in a letter is spoken with a period after it, so its
// last sentence is one that ends: read without it, a unit or an
// abbreviation at the end was printed as letters while the voice said the
// word ("5s", "secondes").
//
// With voice tags on, the voice controls act on the sound alone and a
// language switch hands the text after it to that language's rules: the
// printout once read "`vbhz200" out twice and "`l1.0" once, and ended a
// sentence at a preset, where the voice says none of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "pv_bridge.h"

namespace {

std::string printout(const std::string& text, int32_t dialect) {
  char out[8192];
  const int32_t n = pv_text_phonemes_lang(text.c_str(), dialect, out, static_cast<int32_t>(sizeof out));
  EXPECT_GE(n, 0) << text;
  return n >= 0 ? std::string(out) : "<failed>";
}

// The word blocks of a printout's lines, the lines joined by " / ".
std::string words(const std::string& printout) {
  std::string out;
  for (std::size_t at = 0; at < printout.size(); ++at) {
    if (printout[at] == '\n' && at + 1 < printout.size()) out += "/ ";
    if (printout.compare(at, 2, "`[") != 0) continue;
    const std::size_t end = printout.find(']', at);
    out += printout.substr(at, end - at + 1) + " ";
    at = end;
  }
  return out;
}

TEST(PrintoutSpoken, TextEndingInALetterReadsWithItsPeriod) {
  const struct Case {
    int32_t dialect;
    const char* text;
  } cases[] = {
      {0x30000, "Il a 5s"},       {0x30000, "bonjour 10 m"}, {0x30001, "a av"},
      {0x40000, "Hauptstr"},      {0x40000, "Hallo usw"},    {0x10000, "Hello world"},
      {0x20000, "Hola mundo"},    {0x50000, "Ciao mondo"},   {0x70000, "Olá mundo"},
      {0x90000, "Hei maailma"},   {0x10001, "Hello world"},  {0x40000, "Er kam um 5 und aß"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(printout(c.text, c.dialect), printout(std::string(c.text) + ".", c.dialect)) << c.text;
  // The unit and the abbreviation at the end are read as words.
  EXPECT_NE(printout("Il a 5s", 0x30000).find("`[s0xg1'o~'Nd]"), std::string::npos);
  EXPECT_NE(printout("Hauptstr", 0x40000).find("Stra.0s@"), std::string::npos);
}

TEST(PrintoutSpoken, VoiceControlsActOnTheSoundAlone) {
  // The zeros too: each is a control taken, not text.
  const char* const controls[] = {"`vbhz200", "`vb80", "`v2", "`vv50", "`vg1", "`vh60", "`vr30", "`vy40",
                                  "`vs0",     "`vb0",  "`vv0", "`vf0", "`vh0", "`p0",   "`l0"};
  pv_set_voice_tags(1);
  for (const int32_t dialect : {0x30000, 0x10000, 0x40000, 0x120000}) {
    const std::string plain = dialect == 0x120000 ? "\xce\xb3\xce\xb5\xce\xb9\xce\xb1 \xce\xb3\xce\xb5\xce\xb9\xce\xb1"
                                                  : "Hello there";
    const std::string without = words(printout(plain + ".", dialect));
    for (const char* c : controls) {
      const std::string first = plain.substr(0, plain.find(' '));
      const std::string second = plain.substr(plain.find(' ') + 1);
      EXPECT_EQ(words(printout(std::string(c) + " " + plain + ".", dialect)), without) << std::hex << dialect << c;
      EXPECT_EQ(words(printout(first + " " + c + " " + second + ".", dialect)), without) << std::hex << dialect << c;
    }
  }
  pv_set_voice_tags(0);
}

TEST(PrintoutSpoken, ALanguageSwitchReadsItsRunWithThatLanguagesRules) {
  pv_set_voice_tags(1);
  // French, then English from the switch on: a line each.
  EXPECT_EQ(words(printout("bonjour `l1.0 monde", 0x30000)),
            words(printout("bonjour", 0x30000)) + "/ " + words(printout("monde", 0x10000)));
  pv_set_voice_tags(0);
}

// Each run is in its own program's notation, so a reader must know whose:
// a run in another language than the one before it opens with that
// language's switch, the way back too; a switch to the language in force
// starts no run and is not written.
TEST(PrintoutSpoken, ARunInAnotherLanguageOpensWithItsSwitch) {
  pv_set_voice_tags(1);
  const std::string mixed = printout("Hello `l4 Guten Tag `l1 friend.", 0x10000);
  const std::size_t german = mixed.find("\n`l4.0 ");
  const std::size_t english = mixed.find("\n`l1.0 ");
  ASSERT_NE(german, std::string::npos) << mixed;
  ASSERT_NE(english, std::string::npos) << mixed;
  EXPECT_LT(german, mixed.find("`[.1gu")) << mixed;
  EXPECT_LT(mixed.find("`[.1gu"), english) << mixed;
  EXPECT_EQ(mixed.find("`l", english + 2), std::string::npos) << mixed;
  EXPECT_EQ(printout("bonjour `l3 monde", 0x30000).find("`l"), std::string::npos);
  EXPECT_EQ(printout("bonjour `l3 monde", 0x30000), printout("bonjour monde", 0x30000));
  pv_set_voice_tags(0);
}

// The blank after a lone letter's period reaches the rules written twice
// ("p.  12"); the abbreviations of a lone letter still read the word after
// it, as they do the word written out. Read with one blank only, French
// said "pé douze" for page douze and "pé exemple", Spanish "pe ejemplo".
TEST(PrintoutSpoken, ALoneLettersAbbreviationReadsTheWordsAfterItsPeriod) {
  const struct Case {
    int32_t dialect;
    const char* abbreviated;
    const char* written;
  } cases[] = {
      {0x30000, "Voir p. 12.", "Voir page 12."},
      {0x30000, "Il faut des fruits, p. ex. des pommes.", "Il faut des fruits, par exemple des pommes."},
      {0x30000, "La f\xc3\xaate de S. Jean.", "La f\xc3\xaate de saint Jean."},
      {0x30001, "Voir p. 5, puis p. ex. le lait.", "Voir page 5, puis par exemple le lait."},
      {0x20000, "Trae frutas, p. ej. manzanas.", "Trae frutas, por ejemplo manzanas."},
      {0x20001, "p. ej. Son 200 pesos.", "por ejemplo. Son 200 pesos."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(words(printout(c.abbreviated, c.dialect)), words(printout(c.written, c.dialect))) << c.abbreviated;
  // Any other lone letter is still said by its name.
  EXPECT_NE(words(printout("la lettre p. Puis", 0x30000)).find("`[l1Etr0x] `[p1e] "), std::string::npos);
}

// A lone initial's period ends no sentence before a name or a number in
// English and German: the blank after it reaches their rules once, as
// written. Written twice, their sentence-end test read the period and the
// two blanks as a sentence's end and broke "J. Smith", "c. 1850" and
// "S. 12" in two. A word that opens sentences still ends it after the
// initial.
TEST(PrintoutSpoken, ALoneInitialEndsNoSentenceBeforeANameInEnglishAndGerman) {
  const struct Case {
    int32_t dialect;
    const char* text;
    bool ends;
  } cases[] = {
      {0x10000, "J. Smith came home.", false}, {0x10000, "Look at v. 12 today.", false},
      {0x10001, "c. 1850 was a year.", false}, {0x10001, "J. Smith came home.", false},
      {0x40000, "Siehe S. 12 bitte.", false},  {0x10000, "I met J. The man left.", true},
      {0x10001, "I met J. The man left.", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(words(printout(c.text, c.dialect)).find("/ ") != std::string::npos, c.ends) << c.text;
}

// A minus directly before a digit is read wherever it stands: at the start
// of the text, at the start of a later sentence, after an opening bracket
// or quote. German once left the dash that opened a sentence silent and
// read "Gut. -5 Grad" as five degrees.
TEST(PrintoutSpoken, AMinusThatOpensASentenceIsRead) {
  const struct Case {
    const char* with;     // the number with its minus
    const char* without;  // the same without it
  } cases[] = {
      {"-5 Grad.", "5 Grad."},       {"\xe2\x88\x92" "5 Grad.", "5 Grad."}, {"-3,5 %.", "3,5 %."},
      {"-3.5%.", "3.5%."},           {"(-5).", "(5)."},                      {"\xe2\x80\x9e-5.", "\xe2\x80\x9e" "5."},
  };
  for (const int32_t dialect : {0x10000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000, 0x50000, 0x70000,
                                0x90000, 0x120000}) {
    const std::string first = words(printout("Gut.", dialect));
    for (const auto& c : cases) {
      const std::string alone = words(printout(c.with, dialect));
      EXPECT_NE(alone, words(printout(c.without, dialect))) << std::hex << dialect << " " << c.with;
      EXPECT_EQ(words(printout(std::string("Gut. ") + c.with, dialect)), first + "/ " + alone)
          << std::hex << dialect << " " << c.with;
    }
    // A dash and a blank before a number is a bullet or a dash, not its
    // minus.
    EXPECT_NE(words(printout("- 5.", dialect)), words(printout("-5.", dialect))) << std::hex << dialect;
  }
}

}  // namespace

// The note naming a refused phonetic block gives the byte of the text it
// starts at, counted from that text's own start as the voice counts it:
// the printout counted the voice's settings handed in before the text, and
// began each sentence's count again at 0.
TEST(PrintoutSpoken, ARefusedBlocksNoteNamesItsByteInTheText) {
  const std::string text = "so `[.1lYk .0In] now. And `[.1lYk .0In] now";
  pv_set_voice_tags(1);
  for (const int32_t dialect : {0x10000, 0x40000, 0x10000}) {
    for (int call = 0; call < 2; ++call) {
      testing::internal::CaptureStderr();
      printout(text, dialect);
      const std::string said = testing::internal::GetCapturedStderr();
      const std::size_t first = said.find("\"`[.1lYk\" at byte 3 ");
      EXPECT_NE(first, std::string::npos) << std::hex << dialect << " call " << call << ": " << said;
      EXPECT_NE(said.find("\"`[.1lYk\" at byte 26 ", first), std::string::npos)
          << std::hex << dialect << " call " << call << ": " << said;
    }
  }
  pv_set_voice_tags(0);
}

namespace {

// The bytes the notes of refused phonetic blocks name, in order.
std::vector<int> noted_bytes(const std::string& text, int32_t dialect) {
  testing::internal::CaptureStderr();
  printout(text, dialect);
  const std::string said = testing::internal::GetCapturedStderr();
  std::vector<int> bytes;
  const std::string key = "\" at byte ";
  for (std::size_t at = said.find(key); at != std::string::npos; at = said.find(key, at + 1))
    bytes.push_back(std::atoi(said.c_str() + at + key.size()));
  return bytes;
}

}  // namespace

// The note names the byte of the caller's text, whatever the steps between
// took out of it or widened: an inline control the render takes out of the
// text, a character the voice writes in one byte, a format character it
// drops, the US English prepass, the Greek front that writes every word as
// a block. It once counted in the text the rules read.
TEST(PrintoutSpoken, ARefusedBlocksNoteNamesTheCallersBytePastWhatPreparationChanged) {
  const std::string block = "`[.1lYk .0In]";
  const struct Case {
    std::string text;
    std::vector<int> bytes;
  } cases[] = {
      {"hello `vv80 so " + block + " now", {15}},                // a control before
      {"so " + block + " now `vv80 then", {3}},                  // a control after
      {"`vv80 `vs300 so " + block + " now", {16}},               // two controls
      {"h\xc3\xa9llo so " + block + " now", {10}},               // a two-byte character
      {"hel\xc2\xadlo so " + block + " now", {11}},              // a soft hyphen
      {"it\xe2\x80\x99s 3kg so " + block + " now", {14}},         // a quote, a unit split
      {"h\xc3\xa9llo `vv80 so " + block + " now. And " + block, {16, 39}},
  };
  pv_set_voice_tags(1);
  for (const int32_t dialect : {0x10000, 0x40000, 0x120000})
    for (const Case& c : cases) EXPECT_EQ(noted_bytes(c.text, dialect), c.bytes) << std::hex << dialect << ": " << c.text;
  pv_set_voice_tags(0);
}
