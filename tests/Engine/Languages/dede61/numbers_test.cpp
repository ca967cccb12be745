// The German cardinal readers on the input: the words a digit token
// becomes, each run of letters one word (the digits a group passes over
// stay on the input and make none), and the mended readings of a million
// or a billion whose leading group is or ends in one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class GermanNumbers : public program_test::ProgramOf<German> {
 protected:
  // The text's first token read as a number: the letters' runs of the
  // input, blank-separated, and what the rules said.
  std::string read(const std::string& text, int digits, int16_t language = 4) {
    TearDown();
    SetUp();
    set_global("current_language", language);
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    testing::internal::CaptureStderr();
    run("convert_digits_to_words", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", digits)));
    said_ = testing::internal::GetCapturedStderr() + log();
    return letter_runs();
  }
  // The input's runs of letters, blank-separated, in lower case as the
  // readers leave them.
  std::string letter_runs() const {
    std::string out, run;
    const auto letter = value("inp", "character_type", "letter");
    const int type = rvm::field_number(manifest(), "inp", "character_type");
    const rvm_stream_decl& d = streams()[stream("inp")];
    for (uint32_t t : chart_tokens("inp")) {
      if (rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[type], d.fields[type].type) == letter) {
        run += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type)];
        continue;
      }
      if (!run.empty()) out += (out.empty() ? "" : " ") + run;
      run.clear();
    }
    if (!run.empty()) out += (out.empty() ? "" : " ") + run;
    return out;
  }
  std::string said_;
};

TEST_F(GermanNumbers, CardinalsAreReadGroupByGroupIntoGermanWords) {
  const struct {
    const char* text;
    int digits;  // the token's characters
    const char* words;
  } cases[] = {
      {"7", 1, "sieben"},
      {"1", 1, "eins"},
      {"10", 2, "zehn"},
      {"11", 2, "elf"},
      {"12", 2, "zw\xf6lf"},
      {"17", 2, "siebzehn"},
      {"20", 2, "zwanzig"},
      {"21", 2, "einundzwanzig"},
      {"99", 2, "neunundneunzig"},
      {"100", 3, "einhundert"},
      {"101", 3, "einhundert eins"},  // the zero between makes no word
      {"105", 3, "einhundert f\xfcnf"},
      {"110", 3, "einhundert zehn"},
      {"1000", 4, "eintausend"},
      {"1005", 4, "eintausend f\xfcnf"},
      {"1001", 4, "eintausend eins"},
      {"12.345", 6, "zw\xf6lftausend dreihundert f\xfcnfundvierzig"},
      {"100000", 6, "einhundert tausend"},
      {"1000000", 7, "eine million"},
      {"2000000", 7, "zwei millionen"},
      {"1001000", 7, "eine million eintausend"},
      {"21000000", 8, "einundzwanzig millionen"},
      {"1000000000", 10, "eine milliarde"},
      {"999999999999", 12, "neunhundert neunundneunzig milliarden neunhundert neunundneunzig millionen "
                           "neunhundert neunundneunzigtausend neunhundert neunundneunzig"},
      // A second separator before exactly three digits is one of the
      // groups; after a first one it ends the number.
      {"1,000", 5, "eintausend"},
      {"1.000,000", 9, "eintausend komma null null null"},  // decimals led by a zero: digit by digit
      // Letters glued to the number stay, set apart from it.
      {"3fach", 5, "drei fach"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.digits), c.words) << c.text;
}

// A leading group of one before the millions or billions word is "eine"
// with the singular, also when zeros stand before it; a group ending in
// one is the feminine one before the plural. (Read as the ones before more
// digits, they made "eine Milliarde ein Millionen" and "hundertein
// Millionen".)
TEST_F(GermanNumbers, AMillionsGroupOfOneIsEineMillion) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"1001000000", "eine milliarde eine million"},
      {"1001200000", "eine milliarde eine million zweihundert tausend"},
      {"101000000", "einhundert eine millionen"},
      {"201000000000", "zweihundert eine milliarden"},
      {"21000000000", "einundzwanzig milliarden"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read(c.text, static_cast<int>(std::string(c.text).size())), c.words) << c.text;
}

