// The German readers of characters on prepared charts: each character by
// its German name in its context, every character the readers hand over
// named, a stretch spelled name by name and cut at the forced-synthesis
// limit, the drive word before a letter, and the lowering through the
// case table. Texts are written in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class Chars : public program_test::ProgramOf<German> {
 protected:
  // The text put on the chart before the input sentinel, with one word
  // token over each blank-separated word when words is set.
  void lay(const std::string& text, bool words = false) {
    std::vector<uint8_t> values;
    for (char c : text) values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_sentinel"), values);
    if (!words) return;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t j = std::min(text.find(' ', i), text.size());
      insert_word(after(static_cast<int>(i)), after(static_cast<int>(j)));
      i = j + 1;
    }
  }
  uint32_t after(int k) const { return mark_after("inp", k); }
  // A new started instance in place of the test's, for the next case.
  void fresh() {
    TearDown();
    SetUp();
  }
  // Names the character at place k of the text; the chart's letters
  // without the input sentinel after it.
  int32_t name(const std::string& text, int k, std::string* out) {
    lay(text);
    const int32_t rc = run_quietly("char_name", ptr_cell(0, after(k)), ptr_cell(1, after(k + 1)));
    *out = letters();
    out->pop_back();
    return rc;
  }
};

// Names in lower case with a space before them; the names that hang on
// the context the number, address and spelling readers leave.
TEST_F(Chars, EachCharacterReadsAsItsNameInItsContext) {
  const struct {
    const char* text;
    int k;
    std::vector<std::pair<const char*, int16_t>> state;
    const char* words;
  } cases[] = {
      {"aK", 1, {}, "a kah"},
      {"\xdf", 0, {}, "eszett"},
      {"1\xe4", 1, {}, "1 \xe4h"},
      {"a#", 1, {}, "a raute"},
      {"a@", 1, {}, "a klammeraffe"},
      {"a@", 1, {{"in_email_address", 2}}, "a \xe4t"},
      {"3-", 1, {}, "3 bindestrich"},
      {"3-", 1, {{"hyphen_between_numbers", 1}}, "3 bis"},
      {"3-", 1, {{"ordinal_form", 6}}, "3 minus"},
      {"3-", 1, {{"hyphen_between_numbers", 1}, {"ordinal_form", 6}}, "3 bis"},
      {"3\x96", 1, {{"ordinal_form", 6}}, "3 bis"},
      {"3\x96", 1, {}, "3 gedankenstrich"},
      {"m\xb2", 1, {}, "m hochgestellte zwei"},
      {"m\xb2", 1, {{"ordinal_form", 6}}, "m hoch zwei"},
      {"km/", 2, {}, "km schr\xe4gstrich"},
      {"km/", 2, {{"slash_before_measure", 1}}, "km pro"},
      // The decimal separators keep their own names among decimals.
      {"3.", 1, {}, "3 punkt"},
      {"3.5", 1, {{"ordinal_form", 12}}, "3 punkt5"},
      {"3,5", 1, {{"ordinal_form", 12}}, "3 komma5"},
      // The digit one: the first case of its list that holds.
      {"1", 0, {}, "eins"},
      {"1", 0, {{"spell_mode", 2}, {"ordinal_form", 2}}, "eins"},
      {"1", 0, {{"ordinal_form", 1}}, "eins"},
      {"1 Uhr", 0, {{"ordinal_form", 12}}, "eins Uhr"},
      {"1 Uhr", 0, {}, "ein Uhr"},
      {"1  Uhr", 0, {{"ordinal_form", 4}}, "ein  Uhr"},
      {"1 Uhrwerk", 0, {{"ordinal_form", 4}}, "ein Uhrwerk"},  // no clock word, but a capital
      {"1 uhrwerk", 0, {{"ordinal_form", 4}}, "ein uhrwerk"},  // a fraction's numerator
      {"1", 0, {{"ordinal_form", 2}}, "ein"},
      {"1", 0, {{"ordinal_form", 7}}, "ein"},
      {"1 Mann", 0, {}, "ein Mann"},
      {"1.000", 0, {{"number_digit_count", 4}}, "ein.000"},
      {"1.000", 0, {}, "eins.000"},
      {"100", 0, {{"number_digit_count", 3}}, "ein00"},
      {"100", 0, {{"number_digit_count", 3}, {"ordinal_form", 4}}, "ein00"},
      {"1\xbd", 0, {}, "ein\xbd"},
  };
  for (const auto& c : cases) {
    for (const auto& [global, v] : c.state) set_global(global, v);
    std::string got;
    EXPECT_EQ(name(c.text, c.k, &got), 0) << c.text;
    EXPECT_EQ(got, c.words) << c.text;
    EXPECT_EQ(ptr("action_start_ptr"), after(c.k)) << c.text;
    fresh();
  }
}

