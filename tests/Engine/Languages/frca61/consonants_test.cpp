// The Canadian consonant targets on lines of phones laid on the Canadian
// program: each rule's telling rows against the design's values, the
// Canadian steps (affricates' halves, releases before the pause, the
// aspirated stops, the phrase-initial and phrase-final values) and the
// worked values of the nasals' bandwidths and the phrase-final l. The
// loci and the shared rules the consonant rules call are the program's
// own; a case reads only what the rule in hand decides last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace consonants_test {
namespace {

using Canadian = program_test::Of<0x30001>;
using V = std::vector<int16_t>;

struct Case {
  const char* line;
  V want;
};

class CanadianConsonants : public frfr61_test::SegmentChart {
 protected:
  CanadianConsonants() : SegmentChart(Canadian::kDialect) {}

  // The segment as the reset leaves it in this program, its phrase the
  // whole line, from 100 ms for 80 ms; cells the rules may leave as they
  // were hold a marker (99) first.
  void lay_canadian(const char* line) {
    lay(line);
    set_global("dialect_id", global("dialect_canadian"));
    set_ptr("phrase_start_ptr", marks_.front());
    set_ptr("phrase_end_ptr", marks_.back());
    times(100, 80);
    rvm::set_int(in_, handle("av_point_time"), 0);
    rvm::set_int(in_, handle("next_seg_end_time"), 260 * 10000);
    for (const char* t : {"af_burst", "a1f_burst", "a2f_burst", "a3f_burst", "a4f_burst", "ab_burst", "av_release",
                          "a1f_target", "a5f_target", "ab_target"})
      set_global(t, 0);
    set_global("fnp_target", 200);
    set_global("breath_tl", 10);
    set_global("breath_ah", 30);
  }
  template <class Setup>
  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases, Setup setup) {
    for (const Case& c : cases) {
      lay_canadian(c.line);
      setup();
      EXPECT_EQ(run_quietly(rule), 0) << rule << " on " << c.line;
      EXPECT_EQ(globals(read), c.want) << rule << " on \"" << c.line << "\"";
    }
  }
  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases) {
    check(rule, read, cases, [] {});
  }
  int ms(const char* real) const { return rvm::get_int(in_, handle(real)) / 10000; }
};

TEST_F(CanadianConsonants, VoicedStopsVoicing) {
  check("do_fren_voice_stop_AV", {"av_target", "tl_target"},
        {{"# *b r a", {42, 35}},
         {"*d r a", {42, 35}},  // initial in its phrase
         {"a *d r a", {45, 35}},
         {"m *b a", {35, 35}},
         {"a *b a^n", {35, 35}},
         {"a^n *d a", {35, 35}},
         // A g after a nasalized vowel is not lowered by that line.
         {"a^n *g a", {40, 35}},
         {"a *g", {40, 35}}});
}

TEST_F(CanadianConsonants, VoicedFricativesDevoicing) {
  const auto preset = [&] { set_global("av_target", 45); };
  check("do_fren_voice_fric_AV", {"av_target"},
        {{"a *v t a", {0}},
         {"a | s *z a", {0}},
         {"a *z #", {30}},
         // The pause phone before it devoices nothing.
         {"# *z a", {45}},
         {"a *z a", {45}}},
        preset);
  // Devoiced after a word-initial voiceless consonant: the voicing point
  // at the phone's end; before a voiceless obstruent none.
  lay_canadian("a | s *z a");
  run_quietly("do_fren_voice_fric_AV");
  EXPECT_EQ(ms("av_point_time"), 180);
  lay_canadian("a *v t a");
  run_quietly("do_fren_voice_fric_AV");
  EXPECT_EQ(ms("av_point_time"), 0);
}

TEST_F(CanadianConsonants, LabialStopsBurstAndRelease) {
  check("fren_ph_p", {"af_burst", "a1f_burst", "a2f_burst", "ab_burst", "ah_release"},
        {{"a *p m a", {0, 55, 55, 50, 0}},
         {"a *p t a", {45, 55, 55, 50, 0}},
         {"i *p | t a", {60, 55, 55, 50, 0}},
         {"a *p i", {62, 55, 55, 50, 0}},
         {"a *p l a", {58, 55, 55, 50, 0}},
         {"a *p", {60, 55, 55, 50, 0}},
         {"a *p #", {60, 55, 55, 50, 35}},
         {"a *p^a u", {55, 55, 55, 60, 50}},
         {"a *p^a", {60, 55, 55, 60, 45}}});
  check("fren_ph_b", {"f1_start", "af_burst", "ab_burst", "av_release", "ah_release"},
        {{"a *b #", {200, 40, 60, 45, 20}},
         {"a *b m a", {200, 0, 60, 0, 0}},
         {"a *b d a", {200, 0, 60, 0, 0}},
         {"a *b t a", {200, 55, 60, 0, 0}},
         {"a *b r a", {200, 58, 60, 0, 0}},
         {"a *b", {200, 57, 60, 0, 0}}});
}

