// The French readers of money, dates, clock times and telephone numbers,
// each run on the digits of a small input: whether the text is taken, how
// far the reading goes, and the words the reader itself places (the
// number words between them are the cardinal readers', checked by their
// own tests). A refused text is left exactly as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/letter_runs.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace amounts_test {
namespace {

using French = program_test::Of<0x30000>;

// Windows-1252 spellings of the letters the tests use.
#define AMOUNTS_TEST_E_ACUTE "\xe9"
#define AMOUNTS_TEST_EURO "\x80"
#define AMOUNTS_TEST_POUND "\xa3"
#define AMOUNTS_TEST_NBSP "\xa0"

struct Reading {
  int32_t rc = 0;
  bool end_as_expected = false;    // the end position where the test said
  bool start_as_expected = false;  // the start position where the test said
  std::string text;
};

using program_test::kEnd;
using program_test::kRead;
using program_test::kRefused;
using Row = program_test::ReaderRow;

class FrenchAmounts : public program_test::ProgramOf<French> {
 protected:
  // Runs the rule on a fresh input holding the text, from its first
  // character to the end of its first `token` characters, with the extra
  // 16-bit arguments after the two positions. A reading should end after
  // the first `end` characters of the text as written (-1: it fails) and
  // leave its start after the first `start` ones.
  Reading read(const char* rule, const std::string& text, int token, int end, std::vector<int16_t> extra = {},
               int start = 0) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    const uint32_t a = ptr_cell(0, mark_after("inp", 0)), b = ptr_cell(1, mark_after("inp", token));
    const uint32_t end_mark = end < 0 ? 0 : mark_after("inp", end), start_mark = mark_after("inp", start);
    Reading out;
    testing::internal::CaptureStderr();
    if (extra.empty())
      out.rc = run(rule, a, b);
    else
      out.rc = run(rule, a, b, short_cell(2, extra[0]), short_cell(3, extra.size() > 1 ? extra[1] : 0));
    log_ = testing::internal::GetCapturedStderr() + log();
    out.end_as_expected = end < 0 ? out.rc != 0 : out.rc == 0 && cell_mark(1) == end_mark;
    out.start_as_expected = cell_mark(0) == start_mark;
    out.text = letters();
    return out;
  }
  // A field of the k-th input character (from 0).
  int32_t char_field(std::size_t k, const char* field) const {
    const std::vector<uint32_t> t = chart_tokens("inp");
    if (k >= t.size()) return -99;
    const rvm_stream_decl& d = streams()[stream("inp")];
    const int f = rvm::field_number(manifest(), "inp", field);
    return rvm::read_scalar(rvm::tok_data(t[k]) + d.field_offsets[f], d.fields[f].type);
  }
  uint32_t cell_mark(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  // The runs of letters of a text, a word's hyphen and apostrophe
  // counted among its letters.
  static std::string letter_runs(const std::string& text) { return program_test::letter_runs(text, kWordMarks); }
  static bool holds_in_order(const std::string& text, const std::string& words) {
    return program_test::holds_in_order(text, words, kWordMarks);
  }
  static constexpr const char* kWordMarks = "-'";
  // Each row of a reader's table, read from the first `token` characters.
  template <std::size_t N>
  void check(const char* rule, const Row (&rows)[N], int token, std::vector<int16_t> extra = {}) {
    for (const Row& c : rows) {
      const Reading got = read(rule, c.text, token, c.end, extra);
      EXPECT_EQ(got.rc, c.rc) << rule << " " << c.text << "\n" << log_;
      EXPECT_TRUE(got.end_as_expected) << rule << " " << c.text;
      if (c.rc == kRefused) {
        EXPECT_EQ(got.text, std::string(c.text) + kEnd);
      } else {
        EXPECT_TRUE(holds_in_order(got.text, c.words)) << c.text << " -> " << got.text;
      }
    }
  }
  std::string log_;
};

TEST_F(FrenchAmounts, DatesAreReadDayMonthNameYear) {
  if (const std::string m = rules_not_built({"end_of_word"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  const Row cases[] = {
      {"1.1.1999", kRead, 8, "premier janvier"},
      {"01.01.99", kRead, 8, "premier janvier"},
      {"14.07.1789", kRead, 10, "juillet"},
      {"14/7/89", kRead, 7, "juillet"},
      {"14/11/2023", kRead, 10, "novembre"},
      {"14/10/2023", kRead, 10, "octobre"},
      {"14/12/2023", kRead, 10, "d" AMOUNTS_TEST_E_ACUTE "cembre"},
      {"3.9.99", kRead, 6, "septembre"},
      {"1/2/2000 ", kRead, 8, "premier f" AMOUNTS_TEST_E_ACUTE "vrier"},
      {"14.07/1789", kRefused, -1, ""},  // two different separators
      {"14.13.1999", kRefused, -1, ""},
      {"14.7.199", kRefused, -1, ""},
      {"14.7.1999a", kRefused, -1, ""},
      {"140.7.1999", kRefused, -1, ""},
      {"14 7 1999", kRefused, -1, ""},
      // A month of 0 or 00 names no month: the next reader takes the digits.
      {"14/00/2020", kRefused, -1, ""},
      {"14.0.2020", kRefused, -1, ""},
      // A month in two digits and its year with no day (an expiry's
      // 12/2027: the slash was named); a month beyond twelve, one digit, a
      // year of another century or a year the word goes on after are none.
      {"12/2027", kRead, 7, "d" AMOUNTS_TEST_E_ACUTE "cembre"},
      {"03/2026", kRead, 7, "mars"},
      {"13/2027", kRefused, -1, ""},
      {"3/2027", kRefused, -1, ""},
      {"12/1850", kRefused, -1, ""},
      {"12.2027", kRefused, -1, ""},
      {"12/20271", kRefused, -1, ""},
  };
  check("convert_fren_date", cases, 2);
}

TEST_F(FrenchAmounts, DateDaysAndMonthsLeaveNoDigitOfTheirOwn) {
  if (const std::string m = rules_not_built({"end_of_word"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  // The month's digits and second separator become its name; a zero
  // before a lone day digit goes, the day one becomes "premier".
  Reading got = read("convert_fren_date", "01/07/1789", 2, 10);
  ASSERT_EQ(got.rc, kRead) << log_;
  EXPECT_EQ(got.text.find("01"), std::string::npos) << got.text;
  EXPECT_EQ(got.text.find("07"), std::string::npos) << got.text;
  EXPECT_EQ(global("number_kind"), global("num_date"));
  got = read("convert_fren_date", "07/07/1789", 2, 10);
  ASSERT_EQ(got.rc, kRead) << log_;
  EXPECT_NE(got.text.substr(0, 1), "0") << got.text;
}

TEST_F(FrenchAmounts, ClockTimesAreReadWithTheFeminineHour) {
  if (const std::string m = rules_not_built({"end_of_word"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  const Row cases[] = {
      {"14h30", kRead, 5, "heures et demie"},
      {"14H30", kRead, 5, "heures et demie"},
      {"14:30", kRead, 5, "heures et demie"},
      {"1h", kRead, 2, "une heure"},
      {"1h00", kRead, 4, "une heure"},
      {"01h", kRead, 3, "une heure"},
      // Zero takes the singular too (the plural was read).
      {"0h", kRead, 2, "z\xe9ro heure"},
      {"00h15", kRead, 5, "z\xe9ro heure et quart"},
      {"21h", kRead, 3, "heures"},
      {"9h", kRead, 2, "neuve heures"},
      {"19h", kRead, 3, "heures"},
      {"14h15", kRead, 5, "heures et quart"},
      {"14h05", kRead, 5, "heures"},
      {"9h45", kRead, 4, "neuve heures quarante-cinq"},  // two digits of minutes: the pair reader's
      {"14h00", kRead, 5, "heures"},
      {"14:00", kRead, 5, "heures"},
      {"14h30x", kRead, 5, "heures et"},
      {"14:30:15", kRead, 5, "heures et demie"},
      {"9h am", kRead, 5, "neuve heures du matin"},
      {"9h pm", kRead, 5, "neuve heures du soir"},
      {"20h PM", kRead, 6, "heures du soir"},
      {"2h pm", kRead, 5, "heures de l'apr\xe8" "s-midi"},
      {"14h30 pm", kRead, 8, "heures et demie de l'apr\xe8" "s-midi"},
      {"9h amis", kRead, 2, "neuve heures amis"},  // the suffix begins a word
      // The letter between blanks, as French typography sets it: the same
      // time, the minutes after a blank too.
      {"14 h 30", kRead, 7, "quatorze heures et demie"},
      {"14 H 30", kRead, 7, "heures et demie"},
      {"14 h30", kRead, 6, "heures et demie"},
      {"9 h \xe0", kRead, 3, "neuve heures \xe0"},
      {"1 h du", kRead, 3, "une heure du"},
      {"14 h 05", kRead, 7, "heures cinq"},
      {"14 h 3", kRead, 4, "heures"},  // one digit is no minutes: the number reader's
      // Minutes with their own mark are a duration's: the hours end before
      // them and the minute reader reads them (the mark went unsaid).
      {"4 h 32' 15\"", kRead, 4, "quatre heures"},
      {"4h32'", kRead, 2, "quatre heures"},
      {"9 h am", kRead, 6, "neuve heures du matin"},
      {"5 hommes", kRefused, -1, ""},
      {"5 h2", kRefused, -1, ""},
      {"14 : 30", kRefused, -1, ""},
      {"14  h", kRefused, -1, ""},
      {"14:", kRefused, -1, ""},
      {"14hx", kRefused, -1, ""},
      {"9ham", kRefused, -1, ""},
      {"123h", kRefused, -1, ""},
      {"14h3", kRefused, -1, ""},
      {"14:300", kRefused, -1, ""},
  };
  check("convert_fren_time", cases, 2);
  // Minutes of 00 are not said, and 1h takes no plural.
  EXPECT_EQ(read("convert_fren_time", "14h00", 2, 5).text.find("00"), std::string::npos);
  EXPECT_EQ(read("convert_fren_time", "1h", 2, 2).text.find("heures"), std::string::npos);
  EXPECT_EQ(read("convert_fren_time", "14h05", 2, 5).text.find("05"), std::string::npos);
}

TEST_F(FrenchAmounts, MoneyAfterTheAmountGivesTheUnitAndTheSubUnit) {
  if (const std::string m = rules_not_built({"end_of_word", "mark_non_letter"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  const Row cases[] = {
      {"25 " AMOUNTS_TEST_EURO, kRead, 4, "euros"},
      {"25" AMOUNTS_TEST_EURO, kRead, 3, "euros"},
      {"25 EUR", kRead, 6, "euros"},
      {"1 " AMOUNTS_TEST_EURO, kRead, 3, "un euro"},
      {"12,50 " AMOUNTS_TEST_EURO, kRead, 7, "euros"},
      {"12" AMOUNTS_TEST_EURO "50", kRead, 5, "euros"},
      {"25 000 " AMOUNTS_TEST_EURO, kRead, 8, "euros"},
      {"25" AMOUNTS_TEST_NBSP "000 " AMOUNTS_TEST_EURO, kRead, 8, "euros"},
      {"1.000.000 " AMOUNTS_TEST_EURO, kRead, 11, "euros"},
      // A round million or milliard counts its unit through de (un million
      // euros was read); any other amount of millions does not.
      {"1 000 000 " AMOUNTS_TEST_EURO, kRead, 11, "million d' euros"},
      {"2 000 000 000 $", kRead, 15, "milliards de dollars"},
      {"1 500 000 " AMOUNTS_TEST_EURO, kRead, 11, "mille euros"},
      {"0 " AMOUNTS_TEST_EURO, kRead, 3, "z" AMOUNTS_TEST_E_ACUTE "ro euros"},
      {"0,00 " AMOUNTS_TEST_EURO, kRead, 6, "z" AMOUNTS_TEST_E_ACUTE "ro euros"},
      {"0,50 " AMOUNTS_TEST_EURO, kRead, 6, "centimes"},
      // A single cent is counted once (un centimes was read).
      {"0,01 " AMOUNTS_TEST_EURO, kRead, 6, "un centime"},
      {"0,01 US$", kRead, 8, "un cent am" AMOUNTS_TEST_E_ACUTE "ricain"},
      {"-5 " AMOUNTS_TEST_EURO, kRead, 4, "moins euros"},
      {"3 FF", kRead, 4, "francs fran\xe7" "ais"},
      {"3 FRF", kRead, 5, "francs fran\xe7" "ais"},
      {"3 FB", kRead, 4, "francs belges"},
      {"3 F", kRead, 3, "francs"},
      {"10 USD", kRead, 6, "dollars am" AMOUNTS_TEST_E_ACUTE "ricains"},
      {"1 US$", kRead, 5, "un dollar am" AMOUNTS_TEST_E_ACUTE "ricain"},
      {"10 $", kRead, 4, "dollars"},
      // Every unit takes its singular after one (un dollars, un francs
      // were read).
      {"1 $", kRead, 3, "un dollar"},
      {"1 F", kRead, 3, "un franc"},
      {"1 FF", kRead, 4, "un franc fran\xe7" "ais"},
      // The US dollar written after the sign, with a blank, a no-break
      // space or nothing between (US was spelled); its cents alone keep
      // the nationality.
      {"5 $ US", kRead, 6, "cinq dollars am" AMOUNTS_TEST_E_ACUTE "ricains"},
      {"5 $" AMOUNTS_TEST_NBSP "US", kRead, 6, "cinq dollars am" AMOUNTS_TEST_E_ACUTE "ricains"},
      {"5 $US", kRead, 5, "cinq dollars am" AMOUNTS_TEST_E_ACUTE "ricains"},
      {"1 $ US", kRead, 6, "un dollar am" AMOUNTS_TEST_E_ACUTE "ricain"},
      {"0,74 $ US", kRead, 9, "soixante-quatorze cents am" AMOUNTS_TEST_E_ACUTE "ricains"},
      {"10 " AMOUNTS_TEST_POUND, kRead, 4, "livres sterling"},
      // The pound is feminine: its one agrees, and takes the singular.
      {"1 " AMOUNTS_TEST_POUND, kRead, 3, "une livre sterling"},
      {"21 " AMOUNTS_TEST_POUND, kRead, 4, "vingt et une livres sterling"},
      {"25", kRefused, -1, ""},  // no currency, no amount
      {"25 " AMOUNTS_TEST_EURO "s", kRefused, -1, ""},
      {"25 FFF", kRefused, -1, ""},
      // A plain run of more than three digits is the amount whole, a round
      // million too (its sign was read by name, in the singular); a run
      // that begins with a zero, or longer than a cardinal, is no amount.
      {"1234 " AMOUNTS_TEST_EURO, kRead, 6, "euros"},
      {"35000" AMOUNTS_TEST_EURO, kRead, 6, "euros"},
      {"12000 $", kRead, 7, "dollars"},
      {"1000000 " AMOUNTS_TEST_EURO, kRead, 9, "million d' euros"},
      {"1500000 " AMOUNTS_TEST_EURO, kRead, 9, "mille euros"},
      {"0500 " AMOUNTS_TEST_EURO, kRefused, -1, ""},
      {"1234567890123 " AMOUNTS_TEST_EURO, kRefused, -1, ""},
      {"25 00 " AMOUNTS_TEST_EURO, kRefused, -1, ""},
      // No mark of ours is the Canadian dollar's code, nor a multiplier
      // before the sign; a lone decimal is no sub-unit.
      {"5 CAD", kRefused, -1, ""},
      {"1,5 M$", kRefused, -1, ""},
      {"1,5 $", kRefused, -1, ""},
  };
  check("convert_fren_monetary_exp", cases, 2, {0, 0});
  // No sub-unit name after the unit's; the money marks are cleared after.
  EXPECT_EQ(read("convert_fren_monetary_exp", "12,50 " AMOUNTS_TEST_EURO, 2, 7, {0, 0}).text.find("centimes"),
            std::string::npos);
  EXPECT_EQ(global("num_reading"), global("num_money"));
  EXPECT_EQ(global("money_singular"), 0);
}

TEST_F(FrenchAmounts, AKnownCurrencyTakesNoMarkAfterTheAmount) {
  if (const std::string m = rules_not_built({"end_of_word", "mark_non_letter"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  const int16_t dollar = global("currency_1"), franc = global("currency_2"), us = global("cur_variant_1");
  // The dollar's cents alone, after the group separator.
  Reading got = read("convert_fren_monetary_exp", ".50", 1, 3, {dollar, 0});
  EXPECT_EQ(got.rc, kRead) << log_;
  EXPECT_TRUE(holds_in_order(got.text, "cents")) << got.text;
  got = read("convert_fren_monetary_exp", " 25", 1, 3, {dollar, us});
  EXPECT_EQ(got.rc, kRead) << log_;
  EXPECT_TRUE(holds_in_order(got.text, "dollars am" AMOUNTS_TEST_E_ACUTE "ricains")) << got.text;
  // A mark as the sub-unit separator needs the currency unknown.
  EXPECT_EQ(read("convert_fren_monetary_exp", "12F50", 2, -1, {franc, 0}).rc, kRefused);
}

TEST_F(FrenchAmounts, CurrencyLettersBeforeTheAmount) {
  if (const std::string m = rules_not_built({"end_of_word", "mark_non_letter"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  const struct {
    Row row;
    int letters;  // the letter token
    int start;    // where the start is left: past the currency's characters
  } cases[] = {
      {{"FF 25", kRead, 5, "francs fran\xe7" "ais"}, 2, 2},
      {{"FB 25", kRead, 5, "francs belges"}, 2, 2},
      {{"F 25", kRead, 4, "francs"}, 1, 1},
      {{"USD 25", kRead, 6, "dollars am" AMOUNTS_TEST_E_ACUTE "ricains"}, 3, 3},
      {{"US$ 1", kRead, 5, "un dollar am" AMOUNTS_TEST_E_ACUTE "ricain"}, 2, 3},
      {{"EUR 25", kRead, 6, "euros"}, 3, 3},
      {{"FFA 25", kRefused, -1, ""}, 3, 0},  // the letters begin a longer word
      {{"F. 25", kRefused, -1, ""}, 1, 0},
      {{"USA 25", kRefused, -1, ""}, 3, 0},
      {{"FF", kRefused, -1, ""}, 2, 0},  // no amount
      // The franc's letter against its digits is a key or a flat's size
      // (Alt+F4, un F2), the doubled letters still the French franc.
      {{"F4", kRefused, -1, ""}, 1, 0},
      {{"FF25", kRead, 4, "francs fran\xe7" "ais"}, 2, 2},
  };
  for (const auto& [c, letters, start] : cases) {
    const Reading got = read("fren_monetary_exp", c.text, letters, c.end, {}, start);
    EXPECT_EQ(got.rc, c.rc) << c.text << "\n" << log_;
    EXPECT_TRUE(got.end_as_expected) << c.text;
    EXPECT_TRUE(got.start_as_expected) << c.text;
    if (c.rc == kRefused) {
      EXPECT_EQ(got.text, std::string(c.text) + kEnd);
    } else {
      EXPECT_TRUE(holds_in_order(got.text, c.words)) << c.text << " -> " << got.text;
      // The letters say nothing more once the amount is read: no word of
      // their own after the unit's name.
      for (int k = 0; k < start; ++k)
        EXPECT_NE(char_field(k, "character_type"), value("inp", "character_type", "letter")) << c.text << " " << k;
    }
  }
}

TEST_F(FrenchAmounts, TelephoneNumbersNeedTheNorthAmericanStyleInFrance) {
  if (const std::string m = rules_not_built({"end_of_word"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  Reading got = read("convert_fren_phone_number", "(514) 555-1234", 1, -1);
  EXPECT_EQ(got.rc, kRefused);
  EXPECT_EQ(got.text, std::string("(514) 555-1234") + kEnd);
  // A local part of letters is left to the word readers: the reading
  // ends before its first group.
  const struct {
    const char* text;
    int32_t rc;
    int end_at = -1;  // the characters the reading ends after; -1 the text's end
  } cases[] = {
      {"(514) 555-1234", kRead}, {"(514)555-1234", kRead},   {"514 555-1234", kRead},
      {"1-800-555-1234", kRead}, {"800-555-1234", kRead},    {"555-1234", kRead},
      {"1-800-FLO-WERS", kRead, 6}, {"800-FLO-WERS", kRefused}, {"555-1234-56", kRefused},
      {"555-12345", kRefused},   {"555-1234x", kRefused},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    set_global("na_phone_style", 1);
    insert_text(ptr("chart_start"), ptr("input_sentinel"), c.text);
    const uint32_t text_end =
        mark_after("inp", c.end_at < 0 ? static_cast<int>(std::string(c.text).size()) : c.end_at);
    testing::internal::CaptureStderr();
    const int32_t rc =
        run("convert_fren_phone_number", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1)));
    log_ = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, c.rc) << c.text << "\n" << log_;
    if (c.rc == kRead) {
      EXPECT_EQ(cell_mark(1), text_end) << c.text;
      EXPECT_EQ(global("number_kind"), global("num_phone")) << c.text;
      EXPECT_EQ(global("spell_mode"), global("spell_off")) << c.text;
    } else {
      EXPECT_EQ(letters(), std::string(c.text) + kEnd);
    }
  }
}

TEST_F(FrenchAmounts, TheHooksDoNothingInAnotherLanguage) {
  if (const std::string m = rules_not_built({"end_of_word", "mark_non_letter"}); !m.empty()) GTEST_SKIP() << "not built yet: " << m;
  for (const char* rule : {"monetary_exp", "convert_phone_number", "convert_monetary_exp"}) {
    TearDown();
    SetUp();
    set_global("language", static_cast<int16_t>(global("lang_french") + 1));
    insert_text(ptr("chart_start"), ptr("input_sentinel"), "25 " AMOUNTS_TEST_EURO);
    const uint32_t token_end = mark_after("inp", 2);
    const int32_t rc = std::string(rule) == "convert_monetary_exp"
                           ? run(rule, ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, token_end), short_cell(2, 0),
                                 short_cell(3, 0))
                           : run(rule, ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, token_end));
    EXPECT_EQ(rc, kRead) << rule;
    EXPECT_EQ(cell_mark(1), token_end) << rule;
    EXPECT_EQ(letters(), "25 " AMOUNTS_TEST_EURO + std::string(kEnd)) << rule;
  }
  // In French they are the French readers.
  EXPECT_TRUE(read("convert_monetary_exp", "25 " AMOUNTS_TEST_EURO, 2, 4, {0, 0}).end_as_expected) << log_;
  EXPECT_TRUE(read("monetary_exp", "EUR 25", 3, 6, {}, 3).end_as_expected) << log_;
  EXPECT_EQ(read("convert_phone_number", "(514) 555-1234", 1, -1).rc, kRefused);
}

// The readings a user sees for written amounts, dates and times: the
// text's first sentence through the sentence loop, its letter runs as the
// words. A row whose reading needs a rule not built yet is reported as
// skipped, with the rules' names, and not compared.
TEST_F(FrenchAmounts, WrittenFormsReadAsTheUserHearsThem) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Le 14/07/1789.", "le quatorze juillet mille sept cent quatre-vingt-neuf"},
      {"Le 1.1.1999.", "le premier janvier mille neuf cent quatre-vingt-dix-neuf"},
      {"Vers 14h30.", "vers quatorze heures et demie"},
      {"Vers 1h.", "vers une heure"},
      {"Vers 21h.", "vers vingt et une heures"},
      {"Record en 4 h 32' 15\" et 2h10'.",
       "record en quatre heures trente-deux minutes quinze secondes et deux heures dix minutes"},
      // A minute or a second written with its zero is read as its number,
      // one in the singular (zéro cinq minutes, zéro une minutes was said).
      {"En 1 h 05' puis 2h01'09\" et 3'01\".",
       "en une heure cinq minutes puis deux heures une minute neuf secondes et trois minutes une seconde"},
      // A swim's seconds and hundredths about the seconds' mark (pouces
      // was said; after the minutes the mark went unsaid).
      {"En 52\"30 puis 1'52\"30.",
       "en cinquante-deux secondes trente puis une minute cinquante-deux secondes trente"},
      // After a parallax's or a separation's word the mark counts an
      // angle's seconds (pouces was said); a screen's stays the inch.
      {"Parallaxe 0,77\", s" AMOUNTS_TEST_E_ACUTE "paration de 2,5\", " AMOUNTS_TEST_E_ACUTE "cran de 27\".",
       "parallaxe z" AMOUNTS_TEST_E_ACUTE "ro virgule soixante-dix-sept seconde d'arc s" AMOUNTS_TEST_E_ACUTE
       "paration de deux virgule cinq secondes d'arc " AMOUNTS_TEST_E_ACUTE "cran de vingt-sept pouces"},
      // One of them, or one written with its zero, is feminine (un seconde
      // was said); zero counts a minute or a second in the singular.
      {"Diam\xe8" "tre apparent 1\" et 00'.", "diam\xe8" "tre apparent une seconde d' arc et z" AMOUNTS_TEST_E_ACUTE
       "ro minute"},
      // A chart's position, its minutes with decimals and the west's W
      // (the mark went unsaid, newtons and watts were read).
      {"Zone 48\xb0" "21,5' N et 004\xb0" "30,2' W.",
       "zone quarante-huit degr" AMOUNTS_TEST_E_ACUTE "s vingt et un virgule cinq minutes nord et quatre degr"
       AMOUNTS_TEST_E_ACUTE "s trente virgule deux minutes ouest"},
      {"Parallaxe 01\", s" AMOUNTS_TEST_E_ACUTE "paration 00\".",
       "parallaxe une seconde d' arc s" AMOUNTS_TEST_E_ACUTE "paration z" AMOUNTS_TEST_E_ACUTE "ro seconde d' arc"},
      {"Pour 25 " AMOUNTS_TEST_EURO ".", "pour vingt-cinq euros"},
      {"Pour 12,50 " AMOUNTS_TEST_EURO ".", "pour douze euros cinquante"},
      {"Pour 1 " AMOUNTS_TEST_EURO ".", "pour un euro"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "the sentence loop is not built yet";
  std::string unbuilt;
  for (const auto& row : rows) {
    std::string said;
    const std::string words = sentence_words(row.text, &said, kWordMarks);
    if (said.find("not built yet") != std::string::npos) {
      unbuilt += std::string("\n") + row.text + ": " + said;
      continue;
    }
    EXPECT_EQ(words, row.words) << row.text;
  }
  if (!unbuilt.empty()) GTEST_SKIP() << "rules not built yet:" << unbuilt;
}

}  // namespace
}  // namespace amounts_test
