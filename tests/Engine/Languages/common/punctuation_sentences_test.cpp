// Punctuation and symbols alone, in every dialect.
//
// A sentence of punctuation alone after another, through every dialect's
// printout. Such a sentence has no words: the input stage clears the chart
// for it, and the tokenizer's start of the current word, which it keeps
// from one call to the next, named a mark that clearing had freed. The next
// word's count token went onto freed memory and the chart broke (a crash or
// an arena error when the sentence was cleared).
//
// A minus right after a symbol: the symbol's name is a word of letters by
// the time the dash is read, and a dash after a word joins it to the
// number ("abc-5"), so the minus after "&", "*" or "+" was lost ("*-5"
// read "star five"). It is said as it is after a blank, and after an
// operator written against its operands: the caret's power ("10^-3"), and
// the factor, addend or value after * + = < > × ÷ ("3*-5", "x=-5"); and
// after a slash, read by its name or not ("5/-10", "+750/-750 m").
//
// The per-mille sign after a number, read as its words: the voices hand
// it to the rules as Windows-1252 0x89 (Greek as UTF-8), and the rules had
// no character for that byte, so it was lost ("5 \xe2\x80\xb0" read "five").
//
// The dagger and the double dagger ("Goethe († 1832)"), likewise: the
// bytes 0x86 and 0x87 had no character in any program's list, and the
// year was read alone.
//
// The vulgar fractions other than the three of Windows-1252 ("⅓ Tasse"),
// the superscript minus ("10⁻³") and the ohm, Kelvin and Angstrom signs:
// admission had no text for them, and each was a blank (the fraction and
// the sign lost, the negative power read as a positive one).
//
// A text of symbols alone, spoken: the rules read each by its name, and
// the voice says it. Such a text once never reached the rules (a voice
// took a text without a letter or digit for punctuation alone), so "@"
// answered success with no audio while the printout read "at".
//
// A sign inside a run the text's spelling control spells letter by letter
// and digit by digit (`ts1, as a screen reader sends it for a word read
// character by character): the character names refused every character
// but letters and digits in that mode, as a number or address reader wants
// them to, so "a%b" was spelled "a b" in every Latin-script voice.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace {

constexpr int32_t kDialects[] = {0x10000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000,
                                 0x50000, 0x60000, 0x70000, 0x80000, 0x90000, 0xA0000, 0x120000};

struct Printout {
  int32_t rc;
  std::string text;
};

Printout printout(const std::string& text, int32_t dialect) {
  std::vector<char> buffer(1 << 14);
  const int32_t n = pv_text_phonemes_lang(text.c_str(), dialect, buffer.data(), static_cast<int32_t>(buffer.size()));
  return {n, std::string(buffer.data())};
}

// The printout's words (its `[...] blocks), in order.
std::string words(const std::string& printout) {
  std::string out;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at + 1))
    out += printout.substr(at, printout.find(']', at) - at + 1) + " ";
  return out;
}

// How many words the printout has.
std::size_t blocks(const std::string& printout) {
  std::size_t n = 0;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at + 1)) ++n;
  return n;
}

TEST(PunctuationSentences, APunctuationOnlySentenceAfterAnotherLeavesTheChartWhole) {
  // The first sentence is spoken; what follows it is punctuation, a sign
  // no program reads, or both; a sentence after them is spoken too. The
  // words are the ones the text without the punctuation gives.
  const struct {
    const char* text;
    const char* without;
  } cases[] = {
      {"Hola. , ;", "Hola."},
      {"Mr. ,\xE4\xB8\x80;", "Mr."},
      {"Mr. ; \xE2\x86\x90;", "Mr."},  // the left arrow, which no voice names
      {"Hola. , ; Adios. ; , Si.", "Hola. Adios. Si."},
  };
  int programs = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(dialect) + ": " + c.text);
      const Printout p = printout(c.text, dialect);
      ASSERT_GE(p.rc, 0);
      const std::string expected = words(printout(c.without, dialect).text);
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(words(p.text), expected) << p.text;
      // Read again: a chart left broken by the first reading shows here.
      EXPECT_EQ(printout(c.text, dialect).text, p.text);
    }
  }
  EXPECT_GE(programs, 6);
}

// A printout's words without their stress marks, each followed by a
// blank: "`[.1mY.0nxs]" is "mYnxs ".
std::string plain_words(const std::string& printout) {
  std::string out;
  for (char c : words(printout))
    if (c != '`' && c != '[' && c != ']' && c != '.' && (c < '0' || c > '9')) out += c;
  return out;
}

// The text reads as the words written out do, past their stress marks.
void expect_read_as(const std::string& text, const std::string& written_out, int32_t dialect) {
  SCOPED_TRACE(std::string(pv_lang_program(dialect)) + ": " + text);
  const Printout sign = printout(text, dialect), written = printout(written_out, dialect);
  ASSERT_GE(sign.rc, 0);
  ASSERT_GE(written.rc, 0);
  EXPECT_EQ(plain_words(sign.text), plain_words(written.text)) << sign.text;
}

// Each case reads as its words written out, in each program this build
// holds; at least `at_least` of the cases' programs must be built.
template <typename Cases>
void expect_each_read_as(const Cases& cases, int at_least) {
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    expect_read_as(c.text, c.words, c.dialect);
  }
  EXPECT_GE(read, at_least);
}

TEST(PunctuationSentences, AMinusAfterASymbolIsSaidAsAfterABlank) {
  // The program's word for the minus: the second word of "a -5 b".
  const char* const after_symbol[] = {"a &-5 b",   "a *-5 b",    "*-5 b",          "a +-5 b",  "a @-5 b",
                                      "a (&-5) b", "x. &-5",     "a 5, &-5 b",     "a 3 *-5 b", "a\xc2\xa0&-5 b",
                                      "a 10^-5 b", "a x^-5 b",
                                      // An operator written close to its
                                      // operands: the dash is the sign of
                                      // the one it takes.
                                      "a 3*-5 b", "a x=-5 b", "a 2+-5 b", "a x<-5 b", "a 2>-5 b",
                                      "a 3\xc3\x97-5 b", "a 6\xc3\xb7-5 b",
                                      // A pair's second number after the
                                      // slash's name.
                                      "a 10/-5 b", "a +5/-5 m b"};
  // The dash after a word, spelled letters, a number and its sign (set
  // close, or after a blank or a no-break space as French typography sets
  // it), or a symbol inside a word stays as it was: silent, or the
  // program's hyphen.
  const char* const after_word[] = {"a abc-5 b",
                                    "a x-5 b",
                                    "a FBI-5 b",
                                    "a C#-5 b",
                                    "a5&-5 b",
                                    "a 5-10 b",
                                    "a 2020-21 b",
                                    "a 1.5-2 b",
                                    "AT&T-5",
                                    "a 5%-10% b",
                                    "a 5 %-10 % b",
                                    "a 5\xc2\xa0%-10\xc2\xa0% b",
                                    "a 5 \xc2\xb0-10 \xc2\xb0 b",
                                    "a 5\xe2\x80\xb0-10\xe2\x80\xb0 b",
                                    "a 5 \xe2\x80\xb0-10 \xe2\x80\xb0 b",
                                    "B-52",
                                    "a-b",
                                    "a 555-1234 b"};
  int programs = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    const std::string program = pv_lang_program(dialect);
    const std::string reference = plain_words(printout("a -5 b", dialect).text);
    const std::size_t first = reference.find(' ');
    ASSERT_NE(first, std::string::npos) << program;
    const std::string minus = reference.substr(first, reference.find(' ', first + 1) - first + 1);
    ASSERT_EQ(reference.find(minus, first + 1), std::string::npos) << program << ": " << reference;
    for (const char* text : after_symbol) {
      SCOPED_TRACE(program + ": " + text);
      const std::string said = " " + plain_words(printout(text, dialect).text);
      EXPECT_NE(said.find(minus), std::string::npos) << said;
    }
    for (const char* text : after_word) {
      SCOPED_TRACE(program + ": " + text);
      const std::string said = " " + plain_words(printout(text, dialect).text);
      EXPECT_EQ(said.find(minus), std::string::npos) << said;
    }
  }
  EXPECT_GE(programs, 11);
}

// A span's minutes after its hours where a colon's sentence went before
// ("Durata: 2h 28m."): the count mark of the sentence's first token is
// none of the input's, the walk for the hours' word found nothing, and
// the m was read as metres in every program that asks it but English.
// They read as they do in a sentence of their own.
TEST(PunctuationSentences, ASpansMinutesAfterAColonAreTheMinutes) {
  int programs = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    SCOPED_TRACE(pv_lang_program(dialect));
    const std::string alone = plain_words(printout("2h 28m.", dialect).text);
    for (const char* text : {"Durata: 2h 28m.", "Dauer: 2h 28m."}) {
      const std::string said = plain_words(printout(text, dialect).text);
      ASSERT_GT(said.size(), alone.size()) << text << ": " << said;
      EXPECT_EQ(said.substr(said.size() - alone.size()), alone) << text << ": " << said;
    }
  }
  EXPECT_GE(programs, 11);
}

// Three days or more joined by hyphens are a list of days, no range
// ("lun-mer-ven": lunedì a mercoledì a venerdì was said); two so joined
// stay the range.
TEST(PunctuationSentences, ThreeDaysJoinedByHyphensAreAList) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "Open Mon-Wed-Fri.", "Open Monday Wednesday Friday."},
      {0x10000, "Open Mon-Fri.", "Open Monday to Friday."},
      {0x30000, "Ouvert lun-mer-ven.", "Ouvert lundi mercredi vendredi."},
      {0x30000, "Ouvert lun.-mer.-ven. ici", "Ouvert lundi mercredi vendredi ici"},
      {0x50000, "Aperto lun-mer-ven.", "Aperto luned\xc3\xac mercoled\xc3\xac venerd\xc3\xac."},
      {0x50000, "Aperto lun-mar-mer-gio.",
       "Aperto luned\xc3\xac marted\xc3\xac mercoled\xc3\xac gioved\xc3\xac."},
      {0x50000, "Aperto lun-ven.", "Aperto luned\xc3\xac a venerd\xc3\xac."},
  };
  expect_each_read_as(cases, 7);
}

