// The consonant targets: the loci of the labials and palatals against
// their tables, each consonant's targets on a chart of its neighbours, the
// dispatcher, and the burst timing of the obstruent source. The loci,
// writers and dialect rules the consonant rules call are other rules of the
// program; what those set is not compared here.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/eses61/consonants/sources.h"
#include "Engine/Languages/eses61/consonants/trills.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/eses61/consonant_chart.h"

namespace {

using eses61_test::ConsonantChart;
using V = std::vector<int16_t>;

struct Case {
  const char* line;
  V expected;
};

class ConsonantTargets : public ConsonantChart {
 protected:
  void expect(const char* rule, std::initializer_list<const char*> names, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      on(rule, c.line);
      EXPECT_EQ(shorts(names), c.expected) << rule << " on \"" << c.line << "\"";
    }
  }
};

// The tables as transcribed: their rows (the rules name each one).
TEST(ConsonantData, TablesHoldTheirRows) {
  program_test::expect_table_rows(eses61_data_files, eses61::kManifestStreams, eses61::kStreamCount,
                                  "consonants/consonants.data",
                                  {{"fricative_targets", 5},
                                   {"T_amplitudes", 3},
                                   {"t_bursts", 6},
                                   {"labial_loci", 15},
                                   {"palatal_loci", 14}});
}

// F2 next to u, w and i is moved further by the labial coarticulation,
// so those cases compare F3 to F5 only.
TEST_F(ConsonantTargets, LabialLoci) {
  expect("span_labial_Fv",
         {"F2_onset", "F2_offset", "F3_onset", "F3_offset", "F4_onset", "F4_offset", "F5_onset", "F5_offset"},
         {{"*p", {800, 800, 2300, 2300, 3300, 3300, 3600, 3600}},
          {"k *p #", {800, 800, 2300, 2300, 3300, 3300, 3600, 3600}},
          {"a *p o", {1050, 850, 2430, 2450, 3300, 3200, 3600, 3600}},
          {"b *p e", {-2, 1200, -2, 2300, 3300, 3200, 3600, 3600}},
          {"r *p a", {1100, 1050, 2300, 2430, 3300, 3300, 3600, 3600}},
          {"e *p r", {1200, 1100, 2300, 2300, 3200, 3300, 3600, 3600}},
          {"o *p L", {950, 1250, 2450, 2300, 3200, 3200, 3600, 3600}},
          {"s *p m", {1050, -2, 2430, -2, 3300, 3300, 3600, 3600}},
          {"Y *B s", {1200, 1050, 2300, 2430, 3200, 3300, 3600, 3600}}});
  expect("span_labial_Fv", {"F3_onset", "F3_offset", "F4_onset", "F4_offset"},
         {// After w (a labial) the onset is left to it; before w it is not.
          {"w *p w", {-2, 2430, 3300, 3200}},
          {"i *m i", {2300, 2300, 3200, 3200}},
          {"u *f u", {2430, 2430, 3200, 3200}}});
  on("span_labial_Fv", "y *p L");
  EXPECT_EQ(shorts({"F2_onset", "F2_offset"}), (V{1250, 1250}));
}

TEST_F(ConsonantTargets, PalatalLoci) {
  expect("span_pal_Fv", {"F2_onset", "F2_offset", "F3_onset", "F3_offset", "F4_onset", "F4_offset", "F5_onset"},
         {{"k *S", {1700, 1700, 2400, 2400, 3600, -1, 4000}},
          // The halves of the affricate share their edge.
          {"t^C *S a", {-2, 1750, -2, 2700, 3600, -1, 4000}},
          {"a *S t^C", {1700, -2, 2600, -2, 3600, -1, 4000}},
          // An unset F4 offset stays unset before o.
          {"o *S o", {1700, 1700, 2600, 2600, 3100, -1, 4000}},
          {"u *S i", {1800, 2100, 2100, 2800, 3600, -1, 4000}},
          {"i *S e", {2100, 1900, 2800, 2600, 3600, -1, 4000}},
          {"e *S u", {1800, 1800, 2800, 2100, 3600, -1, 4000}},
          {"n *S #", {1800, 1700, 2400, 2400, 3600, -1, 4000}}});
  chart("a *S o");
  set_short("F4_offset", 3500);
  ASSERT_EQ(run("span_pal_Fv"), 0);
  EXPECT_EQ(get_short("F4_offset"), 3000);
}

