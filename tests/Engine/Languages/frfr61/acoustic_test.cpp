// The French acoustic stage's frame: the value rules the target rules
// move their targets with, the segment reset, the formant placement of a
// short segment, the dispatch of a phone no target rule names, the vowel
// post-steps of a male and a female tract, the phoneme report with the
// sentence-end marker, and the driver's walk over a sentence.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/heard_speech.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace acoustic_test {
namespace {

using French = program_test::Of<0x30000>;
using Points = std::vector<std::pair<int32_t, int32_t>>;

std::vector<std::pair<std::string, int32_t>> g_reported;

class Acoustic : public program_test::ProgramOf<French> {
 protected:
  void SetUp() override {
    Program::SetUp();
    g_reported.clear();
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(initStreamArrays(in_), 1);
    ASSERT_EQ(registerPhonemeCallback(
                  in_,
                  [](int32_t packed, int32_t at, void*) {
                    std::string text;
                    for (int i = 0; i < 4 && ((packed >> (8 * i)) & 0xff) != 0; ++i)
                      text += static_cast<char>((packed >> (8 * i)) & 0xff);
                    g_reported.emplace_back(text, at);
                  },
                  nullptr),
              1);
    rvm::linkbuf_of(in_)->want_phoneme_indices = 1;
  }
  // The phones laid from the chart's start: the mark before each and the
  // one after the last.
  std::vector<uint32_t> lay_phones(const std::vector<std::string>& phones) {
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> marks{last};
    for (const std::string& p : phones) {
      uint32_t next = 0;
      lay_phone(last, p, &next);
      marks.push_back(next);
      last = next;
    }
    return marks;
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  void set_time(const char* name, int32_t ms) { rvm::set_int(in_, handle(name), ms * 10000); }
  int32_t time(const char* name) const { return word(name) / 10000; }
  // The segment between two marks, from start to end ms.
  void segment(uint32_t from, uint32_t to, int32_t start_ms, int32_t end_ms) {
    set_ptr("seg_ptr", from);
    set_ptr("seg_end_ptr", to);
    set_time("seg_start_time", start_ms);
    set_time("seg_end_time", end_ms);
    set_time("seg_dur", end_ms - start_ms);
  }
  Points track(const char* name) {
    rvm::LangScope scope(program_->lang);
    Points got;
    int32_t t = 0, v = 0;
    while (arrayStreamNextVal(in_, global(name), &t, &v) == 1) got.emplace_back(t, v);
    return got;
  }
  void voice(const char* field, int16_t v, const char* record_name = "cur_klatt") {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("klatt")];
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle(record_name))));
    ASSERT_NE(record, nullptr);
    pvv::store<int16_t>(record + d.field_offsets[rvm::field_number(manifest(), "klatt", field)], v);
  }
  // Runs a rule whose calls reach target and source rules other stages
  // build: what those rules say is not this test's.
  int32_t run_muted(const char* rule) {
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule);
    testing::internal::GetCapturedStderr();
    return rc;
  }
  void word_defaults() {
    const std::pair<const char*, int16_t> defaults[] = {{"b1_default", 90},    {"b2_default", 110},
                                                        {"b3_default", 170},   {"b4_default", 250},
                                                        {"b5_default", 300},   {"f4_default", 3600},
                                                        {"f5_default", 3900}};
    for (const auto& [g, v] : defaults) set_global(g, v);
  }
};

// The value rules move a target and never a mark (-1 unset, -2 no point at
// that edge, 0): a moved -1 would become a frequency. adjust_param moves its
// base the amount's percent of the way to 100 whatever the result held.
TEST_F(Acoustic, TheValueRulesMoveTargetsAndLeaveMarks) {
  struct Case {
    const char* rule;
    int16_t a, b, base;  // base: adjust_param's third argument
    int16_t want_a, want_b;
  };
  const Case cases[] = {
      {"addval", 500, 100, 0, 600, 100},     {"addval", -1, 100, 0, -1, 100},
      {"addval", 0, 100, 0, 0, 100},         {"addval", 1, -50, 0, -49, -50},
      {"subval", 2500, 200, 0, 2300, 200},   {"subval", -2, 100, 0, -2, 100},
      {"subval", -1, 100, 0, -1, 100},       {"average", 5, -1, 0, 5, -1},
      {"average", 1, 2, 0, 1, 1},            {"average", -2, 700, 0, -2, 700},
      {"average", 1501, 1800, 0, 1650, 1650}, {"adjust_param", 777, 15, 40, 49, 15},
      {"adjust_param", -1, 20, 60, 68, 20},  {"adjust_param", 0, 10, 20, 28, 10},
      {"adjust_param", 5, 50, 120, 110, 50}, {"adjust_param", 5, 33, 0, 33, 33},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.rule) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")";
    const int32_t rc = std::string(c.rule) == "adjust_param"
                           ? run(c.rule, short_cell(0, c.a), short_cell(1, c.b), short_cell(2, c.base))
                           : run(c.rule, short_cell(0, c.a), short_cell(1, c.b));
    EXPECT_EQ(rc, 0) << what;
    EXPECT_EQ(cell_value(0), c.want_a) << what;
    EXPECT_EQ(cell_value(1), c.want_b) << what;
  }
}