// A name written with a capital is lowered but keeps its case mark, which
// the readers after the lowering still test.
TEST_F(Chars, ANameIsLoweredButKeepsItsCaseMark) {
  std::string got;
  ASSERT_EQ(name("a@", 1, &got), 0);
  EXPECT_EQ(got, "a klammeraffe");
  EXPECT_EQ(inp_field(2, "letcase"), value("inp", "letcase", "upper"));
  EXPECT_EQ(inp_field(3, "letcase"), value("inp", "letcase", "lower"));
}

// Spelling letters and digits together names no other character while
// more follows it; a character outside the dictionary is not named.
TEST_F(Chars, AlphanumericSpellingNamesOnlyLettersDigitsAndFractions) {
  set_global("spell_mode", 1);
  std::string got;
  EXPECT_EQ(name("a@b", 1, &got), pvv::kRuleFailed);
  EXPECT_EQ(got, "a@b");
  EXPECT_EQ(name("\xbd", 0, &got), 0);
  EXPECT_EQ(got.substr(0, 7), "einhalb");
  fresh();
  set_global("spell_mode", 0);
  EXPECT_EQ(name("a b", 1, &got), pvv::kRuleFailed) << "the blank has no name";
  EXPECT_EQ(got, "a b");
}

// The half takes the fraction's case ending from the number reader;
// after a one-digit number it is neither lowered nor spaced.
TEST_F(Chars, TheHalfAfterAOneDigitNumberKeepsItsForm) {
  std::string got;
  set_global("number_digit_count", 1);
  EXPECT_EQ(name("1\xbd", 1, &got), 0);
  EXPECT_EQ(got, "1einhalb");
  fresh();
  set_global("number_digit_count", 2);
  EXPECT_EQ(name("12\xbd", 2, &got), 0);
  EXPECT_EQ(got, "12 einhalb");
}

// Every character of the input list that the readers can hand over has a
// German name: all but the blank, which ends every stretch, and the two
// bytes no text is encoded to.
TEST_F(Chars, EveryCharacterTheReadersHandOverHasAName) {
  const rvm_field_decl& names = streams()[stream("inp")].fields[0];
  int named = 0;
  for (int v = 1; v < names.value_count; ++v) {
    const std::string c = names.value_names[v];
    if (c == " " || c == "\x81" || c == "\x9d") continue;
    if (c == "`" && v != value("inp", "name", "`")) continue;  // the backquote's second value
    fresh();
    std::string got;
    EXPECT_EQ(name("a" + c, 1, &got), 0) << "no name for 0x" << std::hex << (static_cast<unsigned>(c[0]) & 0xff);
    EXPECT_GT(got.size(), 3u) << c;
    ++named;
  }
  EXPECT_EQ(named, 205);
}