TEST_F(ConsonantTargets, ConstantFricatives) {
  const auto names = {"F1_onset", "F1_offset", "AV_target", "AF_target", "AB_target", "A2F_target", "A3F_target",
                      "A4F_target"};
  expect("span_ph_f", names, {{"a *f a", {300, 300, 0, 56, 55, 0, 0, 0}}});
  // The Castilian s's frication is its dialect rule's.
  expect("span_ph_s", {"F1_onset", "F1_offset"}, {{"a *s a", {300, 300}}});
  expect("span_ph_S", names, {{"a *S a", {300, -1, 0, 55, 0, 60, 62, 62}}});
  expect("span_ph_y", names, {{"a *y a", {300, 300, 52, 0, 0, 0, 0, 0}}});
  expect("span_ph_Z", {"F1_onset", "F2_onset", "F3_offset", "F4_onset", "F5_onset", "AF_target", "AV_target",
                       "A3F_target", "A4F_target"},
         {{"a *Z a", {300, 1750, 2900, 3500, 4300, 50, 0, 65, 50}},
          {"a^v *Z a", {300, 1750, 2900, 3500, 4300, 50, 40, 65, 50}},
          {"a *Z^v a", {300, 1750, 2900, 3500, 4300, 50, 40, 65, 50}}});
}

// z: devoiced before a voiceless obstruent or after a stop of its
// syllable; otherwise voiced to its middle, or from and to its sonorants.
TEST_F(ConsonantTargets, VoicedS) {
  struct ZCase {
    const char* line;
    int32_t duration;  // ten-thousandths of a ms
    int16_t AV;
    int32_t voicing_end;
    int16_t devoice_after;
  };
  const ZCase cases[] = {{"a *z t", 800000, 0, 0, 0},      {"a *z f", 800000, 0, 0, 0},
                         {"p *z a", 800000, 0, 0, 0},      {"p . *z a", 800000, 37, 400000, 0},
                         {"a *z m", 800000, 37, 400000, 0}, {"a *z a", 800001, 37, 400001, 0},
                         {"m *z #", 1000000, 37, 400000, 1}, {"t . *z #", 1000000, 37, 0, 0}};
  for (const ZCase& c : cases) {
    chart(c.line);
    set_ms("seg_dur", c.duration);
    set_ms("curr_end_time", c.duration);
    ASSERT_EQ(run("span_ph_z"), 0);
    EXPECT_EQ(get_short("AV_target"), c.AV) << c.line;
    EXPECT_EQ(get_word("voicing_end_time"), c.voicing_end) << c.line;
    EXPECT_EQ(get_short("devoice_after_flag"), c.devoice_after) << c.line;
    EXPECT_EQ(get_short("AF_target"), 55) << c.line;
  }
}

TEST_F(ConsonantTargets, Interdental) {
  expect("span_ph_T", {"F1_onset", "F1_offset", "AF_target", "AB_target", "burst_AF", "burst_AB"},
         {// Before i the raised amplitudes win even at a word's edge.
          {"a *T | i'1", {300, 200, 60, 60, 64, 62}},
          {"a *T | a'1", {400, 400, 55, 56, 60, 58}},
          {"a *T a'1", {400, 400, 58, 60, 64, 62}},
          {"a *T", {400, 400, 58, 60, 64, 62}},
          // Softer before an unstressed vowel or a glide.
          {"a *T a'0", {400, 400, 55, 60, 64, 62}},
          {"a *T w", {400, 400, 55, 60, 64, 62}},
          {"i *T a'1", {200, 400, 58, 60, 64, 62}},
          {"y *T y", {200, 200, 57, 60, 64, 62}}});
}

