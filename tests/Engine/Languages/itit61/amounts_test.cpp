// The Italian readers of ordinals, Roman numerals, dates and money, each
// run on a small input: whether the text is taken, how far the reading
// goes, and the words the reader itself places (the cardinal words
// between them are the number readers', checked by their own tests; where
// a row needs them it waits for them). A refused text is left exactly as
// it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/letter_runs.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"

namespace amounts_test {
namespace {

using Italian = program_test::Of<0x50000>;

// Windows-1252 spellings of the characters the tests use.
#define AMOUNTS_TEST_FEM "\xaa"
#define AMOUNTS_TEST_MASC "\xba"
#define AMOUNTS_TEST_DEGREE "\xb0"
#define AMOUNTS_TEST_E_ACUTE "\xe9"
#define AMOUNTS_TEST_EURO "\x80"
#define AMOUNTS_TEST_POUND "\xa3"

using program_test::kEnd;
using program_test::kRead;
using program_test::kRefused;
using Row = program_test::ReaderRow;

struct Reading {
  int32_t rc = 0;
  bool end_as_expected = false;
  std::string text;
};

class ItalianAmounts : public program_test::ProgramOf<Italian> {
 protected:
  // A fresh input holding the text.
  void lay(const std::string& text) {
    TearDown();
    SetUp();
    // The sentence starts at the chart's start, as the sentence loop sets
    // it before the first token.
    set_ptr("sent_start", ptr("left_end"));
    insert_text(ptr("left_end"), ptr("inp_end"), text.c_str());
  }
  // The names of the characters from the k-th to the l-th lowered, their
  // capital marks kept, as the letter reader leaves a token it offers the
  // numeral reader.
  void lower_names(int k, int l) {
    const std::vector<uint32_t> t = chart_tokens("inp");
    const rvm_stream_decl& d = streams()[stream("inp")];
    for (int i = k; i < l && i < static_cast<int>(t.size()); ++i) {
      unsigned char* name = rvm::tok_data(t[i]) + d.field_offsets[0];
      const std::string lower(1, static_cast<char>(d.fields[0].value_names[*name][0] | 0x20));
      *name = static_cast<unsigned char>(value("inp", "name", lower.c_str()));
    }
  }
  // Runs the rule on the laid text from the mark after `from` characters
  // to the one after `to`, with 16-bit arguments after the two positions.
  // A reading should end after the first `end` characters of the text as
  // laid (-1: it fails).
  Reading run_on(const char* rule, int from, int to, int end, std::vector<int16_t> extra = {}) {
    const uint32_t a = ptr_cell(0, mark_after("inp", from)), b = ptr_cell(1, mark_after("inp", to));
    const uint32_t end_mark = end < 0 ? 0 : mark_after("inp", end);
    Reading out;
    testing::internal::CaptureStderr();
    if (extra.empty())
      out.rc = run(rule, a, b);
    else
      out.rc = run(rule, a, b, short_cell(2, extra[0]), short_cell(3, extra.size() > 1 ? extra[1] : 0));
    log_ = testing::internal::GetCapturedStderr() + log();
    out.end_as_expected = end < 0 ? out.rc != 0 : out.rc == 0 && cell_mark(1) == end_mark;
    out.text = letters();
    return out;
  }
  Reading read(const char* rule, const std::string& text, int token, int end, std::vector<int16_t> extra = {}) {
    lay(text);
    return run_on(rule, 0, token, end, std::move(extra));
  }
  uint32_t cell_mark(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }

