// The consonant dispatcher, the voiceless stops, the nasals, vowel
// nasalization and the source and amplitude rules, on the marked phone of
// a phone chart.
#include <map>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "tests/Engine/Languages/enus61/acoustic/phone_chart_fixture.h"

namespace {

using namespace enus61_acoustic_test;

class Consonants : public PhoneChart {
 protected:
  void SetUp() override {
    PhoneChart::SetUp();
    ASSERT_EQ(run("set_global_constants"), 0);
    set_voice("sr", 22050);
    set_voice("vocal_tract", 0);
    set_voice("hed_size", 50);
    set_short("current_language", 1);
  }
  void TearDown() override {
    PhoneChart::TearDown();
  }
  // The chart, with the word defaults of a voice and the segment's other
  // targets as the reset leaves them.
  void segment(const std::string& line) {
    chart(line);
    set_short("B1_word_default", 120);
    set_short("B2_word_default", 100);
    set_short("B3_word_default", 150);
    set_ptr("nucleus_end_ptr", 0);
    for (const char* g : {"AF_target", "AF_burst", "A2F_burst", "A3F_burst", "A5F_burst", "AB_burst", "AH_aspiration",
                          "release_AV", "breath_factor", "small_female_head", "word_stress_level", "noise_done",
                          "A1F_target", "A2F_target", "A3F_target", "A4F_target", "AB_target", "voiced_fric_flag",
                          "A4F_burst", "num_formants"})
      set_short(g, 0);
    set_real("pt_voicing_time", 0);
    set_real("release_end_time", 0);
    set_ptr("chunk_end_ptr", 0);
    set_ptr("next_seg_right_ptr", marks_[std::min<std::size_t>(nucleus_ + 2, marks_.size() - 1)]);
    set_short("syll_stress", 1);
    set_short("AV_nucleus", -1);
  }
  std::vector<int16_t> shorts(std::initializer_list<const char*> names) {
    std::vector<int16_t> out;
    for (const char* n : names) out.push_back(get_short(n));
    return out;
  }
};

// ---------------------------------------------------------------------------
// The voiceless stops.

struct StopCase {
  const char* chart;
  std::vector<int16_t> burst;  // AF_burst, A2F_burst, A3F_burst, A5F_burst, AB_burst, AH_aspiration
  int16_t syll_stress = 1;
};

const std::initializer_list<const char*> kBurst = {"AF_burst", "A2F_burst", "A3F_burst", "A5F_burst", "AB_burst",
                                                   "AH_aspiration"};

// A t's burst sounds at its highest formant (the alveolar locus's A5F 50
// with five formants or more) unless its row sets A5F itself.
TEST_F(Consonants, TheTsBurstAndAspiration) {
  const StopCase cases[] = {
      {"*t'1 t", {0, 0, 0, 50, 0, 0}},           // same place: no burst (AF 0)
      {"*t'1 . r", {0, 0, 0, 50, 0, 0}},         // r across a syllable edge
      {"*t'1 #", {55, 0, 0, 50, 0, 0}},
      {"*t'0 #", {52, 0, 0, 50, 0, 0}},          // unstressed: 3 weaker
      {"*t'1 S", {60, 0, 60, 50, 0, 0}},
      {"*t'1 . w", {50, 0, 0, 50, 0, 0}},
      {"*t'1 | s", {52, 0, 0, 58, 0, 0}},
      {"*t'1 g", {45, 50, 0, 40, 0, 0}},
      {"*t'1 b", {52, 0, 50, 50, 0, 0}},
      {"*t'1^a a", {65, 0, 0, 50, 0, 47}},       // aspirated before a sonorant
      {"*t'0^a a", {62, 0, 0, 50, 0, 45}},       // unstressed: burst -3, aspiration -2
      {"*t'1^a #", {55, 0, 0, 50, 0, 50}},
      {"*t'1 a", {60, 0, 0, 50, 0, 0}},          // not aspirated: no aspiration
  };
  for (const StopCase& c : cases) {
    segment(c.chart);
    ASSERT_EQ(run("eng_ph_t"), 0);
    EXPECT_EQ(shorts(kBurst), c.burst) << c.chart;
    EXPECT_EQ(shorts({"F1_start", "F1_end"}), (std::vector<int16_t>{300, 300})) << c.chart;
  }
}

TEST_F(Consonants, TheKsBurstFollowsItsNeighboursAndStress) {
  const StopCase cases[] = {
      {"*k'1 k", {0, 0, 0, 0, 0, 0}, 0},  // no burst, so no weakening either
      {"*k'1 w", {60, 70, 0, 0, 0, 0}},
      {"*k'1 w", {56, 70, 0, 0, 0, 0}, 0},  // unstressed before a sonorant: -4
      {"*k'1 w", {58, 70, 0, 0, 0, 0}, 2},  // default stress: -2
      {"*k'1 i", {63, 0, 60, 0, 0, 0}},
      {"*k'1 t", {54, 60, 0, 0, 0, 0}},
      {"*k'1 t", {48, 60, 0, 0, 0, 0}, 0},  // unstressed before an obstruent: -6
      {"*k'1 | t", {53, 70, 0, 0, 0, 0}},   // across the edge: the stop row
      {"i *k'1 . #", {55, 0, 60, 0, 0, 0}},
      {"a *k'1 . #", {62, 65, 0, 0, 0, 0}},  // after a central vowel
      // Aspiration: after e before the pause 45, else 49; r inside the
      // syllable 52.
      {"e *k'1^a . #", {55, 0, 60, 0, 0, 45}},
      {"a *k'1^a . #", {62, 65, 0, 0, 0, 49}},
      {"*k'1^a r", {67, 65, 0, 0, 0, 52}},
      {"*k'1^a a", {60, 70, 0, 0, 0, 45}},
  };
  for (const StopCase& c : cases) {
    segment(c.chart);
    set_short("syll_stress", c.syll_stress);
    ASSERT_EQ(run("eng_ph_k"), 0);
    EXPECT_EQ(shorts(kBurst), c.burst) << c.chart << " syllable stress " << c.syll_stress;
  }
  // A small female head loses 3 more.
  segment("*k'1 w");
  set_short("small_female_head", 1);
  ASSERT_EQ(run("eng_ph_k"), 0);
  EXPECT_EQ(get_short("AF_burst"), 57);
  // An h after the k keeps its aspiration unreduced; otherwise an
  // unstressed syllable lowers it by 2.
  segment("*k'1^a a^h");
  set_short("syll_stress", 0);
  ASSERT_EQ(run("eng_ph_k"), 0);
  EXPECT_EQ(get_short("AH_aspiration"), 45);
  segment("*k'1^a a");
  set_short("syll_stress", 0);
  ASSERT_EQ(run("eng_ph_k"), 0);
  EXPECT_EQ(get_short("AH_aspiration"), 43);
  // After r in the syllable the k's onset F1 is 400.
  segment("r *k'1 a");
  ASSERT_EQ(run("eng_ph_k"), 0);
  EXPECT_EQ(get_short("F1_start"), 400);
}

TEST_F(Consonants, ThePsBurstAndTheFemaleStressedRaise) {
  const StopCase cases[] = {
      {"*p'1 m", {0, 0, 0, 0, 0, 0}},
      {"a | *p'1 a", {60, 0, 0, 0, 70, 0}},
      {"*p'1^a r", {55, 0, 0, 0, 70, 54}},
      {"*p'1 t", {50, 0, 0, 0, 70, 0}},
      {"*p'1 #", {47, 0, 0, 0, 70, 0}},
      {"*p'1^a a", {50, 0, 0, 0, 70, 49}},
  };
  for (const StopCase& c : cases) {
    segment(c.chart);
    ASSERT_EQ(run("eng_ph_p"), 0);
    EXPECT_EQ(shorts(kBurst), c.burst) << c.chart;
  }
  // A female voice's aspirated, stressed p before a labial: 5, no bypass.
  segment("*p'1^a m");
  set_voice("vocal_tract", 1);
  ASSERT_EQ(run("eng_ph_p"), 0);
  EXPECT_EQ(shorts({"AF_burst", "AB_burst"}), (std::vector<int16_t>{5, 0}));
}

// ---------------------------------------------------------------------------
// The dispatcher.

TEST_F(Consonants, TheDispatcherRunsThePhonesRuleAndTheBreathinessCorrection) {
  // t gets its rule's targets; h has no rule and keeps the defaults.
  segment("*t'1^a a");
  // The t's release as the speech stage timed it: with none, the emission
  // takes its burst away.
  const int16_t release = 12;
  ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(enus61::manifest(), "phone", "duration"), marks_[nucleus_],
                  marks_[nucleus_ + 1], &release),
            1);
  ASSERT_EQ(run("eng_con_vals"), 0);
  EXPECT_EQ(shorts({"AF_burst", "AH_aspiration"}), (std::vector<int16_t>{65, 47}));
  segment("*h a");
  ASSERT_EQ(run("eng_con_vals"), 0);
  EXPECT_EQ(shorts({"F1_start", "AF_burst", "AH_aspiration"}), (std::vector<int16_t>{-1, 0, 0}));
  // A breathy voice lowers the t's aspiration before the low a (0.6 f).
  segment("*t'1^a a");
  set_short("breath_factor", 10);
  ASSERT_EQ(run("eng_con_vals"), 0);
  EXPECT_EQ(get_short("AH_aspiration"), 41);
  // A consonant with no aspiration or frication is left alone even so.
  segment("*t'1 a");
  set_short("breath_factor", 10);
  set_short("TL_target", 0);
  ASSERT_EQ(run("eng_con_vals"), 0);
  EXPECT_EQ(get_short("TL_target"), 0);
}

