// The Finnish readers of money, dates, clock and result times and
// fractions, each run on a small input: whether the text is taken, where
// the reading stops, and the words the reader itself places (the number
// words between them are the number readers', and their case endings the
// case rules'; a row that needs them waits for them). A refused text is
// left exactly as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/letter_runs.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phrase_chart.h"

namespace fifi_amounts_test {
namespace {

using Finnish = program_test::Of<0x90000>;
using program_test::kRead;
using program_test::kRefused;

// Windows-1252 spellings of the characters the tests use.
#define FIFI_EURO "\x80"
#define FIFI_HALF "\xbd"
#define FIFI_QUARTER "\xbc"
#define FIFI_THREE_QUARTERS "\xbe"


class FinnishAmounts : public program_test::ProgramOf<Finnish> {
 protected:
  // A fresh input holding the text; the blank-separated words before
  // character `words_up_to` laid as word tokens, as the word builder
  // leaves the words before a token.
  void lay(const std::string& text, int words_up_to = 0) {
    TearDown();
    SetUp();
    set_ptr("sent_begin", ptr("left_end"));
    insert_text(ptr("left_end"), ptr("input_end"), text.c_str());
    for (int k = 0, at = 0; at <= words_up_to && at < static_cast<int>(text.size()); ++at)
      if (at == words_up_to || text[static_cast<std::size_t>(at)] == ' ') {
        if (at > k) insert_word(mark_after("inp", k), mark_after("inp", at));
        k = at + 1;
      }
  }
  // Runs a two-mark reader on the laid text from the mark after `from`
  // characters to the one after `to`, with 16-bit arguments after them.
  int32_t run_on(const char* rule, int from, int to, std::vector<int16_t> extra = {}) {
    const uint32_t a = ptr_cell(0, mark_after("inp", from)), b = ptr_cell(1, mark_after("inp", to));
    testing::internal::CaptureStderr();
    int32_t rc = 0;
    if (extra.empty())
      rc = run(rule, a, b);
    else
      rc = run(rule, a, b, short_cell(2, extra[0]), short_cell(3, extra.size() > 1 ? extra[1] : 0));
    said_ = testing::internal::GetCapturedStderr() + log();
    return rc;
  }
  uint32_t cell_mark(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  // The input's characters as a text, without the end mark.
  std::string text() const {
    std::string t = letters();
    return t.size() >= 1 ? t.substr(0, t.size() - 1) : t;
  }
  // The characters right of the mark in cell i, without the end mark.
  std::string after_cell(int i) const {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("inp");
    const rvm_stream_decl& d = streams()[sn];
    std::string out;
    uint32_t x = cell_mark(i);
    for (int k = 0; x != 0 && k < 1000; ++k) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)];
      x = rvm::tok_right(n);
    }
    return out.size() >= 1 ? out.substr(0, out.size() - 1) : out;
  }
  // The text's words (runs of letters; the joint between a number's parts
  // and a digit split them too).
  std::string words() const { return program_test::letter_runs(text()); }
  // The text's words begin with these stems, in order: the case rules may
  // have given them an ending.
  bool stems_in_order(const std::string& stems) const {
    std::istringstream have(words()), want(stems);
    std::string h, w;
    while (want >> w) {
      bool found = false;
      while (!found && have >> h) found = h.compare(0, w.size(), w) == 0;
      if (!found) return false;
    }
    return true;
  }
  bool has_stem(const std::string& stem) const {
    std::istringstream have(words());
    for (std::string h; have >> h;)
      if (h.compare(0, stem.size(), stem) == 0) return true;
    return false;
  }
  // The words with the joints between a number's parts left out: the
  // number as it is written.
  std::string joined_words() const {
    std::string t;
    for (const char ch : text())
      if (ch != '\'') t += ch;
    return program_test::letter_runs(t);
  }
  // The rules the last run reached that are not built yet, besides the
  // letters stage's readers of written endings and of a word's case: a
  // whole reading reaches no other.
  std::string unbuilt_but_endings() const {
    std::istringstream lines(said_);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
      const auto at = line.find("the rule ");
      if (at == std::string::npos || line.find("not built yet") == std::string::npos) continue;
      const std::string rule = line.substr(at + 9, line.find(' ', at + 9) - at - 9);
      if (rule != "has_case_ending" && rule != "get_case") out += rule + " ";
    }
    return out;
  }
  std::string said_;
};

// ---------------------------------------------------------------------------
// Money.

