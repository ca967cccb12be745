// The Italian acoustic pass's segment step and silence on a line of phones
// (the French programs' segment chart, laid on the Italian program): each
// phone is reset and handed to the nucleus or the consonant hook by where
// it stands towards its syllable's nucleus, and a pause holds every track
// at its silence value.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace acoustic_pass_test {
namespace {

// The targets a segment rule leaves: F1 to F3 at both edges, the voicing
// and the frication.
using Targets = std::array<int16_t, 8>;

class AcousticPass : public frfr61_test::SegmentChart {
 protected:
  static constexpr const char* kTargets[] = {"F1_targ", "F1_targ2", "F2_targ",  "F2_targ2",
                                             "F3_targ", "F3_targ2", "AV_targ", "AF_targ"};
  AcousticPass() : SegmentChart(itit61::kDialect) { voice_record_ = "voice_rec"; }

  // The start's constants, a male voice, the Italian variant, and the
  // segment in hand phone k of the line.
  void prepare(const std::string& line) {
    lay_line(line);
    run("set_global_constants");
    voice("vocal_tract", 0);
    voice("breathi", 0);
    set_global("synth_mode", global("MODE_5"));
    open_tracks();
  }
  void segment(int k) {
    set_ptr("seg_start_ptr", marks_[k]);
    set_ptr("seg_end_ptr", marks_[k + 1]);
    rvm::set_int(in_, handle("seg_start_time"), 100 * k * 10000);
    rvm::set_int(in_, handle("seg_end_time"), 100 * (k + 1) * 10000);
    rvm::set_int(in_, handle("seg_dur"), 100 * 10000);
  }
  Targets targets() const {
    Targets out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = global(kTargets[i]);
    return out;
  }
  // What the reset and the hook alone leave on the segment in hand.
  Targets by_hook(const char* hook) {
    run("set_seg_default_acoustic_vals");
    run_quietly(hook);
    return targets();
  }
};

// The three places of a segment are three values, the ones the segment
// step compares (a place left without its value reads as "before the
// nucleus", and every consonant before a vowel then took the vowel rules).
// The walk over l a y t with the nucleus a y: the l before it and the t
// after it take the consonant rules, both phones of the nucleus the
// vowel rules, each after the reset; the place moves into the nucleus at
// its first phone and out of it after its last, and each segment's end is
// kept as the previous segment's end.
TEST_F(AcousticPass, EachPhoneTakesTheRulesOfItsPlace) {
  prepare("*l a'1 y'0 t");
  EXPECT_EQ((std::array<int16_t, 3>{global("NUC_PRE"), global("NUC_IN"), global("NUC_POST")}),
            (std::array<int16_t, 3>{0, 1, 2}));
  set_ptr("nuc_start_ptr", marks_[1]);
  set_ptr("nuc_end_ptr", marks_[3]);
  set_global("seg_state", global("NUC_PRE"));
  const struct {
    const char* hook;
    const char* place_after;
  } steps[] = {{"con_vals", "NUC_PRE"}, {"nucleus_vals", "NUC_IN"}, {"nucleus_vals", "NUC_POST"}, {"con_vals", "NUC_POST"}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    segment(k);
    for (const char* t : kTargets) set_global(t, 123);
    EXPECT_EQ(run_quietly("assign_acoustic_vals"), 0);
    const Targets got = targets();
    EXPECT_EQ(global("seg_state"), global(steps[k].place_after));
    EXPECT_EQ(ptr("prev_seg_right_ptr"), marks_[k + 1]);
    // The same targets as the reset and the hook of its place give, not
    // those of the other hook.
    EXPECT_EQ(got, by_hook(steps[k].hook));
    EXPECT_NE(got, by_hook(k == 1 || k == 2 ? "con_vals" : "nucleus_vals"));
  }
}

// The synthesizer's settings of the voice: the size filter's mode is its
// second value for a female tract and its first for any other (the two
// values are the start's constants 0 and 1, so a male voice never takes
// the small size's narrower loci).
TEST_F(AcousticPass, TheSizeFiltersModeFollowsTheTract) {
  prepare("*a'1 #");
  EXPECT_EQ((std::array<int16_t, 2>{global("size_mode_0"), global("size_mode_1")}), (std::array<int16_t, 2>{0, 1}));
  voice_record_ = "voice_klatt";
  voice("sr", 11025);
  voice("hed_size", 50);
  for (const int16_t tract : {1, 0, 2}) {
    voice("vocal_tract", tract);
    EXPECT_EQ(run("set_klattparms"), 0);
    EXPECT_EQ(global("size_filter_mode"), global(tract == 1 ? "size_mode_1" : "size_mode_0")) << tract;
  }
}

// A pause at the input's end holds every track at its silence value over
// the pause: a neutral tract (F1 500 Hz, F5 4500 Hz, bandwidths 100 Hz,
// the nasal pole and zero at 270 Hz, the tracking pair at 500 Hz) with no
// source (voicing and frication 0, the open quotient 50).
TEST_F(AcousticPass, APauseIsSilentOnEveryTrack) {
  prepare("*a'1 #");
  EXPECT_EQ(run_silence(1, 2, 1000, 1100), 0);
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const std::pair<int, int32_t> expected[] = {
      {rvm_tracks::F0, 1000}, {rvm_tracks::F1, 500}, {rvm_tracks::F5, 4500}, {rvm_tracks::B3, 100},
      {rvm_tracks::FNZ, 270}, {rvm_tracks::FTP, 500}, {rvm_tracks::OQ, 50},  {rvm_tracks::AV, 0},
      {rvm_tracks::AF, 0},    {rvm_tracks::AB, 0}};
  for (const auto& [t, v] : expected) {
    SCOPED_TRACE(stream_names[t]);
    EXPECT_EQ(track_points(t), (Points{{1000, v}, {1100, v}}));
  }
  EXPECT_EQ(word("breakpoints_dropped"), 0);
}

// A vowel whose rules set no open quotient of its own keeps the reset's
// -1, which means the voice's own: the open-quotient track takes the
// word's value (a -1 there made every voiced frame one the synthesizer
// refuses, and nothing was spoken).
TEST_F(AcousticPass, AVowelWithoutAnOpenQuotientOfItsOwnTakesTheVoices) {
  prepare("*a'1 #");
  set_ptr("nuc_start_ptr", marks_[0]);
  set_ptr("nuc_end_ptr", marks_[1]);
  set_global("seg_state", global("NUC_PRE"));
  segment(0);
  set_global("AV_word_default", 61);
  EXPECT_EQ(run_quietly("assign_acoustic_vals"), 0);
  std::vector<int32_t> values;
  int32_t time = 0, value = 0;
  while (arrayStreamNextVal(in_, rvm_tracks::OQ, &time, &value) == 1) values.push_back(value);
  ASSERT_FALSE(values.empty());
  for (const int32_t v : values) EXPECT_EQ(v, 61);
}

// The reset gives the segment the duration of its span: the walk leaves
// the cell, which the duration stage shares, and a stop's burst was
// placed from the last consonant's duration there.
TEST_F(AcousticPass, TheResetTakesTheSegmentsDurationFromItsSpan) {
  prepare("a *b i");
  segment(1);
  rvm::set_int(in_, handle("seg_dur"), 50 * 10000);
  run("set_seg_default_acoustic_vals");
  EXPECT_EQ(word("seg_dur"), 100 * 10000);
}

// The release after a voiced segment, through the Italian program's own
// names for the segment's end and the end of the stretch after it. A
// nasal before a word's last vowel and a pause releases for half that
// stretch when it lasts 30 ms or less and for 30 ms when it is longer; a
// d after l sets only the release's aspiration and no release time, so
// its release (no voicing) runs over the whole stretch after it.
TEST_F(AcousticPass, AReleaseRunsHalfTheStretchAfterItOrItsWhole) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const struct {
    const char* line;
    const char* rule;
    int stretch_ms;
    int32_t release_end_ms;
    int32_t av, ah;
  } cases[] = {{"a *n a #", "ital_ph_n", 30, 215, 45, 45},
               {"a *n a #", "ital_ph_n", 31, 230, 45, 45},
               {"l *d o #", "ital_ph_d", 40, 240, 0, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.stretch_ms));
    TearDown();
    SetUp();
    prepare(c.line);
    segment(1);
    rvm::set_int(in_, handle("next_seg_end_time"), (200 + c.stretch_ms) * 10000);
    run("set_seg_default_acoustic_vals");
    run_quietly(c.rule);
    EXPECT_EQ(global("release_AV"), c.av);
    EXPECT_EQ(global("release_AH"), c.ah);
    EXPECT_EQ(run_quietly("do_release"), 0);
    EXPECT_EQ(track_points(rvm_tracks::AV), (Points{{200, c.av}, {c.release_end_ms, c.av}}));
    EXPECT_EQ(track_points(rvm_tracks::AH), (Points{{200, c.ah}, {c.release_end_ms, c.ah}}));
  }
}