// A unit after a slash with its power sign ("l/m²", "m/s²"), in the
// programs that read a slash before a unit as "per": the slash reads so
// before the unit with its sign too, and the unit with its sign reads as
// it does after that word. The sign once kept the letters from ending the
// word, so the slash was named ("Liter Schrägstrich Quadratmeter"). In
// English the unit with its sign is the area or the volume (per square
// meter), and in Spanish a length's (por metro cuadrado); a unit without
// one is read alone, its sign after it (por segundo al cuadrado).
// Letters that are no unit keep the slash's name ("x/y²").
TEST(PunctuationSentences, AUnitWithItsPowerSignAfterASlashIsReadPerUnit) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "20 l/m\xc2\xb2", "20 liters per square meter"},
      {0x10000, "1.2 kg/m\xc2\xb3", "1.2 kilograms per cubic meter"},
      {0x10000, "It is 9 m/s\xc2\xb2, then", "It is 9 meters per second squared, then"},
      {0x10000, "x/y\xc2\xb2", "x slash y\xc2\xb2"},
      {0x10001, "20 l/m\xc2\xb2.", "20 litres per square metre."},
      {0x10001, "1.2 kg/m\xc2\xb3", "1.2 kilograms per cubic metre"},
      {0x20000, "20 l/m\xc2\xb2", "20 litros por metro cuadrado"},
      {0x20000, "9,81 m/s\xc2\xb2", "9,81 metros por segundo al cuadrado"},
      {0x20001, "1.2 kg/m\xc2\xb3", "1.2 kilos por metro c\xc3\xba" "bico"},
      {0x40000, "20 l/m\xc2\xb2", "20 Liter pro Quadratmeter"},
      {0x40000, "Es fielen 20 l/m\xc2\xb2, dann", "Es fielen 20 Liter pro Quadratmeter, dann"},
      {0x40000, "1,2 kg/m\xc2\xb3", "1,2 Kilogramm pro Kubikmeter"},
      {0x40000, "x/y\xc2\xb2", "x Schr\xc3\xa4gstrich y\xc2\xb2"},
  };
  expect_each_read_as(cases, 12);
}

// A rate's units after a currency sign are no path: "25 €/Person/Monat"
// read each slash by its name (Euro Schrägstrich Person Schrägstrich
// Monat) where "25 €/Monat" read pro. A path after a blank stays one.
TEST(PunctuationSentences, ARateAfterACurrencySignIsNoPath) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x40000, "Preis 25 \xe2\x82\xac/Person/Monat heute", "Preis 25 Euro pro Person pro Monat heute"},
      {0x30000, "Prix 25 \xe2\x82\xac/personne/mois ici", "Prix 25 euros par personne par mois ici"},
      {0x20000, "Precio 25 \xe2\x82\xac/persona/mes hoy", "Precio 25 euros por persona por mes hoy"},
      {0x70000, "Pre\xc3\xa7o 25 \xe2\x82\xac/pessoa/m\xc3\xaas hoje",
       "Pre\xc3\xa7o 25 euros por pessoa por m\xc3\xaas hoje"},
      {0x40000, "Siehe /home/anna heute", "Siehe Schr\xc3\xa4gstrich home Schr\xc3\xa4gstrich anna heute"},
  };
  expect_each_read_as(cases, 5);
}

// Lone letters listed with slashes (802.11 b/g, b/g/n) are spelled, the
// slash named between them: a g after a lone b was read as grams, the slash
// as per. A unit after an amount keeps its per, after a currency sign's
// name too (1,659 €/l), which is spelled as a letter's is.
TEST(PunctuationSentences, LettersListedWithSlashesAreNoUnit) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "Wi-Fi 802.11 b/g/n and 5 m/s", "Wi-Fi 802.11 b slash g slash n and 5 meters per second"},
      {0x10000, "Wi-Fi 802.11 b/g, 2 \xe2\x82\xac/l", "Wi-Fi 802.11 b slash g, 2 euro per liter"},
      {0x10001, "Wi-Fi 802.11 b/g/n today", "Wi-Fi 802.11 b slash g slash n today"},
      {0x10001, "Wi-Fi 802.11 b/g today", "Wi-Fi 802.11 b slash g today"},
      {0x40000, "WLAN 802.11 b/g/n, 5 m/s", "WLAN 802.11 b Schr\xc3\xa4gstrich g Schr\xc3\xa4gstrich n, 5 Meter pro "
                                            "Sekunde"},
      {0x40000, "WLAN 802.11 b/g, 1,659 \xe2\x82\xac/l",
       "WLAN 802.11 b Schr\xc3\xa4gstrich g, eins komma sechs f\xc3\xbcnf neun Euro pro Liter"},
      {0x70000, "Wi-Fi 802.11 b/g/n, 5 m/s", "Wi-Fi 802.11 b barra g barra n, 5 metros por segundo"},
      {0x70000, "Wi-Fi 802.11 b/g hoje", "Wi-Fi 802.11 b barra g hoje"},
      {0x20000, "Wi-Fi 802.11 b/g/n y 5 m/s", "Wi-Fi 802.11 b barra g barra n y 5 metros por segundo"},
      {0x20000, "Wi-Fi 802.11 b/g y 1,659 \xe2\x82\xac/l",
       "Wi-Fi 802.11 b barra g y uno coma seiscientos cincuenta y nueve euros por litro"},
  };
  expect_each_read_as(cases, 9);
}

// A vulgar fraction's sign standing alone before the inch's mark (a ½"
// pipe, ¾″ written with the double prime) is a part of an inch: the mark
// went unsaid after the sign's name, where the number readers say it after
// digits. English counts shares of more than one part out of an inch
// (three quarters of an inch). A quotation after the sign and a blank stays
// one.
TEST(PunctuationSentences, AFractionsSignAloneBeforeTheInchMarkIsAPartOfAnInch) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "a \xc2\xbd\" pipe, a \xc2\xbe\xe2\x80\xb3 valve",
       "a one half inch pipe, a three quarters of an inch valve"},
      {0x10000, "he said \xc2\xbd \"no\"", "he said one half no"},
      {0x10001, "a \xc2\xbc\" bolt, \xc2\xbe\" of rain", "a one quarter inch bolt, three quarters of an inch of rain"},
      {0x10001, "a \xe2\x85\x9c\" drill, a \xe2\x85\x93\xe2\x80\xb3 pipe",
       "a three eighths of an inch drill, a one third inch pipe"},
      {0x20000, "una llave de \xc2\xbd\"", "una llave de media pulgada"},
      {0x30000, "un tuyau de \xc2\xbd\" et de \xc2\xbe\"", "un tuyau de un demi pouce et de trois quarts de pouce"},
      {0x30000, "un foret de \xe2\x85\x9c\" et de \xe2\x85\x93\"",
       "un foret de trois huiti\xc3\xa8mes de pouce et de un tiers de pouce"},
      {0x40000, "ein \xc2\xbd\" Rohr", "ein einhalb Zoll Rohr"},
      {0x40000, "ein \xe2\x85\x9c\" Bohrer, \xe2\x85\x93\" Rohr", "ein drei achtel Zoll Bohrer, ein drittel Zoll Rohr"},
      {0x50000, "un tubo da \xc2\xbd\" e da \xc2\xbe\"", "un tubo da un mezzo pollice e da tre quarti di pollice"},
      {0x50000, "una punta da \xe2\x85\x9c\" e da \xe2\x85\x93\"",
       "una punta da tre ottavi di pollice e da un terzo di pollice"},
      {0x90000, "\xc2\xbd\" putki", "yksi kahdesosa tuumaa putki"},
  };
  expect_each_read_as(cases, 12);
}

// An ellipsis straight between two numbers (1…10, 1...10) is their range,
// and the right arrow between them is said: both went unsaid, the numbers
// read as one after the other.
TEST(PunctuationSentences, AnEllipsisOrAnArrowBetweenNumbersIsSaid) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* words;
  } cases[] = {
      {0x10000, "Pages 1\xe2\x80\xa6" "10 and 1...10, 5 \xe2\x86\x92 10", "Pages 1 to 10 and 1 to 10, 5 to 10"},
      {0x10001, "Pages 1\xe2\x80\xa6" "10", "Pages 1 to 10"},
      {0x20000, "P\xc3\xa1ginas 1\xe2\x80\xa6" "10, 5 \xe2\x86\x92 10", "P\xc3\xa1ginas 1 a 10, 5 a 10"},
      {0x30000, "Pages 1\xe2\x80\xa6" "10", "Pages 1 \xc3\xa0 10"},
      {0x40000, "Seiten 1\xe2\x80\xa6" "10, 5 \xe2\x86\x92 10", "Seiten 1 bis 10, 5 Pfeil 10"},
      {0x50000, "Pagine 1\xe2\x80\xa6" "10", "Pagine 1 a 10"},
      {0x70000, "P\xc3\xa1ginas 1\xe2\x80\xa6" "10", "P\xc3\xa1ginas 1 a 10"},
      {0x90000, "Sivut 5 \xe2\x86\x92 10", "Sivut 5 nuoli 10"},
  };
  expect_each_read_as(cases, 8);
}

struct Heard {
  int32_t rc;
  std::vector<int16_t> samples;
};

