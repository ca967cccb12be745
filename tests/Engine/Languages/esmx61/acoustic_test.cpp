// The Mexican program's loci and consonant targets on the Castilian
// fixtures' charts, made under the Mexican record: the velar and dental
// starting values, the dental fricative's noise, the consonant
// dispatcher's palatal Y, and the Mexican steps of L, l, j and s. The
// Castilian values beside them are those the Castilian tests pin.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "tests/Engine/Languages/eses61/consonant_chart.h"
#include "tests/Engine/Languages/eses61/locus_chart.h"

namespace {

// A chart fixture whose instance is the Mexican program's.
template <class Chart>
class Mexican : public Chart {
 protected:
  Mexican() { this->dialect_ = esmx61::kDialect; }
  void SetUp() override {
    Chart::SetUp();
    // The dialect the program's start leaves in force.
    this->set_global("mex_dialect_val", 1);
    this->set_global("span_dialect", 1);
  }
};
using Loci = Mexican<eses61_test::LocusChart>;
using Targets = Mexican<eses61_test::ConsonantChart>;
using V = std::vector<int16_t>;

TEST_F(Loci, TheVelarStartsFromAHigherF2) {
  const struct {
    const char* chart;
    int ms;
    const char* edges;
  } cases[] = {
      // Between a and a the tables leave F2 alone (Castilian: 1500).
      {"a *k a", 80, "400/400 1700/1700 2200/2150 3300/-1 3850/-1"},
      // After i and before o: 2200 and 1200; a short consonant smooths the
      // higher values (the mean on the left, a fifth of the way on the
      // right).
      {"i *k o", 80, "300/350 2200/1200 2700/2500 3300/-1 3850/-1"},
      {"i *k o", 35, "300/350 1700/1300 2700/2500 3300/-1 3850/-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(velar_edges(c.chart, c.ms), c.edges) << c.chart << " " << c.ms << " ms";
}

TEST_F(Loci, TheDentalsShareOneF3AndTheirFricativeNoiseLiesHigher) {
  const struct {
    const char* chart;
    const char* edges;
    int a3f, a4f, a5f;
  } cases[] = {
      // Every dental starts at F3 2500 with F4 4200 and F5 4500 on the
      // left (Castilian: 2500 for n, 2800 voiced, 3100 voiceless, and the
      // voice's F4 and F5); n stops after the tables.
      {"a *n a", "-1/-1 1600/1600 2500/2500 4200/-1 4500/-1", 33, 0, 0},
      {"i *n u", "-1/-1 1850/1350 2500/2200 4200/-1 4500/-1", 33, 0, 0},
      {"a *t a", "-1/-1 1600/1600 2500/2500 4200/-1 4500/-1", 33, 0, 0},
      // Five formants: the noise on A4F and A5F, A3F left as it was
      // (Castilian: 55, 65, 60).
      {"a *s a", "-1/-1 1600/1600 2500/2500 4200/-1 4500/-1", 33, 45, 55},
  };
  for (const auto& c : cases) {
    chart(c.chart);
    set_global("a3f_val", 33);
    ASSERT_EQ(run("span_dental_Fv"), 0) << c.chart;
    EXPECT_EQ(edges(), c.edges) << c.chart;
    EXPECT_EQ(global("a3f_val"), c.a3f) << c.chart;
    EXPECT_EQ(global("a4f_val"), c.a4f) << c.chart;
    EXPECT_EQ(global("a5f_val"), c.a5f) << c.chart;
  }
  // At 8000 Hz the upper-formant step replaces the Mexican starts as in
  // Castilian; with three formants the noise is on A3F alone.
  EXPECT_EQ(dental_edges("a *t a", 8000, 1, 5), "-1/-1 1600/1600 2500/2500 3800/-1 4000/-1");
  EXPECT_EQ(dental_edges("a *s a", 11025, 0, 3), "-1/-1 1600/1600 3800/2500 4200/-1 4500/-1");
  EXPECT_EQ(global("a3f_val"), 50);
  EXPECT_EQ(global("a4f_val"), 0);
}

// The dispatcher sends a Mexican Y to the rule of y (the Castilian one has
// targets of its own, which the Mexican program never runs).
TEST_F(Targets, APalatalYTakesTheTargetsOfY) {
  const auto names = {"F1_onset", "F1_offset", "F2_onset", "F2_offset", "F3_onset", "AV_target"};
  on("span_con_vals", "a *y a");
  const V y = shorts(names);
  EXPECT_NE(y, (V{-1, -1, -1, -1, -1, 0}));
  on("span_con_vals", "a *Y a");
  EXPECT_EQ(shorts(names), y);
}

TEST_F(Targets, TheMexicanLateralsAndVelarFricative) {
  // L: its own burst and voicing, no voice bar, then the palatal loci.
  on("span_ph_L", "a *L a");
  EXPECT_EQ(shorts({"F1_onset", "F1_offset", "burst_AF", "burst_A3F", "burst_A4F", "burst_A5F", "AV_target"}),
            (V{300, 300, 50, 65, 50, 50, 40}));
  // l starts F2 at 1350 (Castilian 1440): after and before a, 1250, held
  // over the segment.
  on("span_ph_l", "a *l a");
  EXPECT_EQ(shorts({"F2_onset", "F2_offset"}), (V{1250, -1}));
  // j takes the Mexican frication (60); a voice whose tract asks it takes
  // 10 off before a front vowel or y and 5 elsewhere, also at the end.
  for (const auto& [line, vt, af] : {std::tuple{"a *j a", 0, 60}, {"a *j e", 1, 50}, {"a *j y", 1, 50},
                                     {"a *j a", 1, 55}, {"a *j", 1, 55}}) {
    chart(line);
    set_short("vt_flag", static_cast<int16_t>(vt));
    ASSERT_EQ(run("span_ph_j"), 0) << line;
    EXPECT_EQ(get_short("AF_target"), af) << line << " vt " << vt;
  }
  // The Castilian j step as this program holds it.
  on("cast_ph_j", "a *j e");
  EXPECT_EQ(shorts({"AF_target", "A1F_target", "A2F_target"}), (V{60, 70, 70}));
  on("cast_ph_j", "a *j a");
  EXPECT_EQ(get_short("AF_target"), 65);
}

// The Mexican s weakens: to D before d, l or r in an unstressed syllable,
// to z between unstressed vowels inside a word of no stress and before a
// voiced obstruent in an unstressed syllable; elsewhere its own noise.
TEST_F(Targets, TheMexicanSWeakensToDOrZ) {
  const auto names = {"F1_onset", "F1_offset", "F2_onset", "F2_offset", "F3_onset", "AV_target", "AF_target"};
  const struct {
    const char* line;
    int16_t unstressed, word_stress;
    const char* as;  // the rule whose targets it takes, else its own noise
  } cases[] = {
      {"a *s d a", 1, 1, "span_ph_D"},
      {"a *s l a", 1, 1, "span_ph_D"},
      {"a'0 *s a'0", 0, 0, "span_ph_z"},
      {"a *s g a", 1, 1, "span_ph_z"},
      // A word's first s, a stressed syllable, a stressed word: its noise.
      {"a'0 | *s a'0", 0, 0, nullptr},
      {"a *s d a", 0, 1, nullptr},
      {"a'0 *s a'0", 0, 1, nullptr},
  };
  for (const auto& c : cases) {
    const auto set_context = [&] {
      set_short("syll_unstressed", c.unstressed);
      set_short("word_stress_level", c.word_stress);
    };
    chart(c.line);
    set_context();
    ASSERT_EQ(run("mex_ph_s"), 0) << c.line;
    const V got = shorts(names);
    if (c.as == nullptr) {
      EXPECT_EQ(get_short("AF_target"), 60) << c.line;
      continue;
    }
    chart(c.line);
    set_context();
    ASSERT_EQ(run(c.as), 0) << c.line;
    EXPECT_EQ(got, shorts(names)) << c.line << " as " << c.as;
  }
}

}  // namespace