TEST_F(FinnishAmounts, AnAmountIsMoneyOnlyWithItsCurrencySign) {
  const struct {
    const char* text;
    int32_t rc;
    const char* rest;  // what follows the money expression
  } rows[] = {
      {"25 " FIFI_EURO " x", kRead, " x"},
      {"3,50 " FIFI_EURO " x", kRead, " x"},
      {"10,- " FIFI_EURO " x", kRead, " x"},
      {"10,-- " FIFI_EURO " x", kRead, " x"},
      {"-5 " FIFI_EURO " x", kRead, " x"},
      {"10 EUR x", kRead, " x"},
      // Groups of three after a blank, after a point or after nothing; a
      // run of digits of any length.
      {"1 000 000 " FIFI_EURO " x", kRead, " x"},
      {"1.000.000 " FIFI_EURO " x", kRead, " x"},
      {"1000000 " FIFI_EURO " x", kRead, " x"},
      {"123456789012 " FIFI_EURO " x", kRead, " x"},
      // No sign; the two groupings mixed; a group of two after a blank;
      // one decimal or three; a point and a digit after the number (a date,
      // a clock time).
      {"25 x", kRefused, ""},
      {"1 000.000 " FIFI_EURO " x", kRefused, ""},
      {"1.000 000 " FIFI_EURO " x", kRefused, ""},
      {"12 34 " FIFI_EURO " x", kRefused, ""},
      {"2,5 " FIFI_EURO " x", kRefused, ""},
      {"3,505 " FIFI_EURO " x", kRefused, ""},
      {"13.45 " FIFI_EURO " x", kRefused, ""},
      {"1.5.2024 x", kRefused, ""},
      // The amount ends a word: the sign written against it is no word
      // end.
      {"25" FIFI_EURO " x", kRefused, ""},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run_on("convert_fin_monetary_exp", 0, 0, {0, 0}), row.rc) << row.text << said_;
    if (row.rc == kRead) {
      EXPECT_EQ(after_cell(1), row.rest) << row.text;
      EXPECT_EQ(global("token_kind"), global("token_kind_number")) << row.text;
    } else {
      EXPECT_EQ(text(), row.text) << "the characters stay";
    }
  }
}

TEST_F(FinnishAmounts, TheUnitAndSubunitWordsFollowWhatTheAmountCarries) {
  const struct {
    const char* text;
    const char* stems;   // the words the money rules place, in order
    const char* absent;  // a word they must not place
  } rows[] = {
      {"25 " FIFI_EURO, "euro", "sentti"},
      {"3,50 " FIFI_EURO, "euro sentti", "nolla"},
      // Decimals that carry no sub-units.
      {"10,00 " FIFI_EURO, "euro", "sentti"},
      {"10,- " FIFI_EURO, "euro", "sentti"},
      {"10,-- " FIFI_EURO, "euro", "sentti"},
      // Zero units: said only when no sub-units follow.
      {"0,50 " FIFI_EURO, "sentti", "euro"},
      {"0,00 " FIFI_EURO, "nolla euro", "sentti"},
      {"0,- " FIFI_EURO, "nolla euro", "sentti"},
      {"0 " FIFI_EURO, "nolla euro", "sentti"},
      {"-5 " FIFI_EURO, "miinus euro", "sentti"},
      // The code after the amount goes, its unit word stays.
      {"10 EUR", "euro", "EUR"},
  };
  for (const auto& row : rows) {
    lay(row.text);
    ASSERT_EQ(run_on("convert_fin_monetary_exp", 0, 0, {0, 0}), kRead) << row.text << said_;
    EXPECT_TRUE(stems_in_order(row.stems)) << row.text << ": " << text();
    EXPECT_FALSE(has_stem(row.absent)) << row.text << ": " << text();
    EXPECT_EQ(text().find(FIFI_EURO), std::string::npos) << "the sign is read: " << text();
  }
}

