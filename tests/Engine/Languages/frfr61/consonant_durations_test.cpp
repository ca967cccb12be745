// The consonant durations: each rule's cases on a line of phones laid with
// its words, syllables and intonation phrases (the worked values of the
// rules' lists), the shared context tests, and the walk over a stretch,
// which enters each consonant's duration and burst on the Ms stream.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace consonant_durations_test {
namespace {

using frfr61_test::French;

// The word and syllable values a rule reads: the word's stress level,
// whether it ends a minor phrase, the syllable's stress.
struct Context {
  int16_t word_stress = 1, minor_edge = 0, syll_stress = 0;
};

// A line of phones as SpeechLine lays it (segment_chart.h); the phone in
// hand is the consonant whose duration the rule sets.
class ConsonantChart : public frfr61_test::SpeechLine {
 protected:
  // The rule run on the consonant in hand: its duration (ms) and burst.
  std::pair<int, int> time(const char* rule, const std::string& line, Context ctx = {}) {
    lay(line);
    set_global("word_stress_level", ctx.word_stress);
    set_global("word_at_minor_edge", ctx.minor_edge);
    set_global("syll_stress", ctx.syll_stress);
    set_seg_dur(-1);
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    return {seg_dur(), global("burst_dur")};
  }
  int seg_dur() const { return word("seg_dur") / 10000; }
  void set_seg_dur(int ms) { rvm::set_int(in_, handle("seg_dur"), ms * 10000); }
  // The Ms stream's values, in order.
  std::vector<int32_t> ms() const { return names("Ms"); }

};

struct Case {
  const char* line;
  int ms, burst;
  Context ctx{};
};

class ConsonantDurations : public ConsonantChart {
 protected:
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const auto [ms, burst] = time(rule, c.line, c.ctx);
      EXPECT_EQ(ms, c.ms) << rule << " on \"" << c.line << "\"";
      EXPECT_EQ(burst, c.burst) << rule << " burst on \"" << c.line << "\"";
    }
  }
};

constexpr Context kMinorEdge{1, 1, 0};
constexpr Context kLevel2{2, 0, 0};
constexpr Context kLevel0Edge{0, 1, 0};

// The t: the phrase start before every other case, the stressed and
// unstressed t between vowels (a geminate takes the same entry and no
// burst), the cluster and edge cases, and the burst by what follows.
TEST_F(ConsonantDurations, TheAlveolarStop) {
  expect("fren_ph_t_dur", {
      {"*t a'1 #", 5, 25},               // an intonation phrase starts with it, even before a pause
      {"a ! *t #", 5, 10},
      {"a | *t'0 a'0", 40, 20},          // between vowels, unstressed
      {"a . *t'1 a'1", 60, 25},          // stressed, at a syllable start
      {"a . *t'0 t a", 40, 0},           // a geminate: the stress entry, no burst
      {"a *t #", 90, 10},
      {"a *t | a", 80, 25, kMinorEdge},  // the word ends a minor phrase
      {"a *t | a", 40, 25, kLevel0Edge}, // not for a word of level 0
      {"a *t | p a", 80, 25},            // across the accentual phrase
      {"a *t | p a", 30, 25, kLevel2},   // a level 2 is not 1
      {"a s *t r | p a", 80, 30},        // before the final r of three consonants
      {"a *t ! p a", 30, 25},            // no accentual-phrase cluster across an intonation phrase
      {"a s *t r ! p a", 30, 30},        // nor a final cluster
      {"a~ *t a", 40, 20},
      {"a s *t a", 30, 20},
      {"a z | *t a", 50, 20},
      {"a *t . k a", 30, 10},
      {"a *t . m a", 50, 30},
      {"a *t i'1", 40, 30},
      {"a *t'1 i'1", 60, 50},
      {"a *t . i", 40, 30},
  });
}

// The k: the 1 ms burst before g or k, the burst before l and r, the
// burst before a high front vowel by the stress.
TEST_F(ConsonantDurations, TheVelarStop) {
  expect("fren_ph_k_dur", {
      {"*k a #", 5, 30},
      {"a *k #", 90, 10},
      {"a *k . k a", 30, 1},
      {"a *k . g a", 60, 1},
      {"a *k l a", 40, 50},
      {"a *k | l a", 80, 20},
      {"a *k | l a", 60, 20, kLevel2},
      {"a *k r a", 40, 10},
      {"a s *k i", 40, 30},
      {"a *k'1 i", 60, 55},
      {"a *k'0 i", 60, 40},
      {"a *k . a", 60, 30},
      {"a *k a'1", 60, 35},
      {"a *k o'1", 60, 40},
      {"s t *k'0 a", 40, 30},
  });
}