Heard heard(const char* text, int32_t dialect) {
  Heard out{};
  out.rc = speaks::speak_into(dialect, text, 11025, -1, out.samples);
  return out;
}

TEST(PunctuationSentences, SymbolsAloneAreSpokenAndPunctuationAloneIsNot) {
  // Symbols every program names, alone, twice, or before a period.
  const char* const symbols[] = {"@", "%", "&", "#", "$", "*", "\xE2\x82\xAC", "@ @", "@."};
  // Marks that only punctuate: no sound, and no failure.
  const char* const punctuation[] = {"?", "...", " ... !? -- ", "(,);:", "\"'"};
  int programs = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    for (const char* text : symbols) {
      SCOPED_TRACE(std::string(pv_lang_program(dialect)) + ": " + text);
      const Heard h = heard(text, dialect);
      EXPECT_EQ(h.rc, 0);
      EXPECT_GE(speaks::sounding_seconds(h.samples, 11025), 0.15);
    }
    for (const char* text : punctuation) {
      SCOPED_TRACE(std::string(pv_lang_program(dialect)) + ": " + text);
      const Heard h = heard(text, dialect);
      EXPECT_EQ(h.rc, 0);
      EXPECT_TRUE(h.samples.empty()) << h.samples.size() << " samples";
    }
  }
  EXPECT_GE(programs, 11);
}

// Every ASCII symbol a voice sends to the rules on its own is named by
// every program, alone and between two words; a program without a name for
// one said nothing for a text of it alone ("^" in UK English) and dropped
// it between words.
TEST(PunctuationSentences, EverySymbolIsNamedAloneAndBetweenWords) {
  const char* const symbols[] = {"#", "$", "%", "&", "*", "+", "/", "<", "=", ">", "@", "\\", "^", "|", "~"};
  int programs = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    const std::size_t plain = blocks(printout("a b", dialect).text);
    ASSERT_EQ(plain, 2u) << pv_lang_program(dialect);
    for (const char* symbol : symbols) {
      SCOPED_TRACE(std::string(pv_lang_program(dialect)) + ": " + symbol);
      const Printout alone = printout(symbol, dialect);
      EXPECT_GE(alone.rc, 0);
      EXPECT_GE(blocks(alone.text), 1u) << alone.text;
      const Printout between = printout(std::string("a ") + symbol + " b", dialect);
      EXPECT_GE(between.rc, 0);
      EXPECT_GT(blocks(between.text), plain) << between.text;
      const Heard h = heard(symbol, dialect);
      EXPECT_EQ(h.rc, 0);
      EXPECT_GE(speaks::sounding_seconds(h.samples, 11025), 0.15);
    }
  }
  EXPECT_GE(programs, 11);
}

// The per-mille sign after a whole number and after a decimal one, set
// with a blank or close, in each dialect: said as the words it stands for
// written out (the number reader's case and form included: Finnish wants
// the partitive after a number other than one).
TEST(PunctuationSentences, APerMilleSignIsReadAsItsWords) {
  const std::string per_mille = "\xe2\x80\xb0";
  const struct {
    int32_t dialect;
    std::string text, words;
  } cases[] = {
      {0x10000, "5 " + per_mille, "5 per mille"},
      {0x10000, "0.5" + per_mille, "0.5 per mille"},
      {0x10001, "5 " + per_mille, "5 per mille"},
      {0x10001, "0.5" + per_mille, "0.5 per mille"},
      {0x20000, "5 " + per_mille, "5 por mil"},
      {0x20000, "0,5 " + per_mille, "0,5 por mil"},
      {0x20001, "5 " + per_mille, "5 por mil"},
      {0x20001, "0.5" + per_mille, "0.5 por mil"},
      {0x30000, "5 " + per_mille, "5 pour mille"},
      {0x30000, "0,5 " + per_mille, "0,5 pour mille"},
      {0x30001, "5 " + per_mille, "5 pour mille"},
      {0x30001, "0,5" + per_mille, "0,5 pour mille"},
      {0x40000, "5 " + per_mille, "5 Promille"},
      {0x40000, "0,5 " + per_mille, "0,5 Promille"},
      {0x50000, "5 " + per_mille, "5 per mille"},
      {0x50000, "0,5 " + per_mille, "0,5 per mille"},
      {0x70000, "5 " + per_mille, "5 por mil"},
      {0x70000, "0,5 " + per_mille, "0,5 por mil"},
      {0x90000, "5 " + per_mille, "5 promillea"},
      {0x90000, "0,5 " + per_mille, "0,5 promillea"},
      {0x90000, "1 " + per_mille, "yksi promille"},
      {0x120000, "5 " + per_mille,
       "5 \xcf\x84\xce\xbf\xce\xb9\xcf\x82 \xcf\x87\xce\xb9\xce\xbb\xce\xaf\xce\xbf\xce\xb9\xcf\x82"},
      {0x120000, "0,5" + per_mille,
       "0,5 \xcf\x84\xce\xbf\xce\xb9\xcf\x82 \xcf\x87\xce\xb9\xce\xbb\xce\xaf\xce\xbf\xce\xb9\xcf\x82"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    SCOPED_TRACE(std::string(pv_lang_program(c.dialect)) + ": " + c.text);
    const Printout sign = printout(c.text, c.dialect), written = printout(c.words, c.dialect);
    ASSERT_GE(sign.rc, 0);
    ASSERT_GE(written.rc, 0);
    EXPECT_EQ(words(sign.text), words(written.text)) << sign.text;
    // The number alone has fewer words: the sign's are there.
    const std::string number = c.text.substr(0, c.text.find_first_not_of("0123456789.,"));
    EXPECT_GT(blocks(sign.text), blocks(printout(number, c.dialect).text)) << sign.text;
  }
  EXPECT_GE(read, 20);
}

// Each sign is named in a letters-and-digits spelled run as the spelling of
// the whole token names it (`ts2; a blank ends the text, so that no
// sentence period follows the run); the run without the sign reads
// differently. A digit in the run is a control: it was named before.
// Punctuation stays with the punctuation rules in this mode, as in the
// text read normally.
TEST(PunctuationSentences, ASignInASpelledRunIsNamed) {
  const int32_t voices[] = {0x10000, 0x10001, 0x30000, 0x40000, 0x50000, 0x90000, 0x120000};
  const struct {
    const char* text;
    const char* letters;
  } cases[] = {
      {"a%b", "ab"}, {"a\xe2\x80\xb0" "b", "ab"}, {"c\xe2\x82\xac" "d", "cd"},
      {"x#y", "xy"}, {"a-b", "ab"},                 {"a1b", "ab"},
  };
  pv_set_voice_tags(1);
  int programs = 0;
  for (const int32_t dialect : voices) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(pv_lang_program(dialect)) + ": " + c.text);
      const Printout run = printout(std::string("`ts1 ") + c.text + " ", dialect);
      const Printout whole = printout(std::string("`ts2 ") + c.text + " ", dialect);
      const Printout letters = printout(std::string("`ts1 ") + c.letters + " ", dialect);
      ASSERT_GE(run.rc, 0);
      ASSERT_GE(whole.rc, 0);
      EXPECT_EQ(words(run.text), words(whole.text)) << run.text;
      EXPECT_NE(words(run.text), words(letters.text)) << run.text;
    }
    // Punctuation inside the run is left to its own rules: the comma is no
    // word, the letters on both sides are spelled (the Greek text front
    // spells every character of a spelled run itself, the comma too).
    if (dialect != 0x120000) {
      EXPECT_EQ(blocks(printout("`ts1 a,b ", dialect).text), 2u) << pv_lang_program(dialect);
    }
  }
  pv_set_voice_tags(0);
  EXPECT_GE(programs, 5);
}

