// The Canadian consonant durations on lines of phones: the stops' closures
// and bursts, the fricatives (the fricative half of a split affricate
// keeping its stop's value, the Canadian adjustments with their four
// decimals), the sonorants and the Canadian r, each with the design's
// worked values, and the walk over a split affricate.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace consonant_durations_test {
namespace {

using Canadian = program_test::Of<0x30001>;

// The word and syllable values a rule reads.
struct Context {
  int16_t syll_stress = 0, word_stress = 1, phrase_final = 0, minor_edge = 0;
};

// A line of phones on either program (Canadian by default), the speech
// stage pointed at the phone in hand and its syllable.
class ConsonantLine : public frfr61_test::SpeechLine {
 protected:
  explicit ConsonantLine(int32_t dialect = Canadian::kDialect) : SpeechLine(dialect) {}
  void lay_at(const std::string& line, Context ctx) {
    lay(line);
    std::size_t from = 0, to = marks_.size() - 1;
    for (const auto& [at, kind] : edges_) {
      if (at <= static_cast<std::size_t>(current_)) from = at;
      if (at > static_cast<std::size_t>(current_) && at < to) to = at;
    }
    set_ptr("cur_syll_left", marks_[from]);
    set_ptr("cur_syll_right", marks_[to]);
    set_global("syll_stress", ctx.syll_stress);
    set_global("word_stress_level", ctx.word_stress);
    set_global("word_is_phr_final", ctx.phrase_final);
    set_global("word_at_minor_edge", ctx.minor_edge);
  }
  // The rule on the phone in hand, the duration the consonant before left
  // being `before` ms: the duration (raw, times 10000) and the burst.
  std::pair<int32_t, int> raw_time(const char* rule, const std::string& line, Context ctx = {}, int before = -1) {
    lay_at(line, ctx);
    rvm::set_int(in_, handle("seg_dur"), before * 10000);
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    return {word("seg_dur"), global("burst_dur")};
  }
  std::pair<int, int> time(const char* rule, const std::string& line, Context ctx = {}, int before = -1) {
    const auto [raw, burst] = raw_time(rule, line, ctx, before);
    EXPECT_EQ(raw % 10000, 0) << rule << " on " << line;
    return {raw / 10000, burst};
  }
};

struct Case {
  const char* rule;
  const char* line;
  int ms, burst;
  Context ctx{};
};

class CanadianConsonantDurations : public ConsonantLine {
 protected:
  void expect(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const auto [ms, burst] = time(c.rule, c.line, c.ctx);
      EXPECT_EQ(ms, c.ms) << c.rule << " on \"" << c.line << "\"";
      EXPECT_EQ(burst, c.burst) << c.rule << " burst on \"" << c.line << "\"";
    }
  }
};

constexpr Context kStressed{1, 1, 0, 0};
constexpr Context kStressedFinal{1, 1, 1, 0};
constexpr Context kWeakWord{0, 0, 0, 0};

