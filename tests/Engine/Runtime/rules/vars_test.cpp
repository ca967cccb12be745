// Typed variables, number and pointer loops, pointer contexts and the
// cluster test of time streams.
#include <gtest/gtest.h>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using namespace rvm;
using chartfx::kInp;
using chartfx::kMs;
using chartfx::kWord;

using Vars = chartfx::VarChart;

// Reals are held as the value times 10000, so move_f of 25000 (2.5) into a short stores 2, and
// move_i of 3 into a real stores 30000. The fraction is cut toward zero: -25000 into an int gives
// -2, not -3.
TEST_F(Vars, MoveStoresByTheDestinationsType) {
  struct Case {
    int16_t type;
    bool real;
    int32_t in, out;
  };
  const Case cases[] = {
      {kTypeShort, true, 25000, 2},  {kTypeReal, true, 25000, 25000}, {kTypeInt, true, -25000, -2},
      {kTypePointer, true, 90000, 9}, {kTypeShort, false, 7, 7},       {kTypeReal, false, 3, 30000},
      {kTypeInt, false, -4, -4},
  };
  for (const Case& c : cases) {
    void* v = var(0, c.type);
    if (c.real)
      move_f(in_, v, c.in);
    else
      move_i(in_, v, c.in);
    const int32_t got = c.type == kTypeShort ? var_short(v) : var_word(v);
    EXPECT_EQ(got, c.out) << "type " << c.type << (c.real ? " move_f " : " move_i ") << c.in;
  }
  // An enumerated destination has no numeric conversion, so both moves raise instead of storing.
  EXPECT_TRUE(raises([&] { move_i(in_, var(0, kTypeEnum8), 1); }));
  EXPECT_TRUE(raises([&] { move_f(in_, var(0, kTypeEnum16), 1); }));
}

// Selector 2 picks the short at byte 4 of the token's data. The real 35000 (3.5) lands there as 3,
// and the store uses up the selection, so a second field store must select again.
TEST_F(Vars, MoveIntoATokenFieldConvertsAndClearsTheSelection) {
  void* t = var(0, kWord);
  settvar_i(in_, t, 1);
  set_var_selector(t, 2);  // stress, a short
  move_f(in_, t, 35000);
  EXPECT_EQ(pvv::load<int16_t>(var_data(t), 4), 3);
  EXPECT_EQ(var_selector(t), kNoSelector);
}

// In the token data the value is byte 0, the count is the short at byte 2 and the stress the short
// at byte 4. Value 2 has a feature row that overrides the count only, so the stress keeps its
// default.
TEST_F(Vars, SettingATokenTakesTheDefaultsAndTheFeatureRow) {
  void* t = var(0, kWord);
  settvar_i(in_, t, 2);
  EXPECT_EQ(var_data(t)[0], 2);
  EXPECT_EQ(pvv::load<int16_t>(var_data(t), 2), 20) << "the verb row's count";
  EXPECT_EQ(pvv::load<int16_t>(var_data(t), 4), 9) << "the default stress";
  // A value beyond the table picks no row: the defaults stay.
  settvar_i(in_, t, 7);
  EXPECT_EQ(var_data(t)[0], 7);
  // The 20 from the row before is gone: each set starts again from the defaults and does not build
  // on the token's old content.
  EXPECT_EQ(pvv::load<int16_t>(var_data(t), 2), 7);
  // From a variable.
  settvar_v(in_, t, var(1, kTypeShort, 1));
  EXPECT_EQ(var_data(t)[0], 1);
  EXPECT_EQ(pvv::load<int16_t>(var_data(t), 2), 10);
}

// Changes made after starttest are taken back by vback, which returns the label given to
// starttest. The first settvar_i comes before the test opens, so value 1 and its count 10 are what
// the token returns to.
TEST_F(Vars, AssignmentsInsideATestAreUndoneWhenItFails) {
  void* a = var(0, kTypeInt, 5);
  void* t = var(1, kWord);
  settvar_i(in_, t, 1);
  starttest(in_, 40);
  copyvar(in_, a, var(2, kTypeShort, -3));
  settvar_i(in_, t, 2);
  EXPECT_EQ(var_word(a), -3);
  EXPECT_EQ(vback(in_, 0), 40u);
  EXPECT_EQ(var_word(a), 5);
  EXPECT_EQ(var_data(t)[0], 1);
  EXPECT_EQ(pvv::load<int16_t>(var_data(t), 2), 10);
}

