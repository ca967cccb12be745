// The Brazilian Portuguese acoustic pass on a line of phones (the French
// programs' segment chart, laid on the Portuguese program): the segment
// reset every phone starts from, the silence a pause holds on every track,
// and the count of track points a track refuses, kept per utterance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace acoustic_pass_test {
namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;
constexpr int32_t kRealOne = 10000;

class AcousticPass : public frfr61_test::SegmentChart {
 protected:
  AcousticPass() : SegmentChart(ptbr::kDialect) { voice_record_ = "voice_rec"; }

  void prepare(const std::string& line) {
    lay_line(line);
    run("set_global_constants");
    voice("vocal_tract", 0);
    voice("breathi", 0);
    open_tracks();
  }
};

// Every target a phone's rules may leave set is back at its start before
// the next phone: the formants unset (-1) but F4 and F5, which start at
// the voice's, the bandwidths the voice's, the nasal pole and zero at
// 200 Hz, every amplitude and release value 0, the nucleus voicing unset,
// the inserted flags cleared; the segment's duration is its span (the
// pass's walk leaves it to the reset: a stop's burst is placed from it).
TEST_F(AcousticPass, TheSegmentResetRestoresEveryTarget) {
  prepare("*a'1 #");
  const struct {
    const char* name;
    int16_t voice;
  } defaults[] = {{"voice_f4", 3300}, {"voice_f5", 4400}, {"voice_b1", 60},
                  {"voice_b2", 90},   {"voice_b3", 150},  {"voice_b4", 250}, {"voice_b5", 300}};
  for (const auto& d : defaults) set_global(d.name, d.voice);
  const char* const zeroed[] = {"av_target",  "ah_target",  "af_target",   "a2f_target", "a3f_target",
                                "a4f_target", "a5f_target", "a6f_target",  "ab_target",  "voicebar_amp",
                                "burst_af",   "burst_a2f",  "burst_a3f",   "burst_a4f",  "burst_a5f",
                                "burst_a6f",  "burst_ab",   "release_ah",  "release_av", "devoice_after_change",
                                "av_inserted", "ah_inserted", "fric_inserted", "tilt_inserted"};
  const char* const unset[] = {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right", "f4_right",
                               "f5_right", "nuc_av"};
  for (const char* n : zeroed) set_global(n, 77);
  for (const char* n : unset) set_global(n, 77);
  for (const char* n : {"f4_left", "f5_left", "b1_target", "b2_target", "b3_target", "b4_target", "b5_target",
                        "fnp_target", "fnz_target"})
    set_global(n, 77);
  rvm::set_int(in_, handle("release_time"), 55 * kRealOne);
  rvm::set_int(in_, handle("seg_start_time"), 40 * kRealOne);
  rvm::set_int(in_, handle("seg_end_time"), 100 * kRealOne);
  rvm::set_int(in_, handle("seg_dur"), 400 * kRealOne);
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  EXPECT_EQ(word("release_time"), 0);
  EXPECT_EQ(word("seg_dur"), 60 * kRealOne);
  for (const char* n : zeroed) EXPECT_EQ(global(n), 0) << n;
  for (const char* n : unset) EXPECT_EQ(global(n), -1) << n;
  EXPECT_EQ(globals({"f4_left", "f5_left", "b1_target", "b2_target", "b3_target", "b4_target", "b5_target",
                     "fnp_target", "fnz_target"}),
            (std::vector<int16_t>{3300, 4400, 60, 90, 150, 250, 300, 200, 200}));
}

// A pause at the input's end holds every track at its silence value over
// the pause: a neutral tract with no source (voicing, aspiration and
// frication 0).
TEST_F(AcousticPass, APauseIsSilentOnEveryTrack) {
  prepare("*a'1 #");
  EXPECT_EQ(run_silence(1, 2, 1000, 1100), 0);
  const std::pair<int, int32_t> expected[] = {
      {rvm_tracks::F0, 1000}, {rvm_tracks::F1, 500}, {rvm_tracks::F5, 4500}, {rvm_tracks::B3, 100},
      {rvm_tracks::FNZ, 270}, {rvm_tracks::OQ, 50},  {rvm_tracks::AV, 0},    {rvm_tracks::AH, 0},
      {rvm_tracks::AF, 0},    {rvm_tracks::AB, 0}};
  for (const auto& [t, v] : expected) EXPECT_EQ(track_points(t), (Points{{1000, v}, {1100, v}})) << stream_names[t];
  EXPECT_EQ(word("breakpoints_dropped"), 0);
}

