// The source and amplitude rules on small phone charts: the breath tilt's
// worked values, the voiced stops' and fricatives' voicing, the creaky
// onset at the sentence's start and inside it, the release burst from
// 16 ms on, the sonorant's frication, and the nucleus voicing by vowel,
// neighbours, nasal targets and phrase type; each value table's rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"
#include "tests/Engine/Languages/frfr61/source_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace sources_test {
namespace {

using frfr61_test::French;
using frfr61_test::Points;
using frfr61_test::SourceChart;
using frfr61_test::kTL;
using frfr61_test::kOQ;
using frfr61_test::kDI;
using frfr61_test::kAH;
using frfr61_test::kAF;
using frfr61_test::kA1F;

// The value tables hold the rows of their lists.
TEST(SourceTables, EachTableHasTheRowsOfItsList) {
  // The stop voicing's eight rows, the nucleus's fourteen cases with the
  // reducible vowel's seven and the two P-dependent defaults, its five
  // steps, the release raise's five and the frication raise's two.
  frfr61_test::expect_table_rows({"sources/france.data", "sources/sources.data"}, {
      {"fren_release_raise", 5},     {"fren_frication_raise", 2}, {"fren_closing_aspiration", 2},
      {"fren_glottal_onset", 1},     {"fren_fricative_voicing", 2}, {"fren_stop_voicing", 8},
      {"fren_burst_shape", 1},       {"fren_nucleus_av", 22},      {"fren_nucleus_av_steps", 5},
  });
}

// The breath tilt raises a release's aspiration by the phone after it and
// a voiceless consonant's strong frication, and is a voiced one's tilt.
TEST_F(SourceChart, TheBreathTiltAdjustsAspirationFricationAndTilt) {
  struct Case {
    const char* chart;
    int16_t ah, af, av;
    int sr, tract;
    int16_t want_ah, want_af, want_tl;
  };
  const Case cases[] = {
      {"[s] a", 0, 64, 0, 11025, 0, 0, 64, 0},   // below 65: unchanged
      {"[s] a", 0, 65, 0, 11025, 0, 0, 67, 0},   // 0.2 of the tilt
      {"[s] a", 0, 71, 0, 11025, 0, 0, 74, 0},   // 0.3
      {"[z] a", 0, 50, 50, 11025, 0, 0, 50, 10}, // voiced: the tilt
      {"[z] a", 0, 50, 50, 8000, 1, 0, 50, 12},  // female at 8000 Hz: 12.5 cut to 12
      {"[t] u", 40, 0, 0, 11025, 0, 40, 0, 0},   // back high: 0
      {"a [t]", 40, 0, 0, 11025, 0, 43, 0, 0},   // no phone after: 30 percent
      {"[t] o", 40, 0, 0, 11025, 0, 43, 0, 0},   // back, not high
      {"[t] a", 40, 0, 0, 11025, 0, 46, 0, 0},   // front low: 65 percent, 46.5 cut
      {"[t] i", 40, 0, 0, 11025, 0, 46, 0, 0},   // front: 60
      {"[t] x", 40, 0, 0, 11025, 0, 45, 0, 0},   // not back: 50
      {"[t] #", 40, 0, 0, 11025, 0, 45, 0, 0},   // the pause
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    voice("sr", c.sr);
    voice("vocal_tract", c.tract);
    set_global("breath_tl", 10);
    set_global("ah_release", c.ah);
    set_global("af_target", c.af);
    set_global("av_target", c.av);
    set_global("tl_target", 0);
    ASSERT_EQ(run("adjust_AH_AF_for_TLv_w"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("ah_release"), c.want_ah) << c.chart;
    EXPECT_EQ(global("af_target"), c.want_af) << c.chart << " " << c.af;
    EXPECT_EQ(global("tl_target"), c.want_tl) << c.chart;
  }
}

TEST_F(SourceChart, AVoicedStopsVoicingFollowsItsNeighbours) {
  struct Case {
    const char* chart;
    int16_t av, tl;
  };
  const Case cases[] = {
      {"m [b] a", 35, 35},        // after a nasal
      {"a [b] o^n", 35, 35},      // before a nasalized vowel
      {"a~ [d] a", 50, 15},       // d after a nasalized vowel
      {"a~ [g] a", 40, 35},       // g is left to the later rows
      {"a~ [g] r", 45, 35},       // ... and before r
      {"a [d] . s", 0, 7},        // before a voiceless fricative across a syllable edge: the tilt stays
      {"# [b] r", 42, 35},        // voiced, after the pause, before r
      {"a [d] a", 40, 35},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("av_target", 99);
    set_global("tl_target", 7);
    ASSERT_EQ(run("do_fren_voice_stop_AV"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("av_target"), c.av) << c.chart;
    EXPECT_EQ(global("tl_target"), c.tl) << c.chart;
  }
}

TEST_F(SourceChart, AVoicedFricativeLosesItsVoicingNextToVoicelessPhones) {
  struct Case {
    const char* chart;
    int16_t av;
    bool point;  // the voicing ends as a point at the segment's end
  };
  const Case cases[] = {
      {"a [z] t", 0, false},    // before a voiceless stop
      {"a s [z] a", 40, false},  // a voiceless phone before, but no word edge before it
      {"a | s [z] a", 0, true},  // ... and with one
      {"s [z] a", 0, true},     // the voiceless phone opens the word
      {"a | [z] p a", 0, false},  // case 1 first
      {"a | [v] h", 0, true},   // at a word edge before a voiceless phone
      {"a [v] #", 25, false},   // before the pause
      {"a [v] a", 40, false},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("av_target", 40);
    set_ms("av_point_time", 0);
    ASSERT_EQ(run("do_fren_voice_fric_AV"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("av_target"), c.av) << c.chart;
    EXPECT_EQ(word("av_point_time"), c.point ? word("seg_end_time") : 0) << c.chart;
  }
}

// The creaky onset: DI 100 and a third of the open quotient, into the
// voice's own values; inside the sentence a faint creak before the vowel.
TEST_F(SourceChart, TheGlottalOnsetAtTheSentencesStartAndInside) {
  struct Case {
    const char* chart;
    int16_t oq_default;
    Points di, oq;
  };
  const Case cases[] = {
      // Longer than 50 ms: the voice's values from 21 ms on.
      {"[a^g=51] p", 50, {{0, 100}, {21, 0}, {51, 0}}, {{0, 16}, {21, 50}, {51, 50}}},
      // Exactly 50 ms: the short case; 65 ms to the next phone's end gives
      // the onset at 16 ms, 66 at 21.
      {"[a^g] p=15", 50, {{0, 100}, {16, 0}}, {{0, 16}, {16, 50}}},
      {"[a^g] p=16", 50, {{0, 100}, {21, 0}}, {{0, 16}, {21, 50}}},
      // 40 ms in all: no onset, the voice's values.
      {"[a^g=30] p=10", 50, {{0, 0}, {30, 0}}, {{0, 50}, {30, 50}}},
      // No phone after: still an onset.
      {"[a^g=45]", 70, {{0, 100}, {16, 0}}, {{0, 23}, {16, 70}}},
      // Inside the sentence, 4 ms without a phone before the vowel.
      {"p ~4 [a^g]", 50, {{52, 10}, {53, 10}, {54, 0}, {104, 0}}, {{52, 16}, {53, 16}, {54, 50}, {104, 50}}},
      // 3 ms places nothing.
      {"p ~3 [a^g]", 50, {}, {}},
      // After the pause, as at the start.
      {"# [a^g=60]", 85, {{50, 100}, {71, 0}, {110, 0}}, {{50, 28}, {71, 85}, {110, 85}}},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("oq_default", c.oq_default);
    ASSERT_EQ(run("do_glot_onset"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kDI), c.di) << c.chart;
    EXPECT_EQ(track(kOQ), c.oq) << c.chart;
  }
}

// A source point earlier than its track's last is lost, counted in
// breakpoints_dropped, and the rule still succeeds: the glottal onset's
// and the obstruent body's points reach the counting writer in the rules'
// own calls. A second run over the same segment writes every point again
// behind the first run's last.
TEST_F(SourceChart, ASourcePointBehindItsTracksLastIsCounted) {
  const struct {
    const char* rule;
    const char* chart;
    Points di;
    int32_t dropped;  // by the second run
  } cases[] = {
      // A creak at 0 and the voice from 21 ms, on DI and OQ: four points
      // before 51.
      {"do_glot_onset", "[a^g=51] p", {{0, 100}, {21, 0}, {51, 0}}, 4},
      // The body's aspiration, open quotient and diplophonia from 50 ms,
      // the frication and the voicing through their own writers.
      {"do_non_son_amps", "a [s=40] a", {{50, 0}, {90, 0}}, 3},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    set_global("tl_target_set", 1);
    set_global("fric_amps_set", 1);
    set_global("nas_av_done", 1);
    rvm::set_int(in_, handle("breakpoints_dropped"), 0);
    ASSERT_EQ(run_quietly(c.rule), pvv::kRuleSucceeded) << c.rule;
    EXPECT_EQ(word("breakpoints_dropped"), 0) << c.rule;
    ASSERT_EQ(run_quietly(c.rule), pvv::kRuleSucceeded) << c.rule;
    EXPECT_EQ(word("breakpoints_dropped"), c.dropped) << c.rule;
    EXPECT_EQ(track(kDI), c.di) << c.rule;
  }
}

// A burst of 16 ms or more, unaspirated, is shaped: 5 dB above its level
// for 5 ms, its level at 6 ms, 10 dB below at the end; a shorter or an
// aspirated one is flat, with voice, aspiration and tilt silent.
TEST_F(SourceChart, TheBurstIsShapedFrom16Ms) {
  struct Case {
    const char* chart;
    int16_t burst;
    Points af, a1f, ah;
  };
  const Case cases[] = {
      // Each track starts with the body's last point at the burst's start.
      {"a [t=60] a", 16, {{94, 0}, {94, 65}, {99, 65}, {100, 60}, {110, 50}}, {{94, 0}, {94, 44}, {110, 44}},
       {{94, 0}, {94, 0}, {110, 0}}},
      {"a [t=60] a", 15, {{95, 0}, {95, 60}, {110, 60}}, {{95, 0}, {95, 44}, {110, 44}}, {{95, 0}, {95, 0}, {110, 0}}},
      {"a [t^a=60] a", 20, {{90, 0}, {90, 60}, {110, 60}}, {{90, 0}, {90, 44}, {110, 44}},
       {{90, 0}, {90, 0}, {110, 0}}},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_phone_field("duration", c.burst);
    set_ptr("burst_start_ptr", ptr("seg_ptr"));
    set_global("af_burst", 60);
    set_global("a1f_burst", 44);
    set_global("ah_target", 0);
    ASSERT_EQ(run_quietly("do_non_son_amps"), pvv::kRuleSucceeded);
    const int32_t tb = 110 - c.burst;
    EXPECT_EQ(track_from(kAF, tb), c.af) << c.burst;
    EXPECT_EQ(track_from(kA1F, tb), c.a1f) << c.burst;
    EXPECT_EQ(track_from(kAH, tb), c.ah) << c.burst;
  }
}

// The body of an obstruent: its aspiration and tilt unless its rule placed
// them, the voice's open quotient and diplophonia unless it set its own; a
// stop without a burst length loses its burst.
TEST_F(SourceChart, AnObstruentsBodyAndAStopWithoutABurstLength) {
  lay("a [s=40] a");
  set_global("ah_target", 12);
  set_global("tl_target", 9);
  set_global("tl_target_set", 1);
  set_global("oq_target", 40);
  voice("diplo", 5);
  set_global("af_burst", 60);
  ASSERT_EQ(run_quietly("do_non_son_amps"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("af_burst"), 0);
  EXPECT_EQ(track(kAH), (Points{{50, 12}, {90, 12}}));
  EXPECT_EQ(track(kTL), Points{});
  EXPECT_EQ(track(kOQ), (Points{{50, 40}, {90, 40}}));
  EXPECT_EQ(track(kDI), (Points{{50, 5}, {90, 5}}));
}

// A sonorant in the French of France ends with no frication, even when
// its rule set its own, and takes the voice's DI and OQ.
TEST_F(SourceChart, ASonorantsFricationIsClearedWhateverItsRuleSet) {
  for (const int16_t set : {0, 1}) {
    fresh();
    lay("a [l] a");
    set_global("syll_part", 0);
    set_global("syll_part_nucleus", 1);
    set_global("fric_amps_set", set);
    set_global("nas_av_done", 1);
    voice("diplo", 3);
    ASSERT_EQ(run_quietly("do_son_amps"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kAF), (Points{{50, 0}, {100, 0}})) << set;
    EXPECT_EQ(track(kA1F), (Points{{50, 0}, {100, 0}})) << set;
    EXPECT_EQ(track(kDI), (Points{{50, 3}, {100, 3}})) << set;
  }
}

// A sonorant consonant after an unaspirated voiceless stop is voiced from
// 5 ms into the transition; after an aspirated one, or with under 6 ms of
// transition, from its own start.
TEST_F(SourceChart, ASonorantAfterAPlainStopWaitsFiveMilliseconds) {
  const struct {
    const char* chart;
    Points tl;
  } cases[] = {
      {"p ~8 [l]", {{55, 6}, {108, 6}}},
      {"p^a ~8 [l]", {{58, 6}, {108, 6}}},
      {"p ~4 [l]", {{54, 6}, {104, 6}}},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    set_ptr("prev_seg_end_ptr", gap_start_);
    set_global("syll_part", 0);
    set_global("syll_part_nucleus", 1);
    set_global("breath_tl", 6);
    set_global("nas_av_done", 1);
    ASSERT_EQ(run_quietly("do_son_amps"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kTL), c.tl) << c.chart;
  }
}

// A nucleus's tilt and aspiration cover it from its onset to its end; a
// voice without voicing still gets them.
TEST_F(SourceChart, ANucleusTakesTheWordsTiltAndAspiration) {
  lay("p ~8 [a=80] | p");
  set_global("syll_part", 1);
  set_global("syll_part_nucleus", 1);
  set_ptr("acoustic_nuc_start_ptr", gap_start_);
  set_ptr("acoustic_nuc_end_ptr", ptr("seg_end_ptr"));
  set_ptr("nuc_end_ptr", ptr("seg_end_ptr"));
  set_global("nuc_av_first", 0);  // the voicing values are set already
  set_global("breath_tl", 6);
  set_global("breath_ah", 20);
  voice("breathi", 100);
  ASSERT_EQ(run_quietly("do_son_amps"), pvv::kRuleSucceeded);
  // After an unaspirated p the onset waits 5 ms: T1 is the acoustic
  // nucleus's start + 6, T2 its end.
  EXPECT_EQ(track(kTL), (Points{{56, 6}, {138, 6}}));
  EXPECT_EQ(track(kAH), (Points{{56, 20}, {138, 20}}));
}

// After the sentence's last nucleus only aspiration follows, over the
// closing pause: the release's own, else 35 for a voice without
// breathiness, else 30 and a tenth of the breathy aspiration.
TEST_F(SourceChart, TheSentenceFinalAspiration) {
  const struct {
    int breathi, tract;
    int16_t release, breath_ah, target, target_set;
    Points ah;
  } cases[] = {
      {0, 0, 0, 25, 0, 0, {{100, 35}, {150, 35}}},
      {0, 0, 40, 25, 0, 0, {{100, 40}, {150, 40}}},
      {50, 0, 0, 25, 0, 0, {{100, 32}, {150, 32}}},
      {50, 1, 0, 25, 45, 1, {{100, 34}, {150, 34}}},  // a female tract's own aspiration
      {50, 1, 40, 25, 45, 1, {}},                      // ... and none with a release's
  };
  for (const auto& c : cases) {
    fresh();
    lay("p [a] ~0 #");
    set_ptr("nuc_end_ptr", ptr("seg_end_ptr"));
    set_ptr("last_word_ptr", ptr("seg_end_ptr"));
    voice("breathi", c.breathi);
    voice("vocal_tract", c.tract);
    set_global("ah_release", c.release);
    set_global("breath_ah", c.breath_ah);
    set_global("ah_target", c.target);
    set_global("ah_target_set", c.target_set);
    ASSERT_EQ(run_quietly("do_release"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kAH), c.ah) << c.breathi << " " << c.release;
    EXPECT_EQ(track(kTL), Points{});
  }
}

// A release's aspiration runs over the next phone; a voiced release that
// ends at least 1 ms after the segment gets the breath tilt up to its end
// and none after it.
TEST_F(SourceChart, TheReleaseAfterTheSegment) {
  lay("a [t] a");
  set_global("ah_release", 40);
  ASSERT_EQ(run_quietly("do_release"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kAH), (Points{{100, 40}, {150, 40}}));

  for (const int32_t tenths : {5, 100}) {
    fresh();
    lay("a [d] a");
    set_global("breath_tl", 8);
    rvm::set_int(in_, handle("release_end_time"), 100 * 10000 + tenths * 1000);
    ASSERT_EQ(run_quietly("do_release"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kTL), tenths < 10 ? Points{} : (Points{{100, 8}, {110, 8}, {110, 0}, {150, 0}})) << tenths;
  }
}

// A nucleus's later phone places no voicing, tilt or aspiration of its
// own, but its frication is cleared and it takes DI and OQ.
TEST_F(SourceChart, ANucleussSecondPhoneTakesOnlyFricationAndTheVoice) {
  lay("p a [j] | p");
  set_global("syll_part", 1);
  set_global("syll_part_nucleus", 1);
  set_ptr("nuc_start_ptr", starts_[1]);
  set_global("breath_tl", 6);
  voice("diplo", 4);
  ASSERT_EQ(run_quietly("do_son_amps"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kTL), Points{});
  EXPECT_EQ(track(kAH), Points{});
  EXPECT_EQ(track(kAF), (Points{{100, 0}, {150, 0}}));
  EXPECT_EQ(track(kDI), (Points{{100, 4}, {150, 4}}));
  EXPECT_EQ(track(kOQ), (Points{{100, 50}, {150, 50}}));
}

// The nucleus voicing: the first value by vowel and neighbours, the second
// 2 dB lower, or higher for an a before a front vowel outside a statement.
TEST_F(SourceChart, TheNucleusVoicingByVowelNeighboursAndPhrase) {
  struct Case {
    const char* chart;
    const char* type;
    int16_t first, second;
  };
  const Case cases[] = {
      {"[u]", ".", 58, 56},
      {"[u]", "?", 58, 56},
      {"[a] i", "?", 51, 53},
      {"[a] i", ".", 51, 49},
      {"[a] j i", "?", 51, 53},
      {"[a] o", "?", 51, 49},
      {"[y]", ",", 57, 55},
      {"[E]", ",", 54, 52},
      {"[o~]", ",", 55, 53},
      {"[E~]", ",", 53, 51},
      {"[a~]", ",", 51, 49},
      {"[i]", ",", 56, 54},
      {"a [i]", ",", 53, 51},
      {"r [i]", ",", 53, 51},
      {"[e]", ",", 54, 52},
      {"l [e]", ",", 53, 51},
      {"l [i]", ",", 56, 54},
      {"[c] r", ",", 53, 51},
      {"[c]", ",", 55, 53},
      {"[I]", ",", 56, 54},
      // The reducible vowel.
      {"t [x^d] #", ",", 53, 51},
      {"[x]", ",", 53, 51},
      {"[x] #", ",", 40, 38},
      {"m [x] #", ",", 40, 38},
      {"s t r [x] #", ",", 23, 21},
      {"t r [x] #", ",", 35, 33},
      {"a r [x] #", ",", 40, 38},
      {"nj [x] #", ",", 48, 46},
      {"k s [x] p oe |", ",", 23, 21},
      {"k s [x] p oe . a", ",", 53, 51},
      {"s r [x] p oe |", ",", 53, 51},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart, c.type);
    set_global("fnp_target", 200);
    set_global("fnz_target", 200);
    set_global("nuc_av_first", -1);
    ASSERT_EQ(run("get_nuc_AV"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("nuc_av_first"), c.first) << c.chart << " " << c.type;
    EXPECT_EQ(global("nuc_av_second"), c.second) << c.chart << " " << c.type;
  }
}

// Before the nasal glide a nasal vowel gains 2 dB only when both nasal
// targets exceed 200 Hz.
TEST_F(SourceChart, ANasalVowelBeforeTheNasalGlideGainsWithRaisedNasalTargets) {
  const struct {
    int16_t fnp, fnz, first;
  } cases[] = {{250, 250, 53}, {200, 200, 51}, {250, 200, 51}, {201, 201, 53}};
  for (const auto& c : cases) {
    fresh();
    lay("[a~] N", ",");
    set_global("fnp_target", c.fnp);
    set_global("fnz_target", c.fnz);
    ASSERT_EQ(run("get_nuc_AV"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("nuc_av_first"), c.first) << c.fnp << " " << c.fnz;
  }
}

}  // namespace
}  // namespace sources_test
