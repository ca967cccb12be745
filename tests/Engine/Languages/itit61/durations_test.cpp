// The Italian durations on lines of phones laid with their words,
// syllables and intonation phrases: each consonant rule's cases (the
// worked values of the rules' lists), the walk over a stretch, which
// enters each consonant's duration and burst on the Ms stream, and the
// hooks, which act only while the Italian code is in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace durations_test {
namespace {

constexpr int32_t kItalian = 0x50000;

// What a case sets beyond the line: the level of its words, the values of the syllables in order (their stress), and the
// phone after whose end the acoustic nucleus ends (-1: unset).
struct Context {
  int16_t word_level = 0;
  std::vector<int16_t> syllables{};
  int range_end = -1;
};

// A line of phones laid on the Italian program (segment_chart.h's form),
// the segment and its word pointed at the phone in hand, the speaking
// rate at its normal stretch.
class DurationLine : public frfr61_test::PhoneLine {
 protected:
  DurationLine() : PhoneLine(kItalian) {}
  void lay(const std::string& line, const Context& ctx = {}) {
    lay_line(line);
    if (current_ < 0) return;
    const auto [word_from, word_to] = word_span();
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("word_start_ptr", marks_[word_from]);
    set_ptr("word_end_ptr", marks_[word_to]);
    set_ptr("range_end_ptr", ctx.range_end >= 0 ? marks_[ctx.range_end + 1] : 0);
    set_global("burst_dur", 0);
    set_global("synth_mode", 5);
    // The speaking rate at its normal stretch.
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"}) rvm::set_int(in_, handle(rate), 100 * 10000);
    set_global("word_stress_level", ctx.word_level);
    for (std::size_t i = 0; i < ctx.syllables.size(); ++i) put("syllable", i, "name", ctx.syllables[i]);
    for (uint32_t w : chart_tokens("word")) put_token(w, "word", "stress_level", ctx.word_level);
  }
  // A field of the i-th token of a stream, written as a rule would have.
  void put(const char* s, std::size_t i, const char* field, int16_t v) {
    const std::vector<uint32_t> tokens = chart_tokens(s);
    ASSERT_LT(i, tokens.size()) << s;
    put_token(tokens[i], s, field, v);
  }
  void put_token(uint32_t token, const char* s, const char* field, int16_t v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    unsigned char* at = rvm::tok_data(token) + d.field_offsets[f];
    at[0] = static_cast<unsigned char>(v & 0xff);
    at[1] = static_cast<unsigned char>((v >> 8) & 0xff);
  }
  int seg_dur() const { return word("seg_dur") / 10000; }
  // The syllable of the phone in hand: its first phone and the phone
  // after its last.
  std::pair<std::size_t, std::size_t> syllable_span() const {
    std::size_t from = 0, to = marks_.size() - 1;
    for (const auto& [at, kind] : edges_) {
      if (at <= static_cast<std::size_t>(current_)) from = at;
      if (at > static_cast<std::size_t>(current_) && at < to) to = at;
    }
    return {from, to};
  }
  // The phone in hand is the nucleus vowel of its syllable.
  void lay_nucleus(const std::string& line, const Context& ctx = {}) {
    lay(line, ctx);
    const auto [from, to] = syllable_span();
    set_ptr("syll_start_ptr", marks_[from]);
    set_ptr("syll_end_ptr", marks_[to]);
    set_ptr("nuc_start_ptr", marks_[current_]);
    set_ptr("nuc_end_ptr", marks_[current_ + 1]);
    set_ptr("ac_nuc_start_ptr", marks_[current_]);
    set_ptr("ac_nuc_end_ptr", marks_[current_ + 1]);
  }
  void set_nuc_dur(double ms) { rvm::set_int(in_, handle("nuc_dur"), static_cast<int32_t>(ms * 10000)); }
  double nuc_dur() const { return word("nuc_dur") / 10000.0; }
};

struct Case {
  const char* line;
  int ms, burst = 0;
  Context ctx{};
};

class ConsonantRules : public DurationLine {
 protected:
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      lay(c.line, c.ctx);
      rvm::set_int(in_, handle("seg_dur"), -10000);
      ASSERT_EQ(run(rule), 0) << rule << " on " << c.line;
      EXPECT_EQ(seg_dur(), c.ms) << rule << " on \"" << c.line << "\"";
      EXPECT_EQ(global("burst_dur"), c.burst) << rule << " burst on \"" << c.line << "\"";
    }
  }
};

