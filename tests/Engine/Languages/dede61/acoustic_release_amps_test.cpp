// The German release, voice bar, voicing and frication entries, the
// breathiness adjustment and the breakpoint writers' count of refused
// values, on small phone charts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_release_amps_test {
namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

int32_t generation_frame_hook(void*, const int32_t*, int32_t) { return 1; }
const rvm_generation_hooks kHooks = {nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, &generation_frame_hook};

constexpr int kTL = 15, kOQ = 16, kDI = 18, kAV = 19, kAH = 20, kAF = 21;

class ReleaseAmps : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    ASSERT_EQ(streamArrayCount(in_), rvm_tracks::kStandardCount);
    voice("breathi", 0);
    voice("vocal_tract", 0);
    voice("sr", 11025);
    set_real("seg_start", 100);
    set_real("seg_end", 200);
    set_real("seg_dur", 100);
  }
  void TearDown() override {
    rvm_set_generation_hooks(nullptr);
    Program::TearDown();
  }
  // A new instance for the next case.
  void fresh() {
    TearDown();
    SetUp();
  }
  // A running generation whose request has this output rate and asks for
  // the affricate marks or not.
  void generation(int32_t rate, bool marks) {
    request_ = {};
    request_.output_rate = rate;
    request_.affricate_markers = marks ? 1 : 0;
    context_ = {};
    context_.request = &request_;
    rvm_synth* s = rvm_synth_layer::synth_of(in_);
    s->frame_hook = generation_frame_hook;
    s->hook_context = &context_;
    rvm_set_generation_hooks(&kHooks);
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_record")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  void set_real(const char* name, int32_t ms) { rvm::set_int(in_, handle(name), ms * 10000); }
  int32_t real_ms(const char* name) const { return word(name); }
  uint32_t real_cell(int i, int32_t ms) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    pvv::store<int32_t>(c, 4, ms * 10000);
    return pvv::ref(c);
  }
  uint32_t int_cell(int i, int32_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeInt);
    pvv::store<int32_t>(c, 4, v);
    return pvv::ref(c);
  }
  // Phones from the chart's start, the current one in brackets: a phone
  // written |x has a word boundary before it, /x a syllable boundary, x+T
  // the affricate ghost +T, x^h the after mark h, x:con or x:vow that
  // class. The segment pointers stand around the current phone; "~" adds
  // a synchronisation position, "@nuc" and "@end" put the nucleus end and
  // the sentence end at the last position. next_phone_end_ptr stands
  // after the phone after the current one.
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark;
    marks_ = {last};
    bool following = false;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "~") {
        last = pvv::ref(vins_sync(in_, stream("phone"), last, rvm::chart(in_)->end_mark));
        continue;
      }
      if (t == "@nuc" || t == "@end") {
        set_ptr(t == "@nuc" ? "nucleus_end_ptr" : "sentence_end_ptr", last);
        continue;
      }
      bool word_edge = false, syllable_edge = false;
      while (t.front() == '|' || t.front() == '/') {
        (t.front() == '|' ? word_edge : syllable_edge) = true;
        t.erase(0, 1);
      }
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      const bool ghost = t.size() > 2 && t.ends_with("+T");
      if (ghost) t.resize(t.size() - 2);
      std::string after;
      if (t.size() > 2 && t.ends_with("^h")) {
        after = "h";
        t.resize(t.size() - 2);
      }
      std::string cls;
      if (const auto colon = t.find(':'); colon != std::string::npos) {
        cls = t.substr(colon + 1);
        t.resize(colon);
      }
      uint32_t next = 0;
      const uint32_t tok = add_phone(last, t, cls, after, &next);
      ASSERT_NE(next, 0u) << t;
      if (word_edge) {
        ASSERT_EQ(vdef_proj(in_, last, stream("word")), 1);
      }
      if (syllable_edge || word_edge) {
        ASSERT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
      }
      if (ghost) {
        const rvm_stream_decl& d = streams()[stream("phone")];
        rvm::tok_data(tok)[d.field_offsets[rvm::field_number(manifest(), "phone", "diaph_ghost")]] =
            static_cast<unsigned char>(value("phone", "diaph_ghost", "+T"));
      }
      if (following) set_ptr("next_phone_end_ptr", next);
      following = current;
      if (current) {
        for (const char* p : {"seg_start_ptr", "phone_ptr"}) set_ptr(p, last);
        for (const char* p : {"seg_end_ptr", "phone_end_ptr"}) set_ptr(p, next);
      }
      last = next;
      marks_.push_back(last);
    }
  }
  // The phones laid last take these lengths (ms) on the Ms stream.
  void time_phones(const std::vector<int16_t>& lengths) {
    rvm::LangScope scope(program_->lang);
    for (const uint32_t m : marks_) ASSERT_EQ(vdef_proj(in_, m, stream("Ms")), 1);
    for (std::size_t k = 0; k < lengths.size() && k + 1 < marks_.size(); ++k)
      insert_short("Ms", marks_[k], marks_[k + 1], lengths[k]);
  }
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  // doAV or doAF with the amplitude over [100, 200] and the segment's own
  // pointers.
  int32_t source(const char* rule, int16_t amplitude) {
    return run_quietly(rule, short_cell(0, amplitude), real_cell(1, 100), real_cell(2, 200),
                       ptr_cell(3, ptr("seg_start_ptr")), ptr_cell(4, ptr("seg_end_ptr")));
  }

  kavro61_request request_{};
  kavro61_generation context_{};
  std::vector<uint32_t> marks_;
};