// A stretch is spelled name after name and becomes a spelled token. A
// stretch that brings the sentence to the forced-synthesis limit stops
// after the character that reaches it (the first: the count holds the
// stretch's characters still to come), leaving the rest for the next
// sentence, with no separator.
TEST_F(Chars, AStretchIsSpelledAndCutAtTheForcedSynthesisLimit) {
  lay("ab1");
  set_global("token_kind", 1);
  ASSERT_EQ(run_quietly("single_chars", ptr_cell(0, after(0)), ptr_cell(1, after(3))), 0);
  EXPECT_EQ(letters(), "ah beh eins ");
  EXPECT_EQ(global("token_kind"), 2);
  EXPECT_EQ(global("forced_single_chars"), 0);
  fresh();
  lay("abcd");
  set_global("forced_synthesis_limit", 2);
  ASSERT_EQ(run_quietly("single_chars", ptr_cell(0, after(0)), ptr_cell(1, after(4))), 0);
  EXPECT_EQ(global("forced_single_chars"), 1);
  EXPECT_EQ(letters(), "ahbcd ");
}

// The word before a single letter names a drive, or not; with no word
// before it the test fails too.
TEST_F(Chars, TheWordBeforeALetterMayNameADrive) {
  const struct {
    const char* text;
    int letter;
    int32_t rc;
  } cases[] = {{"laufwerk c", 9, 0}, {"festplatte d", 11, 0}, {"haus c", 5, pvv::kRuleFailed}, {"c", 0, pvv::kRuleFailed}};
  for (const auto& c : cases) {
    fresh();
    lay(c.text, true);
    EXPECT_EQ(run("preceding_disk_word", ptr_cell(0, after(c.letter))), c.rc) << c.text;
  }
}

// Lowering through the case table: the capitals of the span, the umlauts
// among them; a span the stream does not reach fails after lowering what
// it passed.
TEST_F(Chars, LoweringGoesThroughTheCaseTable) {
  lay("\xc4RGER");
  EXPECT_EQ(run("convert_to_lowercase", ptr_cell(0, after(0)), ptr_cell(1, after(3))), 0);
  EXPECT_EQ(letters(), "\xe4rgER ");
  EXPECT_EQ(run("convert_to_lowercase", ptr_cell(0, after(3)), ptr_cell(1, 0)), pvv::kRuleFailed);
  const uint32_t elsewhere = mark_after("inp", 0);  // before the span: never reached rightwards
  EXPECT_EQ(run("convert_to_lowercase", ptr_cell(0, after(3)), ptr_cell(1, elsewhere)), pvv::kRuleFailed);
  EXPECT_EQ(letters(), "\xe4rger ");
  // Lowered, then the foreign letters made German: the span's reading as
  // a word, which succeeds whatever the two say.
  fresh();
  lay("VOIL\xc0");
  EXPECT_EQ(run("lowercase_and_normalize", ptr_cell(0, after(0)), ptr_cell(1, after(5))), 0);
  EXPECT_EQ(letters(), "voila ");
  EXPECT_EQ(run("lowercase_and_normalize", ptr_cell(0, after(3)), ptr_cell(1, 0)), 0);
}

// Spelled or read as a word: the first of the tests that applies
// decides (the run as the lowering leaves it, small letters).
TEST_F(Chars, ARunOfCapitalsIsSpelledOrReadByItsTests) {
  const struct {
    const char* run;
    bool spelled;
  } cases[] = {
      {"opec", false},     // always read
      {"ard", true},       // always spelled
      {"zdf", true},       // consonants only
      {"eu", true},        // vowels only
      {"k", true},         // a single consonant
      {"abcdefgh", false}, // seven letters or more, mixed
      {"kiiwiia", false},  // the length decides before the pair
      {"bii", true},       // the pair
      {"bsa", true},       // no German word begins with bs
      {"pfa", false},      // pf may begin it, and a vowel ends it
      {"adk", true},       // no German word ends in dk
      {"ast", false},      // st may end it
      {"ufo", false},      // a vowel at both ends
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.run);
    const int n = static_cast<int>(std::string(c.run).size());
    EXPECT_EQ(run("acrotest", ptr_cell(0, after(0)), ptr_cell(1, after(n))), c.spelled ? 0 : pvv::kRuleFailed)
        << c.run;
  }
}