TEST_F(CanadianConsonants, DentalStopsAndAffricates) {
  const auto marker = [&] { set_global("af_burst", 99); };
  check("fren_ph_t", {"af_burst", "ah_release"},
        {{"a *t d a", {99, 0}},
         {"a *t t a", {99, 0}},
         {"a *t | n a", {99, 0}},
         // An affricate's t: no burst, the release aspirated.
         {"a *t^T s^T i", {0, 30}},
         {"a *t r | a", {55, 0}},
         {"a *t r a", {60, 0}},
         {"a *t p a", {50, 0}},
         {"a *t | p a", {55, 0}},
         {"a *t j a", {55, 0}},
         {"a *t u", {50, 0}},
         {"a *t #", {58, 33}},
         {"a *t", {58, 0}}},
        marker);
  check("fren_ph_d", {"af_burst", "av_release", "ah_release"},
        {{"a *d^D z^D i", {0, 35, 0}},
         {"a *d^a a", {50, 0, 58}},
         {"l *d #", {50, 0, 55}},
         {"a *d #", {40, 45, 20}},
         {"a *d a", {50, 0, 0}}});
  // The release before the pause lies half the gap to the next phone on.
  lay_canadian("a *d #");
  rvm::set_int(in_, handle("next_seg_end_time"), 200 * 10000);
  run_quietly("fren_ph_d");
  EXPECT_EQ(ms("release_end_time"), 190);
}

TEST_F(CanadianConsonants, VelarStops) {
  check("fren_ph_k", {"af_target", "a2f_target", "af_burst", "a2f_burst", "a3f_burst", "a4f_burst", "ah_release"},
        {// Before i: a plain vowel (+0) takes 63, one of a split affricate's
         // context 50; the A3F in any case.
         {"a *k i^0", {0, 0, 63, 0, 65, 0, 0}},
         {"a *k i", {0, 0, 50, 0, 65, 0, 0}},
         {"a *k y^0", {0, 0, 63, 0, 65, 0, 0}},
         {"a *k s t", {48, 60, 0, 0, 0, 0, 0}},
         {"a *k m a", {0, 0, 45, 65, 0, 0, 0}},
         {"a *k u", {0, 0, 65, 63, 0, 40, 0}},
         {"a *k r a", {0, 0, 65, 65, 0, 0, 0}},
         {"a *k #", {0, 0, 60, 65, 0, 0, 30}},
         {"a *k^a u", {0, 0, 65, 63, 0, 40, 50}},
         {"a *k^a", {0, 0, 60, 65, 0, 0, 44}}});
  check("fren_ph_g", {"f1_start", "af_burst", "a2f_burst", "a4f_burst", "av_release", "ah_release"},
        {{"a *g u", {200, 55, 65, 40, 0, 0}},
         {"a *g a", {200, 55, 65, 0, 0, 0}},
         {"a *g #", {200, 40, 65, 0, 40, 20}}});
}

