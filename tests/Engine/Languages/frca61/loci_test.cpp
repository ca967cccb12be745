// The Canadian consonant loci on lines of phones: the French locus rules'
// Canadian cases beside the French reading of the same line, the palatal
// glide's Canadian start and voicing, and the uvular r's locus.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/Engine/Languages/frfr61/loci_chart.h"

namespace loci_test {
namespace {

using Canadian = program_test::Of<0x30001>;

class CanadianLoci : public frfr61_test::LociChartOf {
 protected:
  CanadianLoci() : LociChartOf(Canadian::kDialect) {}
};
class FrenchLoci : public frfr61_test::LociChartOf {
 protected:
  FrenchLoci() : LociChartOf(frfr61_test::French::kDialect) {}
};

struct Case {
  const char* rule;
  const char* line;
  const char* canadian;  // F1 to F5, start/end
  const char* french;    // the same line in France's program (nullptr: not asked)
};

// The Canadian cases, with the design's worked values where it gives
// them, and what France's program reads on the same line.
const Case kCases[] = {
    // The lateral alone: F3 raised by 200 at both ends, F4 lowered by 100
    // at its end. Next to l, F2 and F3 keep -2 at that edge, and only the
    // set F3 end rises.
    {"fren_lat_Fv", "*l", "300/300 1440/1440 2700/2700 3000/2900 4600/-1", "300/300 1440/1440 2500/2500 3000/3000 4600/-1"},
    {"fren_lat_Fv", "l *l a", "325/325 -2/1340 -2/2700 3000/2900 4600/-1", "325/325 -2/1340 -2/2500 3000/3000 4600/-1"},
    // A word's last l after a consonant: F1 ends at 400 before a velar,
    // 450 before another consonant, whatever the lowering left.
    {"fren_lat_Fv", "p *l | k a", "250/400 1440/1440 2700/2700 3000/2900 4600/-1", "250/250 1340/1340 2290/2290 2850/2850 4600/-1"},
    {"fren_lat_Fv", "p *l | m a", "250/450 1340/1340 2550/2550 2900/2800 4600/-1", "250/250 1240/1240 2140/2140 2750/2750 4600/-1"},
    // After i (front, high, unrounded) its own Canadian row.
    {"fren_lat_Fv", "i *l a", "325/325 1465/1465 2750/2750 3050/2950 4600/-1", nullptr},
    // A velar alone starts a phrase: the last line of the initial list.
    {"fren_velar_Fv", "*k", "-1/-1 2000/1800 2500/2300 3500/3500 4600/-1", nullptr},
    // Start and end kept apart: after a back rounded vowel, before a front.
    {"fren_velar_Fv", "o~ *k oe", "-1/-1 1050/2000 2200/2400 3150/3500 4600/-1", nullptr},
    // A k after a, before i (c_lit_k): a's Canadian start row.
    {"fren_velar_Fv", "a *k i", "-1/-1 2100/2000 2300/2700 3500/3300 4600/-1", "-1/-1 2100/2000 2500/2700 3500/3300 4600/-1"},
    // Behind an r the vowel after it decides; before the schwa F4 drops by
    // 3400 (France's program sets 3400).
    {"fren_velar_Fv", "a *k r o", "-1/-1 2100/1400 2300/2300 3500/3200 4600/-1", nullptr},
    {"fren_velar_Fv", "h *k x", "-1/-1 1800/1600 2300/2550 3500/100 4600/-1", "-1/-1 1800/1600 2300/2550 3500/3400 4600/-1"},
    // The back A and the lax vowels.
    {"fren_velar_Fv", "A *k I", "-1/-1 1500/2000 2300/2700 3500/3300 4600/-1", nullptr},
    // A dental alone; n (c_lit_s) with its lower F4 and its F3 start unset.
    {"fren_dental_Fv", "*t", "-1/-1 1600/1600 2600/2600 4200/-1 4500/-1", nullptr},
    {"fren_dental_Fv", "*n", "-1/-1 1600/1600 -1/2600 3800/-1 4500/-1", nullptr},
    // n after o~: both F3 ends 3000, the tie unsets the start.
    {"fren_dental_Fv", "o~ *n a", "-1/-1 1200/1600 -1/3000 3800/-1 4500/-1", nullptr},
    // Before another alveolar no F3 of its own either.
    {"fren_dental_Fv", "a *t s", "-1/-1 1600/-2 2600/-2 4200/-1 4500/-1", "-1/-1 1600/-2 2600/2700 4200/-1 4500/-1"},
    // Before r, before w.
    {"fren_dental_Fv", "a *t r a", "-1/-1 1600/1400 2600/2700 4200/3800 4500/-1", nullptr},
    {"fren_dental_Fv", "a *t w a", "-1/-1 1600/1100 2600/2400 4200/-1 4500/-1", nullptr},
    // Labials alone: the labiodental's F2 rises by 100, the others' falls.
    {"fren_labial_Fv", "*p", "-1/-1 900/900 2200/2200 3300/3300 3600/-1", "-1/-1 1000/1000 2200/2200 3300/3300 3600/-1"},
    {"fren_labial_Fv", "*f", "-1/-1 1100/1100 2200/2200 3300/3300 3600/-1", nullptr},
    // After a labial the -2 start stays while the end moves.
    {"fren_labial_Fv", "p *b a", "-1/-1 -2/900 -2/2400 3300/3300 3600/-1", nullptr},
    // Before the glide and back a of moi, the lowest F2 of all.
    {"fren_labial_Fv", "a *m w A", "-1/-1 1050/600 2200/2700 3300/3300 3600/-1", nullptr},
    // Before a front high vowel the Canadian rows of table 3b.
    {"fren_labial_Fv", "a *p i", "-1/-1 1050/1300 2200/2800 3300/3300 3600/-1", nullptr},
    // The high palatal: after a back rounded vowel a higher F2, copied to
    // the end before a pause; before E the end keeps its defaults.
    {"fren_high_pal_Fv", "o *nj #", "300/300 1900/1900 2700/2700 3400/-1 4000/-1", "300/300 1800/1800 2700/2700 3400/-1 4000/-1"},
    {"fren_high_pal_Fv", "a *nj E", "300/300 2050/2100 2900/2800 3400/-1 4000/-1", nullptr},
};

TEST_F(CanadianLoci, TheFrenchLociWithTheCanadianCases) {
  for (const Case& c : kCases) EXPECT_EQ(loci(c.rule, c.line), c.canadian) << c.rule << " on " << c.line;
}

TEST_F(FrenchLoci, FranceReadsTheSameLinesWithoutThem) {
  for (const Case& c : kCases) {
    if (c.french != nullptr) {
      EXPECT_EQ(loci(c.rule, c.line), c.french) << c.rule << " on " << c.line;
    }
  }
}

// The halves of an affricate take its frication on A4F and A5F, the stop
// no burst of its own; at 8000 Hz the fifth formant's ceiling goes to the
// voices without a female tract.
TEST_F(CanadianLoci, TheDentalAmplitudesOfTheAffricatesAndAt8000Hz) {
  const struct {
    const char* line;
    int16_t sr, female;
    int16_t a4f, a5f, burst5, f5_start;
  } cases[] = {
      {"a *t^T s^T a", 22050, 0, 30, 50, 0, 4500}, {"t^T *s^T a", 22050, 0, 30, 50, 0, 4500},
      {"a *d^D z^D a", 22050, 0, 30, 50, 0, 4500}, {"a *t a", 22050, 0, 0, 0, 50, 4500},
      {"a *s a", 22050, 0, 30, 52, 0, 4500},       {"a *t a", 8000, 0, 0, 0, 50, 4000},
      {"a *t a", 8000, 1, 0, 0, 50, 4500},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_sample_rate(c.sr);
    set_global("female_tract", c.female);
    ASSERT_EQ(run("fren_dental_Fv"), 0) << c.line;
    EXPECT_EQ(global("a4f_target"), c.a4f) << c.line << " at " << c.sr;
    EXPECT_EQ(global("a5f_target"), c.a5f) << c.line << " at " << c.sr;
    EXPECT_EQ(global("a5f_burst"), c.burst5) << c.line << " at " << c.sr;
    EXPECT_EQ(global("f5_start"), c.f5_start) << c.line << " at " << c.sr;
  }
}

// The palatal glide's Canadian start corrections come after its locus and
// overwrite it (the F1 after a stop after them; the locus leaves j an F1
// of 280); its voicing when high after p, and at a phrase's end with its
// release.
TEST_F(CanadianLoci, ThePalatalGlideStartsByItsNeighbours) {
  const struct {
    const char* line;
    int16_t f1_start, f2_start, f2_end, av;
  } cases[] = {
      {"d^D *j a", 200, 1650, 2100, 45},  // after the d of an affricate, a stop
      {"a *j u", -2, -2, 2100, 51},       // after a: no start of its own
      {"E'1 *j | t a", -2, -2, 2100, 52}, // word-final after a stressed vowel
      {"*j o~", 280, 1800, 1800, 52},     // before o~ in its word
      {"*j i | t a", 280, 2300, 2300, 52},// before a word-final i
      {"*j a", 280, 2100, 2100, 52},      // elsewhere
      {"a *j ! t a", -2, -2, 2100, 49},   // at a phrase's end
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("breath_ah", 60);
    set_global("ah_release", 0);
    ASSERT_EQ(run("fren_ph_j"), 0) << c.line;
    EXPECT_EQ(global("f1_start"), c.f1_start) << c.line;
    EXPECT_EQ(global("f2_start"), c.f2_start) << c.line;
    EXPECT_EQ(global("f2_end"), c.f2_end) << c.line;
    EXPECT_EQ(global("av_target"), c.av) << c.line;
  }
  EXPECT_EQ(global("ah_release"), 45);
  // High, after p in its syllable: AV 10 and the aspiration 20% of the way
  // from the voice's 60 toward 100.
  lay("p *j a");
  set_global("breath_ah", 60);
  ASSERT_EQ(run("fren_ph_j"), 0);
  EXPECT_EQ(global("av_target"), 10);
  EXPECT_EQ(global("ah_target"), 68);
  EXPECT_EQ(global("ah_target_set"), 1);
  // With nothing after it, no release.
  lay("a *j");
  set_global("ah_release", 0);
  ASSERT_EQ(run("fren_ph_j"), 0);
  EXPECT_EQ(global("ah_release"), 0);
}

// The uvular r's locus: its F1 by the phones on either side, its nasal
// pole and B1 after a low vowel, F2 and F3 before l, before a pause, and
// the levelling of a short r.
TEST_F(CanadianLoci, TheUvularRByItsNeighbours) {
  const struct {
    const char* line;
    int ms;
    const char* edges;
    int16_t b1, pole, zero;
  } cases[] = {
      // After a low vowel before an alveolar: F1 775 to 600, pole 220, B1 200.
      {"a *r t", 60, "775/600 1000/1200 2600/2600 3200/3200 3650/-1", 200, 220, 200},
      // ... before a nasal alveolar: the pole 150, B1 as it was.
      {"a *r n", 60, "775/600 1000/1200 2600/2600 3200/3200 3650/-1", 90, 150, 200},
      // Between vowels before l: after the low a, F2 1100 and F3 from 2600
      // down to 2300 at both ends; after e, F2 1350.
      {"a *r l a", 60, "775/600 1000/1100 2300/2300 3200/3200 3650/-1", 200, 220, 200},
      {"e *r l e", 60, "400/400 1100/1350 2300/2300 3200/3200 3650/-1", 90, 200, 200},
      // Between two l: F3 starts at -2, so it ends at -2.
      {"l *r l", 60, "400/500 -2/1350 -2/-2 3200/3200 3650/-1", 90, 200, 200},
      // After E~ the nasal zero.
      {"E~ *r a", 60, "540/540 1100/1000 2600/2600 3200/3200 3650/-1", 90, 200, 250},
      // Between consonants.
      {"t *r k", 60, "400/500 1350/1200 2600/2600 3200/3200 3650/-1", 90, 200, 200},
      // Before a pause after A the end follows the A.
      {"A *r #", 60, "775/775 1125/1125 2600/2600 3200/3200 3650/-1", 200, 220, 200},
      // The long stressed E.
      {"E^L'1 *r #", 60, "725/725 1100/1200 2600/2600 3200/3200 3650/-1", 90, 200, 200},
      // 34 ms levels each pair; 35 ms keeps them apart.
      {"i *r e", 34, "445/445 1350/1350 2650/2650 3200/3200 3650/-1", 90, 200, 200},
      {"i *r e", 35, "350/540 1600/1100 2700/2600 3200/3200 3650/-1", 90, 200, 200},
      // Before a bilabial: the F3 end -2, F4 3000; short, F4 levelled only.
      {"a *r m", 60, "775/540 1000/1150 2600/-2 3200/3000 3650/-1", 90, 150, 200},
      {"a *r m", 30, "657/657 1075/1075 2600/-2 3100/3100 3650/-1", 90, 150, 200},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("b1_target", 90);
    set_global("fnp_target", 200);
    set_global("fnz_target", 200);
    rvm::set_int(in_, handle("seg_dur"), c.ms * 10000);
    ASSERT_EQ(run("canfren_uvu_Fv"), 0) << c.line;
    EXPECT_EQ(edges(), c.edges) << c.line << " " << c.ms << " ms";
    EXPECT_EQ(global("b1_target"), c.b1) << c.line;
    EXPECT_EQ(global("fnp_target"), c.pole) << c.line;
    EXPECT_EQ(global("fnz_target"), c.zero) << c.line;
  }
}

}  // namespace
}  // namespace loci_test
