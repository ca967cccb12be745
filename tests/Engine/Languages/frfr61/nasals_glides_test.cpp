// The nasal vowels, the nasal glide and nasalisation, the three glides and
// the breathiness of a female voice's vowels: each rule run on a line of
// phones laid with its words, syllables and phrase, its targets read back
// against the rules' worked values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace nasals_glides_test {
namespace {

using frfr61_test::SegmentChart;

struct Case {
  const char* line;
  std::vector<int16_t> want;
};

class NasalGlideTargets : public SegmentChart {
 protected:
  // Runs rule on each case's segment and reads the globals back; before
  // the rule, each case's voice and preset targets are given by setup.
  template <class Setup>
  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases, Setup setup) {
    for (const Case& c : cases) {
      lay(c.line);
      setup();
      EXPECT_EQ(run_quietly(rule), 0) << rule << " on " << c.line;
      EXPECT_EQ(globals(read), c.want) << rule << " on " << c.line;
    }
  }
  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases) {
    check(rule, read, cases, [] {});
  }
};

// The nasal vowels' targets by their left context and stress; -1 an edge
// left unset, -2 no target of the segment's own.
TEST_F(NasalGlideTargets, NasalVowelsByContext) {
  // For a male tract (vocal_tract 0) and B1 default 90, the nasal a takes
  // B1 117 (90 x 1.3) and the nasal zero 250; unstressed after the r its
  // F1 onset is 700 again (the r's 650 undone).
  check("stanfren_ph_a_nas", {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "b1_target", "fnz_target"},
        {{"r *a~'0", {700, 700, 1075, 1075, 2500, 3000, 117, 250}},
         {"r *a~'1", {650, 700, 1025, 1025, 2500, 3000, 117, 250}},
         {"t *a~'1", {700, 700, 1025, 1025, 3000, 3000, 117, 250}}});
  // A female tract has no nasal zero of its own; a destressed word's a~
  // is as an unstressed one.
  check("stanfren_ph_a_nas", {"f1_start", "f2_start", "b1_target", "fnz_target"},
        {{"t *a~'1", {700, 1025, 117, 200}}}, [&] { voice("vocal_tract", 1); });
  check("stanfren_ph_a_nas", {"f1_start", "f2_start", "f2_end"}, {{"t *a~'1", {700, 1075, 1075}}},
        [&] { set_global("word_stress_level", -1); });
  check("stanfren_ph_E_nas",
        {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "b1_target", "b2_target", "b3_target", "fnz_target"},
        {{"j *E~'1", {600, 600, 1500, 1500, 2800, 200, 200, 150, 225}},
         {"*E~'1", {600, 600, 1375, 1375, 2800, 200, 200, 150, 225}},
         {"t *E~'1", {600, 600, 1375, 1375, 2800, 200, 200, 150, 225}}});
  // The o and oe rows after a palatal or alveolar need a phone after the
  // vowel and no bilabial after that one (the nasal glide between).
  check("stanfren_ph_o_nas", {"f1_start", "f2_start", "f3_start", "b1_target", "b2_target", "b4_target", "f2_end"},
        {{"t *o~'1 N t", {425, 850, 2800, 300, 150, 150, -1}},
         {"t *o~'1 N m", {425, 650, 2800, 300, 150, 150, -1}},
         {"t *o~'1", {425, 650, 2800, 300, 150, 150, -1}},
         {"k *o~'1 N", {425, 700, 2800, 300, 150, 150, -1}},
         {"r *o~'1 N", {425, 650, 2600, 300, 150, 150, -1}}});
  check("stanfren_ph_oe_nas", {"f1_start", "f2_start", "f3_start", "b1_target", "b3_target"},
        {{"S *oe~'1 N d", {610, 900, 2700, 200, 400}}, {"S *oe~'1 N b", {610, 1350, 2700, 200, 400}}});
  check("stanfren_ph_nas_glide", {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "tl_target", "av_target"},
        {{"a~ *N t", {250, -1, -2, -2, -2, -1, 20, 55}}});
}