TEST_F(ConsonantTargets, VelarFricative) {
  expect("span_ph_j", {"F1_onset", "F1_offset", "F4_onset", "F4_offset"},
         {// At the sentence's start and after the pause the onset is its own.
          {"*j a", {350, -2, 3300, 3300}},
          {"# *j o", {350, -2, 3300, 3300}},
          {"o *j #", {-2, 350, 3300, 3300}},
          {"a *j", {-2, 350, 3300, 3300}}});
  chart("a *j #");
  set_ptr("sent_start_mark", mark(1));
  ASSERT_EQ(run("span_ph_j"), 0);
  // The velar loci it calls last raise the onset it set to 500.
  EXPECT_EQ(get_short("F1_onset"), 600);
  // A voice whose tract asks it softens the frication by 10 before a
  // front vowel or y, and leaves it elsewhere (Mexican Spanish takes 5).
  for (const auto& [line, af] : {std::pair{"a *j e", 48}, {"a *j a", 63}, {"u *j", 63}}) {
    chart(line);
    set_short("vt_flag", 1);
    ASSERT_EQ(run("span_ph_j"), 0) << line;
    EXPECT_EQ(get_short("AF_target"), af) << line;
  }
}

TEST_F(ConsonantTargets, DentalStop) {
  // The dental loci t calls last give the burst's A3F to A5F their own
  // values (five formants: 55, 65, 60) over those of t's table.
  expect("span_ph_t",
         {"burst_AF", "burst_A2F", "burst_A3F", "burst_A4F", "burst_A5F", "rel_AH", "edge_AF", "edge_A4F", "edge_A5F"},
         {{"a *t i", {50, 0, 55, 65, 60, 0, -1, 0, 0}},
          {"a *t y", {50, 0, 55, 65, 60, 0, -1, 0, 0}},
          {"a *t^v i", {50, 0, 55, 65, 60, 0, -1, 0, 0}},
          {"a *t S", {55, 0, 55, 65, 60, 0, -1, 0, 0}},
          {"a *t^v a", {55, 0, 55, 65, 60, 0, -1, 0, 0}},
          {"a *t u", {55, 35, 55, 65, 60, 0, -1, 0, 0}},
          // Only before the pause does the t fricate into what follows.
          {"a *t #", {55, 0, 55, 65, 60, 40, 53, 44, 45}},
          {"a *t a", {55, 0, 55, 65, 60, 0, -1, 0, 0}},
          {"*t", {55, 0, 55, 65, 60, 0, -1, 0, 0}}});
}

TEST_F(ConsonantTargets, VoicedDentalStop) {
  const auto names = {"F1_onset", "burst_AF", "AV_target", "AF_target", "AB_target", "TL_target", "AH_target"};
  expect("span_ph_d", names,
         {{"l *d a", {200, 55, 0, 0, 0, 0, 0}},
          {"a *d a", {200, 40, 45, 30, 60, 10, 0}},
          {"a *d r", {200, 40, 45, 30, 60, 10, 0}},
          {"a | *d a", {200, 55, 48, 0, 0, 35, 0}},
          {"s *d a", {200, 40, 45, 30, 60, 10, 0}},
          {"n *d a", {200, 55, 48, 0, 0, 35, 0}},
          // The palatalised d.
          {"s *d^p a", {200, 55, 48, 0, 0, 35, 40}},
          {"*d^p a", {200, 55, 45, 0, 0, 35, 0}},
          {"a *d^p a", {200, 40, 45, 30, 60, 30, 40}}});
  // A d that ends the word is lenis after a nasal too.
  chart("n *d");
  set_ptr("speech_word_end", current_end());
  ASSERT_EQ(run("span_ph_d"), 0);
  EXPECT_EQ(shorts(names), (V{200, 40, 45, 30, 60, 10, 0}));
}