// ---------------------------------------------------------------------------
// Nasals.

TEST_F(Consonants, NasalTargets) {
  struct Case {
    const char* rule;
    const char* chart;
    std::vector<int16_t> v;  // F1_start, AV_target, nasal_pole_target, nasal_zero_target, B1, B2, B3
  };
  const Case cases[] = {
      {"eng_ph_n", "a *n'1 t", {200, 45, 200, 350, 90, 200, 90}},   // before a voiceless consonant
      {"eng_ph_n", "t *n'1 a", {200, 49, 200, 350, 90, 200, 90}},   // after an obstruent
      {"eng_ph_n", "i *n'1 a", {250, 0, 200, 350, 90, 200, 90}},    // into a sonorant: voicing left to it
      {"eng_ph_n", "a *n'0 t", {200, 43, 200, 350, 90, 200, 90}},   // unstressed before a consonant: -2
      {"eng_ph_m", "a *m'1 a", {300, 52, 200, 350, 90, 150, 105}},
      {"eng_ph_m", "a *m'1 #", {200, 43, 200, 350, 90, 150, 105}},  // 46, 3 less after a low vowel
      {"eng_ph_m", "a *m'1 s", {300, 48, 200, 350, 90, 150, 105}},
      {"eng_ph_G", "a *G'1 k", {250, 44, 200, 400, 108, 150, 129}},
      {"eng_ph_G", "a *G'1 #", {300, 44, 200, 400, 108, 150, 129}},  // after a sonorant before #
      {"eng_ph_G", "t *G'1 a", {250, 49, 200, 400, 108, 150, 129}},
  };
  for (const Case& c : cases) {
    segment(c.chart);
    ASSERT_EQ(run(c.rule), 0);
    EXPECT_EQ(shorts({"F1_start", "AV_target", "nasal_pole_target", "nasal_zero_target", "B1_target", "B2_target",
                      "B3_target"}),
              c.v)
        << c.rule << " in " << c.chart;
  }
  // G runs its F1 on to the next segment and has a high F5.
  segment("a *G'1 a");
  ASSERT_EQ(run("eng_ph_G"), 0);
  EXPECT_EQ(shorts({"F1_end", "F5_start"}), (std::vector<int16_t>{0, 4400}));
  // A female voice raises the pole from 200 to 250 and the zero from 350
  // (400 for G) by 100.
  for (auto [rule, zero] : {std::pair{"eng_ph_m", 450}, {"eng_ph_n", 450}, {"eng_ph_G", 500}}) {
    segment("a *n'1 a");
    set_voice("vocal_tract", 1);
    ASSERT_EQ(run(rule), 0);
    EXPECT_EQ(shorts({"nasal_pole_target", "nasal_zero_target"}), (std::vector<int16_t>{250, static_cast<int16_t>(zero)})) << rule;
  }
}

