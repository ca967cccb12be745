// The Portuguese readers of ordinals, Roman numerals, clock times, dates,
// money and number ranges, each run on a small input: whether the text is
// taken, how far the reading goes, and the words the reader itself
// places (the number words between them are the number readers', checked
// by their own tests; a row that needs them waits for them). A refused
// text is left exactly as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/letter_runs.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace amounts_test {
namespace {

using Portuguese = program_test::Of<0x70000>;
using program_test::kEnd;
using program_test::kRead;
using program_test::kRefused;

// Windows-1252 spellings of the characters the tests use.
#define PTBR_AMOUNTS_MASC "\xba"
#define PTBR_AMOUNTS_FEM "\xaa"
#define PTBR_AMOUNTS_DEGREE "\xb0"
#define PTBR_AMOUNTS_EURO "\x80"
#define PTBR_AMOUNTS_POUND "\xa3"

#define PTBR_AMOUNTS_NEEDS(...)                                                         \
  if (const std::string m = rules_not_built({__VA_ARGS__}); !m.empty()) GTEST_SKIP() << "waits for " << m

class PortugueseAmounts : public program_test::ProgramOf<Portuguese> {
 protected:
  // A fresh input holding the text, the sentence starting at the chart's
  // start; the blank-separated words before character `words_up_to` laid
  // as word tokens, as the word builder leaves the words before a token.
  void lay(const std::string& text, int words_up_to = 0) {
    TearDown();
    SetUp();
    set_ptr("sent_begin", ptr("left_end"));
    insert_text(ptr("left_end"), ptr("inp_end"), text.c_str());
    for (int k = 0, at = 0; at <= words_up_to && at < static_cast<int>(text.size()); ++at)
      if (at == words_up_to || text[static_cast<std::size_t>(at)] == ' ') {
        if (at > k) insert_word(mark_after("inp", k), mark_after("inp", at));
        k = at + 1;
      }
  }
  // Runs a reader on the laid text from the mark after `from` characters
  // to the one after `to` (16-bit arguments after them); the second
  // position's final mark in *end_at (characters of the text as laid).
  int32_t run_on(const char* rule, int from, int to, std::vector<int16_t> extra = {}) {
    const uint32_t a = ptr_cell(0, mark_after("inp", from)), b = ptr_cell(1, mark_after("inp", to));
    testing::internal::CaptureStderr();
    const int32_t rc = extra.empty() ? run(rule, a, b)
                                     : run(rule, a, b, short_cell(2, extra[0]), short_cell(3, extra.size() > 1 ? extra[1] : 0));
    said_ = testing::internal::GetCapturedStderr() + log();
    return rc;
  }
  uint32_t cell_mark(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  // The input's characters as a text, without the end mark.
  std::string text() const {
    std::string t = letters();
    return t.size() >= 1 ? t.substr(0, t.size() - 1) : t;
  }
  static bool holds(const std::string& text, const std::string& words) {
    return program_test::holds_in_order(text, words);
  }
  std::string said_;
};

// ---------------------------------------------------------------------------
// Ordinals written with digits.

TEST_F(PortugueseAmounts, TheMarkAfterTheDigitsMakesAnOrdinal) {
  const struct {
    const char* text;
    int digits;
    int32_t rc;
    int16_t gender;
    int ends;  // where the number's token ends: characters of the text
    const char* after = nullptr;  // the text after the rule; nullptr: unchanged
  } rows[] = {
      {"1" PTBR_AMOUNTS_MASC " lugar", 1, kRead, 1, 2},
      {"2" PTBR_AMOUNTS_FEM " vez", 1, kRead, 2, 2},
      {"21" PTBR_AMOUNTS_FEM ".", 2, kRead, 2, 3},
      // The degree sign typed for the mark: a word after it, or a period
      // closing it, which stays out of the number's token.
      {"3" PTBR_AMOUNTS_DEGREE " lugar", 1, kRead, 1, 2},
      {"3" PTBR_AMOUNTS_DEGREE ".", 1, kRead, 1, 2},
      // The period the orthography writes before the mark is the
      // ordinal's, not a decimal point ("3.º" once read três ponto ordinal
      // masculino); a period and then no mark, or a mark and then a
      // letter, is none.
      {"3." PTBR_AMOUNTS_MASC " lugar", 1, kRead, 1, 3},
      {"3." PTBR_AMOUNTS_FEM ".", 1, kRead, 2, 3},
      {"3.x", 1, kRefused, 0, 0},
      {"3." PTBR_AMOUNTS_MASC "x", 1, kRefused, 0, 0},
      // The plural's s closing the mark goes with it ("os 1ºs colocados"
      // read um ordinal masculino esse); the noun after the ordinal gives
      // its plural. An s that a word goes on after is no plural.
      {"1" PTBR_AMOUNTS_MASC "s lugares", 1, kRead, 1, 2, "1" PTBR_AMOUNTS_MASC " lugares"},
      {"3." PTBR_AMOUNTS_FEM "s.", 1, kRead, 2, 3, "3." PTBR_AMOUNTS_FEM "."},
      {"1" PTBR_AMOUNTS_MASC "so", 1, kRefused, 0, 0},
      // No end of word after the mark; temperatures; nothing after.
      {"1" PTBR_AMOUNTS_MASC "x", 1, kRefused, 0, 0},
      {"30" PTBR_AMOUNTS_DEGREE "C", 2, kRefused, 0, 0},
      {"86" PTBR_AMOUNTS_DEGREE "F", 2, kRefused, 0, 0},
      {"25" PTBR_AMOUNTS_DEGREE " Cel.", 2, kRefused, 0, 0},
      {"25" PTBR_AMOUNTS_DEGREE "  Cent\xedgrados", 2, kRefused, 0, 0},
      {"77" PTBR_AMOUNTS_DEGREE " Fahrenheit", 2, kRefused, 0, 0},
      {"3" PTBR_AMOUNTS_DEGREE, 1, kRefused, 0, 0},
      {"12 lugar", 2, kRefused, 0, 0},
  };
  PTBR_AMOUNTS_NEEDS("end_of_word");
  for (const auto& row : rows) {
    lay(row.text);
    set_global("number_kind", 0);
    set_global("gender", 0);
    set_ptr("ordinal_end", 0);
    EXPECT_EQ(run("identify_ordinal", ptr_cell(0, mark_after("inp", row.digits))), row.rc) << row.text << said_;
    EXPECT_EQ(text(), row.after == nullptr ? row.text : row.after) << "the characters stay";
    if (row.rc == kRead) {
      EXPECT_EQ(global("number_kind"), global("num_ordinal")) << row.text;
      EXPECT_EQ(global("gender"), row.gender) << row.text;
      EXPECT_EQ(ptr("ordinal_end"), mark_after("inp", row.ends)) << row.text;
      EXPECT_EQ(var_field("cur_word", "word", "reproc"), value("word", "reproc", "numbr")) << row.text;
    } else {
      EXPECT_EQ(global("number_kind"), 0) << row.text;
      EXPECT_EQ(global("gender"), 0) << row.text;
      EXPECT_EQ(ptr("ordinal_end"), 0u) << row.text;
    }
  }
  // A digit string the digit counter changed is no ordinal.
  lay("1" PTBR_AMOUNTS_MASC " lugar");
  set_global("digits_flag", 1);
  EXPECT_EQ(run("identify_ordinal", ptr_cell(0, mark_after("inp", 1))), kRefused);
}

TEST_F(PortugueseAmounts, OrdinalStemsOfFourToNine) {
  const char* stems[] = {"quart", "quint", "sext", "s\xe9tim", "oitav", "non"};
  for (int d = 4; d <= 9; ++d) {
    lay(std::to_string(d) + "x");
    EXPECT_EQ(run("insert_ordinal_stem", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))), kRead);
    EXPECT_EQ(text(), std::string(stems[d - 4]) + "x") << d;
  }
  // Any other character stays, and the rule still succeeds.
  for (const char* other : {"3x", "ax"}) {
    lay(other);
    EXPECT_EQ(run("insert_ordinal_stem", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))), kRead);
    EXPECT_EQ(text(), other);
  }
}

TEST_F(PortugueseAmounts, AfterAnOrdinalTheNumberEndsBehindItsMark) {
  lay("1" PTBR_AMOUNTS_MASC " lugar");
  const uint32_t digits_end = mark_after("inp", 1), mark_end = mark_after("inp", 2);
  set_ptr("ordinal_end", mark_end);
  const struct {
    int16_t kind;
    bool portuguese;
    uint32_t expected;
  } rows[] = {{global("num_ordinal"), true, mark_end}, {0, true, digits_end}, {global("num_ordinal"), false, digits_end}};
  for (const auto& row : rows) {
    set_global("number_kind", row.kind);
    set_global("current_language", row.portuguese ? global("lang_portuguese") : global("lang_english"));
    EXPECT_EQ(run("reset_enum_ptr", ptr_cell(0, digits_end)), kRead);
    EXPECT_EQ(cell_mark(0), row.expected) << row.kind << " " << row.portuguese;
  }
}

// ---------------------------------------------------------------------------
// Roman numerals.