TEST_F(ConsonantTargets, InterdentalApproximant) {
  const auto names = {"F1_onset", "F5_onset", "AF_target", "AB_target", "AV_target", "TL_target", "voicing_done"};
  // D sets F5 to 4240 first; the interdental loci it calls last start
  // every edge again at their own F5 of 4000.
  expect("span_ph_D", names,
         {{"a *D a'1", {400, 4000, 52, 60, 50, 10, 0}},
          {"a *D a'0", {250, 4000, 47, 60, 45, 20, 0}},
          {"a *D . a'0", {250, 4000, 43, 60, 45, 20, 0}},
          // Before the pause its voicing stops at its end.
          {"a *D #", {250, 4000, 35, 60, 45, 30, 1}}});
  chart("a *D a'1");
  set_short("voice_TL", 5);
  ASSERT_EQ(run("span_ph_D"), 0);
  EXPECT_EQ(get_short("TL_target"), 10);
}

TEST_F(ConsonantTargets, BilabialApproximant) {
  const auto names = {"F1_onset", "AH_target", "AV_target", "TL_target", "B1_target", "B5_target", "F4_onset",
                      "F4_offset"};
  expect("span_ph_B", names,
         {{"u *B a", {260, 0, 45, 50, 120, 350, 3000, 3000}},
          {"a *B u'1", {300, 30, 48, 40, 120, 350, 3000, 3000}},
          {"o *B #", {300, 45, 45, 50, 120, 350, 3000, 3000}}});
  expect("span_ph_B", {"F2_onset", "F2_offset", "F3_onset", "F3_offset"}, {{"s *B e", {1050, 1100, 2380, 2250}}});
  // Before the pause B, n and m (álbum) are released, for half the pause up
  // to 30 ms; m by its own voicing, 2 below and 2 above it.
  for (const auto& [rule, line, next_ms, release_ms, rel_AV, rel_AH] :
       {std::tuple<const char*, const char*, int32_t, int32_t, int16_t, int16_t>{"span_ph_B", "o *B #", 100, 90, 20, 38},
        {"span_ph_B", "o *B #", 200, 110, 20, 38},
        {"span_ph_n", "a *n'1 #", 100, 90, 40, 38},
        {"span_ph_m", "u *m #", 100, 90, 49, 53}}) {
    chart(line);
    set_ms("next_end_time", next_ms * 10000);
    ASSERT_EQ(run(rule), 0);
    EXPECT_EQ(get_word("release_time"), release_ms * 10000) << rule << " " << line;
    EXPECT_EQ(shorts({"rel_AV", "rel_AH"}), (V{rel_AV, rel_AH})) << rule << " " << line;
  }
  struct BCase {
    const char* line;
    int32_t duration;
    int32_t voicing_end;
  };
  for (const BCase& c : {BCase{"a *B a", 800000, 400000}, BCase{"a *B a", 800001, 400001},
                         BCase{"m *B t", 1000000, 400000}, BCase{"t *B t", 1000000, 0}}) {
    chart(c.line);
    set_ms("seg_dur", c.duration);
    set_ms("curr_end_time", c.duration);
    ASSERT_EQ(run("span_ph_B"), 0);
    EXPECT_EQ(get_word("voicing_end_time"), c.voicing_end) << c.line << " " << c.duration;
  }
}

// The trill and the tap write their own voicing and aspiration; their
// onsets and offsets are left to the consonants they touch.
TEST_F(ConsonantTargets, TrillAndTap) {
  const auto onsets = {"F1_onset", "F2_onset", "F3_onset", "F4_onset"};
  for (const char* rule : {"span_ph_R", "span_ph_r"}) {
    on(rule, "t *R a");
    EXPECT_EQ(shorts(onsets), (V{-2, -2, -2, -2})) << rule;
    EXPECT_EQ(shorts({"voicing_done", "AH_done", "B4_target"}), (V{1, 1, 100})) << rule;
    on(rule, "y *R a");
    EXPECT_NE(get_short("F1_onset"), -2) << rule << " after a glide";
  }
  expect("span_ph_r", {"F1_offset", "fric_done"},
         {{"a *r a", {550, 0}}, {"a *r i", {300, 0}}, {"a *r", {450, 0}}, {"a *r j", {-2, 0}}, {"s *r a", {550, 0}}});
  // Before a voiceless consonant the tap is fricated; its offsets are the
  // consonant's.
  on("span_ph_r", "a *r t");
  EXPECT_EQ(shorts({"F1_offset", "F2_offset", "F3_offset", "F4_offset", "fric_done"}), (V{-2, -2, -2, -2, 1}));
  chart("a *r #");
  set_short("F1_onset", 400);
  ASSERT_EQ(run("span_ph_r"), 0);
  ASSERT_GE(get_short("F1_onset"), 1);
  EXPECT_EQ(get_short("F1_offset"), get_short("F1_onset") + 50);
}