// Every phone starts from the word's defaults and nothing of the phone
// before: a target, flag, burst or release left over would leak into the
// next phone. The reset also times the segment and copies its ends.
TEST_F(Acoustic, EachSegmentStartsFromTheWordsDefaults) {
  const std::vector<uint32_t> m = lay_phones({"a", "t"});
  const char* const left_over[] = {"f1_start", "f1_end", "f2_start", "f3_end", "f4_end", "f5_end",
                                   "av_target", "ah_target", "af_target", "tl_target", "a1f_target",
                                   "a5f_target", "ab_target", "ah_release", "av_release", "af_burst",
                                   "a3f_burst", "ab_burst", "nas_av_done", "ah_target_set", "fric_amps_set",
                                   "tl_target_set", "oq_target", "di_target", "nuc_av_first", "fnp_target",
                                   "fnz_target"};
  for (const char* g : left_over) set_global(g, 77);
  word_defaults();
  set_ptr("burst_start_ptr", m[1]);
  set_time("release_end_time", 99);
  segment(m[1], m[2], 120, 185);
  set_time("seg_dur", 0);
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  const std::pair<const char*, int16_t> want[] = {
      {"f1_start", -1},      {"f1_end", -1},        {"f2_start", -1},      {"f3_end", -1},
      {"f4_start", 3600},    {"f4_end", -1},        {"f5_start", 3900},    {"f5_end", -1},
      {"b1_target", 90},     {"b2_target", 110},    {"b3_target", 170},    {"b4_target", 250},
      {"b5_target", 300},    {"fnp_target", 200},   {"fnz_target", 200},   {"av_target", 0},
      {"ah_target", 0},      {"af_target", 0},      {"tl_target", 0},      {"a1f_target", 0},
      {"a5f_target", 0},     {"ab_target", 0},      {"ah_release", 0},     {"av_release", 0},
      {"af_burst", 0},       {"a3f_burst", 0},      {"ab_burst", 0},       {"nas_av_done", 0},
      {"ah_target_set", 0},  {"fric_amps_set", 0},  {"tl_target_set", 0},  {"oq_target", -1},
      {"di_target", -1},     {"nuc_av_first", -1}};
  for (const auto& [g, v] : want) EXPECT_EQ(global(g), v) << g;
  EXPECT_EQ(time("seg_dur"), 65);
  EXPECT_EQ(ptr("seg_start_ptr2"), m[1]);
  EXPECT_EQ(ptr("seg_end_ptr2"), m[2]);
  EXPECT_EQ(ptr("burst_start_ptr"), 0u);
  EXPECT_EQ(time("release_end_time"), 0);
}

// A formant's two edge targets on its track: a segment under 16 ms with
// both set is held at their mean (rounded down); from 16 ms each edge gets
// its own point; -1 takes the other edge's value and -2 places nothing, so
// the track runs through that edge from its neighbours.
TEST_F(Acoustic, FormantEdgesGoOnTheTrackAsTheirMarksSay) {
  struct Case {
    int32_t dur;
    int16_t start, end;
    Points want;
  };
  const Case cases[] = {
      {10, 501, 700, {{100, 600}, {110, 600}}},
      {15, 500, 700, {{100, 600}, {115, 600}}},
      {16, 500, 700, {{100, 500}, {116, 700}}},
      {40, 500, -1, {{100, 500}, {140, 500}}},
      {40, -1, 700, {{100, 700}, {140, 700}}},
      {40, 500, -2, {{100, 500}}},
      {10, -2, 700, {{110, 700}}},
      {40, -1, -1, {}},
  };
  for (const Case& c : cases) {
    fresh();
    set_time("seg_start_time", 100);
    set_time("seg_end_time", 100 + c.dur);
    set_time("seg_dur", c.dur);
    EXPECT_EQ(run("doF", short_cell(0, global("f1_track")), short_cell(1, c.start), short_cell(2, c.end)), 0);
    EXPECT_EQ(track("f1_track"), c.want) << c.dur << " ms, " << c.start << " to " << c.end;
  }
}