// The dagger and the double dagger before a year, in brackets and between
// words, in each dialect: said as the sign's name in the voice's language.
TEST(PunctuationSentences, TheDaggersAreReadByTheirNames) {
  const struct {
    int32_t dialect;
    const char *dagger, *double_dagger;
  } cases[] = {
      {0x10000, "dagger", "double dagger"},
      {0x10001, "dagger", "double dagger"},
      {0x20000, "cruz", "doble cruz"},
      {0x20001, "cruz", "doble cruz"},
      {0x30000, "croix", "double croix"},
      {0x30001, "croix", "double croix"},
      // German says the cross before a date as the death it marks.
      {0x40000, "gestorben", "Doppelkreuz"},
      {0x50000, "croce", "doppia croce"},
      {0x70000, "cruz", "cruz dupla"},
      {0x90000, "risti", "kaksoisristi"},
      {0x120000, "\xcf\x83\xcf\x84\xce\xb1\xcf\x85\xcf\x81\xcf\x8c\xcf\x82",
       "\xce\xb4\xce\xb9\xcf\x80\xce\xbb\xcf\x8c\xcf\x82 \xcf\x83\xcf\x84\xce\xb1\xcf\x85\xcf\x81\xcf\x8c\xcf\x82"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string dagger = c.dagger, double_dagger = c.double_dagger;
    const std::pair<std::string, std::string> texts[] = {
        {"\xe2\x80\xa0 1900", dagger + " 1900"},
        {"Goethe (\xe2\x80\xa0 1832)", "Goethe (" + dagger + " 1832)"},
        {"a \xe2\x80\xa1 b", "a " + double_dagger + " b"},
    };
    for (const auto& [text, written_out] : texts) expect_read_as(text, written_out, c.dialect);
  }
  EXPECT_GE(read, 11);
}

// A vulgar fraction, or digits about the fraction slash, is read as its
// digits with the slash ("1/3") in every dialect: as the fraction where
// the program reads one so (ein Drittel, un tercio, yksi kolmasosa) and
// after a whole number, which stays apart from the numerator (2⅓ is two
// and one third, not 21/3). The ohm, Kelvin and Angstrom signs are read as
// the letters they are written like. A superscript digit with no byte (⁰,
// ⁴ to ⁹) is its digits apart from a letter before it (after a number
// it is a power, below): it joined the number (10⁴ read as one hundred
// four). So is a subscript
// digit after a number (101₂ read as one hundred twelve); after a letter
// it is the digit (H₂O).
TEST(PunctuationSentences, FractionsAndLetterLikeSignsAreReadAsTheirPlainText) {
  // The Greek front has no written fractions: it names a vulgar fraction
  // as it does ½ (below). English and French read digits about a slash as
  // a fraction only after a whole number: alone, the fraction is said by
  // its words (below).
  const std::pair<const char*, const char*> fraction_signs[] = {
      {"a \xe2\x85\x93 b", "a 1/3 b"},       // ⅓
      {"\xe2\x85\x9e", "7/8"},               // ⅞
  };
  const std::pair<const char*, const char*> after_whole = {"a 2\xe2\x85\x93 b", "a 2 1/3 b"};  // 2⅓
  const std::pair<const char*, const char*> same[] = {
      {"a 1\xe2\x81\x84" "3 b", "a 1/3 b"},  // the fraction slash
      {"a x \xe2\x84\xa6 b", "a x \xce\xa9 b"},  // the ohm sign, omega (after a number, the ohm: below)
      {"a 300 \xe2\x84\xaa b", "a 300 K b"},    // the Kelvin sign
      {"a 5 \xe2\x84\xab b", "a 5 \xc3\x85 b"},  // the Angstrom sign, the A with ring
      {"a 5 m\xe2\x81\xb4 b", "a 5 m 4 b"},              // m⁴
      {"a Ohm\xe2\x81\xb4 b", "a Ohm 4 b"},              // Ohm⁴, a word too short for a footnote
      {"x\xe2\x81\xb0", "x 0"},                         // x⁰
      {"a x\xe2\x81\xb4\xe2\x81\xb5 b", "a x 45 b"},    // x⁴⁵, one number
      // A subscript digit is its digit, apart from a number before it.
      {"a H\xe2\x82\x82O b", "a H2O b"},                  // H₂O
      {"a CO\xe2\x82\x82 b", "a CO2 b"},                  // CO₂
      {"a 101\xe2\x82\x82 b", "a 101 2 b"},               // 101₂
      {"a 5\xe2\x82\x81\xe2\x82\x82 b", "a 5 12 b"},    // 5₁₂, one number
  };
  int programs = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++programs;
    for (const auto& [text, plain] : same) expect_read_as(text, plain, dialect);
    if (dialect == 0x120000) continue;
    expect_read_as(after_whole.first, after_whole.second, dialect);
    if ((dialect >> 16) == 1 || (dialect >> 16) == 3) continue;
    for (const auto& [text, plain] : fraction_signs) expect_read_as(text, plain, dialect);
  }
  EXPECT_GE(programs, 11);
  // The fraction's words where the program reads digits about a slash as
  // a fraction.
  const struct {
    int32_t dialect;
    const char *text, *words;
  } fractions[] = {
      {0x10000, "2\xe2\x85\x93", "two and one third"},
      // Alone (one slash three was read), and after the text's own blank.
      {0x10000, "a \xe2\x85\x93 b", "a one third b"},
      {0x10001, "\xe2\x85\x9e", "seven eighths"},
      {0x10000, "2 \xe2\x85\x93", "two and one third"},
      {0x30000, "a \xe2\x85\x93 b", "a un tiers b"},
      {0x30001, "\xe2\x85\x9e", "sept huiti\xc3\xa8mes"},
      {0x20000, "\xe2\x85\x93", "un tercio"},
      {0x30000, "2\xe2\x85\x93", "deux et un tiers"},
      {0x40000, "\xe2\x85\x93 Tasse", "ein Drittel Tasse"},
      {0x50000, "2\xe2\x85\x93", "due e un terzo"},
      {0x70000, "a \xe2\x85\x93 b", "a um ter\xc3\xa7o b"},
      {0x70000, "2\xe2\x85\x93", "dois e um ter\xc3\xa7o"},
      {0x90000, "\xe2\x85\x93", "yksi kolmasosa"},
      // Greek: by the sign's name, alone and after a whole number, as ½
      // is; as 1/3 it was read one slash three.
      {0x120000, "a \xe2\x85\x93 b", "a \xce\xad\xce\xbd\xce\xb1 \xcf\x84\xcf\x81\xce\xaf\xcf\x84\xce\xbf b"},
      {0x120000, "2\xe2\x85\x93", "2 \xce\xad\xce\xbd\xce\xb1 \xcf\x84\xcf\x81\xce\xaf\xcf\x84\xce\xbf"},
      {0x120000, "\xe2\x85\x9e", "\xce\xb5\xcf\x80\xcf\x84\xce\xac \xcf\x8c\xce\xb3\xce\xb4\xce\xbf\xce\xb1"},
  };
  for (const auto& c : fractions) {
    if (pv_lang_program(c.dialect) == nullptr) continue;
    expect_read_as(c.text, c.words, c.dialect);
  }
}

