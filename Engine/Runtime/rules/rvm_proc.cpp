// Procedure entry and return, the value stack and its comparisons.
#include "Engine/Runtime/rules/rvm_proc.h"

#include <cstring>

#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace rvm {

namespace {

constexpr uint8_t kEmpty = 255;
// The frame record holds the kind byte and four words (save record and the
// caller's three fence arrays).
constexpr int32_t kFrameRecordMin = 20;

unsigned char* slots(void* instance) { return static_cast<unsigned char*>(pvv::at(library(instance)->value_stack)); }

void set_top(rvm_library* lib, uint32_t top) {
  lib->stack_top = top;
  lib->stack_room = room_below(lib, top);
}

// Pushes a typed value: the value is written only for the types -5 to -1;
// a pointer or a whole token records its type alone.
void push_slot(void* instance, int16_t type, const void* value) {
  rvm_library* lib = library(instance);
  const int next = static_cast<uint8_t>(lib->value_top + 1);
  if (lib->value_stack == 0 || next >= kValueSlots) rvm_raise_error(instance);
  lib->value_top = static_cast<uint8_t>(next);
  unsigned char* slot = slots(instance) + next * kValueSlotBytes;
  if (value != nullptr) {
    switch (type) {
      case kTypeEnum8:
        slot[0] = *static_cast<const uint8_t*>(value);
        break;
      case kTypeEnum16:
      case kTypeShort:
        std::memcpy(slot, value, 2);
        break;
      case kTypeInt:
      case kTypeReal:
        std::memcpy(slot, value, 4);
        break;
      default:
        break;
    }
  }
  pvv::store<int16_t>(slot, 4, type);
}

bool has_value(int16_t type) { return type >= kTypeReal && type <= kTypeEnum8; }

// Pops A (the top) and B and compares them; the test result is left alone
// for slots that hold no comparable value.
void compare_top_two(void* instance) {
  int16_t ta = 0, tb = 0;
  unsigned char a[4], b[4];
  value_stack_pop(instance, &ta, a);
  value_stack_pop(instance, &tb, b);
  if (!has_value(ta) || !has_value(tb)) return;
  vcompare(instance, a, ta, b, tb);
}

}  // namespace

unsigned char* value_stack_top_slot(void* instance) {
  rvm_library* lib = library(instance);
  // An empty stack is a rule error, as a full one is: never a read
  // outside the five slots.
  if (lib == nullptr || lib->value_stack == 0 || lib->value_top >= kValueSlots) rvm_raise_error(instance);
  return slots(instance) + lib->value_top * kValueSlotBytes;
}

void value_stack_pop(void* instance, int16_t* type, unsigned char value[4]) {
  unsigned char* slot = value_stack_top_slot(instance);
  *type = pvv::load<int16_t>(slot, 4);
  std::memcpy(value, slot, 4);
  rvm_library* lib = library(instance);
  lib->value_top = lib->value_top == 0 ? kEmpty : static_cast<uint8_t>(lib->value_top - 1);
}

int32_t pause(int32_t value) { return value; }

namespace {

// The arena offsets a procedure entry installs: its save record and the
// three fence arrays.
struct EnteredArrays {
  uint32_t save, positions, list, flags;
};

// Procedure entry, shared by ventproc and the rule run. arrays() answers
// the offsets to install; it runs once the entry can no longer be refused.
// entered(b) runs last, on an entry made, with the backtracking record.
template <class Arrays, class Entered>
[[gnu::always_inline]] inline int32_t enter_procedure(void* instance, void* save_record, uint32_t landing,
                                                      Arrays&& arrays, Entered&& entered) {
  rvm_header* h = header(instance);
  rvm_library* lib = library(instance);
  rvm_machine* m = machine(instance);
  rvm_chart_state* c = chart(instance);
  rvm_bt_state* b = bt(instance);
  h->pending_branch = 0;
  const int32_t size = lib->record_sizes[kSizeFrame];
  if (size < kFrameRecordMin || !record_fits(lib, size)) [[unlikely]]
    rvm_raise_error(instance);
  if (save_record == nullptr || b == nullptr || b->pointer_count >= kMaxPointerVars) [[unlikely]]
    return 1;

  b->pointer_vars[b->pointer_count++] = b->procedure_start;
  b->procedure_start = b->pointer_count;

  // Written in place, field by field (the record is packed): a record
  // made on the stack first would be copied over once more.
  auto* save = static_cast<rvm_proc_save*>(save_record);
  save->loop_label = b->loop_label;
  save->failure_label = b->failure_label;
  save->in_test = c->in_test;
  save->stack_base = m->stack_base;
  save->stack_top = lib->stack_top;
  save->test_mark = lib->innermost_loop;
  save->fence_length = b->fence_length;
  save->landing_key = m->landing_key;
  save->scan = c->scan;
  save->lpta = *lpta(instance);
  save->rpta = *rpta(instance);
  save->test_result = c->test_result;
  save->value_top = static_cast<int8_t>(lib->value_top);

  const EnteredArrays a = arrays();
  // The room was checked above. The frame record is read by its kind
  // byte only (the walk stops at it, the return finds its words), so the
  // bytes behind its four words are left as they are.
  unsigned char* r = take_record(lib, size);
  const uint32_t old_positions = h->stream_positions[1];
  const uint32_t old_list = h->scan_list[1];
  const uint32_t old_flags = h->scan_flags[1];
  r[0] = kRecFrame;
  std::memset(r + 1, 0, 3);
  pvv::store<uint32_t>(r, 4, a.save);
  pvv::store<uint32_t>(r, 8, old_positions);
  pvv::store<uint32_t>(r, 12, old_list);
  pvv::store<uint32_t>(r, 16, old_flags);
  h->stream_positions[1] = a.positions;
  h->scan_list[1] = a.list;
  h->scan_flags[1] = a.flags;

  m->stack_base = lib->stack_top;
  m->landing_key = landing;
  entered(b);
  return 0;
}

}  // namespace

