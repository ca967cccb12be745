// The Finnish speech stage's frame: the shared speech, duration,
// transition, pause, intonation and acoustic-pass drivers bound into the
// program run a Finnish sentence through their steps and reach the Finnish
// hooks; a pause's silence; the track points and F0 targets a track
// refuses are counted per utterance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_speech_test {
namespace {

using Finnish = program_test::Of<0x90000>;

class FinnishSpeech : public program_test::ProgramOf<Finnish> {};

// Every driver step the speech stage takes runs as a bound body: the
// phrase-level step, the word, syllable and phrase set-up, the durations'
// and the intonation's drivers. What stops the sentence is a Finnish rule
// still to be written, reached through its hook, never a driver.
TEST_F(FinnishSpeech, TheSharedStepsRunUpToTheFinnishRules) {
  const std::string said = speak_sentence("Tuuli tuli.");
  EXPECT_EQ(rvmErrorThrown(in_), 0) << said;
  // The drivers and the shared steps they call are built.
  for (const char* driver :
       {"phrase_level_rules", "breakup_spr_phones", "copy_stress_to_phones", "run_speech_module", "init_word_vars",
        "init_phrase_vars", "init_phr_feature_vars", "set_syll_stream_word_ptrs", "count_sylls",
        "find_most_stressed_syll", "init_syll_vars", "generate_durations", "insert_transitions", "insert_pause_durs",
        "find_acoustic_nuc", "assign_phone_durs", "set_syll_offset_vals", "insert_dur", "generate_intonation",
        "init_word_inton_vars", "init_phrase_inton_vars", "estimate_nsylls", "init_nuclwrd_vars", "init_voice_vars",
        "init_syll_inton_vars", "is_target_syll", "nucl_f0", "realize_prenucl_tone", "insert_target_t3",
        "insert_phrase_final_tones", "insert_preset_phrase_tone", "insert_f0", "generate_acoustic_vals",
        "set_klattparms", "set_word_default_acoustic_vals", "init_syll_acoustic_vars", "insert_syll_level_vals",
        "set_phone_offset_vals", "assign_acoustic_vals", "synthesizeRange", "handle_pause",
        "define_all_params_for_silence"}) {
    EXPECT_EQ(said.find(std::string("the rule ") + driver + " is not built"), std::string::npos) << driver;
  }
  // Each step reached the Finnish hooks it calls: the h rule from the
  // phrase-level step, the transition, nucleus and duration hooks from the
  // durations' driver, the phrase-initial tone from the intonation's, the
  // segment reset and the consonants' hook from the acoustic pass.
  for (const char* hook : {"mark_h", "get_trans_dur", "find_nucleus", "assign_cons_durs", "assign_nuc_durs",
                           "phr_initial_F0", "set_seg_default_acoustic_vals", "con_vals"}) {
    if (rules_not_built({hook}).empty()) continue;  // built since: its driver reached it all the same
    EXPECT_NE(said.find(std::string("the rule ") + hook + " is not built yet"), std::string::npos) << hook << "\n"
                                                                                                 << said;
  }
  // The transition walk gave every phone of the words a transition after
  // it on the time stream, and the pause its own segment.
  const std::size_t phones = chart_tokens("phone").size();
  EXPECT_EQ(phones, 9u) << phone_text();
  EXPECT_GE(chart_tokens("Ms").size(), phones);
}

// The set-up the drivers keep, read by the Finnish rules' names after the
// sentence's last syllable: the phrase's type, the word's syllable count
// and flags, the syllable's number, stress and place in its phrase (the
// last 1).
TEST_F(FinnishSpeech, TheSetUpIsReadByTheFinnishNames) {
  const struct {
    const char* text;
    const char* type;  // the shared table's sentence type
    int16_t nsylls;
  } sentences[] = {{"Tuuli tuli.", "stype_statement", 2}, {"Tuliko se?", "stype_question", 1},
                   {"Hei, Tuuli!", "stype_exclamation", 2}};
  for (const auto& c : sentences) {
    TearDown();
    SetUp();
    speak_sentence(c.text);
    EXPECT_EQ(global("sentence_type"), global(c.type)) << c.text;
    EXPECT_EQ(global("word_nsylls"), c.nsylls) << c.text;
    EXPECT_EQ(global("syll_index"), c.nsylls) << c.text;
    EXPECT_EQ(global("syll_word_final"), global("flag_true")) << c.text;
    EXPECT_EQ(global("word_phrase_final"), global("flag_true")) << c.text;
    EXPECT_EQ(global("syll_phrase_pos"), global("pos_phrase_final")) << c.text;
    EXPECT_EQ(global("syll_pos"), 1) << c.text;
    EXPECT_EQ(global("word_before_marked_phone"), global("flag_true")) << c.text << ": the pause follows";
    EXPECT_EQ(ptr("syll_word_end"), ptr("word_end")) << c.text;
  }
}

// ---- The acoustic pass ------------------------------------------------------

using Points = std::vector<std::pair<int32_t, int32_t>>;
constexpr int32_t kRealOne = 10000;

// A line of phones laid on the Finnish program (the French programs'
// segment chart), with the voice's tract and breathiness and the tracks
// open.
class FinnishAcoustic : public frfr61_test::SegmentChart {
 protected:
  FinnishAcoustic() : SegmentChart(Finnish::kDialect) { voice_record_ = "voice_rec"; }