TEST_F(GermanNumbers, LongNumbersLeadingZerosAndCapitalsAfterTheDigitsAreSpelled) {
  // Thirteen digits and more are spelled, ten to twelve read nothing for
  // language 2; a leading zero makes the digits spelled, capitals after
  // the digits are spelled, other letters and a unit in capitals set apart
  // (the token readers name the unit).
  EXPECT_EQ(read("1234567890123", 13),
            "eins zwei drei vier f\xfcnf sechs sieben acht neun null eins zwei drei");
  EXPECT_EQ(read("1234567890", 10, 2), "");
  EXPECT_EQ(read("007", 3), "null null sieben");
  EXPECT_EQ(read("0", 1), "null");
  EXPECT_EQ(read("4WD", 3), "vier weh deh");
  EXPECT_EQ(read("4GB", 3), "vier GB");
  // Not a digit: no number.
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_sentinel"), "x1");
  EXPECT_EQ(run_quietly("convert_digits_to_words", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 2))),
            pvv::kRuleFailed);
}

// Ordinals, fractions and decimals: the token's characters read, the
// words, and where the reading leaves the number's end.
TEST_F(GermanNumbers, OrdinalsFractionsAndDecimals) {
  const struct {
    const char* text;
    int digits;
    const char* words;
  } cases[] = {
      {"3. Mai", 1, "dritte Mai"},             // an ordinal before a month
      {"3.  Mai", 1, "dritte Mai"},            // after the period a month, where two blanks would end the sentence
      {"21. Mai", 2, "einundzwanzigste Mai"},
      {"13. Klasse", 2, "dreizehnte Klasse"},
      {"3. Dann", 1, "drei Dann"},             // the period ends the sentence
      {"3.", 1, "drei"},
      {"3.x", 1, "drei x"},                     // no word ends after the period
      // An ordinal takes one period: two or more after the digits are an
      // ellipsis, a countdown's (dritten, zweiten, ersten).
      {"3... und", 1, "drei und"},
      {"21... und", 2, "einundzwanzig und"},
      {"3.. und", 1, "drei und"},
      {"3...", 1, "drei"},
      {"1/2 Stunde", 3, "eine halbe Stunde"},   // one half takes the ending of the word after it, and so does its one
      {"1/2 Liter", 3, "ein halb Liter"},       // a numerator one is ein, as in ein Viertel
      {"1/4", 3, "ein viertel"},
      {"3/4", 3, "drei viertel"},
      {"3/2", 3, "drei halbe"},                 // every digit is spoken
      {"12/5", 4, "zw\xf6lf"},                  // digits before the numerator: no fraction; the slash's reader reads on
      {"1/1", 3, "eins"},
      {"1/2x", 4, "eins x"},
      {"1\xbd Liter", 1, "eineinhalb Liter"},     // a fraction character after the number
      {"2\xbd Liter", 1, "zweieinhalb Liter"},
      {"2\xbe Liter", 1, "zwei dreiviertel Liter"},
      {"3,50 \x80", 4, "drei euro f\xfcnfzig cent"},  // money, read first
      {"3,50 \xa0\x80", 4, "drei komma f\xfcnfzig"},  // two decimals before a currency sign are a number
      {"3,50 EUR", 4, "drei komma f\xfcnfzig EUR"},
      {"3,50 Euro", 4, "drei komma f\xfcnfzig Euro"},
      {"3,50 Euros", 4, "drei komma f\xfcnf null Euros"},  // otherwise digit by digit
      {"3,50", 4, "drei komma f\xfcnf null"},
      {"3,05", 4, "drei komma null f\xfcnf"},
      {"3,5", 3, "drei komma f\xfcnf"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.digits), c.words) << c.text;
  // The ordinal marks the word for its case ending and takes the period.
  read("3. Mai", 1);
  EXPECT_EQ(var_field("word_template", "word", "reproc"), value("word", "reproc", "case"));
  // Roman numerals are no number of these readers.
  EXPECT_EQ(run_quietly("convert_ger_roman_num", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))),
            pvv::kRuleFailed);
}

