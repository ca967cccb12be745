// The acoustic stage's frame: a nucleus and a consonant reach the Spanish
// target rules only while Spanish is in force, and each range handed to
// synthesis reports its first phone, the range that closes the sentence
// the sentence-end marker after it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

std::vector<std::pair<std::string, int32_t>> g_reported;

class PhonemeIndex : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    g_reported.clear();
    rvm::LangScope scope(&rvm_lang_eses61);
    ASSERT_EQ(initStreamArrays(in_), 1);
    ASSERT_EQ(registerPhonemeCallback(
        in_,
        [](int32_t packed, int32_t at, void*) {
          std::string text;
          for (int i = 0; i < 4 && ((packed >> (8 * i)) & 0xff) != 0; ++i) text += static_cast<char>((packed >> (8 * i)) & 0xff);
          g_reported.emplace_back(text, at);
        },
        nullptr), 1);
    // The engine's own printer names the phones.
    rvm::linkbuf_of(in_)->want_phoneme_indices = 1;
  }
  // The phones on the chart, with the mark after each.
  std::vector<uint32_t> lay_phones(const std::vector<std::string>& phones) {
    rvm::LangScope scope(&rvm_lang_eses61);
    initrvm(in_, 0, nullptr);
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    std::vector<uint8_t> names;
    for (const std::string& p : phones) names.push_back(static_cast<uint8_t>(value(eses61::kPhone, "name", p)));
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    EXPECT_EQ(insert_2pt_s(in_, eses61::kPhone, static_cast<int32_t>(names.size()), names.data(), 0), 0);
    // The mark before each phone and after the last (the chart's empty
    // phone before them left out).
    std::vector<uint32_t> marks;
    const int32_t gap = value(eses61::kPhone, "name", "GAP");
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kPhone];
    for (uint32_t x = start; x != 0;) {
      const uint32_t n = rvm::right(in_, x, eses61::kPhone);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      if (rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type) != gap) {
        if (marks.empty()) marks.push_back(rvm::tok_left(n));
        marks.push_back(rvm::tok_right(n));
      }
      x = rvm::tok_right(n);
    }
    return marks;
  }
  int32_t index(uint32_t from, uint32_t to) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), ptr_cell(0, from), ptr_cell(1, to)};
    return rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("PhonemeIndex")], words, 3);
  }
};

TEST_F(PhonemeIndex, EachRangeReportsItsFirstPhoneAndTheLastTheSentenceEnd) {
  const std::vector<uint32_t> m = lay_phones({"o", "l", "a", "#"});
  ASSERT_EQ(m.size(), 5u);
  set_ptr("sent_delim_end", m[3]);
  // A range inside the sentence: its first phone only, at its start.
  EXPECT_EQ(index(m[0], m[1]), 0);
  EXPECT_EQ(index(m[1], m[2]), 0);
  // The range that ends where the sentence does: its phone, then the marker.
  EXPECT_EQ(index(m[2], m[3]), 0);
  const std::vector<std::pair<std::string, int32_t>> want = {{"o", 0}, {"l", 0}, {"a", 0}, {"\xA4", 0}};
  EXPECT_EQ(g_reported, want);
}

// A range with no phone after its start reports none, and still the
// sentence's end when it closes the sentence; without the caller's asking
// nothing is reported. The rule succeeds in every case: a range is spoken
// whatever its report.
TEST_F(PhonemeIndex, ARangeWithoutAPhoneReportsOnlyTheSentenceEnd) {
  const std::vector<uint32_t> m = lay_phones({"a"});
  set_ptr("sent_delim_end", m[1]);
  EXPECT_EQ(index(m[1], m[1]), 0);
  const std::vector<std::pair<std::string, int32_t>> end_only = {{"\xA4", 0}};
  EXPECT_EQ(g_reported, end_only);
  rvm::linkbuf_of(in_)->want_phoneme_indices = 0;
  EXPECT_EQ(index(m[0], m[1]), 0);
  EXPECT_EQ(g_reported, end_only);
}