TEST_F(PortugueseAmounts, NumeralsOfOneToTenBecomeOrdinalStems) {
  const struct {
    const char* numeral;
    const char* stem;
  } rows[] = {{"I", "primeir"}, {"II", "segund"}, {"III", "terceir"}, {"IV", "quart"}, {"V", "quint"},
              {"VI", "sext"},   {"VII", "s\xe9tim"}, {"VIII", "oitav"}, {"IX", "non"}, {"X", "d\xe9" "cim"}};
  for (const auto& row : rows) {
    const int n = static_cast<int>(std::string(row.numeral).size());
    lay(std::string(row.numeral) + " x");
    ASSERT_EQ(run_on("convert_roman_num_to_ordinal", 0, n), kRead) << row.numeral;
    EXPECT_EQ(text(), std::string(row.stem) + " x");
    EXPECT_EQ(var_field("cur_word", "word", "reproc"), value("word", "reproc", "roman"));
  }
  for (const char* other : {"IIII", "XI", "VX"}) {
    lay(std::string(other) + " x");
    EXPECT_EQ(run_on("convert_roman_num_to_ordinal", 0, static_cast<int>(std::string(other).size())), kRefused);
    EXPECT_EQ(text(), std::string(other) + " x");
  }
}

TEST_F(PortugueseAmounts, ANumeralIsReadByItsShapeAndItsContext) {
  PTBR_AMOUNTS_NEEDS("find_previous_word", "find_next_word", "end_of_word");
  const struct {
    const char* before;
    const char* numeral;
    const char* after;
    int32_t rc;
    const char* reading;  // the numeral's place in the text after the reading
  } rows[] = {
      {"Dom Pedro ", "II", "", kRead, "segund"},        // two letters: no context asked
      {"", "IV", "", kRead, "quart"},                   //
      {"", "IIII", "", kRefused, "IIII"},               // no numeral of the ten
      {"", "Iv", "", kRefused, "Iv"},                   // a small letter
      {"", "IL", "", kRefused, "IL"},                   // a letter no Portuguese numeral reads
      {"", "I", "", kRefused, "I"},                     // alone, opening the sentence
      {"Dom Pedro ", "I", "", kRead, "primeir"},        // after a name inside the sentence
      {"Pedro ", "I", "", kRefused, "I"},               // the name opens the sentence
      {"o s\xe9" "culo ", "V", "", kRead, "quint"},     // set 55 before
      {"cap. ", "X", "", kRead, "d\xe9" "cim"},         // set 55, its period aside
      {"a ", "I", " Guerra", kRead, "primeir"},         // set 56 after
      {"o ", "VI", " carro", kRefused, "VI"},           // an ordinary word around it
      {"a Empresa ", "X", " Ltda.", kRefused, "X"},     // a firm's name before its legal form
      {"o Banco ", "V", " LTDA", kRefused, "V"},        //
  };
  for (const auto& row : rows) {
    const std::string before = row.before;
    lay(before + row.numeral + row.after, static_cast<int>(before.size()));
    const int from = static_cast<int>(before.size()), to = from + static_cast<int>(std::string(row.numeral).size());
    EXPECT_EQ(run_on("convert_por_roman_num", from, to), row.rc) << before << row.numeral << row.after << said_;
    EXPECT_EQ(text(), before + row.reading + row.after);
  }
}

// Controls between the sentence's start and its first word (the settings
// a voice hands over ahead of the text) leave that word the first: "Banco
// X" after them is the letter, not the tenth. A phonetic block is a word.
TEST_F(PortugueseAmounts, ControlsBeforeTheFirstWordLeaveItTheSentencesFirst) {
  PTBR_AMOUNTS_NEEDS("find_previous_word", "find_next_word", "end_of_word");
  const struct {
    const char* before;
    bool opens;
  } cases[] = {
      {"Banco ", true},         {"`vv100 Banco ", true}, {"`vv100 `vs200 Banco ", true},
      {"o Banco ", false},      {"`[u] Banco ", false},  {"`vv100 o Banco ", false},
  };
  for (const auto& c : cases) {
    const std::string before = c.before;
    lay(before + "X", static_cast<int>(before.size()));
    const int from = static_cast<int>(before.size());
    EXPECT_EQ(run_on("convert_por_roman_num", from, from + 1), c.opens ? kRefused : kRead) << before << said_;
    EXPECT_EQ(text(), before + (c.opens ? "X" : "d\xe9" "cim")) << before;
  }
}

TEST_F(PortugueseAmounts, ANumeralFromTenUpIsACardinal) {
  PTBR_AMOUNTS_NEEDS("find_previous_word", "find_next_word", "end_of_word", "convert_roman_nums");
  lay("s\xe9" "culo XXI", 7);
  ASSERT_EQ(run_on("convert_por_roman_num", 7, 10), kRead) << said_;
  EXPECT_EQ(global("number_kind"), global("num_roman"));
  // The letters became the digits of 21, which the number readers read
  // as far as they are built (vinte e um).
  EXPECT_EQ(text().find("XXI"), std::string::npos) << text();
  EXPECT_TRUE(text().find("21") != std::string::npos || holds(text(), "vinte e")) << text();
  // The hook reads only while Portuguese is in force.
  lay("XXI");
  set_global("synth_mode", 1);
  EXPECT_EQ(run_on("convert_roman_num", 0, 3), kRead);
  EXPECT_EQ(text(), "XXI");
}

// ---------------------------------------------------------------------------
// Clock times and dates.

TEST_F(PortugueseAmounts, ClockTimes) {
  PTBR_AMOUNTS_NEEDS("end_of_word");
  const program_test::ReaderRow rows[] = {
      {"10:30 x", kRead, 5, "e meia"},       {"10h30 x", kRead, 5, "e meia"},
      {"10:45 x", kRead, 5, "e"},            {"10h45min x", kRead, 8, "e"},
      {"10:00 x", kRead, 5, "horas"},        {"10h x", kRead, 3, "horas"},
      {"9h x", kRead, 2, "horas"},           {"23:15h x", kRead, 6, "e"},
      {"10:30x", kRefused, 0, ""},           {"10:3 x", kRefused, 0, ""},
      {"35:00 x", kRefused, 0, ""},          {"10-30 x", kRefused, 0, ""},
  };
  for (const auto& row : rows) {
    lay(row.text);
    const uint32_t end = mark_after("inp", row.end);
    EXPECT_EQ(run_on("convert_por_time", 0, 0), row.rc) << row.text << said_;
    if (row.rc == kRefused) {
      EXPECT_EQ(text(), row.text);
      continue;
    }
    EXPECT_EQ(cell_mark(1), end) << row.text;
    EXPECT_TRUE(holds(text(), row.words)) << row.text << " -> " << text();
    // The marks are gone: no h, min or separator is read.
    for (const char* gone : {"h", "min", ":"})
      EXPECT_EQ(program_test::letter_runs(text(), ":").find(std::string(" ") + gone + " "), std::string::npos)
          << row.text << " -> " << text();
  }
}

// One hour is singular, every other hour plural: twenty-one too
// (vinte e uma horas), although its reading ends as one's does.
TEST_F(PortugueseAmounts, OnlyOneHourIsSingular) {
  PTBR_AMOUNTS_NEEDS("end_of_word");
  const struct {
    const char* text;
    bool one;
  } rows[] = {{"1:00 x", true}, {"1h x", true}, {"01h x", true}, {"21:00 x", false}, {"21h x", false}, {"11h x", false}};
  for (const auto& row : rows) {
    lay(row.text);
    ASSERT_EQ(run_on("convert_por_time", 0, 0), kRead) << row.text;
    EXPECT_EQ(holds(text(), "hora"), row.one) << text();
    EXPECT_EQ(holds(text(), "horas"), !row.one) << text();
  }
  // With the words for one and two built, one hour reads "uma hora".
  if (!rules_not_built({"char_name", "convert_double", "insert_1_2"}).empty()) return;
  lay("1h x");
  run_on("convert_por_time", 0, 0);
  EXPECT_TRUE(holds(text(), "uma hora")) << text();
}

TEST_F(PortugueseAmounts, NumericDatesSayTheMonthAsANumber) {
  PTBR_AMOUNTS_NEEDS("end_of_word");
  const program_test::ReaderRow rows[] = {
      {"01/05/2020 x", kRead, 10, "primeiro de de"}, {"1/5/20 x", kRead, 6, "primeiro de de"},
      {"1.5.2020 x", kRead, 8, "primeiro de de"},    {"15-12-2020 x", kRead, 10, "de de"},
      {"1/5-2020 x", kRefused, 0, ""},               {"1/5/2020x", kRefused, 0, ""},
      {"1/13/202 x", kRefused, 0, ""},
  };
  for (const auto& row : rows) {
    lay(row.text);
    const uint32_t end = mark_after("inp", row.end);
    EXPECT_EQ(run_on("convert_por_date", 0, 0), row.rc) << row.text << said_;
    if (row.rc == kRefused) {
      EXPECT_EQ(text(), row.text);
      continue;
    }
    EXPECT_EQ(global("number_kind"), global("number_mode_date"));
    EXPECT_EQ(cell_mark(1), end) << row.text;
    EXPECT_TRUE(holds(text(), row.words)) << row.text << " -> " << text();
    EXPECT_EQ(text().find_first_of("/.-"), std::string::npos) << text();
  }
}

// ---------------------------------------------------------------------------
// Money.