// Dates and years. The text before the date is one word (its word token
// laid as the letter reader lays it), then the digit token.
TEST_F(GermanNumbers, DatesAndYears) {
  const struct {
    const char* before;  // the word before the date, or ""
    const char* date;
    const char* words;
  } cases[] = {
      {"am", "3.10.1990", "am dritten oktober neunzehnhundert neunzig"},
      {"der", "1.5.1985", "der erste mai neunzehnhundert f\xfcnfundachtzig"},
      {"", "1.5.1985", "ersten mai neunzehnhundert f\xfcnfundachtzig"},
      {"vom", "1.3.2027", "vom ersten m\xe4rz zweitausend siebenundzwanzig"},  // -en after any other word
      {"ab", "1.1.", "ab ersten januar"},
      {"am", "01.05.85", "am ersten mai f\xfcnfundachtzig"},  // the leading zeros are not spoken
      {"am", "21.12.2005", "am einundzwanzigsten dezember zweitausend f\xfcnf"},
      {"am", "10.11.1066", "am zehnten november eintausend sechsundsechzig"},
      {"am", "31.1.", "am einunddrei\xdfigsten januar"},
      {"", "1985", "neunzehnhundert f\xfcnfundachtzig"},
      {"", "2005", "zweitausend f\xfcnf"},
      {"", "1985,5", "eintausend neunhundert f\xfcnfundachtzig komma f\xfcnf"},  // no year before a decimal comma
      // Days and months that cannot exist make no date: the number readers
      // read the digits.
      {"", "32.1.2000", "zweiunddrei\xdfig punkt eins"},
      {"", "0.1.2000", "null punkt eins"},  // a leading zero: spelled
      {"", "1.13.1985", "eins punkt eins drei"},  // two decimals before no currency: digit by digit
      {"", "1.5", "eins punkt f\xfcnf"},
  };
  for (const auto& c : cases) {
    const std::string before = c.before, text = before.empty() ? c.date : before + " " + c.date;
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    if (!before.empty()) insert_word(mark_after("inp", 0), mark_after("inp", static_cast<int>(before.size())));
    const int from = before.empty() ? 0 : static_cast<int>(before.size()) + 1;
    run_quietly("convert_digits_to_words", ptr_cell(0, mark_after("inp", from)),
                ptr_cell(1, mark_after("inp", static_cast<int>(text.size()))));
    EXPECT_EQ(letter_runs(), c.words) << text;
  }
  // The year mode off: four digits are a number.
  TearDown();
  SetUp();
  set_global("year_mode", 0);
  insert_text(ptr("chart_start"), ptr("input_sentinel"), "1985");
  run_quietly("convert_digits_to_words", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4)));
  EXPECT_EQ(letter_runs(), "eintausend neunhundert f\xfcnfundachtzig");
}

// Clock times in their two shapes; any other pair of numbers is not one.
TEST_F(GermanNumbers, ClockTimes) {
  const struct {
    const char* text;
    int length;  // the token's characters
    const char* words;
  } cases[] = {
      {"14.30 Uhr", 9, "vierzehn uhr drei\xdfig"},  // the typed clock word is no longer letters
      {"14:30 UHR", 9, "vierzehn uhr drei\xdfig"},
      {"9.00 Uhr", 8, "neun uhr"},                  // a full hour's minutes are not said
      {"1.01 Uhr", 8, "ein uhr eins"},
      {"08:15", 5, "acht uhr f\xfcnfzehn"},         // zero-led: the zero is not said
      {"14.30 MEZ", 9, "vierzehn uhr drei\xdfig emm eh zett"},  // the three-letter suffix is spelled
      {"14.3 Uhr", 8, "vierzehn punkt drei Uhr"},   // one-digit minutes: no time
      {"14:30", 5, "vierzehn zu"},                  // no clock word: no time, a colon between numbers
      {"14.30 Uhrwerk", 9, "vierzehn punkt drei null Uhrwerk"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.length), c.words) << c.text;
}

