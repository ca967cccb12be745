// Annotated texts of several sentences through the road a caller's text
// takes with annotations on (the bridge's printout of a dialect): what an
// annotation of one sentence reads leaves the next sentence's words as they
// are. The reader holds a character read ahead when a sentence ends before
// the text does, and a digit an annotation read went into the text in its
// place (the next sentence gained a "one" or a "zero").
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

// The words of the printout's last line (the last sentence as the program
// ended it), each its block of phones.
std::string last_sentence(const char* text, int32_t dialect) {
  std::vector<char> buffer(1 << 14);
  const int32_t n = pv_text_phonemes_lang(text, dialect, buffer.data(), static_cast<int32_t>(buffer.size()));
  if (n < 0) return "error " + std::to_string(n);
  std::string printout(buffer.data());
  while (!printout.empty() && printout.back() == '\n') printout.pop_back();
  const std::size_t line = printout.rfind('\n');
  if (line != std::string::npos) printout.erase(0, line + 1);
  std::string out;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at + 1))
    out += printout.substr(at, printout.find(']', at) - at + 1) + " ";
  return out;
}

TEST(AnnotatedSentences, AnAnnotationsDigitStaysOutOfTheNextSentence) {
  const char* const texts[] = {
      "`1 Hi. How are you?",    // an emphasis of one digit
      "`00 Hi. How are you?",   // and of two
      "`[.1me]. How are you?",  // a phonetic block's stress
  };
  pv_set_voice_tags(1);
  for (int32_t dialect : {0x10000, 0x10001}) {
    const std::string alone = last_sentence("How are you?", dialect);
    for (const char* text : texts) EXPECT_EQ(last_sentence(text, dialect), alone) << std::hex << dialect << ": " << text;
  }
  pv_set_voice_tags(0);
}

// A pause letter with no digit after it: the English programs take it for
// a pause of nothing and say the words around it alone; the German and
// Spanish programs read it out, as they read out any pause that is not
// all digits, and what follows it up to the next blank with it.
TEST(AnnotatedSentences, APauseLetterWithoutDigitsIsReadOutWhereItsProgramSaysSo) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "uno `p dos", "`[.0x.1no] `[.1dcs] "},
      {0x10001, "uno `p dos", "`[.0x.1no] `[.1d@s] "},
      {0x20000, "uno `p dos", "`[.1u.0no] `[.0a.1Ten.0to] `[.1Gra.0Be] `[.1pe] `[.1Dos] "},
      {0x20001, "uno `p dos", "`[.1u.0no] `[.0a.1sen.0to] `[.1Gra.0Be] `[.1pe] `[.1Dos] "},
      {0x40000, "uno `p dos", "`[.1u.0no] `[.1gra.0vIs] `[.1pe] `[.1dos] "},
      // The minus went with the unread pause ("cinco" alone was said).
      {0x20000, "uno `p-5 dos",
       "`[.1u.0no] `[.0a.1Ten.0to] `[.1Gra.0Be] `[.1pe] `[.1Gyon] `[.1Ti'ng'.0ko] `[.1Dos] "},
      {0x40000, "uno `p-5 dos", "`[.1u.0no] `[.1gra.0vIs] `[.1pe] `[.1bIn.0d@.2StrIX] `[.1fYnf] `[.1dos] "},
  };
  pv_set_voice_tags(1);
  for (const auto& c : cases) EXPECT_EQ(last_sentence(c.text, c.dialect), c.words) << std::hex << c.dialect << ": " << c.text;
  pv_set_voice_tags(0);
}

// A phonetic block is its word's phones in syllables with the stress the
// block gave them (in Portuguese it had no syllable, so its phones were
// timed at nothing and the block was never heard).
TEST(AnnotatedSentences, APhoneticBlockIsReadAsItsSyllables) {
  const struct {
    int32_t dialect;
    const char* words;
  } cases[] = {
      {0x70000, "`[.0a] `[.1ka.0za] `[.1be] "},
      {0x50000, "`[.0a] `[.1ka.0za] `[.1bi] "},
      {0x90000, "`[.1'a:'] `[.1ka.0za] `[.1b'e:'] "},
  };
  pv_set_voice_tags(1);
  for (const auto& c : cases) EXPECT_EQ(last_sentence("a `[.1ka.0za] b", c.dialect), c.words) << std::hex << c.dialect;
  pv_set_voice_tags(0);
}

// A control the program reads around text leaves the text as it is: the
// Greek name of a backquote the reader refused was read as letters and
// lost its first consonant, and a bracket after an annotation's digits was
// named while the one before it was passed over.
TEST(AnnotatedSentences, TheTextAroundAControlIsReadAsWithoutIt) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x120000, "\xce\xb3\xce\xb5\xce\xb9\xce\xb1 ` \xce\xb3\xce\xb5\xce\xb9\xce\xb1",
       "`[.1Ya] `[.0Ba.1ri.0a] `[.1Ya] "},
      {0x120000, "`q", "`[.0Ba.1ri.0a] `[.1ku] "},
      {0x120000, "`ts", "`[.0Ba.1ri.0a] `[.0te] `[.1e.0se] "},
      {0x120000, "\xce\xb3\xce\xb5\xce\xb9\xce\xb1 # \xce\xb3\xce\xb5\xce\xb9\xce\xb1",
       "`[.1Ya] `[.1Di.0e.0si] `[.1Ya] "},
      {0x20000, "hola [`vv80] hola", "`[.1o.0la] `[.1o.0la] "},
      {0x20001, "hola [`vv80] hola", "`[.1o.0la] `[.1o.0la] "},
      {0x20000, "hola [ `p100 ] hola", "`[.1o.0la] `[.1o.0la] "},
      // Brackets a digit or letter of the text touches are still named.
      {0x20000, "hola [5] hola",
       "`[.1o.0la] `[.1a.0Bre] `[.0kor.1Ce.0te] `[.1Ti'ng'.0ko] `[.1Tye.0Ra] `[.0kor.1Ce.0te] `[.1o.0la] "},
  };
  pv_set_voice_tags(1);
  for (const auto& c : cases) EXPECT_EQ(last_sentence(c.text, c.dialect), c.words) << std::hex << c.dialect << ": " << c.text;
  pv_set_voice_tags(0);
}

}  // namespace
