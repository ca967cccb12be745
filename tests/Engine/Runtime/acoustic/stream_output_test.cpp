// The chart-stream output: the device layer's stream mode binds the Klatt
// channels to the chart's parameter streams, times the chart with its time
// stream and samples the streams into frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"
#include "tests/Engine/Runtime/testlang/tst_param_chart.h"

namespace {

namespace param = tst::param;
using Frame = std::array<int32_t, 62>;
using V = std::vector<int32_t>;
using rvm_synth_layer::kNoChartStream;

constexpr int kUi = 0, kF0 = 1, kAv = 2, kF1 = 9, kB1 = 10, kF2 = 13;

std::vector<Frame> frames;
int32_t refuse_after = -1;  // the hook refuses the frame after this many

int32_t take(void*, const int32_t* frame, int32_t) {
  Frame f;
  std::memcpy(f.data(), frame, sizeof f);
  frames.push_back(f);
  return refuse_after < 0 || static_cast<int32_t>(frames.size()) <= refuse_after ? 1 : 0;
}

class StreamOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    frames.clear();
    refuse_after = -1;
    tst::register_programs();
    rvm_lang_bind_all();
    saved_table_ = tst::lang_b.stream_table;
    std::copy(std::begin(param::kStreamTable), std::end(param::kStreamTable), table_);
    tst::lang_b.stream_table = table_;
    scope_ = std::make_unique<rvm::LangScope>(&tst::lang_b);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(rvm::streams(in_), param::kStreams);
    ASSERT_EQ(vmeminit(in_), 1);
    ASSERT_EQ(vdelinit(in_), 1);
    ASSERT_EQ(rvm_backtrack_attach(in_), 1);
    ASSERT_EQ(rvm_chart_create(in_, 1), 1);
    start_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    synth_ = rvm_synth_layer::synth_of(in_);
    ASSERT_NE(synth_, nullptr);
    synth_->frame_hook = take;
  }
  void TearDown() override {
    rvm_delete(in_);
    scope_.reset();
    tst::lang_b.stream_table = saved_table_;
  }

  uint32_t mark(int s, uint32_t a, uint32_t b) { return pvv::ref(vins_sync(in_, s, a, b)); }
  void token(int s, uint32_t l, uint32_t r, int32_t v) {
    unsigned char buf[4] = {};
    const int16_t type = rvm::field_type(s, 0);
    if (type == rvm::kTypeInt)
      pvv::store<int32_t>(buf, v);
    else if (type == rvm::kTypeEnum8)
      buf[0] = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(buf, static_cast<int16_t>(v));
    const rvm_value_ref ref{buf, type, 0};
    ASSERT_EQ(vins_tok(in_, s, l, r, &ref), 1);
  }
  // The time stream as a run of tokens of the given durations; answers its
  // marks, start and end included.
  std::vector<uint32_t> time_run(const std::vector<int16_t>& durations) {
    std::vector<uint32_t> m{start_};
    for (std::size_t i = 0; i < durations.size(); ++i) {
      const uint32_t next = i + 1 < durations.size() ? mark(param::kMs, m.back(), end_) : end_;
      token(param::kMs, m.back(), next, durations[i]);
      m.push_back(next);
    }
    return m;
  }
  // A parameter stream with one token between each pair of marks (all of
  // them marks of the time stream).
  void track(int s, const std::vector<uint32_t>& at, const std::vector<int32_t>& values) {
    for (uint32_t m : at) ASSERT_EQ(vdef_proj(in_, m, s), 1);
    for (std::size_t i = 0; i < values.size(); ++i) token(s, at[i], at[i + 1], values[i]);
  }
  rvm_synth_call call(uint32_t from = 0, uint32_t to = 0) {
    rvm_synth_call c{};
    c.mode = rvm_synth_layer::kStreamMode;
    c.from_mark = from;
    c.to_mark = to;
    c.rate = 11025;
    return c;
  }
  V channel(int i) const {
    V out;
    for (const Frame& f : frames) out.push_back(f[i]);
    return out;
  }
  rvm_binding* binding() const { return static_cast<rvm_binding*>(synth_->binding); }

  rvm_stream_decl table_[param::kStreams];
  decltype(tst::lang_b.stream_table) saved_table_ = nullptr;
  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  rvm_synth* synth_ = nullptr;
  uint32_t start_ = 0;
  uint32_t end_ = 0;
};