// The stops: a phrase-initial stop closes for 5 ms and keeps its burst;
// the first half of a geminate has no burst, its length by stress and by
// whether its word ends the phrase; the second half is timed by the later
// cases; the bursts by the phone after.
TEST_F(ConsonantRules, TheStops) {
  expect("ital_ph_p_dur", {
      {"*p a'1", 5, 6},
      {"*p i'1", 5, 25},
      {"a'1 . *p p a", 51, 0},
      {"a'1 . *p'1 p a", 55, 0},
      {"a'1 . *p'1 p a", 85, 0, {0, {}, 3}},   // the word ends the phrase after the nucleus
      {"a'1 . p *p a", 55, 6},                  // after an obstruent
      {"a'1 | *p e", 56, 15},                   // unstressed at a word start; before a front vowel
      {"a'1 . *p a", 46, 6},                    // unstressed inside the word
      {"a . *p'1 r a'1", 81, 10},               // released into the literal A (r)
      {"a m . *p'1 a", 41, 6},
  });
  expect("ital_ph_t_dur", {
      {"*t a'1", 5, 10},
      {"*t i'1", 5, 20},                        // a phrase-initial t keeps its normal burst
      {"a'1 . *t t a", 60, 0},                  // the first half: no burst
      {"a'1 . *t'1 t a", 70, 0},
      {"a'1 . *t t a", 90, 0, {0, {}, 3}},
      {"a'1 . t *t i", 45, 30},                 // the second half: after a voiceless consonant
      {"a'1 . t *t a", 45, 20},
      {"a'1 . t *t s a", 35, 5},                // a t-t pair before s
      {"a'1 . *t t s a", 45, 0},                // its first half, unstressed, inside the word
      {"a'1 n . *t s a", 20, 5},
      {"a'1 . *t'1 a", 70, 10},
      {"a'1 . *t a", 50, 10, {0, {1, 0}}},       // unstressed after a stressed syllable
      {"a'1 . a . *t a", 50, 10, {0, {1, 0, 0}}}, // or after an unstressed one after it, in the word
      {"a'1 | a . *t a", 60, 10, {0, {1, 0, 0}}}, // not across a word edge
      {"a . a . *t a", 60, 10, {0, {0, 0, 0}}},
  });
  expect("ital_ph_b_dur", {
      {"a'1 . *b b a", 25, 0},
      {"a'1 . b *b a", 50, 10},                 // the second half, before an unstressed vowel
      {"a'1 . *b'1 b a", 40, 0},
      {"a'1 m . *b a", 10, 5},
      {"a'1 . *b a", 50, 5},
  });
  expect("ital_ph_g_dur", {
      {"a'1 n . *g a", 10, 10},
      {"a'1 . *g g a", 35, 10},
      {"a'1 . *g a", 60, 10},
  });
  expect("ital_ph_k_dur", {
      {"*k a'1", 5, 30},
      {"a'1 . *k t a", 60, 0},                   // before a voiceless stop: no burst
      {"a'1 . *k k a", 50, 0},
      {"a'1 . k *k w a", 45, 55},
      {"a'1 n . *k a", 30, 30},
      {"a'1 . *k'1 i'1", 70, 40},
      {"a'1 . *k'1 r a", 60, 20},               // the tap is no sonorant; released into A
      {"a'1 . *k a", 50, 30, {0, {1, 0}}},       // unstressed after a stressed syllable
      {"a'1 . a . *k a", 50, 30, {0, {1, 0, 0}}},
      {"a . a . *k a", 61, 30, {0, {0, 0, 0}}},
  });
  expect("ital_ph_d_dur", {
      {"a'1 . *d d a", 45, 0},                   // no burst before d
      {"a'1 . *d a", 30, 10},
      {"a'1 n . *d a", 10, 10},
      {"*d z a", 30, 10},
  });
}

// The fricatives and affricates.
TEST_F(ConsonantRules, TheFricativesAndAffricates) {
  expect("ital_ph_s_dur", {
      {"*s t a'1", 100},                         // at a phrase start even before a voiceless stop
      {"a . *s a", 90},                          // before an unstressed vowel
      {"a . *s a'1", 100},
      {"a'1 t . *s a'1", 75},                    // in ts
      {"a'1 t | *s a'1", 100},                  // a word edge between them
      {"a'1 . *s s a", 60},
      {"a'1 . s *s a", 50},
      {"a'1 . *s p a", 70},
  });
  expect("ital_ph_f_dur", {
      {"a'1 . *f'1 f a", 30},
      {"a'1 . f *f a", 70},                      // the second half follows a voiceless consonant
      {"a'1 . *f f a", 20},
      {"a'1 . *f f a", 50, 0, {0, {}, 3}},
      {"a'1 . *f a", 90},
  });
  expect("ital_ph_S_dur", {{"*S a", 120}, {"a . *S a", 90}, {"a'1 t . *S a", 70}, {"a'1 . *S a", 120}});
  expect("ital_ph_T_dur", {{"a . *T a", 115}});
  expect("ital_ph_D_dur", {{"a . *D a", 50}});
  expect("ital_ph_v_dur", {{"a . *v a", 50}});
  expect("ital_ph_F_dur", {{"a . *s a", 20}});
  expect("ital_ph_z_dur", {{"a'1 d . *z a", 70}, {"a'1 . d *z a", 50}});
  expect("ital_ph_Z_dur", {{"a n d . *Z a", 70}, {"a . d *Z a", 50}, {"a . *Z a", 70}});
}