TEST_F(FinnishAmounts, TheCodeBeforeTheAmountNeedsABlankAfterIt) {
  const struct {
    const char* text;
    int32_t rc;
  } rows[] = {
      {"EUR 10 x", kRead},   {"EUR   10 x", kRead}, {"EUR10 x", kRefused},
      {"EURO 10 x", kRefused}, {"EUR x", kRefused},   {"USD 10 x", kRefused},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run_on("monetary_exp", 0, 3), row.rc) << row.text << said_;
    if (row.rc == kRead) {
      // The code is said as the unit word after the amount, not spelled
      // before it.
      EXPECT_EQ(after_cell(0), text()) << row.text;
      EXPECT_EQ(after_cell(1), " x") << row.text;
      EXPECT_TRUE(stems_in_order("euro x")) << text();
      EXPECT_EQ(text().find("EUR"), std::string::npos) << text();
    } else {
      EXPECT_EQ(text(), row.text);
    }
  }
  // Another language in force: nothing is read, and the letter reader goes
  // on.
  lay("EUR 10 x");
  set_global("current_language", global("english_language"));
  EXPECT_EQ(run_on("monetary_exp", 0, 3), kRead);
  EXPECT_EQ(text(), "EUR 10 x");
}

TEST_F(FinnishAmounts, ACountOfOneKeepsTheCurrencyWordNominative) {
  const int16_t nominative = global("nominative_case"), partitive = global("partitive_case");
  const int16_t elative = global("elative_case");
  const struct {
    const char* digits;
    int16_t number_case, word_case;
  } rows[] = {
      {"1", nominative, nominative}, {"01", nominative, nominative}, {"001", nominative, nominative},
      {"21", nominative, partitive}, {"10", nominative, partitive},  {"0", nominative, partitive},
      {"11", nominative, partitive}, {"1", elative, elative},        {"25", elative, elative},
  };
  for (const auto& row : rows) {
    lay(std::string(row.digits) + " x");
    const int n = static_cast<int>(std::string(row.digits).size());
    EXPECT_EQ(run_on("set_currency_word_case", 0, n, {row.number_case, -1}), kRead);
    EXPECT_EQ(cell_value(3), row.word_case) << row.digits << " " << row.number_case;
  }
}

TEST_F(FinnishAmounts, EachKindOfCurrencyHasItsWords) {
  const int16_t type_a = global("currency_type_a"), type_b = global("currency_type_b");
  EXPECT_EQ(type_a, 11);
  EXPECT_EQ(type_b, 7);
  const int16_t nominative = global("nominative_case"), weak = global("weak_grade"), strong = global("strong_grade");
  const struct {
    const char* rule;
    int16_t type, grade;
    const char* after;
  } rows[] = {
      {"add_fin_currency_units", type_a, weak, "5  euro x"},
      {"add_fin_currency_units", type_a, strong, "5  euro x"},
      {"add_fin_currency_units", type_b, 0, "5  euro x"},
      {"add_fin_currency_units", 3, 0, "5 x"},
      {"add_fin_subunits", type_a, 0, "5  sentti x"},
      {"add_fin_subunits", type_b, 0, "5  sentti x"},
      {"add_fin_subunits", 0, 0, "5 x"},
  };
  for (const auto& row : rows) {
    lay("5 x");
    const uint32_t at = ptr_cell(0, mark_after("inp", 1));
    EXPECT_EQ(run(row.rule, at, short_cell(1, row.type), short_cell(2, nominative), short_cell(3, row.grade)), kRead);
    EXPECT_EQ(text(), row.after) << row.rule << " " << row.type;
  }
}

TEST_F(FinnishAmounts, AnAmountIsReadInTheCaseItsCountAsks) {
  PV_WAITS_FOR("add_num_case", "convert_fin_double", "fin_digits", "convert_numbers", "set_num_root_grade");
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"1 " FIFI_EURO, "yksi euro"},
      {"25 " FIFI_EURO, "kaksikymment\xe4viisi euroa"},
      {"3,50 " FIFI_EURO, "kolme euroa viisikymment\xe4 sentti\xe4"},
      {"0,01 " FIFI_EURO, "yksi sentti"},
      {"1,01 " FIFI_EURO, "yksi euro yksi sentti"},
      {"10 EUR", "kymmenen euroa"},
      {"1 000 000 " FIFI_EURO, "miljoona euroa"},
      {"1.000.000 " FIFI_EURO, "miljoona euroa"},
      {"2000000 " FIFI_EURO, "kaksimiljoonaa euroa"},
      {"1 500 " FIFI_EURO, "tuhat viisisataa euroa"},
      {"1 000 000 000 000 000 000 " FIFI_EURO, nullptr},
      {"-5 " FIFI_EURO, "miinus viisi euroa"},
  };
  for (const auto& row : rows) {
    lay(row.text);
    ASSERT_EQ(run_on("convert_fin_monetary_exp", 0, 0, {0, 0}), kRead) << row.text << said_;
    // A number too long for its words is spelled: its reading is the
    // number readers' matter; the amount is read whole all the same.
    if (row.words != nullptr) {
      EXPECT_EQ(joined_words(), row.words) << row.text;
    EXPECT_EQ(unbuilt_but_endings(), "") << row.text;
    } else {
      EXPECT_TRUE(stems_in_order("euro")) << text();
    }
  }
  lay("EUR 10,50 x");
  ASSERT_EQ(run_on("monetary_exp", 0, 3), kRead) << said_;
  EXPECT_EQ(joined_words(), "kymmenen euroa viisikymment\xe4 sentti\xe4 x");
}