TEST_F(Consonants, AFinalNasalsRelease) {
  // A word-final n two phones before the pause: a 45/45 release.
  segment("a *n'1 t #");
  set_real("seg_end_time", 100);
  set_real("next_seg_end_time", 130);
  ASSERT_EQ(run("eng_ph_n"), 0);
  EXPECT_EQ(shorts({"release_AV", "AH_aspiration"}), (std::vector<int16_t>{45, 45}));
  EXPECT_EQ(rvm::get_int(in_, handle("release_end_time")), 115 * 10000);
  // A nasal that opens the last syllable ("no.", "me.") is not released:
  // the release would leave a silent gap before its vowel.
  for (const char* rule : {"eng_ph_n", "eng_ph_m"}) {
    segment("t *n'1 i #");
    set_real("seg_end_time", 100);
    set_real("next_seg_end_time", 130);
    ASSERT_EQ(run(rule), 0);
    EXPECT_EQ(shorts({"release_AV", "AH_aspiration"}), (std::vector<int16_t>{0, 0})) << rule;
    EXPECT_EQ(rvm::get_int(in_, handle("release_end_time")), 0) << rule;
  }
  // An m after a vowel before the pause: voiced to 80 % and released from
  // its own voicing.
  segment("a *m'1 #");
  ASSERT_EQ(run("eng_ph_m"), 0);
  EXPECT_EQ(shorts({"release_AV", "AH_aspiration", "nas_AV_done"}), (std::vector<int16_t>{41, 45, 1}));
}

