// The acoustic stage's voice settings, segment reset, parameter tracks, the
// hand-off to synthesis and the driver, on phone charts and voices the
// tests set up.
#include <cstring>
#include <map>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "tests/Engine/Languages/enus61/acoustic/phone_chart_fixture.h"

namespace {

using namespace enus61_acoustic_test;

using Frame = std::array<int32_t, 62>;
std::vector<Frame>* g_frames = nullptr;

int32_t take_frame(void*, const int32_t* frame, int32_t) {
  Frame f;
  std::memcpy(f.data(), frame, sizeof f);
  if (g_frames != nullptr) g_frames->push_back(f);
  return 1;
}

// Frame channels the tests read.
constexpr int kAv = 2, kF1 = 9, kB1 = 10, kF2 = 13;

class Stage : public PhoneChart {
 protected:
  void SetUp() override {
    PhoneChart::SetUp();
    ASSERT_EQ(initStreamArrays(in_), 1);
    // The track numbers and the syllable positions are program constants.
    ASSERT_EQ(run("set_global_constants"), 0);
    g_frames = &frames_;
  }
  void TearDown() override {
    g_frames = nullptr;
    PhoneChart::TearDown();
  }

  // A voice: rate, tract, head size, gain, breathiness.
  void voice(int16_t sr, int16_t tract, int16_t head, int16_t gain = 100, int16_t breathi = 0) {
    set_voice("sr", sr);
    set_voice("vocal_tract", tract);
    set_voice("hed_size", head);
    set_voice("gain_fac", gain);
    set_voice("breathi", breathi);
  }
  int32_t voice_field(const char* field) {
    void* cell = rvm::global_value(in_, handle("klatt_settings"));
    rvm::set_var_selector(cell, static_cast<int16_t>(rvm::field_number(enus61::manifest(), "klatt", field)));
    rvm_value_ref ref{};
    vinitloc_new(&ref, cell);
    rvm::set_var_selector(cell, rvm::kNoSelector);
    return rvm::read_scalar(ref.data, ref.type);
  }
  int32_t get_word(const char* name) { return rvm::get_int(in_, handle(name)); }
  void set_raw(const char* name, int32_t word) { rvm::set_int(in_, handle(name), word); }



  // Durations on the Ms stream, one per phone of the chart, from edge to
  // edge.
  void durations(std::initializer_list<int16_t> ms) {
    int i = 0;
    for (int16_t d : ms) {
      load(marks_[i], marks_[i + 1]);
      ASSERT_EQ(insert_2pt_i(in_, stream("Ms"), 1, reinterpret_cast<const uint8_t*>(&d), 0), 0);
      ++i;
    }
  }

  void hook_frames() {
    rvm_synth* s = rvm_synth_layer::synth_of(in_);
    s->frame_hook = take_frame;
    s->hook_context = this;
  }