// Ranges and measures: the decisions the hyphen and slash rules leave,
// and the names the character reader gives by them.
TEST_F(GermanNumbers, RangesAndMeasures) {
  const struct {
    const char* text;
    int before;        // the characters of the word before the first number (0: none)
    int first, dash;   // where the first number and the hyphen start
    int second_end;    // where the second number ends
    int16_t range;
  } cases[] = {
      {"von 10-12", 3, 4, 6, 9, 1},
      {"circa 10-12", 5, 6, 8, 11, 1},
      {"10-12 Euro", 0, 0, 2, 5, 1},
      {"10-12 Mai", 0, 0, 2, 5, 1},
      {"8-12 Uhr", 0, 0, 1, 4, 1},       // the nouns a span counts
      {"3-4 Tage", 0, 0, 1, 3, 1},
      {"10-12 Seiten", 0, 0, 2, 5, 1},
      {"10-12 Haus", 0, 0, 2, 5, 0},
      {"10-12", 0, 0, 2, 5, 0},
      {"bis 10-12", 3, 4, 6, 9, 0},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), c.text);
    if (c.before > 0) insert_word(mark_after("inp", 0), mark_after("inp", c.before));
    set_global("hyphen_between_numbers", 0);
    run_quietly("ger_hyphen_between_nums", ptr_cell(0, mark_after("inp", c.first)), ptr_cell(1, mark_after("inp", c.dash)),
                ptr_cell(2, mark_after("inp", c.dash + 1)), ptr_cell(3, mark_after("inp", c.second_end)));
    EXPECT_EQ(global("hyphen_between_numbers"), c.range) << c.text;
  }
  // The hyphen rule takes the hyphen and hands back the second number's
  // start; without digits after it, it is no hyphen of its.
  EXPECT_EQ(read("1990-1995", 4), "neunzehnhundert neunzig bis") << "the hyphen of a span of years is named";
  EXPECT_EQ(global("hyphen_between_numbers"), 0);
  EXPECT_EQ(read("1990-x", 4), "eintausend neunhundert neunzig x");  // no year before a dash and a letter
  // The slash after a unit.
  for (const auto& [text, length, language, per] :
       std::vector<std::tuple<const char*, int, int16_t, int16_t>>{{"km/h", 2, 4, 1}, {"Haus/h", 4, 4, 0}, {"km/h", 2, 1, 0}}) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text);
    set_global("current_language", language);
    EXPECT_EQ(run_quietly("slash_before_measure", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", length))),
              per == 1 ? 0 : pvv::kRuleFailed)
        << text << language;
    EXPECT_EQ(global("slash_before_measure"), per) << text << language;
  }
  // The names of the hyphen and the slash by those decisions.
  const struct {
    const char* sign;
    const char* global;
    int16_t value;
    const char* name;
  } names[] = {{"-", "hyphen_between_numbers", 1, "bis"}, {"-", "ordinal_form", 6, "minus"},
               {"-", "ordinal_form", 0, "bindestrich"},    {"/", "slash_before_measure", 1, "pro"},
               {"/", "slash_before_measure", 0, "schr\xe4gstrich"}};
  for (const auto& n : names) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), n.sign);
    set_global(n.global, n.value);
    EXPECT_EQ(run_quietly("ger_char_name", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))), 0);
    EXPECT_EQ(letter_runs(), n.name) << n.sign << " " << n.global;
  }
}