// The phases of the trill and the tap: intervals in ms x 10000 and their
// voicing, aspiration and frication.
std::string show(const std::vector<eses61::consonants::Phase>& phases) {
  std::string out;
  for (const auto& p : phases) {
    out += "[" + std::to_string(p.from.word()) + "," + std::to_string(p.to.word()) + "] AV " + std::to_string(p.AV) +
           " AH " + std::to_string(p.AH);
    if (p.fricated) out += " AF " + std::to_string(p.AF) + " A3F " + std::to_string(p.A3F) + " A4F " + std::to_string(p.A4F);
    out += "; ";
  }
  return out;
}

TEST(ConsonantPhases, TrillAndTap) {
  using namespace eses61::consonants;
  using rvm::Real;
  const Real zero;
  EXPECT_EQ(closure_aspiration(5), 17);
  EXPECT_EQ(closure_aspiration(0), 20);
  const int16_t voice = 7, closure = 17;
  EXPECT_EQ(show(trill_phases(zero, Real(80), Real(80), true, voice, closure)),
            "[0,256000] AV 45 AH 7; [266000,394000] AV 35 AH 17; [404000,660000] AV 45 AH 7; "
            "[670000,800000] AV 40 AH 17; ");
  // Too short for the last closure.
  EXPECT_EQ(show(trill_phases(zero, Real(10), Real(10), true, voice, closure)),
            "[0,32000] AV 45 AH 7; [42000,58000] AV 35 AH 17; [68000,100000] AV 45 AH 7; ");
  EXPECT_EQ(show(trill_phases(zero, Real(50), Real(50), false, voice, closure)),
            "[0,160000] AV 30 AH 17; [170000,330000] AV 50 AH 7; [340000,500000] AV 30 AH 17; ");
  const Real d = Real(50);
  const struct {
    TapContext context;
    Real duration;
    const char* phases;
  } taps[] = {
      {TapContext::between, d, "[0,500000] AV 30 AH 18; "},
      {TapContext::after_fricative, d, "[0,300000] AV 45 AH 48; [310000,500000] AV 35 AH 38; "},
      {TapContext::after_obstruent, d, "[0,300000] AV 50 AH 7; [310000,500000] AV 40 AH 18; "},
      {TapContext::before_voiceless, d,
       "[0,200000] AV 20 AH 0 AF 0 A3F -32768 A4F -32768; [210000,500000] AV 40 AH 0 AF 53 A3F 65 A4F 45; "},
      {TapContext::before_voiced, d, "[0,200000] AV 40 AH 28; [210000,500000] AV 50 AH 7; "},
      {TapContext::before_pause, Real(100), "[0,190000] AV 20 AH 23; [200000,330000] AV 35 AH 43; [960000,1000000] AV 5 AH 33; "},
  };
  for (const auto& t : taps)
    EXPECT_EQ(show(tap_phases(t.context, zero, t.duration, t.duration, 2, voice)), t.phases)
        << static_cast<int>(t.context);
}

TEST_F(ConsonantTargets, DentalNasal) {
  expect("span_ph_n", {"AV_target", "voicing_done", "FNZ_target", "B2_target", "B3_target"},
         {// Before the pause its voicing is modulated, and so written.
          {"a *n'1 #", {42, 1, 420, 330, 75}},
          {"a *n #", {40, 1, 420, 330, 75}},
          {"a *n'1 t", {45, 0, 420, 330, 75}},
          {"a *n t", {43, 0, 420, 330, 75}},
          // Between vowels the nasal keeps their voicing.
          {"a *n a", {0, 1, 420, 330, 75}},
          {"n *n a", {0, 1, 420, 330, 75}},
          {"t *n a", {48, 0, 420, 330, 75}}});
}

