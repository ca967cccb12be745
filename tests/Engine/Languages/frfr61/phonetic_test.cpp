// French phonetic blocks: a block read into phones with their stress under
// one root morph, or refused whole (an unknown symbol, two vowels and no
// stress digit, a stress digit above 2); the 37 symbols, each spanning
// exactly the characters it is given; and no phone made while another
// language is in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phonetic_blocks.h"

namespace {

using frfr61_test::Blocks;

TEST_F(Blocks, EachSymbolMakesItsPhoneAndNothingElseIsRead) {
  const struct {
    const char* symbol;
    const char* phone;
  } cases[] = {{"b", "b"},   {"S", "S"},   {"Z", "Z"},   {"H", "H"},   {"E", "E0"},  {"A", "A0"},
               {"c", "c0"},  {"x", "x0"},  {"h", "h"},   {"ng", "ng"}, {"nj", "nj"}, {"eu", "eu0"},
               {"oe", "oe0"}, {"a~", "a~0"}, {"E~", "E~0"}, {"o~", "o~0"},
               // No symbol: the phones that have none, signs, a symbol with
               // a stray character after it.
               {"D", "-"},   {"N", "-"},   {"I", "-"},   {"#", "-"},   {"q", "-"},   {"bd", "-"},
               {"oe~", "-"}, {"ngg", "-"}};
  for (const auto& c : cases) EXPECT_EQ(read("insert_fren_spr_phone", std::string(" ") + c.symbol, false), c.phone)
      << c.symbol;
}

TEST_F(Blocks, TheHookMakesAPhoneOnlyWhileFrenchIsInForce) {
  EXPECT_EQ(read("insert_spr_phone", " a", false), "a0");
  EXPECT_EQ(read("insert_spr_phone", " q", false), "-");
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_end"), " a");
  set_global("language", global("lang_english"));
  EXPECT_EQ(run("insert_spr_phone", ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, ptr("input_end"))), 0);
  EXPECT_EQ(phone_text(), "") << "nothing made in another language";
}

TEST_F(Blocks, ABlockIsReadWholeOrRefusedWhole) {
  const struct {
    const char* text;
    const char* phones;
  } cases[] = {
      {"[ba1to]", "b a-1 t o1"},
      {"[2ba1to]", "b a2 t o1"},
      {"[Ze.1'a~']", "Z e-1 a~1"},
      // One vowel and no digit: the vowel takes the primary stress.
      {"[sol]", "s o1 l"},
      {"[b'o~']", "b o~1"},
      // Refused: two vowels and no stress digit, a stress digit above 2,
      // an unknown symbol, a symbol of two characters unquoted, a quote
      // without its partner, no vowel, no closing character.
      {"[bato]", "-"},
      {"[ba3to]", "-"},
      {"[bqa]", "-"},
      {"[Zea~]", "-"},
      {"[so']", "-"},
      {"[pst]", "-"},
      {"[ba", "-"},
      // A stress digit makes the phones up to the next vowel at once; a
      // digit with no vowel after it, or another digit next, refuses the
      // block, though its one vowel would be taken without the digit.
      {"[ba1t]", "-"},
      {"[ba1]", "-"},
      {"[b12a]", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(read("handle_SPR", c.text, true), c.phones) << c.text;
}

}  // namespace
