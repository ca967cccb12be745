// Fractions and the gender a noun gives a number: a fraction read in
// place standing alone, at the end or before de or a conjunction; after a
// whole number and before a noun, after the noun, a half in its gender;
// numerator one keeps the denominator singular.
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
      // Standing alone, the fraction counts the word after it through de:
      // carried past it, any word was read as the fraction's whole (a be y
      // un tercio). A half is medio or media before it, agreeing, as a unit's
      // abbreviation's word does (un medio de hora was read).
      {"1/2 DNI", "medio DNI"},
      {"1/2 hora", "media hora"},
      {"1/2 h", "media h"},
      {"1/3 b", "un tercio de b"},
      {"1/2 hora hoy", "media hora hoy"},
      // After a whole number's words the noun is the whole number's: the
      // fraction goes after it, singular after one; the digits before the
      // noun stay, unsaid, for the text to go on past. A half after its
      // noun has no numerator and agrees with it; another part is a
      // masculine noun of its own (it was tres cuartas, dos quintas).
      {"dos 1/2 hora", "dos 1/2 hora y media"},
      {"dos 3/4 hora", "dos 3/4 hora y tres cuartos"},
      {"un 2/5 pizza", "un 2/5 pizza y dos quintos"},
      // Nor a de before what follows the noun.
      {"dos 1/2 hora hoy", "dos 1/2 hora y media hoy"},
      // Before a measure any part goes after it as after any noun (it was
      // dos tres cuartos de kilo); alone or before a conjunction it is y and
      // the part, a half y medio, the whole number's un in full.
      {"dos 3/4 kilo", "dos 3/4 kilo y tres cuartos"},
      {"dos 1/3 y", "dos y un tercio y"},
      {"un 1/4", "uno y un cuarto"},
      {"dos 1/2 taza", "dos 1/2 taza y media"},
      {"dos 1/2 kilo", "dos 1/2 kilo y medio"},
      {"dos 1/2", "dos y medio"},
      {"un 1/2 y", "uno y medio y"},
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
    // The fraction starts after the whole number's words, if any.
    const std::string t = c.text;
    const std::size_t digit = t.find_first_of("0123456789\xbd\xbe");
    const uint32_t at = digit == 0 ? rvm::chart(in_)->start_mark : after(static_cast<int>(digit - 1));
    const uint32_t a = ptr_cell(0, at), b = ptr_cell(1, at);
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
