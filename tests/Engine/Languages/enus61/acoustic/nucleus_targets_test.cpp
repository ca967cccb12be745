// The nucleus rules: the dispatcher run on the nucleus of a phone chart,
// and the formant targets it leaves. Expected values come two ways: from
// the transcribed tables, row by row (each case names the rows that must
// apply, in order), and as plain numbers worked by hand from the tables.
#include "tests/Engine/Languages/enus61/acoustic/phone_chart_fixture.h"

namespace {

using namespace enus61_acoustic_test;
using NucleusTargets = PhoneChart;
using namespace enus61::acoustic;

TEST_F(NucleusTargets, FrontVowelRowsApplyInTheirContexts) {
  expect_rows("nucleus_i", {{"t *i'1 t", {"base"}},
                          {"w *i'1 | t", {"base", "after_w"}},
                          {"r *i'1 p", {"base", "after_r"}},
                          {"r *i'1 t", {"base"}},
                          {"r *i'1", {"base"}},
                          {"t *i'1 r", {"base", "before_r"}},
                          {"t *i'1 l", {"base", "before_l"}},
                          {"t *i'1 | r", {"base"}}});
  expect_rows("nucleus_I", {{"w *I k", {"base", "after_w", "before_velar"}},
                          {"l *I w", {"base", "after_l", "before_w"}},
                          {"r *I r", {"base", "after_r", "before_r"}},
                          {"t *I l", {"base", "before_l"}},
                          {"w *I^h t", {"base"}},
                          {"t *I w^h", {"base"}},
                          {"w *I", {"base", "after_w"}}});
  expect_rows("nucleus_e", {{"y *e t", {"base", "after_y", "before_front"}},
                          {"e *e l", {"base", "after_e", "before_l"}},
                          {"l *e p", {"base", "after_l"}},
                          {"r *e i", {"base", "after_r", "before_front"}},
                          {"R *e", {"base", "after_R"}},
                          {"k *e l", {"base", "after_velar", "before_l"}},
                          {"l *e . l", {"base", "after_l"}},
                          {"y *e^h t", {"base", "before_front"}},
                          {"t *e + r", {"base"}}});
  expect_rows("nucleus_E", {{"w *E l", {"base", "after_w", "before_l"}},
                          {"l . *E k", {"base", "after_l_across", "before_velar"}},
                          {"l *E p", {"base", "after_l", "before_labial"}},
                          {"p *E", {"base", "after_labial"}},
                          {"R *E", {"base", "after_R"}},
                          {"r *E", {"base", "after_r"}}});
  expect_rows("nucleus_A", {{"w *A w", {"base", "after_w", "before_w"}},
                          {"r *A l", {"base", "after_r", "before_l"}},
                          {"p *A p", {"base", "after_labial", "before_labial"}},
                          {"S *A k", {"base", "after_palatal", "before_velar"}},
                          {"k *A", {"base", "after_velar"}},
                          {"w *A^h", {"base"}},
                          {"t *A | n", {"base"}}});
}

TEST_F(NucleusTargets, FrontVowelComputedChanges) {
  // An unstressed i at the end of a word after t starts 300 lower; stressed,
  // or after a glide, it does not.
  expect_targets("t *i'0 | t", {270, 270, 1890, 2190, 2800, 2800, kB1Default});
  expect_targets("t *i'1 | t", {270, 270, 2190, 2190, 2800, 2800, kB1Default});
  expect_targets("w *i'0 | t", {270, 270, 2070, 2190, 2700, 2800, kB1Default});
  // Before r in the same word: the offset applies, the final block cannot.
  expect_targets("t *i'0 r", {270, 270, 1990, 1740, 2800, 2600, kB1Default});
  // e before r: F3 follows the F2 start.
  expect_targets("t *e r", {470, 520, 1600, 1650, 2300, 2300, kB1Default});
  expect_targets("t *e . r", {470, 520, 1600, 1650, 2300, 2300, kB1Default});
  expect_targets("t *e^h r", {470, 500, 1800, 1750, 2500, 2500, kB1Default});
  chart("t *e r");
  set_ptr("word_scan_ptr", marks_[1]);
  EXPECT_EQ(run("GA_vals"), 0);
  EXPECT_EQ(get_short("F1_end"), 500);
  EXPECT_EQ(get_short("F2_end"), 1750);
  EXPECT_EQ(get_short("F3_start"), 2500);
  EXPECT_EQ(get_short("F3_end"), 2500);
  // A before a nasal of its word: velar, alveolar.
  expect_targets("t *A G", {750, 650, 1850, 1850, 2410, 2310, kB1Default});
  expect_targets("t *A n", {650, 750, 1850, 1550, 2410, 2410, kB1Default});
}

TEST_F(NucleusTargets, BackVowelRowsApplyInTheirContexts) {
  expect_rows("nucleus_a", {{"t *a . w", {"base", "after_alveolar", "before_w"}},
                          {"w *a y", {"base", "after_w", "before_y"}},
                          {"w | *a", {"base"}},
                          {"l *a r", {"base", "after_l", "before_r"}},
                          {"t *a l", {"base", "after_alveolar", "before_l"}},
                          {"t *a p", {"base", "after_alveolar", "before_labial"}},
                          {"t *a k", {"base", "after_alveolar", "before_velar"}}});
  expect_rows("nucleus_c",
              {{"w *c y", {"base", "before_y", "after_w"}}, {"t *c l", {"base", "before_l"}}, {"t *c r", {"base", "before_r"}}, {"t *c . y", {"base"}}, {"t *c | l", {"base"}}});
  expect_rows("nucleus_o",
              {{"w *o w", {"base", "after_w", "before_w"}}, {"i *o . l", {"base", "after_i", "before_l_across"}}, {"y *o r", {"base", "after_y", "before_r"}}, {"t *o l", {"base", "after_lingual", "before_l"}}});
  expect_rows("nucleus_U", {{"w *U l", {"base", "after_w", "before_l"}}, {"l *U", {"base", "after_l"}}, {"p *U", {"base", "after_labial"}}});
  expect_rows("nucleus_H", {{"w *H l", {"base", "after_w", "before_l"}}, {"l *H S", {"base", "after_l", "before_palatal"}}, {"p *H p", {"base", "after_labial", "before_labial"}}});
}

TEST_F(NucleusTargets, BackVowelWorkedValues) {
  // a before w in its syllable: the targets of A, lowered.
  expect_targets("t *a w", {750, 700, 1400, 1300, 2410, 2410, kB1Default});
  // a before r after l: 1000 is not above 1000, so F2 keeps its start.
  expect_targets("l *a r", {700, 700, 1000, 1100, 2540, -2, kB1Default});
  expect_targets("w *o l", {450, 450, 650, 780, 2300, -2, kB1Default});
  expect_targets("w *U l", {350, 400, 850, 850, 2600, 2600, kB1Default});
  expect_targets("t *c t", {700, 700, 1050, 1050, 2410, 2410, 200});
}

TEST_F(NucleusTargets, DispatcherFemaleTractAndUnmatchedNuclei) {
  // The female tract floors B1 at 300 after the vowel's own 200, with or
  // without the breathiness step; another tract keeps it.
  const struct { int16_t tract, breathi, b1; } voices[] = {{1, 40, 300}, {1, 100, 300}, {0, 40, 200}, {2, 40, 200}};
  for (const auto& v : voices) {
    set_voice("vocal_tract", v.tract);
    set_voice("breathi", v.breathi);
    EXPECT_EQ(targets("t *c t")[6], v.b1) << "tract " << v.tract << ", breathiness " << v.breathi;
  }
  set_voice("vocal_tract", 1);
  EXPECT_EQ(targets("t *i t")[6], 300) << "a lower default is floored too";
  set_voice("vocal_tract", 0);
  // A diphthong no selector names keeps the segment's defaults.
  expect_targets("t *Y t", {-1, -1, -1, -1, -1, -1, kB1Default});
}

TEST(NucleusTargetTables, DataRowsHoldTheTablesNumbers) {
  // A few rows read straight from the program's data.
  const char* columns[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end"};
  const int16_t i_values[] = {270, 270, 2190, 2190, 2800, 2800};
  for (int k = 0; k < 6; ++k) {
    const rvm::TableCell c = target_cell("nucleus_i", "base", columns[k]);
    EXPECT_EQ(c.op, rvm::CellOp::value) << columns[k];
    EXPECT_EQ(c.value, i_values[k]) << columns[k];
  }
  // A relative change and a special end value.
  EXPECT_EQ(target_cell("nucleus_i", "after_r", "F2_end").op, rvm::CellOp::add);
  EXPECT_EQ(target_cell("nucleus_i", "after_r", "F2_end").value, -120);
  EXPECT_EQ(target_cell("nucleus_o", "before_r", "F3_end").value, -2);
  EXPECT_EQ(target_cell("nucleus_o", "before_r", "F3_end").op, rvm::CellOp::value);
  // A conditional move and the bandwidth of c.
  EXPECT_EQ(target_cell("nucleus_a", "before_r", "F2_start").op, rvm::CellOp::add_if_at_least);
  EXPECT_EQ(target_cell("nucleus_a", "before_r", "F2_start").bound, 1001);
  EXPECT_EQ(target_cell("nucleus_c", "base", "B1").value, 200);
  EXPECT_EQ(target_numbers("nucleus_i", "final_unstressed").size(), 4u);
  EXPECT_EQ(target_numbers("nucleus_i", "final_unstressed")[1], 1901);
  // The conditional moves leave unset and special targets alone.
  EXPECT_EQ(changed(-1, rvm::TableCell{rvm::CellOp::add_if_positive, -250, 0}), -1);
  EXPECT_EQ(changed(-2, rvm::TableCell{rvm::CellOp::add_if_at_least, -100, 1001}), -2);
  EXPECT_EQ(changed(1001, rvm::TableCell{rvm::CellOp::add_if_at_least, -100, 1001}), 901);
}

TEST_F(NucleusTargets, URowsAndSmoothing) {
  expect_rows("nucleus_u", {{"r *u w", {"base", "after_r", "before_w"}},
                          {"p *u l", {"base", "after_labial_or_velar", "before_l"}},
                          {"p *u . l", {"base", "after_labial_or_velar"}},
                          {"k *u p t", {"base", "after_labial_or_velar", "before_labial"}},
                          {"k *u p i", {"base", "after_labial_or_velar"}},
                          {"p *u k", {"base", "after_labial_or_velar", "before_k"}},
                          {"p *u o", {"base", "after_labial_or_velar", "before_back"}},
                          {"p *u i", {"base", "after_labial_or_velar", "before_vowel"}},
                          {"y *u G", {"base", "after_y"}}});
  // Before r F2 is flat, lower after a labial.
  expect_targets("t *u r", {270, 320, 960, 960, 2540, 2340, kB1Default});
  expect_targets("p *u r", {270, 320, 820, 820, 2340, 2340, kB1Default});
  // Between two fronting neighbours F2 and F3 hold their means (the
  // coronal mean taken from an end 150 higher), their ends unset.
  expect_targets("y *u y", {270, 270, 1235, -1, 2465, -1, kB1Default});
  expect_targets("t *u t", {270, 270, 1310, -1, 2440, -1, kB1Default});
  expect_targets("i *u i", {270, 270, 1060, -1, 2440, -1, kB1Default});
}

TEST_F(NucleusTargets, SyllabicConsonantsAndGlides) {
  auto own = [&](const char* line) {
    targets(line);
    return std::array<int16_t, 4>{get_short("B2_target"), get_short("B3_target"), get_short("nasal_pole_target"),
                                  get_short("nasal_zero_target")};
  };
  // r-coloured nuclei: their F1; F2 and F3 are the retroflex locus's.
  expect_targets("t *R t", {440, 440, 1300, 1200, 1750, 1600, kB1Default});
  expect_targets("R *R t", {510, 440, -2, 1200, -2, 1600, kB1Default});
  expect_targets("a *r", {520, 520, 1200, 1200, 1650, 1600, kB1Default});
  expect_targets("c *r", {520, 520, 1100, 1200, 1650, 1600, kB1Default});
  expect_targets("t *r", {440, 440, 1300, 1200, 1750, 1600, kB1Default});
  // Glides: w's B3 after its locus; y is its locus alone.
  EXPECT_EQ(own("t *w t")[1], 500);
  expect_targets("t *y t", {300, 300, 2155, 2155, 2900, 2800, kB1Default});
  // Nasal nuclei.
  expect_targets("t *m t", {300, 300, 1200, -1, 2400, -1, kB1Default});
  EXPECT_EQ(own("t *m t"), (std::array<int16_t, 4>{200, kB3Default, 200, 320}));
  EXPECT_EQ(own("t *n t"), (std::array<int16_t, 4>{200, kB3Default, 200, 320}));
  expect_rows("nucleus_n", {{"t *n n", {"base", "before_n", "nasal"}},
                          {"t *n | n", {"base", "nasal"}},
                          {"t *n y", {"base", "before_palatal", "nasal"}},
                          {"t *n | y", {"base", "before_palatal", "nasal"}},
                          {"t *n S", {"base", "before_palatal", "nasal"}}});
  set_voice("vocal_tract", 1);
  EXPECT_EQ(own("t *m t")[0], 350);
  EXPECT_EQ(own("t *n t")[0], 350);
  EXPECT_EQ(targets("t *m t")[6], 300);
}

TEST_F(NucleusTargets, LateralNucleusF1AndF2) {
  auto f1 = [&](const char* line) {
    const Targets t = targets(line);
    return std::array<int16_t, 2>{t[0], t[1]};
  };
  using F1 = std::array<int16_t, 2>;
  EXPECT_EQ(f1("t *l t"), (F1{450, -1}));
  EXPECT_EQ(f1("y *l t"), (F1{400, -1}));
  EXPECT_EQ(f1("u *l t"), (F1{400, -1}));
  EXPECT_EQ(f1("w *l t"), (F1{400, -1}));
  EXPECT_EQ(f1("w *l . t"), (F1{450, 400})) << "after w, a syllable ending after the l";
  EXPECT_EQ(f1("w . *l . t"), (F1{400, -1})) << "not when one ends before it too";
  EXPECT_EQ(f1("t *l i"), (F1{400, 300}));
  EXPECT_EQ(f1("y *l i"), (F1{400, 300}));
  EXPECT_EQ(targets("t *l t")[6], kB1Default);
  EXPECT_EQ(get_short("B3_target"), 400);
  // F2 below 1200 is raised after a front phone before a vowel that is not
  // back, at both edges the lateral locus left.
  const struct {
    const char* line;
    int16_t start, end;
  } raise[] = {{"i *l i", 1050, 1050}, {"y *l e", 1000, 1000}, {"i *l u", 950, 800}, {"t *l i", 900, 950}};
  for (const auto& c : raise) {
    const Targets t = targets(c.line);
    EXPECT_EQ(t[2], c.start) << c.line;
    EXPECT_EQ(t[3], c.end) << c.line;
  }
}

TEST_F(NucleusTargets, ReducedVowelX) {
  // Neighbours of the rounding or back kind on both sides keep X's own
  // targets, shaped by the chains and then flattened to their means.
  expect_targets("p *X p", {400, 400, 1400, 1400, 2450, 2450, kB1Default});
  expect_targets("w *X l", {400, 400, 1350, 1350, 2550, 2550, kB1Default});
  expect_targets("l *X w", {400, 400, 1400, 1400, 2550, 2550, kB1Default});
  // Otherwise F2 and F3 run through from the neighbours.
  expect_targets("t *X t", {400, 400, -2, -2, -2, -2, kB1Default});
  expect_targets("p *X k", {400, 400, -2, -2, -2, -2, kB1Default});
  // A pause keeps the targets on its side; an h before X keeps the start.
  expect_targets("# *X p", {400, 400, 1600, -2, 2550, -2, kB1Default});
  expect_targets("p *X #", {400, 400, 1500, 1500, 2500, 2500, kB1Default});
  expect_targets("t *X^h t", {400, 400, 1600, -2, 2550, -2, kB1Default});
}

TEST_F(NucleusTargets, ReducedVowelx) {
  const struct {
    const char* chart;
    Targets expected;
  } cases[] = {
      // Between obstruents F2 and F3 run through; F1 is lowered 80, or 70
      // with a word edge on one side, and held.
      {"t *x t", {470, -1, -2, -2, -2, -2, kB1Default}},
      {"t *x | t", {480, -1, -2, -2, -2, -2, kB1Default}},
      {"t | *x t", {480, -1, -2, -2, -2, -2, kB1Default}},
      // An h before x keeps its start; an h before the next phone its end.
      {"t *x^h t", {470, -1, 1450, -2, 2450, -2, kB1Default}},
      {"t *x t^h", {470, -1, -2, 1300, -2, 2550, kB1Default}},
      // No next phone: x's own ends; before a pause F1 is lowered 50.
      {"t *x", {550, 550, 1450, 1300, 2450, 2550, kB1Default}},
      {"t *x #", {500, -1, 1450, 1300, 2450, 2550, kB1Default}},
      // After l: its colour at the start, lowered 70, or 20 before a word
      // edge; the offset chain by the next phone.
      {"l *x t", {480, -1, 1100, 1300, 2600, 2550, kB1Default}},
      {"l *x | t", {530, -1, 1100, 1300, 2600, 2550, kB1Default}},
      {"l *x t S", {480, -1, 1100, 1450, 2600, 2450, kB1Default}},
      {"l *x t a", {480, -1, 1100, 1300, 2600, 2550, kB1Default}},
      {"l *x r", {480, -1, 1100, 1100, 2600, 2050, kB1Default}},
      {"l *x u", {480, -1, 1100, 1200, 2600, 2450, kB1Default}},
      {"l *x e", {550, 550, 1100, 1500, 2600, 2550, kB1Default}},
      // Before a dark l: the l's F2 over the whole vowel after an oral
      // consonant, not after a nasal; across a syllable edge, or after a
      // labial with a phone before it, F2 and F3 run through.
      {"b *x l", {470, -1, 950, 950, 2350, 2700, kB1Default}},
      {"m *x l", {470, -1, 1200, 950, 2350, 2550, kB1Default}},
      {"b *x . l", {470, -1, -2, -2, -2, -2, kB1Default}},
      {"t b *x l", {470, -1, -2, -2, -2, -2, kB1Default}},
      // U across a word edge does not lower F1; a vowel before x lowers
      // it 50; an open vowel not at all.
      {"U | *x t", {550, 550, -2, -2, -2, -2, kB1Default}},
      {"i *x t", {500, -1, 1600, -2, 2350, -2, kB1Default}},
      {"a *x p", {550, 550, -2, -2, -2, -2, kB1Default}},
      // Across a phrase edge the x before x decides by the phone before it.
      {"t x ! *x t", {500, -1, -2, -2, -2, -2, kB1Default}},
      {"l x ! *x t", {500, -1, 1300, -2, 2450, -2, kB1Default}},
      // A reduced vowel and a syllable edge before l end the run-through.
      {"l *x x . l", {550, 550, 1100, -2, 2600, -2, kB1Default}},
      {"l *x x l", {550, 550, 1100, 1300, 2600, 2550, kB1Default}},
  };
  for (const auto& c : cases) expect_targets(c.chart, c.expected);
  // The rows the cases above rest on, from the program's data.
  EXPECT_EQ(target_table("x_lowering").rows.size(), 7u);
  EXPECT_EQ(target_cell("nucleus_x", "before_t_or_d_then_palatal", "F2_end").value, 1450);
  EXPECT_EQ(target_numbers("nucleus_x", "before_dark_l")[2], 2700);
}

}  // namespace
