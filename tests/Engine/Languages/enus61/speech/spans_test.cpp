// The spans of the speech stage: the transition after each phone of a
// syllable, made where there is none, and the pauses handed to synthesis
// on the running output time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using Spans = SpeechChart;

std::vector<const tsts::Call*> calls_of(const char* rule) {
  std::vector<const tsts::Call*> out;
  for (const tsts::Call& c : tsts::calls)
    if (std::string(c.rule) == rule) out.push_back(&c);
  return out;
}

// The mark right after the phone token that starts at m (0 when none).
uint32_t phone_end(void* in, uint32_t m) {
  const uint32_t t = rvm::right(in, m, kPhone);
  return rvm::is_token(t) ? rvm::tok_right(t) : 0;
}

TEST_F(Spans, EveryPhoneOfTheSyllableGetsATimedTransition) {
  // "b a" with no spans, the pause after the word (in no syllable), then
  // the next syllable.
  const std::vector<uint32_t> m = phones({"b", "a"});
  const std::vector<uint32_t> pause = phones({"#"});
  const std::vector<uint32_t> next = phones({"d", "a"});
  span(kSyll, m.front(), m.back(), 1);
  span(kSyll, next.front(), next.back(), 1);
  set_ptr("syll_start_ptr", m.front());
  set_ptr("syll_end_ptr", m.back());
  set_ptr("sent_end_ptr", next.back());
  const uint32_t ends[] = {phone_end(in_, m[0]), phone_end(in_, m[1]), phone_end(in_, pause[0])};
  EXPECT_EQ(run("insert_transitions"), 0);
  // b, a and the pause each got a span: b's and a's new, the pause's too.
  ASSERT_EQ(tsts::segments.size(), 3u);
  const int expected_ms[] = {30, 30, 1};  // the class rules of b and a are not built: the default
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rvm::Real::raw(tsts::segments[i].ms_raw).to_int(), expected_ms[i]) << i;
    EXPECT_EQ(tsts::segments[i].kind, 3) << "a transition";
    EXPECT_EQ(tsts::segments[i].from, ends[i]) << i;
    EXPECT_NE(tsts::segments[i].to, tsts::segments[i].from) << i;
    EXPECT_EQ(rvm::right(in_, tsts::segments[i].from, kPhone), tsts::segments[i].to) << i << ": an empty span";
  }
  // The span after the syllable's last phone lies between two syllable
  // boundaries; the syllable still ends at the phone.
  const uint32_t a_end = tsts::segments[1].from, span_end = tsts::segments[1].to;
  EXPECT_EQ(a_end, m.back());
  EXPECT_EQ(rvm::right(in_, a_end, kSyll), span_end) << "no syllable token over the span";
  EXPECT_TRUE(rvm::is_token(rvm::left(in_, a_end, kSyll)));
  // A second pass reuses the spans.
  tsts::segments.clear();
  EXPECT_EQ(run("insert_transitions"), 0);
  ASSERT_EQ(tsts::segments.size(), 3u);
  EXPECT_EQ(tsts::segments[1].to, span_end);
}

