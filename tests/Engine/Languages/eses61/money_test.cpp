// Plural agreement after numbers and money amounts: the plural after any
// number word but a singular one, the stem of a plural form, and amounts
// read with their unit and subunit in the currency's gender and number.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Money : public eses61_test::NumberChart {
 protected:
  // Runs a rule on the marks after the first i and j letters.
  int32_t run_at(const char* rule, int i, int j) { return run(rule, ptr_cell(0, after(i)), ptr_cell(1, after(j))); }
  // Runs the reading of the amount at the text's start; stderr (an
  // unbuilt rule naming itself) comes back in said.
  int32_t read(const char* text, int16_t currency = 0, int16_t cents_flag = 0) {
    lay_words(text);
    rvm::LangScope scope(&rvm_lang_eses61);
    for (const char* g : {"num_type", "num_gender", "num_is_one", "prev_token_type"}) set_global(g, 0);
    rvm::new_run(in_);
    unsigned char* c = cells_ + 16;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, currency);
    rvm::set_var_type(c + 8, rvm::kTypeShort);
    rvm::set_var_short(c + 8, cents_flag);
    testing::internal::CaptureStderr();
    const int32_t rc = run("convert_span_monetary_exp", ptr_cell(0, rvm::chart(in_)->start_mark),
                           ptr_cell(1, rvm::chart(in_)->start_mark), pvv::ref(c), pvv::ref(c + 8));
    said = testing::internal::GetCapturedStderr();
    return rc;
  }
  std::string said;
};

// The word before decides: no word, un and uno alone are singular; un
// and uno after ciento or mil, or after y and a tens word, count many.
TEST_F(Money, ThePluralFollowsAnyNumberButOne) {
  const struct {
    const char* text;  // the last word is the expansion
    const char* after;
  } cases[] = {
      {"metro", "metro"},
      {"un metro", "un metro"},
      {"uno metro", "uno metro"},
      {"cinco metro", "cinco metros"},
      {"dos mes", "dos meses"},
      {"ciento uno metro", "ciento uno metros"},
      {"mil uno metro", "mil uno metros"},
      {"treinta y uno metro", "treinta y uno metros"},
      {"ochenta y uno metro", "ochenta y uno metros"},
      {"lista y uno metro", "lista y uno metro"},
      // The short un ends a larger number as uno does (treinta y un
      // minuto was read).
      {"treinta y un metro", "treinta y un metros"},
      {"ciento un metro", "ciento un metros"},
      {"mil un metro", "mil un metros"},
      {"lista y un metro", "lista y un metro"},
      {"dos coma uno metro", "dos coma uno metros"},
      {"cero coma cero uno metro", "cero coma cero uno metros"},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    lay_words(text);
    const int start = static_cast<int>(text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1);
    EXPECT_EQ(run_at("add_span_plural", start, static_cast<int>(text.size())), 0) << c.text;
    EXPECT_EQ(letters(), c.after) << c.text;
  }
}

TEST_F(Money, APluralFormEndsItsStemBeforeSOrEs) {
  const struct {
    const char* word;
    int stem;  // letters of the stem; -1: not plural
  } cases[] = {
      {"libras", 5}, {"meses", 3}, {"mes", -1}, {"leones", 4}, {"tres", -1}, {"crisis", -1}, {"libra", -1}, {"s", -1},
  };
  for (const auto& c : cases) {
    lay_words(c.word);
    const int n = static_cast<int>(std::string(c.word).size());
    EXPECT_EQ(run_at("is_span_plural", 0, n), c.stem < 0 ? pvv::kRuleFailed : 0) << c.word;
    if (c.stem >= 0) { EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), after(c.stem)) << c.word; }
  }
}

TEST_F(Money, AmountsReadWithTheirUnitsAndSubunits) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"25 \x80", "veinticinco euros"},
      {"25\x80", "veinticinco euros"},
      {"1 \x80", "un euro"},
      {"21 \x80", "veintiun euros"},
      {"200 \x80", "doscientos euros"},
      {"3,50 \x80", "tres euros con cincuenta c\xe9ntimos"},
      {"1,01 \x80", "un euro con un c\xe9ntimo"},
      {"5,00 \x80", "cinco euros con cero c\xe9ntimos"},
      {"0,50 \x80", "cincuenta c\xe9ntimos"},
      {"0 \x80", "cero euros"},
      {"-5 \x80", "menos cinco euros"},
      {"1.000.000 \x80", "un mill\xf3n de euros"},
      {"2.000.000 \x80", "dos millones de euros"},
      {"2.500.000 \x80", "dos millones quinientos mil euros"},
      {"1.500 \x80", "mil quinientos euros"},
      // The decimal comma before exactly three digits parts thousands, as
      // the number reader counts them, before the dollar's sign after it; the
      // euro's after it keeps them decimals (below).
      {"3,505 $", "tres mil quinientos cinco d\xf3lares"},
      {"3,505,000 \x80", "tres millones quinientos cinco mil euros"},
      {"3,50 $", "tres d\xf3lares con cincuenta centavos"},
      {"1 $", "un d\xf3lar"},
      // The peseta is feminine.
      {"200 pts", "doscientas pesetas"},
      {"1 pts", "una peseta"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), 0) << c.text << said;
    EXPECT_EQ(letters(), c.words) << c.text;
    EXPECT_EQ(global("num_type"), 7) << c.text;
  }
}

// A currency the caller gives (a sign before the amount) needs no symbol;
// the feminine pound and peseta read una and their hundreds in -as.
TEST_F(Money, TheCurrencyGivenDecidesTheWordsAndTheirGender) {
  EXPECT_EQ(read("3,50", 1), 0) << said;
  EXPECT_EQ(letters(), "tres d\xf3lares con cincuenta centavos");
  EXPECT_EQ(read("1", 4), 0) << said;
  EXPECT_EQ(letters(), "una libra");
  EXPECT_EQ(read("200", 4), 0) << said;
  EXPECT_EQ(letters(), "doscientas libras");
  EXPECT_EQ(read("5,00", 13, 1), 0) << said;
  EXPECT_EQ(letters(), "cinco pesos");
  // The pound has no subunit: the whole reading fails, nothing changed.
  EXPECT_EQ(read("1,50", 4), pvv::kRuleFailed);
  EXPECT_EQ(letters(), "1,50");
}

TEST_F(Money, WithoutACurrencyOrAWordEndThereIsNoMoney) {
  // Three decimals before the euro's sign are no amount of cents: the
  // number reader reads them (1,659 \x80/l, a price per litre).
  for (const char* text : {"25", "25 euros", "25 \x80x", "3,5055 \x80", "x \x80", "3,505 \x80", "1,659\x80/l"}) {
    EXPECT_EQ(read(text), pvv::kRuleFailed) << text;
    EXPECT_EQ(letters(), text) << text;
  }
}

}  // namespace