// A phone no dispatch rule names (h) keeps the reset: the word's bandwidths
// over the segment, F4 and F5 from the word's defaults, no formant of its
// own below them and no source amplitude.
TEST_F(Acoustic, APhoneNoRuleNamesIsWrittenWithTheWordsDefaults) {
  const std::vector<uint32_t> m = lay_phones({"h"});
  word_defaults();
  segment(m[0], m[1], 0, 50);
  set_global("lang_id", global("lang_french"));
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  EXPECT_EQ(run_muted("con_vals"), 0);
  const std::pair<const char*, int32_t> held[] = {{"b1_track", 90},   {"b2_track", 110},  {"b3_track", 170},
                                                  {"b4_track", 250},  {"b5_track", 300},  {"f4_track", 3600},
                                                  {"f5_track", 3900}};
  for (const auto& [t, v] : held) EXPECT_EQ(track(t), (Points{{0, v}, {50, v}})) << t;
  for (const char* t : {"f1_track", "f2_track", "f3_track"}) EXPECT_EQ(track(t), Points{}) << t;
  for (const char* g : {"av_target", "ah_target", "af_target", "a1f_target", "ab_target", "tl_target"})
    EXPECT_EQ(global(g), 0) << g;
}

// The hooks answer only while French is in force: under another language
// the segment keeps what it had.
TEST_F(Acoustic, TheHooksAnswerOnlyForFrench) {
  const std::vector<uint32_t> m = lay_phones({"p"});
  segment(m[0], m[1], 0, 50);
  set_global("lang_id", static_cast<int16_t>(global("lang_french") + 1));
  for (const char* hook : {"con_vals", "nucleus_vals"}) {
    set_global("b1_target", -7);
    EXPECT_EQ(run(hook), 0) << hook;
    EXPECT_EQ(global("b1_target"), -7) << hook;
    EXPECT_EQ(track("b1_track"), Points{}) << hook;
  }
}

// The vowel post-steps: a female tract never has a first formant narrower
// than 300 Hz; any other tract keeps the vowel's own, and its breathiness.
TEST_F(Acoustic, OnlyAFemaleTractRaisesTheFirstBandwidth) {
  const std::vector<uint32_t> m = lay_phones({"A"});
  struct Case {
    int16_t tract, b1, want;
  };
  for (const Case& c : {Case{0, 90, 90}, Case{2, 120, 120}, Case{1, 90, 300}, Case{1, 299, 300},
                        Case{1, 300, 300}, Case{1, 420, 420}}) {
    segment(m[0], m[1], 0, 50);
    voice("vocal_tract", c.tract);
    // All breath: the breathiness rule is not reached, whatever the tract.
    voice("breathi", 100);
    set_global("b1_target", c.b1);
    EXPECT_EQ(run_muted("stanfren_vals"), 0);
    EXPECT_EQ(global("b1_target"), c.want) << "tract " << c.tract << ", B1 " << c.b1;
  }
}

// A word's breathiness comes from the voice unless the voice has locked its
// tilt or its aspiration: a locked value stays, the other is derived.
TEST_F(Acoustic, ALockedBreathinessStaysAtTheWordsStart) {
  struct Case {
    int16_t tl_lock, ah_lock;
    bool tl_kept, ah_kept;
  };
  for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 1, false, true}}) {
    voice("vocal_tract", 1, "voice_klatt");
    voice("breathi", 40, "voice_klatt");
    voice("sr", 11025, "voice_klatt");
    voice("hed_size", 50, "voice_klatt");
    set_global("small_female_head", 0);
    set_global("breath_tl_lock", c.tl_lock);
    set_global("breath_ah_lock", c.ah_lock);
    set_global("breath_tl", -5);
    set_global("breath_ah", -5);
    ASSERT_EQ(run("set_word_default_acoustic_vals"), 0);
    EXPECT_EQ(global("breath_tl") == -5, c.tl_kept) << c.tl_lock << c.ah_lock;
    EXPECT_EQ(global("breath_ah") == -5, c.ah_kept) << c.tl_lock << c.ah_lock;
    EXPECT_EQ(global("b1_default"), 300);
    EXPECT_EQ(global("f4_default"), 4200);
  }
}

// Each range handed to synthesis reports its first phone; the range that
// ends where the sentence does reports the sentence-end marker after it.
TEST_F(Acoustic, PhonemeIndexReportsEachPhoneAndTheSentenceEnd) {
  const std::vector<uint32_t> m = lay_phones({"b", "o~", "Z", "u", "r"});
  set_ptr("sentence_end_ptr", m[5]);
  auto report = [&](uint32_t from, uint32_t to) { return run("PhonemeIndex", ptr_cell(0, from), ptr_cell(1, to)); };
  for (int k = 0; k < 4; ++k) EXPECT_EQ(report(m[k], m[k + 1]), 0);
  EXPECT_EQ(report(m[4], m[5]), 0);
  const std::vector<std::pair<std::string, int32_t>> want = {
      {"b", 0}, {"o~", 0}, {"Z", 0}, {"u", 0}, {"r", 0}, {"\xA4", 0}};
  EXPECT_EQ(g_reported, want);
}

