// The oral vowels', the nuclear glide's and the schwa's formant targets on
// a line of phones (segment_chart.h): the segment's targets reset as the
// acoustic stage resets them, the rule run on the line's "*name" phone,
// and its edge targets read back.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace vowels_test {
namespace {

// The stress of the vowel's syllable and word, its duration (tenths of a
// ms) and the dialect in force (0 the France French one).
struct Context {
  int16_t syll_stress = 1, word_stress = 1;
  int tenths = 800;
  int16_t dialect = 0;
};

// f1_start, f1_end, f2_start, f2_end, f3_start, f3_end.
using Targets = std::array<int16_t, 6>;

struct Case {
  const char* rule;
  const char* line;
  Context ctx;
  Targets expected;
};

class VowelTargets : public frfr61_test::SpeechLine {
 protected:
  static constexpr const char* kTargets[] = {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end"};

  void prepare(const std::string& line, Context ctx) {
    lay(line);
    set_global("syll_stress", ctx.syll_stress);
    set_global("word_stress_level", ctx.word_stress);
    set_global("dialect_id", ctx.dialect);
    rvm::set_int(in_, handle("seg_dur"), ctx.tenths * 1000);
    set_ptr("sentence_start_ptr", marks_[0]);
    for (const char* t : kTargets) set_global(t, -1);
    for (const char* t : {"f4_start", "f4_end", "f5_start", "b1_target", "b2_target"}) set_global(t, -1);
  }
  Targets targets() const {
    Targets out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = global(kTargets[i]);
    return out;
  }
  Targets run_on(const char* rule, const std::string& line, Context ctx = {}) {
    prepare(line, ctx);
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    return targets();
  }
  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(run_on(c.rule, c.line, c.ctx), c.expected) << c.rule << " on " << c.line;
  }
};

// The open vowel: the word-final stressed F2, the left rows (P34 w, a
// labial unless after a high front phone, k before P30 r), the right rows
// (the alveolar, the r before a pause matching W2) and the F1 steps.
TEST_F(VowelTargets, OpenVowelRowsAndFirstFormantSteps) {
  const Context unstressed{0, 1, 800};
  check({
      {"stanfren_ph_a", "p *a'1", {}, {720, -1, 1350, 1250, 2300, 2400}},
      // After a high front phone the labial row does not hold: the final F2 stands.
      {"stanfren_ph_a", "i p *a'1", {}, {720, -1, 1250, 1250, 2400, 2400}},
      {"stanfren_ph_a", "k *a'1 r a", {0, 1, 800}, {720, -1, 1550, 1400, 2400, 2400}},
      {"stanfren_ph_a", "k *a'1 t", {0, 1, 800}, {720, -1, 1700, 1500, 2400, 2400}},
      {"stanfren_ph_a", "w *a'1 t", {0, 1, 800}, {720, -1, 1050, 1500, 2300, 2300}},
      {"stanfren_ph_a", "t *a'1 r #", {0, 1, 800}, {720, -1, 1550, 1300, 2400, 2400}},
      {"stanfren_ph_a", "t *a'1 r o", {0, 1, 800}, {720, -1, 1550, 1200, 2400, 2400}},
      {"stanfren_ph_a", "r *a'1 #", {0, 1, 800}, {720, -1, 1300, 1450, 2300, 2400}},
      // 19.9 ms between two alveolar stops: F1 680 and the end F2 lowered by
      // 40; at 20.0 ms it keeps 720.
      {"stanfren_ph_a", "t *a'1 d", {0, 1, 199}, {680, -1, 1550, 1460, 2400, 2400}},
      {"stanfren_ph_a", "t *a'1 d", {0, 1, 200}, {720, -1, 1550, 1500, 2400, 2400}},
      // Unstressed between obstruents: 680 from the raised neighbours, and
      // the short step then leaves the vowel (its F1 is no longer 720).
      {"stanfren_ph_a", "t *a'0 d", {0, 1, 150}, {680, -1, 1550, 1500, 2400, 2400}},
      // A destressed word raises it as well.
      {"stanfren_ph_a", "t *a'1 d", {0, -1, 800}, {680, -1, 1550, 1500, 2400, 2400}},
      // No next phone: no right row, no short step; F2 ends where it was.
      {"stanfren_ph_a", "t *a'1", {0, 1, 150}, {720, -1, 1550, 1450, 2400, 2400}},
      // No phone before it: the chart's start, which is a boundary of every
      // stream, its phrase's too, so F1 stays.
      {"stanfren_ph_a", "*a'0 t", unstressed, {720, -1, 1450, 1500, 2400, 2400}},
  });
}

// E between two alveolar stops has no F2 target of its own at either
// edge; after l, before r and with no next phone the left row does not
// hold, and before l the right one does not.
TEST_F(VowelTargets, OpenEBetweenAlveolars) {
  check({
      {"stanfren_ph_E", "t *E'1 d", {}, {550, 550, -2, -2, 2600, 2600}},
      {"stanfren_ph_E", "l *E'1 d", {}, {550, 550, 1800, -2, 2600, 2600}},
      {"stanfren_ph_E", "t *E'1 r", {}, {550, 550, 1800, 1800, 2600, 2600}},
      {"stanfren_ph_E", "t *E'1", {}, {550, 550, 1800, 1850, 2600, 2600}},
      {"stanfren_ph_E", "t *E'1 l", {}, {550, 550, -2, 1850, 2600, 2600}},
      // Before P30 the start targets are held to the end: after a velar 1900.
      {"stanfren_ph_E", "k *E'1 r", {}, {550, 550, 1900, 1900, 2600, 2600}},
      {"stanfren_ph_E", "f *E'1 j", {}, {550, 550, 1730, 1900, 2600, 2600}},
  });
  run_on("stanfren_ph_E", "t *E'1 d");
  EXPECT_EQ(global("b1_target"), 100);
}

// The close and mid front vowels with the unstressed shift: e's F1 raised
// by 50 (France only), the F2 shift by the neighbours, e's merge below
// 25 ms; a stressed vowel, or one next to j, is not shifted.
TEST_F(VowelTargets, FrontVowelsAndTheUnstressedShift) {
  check({
      {"stanfren_ph_e", "s *e'0 t", {0, 1, 200}, {450, 400, 1875, 1875, 2750, 2750}},
      {"stanfren_ph_e", "s *e'0 t", {0, 1, 250}, {450, 400, 1950, 1800, 2800, 2700}},
      {"stanfren_ph_e", "s *e'1 t", {1, 1, 200}, {400, 400, 2050, 1900, 2800, 2700}},
      // Secondary stress is weak too; the Canadian program does not raise F1.
      {"stanfren_ph_e", "s *e'2 t", {0, 1, 800, 1}, {400, 400, 1950, 1800, 2800, 2700}},
      {"stanfren_ph_e", "k *e'1 g", {}, {400, 400, 2050, 2000, 2800, 2600}},
      {"stanfren_ph_e", "p *e'1 v a", {}, {400, 400, 1800, 1800, 2700, 2700}},
      {"stanfren_ph_e", "p *e'1 v i", {}, {400, 400, 1800, 1900, 2700, 2700}},
      // After a vowel inside a word the start F2 runs through.
      {"stanfren_ph_e", "a *e'0 t", {}, {450, 400, -2, 1850, 2700, 2700}},
      // After an obstruent, before a vowel.
      {"stanfren_ph_e", "t *e'0 a", {}, {450, 400, -2, 1800, 2800, 2700}},
      {"stanfren_ph_i", "t *i'0 t", {}, {280, 280, 2100, 2100, 2900, 2900}},
      {"stanfren_ph_i", "j *i'0 t", {}, {280, 280, 2200, 2200, 2900, 2900}},
      {"stanfren_ph_i", "t *i'0 j", {}, {280, 280, 2200, 2200, 2900, 2900}},
      {"stanfren_ph_i", "l *i'1 p", {}, {280, 280, 2200, 2100, 2800, 2800}},
      {"stanfren_ph_i", "t *i'1 p", {}, {280, 280, 2200, 2100, 2900, 2600}},
      {"stanfren_ph_i", "w *i'1", {}, {280, 280, 2000, 2200, 2700, 2900}},
      {"stanfren_ph_i", "e *i'1", {}, {280, 280, 2100, 2200, 2800, 2900}},
  });
}

// eu, oe and c: their left and right rows; oe's word-final lowering and
// its F1 before a word-final P30; c's start after r after a bilabial in
// one syllable.
TEST_F(VowelTargets, RoundedFrontAndOpenO) {
  check({
      {"stanfren_ph_eu", "k *eu'1 r", {}, {380, 440, 1675, 1325, 2400, 2300}},
      {"stanfren_ph_eu", "r *eu'1 f", {}, {440, 380, 1175, 1125, 2300, 2200}},
      // Word-final, unstressed, after P30: 510 - 60.
      {"stanfren_ph_oe", "r *oe'0", {0, 1, 800}, {450, 460, 1300, 1450, 2300, 2300}},
      {"stanfren_ph_oe", "p *oe'1 r", {}, {560, 600, 1200, 1450, 2100, 2300}},
      {"stanfren_ph_oe", "p *oe'1 r a", {}, {520, 560, 1200, 1450, 2100, 2300}},
      {"stanfren_ph_oe", "t *oe'1 j", {}, {520, 520, 1490, 1550, 2300, 2300}},
      {"stanfren_ph_c", "p r *c'1", {}, {550, 550, 1000, 1200, 2400, 2400}},
      {"stanfren_ph_c", "b r *c'1 l", {}, {550, 550, 1000, 1300, 2400, 2300}},
      // A syllable boundary between the bilabial and r: the P30 row.
      {"stanfren_ph_c", "b . r *c'1 t", {}, {600, 600, 1150, 1100, 2300, 2400}},
      {"stanfren_ph_c", "k *c'1 g", {}, {550, 550, 1200, 1150, 2300, 2300}},
  });
  run_on("stanfren_ph_c", "t *c'1");
  EXPECT_EQ(global("f4_start"), 3300);
  EXPECT_EQ(global("f4_end"), 3300);
}

// u, o and y, with their France-only rows skipped for another dialect.
TEST_F(VowelTargets, BackAndRoundedVowels) {
  const Context canadian{1, 1, 800, 1};
  check({
      {"fren_ph_u", "t *u'0", {0, 1}, {280, 280, 1100, 950, 2300, 2200}},
      {"fren_ph_u", "t *u'1", {}, {280, 280, 1000, 850, 2300, 2200}},
      {"fren_ph_u", "*u'1 t i", {}, {280, 280, 850, 1100, 2200, 2400}},
      {"fren_ph_u", "*u'1 l", {}, {280, 280, 850, 900, 2200, 2300}},
      {"fren_ph_u", "S *u'1", {}, {280, 280, 850, 850, 2200, 2200}},
      {"fren_ph_u", "*u'1 r", {}, {280, 280, 850, 900, 2200, 2200}},
      {"fren_ph_u", "*u'1 r", canadian, {280, 280, 850, 850, 2200, 2200}},
      {"fren_ph_u", "m^n *u'1", {}, {280, 280, 800, 850, 3000, 3000}},
      {"fren_ph_o", "r *o'1", {}, {425, 425, 725, 725, 2400, 2550}},
      {"fren_ph_o", "r *o'1", canadian, {425, 425, 800, 825, 2550, 2550}},
      {"fren_ph_o", "nj *o'1 k", {}, {425, 425, 1000, 825, 2550, 2700}},
      {"fren_ph_o", "y *o'1 t", {}, {425, 425, 900, 925, 2450, 2550}},
      {"fren_ph_y", "t *y'1", {}, {320, 320, -2, 1750, 2300, 2200}},
      {"fren_ph_y", "l *y'1", {}, {320, 320, 1875, 1750, 2200, 2200}},
      {"fren_ph_y", "r *y'1 r", {}, {320, 320, 1350, 1550, 2400, 2200}},
      {"fren_ph_y", "r *y'1 r", canadian, {320, 320, 1750, 1750, 2200, 2200}},
      {"fren_ph_y", "S *y'1 a", {}, {320, 320, 1650, 1750, 2000, 2100}},
      {"fren_ph_y", "j *y'1 nj", {}, {320, 320, 1850, 1650, 2200, 2200}},
      {"fren_ph_y", "H *y'1 a~", {}, {320, 320, 1650, 1750, 2400, 2450}},
  });
  run_on("fren_ph_u", "t *u'1");
  EXPECT_EQ(global("f4_start"), 3300);
  EXPECT_EQ(global("f5_start"), 3600);
  EXPECT_EQ(global("b2_target"), 75);
}

// The nuclear glide lowers the end targets the locus rule leaves (F2 by
// 100 Hz, F3 by 200 Hz); its own targets before that rule are the
// README's values without effect.
TEST_F(VowelTargets, NuclearGlideLowersTheLocusEnds) {
  prepare("t *j'1 a", {});
  EXPECT_EQ(run_quietly("fren_high_pal_Fv"), 0);
  const int locus_f2 = global("f2_end"), locus_f3 = global("f3_end");
  ASSERT_GE(locus_f2, 1);
  prepare("t *j'1 a", {});
  EXPECT_EQ(run_quietly("fren_ph_j_nuc"), 0);
  EXPECT_EQ(global("f2_end"), locus_f2 - 100);
  EXPECT_EQ(global("f3_end"), locus_f3 - 200);
}

// The schwa: neutral at 100 ms and more; below, F2 and F3 run through
// every edge no neighbour anchors, and all four before a glottal onset
// (but at the sentence's start); after P30 its left F2 is its own.
TEST_F(VowelTargets, SchwaTargets) {
  const Context long_{1, 1, 1000}, short_{1, 1, 800};
  check({
      {"fren_ph_x", "t *x d", long_, {450, -1, 1400, 1400, 2300, 2300}},
      {"fren_ph_x", "t *x d", {1, 1, 999}, {450, -1, -2, -2, -2, -2}},
      {"fren_ph_x", "p *x a", short_, {450, -1, 1400, 1400, 2300, 2300}},
      {"fren_ph_x", "p *x a^g", short_, {450, -1, -2, -2, -2, -2}},
      {"fren_ph_x", "*x a^g", short_, {450, -1, 1400, 1400, 2300, 2300}},
      {"fren_ph_x", "# *x t", short_, {450, -1, 1400, -2, 2300, -2}},
      {"fren_ph_x", "t *x #", short_, {450, -1, -2, 1400, -2, 2300}},
      {"fren_ph_x", "t ! *x t", short_, {450, -1, 1400, -2, 2300, -2}},
      {"fren_ph_x", "t *x ! t", short_, {450, -1, -2, 1400, -2, 2300}},
      {"fren_ph_x", "r *x t", long_, {450, -1, 1300, 1400, 2600, 2300}},
      {"fren_ph_x", "r *x t", short_, {450, -1, 1300, -2, 2600, -2}},
      {"fren_ph_x", "p r *x", long_, {450, -1, 1200, 1400, 2300, 2300}},
      {"fren_ph_x", "r *x", long_, {450, -1, 1300, 1400, 2300, 2300}},
  });
}

// Each table of vowels.data holds the rule's own targets and one row per
// row of its lists that sets a target (a row whose value depends on a
// further test is one row per value), then its adjustments: a 1 + 1 + 11 +
// 8 + 3, e 1 + 6 + 2, E 1 + 4 + 2 (the copy before P30 is the rule's),
// i 1 + 6 + 2, eu 1 + 3 + 2, oe 1 + 6 + 4 + 1, c 1 + 5 + 5, the unstressed
// shift 1 + 3, u 1 + 3 + 5 + 2, o 1 + 6 + 2, y 1 + 9 + 6, the glide 1 + 3 +
// 1, the schwa 1 + 1 + 3 + 3.
TEST(VowelTables, RowsAsTheRulesListThem) {
  std::map<std::string, int> rows;
  for (const char* file : {"vowels/vowels.data", "vowels/france.data"}) {
    const rvm::EmbeddedFile* f = rvm::find_embedded(frfr61_data_files, file);
    ASSERT_NE(f, nullptr) << file;
    std::istringstream text(std::string(f->text, f->size));
    std::string table;
    for (std::string line; std::getline(text, line);) {
      std::istringstream words(line);
      std::string kind, name;
      words >> kind >> name;
      if (kind == "table") table = name, rows[table] = 0;
      if (kind == "row") ++rows[table];
    }
  }
  EXPECT_EQ(rows, (std::map<std::string, int>{{"vowel_a", 24},
                                              {"vowel_e", 9},
                                              {"vowel_E", 7},
                                              {"vowel_i", 9},
                                              {"vowel_eu", 6},
                                              {"vowel_oe", 12},
                                              {"vowel_c", 11},
                                              {"unstressed_ie", 4},
                                              {"vowel_u", 11},
                                              {"vowel_o", 9},
                                              {"vowel_y", 16},
                                              {"vowel_j_nuc", 5},
                                              {"vowel_x", 8}}));
}

}  // namespace
}  // namespace vowels_test
