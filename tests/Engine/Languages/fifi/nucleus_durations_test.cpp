// The Finnish nucleus durations on lines of phones: the nucleus found in
// its syllable, the pseudo-diphthong tests, the limits and start values,
// the scalings by structure, neighbours, stress and phrase position, the
// nucleus-final glide, the syllable estimate, the tables' rows; and the
// quantity figure: long vowels and doubled consonants of minimal pairs
// spoken at the default, the slowest and the fastest rate.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_speed_dial.h"
#include "tests/Engine/Languages/common/laid_text.h"
#include "tests/Engine/Languages/fifi/duration_lines.h"

namespace fifi_durations_test {
namespace {

// A line with the nucleus in hand: it starts at the phone marked "*" and
// takes `phones` phones; the syllable in hand is the nucleus's.
class NucleusLine : public DurationLine {
 protected:
  void lay_nucleus(const std::string& line, const Place& at = {}, int phones = 1) {
    lay(line, at);
    set_ptr("nuc_start_ptr", marks_[current_]);
    set_ptr("nuc_end_ptr", marks_[current_ + phones]);
  }
  int32_t nuc_ms() const { return real("nuc_dur"); }
};

// The nucleus: the syllable's first vowel with the glide after it in the
// syllable, else its glide; a syllable of neither keeps the marks it had.
TEST_F(NucleusLine, FindsTheVowelAndItsGlide) {
  struct Found { const char* line; int from, to; };  // phone indexes; -1: unchanged
  for (const Found& f : {Found{"*t a I . t a", 1, 3}, Found{"*t a . I a", 1, 2}, Found{"*k I . t a", 1, 2},
                         Found{"*k s . t a", -1, -1}}) {
    lay(f.line);
    set_ptr("syll_start_ptr", marks_[0]);
    set_ptr("nuc_start_ptr", 7);
    set_ptr("nuc_end_ptr", 9);
    ASSERT_EQ(run("find_fin_nucleus"), 0);
    EXPECT_EQ(ptr("nuc_start_ptr"), f.from < 0 ? 7u : marks_[f.from]) << f.line;
    EXPECT_EQ(ptr("nuc_end_ptr"), f.to < 0 ? 9u : marks_[f.to]) << f.line;
  }
}

// The pseudo-diphthongs: i-e, y-O, u-o, both short, in one morph.
TEST_F(NucleusLine, PseudoDiphthongsAreShortPairsOfOneMorph) {
  struct Pair { const char* line; bool left, right; };
  for (const Pair& p : {Pair{"t *i . e", true, false}, Pair{"t *u . o", true, false}, Pair{"t *i^L . e", false, false},
                        Pair{"t i . *e", false, true}, Pair{"t *a . e", false, false}}) {
    lay_nucleus(p.line);
    insert("morph", marks_.front(), marks_.back(), {static_cast<uint8_t>(value("morph", "name", "root"))});
    EXPECT_EQ(run("is_left_pseudo_diphthong") == 0, p.left) << p.line;
    EXPECT_EQ(run("is_right_pseudo_diphthong") == 0, p.right) << p.line;
  }
  // Split by a morph boundary: none.
  lay_nucleus("t *i . e");
  const uint8_t root = static_cast<uint8_t>(value("morph", "name", "root"));
  insert("morph", marks_[0], marks_[2], {root});
  insert("morph", marks_[2], marks_[3], {root});
  EXPECT_NE(run("is_left_pseudo_diphthong"), 0);
}

// The limits and the start value by length, height and stress.
TEST_F(NucleusLine, LimitsAndStartValues) {
  struct Start { const char* line; Place at; int min, max, ms; };
  const Start cases[] = {
      {"t *a^L . t a", {1, 1}, 150, 360, 210},   // stressed long: 150 to 360
      {"t a . t *a^L", {1, 0}, 120, 225, 210},   // unstressed long: 120 to 225
      {"t a . t *i^L", {1, 0}, 120, 225, 185},   // a long high vowel kept under its ceiling
      {"t a . t *e^L", {1, 0}, 120, 225, 195},
      {"t *i . t a", {0, 1}, 50, 240, 80},       // 75 x 0.75 x 0.9, fraction dropped
      {"t *i . e", {1, 1}, 56, 240, 90},         // the left pseudo-diphthong before the high vowel
      {"k *a . k a", {1, 1}, 75, 240, 95},
      {"t *a . t a", {1, 1}, 89, 240, 95},       // a short low vowel between alveolars: 7 ms more each side
      {"k *A . k a", {1, 1}, 75, 240, 100},
      {"k *o . k a", {1, 1}, 75, 240, 90},
      {"k *ao . k a", {1, 1}, 75, 360, 180},
  };
  for (const Start& c : cases) {
    lay_nucleus(c.line, c.at);
    insert("morph", marks_.front(), marks_.back(), {static_cast<uint8_t>(value("morph", "name", "root"))});
    run("set_limits");
    run("assign_stanfin_start_dur");
    EXPECT_EQ(global("nuc_min_dur"), c.min) << c.line;
    EXPECT_EQ(global("nuc_max_dur"), c.max) << c.line;
    EXPECT_EQ(nuc_ms(), c.ms * 10000) << c.line;
  }
  // The 10th syllable of a long word loses 5 ms of its floor, the 12th and
  // later 6, the phrase's last none.
  for (const auto& [index, pos, min] : {std::tuple{10, 0, 70}, std::tuple{14, 0, 69}, std::tuple{14, 1, 75}}) {
    lay_nucleus("k *a . k a", {1, 1, static_cast<int16_t>(pos), 0, 0, 14, static_cast<int16_t>(index)});
    run("set_limits");
    EXPECT_EQ(global("nuc_min_dur"), min) << index;
  }
}

// The scalings, each from a start of 100 ms within 50 to 300.
class Scalings : public NucleusLine {
 protected:
  int32_t scaled(const char* rule, const std::string& line, const Place& at = {}, int phones = 1) {
    lay_nucleus(line, at, phones);
    insert("morph", marks_.front(), marks_.back(), {static_cast<uint8_t>(value("morph", "name", "root"))});
    set_global("nuc_min_dur", 50);
    set_global("nuc_max_dur", 300);
    set_real("nuc_dur", 1000000);
    run(rule);
    return nuc_ms() / 100;  // in 0.01 ms
  }
};

TEST_F(Scalings, ByStructureStressAndPhrasePosition) {
  struct Scaled { const char* rule; const char* line; Place at; int hundredths; };
  const Scaled cases[] = {
      {"syll_struct_adjust", "t *a^L t . t a", {}, 9000},        // a long vowel before its coda
      {"syll_struct_adjust", "t *a k s . t a", {}, 7500},        // a closing obstruent pair
      {"syll_struct_adjust", "t *a t . t a", {}, 8000},          // a voiceless coda
      {"syll_struct_adjust", "t *a . t a^L", {}, 8500},          // before a long phone
      {"syll_phone_adjust", "t *a . t a . t a", {1, 1, 0, 0, 0, 3}, 9215},  // x 0.95 x 0.97
      {"syll_phone_adjust", "t *a . t a", {1, 1, 1, 0, 0, 2}, 10000},       // the phrase's last syllable: none
      {"word_stress_adjust", "t *i . e", {0, 1}, 7000},          // level 0, a stressed pseudo-diphthong
      {"word_stress_adjust", "t *a . t a", {-1, 1}, 7500},
      {"word_stress_adjust", "t *e . t a", {-1, 1}, 7200},
      {"word_stress_adjust", "t *a . t a", {1, 1}, 10000},
      {"syll_stress_adjust", "t a . t *i", {1, 0}, 7000},
      {"syll_stress_adjust", "t a . t *a^L", {1, 0}, 8000},      // long, the word's last syllable
      {"syll_stress_adjust", "t *a^L . t a", {1, 2}, 9500},      // the other stress mark
      {"phrase_init_adjust", "t *a . t a", {1, 1, 0, 1, 0}, 9500},
      {"phrase_init_adjust", "t *a . t a", {1, 1, 0, 1, 1}, 10000},  // a one-word phrase: none
      {"phrase_final_adjust", "t a . t *a r", {1, 0, 1, 0, 1}, 14500},
      {"phrase_final_adjust", "t a . t *a n", {1, 0, 1, 0, 1}, 13500},  // a voiced consonant
      {"phrase_final_adjust", "t a . t *a", {1, 0, 1, 0, 1}, 10500},
      {"fin_context_adjust", "t *u . t a", {1, 0}, 9000},        // a short high vowel between voiceless ones
      {"fin_context_adjust", "t *a . l a", {1, 1}, 11500},       // l starting the next syllable
      {"fin_context_adjust", "t *a l . t a", {1, 1}, 13000},     // l closing the syllable
      {"fin_context_adjust", "t *i'0 . a^L", {1, 0}, 19000},     // a short unstressed i before a long a
  };
  for (const Scaled& c : cases) EXPECT_EQ(scaled(c.rule, c.line, c.at), c.hundredths) << c.rule << " on " << c.line;
}

// The glide that ends a nucleus: a sixth of a long nucleus, a fifth of a
// short one, 5 ms less across backness, never under 10 ms.
TEST_F(NucleusLine, TheNucleusFinalGlide) {
  struct Glide { const char* line; int32_t nuc; int ms; };
  for (const Glide& g : {Glide{"t *a I", 1800000, 25}, Glide{"t *e I", 1800000, 30}, Glide{"t *e I", 1000000, 20},
                         Glide{"t *a I", 400000, 10}}) {
    lay_nucleus(g.line, {}, 2);
    set_real("nuc_dur", g.nuc);
    unsigned char* cell = cells_;
    rvm::set_var_type(cell, rvm::kTypeShort);
    rvm::set_var_word(cell, 0);
    ASSERT_EQ(run("fin_final_glide_dur", pvv::ref(cell)), 0);
    EXPECT_EQ(rvm::var_short(cell), g.ms) << g.line << " " << g.nuc;
  }
  lay_nucleus("t *a . t a");
  EXPECT_NE(run("get_stanfin_non_vowels"), 0);  // a nucleus ending in a vowel has no glide of its own
}

// The syllable estimate from the vowel letters: a doubled vowel and a
// vowel closed by i, u or y count once.
class Estimate : public program_test::Instance {
 protected:
  Estimate() : Instance(kFinnish) {}
};

TEST_F(Estimate, CountsVowelLetters) {
  for (const auto& [text, n] : {std::pair{"tuuli", 2}, std::pair{"aika", 2}, std::pair{"koe", 2},
                                std::pair{"kauan", 2}, std::pair{"maa", 1}, std::pair{"ikkunaa", 3}}) {
    TearDown();  // a fresh instance for each text
    SetUp();
    read_sentence(text);
    const rvm_chart_state* c = rvm::chart(in_);
    ASSERT_EQ(run("estimate_fin_nsylls", short_cell(0, 0), ptr_cell(1, c->start_mark), ptr_cell(2, c->end_mark)), 0);
    EXPECT_EQ(rvm::var_short(cells_), n) << text << " read as " << letters();
  }
}

TEST(NucleusTables, EachRuleHasARowPerCase) {
  expect_table_rows("nucleus_durations/nucleus_durations.data",
                    {{"nuc_limits", 16}, {"nuc_start_ms", 16}, {"syll_struct_factors", 7}, {"context_factors", 8},
                     {"vow_before_factors", 5}, {"vow_after_factors", 11}, {"syll_phone_factors", 10},
                     {"word_stress_factors", 9}, {"syll_stress_factors", 10}, {"phrase_factors", 12},
                     {"final_glide", 5}});
}

// The quantity figure: each word of a minimal pair spoken alone; the long
// vowel against the short one, the doubled consonant (both halves)
// against the single one, as the mean of the pairs' ratios.
class Quantity : public SpokenLine {
 protected:
  struct Spans {
    std::vector<std::pair<std::string, int32_t>> phones;
    std::vector<bool> long_;
  };
  // The word spoken alone, or inside the carrier (its halves around it).
  const char* carrier_ = nullptr;
  Spans spoken(const std::string& word, int32_t dial) {
    TearDown();  // a fresh instance for each word, its rate set before the text
    SetUp();
    {
      rvm::LangScope scope(program_->lang);
      run("apply_speed_val", short_cell(0, static_cast<int16_t>(dial)));
    }
    const std::string text = carrier_ == nullptr ? word + "." : std::string(carrier_) + " " + word + " nyt.";
    speak_sentence(laid_text::cp1252(text).c_str());  // the list is UTF-8, the program reads its own code
    Spans s{phone_spans(), {}};
    for (uint32_t t : chart_tokens("phone")) s.long_.push_back(token_value(t, "phone", "length") == "long");
    return s;
  }
  // The ratio of a pair: the first long vowel against the vowel in its
  // place, or the doubled consonant against the single one.
  double ratio(char kind, const std::string& short_word, const std::string& long_word, int32_t dial) {
    const Spans a = spoken(short_word, dial), b = spoken(long_word, dial);
    if (kind == 'V') {
      for (std::size_t i = 0; i < a.phones.size() && i < b.phones.size(); ++i)
        if (b.long_[i] && !a.long_[i] && a.phones[i].first == b.phones[i].first)
          return static_cast<double>(b.phones[i].second) / a.phones[i].second;
    } else {
      for (std::size_t i = 1; i < a.phones.size() && i < b.phones.size(); ++i)
        if (a.phones[i].first != b.phones[i].first && b.phones[i].first == b.phones[i - 1].first)
          return static_cast<double>(b.phones[i - 1].second + b.phones[i].second) / a.phones[i - 1].second;
    }
    ADD_FAILURE() << "no quantity found between " << short_word << " and " << long_word;
    return 0;
  }
};

TEST_F(Quantity, LongVowelsAndDoubledConsonantsKeepTheirLength) {
  std::ifstream in(std::string(PV_FIFI_TEST_DATA) + "/quantity_pairs.txt");
  ASSERT_TRUE(in) << "quantity_pairs.txt";
  struct Pair { char kind; std::string a, b; };
  std::vector<Pair> pairs;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    Pair p;
    w >> p.kind >> p.a >> p.b;
    pairs.push_back(p);
  }
  ASSERT_GE(pairs.size(), 30u);
  // The ratios measured when the figure was written, each word alone (a
  // phrase of one word, its last) and inside a carrier phrase; a fall of
  // more than 5% below one fails.
  struct Rate { const char* name; int32_t dial; double vowel, consonant; };
  struct Setting { const char* carrier; const char* name; Rate rates[3]; };
  const Setting settings[] = {
      {nullptr, "alone", {{"default", rvm::kSpeedDialNormal, 2.33, 2.35},
                          {"slowest", rvm::kSpeedDialLowest, 2.33, 2.35},
                          {"fastest", rvm::kSpeedDialHighest, 2.40, 2.29}}},
      {"Sano", "in Sano ... nyt", {{"default", rvm::kSpeedDialNormal, 2.36, 2.31},
                                   {"slowest", rvm::kSpeedDialLowest, 2.37, 2.31},
                                   {"fastest", rvm::kSpeedDialHighest, 2.46, 2.25}}},
  };
  for (const Setting& setting : settings) {
    carrier_ = setting.carrier;
    for (const Rate& rate : setting.rates) {
      double v = 0, c = 0;
      int nv = 0, nc = 0;
      for (const Pair& p : pairs) {
        const double x = ratio(p.kind, p.a, p.b, rate.dial);
        if (p.kind == 'V') v += x, ++nv;
        else c += x, ++nc;
      }
      v /= nv;
      c /= nc;
      std::printf("quantity figure: %s, %s rate: long/short vowel %.2f (%d pairs), doubled/single consonant %.2f "
                  "(%d pairs)\n",
                  setting.name, rate.name, v, nv, c, nc);
      EXPECT_GE(v, rate.vowel * 0.95) << setting.name << ", " << rate.name;
      EXPECT_GE(c, rate.consonant * 0.95) << setting.name << ", " << rate.name;
    }
  }
}

// Every phone of a long compound (13 syllables and more), of a one-word
// phrase and of a word with a clitic is timed, at the segment floor at
// least, at the default rate and at each end of the speed dial.
TEST_F(Quantity, EveryPhoneIsTimedAtEveryRate) {
  for (const int32_t dial : {rvm::kSpeedDialLowest, rvm::kSpeedDialNormal, rvm::kSpeedDialHighest}) {
    for (const char* text : {"Lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas l\u00e4hti", "Hei",
                             "Tuliko se"}) {
      const Spans s = spoken(text, dial);
      ASSERT_FALSE(s.phones.empty()) << text;
      for (const auto& [name, ms] : s.phones) EXPECT_GE(ms, 3) << name << " in " << text << " at " << dial;
    }
  }
}

}  // namespace
}  // namespace fifi_durations_test
