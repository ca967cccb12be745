// The French phonetic print-out on prepared charts: each word a block with
// its stress mark before it and a stress digit before each vowel, the
// phones of their own symbols, an affricate ghost and its fricative as one
// symbol, the liaison mark; a printed word reads back as a phonetic block,
// and every phone prints as a symbol the IPA mapping knows.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phone_chart.h"
#include "tools/phones/phones.h"

namespace {

class Printout : public frfr61_test::PhoneChart {
 protected:
  // The stress level the next inserted word would take.
  void set_word_vals_level(int16_t level) {
    const rvm_stream_decl& d = streams()[stream("word")];
    auto* cell = static_cast<unsigned char*>(rvm::global_value(in_, handle("cur_word_vals")));
    pvv::store<int16_t>(cell + 4 + d.field_offsets[rvm::field_number(manifest(), "word", "stress_level")], level);
    ASSERT_EQ(var_field("cur_word_vals", "word", "stress_level"), level);
  }
  std::string print() {
    EXPECT_EQ(run_quietly("print_spr"), pvv::kRuleSucceeded);
    return sprout();
  }
};

// Every mark the levels name, the word's own level after it; a proclitic
// said with the word after it, and a level no mark names, print none; a
// stress digit before each vowel from its syllable; the phones of their
// own symbols, the ghost pair, the liaison mark and the others by name.
// The chart has no input characters, so the characters between words are
// only the blanks that part them.
TEST_F(Printout, EachWordIsABlockAfterItsStressMark) {
  // The values waiting for the next word say nothing of the words printed.
  set_word_vals_level(3);
  lay("!2 .1 b o~ .2 Z u r | !-1 ~ .0 l x | !4 .1 S a z& | !3 .1 t@+C S a | !0 .1 d@+J Z i n | "
      ".1 a~ N | .1 eu oe | .1 E~ .0 oe~ | .1 nj ng | .1 o~ OE~ I | ~ .1 z a");
  EXPECT_EQ(print(),
            " `2(2) `[b1'o~'Z2ur] `[l0x] `4(4) `[S1az_] `3(3) `[C1a] `[J1in] `1(1) `[1'a~'N] `1(1) `[1'eu'1'oe'] "
            "`1(1) `[1'E~'0'oe~'] `1(1) `['nj''ng'] `1(1) `[1'o~'1OE~1I] `1(1) `[z1a] ");
}

// A word without a syllable prints no digit, one without phones an empty
// block; a ghost on a word's last phone has no fricative to join; a
// sentence without words prints only what stands between its ends.
TEST_F(Printout, WordsWithoutSyllablesOrPhones) {
  lay("!-2 a t@+C");
  EXPECT_EQ(print(), " `00(-2) `[at] ");
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_end"), ", .");
  set_ptr("sentence_stop", ptr("input_end"));
  EXPECT_EQ(print(), ",. ");
}

// The sentence's last pause inside the word that ends it (an elided
// clitic with no word after it, "Tout l'.") is no phone of the block: the
// block holds only symbols the IPA mapping knows.
TEST_F(Printout, APauseInsideAWordIsLeftOut) {
  lay(".1 t u | .1 l eu #");
  EXPECT_EQ(print(), " `1(1) `[t1u] `1(1) `[l1'eu'] ");
}

// A printed word of the block symbols reads back as the phones and
// stresses it was printed from.
TEST_F(Printout, APrintedWordReadsBackAsAPhoneticBlock) {
  lay(".2 b o~ .1 Z u r | .1 S a~ .0 t x");
  const std::string text = print();
  std::vector<std::string> blocks;
  for (std::size_t at = text.find("`["); at != std::string::npos; at = text.find("`[", at + 1))
    blocks.push_back(text.substr(at + 1, text.find(']', at) - at));
  ASSERT_EQ(blocks, (std::vector<std::string>{"[b2'o~'Z1ur]", "[S1'a~'t0x]"})) << text;
  const std::string phones[] = {"b o~2 Z u1 r", "S a~1 t x0"};
  for (int k = 0; k < 2; ++k) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), blocks[k].c_str());
    const uint32_t start = ptr_cell(0, ptr("chart_start"));
    const uint32_t open = ptr_cell(1, mark_after("inp", 1));
    const uint32_t end = ptr_cell(2, 0);
    ASSERT_EQ(run_quietly("handle_SPR", start, open, end, short_cell(3, global("spr_in_dict"))), 0) << blocks[k];
    std::string read;
    const int stress = rvm::field_number(manifest(), "phone", "stress");
    const int klass = rvm::field_number(manifest(), "phone", "class");
    const rvm_stream_decl& d = streams()[stream("phone")];
    auto field = [&](uint32_t t, int f) { return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type); };
    for (uint32_t t : chart_tokens("phone")) {
      read += (read.empty() ? "" : " ") + std::string(d.fields[0].value_names[field(t, 0)]);
      if (field(t, klass) == value("phone", "class", "vow")) read += std::to_string(field(t, stress));
    }
    EXPECT_EQ(read, phones[k]) << blocks[k];
  }
}

// Every phone of the program but the unnamed one prints as a symbol of
// the IPA mapping, and splits back into that one phone.
TEST_F(Printout, EveryPhonePrintsASymbolTheIpaMappingKnows) {
  pv_phones::PhoneMap map;
  std::string error;
  ASSERT_EQ(pv_phones::program_phone_map("frfr61", "frfr61", &map, &error), pv_phones::MapStatus::found) << error;
  const rvm_field_decl& names = streams()[stream("phone")].fields[0];
  for (int v = 0; v < names.value_count; ++v) {
    const std::string name = names.value_names[v];
    if (name == "GAP" || name == "#") continue;
    TearDown();
    SetUp();
    lay(name);
    const pv_phones::Words words = pv_phones::printout_phones(print(), map);
    ASSERT_EQ(words.size(), 1u) << name;
    ASSERT_EQ(words[0].size(), 1u) << name;
    EXPECT_NE(map.ipa(words[0][0]), nullptr) << name << " prints " << words[0][0];
  }
}

}  // namespace