TEST_F(CanadianConsonants, FricativesWithTheirCanadianSteps) {
  check("fren_ph_f", {"f1_start", "f1_end", "af_target", "ab_target", "a1f_target", "a3f_target", "a5f_target", "av_target"},
        {{"a'0 *f a'0", {400, -1, 50, 65, 55, 0, 0, 0}},
         {"a'0 | *f a'0", {400, -1, 57, 65, 55, 0, 0, 0}},
         {"a'1 *f a'0", {400, -1, 57, 65, 55, 0, 0, 0}},
         // Phrase-initial, before a high vowel: the weak onset.
         {"*f i", {200, 200, 57, 55, 20, 40, 20, 0}},
         {"*f a", {400, -1, 57, 55, 55, 0, 0, 0}},
         {"a *f . b a", {400, -1, 57, 65, 55, 0, 0, 35}},
         {"i *f", {280, -1, 57, 55, 55, 0, 0, 0}}});
  check("fren_ph_v", {"av_target", "af_target", "ab_target", "f2_start", "f3_end"},
        {{"a *v w a", {45, 55, 55, -2, -2}}});
  check("fren_ph_v", {"av_target", "af_target", "ab_target"},
        {{"a *v a", {30, 60, 60}},
         {"a *v m a", {30, 58, 60}},
         {"*v a", {45, 60, 50}},
         {"a *v #", {35, 58, 60}},
         {"a *v t a", {0, 58, 60}}});
  lay_canadian("a *v #");
  run_quietly("fren_ph_v");
  EXPECT_EQ(ms("av_point_time"), 132);  // 40 % into the phone
  check("fren_ph_s", {"af_target", "a2f_target", "a3f_target", "ah_target", "f2_end"},
        {{"t^T *s^T i^0", {50, 20, 25, 38, 1700}}, {"t^T *s^T u", {50, 20, 25, 25, 1500}}});
  check("fren_ph_s", {"f4_end", "f5_end"}, {{"t^T *s^T u", {3600, 4200}}});
  check("fren_ph_s", {"af_target", "a5f_target", "ah_target"}, {{"*s a", {60, 49, 25}}});
  check("fren_ph_s", {"af_target", "ah_target"}, {{"a *s a", {60, 25}}});
  check("fren_ph_s", {"f5_end"}, {{"a *s u", {4500}}});
  check("fren_ph_z", {"af_target", "a2f_target", "a3f_target", "av_target", "f1_end", "f2_end"},
        {{"d^D *z^D i", {53, 20, 25, 45, 375, 1600}}});
  // z before the pause: 55 and 10, then the voicing rule's 30 before the
  // pause; before a voiceless consonant no voicing rule.
  check("fren_ph_z", {"af_target", "av_target"},
        {{"a *z #", {55, 30}}, {"a *z t a", {65, 0}}, {"a *z | v a", {67, 40}}, {"a *z l a", {65, 40}}});
  lay_canadian("a *z a");
  run_quietly("fren_ph_z");
  EXPECT_EQ(ms("av_point_time"), 140);  // the middle of the phone
  check("fren_ph_S", {"af_target", "a3f_target", "a4f_target", "av_target"},
        {{"*S a", {51, 60, 65, 0}},
         {"a *S | a", {54, 60, 65, 0}},
         {"a *S a", {57, 60, 65, 0}},
         {"a *S u", {57, 60, 59, 0}},
         {"a *S . b a", {57, 60, 65, 35}}});
}

TEST_F(CanadianConsonants, Glides) {
  // The half tilt h is 5 (breath_tl 10); every syllable of the line has
  // the value 1.
  check("fren_ph_w", {"av_target", "ah_target", "ah_target_set", "nas_av_done"},
        {{"p *w i", {48, 0, 0, 0}},
         {"p *w a", {40, 45, 1, 0}},
         {"v *w a", {48, 0, 0, 0}},
         {"m *w a", {50, 0, 0, 0}},
         {"a *w a r", {50, 0, 0, 0}},
         {"a *w A", {52, 0, 0, 0}},
         {"r *w a", {55, 22, 1, 1}},
         {"r . *w a", {55, 0, 0, 0}},
         {"s *w a", {45, 0, 0, 0}}});
  check("fren_ph_w", {"f1_start", "b2_target", "b3_target"}, {{"a *w a", {350, 80, 50}}, {"a *w a^n", {350, 100, 100}}});
  check("fren_ph_H", {"f1_start", "f2_start", "f3_start", "f3_end", "av_target", "ah_target", "b2_target", "b3_target"},
        {{"t *H i", {250, 1650, 2300, -1, 49, 0, 150, 250}},
         {"b *H e", {250, 1600, 2100, 2200, 49, 0, 150, 250}},
         {"k *H i", {250, 1700, 2300, -1, 40, 50, 150, 250}}});
}