  static std::string letter_runs(const std::string& text) { return program_test::letter_runs(text); }
  static bool holds_in_order(const std::string& text, const std::string& words) {
    return program_test::holds_in_order(text, words);
  }
  template <std::size_t N>
  void check(const char* rule, const Row (&rows)[N], int token, std::vector<int16_t> extra = {}) {
    for (const Row& c : rows) {
      const Reading got = read(rule, c.text, token < 0 ? static_cast<int>(std::string(c.text).size()) : token, c.end,
                               extra);
      EXPECT_EQ(got.rc, c.rc) << rule << " " << c.text << "\n" << log_;
      EXPECT_TRUE(got.end_as_expected) << rule << " " << c.text;
      if (c.rc == kRefused)
        EXPECT_EQ(got.text, c.text + std::string(kEnd)) << rule << " changed a refused text";
      else
        EXPECT_TRUE(holds_in_order(got.text, c.words)) << c.text << " -> " << got.text;
    }
  }
  std::string log_;
};

#define AMOUNTS_TEST_NEEDS(...)                                                           \
  if (const std::string m = rules_not_built({__VA_ARGS__}); !m.empty()) GTEST_SKIP() << "not built yet: " << m

// ---------------------------------------------------------------------------
// Ordinals.

TEST_F(ItalianAmounts, TheMarkChoosesTheGenderAndIsReplacedByItsEnding) {
  const struct {
    const char* text;
    int16_t gender;
    const char* ending;
  } rows[] = {
      {"tre" AMOUNTS_TEST_FEM, 2, "a"}, {"trea", 2, "a"},  {"tre" AMOUNTS_TEST_MASC, 1, "o"},
      {"tre" AMOUNTS_TEST_DEGREE, 1, "o"}, {"treo", 1, "o"},
  };
  for (const auto& row : rows) {
    lay(row.text);
    const uint32_t p = ptr_cell(0, mark_after("inp", 3)), out = ptr_cell(1, 0);
    ASSERT_EQ(run("test_for_ital_ordinal", p, out), kRead) << row.text;
    EXPECT_EQ(global("gender"), row.gender) << row.text;
    EXPECT_EQ(global("num_kind"), global("kind_ordinal")) << row.text;
    EXPECT_EQ(cell_mark(1), mark_after("inp", 4)) << row.text;
    ASSERT_EQ(run("add_ital_gender_to_ordinal", ptr_cell(2, mark_after("inp", 3)), ptr_cell(3, mark_after("inp", 4))),
              kRead);
    EXPECT_EQ(letters(), std::string("tre") + row.ending + kEnd) << row.text;
  }
  // No gender chosen takes the feminine ending.
  lay("tre" AMOUNTS_TEST_MASC);
  set_global("gender", 0);
  run("add_ital_gender_to_ordinal", ptr_cell(2, mark_after("inp", 3)), ptr_cell(3, mark_after("inp", 4)));
  EXPECT_EQ(letters(), std::string("trea") + kEnd);
}

TEST_F(ItalianAmounts, NoMarkOrGroupedDigitsMakeNoOrdinal) {
  // A letter mark before another letter begins the word written against
  // the number.
  for (const char* text : {"tre ", "trex", "tre", "treanni", "treore"}) {
    lay(text);
    EXPECT_EQ(run("convert_ital_ordinal", ptr_cell(0, mark_after("inp", 3)), ptr_cell(1, mark_after("inp", 3))),
              kRefused)
        << text;
    EXPECT_EQ(letters(), text + std::string(kEnd));
  }
  lay("tre" AMOUNTS_TEST_MASC);
  set_global("grouped_digits", 1);
  EXPECT_EQ(run("convert_ital_ordinal", ptr_cell(0, mark_after("inp", 3)), ptr_cell(1, mark_after("inp", 3))),
            kRefused);
  EXPECT_EQ(letters(), std::string("tre" AMOUNTS_TEST_MASC) + kEnd);
}

TEST_F(ItalianAmounts, TheCardinalsLastLettersMakeTheOrdinalsStem) {
  // tré keeps its e, sei stays whole: no letter goes.
  const Row kept[] = {
      {"ventitr" AMOUNTS_TEST_E_ACUTE AMOUNTS_TEST_MASC, kRead, 14, "ventitreesimo"},
      {"ventisei" AMOUNTS_TEST_FEM, kRead, 14, "ventiseiesima"},
  };
  for (const Row& c : kept) {
    const int words = static_cast<int>(std::string(c.text).size()) - 1;
    lay(c.text);
    const Reading got = run_on("convert_ital_ordinal", words, words, c.end);
    EXPECT_EQ(got.rc, kRead) << c.text << "\n" << log_;
    // The same variable at both places takes the end after the ending.
    EXPECT_EQ(cell_mark(1), mark_after("inp", static_cast<int>(got.text.size()) - 1)) << c.text;
    EXPECT_EQ(got.text, c.words + std::string(kEnd)) << c.text;
  }
  AMOUNTS_TEST_NEEDS("delete_stem_final_vowel", "delete_medial_digits");
  // Any other last letter goes; mil takes an l back; digits left between
  // the words and the mark go first.
  const struct {
    const char* text;
    int words;
    const char* ordinal;
  } rows[] = {
      {"venti" AMOUNTS_TEST_MASC, 5, "ventesimo"},       {"ventuno" AMOUNTS_TEST_FEM, 7, "ventunesima"},
      {"cento" AMOUNTS_TEST_MASC, 5, "centesimo"},       {"duemila" AMOUNTS_TEST_MASC, 7, "duemillesimo"},
      {"mille" AMOUNTS_TEST_FEM, 5, "millesima"},        {"trenta00" AMOUNTS_TEST_MASC, 8, "trentesimo"},
  };
  for (const auto& row : rows) {
    lay(row.text);
    ASSERT_EQ(run("convert_ital_ordinal", ptr_cell(0, mark_after("inp", row.words)),
                  ptr_cell(1, mark_after("inp", row.words))),
              kRead)
        << row.text;
    EXPECT_EQ(letters(), row.ordinal + std::string(kEnd)) << row.text;
  }
}

// ---------------------------------------------------------------------------
// A singular "un" before a word.

class ItalianSingular : public ItalianAmounts {
 protected:
  // The words of the text as word tokens, then the test at its end,
  // with the token before it read as an ordinal or not.
  int32_t singular_after(const std::string& text, bool after_ordinal = false) {
    lay(text + " kg");
    set_global("prev_number_is_ordinal", after_ordinal ? 1 : 0);
    int k = 0;
    for (std::size_t at = 0; at <= text.size(); ++at)
      if (at == text.size() || text[at] == ' ') {
        if (static_cast<int>(at) > k) insert_word(mark_after("inp", k), mark_after("inp", static_cast<int>(at)));
        k = static_cast<int>(at) + 1;
      }
    testing::internal::CaptureStderr();
    const int32_t rc = run("preceding_ital_sing", ptr_cell(0, mark_after("inp", static_cast<int>(text.size()) + 1)));
    log_ = testing::internal::GetCapturedStderr();
    return rc;
  }
};

TEST_F(ItalianSingular, OnlyALoneOneIsSingular) {
  AMOUNTS_TEST_NEEDS("find_previous_word");
  const struct {
    const char* words;
    int32_t rc;
  } rows[] = {
      {"un", kRead},         {"uno", kRead},          {"ho un", kRead},        {"mille uno", kRefused},
      {"duemila un", kRefused}, {"un milione e uno", kRefused}, {"tre miliardi e un", kRefused},
      {"pane e un", kRead},  {"due", kRefused},       {"una", kRefused},       {"ventuno", kRefused},
  };
  for (const auto& row : rows) EXPECT_EQ(singular_after(row.words), row.rc) << row.words << "\n" << log_;
  // No word before the position: nothing to agree with.
  lay("kg");
  EXPECT_EQ(run_quietly("preceding_ital_sing", ptr_cell(0, mark_after("inp", 0))), kRefused);
  // After an ordinal, which counts nothing, whatever its word.
  EXPECT_EQ(singular_after("il secondo", true), kRead) << log_;
}

// ---------------------------------------------------------------------------
// Roman numerals.

class ItalianRoman : public ItalianAmounts {
 protected:
  // The text's words before the numeral as word tokens, the numeral's
  // letters lowered as the letter reader leaves them, then the reader on
  // the numeral.
  Reading numeral(const std::string& before, const std::string& roman, const std::string& after = "") {
    lay(before + roman + after);
    int k = 0;
    for (std::size_t at = 0; at < before.size(); ++at)
      if (before[at] == ' ') {
        if (static_cast<int>(at) > k) insert_word(mark_after("inp", k), mark_after("inp", static_cast<int>(at)));
        k = static_cast<int>(at) + 1;
      }
    const int from = static_cast<int>(before.size()), to = from + static_cast<int>(roman.size());
    lower_names(from, to);
    return run_on("convert_ital_roman_num", from, to, -2);
  }
};

TEST_F(ItalianRoman, OnlyCapitalIVXMakeANumeral) {
  for (const char* roman : {"XiV", "XLV", "MC", "XIVa"}) {
    const Reading got = numeral("", roman, " secolo");
    EXPECT_EQ(got.rc, kRefused) << roman;
    EXPECT_EQ(got.text.substr(0, std::string(roman).size()).size(), std::string(roman).size());
    EXPECT_EQ(got.text.find_first_of("0123456789"), std::string::npos) << roman << " -> " << got.text;
  }
}

TEST_F(ItalianRoman, AShortNumeralNeedsItsContext) {
  AMOUNTS_TEST_NEEDS("find_previous_word", "find_next_word");
  const struct {
    const char* before;
    const char* roman;
    const char* after;
    int32_t rc;
  } rows[] = {
      {"", "XIV", "", kRead},                 // three letters: no context asked
      {"", "XX", " fu", kRead},               //
      {"", "I", " bambini", kRefused},        // the article opening a sentence
      {"", "I", " secolo", kRefused},         // I opening a sentence, however licensed after
      {"", "V", " secolo", kRead},            // set 19 after
      {"", "II", " guerra", kRead},           // a numeral of two letters: no context
      {"", "VI", " guerra", kRead},           // vi: set 20 after
      {"", "VI", " prego", kRefused},         // vi, the word
      {"atto ", "V", " prego", kRead},        // set 19 before
      {"il ", "X", " bambino", kRefused},     // an ordinary word around it
      {"il ", "X", "", kRefused},             // nothing after it
  };
  for (const auto& row : rows) {
    const Reading got = numeral(row.before, row.roman, row.after);
    EXPECT_EQ(got.rc, row.rc) << row.before << row.roman << row.after << "\n" << log_;
    if (row.rc == kRefused) {
      EXPECT_EQ(got.text.find_first_of("0123456789"), std::string::npos) << got.text;
    }
  }
}

TEST_F(ItalianRoman, TheWordsAroundGiveTheGender) {
  AMOUNTS_TEST_NEEDS("find_previous_word", "find_next_word");
  const struct {
    const char* before;
    const char* roman;
    int16_t gender;
  } rows[] = {
      {"il ", "XIV", 1}, {"del ", "XIV", 1}, {"la ", "XIV", 2}, {"della ", "XX", 2}, {"", "XIV", 0},
      // A noun before the numeral gives its own gender.
      {"parte ", "II", 2}, {"sezione ", "III", 2}, {"capitolo ", "II", 1},
  };
  for (const auto& row : rows) {
    numeral(row.before, row.roman);
    const int from = static_cast<int>(std::string(row.before).size());
    const int to = from + static_cast<int>(std::string(row.roman).size());
    run_quietly("assign_gend_to_ital_roman_num", ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", to)));
    EXPECT_EQ(global("gender"), row.gender) << row.before << row.roman;
    // Read, the numeral's digits carry the gender's mark (the first
    // gender's when none was found), which the ordinal reading replaces by
    // its ending once the number is read.
    const Reading got = numeral(row.before, row.roman);
    ASSERT_EQ(got.rc, kRead) << row.before << row.roman << "\n" << log_;
    const std::string mark = row.gender == 2 ? AMOUNTS_TEST_FEM : AMOUNTS_TEST_MASC;
    const std::string ending = row.gender == 2 ? "a" : "o";
    if (got.text.find_first_of("0123456789") != std::string::npos)
      EXPECT_NE(got.text.find(mark), std::string::npos) << got.text;
    else
      EXPECT_EQ(got.text.substr(got.text.find_last_not_of(' '), 1), ending) << got.text;
  }
}

TEST_F(ItalianRoman, NumeralsAreReadAsOrdinals) {
  AMOUNTS_TEST_NEEDS("find_previous_word", "find_next_word", "convert_digits", "convert_ital_single_digit",
                     "convert_ital_double", "delete_stem_final_vowel", "delete_medial_digits");
  const struct {
    const char* before;
    const char* roman;
    const char* after;
    const char* words;
  } rows[] = {
      {"il ", "XIV", " secolo", "quattordicesimo"}, {"la ", "V", " edizione", "quinta"},
      {"", "XXI", "", "ventunesimo"},               {"la ", "II", " guerra", "seconda"},
      {"", "X", " secolo", "decimo"},
  };
  for (const auto& row : rows) {
    const Reading got = numeral(row.before, row.roman, row.after);
    ASSERT_EQ(got.rc, kRead) << row.roman << "\n" << log_;
    EXPECT_TRUE(holds_in_order(got.text, row.words)) << row.before << row.roman << " -> " << got.text;
  }
}

// ---------------------------------------------------------------------------
// Dates.

TEST_F(ItalianAmounts, DatesAreReadDayMonthNameYear) {
  AMOUNTS_TEST_NEEDS("end_of_word");
  const Row cases[] = {
      {"1/5/2024", kRead, 8, "primo maggio"},
      {"01/01/99", kRead, 8, "primo gennaio"},
      {"25.12.1999", kRead, 10, "dicembre"},
      {"3-10-2023", kRead, 9, "ottobre"},
      {"14/11/2023", kRead, 10, "novembre"},
      {"14/9/89", kRead, 7, "settembre"},
      {"1/2/2000 ", kRead, 8, "primo febbraio"},
      {"14.07/1789", kRefused, -1, ""},  // two different separators
      {"14/13/1999", kRefused, -1, ""},  // no month 13
      {"14/7/199", kRefused, -1, ""},    // a year of three digits
      {"14/7/19999", kRefused, -1, ""},  // or five
      {"14/7/1999a", kRefused, -1, ""},  // a year the word goes on after
      {"140/7/1999", kRefused, -1, ""},  // a day of three digits
      {"14 7 1999", kRefused, -1, ""},
  };
  check("convert_ital_date", cases, 2);
}

TEST_F(ItalianAmounts, DateDaysAndMonthsKeepWhatTheyDoNotSay) {
  AMOUNTS_TEST_NEEDS("end_of_word");
  // The month's digits and the second separator become its name; a zero
  // before the month, and the first separator, stay as no word.
  Reading got = read("convert_ital_date", "01/03/2024", 2, 10);
  ASSERT_EQ(got.rc, kRead) << log_;
  EXPECT_EQ(got.text.substr(0, 11), " primo /0 m") << got.text;
  EXPECT_EQ(global("num_kind"), global("kind_date"));
  // A month of 00 names none: the digits stay.
  got = read("convert_ital_date", "12/00/2024", 2, 10);
  ASSERT_EQ(got.rc, kRead) << log_;
  EXPECT_NE(got.text.find("/00/"), std::string::npos) << got.text;
  // A date right after a number is no date.
  lay("1/5/2024");
  set_global("prev_tok_type", global("tok_number"));
  EXPECT_EQ(run_on("convert_ital_date", 0, 2, -1).rc, kRefused);
  EXPECT_EQ(letters(), std::string("1/5/2024") + kEnd);
}

// ---------------------------------------------------------------------------
// Money.

TEST_F(ItalianAmounts, AmountsWithTheCurrencyAfterThem) {
  AMOUNTS_TEST_NEEDS("end_of_word");
  const Row cases[] = {
      {"25,50 " AMOUNTS_TEST_EURO, kRead, 7, "euro e centesimi"},
      {"25,5 " AMOUNTS_TEST_EURO, kRead, 6, "euro e centesimi"},
      {"25" AMOUNTS_TEST_EURO, kRead, 3, "euro"},
      {"1 " AMOUNTS_TEST_EURO, kRead, 3, "un euro"},
      {"1,01 " AMOUNTS_TEST_EURO, kRead, 6, "un euro e un centesimo"},
      {"0,50 " AMOUNTS_TEST_EURO, kRead, 6, "centesimi"},
      {"0,00 " AMOUNTS_TEST_EURO, kRead, 6, "zero euro"},
      {"5.000 L", kRead, 7, "lire"},
      {"12,50 EUR", kRead, 9, "euro e centesimi"},  // the code as the sign: its cents are the euro's
      {"1,01 EUR", kRead, 8, "un euro e un centesimo"},
      // Di after a million, past the zeros no reader replaced.
      {"1.000.000 " AMOUNTS_TEST_EURO, kRead, 11, "milione di euro"},
      {"2000000 " AMOUNTS_TEST_EURO, kRead, 9, "milioni di euro"},
      {"1 L", kRead, 3, "una lira"},
      {"1 " AMOUNTS_TEST_POUND, kRead, 3, "una lira"},
      {"25 euro", kRead, 2, ""},  // the word is there: the token ends after the digits
      // The dollar after its amount as before it: its cents after a comma
      // or a point.
      {"5 $", kRead, 3, "dollari"},
      {"1$", kRead, 2, "un dollaro"},
      {"12,50 $", kRead, 7, "dollari e centesimi"},
      {"12.50 $", kRead, 7, "dollari e centesimi"},
      {"1.000 $", kRead, 7, "mille dollari"},
      {"25,50 L", kRefused, -1, ""},  // no cents of lire
      {"1.50 " AMOUNTS_TEST_EURO, kRefused, -1, ""},  // the euro's cents after a comma only
      {"1.5000 " AMOUNTS_TEST_EURO, kRefused, -1, ""},
      {"25 kg", kRefused, -1, ""},
      // The word after cents is read as the code: the cents are the euro's.
      {"25,50 euro", kRead, 10, "euro e centesimi"},
      {"1.250,00 euro", kRead, 13, "euro"},
      {"25,50 eurozona", kRefused, -1, ""},
  };
  check("convert_ital_monetary_exp", cases, -1, {0, 0});
}

TEST_F(ItalianAmounts, AmountsAfterTheCurrencySign) {
  AMOUNTS_TEST_NEEDS("end_of_word");
  // The dollar (1), the euro (7), the lira (5), as the symbol reader passes
  // them with the position after the sign.
  const struct {
    const char* text;
    int16_t currency;
    int32_t rc;
    int end;
    const char* words;
  } rows[] = {
      {"1", 1, kRead, 1, "un dollaro"},
      {"01", 1, kRead, 2, "dollari"},
      {"1.50", 1, kRead, 4, "un dollaro e centesimi"},
      {".99", 1, kRead, 3, "centesimi"},
      {".00", 1, kRead, 3, "zero centesimi"},
      {"1,50", 7, kRead, 4, "un euro e centesimi"},
      {" 1.000", 7, kRead, 6, "euro"},
      {"-5", 7, kRead, 2, "meno euro"},
      // The sentence's closing point after the amount is no group separator.
      {"5.", 7, kRead, 1, "euro"},
      {"1.500.", 7, kRead, 5, "euro"},
      {"1.50", 7, kRefused, -1, ""},
      {"1,50", 5, kRefused, -1, ""},
      {"1.5000", 1, kRefused, -1, ""},
  };
  for (const auto& row : rows) {
    const Reading got =
        read("convert_ital_monetary_exp", row.text, static_cast<int>(std::string(row.text).size()), row.end,
             {row.currency, 0});
    EXPECT_EQ(got.rc, row.rc) << row.text << " " << row.currency << "\n" << log_;
    EXPECT_TRUE(got.end_as_expected) << row.text;
    if (row.rc == kRefused)
      EXPECT_EQ(got.text, row.text + std::string(kEnd));
    else
      EXPECT_TRUE(holds_in_order(got.text, row.words)) << row.text << " -> " << got.text;
  }
}

TEST_F(ItalianAmounts, TheLiraLetterBeforeAnAmount) {
  AMOUNTS_TEST_NEEDS("end_of_word");
  lay("L. 5.000");
  const uint32_t a = ptr_cell(0, mark_after("inp", 0)), b = ptr_cell(1, mark_after("inp", 1));
  ASSERT_EQ(run("ital_monetary_exp", a, b), kRead) << log();
  EXPECT_EQ(cell_mark(0), mark_after("inp", 2));  // the letter and its point stay before the reading
  EXPECT_TRUE(holds_in_order(letters(), "L lire")) << letters();
  lay("Lire 5");
  EXPECT_EQ(run("ital_monetary_exp", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4))),
            kRefused);
  EXPECT_EQ(letters(), std::string("Lire 5") + kEnd);
}

TEST_F(ItalianAmounts, UnitsAndSubunitsTakeTheSingularAfterALoneOne) {
  const struct {
    int16_t currency;
    int16_t lone_one;
    const char* unit;
    const char* subunit;
  } rows[] = {
      {5, 1, " lira", ""}, {5, 0, " lire", ""}, {1, 1, " dollaro", " centesimo"}, {1, 0, " dollari", " centesimi"},
      {7, 1, " euro", " centesimo"}, {7, 0, " euro", " centesimi"}, {2, 1, "", ""},
  };
  for (const auto& row : rows) {
    lay("");
    set_global("lone_one", row.lone_one);
    run("add_ital_currency_units", ptr_cell(0, ptr("inp_end")), short_cell(1, row.currency));
    EXPECT_EQ(letters(), row.unit + std::string(kEnd)) << row.currency;
    lay("");
    set_global("lone_one", row.lone_one);
    run("add_ital_subunits", ptr_cell(0, ptr("inp_end")), short_cell(1, row.currency));
    EXPECT_EQ(letters(), row.subunit + std::string(kEnd)) << row.currency;
  }
}


// ---------------------------------------------------------------------------
// The figure: ordinals against CLDR 41's Italian spell-out.

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/it.xml";

// Letters only, lower-cased: spaces, soft hyphens and the digits no reader
// replaced aside.
std::string folded(const std::string& text, bool utf8) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (utf8 && b == 0xC3 && i + 1 < text.size()) b = static_cast<unsigned char>(text[++i]) + 0x40;
    else if (utf8 && b >= 0x80) continue;
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + 0x20);
    if ((b >= 'a' && b <= 'z') || b >= 0xC0) out += static_cast<char>(b);
  }
  return out;
}

