// The phone symbols of a phonetic block: each spans exactly the characters
// it is given, T and Y are read only while Castilian is in force, and with
// another language in force no phone is made.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/program.h"

namespace {

class PhoneSymbols : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    set_global("span_lang", 2);
    set_global("cur_lang", 2);
    set_global("castilian_dialect", 0);
    set_global("cur_dialect", 0);
  }
  // The phone the symbol makes; "-" when the rule refuses it.
  std::string phone_of(const std::string& symbol, const char* rule = "insert_span_spr_phone") {
    lay(symbol, false);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), a, b};
    const int32_t rc = rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index(rule)], words, 3);
    if (rc != 0) {
      EXPECT_EQ(phones(), "") << symbol << ": a refused symbol leaves no phone";
      return "-";
    }
    return phones();
  }
};

TEST_F(PhoneSymbols, EachSymbolMakesItsPhoneAndNothingElseIsRead) {
  const struct {
    const char* symbol;
    const char* phone;
  } cases[] = {
      {"b", "b"}, {"T", "T"}, {"C", "C"}, {"N", "N"}, {"Y", "Y"}, {"L", "L"}, {"u", "u"},
      {"ng", "ng"},
      // No symbol: the phones that have none, unknown letters, a symbol
      // with a stray character after it.
      {"S", "-"}, {"Z", "-"}, {"#", "-"}, {"x", "-"}, {"h", "-"}, {"bd", "-"}, {"ngg", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(phone_of(c.symbol), c.phone) << c.symbol;
}

TEST_F(PhoneSymbols, TheInterdentalAndThePalatalAreCastilianOnly) {
  set_global("cur_dialect", 1);
  EXPECT_EQ(phone_of("T"), "-");
  EXPECT_EQ(phone_of("Y"), "-");
  EXPECT_EQ(phone_of("L"), "L");
  EXPECT_EQ(phone_of("s"), "s");
}

TEST_F(PhoneSymbols, TheHookMakesAPhoneOnlyWhileSpanishIsInForce) {
  EXPECT_EQ(phone_of("a", "insert_spr_phone"), "a");
  EXPECT_EQ(phone_of("x", "insert_spr_phone"), "-");
  set_global("cur_lang", 1);
  EXPECT_EQ(phone_of("a", "insert_spr_phone"), "");
}

}  // namespace