// The release lasts half the next phone up to 30 ms, then 30 ms.
TEST_F(ReleaseAmps, TheVoicedReleaseTime) {
  struct Case {
    int32_t next_end, release_time;  // ten-thousandths of a ms
  };
  const Case cases[] = {{230, 215 * 10000}, {231, 230 * 10000}, {207, 2035000}, {201, 2005000}, {200, 200 * 10000}};
  for (const Case& c : cases) {
    set_real("next_seg_end", c.next_end);
    ASSERT_EQ(run("final_voiced_release", short_cell(0, 44), short_cell(1, 30)), pvv::kRuleSucceeded);
    EXPECT_EQ(word("release_time"), c.release_time) << c.next_end;
    EXPECT_EQ(global("release_AV"), 44);
    EXPECT_EQ(global("release_AH"), 30);
  }
}

TEST_F(ReleaseAmps, TheVoiceBarByContext) {
  struct Case {
    const char* chart;
    int16_t formants, AV, TL;
  };
  const Case cases[] = {
      {"a l [d] a", 5, 0, 0},   // d after l
      {"a m [b] a", 5, 35, 35}, // after a nasal
      {"a [g] a", 5, 20, 35},   // after a vowel, five formants
      {"a [g] a", 3, 35, 35},   // three formants
      {"a [d] s", 5, 0, 0},     // before a fricative
      {"a f [b] a", 5, 0, 0},   // after a fricative
      {"a p [b] a", 5, 0, 0},   // after a voiceless stop
      {"[b] a", 5, 0, 0},       // no phone before
      {"a n [z] a", 5, 35, 35},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("num_formants", c.formants);
    set_global("AV_val", 0);
    set_global("TL_val", 0);
    ASSERT_EQ(run("do_voice_bar"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("AV_val"), c.AV) << c.chart << " " << c.formants;
    EXPECT_EQ(global("TL_val"), c.TL) << c.chart << " " << c.formants;
  }
}

TEST_F(ReleaseAmps, TheBreathinessAdjustment) {
  struct Case {
    const char* chart;
    int16_t breathy_TL, release_AH, AF, AV;
    int sr, tract;
    int16_t want_AH, want_AF, want_TL;
  };
  const Case cases[] = {
      // The release aspiration by the phone after the segment.
      {"[t] i", 10, 40, 0, 0, 11025, 0, 46, 0, 0},   // front: 0.6
      {"[t] u", 10, 40, 0, 0, 11025, 0, 40, 0, 0},   // high back: unchanged
      {"[t] o", 10, 40, 0, 0, 11025, 0, 43, 0, 0},   // back, not high: 0.3
      {"[t] @", 10, 40, 0, 0, 11025, 0, 45, 0, 0},   // not back: 0.5
      {"[t] #", 10, 40, 0, 0, 11025, 0, 45, 0, 0},   // the pause is not back
      {"a [t]", 10, 40, 0, 0, 11025, 0, 43, 0, 0},   // no phone after: 0.3
      {"[t] i", 10, 0, 0, 0, 11025, 0, 0, 0, 0},     // no release aspiration
      // A voiceless consonant's frication.
      {"[s] a", 10, 0, 64, 0, 11025, 0, 0, 64, 0},
      {"[s] a", 10, 0, 65, 0, 11025, 0, 0, 63, 0},
      {"[s] a", 10, 0, 70, 0, 11025, 0, 0, 68, 0},
      {"[s] a", 10, 0, 71, 0, 11025, 0, 0, 68, 0},
      // A voiced one takes the tilt; at 8000 Hz a female tilt is 1.25 times.
      {"[z] a", 10, 0, 50, 30, 11025, 0, 0, 50, 10},
      {"[z] a", 10, 0, 50, 30, 8000, 1, 0, 50, 12},
      {"[s] a", 10, 0, 80, 0, 8000, 1, 0, 76, 0},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    voice("sr", c.sr);
    voice("vocal_tract", c.tract);
    set_global("breathy_TL", c.breathy_TL);
    set_global("release_AH", c.release_AH);
    set_global("AF_val", c.AF);
    set_global("AV_val", c.AV);
    set_global("TL_val", 0);
    ASSERT_EQ(run("adjust_AH_AF_for_TLv_w"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("release_AH"), c.want_AH) << c.chart << " AH " << c.release_AH;
    EXPECT_EQ(global("AF_val"), c.want_AF) << c.chart << " AF " << c.AF;
    EXPECT_EQ(global("TL_val"), c.want_TL) << c.chart << " AF " << c.AF;
  }
}

TEST_F(ReleaseAmps, VoicingGains) {
  struct Case {
    const char* chart;
    int16_t amplitude;
    Points av;
  };
  const Case cases[] = {
      {"a [m] a", 50, {{100, 50}, {200, 50}}},
      {"|[r] a", 50, {{100, 51}, {200, 51}}},  // a consonantal /r/
      {"|[r] a", 0, {{100, 0}, {200, 0}}},     // no gain on silence
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    ASSERT_EQ(source("doAV", c.amplitude), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kAV), c.av) << c.chart << " " << c.amplitude;
  }
  // A whispered voice outside a pause is not voiced.
  fresh();
  lay("a [m] a");
  voice("breathi", 100);
  set_global("in_pause", 0);
  ASSERT_EQ(source("doAV", 50), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kAV), Points{});
}