// Through the text stage: the decimal comma stays where the unit word was
// put in before it, and it is what parts that word from the number of the
// sub-units (erased, euroa and viisi were read as one word); the zeros a
// number reader leaves behind make no word.
TEST_F(FinnishAmounts, AnAmountInASentenceIsReadAsWholeWords) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Se maksaa 12,50 EUR.", "se maksaa kaksi toista euroa viisi kymment\xe4 sentti\xe4"},
      {"Se maksaa EUR 12,50.", "se maksaa kaksi toista euroa viisi kymment\xe4 sentti\xe4"},
      {"Se maksaa 3,00 EUR.", "se maksaa kolme euroa"},
      {"Se maksaa 0,50 " FIFI_EURO " nyt.", "se maksaa viisi kymment\xe4 sentti\xe4 nyt"},
  };
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << said;
  }
}

// A thousand's k against the number is read as the amount written out (it
// was kaksikymmentÃ¤viisi koo), in the case its ending asks and with its
// currency; a capital K away from a currency (a screen's 4K), a k apart
// from its number or before more letters keeps its reading.
TEST_F(FinnishAmounts, AThousandsKIsReadAsTheAmount) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Palkka 25k, 1k tai 2,5k " FIFI_EURO ".",
       "palkka kaksi kymment\xe4viisi tuhatta tuhat tai kaksi tuhatta viisi sataa euroa"},
      {"Palkka 25k:lla ja 3K" FIFI_EURO ".",
       "palkka kahdella kymmenell\xe4viidell\xe4 tuhannella ja kolme tuhatta euroa"},
      {"Uusi 4K televisio, 5 k ja 5km.", "uusi nelj\xe4 koo televisio viisi koo ja viisi kilometri\xe4"},
  };
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << said;
  }
}

TEST_F(FinnishAmounts, ASignWithAWrittenCaseEndingIsNoMoney) {
  PV_WAITS_FOR("has_case_ending", "find_potential_case_ending", "is_case_ending");
  lay("25 " FIFI_EURO ":lla x");
  EXPECT_EQ(run_on("convert_fin_monetary_exp", 0, 0, {0, 0}), kRefused) << said_;
  EXPECT_EQ(text(), "25 " FIFI_EURO ":lla x");
}

// ---------------------------------------------------------------------------
// Dates.

TEST_F(FinnishAmounts, TheShapeOfADate) {
  const struct {
    const char* text;
    int32_t rc;
    int parts[6];  // day end, month start and end, year start, middle and end
  } rows[] = {
      {"1.5.2024 x", kRead, {1, 2, 3, 4, 6, 8}},
      {"01.05.2024 x", kRead, {2, 3, 5, 6, 8, 10}},
      {"31.12.99 x", kRead, {2, 3, 5, 6, 8, 8}},
      {"1.5.24.", kRead, {1, 2, 3, 4, 6, 6}},
      // No calendar: any digit after the first of a day or a month.
      {"39.19.2024 x", kRead, {2, 3, 5, 6, 8, 10}},
      // A day from four on has one digit; a month from two on too; a year
      // of three digits, or one that goes on in the word.
      {"45.5.2024 x", kRefused, {}},
      {"1.25.2024 x", kRefused, {}},
      {"1.5.202 x", kRefused, {}},
      {"1.5.20245 x", kRefused, {}},
      {"1.5.2024x", kRefused, {}},
      // No year: the word ends at the second point, which is the date's.
      // A month of two digits might be a clock's minutes at the sentence's
      // end (kello on 7.05.): a date when the sentence goes on after it,
      // or when its day is no hour (24 is one only at midnight).
      {"1.5. x", kRead, {1, 2, 3, 4, 4, 4}},
      {"1.5.", kRead, {1, 2, 3, 4, 4, 4}},
      {"24.12. x", kRead, {2, 3, 5, 6, 6, 6}},
      {"24.12. 2", kRead, {2, 3, 5, 6, 6, 6}},
      {"24.12.", kRead, {2, 3, 5, 6, 6, 6}},
      {"23.12.", kRefused, {}},
      {"24.00.", kRefused, {}},
      {"7.05. Nyt", kRefused, {}},
      // Opening the text before a word, a day of two digits is a receipt's.
      {"02.01. Lidl", kRead, {2, 3, 5, 6, 6, 6}},
      {"1.5.x", kRefused, {}},
      {"1.5 x", kRefused, {}},
      {"1,5,2024 x", kRefused, {}},
  };
  for (const auto& row : rows) {
    lay(row.text);
    const uint32_t start = ptr_cell(0, mark_after("inp", 0));
    for (int k = 1; k <= 6; ++k) ptr_cell(k, 0);
    testing::internal::CaptureStderr();
    const int32_t rc = run("is_fin_date", start, pvv::ref(cells_ + 8), pvv::ref(cells_ + 16), pvv::ref(cells_ + 24),
                           pvv::ref(cells_ + 32), pvv::ref(cells_ + 40), pvv::ref(cells_ + 48));
    said_ = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, row.rc) << row.text << said_;
    EXPECT_EQ(text(), row.text) << "the shape changes nothing";
    if (rc == kRead && row.rc == kRead) {
      for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(chars_before(k + 1), row.parts[k]) << row.text << " part " << k;
      }
    }
  }
}

