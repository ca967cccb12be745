// The formant loci of the Castilian consonants by place, the tap and
// trill loci, the labial coarticulation, and the consonant targets of the
// velars, nasals, laterals, glides and the palatal obstruent, on charts
// the tests lay.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/eses61/locus_chart.h"

namespace {

using Chart = eses61_test::LocusChart;

// The locus tables hold one row per case of their rules, and the
// literals name one phone each (loci.phone_mu two).
TEST(LociData, TheTablesHoldEveryCase) {
  // The start row, then the left and the right cases: 7 and 8 (velar),
  // 7 and 7 (dental), 7 and 9 (interdental), 4 and 3 (high palatal); the
  // trill's ten left rows make 15 cases (a stressed a by what follows, the
  // phrase start by three groups, a velar by three), its nine right rows
  // 9, with the two formant-count starts and the back-vowel ending; the
  // lateral's seven cases serve both edges; four coarticulation rows.
  program_test::expect_table_rows(eses61_data_files, eses61::kManifestStreams, eses61::kStreamCount, "loci/loci.data",
                                  {{"locus_velar", 16},
                                   {"locus_dental", 15},
                                   {"locus_interdental", 17},
                                   {"locus_high_palatal", 8},
                                   {"locus_trill", 28},
                                   {"locus_lateral", 8},
                                   {"locus_coarticulation", 4}});
}

TEST_F(Chart, TheVelarLociFollowTheirNeighboursAndSmoothAShortConsonant) {
  const struct {
    const char* chart;
    int ms;
    const char* edges;  // F1 to F5, left/right
  } cases[] = {
      // Between velars both edges are derived, and -2 is no frequency to
      // smooth.
      {"a g *k g a", 35, "300/300 -2/-2 -2/-2 3300/-1 3850/-1"},
      // After i and before o: 2000 and 1000, F1 right +50; a consonant under
      // 40 ms ends with the mean on the left and a fifth of the way on the
      // right.
      {"i *k o", 80, "300/350 2000/1000 2700/2500 3300/-1 3850/-1"},
      {"i *k o", 40, "300/350 2000/1000 2700/2500 3300/-1 3850/-1"},
      {"i *k o", 35, "300/350 1500/1100 2700/2500 3300/-1 3850/-1"},
      // Each edge by its own side: +100 on both F1 edges between a and a.
      {"a *k a", 80, "400/400 1500/1500 2200/2150 3300/-1 3850/-1"},
      // Before w F2 falls 900 and the rounding ahead lowers the left 300.
      {"a *k w a", 80, "400/300 1200/600 2200/1800 3300/-1 3850/-1"},
      // With no phone before, the left edge keeps the start values.
      {"*k a", 80, "300/400 1500/1500 2300/2150 3300/-1 3850/-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(velar_edges(c.chart, c.ms), c.edges) << c.chart << " " << c.ms << " ms";
}

TEST_F(Chart, TheDentalLociAndTheNoiseOfTheSibilantsAndStops) {
  const struct {
    const char* chart;
    const char* edges;
    int a3f, a4f, a5f, burst_a3f, burst_a4f, burst_a5f;
  } cases[] = {
      // n takes the lowest F3 and stops after the two tables.
      {"a *n a", "-1/-1 1600/1600 2500/2500 3300/-1 3850/-1", 0, 0, 0, 0, 0, 0},
      {"i *n u", "-1/-1 1850/1350 2500/2200 3300/-1 3850/-1", 0, 0, 0, 0, 0, 0},
      // A t before r in its word has a weaker burst; before r in the next
      // word the full one; a d adds 5 to A3F and A4F that it has.
      {"a *t r a", "-1/-1 1600/1450 3100/2900 3300/-1 3850/-1", 0, 0, 0, 0, 55, 0},
      {"a *t | r a", "-1/-1 1600/1450 3100/2900 3300/-1 3850/-1", 0, 0, 0, 55, 65, 60},
      {"a *d | r a", "-1/-1 1600/1450 2800/2600 3300/-1 3850/-1", 0, 0, 0, 60, 70, 60},
      {"a *d r a", "-1/-1 1600/1450 2800/2600 3300/-1 3850/-1", 0, 0, 0, 0, 60, 0},
      // s after a dental and before r: derived left, the frication on A3F
      // to A5F.
      {"t *s r a", "-1/-1 -2/1450 -2/2900 3300/-1 3850/-1", 55, 65, 60, 0, 0, 0},
  };
  for (const auto& c : cases) {
    chart(c.chart);
    ASSERT_EQ(run("span_dental_Fv"), 0) << c.chart;
    EXPECT_EQ(edges(), c.edges) << c.chart;
    EXPECT_EQ(global("a3f_val"), c.a3f) << c.chart;
    EXPECT_EQ(global("a4f_val"), c.a4f) << c.chart;
    EXPECT_EQ(global("a5f_val"), c.a5f) << c.chart;
    EXPECT_EQ(global("burst_a3f"), c.burst_a3f) << c.chart;
    EXPECT_EQ(global("burst_a4f"), c.burst_a4f) << c.chart;
    EXPECT_EQ(global("burst_a5f"), c.burst_a5f) << c.chart;
  }
  // At 8000 Hz the upper formants move: F4 3800 on the left, and F5 4000
  // for a female tract.
  EXPECT_EQ(dental_edges("a *t a", 8000, 1, 5), "-1/-1 1600/1600 3100/3100 3800/-1 4000/-1");
  // Three formants: the frication on A3F alone and F3 at 3800 on the left.
  EXPECT_EQ(dental_edges("a *s a", 11025, 0, 3), "-1/-1 1600/1600 3800/3100 3300/-1 3850/-1");
  EXPECT_EQ(global("a3f_val"), 50);
  EXPECT_EQ(global("a4f_val"), 0);
}

TEST_F(Chart, InterdentalAndHighPalatalLoci) {
  const struct {
    const char* rule;
    const char* chart;
    const char* edges;
  } cases[] = {
      // F2 1850 and 1000 lie more than 400 apart and meet at 1425; F3 2700
      // and 2400 stay.
      {"span_intd_Fv", "i *T o", "-1/-1 1425/1425 2700/2400 3750/3500 4000/4000"},
      // Exactly 400 apart: both stay.
      {"span_intd_Fv", "S *T u", "-1/-1 1550/1150 2400/2300 3700/3500 4000/4000"},
      // D keeps some of a high vowel before it on its right edge (the row
      // that looks at the consonant comes first).
      {"span_intd_Fv", "i *D a", "-1/-1 1850/1550 2700/2400 3750/3700 4000/4000"},
      {"span_intd_Fv", "a *D a", "-1/-1 1400/1400 2400/2400 3700/3700 4000/4000"},
      // Before r and R the upper formants fall.
      {"span_intd_Fv", "a *T r a", "-1/-1 1400/1340 2400/2300 3700/2900 4000/3500"},
      {"span_high_pal_Fv", "i *N o", "-1/-1 2100/1800 2850/2400 3400/-1 4000/-1"},
      {"span_high_pal_Fv", "u *N l", "-1/-1 1950/2000 2350/2650 3400/-1 4000/-1"},
  };
  for (const auto& c : cases) {
    chart(c.chart);
    ASSERT_EQ(run(c.rule), 0) << c.chart;
    EXPECT_EQ(edges(), c.edges) << c.rule << " " << c.chart;
  }
}

TEST_F(Chart, TapAndTrillLoci) {
  const struct {
    const char* chart;
    const char* edges;
  } cases[] = {
      // After a voiceless stop only F2 is derived.
      {"a p *r a", "450/450 -2/1250 2300/2100 2650/2450 3600/-1"},
      // A stressed a lowers F1 before i and raises it before anything else.
      {"a'1 *r i", "400/300 -2/1700 2300/2600 2800/2800 3600/-1"},
      {"a'1 *r o", "500/450 1250/1250 2000/1600 2600/2300 3600/-1"},
      // At the start of a phrase the phone after decides the onset, and a
      // phone before in the previous phrase is not heard.
      {"i ! *R a", "450/450 1250/1250 2300/2100 2650/2450 3600/-1"},
      {"a ! *R e", "400/450 1600/1360 2300/2100 2650/2450 3600/-1"},
      // After e in its phrase the tap's onset rises less than at a phrase's
      // start before e.
      {"e *r a", "400/450 1500/1250 2300/2100 2650/2450 3600/-1"},
      // Before l the tap's F2 falls, unless i or y follows the l.
      {"a *r l a", "450/450 1250/1150 2300/2100 2650/2450 3600/-1"},
      {"a *r l i", "450/450 1250/1250 2300/2100 2650/2450 3600/-1"},
      // Before a back vowel F3 and F4 take their own values whatever the
      // right table did.
      {"a *R u", "450/350 1250/1150 2000/1600 2600/2300 3600/-1"},
  };
  for (const auto& c : cases) {
    chart(c.chart);
    ASSERT_EQ(run("span_trill_Fv"), 0) << c.chart;
    EXPECT_EQ(edges(), c.edges) << c.chart;
  }
  // Four cascade formants: F4 2800 at both edges.
  chart("a *r a");
  set_global("num_formants", 4);
  ASSERT_EQ(run("span_trill_Fv"), 0);
  EXPECT_EQ(global("f4_left"), 2800);
  EXPECT_EQ(global("f4_right"), 2800);
}

TEST_F(Chart, ALabialAnticipatesAndCarriesFrontAndRoundedVowels) {
  const struct {
    const char* chart;
    int16_t left, right;
    int16_t new_left, new_right;
  } cases[] = {
      {"a *p i", 1000, 1000, 1100, 1000}, {"i *p i", 1000, 1000, 1000, 1000}, {"i *p a", 1000, 1000, 1000, 1100},
      {"a *p u", 1000, 1000, 900, 1000},  {"u *p a", 1000, 1000, 1000, 900},  {"*p i", 1000, 1000, 1100, 1000},
      // A derived edge or one at 200 Hz is left alone; the right part still
      // runs.
      {"a *p i", -2, 1000, -2, 1000},     {"a *p i", 200, 1000, 200, 1000},   {"i *p a", 200, 200, 200, 200},
  };
  for (const auto& c : cases) {
    chart(c.chart);
    set_global("f2_left", c.left);
    set_global("f2_right", c.right);
    ASSERT_EQ(run("span_coart_Fv"), 0) << c.chart;
    EXPECT_EQ(global("f2_left"), c.new_left) << c.chart;
    EXPECT_EQ(global("f2_right"), c.new_right) << c.chart;
  }
}

// The consonant targets: the named targets after the rule, written
// "name=value" in the order given.
class Targets : public Chart {
 protected:
  std::string after(const char* rule, const char* line, std::initializer_list<const char*> names) {
    chart(line);
    set_global("default_b1", 115);
    set_global("default_b2", 100);
    set_global("default_b3", 350);
    set_global("default_tl", 40);
    set_global("default_ah", 50);
    set_real("seg_start_time", 100);
    set_real("seg_dur", 80);
    EXPECT_EQ(run(rule), 0) << rule << " " << line;
    std::string out = edges();
    for (const char* n : names) out += std::string(" ") + n + "=" + std::to_string(global(n));
    return out;
  }
};

TEST_F(Targets, VelarStopsAndTheApproximant) {
  // After a nasal /k/ has no F1 onset of its own, even after m, whose
  // row of the velar locus moves F1; the velar loci as usual.
  EXPECT_EQ(after("span_ph_k", "a n *k a", {"burst_af", "burst_a2f"}),
            "-1/400 1500/1500 2200/2150 3300/-1 3850/-1 burst_af=60 burst_a2f=65");
  EXPECT_EQ(after("span_ph_k", "a m *k a", {}), "-1/400 1000/1500 2500/2150 3300/-1 3850/-1");
  // A low vowel of its syllable opens F1 (and the velar locus raises it
  // after a); none after it: the plain burst; before a pause the release is
  // aspirated.
  EXPECT_EQ(after("span_ph_k", "a *k", {"burst_af", "burst_a2f", "rel_ah"}),
            "600/300 1500/1500 2200/2300 3300/-1 3850/-1 burst_af=60 burst_a2f=65 rel_ah=0");
  EXPECT_EQ(after("span_ph_k", "a . *k a", {"burst_af"}), "400/400 1500/1500 2200/2150 3300/-1 3850/-1 burst_af=60");
  EXPECT_EQ(after("span_ph_k", "a *k #", {"rel_ah"}), "600/300 1500/1500 2200/2300 3300/-1 3850/-1 rel_ah=40");
  // Before i the burst is on A3F; before a stop, frication on A2F.
  EXPECT_EQ(after("span_ph_k", "a *k i", {"burst_a3f", "burst_a2f"}),
            "600/300 1500/2030 2200/2700 3300/-1 3850/-1 burst_a3f=65 burst_a2f=0");
  EXPECT_EQ(after("span_ph_k", "a *k t", {"af_val", "a2f_val", "burst_af"}),
            "600/300 1500/1500 2200/2300 3300/-1 3850/-1 af_val=45 a2f_val=60 burst_af=0");
  // /g/: at the phrase's start, between vowels, beside a consonant.
  EXPECT_EQ(after("span_ph_g", "*g i a", {"tl_val", "av_val", "burst_af", "burst_a3f"}),
            "300/300 1500/2030 2300/2700 3300/-1 3850/-1 tl_val=35 av_val=40 burst_af=50 burst_a3f=55");
  EXPECT_EQ(after("span_ph_g", "a *g a", {"tl_val", "av_val", "ah_val", "burst_a2f"}),
            "400/400 1500/1500 2200/2150 3300/-1 3850/-1 tl_val=35 av_val=48 ah_val=0 burst_a2f=50");
  EXPECT_EQ(after("span_ph_g", "a *g . l a #", {"tl_val", "av_val", "ah_val", "burst_af", "rel_ah"}),
            "400/300 1500/1500 2200/2300 3300/-1 3850/-1 tl_val=0 av_val=40 ah_val=38 burst_af=0 rel_ah=0");
  EXPECT_EQ(after("span_ph_g", "l *g a #", {"rel_ah"}), "300/400 1500/1500 2300/2150 3300/-1 3850/-1 rel_ah=60");
  // Two phones before the pause and after no l: the release of a final
  // voiced stop (tengo.).
  EXPECT_EQ(after("span_ph_g", "n *g o #", {"rel_av", "rel_ah"}),
            "300/350 1500/1000 2200/2500 3300/-1 3850/-1 rel_av=45 rel_ah=50");
  // /G/: no F1, the velar F2 200 lower but never below 600, F3 2700.
  EXPECT_EQ(after("span_ph_G", "a *G w", {"av_val", "af_val", "a2f_val"}),
            "-2/-2 1000/600 2700/2700 3300/-1 3850/-1 av_val=40 af_val=55 a2f_val=70");
  EXPECT_EQ(real_units("voicing_time"), 140 * 10000);
  EXPECT_EQ(after("span_ph_G", "a *G e", {"af_val", "a3f_val"}),
            "-2/-2 1300/1800 2700/2700 3300/-1 3850/-1 af_val=50 a3f_val=70");
  EXPECT_EQ(after("span_ph_G", "l *G a", {"af_val", "a2f_val", "tl_val"}),
            "-2/-2 1300/1300 2700/2700 3300/-1 3850/-1 af_val=50 a2f_val=70 tl_val=30");
}

TEST_F(Targets, NasalsTheirBandwidthsAndVoicing) {
  // /ng/ takes B3 from the voice's B2: 100 x 1.2 = 120; between
  // sonorants the voicing is the vowels'. It sets no F1 offset, and the
  // velar locus's F1 step before a leaves it unset.
  EXPECT_EQ(after("span_ph_ng", "a *ng a", {"b1_val", "b2_val", "b3_val", "fnz_val", "av_val", "nas_av_set"}),
            "400/-1 1500/1500 2200/2200 3300/-1 4400/-1 b1_val=103 b2_val=400 b3_val=120 fnz_val=400 av_val=0 "
            "nas_av_set=1");
  // Before a stop its voicing is 45 unless a sonorant comes before it.
  EXPECT_EQ(after("span_ph_ng", "# *ng k a", {"av_val"}), "300/-1 1500/-2 2300/2300 3300/-1 4400/-1 av_val=45");
  // A consonant and then the pause after it, or nothing that voices it:
  // 43, and 49 where nothing else holds.
  EXPECT_EQ(after("span_ph_ng", "# *ng k #", {"av_val"}), "300/-1 1500/-2 2300/2300 3300/-1 4400/-1 av_val=43");
  EXPECT_EQ(after("span_ph_ng", "# *ng a", {"av_val"}), "300/-1 1500/1500 2300/2300 3300/-1 4400/-1 av_val=49");
  // /m/ before w takes that glide's F2 and F3 (F3 then one value).
  EXPECT_EQ(after("span_ph_m", "a *m w e", {}), "300/300 900/800 2400/-1 3300/3200 3600/3600");
  // /N/: 115 x 0.6 keeps 69; F2 and F3 100 up, F3 one value.
  EXPECT_EQ(after("span_ph_N", "a *N a", {"b1_val", "b3_val", "av_val", "fnz_val", "tl_val"}),
            "300/300 2100/2100 2750/-1 3400/-1 4000/-1 b1_val=69 b3_val=465 av_val=53 fnz_val=450 tl_val=15");
  EXPECT_EQ(after("span_ph_N", "o *N k o", {"b1_val", "b2_val", "b3_val"}),
            "300/300 2100/2100 2625/-1 3400/-1 4000/-1 b1_val=69 b2_val=200 b3_val=231");
}

TEST_F(Targets, LateralsGlidesAndThePalatalObstruent) {
  // Between two vowels each edge takes its row, then one value per
  // formant on the left.
  EXPECT_EQ(after("span_ph_l", "e *l o", {"av_val", "b1_val", "b2_val", "b3_val", "b4_val"}),
            "300/300 1405/-1 2340/-1 2900/-1 3850/-1 av_val=50 b1_val=80 b2_val=150 b3_val=100 b4_val=200");
  // After l both edges of F2 and F3 are derived and are not averaged.
  EXPECT_EQ(after("span_ph_l", "l *l a", {}), "300/350 -2/1340 -2/2500 3000/-1 3850/-1");
  // The right edge tries the front vowels before a.
  EXPECT_EQ(after("span_ph_l", "a *l i", {}), "350/300 1490/-1 2500/-1 3250/-1 3850/-1");
  // w: a velar of its syllable before it, the vowel it glides into.
  EXPECT_EQ(after("span_ph_w", "k *w a", {"b2_val", "b3_val", "av_val"}),
            "400/450 600/950 2300/2300 3300/-1 3850/-1 b2_val=80 b3_val=80 av_val=50");
  EXPECT_EQ(after("span_ph_w", "k . *w e", {}), "320/400 840/1000 2300/2300 3300/-1 3850/-1");
  // Y: at most the voice's tilt (40 -> 35) and aspiration (50).
  EXPECT_EQ(after("span_ph_Y", "a *Y a", {"av_val", "tl_val", "ah_val", "b2_val", "b3_val"}),
            "275/-2 2000/2000 2650/2650 3400/-1 4000/-1 av_val=50 tl_val=35 ah_val=50 b2_val=250 b3_val=250");
  // After a palatal d it is the affricate's release.
  EXPECT_EQ(after("span_ph_Y", "a d^p *Y a", {"av_val", "af_val", "a3f_val", "a4f_val"}),
            "275/-2 2000/2000 2650/2650 3400/-1 4000/-1 av_val=40 af_val=50 a3f_val=65 a4f_val=50");
}

TEST_F(Targets, TheVelarFricativeByDialect) {
  EXPECT_EQ(after("cast_ph_j", "i *j a", {"af_val", "a1f_val", "a2f_val"}),
            "-1/-1 -1/-1 -1/-1 3300/-1 3850/-1 af_val=58 a1f_val=66 a2f_val=66");
  EXPECT_EQ(after("cast_ph_j", "a *j o", {"af_val"}), "-1/-1 -1/-1 -1/-1 3300/-1 3850/-1 af_val=63");
  EXPECT_EQ(after("mex_ph_j", "a *j i", {"af_val", "a2f_val", "a3f_val"}),
            "-1/-1 -1/-1 -1/-1 3300/-1 3850/-1 af_val=60 a2f_val=0 a3f_val=60");
  EXPECT_EQ(after("mex_ph_j", "a *j o", {"a2f_val", "a3f_val", "a4f_val"}),
            "-1/-1 -1/-1 -1/-1 3300/-1 3850/-1 a2f_val=60 a3f_val=35 a4f_val=0");
  EXPECT_EQ(after("mex_ph_j", "a *j e", {"a3f_val", "a4f_val"}), "-1/-1 -1/-1 -1/-1 3300/-1 3850/-1 a3f_val=0 a4f_val=35");
}

// The labial stops and the s noise set their own targets, then call the
// labial locus and the noise writer of the consonant stage, which are
// looked at where they are written; so the rules' answers are not.
TEST_F(Targets, LabialStopsAndTheSibilantNoiseSetTheirOwnTargets) {
  const struct {
    const char* rule;
    const char* chart;
    std::initializer_list<std::pair<const char*, int>> set;
  } cases[] = {
      {"span_ph_p", "a *p a", {{"f1_left", 225}, {"f1_right", 275}, {"burst_ab", 60}, {"burst_af", 57}, {"rel_ah", 0}}},
      {"span_ph_p", "a *p #", {{"burst_af", 50}, {"rel_ah", 40}}},
      // b between vowels, after a consonant that is no nasal, and at the
      // end of its word is lenited; phrase-initially or after m it is a stop.
      {"span_ph_b", "a *b a", {{"f1_left", 200}, {"av_val", 43}, {"tl_val", 30}, {"b1_val", 200}, {"b3_val", 300},
                               {"b5_val", 350}, {"burst_af", 60}, {"burst_ab", 60}}},
      {"span_ph_b", "s *b a", {{"av_val", 43}}},
      {"span_ph_b", "a *b | n a", {{"av_val", 43}}},
      {"span_ph_b", "*b a", {{"av_val", 48}, {"tl_val", 35}, {"b1_val", 0}, {"burst_af", 60}}},
      {"span_ph_b", "a ! *b a", {{"av_val", 48}}},
      {"span_ph_b", "m *b a", {{"av_val", 48}}},
      {"cast_ph_s", "a *s a", {{"af_val", 60}, {"ab_val", 60}}},
      {"cast_ph_s", "a *s ! a", {{"af_val", 50}}},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    chart(c.chart);
    set_global("b1_val", 0);
    set_global("b3_val", 0);
    set_global("b5_val", 0);
    run(c.rule);
    testing::internal::GetCapturedStderr();
    for (const auto& [name, v] : c.set) EXPECT_EQ(global(name), v) << c.rule << " " << c.chart << " " << name;
  }
}

// The consonant hook hands a consonant to the dispatcher only while
// Spanish is in force.
TEST_F(Chart, TheConsonantHookRunsOnlyForSpanish) {
  chart("a *k a");
  set_global("span_lang", 2);
  set_global("cur_lang", 1);
  const int64_t before = rvm::unwritten_rule_runs();
  EXPECT_EQ(run("con_vals"), 0);
  EXPECT_EQ(rvm::unwritten_rule_runs(), before);
}

}  // namespace