// Money amounts with the currency after them.
TEST_F(GermanNumbers, MoneyAmounts) {
  const struct {
    const char* text;
    int digits;
    const char* words;
  } cases[] = {
      {"12,50 \x80", 5, "zw\xf6lf euro f\xfcnfzig cent"},  // the typed sign is no longer read
      {"1 \x80", 1, "ein euro"},
      {"01 \x80", 2, "ein euro"},
      {"1 DM", 1, "eine mark"},
      {"0 \x80", 1, "null euro"},
      {"0,50 \x80", 4, "f\xfcnfzig cent"},  // zero units are not said before cents
      {"12,- \x80", 4, "zw\xf6lf euro"},
      {"12,-- \x80", 5, "zw\xf6lf euro"},
      {"12,00 \x80", 5, "zw\xf6lf euro"},
      {"1.000.000 DM", 9, "eine million mark"},
      {"12 \x80", 2, "zw\xf6lf euro"},
      {"12\x80", 2, "zw\xf6lf"},  // the sign glued to the digits: no money
      {"12 Euro", 2, "zw\xf6lf Euro"},  // no sign or code: a number
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.digits), c.words) << c.text;
}

// The code before an amount: the amount read with the code's unit and
// subunit (the feminine one before Mark).
TEST_F(GermanNumbers, MoneyAfterTheCode) {
  const struct {
    const char* text;
    int code_at;  // the code's first character
    int32_t rc;
    const char* words;
  } cases[] = {
      {"DM 12,50", 0, 0, "DM zw\xf6lf mark f\xfcnfzig pfennig"},
      {"DM 1", 0, 0, "DM eine mark"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    set_global("current_language", 4);
    insert_text(ptr("chart_start"), ptr("input_sentinel"), c.text);
    EXPECT_EQ(run_quietly("monetary_exp", ptr_cell(0, mark_after("inp", c.code_at)),
                          ptr_cell(1, mark_after("inp", c.code_at + 2))),
              c.rc)
        << c.text;
    EXPECT_EQ(letter_runs(), c.words) << c.text;
  }
}

// A number and the letters of its token as one word.
TEST_F(GermanNumbers, NumberCompounds) {
  const struct {
    const char* text;
    int length;
    const char* words;
  } cases[] = {
      {"10-j\xe4hrige", 10, "zehnj\xe4hrige"},    // the dash and the blank between go
      {"21j\xe4hrig", 8, "einundzwanzigj\xe4hrig"},
      {"100-j\xe4hrig", 10, "hundertj\xe4hrig"},  // a hundred drops its ein
      {"1000-j\xe4hrig", 11, "tausendj\xe4hrig"},
      {"3mal", 4, "dreimal"},
      {"5%ige", 5, "f\xfcnfprozentige"},          // the sign becomes its word
      {"80er", 4, "achtziger"},
      {"80ern", 5, "achtzigern"},                 // the dative plural keeps its n
      {"80erx", 5, "achtziger x"},                // an n only where the word ends
      // A decade or vintage written as its year is read as the year.
      {"1990er", 6, "neunzehnhundert neunziger"},
      {"1990ern", 7, "neunzehnhundert neunzigern"},
      {"1998er", 6, "neunzehnhundert achtundneunziger"},
      {"2000er", 6, "zweitausender"},
      {"1990erx", 7, "tausend neunhundert neunziger x"},  // no decade: the letters go on
      {"1er", 3, "einer"},                        // eins loses its s
      {"3fach", 5, "drei fach"},                  // no compound shape: the letters are set apart
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.length), c.words) << c.text;
}

