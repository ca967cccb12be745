// Annotated texts of several sentences through the road a caller's text
// takes with annotations on (the bridge's printout of a dialect): what an
// annotation of one sentence reads leaves the next sentence's words as they
// are. The reader holds a character read ahead when a sentence ends before
// the text does, and a digit an annotation read went into the text in its
// place (the next sentence gained a "one" or a "zero").
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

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
      // The period the voice puts after a last letter ends the sentence:
      // it is not read out with the refused control.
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

// The audio a voice of the dialect gives for text at the rate; one sample
// for a speak that fails, which no text that says nothing gives.
std::vector<int16_t> audio_of(int32_t dialect, const char* text, int32_t rate = 11025) {
  std::vector<int16_t> audio;
  if (speaks::speak_into(dialect, text, rate, -1, audio) != 0) audio.assign(1, 0);
  return audio;
}

int64_t samples_of(int32_t dialect, const char* text) {
  return static_cast<int64_t>(audio_of(dialect, text).size());
}

// The RMS of the samples from one time to another, in seconds.
double rms(const std::vector<int16_t>& s, int32_t rate, double from, double to) {
  const auto a = static_cast<std::size_t>(from * rate), b = static_cast<std::size_t>(to * rate);
  double sum = 0;
  for (std::size_t i = a; i < b && i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
  return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
}

// The speech-stage switch counts only ahead of a sentence's first word, and
// then holds for the sentences after it: esp0 there leaves the sentence and
// the next ones unheard until an esp1 ahead of a first word, and either one
// after the first word changes nothing. In the English and Spanish programs
// (and Greek, spoken by the Castilian one) it worked the other way round:
// ahead of the first word it was refused, after it taken. Greek's Latin
// words, read for their phones by the US English rules with the speech stage
// switched off there, are still heard.
TEST(AnnotatedSentences, TheSpeechSwitchCountsOnlyAheadOfASentencesFirstWord) {
  enum Heard { kAll, kNone, kFirstOnly, kSecondOnly };
  const struct {
    const char* text;
    Heard heard;
  } cases[] = {
      {"`esp0 one two. three four.", kNone},
      {"one `esp0 two. three four.", kAll},
      {"one two. `esp0 three four.", kFirstOnly},
      {"one two. three `esp0 four.", kAll},
      {"`esp0 one two. `esp1 three four.", kSecondOnly},
      {"`esp0 one two. three `esp1 four.", kNone},
      {"`esp1 one two. three four.", kAll},
  };
  pv_set_voice_tags(1);
  for (int32_t dialect : {0x10000, 0x10001, 0x20000, 0x20001, 0x120000, 0x40000}) {
    const int64_t all = samples_of(dialect, "one two. three four.");
    const int64_t first = samples_of(dialect, "one two.");
    const int64_t second = samples_of(dialect, "three four.");
    ASSERT_GT(first, 0) << std::hex << dialect;
    ASSERT_GT(second, 0) << std::hex << dialect;
    ASSERT_GT(all, second) << std::hex << dialect;
    for (const auto& c : cases) {
      const int64_t want = c.heard == kAll ? all : c.heard == kNone ? 0 : c.heard == kFirstOnly ? first : second;
      EXPECT_EQ(samples_of(dialect, c.text), want) << std::hex << dialect << ": " << c.text;
    }
  }
  // Greek words around the switch.
  EXPECT_EQ(samples_of(0x120000, "`esp0 Καλημέρα σας."), 0);
  EXPECT_EQ(samples_of(0x120000, "Καλημέρα `esp0 σας."), samples_of(0x120000, "Καλημέρα σας."));
  pv_set_voice_tags(0);
}

// A Latin word in Greek text is read for its phones by the US English
// rules, which the engine asks for phones alone (espr1 esp0 ahead of the
// word). While that switch was refused the English run made its sound too,
// and the Greek sentence then lost most of its level from about 0.65 s to
// 1.05 s into it, wherever the Latin word stood (here "το άρθρο", at a
// tenth of its level). The same sentence with a Greek word in its place is
// the measure.
TEST(AnnotatedSentences, ALatinWordLeavesTheGreekWordsBeforeItHeard) {
  const int32_t rate = 22050;
  const auto greek = audio_of(0x120000, "Διάβασα το άρθρο στο σπίτι χθες.", rate);
  for (const char* text : {"Διάβασα το άρθρο στο Internet χθες.", "Διάβασα το άρθρο στο σπίτι χθες Internet."}) {
    const auto latin = audio_of(0x120000, text, rate);
    ASSERT_GT(latin.size(), static_cast<std::size_t>(rate)) << text;
    const double want = rms(greek, rate, 0.75, 0.95);
    EXPECT_GT(want, 2000) << text;
    EXPECT_NEAR(rms(latin, rate, 0.75, 0.95), want, want * 0.2) << text;
  }
}

// A phonetic block the program cannot read (a blank in it, a symbol of no
// phone, no closing bracket) is an invalid annotation: its characters up
// to the next blank are read out one by one, and what follows the blank is
// read as text, as it stands. The words on both sides are kept.
TEST(AnnotatedSentences, AnUnreadableBlockIsReadOutUpToTheNextBlank) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "so `[.1lYk .0In] now",
       "`[.0so] `[.1bAk] `[.1kwoF] `[.1o.0pxn] `[.1brA.0kXt] `[.1dat] `[.1wHn] `[.1El] `[.0wY] `[.1ke] `[.1pOnt] "
       "`[.1o] `[.1In] `[.1nAw] "},
      {0x10000, "so `[bQt] now",
       "`[.0so] `[.1bAk] `[.1kwoF] `[.1o.0pxn] `[.1brA.0kXt] `[.1bi] `[.1kyu] `[.1ti] `[.1kloz] `[.1brA.0kXt] "
       "`[.1nAw] "},
      // Unclosed at the text's end: read out to the end, the period that
      // ends the sentence left to it.
      {0x10000, "so now `[hEl",
       "`[.0so] `[.1nAw] `[.1bAk] `[.1kwoF] `[.1o.0pxn] `[.1brA.0kXF] `[.1eC] `[.1i] `[.1El] "},
      {0x40000, "so `[.1lYk .0In] now",
       "`[.0zo] `[.1gra.0vIs] `[.1E.0kI.0g@] `[.1klA.0mR] `[.0'aw'f] `[.1pUGkt] `[.1'aj'ns] `[.1El] "
       "`[.2Yp.0zi.1lon] `[.1ka] `[.1pUGkt] `[.1nUl] `[.1In] `[.1no] "},
      {0x40000, "so `[bQt] now",
       "`[.0zo] `[.1gra.0vIs] `[.1E.0kI.0g@] `[.1klA.0mR] `[.0'aw'f] `[.1be] `[.1ku] `[.1te] `[.1E.0kI.0g@] "
       "`[.1klA.0mR] `[.0Tu] `[.1no] "},
      {0x30000, "so `[.1lYk .0In] now",
       "`[s1o] `[0aks1'a~'N] `[gr1av] `[kr0cS1E] `[0uvr1'a~'N] `[pw1'E~'] `[0'E~'] `[0El] `[1i] `[gr1Ek] `[k1a] "
       "`[pw1'E~'N] `[z0er1o] `[1in] `[n1o] "},
      {0x30000, "so `[bQt] now",
       "`[s1o] `[0aks1'a~'N] `[gr1av] `[kr0cS1E] `[0uvr1'a~'N] `[b1e] `[k1y] `[t1e] `[kr0cS1E] `[f0Erm1'a~'] "
       "`[n1o] "},
  };
  pv_set_voice_tags(1);
  for (const auto& c : cases) EXPECT_EQ(last_sentence(c.text, c.dialect), c.words) << std::hex << c.dialect << ": " << c.text;
  // In Greek the names of the block's marks and digits are whole Greek
  // words: read on as letters, "βαρεία" lost its β and the bracket's name
  // fell apart.
  const std::string greek =
      last_sentence("\xce\xb3\xce\xb5\xce\xb9\xce\xb1 `[.1lYk .0In] \xce\xb3\xce\xb5\xce\xb9\xce\xb1", 0x120000);
  EXPECT_EQ(greek.rfind("`[.1Ya] `[.0Ba.1ri.0a] `[.0a.0nij.1ti] `[.0a'ng'.1gi.0li] `[.0te.1li.0a] `[.1e.0na] ", 0), 0u)
      << greek;
  pv_set_voice_tags(0);
}