  std::vector<Frame> frames_;
};

// ---------------------------------------------------------------------------
// Voice settings.

TEST_F(Stage, VoiceSettingsFollowRateTractAndHeadSize) {
  struct Case {
    int16_t sr, tract, head, gain, breathi;
    int16_t formants, small_head;
    int32_t gain_x10000;  // overall gain
    int16_t b1, breath_factor, offset, head_after;
  };
  const Case cases[] = {
      // 8000 Hz: one cascade formant less, at least three.
      {8000, 0, 50, 100, 0, 4, 0, 40000, 120, 0, 100, 50},
      {8000, 0, 30, 100, 0, 3, 0, 70000, 120, 0, 110, 30},
      {8000, 1, 50, 100, 0, 4, 0, 30000, 300, 0, 100, 50},
      {8000, 1, 40, 100, 0, 3, 0, 70000, 300, 0, 105, 40},
      {16000, 0, 50, 100, 0, 7, 0, 40000, 120, 0, 100, 50},
      // A small female head: gain 5.0, B1 200, breathiness raised by 18.
      {22050, 1, 29, 100, 50, 4, 1, 50000, 200, 36, 110, 29},
      {22050, 1, 30, 100, 50, 4, 0, 30000, 300, 18, 110, 30},
      // Head sizes are clamped.
      {22050, 0, 130, 100, 0, 5, 0, 40000, 120, 0, 75, 100},
      {22050, 0, -5, 100, 0, 4, 0, 40000, 120, 0, 125, 0},
      // A quarter dB per percent of gain.
      {22050, 0, 50, 80, 0, 5, 0, -10000, 120, 0, 100, 50},
      {22050, 0, 50, 101, 20, 5, 0, 42500, 120, 7, 100, 50},
  };
  for (const Case& c : cases) {
    voice(c.sr, c.tract, c.head, c.gain, c.breathi);
    ASSERT_EQ(run("set_klattparms"), 0);
    ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
    const std::string what = "sr " + std::to_string(c.sr) + " tract " + std::to_string(c.tract) + " head " +
                             std::to_string(c.head) + " gain " + std::to_string(c.gain);
    EXPECT_EQ(get_short("num_formants"), c.formants) << what;
    EXPECT_EQ(get_short("small_female_head"), c.small_head) << what;
    EXPECT_EQ(get_short("female_voice"), c.tract == 1 ? 1 : 0) << what;
    EXPECT_EQ(get_word("overall_gain"), c.gain_x10000) << what;
    EXPECT_EQ(get_short("B1_word_default"), c.b1) << what;
    EXPECT_EQ(get_short("breath_factor"), c.breath_factor) << what;
    EXPECT_EQ(get_short("size_filter_offset"), c.offset) << what;
    EXPECT_EQ(voice_field("hed_size"), c.head_after) << what;
    EXPECT_EQ(get_short("sample_rate"), c.sr) << what;
  }
}

TEST_F(Stage, VoiceLevelsAndOverridesByTract) {
  // A male voice: the word defaults and the overrides of the plain case.
  voice(22050, 0, 50, 100, 40);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  EXPECT_EQ(get_short("AV_word_default"), 73);  // 56 + 0.43 x 40
  EXPECT_EQ(get_short("breath_factor"), 14);
  EXPECT_EQ(get_short("breath_level"), 42);
  EXPECT_EQ(get_word("b3f_setting"), 350 * 10000);
  EXPECT_EQ(get_word("b4f_setting"), 500 * 10000);
  EXPECT_EQ(get_word("b5f_setting"), 500 * 10000);
  EXPECT_EQ(get_word("btz_setting"), 90 * 10000);
  EXPECT_EQ(get_word("source_level_a"), 6 * 10000);
  EXPECT_EQ(get_word("source_level_b"), 0);
  EXPECT_EQ(get_word("source_level_c"), -5 * 10000);
  for (auto [name, v] : {std::pair{"B2_word_default", 100}, {"B3_word_default", 150}, {"B4_word_default", 330},
                         {"B5_word_default", 260}, {"F4_word_default", 3600}, {"F5_word_default", 3900}})
    EXPECT_EQ(get_short(name), v) << name;
  // A three-formant voice keeps b5f from before; a female one at 8000 Hz
  // has her levels at 0.8.
  voice(8000, 1, 40, 100, 50);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  EXPECT_EQ(get_word("df1_setting"), 100 * 10000);
  EXPECT_EQ(get_word("btz_setting"), 15 * 10000);
  EXPECT_EQ(get_word("b5f_setting"), 500 * 10000);
  EXPECT_EQ(get_word("source_level_b"), -7 * 10000);
  EXPECT_EQ(get_word("source_level_c"), -3 * 10000);
  EXPECT_EQ(get_short("AV_word_default"), 70);
  EXPECT_EQ(get_short("breath_factor"), 14);  // 18 x 0.8
  EXPECT_EQ(get_short("breath_level"), 20);   // 25 x 0.8
  // A whispered female voice.
  voice(22050, 1, 50, 100, 100);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  EXPECT_EQ(get_short("B1_word_default"), 350);
  EXPECT_EQ(get_short("B4_word_default"), 1000);
}

// A small female head or a three-formant voice keeps the fifth parallel
// bandwidth of the voice before it; as the first voice it has none to
// keep and takes the synthesizer's default, 800 Hz: 0 rang as a pure tone
// through the child's fricatives at 22050 Hz and above.
TEST_F(Stage, AFirstVoiceWithNoFifthBandwidthToKeepTakesTheDefault) {
  for (auto [sr, head] : {std::pair{22050, 22}, {8000, 40}}) {
    SCOPED_TRACE(std::to_string(sr) + " Hz, head " + std::to_string(head));
    set_raw("b5f_setting", 0);
    voice(static_cast<int16_t>(sr), 1, static_cast<int16_t>(head), 100, 0);
    ASSERT_EQ(run("set_klattparms"), 0);
    EXPECT_EQ(get_word("b5f_setting"), 800 * 10000);
    // After an adult voice, its bandwidth is kept.
    voice(22050, 1, 50, 100, 0);
    ASSERT_EQ(run("set_klattparms"), 0);
    voice(static_cast<int16_t>(sr), 1, static_cast<int16_t>(head), 100, 0);
    ASSERT_EQ(run("set_klattparms"), 0);
    EXPECT_EQ(get_word("b5f_setting"), 500 * 10000);
  }
}

TEST_F(Stage, AnotherTractKeepsThePreviousVoicesDefaults) {
  voice(22050, 0, 50, 100, 40);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  voice(8000, 2, 50);
  set_short("num_formants", 0);
  std::vector<int16_t> counts;
  for (int word = 0; word < 4; ++word) {
    ASSERT_EQ(run("set_klattparms"), 0);
    ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
    counts.push_back(get_short("num_formants"));
  }
  EXPECT_EQ(counts, (std::vector<int16_t>{3, 2, 3, 2}));
  EXPECT_EQ(get_short("AV_word_default"), 73);
  EXPECT_EQ(get_short("B1_word_default"), 120);
  EXPECT_EQ(get_word("source_level_b"), 0) << "tract 2 has the male source";
  voice(8000, 5, 50);
  ASSERT_EQ(run("set_klattparms"), 0);
  EXPECT_EQ(get_word("source_level_b"), -10 * 10000);
  voice(22050, 2, 50);
  set_short("num_formants", 0);
  ASSERT_EQ(run("set_klattparms"), 0);
  EXPECT_EQ(get_short("num_formants"), 0);
}

TEST_F(Stage, TheSegmentResetGivesEveryTargetItsStartValue) {
  voice(22050, 1, 50, 100, 0);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  chart("t *a | p");
  set_real("seg_start_time", 120);
  set_real("seg_end_time", 200);
  for (const char* g : {"F1_start", "F3_end", "AV_target", "AF_target", "A2F_burst", "AH_aspiration", "AF_burst"})
    set_short(g, 77);
  set_short("noise_done", 1);
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  for (const char* f : {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "F4_end", "F5_end"})
    EXPECT_EQ(get_short(f), -1) << f;
  EXPECT_EQ(get_short("F4_start"), 4200);
  EXPECT_EQ(get_short("F5_start"), 4600);
  for (auto [name, v] : {std::pair{"B1_target", 300}, {"B2_target", 200}, {"B3_target", 150}, {"B4_target", 300},
                         {"B5_target", 500}, {"nasal_pole_target", 200}, {"nasal_zero_target", 200},
                         {"AV_nucleus", -1}, {"glot_stop_AV", -1}, {"glot_AV", -1}, {"AV_target", 0},
                         {"AF_target", 0}, {"A2F_burst", 0}, {"AF_burst", 0}, {"noise_done", 0},
                         {"AH_aspiration", 0}})
    EXPECT_EQ(get_short(name), v) << name;
  EXPECT_EQ(get_word("seg_duration"), 80 * 10000);
}

// ---------------------------------------------------------------------------
// Parameter tracks.

TEST_F(Stage, FormantTargetsBecomeTrackPoints) {
  voice(22050, 0, 50);
  set_short("size_filter_offset", 100);
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  struct Case {
    int32_t duration;
    int16_t start, end;
    Points points;
  };
  const Case cases[] = {
      // Too short to move: one averaged value at both ends.
      {15, 500, 700, {{100, 600}, {115, 600}}},
      {16, 500, 700, {{100, 500}, {116, 700}}},
      // An unset start holds the end over the segment, an unset end the start.
      {40, -1, 1200, {{100, 1200}, {140, 1200}}},
      {40, 900, -1, {{100, 900}, {140, 900}}},
      // -2 at the end runs on to the next segment; 0 writes nothing.
      {40, 900, -2, {{100, 900}}},
      {40, 0, 0, {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(initStreamArrays(in_), 1);
    resetStreamArrayC(in_);
    set_real("seg_start_time", 100);
    set_real("seg_end_time", 100 + c.duration);
    set_real("seg_duration", c.duration);
    ASSERT_EQ(run_with("doF", {{rvm::kTypeShort, 2}, {rvm::kTypeShort, c.start}, {rvm::kTypeShort, c.end}}), 0);
    EXPECT_EQ(points(2), c.points) << c.start << "/" << c.end << " over " << c.duration;
  }
}

TEST_F(Stage, TrackValuesPassTheVoiceFilter) {
  struct Case {
    int16_t tract, head, sr, track, value, filtered;
    bool f4_target = false;
  };
  const Case cases[] = {
      {0, 50, 22050, 1, 500, 500},   // a neutral male voice changes nothing
      {0, 40, 22050, 1, 500, 525},   // a smaller head raises the formants
      {1, 50, 22050, 1, 400, 440},   // a female F1 up to 500 Hz: 1.10
      {1, 50, 22050, 2, 1200, 1380}, // a female F2 up to 1300 Hz: 1.15
      {1, 50, 22050, 4, 3000, 3000}, // F4 only with a target of the segment's own
      {1, 50, 22050, 4, 3000, 3600, true},
      {0, 50, 8000, 3, 3800, 3600},  // 8000 Hz caps F3
      {1, 50, 8000, 9, 300, 1000},   // and a female B4 is 1000
  };
  for (const Case& c : cases) {
    voice(c.sr, c.tract, c.head);
    set_short("size_filter_offset", static_cast<int16_t>(125 - c.head / 2));
    set_short("F4_start", c.f4_target ? 3300 : -1);
    set_short("F4_end", -1);
    ASSERT_EQ(run_with("run_filters", {{rvm::kTypeShort, c.track}, {rvm::kTypeShort, c.value}}), 0);
    EXPECT_EQ(arg_short(1), c.filtered) << "track " << c.track << " value " << c.value << " tract " << c.tract;
  }
  // The filtered value row writes the filtered value.
  voice(22050, 1, 50);
  ASSERT_EQ(initStreamArrays(in_), 1);
  resetStreamArrayC(in_);
  ASSERT_EQ(run_with("add_filtered_val",
                     {{rvm::kTypeShort, 1}, {rvm::kTypeShort, 400}, {rvm::kTypeReal, 0}, {rvm::kTypeReal, 100000}}),
            0);
  EXPECT_EQ(points(1), (std::vector<std::pair<int32_t, int32_t>>{{0, 440}, {10, 440}}));
}

int32_t generation_frame(void*, const int32_t*, int32_t) { return 1; }
const rvm_generation_hooks kGeneration = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          &generation_frame};

TEST_F(Stage, LabiodentalFricationIsLouderAtHighOutputRates) {
  kavro61_request request{};
  kavro61_generation generation{};
  generation.request = &request;
  rvm_synth* s = rvm_synth_layer::synth_of(in_);
  s->frame_hook = generation_frame;
  s->hook_context = &generation;
  rvm_set_generation_hooks(&kGeneration);
  struct Case {
    const char* chart;
    int32_t rate;
    int32_t af;
  };
  const Case cases[] = {{"a *f a", 44100, 58}, {"a *v a", 22050, 57}, {"a *f a", 16000, 55}, {"a *s a", 44100, 55}};
  for (const Case& c : cases) {
    request.output_rate = c.rate;
    chart(c.chart);
    ASSERT_EQ(initStreamArrays(in_), 1);
    resetStreamArrayC(in_);
    ASSERT_EQ(run_with("doAF", {{rvm::kTypeShort, 55},
                                {rvm::kTypeReal, 100 * 10000},
                                {rvm::kTypeReal, 180 * 10000},
                                {rvm::kTypePointer, static_cast<int32_t>(marks_[1])},
                                {rvm::kTypePointer, static_cast<int32_t>(marks_[2])}}),
              0);
    EXPECT_EQ(points(21), (std::vector<std::pair<int32_t, int32_t>>{{100, c.af}, {180, c.af}}))
        << c.chart << " at " << c.rate;
  }
  rvm_set_generation_hooks(nullptr);
  s->frame_hook = nullptr;
  s->hook_context = nullptr;
}

// ---------------------------------------------------------------------------
// The hand-off to synthesis.

TEST_F(Stage, ARangeBecomesFramesOfItsTracks) {
  voice(22050, 0, 50);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  chart("t *a | p");
  hook_frames();
  // A vowel from 0 to 50 ms: F1 700 held, F2 from 1100 to 1300, voiced.
  set_real("seg_start_time", 0);
  set_real("seg_end_time", 50);
  set_real("seg_duration", 50);
  ASSERT_EQ(run_with("doF", {{rvm::kTypeShort, 1}, {rvm::kTypeShort, 700}, {rvm::kTypeShort, -1}}), 0);
  ASSERT_EQ(run_with("doF", {{rvm::kTypeShort, 2}, {rvm::kTypeShort, 1100}, {rvm::kTypeShort, 1300}}), 0);
  ASSERT_EQ(run_with("addStreamArraySsVal",
                     {{rvm::kTypeShort, 19}, {rvm::kTypeShort, 60}, {rvm::kTypeReal, 0}, {rvm::kTypeReal, 500000}}),
            0);
  set_raw("synth_time_limit", 10000 * 10000);
  set_ptr("seg_left_ptr", marks_[1]);
  const auto synthesize = [&](int32_t from, int32_t to) {
    return run_with("synthesizeRange", {{rvm::kTypeShort, 0},
                                        {rvm::kTypePointer, static_cast<int32_t>(marks_[0])},
                                        {rvm::kTypePointer, static_cast<int32_t>(marks_[2])},
                                        {rvm::kTypeReal, from * 10000},
                                        {rvm::kTypeReal, to * 10000},
                                        {rvm::kTypeReal, 0}});
  };
  ASSERT_EQ(synthesize(0, 50), 0);
  ASSERT_FALSE(frames_.empty());
  EXPECT_EQ(static_cast<int32_t>(frames_.size()) * frames_.front()[0], 50) << "frames of ui ms cover the range";
  for (const Frame& f : frames_) {
    EXPECT_EQ(f[kF1], 700);
    EXPECT_EQ(f[kAv], 60);
  }
  EXPECT_EQ(frames_.front()[kF2], 1100);
  EXPECT_GT(frames_.back()[kF2], 1250);
  // An empty range synthesizes nothing; switched off, nothing either.
  frames_.clear();
  ASSERT_EQ(synthesize(50, 50), 0);
  EXPECT_TRUE(frames_.empty());
  set_short("synthesis_off_b", 1);
  ASSERT_EQ(synthesize(50, 60), 0);
  EXPECT_TRUE(frames_.empty());
}

// ---------------------------------------------------------------------------
// The driver.

TEST_F(Stage, TheDriverWalksTheSyllablesPhonesAndHandsEachOn) {
  voice(22050, 0, 50);
  set_short("current_language", 1);
  set_short("lang_english", 1);
  // "p a t", the pause phone between two syllables: the first syllable
  // "p *a", the second "t".
  chart("p *a . # t");
  durations({40, 100, 30, 60});
  hook_frames();
  set_short("syll_in_word", 2);
  set_ptr("syll_left_ptr", marks_[0]);
  set_ptr("syll_right_ptr", marks_[2]);
  set_ptr("nucleus_start_ptr", marks_[1]);
  set_ptr("nucleus_end_ptr", marks_[2]);
  set_ptr("prev_seg_right_ptr", marks_[0]);
  set_raw("seg_end_time", 0);
  set_raw("synth_time_limit", 10000 * 10000);
  set_raw("syll_start_time", 0);
  set_raw("syll_end_time", 140 * 10000);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  ASSERT_EQ(run("generate_acoustic_vals"), 0);
  // Both phones were walked: the times chain, the nucleus was entered and
  // left, and everything up to the vowel's end became frames.
  EXPECT_EQ(get_word("prev_seg_end_time"), 40 * 10000);
  EXPECT_EQ(get_word("seg_start_time"), 40 * 10000);
  EXPECT_EQ(get_word("seg_end_time"), 140 * 10000);
  EXPECT_EQ(get_word("next_seg_end_time"), 140 * 10000) << "no transition after the vowel: the pause starts there";
  EXPECT_EQ(get_short("syll_position"), 2) << "post_nucleus";
  EXPECT_EQ(rvm::get_int(in_, handle("prev_seg_right_ptr")), static_cast<int32_t>(marks_[2]));
  ASSERT_FALSE(frames_.empty());
  EXPECT_EQ(static_cast<int32_t>(frames_.size()) * frames_.front()[0], 140) << "frames up to the vowel's end";
  // The second syllable: the pause token before t lengthens the gap.
  set_ptr("syll_left_ptr", marks_[3]);
  set_ptr("syll_right_ptr", marks_[4]);
  set_ptr("nucleus_start_ptr", marks_[4]);
  set_ptr("nucleus_end_ptr", marks_[4]);
  ASSERT_EQ(run("generate_acoustic_vals"), 0);
  EXPECT_EQ(get_word("prev_seg_end_time"), 140 * 10000);
  EXPECT_EQ(get_word("seg_start_time"), 170 * 10000);
  EXPECT_EQ(get_word("seg_end_time"), 230 * 10000);
  EXPECT_EQ(get_short("syll_position"), 0) << "t is an onset: pre_nucleus";
}

TEST_F(Stage, AWordInitialHIsAspiratedBeforeItsVowel) {
  voice(22050, 0, 50);
  set_short("current_language", 1);
  set_short("breath_factor", 10);
  // A pause, then the word "ha": the h is the vowel's mark, the pause's
  // time the h's.
  chart("# | *a^h'1 t");
  durations({20, 100, 50});
  for (bool word_start : {true, false}) {
    ASSERT_EQ(initStreamArrays(in_), 1);
    resetStreamArrayC(in_);
    set_short("syll_in_word", 2);
    set_ptr("syll_left_ptr", marks_[1]);
    set_ptr("syll_right_ptr", marks_[3]);
    set_ptr("nucleus_start_ptr", marks_[1]);
    set_ptr("nucleus_end_ptr", marks_[2]);
    set_ptr("prev_seg_right_ptr", marks_[0]);
    set_ptr("word_scan_ptr", word_start ? marks_[1] : marks_[3]);
    set_raw("seg_end_time", 0);
    ASSERT_EQ(run("generate_acoustic_vals"), 0);
    // Before the low a: 40 - 0.1 x 5 x 10, over the time before the vowel.
    // The time before the vowel (the t's own aspiration follows later).
    std::vector<std::pair<int32_t, int32_t>> ah;
    for (const auto& p : points(20))
      if (p.first <= 20) ah.push_back(p);
    if (word_start) {
      EXPECT_EQ(ah, (std::vector<std::pair<int32_t, int32_t>>{{0, 35}, {20, 35}}));
    } else {
      EXPECT_TRUE(ah.empty()) << "an h inside the word is the segment reset's";
    }
  }
}

TEST_F(Stage, SyllableLevelValuesAndAWhisperedVoice) {
  chart("p *a");
  set_raw("syll_start_time", 10 * 10000);
  set_raw("syll_end_time", 60 * 10000);
  for (int16_t breathi : {99, 100}) {
    voice(22050, 0, 50, 100, breathi);
    ASSERT_EQ(initStreamArrays(in_), 1);
    resetStreamArrayC(in_);
    ASSERT_EQ(run("insert_syll_level_vals"), 0);
    const std::vector<std::pair<int32_t, int32_t>> av = points(19);
    EXPECT_EQ(av.size(), breathi == 100 ? 2u : 0u) << breathi;
    EXPECT_EQ(points(17), (std::vector<std::pair<int32_t, int32_t>>{{10, 0}, {60, 0}}));
    EXPECT_EQ(points(13), (std::vector<std::pair<int32_t, int32_t>>{{10, 250}, {60, 250}}));
    EXPECT_EQ(points(14), (std::vector<std::pair<int32_t, int32_t>>{{10, 250}, {60, 250}}));
  }
}

// ---------------------------------------------------------------------------
// Amplitudes and sources of a segment.

using Points = std::vector<std::pair<int32_t, int32_t>>;

class Sources : public Stage {
 protected:
  void on(int i, int32_t start, int32_t end) {
    set_ptr("seg_left_ptr", marks_[i]);
    set_ptr("seg_right_ptr", marks_[i + 1]);
    set_real("seg_start_time", start);
    set_real("seg_end_time", end);
    set_real("prev_seg_end_time", start);
    set_real("next_seg_end_time", end + 30);
    set_real("seg_duration", end - start);
    ASSERT_EQ(initStreamArrays(in_), 1);
    resetStreamArrayC(in_);
  }
  void phone_field(int i, const char* field, int16_t v) {
    const int f = rvm::field_number(enus61::manifest(), "phone", field);
    if (enus61::kStreamTable[stream("phone")].fields[f].type == -1) {
      const uint8_t b = static_cast<uint8_t>(v);
      ASSERT_EQ(vmark(in_, stream("phone"), f, marks_[i], marks_[i + 1], &b), 1);
    } else {
      ASSERT_EQ(vmark(in_, stream("phone"), f, marks_[i], marks_[i + 1], &v), 1);
    }
  }
  // What the segment reset leaves for the source rules.
  void plain_source() {
    for (const char* g : {"glot_stop_AV", "glot_AV", "trans_fric_before", "trans_AF"}) set_short(g, -1);
    for (const char* g : {"AF_burst", "noise_done", "breathy_AH_done", "breathy_TL_done", "AF_target"})
      set_short(g, 0);
    set_raw("pt_voicing_val", 0);
    set_short("oq_val", 60);
    set_voice("diplo", 5);
  }
};

TEST_F(Sources, ANucleusIsVoicedFromItsOnsetToItsOffsetByVoice) {
  struct Case {
    int16_t tract, breathi;
    bool av, tl_ah, breathy;
  };
  // A whispered voice has no voicing points; a child's tract no breathy
  // tilt and aspiration. A voice the breathiness rules left alone holds
  // the segment's own tilt and aspiration all the same, so that an h's
  // aspiration before the vowel or a voice bar's tilt after it does not
  // run on over it.
  const Case cases[] = {{0, 0, true, true, true},
                        {0, 100, false, true, true},
                        {1, 40, true, true, true},
                        {2, 0, true, false, true},
                        {0, 0, true, true, false}};
  for (const Case& c : cases) {
    voice(22050, c.tract, 50, 100, c.breathi);
    chart("p *a t");
    durations({40, 100, 30});
    on(1, 40, 140);
    plain_source();
    for (const char* p : {"nuc_start_ptr", "ac_nuc_start_ptr"}) set_ptr(p, marks_[1]);
    for (const char* p : {"nuc_end_ptr", "ac_nuc_end_ptr"}) set_ptr(p, marks_[2]);
    set_ptr("prev_ac_nuc_end_ptr", 0);
    set_short("syll_position", get_short("in_nucleus"));
    // Values already given (0 asks no one for them).
    set_short("nuc_av_start", 0);
    set_short("nuc_av_end", 56);
    set_short("breathy_TL_done", c.breathy ? 1 : 0);
    set_short("breathy_AH_done", c.breathy ? 1 : 0);
    const int16_t tl = c.breathy ? 3 : 0, ah = c.breathy ? 40 : 0;
    set_short("TL_target", tl);
    set_short("AH_target", ah);
    ASSERT_EQ(run("do_son_amps"), 0);
    const std::string what = "tract " + std::to_string(c.tract) + " breathi " + std::to_string(c.breathi) +
                             (c.breathy ? " breathy" : "");
    EXPECT_EQ(points(19), (c.av ? Points{{41, 0}, {140, 56}} : Points{})) << what;
    EXPECT_EQ(points(15), (c.tl_ah ? Points{{41, tl}, {140, tl}} : Points{})) << what;
    EXPECT_EQ(points(20), (c.tl_ah ? Points{{41, ah}, {140, ah}} : Points{})) << what;
    // No frication over a sonorant; the voice's source over the phone.
    for (int track : {21, 22, 23, 24, 25, 26, 27}) EXPECT_EQ(points(track), (Points{{40, 0}, {140, 0}})) << track;
    EXPECT_EQ(points(18), (Points{{40, 5}, {140, 5}})) << what;
    EXPECT_EQ(points(16), (Points{{40, 60}, {140, 60}})) << what;
  }
}

TEST_F(Sources, ANasalConsonantHasItsZeroAsOnePointInItsMiddle) {
  voice(22050, 0, 50);
  set_short("size_filter_offset", 100);
  chart("*a n");
  set_short("nasal_pole_target", 270);
  set_short("nasal_zero_target", 450);
  on(1, 100, 180);
  ASSERT_EQ(run("do_FTZ_FTP"), 0);
  const Points zero = points(12);
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0].first, 140);
  EXPECT_EQ(points(11).size(), 2u) << "the pole holds over the phone";
  on(0, 20, 100);
  ASSERT_EQ(run("do_FTZ_FTP"), 0);
  const Points vowel = points(12);
  ASSERT_EQ(vowel.size(), 2u);
  EXPECT_EQ(vowel[0].first, 20);
  EXPECT_EQ(vowel[1].first, 100);
}