// The nasals and the tap: n before a velar is timed as the velar nasal,
// ntS and nts by the stress of the n, the halves of nn and NN.
TEST_F(ConsonantRules, TheNasalsAndTheTap) {
  expect("ital_ph_n_dur", {
      {"a'1 . *n k a", 50},
      {"a'1 . *n g a", 80},
      {"a'1 . *n t S a", 50},
      {"a'1 . *n'1 t s a", 60},
      {"a'1 . *n n a", 40},
      {"a'1 . n *n a", 50},                      // the second n: a nasal is no sonorant (the phone table)
      {"a'1 . *n l a", 30},
      {"a'1 . *n d a", 70},
  });
  expect("ital_ph_G_dur", {{"a'1 . *G k a", 50}, {"a'1 . *G g a", 80}, {"a . *G a", 40}, {"a . *G'1 a", 70}});
  expect("ital_ph_N_dur", {{"a . *N N a", 50}, {"a . N *N a", 30}, {"a . *N a", 60}});
  expect("ital_ph_m_dur", {
      {"a . *m a", 50}, {"a . *m a'1", 70}, {"a . *m r a", 30}, {"a . *m b a", 70}, {"*m a", 70},
      {"a . *m m a", 40}, {"s . *m a", 40},
  });
  expect("ital_ph_r_dur", {
      {"a . *r a", 23},                          // between two vowels
      {"a t . *r a", 30},
      {"a . *r r a", 30},
      {"a . *r l a", 25},
      {"a l . *r a", 21},
      {"a'1 *r #", 80},
      {"*r a", 35},
      {"a . *r s a", 40},
  });
  expect("ital_ph_R_dur", {{"a . *R #", 80}, {"a . *R a", 60}});
}

// The liquids and glides.
TEST_F(ConsonantRules, TheLiquidsAndGlides) {
  expect("ital_ph_l_dur", {
      {"a'1 . l *l a", 40},
      {"a'1 l | *l'1 a", 50},
      {"a'1 . *l l a'1", 30, 0, {1}},            // a stressed word, inside it
      {"a'1 . *l l'1 a", 70},
      {"a . *l l a", 40},
      {"a | *l a", 60},
      {"a . *l r a", 70},
      {"a . *l t a", 20},
      {"a . *l a", 30},
  });
  expect("ital_ph_L_dur", {
      {"a . *L a", 75, 0, {1}}, {"a n . *L a", 55, 0, {1}}, {"a . L *L a", 30}, {"a . *L L a", 50},
      {"a . *L'1 L a", 70}, {"a . *L a", 100},
  });
  expect("ital_ph_w_dur", {
      {"a . k *w a'1", 5},                       // after k before a stressed vowel, inside the word
      {"a k | *w a'1", 15},                      // across a word edge
      {"a . *w a'1", 60},
      {"a . *w a", 40},
      {"a . k *w a", 5},
      {"a'1 *w #", 80},
  });
  expect("ital_ph_y_dur", {
      {"a . r *y a", 40}, {"a . r *y a'1", 20}, {"a . *y a t a'1", 5}, {"a . k *y a", 15},
      {"a'1 *y #", 80}, {"a *y #", 50}, {"a . *y a'1", 50}, {"*y a'1", 50}, {"*y #", 5},
  });
  expect("ital_glid_dur", {
      {"a . t *y a'1", 40},
      {"a . t *y a'1", 30, 0, {-1}},
      {"a . p *y a'1", 30},                      // after a labial phone or a k, whatever follows
      {"a . k *y a'1", 30},
      {"a'1 *y . t a", 40},                      // before a consonant, even at the unit's end
      {"a'1 *y | t a", 40},
      {"a'1 *y . a", 30},                        // between two vowels, no edge at its end
      {"a'1 *y | a", 60},
      {"a'1 *y #", 80},
  });
}