// The superscript minus after a letter ("x⁻³") is said by its name in the
// voice's language, before the power's own sign: the programs have no
// reading of a negative power, and the minus was lost (ex cubed). After a
// number it is the minus of the power said with its words (below).
TEST(PunctuationSentences, TheSuperscriptMinusIsSaid) {
  const struct {
    int32_t dialect;
    const char* name;
  } cases[] = {
      {0x10000, "superscript minus"},
      {0x10001, "superscript minus"},
      {0x20000, "menos en super\xc3\xadndice"},
      {0x20001, "menos en super\xc3\xadndice"},
      {0x30000, "exposant moins"},
      {0x30001, "exposant moins"},
      {0x40000, "hochgestelltes Minuszeichen"},
      {0x50000, "segno meno in apice"},
      {0x70000, "menos sobrescrito"},
      {0x90000, "yl\xc3\xa4indeksi miinus"},
      {0x120000, "\xce\xb5\xce\xba\xce\xb8\xce\xad\xcf\x84\xce\xb7\xcf\x82 \xcf\x80\xce\xbb\xce\xb7\xce\xbd"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string name = c.name;
    const std::pair<std::string, std::string> texts[] = {
        {"a x\xe2\x81\xbb\xc2\xb3 b", "a x " + name + " \xc2\xb3 b"},  // x⁻³
        {"a x\xe2\x81\xbb\xe2\x81\xb4 b", "a x " + name + " 4 b"},      // x⁻⁴
    };
    for (const auto& [text, written_out] : texts) expect_read_as(text, written_out, c.dialect);
  }
  EXPECT_GE(read, 11);
}

// Superscript digits right after a number's digits are its power, said
// with the voice's words for it and the power's digits as one number (its
// minus too, and a ¹²³ among them): "10⁶" was read ten six, "10⁻³" ten
// superscript minus cubed. A ² or ³ alone after a number is squared or
// cubed as before (the row of m² x² 10³). A caret between a number and
// its power is the power too ("10^9" was ten caret nine, dix accent
// circonflexe neuf).
TEST(PunctuationSentences, APowerInSuperscriptDigitsIsSaidWithItsWords) {
  // Italian says the power as an ordinal: its mark follows the digits.
  const struct {
    int32_t dialect;
    const char* words;
    const char* mark = "";
  } cases[] = {
      {0x10000, "to the power of"},
      {0x10001, "to the power of"},
      {0x20000, "elevado a"},
      {0x20001, "elevado a"},
      {0x30000, "puissance"},
      {0x30001, "puissance"},
      {0x40000, "hoch"},
      {0x50000, "alla", "\xc2\xaa"},
      {0x70000, "elevado a"},
      {0x90000, "potenssiin"},
      {0x120000, "\xce\xb5\xce\xb9\xcf\x82 \xcf\x84\xce\xb7\xce\xbd"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string w = c.words, m = c.mark;
    const std::pair<std::string, std::string> texts[] = {
        {"a 10\xe2\x81\xb6 b", "a 10 " + w + " 6" + m + " b"},                  // 10⁶
        {"a 10\xe2\x81\xb4\xe2\x81\xb5 b", "a 10 " + w + " 45" + m + " b"},     // 10⁴⁵
        {"a 2\xe2\x81\xb6\xe2\x81\xb4 b", "a 2 " + w + " 64" + m + " b"},       // 2⁶⁴
        {"a 10\xe2\x81\xbb\xe2\x81\xb6 b", "a 10 " + w + " -6" + m + " b"},     // 10⁻⁶
        {"a 10\xe2\x81\xbb\xc2\xb3 b", "a 10 " + w + " -3" + m + " b"},          // 10⁻³
        {"a 10\xe2\x81\xb4\xc2\xb2 b", "a 10 " + w + " 42" + m + " b"},          // 10⁴²
        // A ¹²³ first: its byte kept it apart from the digits after it in
        // the voices of one byte a character (ten squared four).
        {"a 10\xc2\xb2\xe2\x81\xb4 b", "a 10 " + w + " 24" + m + " b"},          // 10²⁴
        {"a 2\xc2\xb3\xc2\xb2 b", "a 2 " + w + " 32" + m + " b"},                  // 2³²
        // Past the years, or three digits: a power, not a footnote's mark.
        {"a 2200\xe2\x81\xb4 b", "a 2200 " + w + " 4" + m + " b"},                 // 2200⁴
        {"a 1990\xe2\x81\xb4\xe2\x81\xb5\xe2\x81\xb6 b", "a 1990 " + w + " 456" + m + " b"},  // 1990⁴⁵⁶
        {"a 3,1990\xe2\x81\xb4 b", "a 3,1990 " + w + " 4" + m + " b"},             // a decimal's figures
        {"a 1990\xe2\x81\xb4x b", "a 1990 " + w + " 4" + m + "x b"},              // glued to a letter
        // A caret between a number and its power: the voices named the accent.
        {"a 10^9 b", "a 10 " + w + " 9" + m + " b"},
        {"a 2^10 b", "a 2 " + w + " 10" + m + " b"},
        {"a 10^-3 b", "a 10 " + w + " -3" + m + " b"},
        // After a letter a lone 2 or 3 is the square or the cube (m/s^2,
        // mc^2): the caret was named.
        {"a m/s^2 b", "a m/s\xc2\xb2 b"},
        {"a mc^2.", "a mc\xc2\xb2."},
        {"a x^3 b", "a x\xc2\xb3 b"},
    };
    for (const auto& [text, written_out] : texts) expect_read_as(text, written_out, c.dialect);
  }
  EXPECT_GE(read, 11);
  // The words as each voice says them.
  const struct {
    int32_t dialect;
    const char *text, *words;
  } said[] = {
      {0x10000, "10\xe2\x81\xb6", "ten to the power of six"},
      {0x40000, "10\xe2\x81\xbb\xc2\xb3", "zehn hoch minus drei"},
      {0x50000, "10\xe2\x81\xb6", "dieci alla sesta"},
      {0x50000, "2^3 e 10^-3", "due alla terza e dieci alla meno terza"},
      // A unit after an Italian power counts the whole amount, where the ordinal's singular was said.
      {0x50000, "10^30 kg, 10^-7 m e 10\xe2\x81\xb6 km",
       "dieci alla trentesima chilogrammi, dieci alla meno settima metri e dieci alla sesta chilometri"},
      {0x50000, "1,99 \xc2\xb7 10^30 kg", "uno virgola novantanove per dieci alla trentesima chilogrammi"},
      // A lab's count with the x written against the ten (ics was said, and the slash named before the unit).
      {0x50000, "7,2 x10^3/\xc2\xb5L", "sette virgola due per dieci alla terza per microlitro"},
      // So is a count's litre in capitals (the slash was named and the letter said).
      {0x50000, "leucociti 7,5 10^9/L, piastrine 250 x10^9/L",
       "leucociti sette virgola cinque dieci alla nona per litro piastrine duecentocinquanta per dieci alla nona per "
       "litro"},
      // Before a word or a class's capital the caret is no power: Italian writes the feminine ordinal's mark so
      // (the caret was named).
      {0x50000, "la 2^ corsa e la 3^B", "la seconda corsa e la terza bi"},
      {0x30000, "2\xe2\x81\xb6\xe2\x81\xb4", "deux puissance soixante-quatre"},
      {0x10000, "10\xc2\xb2\xe2\x81\xb4", "ten to the power of twenty-four"},
      {0x40000, "10\xc2\xb2\xe2\x81\xb4", "zehn hoch vierundzwanzig"},
      {0x30000, "10\xc2\xb2\xe2\x81\xb4", "dix puissance vingt-quatre"},
      {0x30000, "10^9", "dix puissance neuf"},
      // A unit's one capital after a power of ten (the letter was read).
      {0x30000, "1,6 \xc3\x97 10^-19 C", "1,6 fois dix puissance moins dix-neuf coulombs"},
      {0x30001, "6,63 \xc3\x97 10^-34 J\xc2\xb7s", "6,63 fois dix puissance moins trente-quatre joules secondes"},
      // A unit's and a letter's square and a number's square or cube alone
      // keep the voices' own readings (German's number cube is hoch drei).
      {0x10000, "5 m\xc2\xb2, x\xc2\xb2 and 10\xc2\xb3", "five square meters, x squared and ten cubed"},
      {0x40000, "5 m\xc2\xb2, 10\xc2\xb3", "f\xc3\xbcnf Quadratmeter, zehn hoch drei"},
      {0x30000, "5 m\xc2\xb2, x\xc2\xb2 et 10\xc2\xb3",
       "cinq m\xc3\xa8tres carr\xc3\xa9s, x au carr\xc3\xa9 et dix au cube"},
      {0x20000, "10^-3", "diez elevado a menos tres"},
      // Any other power after a letter keeps the caret's name.
      {0x10000, "x^10 and x^2.5", "x caret 10 and x caret 2.5"},
  };
  for (const auto& c : said) {
    if (pv_lang_program(c.dialect) == nullptr) continue;
    expect_read_as(c.text, c.words, c.dialect);
  }
}

// A footnote's mark in one or two superscript digits against a year or a
// word of four letters or more, before a blank, a closing sign or the
// text's end, goes unsaid: "1990⁴" read as a power, "Smith³" as cubed.
// A unit's or a letter's power and a number's square stay (the rows of m²
// x² 10³ above, Ohm⁴ and 3,1990⁴ in their tables).
TEST(PunctuationSentences, AFootnoteMarkAfterAYearOrAWordIsNotSaid) {
  const std::pair<const char*, const char*> texts[] = {
      {"a 1990\xe2\x81\xb4 b", "a 1990 b"},                 // 1990⁴
      {"im Jahr 1990\xe2\x81\xb4.", "im Jahr 1990."},        // at a sentence's end
      {"a 2025\xc2\xb9\xc2\xb2, b", "a 2025, b"},       // 2025¹², before a comma
      {"a (1850\xc2\xb2) b", "a (1850) b"},                  // (1850²)
      {"a 1990\xc2\xb2", "a 1990"},                          // at the text's end
      {"a Smith\xc2\xb3 b", "a Smith b"},                    // Smith³
      {"a (2021)\xc2\xb9: b", "a (2021): b"},                // (2021)¹, after its bracket
      {"a \"Faust\"\xc2\xb2 b", "a \"Faust\" b"},          // "Faust"², after its quotation
      {"a Einstein\xc2\xb9, Bohr\xe2\x81\xb4 b", "a Einstein, Bohr b"},
  };
  int read = 0;
  for (const int32_t dialect : kDialects) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++read;
    for (const auto& [text, written_out] : texts) expect_read_as(text, written_out, dialect);
  }
  EXPECT_GE(read, 11);
  // The number stays a year where a voice reads one.
  if (pv_lang_program(0x10000) != nullptr)
    expect_read_as("in 1990\xe2\x81\xb4 it rained", "in nineteen ninety it rained", 0x10000);
  // A power of two in the years' range is a size, whose square is said.
  if (pv_lang_program(0x10000) != nullptr)
    expect_read_as("a 1024\xc2\xb2 and 2048\xc2\xb2 b",
                   "a one thousand twenty four squared and two thousand forty eight squared b", 0x10000);
}

// A spaced hyphen before a number with an equals sign after it in the
// stretch is the equation's minus, after a term as after a number: it was a
// pause after a term (2y - 7 = 11 lost it) and the hyphen's name after a
// number. A score's spaced hyphen has no equals sign and keeps its reading.
TEST(PunctuationSentences, ASpacedHyphenInAnEquationIsTheMinus) {
  const struct {
    int32_t dialect;
    const char* minus;
  } cases[] = {{0x10000, "minus"}, {0x10001, "minus"}, {0x20000, "menos"}, {0x20001, "menos"}, {0x30000, "moins"},
               {0x30001, "moins"}, {0x40000, "minus"}, {0x50000, "meno"},  {0x90000, "miinus"}};
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string m = c.minus;
    expect_read_as("a 2y - 7 = 11, b 5 - 3 = 2, c x\xc2\xb2 - 5x + 6 = 0.",
                   "a 2y " + m + " 7 = 11, b 5 " + m + " 3 = 2, c x\xc2\xb2 " + m + " 5x + 6 = 0.", c.dialect);
    SCOPED_TRACE(pv_lang_program(c.dialect));
    EXPECT_NE(plain_words(printout("a 5 - 3. b", c.dialect).text),
              plain_words(printout("a 5 " + m + " 3. b", c.dialect).text));
  }
  EXPECT_GE(read, 9);
}

// On an equation's right side a spaced hyphen between two terms is the
// minus before a lone letter too (x = 5 - y, y = a - b), and in Greek
// before a number (y = 7 - 5): each was taken for a pause, the minus lost.
TEST(PunctuationSentences, ASpacedHyphenOnAnEquationsRightSideIsTheMinus) {
  const struct {
    int32_t dialect;
    const char* minus;
  } cases[] = {{0x10000, "minus"}, {0x10001, "minus"}, {0x20000, "menos"}, {0x20001, "menos"},
               {0x30000, "moins"}, {0x30001, "moins"}, {0x40000, "minus"}, {0x50000, "meno"},
               {0x70000, "menos"}, {0x90000, "miinus"}, {0x120000, "\xce\xbc\xce\xb5\xce\xaf\xce\xbf\xce\xbd"}};
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string m = c.minus;
    SCOPED_TRACE(pv_lang_program(c.dialect));
    expect_read_as("a x = 5 - y, b y = a - b.", "a x = 5 " + m + " y, b y = a " + m + " b.", c.dialect);
    if (c.dialect == 0x120000) expect_read_as("a y = 7 - 5.", "a y = 7 " + m + " 5.", c.dialect);
  }
  EXPECT_GE(read, 11);
}