// The stops: the bursts at the stream's end, the word's first b, the
// phrase start before the pause, the t that opens its syllable, the g
// after a nasal vowel, the k after an l, and the k released into a
// dropped vowel.
TEST_F(CanadianConsonantDurations, Stops) {
  expect({
      {"fren_ph_b_dur", "a *b", 40, 8},            // unstressed phones unless marked
      {"fren_ph_d_dur", "a *d", 35, 10},
      {"fren_ph_d_dur", "a *d^D", 40, 3},            // the stop of a split affricate
      {"fren_ph_g_dur", "a *g", 40, 10},
      {"fren_ph_k_dur", "a *k", 60, 10},
      {"fren_ph_t_dur", "a *t", 40, 10},
      {"fren_ph_t_dur", "a *t'1", 60, 10},
      {"fren_ph_t_dur", "a *t^T", 40, 3},
      {"fren_ph_p_dur", "a | *p", 60, 20},           // the word's first p: the word-initial burst
      {"fren_ph_p_dur", "a *p", 50, 10},
      {"fren_ph_b_dur", "a r | *b a", 40, 8},        // after r, whatever the syllable's stress
      {"fren_ph_b_dur", "a r | *b a", 40, 8, kStressed},
      {"fren_ph_b_dur", "a | *b #", 50, 8},          // before the pause, the word-initial value first
      {"fren_ph_b_dur", "a | *b #", 60, 8, kStressed},
      {"fren_ph_p_dur", "*p #", 5, 20},              // the phrase's start before the pause
      {"fren_ph_t_dur", "*t #", 5, 10},
      {"fren_ph_k_dur", "a ! *k . #", 5, 10},
      {"fren_ph_k_dur", "a ! *k #", 55, 10},        // an onset k: its syllable's cases first
      {"fren_ph_t_dur", "a | *t a", 85, 15, kStressedFinal},  // an onset t opening its word
      {"fren_ph_t_dur", "a | *t a", 65, 15, kStressed},
      {"fren_ph_t_dur", "a r | *t a", 40, 15, kStressed},
      {"fren_ph_g_dur", "a^n *g", 15, 10},
      {"fren_ph_k_dur", "a l *k . a", 60, 30, kStressed},     // closing its syllable after l
      {"fren_ph_k_dur", "a l *k . x", 40, 30, kStressed},     // before the mute e the later cases decide
      {"fren_ph_k_dur", "a *k . y^0", 60, 7},                 // the dropped high vowels
      {"fren_ph_k_dur", "a *k . u^0", 60, 11},
      {"fren_ph_k_dur", "a *k . i^0", 60, 15},
  });
}

// The fricative half of a split affricate keeps its stop's duration
// where no case of its own holds, and the adjustment works on it; its own
// cases time it by what follows, or at the phrase's start.
TEST_F(CanadianConsonantDurations, TheAffricatesFricativeHalf) {
  EXPECT_EQ(time("fren_ph_s_dur", "a | t^T *s^T a'0", {}, 37).first, 37);
  EXPECT_EQ(time("fren_ph_z_dur", "a | d^D *z^D a'0", {}, 37).first, 37);
  // Before a vowel that stays the adjustment adds the affricate's share.
  EXPECT_EQ(time("fren_ph_s_dur", "a | t^T *s^T a^0", {}, 37).first, 77);
  EXPECT_EQ(time("fren_ph_z_dur", "a | d^D *z^D a^0", {}, 37).first, 57);
  expect({
      {"fren_ph_s_dur", "a | t^T *s^T y", 50, 0},
      {"fren_ph_s_dur", "a | t^T *s^T j a", 45, 0},
      {"fren_ph_s_dur", "t^T *s^T a'0", 50, 0},      // at the phrase's start
      {"fren_ph_s_dur", "# t^T *s^T a'0", 50, 0},    // after the pause
      {"fren_ph_z_dur", "a | d^D *z^D i", 45, 0},
      {"fren_ph_z_dur", "a | d^D *z^D Y", 40, 0},
      {"fren_ph_z_dur", "a | d^D *z^D H a", 40, 0},
  });
}

// The Canadian adjustments: the f between vowels before a vowel that
// stays gains 10; an s before a stressed vowel is scaled by 12/10 and an
// f is not; after a stop and before a liquid at two word ends a 90 ms s
// becomes 76.5 and then 57.375, the real arithmetic's four decimals.
TEST_F(CanadianConsonantDurations, FricativeAdjustments) {
  EXPECT_EQ(time("fren_ph_f_dur", "a *f'1 a^0").first, 110);
  EXPECT_EQ(time("fren_ph_s_dur", "a *s a'1").first, 126);
  EXPECT_EQ(time("fren_ph_f_dur", "a *f'1 a'1").first, 100);
  EXPECT_EQ(raw_time("fren_ph_s_dur", "a k *s | l | a", kWeakWord).first, 573750);
  // A fricative at the stream's end: nothing to add.
  EXPECT_EQ(time("fren_ph_s_dur", "a *s", kWeakWord).first, 70);
  // A vowel that stays comes before an unstressed oe: the oe cases are
  // not looked at.
  EXPECT_EQ(time("fren_ph_v_dur", "a *v oe'0^0 t | a").first, 60);
  EXPECT_EQ(time("fren_ph_v_dur", "a *v oe'0 t | a").first, 50);
  EXPECT_EQ(time("fren_ph_v_dur", "a *v oe'0").first, 60);
  EXPECT_EQ(time("fren_ph_v_dur", "a | *v oe'0").first, 60);
  // The s after the pause, the f after an l across a word.
  EXPECT_EQ(time("fren_ph_s_dur", "# *s o'0", kWeakWord).first, 110);
  EXPECT_EQ(time("fren_ph_f_dur", "a l | *f o'0", kWeakWord).first, 90);
}