// A range handed to synthesis: its phone is reported first, then its
// parameter tracks become frames for the renderer, with the voice's
// settings; with synthesis switched off only the report is made.
class Synthesis : public PhonemeIndex {
 protected:
  static int32_t take(void* ctx, const int32_t* frame, int32_t) {
    static_cast<std::vector<std::vector<int32_t>>*>(ctx)->emplace_back(frame, frame + 62);
    return 1;
  }
  void SetUp() override {
    PhonemeIndex::SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    rvm_synth* synth = rvm_synth_layer::synth_of(in_);
    synth->frame_hook = take;
    synth->hook_context = &frames_;
    // The constants of the start: the parameter streams by number among them.
    testing::internal::CaptureStderr();
    run("set_global_constants");
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(global("AB_track"), 27);
  }
  void* cell(int i, int16_t type, int32_t word) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, type);
    pvv::store<int32_t>(c, 4, word);
    return c;
  }
  int32_t synthesize(uint32_t from, uint32_t to, int32_t start_ms, int32_t end_ms) {
    rvm::LangScope scope(&rvm_lang_eses61);
    unsigned char* mode = static_cast<unsigned char*>(cell(2, rvm::kTypeShort, 0));
    pvv::store<int16_t>(mode, 2, 0);
    const uint32_t words[] = {pvv::ref(in_),
                              pvv::ref(mode),
                              ptr_cell(0, from),
                              ptr_cell(1, to),
                              pvv::ref(cell(3, rvm::kTypeReal, start_ms * 10000)),
                              pvv::ref(cell(4, rvm::kTypeReal, end_ms * 10000)),
                              pvv::ref(cell(5, rvm::kTypeReal, 0))};
    return rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("synthesizeRange")], words, 7);
  }
  std::vector<std::vector<int32_t>> frames_;
};

TEST_F(Synthesis, TheRangeIsReportedThenItsFramesReachTheRenderer) {
  const std::vector<uint32_t> m = lay_phones({"a"});
  set_ptr("sent_delim_end", 0);
  // The voice in force at 11025 Hz, as a request sets it.
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    auto* voice = static_cast<unsigned char*>(rvm::global_value(in_, rvm::global_handle(eses61::manifest(), "cur_voice")));
    pvv::store<int16_t>(voice, 4 + eses61::kStreamTable[eses61::kKlatt].field_offsets[3], 11025);
  }
  ASSERT_EQ(run("set_klattparms"), 0);
  EXPECT_EQ(global("sample_rate"), 11025);
  EXPECT_GT(global("num_formants"), 0);
  // Voicing on the AV track over the range's 30 ms.
  ASSERT_EQ(addStreamArrayPtValTyped(in_, 19, 50, -3, 0), 0);
  ASSERT_EQ(addStreamArrayPtValTyped(in_, 19, 50, -3, 30), 0);
  ASSERT_EQ(synthesize(m[0], m[1], 0, 30), 0);
  const std::vector<std::pair<std::string, int32_t>> a = {{"a", 0}};
  EXPECT_EQ(g_reported, a);
  ASSERT_FALSE(frames_.empty());
  EXPECT_EQ(frames_.front()[2], 50) << "the voicing amplitude reaches the frame";

  frames_.clear();
  g_reported.clear();
  set_global("synthesis_off_a", 1);
  EXPECT_EQ(synthesize(m[0], m[1], 30, 60), 0);
  EXPECT_EQ(g_reported, a);
  EXPECT_TRUE(frames_.empty());
}