// CLDR's ordinal in the forms the cardinal readers write, which the
// ordinal is made from: cento whole before otto, ottanta and uno
// (centoottesimo, CLDR centottesimo; centounesimo, CLDR centunesimo),
// uno before mila (settantunomila, CLDR settantunmila and, in the
// feminine, settantunamila), and tre before mila unaccented
// (novantatremila, CLDR novantatrémila).
std::string in_cardinal_forms(std::string cldr) {
  static const std::regex cento_vowel("cent(ott|un)");
  cldr = std::regex_replace(cldr, cento_vowel, "cento$1");
  static const std::regex tens_one("(vent|trent|quarant|cinquant|sessant|settant|ottant|novant)una?(mila|milion)");
  cldr = std::regex_replace(cldr, tens_one, "$1uno$2");
  static const std::regex tre_mila("tr" AMOUNTS_TEST_E_ACUTE "mila");
  cldr = std::regex_replace(cldr, tre_mila, "tremila");
  return cldr;
}

// The ordinals of either gender that agree with CLDR letter for letter
// (of 500).
constexpr int kOrdinalsAgreeingWithCldr = 450;

TEST_F(ItalianAmounts, OrdinalsAgreeWithCldr) {
  AMOUNTS_TEST_NEEDS("convert_ital_digits_to_words", "convert_digits", "convert_ital_single_digit",
                     "convert_ital_double", "convert_ital_hundreds", "convert_ital_thousands",
                     "delete_stem_final_vowel", "delete_medial_digits", "end_of_word");
  std::ifstream file(kCldrRules);
  if (!file) GTEST_SKIP() << kCldrRules << " is not installed";
  std::stringstream xml;
  xml << file.rdbuf();
  const program_test::Rbnf cldr(xml.str(), true);
  ASSERT_EQ(folded(cldr.format(3000, "spellout-ordinal-masculine"), true), "tremillesimo");
  // 500 numbers of every length from one to six digits in turn (a fixed
  // draw), each read with either gender's mark.
  std::mt19937_64 draw(20261230);
  int agree[2] = {0, 0}, agree_but_forms[2] = {0, 0};
  constexpr int kNumbers = 500;
  std::vector<std::string> wrong;
  for (int k = 0; k < kNumbers; ++k) {
    const int digits = 1 + k % 6;
    uint64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    const uint64_t n = digits == 1 ? 1 + draw() % 9 : low + draw() % (9 * low);
    for (int g = 0; g < 2; ++g) {
      const std::string number = std::to_string(n);
      const Reading got = read("convert_ital_digits_to_words", number + (g == 0 ? AMOUNTS_TEST_MASC : AMOUNTS_TEST_FEM) + " ",
                               digits, -2);
      const std::string ours = folded(got.text, false);
      const std::string theirs =
          folded(cldr.format(n, g == 0 ? "spellout-ordinal-masculine" : "spellout-ordinal-feminine"), true);
      if (ours == theirs) ++agree[g];
      if (ours == in_cardinal_forms(theirs)) ++agree_but_forms[g];
      else if (wrong.size() < 12) wrong.push_back(number + (g == 0 ? "o: " : "a: ") + ours + " / " + theirs);
    }
  }
  std::printf("CLDR 41 Italian ordinals: masculine %d of %d, feminine %d of %d agree; %d and %d but for the cardinals' "
              "forms\n",
              agree[0], kNumbers, agree[1], kNumbers, agree_but_forms[0], agree_but_forms[1]);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(agree_but_forms[0], kNumbers);
  EXPECT_EQ(agree_but_forms[1], kNumbers);
  // The figure as it stands. Every difference lies in the cardinal's
  // words the ordinal is made from: CLDR elides cento's o before otto,
  // ottanta and uno (centottesimo, centunesimo) and writes un before mila
  // (settantunmila), where the cardinal readers write centootto and
  // settantunomila.
  EXPECT_GE(agree[0], kOrdinalsAgreeingWithCldr);
  EXPECT_GE(agree[1], kOrdinalsAgreeingWithCldr);
}

