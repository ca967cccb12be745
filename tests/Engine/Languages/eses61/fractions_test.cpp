// Fractions and the gender a noun gives a number: a fraction read in
// place at the end or before a word of set 50, after any other noun in
// its gender; numerator one keeps the denominator singular.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Fractions : public eses61_test::NumberChart {};

TEST_F(Fractions, AFractionReadsInPlaceOrAfterItsNoun) {
  const struct {
    const char* text;
    const char* words;  // null: no fraction, nothing changed
  } cases[] = {
      {"1/2", "un medio"},
      {"3/4", "tres cuartos"},
      {"\xbe", "tres cuartos"},
      {"\xbd", "un medio"},
      {"5/8", "cinco octavos"},
      {"3/4 de kilo", "tres cuartos de kilo"},
      {"3/4 kilo", "tres cuartos de kilo"},
      // A conjunction or preposition is no noun: the fraction stays, with
      // no de before it.
      {"1/2 y", "un medio y"},
      {"3/4 en", "tres cuartos en"},
      // Those words in capitals are the same words, and keep their
      // capitals; a noun in capitals keeps them too.
      {"1/2 Y", "un medio Y"},
      {"3/4 KILO", "tres cuartos de KILO"},
      {"1/2 DNI", "1/2 DNI y un medio"},
      // After a feminine noun: the noun's gender, singular after one; the
      // digits before the noun stay, unsaid, for the text to go on past.
      {"1/2 hora", "1/2 hora y una media"},
      {"3/4 hora", "3/4 hora y tres cuartas"},
      {"2/5 pizza", "2/5 pizza y dos quintas"},
      // Nor a de before what follows the noun.
      {"1/2 hora hoy", "1/2 hora y una media hoy"},
      // Over zero or one, two digits, no word end: no fraction.
      {"1/0", nullptr},
      {"1/1", nullptr},
      {"12/3", nullptr},
      {"1/2x", nullptr},
  };
  for (const auto& c : cases) {
    lay_words(c.text);
    rvm::LangScope scope(&rvm_lang_eses61);
    for (const char* g : {"num_type", "num_gender", "num_is_one"}) set_global(g, 0);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->start_mark);
    EXPECT_EQ(run("process_span_fraction", a, b), c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
  }
}

TEST_F(Fractions, ANounsGenderComesFromItsSetsAndItsEnding) {
  const struct {
    const char* word;
    int gender;  // 1 masculine, 2 feminine
  } cases[] = {
      {"casa", 2},   {"casas", 2},   {"libro", 1},  {"libros", 1}, {"d\xed" "a", 1},  {"mano", 2},
      {"canci\xf3n", 2}, {"ciudades", 2}, {"noche", 2}, {"partes", 2}, {"coche", 1}, {"sart\xe9n", 2},
  };
  for (const auto& c : cases) {
    lay_words(c.word);
    const int n = static_cast<int>(std::string(c.word).size());
    EXPECT_EQ(run("determine_span_gender", ptr_cell(0, after(0)), ptr_cell(1, after(n))), 0) << c.word;
    EXPECT_EQ(global("num_gender"), c.gender) << c.word;
  }
  // Feminine in Castilian alone.
  lay_words("sart\xe9n");
  set_global("cur_dialect", global("mexican_dialect"));
  EXPECT_EQ(run("determine_span_gender", ptr_cell(0, after(0)), ptr_cell(1, after(6))), 0);
  EXPECT_EQ(global("num_gender"), 1);
}

}  // namespace
