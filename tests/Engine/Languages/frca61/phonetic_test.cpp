// The Canadian phonetic blocks and print-out: the 44 symbols of one phone
// (each spanning exactly the characters it is given), the long E, the
// liaison mark and the blocks they make; and a word's phones written unit
// by unit, its affricates as one symbol, its quoted phones, its stress
// digits and the liaison mark at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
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

// A word of phones laid from the chart's start: ".n" opens a syllable of
// stress value n, a phone may carry "@+T" (its affricate ghost) and "&"
// (a liaison consonant); "|" ends the word, and what follows is a second
// word.
class CanadianPrintout : public program_test::ProgramOf<program_test::Of<0x30001>> {
 protected:
  void lay(const std::string& line) {
    words_.clear();
    phones_.clear();
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone"), word = stream("word"), syll = stream("syllable");
    const rvm_stream_decl& pd = streams()[ph];
    uint32_t last = rvm::chart(in_)->start_mark, word_start = last, syll_start = 0;
    int syll_value = 0;
    auto close_syllable = [&] {
      if (syll_start == 0 || syll_start == last) return;
      ASSERT_EQ(vdef_proj(in_, last, syll), 1);
      insert_short("syllable", syll_start, last, static_cast<int16_t>(syll_value));
      syll_start = 0;
    };
    auto close_word = [&] {
      close_syllable();
      if (word_start == last) return;
      ASSERT_EQ(vdef_proj(in_, word_start, word), 1);
      ASSERT_EQ(vdef_proj(in_, last, word), 1);
      insert_word(word_start, last);
      words_.push_back({word_start, last});
      word_start = last;
    };
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "|") {
        close_word();
      } else if (t[0] == '.') {
        close_syllable();
        ASSERT_EQ(vdef_proj(in_, last, syll), 1);
        syll_start = last;
        syll_value = std::stoi(t.substr(1));
      } else {
        const bool liaison = t.back() == '&';
        if (liaison) t.pop_back();
        std::string ghost;
        if (const auto at = t.find('@'); at != std::string::npos) {
          ghost = t.substr(at + 1);
          t.resize(at);
        }
        uint32_t mark = 0;
        const uint32_t tok = lay_phone(last, t, &mark);
        ASSERT_NE(mark, 0u) << t;
        unsigned char* d = rvm::tok_data(tok);
        if (!ghost.empty())
          d[pd.field_offsets[rvm::field_number(manifest(), "phone", "diaph_ghost")]] =
              static_cast<unsigned char>(value("phone", "diaph_ghost", ghost.c_str()));
        if (liaison)
          d[pd.field_offsets[rvm::field_number(manifest(), "phone", "special")]] =
              static_cast<unsigned char>(value("phone", "special", "liaison"));
        phones_.push_back(mark);
        last = mark;
      }
    }
    close_word();
  }
  // The phones printed from one mark to another, and where `to` ends.
  std::string print(uint32_t from, uint32_t to, uint32_t* to_after = nullptr) {
    EXPECT_EQ(run_quietly("print_fren_SPR", ptr_cell(0, from), ptr_cell(1, to)), pvv::kRuleSucceeded);
    if (to_after != nullptr) *to_after = pvv::load<uint32_t>(cells_ + 8, 4);
    return sprout();
  }
  struct Span {
    uint32_t from, to;
  };
  std::vector<Span> words_;
  std::vector<uint32_t> phones_;  // the mark after each phone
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

}  // namespace
}  // namespace phonetic_test