// ---------------------------------------------------------------------------
// The hooks the shared readers call.

TEST_F(ItalianAmounts, TheHooksReadOnlyWhileItalianIsInForce) {
  // Another language in force: each hook succeeds and nothing changes.
  for (const char* hook : {"monetary_exp", "convert_roman_num"}) {
    lay("XIV");
    set_global("current_language", 1);
    EXPECT_EQ(run_on(hook, 0, 3, 3).rc, kRead) << hook;
    EXPECT_EQ(letters(), std::string("XIV") + kEnd) << hook;
  }
  lay("25x");
  set_global("current_language", 1);
  EXPECT_EQ(run_on("convert_monetary_exp", 0, 2, 2, {7, 0}).rc, kRead);
  EXPECT_EQ(letters(), std::string("25x") + kEnd);
  // Italian: the hook answers what the Italian reader answers.
  lay("25x");
  EXPECT_EQ(run_on("convert_monetary_exp", 0, 2, -1, {7, 0}).rc, kRefused);
  EXPECT_EQ(letters(), std::string("25x") + kEnd);
  lay("XIV");
  lower_names(0, 3);
  EXPECT_EQ(run_on("convert_roman_num", 0, 3, -2).rc, kRead) << log_;
  EXPECT_EQ(letters().find("xiv"), std::string::npos) << letters();
}