// The equality tests answer 0 when the comparison holds, even between a short and an int.
// compare_tvars leaves its outcome in the test result instead, where 2 against 9 reads as 255.
TEST_F(Vars, ComparingVariablesUsesTheirTypes) {
  EXPECT_EQ(testeq_tvars(in_, var(0, kTypeShort, 3), var(1, kTypeInt, 3)), 0);
  EXPECT_EQ(testneq_tvars(in_, var(0, kTypeShort, 3), var(1, kTypeInt, 4)), 0);
  compare_tvars(in_, var(0, kTypeInt, 2), var(1, kTypeInt, 9));
  EXPECT_EQ(test_result(in_), 255);
  void* t = var(2, kWord);
  settvar_i(in_, t, 2);
  // Selector 1 makes the comparison read the token's count, 20 for value 2, and the comparison
  // then clears the selection.
  set_var_selector(t, 1);
  EXPECT_EQ(testeq_tvars(in_, t, var(3, kTypeShort, 20)), 0) << "the selected count";
  EXPECT_EQ(var_selector(t), kNoSelector);
}

// Loading a number does not look for a node yet: it records the stream and a pending offset under
// kLocOffset. The real 125000 (12.5) becomes offset 12, and a pointer variable is refused.
TEST_F(Vars, PointerRegisterLoadsFromVariables) {
  lpta_loadv(in_, kMs, var(0, kTypeReal, 125000));
  EXPECT_EQ(lpta(in_)->flags, kLocOffset);
  EXPECT_EQ(lpta(in_)->stream, kMs);
  EXPECT_EQ(lpta(in_)->offset, 12);
  EXPECT_TRUE(raises([&] { lpta_loadv(in_, kMs, var(0, kTypePointer, 0)); }));
  lpta_loadi(in_, kMs, -6);
  EXPECT_EQ(lpta(in_)->offset, -6);
  // A value different from both the earlier -6 and the 5 passed next, so an untouched offset can
  // be told apart.
  lpta(in_)->offset = 1;
  lpta_loadi(in_, kInp, 5);
  EXPECT_EQ(lpta(in_)->offset, 1) << "a stream whose first field is no integer keeps the offset";

  rpta(in_)->node = end_;
  rpta(in_)->flags = kLocSettled;
  void* p = var(1, kTypePointer, 0);
  rpta_storep(in_, p);
  EXPECT_EQ(var_pointer(p), end_);
}

// for_adv steps first and tests afterwards. From 3 by -1 with limit 1 it answers 2 for the values
// 2 and 1, then stores 0 and ends the loop, so the variable is left one step past the limit.
TEST_F(Vars, NumberLoopsStopPastTheirLimit) {
  bt(in_)->failure_label = 0;
  void* i = var(0, kTypeShort, 3);
  void* limit = var(1, kTypeShort, 1);
  void* down = var(2, kTypeShort, -1);
  std::vector<int> seen;
  while (for_adv(in_, 8, 9, i, limit, down) == 2) seen.push_back(var_short(i));
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));
  EXPECT_EQ(var_short(i), 0) << "stops once below the limit";
  EXPECT_EQ(bt(in_)->failure_label, 8u);
  EXPECT_EQ(bt(in_)->loop_label, 9u);

  // for_test does not step, and its 2 has the opposite sense: 0 is already past the limit 1 when
  // counting down, so the branch to failure label 8, left by for_adv, becomes pending. A value
  // equal to the limit is still inside and gives 0.
  EXPECT_EQ(for_test(in_, i, limit, down), 2);
  EXPECT_EQ(header(in_)->pending_branch, 8u);
  header(in_)->pending_branch = 0;
  EXPECT_EQ(for_test(in_, var(3, kTypeInt, 1), limit, var(4, kTypeInt, 1)), 0);
  EXPECT_EQ(forall_to_test(in_, var(3, kTypeInt, 1), limit), 2);
  EXPECT_EQ(forall_to_test(in_, var(3, kTypeInt, 2), limit), 0);
}

