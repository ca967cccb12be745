// The Portuguese durations on lines of phones laid with their words,
// syllables and intonation phrases: the nucleus and its closing glide,
// each consonant rule's cases (the worked values of the rules' lists),
// the glides that end a nucleus, and the walk over a stretch, which
// enters each consonant's duration and burst on the Ms stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace durations_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

// A line of phones laid on the Portuguese program (segment_chart.h's
// form), the consonant in hand pointed at, its syllable's place towards
// the word's stress given, the speaking rate at its normal stretch.
class DurationLine : public frfr61_test::PhoneLine {
 protected:
  DurationLine() : PhoneLine(kPortuguese) {}
  void lay(const std::string& line, int16_t stress_pos = 0) {
    lay_line(line);
    if (current_ < 0) return;
    set_ptr("cur_phone", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_global("burst_dur", 0);
    set_global("syll_stress_pos", stress_pos);
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"}) rvm::set_int(in_, handle(rate), 100 * 10000);
  }
  int seg_dur() const { return word("seg_dur") / 10000; }
};

struct Case {
  const char* line;
  int ms, burst = 0;
  int16_t stress_pos = 0;  // 3: the syllable is post-tonic
};

class ConsonantRules : public DurationLine {
 protected:
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      lay(c.line, c.stress_pos);
      rvm::set_int(in_, handle("seg_dur"), -10000);
      ASSERT_EQ(run(rule), 0) << rule << " on " << c.line;
      EXPECT_EQ(seg_dur(), c.ms) << rule << " on \"" << c.line << "\"";
      EXPECT_EQ(global("burst_dur"), c.burst) << rule << " burst on \"" << c.line << "\"";
    }
  }
};

// The stops: the shared closures by context (a fifth longer in the
// phrase's last syllable), the bursts by the phone after; a t before S
// (the t of tS) has a closure of its own, never lengthened.
TEST_F(ConsonantRules, TheStops) {
  expect("por_ph_p_dur", {
      {"*p r a'1 . a", 5, 10},             // phrase-initial
      {"*p r a'1", 6, 10},                 // the same in the phrase's last syllable
      {"a *p | a'1 . a", 15, 10},          // word-final
      {"a m . *p a'1 . a", 50, 10},        // after a nasal
      {"a . *p a . a", 60, 10},            // neither it nor the phone before stressed
      {"a . *p'1 a'1 . a", 100, 10},       // before a stressed vowel
      {"a . *p'1 a . a", 80, 10},          // before an unstressed one
  });
  expect("por_ph_t_dur", {
      {"a . *t'1 a'1", 120, 10},           // 100 x 1.2 in the phrase's last syllable
      {"a s . *t'1 a'1 . a", 70, 10},      // after a fricative
      {"a . *t S a'1", 35, 5},             // before S: its own closure, not lengthened
      {"a s . *t S a'1", 20, 5},
  });
  expect("por_ph_k_dur", {
      {"a *k . s a'1 . a", 60, 0},         // no burst before a fricative
      {"a . *k'1 i'1 . a", 100, 25},
      {"a . *k'1 a'1 . a", 100, 20},
  });
  expect("por_ph_b_dur", {{"a *b . d a'1", 40, 5}, {"a m . *b a", 10, 5}});
  expect("por_ph_d_dur", {
      {"a *d | a", 10, 10},                // word-final, whatever follows
      {"a *d | d a", 10, 0},               // no burst into another d
      {"a . *d r a'1", 40, 13},
      {"a g . *d a", 20, 10},              // after a voiced stop
      {"a . *d Z a'1", 30, 10},            // unstressed before Z
  });
  expect("por_ph_g_dur", {{"a . *g i", 40, 20}, {"a . *g r a", 40, 10}, {"a . *g a", 40, 15}});
}

// The fricatives, the pause lengthening f and s/S whatever the case.
TEST_F(ConsonantRules, TheFricatives) {
  expect("por_ph_f_dur", {
      {"a *f | #", 55},                    // 35 + 20
      {"a . *f t a", 70},
      {"a . *f a", 80},
      {"a . *f'1 a'1", 110},
  });
  expect("por_ph_sS_dur", {
      {"a *s | #", 95},                    // syllable-final: 75 + 20
      {"a *S | #", 85, 0, 3},              // post-tonic: 65 + 20
      {"a t^C . *S a", 75},                // the S of a split tS
      {"a . *s t a", 90},
      {"a . *s a'1", 160},
      {"a'1 . *s a", 120},
  });
  expect("por_ph_v_dur", {
      {"a *v | a", 15},
      {"a . *v a", 70, 0, 3},
      {"a | *v a", 100},                   // word-initial after a vowel
      {"a'1 . *v a", 80},
      {"*v a", 90},
  });
  expect("por_ph_z_dur", {{"a . *z a", 75}});
  expect("por_ph_Z_dur", {{"a *Z | a", 25}, {"a d . *Z a", 75}, {"a . *Z a", 85}});
}