TEST_F(FinnishAmounts, ARangeIsTwoDatesJoinedByAHyphen) {
  const struct {
    const char* text;
    const char* rest;
  } rows[] = {
      {"1.5.2024-5.5.2024 x", " x"},
      {"1.5.24-5.5.24 x", " x"},
      // No second date: the first alone.
      {"1.5.2024-5.5 x", "-5.5 x"},
      {"1.5.2024- x", "- x"},
      {"1.5. x", " x"},
      {"3.1.-5.1. x", " x"},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run_on("convert_fin_date", 0, 0), kRead) << row.text << said_;
    EXPECT_EQ(after_cell(1), row.rest) << row.text;
  }
  // The year written 00 is the year 2000.
  lay("1.5.00 x");
  EXPECT_EQ(run_on("convert_fin_date", 0, 0), kRead);
  EXPECT_TRUE(stems_in_order("kaksituhatta")) << text();
  EXPECT_EQ(after_cell(1), " x");
}

TEST_F(FinnishAmounts, ADateReadsItsDayAndMonthAsOrdinals) {
  PV_WAITS_FOR("convert_fin_1_or_2_digits", "convert_fin_double", "fin_digits", "fin_single_digits",
                     "add_num_case", "add_ordinal_ending", "convert_numbers");
  // A year read digit by digit has a blank after each digit's word.
  const bool blanks = rules_not_built({"insert_space"}).empty();
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"1.5.2024", "ensimm\xe4inen viidett\xe4 kaksituhatta kaksikymment\xe4nelj\xe4"},
      {"24.12.99", "kahdeskymmenesnelj\xe4s kahdettatoista yhdeks\xe4n yhdeks\xe4n"},
      {"1.5.2024-5.5.2024",
       "ensimm\xe4isest\xe4 viidett\xe4 kaksituhatta kaksikymment\xe4nelj\xe4 viidenteen viidett\xe4 "
       "kaksituhatta kaksikymment\xe4nelj\xe4"},
      // Without its year the date ends with the month (it was read kolme
      // piste ensimmÃ¤inen, the point as a word).
      {"3.1.", "kolmas ensimm\xe4ist\xe4"},
      {"3.1.-5.1.", "kolmannesta ensimm\xe4ist\xe4 viidenteen ensimm\xe4ist\xe4"},
  };
  for (const auto& row : rows) {
    if (!blanks && std::string(row.text) == "24.12.99") continue;
    lay(row.text);
    ASSERT_EQ(run_on("convert_fin_date", 0, 0), kRead) << row.text << said_;
    EXPECT_EQ(joined_words(), row.words) << row.text;
    EXPECT_EQ(unbuilt_but_endings(), "") << row.text;
  }
}

// ---------------------------------------------------------------------------
// Clock and result times.

