// The consonant loci by place: each rule's cases on a line of phones laid
// with its words, syllables and intonation phrases, its targets as the
// segment reset leaves them, and the locus tables' rows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/frfr61/loci_chart.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace loci_test {
namespace {

using frfr61_test::French;

// The French program's loci chart, in the France dialect.
class LociChart : public frfr61_test::LociChartOf {
 protected:
  LociChart() : LociChartOf(French::kDialect) {}
};

// Each locus table holds its defaults and one row per case of its rule's
// lists (a nested case a row of its own), and its final steps.
TEST(LociData, TheTablesHoldEveryCase) {
  // Palatal: 10 left rows (row 2 in two), 9 right (row 1 in two). High
  // palatal: 6 left (row 5 in two), 5 right (row 5 in two), the j step.
  // Dental: rows 0 to 12 left (row 1 in four), 0 to 10 right (row 1 in
  // two). Labial: 16 left (row 3 in four), 13 right with the l case in
  // two, row 4 in four and row 5 in six, the two raises. Velar: 4 + 8
  // initial + 10 left (row 10 in two), 19 right with the 13 r rows in row
  // 3's place. Lateral: 10 left, 11 right, the F1 step.
  frfr61_test::expect_table_rows({"loci/loci.data"}, {
      {"locus_palatal", 22},        {"locus_high_palatal", 15}, {"locus_dental", 29},
      {"locus_dental_ceiling", 5},  {"locus_dental_noise", 5},  {"locus_dental_burst", 4},
      {"locus_labial", 45},         {"locus_velar", 55},        {"locus_lateral", 23},
  });
}

struct Case {
  const char* rule;
  const char* line;
  const char* edges;  // F1 to F5, start/end
};

// The loci of each class against its rows: the defaults, the first row
// that holds on each side, the nested cases and the final steps.
TEST_F(LociChart, EachClassTakesTheFirstRowThatHoldsOnEachSide) {
  const Case cases[] = {
      // Palatal fricatives. At a phrase's start the left edge keeps the
      // defaults, however the phone before would match; before u, 1250,
      // 2150, 3100; before a back rounded phone no row names, 1450, 2250,
      // 3000; after i before a back rounded vowel only F2 moves; with no
      // neighbour that matches, every default, F3 2450 and 2400.
      {"fren_pal_Fv", "i ! *S u", "-1/-1 1550/1250 2450/2150 3400/3100 4000/4000"},
      {"fren_pal_Fv", "h *S c", "-1/-1 1550/1450 2450/2250 3400/3000 4000/4000"},
      {"fren_pal_Fv", "i *S o", "-1/-1 1850/1450 2450/2250 3400/3000 4000/4000"},
      {"fren_pal_Fv", "h *S h", "-1/-1 1550/1550 2450/2400 3400/3400 4000/4000"},
      // After a nasal vowel (passing the phone between) and before j after u.
      {"fren_pal_Fv", "o~ N *Z h", "-1/-1 1150/1550 2300/2400 3100/3400 4000/4000"},
      {"fren_pal_Fv", "u *S j", "-1/-1 1200/1850 2200/2650 3100/3400 4000/4000"},
      // High palatals: j drops both F1 edges by 20; before a pause the left
      // F2 and F3 are copied to the right edge.
      {"fren_high_pal_Fv", "i *j i", "250/250 2250/2350 3000/3050 3400/-1 4000/-1"},
      {"fren_high_pal_Fv", "a *j #", "280/280 2050/2050 2900/2900 3400/-1 4000/-1"},
      {"fren_high_pal_Fv", "o *nj #", "300/300 1800/1800 2700/2700 3400/-1 4000/-1"},
      // After a labial; before eu, front and rounded, the round row sets
      // nothing.
      {"fren_high_pal_Fv", "p *nj eu", "300/300 1900/2100 2700/2800 3400/-1 4000/-1"},
      // Dentals. After l a dental is not caught by the alveolar row; after
      // any other alveolar obstruent its left F2 and F3 are -2, also at a
      // phrase's start; before one, F2 -2 and F3 2700.
      {"fren_dental_Fv", "l *d a", "-1/-1 1600/1600 2600/2600 4200/-1 4500/-1"},
      {"fren_dental_Fv", "s ! *t a", "-1/-1 -2/1600 -2/2600 4200/-1 4500/-1"},
      {"fren_dental_Fv", "a *t s", "-1/-1 1600/-2 2600/2700 4200/-1 4500/-1"},
      // n holds the higher F3 edge: 2500 and 2850 leave the start unset.
      {"fren_dental_Fv", "e *n i", "-1/-1 1800/2150 -1/2850 4200/-1 4500/-1"},
      {"fren_dental_Fv", "a *n a", "-1/-1 1600/1600 -1/2600 4200/-1 4500/-1"},
      // After i the phone after decides: before l, 1700 and 2500.
      {"fren_dental_Fv", "i *t l", "-1/-1 1700/1600 2500/2600 4200/-1 4500/-1"},
      // Labials. Next to a labial no target at that edge; after an
      // alveolar F2 1200 and F3 -2, the raise making 1400 before i after an
      // unrounded phone and leaving -2; between two i both raised rows:
      // 1500 (1300 + 200) and 2300, above its threshold.
      {"fren_labial_Fv", "p *b a", "-1/-1 -2/1000 -2/2400 3300/3300 3600/-1"},
      {"fren_labial_Fv", "a *p m", "-1/-1 1150/-2 2200/-2 3300/3300 3600/-1"},
      {"fren_labial_Fv", "t *p i", "-1/-1 1400/1200 -2/2600 3300/3300 3600/-1"},
      {"fren_labial_Fv", "i *p i", "-1/-1 1500/1300 2300/2300 3300/3300 3600/-1"},
      // A labiodental after i before r keeps the defaults on the left.
      {"fren_labial_Fv", "i *f r a", "-1/-1 1000/1100 2200/2450 3300/3300 3600/-1"},
      // Before l the right edge looks at the phone behind it.
      {"fren_labial_Fv", "a *p l i", "-1/-1 1150/1400 2200/2500 3300/3300 3600/-1"},
      {"fren_labial_Fv", "a *p l a", "-1/-1 1150/1000 2200/2550 3300/3300 3600/-1"},
      // After y (front, high, rounded) the left row of the front high
      // phones, with no raise: y is rounded.
      {"fren_labial_Fv", "y *m i", "-1/-1 1300/1300 2300/2300 3300/3300 3600/-1"},
      // Velars (more in the phrase-start test).
      {"fren_velar_Fv", "h *k u", "-1/-1 1800/800 2300/2000 3500/3500 4600/-1"},
      {"fren_velar_Fv", "h *k o~", "-1/-1 1800/1000 2300/2200 3500/3000 4600/-1"},
      {"fren_velar_Fv", "a *g r h", "-1/-1 2100/1550 2500/2100 3500/3500 4600/-1"},
      {"fren_velar_Fv", "u *k r h", "-1/-1 800/1450 2000/2150 3500/3500 4600/-1"},
      {"fren_velar_Fv", "h *k r h", "-1/-1 1800/1350 2300/2100 3500/3500 4600/-1"},
      {"fren_velar_Fv", "i *k #", "-1/-1 2200/2200 2500/2600 3500/3500 4600/-1"},
      // Laterals.
      {"fren_lat_Fv", "a *l k", "325/325 1440/1440 2500/2500 3000/3000 4600/-1"},
      {"fren_lat_Fv", "o *l #", "300/300 1240/1240 2325/2325 2900/2900 4600/-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(loci(c.rule, c.line), c.edges) << c.rule << " on " << c.line;
}

// The lateral levels each formant at the mean of its two edges, and
// lowers F1 between two high phones or consonants.
TEST_F(LociChart, TheLateralBetweenTwoIsIsSteadyAtTheMeanOfItsEdges) {
  const Case cases[] = {
      // Edges 300/300, 1640/1740, 2900/2500, 3500/3500: F2 1690, F3 2700,
      // then F1 250 at both edges.
      {"fren_lat_Fv", "i *l i", "250/250 1690/1690 2700/2700 3500/3500 4600/-1"},
      // After i, u takes neither of the back rows: the right edge keeps
      // the defaults.
      {"fren_lat_Fv", "i *l u", "250/250 1540/1540 2700/2700 3250/3250 4600/-1"},
      // Next to l, F2 and F3 keep -2 at that edge and are not levelled.
      {"fren_lat_Fv", "l *l a", "325/325 -2/1340 -2/2500 3000/3000 4600/-1"},
      // After the nine phones of W1, or after them and N, F3 starts at
      // 2800; one phone off, at the default. Before the schwa (P11) F2
      // ends at 1500, which the short segment averages with its start.
      {"fren_lat_Fv", "E~ d e p a~ d a m a~ *l x", "300/300 1470/1470 2650/2650 3000/3000 4600/-1"},
      {"fren_lat_Fv", "E~ d e p a~ d a m a~ N *l x", "300/300 1470/1470 2650/2650 3000/3000 4600/-1"},
      {"fren_lat_Fv", "E~ d e p a~ d a n a~ *l x", "300/300 1470/1470 2500/2500 3000/3000 4600/-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(loci(c.rule, c.line), c.edges) << c.line;
}

// A velar at a phrase's start takes its left edge from the phones after
// it (through an r); the France rows are passed over under the Canadian
// dialect. Right row 13 (before the schwa) sets F4 3400, not 100 Hz.
TEST_F(LociChart, AVelarAtAPhraseBoundaryLooksAhead) {
  const struct {
    const char* line;
    int16_t dialect;
    const char* edges;
  } cases[] = {
      {"a ! *k i", 0, "-1/-1 2600/2000 3000/2700 3500/3300 4600/-1"},
      {"*k a", 0, "-1/-1 2100/2100 2500/2500 3500/3500 4600/-1"},
      {"*k c", 0, "-1/-1 1600/1500 2200/2200 3500/3000 4600/-1"},
      {"*k h", 0, "-1/-1 2000/1800 2500/2300 3500/3500 4600/-1"},
      {"*k r i", 0, "-1/-1 2600/2200 3000/2600 3500/3500 4600/-1"},
      {"*k o", 0, "-1/-1 1200/1400 2300/2200 3500/3500 4600/-1"},
      // Rows 1 to 4 come before the boundary test.
      {"u ! *k i", 0, "-1/-1 800/2000 2000/2700 3500/3300 4600/-1"},
      // Not at a boundary, with no row for the phone before: the defaults.
      {"h *k h", 0, "-1/-1 1800/1800 2300/2300 3500/3500 4600/-1"},
      // The Canadian program passes over the France rows: i is front and
      // unrounded; r is no row of its own at the start, and before r and i
      // the r rows fall to the voiceless default.
      {"*k i", 1, "-1/-1 2100/2000 2500/2700 3500/3300 4600/-1"},
      {"*k r i", 1, "-1/-1 2000/1350 2500/2100 3500/3500 4600/-1"},
      {"x *k x", 0, "-1/-1 1800/1600 2300/2550 3500/3400 4600/-1"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("dialect_id", c.dialect);
    ASSERT_EQ(run("fren_velar_Fv"), 0) << c.line;
    EXPECT_EQ(edges(), c.edges) << c.line << " dialect " << c.dialect;
  }
}

// A dental at 8000 Hz with five formants: F4 starts at 3800, and F5 at
// 4000 for a female tract; the noise and the burst on A5F.
TEST_F(LociChart, TheDentalAt8000HzWithFiveFormants) {
  const struct {
    const char* line;
    int16_t sr, formants, female;
    const char* edges;
    int16_t a3f, a4f, a5f, burst3, burst4, burst5;
  } cases[] = {
      {"a *t a", 8000, 5, 1, "-1/-1 1600/1600 2600/2600 3800/-1 4000/-1", 0, 0, 0, 0, 0, 50},
      {"a *t a", 8000, 5, 0, "-1/-1 1600/1600 2600/2600 3800/-1 4500/-1", 0, 0, 0, 0, 0, 50},
      {"a *d a", 8000, 5, 1, "-1/-1 1600/1600 2600/2600 3800/-1 4000/-1", 0, 0, 0, 0, 0, 55},
      {"a *s a", 8000, 5, 0, "-1/-1 1600/1600 2600/2600 3800/-1 4500/-1", 0, 30, 52, 0, 0, 0},
      {"a *z a", 8000, 5, 0, "-1/-1 1600/1600 2600/2600 3800/-1 4500/-1", 0, 50, 50, 0, 0, 0},
      {"r *s a", 8000, 5, 0, "-1/-1 1400/1600 2700/2600 3800/-1 4500/-1", 0, 50, 55, 0, 0, 0},
      // The nasal: no ceiling, no amplitudes.
      {"a *n a", 8000, 5, 1, "-1/-1 1600/1600 -1/2600 4200/-1 4500/-1", 0, 0, 0, 0, 0, 0},
      // Three formants, at 8000 Hz and at another rate; four formants.
      {"a *s a", 8000, 3, 0, "-1/-1 1600/1600 3800/2600 4200/-1 4500/-1", 50, 0, 0, 0, 0, 0},
      {"a *t a", 22050, 3, 0, "-1/-1 1600/1600 3800/2600 4200/-1 4500/-1", 0, 0, 0, 50, 0, 0},
      {"a *d a", 22050, 4, 0, "-1/-1 1600/1600 2600/2600 4000/-1 4500/-1", 0, 0, 0, 0, 55, 0},
      {"a *t a", 22050, 5, 1, "-1/-1 1600/1600 2600/2600 4200/-1 4500/-1", 0, 0, 0, 0, 0, 50},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_sample_rate(c.sr);
    set_global("num_formants", c.formants);
    set_global("female_tract", c.female);
    ASSERT_EQ(run("fren_dental_Fv"), 0) << c.line;
    const std::string at = std::string(c.line) + " at " + std::to_string(c.sr) + " Hz, " + std::to_string(c.formants);
    EXPECT_EQ(edges(), c.edges) << at;
    EXPECT_EQ(global("a3f_target"), c.a3f) << at;
    EXPECT_EQ(global("a4f_target"), c.a4f) << at;
    EXPECT_EQ(global("a5f_target"), c.a5f) << at;
    EXPECT_EQ(global("a3f_burst"), c.burst3) << at;
    EXPECT_EQ(global("a4f_burst"), c.burst4) << at;
    EXPECT_EQ(global("a5f_burst"), c.burst5) << at;
  }
}

}  // namespace
}  // namespace loci_test