TEST_F(Sources, AReleasedStopIsSilentOverItsBurstWhichHasItsOwnFrication) {
  voice(22050, 0, 50);
  for (int16_t release : {10, 0}) {
    chart("*a t");
    phone_field(1, "duration", release);
    on(1, 100, 180);
    plain_source();
    set_short("AF_burst", 60);
    set_short("A2F_burst", 50);
    set_short("A2F_target", 0);
    set_short("AV_target", 0);
    set_short("AH_target", 0);
    set_short("TL_target", 0);
    ASSERT_EQ(run("do_non_son_amps"), 0);
    if (release == 10) {
      // The closure to 170, the burst from there to the phone's end.
      EXPECT_EQ(points(23), (Points{{100, 0}, {170, 0}, {170, 50}, {180, 50}}));
      for (int track : {19, 20, 15}) EXPECT_EQ(points(track).back(), std::make_pair(180, 0)) << track;
      const Points af = points(21);
      ASSERT_FALSE(af.empty());
      EXPECT_EQ(af.back(), std::make_pair(180, 60));
    } else {
      // No release duration: no burst at all.
      EXPECT_EQ(points(23), (Points{{100, 0}, {180, 0}}));
      EXPECT_EQ(get_short("AF_burst"), 0);
    }
    EXPECT_EQ(points(18), (Points{{100, 5}, {release == 10 ? 170 : 180, 5}})) << release;
  }
}

