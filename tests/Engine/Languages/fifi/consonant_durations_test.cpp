// The Finnish consonant durations on lines of phones laid with their
// words and syllables: each rule's cases (the cases that turn on the
// phones' neighbours and the syllable's stress), the reduction with its
// floors and the averaged halves of a doubled consonant, the worked
// durations, and the phrase-level h rule on fixtures and on spoken words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/Engine/Languages/fifi/duration_lines.h"

namespace fifi_durations_test {
namespace {

struct Case {
  const char* line;
  int ms, burst = -1;  // -1: the burst is not looked at
  Place at = {};
};

class ConsonantRules : public DurationLine {
 protected:
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      lay(c.line, c.at);
      set_real("seg_dur", -10000);
      ASSERT_EQ(run(rule), 0) << rule << " on " << c.line;
      EXPECT_EQ(real("seg_dur"), c.ms * 10000) << rule << " on \"" << c.line << "\"";
      if (c.burst >= 0) {
        EXPECT_EQ(global("burst_dur"), c.burst) << rule << " burst on \"" << c.line << "\"";
      }
    }
  }
};

constexpr Place kUnstressed{1, 0};
constexpr Place kSecondary{1, 2};
constexpr Place kLowWord{-1, 1};

// The continuants: the cases that turn on a neighbour, a boundary or the
// syllable's stress.
TEST_F(ConsonantRules, TheContinuants) {
  expect("fin_ph_w_dur", {
      {"a . *w a'0", 20},                // not before a stressed vowel
      {"a . t *w a'1", 5},               // after an obstruent of its syllable
      {"a t . *w a'1", 15},
      {"a'1 . *w a'1", 60},
  });
  expect("fin_ph_z_dur", {{"a . t *z a", 35}, {"a t . *z a", 60}});  // across the syllable the long value
  expect("fin_ph_Z_dur", {{"a . t *Z a", 50}, {"a t . *Z a", 70}});
  expect("fin_ph_S_dur", {{"*S a", 120}, {"a'0 . *S a", 90}, {"a t . *S a", 70}});
  expect("fin_ph_j_dur", {
      {"a k . *j a", 15},                // after a consonant that is no glide, r or l
      {"a k ! *j a", 50},                // phrase-initial, even after a consonant
      {"a | *j a", 40},
      {"a I . *j a", 65},
      {"a . *j'1 a", 60},
  });
  expect("fin_ph_l_dur", {
      {"a *l . l a", 60},                // the first half by the syllable's stress
      {"a *l . l a", 50, -1, kUnstressed},
      {"a *l . l a", 55, -1, kSecondary},
      {"a l . *l a", 60},                // the second half, its fixed value
      {"u . *l u", 45},                  // between two high back vowels
      {"a . k *l a", 30},                // after a consonant of its syllable, before a vowel
      {"a^L *l . t a", 50},              // before a stop
      {"a^L *l . m a", 40},              // stressed, before a nasal
  });
  expect("fin_ph_r_dur", {{"*r a", 65}, {"a r . *r a", 60}, {"a *r . r a", 30}, {"a t . *r a", 60}, {"a *r . t a", 80}});
  expect("fin_ph_s_dur", {
      {"*s a", 100},                     // phrase-initial
      {"a *s . s a", 90},
      {"a *s . s a", 70, -1, kLowWord},
      {"a *s . t a", 70},
      {"a *s | a", 95},
      {"a . *s a^L", 100},
  });
  expect("fin_ph_m_dur", {{"a *m . m a", 75}, {"a m . *m a", 75}, {"a . *m a'0", 55}, {"a . *m a'1", 65}});
  expect("fin_ph_n_dur", {
      {"a *n . t a", 60},
      {"a *n . t a", 40, -1, kLowWord},
      {"a . *n'0 t s a", 40},
      {"a *n . n a", 70},
      {"a n . *n a", 70},
      {"a . *n l a", 30},
  });
  expect("fin_ph_G_dur", {
      {"a *G . k a", 70},
      {"a *G . k a", 50, -1, kUnstressed},
      {"a *G . g a", 120},
      {"a G . *G a", 45},
  });
  expect("fin_ph_f_dur", {{"a s . *f a", 70}, {"a . *f a", 90}});
  expect("fin_ph_v_dur", {{"a s . *v a", 50}, {"a . *v a^L", 70}, {"a . *v a", 60}});
  expect("fin_ph_R_dur", {{"a'0 . *R a'0", 90}, {"a'1 . *R a'0", 110}});
}