// The b: no burst before b, p or m; a nasalized b does not take the
// pause entry.
TEST_F(ConsonantDurations, TheVoicedBilabialStop) {
  expect("fren_ph_b_dur", {
      {"a *b #", 80, 8},
      {"a *b^n #", 40, 8},
      {"a *b^n | a", 70, 8, kMinorEdge},
      {"a *b . b a", 40, 0},
      {"a *b . m a", 40, 0},
      {"a~ *b'1 a", 50, 8},
      {"a *b'0 a", 40, 8},
  });
}

// The p: 5 ms at a unit start before any other test, the 1 ms burst
// before b, p or m, the burst before i and j and before vowels by
// whether the p is free at its end.
TEST_F(ConsonantDurations, TheVoicelessBilabialStop) {
  expect("fren_ph_p_dur", {
      {"*p a #", 5, 10},
      {"a *p #", 100, 10},
      {"a *p | z a", 90, 10},
      {"a *p d a", 80, 10},
      {"a~ *p a", 30, 10},
      {"a s *p a", 50, 10},
      {"a *p'0 r a", 30, 30},
      {"a *p'0 l a", 50, 15},
      {"a *p . m a", 80, 1},
      {"a . *p'1 i", 60, 30},
      {"a . *p'1 . i", 60, 20},
      {"a *p'1 j a", 60, 25},
      {"a *p'1 u", 60, 25},
      {"a *p'1 . u", 60, 17},
      {"a *p'1 a", 60, 17},
      {"a *p'1 . a", 60, 10},
  });
}

// d and g: their bursts, the affricate d and the g after a nasal vowel at
// the end of the line (no next phone).
TEST_F(ConsonantDurations, TheVoicedStops) {
  expect("fren_ph_d_dur", {
      {"a *d #", 80, 10},
      {"a~ *d a", 35, 10},
      {"a *d . t a", 55, 0},
      {"a *d . k a", 55, 5},
      {"a *d^J Z a", 40, 10},
      {"a *d . S a", 40, 5},
      {"a *d'0 a", 40, 10},
      {"a *d'1 a", 60, 10},
      {"a *d", 40, 10},
  });
  expect("fren_ph_g_dur", {
      {"a~ *g", 15, 10},
      {"a~ *g #", 40, 10},
      {"a *g . g a", 40, 0},
      {"a *g r a", 40, 15},
      {"a *g n a", 40, 15},
      {"a *g'1 i", 60, 15},
      {"a *g'1 H i", 40, 10},
      {"a *g'0 a", 40, 10},
  });
}

// The s: V # s V 90 and V s V 105; its glide, cluster and voiceless
// entries.
TEST_F(ConsonantDurations, TheVoicelessAlveolarFricative) {
  expect("fren_ph_s_dur", {
      {"a | *s a", 90, 0},
      {"a *s a", 105, 0},
      {"a N *s a", 105, 0},
      {"a *s #", 130, 0},
      {"a *s j a", 110, 0},
      {"a *s | j a", 90, 0},
      {"a *s w a", 90, 0},
      {"a *s t r a", 40, 0},
      {"a *s t a", 60, 0},
      {"a *s l a", 90, 0},
      {"t *s a", 70, 0},
  });
}

// The other fricatives.
TEST_F(ConsonantDurations, TheOtherFricatives) {
  expect("fren_ph_f_dur", {
      {"a *f #", 130, 0}, {"a *f r a", 90, 0}, {"s *f a", 70, 0}, {"a *f'0 a", 80, 0},
      {"a N *f'1 a", 100, 0}, {"*f'1 a", 90, 0},
  });
  expect("fren_ph_v_dur", {
      {"a *v x #", 130, 0}, {"a *v | a", 110, 0, kMinorEdge}, {"a *v r a", 35, 0},
      {"a *v r a", 55, 0, {1, 0, 1}}, {"d *v a", 40, 0}, {"a *v'1 a", 60, 0},
  });
  expect("fren_ph_z_dur", {
      {"a *z #", 100, 0}, {"a *z | m a", 80, 0, kLevel2}, {"a *z s a", 40, 0}, {"a *z'0 a", 50, 0},
  });
  expect("fren_ph_S_dur", {
      {"a *S #", 130, 0}, {"a *S a", 90, 0}, {"n t *S a", 80, 0}, {"n t | *S a", 100, 0},
      {"n *S S a", 80, 0}, {"n *S'1 a", 120, 0},
  });
  expect("fren_ph_Z_dur", {
      {"a *Z #", 110, 0}, {"n *Z s a", 50, 0}, {"n d *Z a", 40, 0}, {"n d . *Z'0 a", 60, 0},
      {"n *Z'1 a", 70, 0},
  });
}