TEST_F(Vars, PointerLoopStepsTokenByToken) {
  const std::vector<uint32_t> marks = time_run({10, 20, 30});
  void* p = var(0, kTypePointer, static_cast<int32_t>(start_));
  std::vector<uint32_t> seen;
  int32_t r;
  // Each call moves the pointer over one token and answers 2 with the third label pending. The
  // last mark has nothing to its right, so the fourth call answers 0. Clearing the pending branch
  // each round shows that every step sets it anew.
  while ((r = forall_adv_r(in_, 1, 2, 3, kMs, p)) == 2) {
    seen.push_back(var_pointer(p));
    EXPECT_EQ(header(in_)->pending_branch, 3u);
    EXPECT_EQ(c_->in_test, 1);
    header(in_)->pending_branch = 0;
  }
  EXPECT_EQ(r, 0);
  EXPECT_EQ(seen, (std::vector<uint32_t>{marks[1], marks[2], marks[3]}));

  // A node outside the stream: 1, with the labels set.
  const uint32_t inp_only = mark(kInp, start_, end_);
  set_var_word(p, static_cast<int32_t>(inp_only));
  EXPECT_EQ(forall_adv_r(in_, 11, 12, 13, kMs, p), 1);
  EXPECT_EQ(bt(in_)->failure_label, 11u);
  EXPECT_EQ(bt(in_)->loop_label, 12u);

  // Leftwards to a limit: the limit itself ends the loop.
  set_var_word(p, static_cast<int32_t>(end_));
  void* limit = var(1, kTypePointer, static_cast<int32_t>(marks[1]));
  // From the end mark the first step lands on marks[2]. The second would land on the limit
  // marks[1], so it answers 0 and the body does not run for the limit.
  EXPECT_EQ(forto_adv_l(in_, 1, 2, 3, kMs, p, limit), 2);
  EXPECT_EQ(var_pointer(p), marks[2]);
  EXPECT_EQ(forto_adv_l(in_, 1, 2, 3, kMs, p, limit), 0);
}

// The scan stands on the mark after the 20 ms token, so that token is copied and its duration is
// the short at byte 0.
TEST_F(Vars, SaveTokenCopiesTheTokenLeftOfTheScan) {
  const std::vector<uint32_t> marks = time_run({10, 20});
  c_->scan.position = marks[2];
  c_->scan.stream = kMs;
  void* t = var(0, kMs);
  EXPECT_EQ(savetok(in_, t), 0);
  EXPECT_EQ(pvv::load<int16_t>(var_data(t)), 20);
  c_->scan.position = start_;
  EXPECT_EQ(savetok(in_, t), 1) << "nothing left of the start";
}

TEST_F(Vars, ClusterTestReadsTheDurationsBetweenSyncPoints) {
  const std::vector<uint32_t> marks = time_run({0, 0, 15});
  // A mark of another stream inside the run of zero-length tokens.
  const uint32_t inside = mark(kInp, start_, end_);
  EXPECT_EQ(ctxt_clstr(in_, marks[1], kMs), 1) << "a mark of the stream has no cluster";
  // The inp mark is not in ms: the ms marks around it bound the 15 ms token.
  EXPECT_EQ(ctxt_clstr(in_, inside, kMs), 0);
}

// The context calls take a register to a mark that is in the asked stream. The flags stay settled
// when the node is zeroed, so it is the null node that makes lpta_ctxtr raise, while the tst form
// reports it as 1.
TEST_F(Vars, ContextMovesARegisterToTheNearestSyncPoint) {
  const std::vector<uint32_t> marks = time_run({10, 20});
  const uint32_t inp_only = mark(kInp, start_, end_);
  lpta(in_)->node = inp_only;
  lpta(in_)->flags = kLocSettled;
  lpta_ctxtl(in_, kMs);
  EXPECT_TRUE(in_stream(in_, lpta(in_)->node, kMs));
  lpta(in_)->node = 0;
  EXPECT_TRUE(raises([&] { lpta_ctxtr(in_, kMs); }));
  EXPECT_EQ(lpta_tstmovel(in_, kMs), 1) << "a null node is an answer, not a raise";
  rpta(in_)->node = marks[1];
  rpta(in_)->flags = kLocSettled;
  rpta_movel(in_, kMs);
  EXPECT_EQ(rpta(in_)->node, marks[1]) << "a token to the left stops the move";
}

}  // namespace