// An invalid annotation that ends the text is read out up to the text's
// end, but the mark that ends the text (the period the voice adds, or the
// writer's own) ends the sentence: it is no character of the annotation.
TEST(AnnotatedSentences, TheMarkEndingTheTextIsNotReadOutWithAnInvalidAnnotation) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "so now `qz", "`[.0so] `[.1nAw] `[.1bAk] `[.1kwot] `[.1kyu] `[.1zi] "},
      {0x10000, "so now `qz?", "`[.0so] `[.1nAw] `[.1bAk] `[.1kwot] `[.1kyu] `[.1zi] "},
      {0x40000, "so now `qz", "`[.0zo] `[.1no] `[.1gra.0vIs] `[.1ku] `[.1TEt] "},
      {0x40000, "so now `qz.", "`[.0zo] `[.1no] `[.1gra.0vIs] `[.1ku] `[.1TEt] "},
  };
  pv_set_voice_tags(1);
  for (const auto& c : cases) EXPECT_EQ(last_sentence(c.text, c.dialect), c.words) << std::hex << c.dialect << ": " << c.text;
  pv_set_voice_tags(0);
}

// The note of a refused block names what is read out, where it begins:
// at the text's end the mark that ends the text is neither read nor named
// (unless it is all there is after the bracket), and the count of the
// text's last word, which holds the blanks that end the text, put the
// block a byte early or late.
TEST(AnnotatedSentences, ARefusedBlocksNoteNamesWhatIsReadOutAndWhereAtTheTextsEnd) {
  const struct {
    const char* text;
    const char* note;
  } cases[] = {
      {"so now `[hEl", "\"`[hEl\" at byte 7 "},         // the period the voice adds
      {"so now `[hEl?!", "\"`[hEl?\" at byte 7 "},      // the writer's marks, the last left
      {"so now `[hEl) ", "\"`[hEl)\" at byte 7 "},      // a blank ends the text
      {"so now `[.", "\"`[\" at byte 7 "},              // nothing but the mark after it
      {"so now `[hEl. And", "\"`[hEl.\" at byte 7 "},   // a period inside the text is read
      {"so  `[hEl x", "\"`[hEl\" at byte 4 "},          // two blanks before it
  };
  pv_set_voice_tags(1);
  for (const int32_t dialect : {0x10000, 0x40000, 0x30000}) {
    for (const auto& c : cases) {
      testing::internal::CaptureStderr();
      last_sentence(c.text, dialect);
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find(c.note), std::string::npos) << std::hex << dialect << ": " << c.text << ": " << said;
    }
  }
  pv_set_voice_tags(0);
}

