// The backtracking stack: records, the walk, tests, the error flag and the
// cancellation poll.
#include <gtest/gtest.h>

#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::Chart;

// Tests drive the push calls and the walk directly, then read the raw stack. The stack grows
// downwards: a push lowers stack_top and stack_room by the record's size, so base() - stack_top is
// the number of bytes in use since the frame. A record starts with its kind byte.
class Backtrack : public Chart {
 protected:
  rvm_library* lib() { return rvm::library(in_); }
  // Worked out afresh from stack_top at each call, so a pointer kept across a push or a walk no
  // longer names the top record.
  const unsigned char* top() { return static_cast<const unsigned char*>(pvv::at(lib()->stack_top)); }
  uint32_t base() { return rvm::machine(in_)->stack_base; }
  // A 16-bit integer variable in the arena.
  void* short_var(int16_t v) {
    auto* cell = static_cast<unsigned char*>(pvv_arena_calloc(1, 8));
    cells_.push_back(cell);
    rvm::set_var_type(cell, rvm::kTypeShort);
    rvm::set_var_short(cell, v);
    return cell;
  }
  void TearDown() override {
    for (void* c : cells_) pvv_arena_free(c);
    Chart::TearDown();
  }
  std::vector<void*> cells_;
};

TEST_F(Backtrack, StarttestDiscardsEverythingSinceTheFrameAndPushesOneChoice) {
  ASSERT_EQ(top()[0], rvm::kRecBottom) << "a fresh stack holds only its bottom record";
  bspush_ca(in_, 3);
  bspush_ca_boa(in_, 4);
  bspush_nboa(in_);
  starttest(in_, 7);
  // Two choices and a closed group were on the stack. The 8 bytes left are the one new choice,
  // with its label at byte 4.
  EXPECT_EQ(lib()->stack_top, base() - 8u);
  EXPECT_EQ(top()[0], rvm::kRecChoice);
  EXPECT_EQ(pvv::load<uint32_t>(top(), 4), 7u);
  EXPECT_EQ(rvm::bt(in_)->failure_label, 7u);
  EXPECT_EQ(c_->in_test, 1);
  // Answering a choice also removes it, so the second walk meets the bottom record.
  EXPECT_EQ(vback(in_, 0), 7u);
  EXPECT_EQ(vback(in_, 0), rvm::kNoLabel) << "the bottom answers -1";
  EXPECT_EQ(top()[0], rvm::kRecBottom) << "and stays";
  EXPECT_EQ(bspop_boa(in_), top()) << "bspop_boa leaves the bottom in place";
}

TEST_F(Backtrack, StartloopPushesNothingAndLeavesTestMode) {
  starttest(in_, 1);
  bspush_ca(in_, 2);
  startloop(in_, 9);
  // The cut back to the frame is the same as in starttest, but without a choice record; label 9 is
  // kept solely in failure_label.
  EXPECT_EQ(lib()->stack_top, base());
  EXPECT_EQ(c_->in_test, 0);
  EXPECT_EQ(rvm::bt(in_)->failure_label, 9u);
}

TEST_F(Backtrack, ClosedAlternativesAreSkippedButOlderChoicesAnswer) {
  // A group closed with bspush_nboa: its choices never answer again.
  bspush_ca(in_, 1);
  bspush_ca_boa(in_, 2);
  bspush_ca(in_, 3);
  bspush_nboa(in_);
  // The walk meets the closing record first and skips down past 3 and 2 to the group's opening
  // record, which leaves 1 as the newest choice that may answer.
  EXPECT_EQ(vback(in_, 0), 1u);
  // An open group answers its newest choice first.
  bspush_ca(in_, 1);
  bspush_ca_boa(in_, 2);
  EXPECT_EQ(vback(in_, 0), 2u);
  EXPECT_EQ(vback(in_, 0), 1u);
  // A walk started with level 1 passes over one group.
  bspush_ca(in_, 5);
  bspush_ca_boa(in_, 6);
  int32_t level = 1;
  // The level counts the groups still to be left. Choice 6 is passed over at level 1, its opening
  // record brings the level to 0, and then choice 5 may answer.
  EXPECT_EQ(backtrack_function(in_, &level), 5u);
  EXPECT_EQ(level, 0);
}