TEST_F(ReleaseAmps, FricationGains) {
  struct Case {
    const char* chart;
    int rate;
    bool marks;
    int16_t amplitude, want;
  };
  const Case cases[] = {
      {"|[s] n a", 11025, false, 50, 62},         // s before a nasal in its syllable
      {"|[s] m a", 11025, false, 50, 62},
      {"|[s] /n a", 11025, false, 50, 50},        // a syllable boundary between
      {"a [s] n a", 11025, false, 50, 50},        // not word-initial
      {"|[f] a", 44100, false, 50, 53},           // labiodentals by rate
      {"|[v] a", 22050, false, 50, 52},
      {"|[f] a", 16000, false, 50, 50},
      {"|[t+T] s+T a", 22050, true, 50, 1050},    // the marks of a word-initial ts
      {"|t+T [s+T] a", 22050, true, 50, 1050},
      {"|[t+T] s+T a", 22050, false, 50, 50},     // not asked for
      {"a [t+T] s+T a", 22050, true, 50, 50},     // neither initial nor before v
      {"a t+T s+T [v] a", 22050, true, 50, 1052}, // v-joined: the v's mark and gain
      {"a [t+T] s+T v a", 22050, true, 50, 1050},
      {"a t+T s+T /[v] a", 22050, true, 50, 52},  // a syllable boundary before the v
      {"|f i [r] U n t", 11025, false, 0, 46},    // the r of vier before und
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    generation(c.rate, c.marks);
    ASSERT_EQ(source("doAF", c.amplitude), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kAF), (Points{{100, c.want}, {200, c.want}})) << c.chart << " " << c.rate;
  }
}

