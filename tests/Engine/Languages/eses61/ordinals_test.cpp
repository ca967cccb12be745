// Ordinals and Roman numerals: digits and an indicator read as ordinal
// words, the last in the indicator's gender; Roman numerals read as
// ordinals to ten in their context, longer ones as cardinals.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Ordinals : public eses61_test::NumberChart {};

TEST_F(Ordinals, DigitsAndAnIndicatorReadAsOrdinalWords) {
  const struct {
    const char* text;
    const char* words;  // null: no ordinal, nothing changed
  } cases[] = {
      {"1.\xba", "primero"},
      {"1\xba", "primero"},
      {"2.\xaa", "segunda"},
      {"3.\xaa planta", "tercera planta"},
      {"10.\xba", "d\xe9" "cimo"},
      {"12.\xaa", "duod\xe9" "cima"},
      {"13.\xba", "d\xe9" "cimo tercero"},
      {"20.\xba", "vig\xe9simo"},
      {"21.\xaa", "vig\xe9sima primera"},
      {"45.\xba", "cuadrag\xe9simo quinto"},
      {"100.\xba", "cent\xe9simo"},
      {"101.\xba", "cent\xe9simo primero"},
      {"500.\xba", "quingent\xe9simo"},
      {"700.\xba", "setecent\xe9simo"},
      {"1000.\xba", "mil\xe9simo"},
      {"1.000.\xba", "mil\xe9simo"},
      // The ordinal word's last two letters for the indicator, in either
      // gender.
      {"2do", "segundo"},
      {"1ro", "primero"},
      {"8vo", "octavo"},
      {"3ra", "tercera"},
      {"21ra", "vig\xe9sima primera"},
      {"10ma", "d\xe9" "cima"},
      // Every word of a long feminine ordinal is feminine.
      {"999.999.999.999.\xaa",
       "novecent\xe9sima nonag\xe9sima novena mil\xe9sima novecent\xe9sima nonag\xe9sima novena "
       "millon\xe9sima novecent\xe9sima nonag\xe9sima novena mil\xe9sima novecent\xe9sima nonag\xe9sima novena"},
      // A group of other than three digits, zero, no indicator, or more
      // letters after it: no ordinal.
      {"1.00.\xba", nullptr},
      {"0.\xba", nullptr},
      {"12", nullptr},
      {"1.\xbax", nullptr},
      {"2dos", nullptr},
      {"2de", nullptr},
  };
  for (const auto& c : cases) {
    lay_words(c.text);
    rvm::LangScope scope(&rvm_lang_eses61);
    set_global("num_type", 0);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->start_mark);
    EXPECT_EQ(run("convert_span_ordinal", a, b), c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
    if (c.words != nullptr) { EXPECT_EQ(global("num_type"), 5) << c.text; }
  }
}

// The letters of the numeral, the words before and after it laid as
// words: the numeral is read where it stands.
TEST_F(Ordinals, RomanNumeralsReadAsOrdinalsOrCardinalsByTheirContext) {
  const struct {
    const char* text;
    const char* numeral;
    const char* words;  // null: no numeral, nothing changed
    bool after_number = false;
  } cases[] = {
      {"Felipe II", "II", "Felipe segundo"},
      {"siglo XXI", "XXI", "siglo veintiuno"},
      {"siglo V", "V", "siglo quinto"},
      {"siglo X", "X", "siglo d\xe9" "cimo"},
      {"la V edici\xf3n", "V", "la quinta edici\xf3n"},
      {"el I congreso", "I", "el primer congreso"},
      {"tomo XIV", "XIV", "tomo catorce"},
      {"tomo XX", "XX", "tomo veinte"},
      {"IX", "IX", "noveno"},
      // X alone with nothing around it is ten.
      {"X", "X", "diez"},
      // Lower case, other letters, a form out of order: no numeral.
      {"ii", "ii", nullptr},
      {"MIX", "MIX", nullptr},
      {"IIII", "IIII", nullptr},
      {"XIIII", "XIIII", nullptr},
      {"VX", "VX", nullptr},
      // One letter after a number is its unit, after a held key's plus the
      // key: no numeral (230 V, Ctrl+V); a longer numeral after a number is.
      {"230 V", "V", nullptr, true},
      {"control m\xe1s V", "V", nullptr},
      {"control m\xe1s X", "X", nullptr},
      // Nor after a name the letter belongs to (rayos X).
      {"rayos X", "X", nullptr},
      {"1556 XV", "XV", "1556 quince", true},
  };
  for (const auto& c : cases) {
    lay_words(c.text);
    rvm::LangScope scope(&rvm_lang_eses61);
    set_global("num_type", 0);
    set_global("tt_number", 3);
    set_global("last_token_type", c.after_number ? 3 : 0);
    set_ptr("sent_text_start", rvm::chart(in_)->start_mark);
    const std::string text = c.text;
    const int at = static_cast<int>(text.find(c.numeral)), n = static_cast<int>(std::string(c.numeral).size());
    rvm::new_run(in_);
    testing::internal::CaptureStderr();
    const int32_t rc = run("convert_roman_num", ptr_cell(0, after(at)), ptr_cell(1, after(at + n)));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
  }
}

}  // namespace