// A sentence that opens the text is read as it is read where it opens a
// sentence after another: the voice hands its settings over as controls
// ahead of the first piece of text, and they stand before the first word
// on the chart, where after a sentence end nothing does. "Banco X" opens
// the sentence there (the letter, not the tenth).
TEST(AnnotatedSentences, ASentencesFirstWordOpensItWithTheSettingsBeforeIt) {
  const struct {
    int32_t dialect;
    const char* text;
  } cases[] = {
      {0x70000, "Banco X \xc3\xa9 bom."},  {0x70000, "Pedro II chegou."}, {0x70000, "-5 graus."},
      {0x70000, "Sr. Silva chegou."},     {0x20000, "Carlos V lleg\xc3\xb3."}, {0x20000, "Sr. Silva lleg\xc3\xb3."},
      {0x50000, "Carlo V arriv\xc3\xb2."},  {0x50000, "-5 gradi."},
  };
  for (const auto& c : cases) {
    const std::string first = last_sentence(c.text, c.dialect);
    EXPECT_EQ(first, last_sentence((std::string("Sim. ") + c.text).c_str(), c.dialect))
        << std::hex << c.dialect << ": " << c.text;
    EXPECT_EQ(first.find("error"), std::string::npos) << c.text;
  }
  const std::string banco = last_sentence("Banco X \xc3\xa9 bom.", 0x70000);
  EXPECT_EQ(banco.find("dE.0si"), std::string::npos) << banco;
}

}  // namespace