// The square root sign is said with the voice's words before its number;
// admission made it a blank (√49 read forty-nine).
TEST(PunctuationSentences, TheSquareRootSignIsReadAsItsWords) {
  const std::pair<int32_t, const char*> cases[] = {
      {0x10000, "square root of"},
      {0x10001, "square root of"},
      {0x20000, "ra\xc3\xadz cuadrada de"},
      {0x30000, "racine carr\xc3\xa9" "e de"},
      {0x40000, "Wurzel aus"},
      {0x50000, "radice quadrata di"},
      {0x70000, "raiz quadrada de"},
      {0x90000, "neli\xc3\xb6juuri"},
      {0x120000, "\xcf\x84\xce\xb5\xcf\x84\xcf\x81\xce\xb1\xce\xb3\xcf\x89\xce\xbd\xce\xb9\xce\xba\xce\xae "
                 "\xcf\x81\xce\xaf\xce\xb6\xce\xb1"}};
  int read = 0;
  for (const auto& [dialect, words] : cases) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++read;
    expect_read_as("a \xe2\x88\x9a" "49 b", std::string("a ") + words + " 49 b", dialect);
  }
  EXPECT_GE(read, 9);
}

// A run of black and white stars is a rating, said with the voice's words
// for it: the black stars out of all of them, or the black stars alone
// when no white one follows; a star alone is the star's word. The stars
// were dropped in every voice.
TEST(PunctuationSentences, ARatingInStarsIsSaidAsItsCount) {
  const struct {
    int32_t dialect;
    const char *rated, *one_rated, *counted, *alone;
  } cases[] = {
      {0x10000, "4 stars out of 5", "1 star out of 5", "3 stars", "star"},
      {0x10001, "4 stars out of 5", "1 star out of 5", "3 stars", "star"},
      {0x20000, "4 estrellas de 5", "1 estrella de 5", "3 estrellas", "estrella"},
      {0x20001, "4 estrellas de 5", "1 estrella de 5", "3 estrellas", "estrella"},
      {0x30000, "4 \xc3\xa9toiles sur 5", "1 \xc3\xa9toile sur 5", "3 \xc3\xa9toiles", "\xc3\xa9toile"},
      {0x30001, "4 \xc3\xa9toiles sur 5", "1 \xc3\xa9toile sur 5", "3 \xc3\xa9toiles", "\xc3\xa9toile"},
      {0x40000, "4 von 5 Sternen", "einer von 5 Sternen", "3 Sterne", "Stern"},
      {0x50000, "4 stelle su 5", "1 stella su 5", "3 stelle", "stella"},
      {0x70000, "4 estrelas de 5", "1 estrela de 5", "3 estrelas", "estrela"},
      {0x90000, "4 t\xc3\xa4hte\xc3\xa4 5:st\xc3\xa4", "1 t\xc3\xa4hti 5:st\xc3\xa4", "3 t\xc3\xa4hte\xc3\xa4",
       "t\xc3\xa4hti"},
      {0x120000, "4 \xce\xb1\xcf\x83\xcf\x84\xce\xad\xcf\x81\xce\xb9\xce\xb1 \xcf\x83\xcf\x84\xce\xb1 5",
       "1 \xce\xb1\xcf\x83\xcf\x84\xce\xad\xcf\x81\xce\xb9 \xcf\x83\xcf\x84\xce\xb1 5",
       "3 \xce\xb1\xcf\x83\xcf\x84\xce\xad\xcf\x81\xce\xb9\xce\xb1",
       "\xce\xb1\xcf\x83\xcf\x84\xce\xad\xcf\x81\xce\xb9"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string rated = c.rated, one_rated = c.one_rated, counted = c.counted, alone = c.alone;
    const std::pair<std::string, std::string> texts[] = {
        {"a \xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x86 b", "a " + rated + " b"},      // ★★★★☆
        {"a \xe2\x98\x85\xe2\x98\x86\xe2\x98\x86\xe2\x98\x86\xe2\x98\x86 b", "a " + one_rated + " b"},  // ★☆☆☆☆
        {"a \xe2\x98\x85\xe2\x98\x85\xe2\x98\x85 b", "a " + counted + " b"},                              // ★★★
        {"a \xe2\x98\x85 b", "a " + alone + " b"},                                                          // ★
    };
    for (const auto& [text, written_out] : texts) expect_read_as(text, written_out, c.dialect);
  }
  EXPECT_GE(read, 11);
  // The words as a voice says them.
  if (pv_lang_program(0x10000) != nullptr)
    expect_read_as("\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x86", "four stars out of five", 0x10000);
}

// The comparison signs in each dialect: ≥ ≤ ≠ ≈ have no byte in any voice,
// and admission made each a blank ("x ≥ 5" read "x 5"); they are said as
// the voice's words for them. A "<" before a digit is the comparison, not
// the start of a tag ("<10" was read "10").
TEST(PunctuationSentences, TheComparisonSignsAreReadAsTheirWords) {
  const struct {
    int32_t dialect;
    std::string greater_equal, less_equal, not_equal, approximately, less;
  } cases[] = {
      {0x10000, "greater than or equal to", "less than or equal to", "not equal to", "approximately", "less than"},
      {0x10001, "greater than or equal to", "less than or equal to", "not equal to", "approximately", "less than"},
      {0x20000, "mayor o igual que", "menor o igual que", "distinto de", "aproximadamente", "menor que"},
      {0x20001, "mayor o igual que", "menor o igual que", "distinto de", "aproximadamente", "menor que"},
      {0x30000,
       "sup\xc3\xa9rieur ou \xc3\xa9gal \xc3\xa0",
       "inf\xc3\xa9rieur ou \xc3\xa9gal \xc3\xa0",
       "diff\xc3\xa9rent de",
       "environ",
       "inf\xc3\xa9rieur \xc3\xa0"},
      {0x30001,
       "sup\xc3\xa9rieur ou \xc3\xa9gal \xc3\xa0",
       "inf\xc3\xa9rieur ou \xc3\xa9gal \xc3\xa0",
       "diff\xc3\xa9rent de",
       "environ",
       "inf\xc3\xa9rieur \xc3\xa0"},
      {0x40000, "gr\xc3\xb6\xc3\x9f" "er gleich", "kleiner gleich", "ungleich", "ungef\xc3\xa4hr", "kleiner als"},
      {0x50000, "maggiore o uguale a", "minore o uguale a", "diverso da", "circa", "minore di"},
      {0x70000, "maior ou igual a", "menor ou igual a", "diferente de", "aproximadamente", "menor que"},
      {0x90000,
       "suurempi tai yht\xc3\xa4 suuri kuin",
       "pienempi tai yht\xc3\xa4 suuri kuin",
       "eri suuri kuin",
       "noin",
       "pienempi kuin"},
      {0x120000,
       "\xce\xbc\xce\xb5\xce\xb3\xce\xb1\xce\xbb\xcf\x8d\xcf\x84\xce\xb5\xcf\x81\xce\xbf "
       "\xce\xae \xce\xaf\xcf\x83\xce\xbf",
       "\xce\xbc\xce\xb9\xce\xba\xcf\x81\xcf\x8c\xcf\x84\xce\xb5\xcf\x81\xce\xbf \xce\xae \xce\xaf\xcf\x83\xce\xbf",
       "\xce\xb4\xce\xb9\xce\xac\xcf\x86\xce\xbf\xcf\x81\xce\xbf",
       "\xcf\x80\xce\xb5\xcf\x81\xce\xaf\xcf\x80\xce\xbf\xcf\x85",
       "\xce\xbc\xce\xb9\xce\xba\xcf\x81\xcf\x8c\xcf\x84\xce\xb5\xcf\x81\xce\xbf \xce\xb1\xcf\x80\xcf\x8c"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    expect_read_as("x \xe2\x89\xa5 5, y \xe2\x89\xa4 3, a \xe2\x89\xa0 b, z \xe2\x89\x88 2, <10 b.",
                   "x " + c.greater_equal + " 5, y " + c.less_equal + " 3, a " + c.not_equal + " b, z " +
                       c.approximately + " 2, " + c.less + " 10 b.",
                   c.dialect);
    // Written in two ASCII characters, each was read sign by sign: "greater
    // than equals", and a != b as "a equals b", the "!" being dropped.
    expect_read_as("x >= 5, y<=3, a != b, c == d.",
                   "x " + c.greater_equal + " 5, y " + c.less_equal + " 3, a " + c.not_equal + " b, c = d.", c.dialect);
  }
  EXPECT_GE(read, 11);
}

// A card's suit (3♠, K♣) is said with the voice's name for it, and the ohm
// after a number (220 Ω, 4.7 kΩ, 1 MΩ, 5 mΩ), written with the ohm sign or the
// omega, with its unit word and its prefix's: admission made each suit a
// blank (3♠ read three), and the ohm the Greek letter's name after the
// prefix's letter (ten ka omega). After a lone one the unit is singular
// (one ohm, not one ohms); where a one takes its gender from the word
// after it, the prefix is joined to the unit (un megaohmio, not una mega
// ohmios). The prefixes' words here carry what follows them.
TEST(PunctuationSentences, CardSuitsAndTheOhmAreReadAsTheirWords) {
  const struct {
    int32_t dialect;
    const char *spades, *hearts, *diamonds, *clubs, *ohms, *ohm, *kilo, *mega, *milli, *micro;
  } cases[] = {
      {0x10000, "spades", "hearts", "diamonds", "clubs", "ohms", "ohm", "kilo ", "mega ", "milli ", "micro "},
      {0x10001, "spades", "hearts", "diamonds", "clubs", "ohms", "ohm", "kilo ", "mega ", "milli ", "micro "},
      {0x20000, "picas", "corazones", "diamantes", "tr\xc3\xa9" "boles", "ohmios", "ohmio", "kilo", "mega", "mili",
       "micro"},
      {0x20001, "picas", "corazones", "diamantes", "tr\xc3\xa9" "boles", "ohmios", "ohmio", "kilo", "mega", "mili",
       "micro"},
      {0x30000, "pique", "c\xc5\x93ur", "carreau", "tr\xc3\xa8" "fle", "ohms", "ohm", "kilo ", "m\xc3\xa9ga ",
       "milli ", "micro "},
      {0x30001, "pique", "c\xc5\x93ur", "carreau", "tr\xc3\xa8" "fle", "ohms", "ohm", "kilo ", "m\xc3\xa9ga ",
       "milli ", "micro "},
      {0x40000, "Pik", "Herz", "Karo", "Kreuz", "Ohm", "Ohm", "Kilo ", "Mega ", "Milli ", "Mikro "},
      {0x50000, "picche", "cuori", "quadri", "fiori", "ohm", "ohm", "kilo", "mega", "milli", "micro"},
      {0x70000, "espadas", "copas", "ouros", "paus", "ohms", "ohm", "quilo", "mega", "mili", "micro"},
      // Finnish joins the prefix at the compound's seam (kilo'ohmia: it was
      // two words).
      {0x90000, "pata", "hertta", "ruutu", "risti", "ohmia", "ohmi", "kilo'", "mega'", "milli'", "mikro'"},
      // Greek joins them too, the unit word keeping its accent (κιλοώμ: it
      // was two words).
      {0x120000, "\xce\xbc\xcf\x80\xce\xb1\xcf\x83\xcf\x84\xce\xbf\xcf\x8d\xce\xbd\xce\xb9",
       "\xce\xba\xce\xbf\xcf\x8d\xcf\x80\xce\xb1", "\xce\xba\xce\xb1\xcf\x81\xcf\x8c",
       "\xcf\x83\xcf\x80\xce\xb1\xce\xb8\xce\xaf", "\xcf\x8e\xce\xbc", "\xcf\x8e\xce\xbc",
       "\xce\xba\xce\xb9\xce\xbb\xce\xbf", "\xce\xbc\xce\xb5\xce\xb3\xce\xb1", "\xce\xbc\xce\xb9\xce\xbb\xce\xb9",
       "\xce\xbc\xce\xb9\xce\xba\xcf\x81\xce\xbf"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string spades = c.spades, hearts = c.hearts, diamonds = c.diamonds, clubs = c.clubs, ohms = c.ohms,
                      ohm = c.ohm, kilo = c.kilo, mega = c.mega, milli = c.milli, micro = c.micro;
    // ♠ ♥ ♦ ♣, after a digit, after a blank and after a card's letter.
    expect_read_as("a 3\xe2\x99\xa0 2\xe2\x99\xa5 4 \xe2\x99\xa6 K\xe2\x99\xa3 b",
                   "a 3 " + spades + " 2 " + hearts + " 4 " + diamonds + " K " + clubs + " b", c.dialect);
    // The white suits ♤ ♡ ♢ ♧ are the same suits (they were dropped).
    expect_read_as("a 3\xe2\x99\xa4 2\xe2\x99\xa1 4 \xe2\x99\xa2 K\xe2\x99\xa7 b",
                   "a 3 " + spades + " 2 " + hearts + " 4 " + diamonds + " K " + clubs + " b", c.dialect);
    // 10 kΩ (omega), 4.7 kΩ (the ohm sign), 220 Ω, 5Ω; after a lone one
    // 1 MΩ, 1 kΩ, 1Ω, and after numbers that end in one 21 Ω, 0.1 Ω.
    expect_read_as("a 10 k\xce\xa9, 4.7 k\xe2\x84\xa6, 220 \xce\xa9, 5\xe2\x84\xa6 b",
                   "a 10 " + kilo + ohms + ", 4.7 " + kilo + ohms + ", 220 " + ohms + ", 5 " + ohms + " b", c.dialect);
    expect_read_as("a 1 M\xce\xa9, 1 k\xe2\x84\xa6, 1\xce\xa9 b",
                   "a 1 " + mega + ohm + ", 1 " + kilo + ohm + ", 1 " + ohm + " b", c.dialect);
    expect_read_as("a 21 \xce\xa9, 0.1 \xe2\x84\xa6 b", "a 21 " + ohms + ", 0.1 " + ohms + " b", c.dialect);
    // 5 mΩ, 2 µΩ (the micro sign), 3μΩ (the Greek mu), 1 mΩ.
    expect_read_as("a 5 m\xce\xa9, 2 \xc2\xb5\xe2\x84\xa6, 3\xce\xbc\xce\xa9, 1 m\xce\xa9 b",
                   "a 5 " + milli + ohms + ", 2 " + micro + ohms + ", 3 " + micro + ohms + ", 1 " + milli + ohm + " b",
                   c.dialect);
  }
  EXPECT_GE(read, 11);
  // Away from a number the omega and a k before it keep their readings.
  for (const int32_t dialect : {0x10000, 0x40000, 0x50000}) {
    if (pv_lang_program(dialect) == nullptr) continue;
    const std::string omega = printout("a x \xce\xa9 b", dialect).text;
    EXPECT_NE(plain_words(printout("a k\xce\xa9 b", dialect).text),
              plain_words(printout("a kilo ohms b", dialect).text));
    EXPECT_NE(plain_words(omega), plain_words(printout("a x ohms b", dialect).text)) << omega;
  }
}

// The numero sign is said as the voice's word for a number (its plain text
// No was read as the word no: see no five); a square or cubic unit sign
// (㎡, ㎥, ㎠) as the unit with its power in superscript (it was read as the
// letter and the digit in most voices: emm zwei, ème deux); and the Greek mu
// written for the micro sign between a number and a unit's letter as the
// micro sign (it was the letter's name before the unit's letter: mu em).
TEST(PunctuationSentences, TheNumeroSignSquareUnitSignsAndAMuForMicroAreReadAsWritten) {
  const std::pair<int32_t, const char*> cases[] = {
      {0x10000, "number"}, {0x10001, "number"}, {0x20000, "n\xc3\xbamero"}, {0x20001, "n\xc3\xbamero"},
      {0x30000, "num\xc3\xa9ro"}, {0x30001, "num\xc3\xa9ro"}, {0x40000, "Nummer"}, {0x50000, "numero"},
      {0x70000, "n\xc3\xbamero"}, {0x90000, "numero"},
      {0x120000, "\xce\xb1\xcf\x81\xce\xb9\xce\xb8\xce\xbc\xcf\x8c\xcf\x82"}};
  int read = 0;
  for (const auto& [dialect, number] : cases) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++read;
    expect_read_as("a \xe2\x84\x96 5, \xe2\x84\x96" "12 b", std::string("a ") + number + " 5, " + number + " 12 b",
                   dialect);
    expect_read_as("a 30 \xe3\x8e\xa1, 2 \xe3\x8e\xa5, 5 \xe3\x8e\xa0 b", "a 30 m\xc2\xb2, 2 m\xc2\xb3, 5 cm\xc2\xb2 b",
                   dialect);
    // The Greek voice reads the mu as its own letter.
    if (dialect != 0x120000)
      expect_read_as("a 5 \xce\xbcm, 10 \xce\xbc" "F b", "a 5 \xc2\xb5m, 10 \xc2\xb5" "F b", dialect);
  }
  EXPECT_GE(read, 11);
  // Away from a number, and before no unit's letter, the mu keeps its reading.
  for (const int32_t dialect : {0x10000, 0x40000, 0x30000}) {
    if (pv_lang_program(dialect) == nullptr) continue;
    EXPECT_NE(plain_words(printout("a x \xce\xbcm b", dialect).text),
              plain_words(printout("a x \xc2\xb5m b", dialect).text));
    EXPECT_NE(plain_words(printout("a 5 \xce\xbc b", dialect).text),
              plain_words(printout("a 5 \xc2\xb5 b", dialect).text));
  }
}

// A metronome mark's note is said by its name in the French voices (it was
// a blank: tempo égal cent vingt); elsewhere the blank stays.
TEST(PunctuationSentences, AMetronomeMarksNoteIsNamedInFrench) {
  for (const int32_t dialect : {0x30000, 0x30001}) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    expect_read_as("tempo \xe2\x99\xa9 = 120, puis \xe2\x99\xaa = 90", "tempo noire = 120, puis croche = 90", dialect);
  }
  if (pv_lang_program(0x10000) != nullptr)
    expect_read_as("tempo \xe2\x99\xa9 = 120", "tempo = 120", 0x10000);
}

// The number sign that opens a word is a post's hashtag, said with the
// voice's word for it (each voice named the sign: pound summer, Raute
// sommer); before a number, inside a word and after a sign it keeps its
// reading (#1, C#, page#top, &#38;), and so it does before a code (#A-20391,
// #B12).
TEST(PunctuationSentences, AHashtagIsSaidAsItsWord) {
  const std::pair<int32_t, const char*> cases[] = {
      {0x10000, "hashtag"}, {0x10001, "hashtag"}, {0x20000, "hashtag"}, {0x20001, "hashtag"},
      {0x30000, "hashtag"}, {0x30001, "hashtag"}, {0x40000, "Hashtag"}, {0x50000, "hashtag"},
      {0x70000, "hashtag"}, {0x90000, "hashtag"}, {0x120000, "hashtag"}};
  int read = 0;
  for (const auto& [dialect, word] : cases) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string w = word;
    // After a blank, at the start, in brackets; a capital and a Latin-1
    // letter after the sign.
    expect_read_as("#sommer a #TBT (#\xc3\xa9t\xc3\xa9) #covid19 b",
                   w + " sommer a " + w + " TBT (" + w + " \xc3\xa9t\xc3\xa9) " + w + " covid19 b", dialect);
    SCOPED_TRACE(pv_lang_program(dialect));
    for (const char* kept : {"a #1 b", "a C# b", "a page#top b", "a &#38; b", "a #A-20391 b", "a #B12 b"}) {
      std::string as_word = kept;
      as_word.replace(as_word.find('#'), 1, " " + w + " ");
      EXPECT_NE(plain_words(printout(kept, dialect).text), plain_words(printout(as_word, dialect).text)) << kept;
    }
  }
  EXPECT_GE(read, 11);
}