  void prepare(const std::string& line) {
    lay_line(line);
    run("set_global_constants");
    voice("vocal_tract", 0);
    voice("breathi", 0);
    open_tracks();
  }
  // Cells of the test: kinds in order, then their values (ms for reals,
  // marks for pointers); freed with the test's arena block.
  uint32_t cells(std::initializer_list<std::pair<int32_t, int32_t>> vars) {
    auto* at = static_cast<unsigned char*>(pvv_arena_calloc(vars.size(), 8));
    blocks_.push_back(at);
    std::size_t i = 0;
    for (const auto& [kind, v] : vars) {
      rvm::set_var_type(at + 8 * i, kind);
      if (kind == rvm::kTypeShort)
        rvm::set_var_short(at + 8 * i, static_cast<int16_t>(v));
      else
        pvv::store<int32_t>(at + 8 * i, 4, kind == rvm::kTypeReal ? v * kRealOne : v);
      ++i;
    }
    return pvv::ref(at);
  }
  void TearDown() override {
    for (unsigned char* b : blocks_) pvv_arena_free(b);
    SegmentChart::TearDown();
  }
  std::vector<unsigned char*> blocks_;
};

// A pause at the input's end holds every track at its silence value over
// the pause: a neutral tract with no source.
TEST_F(FinnishAcoustic, APauseIsSilentOnEveryTrack) {
  prepare("*a #");
  EXPECT_EQ(run_silence(1, 2, 1000, 1100), 0);
  const std::pair<int, int32_t> expected[] = {
      {rvm_tracks::F0, 1000}, {rvm_tracks::F1, 500}, {rvm_tracks::F5, 4500}, {rvm_tracks::B3, 100},
      {rvm_tracks::FNZ, 270}, {rvm_tracks::OQ, 50},  {rvm_tracks::AV, 0},    {rvm_tracks::AH, 0},
      {rvm_tracks::AF, 0},    {rvm_tracks::AB, 0}};
  for (const auto& [t, v] : expected) EXPECT_EQ(track_points(t), (Points{{1000, v}, {1100, v}})) << t;
  EXPECT_EQ(word("breakpoints_dropped"), 0);
}

// A point earlier than its track's last is lost while the writer answers
// success, as the value rules expect: both writers the Finnish rules put
// their sources through (the voicing's and the other tracks') count it
// and say it on the log, and the count starts again with the next
// utterance.
TEST_F(FinnishAcoustic, ALostTrackPointIsCountedPerUtterance) {
  prepare("*a #");
  const int32_t a = static_cast<int32_t>(marks_[0]), b = static_cast<int32_t>(marks_[1]);
  const struct {
    const char* writer;
    int track;
    std::string said;
  } writers[] = {{"doAV", rvm_tracks::AV, "fifi: a breakpoint of AV at 50 ms was lost"},
                 {"addStreamArraySsVal", rvm_tracks::AH, "fifi: a breakpoint of AH at 50 ms was lost"}};
  for (const auto& w : writers) {
    set_global("av_array", rvm_tracks::AV);
    auto put = [&](int16_t db, int start_ms, int end_ms) {
      uint32_t at = 0;
      int32_t answer = 0;
      log();
      if (std::string(w.writer) == "doAV") {
        at = cells({{rvm::kTypeShort, db}, {rvm::kTypeReal, start_ms}, {rvm::kTypeReal, end_ms},
                    {rvm::kTypePointer, a}, {rvm::kTypePointer, b}});
        answer = run("doAV", at, at + 8, at + 16, at + 24, at + 32);
      } else {
        at = cells({{rvm::kTypeInt, w.track}, {rvm::kTypeInt, db}, {rvm::kTypeReal, start_ms},
                    {rvm::kTypeReal, end_ms}});
        answer = run("addStreamArraySsVal", at, at + 8, at + 16, at + 24);
      }
      EXPECT_EQ(answer, 0) << w.writer;
      return log();
    };
    put(50, 100, 200);
    EXPECT_EQ(word("breakpoints_dropped"), 0) << w.writer;
    const std::string said = put(40, 50, 60);
    EXPECT_EQ(word("breakpoints_dropped"), 1) << w.writer;
    EXPECT_EQ(said.rfind(w.said, 0), 0u) << said;
    EXPECT_EQ(track_points(w.track), (Points{{100, 50}, {200, 50}})) << w.writer;
    ASSERT_EQ(run("init_fin_vars"), 0);
    EXPECT_EQ(word("breakpoints_dropped"), 0) << w.writer;
  }
}

// A duration the time stream does not take is lost while its callers go
// on: the Finnish program counts it per utterance and says it on the log;
// one the stream takes is an Ms segment of its whole milliseconds.
TEST_F(FinnishAcoustic, ALostDurationIsCountedPerUtterance) {
  prepare("*a t a #");
  const int32_t kind = global("dur_kind_segment");
  auto dur = [&](int ms, uint32_t from, uint32_t to) {
    const uint32_t at = cells({{rvm::kTypeReal, ms}, {rvm::kTypePointer, static_cast<int32_t>(from)},
                               {rvm::kTypePointer, static_cast<int32_t>(to)}, {rvm::kTypeInt, kind}});
    log();
    run_quietly("insert_dur", at, at + 8, at + 16, at + 24);
    return log();
  };
  EXPECT_EQ(dur(50, marks_[0], marks_[1]), "");
  EXPECT_EQ(word("durations_dropped"), 0);
  EXPECT_EQ(chart_tokens("Ms").size(), 1u);
  const std::string said = dur(50, 0, marks_[2]);
  EXPECT_EQ(word("durations_dropped"), 1);
  EXPECT_EQ(said, "fifi: a duration of 50 ms was lost: a bound of its span is unset (1 dropped)\n");
  EXPECT_EQ(chart_tokens("Ms").size(), 1u);
  ASSERT_EQ(run("init_fin_vars"), 0);
  EXPECT_EQ(word("durations_dropped"), 0);
}

// An F0 target whose time is not after the last target's is dropped while
// insert_f0 answers success; the Finnish program counts it per utterance
// and says it on the log, and a target after the last is placed on the F0
// track.
TEST_F(FinnishAcoustic, AnF0TargetThatComesTooLateIsCountedPerUtterance) {
  prepare("*a t a #");
  if (const std::string missing = rules_not_built({"set_f0_range_ptrs"}); !missing.empty()) {
    GTEST_SKIP() << "waits for " << missing;
  }
  set_ptr("syll_start_ptr", marks_[0]);
  set_ptr("syll_end_ptr", marks_[3]);
  rvm::set_int(in_, handle("syll_start"), 100 * kRealOne);
  rvm::set_int(in_, handle("f0_base"), 120 * kRealOne);
  rvm::set_int(in_, handle("f0_wind"), 0);
  set_global("syll_num_in_phrase", 1);
  set_global("f0_array", rvm_tracks::F0);
  auto target = [&](int32_t last_ms) {
    rvm::set_int(in_, handle("last_f0_time"), last_ms * kRealOne);
    const uint32_t at = cells({{rvm::kTypePointer, static_cast<int32_t>(marks_[1])}, {rvm::kTypeShort, 50},
                               {rvm::kTypeShort, 50}});
    log();
    EXPECT_EQ(run_quietly("insert_f0", at, at + 8, at + 16), 0);
    return log();
  };
  const std::string said = target(500);
  EXPECT_EQ(word("f0_targets_dropped"), 1);
  EXPECT_NE(said.find("F0 target at 100 ms dropped: not after the last at 500 ms (1 dropped)"), std::string::npos)
      << said;
  EXPECT_TRUE(track_points(rvm_tracks::F0).empty());
  target(0);
  EXPECT_EQ(word("f0_targets_dropped"), 1);
  EXPECT_EQ(track_points(rvm_tracks::F0), (Points{{100, 120}}));
  ASSERT_EQ(run("init_fin_vars"), 0);
  EXPECT_EQ(word("f0_targets_dropped"), 0);
}

}  // namespace
}  // namespace fifi_speech_test