// The nasals, the liquids, the taps and the glides outside a nucleus.
TEST_F(ConsonantRules, TheSonorantsAndGlides) {
  expect("por_nasal_dur", {
      {"a *m | a", 25},
      {"*m a", 50},
      {"a *n . d a", 70},
      {"a *n . t a", 50},
      {"a n . *m a", 40},
      {"a'1 . *m a", 40},                  // the first nasal literal after a sonorant
      {"a'1 . *n a", 45},
      {"a . *m'1 a'1", 60},
  });
  expect("por_ph_N_dur", {{"a *N | a", 25}, {"a . *N a", 90}});
  expect("por_ph_l_dur", {{"a *l | a", 15}, {"a . *l a", 30}, {"a . *l'1 a'1", 50}});
  expect("por_ph_ly_dur", {{"a . *ly a", 75}});
  expect("por_ph_r_dur", {
      {"a *r | #", 80},
      {"a | p *r a", 40},                  // after a word-initial voiceless stop
      {"a s . *r a", 30},
      {"a . *r l a", 30},
      {"a . b *r a", 40},
      {"a . *r a", 23},
  });
  expect("por_ph_R_dur", {{"a *R | a", 15}, {"a . *R a", 50}, {"a s . *R'1 a'1", 70}, {"a . *R'1 a'1", 80}});
  expect("por_ph_w_dur", {{"a . *w", 60}, {"*w a", 50}, {"a . l *w a", 50}, {"a . *w t a | a", 5}, {"a . *w a", 30}});
  expect("por_ph_y_dur", {
      {"a . *y t a", 20},
      {"a *y a", 40},                      // between two vowels
      {"a s | *y a", 20},
      {"a . b *y a", 5},                   // after a voiced obstruent inside a word
      {"a . p *y a", 10},
  });
}

// The glides that end a nucleus (the caller's variable): the ou's glide
// is the shortest; before an obstruent shorter, before the pause longer.
TEST_F(DurationLine, TheNucleusFinalGlides) {
  struct GlideCase {
    const char* rule;
    const char* line;
    int ms;
  };
  for (const GlideCase& c : std::initializer_list<GlideCase>{
           {"por_glide_dur", "s o *w | #", 25},
           {"por_glide_dur", "s e *w . t a", 15},
           {"por_glide_dur", "s e *w | #", 50},
           {"por_glide_dur", "s e *w . l a", 35},
           {"por_glide_y_dur", "s a *y . t a", 10},
           {"por_glide_y_dur", "s a *y . l a", 25},
           {"por_glide_w_dur", "s a *w . t a", 5},
           {"por_glide_w_dur", "s a *w | #", 30},
       }) {
    lay(c.line);
    set_ptr("nuc_end_ptr", marks_[current_ + 1]);
    ASSERT_EQ(run(c.rule, short_cell(0, -1)), 0) << c.line;
    EXPECT_EQ(cell_value(0), c.ms) << c.rule << " on \"" << c.line << "\"";
  }
}

// The nucleus: the syllable's first vowel and a glide that follows it in
// the syllable; a glide of the next syllable, a second vowel or a
// syllable without a vowel are not taken.
TEST_F(DurationLine, TheNucleusTakesAClosingGlideOfItsSyllable) {
  struct NucleusCase {
    const char* line;
    int start, end;  // marks; -1: left null
    bool simple;
  };
  for (const NucleusCase& c : std::initializer_list<NucleusCase>{
           {"*p a w", 1, 3, false},
           {"*p a", 1, 2, true},
           {"*p a . w a", 1, 2, true},
           {"*p a e", 1, 2, true},
           {"*s t . a", -1, -1, false},
       }) {
    lay(c.line);
    set_ptr("syll_start_ptr", marks_[0]);
    set_ptr("nuc_start_ptr", 0);
    set_ptr("nuc_end_ptr", 0);
    ASSERT_EQ(run("find_por_nucleus"), 0) << c.line;
    EXPECT_EQ(ptr("nuc_start_ptr"), c.start < 0 ? 0u : marks_[c.start]) << c.line;
    EXPECT_EQ(ptr("nuc_end_ptr"), c.end < 0 ? 0u : marks_[c.end]) << c.line;
    EXPECT_EQ(run("is_simple_nucleus") == 0, c.simple) << c.line;
  }
}