// The stops: a closure and then a burst, none for the first half of a
// doubled stop, so a geminate is released once.
TEST_F(ConsonantRules, TheStopsClosuresAndBursts) {
  expect("fin_ph_p_dur", {
      {"*p a", 5, 5},                    // phrase-initial
      {"a *p . p a", 80, 0},             // the first half: no burst
      {"a p . *p a", 80, 5},
      {"a m . *p a", 85, 5},
      {"a'1 *p | a", 80, 5},
  });
  expect("fin_ph_t_dur", {
      {"a *t . t a", 80, 0},
      {"a t . *t a", 80, 12},
      {"a'0 . *t'0 a'0", 55, 12},        // unstressed on both sides
      {"a'1 . *t'0 a", 75, 12},          // no case holds
      {"a *t | k a", 80, 8},             // word-final before a consonant
      {"a n'1 . *t a", 60, 12}, {"a n . *t a", 50, 12},
  });
  expect("fin_ph_k_dur", {
      {"a . *k o'0", 50, 20},            // before the clitic ko: a short unstressed word-final o
      {"a'1 . *k u'1", 70, 25},            // the longest burst, before a high back vowel
      {"a'1 *k . t a", 70, 0},             // no burst before a voiceless stop
      {"a G . *k a", 50, 20},
  });
  expect("fin_ph_b_dur", {{"a *b | a'1", 70, 3}, {"a m . *b a", 10, 5}, {"a *b . b a", 40, 0}});
  expect("fin_ph_d_dur", {{"a *d | a'1", 40, 3}, {"a n . *d a", 10, 10}, {"a . *d a'0", 30, 5}});
  expect("fin_ph_g_dur", {{"a G . *g a", 10, 5}, {"a *g | a", 60, 3}, {"a g . *g a", 60, 15}});
}

// The reduction: nothing in a phrase's last word; outside it the
// percentages, the word-length steps, the floor by phone and the halves
// of a doubled consonant averaged with their own rule's value.
TEST_F(ConsonantRules, TheReduction) {
  struct Reduced {
    const char* line;
    int32_t entry;   // ms x 10000, as the consonant's rule left it
    int32_t expect;  // ms x 10000; 0: the rule fails and leaves the entry
    Place at;
  };
  const Reduced cases[] = {
      {"a . *t a", 750000, 0, {1, 1, 1, 0, 1}},                 // the phrase's last word
      {"a . *t a", 750000, 675000 - 5000 - 5000, {-1, 1, 0, 0, 0, 1, 1}},  // x 0.9, then 0.5 + 0.5 ms
      {"a . *t a", 750000, 712500 - 10000, {0, 1, 0, 0, 0, 1, 1}},
      {"a . *t a", 750000, 750000, {1, 1, 2, 0, 0, 1, 1}},      // penultimate: no steps 3 and 5
      {"a . *t a", 750000, 735000, {1, 1, 2, 1, 0, 1, 1}},      // phrase-initial, stress level 1: x 0.98
      {"a . *t a", 750000, 750000 - 60000 - 60000, {1, 1, 0, 0, 0, 13, 13}},
      {"a . *t a", 750000, 750000 - 60000 - 60000, {1, 1, 0, 0, 0, 12, 12}},
      {"*p a", 50000, 250000, {}},                              // a phrase-initial p raised to 25 ms
      {"a . *r a", 50000, 200000, {}},                          // the floors: 20 ms for r,
      {"a . *n a", 50000, 300000, {}},                          // 30 for l, m and n
      // Either half of a doubled consonant: the mean of its rule's whole ms
      // and the reduced value: 75 and 65.2 give 70.1.
      {"a t . *t a", 752222, 701000, {-1, 1, 0, 0, 0, 2, 3}},
      {"a *t . t a", 752222, 701000, {-1, 1, 0, 0, 0, 2, 3}},
      {"a . *t a", 752222, 652000, {-1, 1, 0, 0, 0, 2, 3}},     // a single t is not averaged
  };
  for (const Reduced& c : cases) {
    lay(c.line, c.at);
    set_real("seg_dur", c.entry);
    const int32_t answer = run("general_consonant_reduction");
    EXPECT_EQ(answer, c.expect == 0 ? 94 : 0) << c.line;
    EXPECT_EQ(real("seg_dur"), c.expect == 0 ? c.entry : c.expect) << c.line << " from " << c.entry;
  }
}

// setcdur: below 100% the limit is a floor, from 100% a ceiling.
TEST_F(ConsonantRules, SetcdurKeepsToItsLimit) {
  lay("a . *t a");
  struct Step { int16_t pct, limit; int32_t from, to; };
  for (const Step& s : {Step{90, 25, 250000, 250000}, Step{90, 25, 500000, 450000}, Step{100, 40, 500000, 400000},
                        Step{120, 80, 500000, 600000}}) {
    set_real("seg_dur", s.from);
    ASSERT_EQ(run("setcdur", short_cell(0, s.pct), short_cell(1, s.limit)), 0);
    EXPECT_EQ(real("seg_dur"), s.to) << s.pct << "% of " << s.from << " kept to " << s.limit;
  }
}