TEST_F(Backtrack, PopRemovesRecordsBySize) {
  const uint32_t before = lib()->stack_top;
  const int32_t room = lib()->stack_room;
  bspush_ca_scan_boa(in_, 4);  // open 2, choice 8, scan save 12
  EXPECT_EQ(before - lib()->stack_top, 22u);
  EXPECT_EQ(room - lib()->stack_room, 22);
  // bspop_boa returns the record it has just removed. Its bytes are still readable here because
  // nothing has been pushed over them.
  const auto* r = static_cast<const unsigned char*>(bspop_boa(in_));
  EXPECT_EQ(r[0], rvm::kRecScanSave);
  EXPECT_EQ(static_cast<const unsigned char*>(bspop_boa(in_))[0], rvm::kRecChoice);
  EXPECT_EQ(static_cast<const unsigned char*>(bspop_boa(in_))[0], rvm::kRecAltOpen);
  EXPECT_EQ(lib()->stack_top, before);
  EXPECT_EQ(lib()->stack_room, room);
}

TEST_F(Backtrack, TrailsRestoreExactlyTheValueBytes) {
  void* n = short_var(5);
  rvm_value_ref ref{};
  vinitloc_new(&ref, n);
  starttest(in_, 1);
  vpush_var(in_, &ref);
  // The choice from starttest takes 8 bytes. The trail takes 12 bytes besides its data, plus the 2
  // bytes of the short.
  EXPECT_EQ(base() - lib()->stack_top, 8u + 14u) << "a 2-byte trail is 14 bytes";
  rvm::set_var_short(n, 99);

  // A token variable of the word stream (6 data bytes) with a sentinel
  // byte behind its data.
  auto* tok = static_cast<unsigned char*>(pvv_arena_calloc(1, 16));
  cells_.push_back(tok);
  rvm::set_var_type(tok, chartfx::kWord);
  rvm::set_var_selector(tok, -1);
  const unsigned char data[6] = {1, 2, 3, 4, 5, 6};
  std::memcpy(tok + 4, data, 6);
  rvm_value_ref tref{};
  vinitloc_new(&tref, tok);
  vpush_var(in_, &tref);
  EXPECT_EQ(pvv::load<uint32_t>(top(), 8), 6u);
  // Seven bytes from offset 4 overwrite the data in tok[4] to tok[9] and the sentinel in tok[10].
  // The trail saved 6 bytes, so the sentinel must keep 0xEE.
  std::memset(tok + 4, 0xEE, 7);
  // Both trails lie above choice 1, so the walk restores the token and then the short before it
  // answers.
  EXPECT_EQ(vback(in_, 0), 1u);
  EXPECT_EQ(rvm::var_short(n), 5);
  EXPECT_EQ(std::memcmp(tok + 4, data, 6), 0);
  EXPECT_EQ(tok[10], 0xEE) << "the byte behind the stream's data is not restored";
}

TEST_F(Backtrack, ScanSavesRestoreAndBlockedScanChoicesAreDropped) {
  // The scan stands on the start mark of the word stream, whose right
  // neighbour is the initial word token: a scan choice cannot advance.
  c_->scan = rvm_scan_state{start_, chartfx::kWord, 1, 1, 0};
  bspush_ca(in_, 1);
  bspush_ca_scan(in_, 2);  // choice 2, scan save
  // Moves the scan away so that the restore shows. The scan save lies above choice 2 and is
  // therefore applied before that choice answers.
  c_->scan.position = end_;
  EXPECT_EQ(vback(in_, 0), 2u);
  EXPECT_EQ(c_->scan.position, start_) << "the scan save put the scan back";
  EXPECT_EQ(savescptr(in_, 3, short_var(0)), 0);
  c_->scan.fresh = 0;
  EXPECT_EQ(vback(in_, 0), 1u) << "a scan choice that cannot advance does not answer";
}

TEST_F(Backtrack, ScanChoiceAdvancesOverCoincidentMarks) {
  // No token lies between the start mark and this one, so the scan can step from start_ to m and
  // the scan choice may answer.
  const uint32_t m = mark(chartfx::kInp, start_, end_);
  c_->scan = rvm_scan_state{start_, chartfx::kInp, 1, 1, 0};
  EXPECT_EQ(savescptr(in_, 8, short_var(0)), 0);
  EXPECT_EQ(vback(in_, 0), 8u);
  EXPECT_EQ(c_->scan.position, m);
}