// The Z before the pause is each program's own; the rest of the Z is
// French's, and the French program keeps its fricatives unadjusted and
// its m without the Canadian cases.
class FrenchConsonants : public ConsonantLine {
 protected:
  FrenchConsonants() : ConsonantLine(frfr61_test::French::kDialect) {}
};

TEST_F(CanadianConsonantDurations, EachProgramsFricatives) {
  EXPECT_EQ(time("fren_ph_Z_dur", "a *Z #").first, 90);
  EXPECT_EQ(time("fren_ph_s_dur", "a *s a'1").first, 126);
}

TEST_F(FrenchConsonants, EachProgramsFricatives) {
  EXPECT_EQ(time("fren_ph_Z_dur", "a *Z #").first, 110);
  EXPECT_EQ(time("fren_ph_s_dur", "a *s a'1").first, 105);
  EXPECT_EQ(time("fren_ph_m_dur", "a *m oe'0").first, 45);
  EXPECT_EQ(time("fren_ph_m_dur", "a r *m a").first, 45);
}

// The sonorants' worked values.
TEST_F(CanadianConsonantDurations, Sonorants) {
  expect({
      {"canfren_ph_r_dur", "a *r", 40, 0},            // no phone after it
      {"canfren_ph_r_dur", "a *r r a", 5, 0},
      {"canfren_ph_r_dur", "t *r r a", 5, 0},
      {"canfren_ph_r_dur", "a *r . a", 45, 0},
      {"canfren_ph_r_dur", "a^L *r . a", 55, 0},      // beside a long vowel
      {"canfren_ph_r_dur", "a . *r a", 70, 0, kStressed},
      {"canfren_ph_r_dur", "a . *r oe t a", 75, 0},
      {"canfren_ph_r_dur", "a | b *r a", 70, 0},      // the word's first cluster
      {"canfren_ph_r_dur", "a | p *r a", 65, 0},
      {"canfren_ph_r_dur", "a | p *r w a", 50, 0},
      {"canfren_ph_r_dur", "a *r t . a", 30, 0},      // closing its syllable
      {"fren_ph_r_dur", "a *r t . a", 30, 0},         // the r of the Canadian program
      {"fren_ph_n_dur", "a *n a", 65, 0},
      {"fren_ph_n_dur", "a *n oe'0", 85, 0},
      {"fren_ph_n_dur", "a *n oe'1", 65, 0},
      {"fren_ph_w_dur", "a b *w a", 20, 0},
      {"fren_ph_w_dur", "b *w i", 65, 0, kStressed},
      {"fren_ph_w_dur", "b *w i", 40, 0},
      {"fren_ph_j_dur", "u'1 *j a", 60, 0},
      {"fren_ph_j_dur", "a'1 *j a", 40, 0},
      {"fren_ph_l_dur", "t a b *l x #", 45, 0},       // the cluster-final l before the mute e and pause
      {"fren_ph_m_dur", "a *m #", 80, 0},
      {"fren_ph_m_dur", "a r *m a", 50, 0},
      {"fren_ph_m_dur", "a *m oe'0", 65, 0},        // unstressed 45, and 20 before the final oe
  });
}

// The walk over a split affricate: the stop's closure and burst, then the
// fricative half keeping the closure's duration.
TEST_F(CanadianConsonantDurations, TheWalkTimesASplitAffricate) {
  lay_at("a | *t^T s^T a'0", {});
  run_quietly("fren_cons_durs", ptr_cell(0, marks_[1]), ptr_cell(1, marks_[4]));
  EXPECT_EQ(names("Ms"), (std::vector<int32_t>{55, 3, 55}));
}

}  // namespace
}  // namespace consonant_durations_test