// The sonorants and glides: m as the sonorant of its own cluster, l
// before an h aspiré (not across a phrase), the velar nasal everywhere.
TEST_F(ConsonantDurations, TheSonorants) {
  expect("fren_ph_m_dur", {
      {"a *m #", 80, 0}, {"s k *m | t a", 80, 0}, {"a s *m a", 35, 0}, {"a *m'1 a", 60, 0},
  });
  expect("fren_ph_l_dur", {
      {"a *l #", 80, 0}, {"a *l x | a^g", 70, 0}, {"a *l x ! a^g", 40, 0}, {"a b *l | t a", 10, 0},
      {"a r *l | t a", 40, 0}, {"a *l j a", 15, 0}, {"p *l a", 25, 0}, {"a *l'0 a", 40, 0},
  });
  expect("fren_ph_n_dur", {
      {"a *n a", 40, 0}, {"j *n a", 40, 0}, {"a *n #", 80, 0}, {"a~ *n d", 20, 0}, {"l *n d", 30, 0},
  });
  expect("fren_ph_vel_n_dur", {{"a *ng #", 65, 0}, {"a *ng a", 65, 0}});
  expect("fren_ph_pal_n_dur", {
      {"a *nj x #", 110, 0}, {"a *nj | a", 100, 0}, {"a *nj x | a", 100, 0}, {"a *nj'1 a", 90, 0},
      {"a *nj'0 a", 70, 0},
  });
  expect("fren_ph_H_dur", {{"n *H'1 i", 20, 0}, {"n *H'1 a", 30, 0}, {"p *H'0 i", 20, 0}, {"n *H'0 i", 30, 0}});
  expect("fren_ph_j_dur", {
      {"a l | *j a", 25, 0},
      {"a~ t r x k a t r x z | *j eu", 25, 0},
      {"b *j'1 E~", 25, 0},
      {"b *j a", 5, 0},
      {"i . *j a~", 10, 0},
      {"a . *j'1 a", 40, 0},
  });
  expect("fren_ph_w_dur", {{"b *w a", 20, 0}, {"b *w i", 15, 0}, {"a *w'1 a", 60, 0}, {"a *w'0 a", 40, 0}});
}

// The r of France through its dialect's rule: after a stop that starts
// an intonation phrase 90, in a cluster of its own syllable, a geminate,
// between vowels by stress.
TEST_F(ConsonantDurations, TheUvularR) {
  expect("fren_ph_r_dur", {
      {"a *r #", 110, 0},
      {"# *r a", 60, 0},
      {"*r a", 60, 0},
      {"p *r a", 90, 0},
      {"a | p *r a", 60, 0},
      {"a | p *r i'1", 75, 0},
      {"a p *r a'1", 60, 0},
      {"a f *r a", 50, 0},
      {"u *r r a", 75, 0},
      {"a *r | r a", 35, 0},
      {"a *r r a", 60, 0},
      {"a *r | b a", 40, 0},
      {"a *r t a", 30, 0},
      {"a'0 *r a'0", 60, 0},
      {"a *r a'1", 80, 0},
      {"a'1 *r a'0", 70, 0},
  });
}

// The walk: a vowel and the pause in the stretch are passed over, a phone
// no rule is named after gets no duration, each consonant enters its
// duration and a stop its burst as a segment of its own; an empty
// stretch enters nothing; another language enters nothing.
TEST_F(ConsonantDurations, TheWalkEntersDurationsAndBursts) {
  lay("a | *p'1 a . t'0 i h #");
  set_global("syll_stress", 0);
  run_quietly("fren_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[7]));
  // p 60 with its 17 ms burst, t 40 with 30, nothing for a, i, h or #.
  EXPECT_EQ(ms(), (std::vector<int32_t>{60, 17, 40, 30}));
  lay("a *t a");
  run_quietly("fren_cons_durs", ptr_cell(0, marks_[1]), ptr_cell(1, marks_[1]));
  EXPECT_TRUE(ms().empty());
  lay("a *t a");
  set_global("language", 1);
  run_quietly("assign_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[3]));
  EXPECT_TRUE(ms().empty());
  set_global("language", global("lang_french"));
  run_quietly("assign_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[3]));
  EXPECT_EQ(ms().size(), 2u);
}

// A stretch whose end lies before its start (a syllable without a vowel
// keeps the nucleus marks of the one before) enters nothing, rather than
// timing every consonant up to the chart's end.
TEST_F(ConsonantDurations, AStretchEndingBeforeItsStartEntersNothing) {
  lay("a *t a s a");
  run_quietly("fren_cons_durs", ptr_cell(0, marks_[3]), ptr_cell(1, marks_[1]));
  EXPECT_TRUE(ms().empty());
}

// A burst never carries over: the walk resets it before each consonant.
TEST_F(ConsonantDurations, ABurstDoesNotCarryOver) {
  lay("a *t'1 a s a");
  set_global("burst_dur", 25);
  run_quietly("fren_cons_durs", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[5]));
  EXPECT_EQ(ms(), (std::vector<int32_t>{60, 30, 105}));
}

}  // namespace
}  // namespace consonant_durations_test