// The last digit comes off a number and the rest is the quotient cut
// towards zero, also for numbers past what the runtime's reals hold
// (214,748), through which the division is described.
TEST_F(GermanNumbers, TheDigitStripperTakesTheLastDigitOffByTheModulo) {
  const struct {
    int32_t number, digit, rest;
  } cases[] = {{1020, 0, 102}, {7, 7, 0}, {-1234, -4, -123}, {1234567, 7, 123456}};
  for (const auto& c : cases) {
    const uint32_t x = ptr_cell(0, 0), d = ptr_cell(1, 0);
    for (const uint32_t cell : {x, d}) rvm::set_var_type(pvv::at(cell), rvm::kTypeInt);
    rvm::set_var_word(pvv::at(x), c.number);
    EXPECT_EQ(run("strip_last_digit", x, d), pvv::kRuleSucceeded) << c.number;
    EXPECT_EQ(rvm::var_word(pvv::at(d)), c.digit) << c.number;
    EXPECT_EQ(rvm::var_word(pvv::at(x)), c.rest) << c.number;
  }
  // The modulo it stands on, with the runtime's answers for 0 and -1.
  const struct {
    int32_t a, b, result;
  } mods[] = {{-7, 3, -1}, {5, 0, 5}, {5, -1, 0}};
  for (const auto& m : mods) {
    const uint32_t cells[3] = {ptr_cell(0, 0), ptr_cell(1, 0), ptr_cell(2, 0)};
    for (const uint32_t cell : cells) rvm::set_var_type(pvv::at(cell), rvm::kTypeInt);
    rvm::set_var_word(pvv::at(cells[0]), m.a);
    rvm::set_var_word(pvv::at(cells[1]), m.b);
    EXPECT_EQ(run("modulus", cells[0], cells[1], cells[2]), pvv::kRuleSucceeded);
    EXPECT_EQ(rvm::var_word(pvv::at(cells[2])), m.result) << m.a << " mod " << m.b;
  }
}

// A number word in letters, as the category stage and the money reader
// see it (lowered, its capitals marked): a numeral, a noun when written
// with a capital inside the sentence; a word that only ends like one is
// none, and its word keeps what it had.
TEST_F(GermanNumbers, ANumberWordInLettersIsANumeral) {
  const struct {
    const char* text;  // the word asked about is the last
    const char* category;  // "" when it is no number word
  } cases[] = {
      {"zwei", "noun_adj"},  // at the sentence's start
      {"er hat Zwei", "noun"},
      {"er hat zwei", "noun_adj"},
      {"es sind einundzwanzig", "noun_adj"},
      {"es sind hundertelf", "noun_adj"},
      {"zwei Millionen", "noun"},
      {"zwei Milliarden", "noun"},
      {"eine Billion", "noun"},
      {"hundert", "noun_adj"},
      {"der Zehner", "noun"},
      {"ein Hundertstel", "noun"},
      {"ein Millionstel", "noun"},
      {"ein Drittel", "noun"},
      {"ein Achtel", "noun"},
      {"ein Sechstel", "noun"},
      {"vier", "noun_adj"},
      {"das Klavier", ""},
      {"die Nacht", ""},
      {"der Behelf", ""},
      {"der Helfer", ""},
      {"das Mittel", ""},
      {"das Haus", ""},
      {"die Milliardn", ""},
  };
  const int word = stream("word");
  const rvm_stream_decl& d = streams()[word];
  const int category = rvm::field_number(manifest(), "word", "category");
  const int subcat = rvm::field_number(manifest(), "word", "subcat");
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const std::string text = c.text;
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    const int length = static_cast<int>(text.size());
    const int from = static_cast<int>(text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1);
    run("convert_to_lowercase", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", length)));
    insert_word(mark_after("inp", from), mark_after("inp", length));
    set_ptr("phrase_scan_start", mark_after("inp", 0));
    const int32_t rc = run("is_number", ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", length)));
    const uint32_t w = chart_tokens("word").at(0);
    const auto field = [&](int f) { return rvm::read_scalar(rvm::tok_data(w) + d.field_offsets[f], d.fields[f].type); };
    if (*c.category == '\0') {
      EXPECT_EQ(rc, pvv::kRuleFailed) << c.text;
      EXPECT_EQ(field(category), value("word", "category", "undef")) << c.text;
      EXPECT_EQ(field(subcat), value("word", "subcat", "non")) << c.text;
      continue;
    }
    EXPECT_EQ(rc, pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(field(category), value("word", "category", c.category)) << c.text;
    EXPECT_EQ(field(subcat), value("word", "subcat", "num")) << c.text;
  }
}

}  // namespace
