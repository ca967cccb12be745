// The Canadian phonetic blocks and print-out: the 44 symbols of one phone
// (each spanning exactly the characters it is given), the long E, the
// liaison mark and the blocks they make; and a word's phones written unit
// by unit, its affricates as one symbol, its quoted phones, its stress
// digits and the liaison mark at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phone_chart.h"
#include "tests/Engine/Languages/frfr61/phonetic_blocks.h"

namespace phonetic_test {
namespace {

class CanadianBlocks : public frfr61_test::Blocks {
 protected:
  CanadianBlocks() : Blocks(0x30001) {}
};

TEST_F(CanadianBlocks, EachSymbolMakesItsPhone) {
  const struct {
    const char* symbol;
    const char* phone;
  } cases[] = {
      {"b", "b"}, {"n", "n"}, {"l", "l"}, {"E", "E0"}, {"a", "a0"}, {"h", "h"},
      // The Canadian phones: the lax high vowels, the affricates, the
      // nasal glide, the rounded front nasal (three characters).
      {"I", "I0"}, {"Y", "Y0"}, {"U", "U0"}, {"T", "T"}, {"D", "D"}, {"N", "N"}, {"oe~", "oe~0"},
      {"ng", "ng"}, {"a~", "a~0"},
      // The long E: E's features, and long.
      {"E:", "E0:"},
      // No symbol: a phone that has none, a sign, a symbol with a stray
      // character after it (the whole symbol must match), a long vowel
      // other than E.
      {"OE~", "-"}, {"#", "-"}, {"q", "-"}, {"bd", "-"}, {"ngg", "-"}, {"oe~~", "-"}, {"a:", "-"}, {"E::", "-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read("insert_fren_spr_phone", std::string(" ") + c.symbol, false), c.phone) << c.symbol;
  // Its phone row: E's, with only the length changed.
  read("insert_fren_spr_phone", " E:", false);
  EXPECT_EQ(token_value(chart_tokens("phone").at(0), "phone", "tenseness"), "~tense");
  EXPECT_EQ(token_value(chart_tokens("phone").at(0), "phone", "height"), "mid");
}

TEST_F(CanadianBlocks, BlocksWithLongVowelsAndTheLiaisonMark) {
  const struct {
    const char* text;
    const char* phones;
  } cases[] = {
      {"[1f'E:'t]", "f E1: t"},
      {"[pY1tsIt]", "p Y-1 t s I1 t"},
      {"[l'oe~']", "l oe~1"},
      // The liaison mark before the closing character: the consonant
      // nearest before it (over a quote) is a liaison consonant.
      {"[pE1tit_]", "p E-1 t i1 t_"},
      {"[b'o~''ng'_]", "b o~1 ng_"},
      // Refused: the mark elsewhere than last, with no consonant before
      // it, and a symbol no alternative takes.
      {"[pE_1tit]", "-"},
      {"[a_]", "-"},
      {"[bq'E:']", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(read("handle_SPR", c.text, true), c.phones) << c.text;
}

// The French program keeps its own 37 symbols: none of the Canadian ones.
class FrenchBlocks : public frfr61_test::Blocks {};

TEST_F(FrenchBlocks, KeepTheirSymbols) {
  for (const char* symbol : {"I", "T", "N", "oe~", "E:", "_"})
    EXPECT_EQ(read("insert_fren_spr_phone", std::string(" ") + symbol, false), "-") << symbol;
  EXPECT_EQ(read("insert_fren_spr_phone", " E", false), "E0");
}

// A word of phones laid as the French print-out tests lay them
// (phone_chart.h): ".n" opens a syllable of stress value n, a phone may
// carry "@+T" (its affricate ghost) and "&" (a liaison consonant); "|"
// ends a word.
class CanadianPrintout : public frfr61_test::PhoneChart {
 protected:
  CanadianPrintout() : PhoneChart(0x30001) {}

  // The phones printed from one mark to another, and where `to` ends.
  std::string print(uint32_t from, uint32_t to, uint32_t* to_after = nullptr) {
    EXPECT_EQ(run_quietly("print_fren_SPR", ptr_cell(0, from), ptr_cell(1, to)), pvv::kRuleSucceeded);
    if (to_after != nullptr) *to_after = pvv::load<uint32_t>(cells_ + 8, 4);
    return sprout();
  }
};

TEST_F(CanadianPrintout, UnitsOfAWord) {
  // petite with its affricated t: the stress digits before the vowels,
  // the stop with its ghost and the fricative as T; the lax vowel by its
  // name.
  lay(".0 p Y .1 t@+T s I t");
  EXPECT_EQ(print(words_[0].from, words_[0].to), "p0YT1It");
  // Handed the ghost's stop alone, the unit reaches past its fricative;
  // a quoted phone leaves the end where it was.
  TearDown();
  SetUp();
  lay("d@+D z i");
  uint32_t to = 0;
  EXPECT_EQ(print(rvm::chart(in_)->start_mark, phones_[0], &to), "D");
  EXPECT_EQ(to, phones_[1]);
  TearDown();
  SetUp();
  lay(".1 a~ .1 oe~ nj");
  EXPECT_EQ(print(rvm::chart(in_)->start_mark, phones_[0], &to), "1'a~'");
  EXPECT_EQ(to, phones_[0]);
  // The whole word: the quoted phones, the nasal glide by its name, C and
  // J from their ghosts.
  TearDown();
  SetUp();
  lay(".1 a~ N .1 oe~ nj ng t@+C S d@+J Z");
  EXPECT_EQ(print(words_[0].from, words_[0].to), "1'a~'N1'oe~''nj''ng'CJ");
}

TEST_F(CanadianPrintout, TheLiaisonMarkEndsAWord) {
  // After a liaison consonant that ends its word; not after one inside
  // it.
  lay(".1 p E t& | .1 z& a");
  EXPECT_EQ(print(words_[0].from, words_[0].to), "p1Et_");
  EXPECT_EQ(print(words_[1].from, words_[1].to), "z1a");
}

// A pause the sentence's end left inside its last word ("Tout l'.") is no
// unit of the word.
TEST_F(CanadianPrintout, APauseInsideAWordIsLeftOut) {
  lay(".1 l eu #");
  EXPECT_EQ(print(words_[0].from, words_[0].to), "l1'eu'");
}

}  // namespace
}  // namespace phonetic_test