TEST_F(Consonants, AVowelBeforeANasalIsNasalized) {
  struct Case {
    const char* chart;
    std::vector<int16_t> b;  // B1..B5
  };
  const Case cases[] = {
      {"*o m", {320, 210, 170, 250, 210}},  // back: B1 +200, B2 +100, B4 and B5 -50
      {"*i m", {220, 110, 170, 300, 310}},  // front and not low: B1 +100, B5 +50
      {"*A n", {270, 110, 320, 300, 260}},  // a: B3 +150
      {"*o t", {90, 110, 170, 300, 260}},   // no nasal: unchanged
      {"*o | m", {90, 110, 170, 300, 260}}, // a nasal of the next word: unchanged
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_short("B4_target", 300);
    set_short("B5_target", 260);
    set_ptr("nucleus_end_ptr", marks_[1]);
    ASSERT_EQ(run("nasalize_vow"), 0);
    EXPECT_EQ(shorts({"B1_target", "B2_target", "B3_target", "B4_target", "B5_target"}), c.b) << c.chart;
  }
}

// ---------------------------------------------------------------------------
// Source and amplitude rules.

TEST_F(Consonants, TheAspirationOfAnH) {
  struct Case {
    const char* chart;
    int16_t tract;
    int16_t aspiration;
  };
  const Case cases[] = {
      {"*t A'1", 0, 34},  // 39 - 0.1 x 5 x 10
      {"*t A'0", 0, 31},  // unstressed: 3 less
      {"*t A'1", 1, 32},  // female: 2 less
      {"*t i'1", 0, 37},  // front: 42
      {"*t u'1", 0, 43},  // any other: 46 - 3
      {"*t y'1", 0, 35},  // the y selector: 40
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_voice("vocal_tract", c.tract);
    set_short("breath_factor", 10);
    ASSERT_EQ(run_with("do_h_amps", {{rvm::kTypePointer, static_cast<int32_t>(marks_[1])}}), 0);
    EXPECT_EQ(get_short("AH_aspiration"), c.aspiration) << c.chart << " tract " << c.tract;
  }
}