// The walk: each consonant's duration, then its burst, on the Ms stream,
// the burst in the consonant's duration field; a vowel or the pause in
// the stretch and an empty stretch get none.
TEST_F(DurationLine, TheWalkEntersEachConsonantAndItsBurst) {
  lay("*p r a'1 . a");
  const std::vector<int32_t> before = names("Ms");
  ASSERT_EQ(run("por_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[2])), 0);
  const std::vector<int32_t> ms = names("Ms");
  ASSERT_EQ(ms.size(), before.size() + 3);
  // p: a phrase-initial closure of 5 ms and a burst of 10; r after a word-initial voiceless stop, 40.
  EXPECT_EQ(ms[0] + ms[1], 5 + 10);
  EXPECT_EQ(ms.back(), 40);
  const std::vector<uint32_t> phones = chart_tokens("phone");
  EXPECT_EQ(token_field(phones[0], "phone", "duration"), 10);

  lay("*a # a'1");
  const std::size_t untimed = names("Ms").size();
  ASSERT_EQ(run("por_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[2])), 0);
  ASSERT_EQ(run("por_cons_durs", ptr_cell(0, marks_[3]), ptr_cell(1, marks_[3])), 0);
  EXPECT_EQ(names("Ms").size(), untimed);
}

// The acoustic nucleus over a voiced transition into the next vowel (a
// hiatus; the Portuguese nucleus shares it whatever the two vowels'
// stress): it ends half-way through a transition of 2 ms or more, at the
// nucleus's end under that, and the next syllable's starts where it ended.
class AcousticNucleus : public DurationLine {
 protected:
  // A vowel (or, with no name, the empty span of a transition) of the
  // given Ms length after the mark; answers the mark after it.
  uint32_t segment(uint32_t at, const char* name, int16_t ms, bool voiced_transition = false) {
    const uint32_t m = laid_chart::mark_after(in_, ptbr::kPhone, at);
    if (name != nullptr) {
      laid_chart::token(in_, ptbr::kPhone, at, m, static_cast<int16_t>(value("phone", "name", name)));
      set_field(at, m, "class", "vow");
      if (voiced_transition) set_field(at, m, "transition", "tvoic");
    }
    laid_chart::span(in_, ptbr::kMs, at, m, ms);
    return m;
  }
  void set_field(uint32_t from, uint32_t to, const char* field, const char* v) {
    const uint8_t n = static_cast<uint8_t>(value("phone", field, v));
    ASSERT_EQ(vmark(in_, ptbr::kPhone, rvm::field_number(manifest(), "phone", field), from, to, &n), 1);
  }
  int ms(uint32_t from, uint32_t to) {
    unsigned char* c = cells_ + 8 * 5;
    rvm::set_var_type(c, rvm::kTypeInt);
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, from)), pvv::at(ptr_cell(7, to)));
    dur_expr(in_, ptbr::kMs, c);
    return pvv::load<int32_t>(c, 4);
  }
};

TEST_F(AcousticNucleus, AHiatusSharesItsVoicedTransition) {
  const struct {
    int16_t transition;
    int into;
  } cases[] = {{9, 4}, {1, 0}};
  for (const auto& c : cases) {
    lay("*p");
    rvm::LangScope scope(program_->lang);
    rvm::reset_compounds(in_);
    const uint32_t a0 = rvm::chart(in_)->start_mark;
    const uint32_t a1 = segment(a0, "a", 100, true);
    const int16_t stressed = 1;
    ASSERT_EQ(vmark(in_, ptbr::kPhone, rvm::field_number(manifest(), "phone", "stress"), a0, a1, &stressed), 1);
    const uint32_t gap = segment(a1, nullptr, c.transition);
    const uint32_t e1 = segment(gap, "e", 100);
    set_ptr("nuc_start_ptr", a0);
    set_ptr("nuc_end_ptr", a1);
    set_global("hiatus_carry", 0);
    set_global("rescale_final_trans", 0);
    ASSERT_EQ(run("find_acoustic_nuc"), 0);
    EXPECT_EQ(ptr("trans_end"), gap);
    EXPECT_EQ(global("hiatus_carry"), 1) << c.transition;
    EXPECT_EQ(ms(a1, ptr("acou_nuc_end")), c.into) << c.transition;
    set_ptr("prev_acou_nuc_end", ptr("acou_nuc_end"));
    set_ptr("nuc_start_ptr", gap);
    set_ptr("nuc_end_ptr", e1);
    ASSERT_EQ(run("find_acoustic_nuc"), 0);
    EXPECT_EQ(ptr("acou_nuc_start"), ptr("prev_acou_nuc_end"));
    EXPECT_EQ(global("hiatus_carry"), 0);
  }
}

// The tables as the data gives them: a row per case of each rule.
TEST(DurationTables, EachRuleHasARowPerCase) {
  program_test::expect_table_rows(ptbr_data_files, ptbr::kManifestStreams, ptbr::kStreamCount,
                                  "durations/durations.data",
                                  {{"voiceless_stop_ms", 11}, {"closure_factors", 1}, {"voiced_stop_ms", 5},
                                   {"nasal_ms", 9}, {"glide_ms", 4}, {"glide_y_ms", 2}, {"glide_w_ms", 2},
                                   {"p_ms", 1}, {"t_ms", 4}, {"k_ms", 2}, {"b_ms", 1}, {"d_ms", 2}, {"g_ms", 3},
                                   {"f_ms", 7}, {"v_ms", 5}, {"sS_ms", 10}, {"z_ms", 1}, {"Z_ms", 5},
                                   {"l_ms", 3}, {"ly_ms", 2}, {"N_ms", 2}, {"r_ms", 6}, {"R_ms", 4},
                                   {"w_ms", 6}, {"y_ms", 7}});
}

}  // namespace
}  // namespace durations_test