int32_t enter_rule(void* instance, unsigned char* frame, uint32_t frame_ref, std::size_t fence_at, uint32_t landing) {
  const int n = streams(instance);
  // The frame lies in the arena (its offset is frame_ref), and so do its
  // fence arrays: their offsets need no check.
  const auto at = static_cast<uint32_t>(fence_at);
  const auto un = static_cast<uint32_t>(n);
  return enter_procedure(
      instance, frame, landing,
      [&] { return EnteredArrays{frame_ref, frame_ref + at, frame_ref + at + un, frame_ref + at + 2 * un}; },
      [&](rvm_bt_state* b) {
        // No fence yet: what fence(instance, 0, nullptr) sets up, on the
        // arrays just installed (the flags are zero in a fresh frame).
        b->fence_length = 0;
        std::memset(frame + fence_at, n, static_cast<std::size_t>(n));
      });
}


}  // namespace rvm

using namespace rvm;

extern "C" {

int32_t ventproc(void* instance, void* save_record, void* positions, void* list, void* flags, uint32_t landing) {
  return enter_procedure(
      instance, save_record, landing,
      [&] { return EnteredArrays{pvv::ref(save_record), pvv::ref(positions), pvv::ref(list), pvv::ref(flags)}; },
      [](rvm_bt_state*) {});
}

}  // extern "C"

int32_t rvm::return_from_rule(void* instance, pvv_thread_ctx& t) {
  rvm_header* h = header(instance);
  rvm_library* lib = library(instance);
  rvm_machine* m = machine(instance);
  rvm_chart_state* c = chart(instance);
  rvm_bt_state* b = bt(instance);

  int32_t answer = 1;
  if (b != nullptr && b->pointer_count > 0) {
    // A list whose group start is out of step with its count is cut back
    // whole rather than read outside its entries.
    if (b->procedure_start == 0 || b->procedure_start > b->pointer_count) {
      b->pointer_count = 0;
      b->procedure_start = 0;
    } else {
      b->pointer_count = b->procedure_start - 1;
      b->procedure_start = b->pointer_vars[b->pointer_count];
    }
    answer = 0;
  }

  const uint32_t base = m->stack_base;
  const auto* frame = static_cast<unsigned char*>(pvv::at(base));
  // Without a procedure frame at the base there is nothing to restore.
  if (frame == nullptr || frame[0] != kRecFrame) return answer;
  const int32_t size = lib->record_sizes[kSizeFrame];
  const auto* below = static_cast<const unsigned char*>(pvv::at(base + static_cast<uint32_t>(size)));
  const uint8_t below_kind = below == nullptr ? kRecBottom : below[0];

  const void* save_at = pvv::at(pvv::load<uint32_t>(frame, 4));
  // With a save record the stack top comes back from it below; without
  // one the stack is cut back to the frame.
  if (save_at == nullptr && lib->stack_segment != 0) set_top(lib, base);
  h->stream_positions[1] = pvv::load<uint32_t>(frame, 8);
  h->scan_list[1] = pvv::load<uint32_t>(frame, 12);
  h->scan_flags[1] = pvv::load<uint32_t>(frame, 16);

  if (save_at != nullptr) {
    // Read in place (the record is packed, so every field is read as
    // unaligned): a copy of the whole record first would cost its own
    // loads and stores.
    const auto* save = static_cast<const rvm_proc_save*>(save_at);
    b->loop_label = save->loop_label;
    b->failure_label = save->failure_label;
    c->in_test = save->in_test;
    m->stack_base = save->stack_base;
    set_top(lib, save->stack_top);
    lib->innermost_loop = save->test_mark;
    b->fence_length = save->fence_length;
    m->landing_key = save->landing_key;
    c->scan = save->scan;
    *lpta(instance) = save->lpta;
    *rpta(instance) = save->rpta;
    c->test_result = save->test_result;
    lib->value_top = static_cast<uint8_t>(save->value_top);
  }

  pvv_cancel_hook& hook = t.analysis_cancel;
  if (m->error == 0 && hook.fn != nullptr) {
    if (++t.analysis_cancel_polls % kCancelPollEvery == 0 && hook.fn(hook.user, 0, 0) != 0) m->error = 1;
  }

  if (below_kind == kRecBottom) {
    init_record(instance)->run = kRunReturned;
    return m->error != 0 ? 1 : 0;
  }
  if (m->error != 0) rvm_raise_error(instance);
  return answer;
}