TEST_F(Spans, APauseRunIsTimedOnTheOutputTimeAndHandedOver) {
  struct Case {
    const char* what;
    int pauses;
    int16_t input_ended;
    bool at_block_end;
  };
  const Case cases[] = {
      {"one pause", 1, 0, false},
      {"two pauses: one run", 2, 0, false},
      {"the last pause of the input", 1, 1, true},
  };
  for (const Case& c : cases) {
    fresh();
    tsts::calls.clear();
    const std::vector<uint32_t> w = phones({"b", "a", " "});
    span(kWord, w.front(), w[2]);
    std::vector<uint32_t> run_marks{last_};
    for (int i = 0; i < c.pauses; ++i) {
      const std::vector<uint32_t> p = phones({"#", " "});
      span(kMs, p[0], p[1], 100);
      span(kMs, p[1], p[2], 1);
      run_marks.push_back(p[1]);
      run_marks.push_back(p[2]);
    }
    const std::vector<uint32_t> next = phones({"d", "a"});
    span(kWord, next.front(), next.back());
    const uint32_t run_end = run_marks[run_marks.size() - 2];
    const uint32_t trans_end = run_marks.back();
    set_ptr("block_end_ptr", c.at_block_end ? trans_end : next.back());
    set("input_ended", c.input_ended);
    set_real("time_ref", rvm::Real(400));
    set_real("seg_trans_end_time", rvm::Real(420));
    set_real("range_tail", rvm::Real(1000));
    void* pos = ptr_cell(0, w[2]);
    EXPECT_EQ(run("handle_pause", {pvv::ref(pos)}), 0) << c.what;
    // The run's duration: the pauses and the spans between them.
    const int run_ms = 100 * c.pauses + (c.pauses - 1);
    EXPECT_EQ(ptr("phone_start_ptr"), run_marks.front()) << c.what;
    EXPECT_EQ(ptr("phone_end_ptr"), run_end) << c.what;
    EXPECT_EQ(ptr("trans_end_ptr"), trans_end) << c.what;
    EXPECT_EQ(real("prev_time_ref").word(), rvm::Real(400).word()) << c.what;
    EXPECT_EQ(real("seg_start_time").word(), rvm::Real(420).word()) << c.what;
    EXPECT_EQ(real("time_ref").word(), rvm::Real(420 + run_ms).word()) << c.what;
    EXPECT_EQ(real("seg_trans_end_time").word(), rvm::Real(421 + run_ms).word()) << c.what;
    EXPECT_EQ(ptr("time_ref_ptr"), run_end) << c.what;
    const auto synth = calls_of("synthesizeRange");
    ASSERT_EQ(synth.size(), 1u) << c.what;
    const std::vector<int32_t> args{0, static_cast<int32_t>(run_marks.front()), static_cast<int32_t>(trans_end),
                                    rvm::Real(400).word(), rvm::Real(420 + run_ms).word(),
                                    c.at_block_end ? 0 : rvm::Real(1000).word()};
    EXPECT_EQ(synth[0]->args, args) << c.what;
    ASSERT_EQ(calls_of("text_index").size(), 1u) << c.what;
    EXPECT_EQ(calls_of("text_index")[0]->args, std::vector<int32_t>{static_cast<int32_t>(trans_end)}) << c.what;
    if (c.input_ended == 1) {
      // The fixed silence: 28 streams, each its constant over the pause.
      const auto appended = calls_of("addStreamArraySsVal");
      ASSERT_EQ(appended.size(), 28u) << c.what;
      const int32_t values[28] = {1000, 500, 1000, 1500, 4000, 4500, 100, 100, 100, 100, 100, 270, 270, 500,
                                  500,  0,   50,   0,    0,    0,    0,   0,   0,   0,   0,   0,   0,   0};
      for (int i = 0; i < 28; ++i) {
        const std::vector<int32_t> one{i, values[i], rvm::Real(420).word(), rvm::Real(420 + run_ms).word()};
        EXPECT_EQ(appended[static_cast<std::size_t>(i)]->args, one) << "stream " << i;
      }
      EXPECT_EQ(calls_of("set_klattparms").size(), 1u);
      EXPECT_TRUE(calls_of("insert_acoustic_vals").empty());
    } else {
      EXPECT_TRUE(calls_of("addStreamArraySsVal").empty()) << c.what;
      EXPECT_EQ(calls_of("set_seg_default_acoustic_vals").size(), 1u) << c.what;
      EXPECT_EQ(calls_of("insert_acoustic_vals").size(), 1u) << c.what;
    }
  }
  // A pause with no span after it: its transition ends where it does, and
  // no end of an earlier transition is taken for it.
  fresh();
  tsts::calls.clear();
  {
    const std::vector<uint32_t> w = phones({"b", "a", " ", "#", "d"});
    span(kWord, w.front(), w[2]);
    span(kWord, w[4], w[5]);
    span(kMs, w[3], w[4], 100);
    set_ptr("trans_end_ptr", w[0]);  // left from an earlier phone
    set_real("seg_trans_end_time", rvm::Real(420));
    void* pos = ptr_cell(0, w[2]);
    EXPECT_EQ(run("handle_pause", {pvv::ref(pos)}), 0);
    EXPECT_EQ(ptr("trans_end_ptr"), w[4]);
    EXPECT_EQ(real("seg_trans_end_time").word(), rvm::Real(520).word()) << "a transition of 0 ms";
  }
  // No pause phone after the position: nothing happens.
  fresh();
  tsts::calls.clear();
  const std::vector<uint32_t> w = phones({"b", "a", " ", "d"});
  void* pos = ptr_cell(0, w[2]);
  EXPECT_EQ(run("handle_pause", {pvv::ref(pos)}), 94);
  EXPECT_TRUE(tsts::calls.empty());
}

}  // namespace