TEST_F(PortugueseAmounts, AmountsAfterTheirSign) {
  PTBR_AMOUNTS_NEEDS("end_of_word");
  const program_test::ReaderRow rows[] = {
      {"R$ 25,50 x", kRead, 8, "reais e centavos"},
      {"R$25,50 x", kRead, 7, "reais e centavos"},
      {"US$ 1,00 x", kRead, 8, "d\xf3lar"},
      {"US$ 2 x", kRead, 5, "d\xf3lares"},
      {"CR$ 5,00 x", kRead, 8, "cruzeiros"},
      {"Cr$ 1 x", kRead, 5, "cruzeiro"},
      {"CZ$ 5 x", kRead, 5, "cruzados"},
      {"R$ 1,01 x", kRead, 7, "real e centavo"},
      {"R$ 1.000 x", kRead, 8, "reais"},
      {"R$ 1 000 x", kRead, 8, "reais"},
      {"R$ -5 x", kRead, 5, "menos reais"},
      // Scale words after the amount: "de" before the unit after the
      // larger ones.
      {"R$ 3 mil x", kRead, 8, "mil reais"},
      {"R$ 2,5 milh\xf5" "es x", kRead, 14, "milh\xf5" "es de reais"},
      {"US$ 1 bilh\xe3o x", kRead, 12, "bilh\xe3o de d\xf3lares"},
      // More decimals than the subunits have: a tariff's decimal amount of
      // the units (the sign's letters were spelled).
      {"R$ 2,505 x", kRead, 8, "v\xedrgula reais"},
      {"R$ 0,65432 x", kRead, 10, "zero v\xedrgula reais"},
      // Not amounts: no $ after the sign's letters, letters after the
      // digits.
      {"R 25 x", kRefused, 0, ""},
      {"R$ 25x", kRefused, 0, ""},
      {"RS$ 25 x", kRefused, 0, ""},
  };
  for (const auto& row : rows) {
    lay(row.text);
    const int sign = std::string(row.text).find('$') == std::string::npos ? 1
                                                                           : static_cast<int>(std::string(row.text).find('$'));
    const uint32_t end = mark_after("inp", row.end);
    EXPECT_EQ(run_on("por_monetary_exp", 0, sign), row.rc) << row.text << said_;
    if (row.rc == kRefused) {
      EXPECT_EQ(text(), row.text);
      continue;
    }
    EXPECT_EQ(cell_mark(1), end) << row.text;
    EXPECT_TRUE(holds(text(), row.words)) << row.text << " -> " << text();
    EXPECT_EQ(global("token_type"), global("tok_number"));
    EXPECT_EQ(global("gender"), 0) << "the amount's gender is cleared after it";
    EXPECT_EQ(global("amount_is_one"), 0);
    // The sign is replaced by the reading: none of its letters is read.
    EXPECT_EQ(text().find('$'), std::string::npos) << text();
    EXPECT_NE(program_test::letter_runs(text()).substr(0, 2), std::string(row.text).substr(0, 2)) << text();
  }
}

TEST_F(PortugueseAmounts, NoUnitsOrNoSubunitsAreNotSaid) {
  PTBR_AMOUNTS_NEEDS("end_of_word");
  const struct {
    const char* text;
    const char* words;
    const char* not_said;
  } rows[] = {
      // No subunits: the units alone.
      {"R$ 25,00 x", "reais", "centavos"},
      // Zero units and no subunits: zero and the plural unit.
      {"R$ 0 x", "zero reais", "centavos"},
      {"R$ 0,00 x", "zero reais", "centavos"},
      // Zero units and some subunits: the subunits alone, with neither the
      // units' word nor "e", and the zero and the comma gone.
      {"R$ 0,50 x", "centavos", "reais"},
      {"R$ 0,01 x", "centavo", "reais"},
  };
  for (const auto& row : rows) {
    lay(row.text);
    ASSERT_EQ(run_on("por_monetary_exp", 0, 1), kRead) << row.text << said_;
    EXPECT_TRUE(holds(text(), row.words)) << row.text << " -> " << text();
    EXPECT_FALSE(holds(text(), row.not_said)) << row.text << " -> " << text();
  }
  // Groups written apart are read as one number, the unit after them all.
  lay("R$ 1 000 000 x");
  ASSERT_EQ(run_on("por_monetary_exp", 0, 1), kRead);
  EXPECT_GT(text().find(" de reais"), text().find_last_of("0123456789")) << text();
  EXPECT_NE(text().find(" de reais"), std::string::npos) << text();
  // However many groups are written apart (the gaps between them once
  // took the rule's cells one pair each, and the process ended).
  lay("R$ 1 000 000 000 000 000 000 000 000 000 000 000 x");
  ASSERT_EQ(run_on("por_monetary_exp", 0, 1), kRead);
  EXPECT_TRUE(holds(text(), "reais")) << text();
  EXPECT_EQ(text().find(" 000"), std::string::npos) << text();
  lay("R$ 0,50 x");
  run_on("por_monetary_exp", 0, 1);
  EXPECT_EQ(text().find("0,"), std::string::npos) << text();
  EXPECT_FALSE(holds(text(), "e centavos")) << text();
  EXPECT_FALSE(holds(text(), "centavos centavos")) << text();
}

TEST_F(PortugueseAmounts, ThePoundIsFeminine) {
  for (int16_t code = 1; code <= 13; ++code) {
    lay("x");
    set_global("gender", 9);
    EXPECT_EQ(run("assign_gender_to_currency", short_cell(0, code)), kRead);
    EXPECT_EQ(global("gender"), code == global("cur_4") ? global("gender_fem") : global("gender_masc")) << code;
  }
}

// Every code the money readers hand the unit rule has a unit word: the
// signs' four and the symbol reader's dollar, euro and pound. A code with
// none gets nothing, not even a plural ending or "de" read on their own.
TEST_F(PortugueseAmounts, EveryCurrencyCodeTheReadersUseHasAUnitWord) {
  const char* codes[] = {"cur_8", "cur_1", "cur_9", "cur_10", "dollar_sign_kind", "ck_other", "ck_sign"};
  for (const char* code : codes) {
    for (int16_t one : {0, 1}) {
      lay("dois milh\xf5" "es");
      set_global("amount_is_one", one);
      ASSERT_EQ(run("add_por_currency_units", ptr_cell(0, mark_after("inp", 12)), short_cell(1, global(code))), kRead);
      EXPECT_GT(program_test::letter_runs(text()).size(), std::string("dois milh\xf5" "es").size()) << code;
    }
  }
  for (int16_t none : {0, 2, 13}) {
    lay("dois milh\xf5" "es");
    set_global("num_digits", 7);
    ASSERT_EQ(run("add_por_currency_units", ptr_cell(0, mark_after("inp", 12)), short_cell(1, none)), kRead);
    EXPECT_EQ(text(), "dois milh\xf5" "es") << none;
  }
}

TEST_F(PortugueseAmounts, UnitWordsInNumberAndAfterAMillion) {
  const struct {
    const char* code;
    int16_t one;
    int16_t digits;
    const char* text;
  } rows[] = {
      {"cur_8", 1, 1, "dois milh\xf5" "es real"},          {"cur_8", 0, 1, "dois milh\xf5" "es reais"},
      {"cur_8", 0, 7, "dois milh\xf5" "es de reais"},      {"cur_1", 0, 7, "dois milh\xf5" "es de d\xf3lares"},
      {"cur_4", 0, 1, "dois milh\xf5" "es libras"},        {"cur_7", 1, 1, "dois milh\xf5" "es euro"},
  };
  for (const auto& row : rows) {
    lay("dois milh\xf5" "es");
    set_global("amount_is_one", row.one);
    set_global("num_digits", row.digits);
    ASSERT_EQ(run("add_por_currency_units", ptr_cell(0, mark_after("inp", 12)), short_cell(1, global(row.code))), kRead);
    EXPECT_EQ(program_test::letter_runs(text()), program_test::letter_runs(row.text)) << row.code;
  }
}

TEST_F(PortugueseAmounts, SubunitWords) {
  const struct {
    const char* code;
    int16_t one;
    int32_t rc;
    const char* words;
  } rows[] = {
      {"currency_code_8", 0, kRead, "x centavos"}, {"currency_code_8", 1, kRead, "x centavo"},
      {"por_currency_code_a", 0, kRead, "x centavos"}, {"por_currency_code_b", 1, kRead, "x centavo"},
      {"currency_code_7", 0, kRead, "x cents"},    {"currency_code_1", 1, kRead, "x cent"},
      {"cur_4", 0, kRefused, "x"},
  };
  for (const auto& row : rows) {
    lay("x");
    set_global("money_singular", row.one);
    EXPECT_EQ(run("add_por_subunits", ptr_cell(0, mark_after("inp", 1)), short_cell(1, global(row.code))), row.rc)
        << row.code;
    EXPECT_EQ(program_test::letter_runs(text()), row.words) << row.code;
  }
}

TEST_F(PortugueseAmounts, TheMoneyHooksReadOnlyWhilePortugueseIsInForce) {
  for (bool portuguese : {false, true}) {
    lay("R$ 25x");
    set_global("current_language", portuguese ? global("lang_portuguese") : global("lang_english"));
    EXPECT_EQ(run_on("monetary_exp", 0, 1), portuguese ? kRefused : kRead);
    EXPECT_EQ(text(), "R$ 25x");
    lay("25x");
    set_global("current_language", portuguese ? global("lang_portuguese") : global("lang_english"));
    EXPECT_EQ(run_on("convert_monetary_exp", 0, 0, {global("cur_8"), 0}), portuguese ? kRefused : kRead);
    EXPECT_EQ(text(), "25x");
  }
}

// ---------------------------------------------------------------------------
// The hyphen between two numbers.