TEST_F(StreamOutput, BindingTakesNumericStreamsByNameAndTheTimeStream) {
  rvm_binding b{};
  ASSERT_EQ(assignParameters(in_, rvm_synth_layer::kStreamMode, &b), 1);
  EXPECT_EQ(b.mode, rvm_synth_layer::kStreamMode);
  EXPECT_EQ(b.time_stream, param::kMs);
  EXPECT_EQ(b.channel[kF0], param::kF0);
  EXPECT_EQ(b.channel[kAv], param::kAv) << "names match with case folded";
  EXPECT_EQ(b.channel[kF1], param::kF1);
  EXPECT_EQ(b.channel[kF2], param::kF2);
  EXPECT_EQ(b.channel[kB1], kNoChartStream) << "an enumerated stream feeds no channel";
  EXPECT_EQ(b.channel[kUi], kNoChartStream);
  int bound = 0;
  for (int32_t c : b.channel) bound += c != kNoChartStream ? 1 : 0;
  EXPECT_EQ(bound, 4);

  // Without a stream named "ms" nothing can be timed: the binding fails,
  // and so does a synthesis in stream mode.
  table_[param::kMs].name = "time";
  EXPECT_EQ(assignParameters(in_, rvm_synth_layer::kStreamMode, &b), 0);
  const rvm_synth_call c = call();
  EXPECT_EQ(synthesize(in_, &c, DEFAULT_FRAME.v), 0);
  EXPECT_TRUE(frames.empty());
}

TEST_F(StreamOutput, TimeDurationSumsTheStreamsTokensBetweenTwoMarks) {
  const std::vector<uint32_t> m = time_run({20, 30, 50});
  const uint32_t word_only = mark(param::kWord, start_, end_);
  struct Case {
    uint32_t from, to;
    int32_t stream, ms;
  };
  const Case cases[] = {
      {m[0], m[3], param::kMs, 100},
      {m[1], m[2], param::kMs, 30},
      {m[1], m[3], param::kMs, 80},
      {m[2], m[2], param::kMs, 0},         // from is to
      {m[3], m[0], param::kMs, 0},         // the chart's end comes first
      {m[0], word_only, param::kMs, 0},    // a mark off the time stream is never reached
      {m[0], m[3], param::kWord, 0},       // enumerated tokens count 0
      {m[0], m[3], param::kStreams, 0},    // no such stream
  };
  for (const Case& c : cases)
    EXPECT_EQ(timeDuration(in_, c.from, c.to, c.stream), c.ms) << c.from << "-" << c.to << " in " << c.stream;
}

TEST_F(StreamOutput, FramesFollowTheParameterStreamsLinearlyBetweenSyncPositions) {
  // 27 ms: positions of F0 at 0 (1000), 10 (1200), 20 (1099), held to 27.
  const std::vector<uint32_t> m = time_run({10, 10, 7});
  track(param::kF0, m, {1000, 1200, 1099});
  // AV's one token starts at 10: its value holds back to time 0.
  track(param::kAv, {m[1], m[3]}, {50});
  track(param::kF1, {m[0], m[3]}, {70000});  // 32-bit values
  // F2 is empty: 0 throughout, as an empty track gives.
  const rvm_synth_call c = call();
  ASSERT_NE(synthesize(in_, &c, DEFAULT_FRAME.v), 0);
  ASSERT_EQ(binding()->time_stream, param::kMs);
  EXPECT_EQ(channel(kF0), (V{1000, 1100, 1200, 1150, 1099, 1099})) << "-50.5 truncates toward zero";
  EXPECT_EQ(channel(kAv), (V{50, 50, 50, 50, 50, 50}));
  EXPECT_EQ(channel(kF1), (V(6, 70000)));
  EXPECT_EQ(channel(kF2), (V(6, 0)));
  EXPECT_EQ(channel(kB1), (V(6, 60))) << "an unbound channel keeps the default frame's value";
  EXPECT_EQ(channel(kUi), (V{5, 5, 5, 5, 5, 3})) << "the last frame passes the end by 3 ms";
  EXPECT_EQ(synth_->now_ms, 27);

  // A range of the chart is timed by its marks: 10 to 20.
  frames.clear();
  const rvm_synth_call part = call(m[1], m[2]);
  ASSERT_NE(synthesize(in_, &part, DEFAULT_FRAME.v), 0);
  EXPECT_EQ(channel(kF0), (V{1200, 1150}));
  EXPECT_EQ(synth_->now_ms, 20);
}