// The number sign right before a number, the ampersand between words and
// the division sign between numbers are said as the words they stand for,
// in every voice: German named the number sign (Raute), Italian and Finnish
// it and the ampersand (cancelletto, e commerciale; ristikkomerkki,
// et-merkki), Portuguese the division sign (sinal de divisão). A null word
// is a sign the voice still names.
TEST(PunctuationSentences, SignsBetweenWordsAndNumbersAreSaidAsTheirWords) {
  const struct {
    int32_t dialect;
    const char *number, *and_word, *divided;
  } cases[] = {
      {0x10000, "number", "and", "divided by"},  {0x10001, "number", "and", "divided by"},
      {0x20000, "número", "y", "entre"},         {0x20001, "número", "y", "entre"},
      {0x30000, "numéro", "et", "divisé par"},   {0x30001, "numéro", "et", "divisé par"},
      {0x40000, "Nummer", "und", "geteilt durch"}, {0x50000, "numero", "e", "diviso"},
      {0x70000, "número", "e", "dividido por"},  {0x90000, "numero", "ja", nullptr},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string number = c.number, and_word = c.and_word;
    expect_read_as("Hund #14, Rossi & Figli", "Hund " + number + " 14, Rossi " + and_word + " Figli", c.dialect);
    if (c.divided != nullptr) expect_read_as("12 ÷ 4", std::string("12 ") + c.divided + " 4", c.dialect);
  }
  EXPECT_GE(read, 10);
}