// A letter token through its readings, the money and abbreviation readers
// declining on the way: capitals spelled or read as a word, a single
// letter by its name, letters before a digit spelled, apostrophes that
// close the run cut off.
TEST_F(Chars, ALetterTokenIsSpelledOrReadAsAWord) {
  const struct {
    const char* text;
    int run;  // the letters of the token
    const char* letters;
    int16_t reading;
  } cases[] = {
      {"ZDF", 3, "zett deh eff ", 4},
      {"OPEC", 4, "opec ", 1},
      {"Haus", 4, "haus ", 1},
      {"k", 1, "kah ", 3},
      {"K", 1, "kah ", 4},
      {"BMX1", 3, "beh emm ix  1 ", 0},  // the spelled stretch is set apart from the digit
      {"Gr\xfc\xdf", 4, "gr\xfc\xdf ", 1},
      {"mm", 2, "emm emm ", 0},
      // Capitals among small letters that end the run: spelled with the
      // letters before them, or after a word of their own; a run ending in
      // a small letter is a word, as is one the read set lists.
      {"EuGH", 4, "eh uh geh hah ", 4},
      {"AfD", 3, "ah eff deh ", 4},
      {"BVerfG", 6, "beh fau eh err eff geh ", 4},
      {"ChatGPT", 7, "chat geh peh teh ", 4},
      {"iOS", 3, "ih oh ess ", 4},
      {"BaFin", 5, "bafin ", 1},
      {"BAf\xf6G", 5, "baf\xf6g ", 1},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(run_quietly("letter_sequence", ptr_cell(0, after(0)), ptr_cell(1, after(0))), 0) << c.text;
    EXPECT_EQ(letters(), c.letters) << c.text;
    EXPECT_EQ(global("letter_reading"), c.reading) << c.text;
    EXPECT_EQ(global("token_kind"), c.reading == 1 ? 1 : 2) << c.text;
  }
  fresh();
  lay("1A");
  EXPECT_EQ(run("letter_sequence", ptr_cell(0, after(0)), ptr_cell(1, after(0))), pvv::kRuleFailed)
      << "a token that begins with no letter";
}

// Apostrophes that close the letter run are no letters of it.
TEST_F(Chars, ClosingApostrophesAreCutFromTheRun) {
  lay("ab''");
  EXPECT_EQ(run("process_final_apostrophe", ptr_cell(0, after(0)), ptr_cell(1, after(4))), 0);
  EXPECT_EQ(chars_before(1), 2);
  const int undefined = value("inp", "character_type", "undefined");
  EXPECT_EQ(inp_field(2, "character_type"), undefined);
  EXPECT_EQ(inp_field(3, "character_type"), undefined);
  EXPECT_EQ(inp_field(1, "character_type"), value("inp", "character_type", "letter"));
}