// Nasalisation widens B1 from the voice's default (90), further for a
// female tract, then by the vowel's quality; a nasal consonant across a
// word boundary changes nothing.
TEST_F(NasalGlideTargets, NasalizationByTheVowelsQuality) {
  const auto read = {"b1_target", "b2_target", "b3_target", "b4_target", "b5_target"};
  check("nasalize_vow", read,
        {{"*a'1 n", {240, 100, 100, 100, 100}},
         {"*e'1 n", {190, 100, 100, 100, 150}},
         {"*x n", {190, 100, 100, 100, 150}},
         {"*o'1 n", {290, 200, 100, 50, 50}},
         {"*o'1 nj", {240, 100, 100, 100, 100}},
         {"*a~^n'1 N", {240, 100, 250, 100, 100}},
         {"*a'1 | n", {100, 100, 100, 100, 100}},
         {"*a'1 t", {100, 100, 100, 100, 100}}});
  check("nasalize_vow", read, {{"*a'1 n", {290, 100, 100, 100, 100}}}, [&] { voice("vocal_tract", 1); });
  // A back vowel before a palatal takes only the widening.
  check("nasalize_vow", read, {{"*o~^n'1 j", {240, 100, 100, 100, 100}}});
  // The nasal a's own B1 (117) is replaced: the widening starts again
  // from the default.
  lay("*a~^n'1 N");
  ASSERT_EQ(run_quietly("stanfren_ph_a_nas"), 0);
  EXPECT_EQ(global("b1_target"), 117);
  ASSERT_EQ(run_quietly("nasalize_vow"), 0);
  EXPECT_EQ(globals({"b1_target", "b3_target"}), (std::vector<int16_t>{240, 250}));
}

// The palatal glide's F1 and its source by its edges. Its F1 is the
// palatal locus's, 20 lower for the glide itself (300: 280; 270 before
// another j: 250), unless a stop of its word precedes it (200).
TEST_F(NasalGlideTargets, PalatalGlideSource) {
  check("fren_ph_j", {"f1_start", "f1_end", "av_target", "ah_target_set", "ah_release"},
        {{"p *j a", {200, 200, 45, 1, 0}},
         {"a . p *j a", {200, 200, 45, 1, 0}},
         {"a | p . *j a", {200, 200, 52, 0, 0}},
         {"a . *j a", {280, 280, 51, 0, 0}},
         {"a | *j a", {280, 280, 52, 0, 0}},
         {"a . *j j a", {280, 250, 49, 0, 0}},
         {"a . *j !", {280, 280, 52, 0, 45}},
         {"a . *j #", {280, 280, 52, 0, 45}}});
}

