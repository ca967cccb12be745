// Procedures and the value stack.
//
// Every translated rule runs between ventproc, when it starts, and
// vretproc (or succeed), when it ends. Entering saves the machine state a
// rule may change into the rule's save record, installs the rule's own
// fence arrays and landing, opens a group in the pointer-variable list and
// pushes a procedure frame record (kind 7) on the backtracking stack;
// leaving cuts the stack back to that record and puts everything back, so
// a called rule changes only streams and variables. Leaving is also where
// rule execution polls the thread's cancellation hook.
//
// The value stack holds five typed slots (8 bytes each: the value word,
// then the int16 type) on which rules evaluate comparisons. The rules keep
// their expressions within five slots; a sixth push or a pop from the
// empty stack is a rule error, never an access outside the slots.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

// The procedure save record, part of every rule's frame. Only ventproc and
// vretproc read it, but rules reserve it in their frames, so its size is
// fixed: the fields are packed in the order below.
struct __attribute__((packed)) rvm_proc_save {
  uint32_t loop_label;
  uint32_t failure_label;
  uint8_t in_test;
  uint32_t stack_base;
  uint32_t stack_top;
  uint32_t test_mark;
  int8_t fence_length;
  uint32_t landing_key;
  rvm_scan_state scan;
  rvm_location lpta;
  rvm_location rpta;
  uint8_t test_result;
  int8_t value_top;
};
static_assert(sizeof(rvm_proc_save) == 68);

struct pvv_thread_ctx;

namespace rvm {
constexpr int kValueSlots = 5;
constexpr int kValueSlotBytes = 8;
// The run word of the init record once the outermost rule has returned.
constexpr int32_t kRunReturned = 234;

// The value-stack slot that the next pop takes; raises when the stack is
// empty (or its top index is out of range).
unsigned char* value_stack_top_slot(void* instance);
// Pops the top slot: its type, and its value as the slot holds it.
void value_stack_pop(void* instance, int16_t* type, unsigned char value[4]);
// The rule operation "pause": answers its argument. It keeps C++ linkage
// in this namespace because the C library's pause() owns the plain name.
int32_t pause(int32_t value);
// vretproc with the thread's context already at hand (the rule run looked
// it up on entry).
int32_t return_from_rule(void* instance, pvv_thread_ctx& t);
// ventproc for a rule run, whose save record starts its frame (at arena
// offset frame_ref) and whose fence arrays follow at fence_at; also sets
// up the rule's empty fence. 0 entered, 1 refused, as ventproc.
int32_t enter_rule(void* instance, unsigned char* frame, uint32_t frame_ref, std::size_t fence_at, uint32_t landing);
}  // namespace rvm

extern "C" {

// 0 entered; 1 refused (no save record, or 999 entries in the
// pointer-variable list). Raises when the frame record does not fit.
int32_t ventproc(void* instance, void* save, void* stream_positions, void* scan_list, void* scan_flags,
                 uint32_t landing);
// 0 after leaving a procedure; 1 with an empty pointer-variable list, or
// when the error flag is set right above the bottom record. Raises through
// the restored landing when the error flag is set otherwise.
int32_t vretproc(void* instance, int32_t result);
int32_t succeed(void* instance);
int32_t actd_goto(void* instance);

int32_t npush_lng(void* instance, int32_t value);
int32_t npush_v(void* instance, void* variable);
int32_t npush_vf(void* instance, void* variable);
int32_t npop(void* instance, void* variable);
int32_t ncompare_s(void* instance, uint8_t value);

int32_t if_testeq(void* instance);
int32_t if_testneq(void* instance);
int32_t if_testlt(void* instance);
int32_t if_testle(void* instance);
int32_t if_testgt(void* instance);
int32_t if_testge(void* instance);
int32_t if_testeq_v_i(void* instance, void* variable, int32_t value);
int32_t if_testneq_v_i(void* instance, void* variable, int32_t value);
int32_t if_testlt_v_i(void* instance, void* variable, int32_t value);
int32_t if_testle_v_i(void* instance, void* variable, int32_t value);
int32_t if_testgt_v_i(void* instance, void* variable, int32_t value);
int32_t if_testge_v_i(void* instance, void* variable, int32_t value);

int32_t modulo(int32_t ignored, void* dividend, void* divisor, void* destination);
}