TEST_F(Consonants, AVoiceBarOnlyWhereTheClosureCanCarryIt) {
  struct Case {
    const char* chart;
    int16_t formants;
    std::vector<int16_t> tl_av;
  };
  const Case cases[] = {
      {"a *b a", 5, {35, 20}}, {"m *b a", 5, {35, 35}}, {"a *b a", 3, {35, 35}},
      {"p *b a", 5, {0, 0}},   {"a *b s", 5, {0, 0}},   {"s *b a", 5, {0, 0}},
      {"*b a", 5, {0, 0}},     {"n *d a", 5, {0, 0}},
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_short("num_formants", c.formants);
    ASSERT_EQ(run("do_voice_bar"), 0);
    EXPECT_EQ(shorts({"TL_target", "AV_target"}), c.tl_av) << c.chart << " formants " << c.formants;
  }
}

TEST_F(Consonants, AFinalVoicedReleaseLastsHalfTheNextSegmentUpTo30) {
  for (auto [next, length] : {std::pair{30, 15}, {31, 30}, {7, 3}}) {
    segment("a *d #");
    set_real("seg_end_time", 200);
    set_real("next_seg_end_time", 200 + next);
    ASSERT_EQ(run_with("final_voiced_release", {{rvm::kTypeShort, 40}, {rvm::kTypeShort, 38}}), 0);
    EXPECT_EQ(rvm::get_int(in_, handle("release_end_time")), (200 + length) * 10000) << next;
    EXPECT_EQ(shorts({"release_AV", "AH_aspiration"}), (std::vector<int16_t>{40, 38}));
  }
}

TEST_F(Consonants, ASibilantsFricationRisesAndFalls) {
  segment("a *s a");
  ASSERT_EQ(initStreamArrays(in_), 1);
  resetStreamArrayC(in_);
  set_real("seg_start_time", 100);
  set_real("seg_end_time", 180);
  set_real("seg_duration", 80);
  set_short("AF_target", 60);
  set_short("A5F_target", 50);
  ASSERT_EQ(run("modulate_noise"), 0);
  EXPECT_EQ(points(21), (std::vector<std::pair<int32_t, int32_t>>{{100, 55}, {140, 65}, {180, 55}}));
  EXPECT_EQ(points(26), (std::vector<std::pair<int32_t, int32_t>>{{100, 50}, {180, 50}}));
  EXPECT_EQ(get_short("noise_done"), 1);
}

TEST_F(Consonants, BreathinessLowersAspirationAndFrication) {
  struct Case {
    const char* chart;
    int16_t av, af;
    std::vector<int16_t> ah_af_tl;
  };
  const Case cases[] = {
      {"*t i", 0, 0, {34, 0, 0}},   // front: 0.6 f
      {"*t u", 0, 0, {40, 0, 0}},   // back and high: none
      {"*t #", 0, 0, {35, 0, 0}},   // not labial before the pause: 0.5 f
      {"*t p", 0, 0, {37, 0, 0}},   // otherwise 0.3 f
      {"*s a", 0, 68, {34, 66, 0}}, // frication 65..70: 0.2 f; the low a: 0.6 f
      {"*s a", 0, 64, {34, 64, 0}}, // below 65 kept
      {"*z a", 40, 60, {34, 60, 10}},  // voiced: the tilt takes f
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_short("breath_factor", 10);
    set_short("AH_aspiration", 40);
    set_short("AV_target", c.av);
    set_short("AF_target", c.af);
    set_short("TL_target", 0);
    ASSERT_EQ(run("adjust_AH_AF_for_TLv_w"), 0);
    EXPECT_EQ(shorts({"AH_aspiration", "AF_target", "TL_target"}), c.ah_af_tl) << c.chart;
  }
}