// The labial-velar glide lowers the labial locus's F2 and (France French)
// F3, band by band: F2 from 1300 by 400, from 1000 by 300, from 600 by
// 200 (its end from 600 by 200); F3 from 1900 by 200; a -2 is kept.
TEST_F(NasalGlideTargets, LabialVelarGlide) {
  const auto read = {"f1_start", "f2_start", "f2_end", "f3_start", "f3_end"};
  check("fren_ph_w", read,
        {// The locus: 1150 after a (raised to 1350 before i, F3 to 2500),
         // 1200 and 2600 at the end before i: 950, 1000, 2300, 2400.
         {"a *w i", {350, 950, 1000, 2300, 2400}},
         // 1500 and 2300 after i; 1000 and 2400 before a.
         {"i *w a", {350, 1100, 800, 2100, 2200}},
         // 1300 and 2300 at both edges between y and i.
         {"y *w i", {350, 900, 900, 2100, 2100}},
         // The locus's own 1000 at the start; 850 and 2100 after o; 900 and
         // 2000 before u.
         {"*w a", {350, 700, 800, 2000, 2200}},
         {"o *w a", {350, 650, 800, 1900, 2200}},
         {"i *w u", {350, 900, 700, 2100, 1800}},
         // Next to a labial the locus leaves -2.
         {"b *w a", {350, -2, 800, -2, 2200}},
         {"a *w | m", {350, 850, -2, 2000, -2}}});
  // Before a consonant of its word the locus is not run nor the targets
  // already there lowered.
  check("fren_ph_w", read, {{"a *w t", {350, 1300, 1000, 2000, 2000}}}, [&] {
    set_global("f2_start", 1300), set_global("f2_end", 1000);
    set_global("f3_start", 2000), set_global("f3_end", 2000);
  });
  // Canadian French keeps the locus's F3 (2200 after a, 2400 before a).
  check("fren_ph_w", read, {{"a *w a", {350, 850, 800, 2200, 2400}}}, [&] { set_global("dialect_id", 1); });
  // Its source; B is half the voice's tilt (15: 7).
  check("fren_ph_w", {"av_target", "ah_target", "ah_target_set", "nas_av_done", "b2_target", "b3_target"},
        {{"k *w a", {40, 43, 1, 0, 80, 50}},
         {"p *w a", {40, 43, 1, 0, 80, 50}},
         {"v *w a", {48, 0, 0, 0, 80, 50}},
         {"r *w a", {55, 48, 1, 1, 80, 50}},
         {"r . *w a", {55, 0, 0, 0, 80, 50}},
         {"f *w'0 a", {45, 0, 0, 0, 80, 50}},
         {"f *w'1 a", {55, 0, 0, 0, 80, 50}},
         {"a *w a", {55, 0, 0, 0, 80, 50}}},
        [&] { set_global("breath_tl", 15); });
}

TEST_F(NasalGlideTargets, LabialPalatalGlide) {
  const auto read = {"f1_start", "f2_start", "f3_start", "f4_start", "f5_start", "f2_end", "f3_end",
                     "b2_target", "b3_target", "av_target", "ah_target", "ah_target_set"};
  check("fren_ph_H", read,
        {{"k *H i'1", {250, 1800, 2200, 3200, 4000, -1, -1, 150, 250, 40, 50, 1}},
         {"k . *H i'1", {250, 1800, 2200, 3200, 4000, -1, -1, 150, 250, 55, 0, 0}},
         {"t *H a", {240, 1650, 2200, 3200, 4000, -1, -1, 150, 250, 52, 0, 0}},
         {"b *H e'1", {250, 1600, 2100, 3200, 4000, -1, 2200, 150, 250, 55, 0, 0}},
         {"r *H E", {300, 1700, 2100, 3200, 4000, -1, 2200, 150, 250, 52, 0, 0}},
         {"H *H a", {240, 1650, 2200, 3200, 4000, 1800, 2650, 150, 250, 52, 0, 0}}});
  // In Canadian French step 5 sets no voicing; after k step 7 still does.
  check("fren_ph_H", {"av_target", "ah_target"}, {{"t *H a", {0, 0}}, {"k *H a", {40, 50}}},
        [&] { set_global("dialect_id", 1); });
}