TEST_F(FinnishAmounts, AClockTimeHasMinutesBelowSixty) {
  const struct {
    const char* text;
    int words_up_to;
    int from;
    int32_t rc;
    const char* rest;
    bool full_hour;  // the full hour's minutes are said
  } rows[] = {
      {"13.45 x", 0, 0, kRead, " x", false},
      {"9.05 x", 0, 0, kRead, " x", false},
      {"24.59 x", 0, 0, kRead, " x", false},
      {"13.00 x", 0, 0, kRead, " x", true},
      // After the clock word the full hour says no minutes.
      {"kello 13.00 x", 5, 6, kRead, " x", false},
      {"kellon 13.00 x", 6, 7, kRead, " x", true},
      {"13.60 x", 0, 0, kRefused, "", false},
      {"13.99 x", 0, 0, kRefused, "", false},
      {"13.4 x", 0, 0, kRefused, "", false},
      {"13.450 x", 0, 0, kRefused, "", false},
      // A colon for an hour of the day (00-23) with two digits, or after
      // the clock word; not with a colon group after it, but for a second
      // colon and seconds after two-digit hours (a log's time).
      {"13:45 x", 0, 0, kRead, " x", false},
      {"07:05 x", 0, 0, kRead, " x", false},
      {"kello 9:00 x", 5, 6, kRead, " x", false},
      {"9:30 x", 0, 0, kRefused, "", false},
      {"24:00 x", 0, 0, kRefused, "", false},
      {"13:45:10 x", 0, 0, kRead, " x", false},
      {"9:45:10 x", 0, 0, kRefused, "", false},
      {"13:45:60 x", 0, 0, kRefused, "", false},
      {"13:45:10:05 x", 0, 0, kRefused, "", false},
      {"13:60 x", 0, 0, kRefused, "", false},
      // Decimals after the minutes: a result time.
      {"1.23,45 x", 0, 0, kRefused, "", false},
      {"2.05,3 x", 0, 0, kRefused, "", false},
      {"13.45, x", 0, 0, kRead, ", x", false},
      {"135.45 x", 0, 0, kRefused, "", false},
      // Minutes and seconds before a pace's unit are no clock.
      {"12:45 min/km x", 0, 0, kRefused, "", false},
  };
  for (const auto& row : rows) {
    lay(row.text, row.words_up_to);
    EXPECT_EQ(run_on("convert_fin_time", row.from, row.from), row.rc) << row.text << said_;
    if (row.rc == kRead) {
      EXPECT_EQ(after_cell(1), row.rest) << row.text;
      EXPECT_EQ(program_test::holds_in_order(text(), "nolla nolla"), row.full_hour) << row.text << ": " << text();
      if (std::string(row.text).find("kello ") == 0) {
        EXPECT_EQ(text().find(".00"), std::string::npos) << "silent minutes go: " << text();
      }
    } else {
      EXPECT_EQ(text(), row.text);
    }
  }
}

TEST_F(FinnishAmounts, AResultTimeNamesTheUnitOfEachGroup) {
  const struct {
    const char* text;
    int32_t rc;
    const char* words;  // the units, with the partitive ending of a count
  } rows[] = {
      {"2.05,30 x", kRead, "minuuttia sekuntia sadasosasekuntia x"},
      {"12.34,5 x", kRead, "minuuttia sekuntia kymmenesosasekuntia x"},
      {"1.23 x", kRefused, nullptr},
      {"1.23,456 x", kRefused, nullptr},
      {"123.4,5 x", kRefused, nullptr},
      {"1,23.4 x", kRefused, nullptr},
      // A pace's minutes and seconds before its unit, seconds below sixty.
      {"5:32 min/km x", kRead, "minuuttia sekuntia kilometrill\xe4 x"},
      {"5:32 x", kRefused, nullptr},
      {"5:75 min/km x", kRefused, nullptr},
      {"5:32 min x", kRefused, nullptr},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run_on("convert_fin_sports_time", 0, 0), row.rc) << row.text << said_;
    if (row.rc == kRead) {
      EXPECT_TRUE(program_test::holds_in_order(text(), row.words)) << row.text << ": " << text();
      EXPECT_EQ(after_cell(1), " x") << row.text;
    } else {
      EXPECT_EQ(text(), row.text);
    }
  }
  // A group that is one (01 as well) is the word yksi, its unit in the
  // nominative: every word here is the reader's own.
  lay("01.1,1 x");
  ASSERT_EQ(run_on("convert_fin_sports_time", 0, 0), kRead) << said_;
  EXPECT_EQ(text(), "yksi minuutti.yksi sekunti,yksi kymmenesosasekunti x");
  EXPECT_EQ(after_cell(1), " x");
}