using Italian = program_test::Of<0x50000>;

class ItalianSentence : public program_test::ProgramOf<Italian> {};

// A nucleus lays its tilt from 1 ms after its acoustic start, which is
// where the consonant before it ends. The release after that consonant
// wrote the word's tilt over the whole next stretch first, so the
// nucleus's first tilt point came earlier than the track's last and was
// lost, at every vowel after a consonant. The release leaves the tilt to
// the segments now: a sentence loses no tilt point.
TEST_F(ItalianSentence, ANucleusAfterAConsonantKeepsItsTiltOnset) {
  const std::string said = speak_sentence("La casa \xe8 molto bella e il giardino \xe8 grande.");
  EXPECT_EQ(rvmErrorThrown(in_), 0) << said;
  EXPECT_EQ(said.find("a breakpoint of TL"), std::string::npos) << said;
}

// A stop placed its burst from the segment's duration the duration stage
// had left (the last consonant's): the b of un bicchiere (15 ms, taken
// as 50) put it past its end, the second k of bicchiere (70 ms, taken as
// 5) before its start, and the writes on both sides of it were lost on
// every source track.
TEST_F(ItalianSentence, AStopsBurstLiesInsideItsSegment) {
  const std::string said = speak_sentence("Ogni mattina bevo un bicchiere di latte caldo.");
  EXPECT_EQ(rvmErrorThrown(in_), 0) << said;
  for (const char* track : {"TL", "OQ", "DI", "A1F", "AB"})
    EXPECT_EQ(said.find(std::string("a breakpoint of ") + track + " at"), std::string::npos) << track << "\n" << said;
}

}  // namespace
}  // namespace acoustic_pass_test