TEST_F(ReleaseAmps, TheReleaseAfterEachSegment) {
  struct Case {
    const char* chart;
    int breathi, tract;
    int16_t release_AH, release_AV, AH_set, breathy_AH;
    Points ah, av;
  };
  const Case cases[] = {
      // The sentence's last nucleus before the closing pause.
      {"a [a] @nuc @end ~ #", 0, 0, 0, 0, 0, 0, {{200, 35}, {250, 35}}, {}},
      {"a [a] @nuc @end ~ #", 0, 0, 28, 0, 0, 0, {{200, 28}, {250, 28}}, {}},
      {"a [a] @nuc @end ~ #", 40, 0, 0, 0, 0, 45, {{200, 34}, {250, 34}}, {}},
      {"a [a] @nuc @end ~ #", 40, 1, 20, 0, 1, 45, {}, {}},
      {"a [a] @nuc ~ @end ~ #", 40, 1, 0, 0, 1, 45, {{200, 32}, {250, 32}}, {}},
      // No position after the sentence's end, or the end before the
      // nucleus: no offset.
      {"a [a] @nuc @end #", 0, 0, 0, 0, 0, 0, {}, {}},
      {"a [a] @end ~ @nuc ~ #", 0, 0, 0, 0, 0, 0, {}, {}},
      // A release: its voicing and aspiration over the next phone.
      {"a [g] a", 0, 0, 30, 40, 0, 0, {{200, 30}, {250, 30}}, {{200, 40}, {250, 40}}},
      {"a [g] a^h", 0, 0, 30, 40, 0, 0, {{200, 30}, {250, 30}}, {{200, 40}, {250, 40}}},
      // The next word begins after an /h/: its own rule gives the aspiration.
      {"a [g] |a^h", 0, 0, 30, 40, 0, 0, {}, {}},
      {"a [g] a", 0, 0, 0, 40, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    voice("breathi", c.breathi);
    voice("vocal_tract", c.tract);
    set_global("in_pause", 1);
    set_real("next_seg_end", 250);
    set_global("release_AH", c.release_AH);
    set_global("release_AV", c.release_AV);
    set_global("AH_set", c.AH_set);
    set_global("AH_val", 20);
    set_global("breathy_AH", c.breathy_AH);
    ASSERT_EQ(run_quietly("do_release"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(track(kAH), c.ah) << c.chart << " breathi " << c.breathi;
    EXPECT_EQ(track(kAV), c.av) << c.chart;
  }
  // A /g/ before a 30 ms phone: voiced with the word's tilt for 15 ms,
  // voiceless after; the two meet at the release time.
  fresh();
  lay("a [g] a");
  time_phones({100, 100, 30});
  set_real("next_seg_end", 230);
  set_global("breathy_TL", 12);
  set_global("in_pause", 1);
  ASSERT_EQ(run("final_voiced_release", short_cell(0, 40), short_cell(1, 0)), pvv::kRuleSucceeded);
  ASSERT_EQ(run_quietly("do_release"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kAV), (Points{{200, 40}, {215, 40}, {215, 0}, {230, 0}}));
  EXPECT_EQ(track(kTL), (Points{{200, 12}, {215, 12}, {215, 0}, {230, 0}}));
  EXPECT_EQ(track(kAH), Points{});
  // A timed release shorter than a millisecond writes nothing.
  fresh();
  lay("a [g] a");
  set_real("next_seg_end", 201);
  ASSERT_EQ(run("final_voiced_release", short_cell(0, 40), short_cell(1, 0)), pvv::kRuleSucceeded);
  ASSERT_EQ(run_quietly("do_release"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kAV), Points{});
  EXPECT_EQ(track(kTL), Points{});
}

// A burst without a burst length in the phone: no burst, the closure runs
// to the segment's end; the open quotient is the voice's unless the
// segment has its own.
TEST_F(ReleaseAmps, TheObstruentSourceWithoutABurstLength) {
  lay("a [t] a");
  set_global("burst_AF", 50);
  set_global("AV_val", 30);
  set_global("OQ_val", -1);
  set_global("OQ_default", 45);
  set_global("DI_val", 7);
  set_global("release_lead_flag", -1);
  set_global("release_AF", -1);
  ASSERT_EQ(run_quietly("do_non_son_amps"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("burst_AF"), 0);
  EXPECT_EQ(track(kAV), (Points{{100, 30}, {200, 30}}));
  EXPECT_EQ(track(kOQ), (Points{{100, 45}, {200, 45}}));
  EXPECT_EQ(track(kDI), (Points{{100, 7}, {200, 7}}));
}

// A value earlier than its track's last is lost; the writers say so and
// count it for the pass.
TEST_F(ReleaseAmps, RefusedBreakpointsAreCounted) {
  lay("a [m] a");
  rvm::set_int(in_, handle("breakpoints_dropped"), 0);
  ASSERT_EQ(run_quietly("addStreamArraySsVal", int_cell(0, kAH), int_cell(1, 30), real_cell(2, 200), real_cell(3, 250)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(word("breakpoints_dropped"), 0);
  log();
  ASSERT_EQ(run("addStreamArraySsVal", int_cell(0, kAH), int_cell(1, 40), real_cell(2, 100), real_cell(3, 150)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(word("breakpoints_dropped"), 1);
  EXPECT_EQ(log(), "dede61: a breakpoint of AH at 100 ms was lost: earlier than the track's last (1 dropped)\n");
  ASSERT_EQ(run_quietly("addStreamArrayPtVal", int_cell(0, kAH), int_cell(1, 40), real_cell(2, 120), int_cell(3, 0),
                        ptr_cell(4, ptr("seg_end_ptr"))),
            pvv::kRuleSucceeded);
  EXPECT_EQ(word("breakpoints_dropped"), 2);
  EXPECT_EQ(track(kAH), (Points{{200, 30}, {250, 30}}));
  // A new pass counts afresh.
  ASSERT_EQ(run_quietly("init_ger_vars"), pvv::kRuleSucceeded);
  EXPECT_EQ(word("breakpoints_dropped"), 0);
}

}  // namespace
}  // namespace acoustic_release_amps_test