// A female voice's vowel: aspiration and tilt from the voice's breath
// levels by the vowel's class, stress, a nasal after its nucleus and a
// statement. The reset left ah_target and tl_target 0.
TEST_F(NasalGlideTargets, FemaleBreathiness) {
  const auto voice_levels = [&](int16_t ah, int16_t tl, const char* type) {
    return [=, this] {
      set_global("breath_ah", ah), set_global("breath_tl", tl);
      set_global("nuc_av_first", 60), set_global("nuc_av_second", 56);
      phrase_type(type);
    };
  };
  const auto read = {"ah_target", "tl_target", "nuc_av_first", "nuc_av_second", "ah_target_set", "tl_target_set"};
  check("modify_breathiness_for_femV", read, {{"t *o'1 t", {13, 5, 59, 55, 1, 1}}}, voice_levels(10, 6, "?"));
  check("modify_breathiness_for_femV", read, {{"t *o'0 t", {12, 6, 59, 55, 1, 1}}}, voice_levels(10, 6, "."));
  check("modify_breathiness_for_femV", read, {{"t *o'1 t", {13, 0, 59, 55, 1, 1}}}, voice_levels(10, 1, "?"));
  check("modify_breathiness_for_femV", read,
        {{"t *a'1 t", {4, 7, 60, 56, 1, 1}}}, voice_levels(12, 6, "?"));
  check("modify_breathiness_for_femV", read,
        {{"t *e'1 t", {0, 7, 60, 56, 1, 1}}}, voice_levels(8, 6, "?"));
  check("modify_breathiness_for_femV", read,
        {{"t *e'1 t", {4, 7, 60, 56, 1, 1}}, {"t *y'1 t", {4, 7, 60, 56, 1, 1}}}, voice_levels(9, 6, "?"));
  // A central vowel takes the voice's levels, then the steps.
  check("modify_breathiness_for_femV", {"ah_target", "tl_target"},
        {{"t *x'1 t", {10, 6}}, {"t *x'0 t", {13, 7}}}, voice_levels(10, 6, "?"));
  check("modify_breathiness_for_femV", {"ah_target", "tl_target"}, {{"t *x'0 t", {9, 7}}}, voice_levels(10, 6, "."));
  // Before a nasal: one of its syllable; one of the next syllable after a
  // stressed nucleus (not across a word); a stressed one after an
  // unstressed nucleus.
  check("modify_breathiness_for_femV", {"ah_target"},
        {{"t *x'1 n", {7}},
         {"t *x'1 . n'0 a", {7}},
         {"t *x'1 | n'0 a", {10}},
         {"t *x'0 . n'1 a", {10}},
         {"t *x'0 . n'0 a", {13}}},
        voice_levels(10, 6, "?"));
}

// A low vowel loses 8 dB of the voice's aspiration from a level of 5 up:
// at 4 it keeps the reset's 0 (3 unstressed); at breath_ah 5 it would get -3, which no
// aspiration track may carry (the renderer would sound it where 0 is
// silence): it is put at 0. Unstressed, the -3 and its +3 meet at 0.
TEST_F(NasalGlideTargets, BreathAh5GivesNoNegativeAspiration) {
  const auto levels = [&](int16_t ah) {
    return [=, this] {
      set_global("breath_ah", ah), set_global("breath_tl", 6);
      phrase_type("?");
    };
  };
  const auto read = {"ah_target", "tl_target", "ah_target_set"};
  check("modify_breathiness_for_femV", read, {{"t *a'1 t", {0, 7, 1}}, {"t *a'0 t", {3, 8, 1}}}, levels(4));
  check("modify_breathiness_for_femV", read, {{"t *a'1 t", {0, 7, 1}}, {"t *a'0 t", {0, 8, 1}}}, levels(5));
  check("modify_breathiness_for_femV", read, {{"t *a'1 t", {0, 7, 1}}}, levels(8));
  check("modify_breathiness_for_femV", read, {{"t *a'1 t", {1, 7, 1}}}, levels(9));
}

// The tables hold the rules' rows, each transcribed once.
TEST(NasalsGlidesData, EveryTableHasItsRows) {
  const std::map<std::string, int> want = {
      {"nasal_a", 4}, {"nasal_a_b1", 1}, {"nasal_E", 3}, {"nasal_o", 4}, {"nasal_oe", 2}, {"nasal_glide", 1},
      {"nasalize", 5}, {"glide_j", 7}, {"glide_H", 13}, {"glide_w", 6}, {"glide_w_lowering", 8},
      {"female_breathiness", 4}, {"female_breathiness_steps", 3}};
  EXPECT_EQ(frfr61_test::table_rows({"nasals_glides/nasals_glides.data", "nasals_glides/france.data"}), want);
}

}  // namespace
}  // namespace nasals_glides_test