extern "C" {

int32_t vretproc(void* instance, int32_t) { return return_from_rule(instance, *pvv::thread_ctx()); }

int32_t succeed(void* instance) { return vretproc(instance, 0); }

int32_t actd_goto(void* instance) {
  header(instance)->pending_branch = rvm_action_target(instance);
  return 2;
}

int32_t npush_lng(void* instance, int32_t value) {
  push_slot(instance, kTypeInt, &value);
  return 0;
}

int32_t npush_v(void* instance, void* variable) {
  const rvm_value_ref ref = tvar_ref(variable);
  tvar_clear_selection(variable);
  push_slot(instance, ref.type, ref.data);
  return 0;
}

int32_t npush_vf(void* instance, void* variable) { return npush_v(instance, variable); }

int32_t npop(void* instance, void* variable) {
  int16_t type = 0;
  unsigned char value[4];
  value_stack_pop(instance, &type, value);
  tvar_trail(instance, variable);
  // A slot without a value (a pointer or a whole token) assigns nothing.
  if (has_value(type)) {
    rvm_value_ref dst = tvar_ref(variable);
    const rvm_value_ref src{value, type, 0};
    if (dst.type < 0 || src.type == dst.type) vassign(&dst, &src);
  }
  tvar_clear_selection(variable);
  return 0;
}

int32_t ncompare_s(void* instance, uint8_t byte) {
  int16_t type = 0;
  unsigned char value[4];
  value_stack_pop(instance, &type, value);
  set_test_result(instance, value[0] == byte ? 0 : 1);
  return 0;
}

int32_t if_testeq(void* instance) {
  compare_top_two(instance);
  return test_result(instance) == 0 ? 0 : 1;
}
int32_t if_testneq(void* instance) {
  compare_top_two(instance);
  return test_result(instance) != 0 ? 0 : 1;
}
int32_t if_testlt(void* instance) {
  compare_top_two(instance);
  return test_result(instance) == 255 ? 0 : 1;
}
int32_t if_testle(void* instance) {
  compare_top_two(instance);
  const uint8_t r = test_result(instance);
  return r == 255 || r == 0 ? 0 : 1;
}
int32_t if_testgt(void* instance) {
  compare_top_two(instance);
  return test_result(instance) == 1 ? 0 : 1;
}
int32_t if_testge(void* instance) {
  compare_top_two(instance);
  const uint8_t r = test_result(instance);
  return r == 1 || r == 0 ? 0 : 1;
}

namespace {
// The variable first, then the integer as a 16-bit value: A is the integer.
void push_v_i(void* instance, void* variable, int32_t value) {
  npush_v(instance, variable);
  npush_i(instance, static_cast<int16_t>(static_cast<uint16_t>(value)));
}
}  // namespace

int32_t if_testeq_v_i(void* instance, void* variable, int32_t value) {
  push_v_i(instance, variable, value);
  return if_testeq(instance);
}
int32_t if_testneq_v_i(void* instance, void* variable, int32_t value) {
  push_v_i(instance, variable, value);
  return if_testneq(instance);
}
int32_t if_testlt_v_i(void* instance, void* variable, int32_t value) {
  push_v_i(instance, variable, value);
  return if_testlt(instance);
}
int32_t if_testle_v_i(void* instance, void* variable, int32_t value) {
  push_v_i(instance, variable, value);
  return if_testle(instance);
}
int32_t if_testgt_v_i(void* instance, void* variable, int32_t value) {
  push_v_i(instance, variable, value);
  return if_testgt(instance);
}
int32_t if_testge_v_i(void* instance, void* variable, int32_t value) {
  push_v_i(instance, variable, value);
  return if_testge(instance);
}

int32_t modulo(int32_t, void* dividend, void* divisor, void* destination) {
  int32_t a = 0;
  switch (var_type(dividend)) {
    case kTypeInt:
      a = var_word(dividend);
      break;
    case kTypeShort:
      a = var_short(dividend);
      break;
    default:
      return 0;  // no integer to divide
  }
  const int32_t d = var_type(divisor) == kTypeShort ? int32_t{var_short(divisor)} : var_word(divisor);
  // Dividing by 0 leaves the dividend; by -1 the remainder is 0 (and the
  // one overflowing division is never made).
  const int32_t r = d == 0 ? a : (d == -1 ? 0 : a % d);
  if (var_type(destination) == kTypeInt)
    set_var_word(destination, r);
  else if (var_type(destination) == kTypeShort)
    set_var_short(destination, static_cast<int16_t>(static_cast<uint16_t>(r)));
  return 0;
}

}  // extern "C"