// A syllable through the acoustic stage: each phone is timed from the
// durations on the chart, reported at the start of its own audio, and its
// range handed to the renderer, the last one closing the sentence. The
// target rules are other stages' (not written on this branch), so the
// frames carry the synthesizer's defaults.
TEST_F(Synthesis, ASyllableIsSpokenPhoneByPhone) {
  const std::vector<uint32_t> m = lay_phones({"s", "a"});
  ASSERT_EQ(m.size(), 3u);
  rvm::LangScope scope(&rvm_lang_eses61);
  auto* voice = static_cast<unsigned char*>(rvm::global_value(in_, rvm::global_handle(eses61::manifest(), "cur_voice")));
  pvv::store<int16_t>(voice, 4 + eses61::kStreamTable[eses61::kKlatt].field_offsets[3], 11025);
  // 60 ms of s, then 100 ms of a, under one word.
  for (const auto& [from, to, ms] : {std::tuple{m[0], m[1], int16_t{60}}, std::tuple{m[1], m[2], int16_t{100}}}) {
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, from)), pvv::at(ptr_cell(7, to)));
    ASSERT_EQ(insert_2pt_i(in_, eses61::kMs, 1, reinterpret_cast<const uint8_t*>(&ms), 0), 0);
  }
  const int16_t one = 1;
  lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, m[0])), pvv::at(ptr_cell(7, m[2])));
  ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0);
  set_ptr("syll_start", m[0]);
  set_ptr("syll_end", m[2]);
  set_ptr("nuc_start", m[1]);
  set_ptr("nuc_end", m[2]);
  set_ptr("sent_delim_end", m[2]);
  set_global("cur_lang", global("span_lang"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("generate_acoustic_vals"), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(global("sample_rate"), 11025);
  // The voice's word values (a male tract) are where each segment starts.
  EXPECT_EQ(global("b1_val"), 120);
  EXPECT_EQ(global("b5_val"), 260);
  EXPECT_EQ(global("f4_left"), 3600);
  EXPECT_EQ(global("f5_left"), 3900);
  const std::vector<std::pair<std::string, int32_t>> want = {{"s", 0}, {"a", 0}, {"\xA4", 0}};
  EXPECT_EQ(g_reported, want);
  const int32_t end = rvm::get_int(in_, rvm::global_handle(eses61::manifest(), "time_ref"));
  EXPECT_EQ(end, 160 * 10000);
  // A frame every millisecond, 160 ms of them.
  EXPECT_GE(frames_.size(), 158u);
  EXPECT_LE(frames_.size(), 162u);
}

// A segment's targets become its frames: a held F1, an F2 that moves from
// its left edge to its right, and the bandwidth over the whole segment,
// each through the voice's filter (a head of middle size leaves them
// nearly as they are).
TEST_F(Synthesis, ASegmentsTargetsBecomeItsFrames) {
  const std::vector<uint32_t> m = lay_phones({"a"});
  rvm::LangScope scope(&rvm_lang_eses61);
  auto* voice = static_cast<unsigned char*>(rvm::global_value(in_, rvm::global_handle(eses61::manifest(), "cur_voice")));
  const rvm_stream_decl& klatt = eses61::kStreamTable[eses61::kKlatt];
  pvv::store<int16_t>(voice, 4 + klatt.field_offsets[3], 11025);
  pvv::store<int16_t>(voice, 4 + klatt.field_offsets[5], 50);
  ASSERT_EQ(run("set_klattparms"), 0);
  ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
  set_ptr("seg_start", m[0]);
  set_ptr("seg_end", m[1]);
  for (const auto& [g, ms] : {std::pair{"seg_start_time", 0}, std::pair{"time_ref", 40}, std::pair{"seg_dur", 40}})
    rvm::set_int(in_, rvm::global_handle(eses61::manifest(), g), ms * 10000);
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  set_global("f1_left", 700);
  set_global("f2_left", 1200);
  set_global("f2_right", 1400);
  set_global("b1_val", 90);
  testing::internal::CaptureStderr();  // the source rules are not built yet
  EXPECT_EQ(run("insert_acoustic_vals"), 0);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(synthesize(m[0], m[1], 0, 40), 0);
  ASSERT_GE(frames_.size(), 6u);
  constexpr int kF1 = 9, kB1 = 10, kF2 = 13;
  for (const auto& f : frames_) {
    EXPECT_NEAR(f[kF1], 700, 70);
    EXPECT_NEAR(f[kB1], 90, 20);
  }
  EXPECT_NEAR(frames_.front()[kF2], 1200, 120);
  EXPECT_GT(frames_.back()[kF2], frames_.front()[kF2] + 100);
}

using Dispatch = eses61_test::Instance;

// A nucleus goes to the vowel targets and a consonant to the consonant
// dispatcher only while Spanish is in force: under another language
// neither touches the segment's targets.
TEST_F(Dispatch, SegmentsReachTheSpanishRulesOnlyForSpanish) {
  for (const char* rule : {"nucleus_vals", "con_vals"}) {
    set_global("span_lang", 2);
    set_global("cur_lang", 1);
    set_global("f1_left", -7);
    set_global("av_val", -7);
    EXPECT_EQ(run(rule), 0) << rule;
    EXPECT_EQ(global("f1_left"), -7) << rule;
    EXPECT_EQ(global("av_val"), -7) << rule;
    set_global("cur_lang", 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(rule), 0) << rule;
    testing::internal::GetCapturedStderr();
  }
}

// A long unaspirated burst, from its start (20 ms) to the segment's end
// (40 ms): frication 5 dB above the burst's level for its first 5 ms, the
// level at 26 ms and 10 dB below it at the end; the parallel amplitudes at
// the burst's values; voicing, aspiration and tilt silent.
TEST_F(Synthesis, ALongBurstIsShapedFromItsStartToTheSegmentsEnd) {
  const std::vector<uint32_t> m = lay_phones({"t"});
  ASSERT_EQ(m.size(), 2u);
  set_ptr("burst_mark", m[0]);
  set_ptr("curr_phone_start", m[0]);
  set_ptr("curr_phone_end", m[1]);
  rvm::set_int(in_, rvm::global_handle(eses61::manifest(), "curr_end_time"), 40 * 10000);
  const std::pair<const char*, int16_t> burst[] = {{"burst_AF", 50},  {"burst_A1F", 11}, {"burst_A2F", 22},
                                                   {"burst_A3F", 33}, {"burst_A4F", 44}, {"burst_A5F", 55},
                                                   {"burst_AB", 66}};
  for (const auto& [g, v] : burst) set_global(g, v);
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(cell(0, rvm::kTypeReal, 20 * 10000))};
    ASSERT_EQ(rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("modulate_burst")], words, 2), 0);
  }
  auto points = [&](const char* track) {
    std::vector<std::pair<int32_t, int32_t>> out;
    int32_t t = 0, v = 0;
    while (arrayStreamNextVal(in_, global(track), &t, &v) == 1) out.emplace_back(t, v);
    return out;
  };
  using P = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(points("AF_track"), (P{{20, 55}, {25, 55}, {26, 50}, {40, 40}}));
  const std::pair<const char*, int32_t> parallel[] = {{"A1F_track", 11}, {"A2F_track", 22}, {"A3F_track", 33},
                                                      {"A4F_track", 44}, {"A5F_track", 55}, {"AB_track", 66},
                                                      {"AH_track", 0},   {"TL_track", 0}};
  for (const auto& [track, v] : parallel) EXPECT_EQ(points(track), (P{{20, v}, {40, v}})) << track;
  const P av = points("AV_track");
  ASSERT_FALSE(av.empty());
  for (const auto& [t, v] : av) EXPECT_EQ(v, 0) << t;
}

