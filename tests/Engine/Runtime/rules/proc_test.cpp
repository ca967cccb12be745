// Procedure entry and return, cancellation on return, the value stack and
// its comparisons, and modulo.
#include <gtest/gtest.h>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using namespace rvm;

// Tests enter procedures with ventproc and leave them with succeed or vretproc, checking the
// machine state on either side. The save record and the three work areas lie in the fixture's
// cells at fixed offsets, and a nested entry must use others (cells_ + 400 and areas 3 to 5), or
// it would overwrite what the outer return still needs.
class Proc : public chartfx::VarChart {
 protected:
  // The cancellation test leaves its hook installed, so it is removed here before it can cancel
  // returns in later tests.
  void TearDown() override {
    pvv_tls.analysis_cancel = {};
    pvv_tls.analysis_cancel_polls = 0;
    VarChart::TearDown();
  }
  void* save() { return cells_ + 512; }
  void* area(int i) { return cells_ + 600 + 16 * i; }
  // Passes on the answer of ventproc: 0 when the procedure was entered, 1 when it was refused.
  int32_t enter(uint32_t landing = 0x5550) {
    return ventproc(in_, save(), area(0), area(1), area(2), landing);
  }
};

TEST_F(Proc, ReturnRestoresWhatTheProcedureChanged) {
  rvm_bt_state* b = bt(in_);
  rvm_library* lib = library(in_);
  b->loop_label = 3;
  b->failure_label = 4;
  lpta(in_)->node = start_;
  c_->test_result = 255;
  c_->scan.position = start_;
  // The first push puts value_top at 0. The push of 8 inside the procedure raises it to 1, and the
  // return must bring it back to 0.
  npush_lng(in_, 7);
  const uint32_t top = lib->stack_top;
  const uint32_t positions = header(in_)->stream_positions[1];
  header(in_)->pending_branch = 9;

  ASSERT_EQ(enter(), 0);
  EXPECT_EQ(header(in_)->pending_branch, 0u) << "entry clears the pending branch";
  EXPECT_EQ(machine(in_)->landing_key, 0x5550u);
  // The base moves down to the new frame record, so cuts made inside the procedure stop there and
  // leave the caller's records alone.
  EXPECT_EQ(machine(in_)->stack_base, lib->stack_top);
  EXPECT_EQ(top - lib->stack_top, static_cast<uint32_t>(lib->record_sizes[kSizeFrame]));
  EXPECT_EQ(static_cast<unsigned char*>(pvv::at(lib->stack_top))[0], kRecFrame);
  EXPECT_EQ(header(in_)->stream_positions[1], pvv::ref(area(0))) << "the rule's own fence arrays are installed";

  // From here each saved item gets a value different from the one before entry, so that an item
  // the return fails to restore shows up.
  b->loop_label = 30;
  b->failure_label = 40;
  lpta(in_)->node = end_;
  c_->test_result = 1;
  c_->scan.position = end_;
  npush_lng(in_, 8);
  bspush_ca(in_, 77);

  // Directly above the bottom record: the run word marks the return.
  EXPECT_EQ(succeed(in_), 0);
  EXPECT_EQ(b->loop_label, 3u);
  EXPECT_EQ(b->failure_label, 4u);
  EXPECT_EQ(lpta(in_)->node, start_);
  EXPECT_EQ(c_->test_result, 255);
  EXPECT_EQ(c_->scan.position, start_);
  EXPECT_EQ(lib->value_top, 0) << "the value stack height is restored";
  EXPECT_EQ(lib->stack_top, top) << "the choice pushed inside is cut away";
  EXPECT_EQ(header(in_)->stream_positions[1], positions);
  EXPECT_EQ(init_record(in_)->run, kRunReturned);
  EXPECT_EQ(b->pointer_count, 0u);
}

TEST_F(Proc, PointerVariableListBoundsEntry) {
  rvm_bt_state* b = bt(in_);
  // Entry adds one marker to the list: 998 becomes 999, and procedure_start then points just
  // behind the marker. At 999 there is no room for another.
  b->pointer_count = 998;
  b->procedure_start = 0;
  ASSERT_EQ(enter(), 0) << "998 entries leave room for the marker";
  EXPECT_EQ(b->pointer_count, 999u);
  EXPECT_EQ(b->procedure_start, 999u);
  EXPECT_EQ(enter(), 1) << "a full list refuses the procedure";
  EXPECT_EQ(ventproc(in_, nullptr, area(0), area(1), area(2), 0), 1) << "no save record";
  // One return undoes the one entry that succeeded; the two refused ones left nothing to take
  // back.
  EXPECT_EQ(vretproc(in_, 0), 0);
  EXPECT_EQ(b->pointer_count, 998u) << "cut back to before the marker";
  EXPECT_EQ(b->procedure_start, 0u);
}