// Each consonant runs the one rule of its phone; the Castilian dispatcher
// runs no rule for Y in another dialect, and a vowel reaching the
// dispatcher keeps the defaults.
TEST_F(ConsonantTargets, Dispatcher) {
  const auto names = {"F1_onset", "F1_offset", "AF_target"};
  expect("span_con_vals", names,
         {{"a *f a", {300, 300, 56}}, {"a *T a'1", {400, 400, 58}}, {"l *d a", {200, 200, 0}}, {"*a", {-1, -1, 0}}});
  chart("a *Y a");
  set_short("span_dialect", 1);
  ASSERT_EQ(run("span_con_vals"), 0);
  EXPECT_EQ(shorts(names), (V{-1, -1, 0}));
}

// The Greek j is fronted before e, i and y; the Greek v has targets of
// its own.
TEST_F(ConsonantTargets, GreekHooks) {
  for (const auto& [line, front] : {std::pair<const char*, int32_t>{"a *j e", 1}, {"a *j y", 1}, {"a *j i", 1},
                                    {"a *j a", 0}, {"a *j", 0}}) {
    chart(line);
    rvm::LangScope scope(&rvm_lang_eses61);
    EXPECT_EQ(kavro61_greek_front_chi(in_, current_end()), front) << line;
  }
  expect("elgr61_v_targets", {"F1_onset", "F1_offset", "AF_target", "AB_target", "B2_target", "B3_target", "AV_target"},
         {{"a *B i", {300, 300, 40, 60, 95, 125, 50}}, {"a *B a", {300, 300, 40, 60, 95, 125, 45}}});
  EXPECT_EQ(get_word("voicing_end_time"), 320000);
}

// The source of an obstruent of 80 ms as the writes it makes.
TEST(ConsonantSources, ObstruentPlan) {
  using namespace eses61::consonants;
  using rvm::Real;
  ObstruentSource stop;
  stop.end = stop.seg_dur = Real(80);
  stop.AV = 0, stop.TL = 10, stop.OQ_default = 50, stop.diplo = 3;
  stop.burst[6] = 55, stop.burst[3] = 45, stop.duration = 12;
  // A 12 ms burst: the body stops 12 ms before the end; the burst is
  // written as it stands, silent but for its frication.
  EXPECT_EQ(show(plan_obstruent_source(stop)),
            "fric body [0,68] 0 0 0 0 0 0 0; AV body [0,68] 0; AH body [0,68] 0; TL body [0,68] 10; "
            "OQ body [0,68] 50; DI body [0,68] 3; fric burst [68,80] 0 0 0 45 0 0 55; AV burst [68,80] 0; "
            "AH burst [68,80] 0; TL burst [68,80] 0; ");
  // A 20 ms burst is shaped from the release, unless it is aspirated.
  stop.duration = 20;
  EXPECT_EQ(show(plan_obstruent_source(stop)),
            "fric body [0,60] 0 0 0 0 0 0 0; AV body [0,60] 0; AH body [0,60] 0; TL body [0,60] 10; "
            "OQ body [0,60] 50; DI body [0,60] 3; burst body [60,60]; ");
  stop.aspirated = true;
  EXPECT_NE(show(plan_obstruent_source(stop)).find("fric burst [60,80]"), std::string::npos);
  // A burst without a length is dropped: the source runs to the end.
  stop.duration = 0;
  const SourcePlan dropped = plan_obstruent_source(stop);
  EXPECT_FALSE(dropped.burst);
  EXPECT_EQ(show(dropped).find("[0,60]"), std::string::npos);

  // A fricative: every source value over the whole segment; the phone
  // rule's own voicing, aspiration, frication and tilt are left alone;
  // the target open quotient and diplophonia over the voice's.
  ObstruentSource fricative;
  fricative.end = fricative.seg_dur = Real(80);
  fricative.body[6] = 56, fricative.body[5] = 55, fricative.AV = 30;
  fricative.OQ = 40, fricative.DI = 0, fricative.diplo = 3;
  EXPECT_EQ(show(plan_obstruent_source(fricative)),
            "fric body [0,80] 0 0 0 0 0 55 56; AV body [0,80] 30; AH body [0,80] 0; TL body [0,80] 0; "
            "OQ body [0,80] 40; DI body [0,80] 0; ");
  fricative.voicing_done = fricative.AH_done = fricative.fric_done = fricative.TL_done = true;
  EXPECT_EQ(show(plan_obstruent_source(fricative)), "OQ body [0,80] 40; DI body [0,80] 0; ");
  fricative.voicing_done = false;
  fricative.voicing_end = Real(40);
  EXPECT_EQ(show(plan_obstruent_source(fricative)), "pt_AV body [0,80]; OQ body [0,80] 40; DI body [0,80] 0; ");

  // Frication before the segment, and after it (a t before the pause).
  ObstruentSource edges;
  edges.prev_end = Real(-10), edges.end = edges.seg_dur = Real(80);
  edges.voicing_done = edges.AH_done = edges.fric_done = edges.TL_done = true;
  edges.edge_flag = 1, edges.edge[6] = 53, edges.edge[3] = 44, edges.edge[4] = 45;
  EXPECT_EQ(show(plan_obstruent_source(edges)),
            "fric before [-10,0] 0 0 0 44 45 0 53; OQ body [0,80] 0; DI body [0,80] 0; fric after [80,80] 0 0 0 44 45 0 53; ");
}