using Segment = eses61_test::Instance;

// Every phone starts from the word's voice values and nothing of the phone
// before it: a target, flag or release left set would leak into the next
// phone's parameters.
TEST_F(Segment, EachPhoneStartsFromTheVoiceAndNothingOfThePhoneBefore) {
  const char* const left_over[] = {"f1_left", "f2_right", "f3_left", "f4_right", "f5_right", "av_val", "ah_val",
                                   "af_val", "a1f_val", "a5f_val", "ab_val", "tl_val", "rel_ah", "rel_av",
                                   "burst_af", "burst_a3f", "burst_ab", "nas_av_set", "devoice_end", "ah_set",
                                   "tl_set", "fnp_val", "fnz_val", "b2_val", "f4_left", "fric_done", "edge_flag",
                                   "edge_AF"};
  for (const char* g : left_over) set_global(g, 77);
  const std::pair<const char*, int16_t> voice[] = {{"default_b1", 60}, {"default_b2", 90},  {"default_b3", 150},
                                                   {"default_b4", 200}, {"default_b5", 250}, {"default_f4", 3300},
                                                   {"default_f5", 3850}};
  for (const auto& [g, v] : voice) set_global(g, v);
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  const std::pair<const char*, int16_t> want[] = {
      {"f1_left", -1}, {"f1_right", -1}, {"f2_left", -1}, {"f2_right", -1}, {"f3_left", -1}, {"f3_right", -1},
      {"f4_left", 3300}, {"f4_right", -1}, {"f5_left", 3850}, {"f5_right", -1}, {"b1_val", 60}, {"b2_val", 90},
      {"b3_val", 150}, {"b4_val", 200}, {"b5_val", 250}, {"fnp_val", 200}, {"fnz_val", 200}, {"av_val", 0},
      {"ah_val", 0}, {"af_val", 0}, {"a1f_val", 0}, {"a5f_val", 0}, {"ab_val", 0}, {"tl_val", 0}, {"rel_ah", 0},
      {"rel_av", 0}, {"burst_af", 0}, {"burst_a3f", 0}, {"burst_ab", 0}, {"nas_av_set", 0}, {"devoice_end", 0},
      {"ah_set", 0}, {"tl_set", 0}, {"fric_done", 0}, {"edge_flag", -1}, {"edge_AF", -1}};
  for (const auto& [g, v] : want) EXPECT_EQ(global(g), v) << g;
}

}  // namespace
