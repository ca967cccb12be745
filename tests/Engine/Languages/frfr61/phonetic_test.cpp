// French phonetic blocks: a block read into phones with their stress under
// one root morph, or refused whole (an unknown symbol, two vowels and no
// stress digit, a stress digit above 2); the 37 symbols, each spanning
// exactly the characters it is given; and no phone made while another
// language is in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using French = program_test::Of<0x30000>;

class Blocks : public program_test::ProgramOf<French> {
 protected:
  // The phones a rule makes of the text laid from the chart's start, a
  // vowel with its stress ("a1", "a-1"); "-" when the rule refuses it
  // (and then no phone is left).
  std::string read(const char* rule, const std::string& text, bool block) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), text.c_str());
    const uint32_t start = ptr_cell(0, ptr("chart_start"));
    const uint32_t open = ptr_cell(1, mark_after("inp", 1));
    const uint32_t end = ptr_cell(2, block ? 0 : ptr("input_end"));
    const int32_t rc = block ? run_quietly(rule, start, open, end, short_cell(3, global("spr_in_dict")))
                             : run_quietly(rule, open, end);
    if (rc != 0) {
      EXPECT_EQ(phone_text(), "") << text << ": a refused block leaves no phone";
      return "-";
    }
    if (block) {
      EXPECT_EQ(names("morph"), std::vector<int32_t>{value("morph", "name", "root")}) << text;
      EXPECT_EQ(global("word_is_spr"), 1) << text;
    }
    const int stress = rvm::field_number(manifest(), "phone", "stress");
    const int klass = rvm::field_number(manifest(), "phone", "class");
    const rvm_stream_decl& d = streams()[stream("phone")];
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      const unsigned char* data = rvm::tok_data(t);
      out += (out.empty() ? "" : " ") +
             std::string(d.fields[0].value_names[rvm::read_scalar(data + d.field_offsets[0], d.fields[0].type)]);
      if (rvm::read_scalar(data + d.field_offsets[klass], d.fields[klass].type) == value("phone", "class", "vow"))
        out += std::to_string(rvm::read_scalar(data + d.field_offsets[stress], d.fields[stress].type));
    }
    return out;
  }
};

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
  };
  for (const auto& c : cases) EXPECT_EQ(read("handle_SPR", c.text, true), c.phones) << c.text;
}

}  // namespace