TEST_F(Proc, EmptyListAnswersOneAndStillRestores) {
  lpta(in_)->node = start_;
  ASSERT_EQ(enter(), 0);
  lpta(in_)->node = end_;
  // A nested procedure so that the answer is not the bottom record's.
  ASSERT_EQ(ventproc(in_, cells_ + 400, area(3), area(4), area(5), 0x5560), 0);
  lpta(in_)->node = 0;
  // Emptying the list removes the markers of both procedures. The inner return then answers 1
  // instead of the 94 it was given, yet still restores the node and the outer landing key.
  bt(in_)->pointer_count = 0;
  bt(in_)->procedure_start = 0;
  EXPECT_EQ(vretproc(in_, 94), 1);
  EXPECT_EQ(lpta(in_)->node, end_);
  EXPECT_EQ(machine(in_)->landing_key, 0x5550u);
}

int g_hook_calls = 0;
int always_cancel(void*, int, int) {
  ++g_hook_calls;
  return 1;
}

TEST_F(Proc, EverySixtyFourthReturnAsksTheCancellationHook) {
  pvv_tls.analysis_cancel = {always_cancel, nullptr};
  pvv_tls.analysis_cancel_polls = 0;
  g_hook_calls = 0;
  // Each return counts as one poll, so these 63 rounds stay quiet and the next return asks the
  // hook.
  for (int i = 0; i < 63; ++i) {
    ASSERT_EQ(enter(), 0);
    ASSERT_EQ(succeed(in_), 0) << i;
  }
  EXPECT_EQ(g_hook_calls, 0);
  EXPECT_EQ(machine(in_)->error, 0u);
  ASSERT_EQ(enter(), 0);
  // The cancellation sets the error flag. With no calling procedure to land in, the return reports
  // it by its answer instead of raising.
  EXPECT_EQ(succeed(in_), 1) << "above the bottom record a cancellation answers 1";
  EXPECT_EQ(g_hook_calls, 1);
  EXPECT_EQ(machine(in_)->error, 1u);
}

TEST_F(Proc, ErrorOnANestedReturnRaisesThroughTheCallersLanding) {
  ASSERT_EQ(enter(0x7770), 0);
  ASSERT_EQ(ventproc(in_, cells_ + 400, area(3), area(4), area(5), 0x5560), 0);
  machine(in_)->error = 1;
  // The return puts the caller's landing key back before it raises. In the other order the raise
  // would go to the landing of the procedure that has just ended.
  EXPECT_TRUE(raises([&] { vretproc(in_, 94); })) << "lands in the caller's landing";
  EXPECT_EQ(machine(in_)->landing_key, 0x7770u);
  EXPECT_EQ(vretproc(in_, 94), 1) << "the outermost return answers the error";
}

TEST_F(Proc, NoRoomForTheFrameRecordRaises) {
  // Too little for a frame record. Unlike a full pointer list, which is refused with 1, this
  // raises.
  library(in_)->stack_room = 4;
  EXPECT_TRUE(raises([&] { enter(); }));
}

TEST_F(Proc, ValueStackHoldsFiveSlots) {
  for (int i = 0; i < kValueSlots; ++i) npush_lng(in_, i);
  EXPECT_TRUE(raises([&] { npush_lng(in_, 5); })) << "a sixth push";
  EXPECT_TRUE(raises([&] { npush_v(in_, var(0, kTypeShort, 1)); }));
  // value_top is the index of the top slot: 4 when all five are filled, 255 when the stack is
  // empty. The refused pushes leave it at 4, so the pops below give 4 down to 0.
  EXPECT_EQ(library(in_)->value_top, 4);
  void* dst = var(1, kTypeInt);
  for (int i = kValueSlots - 1; i >= 0; --i) {
    npop(in_, dst);
    EXPECT_EQ(var_word(dst), i);
  }
  EXPECT_EQ(library(in_)->value_top, 255);
  EXPECT_TRUE(raises([&] { npop(in_, dst); })) << "a pop from the empty stack";
  EXPECT_TRUE(raises([&] { if_testeq(in_); }));
  EXPECT_TRUE(raises([&] { ncompare_s(in_, 1); }));
}