// An emoji's name with its qualifier after a colon ("flag: Germany",
// "thumbs up: medium skin tone") is said with a comma's pause there: the
// colon ended the sentence inside the name in every voice (Hello flag.
// Germany and more). The printout is the name's written with the comma,
// and not the one written with the colon.
TEST(PunctuationSentences, AnEmojisQualifierDoesNotEndTheSentence) {
  const struct {
    int32_t dialect;
    const char* name;  // the flag's name, its colon written as a comma
  } cases[] = {
      {0x10000, "flag, Germany"},       {0x40000, "Flagge, Deutschland"}, {0x20000, "bandera, Alemania"},
      {0x30000, "drapeau , Allemagne"}, {0x50000, "bandiera, Germania"},  {0x70000, "bandeira, Alemanha"},
      {0x90000, "lippu, Saksa"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    SCOPED_TRACE(pv_lang_program(c.dialect));
    std::string colon = c.name;
    colon[colon.find(',')] = ':';
    const Printout flag = printout("Hello \U0001F1E9\U0001F1EA and more", c.dialect);
    ASSERT_GE(flag.rc, 0);
    EXPECT_EQ(flag.text, printout(std::string("Hello ") + c.name + " and more", c.dialect).text);
    EXPECT_NE(flag.text, printout("Hello " + colon + " and more", c.dialect).text);
  }
  EXPECT_GE(read, 7);
}

// A form's blank to fill in, a run of underscores, is a pause read as
// nothing: every voice but the Spanish ones named it once per underscore.
// One underscore still joins the parts of a name and keeps its name. The
// form's date field is read as the day, the month and the year its letters
// stand for, with four digits of year or two.
TEST(PunctuationSentences, AFormsBlanksArePausesAndItsDateFieldIsRead) {
  const struct {
    int32_t dialect;
    std::string text, written_out;
  } cases[] = {
      {0x10000, "Name: ______ Date: DD/MM/YYYY or dd/mm/yy, my_file.",
       "Name: Date: day month year or day month year, my underscore file."},
      {0x10001, "Name: ______ Date: DD/MM/YYYY or dd/mm/yy, my_file.",
       "Name: Date: day month year or day month year, my underscore file."},
      {0x20000, "Nombre: ______ Fecha: dd/mm/aaaa o dd/mm/aa, mi_archivo.",
       "Nombre: Fecha: d\xc3\xad" "a mes a\xc3\xb1o o d\xc3\xad" "a mes a\xc3\xb1o, mi guion bajo archivo."},
      {0x20001, "Nombre: ______ Fecha: dd/mm/aaaa o dd/mm/aa, mi_archivo.",
       "Nombre: Fecha: d\xc3\xad" "a mes a\xc3\xb1o o d\xc3\xad" "a mes a\xc3\xb1o, mi guion bajo archivo."},
      {0x30000, "Nom : ______ Date : JJ/MM/AAAA ou jj/mm/aa, mon_fichier.",
       "Nom : Date : jour mois ann\xc3\xa9" "e ou jour mois ann\xc3\xa9" "e, mon trait de soulignement fichier."},
      {0x30001, "Nom : ______ Date : JJ/MM/AAAA ou jj/mm/aa, mon_fichier.",
       "Nom : Date : jour mois ann\xc3\xa9" "e ou jour mois ann\xc3\xa9" "e, mon trait de soulignement fichier."},
      {0x40000, "Name: ______ Datum: TT.MM.JJJJ oder TT.MM.JJ, meine_datei.",
       "Name: Datum: Tag Monat Jahr oder Tag Monat Jahr, meine Unterstrich datei."},
      {0x50000, "Nome: ______ Data: gg/mm/aaaa o gg/mm/aa, mio_file.",
       "Nome: Data: giorno mese anno o giorno mese anno, mio trattino basso file."},
      {0x70000, "Nome: ______ Data: dd/mm/aaaa ou dd/mm/aa, meu_arquivo.",
       "Nome: Data: dia m\xc3\xaas ano ou dia m\xc3\xaas ano, meu tra\xc3\xa7o baixo arquivo."},
      {0x90000, "Nimi: ______ P\xc3\xa4iv\xc3\xa4ys: pp.kk.vvvv tai pp.kk.vv, oma_tiedosto.",
       "Nimi: P\xc3\xa4iv\xc3\xa4ys: p\xc3\xa4iv\xc3\xa4 kuukausi vuosi tai p\xc3\xa4iv\xc3\xa4 kuukausi vuosi, "
       "oma alaviiva tiedosto."},
      {0x120000,
       "\xce\x8c\xce\xbd\xce\xbf\xce\xbc\xce\xb1: ______ \xce\xb7\xce\xb7/\xce\xbc\xce\xbc/"
       "\xce\xb5\xce\xb5\xce\xb5\xce\xb5 \xce\xae \xce\xb7\xce\xb7/\xce\xbc\xce\xbc/\xce\xb5\xce\xb5, my_file.",
       "\xce\x8c\xce\xbd\xce\xbf\xce\xbc\xce\xb1: \xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1 "
       "\xce\xbc\xce\xae\xce\xbd\xce\xb1\xcf\x82 \xce\xad\xcf\x84\xce\xbf\xcf\x82 \xce\xae "
       "\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1 \xce\xbc\xce\xae\xce\xbd\xce\xb1\xcf\x82 "
       "\xce\xad\xcf\x84\xce\xbf\xcf\x82, my \xce\xba\xce\xac\xcf\x84\xcf\x89 "
       "\xcf\x80\xce\xb1\xcf\x8d\xce\xbb\xce\xb1 file."},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    expect_read_as(c.text, c.written_out, c.dialect);
  }
  EXPECT_GE(read, 11);
}

// Only a run that stands free is a blank to fill in: between blanks, at a
// line's edge or next to a mark such as a colon. Inside a name, a letter
// or a digit on both sides (x___1), or one on one side and a mark of an
// address or a file's name on the other (my___file.txt, a___b@example.com),
// the underscores are named as they were before a run became a pause;
// taken for a blank, they were a pause in the middle of the address.
TEST(PunctuationSentences, UnderscoresInsideANameAreNamedNotABlank) {
  const struct {
    int32_t dialect;
    std::string underscore;
  } cases[] = {
      {0x10000, "underscore"},
      {0x10001, "underscore"},
      {0x20000, "guion bajo"},
      {0x20001, "guion bajo"},
      {0x30000, "trait de soulignement"},
      {0x30001, "trait de soulignement"},
      {0x40000, "Unterstrich"},
      {0x50000, "trattino basso"},
      {0x70000, "tra\xc3\xa7o baixo"},
      {0x90000, "alaviiva"},
      {0x120000, "\xce\xba\xce\xac\xcf\x84\xcf\x89 \xcf\x80\xce\xb1\xcf\x8d\xce\xbb\xce\xb1"},
  };
  int read = 0;
  for (const auto& c : cases) {
    if (pv_lang_program(c.dialect) == nullptr) continue;  // not part of this build
    ++read;
    const std::string run = " " + c.underscore + " " + c.underscore + " " + c.underscore + " ";
    expect_read_as("my___file.txt, a___b@example.com, www.example.com/my___file, x___1 and Name:______ here.",
                   "my" + run + "file.txt, a" + run + "b@example.com, www.example.com/my" + run + "file, x" + run +
                       "1 and Name: here.",
                   c.dialect);
  }
  EXPECT_GE(read, 11);
}

// A metronome mark's quarter and eighth note are said by their names in the
// Castilian voices (the note was a blank: allegro igual a ochenta y ocho).
TEST(PunctuationSentences, AMetronomeMarksNoteIsNamedInCastilian) {
  for (const int32_t dialect : {0x20000, 0x20001}) {
    if (pv_lang_program(dialect) == nullptr) continue;  // not part of this build
    expect_read_as("allegro (\xe2\x99\xa9 = 88), luego \xe2\x99\xaa = 120", "allegro (negra = 88), luego corchea = 120",
                   dialect);
  }
}

}  // namespace