// French through the generation driver, as a caller following the speech
// sees it: audio frames from the rules and the caller's marks at word
// starts back in text order.
using program_test::Heard;

class Speaking : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rvm_lang_register_frfr61(), 0);
    rvm_lang_bind_all();
    worker_ = kavro61_worker_new(0x30000);
    ASSERT_NE(worker_, nullptr);
    previous_ = kavro61_worker_scope(worker_);
  }
  void TearDown() override {
    kavro61_worker_scope(previous_);
    if (worker_ != nullptr) kavro61_worker_free(worker_);
  }
  kavro61_request request(const char* text) {
    kavro61_request r{};
    r.dialect = 0x30000;
    r.annotated = 1;
    const int32_t voice[8] = {0, 50, 69, 30, 0, 0, 50, 92};
    std::memcpy(r.voice, voice, sizeof voice);
    r.text = text;
    program_test::listen(r, &heard_);
    return r;
  }
  // The rules reach target and source rules other stages build: what
  // those say is not these tests'.
  int32_t generate(const kavro61_request& r, kavro61_result* result) {
    testing::internal::CaptureStderr();
    const int32_t rc = kavro61_generate(&r, result);
    testing::internal::GetCapturedStderr();
    return rc;
  }
  kavro61_worker* worker_ = nullptr;
  kavro61_worker* previous_ = nullptr;
  Heard heard_;
};

// A mark at every word's start comes back once, in order and never
// earlier than the one before, in one sentence and across two.
TEST_F(Speaking, WordStartMarksComeBackInOrder) {
  for (const char* text : {"Les enfants jouent dans le jardin, n'est-ce pas ?",
                           "Bonjour ! Les enfants jouent dans le jardin. Il est tard."}) {
    heard_ = Heard{};
    std::vector<kavro61_mark> marks;
    for (std::size_t i = 0; text[i] != '\0'; ++i)
      if (text[i] != ' ' && (i == 0 || text[i - 1] == ' '))
        marks.push_back({i, static_cast<int32_t>(10 + marks.size()), -1});
    kavro61_request r = request(text);
    r.marks = marks.data();
    r.mark_count = marks.size();
    kavro61_result result{};
    EXPECT_EQ(generate(r, &result), 0) << text;
    EXPECT_EQ(result.status, KAVRO61_OK) << text;
    EXPECT_GT(heard_.frames, 0u) << text;
    ASSERT_EQ(heard_.indices.size(), marks.size()) << text;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(heard_.indices[i].first, marks[i].index) << text << " " << i;
      if (i > 0) {
        EXPECT_GE(heard_.indices[i].second, heard_.indices[i - 1].second) << text << " " << i;
      }
    }
  }
}

// Text with nothing to say is no failure; a text with words makes frames
// with the voice's dials at their ends, at the engine's lowest rate and
// over a long text.
TEST_F(Speaking, BadInputNeitherFailsNorSpeaksWhatIsNotThere) {
  for (const char* text : {"", " ", "?!...;", "\x01\x02"}) {
    heard_ = Heard{};
    kavro61_result result{};
    EXPECT_EQ(generate(request(text), &result), 0) << text;
    EXPECT_EQ(result.status, KAVRO61_OK) << text;
  }
  // The speed and pitch dials at their ends, a whispering and a female
  // voice, and the engine's 8000 Hz rate.
  struct Voice {
    int value, v;
    int32_t engine_rate;
  };
  for (const Voice& c : {Voice{KAVRO61_SPEED, 0, 0}, Voice{KAVRO61_SPEED, 250, 0}, Voice{KAVRO61_PITCH, 0, 0},
                         Voice{KAVRO61_PITCH, 100, 0}, Voice{KAVRO61_BREATHINESS, 100, 0},
                         Voice{KAVRO61_GENDER, 1, 8000}}) {
    heard_ = Heard{};
    kavro61_request r = request("Bonjour ! Il est 14h30.");
    r.voice[c.value] = c.v;
    r.engine_rate = c.engine_rate;
    kavro61_result result{};
    EXPECT_EQ(generate(r, &result), 0) << c.value << "=" << c.v;
    EXPECT_EQ(result.status, KAVRO61_OK) << c.value << "=" << c.v;
    EXPECT_GT(heard_.frames, 0u) << c.value << "=" << c.v;
  }
  std::string long_text;
  for (int i = 0; i < 60; ++i) long_text += "Les enfants jouent dans le jardin, n'est-ce pas ? ";
  heard_ = Heard{};
  kavro61_result result{};
  EXPECT_EQ(generate(request(long_text.c_str()), &result), 0);
  EXPECT_EQ(result.status, KAVRO61_OK);
  EXPECT_GT(heard_.frames, 0u);
}

}  // namespace
}  // namespace acoustic_test