TEST_F(PortugueseAmounts, AHyphenBetweenNumbersIsARangeByTheWordsAround) {
  PTBR_AMOUNTS_NEEDS("find_previous_word", "find_next_word", "end_of_word");
  const struct {
    const char* before;
    const char* after;
    bool range;
  } rows[] = {{"de ", "", true},       {"p\xe1ginas ", "", true}, {"", " anos", true},
              {"", " pessoas", true},  {"entre ", " casas", false}, {"", "", false},
              // Sections' numbers, as a doubled section sign reads (§§ 7-9).
              {"par\xe1grafos ", "", true},
              // Before a workout's repetitions, the seconds' s, a supply's volts,
              // a wind's knots or a game's players.
              {"", " repeti\xe7\xf5" "es", true}, {"", " s", true}, {"", " V", true}, {"", " n\xf3s", true},
              {"", " jogadores", true}, {"", " folhas", true}};
  for (const auto& row : rows) {
    const std::string before = row.before, text_laid = before + "10-20" + row.after;
    lay(text_laid, static_cast<int>(before.size()));
    set_global("hyphen_reading", 7);
    const int n = static_cast<int>(before.size());
    EXPECT_EQ(run("por_hyphen_between_nums", ptr_cell(0, mark_after("inp", n)), ptr_cell(1, mark_after("inp", n + 2)),
                  ptr_cell(2, mark_after("inp", n + 3)), ptr_cell(3, mark_after("inp", n + 5))),
              kRead)
        << text_laid;
    EXPECT_EQ(global("hyphen_reading"), row.range ? global("hyphen_reading_range") : 7) << text_laid;
  }
}

// ---------------------------------------------------------------------------
// Agreement with CLDR 41's Portuguese ordinals (Debian unicode-cldr-core,
// rbnf/pt.xml: spellout-ordinal-masculine and -feminine), spaces aside.

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/pt.xml";
// The figures as they stand, of 500 numbers in each gender: a test fails
// when one falls by more than a point (five numbers). The ordinals differ
// where the number readers' ordinal words part from CLDR's: the hundreds'
// ordinals are made from the cardinal's hundreds (setecentésimo, CLDR
// septingentésimo) and the thousands' multiplier from two up is an
// ordinal (sétimo milésimo, CLDR sete milésimo); under a hundred every
// reading agrees.
constexpr int kOrdinalsAgreeing[2] = {267, 267};

// Lower-cased, Windows-1252, without blanks: the reading's letters only.
std::string squeezed(const std::string& text) {
  std::string out;
  for (const char ch : program_test::letter_runs(text)) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == ' ') continue;
    out += (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7) ? static_cast<char>(b + 0x20) : ch;
  }
  return out;
}
TEST_F(PortugueseAmounts, OrdinalsAgreeWithCldr) {
  PTBR_AMOUNTS_NEEDS("convert_por_digits_to_words", "convert_digits", "get_number_info", "convert_por_single_digit",
                     "convert_por_double", "convert_por_hundreds", "insert_por_large_number", "end_of_word");
  std::ifstream file(kCldrRules);
  if (!file) GTEST_SKIP() << kCldrRules << " is not installed";
  std::stringstream xml;
  xml << file.rdbuf();
  const program_test::Rbnf cldr(xml.str(), true);
  ASSERT_EQ(squeezed(program_test::windows_1252(cldr.format(21, "spellout-ordinal-masculine"))), "vig\xe9simoprimeiro");
  // 500 numbers of one to four digits in turn (a fixed draw), each read
  // with either gender's mark.
  std::mt19937_64 draw(20261230);
  int agree[2] = {0, 0};
  constexpr int kNumbers = 500;
  std::vector<std::string> wrong;
  for (int k = 0; k < kNumbers; ++k) {
    const int digits = 1 + k % 4;
    uint64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    const uint64_t n = digits == 1 ? 1 + draw() % 9 : low + draw() % (9 * low);
    for (int g = 0; g < 2; ++g) {
      const std::string number = std::to_string(n);
      lay(number + (g == 0 ? PTBR_AMOUNTS_MASC : PTBR_AMOUNTS_FEM) + " x");
      run_on("convert_por_digits_to_words", 0, digits);
      std::string ours = squeezed(text());
      if (ours.size() >= 1 && ours.back() == 'x') ours.pop_back();
      const std::string theirs =
          squeezed(program_test::windows_1252(cldr.format(n, g == 0 ? "spellout-ordinal-masculine" : "spellout-ordinal-feminine")));
      if (ours == theirs)
        ++agree[g];
      else if (wrong.size() < 12)
        wrong.push_back(number + (g == 0 ? "o: " : "a: ") + ours + " / " + theirs);
    }
  }
  std::printf("CLDR 41 Portuguese ordinals: masculine %d of %d, feminine %d of %d agree\n", agree[0], kNumbers, agree[1],
              kNumbers);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_GE(agree[0], kOrdinalsAgreeing[0] - 5);
  EXPECT_GE(agree[1], kOrdinalsAgreeing[1] - 5);
}

// ---------------------------------------------------------------------------
// Through the sentence loop, as the user hears them.