// The German abbreviation dictionary on a span of letters before their
// period: each kind of entry, and the contexts that leave one unexpanded.
TEST_F(Chars, AnAbbreviationExpandsByItsKindAndContext) {
  const struct {
    const char* text;
    int from, to;  // the looked-up letters
    const char* letters;  // null: not expanded, nothing changed
    int end;              // the characters before the end written back
  } cases[] = {
      {"Dr. M", 0, 2, "Doktor. M", 6},
      {"usw.", 0, 3, "und so weiter.", 13},
      {"S. 12", 0, 1, "Seite. 12", 5},
      {"S. x", 0, 1, nullptr, 0},          // only before a number
      {"Kap. 3", 0, 3, "Kapitel. 3", 7},
      {"Kap. der", 0, 3, nullptr, 0},      // the word (Kap der Guten Hoffnung)
      {"Art. 5", 0, 3, "Artikel. 5", 7},
      {"Art. der", 0, 3, nullptr, 0},      // the word: only before a number
      {"Abb. 2", 0, 3, "Abbildung. 2", 9},
      {"ff. dazu", 0, 2, "folgende. dazu", 8},  // the pages after the one named
      {"MwSt.", 0, 4, "Mehrwertsteuer.", 14},  // capitals inside the key
      {"So. um", 0, 2, "Sonntag. um", 7},
      {"so...", 0, 2, nullptr, 0},         // an ellipsis keeps it a word
      {"z. B.", 0, 1, "zum Beispiel.", 12},
      {"z. T.", 0, 1, "zum Teil.", 8},
      {"v. Chr.", 0, 1, "vor Christus.", 12},
      {"u. U.", 0, 1, "unter Umst\xe4nden.", 15},
      {"u. v. m.", 0, 1, "und vieles mehr.", 15},    // a reading of three parts
      {"u. s. w.", 0, 1, "und so weiter.", 13},
      {"u. v. x.", 0, 1, nullptr, 0},                // a reading cut short
      {"s. o.", 0, 1, "siehe oben.", 10},           // the small s is siehe, the capital Seite
      {"s. u.", 0, 1, "siehe unten.", 11},
      {"s. t.", 0, 1, "sine tempore.", 12},         // a reading with a first word of its own
      {"s. x.", 0, 1, nullptr, 0},
      {"s. S. 12", 0, 1, "siehe. S. 12", 5},      // alone before what it points to
      {"dt. Recht", 0, 2, "deutsche. Recht", 8},  // an adjective: before a noun the weak e
      {"dt. und", 0, 2, "deutsch. und", 7},
      {"Dt. Bahn", 0, 2, "deutsche. Bahn", 8},
      {"sog. Experten", 0, 3, "sogenannte. Experten", 10},
      {"allg. bekannt", 0, 4, "allgemein. bekannt", 9},
      {"s. Anlage 3", 0, 1, "siehe. Anlage 3", 5},
      {"s. Anlagen", 0, 1, nullptr, 0},           // only the whole word
      {"s. Meier", 0, 1, nullptr, 0},
      {"e. V.", 0, 1, "eingetragener Verein.", 20},
      {"b. A.", 0, 1, "bestimmter Anbaugebiete.", 23},  // a wine's region on its label
      {"b. x.", 0, 1, nullptr, 0},
      {"p. a.", 0, 1, "pro Jahr.", 8},             // a year's sum
      {"p. x.", 0, 1, nullptr, 0},
      {"p. P.", 0, 1, "pro Person.", 10},          // a price for each person
      {"o. g.", 0, 1, "oben genannte.", 13},        // the first part's word is the reading's own
      {"i. A.", 0, 1, "im Auftrag.", 10},           // a letter's signature, spaced
      {"i. V.", 0, 1, "in Vertretung.", 13},
      {"i. V. m.", 0, 1, "in Verbindung mit.", 17},  // the longer reading first
      {"i. S. d.", 0, 1, "im Sinne des.", 12},
      {"i. x.", 0, 1, nullptr, 0},
      {"o. \xc4.", 0, 1, "oder \xc4hnliches.", 14},
      {"mtl.", 0, 3, "monatlich.", 9},
      {"Dez.", 0, 3, "Dezember.", 8},      // a month
      {"Jan. um", 0, 3, "Januar. um", 6},  // a name as well: only inside a sentence
      {"Jan.", 0, 3, nullptr, 0},
      {"Z. B.", 0, 1, "zum Beispiel.", 12},  // at a sentence's start
      {"D. h.", 0, 1, "das hei\xdft.", 9},
      {"Ca. 5", 0, 2, "zirka. 5", 5},
      {"D. M.", 0, 1, nullptr, 0},         // an initial: no part it goes on with
      {"z.B.", 0, 1, nullptr, 0},          // the parts need their separator
      {"z. Q.", 0, 1, nullptr, 0},         // no part it goes on with
      {"Std.", 0, 3, "Stunden.", 7},       // plural at the text's start
      {"Min.", 0, 3, "Minuten.", 7},
      {"sek.", 0, 3, "Sekunden.", 8},      // the small form the same entry
      {"km.", 0, 2, "Kilometer.", 9},      // a unit: the same after any number
      {"Xyz.", 0, 3, nullptr, 0},          // no entry
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int32_t rc = run_quietly("abbr", ptr_cell(0, after(c.from)), ptr_cell(1, after(c.to)), ptr_cell(2, 0));
    std::string got = letters();
    got.pop_back();
    if (c.letters == nullptr) {
      EXPECT_EQ(rc, pvv::kRuleFailed) << c.text;
      EXPECT_EQ(got, c.text) << c.text;
      continue;
    }
    EXPECT_EQ(rc, 0) << c.text;
    EXPECT_EQ(got, c.letters) << c.text;
    EXPECT_EQ(chars_before(1), c.end) << c.text;
  }
}