TEST_F(FinnishAmounts, TimesAreReadInFull) {
  PV_WAITS_FOR("convert_fin_1_or_2_digits", "convert_fin_double", "fin_digits", "add_num_case");
  const struct {
    const char* rule;
    const char* text;
    int words_up_to, from;
    const char* words;
  } rows[] = {
      {"convert_fin_time", "13.45 x", 0, 0, "kolmetoista nelj\xe4kymment\xe4viisi x"},
      {"convert_fin_time", "9.30 x", 0, 0, "yhdeks\xe4n kolmekymment\xe4 x"},
      {"convert_fin_time", "kello 13.00 x", 5, 6, "kello kolmetoista x"},
      {"convert_fin_time", "8.00 x", 0, 0, "kahdeksan nolla nolla x"},
      {"convert_fin_sports_time", "1.23,45 x", 0, 0,
       "yksi minuutti kaksikymment\xe4kolme sekuntia nelj\xe4kymment\xe4viisi sadasosasekuntia x"},
      {"convert_fin_sports_time", "12.01,5 x", 0, 0,
       "kaksitoista minuuttia yksi sekunti viisi kymmenesosasekuntia x"},
      // A runner's pace (the colon and the slash were named).
      {"convert_fin_sports_time", "5:32 min/km x", 0, 0,
       "viisi minuuttia kolmekymment\xe4kaksi sekuntia kilometrill\xe4 x"},
      {"convert_fin_sports_time", "4:01/km x", 0, 0, "nelj\xe4 minuuttia yksi sekunti kilometrill\xe4 x"},
  };
  for (const auto& row : rows) {
    lay(row.text, row.words_up_to);
    ASSERT_EQ(run_on(row.rule, row.from, row.from), kRead) << row.text << said_;
    EXPECT_EQ(joined_words(), row.words) << row.text;
    EXPECT_EQ(unbuilt_but_endings(), "") << row.text;
  }
}

// ---------------------------------------------------------------------------
// Fractions.

TEST_F(FinnishAmounts, AWrittenFractionHasADenominatorOtherThanZero) {
  const struct {
    const char* text;
    int32_t rc;
    const char* part;  // the part word, with the partitive ending of a count
  } rows[] = {
      {"3/4 x", kRead, "osaa"},
      {"1/4 x", kRead, "osa"},
      {"01/4 x", kRead, "osa"},
      {"7/10 x", kRead, "osaa"},
      {"3/0 x", kRefused, nullptr},
      {"3/00 x", kRefused, nullptr},
      // Nor is a lone one (odds of 12/1: ensimmäinen osa was said).
      {"12/1 x", kRefused, nullptr},
      {"3/1 x", kRefused, nullptr},
      {"3/ x", kRefused, nullptr},
      {"3 x", kRefused, nullptr},
      {"/4 x", kRefused, nullptr},
      // A year after the slash is a law's or a month's (they were
      // two-thousand-and-twentieths); one over a round hundred stays.
      {"45/2026 x", kRefused, nullptr},
      {"1/2020 x", kRefused, nullptr},
      {"1/2000 x", kRead, "osa"},
      {"7/1000 x", kRead, "osaa"},
      // A tyre's width and profile before its rim (the profile was
      // fifty-fifths).
      {"205/55 R16 x", kRefused, nullptr},
      {"205/55R16 x", kRefused, nullptr},
      {"225/45 ZR17 x", kRefused, nullptr},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run_on("is_fin_fraction", 0, 0), row.rc) << row.text << said_;
    if (row.rc == kRead) {
      EXPECT_TRUE(program_test::holds_in_order(text(), row.part)) << row.text << ": " << text();
      EXPECT_FALSE(program_test::holds_in_order(text(), std::string(row.part) + "a")) << row.text << ": " << text();
      EXPECT_EQ(text().find('/'), std::string::npos) << "the slash is read: " << text();
      EXPECT_EQ(after_cell(1), " x") << row.text;
    } else {
      EXPECT_EQ(text(), row.text);
    }
  }
}