// A voicing point earlier than the AV track's last is lost while the
// writer answers success: it is counted and said on the log, and the
// count starts again with the next utterance.
TEST_F(AcousticPass, ALostVoicingPointIsCountedPerUtterance) {
  prepare("*a'1 #");
  set_global("av_array", rvm_tracks::AV);
  const auto voicing = [&](int16_t db, int start_ms, int end_ms) {
    unsigned char* cells = static_cast<unsigned char*>(pvv_arena_calloc(5, 8));
    rvm::set_var_type(cells, rvm::kTypeShort);
    rvm::set_var_short(cells, db);
    for (int i = 1; i < 3; ++i) rvm::set_var_type(cells + 8 * i, rvm::kTypeReal);
    for (int i = 3; i < 5; ++i) rvm::set_var_type(cells + 8 * i, rvm::kTypePointer);
    pvv::store<int32_t>(cells + 8, 4, start_ms * kRealOne);
    pvv::store<int32_t>(cells + 16, 4, end_ms * kRealOne);
    pvv::store<uint32_t>(cells + 24, 4, marks_[0]);
    pvv::store<uint32_t>(cells + 32, 4, marks_[1]);
    const uint32_t at = pvv::ref(cells);
    log();
    const int32_t answer = run("doAV", at, at + 8, at + 16, at + 24, at + 32);
    const std::string said = log();
    pvv_arena_free(cells);
    EXPECT_EQ(answer, 0);
    return said;
  };
  voicing(50, 100, 200);
  EXPECT_EQ(word("breakpoints_dropped"), 0);
  const std::string said = voicing(40, 50, 60);
  EXPECT_EQ(word("breakpoints_dropped"), 1);
  EXPECT_EQ(said, "ptbr: a breakpoint of AV at 50 ms was lost: earlier than the track's last (1 dropped)\n");
  EXPECT_EQ(track_points(rvm_tracks::AV), (Points{{100, 50}, {200, 50}}));
  ASSERT_EQ(run("init_por_vars"), 0);
  EXPECT_EQ(word("breakpoints_dropped"), 0);
}

// The rules number the five parallel amplitudes 2 to 6 and the tracks
// count them 1 to 5: a sibilant's noise lands in order, its sixth (the
// s's main noise) on the fifth track, none of it lost or one formant off.
TEST_F(AcousticPass, TheParallelAmplitudesLandOnTheTracksInOrder) {
  prepare("*s #");
  const struct {
    const char* cell;
    const char* track;
    int id;
  } parallel[] = {{"a2f_target", "a1f_track", rvm_tracks::A1F}, {"a3f_target", "a2f_track", rvm_tracks::A2F},
                  {"a4f_target", "a3f_track", rvm_tracks::A3F}, {"a5f_target", "a4f_track", rvm_tracks::A4F},
                  {"a6f_target", "a5f_track", rvm_tracks::A5F}, {"ab_target", "ab_track", rvm_tracks::AB}};
  int16_t db = 10;
  for (const auto& p : parallel) {
    set_global(p.track, static_cast<int16_t>(p.id));
    set_global(p.cell, db);
    db = static_cast<int16_t>(db + 10);
  }
  set_global("af_track", rvm_tracks::AF);
  set_global("af_target", 60);
  rvm::set_int(in_, handle("seg_start_time"), 100 * kRealOne);
  rvm::set_int(in_, handle("seg_end_time"), 200 * kRealOne);
  rvm::set_int(in_, handle("seg_duration"), 100 * kRealOne);
  set_ptr("seg_left_ptr", marks_[0]);
  set_ptr("seg_right_ptr", marks_[1]);
  ASSERT_EQ(run("modulate_noise"), 0);
  db = 10;
  for (const auto& p : parallel) {
    EXPECT_EQ(track_points(p.id), (Points{{100, db}, {200, db}})) << p.cell;
    db = static_cast<int16_t>(db + 10);
  }
}

}  // namespace
}  // namespace acoustic_pass_test