TEST_F(Backtrack, ErrorFlagEndsEveryBacktrack) {
  bspush_ca(in_, 4);
  rvm::header(in_)->pending_branch = 12;
  int32_t level = 0;
  // The pending branch is answered before the stack is looked at and is cleared by that, so choice
  // 4 is still there for the next call.
  EXPECT_EQ(backtrack_function(in_, &level), 12u) << "a pending branch answers once";
  EXPECT_EQ(backtrack_function(in_, &level), 4u) << "then the stack answers";
  bspush_ca(in_, 4);
  rvm::header(in_)->pending_branch = 12;
  // Both sources of an answer are filled again, a pending branch and a choice, to show that the
  // flag overrides each of them.
  throwRvmErrorNow(in_);
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  EXPECT_EQ(vback(in_, 0), rvm::kNoLabel);
  EXPECT_EQ(backtrack_function(in_, &level), rvm::kNoLabel) << "no loop goes on after an error";
  EXPECT_EQ(rvmErrorThrown(in_), 1);
}

TEST_F(Backtrack, RaisesSetTheFlagAndLandInTheRunningRulesLanding) {
  EXPECT_TRUE(raises([&] { forceErrorBacktrack(in_); }));
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  // Cleared by hand, so that the flag seen after the next raise must come from that raise.
  rvm::machine(in_)->error = 0;
  // A push larger than the room raises too, and leaves the stack as it was.
  const uint32_t before = lib()->stack_top;
  // The raise is the sole way out of this loop. Each round takes 20 bytes, a choice of 8 and a
  // scan save of 12, so the refused round leaves between 0 and 19 bytes of room.
  EXPECT_TRUE(raises([&] {
    while (true) bspush_ca_scan(in_, 1);
  }));
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  EXPECT_GE(lib()->stack_room, 0);
  EXPECT_LT(lib()->stack_room, 20);
  clearRvmStackBack(in_);
  EXPECT_EQ(lib()->stack_top, before);
  const auto* seg = static_cast<const rvm_segment*>(pvv::at(lib()->stack_segment));
  EXPECT_EQ(lib()->stack_room, static_cast<int32_t>(before - seg->block))
      << "the room is what lies between the segment's start and the top";
}

TEST_F(Backtrack, AWalkOverTheLimitRaises) {
  bspush_ca(in_, 1);
  // These records all lie above the choice, so the walk uses up its limit before it can reach
  // label 1.
  for (int i = 0; i < rvm::kWalkLimit; ++i) bspush_boa(in_);
  EXPECT_TRUE(raises([&] { vback(in_, 0); }));
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
}

TEST_F(Backtrack, TestsReadTheComparisonResult) {
  struct Case {
    uint8_t result;
    int32_t eq, neq;
  };
  // The tests answer 0 when they hold. A result of 0 means equal, and both 1 and 255 count as
  // unequal.
  for (const Case& k : {Case{0, 0, 1}, Case{1, 1, 0}, Case{255, 1, 0}}) {
    c_->test_result = k.result;
    EXPECT_EQ(testeq(in_), k.eq) << int(k.result);
    EXPECT_EQ(testneq(in_), k.neq) << int(k.result);
  }
}

struct Counter {
  int calls = 0;
  int answer = 0;
  int last_a = -1;
};
int ask(void* user, int a, int) {
  auto* c = static_cast<Counter*>(user);
  ++c->calls;
  c->last_a = a;
  return c->answer;
}

TEST_F(Backtrack, EverySixtyFourthPollAsksTheCancellationHook) {
  // pvv_tls is not part of the fixture, so the hook found here is put back at the end.
  const pvv_cancel_hook saved = pvv_tls.analysis_cancel;
  Counter counter;
  pvv_tls.analysis_cancel = {ask, &counter};
  // Starting from zero makes the count exact: 63 quiet polls, then the 64th calls the hook.
  pvv_tls.analysis_cancel_polls = 0;
  for (int i = 0; i < 63; ++i) EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(counter.calls, 0);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(counter.calls, 1);
  for (int i = 0; i < 64; ++i) rvmErrorThrown(in_);
  EXPECT_EQ(counter.calls, 2);
  counter.answer = 1;
  // Polls 129 to 191 do not ask, so the hook's new answer goes unnoticed until poll 192.
  for (int i = 0; i < 63; ++i) EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(rvmErrorThrown(in_), 1) << "a cancellation sets the error flag";
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  EXPECT_EQ(vback(in_, 0), rvm::kNoLabel);

  // A direct request does not wait for a 64th poll. It hands its first argument to the hook, and
  // without a hook it answers 0.
  EXPECT_EQ(kavro61_cancel_requested(17, 0), 1);
  EXPECT_EQ(counter.last_a, 17);
  pvv_tls.analysis_cancel = {nullptr, nullptr};
  EXPECT_EQ(kavro61_cancel_requested(17, 0), 0);
  pvv_tls.analysis_cancel = saved;
}

}  // namespace