TEST_F(Sources, AGlottalOnsetIsCreakyOnlyWhereItHasRoom) {
  voice(22050, 0, 50);
  chart("*a p");
  phone_field(0, "after", static_cast<int16_t>(value("phone", "after", "glot")));
  plain_source();
  // At the sentence's start, 60 ms long: DI 100 and a third of OQ at the
  // start, the voice's values from 21 ms on.
  on(0, 0, 60);
  set_ptr("sent_start_ptr", marks_[0]);
  ASSERT_EQ(run("do_glot_onset"), 0);
  EXPECT_EQ(points(18), (Points{{0, 100}, {21, 5}, {60, 5}}));
  EXPECT_EQ(points(16), (Points{{0, 20}, {21, 60}, {60, 60}}));
  // Short, with little time after it: the voice's values only.
  on(0, 0, 30);
  set_real("next_seg_end_time", 35);
  ASSERT_EQ(run("do_glot_onset"), 0);
  EXPECT_EQ(points(18), (Points{{0, 5}, {30, 5}}));
  // Elsewhere, with no token-free stretch before the vowel: nothing.
  on(0, 0, 60);
  set_ptr("sent_start_ptr", marks_[1]);
  ASSERT_EQ(run("do_glot_onset"), 0);
  EXPECT_TRUE(points(18).empty());
  EXPECT_TRUE(points(16).empty());
}

}  // namespace