// The walk over a stretch: each consonant's duration, then its burst, on
// the Ms stream; a vowel and an affricate's C get none; a stretch ending
// before it starts gets none at all.
TEST_F(DurationLine, TheWalkEntersEachConsonantAndItsBurst) {
  lay("*p r a'1");
  const std::vector<int32_t> before = names("Ms");
  ASSERT_EQ(run("assign_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[2])), 0);
  const std::vector<int32_t> ms = names("Ms");
  ASSERT_EQ(ms.size(), before.size() + 3);
  // p: a phrase-initial closure of 5 ms and a burst of 10 (before r); r after an obstruent, 30.
  EXPECT_EQ(ms[0] + ms[1], 5 + 10);
  EXPECT_EQ(ms.back(), 30);
}

TEST_F(DurationLine, TheWalkGivesNothingToVowelsAffricatesOrAStretchBackwards) {
  lay("*a C a'1");
  const std::size_t before = names("Ms").size();
  ASSERT_EQ(run("assign_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[2])), 0);
  EXPECT_EQ(names("Ms").size(), before);
  ASSERT_EQ(run("assign_cons_durs", ptr_cell(0, marks_[2]), ptr_cell(1, marks_[0])), 0);
  EXPECT_EQ(names("Ms").size(), before);
}

TEST_F(DurationLine, TheHooksActOnlyUnderTheItalianCode) {
  lay("*t a'1");
  set_global("synth_mode", 3);
  const std::size_t before = names("Ms").size();
  ASSERT_EQ(run("assign_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[1])), 0);
  EXPECT_EQ(names("Ms").size(), before);
  set_global("synth_mode", 5);
  ASSERT_EQ(run("assign_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[1])), 0);
  EXPECT_EQ(names("Ms").size(), before + 2);
}

// The nucleus: the syllable's first vowel inside it; a syllable without
// one keeps the marks it had.
TEST_F(DurationLine, TheNucleusIsTheSyllablesFirstVowel) {
  lay("*s t a'1 . t o");
  set_ptr("syll_start_ptr", marks_[0]);
  ASSERT_EQ(run("find_ital_nucleus"), 0);
  EXPECT_EQ(ptr("nuc_start_ptr"), marks_[2]);
  EXPECT_EQ(ptr("nuc_end_ptr"), marks_[3]);
  lay("*s t . t o");
  set_ptr("nuc_start_ptr", marks_[3]);
  set_ptr("nuc_end_ptr", marks_[4]);
  set_ptr("syll_start_ptr", marks_[0]);
  ASSERT_EQ(run("find_ital_nucleus"), 0);
  EXPECT_EQ(ptr("nuc_start_ptr"), marks_[3]);
  EXPECT_EQ(ptr("nuc_end_ptr"), marks_[4]);
}

// Once the transitions are in, the span of the transition into the vowel
// lies between the consonant and the vowel: the nucleus is the vowel
// alone, its marks the vowel's own edges, not the consonant's end (the
// nucleus would then be the transition, and the vowel's own duration
// would overwrite it).
TEST_F(DurationLine, TheNucleusLeavesTheTransitionIntoItOutside) {
  lay("*s t a'1 . t o");
  set_ptr("syll_start_ptr", marks_[0]);
  set_ptr("syll_end_ptr", marks_[3]);
  ASSERT_EQ(run("insert_transitions"), 0);
  const uint32_t vowel = chart_tokens("phone")[2];
  ASSERT_NE(rvm::tok_left(vowel), marks_[2]) << "no span before the vowel";
  ASSERT_EQ(run("find_ital_nucleus"), 0);
  EXPECT_EQ(ptr("nuc_start_ptr"), rvm::tok_left(vowel));
  EXPECT_EQ(ptr("nuc_end_ptr"), rvm::tok_right(vowel));
}

// The nucleus rules: a start value, then each adjustment of the value in
// hand through setdur, with the limit the syllable takes.
struct Nucleus {
  const char* line;
  double ms;
  Context ctx{};
  // The syllable's and word's flags: syll_stress, reduced_syll,
  // phrase_final_word, phrase_final_syll, phrase_initial_word, the
  // syllable's number in its word, its place towards the nucleus.
  std::vector<std::pair<const char*, int16_t>> flags{};
  double start = 0;  // the value in hand before the rule (0: none)
};

class NucleusRules : public DurationLine {
 protected:
  template <class... P>
  void expect(const char* rule, std::initializer_list<Nucleus> cases, P... params) {
    for (const Nucleus& c : cases) {
      lay_nucleus(c.line, c.ctx);
      for (const char* name : {"syll_stress", "reduced_syll", "phrase_final_word", "phrase_final_syll",
                               "phrase_initial_word", "syll_in_word", "word_inton_pos"})
        set_global(name, 0);
      for (const auto& [name, v] : c.flags) set_global(name, v);
      set_nuc_dur(c.start);
      ASSERT_EQ(run(rule, params...), 0) << rule << " on " << c.line;
      EXPECT_DOUBLE_EQ(nuc_dur(), c.ms) << rule << " on \"" << c.line << "\"";
    }
  }
  uint32_t limit(int i, int16_t ms) { return short_cell(i, ms); }
};

const std::vector<std::pair<const char*, int16_t>> kReduced{{"syll_stress", 0}, {"reduced_syll", 1}};
const std::vector<std::pair<const char*, int16_t>> kStressed{{"syll_stress", 1}, {"reduced_syll", 0}};

// The start value: a reduced syllable by its vowel, 5 ms more unless it
// sits after or before a stressed syllable inside its word; a stressed one
// by its vowel, scaled in a word of stress level 0 (floored).
TEST_F(NucleusRules, TheStartValue) {
  expect("assign_stanital_start_dur", {
      {"t *a", 60, {0, {0}}, kReduced},
      {"t *o", 55, {0, {0}}, kReduced},
      {"t a . t a . t *i . t a'1", 45, {0, {0, 0, 0, 1}}, kReduced},  // before a stressed syllable: no more
      {"t a'1 . t *e . t a", 50, {0, {1, 0, 0}}, kReduced},   // after one, inside the word
      {"t a'1 | t *e . t a", 55, {0, {1, 0, 0}}, kReduced},   // a word edge between them
      {"t *a'1", 90, {0, {1}}, kStressed},                    // 120 x 0.70, floored at 90
      {"t *e'1", 90, {0, {1}}, kStressed},
      {"t *e'1", 110, {1, {1}}, kStressed},                   // a stressed word keeps the base
      {"t *i'1", 100, {1, {1}}, kStressed},
      {"t *a'1", 120, {1, {1}}, kStressed},
  }, limit(0, 200), limit(1, 90));
  // A negation word of level 0: 0.55 when the vowel is neither u, i nor a.
  lay_nucleus("n *o'1 n", {0, {1}});
  for (const auto& [name, v] : kStressed) set_global(name, v);
  put("word", 0, "subcat", static_cast<int16_t>(value("word", "subcat", "neg")));
  ASSERT_EQ(run("assign_stanital_start_dur", limit(0, 200), limit(1, 30)), 0);
  EXPECT_DOUBLE_EQ(nuc_dur(), 110 * 0.55);
}

// The syllable adjustments: a phrase-final syllable by its phones, a long
// word's syllables unless the word ends its phrase.
TEST_F(NucleusRules, TheSyllableAdjustments) {
  const std::vector<std::pair<const char*, int16_t>> final_syll{{"phrase_final_syll", 1}};
  expect("syll_phone_adjust", {
      {"s t *a r s", 85, {}, final_syll, 100},                // five phones, whatever their voicing
      {"s t *a r", 100, {}, final_syll, 100},                 // four, the last voiced
      {"s t *a s", 90, {}, final_syll, 100},
      {"t *a s", 95, {}, final_syll, 100},
      {"s t *a s", 100, {}, {{"phrase_final_syll", 0}}, 100},
  }, limit(0, 200), limit(1, 30));
  expect("word_syll_adjust", {
      {"t a . t a . *t a . t a . t a", 90, {}, {{"phrase_final_word", 0}}, 100},
      {"t a . t a . *t a . t a . t a", 100, {}, {{"phrase_final_word", 1}}, 100},
      {"t a . t a . *t a . t a", 95, {}, {{"phrase_final_word", 0}}, 100},
      {"t a . *t a . t a", 100, {}, {{"phrase_final_word", 0}}, 100},
  }, limit(0, 200), limit(1, 30));
  expect("word_syll_adjust", {{"t a . t a . *t a . t a . t a", 95, {}, {{"phrase_final_word", 0}}, 100}},
         limit(0, 200), limit(1, 95));  // floored
}

// The context: up to three factors in one call (the onset's glide, the
// lengthening, the shortening, each bounded), none of the shortening
// before a pause.
TEST_F(NucleusRules, TheContextAdjustment) {
  auto run_context = [&](const char* line, double start, int diph_end) {
    lay_nucleus(line);
    set_nuc_dur(start);
    EXPECT_EQ(run("ital_context_adjust", ptr_cell(0, marks_[diph_end]), limit(1, 200), limit(2, 30)), 0);
    return nuc_dur();
  };
  // k y a y a: 0.9 (a glide after k), 1.2 (a vowel after the diphthong),
  // 0.95 (a consonant after the nucleus in its syllable).
  EXPECT_DOUBLE_EQ(run_context("k y *a y a", 120, 4), 120 * 0.9 * 1.2 * 0.95);
  EXPECT_DOUBLE_EQ(run_context("t *a #", 100, 2), 120);               // before the pause: longer, never shorter
  EXPECT_DOUBLE_EQ(run_context("t *a r a", 100, 2), 100 * 1.4 * 0.95);
  EXPECT_DOUBLE_EQ(run_context("t *a s t", 100, 2), 85);
  EXPECT_DOUBLE_EQ(run_context("t *a #", 190, 2), 200);               // capped at the ceiling
}

// The phrase's end: the limit the syllable takes (125 unstressed, 300 for
// a stressed vowel before the pause, else 220), the main group, the
// unstressed group, and a one-word phrase's second lengthening.
TEST_F(NucleusRules, ThePhraseFinalAdjustment) {
  const std::vector<std::pair<const char*, int16_t>> nuclear{
      {"syll_stress", 1}, {"word_inton_pos", 2}, {"phrase_final_word", 1}};
  const std::vector<std::pair<const char*, int16_t>> one_word{
      {"syll_stress", 1}, {"word_inton_pos", 2}, {"phrase_final_word", 1}, {"phrase_initial_word", 1},
      {"syll_in_word", 1}, {"phrase_final_syll", 1}};
  expect("phrase_final_adjust", {
      {"t *a'1 l", 115, {}, nuclear, 100},
      {"t *a'1 l", 220, {}, nuclear, 200},                    // capped at 220
      {"t *a'1 #", 230, {}, nuclear, 200},                    // before the pause up to 300
      {"*a'1 l", 115 * 1.45, {}, one_word, 100},              // both groups, the same limit
      {"*a'1 #", 287.5, {}, one_word, 200},
      {"t *a #", 125, {}, {{"syll_stress", 0}}, 100},         // 1.7, capped at 125
      {"t *a n #", 120, {}, {{"syll_stress", 0}}, 100},
      {"t *a'1 t a", 100, {}, {{"syll_stress", 1}}, 100},
      // A final word that begins with its stressed vowel after a word
      // ending in a vowel (a Anna, zia Ida, tre oche): by the stress of
      // the vowel before and whether the nucleus is a.
      {"e'1 | *a'1 l", 100, {}, nuclear, 100},
      {"e | *a'1 l", 110, {}, nuclear, 100},
      {"e | *o'1 l", 130, {}, nuclear, 100},
      {"e'1 | *o'1 l", 120, {}, nuclear, 100},
      {"e . *o'1 l", 115, {}, nuclear, 100},                  // hiatus inside the word
  });
}

// The phrase's end as the speech stage leaves its state for the durations:
// the word set-up, then for each syllable the syllable set-up and the
// nucleus. The main lengthening falls on the phrase-final word's stressed
// syllable, not the one after it (the place towards the phrase's nucleus
// is moved on by the intonation, after the durations, and still stands
// where the syllable before left it); a one-syllable word alone in its
// phrase is its word's first syllable and takes both lengthenings.
TEST_F(NucleusRules, ThePhraseFinalLengtheningFallsOnTheSyllableTheSetUpPlaces) {
  const struct {
    const char* line;
    std::vector<int16_t> stress;
    std::vector<double> ms;
  } cases[] = {
      {"*d i . v a'1 . n o", {0, 1, 0}, {100, 115, 100}},
      {"*k a . f f e'1", {0, 1}, {100, 115}},
      {"*s i'1", {1}, {143.75}},  // 1.15, then 1.25 after a consonant onset
  };
  for (const auto& c : cases) {
    lay(c.line, {2, c.stress});
    ASSERT_EQ(run("init_word_vars"), 0) << c.line;
    std::vector<double> got;
    for (std::size_t i = 0; i < c.ms.size(); ++i) {
      const std::size_t from = i == 0 ? 0 : edges_[i - 1].first, to = edges_[i].first;
      set_ptr("syll_start_ptr", marks_[from]);
      set_ptr("syll_end_ptr", marks_[to]);
      ASSERT_EQ(run("init_syll_vars"), 0) << c.line;
      ASSERT_EQ(run("find_ital_nucleus"), 0) << c.line;
      set_nuc_dur(100);
      ASSERT_EQ(run("phrase_final_adjust"), 0) << c.line;
      got.push_back(nuc_dur());
    }
    EXPECT_EQ(got, c.ms) << c.line;
  }
}

// The sequence: the phrase's first syllable on a voiced phone grows
// (never in a one-word phrase), a hiatus in an unstressed word shrinks,
// a clash with a stressed phone of the word before grows.
TEST_F(NucleusRules, TheSequenceAdjustment) {
  const std::vector<std::pair<const char*, int16_t>> first{
      {"phr_initial_word", 1}, {"syll_in_word", 1}, {"phr_final_word", 0}};
  auto run_sequence = [&](const char* line, double start, const std::vector<std::pair<const char*, int16_t>>& flags,
                          Context ctx = {}, int16_t max = 200, int16_t min = 30) {
    lay_nucleus(line, ctx);
    set_ptr("phr_start_ptr", marks_[0]);
    for (const auto& [name, v] : flags) set_global(name, v);
    set_nuc_dur(start);
    EXPECT_EQ(run("syllable_sequence_adjust", ptr_cell(0, 0), limit(1, max), limit(2, min)), 0);
    return nuc_dur();
  };
  EXPECT_DOUBLE_EQ(run_sequence("m *a . t a", 100, first), 110);
  EXPECT_DOUBLE_EQ(run_sequence("m *a . t a", 100, first, {}, 105), 105);            // the cap
  EXPECT_DOUBLE_EQ(run_sequence("s *a . t a", 100, first), 100);                     // a voiceless start
  EXPECT_DOUBLE_EQ(run_sequence("m *a", 100, {{"phr_initial_word", 1}, {"syll_in_word", 1}, {"phr_final_word", 1}}), 100);
  EXPECT_DOUBLE_EQ(run_sequence("t a *a", 100, {}, {-1}), 90);
  EXPECT_DOUBLE_EQ(run_sequence("t a'1 | *a'1 t", 100, {}, {0}), 110);
}

// The driver: the ceiling and floor by the syllable, the steps, the
// spread; another code leaves the nucleus alone.
TEST_F(NucleusRules, TheDriverTakesTheSyllablesLimits) {
  auto drive = [&](Context ctx, const std::vector<std::pair<const char*, int16_t>>& flags) {
    lay_nucleus("t *a'1 . t a", ctx);
    for (const auto& [name, v] : flags) set_global(name, v);
    set_nuc_dur(0);
    EXPECT_EQ(run("assign_nuc_durs"), 0);
    return nuc_dur();
  };
  EXPECT_DOUBLE_EQ(drive({0, {1, 0}}, kStressed), 90);    // 120 x 0.70 floored at the pair's 90
  EXPECT_DOUBLE_EQ(drive({1, {1, 0}}, kStressed), 120);
  set_global("synth_mode", 3);
  set_nuc_dur(77);
  EXPECT_EQ(run("assign_nuc_durs"), 0);
  EXPECT_DOUBLE_EQ(nuc_dur(), 77);
}

// A syllable's phones as the shared duration step times them: the onset,
// the coda, then the nucleus spread by the shared distribution.
TEST_F(NucleusRules, ASyllablesPhonesOnTheMsStream) {
  lay_nucleus("p *a'1 s . t a", {1, {1, 0}});
  for (const auto& [name, v] : kStressed) set_global(name, v);
  ASSERT_EQ(run("assign_phone_durs"), 0);
  // 120 (a stressed a in a word of level 1), x 0.85 before s t.
  EXPECT_DOUBLE_EQ(nuc_dur(), 102);
  const std::vector<int32_t> ms = names("Ms");
  ASSERT_GE(ms.size(), 4u);
  // p: 5 (the phrase starts with it) and its burst of 6; s before t: 70.
  EXPECT_EQ(ms[0], 5);
  EXPECT_EQ(ms[1], 6);
  EXPECT_NE(std::find(ms.begin(), ms.end(), 70), ms.end());
}

// The transitions: the phone in hand is the one on the left of the
// transition point (P0); the rule writes the duration into the caller's
// integer.
struct Transition {
  const char* line;
  int ms;
};

class TransitionRules : public DurationLine {
 protected:
  void expect(const char* rule, std::initializer_list<Transition> cases) {
    for (const Transition& c : cases) {
      lay(c.line);
      EXPECT_EQ(run_on_int(rule, -1), c.ms) << rule << " on \"" << c.line << "\"";
    }
  }
};

// The dispatcher: the rule of the left phone's class, L and N before the
// nasals, r and R before the others; a phone of no class keeps 50.
TEST_F(TransitionRules, TheDispatcherChoosesByTheLeftPhone) {
  expect("get_ital_trans_dur", {
      {"*N N a", 1},      // the palatal rule (the nasal rule would give 50)
      {"*L L a", 1},
      {"*r t a", 20},     // the trill rule
      {"*t a n", 1},      // the stop rule
      {"*# a", 1},        // the pause
      {"a *C a", 50},     // an affricate has no rule
      {"*o a r", 30},     // the vowel rule
  });
}

// Each rule's cases, the edge cases among them: a stop before anything
// and then a nasal gets 1 ms; at the chart's end the stop and fricative
// rules fall to their place tests; a nasal before a voiced stop 1 ms,
// before a voiceless one 10; after a trill by the phone after it.
TEST_F(TransitionRules, TheRulesCases) {
  expect("get_ital_stop_trans_dur", {
      {"*t a n", 1}, {"*p a m", 1}, {"*t #", 50}, {"*d r a", 10}, {"*t l a", 10}, {"*b l a", 50},
      {"*k w a", 50}, {"*p i", 40}, {"*p e", 36}, {"*p o", 20}, {"*p w", 10}, {"*t y", 20}, {"*t w", 60},
      {"*t o", 40}, {"*t a", 50}, {"*k a", 20}, {"*t", 50},
  });
  expect("get_ital_nas_trans_dur", {
      {"*n t a", 10}, {"*n k a", 10}, {"*n d a", 1}, {"*m b a", 1}, {"*n s a", 10}, {"*m v a", 1},
      {"*n g n", 30}, {"*m o", 20}, {"*m e", 35}, {"*m a", 35}, {"*m l", 25}, {"*n o", 35}, {"*n e", 20},
      {"*n L a", 20}, {"*n a", 25}, {"*G a", 30},
  });
  expect("get_ital_trill_trans_dur", {
      {"*r t", 20}, {"*r d", 10}, {"*r l", 10}, {"*r n", 10}, {"*R a", 45}, {"*r w", 45}, {"*r #", 1}, {"*r", 45},
  });
  expect("get_ital_fric_trans_dur", {
      {"*s a n", 1}, {"*s a r", 10}, {"*f y a", 20}, {"*f i", 30}, {"*v y", 35}, {"*v e", 40}, {"*v o", 20},
      {"*v w", 10}, {"*s y", 15}, {"*s e", 25}, {"*s w", 45}, {"*s o", 50}, {"*S y", 10}, {"*S e", 20},
      {"*S a", 30}, {"*s", 30},
  });
  expect("get_ital_vow_trans_dur", {
      {"*a t a t", 10},   // the same phone on both sides of the next vowel
      {"*e t r", 50},
      {"*o a r", 30},     // never the 50 of an r when the next phone is a
      {"*e t n", 25},
      {"*e t l", 15},
      {"*o t t S", 40},   // over the alveolar stops, a palatal
      {"*o t t a", 35},
      {"*o a k", 40}, {"*o a f", 20}, {"*o a w", 25}, {"*o a p", 30}, {"*o a s", 35}, {"*o a L", 55},
      {"*o a y", 75}, {"*u a e", 50}, {"*o", 30},
      {"*e a k", 30}, {"*e a w", 50}, {"*e a p", 40}, {"*e a y", 30}, {"*e a S", 20}, {"*i a e", 20},
      {"*e a o", 50}, {"*e a #", 30},
      {"*a t e", 50}, {"*a t w", 75}, {"*a t N", 45}, {"*a t k", 20}, {"*a t p", 20}, {"*a a R", 35}, {"*a t #", 30},
  });
  expect("get_ital_high_pal_trans_dur", {
      {"*L y a", 20}, {"*N i", 20}, {"*N N a", 1}, {"*L L a", 1}, {"*N a e", 30}, {"*L a l", 20},
      {"*L l a", 50},      // P1 is the lateral inside the syllable: the group is skipped
      {"*L . l a", 30},     // across the syllable edge it is: a sonorant next
      {"*N a'1 a'1", 70}, {"*N a t", 15}, {"*N a", 50},
  });
  expect("get_ital_son_trans_dur", {
      {"*w n a", 20}, {"*w r a", 50}, {"*w a k", 15}, {"*w a t", 50}, {"*w . r a", 50},
      {"t *y a", 30}, {"a *y i", 10}, {"a *y'1 a l", 20}, {"a *y'1 a r", 35}, {"a *y'1 a t", 15}, {"a *y'1 a", 50},
      {"*l a l", 1}, {"*l a n", 25}, {"*l a y'1", 30}, {"*l a w", 20}, {"*l a e", 25}, {"*l a r", 10}, {"*l", 50},
  });
}

// Each value table has a row for every value of its rule's list: the
// durations of each case (a case of two values two rows), then the bursts.
TEST(DurationTables, EachTableHasARowPerValueOfItsList) {
  program_test::expect_table_rows(
      itit61_data_files, itit61::kStreams.manifest, itit61::kStreams.count, "durations/durations.data",
      {{"p_dur_ms", 9 + 4},  {"k_dur_ms", 10 + 7}, {"d_dur_ms", 8 + 1},  {"t_dur_ms", 12 + 5}, {"b_dur_ms", 7 + 2},
       {"g_dur_ms", 3 + 1},  {"w_dur_ms", 8},      {"y_dur_ms", 10},     {"l_dur_ms", 12},     {"pal_l_dur_ms", 8},
       {"r_dur_ms", 9},      {"trill_dur_ms", 2},  {"f_dur_ms", 5},      {"s_dur_ms", 9},      {"z_dur_ms", 2},
       {"sh_dur_ms", 3},     {"zh_dur_ms", 3},     {"affricate_T_dur_ms", 1}, {"F_dur_ms", 1}, {"affricate_D_dur_ms", 1},
       {"n_dur_ms", 9},      {"pal_n_dur_ms", 3},  {"vel_n_dur_ms", 4},  {"m_dur_ms", 10},     {"glide_dur_ms", 12},
       {"nucleus_limits", 3}, {"start_dur_ms", 8}, {"start_factors", 4}, {"syll_phone_factors", 3},
       {"word_syll_factors", 3}, {"context_factors", 1 + 7 + 6}, {"phrase_final_limits", 3},
       {"phrase_final_factors", 5 + 7 + 4}, {"sequence_factors", 5}, {"trans_default_ms", 1},
       {"trill_trans_ms", 1 + 3}, {"vow_trans_ms", 1 + 4 + 11 + 9 + 7}, {"high_pal_trans_ms", 1 + 3 + 5},
       {"nas_trans_ms", 1 + 4 + 4 + 4}, {"fric_trans_ms", 1 + 2 + 7 + 5 + 5}, {"stop_trans_ms", 1 + 5 + 5 + 5 + 1},
       {"son_trans_ms", 1 + 4 + 6 + 7}});
}

}  // namespace
}  // namespace durations_test