// After the word for one in any of its forms the plural ending is left
// off, and a bare form of one takes the feminine noun's ending; after any
// other word it is added.
TEST_F(Chars, ThePluralEndingFollowsTheWordBefore) {
  const struct {
    const char* text;
    int at, length;  // where the abbreviation starts, its letters
    const char* letters;
  } cases[] = {{"ein Std.", 4, 3, "eine Stunde."},      {"einer Std.", 6, 3, "einer Stunde."},
               {"zwei Std.", 5, 3, "zwei Stunden."},     {"eins Std.", 5, 3, "eine Stunde."},
               {"eins Jh.", 5, 2, "ein Jahrhundert."},   {"einst Jh.", 6, 2, "einst Jahrhunderte."},
               {"ein Mio.", 4, 3, "eine Million."},      {"vier Mrd.", 5, 3, "vier Milliarden."},
               {"ein Jh.", 4, 2, "ein Jahrhundert."},    {"drei Jh.", 5, 2, "drei Jahrhunderte."},
               {"eine Min.", 5, 3, "eine Minute."},      {"zehn Min.", 5, 3, "zehn Minuten."},
               {"eine Sek.", 5, 3, "eine Sekunde."},     {"drei Jhdt.", 5, 4, "drei Jahrhunderte."},
               {"acht Reb.", 5, 3, "acht Ribaunds."},     {"ein Reb.", 4, 3, "ein Ribaund."}};
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    insert_word(after(0), after(c.at - 1));
    ASSERT_EQ(run_quietly("ger_abbr", ptr_cell(0, after(c.at)), ptr_cell(1, after(c.at + c.length))), 0)
        << c.text;
    std::string got = letters();
    got.pop_back();
    EXPECT_EQ(got, c.letters) << c.text;
  }
}

// A compound whose last part is the compound-final abbreviation gets it
// expanded and its first part lowered; with fewer than two letters before
// that part it is no compound.
TEST_F(Chars, ACompoundEndingInAnAbbreviation) {
  lay("HAUPTstr.");
  EXPECT_EQ(run_quietly("ger_compound_abbrev", ptr_cell(0, after(0)), ptr_cell(1, after(8))), 0);
  EXPECT_EQ(letters(), "hauptstra\xdf" "e. ");
  EXPECT_EQ(global("letter_reading"), 2);
  fresh();
  lay("Xstr.");
  EXPECT_EQ(run_quietly("ger_compound_abbrev", ptr_cell(0, after(0)), ptr_cell(1, after(4))), pvv::kRuleFailed);
  EXPECT_EQ(letters(), "Xstr. ");
  fresh();
  lay("Hauptstr");
  EXPECT_EQ(run_quietly("ger_compound_abbrev", ptr_cell(0, after(0)), ptr_cell(1, after(8))), pvv::kRuleFailed)
      << "no period";
}

// A translation's words: letters with a vowel (or y) and not only the
// special letters.
TEST_F(Chars, AUserTranslationWordMustBeSayable) {
  const struct {
    const char* text;
    bool legal;
  } cases[] = {{"haus", true}, {"xyz", true}, {"hmm", false}, {"y", false}, {"a1", false}};
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(run("isLegalWord", ptr_cell(0, after(0)), ptr_cell(1, after(n))), c.legal ? 0 : pvv::kRuleFailed)
        << c.text;
  }
}