// The worked durations, each through its own rules: a geminate's
// half, a phrase-initial p, a word-final b's burst, an unstressed long
// high vowel, a back-vowel nucleus's front glide.
TEST_F(ConsonantRules, TheWorkedDurations) {
  // A geminate's second half: 75.2222 (whole ms 75) reduced to 65.2.
  lay("a t . *t a", {-1, 1, 0, 0, 0, 2, 3});
  set_real("seg_dur", 752222);
  run("general_consonant_reduction");
  EXPECT_EQ(real("seg_dur"), 701000);
  // A phrase-initial p: 5 ms, raised to the floor.
  lay("*p a");
  run("fin_ph_p_dur");
  run("general_consonant_reduction");
  EXPECT_EQ(real("seg_dur"), 250000);
  // A word-final b: a 3 ms burst.
  lay("a *b | a");
  run("fin_ph_b_dur");
  EXPECT_EQ(global("burst_dur"), 3);
  // An unstressed long high vowel: 185 ms, under its 225 ms ceiling.
  lay("t a'1 . *t i^L'0", {1, 0});
  set_ptr("nuc_start_ptr", marks_[current_ + 1]);
  set_ptr("nuc_end_ptr", marks_[current_ + 2]);
  run("set_limits");
  run("assign_stanfin_start_dur");
  EXPECT_EQ(global("nuc_max_dur"), 225);
  EXPECT_EQ(real("nuc_dur"), 1850000);
  // A 180 ms nucleus of a back vowel and a front glide: a 25 ms glide.
  lay("*t a I . t a");
  set_ptr("nuc_start_ptr", marks_[current_ + 1]);
  set_ptr("nuc_end_ptr", marks_[current_ + 3]);
  set_real("nuc_dur", 1800000);
  unsigned char* cell = cells_;
  rvm::set_var_type(cell, rvm::kTypeShort);
  rvm::set_var_word(cell, 0);
  ASSERT_EQ(run("fin_final_glide_dur", pvv::ref(cell)), 0);
  EXPECT_EQ(rvm::var_short(cell), 25);
}

// The value tables: a row per case of each rule.
TEST(ConsonantTables, EachRuleHasARowPerCase) {
  expect_table_rows("consonant_durations/consonant_durations.data",
                    {{"cons_reduction", 10}, {"f_ms", 2}, {"v_ms", 4}, {"z_ms", 2}, {"Z_ms", 2}, {"S_ms", 5},
                     {"R_ms", 2}, {"w_ms", 5}, {"s_ms", 12}, {"j_ms", 9}, {"l_ms", 19}, {"r_ms", 16}, {"m_ms", 12},
                     {"G_ms", 12}, {"n_ms", 21}, {"p_ms", 18}, {"b_ms", 12}, {"d_ms", 8}, {"g_ms", 8}, {"k_ms", 26},
                     {"t_ms", 29}});
}

// The h rule on laid phones: the phone after h is marked and h goes.
class HRule : public DurationLine {
 protected:
  // Runs the rule over the whole line; answers the phones left and the
  // `after` field of each, blank-separated ("-" for none).
  std::string marked(const std::string& line) {
    lay_line(line);
    EXPECT_EQ(run("mark_h", ptr_cell(0, marks_.front()), ptr_cell(1, marks_.back())), 0);
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      const std::string after = token_value(t, "phone", "after");
      out += (out.empty() ? "" : " ") + token_value(t, "phone", "name") +
             (after == "h" || after == "hh" ? "^" + after : "");
    }
    return out;
  }
};

TEST_F(HRule, MarksThePhoneAfterItAndGoes) {
  EXPECT_EQ(marked("*t u . l i"), "t u l i");               // no h: nothing changes
  EXPECT_EQ(marked("*r a . h a"), "r a a^h");               // before a vowel of its syllable
  EXPECT_EQ(marked("*r a . h j a"), "r a j^h a");           // before a glide consonant the same
  EXPECT_EQ(marked("*r a . h I"), "r a I^h");               // before a glide
  EXPECT_EQ(marked("*v i h . k o"), "v i k^h o");           // closing its syllable before a consonant
  EXPECT_EQ(marked("*i h . h u . l i"), "i u^hh l i");      // doubled: hh on the vowel
  EXPECT_EQ(marked("*a h . a"), "a a");                     // closing its syllable before a vowel
  EXPECT_EQ(marked("*a h t"), "a t^h");                     // no vowel after it: its syllable's next phone
}

// The h rule through the speech stage: vihko, tehdä, kahvi and lahja keep
// their h on the consonant after it, every phone is timed, and no h is
// left.
class SpokenH : public SpokenLine {};

TEST_F(SpokenH, TheConsonantAfterAnHCarriesIt) {
  const std::string said = speak_sentence("Vihko tehdä kahvi lahja.");
  ASSERT_EQ(rvmErrorThrown(in_), 0) << said;
  std::string text, marks;
  for (uint32_t t : chart_tokens("phone")) {
    const std::string name = token_value(t, "phone", "name"), after = token_value(t, "phone", "after");
    text += name + " ";
    if (after == "h" || after == "hh") marks += name + "^" + after + " ";
  }
  EXPECT_EQ(text.find("h "), std::string::npos) << text;
  EXPECT_EQ(marks, "k^h d^h v^h j^h ") << text;
  for (const auto& [name, ms] : phone_spans())
    EXPECT_GT(ms, 0) << name << " in " << text;
}

}  // namespace
}  // namespace fifi_durations_test