TEST_F(Proc, PopConvertsToTheVariablesType) {
  // Reals are held as value x 10000, so this is 2.5, and storing it in a short drops the fraction.
  // The other way round, the integer 7 becomes 70000.
  npush_f(in_, 25000);
  void* s = var(0, kTypeShort);
  npop(in_, s);
  EXPECT_EQ(var_short(s), 2);
  npush_v(in_, var(1, kTypeInt, 7));
  void* r = var(2, kTypeReal);
  npop(in_, r);
  EXPECT_EQ(var_word(r), 70000);
}

TEST_F(Proc, ComparisonsPopTwoAndAnswerZeroWhenTheyHold) {
  using Op = int32_t (*)(void*);
  struct Case {
    Op op;
    const char* name;
    // The relation is read as A op B, with A the slot on top: for lt, B = 5 and A = 3 asks 3 < 5,
    // which holds and answers 0.
    int32_t b, a;  // B pushed first, A last
    int32_t expect;
  };
  const Case cases[] = {
      {if_testeq, "eq", 3, 3, 0},  {if_testeq, "eq", 3, 4, 1},  {if_testneq, "neq", 3, 4, 0},
      {if_testneq, "neq", 3, 3, 1}, {if_testlt, "lt", 5, 3, 0}, {if_testlt, "lt", 3, 5, 1},
      {if_testle, "le", 3, 3, 0},  {if_testle, "le", 3, 5, 1}, {if_testgt, "gt", 3, 5, 0},
      {if_testgt, "gt", 5, 3, 1},  {if_testge, "ge", 5, 5, 0}, {if_testge, "ge", 5, 3, 1},
  };
  for (const Case& c : cases) {
    npush_lng(in_, c.b);
    npush_lng(in_, c.a);
    EXPECT_EQ(c.op(in_), c.expect) << c.name << " A=" << c.a << " B=" << c.b;
    EXPECT_EQ(library(in_)->value_top, 255) << "both slots are taken";
  }
}

TEST_F(Proc, VariableAgainstIntegerPutsTheIntegerFirst) {
  // The integer is the left operand: a variable of 5 against 3 asks 3 < 5, not 5 < 3, and so
  // answers 0.
  EXPECT_EQ(if_testlt_v_i(in_, var(0, kTypeShort, 5), 3), 0);
  EXPECT_EQ(if_testlt_v_i(in_, var(0, kTypeShort, 3), 5), 1);
  EXPECT_EQ(if_testge_v_i(in_, var(1, kTypeInt, 3), 5), 0);
  EXPECT_EQ(if_testeq_v_i(in_, var(1, kTypeInt, 4), 4), 0);
  EXPECT_EQ(if_testneq_v_i(in_, var(1, kTypeInt, 4), 4), 1);
  EXPECT_EQ(library(in_)->value_top, 255);
}

TEST_F(Proc, CompareByteTestsTheSlotsFirstByte) {
  npush_s(in_, 4);
  ncompare_s(in_, 4);
  EXPECT_EQ(testeq(in_), 0);
  // The low byte of 0x105 is 5, so the comparison with 5 finds them equal although the whole
  // values differ.
  npush_i(in_, 0x105);
  ncompare_s(in_, 5);
  EXPECT_EQ(testeq(in_), 0);
  npush_s(in_, 4);
  ncompare_s(in_, 5);
  EXPECT_EQ(testneq(in_), 0);
}

TEST_F(Proc, ModuloKeepsTheDividendsSign) {
  struct Case {
    int32_t a, d, r;
  };
  // -7 is -2 x 3 - 1, so the remainder is -1. A divisor of 0 gives the dividend back. The smallest
  // integer by -1 gives 0, a case where the plain C++ operator is undefined because the quotient
  // overflows.
  const Case cases[] = {{-7, 3, -1}, {7, -3, 1}, {7, 0, 7}, {-2147483647 - 1, -1, 0}, {9, 4, 1}};
  for (const Case& c : cases) {
    // The preset 99 differs from each expected remainder, so a result that was not stored would be
    // noticed.
    void* dst = var(2, kTypeInt, 99);
    EXPECT_EQ(modulo(0, var(0, kTypeInt, c.a), var(1, kTypeInt, c.d), dst), 0);
    EXPECT_EQ(var_word(dst), c.r) << c.a << " % " << c.d;
  }
  void* s = var(2, kTypeShort, 99);
  modulo(0, var(0, kTypeShort, -7), var(1, kTypeShort, 3), s);
  EXPECT_EQ(var_short(s), -1);
  void* real = var(3, kTypeReal, 99);
  modulo(0, var(0, kTypeInt, 7), var(1, kTypeInt, 3), real);
  EXPECT_EQ(var_word(real), 99) << "not stored into a real";
}

}  // namespace