TEST_F(StreamOutput, AnUndefinedOrUntimedValueEndsTheOutput) {
  const std::vector<uint32_t> m = time_run({10, 10, 10});
  track(param::kF0, m, {1000, 1200, rvm::kUndefinedShort});
  const rvm_synth_call c = call();
  EXPECT_EQ(synthesize(in_, &c, DEFAULT_FRAME.v), 0);
  EXPECT_EQ(channel(kF0), (V{1000, 1100})) << "frames up to the stretch that reaches the undefined value";

  // A range whose end lies off the time stream has no time.
  frames.clear();
  const uint32_t off = mark(param::kWord, start_, end_);
  const rvm_synth_call untimed = call(m[0], off);
  EXPECT_EQ(synthesize(in_, &untimed, DEFAULT_FRAME.v), 0);
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(rvm_synth_layer::device_of(in_)->playing, 0);
}

TEST_F(StreamOutput, ContinuingTrimsToTheTimeStreamAndInterruptsOrTheHookStopIt) {
  const std::vector<uint32_t> m = time_run({12});
  track(param::kF0, m, {900});
  ASSERT_EQ(assignParameters(in_, rvm_synth_layer::kStreamMode, binding()), 1);
  // Continuing without keepEnd: the end is trimmed to the chart's 12 ms and
  // rounded down to whole periods after the start.
  ASSERT_EQ(sendStreamParameters(in_, 0, 100, 1, 1, 0, 0, 5, &binding()->mode, DEFAULT_FRAME.v), 1);
  EXPECT_EQ(channel(kF0), (V{900, 900}));
  EXPECT_EQ(synth_->resume_time, 10);
  EXPECT_EQ(synth_->now_ms, 10);
  // The next continuing range starts at the resume time.
  frames.clear();
  ASSERT_EQ(sendStreamParameters(in_, 0, 12, 1, 0, 1, 0, 1, &binding()->mode, DEFAULT_FRAME.v), 1);
  EXPECT_EQ(frames.size(), 2u);
  // An interrupted instance stops before the next frame and answers 1.
  frames.clear();
  setInterrupt(in_, 1);
  EXPECT_EQ(sendStreamParameters(in_, 0, 12, 0, 0, 1, 0, 5, &binding()->mode, DEFAULT_FRAME.v), 1);
  EXPECT_TRUE(frames.empty());
  setInterrupt(in_, 0);
  // A refused frame ends the output with 0.
  frames.clear();
  refuse_after = 1;
  EXPECT_EQ(sendStreamParameters(in_, 0, 12, 0, 0, 1, 0, 5, &binding()->mode, DEFAULT_FRAME.v), 0);
  EXPECT_EQ(frames.size(), 2u);
  // An array binding has no time stream: stream mode cannot run on it.
  rvm_binding arrays{};
  for (int32_t& c : arrays.channel) c = -1;
  arrays.time_stream = -1;
  EXPECT_EQ(sendStreamParameters(in_, 0, 12, 0, 0, 1, 0, 5, &arrays.mode, DEFAULT_FRAME.v), 0);
}

}  // namespace