TEST_F(CanadianConsonants, NasalsWorkedValues) {
  const auto defaults = [&] {
    set_global("b1_default", 300);
    set_global("b2_default", 200);
    set_global("b3_default", 150);
  };
  check("fren_ph_n", {"b1_target", "b2_target", "b3_target", "fnz_target"}, {{"t *n t", {240, 400, 90, 350}}}, defaults);
  check("fren_ph_m", {"b2_target", "b3_target", "fnz_target"}, {{"a *m a", {300, 105, 350}}}, defaults);
  check("fren_ph_pal_n", {"b1_target", "b3_target", "fnz_target", "tl_target", "av_target"},
        {{"a *nj a", {180, 195, 450, 25, 50}}}, defaults);
  // A female tract raises the pole alone; TL from the voice's tilt 5.
  const auto female = [&] {
    voice("vocal_tract", 1);
    set_global("breath_tl", 5);
  };
  check("fren_ph_m", {"fnp_target", "fnz_target", "tl_target"}, {{"a *m a", {250, 350, 0}}}, female);
  check("fren_ph_n", {"fnp_target", "fnz_target", "tl_target"}, {{"a *n a", {250, 350, 5}}}, female);
  check("fren_ph_pal_n", {"fnp_target", "fnz_target", "tl_target"}, {{"a *nj a", {250, 450, 10}}}, female);
}

TEST_F(CanadianConsonants, NasalsVoicing) {
  check("fren_ph_m", {"av_target", "nas_av_done", "f1_start"},
        {{"a *m a", {0, 1, 300}},
         {"a *m", {49, 0, 300}},
         {"t *m | a", {50, 0, 300}},
         {"a *m i", {0, 1, 250}},
         // 45 after an unstressed sonorant, 3 less after the low a; the
         // nasal voicing then places the AV itself.
         {"a *m #", {42, 1, 300}},
         {"a'1 *m #", {45, 1, 300}}});
  check("fren_ph_n", {"av_target", "nas_av_done"},
        {{"a *n'1 #", {50, 1}},
         {"a *n'0 #", {48, 1}},
         {"A *n'1 A", {50, 0}},
         // The 43 dB point goes to the track; the cell keeps its value.
         {"a *n'1 t a", {0, 1}},
         // After a word-initial voiceless consonant no AV of its own.
         {"t *n a", {0, 1}},
         {"a t *n'1 a", {48, 0}},
         {"a *n'0 b a", {41, 0}},
         // The unstressed step is plain subtraction, also on no AV at all.
         {"a *n'0 t a", {-2, 1}}});
}

TEST_F(CanadianConsonants, Lateral) {
  check("fren_ph_l", {"av_target", "b1_target", "b2_target", "b3_target", "b4_target"},
        {{"a *l a", {47, 80, 150, 100, 200}},
         {"a *l i", {50, 80, 150, 100, 200}},
         {"m *l e", {52, 80, 150, 100, 200}},
         {"a r *l t a", {44, 80, 150, 100, 200}},
         {"t *l | a", {50, 80, 150, 100, 200}},
         {"t *l a", {45, 80, 150, 100, 200}},
         {"a *l H a", {45, 80, 150, 100, 200}},
         {"p *l a", {40, 80, 150, 100, 200}},
         {"a *l l a", {48, 80, 150, 100, 200}},
         {"d *l a", {50, 80, 150, 100, 200}}});
  // Before r: AV 48 and the release; a fixed pattern before a final schwa.
  check("fren_ph_l", {"av_target", "ah_release", "av_release"},
        {{"a *l r a", {48, 31, 58}}, {"a *l | r a", {48, 31, 50}}});
  check("fren_ph_l", {"f2_start", "f2_end", "b2_target", "f3_start", "f4_start", "f4_end"},
        {{"a *l x | a", {1300, 1400, 300, 2500, 3100, 3500}}});
}

// A phrase-final l: TL from the voice's 20 a tenth of the way to 100
// (28), AH 20 below the voice's but never below 0; a flag already set
// keeps its value.
TEST_F(CanadianConsonants, PhraseFinalLateral) {
  const auto voice20 = [&] {
    set_global("breath_tl", 20);
    set_global("breath_ah", 15);
  };
  check("fren_ph_l", {"tl_target", "tl_target_set", "ah_target", "ah_target_set"}, {{"a *l", {28, 1, 0, 1}}}, voice20);
  check("fren_ph_l", {"tl_target", "ah_target"}, {{"a *l", {28, 10}}}, [&] {
    set_global("breath_tl", 20);
    set_global("breath_ah", 30);
  });
  check("fren_ph_l", {"tl_target", "ah_target"}, {{"a *l", {7, 9}}}, [&] {
    voice20();
    set_global("tl_target", 7);
    set_global("tl_target_set", 1);
    set_global("ah_target", 9);
    set_global("ah_target_set", 1);
  });
  check("fren_ph_l", {"tl_target", "ah_target_set"}, {{"a *l a", {0, 0}}}, voice20);
}

}  // namespace
}  // namespace consonants_test