// ---------------------------------------------------------------------------
// Through the sentence loop, as the user hears them.

TEST_F(ItalianAmounts, WrittenFormsReadAsTheUserHearsThem) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il 1" AMOUNTS_TEST_MASC " maggio.", "il primo maggio"},
      {"La 2" AMOUNTS_TEST_FEM " volta.", "la seconda volta"},
      {"Il 23" AMOUNTS_TEST_MASC " posto.", "il ventitreesimo posto"},
      {"La 2a volta, il 21o posto.", "la seconda volta il ventunesimo posto"},
      {"Ho 80anni e 3ore.", "ho ottanta anni e tre ore"},  // no mark: the word after the number
      {"Luigi XIV fu re.", "luigi quattordicesimo fu re"},
      // A sentence's first word is looked at as the sentence's start, not
      // as the start of the token in hand: "Il" is no name before it.
      {"Il X fu.", "il ics fu"},
      {"La II guerra mondiale.", "la seconda guerra mondiale"},
      {"Il V secolo.", "il quinto secolo"},
      {"Il 1/5/2024 piove.", "il primo maggio duemila ventiquattro piove"},
      // Two whole dates about a hyphen are a range, al (the hyphen was named or the second date's minus); before
      // a bare number the hyphen keeps its name.
      {"Valido dal 01/11/2026 - 31/12/2026, 1/3/2026-30/6/2026.",
       "valido dal primo novembre duemila ventisei al trentuno dicembre duemila ventisei primo marzo duemila "
       "ventisei al trenta giugno duemila ventisei"},
      {"Chiuso 1/3/26 -3/3/26.", "chiuso primo marzo ventisei al tre marzo ventisei"},
      {"Il 12/03/2026 - 3 persone.", "il dodici marzo duemila ventisei trattino tre persone"},
      // A month in Roman numerals between the day and the year, after blanks, points, hyphens or slashes (the
      // numeral was an ordinal between the marks' names); a lone V or X between blanks stays the volt and the
      // times sign, and no thirteenth month or mixed marks make a date.
      {"Nato il 30 XI 1980, battezzato il 3.IV.1981, morto il 12-X-2020 o il 1/I/2021.",
       "nato il trenta novembre mille novecentoottanta battezzato il tre aprile mille novecentoottantuno morto il "
       "dodici ottobre duemila venti o il primo gennaio duemila ventuno"},
      // A date written year first (its hyphens were named); no thirteenth month makes one.
      {"Il 2026-03-14, non 2026-13-45.",
       "il quattordici marzo duemila ventisei non duemila ventisei trattino tredici trattino quarantacinque"},
      {"Batteria 12 V 7000 mAh, 6 X 1000 m, il 30 XIII 1980.",
       "batteria dodici volt settemila milliampereora sei per mille metri il trenta tredicesima mille "
       "novecentoottanta"},
      // A month of two digits and a year (the slash was named); after a word that numbers it, a record's; after
      // a scale's word, the scale (the slash and the colon were named).
      {"Scadenza 11/2028, entro 03.2027, scala 1/2000.",
       "scadenza novembre duemila ventotto entro marzo duemila ventisette scala uno a duemila"},
      // A card's short year only after the expiry's word (the slash was named); elsewhere the pair keeps it.
      {"Visa scad. 09/28, il 09/28 della torta.",
       "visa scadenza settembre ventotto il zero nove barra obliqua ventotto della torta"},
      // A season's two years (the slash was named); years that do not follow each other, and a record's number
      // after its word, keep the slash.
      {"La stagione 2026/27, il 2026/28, il 1999/00, il n. 2026/27.",
       "la stagione duemila ventisei ventisette il duemila ventisei barra obliqua ventotto il mille "
       "novecentonovantanove barra obliqua zero zero il numero duemila ventisei barra obliqua ventisette"},
      {"Modello in scala 1:72, carta in scala 1:25.000, ore 1:72.",
       "modello in scala uno a settantadue carta in scala uno a venticinquemila ore uno due punti settantadue"},
      // A kit's scale, and a list's further scales after a comma or e (each was read as a clock).
      {"Un kit 1/700, Scala 1:87 (H0), 1:160 (N), le scale 1:87 e 1:120.",
       "un kit uno a settecento scala uno a ottantasette acca zero uno a centosessanta enne le scale uno a "
       "ottantasette e uno a centoventi"},
      // A lab's dilution after its word (it was read as a clock, una e dieci); a time stays.
      {"Diluire 1:10 in PBS, diluizione 1/100, alle 1:10.",
       "diluire uno a dieci in pi bi esse diluizione uno a cento all una e dieci"},
      {"Il n. 12/2027, la legge 10/1991, il D.M. 05/2020.",
       "il numero dodici barra obliqua duemila ventisette la legge dieci barra obliqua mille novecentonovantuno il "
       "decreto ministeriale zero cinque barra obliqua duemila venti"},
      // A day and a month after a weekday (a fraction, tre quinti, before);
      // with no weekday the fraction stays.
      {"Ven. 3/5 e sabato 1/11 aperto, 3/5 della torta.",
       "venerd\xec tre maggio e sabato primo novembre aperto tre quinti della torta"},
      {"Costa 25,50 " AMOUNTS_TEST_EURO ".", "costa venticinque euro e cinquanta centesimi"},
      {"Costa 1 " AMOUNTS_TEST_EURO ".", "costa un euro"},
      {"Costa 1.000.000 " AMOUNTS_TEST_EURO ".", "costa un milione di euro"},
      {"Costa " AMOUNTS_TEST_EURO " 5.", "costa cinque euro"},
      {"Costa " AMOUNTS_TEST_EURO " 1.500.", "costa mille cinquecento euro"},
      {"Costa 5 $.", "costa cinque dollari"},
      {"Costa 12,50 $.", "costa dodici dollari e cinquanta centesimi"},
      {"Costa 1 $ e 5 " AMOUNTS_TEST_POUND ".", "costa un dollaro e cinque lire"},
      // A one after zeros is the amount's one, with the plural unit; no
      // agreement's ending goes onto the unit after it.
      {"Costa 01 " AMOUNTS_TEST_EURO ".", "costa un euro"},
      {"Costa 01 $.", "costa un dollari"},
      // The word of millions or thousands after the amount is counted by
      // it: the unit comes after that word, and the decimals are a number's.
      {"Costa " AMOUNTS_TEST_EURO " 2 milioni.", "costa due milioni di euro"},
      {"Costa " AMOUNTS_TEST_EURO " 2,5 miliardi, non di pi\xf9.",
       "costa due virgola cinque miliardi di euro non di pi\xf9"},
      {"Costa $ 1 milione.", "costa un milione di dollari"},
      {"Costa " AMOUNTS_TEST_EURO " 20 mila.", "costa venti mila euro"},
      {"Costa " AMOUNTS_TEST_EURO " 2 mele.", "costa due euro mele"},  // no counting word: the unit after the amount
      // The counted word in capitals is counted as in small letters, and
      // said: the amount puts it in small letters.
      {"Costa " AMOUNTS_TEST_EURO " 2 MILIONI, $ 1 Milione.", "costa due milioni di euro un milione di dollari"},
      // The degree sign before a letter is the temperature's, no ordinal.
      {"Fa 2" AMOUNTS_TEST_DEGREE "C, il 2" AMOUNTS_TEST_DEGREE " posto.", "fa due gradi celsius il secondo posto"},
      // The elided article glued to a number said with a vowel first; said
      // whole and apart before one said with a consonant.
      {"Dall'8 all'80% e dell'11.", "dall otto all ottanta per cento e dell undici"},
      {"L'1.000, dell'1" AMOUNTS_TEST_MASC " e nell'1/1/2000.", "il mille del primo e nel primo gennaio duemila"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "the sentence loop is not built yet";
  AMOUNTS_TEST_NEEDS("letter_sequence", "convert_digits_to_words", "end_of_word", "find_next_word");
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << "\n" << said;
  }
}