TEST_F(PortugueseAmounts, WrittenFormsReadAsTheUserHearsThem) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"O 1" PTBR_AMOUNTS_MASC " lugar.", "o primeiro lugar"},
      {"A 2" PTBR_AMOUNTS_FEM " vez.", "a segunda vez"},
      // The third weekday is terça; the ordinal stays where feira is no
      // word of its own or the number is longer.
      {"Chega na 3" PTBR_AMOUNTS_FEM " feira.", "chega na ter\xe7" "a feira"},
      {"Chega na 3." PTBR_AMOUNTS_FEM "-feira.", "chega na ter\xe7" "a feira"},
      {"A 3" PTBR_AMOUNTS_FEM " feirante.", "a terceira feirante"},
      // So before another weekday's ordinal and a clock time, a timetable's
      // days (terceira was said); a school's grades stay ordinals.
      {"Aulas 3" PTBR_AMOUNTS_FEM " e 5" PTBR_AMOUNTS_FEM " \xe0s 19h, 3" PTBR_AMOUNTS_FEM " a 6" PTBR_AMOUNTS_FEM
       ", 18h45.",
       "aulas ter\xe7" "a e quinta \xe0s dezenove horas ter\xe7" "a a sexta dezoito e quarenta e cinco"},
      {"Da 3" PTBR_AMOUNTS_FEM " e 5" PTBR_AMOUNTS_FEM " s\xe9rie \xe0s vezes.",
       "da terceira e quinta s\xe9rie \xe0s vezes"},
      {"A 23" PTBR_AMOUNTS_FEM " feira.", "a vig\xe9sima terceira feira"},
      {"O 21" PTBR_AMOUNTS_MASC " lugar.", "o vig\xe9simo primeiro lugar"},
      // The leading one of a four-digit ordinal says nothing, as mil's.
      {"O 1000" PTBR_AMOUNTS_MASC " lugar.", "o mil\xe9simo lugar"},
      {"A 1001" PTBR_AMOUNTS_FEM " vez.", "a mil\xe9sima primeira vez"},
      // So does the lone one before a million's or a billion's ordinal.
      {"O 1.000.000" PTBR_AMOUNTS_MASC " cliente.", "o milion\xe9simo cliente"},
      {"O 1.000.000.000" PTBR_AMOUNTS_MASC " cliente.", "o bilion\xe9simo cliente"},
      {"O 21.000.000" PTBR_AMOUNTS_MASC " cliente.", "o vig\xe9simo primeiro milion\xe9simo cliente"},
      // Thousands parted by a point are an ordinal's; a comma before three
      // digits is the decimal comma (the digit counter made a thousands
      // point of it), and a number with decimals is no ordinal: its mark is
      // read by its name.
      {"O 1.500" PTBR_AMOUNTS_MASC " lugar.", "o mil\xe9simo quinhent\xe9simo lugar"},
      {"O 1,500" PTBR_AMOUNTS_MASC " lugar.", "o um v\xedrgula cinco zero zero ordinal masculino lugar"},
      // A period before the mark, and the number sign written with one.
      {"O 3." PTBR_AMOUNTS_MASC " km.", "o terceiro quil\xf4metro"},
      {"A 2." PTBR_AMOUNTS_FEM " vez.", "a segunda vez"},
      // A reference's edition: the period before the small ed. is the
      // ordinal's (3. ed. was cut after tr\xeas); a capital Ed. or another
      // word after the period leaves the number and its period as before.
      {"Livro, 21. ed. nova e 3. educa\xe7\xe3o.",
       "livro vig\xe9sima primeira edi\xe7\xe3o nova e tr\xeas educa\xe7\xe3o"},
      // So is the period before a printing's or a reprint's (the cardinal
      // and the letters tir were read).
      {"Livro, 5. tir., 2. reimpr., 2020.",
       "livro quinta tiragem segunda reimpress\xe3o dois mil e vinte"},
      // The capital Ed. before a number is the edition too (the building
      // was read); before a word it stays the building.
      {"Mem\xf3rias, Ed. 3, no Ed. Atl\xe2ntico.",
       "mem\xf3rias edi\xe7\xe3o tr\xeas no edif\xed" "cio atl\xe2ntico"},
      {"O n." PTBR_AMOUNTS_MASC " 5.", "o n\xfamero cinco"},
      // The plural's s after the mark.
      {"Os 1" PTBR_AMOUNTS_MASC "s colocados.", "os primeiros colocados"},
      {"As 2." PTBR_AMOUNTS_FEM "s s\xe9ries.", "as segundas s\xe9ries"},
      // With no noun after it the ordinal keeps its written plural (the s
      // was lost), and after the article of every such day the third is the
      // weekday (\xe0s terceira was said).
      {"Aulas \xe0s 3" PTBR_AMOUNTS_FEM "s e 5" PTBR_AMOUNTS_FEM "s, fechado \xe0s 2" PTBR_AMOUNTS_FEM "s.",
       "aulas \xe0s ter\xe7" "as e quintas fechado \xe0s segundas"},
      {"Em 3" PTBR_AMOUNTS_MASC "s e 4" PTBR_AMOUNTS_MASC "s lugares, a 3" PTBR_AMOUNTS_FEM " vez.",
       "em terceiros e quartos lugares a terceira vez"},
      // Every part of a longer ordinal so (d\xe9cimo was said).
      {"Foram os 10" PTBR_AMOUNTS_MASC "s e os 21" PTBR_AMOUNTS_MASC "s, e o 12" PTBR_AMOUNTS_MASC ".",
       "foram os d\xe9" "cimos e os vig\xe9simos primeiros e o d\xe9" "cimo segundo"},
      // The masculine mark typed for the degree sign.
      {"Faz 25" PTBR_AMOUNTS_MASC "C.", "faz vinte e cinco graus celsius"},
      // The degree sign is a rank's where a word or the period follows a
      // short number; after a long one that only the period closes, and
      // after a minus, it is a measure, counted as its word is.
      {"Ficou em 3" PTBR_AMOUNTS_DEGREE ".", "ficou em terceiro"},
      {"Fez o 1.000" PTBR_AMOUNTS_DEGREE " gol.", "fez o mil\xe9simo gol"},
      {"Chegou a 1.000.000" PTBR_AMOUNTS_DEGREE ".", "chegou a um milh\xe3o de graus"},
      {"Chegou a 1.500" PTBR_AMOUNTS_DEGREE ".", "chegou a mil e quinhentos graus"},
      {"Fez -2" PTBR_AMOUNTS_DEGREE " ontem.", "fez menos dois graus ontem"},
      // The minus is the word menos or the dash; the adverb of "pelo
      // menos", "ao menos" and a longer word ending so are no sign, and the
      // dash after pelo still is.
      {"Fez menos 2" PTBR_AMOUNTS_DEGREE " ontem.", "fez menos dois graus ontem"},
      {"Ficou pelo menos 3" PTBR_AMOUNTS_DEGREE " lugar.", "ficou pelo menos terceiro lugar"},
      {"Ao menos 2" PTBR_AMOUNTS_DEGREE " colocado.", "ao menos segundo colocado"},
      {"Os fen\xf4menos 3" PTBR_AMOUNTS_DEGREE " lugar.", "os fen\xf4menos terceiro lugar"},
      {"Fez pelo -3" PTBR_AMOUNTS_DEGREE " ontem.", "fez pelo menos tr\xeas graus ontem"},
      {"Fez pelo menos 3 graus.", "fez pelo menos tr\xeas graus"},
      {"Subiu 1,5" PTBR_AMOUNTS_DEGREE " ontem.", "subiu um v\xedrgula cinco graus ontem"},
      {"Um \xe2ngulo de 90 " PTBR_AMOUNTS_DEGREE ".", "um \xe2ngulo de noventa graus"},
      // After a heading's or an axis's word the sign is the degree's (rumo
      // 270\xb0 e was duzent\xe9simo septuag\xe9simo), before a word or a period too.
      {"Rumo 270" PTBR_AMOUNTS_DEGREE " e proa 5" PTBR_AMOUNTS_DEGREE ", eixo 180" PTBR_AMOUNTS_DEGREE ".",
       "rumo duzentos e setenta graus e proa cinco graus eixo cento e oitenta graus"},
      // So a few words after the heading's word (duzent\xe9simo septuag\xe9simo was
      // said).
      {"O rumo verdadeiro \xe9 270" PTBR_AMOUNTS_DEGREE " e a velocidade, 8 n\xf3s.",
       "o rumo verdadeiro \xe9 duzentos e setenta graus e a velocidade oito n\xf3s"},
      // A heading typed with the masculine mark is degrees as well, and so is
      // the mark after a number no ordinal took (ranks and ordinal masculino
      // were said); a rank keeps it.
      {"Rumo 180\xba e proa 045\xba, em 1\xba lugar.",
       "rumo cento e oitenta graus e proa zero quatro cinco graus em primeiro lugar"},
      // So after an angle's word and its de (quadrag\xe9simo quinto was said).
      {"O \xe2ngulo de 45" PTBR_AMOUNTS_DEGREE " tem seno, inclina\xe7\xe3o de 30" PTBR_AMOUNTS_DEGREE " no teto.",
       "o \xe2ngulo de quarenta e cinco graus tem seno inclina\xe7\xe3o de trinta graus no teto"},
      {"Subiu 1 " PTBR_AMOUNTS_DEGREE ".", "subiu um grau"},
      // A heading with its leading zero is said digit by digit, and its
      // degrees are still counted (it read grau).
      {"Rumo 045" PTBR_AMOUNTS_DEGREE " agora.", "rumo zero quatro cinco graus agora"},
      // One digit after its zero before the sign is counted, one in the
      // singular (zero um graus was said), and so is a rank's (the mark
      // was named after zero um).
      {"Fica a 01" PTBR_AMOUNTS_DEGREE "12' e 05" PTBR_AMOUNTS_DEGREE "C, em 01\xba lugar e na 02\xaa vaga.",
       "fica a um grau doze minutos e cinco graus celsius em primeiro lugar e na segunda vaga"},
      // A hemisphere's capital alone after the sign makes it the degrees (the
      // rank was said before the letter); another capital keeps the rank.
      {"Fica a 10" PTBR_AMOUNTS_DEGREE " N e 12" PTBR_AMOUNTS_DEGREE " S, turma do 3" PTBR_AMOUNTS_DEGREE " A.",
       "fica a dez graus norte e doze graus sul turma do terceiro a"},
      {"Chegou \xe0s 10:30.", "chegou \xe0s dez e meia"},
      {"Chegou \xe0s 10h45min.", "chegou \xe0s dez e quarenta e cinco"},
      // How long something took, after em, durante, a cada: its hours
      // named, and its minutes where their mark is written.
      {"Chegou em 2h30.", "chegou em duas horas e trinta"},
      {"Chegou em 2h30min.", "chegou em duas horas e trinta minutos"},
      {"Durou 1h01min e a cada 8h.", "durou uma hora e um minuto e a cada oito horas"},
      {"Venceu com 2h05min de prova.", "venceu com duas horas e cinco minutos de prova"},
      // After de, with a duration's noun a few words back (it read the
      // clock's quatro e meia); de alone keeps the clock.
      {"Dura\xe7\xe3o estimada de 4h30 e tempo de preparo de 1h15, sai de 8h30.",
       "dura\xe7\xe3o estimada de quatro horas e trinta e tempo de preparo de uma hora e quinze sai de oito e meia"},
      // So after a delay's, a wait's or a break's noun (it read the clock's uma
      // e vinte); a flight's time stays the clock.
      {"Atraso de 1h20, intervalo de 2h30 e o voo de 8h30.",
       "atraso de uma hora e vinte intervalo de duas horas e trinta e o voo de oito e meia"},
      // So before de and the noun (a film's 2h08 de dura\xe7\xe3o read the clock's
      // duas e oito); a clock before de and another word stays.
      {"Filme de 2h08 de dura\xe7\xe3o, 1h20 de atraso, \xe0s 19h15 de domingo.",
       "filme de duas horas e oito de dura\xe7\xe3o uma hora e vinte de atraso \xe0s dezenove e quinze de domingo"},
      // A second duration joined to the first by e or ou is one too (it read
      // the clock's uma e meia); after whole hours or a clock time it stays.
      {"Durou 1h45 e 1h30 ou 2h05min.", "durou uma hora e quarenta e cinco e uma hora e trinta ou duas horas e cinco "
       "minutos"},
      {"Das 14h e 15h30, \xe0s 10h15 e 11h30.", "das catorze horas e quinze e meia \xe0s dez e quinze e onze e meia"},
      {"Chegou \xe0s 14h30 ou em 14:30.", "chegou \xe0s catorze e meia ou em catorze e meia"},
      // Minutes and seconds before the minute's mark are a time taken or a
      // pace (5:30 min/km was cinco e meia minutos, 32:15 min named the colon).
      {"Ritmo de 5:30 min/km, 32:15 min e 1:01 min.",
       "ritmo de cinco minutos e trinta segundos por quil\xf4metro trinta e dois minutos e quinze segundos e um "
       "minuto e um segundo"},
      // So before a pace's slash and distance with no mark (the clock's
      // horas was said), and whole minutes say no seconds (zero segundos
      // was said); a clock before a span's slash stays one.
      {"Ritmo de 9:00/km, 4:15/km, 5:00 min/km e 10:30/dia.",
       "ritmo de nove minutos por quil\xf4metro quatro minutos e quinze segundos por quil\xf4metro cinco minutos por "
       "quil\xf4metro e dez e meia por dia"},
      // A pace by the mile: its minutes and seconds stay masculine before
      // the feminine milha (uma minuto was said), and mi after the slash is
      // the mile (its letters were read).
      {"Ritmo de 1:01/mi, 1:00/mi e 1:01 min/milha.",
       "ritmo de um minuto e um segundo por milha um minuto por milha e um minuto e um segundo por milha"},
      // A workout's repetitions after its sets (the hyphen was named).
      {"Fa\xe7" "a 4x10-12 agachamentos e descanse 60-90 s.",
       "fa\xe7" "a quatro por dez a doze agachamentos e descanse sessenta a noventa segundos"},
      // The hour's sign written apart after the time says nothing more.
      {"Joga \xe0s 16:00 h de domingo.", "joga \xe0s dezesseis horas de domingo"},
      {"Chega \xe0s 9:30 hs e sai.", "chega \xe0s nove e meia e sai"},
      {"Custa R$ 25,50.", "custa vinte e cinco reais e cinquenta centavos"},
      {"Custa US$ 1,00.", "custa um d\xf3lar"},
      {"Custa R$ 0,50.", "custa cinquenta centavos"},
      // An amount's leading one of four digits says nothing, as mil's
      // does anywhere; a one that ends a group stays.
      {"Custa R$ 1.000,00.", "custa mil reais"},
      {"Custa R$ 1.001,50.", "custa mil e um reais e cinquenta centavos"},
      {"Custa R$ 1500.", "custa mil e quinhentos reais"},
      // One sign before a range of amounts names the currency of both, and
      // its hyphen is the range's a (the hyphen went unsaid and the second
      // amount had no unit); letters after the hyphen are no amount.
      {"Fica entre R$ 1.500-2.000 por m\xeas.", "fica entre mil e quinhentos reais a dois mil reais por m\xeas"},
      {"Custa US$ 10-20 d\xf3lares.", "custa dez d\xf3lares a vinte d\xf3lares"},
      {"Custa R$ 1,50-2,50 cada.", "custa um real e cinquenta centavos a dois reais e cinquenta centavos cada"},
      {"Custa R$ 3 mil-5 mil.", "custa tr\xeas mil reais a cinco mil reais"},
      {"Custa R$ 10-abc.", "custa dez reais abc"},
      // So is a hyphen set apart by blanks (it was named).
      {"Pre\xe7o R$ 10 - 20 cada.", "pre\xe7o dez reais a vinte reais cada"},
      // A count of units after it is what the price buys: no range, the
      // hyphen a pause (it was um real a unidade).
      {"Leite R$ 8,99 - 1 un.", "leite oito reais e noventa e nove centavos uma unidade"},
      // After a draw's word the spaced hyphens part the numbers drawn, each
      // a pause (they were named h\xedfen).
      {"As dezenas 04 - 11 - 23 - 58 sa\xedram.",
       "as dezenas zero quatro onze vinte e tr\xeas cinquenta e oito sa\xedram"},
      // So do three numbers or more of two digits with no word before
      // (Mega-Sena 04 - 11 - 23): a range has two ends; two stay named,
      // an equation keeps its minus.
      {"Saiu 04 - 11 - 23 - 35 na Mega-Sena.", "saiu zero quatro onze vinte e tr\xeas trinta e cinco na mega sena"},
      {"Quina 04 - 11 e 10 - 5 - 3 = 2.",
       "quina zero quatro h\xed" "fen onze e dez menos cinco menos tr\xeas igual a dois"},
      // A minus before the money sign is the amount's (a statement's -R$
      // 89,90 lost it); a dash before a sign no amount follows is named.
      {"D\xe9" "bito de -R$ 89,90 e -US$ 3 hoje.", "d\xe9" "bito de menos oitenta e nove reais e noventa centavos e "
       "menos tr\xeas d\xf3lares hoje"},
      {"Texto -R$ nada.", "texto erre cifr\xe3o nada"},
      // A value's abbreviation before an amount keeps its sentence (cond. R$
      // 800 was cut at the period).
      {"Sala com cond. R$ 800 e aprox. R$ 5 hoje.",
       "sala com condom\xednio oitocentos reais e aproximadamente cinco reais hoje"},
      {"Custa R$ 21.000.", "custa vinte e um mil reais"},
      {"Custa " PTBR_AMOUNTS_EURO " 1.000.", "custa mil euros"},
      // The currency counted by a million's word is no more its gender.
      {"Custa \xa3 2.000.", "custa duas mil libras"},
      {"Custa \xa3 2.000.000.", "custa dois milh\xf5" "es de libras"},
      // The news' short forms of the million words are read as the words.
      {"Lucrou R$ 1,2 bi no ano.", "lucrou um v\xedrgula dois bilh\xe3o de reais no ano"},
      {"Captou R$ 300 mi.", "captou trezentos milh\xf5" "es de reais"},
      {"Deve US$ 2 tri.", "deve dois trilh\xf5" "es de d\xf3lares"},
      {"Custa R$ 3 bis.", "custa tr\xeas reais bis"},
      {"De 3-5 anos.", "de tr\xeas a cinco anos"},
      // A clock time before the hyphen opens a span of hours (the hyphen
      // was named); a later number's hyphen is not the time's.
      {"Abre das 9h-18h e 8:30-12:00.", "abre das nove horas a dezoito horas e oito e meia a doze horas"},
      // Set apart by blanks the hyphen between two times is the same span.
      {"Abre das 9h00 - 18h00 e 8:30 - 12:00.", "abre das nove horas a dezoito horas e oito e meia a doze horas"},
      {"\xc0s 9h a casa 12-14 abre.", "\xe0s nove horas a casa doze h\xed" "fen catorze abre"},
      // A dose's interval: the same number on both sides of the slash
      // after de; other numbers (read as a fraction standing alone) and a
      // date's second slash keep theirs.
      {"Tome 1 comp. de 8/8 h.", "tome um comprimido de oito em oito horas"},
      {"De 12/12h tome.", "de doze em doze horas tome"},
      {"De 6/8 h.", "de seis oitavos horas"},
      {"Em 8/8 fui.", "em oito oitavos fui"},
      // Without its de, before the hours it counts (a fraction was read, the
      // slash named); the de left out is not said.
      {"Tome 1 cp 6/6h e 8/8 horas.", "tome um comprimido seis em seis horas e oito em oito horas"},
      // A number opening with a zero is a date's (de 02/02 stopped the
      // program: its reader ran out of cells): a day and its month with no
      // year, two digits each, read de and the month's name (barra and the
      // digits one by one were said), as after the day's word (dia 5/3 was
      // cinco ter\xe7os); past the last day or month the slash stays.
      {"Vai de 02/02 a 15/02 hoje.", "vai de dois de fevereiro a quinze de fevereiro hoje"},
      {"Dia 5/3, no dia 1/5 e dia 21/04, n\xe3o dia 32/3.",
       "dia cinco de mar\xe7o no dia primeiro de maio e dia vinte e um de abril n\xe3o dia trinta e dois barra "
       "tr\xeas"},
      // A mark out of its scale after nota or avalia\xe7\xe3o: the slash
      // reads de (it was named); a date after nota keeps its reading.
      {"Nota 9/10 e avalia\xe7\xe3o 4/5 estrelas.", "nota nove de dez e avalia\xe7\xe3o quatro de cinco estrelas"},
      {"Hotel \xf3timo, nota 4,5/5 e 4,5/5.",
       "hotel \xf3timo nota quatro v\xedrgula cinco de cinco e quatro v\xedrgula cinco barra cinco"},
      {"Nota 9/10/2020.", "nota nove de dez de dois mil e vinte"},
      // A print's number in its run too (the slash was named).
      {"Gravura, tiragem 12/50, exemplar 3/10.", "gravura tiragem doze de cinquenta exemplar tr\xeas de dez"},
      // So is a vet's body condition score, after its word or its letters
      // (a fraction was read), and a coffee's strength (the slash was named).
      {"ECC 6/9, escore corporal 3/5, intensidade 8/10.",
       "\xe9 c\xea c\xea seis de nove escore corporal tr\xeas de cinco intensidade oito de dez"},
      // A release's number with two points after its word is no date (it
      // read dois de zero de quinze); elsewhere, or with slashes, a date.
      {"Vers\xe3o 2.0.15 e a atualiza\xe7\xe3o 3.2.15, em 3.2.15 e vers\xe3o de 3/2/15.",
       "vers\xe3o dois ponto zero ponto quinze e a atualiza\xe7\xe3o tr\xeas ponto dois ponto quinze em tr\xeas de "
       "dois de quinze e vers\xe3o de tr\xeas de dois de quinze"},
      // An act's number and its year after lei or decreto: the slash reads
      // de (it was named); a third part after a slash leaves it named.
      {"Lei n\xba 9.605/98 e Decreto 7.508/2011.",
       "lei n\xfamero nove mil seiscentos e cinco de noventa e oito e decreto sete mil quinhentos e oito de dois mil e "
       "onze"},
      {"Lei 9.605/98/2.", "lei nove mil seiscentos e cinco barra noventa e oito barra dois"},
      // So is a bill's after its letters (the slash was named).
      {"O PL 2630/2020 saiu.", "o p\xea ele dois mil seiscentos e trinta de dois mil e vinte saiu"},
      // A month and its year anywhere (the slash was named, the month's zero
      // said); no thirteenth month, and a year of another century, stays.
      {"Venc. 03/2028, v\xe1lido at\xe9 8/2030, em 13/2027 e 5/2150.",
       "vencimento tr\xeas de dois mil e vinte e oito v\xe1lido at\xe9 oito de dois mil e trinta em treze barra dois "
       "mil e vinte e sete e cinco barra dois mil cento e cinquenta"},
      // A third letter of its kind or its nº may stand between.
      {"O PLC 12/2026 e o PL n\xba 3/2025.",
       "o p\xea ele c\xea doze de dois mil e vinte e seis e o p\xea ele n\xfamero tr\xeas de dois mil e vinte e cinco"},
      // So are a notice's, a tender's and an amendment's, and an act's with
      // a second word of its name or its issuer before the number's sign
      // (the slash was named).
      {"Edital n\xba 45/2026, Lei Complementar n\xba 101/2000 e Portaria IBAMA n\xba 48/2007.",
       "edital n\xfamero quarenta e cinco de dois mil e vinte e seis lei complementar n\xfamero cento e um de "
       "dois mil e portaria ibama n\xfamero quarenta e oito de dois mil e sete"},
      {"A PEC 12/2026 e o Preg\xe3o Eletr\xf4nico n\xba 3/2026.",
       "a pec doze de dois mil e vinte e seis e o preg\xe3o eletr\xf4nico n\xfamero tr\xeas de dois mil e vinte e "
       "seis"},
      // A card's last four digits after final or the asterisk are dictated
      // (they were thousands); an amount after the card's word stays one.
      {"Cart\xe3o final 4321, CARTAO *1234 e no cart\xe3o 2000 reais.",
       "cart\xe3o final quatro tr\xeas dois um cartao asterisco um dois tr\xeas quatro e no cart\xe3o dois mil reais"},
      // A standard's year after its colon reads de (the colon was named);
      // without the standard's body the colon keeps its name.
      {"Conforme a NBR 5410:2004 e a ISO 9001:2015.",
       "conforme a ene b\xea erre cinco mil quatrocentos e dez de dois mil e quatro e a iso nove mil e um de dois mil "
       "e quinze"},
      {"Na vers\xe3o 5410:2004 hoje.", "na vers\xe3o cinco mil quatrocentos e dez dois pontos dois mil e quatro hoje"},
      // A device's two voltages before their unit: the slash reads ou (it
      // was named); before another word, or a fraction's digits, it stays.
      {"Ligue em (127/220 V), 110/220V ou 12/24 volts.",
       "ligue em cento e vinte e sete ou duzentos e vinte volts cento e dez ou duzentos e vinte volts ou doze ou "
       "vinte e quatro volts"},
      {"Fica na 127/220 Vila.", "fica na cento e vinte e sete barra duzentos e vinte vila"},
      // c/, s/ and p/ against a number are their words, as before a blank.
      {"Apto c/2 quartos e s/2 vagas.", "apartamento com dois quartos e sem duas vagas"},
      // After a work's medium s/ is what it is laid on (sem was said).
      {"\xd3leo s/ tela, aquarela s/ papel e caf\xe9 s/ a\xe7\xfa" "car.",
       "\xf3leo sobre tela aquarela sobre papel e caf\xe9 sem a\xe7\xfa" "car"},
      {"Mesa p/4 pessoas c/ vista.", "mesa para quatro pessoas com vista"},
      // After a price p/ is what it is asked by (para was said).
      {"Sala R$ 79 p/ pessoa, 50 reais p/ hora e presente p/ voc\xea.",
       "sala setenta e nove reais por pessoa cinquenta reais por hora e presente para voc\xea"},
      // Written against a number the p is that number's (a screen's lines:
      // para was said), its slash the frame rate's a; after a number and a
      // blank c/ is still com.
      {"Roda a 1440p/60 fps e casa 500 c/2 quartos.",
       "roda a mil quatrocentos e quarenta p\xea a sessenta quadros por segundo e casa quinhentos com dois "
       "quartos"},
      // So is a lens's aperture f/ (the slash was named); f elsewhere its letter.
      {"Lente f/1.8 e f/2, a letra f e e/f.", "lente efe um ponto oito e efe dois a letra efe e e barra efe"},
      // A time zone's offset against its name: the dash is the minus (GMT-3
      // was gê eme tê três); a road's code keeps its silent hyphen.
      {"Fuso GMT-3 e UTC-3, o GMT e a BR-116.",
       "fuso g\xea eme t\xea menos tr\xeas e u t\xea c\xea menos tr\xeas o g\xea eme t\xea e a b\xea erre "
       "cento e dezesseis"},
      // A car's power by its fuel's capital in brackets (the letter was
      // read as the word e); elsewhere the letter stays.
      {"Motor de 120 cv (E) e 116 CV (G), nota (E).",
       "motor de cento e vinte cavalos com etanol e cento e dezesseis cavalos com gasolina nota e"},
      // A battery's charge (mAh was read as a word).
      {"Bateria de 5000 mAh e 1 mAh.", "bateria de cinco mil miliamperes hora e um miliampere hora"},
      // Its ampere hours after a number only, alone the interjection; the
      // volts and ampere hours before a battery's amperes are a current's words.
      {"Ah, a bateria 12 V 60 Ah 500 A e 1 Ah.",
       "ah a bateria doze volts sessenta amperes hora quinhentos amperes e um ampere hora"},
      // A capacitor's farads (the prefix and the unit's letter were read
      // apart: micro efe).
      {"Capacitor de 47 \xb5" "F, 1 \xb5" "F, 100 nF e 22 pF.",
       "capacitor de quarenta e sete microfarads um microfarad cem nanofarads e vinte e dois picofarads"},
      // So with a u typed for the micro sign (its letters were read as a word).
      {"Capacitor 0,1 uF e 1 uF.", "capacitor zero v\xedrgula um microfarads e um microfarad"},
      // A lab result's micro units and nanograms, masculine as the gram
      // (micro u i, ene g\xea were said).
      {"TSH 2,5 \xb5" "UI/mL, T4 1,2 ng/dL, 1 ng, 1 \xb5" "g e 10 \xb5" "L.",
       "t\xea esse ag\xe1 dois v\xedrgula cinco microunidades internacionais por mililitro t\xea quatro um v\xedrgula "
       "dois nanogramas por decilitro um nanograma um micrograma e dez microlitros"},
      // A slash after a number or a unit before a micro unit is a rate's
      // (barra was said); a lone micro sign keeps the name.
      {"Plaquetas 250.000/\xb5" "L, 10 mg/\xb5" "L e 3/\xb5.",
       "plaquetas duzentos e cinquenta mil por microlitro dez miligramas por microlitro e tr\xeas barra micro"},
      // The slashed O before its number is the diameter's sign (the article o
      // was said); a name's letter keeps its vowel.
      {"Furo \xd8 8 mm no \xd8resund.", "furo di\xe2metro oito mil\xedmetros no oresund"},
      // The micrometre as the millimetre (micro eme was said).
      {"Filtro de 5 \xb5m e 1 \xb5m.", "filtro de cinco micr\xf4metros e um micr\xf4metro"},
      // Microvolts, microamperes and millivolts (micro v\xea was said).
      {"Sinal 3 \xb5V e 1 \xb5V, 2 \xb5" "A e 5 mV.",
       "sinal tr\xeas microvolts e um microvolt dois microamperes e cinco milivolts"},
      // A tyre's speed letter against its load index after the rim is the
      // letter (volts and watts were said); after a lone R the unit still.
      {"Pneus 205/55 R16 91V e 225/45 ZR17 94W, R 5 V.",
       "pneus duzentos e cinco barra cinquenta e cinco erre dezesseis noventa e um v\xea e duzentos e vinte e cinco "
       "barra quarenta e cinco z\xea erre dezessete noventa e quatro d\xe1" "blio erre cinco volts"},
      // A size glued before its rim is reached too, its R after the size's
      // number as after a Z; a refrigerant's comma parts its R from the
      // volts after it.
      {"Pneus 205/55R16 91V.", "pneus duzentos e cinco barra cinquenta e cinco erre dezesseis noventa e um v\xea"},
      {"Pneus 225/45ZR17 94W, g\xe1s R32, 220 V.",
       "pneus duzentos e vinte e cinco barra quarenta e cinco z\xea erre dezessete noventa e quatro d\xe1" "blio "
       "g\xe1s erre trinta e dois duzentos e vinte volts"},
      // The m after a span's hours is its minutes (metros was said); alone,
      // the metre.
      {"AR 00h 42m 44s e 1 h 1 m, mede 42m.",
       "ar zero horas quarenta e dois minutos quarenta e quatro segundos e uma hora um minuto mede quarenta e "
       "dois metros"},
      // A knitting pattern's rows.
      {"Tricote 26 carr. e 1 carr. apenas.", "tricote vinte e seis carreiras e uma carreira apenas"},
      // Before the number it marks, its period between, the row is one
      // (carreiras dois was said).
      {"Na carr. 2 e carr. 1, tricote 3 carr.", "na carreira dois e carreira um tricote tr\xeas carreiras"},
      // A crochet pattern's stitches after their count or cada (the letters
      // were spelled, and corr. was read as a word and cut the sentence).
      {"Use 1 pb em cada pt, 3 corr. e 12 pa em cada pb.",
       "use um ponto baixo em cada ponto tr\xeas correntinhas e doze pontos altos em cada ponto baixo"},
      // A date's year joins its last group with "e" as the number alone
      // does, and only where the number does.
      {"Em 3/1/2027 fui.", "em tr\xeas de um de dois mil e vinte e sete fui"},
      {"Em 3/1/2100 fui.", "em tr\xeas de um de dois mil e cem fui"},
      {"Em 3/1/1985 fui.", "em tr\xeas de um de mil novecentos e oitenta e cinco fui"},
      // A date written year first (its hyphens were named); no thirteenth month makes one.
      {"Em 2026-03-14, n\xe3o 2026-13-45.",
       "em catorze de tr\xeas de dois mil e vinte e seis n\xe3o dois mil e vinte e seis h\xed" "fen treze h\xed" "fen "
       "quarenta e cinco"},
      {"Em 2027 fui.", "em dois mil e vinte e sete fui"},
      // A year range before a verb: the noun past the verb counts neither
      // year, so both stay masculine.
      {"Entre 1990-1995 houve crise.",
       "entre mil novecentos e noventa a mil novecentos e noventa e cinco houve crise"},
      // A feminine noun whose ending reads masculine takes uma and duas,
      // in the plural too and where its letters are an infinitive's.
      {"Vi 1 mulher e 2 flores.", "vi uma mulher e duas flores"},
      {"Use 2 colheres.", "use duas colheres"},
      {"Foram 2 noites e 2 vers\xf5" "es.", "foram duas noites e duas vers\xf5" "es"},
      {"Tem 1 nuvem e 2 carros.", "tem uma nuvem e dois carros"},
      {"Tem 2 su\xedtes.", "tem duas su\xedtes"},
      {"Tomou 1 dose hoje.", "tomou uma dose hoje"},
      // A noun in -se loses only its s in the plural (the -es stripped
      // after its s left dos); the contraction dos still counts no noun.
      {"Tome 2 doses e leia 2 frases.", "tome duas doses e leia duas frases"},
      {"Foram 2 dos alunos.", "foram dois dos alunos"},
      // Past or more and or less the noun is the number's too; e mais is
      // something else.
      {"S\xe3o 2 ou mais casas.", "s\xe3o duas ou mais casas"},
      {"Com 2 ou menos pessoas.", "com duas ou menos pessoas"},
      // Also where the phrasing breaks between the number and its ou menos.
      {"S\xe3o 2 ou mais casas e 2 ou menos pessoas.", "s\xe3o duas ou mais casas e duas ou menos pessoas"},
      {"O 2 e mais nada.", "o dois e mais nada"},
      {"Aplique 2 dem\xe3os.", "aplique duas dem\xe3os"},
      // The noun after an article joined to a preposition is the
      // article's, not the number's; de's forms count (duas das casas).
      {"O CO2 na atmosfera subiu.", "o c\xea \xf3 dois na atmosfera subiu"},
      // Nor past a word that heads a phrase of its own (v2.3.1 antes de
      // sexta was ponto uma); a partitive still counts the noun after it.
      {"Saiu a v2.3.1 antes de sexta.", "saiu a v\xea dois ponto tr\xeas ponto um antes de sexta"},
      // The digits after a section's ponto are the item's, not a count of
      // the noun after them (item 3.2 da ata was ponto duas).
      {"Item 3.2 da ata e 1.2 das casas.", "item tr\xeas ponto dois da ata e um ponto dois das casas"},
      // A document's or a list's part names its number too (the noun after
      // da gave duas); a count before de's forms still takes its noun's.
      {"A p\xe1gina 2 da revista, o item 2 da lista e 2 das camisas.",
       "a p\xe1gina dois da revista o item dois da lista e duas das camisas"},
      // Nor the noun after de's singular forms (COP 4,2 da bomba was
      // v\xedrgula duas); before a part of the day the hours are counted.
      {"O COP 4,2 da bomba e 2 da turma.", "o cop quatro v\xedrgula dois da bomba e dois da turma"},
      {"Chegou \xe0s 2 da tarde e 1 da manh\xe3.", "chegou \xe0s duas da tarde e uma da manh\xe3"},
      // A train's or a line's number names it (the town after para gave
      // trezentas); what the train holds is still counted.
      {"O trem 2345 para Campinas tem 200 poltronas.",
       "o trem dois mil trezentos e quarenta e cinco para campinas tem duzentas poltronas"},
      {"O expresso 1201 opera de seg. a sex.", "o expresso mil duzentos e um opera de segunda feira a sexta feira"},
      {"O bonde 22 circula e o metr\xf4 2 tamb\xe9m.", "o bonde vinte e dois circula e o metr\xf4 dois tamb\xe9m"},
      // A range's first one or two agrees with the noun after the range
      // (um a duas horas was said); a score's hyphen, still named, parts
      // its numbers from the noun after them.
      {"Dormi 1-2 horas e ele venceu por 2-1 a partida.",
       "dormi uma a duas horas e ele venceu por dois h\xed" "fen um a partida"},
      {"Foram 2 sem casas e 1 em cada 3 mulheres.", "foram dois sem casas e uma em cada tr\xeas mulheres"},
      // A sign's name between two numbers is no noun (a code's barra made
      // its hundreds feminine); before another word it still counts. A
      // CNPJ is no amount: its groups are read digit by digit.
      {"CNPJ 12.345.678/0001-90.",
       "c\xea ene p\xea jota um dois tr\xeas quatro cinco seis sete oito zero zero zero um nove zero"},
      // Nor an import declaration's year, number and check (they were
      // millions, barra and h\xedfen).
      {"DI n\xba 24/1234567-8 registrada.",
       "d\xea i n\xfamero dois quatro um dois tr\xeas quatro cinco seis sete oito registrada"},
      {"O c\xf3" "digo 200/5 vale 1 barra de chocolate.",
       "o c\xf3" "digo duzentos barra cinco vale uma barra de chocolate"},
      // So is the decimal comma's (21 x 29,7 cm read vinte e uma, v\xedrgula
      // taken for the noun); the word's own plural stays a noun.
      {"Mede 21 x 29,7 cm e tem 21 v\xedrgulas.",
       "mede vinte e um por vinte e nove v\xedrgula sete cent\xedmetros e tem vinte e uma v\xedrgulas"},
      {"Erro 500 \xe0s 3h.", "erro quinhentos \xe0s tr\xeas horas"},
      // A number after the word it names counts no noun after it (the
      // account's conta made the branch's hundreds feminine).
      {"Ag. 1234 C/C 5.", "ag\xeancia mil duzentos e trinta e quatro conta corrente cinco"},
      {"Veja o art. 200 das leis e 200 leis.", "veja o artigo duzentos das leis e duzentas leis"},
      {"S\xe3o 2 das 5 casas.", "s\xe3o duas das cinco casas"},
      // A coordinator ends the search too, but before another number or a
      // half.
      {"Tem n\xfamero 92 e massa 238.", "tem n\xfamero noventa e dois e massa duzentos e trinta e oito"},
      {"Vi 2 ou 3 casas e 1 e meia x\xed" "cara.", "vi duas ou tr\xeas casas e uma e meia x\xed" "cara"},
      // A hyphen between two numerals is the span's a (it went unsaid); a
      // lone letter after a number's a is still no numeral.
      {"Nos s\xe9" "cs. XVII-XVIII e no cap\xed" "tulo II-V, de 3 a V.",
       "nos s\xe9" "culos dezessete a dezoito e no cap\xed" "tulo segundo a quinto de tr\xeas a v\xea"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  PTBR_AMOUNTS_NEEDS("letter_sequence", "convert_digits_to_words", "convert_por_digits_to_words", "end_of_word",
                     "find_next_word", "convert_double", "char_name");
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << "\n" << said;
  }
  // A Roman numeral read as a cardinal leaves the gender of its one to the
  // phrase's number agreement, which gives the one its form once the
  // category stage knows the noun; until that stage is built the digit
  // waits on the input as a digit, which the word stage gives no phones.
  std::string said;
  const std::string roman = sentence_words("O s\xe9" "culo XXI chegou.", &said);
  if (rules_not_built({"adjust_numbers"}).empty()) {
    EXPECT_EQ(roman, "o s\xe9" "culo vinte e um chegou") << said;
  } else {
    EXPECT_EQ(roman.rfind("o s\xe9" "culo vinte e ", 0), 0u) << roman << "\n" << said;
    EXPECT_EQ(roman.find("xxi"), std::string::npos) << roman;
  }
}