TEST_F(Consonants, AFemaleVoicesBreathinessByVowel) {
  struct Case {
    const char* chart;
    std::vector<int16_t> tl_ah_av;  // TL_target, AH_target, AV_nucleus
  };
  const Case cases[] = {
      {"*u'1 t", {8, 23, -1}},  {"*o'1 t", {9, 23, -2}},  {"*A'1 t", {12, 9, -1}},
      {"*i'1 t", {11, 15, -1}}, {"*n'1 t", {15, 10, -1}}, {"*l'1 t", {10, 20, -1}},
      {"*l'0 t", {11, 23, -1}},  // unstressed: +1, +3
      {"*i'1 n", {12, 15, -1}},  // a front vowel before a nasal of its word
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_short("breath_factor", 10);
    set_short("breath_level", 20);
    ASSERT_EQ(run("adjust_eng_female_breathiness"), 0);
    EXPECT_EQ(shorts({"TL_target", "AH_target", "AV_nucleus"}), c.tl_ah_av) << c.chart;
    EXPECT_EQ(shorts({"breathy_TL_done", "breathy_AH_done"}), (std::vector<int16_t>{1, 1}));
  }
}

TEST_F(Consonants, AGlottalStopThatOpensAPhrase) {
  set_short("AV_word_default", 73);
  segment("a ! *? a");
  ASSERT_EQ(run("eng_glot_stop"), 0);
  EXPECT_EQ(get_short("glot_stop_AV"), 24);
  EXPECT_EQ(get_short("F1_start"), 450);
  EXPECT_GT(get_short("F2_start"), 0) << "the velar locus ran";
  segment("a *? a");
  ASSERT_EQ(run("eng_glot_stop"), 0);
  EXPECT_EQ(get_short("F1_start"), -1);
}

// ---------------------------------------------------------------------------
// The voiced stops.

