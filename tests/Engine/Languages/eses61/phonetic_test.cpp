// Phonetic blocks: a block read into phones with their stress under one
// root morph, or refused whole (an unknown symbol, a stress digit above 1,
// no vowel, several vowels and no primary stress, no word end after it);
// and the phone symbols: each spans exactly the characters it is given, T
// and Y are read only while Castilian is in force and S only while
// Mexican is, and with another
// language in force no phone is made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/charts.h"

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

// The Mexican dialect reads S (its sh) and no T or Y.
TEST_F(PhoneSymbols, TheInterdentalAndThePalatalAreCastilianOnlyAndSMexicanOnly) {
  set_global("mexican_dialect", 1);
  set_global("cur_dialect", 1);
  EXPECT_EQ(phone_of("T"), "-");
  EXPECT_EQ(phone_of("Y"), "-");
  EXPECT_EQ(phone_of("S"), "S");
  EXPECT_EQ(phone_of("L"), "L");
  EXPECT_EQ(phone_of("s"), "s");
  // Another dialect (Greek's) reads none of the three.
  set_global("cur_dialect", 7);
  EXPECT_EQ(phone_of("T"), "-");
  EXPECT_EQ(phone_of("S"), "-");
  EXPECT_EQ(phone_of("s"), "s");
}

TEST_F(PhoneSymbols, TheHookMakesAPhoneOnlyWhileSpanishIsInForce) {
  EXPECT_EQ(phone_of("a", "insert_spr_phone"), "a");
  EXPECT_EQ(phone_of("x", "insert_spr_phone"), "-");
  set_global("cur_lang", 1);
  EXPECT_EQ(phone_of("a", "insert_spr_phone"), "");
}

class Blocks : public PhoneSymbols {
 protected:
  void SetUp() override {
    PhoneSymbols::SetUp();
    set_global("spr_max_stress", 1);
    set_global("spr_from_dictionary", 1);
    set_global("spr_from_annotation", 0);
  }
  // The block's phones, a vowel with its stress ("a1", "a-1"); "-" when it
  // is refused (and then no phone is left).
  std::string read(const std::string& text) {
    lay(text, false);
    set_global("spr_word_pending", 0);
    const uint32_t start = ptr_cell(0, rvm::chart(in_)->start_mark), open = ptr_cell(1, after(1)),
                   end = ptr_cell(2, 0);
    unsigned char* mode = cells_ + 8 * 3;
    rvm::set_var_type(mode, rvm::kTypeShort);
    rvm::set_var_short(mode, 0);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), start, open, end, pvv::ref(mode)};
    const int32_t rc = rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("handle_SPR")], words, 5);
    if (rc != 0) {
      EXPECT_EQ(phones(), "") << text << ": a refused block leaves no phone";
      EXPECT_EQ(phone_boundaries(), 0) << text << ": nor a bound of its own on the phone stream";
      EXPECT_EQ(global("spr_word_pending"), 0) << text;
      return "-";
    }
    EXPECT_EQ(global("spr_word_pending"), 1) << text;
    EXPECT_EQ(names(eses61::kMorph), std::vector<int32_t>{value(eses61::kMorph, "name", "root")}) << text;
    return stressed_phones();
  }
  // The boundaries of the phone stream between the chart's ends.
  int phone_boundaries() const {
    int n = 0;
    for (uint32_t x = rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kPhone);
         x != 0 && x != rvm::chart(in_)->end_mark; x = rvm::right(in_, x, eses61::kPhone))
      if (rvm::is_mark(x)) ++n;
    return n;
  }
  std::string stressed_phones() const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kPhone];
    const int vow = value(eses61::kPhone, "class", "vow");
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t n = rvm::right(in_, x, eses61::kPhone);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const unsigned char* t = rvm::tok_data(n);
      if (!out.empty()) out += ' ';
      out += d.fields[0].value_names[rvm::read_scalar(t + d.field_offsets[0], d.fields[0].type)];
      if (rvm::read_scalar(t + d.field_offsets[1], d.fields[1].type) == vow)
        out += std::to_string(rvm::read_scalar(t + d.field_offsets[8], d.fields[8].type));
      x = rvm::tok_right(n);
    }
    return out;
  }
};

TEST_F(Blocks, ABlockIsReadWholeOrRefusedWhole) {
  const struct {
    const char* text;
    const char* phones;
  } cases[] = {
      {"[1ka0sa]", "k a1 s a0"},
      // One vowel and no digit: the vowel takes the primary stress.
      {"[sol]", "s o1 l"},
      // A digit belongs to the next vowel; one after the last vowel does
      // nothing.
      {"[ka1sa0]", "k a-1 s a1"},
      {"[a'ng'1o]", "a-1 ng o1"},
      {"[Ta.1ka]", "T a-1 k a1"},
      {"[1Lo.ber]", "L o1 b e-1 r"},
      // Refused: several vowels and no primary stress, a stress digit
      // above 1, an unknown symbol, no vowel, a quote without its partner,
      // an empty block, no closing character, no word end after it.
      {"[kasa]", "-"},
      {"[pa2n]", "-"},
      {"[2pan]", "-"},
      {"[pxa]", "-"},
      {"[pst]", "-"},
      {"[a'ng]", "-"},
      {"[]", "-"},
      {"[ka", "-"},
      {"[ka]x", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.phones) << c.text;
}

// Greek, spoken by this program, has every word as a block of its own: a
// block ends its word whatever follows it.
TEST_F(Blocks, AGreekBlockEndsItsWordWhateverFollowsIt) {
  EXPECT_EQ(read("[ka]x"), "-");
  eses61_test::AsGreek greek(in_);
  for (const char* g : {"span_lang", "cur_lang"}) set_global(g, 2);
  for (const char* g : {"castilian_dialect", "cur_dialect", "spr_from_annotation"}) set_global(g, 0);
  set_global("spr_max_stress", 1);
  set_global("spr_from_dictionary", 1);
  EXPECT_EQ(read("[ka]x"), "k a1");
  EXPECT_EQ(read("[1ka0sa]`"), "k a1 s a0");
  EXPECT_EQ(read("[kasa]x"), "-") << "the block's own rules still hold";
  EXPECT_EQ(read("[ 0]x"), "-") << "a blank is no symbol";
}

TEST_F(Blocks, TheCastilianPhonesAndSpanishItselfMustBeInForce) {
  EXPECT_EQ(read("[Ta]"), "T a1");
  set_global("cur_dialect", 1);
  EXPECT_EQ(read("[Ta]"), "-");
  EXPECT_EQ(read("[sa]"), "s a1");
  // With another language in force no phone is made: no vowel, refused.
  set_global("cur_lang", 1);
  EXPECT_EQ(read("[sa]"), "-");
}

}  // namespace