// A unit after the number one is said in the singular, whether the
// abbreviations or the token dictionary read it (m\xb2 and km/h as km
// and kg), and the one agrees with it as with a noun; after any other
// number, ventuno among them, the plural. An ordinal counts nothing, a
// Roman one neither: the unit right after it is singular, and a count
// after it takes the plural again.
TEST_F(ItalianAmounts, AUnitAfterTheNumberOneOrAnOrdinalIsSingular) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Ho 1 m\xb2 di terra.", "ho un metro quadrato di terra"},
      {"Ho 2 m\xb2 di terra.", "ho due metri quadrati di terra"},
      {"Ho 1 mq di terra.", "ho un metro quadrato di terra"},
      {"Ho 1 km\xb2 di terra.", "ho un chilometro quadrato di terra"},
      {"Ho 1 m\xb3 di acqua.", "ho un metro cubo di acqua"},
      {"Ho 1 cm\xb2 di pelle.", "ho un centimetro quadrato di pelle"},
      {"Ho 3 cm\xb2 di pelle.", "ho tre centimetri quadrati di pelle"},
      {"Ho 21 m\xb2 di terra.", "ho ventuno metri quadrati di terra"},
      {"Vado a 1 km/h.", "vado a un chilometro orario"},
      {"Vado a 1 m/s.", "vado a un metro al secondo"},
      {"Ho 1 kg di pane.", "ho un chilogrammo di pane"},
      {"Ho 1 cm di carta.", "ho un centimetro di carta"},
      {"Ho 2 kg di pane.", "ho due chilogrammi di pane"},
      // A degree joined to its scale's letter names the scale (grado ci
      // was read).
      {"Fa -5 " AMOUNTS_TEST_DEGREE "C e 1 " AMOUNTS_TEST_DEGREE "C.", "fa meno cinque gradi celsius e un grado celsius"},
      {"Fa 90" AMOUNTS_TEST_DEGREE "F.", "fa novanta gradi fahrenheit"},
      {"Il 1\xba km.", "il primo chilometro"},
      {"Il 2\xba km.", "il secondo chilometro"},
      {"Il 1\xb0 km.", "il primo chilometro"},
      {"Il 21\xba km.", "il ventunesimo chilometro"},
      {"Il III km.", "il terzo chilometro"},
      {"Il 1\xba m\xb2 di terra.", "il primo metro quadrato di terra"},
      {"Il 2\xba kg di farina.", "il secondo chilogrammo di farina"},
      {"Il 1\xba classificato ha fatto 3 km.", "il primo classificato ha fatto tre chilometri"},
      {"Il 1\xba e 2 km.", "il primo e due chilometri"},
      // With no number before it, after a singular article or articled
      // preposition, the unit counts one: a road's marker or a rate's unit.
      {"Incidente al km 345, dal km 12 al km 13 e il km 5, poi 5 km.",
       "incidente al chilometro trecentoquarantacinque dal chilometro dodici al chilometro tredici e il chilometro "
       "cinque poi cinque chilometri"},
      {"Costa 2 euro al km, come i km percorsi.", "costa due euro al chilometro come i chilometri percorsi"},
      // So does it after ogni (chilogrammi was said).
      {"Per ogni kg in eccedenza e ogni km.", "per ogni chilogrammo in eccedenza e ogni chilometro"},
      // After per or a, the rate's unit where no number follows; before one it counts.
      {"Costa 3 euro per kg o a kg, a km 5 da qui.",
       "costa tre euro per chilogrammo o a chilogrammo a chilometri cinque da qui"},
      // Opening its sentence before a number the kilometre is the marker too; another unit there counts.
      {"Km 12 dopo Roma.", "chilometro dodici dopo roma"},
      {"Kg 3 di mele.", "chilogrammi tre di mele"},
      {"La 1\xaa volta.", "la prima volta"},
      {"Il 1\xba.", "il primo"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "the sentence loop is not built yet";
  AMOUNTS_TEST_NEEDS("letter_sequence", "convert_digits_to_words", "end_of_word", "find_next_word");
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << "\n" << said;
  }
}

}  // namespace
}  // namespace amounts_test