TEST_F(Consonants, TheVoicedStopsBurstsAndReleases) {
  struct Case {
    const char* rule;
    const char* chart;
    std::vector<int16_t> v;  // AF_burst, A2F_burst, A3F_burst, A4F_burst, A5F_burst, AB_burst, release_AV, AH_aspiration
    int16_t syll_stress = 1;
    bool final = false;
  };
  const Case cases[] = {
      {"eng_ph_d", "a *d t", {0, 0, 0, 0, 57, 0, 0, 0}},         // an alveolar next: no burst (AF 0)
      {"eng_ph_d", "a *d k", {0, 0, 0, 0, 57, 0, 0, 0}},         // a sonorant before a stop
      {"eng_ph_d", "s *d k", {52, 60, 60, 0, 0, 0, 0, 0}},       // its own A5F 0 over the locus's 57
      {"eng_ph_d", "s *d k", {49, 60, 60, 0, 0, 0, 0, 0}, 0},    // unstressed: -3
      {"eng_ph_d", "a *d #", {52, 0, 0, 0, 57, 0, 0, 0}, 1, true}, // final: 55, before the pause -3
      {"eng_ph_d", "a *d #", {50, 0, 0, 0, 57, 0, 0, 0}},         // not final: 53 - 3
      {"eng_ph_d", "n *d a", {55, 0, 0, 0, 57, 0, 0, 0}},
      {"eng_ph_d", "a *d a #", {53, 0, 0, 0, 57, 0, 35, 40}},     // the pause after next: released
      {"eng_ph_d", "l *d a #", {53, 0, 0, 0, 57, 0, 25, 40}},
      {"eng_ph_g", "a *g k", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "*g r", {60, 62, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "*g . r", {57, 62, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "*g s", {55, 60, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "*g #", {55, 65, 0, 0, 0, 0, 35, 35}},
      {"eng_ph_g", "*g a", {62, 70, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "*g i", {62, 65, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "r *g . a", {55, 0, 60, 55, 0, 0, 0, 0}},
      {"eng_ph_g", "*g . a", {62, 65, 0, 0, 0, 0, 0, 0}},
      {"eng_ph_g", "*g^a #", {55, 65, 0, 0, 0, 0, 0, 48}},       // aspirated: no release
      {"eng_ph_b", "a *b m", {0, 0, 0, 0, 0, 70, 0, 0}},          // no burst, the bypass kept
      {"eng_ph_b", "a *b #", {43, 0, 0, 0, 0, 70, 40, 44}},
      {"eng_ph_b", "a *b #", {43, 0, 0, 0, 0, 70, 25, 44}, 0},
      {"eng_ph_b", "a *b a'1", {51, 0, 0, 0, 0, 70, 0, 0}},
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_short("syll_stress", c.syll_stress);
    if (c.final) set_ptr("chunk_end_ptr", marks_[nucleus_ + 1]);
    ASSERT_EQ(run(c.rule), 0);
    EXPECT_EQ(shorts({"AF_burst", "A2F_burst", "A3F_burst", "A4F_burst", "A5F_burst", "AB_burst", "release_AV",
                      "AH_aspiration"}),
              c.v)
        << c.rule << " in " << c.chart << " syllable stress " << c.syll_stress;
  }
  // A stressed vowel after b in a word above the lowest level: 56.
  segment("a *b a'1");
  set_short("word_stress_level", 1);
  ASSERT_EQ(run("eng_ph_b"), 0);
  EXPECT_EQ(get_short("AF_burst"), 56);
  // The closure's voice bar after a vowel.
  segment("a *d a");
  ASSERT_EQ(run("eng_ph_d"), 0);
  EXPECT_EQ(shorts({"F1_start", "TL_target", "AV_target"}), (std::vector<int16_t>{200, 35, 20}));
}

// ---------------------------------------------------------------------------
// Fricatives and the flap.

TEST_F(Consonants, TheFricativesFrication) {
  struct Case {
    const char* rule;
    const char* chart;
    int16_t female;
    std::vector<int16_t> v;  // F1_start, F1_end, AF, AB, A2F, A3F, A4F, AF_burst
  };
  const Case cases[] = {
      {"eng_ph_s", "a *s a", 0, {300, 300, 65, 0, 0, 0, 0, 0}},
      {"eng_ph_s", "*s #", 0, {300, 300, 62, 0, 0, 0, 0, 0}},  // no previous phone: -3
      {"eng_ph_s", "t *s #", 0, {300, 300, 60, 0, 0, 0, 0, 0}},
      {"eng_ph_S", "*S #", 0, {300, -1, 53, 0, 0, 62, 59, 0}},  // -5
      {"eng_ph_S", "i *S #", 0, {300, -1, 56, 0, 0, 62, 59, 0}},  // after a front vowel -2
      {"eng_ph_S", "t *S r", 0, {300, -1, 58, 0, 60, 62, 0, 0}},
      {"eng_ph_Z", "a *Z a", 0, {300, -1, 57, 0, 0, 62, 59, 0}},
      {"eng_ph_Z", "a *Z a", 1, {300, -1, 57, 0, 0, 62, 68, 0}},
      {"eng_ph_Z", "d *Z r", 0, {300, -1, 50, 0, 0, 62, 59, 0}},
      {"eng_ph_f", "*f #", 0, {400, 400, 52, 65, 55, 0, 0, 0}},
      {"eng_ph_f", "*f #", 1, {400, 400, 55, 65, 55, 0, 0, 0}},  // a female voice does not weaken
      {"eng_ph_v", "*v #", 0, {300, 300, 57, 60, 0, 0, 0, 0}},
      {"eng_ph_T", "*T #", 0, {400, 400, 57, 60, 0, 0, 0, 61}},
      {"eng_ph_D", "a *D | a", 0, {400, -1, 48, 70, 0, 0, 0, 0}},
      {"eng_ph_D", "a *D a", 0, {400, -1, 52, 70, 0, 0, 0, 0}},
      {"eng_ph_F", "a *F a", 0, {300, 300, 0, 0, 0, 0, 0, 48}},
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_short("female_voice", c.female);
    ASSERT_EQ(run(c.rule), 0);
    EXPECT_EQ(shorts({"F1_start", "F1_end", "AF_target", "AB_target", "A2F_target", "A3F_target", "A4F_target",
                      "AF_burst"}),
              c.v)
        << c.rule << " in " << c.chart << " female " << c.female;
  }
  segment("a *D a");
  ASSERT_EQ(run("eng_ph_D"), 0);
  EXPECT_EQ(get_short("F5_start"), 4240);
  segment("a *F a");
  ASSERT_EQ(run("eng_ph_F"), 0);
  EXPECT_EQ(shorts({"AV_target", "TL_target"}), (std::vector<int16_t>{35, 35}));
}

TEST_F(Consonants, TheVoicedFricativesVoicing) {
  struct Case {
    const char* rule;
    const char* chart;
    int32_t duration;
    std::vector<int32_t> v;  // AV_target, pt_voicing_time (whole units), voiced_fric_flag, AH_aspiration
  };
  const Case cases[] = {
      {"eng_ph_z", "*z a", 80, {37, 140, 0, 0}},    // no previous phone: the last row; 80: the middle
      {"eng_ph_z", "a *z | a", 81, {30, 141, 0, 0}},  // sonorants around, a word edge: 30; +20, then end - 40
      {"eng_ph_z", "a *z t", 81, {0, 140, 0, 0}},   // a voiceless next; the middle before an obstruent
      {"eng_ph_z", "m *z #", 90, {0, 170, 1, 0}},   // after a nasal before the pause: +70
      {"eng_ph_z", "t *z #", 90, {0, 140, 1, 0}},
      {"eng_ph_v", "a *v a", 90, {30, 150, 0, 0}},
      {"eng_ph_v", "t *v t", 90, {30, 0, 0, 0}},    // no sonorant around: voiced throughout
      {"eng_ph_v", "t *v #", 90, {30, 0, 1, 30}},
      {"eng_ph_v", "a *v r", 60, {33, 130, 0, 0}},
      {"eng_ph_v", "a *v d #", 60, {30, 130, 1, 0}},  // devoiced across a final d
      {"eng_ph_D", "a *D a", 90, {35, 150, 0, 0}},
      {"eng_ph_Z", "a *Z a", 90, {0, 150, 0, 0}},  // no tvoic: no voicing
  };
  for (const Case& c : cases) {
    segment(c.chart);
    set_real("seg_start_time", 100);
    set_real("seg_end_time", 100 + c.duration);
    set_real("seg_duration", c.duration);
    ASSERT_EQ(run(c.rule), 0);
    const std::vector<int32_t> got = {get_short("AV_target"), rvm::get_int(in_, handle("pt_voicing_time")) / 10000,
                                      get_short("voiced_fric_flag"), get_short("AH_aspiration")};
    EXPECT_EQ(got, c.v) << c.rule << " in " << c.chart << " over " << c.duration;
  }
  // A breathy voice tilts z and D.
  segment("a *z a");
  set_short("breath_factor", 12);
  ASSERT_EQ(run("eng_ph_z"), 0);
  EXPECT_EQ(get_short("TL_target"), 12);
}

}  // namespace