// The currency written after the amount as well as its sign is said once,
// where the reading says it; the amounts without it read as before.
TEST_F(PortugueseAmounts, ACurrencyWrittenTwiceIsSaidOnce) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Paguei R$ 3 mil reais.", "paguei tr\xeas mil reais"},
      {"Paguei R$ 5 reais.", "paguei cinco reais"},
      {"Paguei R$ 2 milh\xf5" "es de reais.", "paguei dois milh\xf5" "es de reais"},
      {"Paguei US$ 5 d\xf3lares.", "paguei cinco d\xf3lares"},
      {"Paguei R$ 1 real.", "paguei um real"},
      {"Paguei R$ 2,50 reais.", "paguei dois reais e cinquenta centavos"},
      {"Paguei R$ 1.000.000 de reais.", "paguei um milh\xe3o de reais"},
      // The name written with a capital or in capitals is the same name.
      {"Paguei R$ 5 Reais.", "paguei cinco reais"},
      {"Paguei R$ 1 Real.", "paguei um real"},
      {"Paguei R$ 3 mil REAIS.", "paguei tr\xeas mil reais"},
      {"Paguei US$ 5 D\xd3LARES.", "paguei cinco d\xf3lares"},
      // Unchanged: no name after the sign's amount, a "de" the reading
      // did not say, a word that only begins as the unit does.
      {"Paguei R$ 5.", "paguei cinco reais"},
      {"Paguei R$ 3 mil.", "paguei tr\xeas mil reais"},
      {"Paguei R$ 2,50.", "paguei dois reais e cinquenta centavos"},
      {"Tarifa de R$ 1,885 a cada 100 kWh.",
       "tarifa de um v\xedrgula oito oito cinco reais a cada cem quilowatts hora"},
      // So with its thousands, written with points or blanks (the sign was
      // read as a word and the point named).
      {"Total R$ 1.234,567 ou R$ 1 234,5678.",
       "total mil duzentos e trinta e quatro v\xedrgula cinco seis sete reais ou mil duzentos e trinta e quatro "
       "v\xedrgula cinco seis sete oito reais"},
      {"Paguei R$ 5 de reais.", "paguei cinco reais de reais"},
      {"Paguei R$ 5 realmente.", "paguei cinco reais realmente"},
      {"Paguei R$ 5 Realmente.", "paguei cinco reais realmente"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  PTBR_AMOUNTS_NEEDS("letter_sequence", "convert_digits_to_words", "convert_por_digits_to_words", "end_of_word",
                     "find_next_word", "convert_double", "char_name");
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << "\n" << said;
  }
}

}  // namespace
}  // namespace amounts_test