// The burst takes the last milliseconds of the phone's duration field; a
// burst without one is dropped.
TEST_F(ConsonantTargets, BurstNeedsItsDuration) {
  for (const auto& [duration, burst] : {std::pair<int16_t, int16_t>{0, 0}, {12, 55}}) {
    chart("a *t a");
    const int16_t d = duration;
    rvm::LangScope scope(&rvm_lang_eses61);
    ASSERT_EQ(vmark(in_, eses61::kPhone, field("duration"), mark(1), mark(2), &d), 1);
    set_short("burst_AF", 55);
    ASSERT_EQ(run("do_non_son_amps"), 0);
    EXPECT_EQ(get_short("burst_AF"), burst) << duration;
  }
}

// A breathy voice (a tilt of 10) takes its breath off a consonant's
// aspiration by the vowel after it (most before a low or front vowel,
// none before a high back one) and off a loud voiceless frication; a
// voiced one takes the tilt instead.
TEST_F(ConsonantTargets, ABreathyVoiceTakesItsBreathOffAspirationAndFrication) {
  const struct {
    const char* line;
    int16_t aspiration, frication, voicing;
    V expected;  // rel_AH, AF_target, TL_target
  } cases[] = {
      {"*t a", 40, 0, 0, {34, 0, 0}},   {"*t e", 40, 0, 0, {34, 0, 0}},   {"*t u", 40, 0, 0, {40, 0, 0}},
      {"a *t #", 40, 0, 0, {35, 0, 0}}, {"*t l", 40, 0, 0, {37, 0, 0}},   {"*s a", 0, 70, 0, {0, 68, 0}},
      {"*s a", 0, 75, 0, {0, 72, 0}},   {"*s a", 0, 60, 0, {0, 60, 0}},   {"*z a", 0, 70, 30, {0, 70, 10}},
  };
  for (const auto& c : cases) {
    chart(c.line);
    set_short("voice_TL", 10);
    set_short("rel_AH", c.aspiration);
    set_short("AF_target", c.frication);
    set_short("AV_target", c.voicing);
    EXPECT_EQ(run("adjust_AH_AF_for_TLv_w"), 0) << c.line;
    EXPECT_EQ(shorts({"rel_AH", "AF_target", "TL_target"}), c.expected) << c.line;
  }
}

}  // namespace