// A host name part by part: a two-letter label and the one spelled
// three-letter label spelled, other labels left to be read as words,
// digits kept as a number, signs named with a gap after them.
TEST_F(Chars, AHostNameIsReadPartByPart) {
  const struct {
    const char* host;
    const char* letters;
  } cases[] = {
      {"www.spiegel.de", "weh weh weh  punkt  spiegel  punkt  deh eh "},
      {"web.de", "web  punkt  deh eh "},
      {"ftp2.uni-bonn.de", "ftp2  punkt  uni bindestrich  bonn  punkt  deh eh "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.host);
    const int n = static_cast<int>(std::string(c.host).size());
    EXPECT_EQ(run_quietly("process_hostname", ptr_cell(0, after(0)), ptr_cell(1, after(n))), 0) << c.host;
    EXPECT_EQ(letters(), c.letters) << c.host;
    EXPECT_EQ(global("token_source"), 2) << c.host;
  }
}

// The extension test holds off while spelling and away from a word's end;
// a user part of one lower-case word is spelled whole, the at sign gets
// its address name.
TEST_F(Chars, FileNamesAndAddressesNeedTheirContext) {
  lay("bericht.pdf", true);
  set_global("spell_mode", 1);
  EXPECT_EQ(run_quietly("three_letter_extension", ptr_cell(0, after(7))), pvv::kRuleFailed);
  set_global("spell_mode", 0);
  EXPECT_EQ(run_quietly("three_letter_extension", ptr_cell(0, after(3))), pvv::kRuleFailed) << "inside the word";
  EXPECT_EQ(global("token_source"), 0);
  // After the word: marked to be read again as a path, once. Offered the
  // marked name again, it declines, so that the text stage's other readers
  // take it (the mark rewrites nothing: taking it again made the walk
  // mark the same name without end).
  fresh();
  lay("bericht.pdf");
  insert_word(after(0), after(7));
  EXPECT_EQ(run_quietly("three_letter_extension", ptr_cell(0, after(7))), 0);
  EXPECT_EQ(global("token_source"), 2);
  EXPECT_EQ(ptr("reproc_end_ptr"), after(11));
  EXPECT_EQ(run_quietly("three_letter_extension", ptr_cell(0, after(7))), pvv::kRuleFailed) << "already marked";
  fresh();
  lay("max@web.de");
  EXPECT_EQ(run_quietly("email_address", ptr_cell(0, after(0))), 0);
  EXPECT_EQ(letters(), "emm ah ix  \xe4t  web  punkt  deh eh ");
  EXPECT_EQ(global("in_email_address"), 2);
}

// A stretch in quotation marks: the same straight mark on both sides, or
// the opening mark before and the closing one after.
TEST_F(Chars, AStretchInQuotes) {
  const struct {
    const char* text;
    bool quoted;
  } cases[] = {{"\"abc\"", true}, {"'abc'", true}, {"\x93" "abc\x94", true}, {"\"abc'", false},
               {"\x94" "abc\x93", false}, {"xabcx", false}};
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(run("in_quotes", ptr_cell(0, after(1)), ptr_cell(1, after(4))), c.quoted ? 0 : pvv::kRuleFailed)
        << c.text;
  }
}

// A period before a hyphen that joins a word to the letters ends no
// sentence: it goes, and abbreviations the dictionary does not hold as one
// are read part by part into one compound, a first part in its compound
// form where the dictionary has one (Geb.-), an unknown one as letters.
TEST_F(Chars, APeriodBeforeAJoiningHyphenGoesWithTheFirstPart) {
  const struct {
    const char* text;
    const char* letters;
  } cases[] = {
      {"Tel.-Nr.", "telefonnummer. "},
      {"Tel.-Nummer.", "telefonnummer. "},
      {"Tel.-Nummer ist", "telefonnummer ist "},
      {"Zi.-Whg.", "zimmerwohnung. "},
      {"Geb.-Datum.", "geburtsdatum. "},
      {"Str.-Nr.", "stra\xdf" "ennummer. "},
      {"Xyz.-Angabe.", "xyzangabe. "},
      // Held as one, or with no word after the hyphen: as before.
      {"Dipl.-Ing.", "diplomingenieur. "},
      {"Tel.- und", "telefon.- und "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(run_quietly("letter_sequence", ptr_cell(0, after(0)), ptr_cell(1, after(0))), 0) << c.text;
    EXPECT_EQ(letters(), c.letters) << c.text;
  }
}

}  // namespace