TEST_F(FinnishAmounts, AFractionCharacterIsReadAsItsWrittenFraction) {
  const struct {
    const char* text;
    int32_t rc;
    const char* part;
  } rows[] = {
      {FIFI_HALF " x", kRead, "osa"},
      {FIFI_QUARTER " x", kRead, "osa"},
      {FIFI_THREE_QUARTERS " x", kRead, "osaa"},
      {"4 x", kRefused, nullptr},
      {"\xb9 x", kRefused, nullptr},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run_on("convert_fin_fraction_char", 0, 0), row.rc) << row.text << said_;
    if (row.rc == kRead) {
      EXPECT_TRUE(program_test::holds_in_order(text(), row.part)) << row.text << ": " << text();
      EXPECT_FALSE(program_test::holds_in_order(text(), std::string(row.part) + "a")) << row.text << ": " << text();
      EXPECT_EQ(text().find('/'), std::string::npos) << text();
      EXPECT_EQ(after_cell(1), " x") << row.text;
    } else {
      EXPECT_EQ(text(), row.text);
    }
  }
}

TEST_F(FinnishAmounts, AFractionIsACardinalAndAnOrdinalPart) {
  PV_WAITS_FOR("convert_numbers", "fin_digits", "add_num_case", "add_ordinal_ending", "set_num_root_grade",
                     "get_num_case_from_next_word");
  // A case ending written after the fraction, and the case of the word
  // after it, are read by the letters stage's rules.
  const bool endings = rules_not_built({"has_case_ending", "get_case"}).empty();
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"3/4", "kolme nelj\xe4sosaa"},
      {FIFI_THREE_QUARTERS, "kolme nelj\xe4sosaa"},
      {FIFI_QUARTER, "yksi nelj\xe4sosa"},
      {FIFI_HALF, "yksi kahdesosa"},
      {"3/2", "kolme kahdesosaa"},
      // The elative after it is the whole the fraction is a part of: the
      // count keeps its partitive (kolmasosa was read).
      {"2/3 matkasta", "kaksi kolmasosaa matkasta"},
      {"3/4:lla", "kolme nelj\xe4sosalla"},
      // A leaflet's frequencies: a thousand set apart by its blank is the
      // denominator (the first group alone was, ensimmäinen osa nolla...);
      // other groups after a fraction are an amount of their own.
      {"1/1 000", "yksi tuhannesosa"},
      {"1/10 000", "yksi kymmenestuhannesosa"},
      {"3/4 100", "kolme nelj\xe4sosaa"},
  };
  for (const auto& row : rows) {
    if (!endings && std::string(row.text).find_first_of(": ") != std::string::npos) continue;
    lay(row.text);
    ASSERT_EQ(run_on(std::string(row.text).find('/') != std::string::npos ? "is_fin_fraction"
                                                                          : "convert_fin_fraction_char",
                     0, 0),
              kRead)
        << row.text << said_;
    EXPECT_EQ(joined_words(), row.words) << row.text;
    EXPECT_EQ(unbuilt_but_endings(), "") << row.text;
  }
}

// Through the sentence loop: a fraction that ends the text ends where the
// text read and the sentence end, and its part word, put in behind the
// denominator, is read in the sentence as it is before a full stop (it
// fell outside the sentence and was lost; after a fraction character the
// word builder then raised a rule error).
using FractionSentences = frfr61_test::PhraseSentencesOf<Finnish>;

TEST_F(FractionSentences, AFractionAtTheTextsEndKeepsItsPartWord) {
  const struct {
    const char* text;
    const char* phrases;
  } rows[] = {
      {"Se on 3/4", "[s e o n k o l m e n e l j \xe4 s ' o s a a] ./H/l/lb"},
      {"Se on 3/4 ", "[s e o n k o l m e n e l j \xe4 s ' o s a a] ./H/l/lb"},
      {"Se on 3/4.", "[s e o n k o l m e n e l j \xe4 s ' o s a a] ./H/l/lb"},
      {FIFI_HALF, "[y k s i k a h d e s ' o s a] ./H/l/lb"},
      {"Se on " FIFI_THREE_QUARTERS, "[s e o n k o l m e n e l j \xe4 s ' o s a a] ./H/l/lb"},
      {"Se on " FIFI_THREE_QUARTERS ".", "[s e o n k o l m e n e l j \xe4 s ' o s a a] ./H/l/lb"},
      {"1" FIFI_QUARTER, "[y k s i j a y k s i n e l j \xe4 s ' o s a] ./H/l/lb"},
      {FIFI_HALF " " FIFI_HALF, "[y k s i k a h d e s ' o s a y k s i k a h d e s ' o s a] ./H/l/lb"},
  };
  for (const auto& row : rows) EXPECT_EQ(phrases_of(row.text), row.phrases) << row.text;
}

}  // namespace
}  // namespace fifi_amounts_test
