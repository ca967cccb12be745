// The shape every rule follows, as one reusable C++ form.
//
// A rule runs in a frame of its thread's frame stack under its own landing,
// between a procedure entry (which saves the machine state the rule may
// change and pushes a procedure frame record on the backtracking stack)
// and a procedure exit (which cuts the stack back to that record and
// restores everything). Its parameters are copied into locals on entry and
// written back to the caller's variables only when the rule succeeds.
//
// Inside, the rule is ordinary C++ over three constructs:
//   test(cond)       a statement-level test: when cond fails, everything the
//                    test recorded is undone (trailed assignments, scan
//                    moves) and test answers false; chart edits stay made.
//   first_of(a, b..) ordered alternatives inside a condition: the first that
//                    holds wins, and a later failure never comes back into
//                    the group to try the next one.
//   search(body)     body(label) may leave scan choices (test_synch,
//                    savescptr with the label); when it fails, the newest
//                    choice moves the scan one step further and body runs
//                    again, until it holds or no choice is left.
// Every construct that answers false has undone what it recorded, and one
// that holds closes its choices, so constructs nest freely.
//
// A rule error (rvm_raise_error) lands in the running rule, which fails
// (94); its exit then finds the error flag set and raises on into its
// caller, so every rule up to the outermost fails in turn. The outermost
// rule (the one right above the stack's bottom record) fails without
// raising further.
//
//   int32_t count_nouns(void* in, uint32_t self, uint32_t n) {
//     return rvm::run_rule(in, {{n, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
//       if (r.test([&] { return is_noun(r); })) r.assign(r.param(0), rvm::kTypeShort, 1);
//       return true;
//     });
//   }
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "Engine/Runtime/pvv_context.h"
#include "Engine/Runtime/pvv_frames.h"
#include "Engine/Runtime/rvm_backtrack.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_scan.h"
#include "Engine/Runtime/rvm_values.h"

namespace rvm {

// A parameter: the arena offset of the caller's variable and the type the
// rule declares for it (-6, -5, -4 or -3).
struct Param {
  uint32_t argument;
  int16_t type;
};

constexpr int kMaxRuleParams = 12;
constexpr std::size_t kCellBytes = 8;
constexpr int32_t kFrameRecordMin = 20;  // kind, save record, the caller's three fence arrays
constexpr int32_t kRunWordAtBottom = 234;

// What a procedure entry saves, in the rule's frame.
struct ProcSave {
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
  uint8_t value_top;
};

// Frame layout of one rule run: the save record, the rule's own fence
// arrays (n, n and n + 1 bytes), the parameter cells, the local cells.
struct FrameLayout {
  std::size_t fence_at, params_at, locals_at, size;
  FrameLayout(int streams, int locals) {
    fence_at = (sizeof(ProcSave) + 7) & ~std::size_t{7};
    const std::size_t fence_bytes = 3 * static_cast<std::size_t>(streams) + 1;
    params_at = (fence_at + fence_bytes + 7) & ~std::size_t{7};
    locals_at = params_at + kMaxRuleParams * kCellBytes;
    // The landing is keyed by a slot of the frame; the frame covers it.
    size = std::max<std::size_t>(locals_at + static_cast<std::size_t>(std::max(locals, 0)) * kCellBytes,
                                 pvv::kRuleLandingSlot + 4);
  }
};

// Procedure entry: 0 entered, 1 refused (the pointer-variable list is
// full). Raises when the stack has no room for the frame record.
inline int enter_procedure(void* in, ProcSave* save, uint8_t* positions, uint8_t* list, uint8_t* flags,
                           uint32_t landing_key) {
  rvm_header* h = header(in);
  rvm_machine* m = machine(in);
  rvm_library* lib = library(in);
  rvm_bt_state* b = bt(in);
  rvm_chart_state* c = chart(in);
  h->pending_branch = 0;
  // The record carries four words behind its kind; a smaller frame size
  // would let it overwrite the caller's records.
  const int32_t size = std::max(lib->record_sizes[kSizeFrame], kFrameRecordMin);
  if (size > lib->stack_room || size > room_below(in, lib->stack_top)) rvm_raise_error(in);
  if (b->pointer_count >= kMaxPointerVars) return 1;
  b->pointer_vars[b->pointer_count++] = b->procedure_start;
  b->procedure_start = b->pointer_count;
  save->loop_label = b->loop_label;
  save->failure_label = b->failure_label;
  save->in_test = c->in_test;
  save->stack_base = m->stack_base;
  save->stack_top = lib->stack_top;
  save->test_mark = lib->innermost_loop;
  save->fence_length = b->fence_length;
  save->landing_key = m->landing_key;
  save->scan = c->scan;
  save->lpta = *lpta(in);
  save->rpta = *rpta(in);
  save->test_result = c->test_result;
  save->value_top = lib->value_top;
  unsigned char* r = push_record(in, size);
  r[0] = kRecFrame;
  r[1] = 0;
  pvv::store<uint32_t>(r, 4, pvv::ref(save));
  pvv::store<uint32_t>(r, 8, h->stream_positions[1]);
  pvv::store<uint32_t>(r, 12, h->scan_list[1]);
  pvv::store<uint32_t>(r, 16, h->scan_flags[1]);
  h->stream_positions[1] = pvv::ref(positions);
  h->scan_list[1] = pvv::ref(list);
  h->scan_flags[1] = pvv::ref(flags);
  m->stack_base = lib->stack_top;
  m->landing_key = landing_key;
  return 0;
}

// Procedure exit. Answers true when the error flag must travel on into
// the caller (raise through the restored landing once the frame is gone).
inline bool leave_procedure(void* in) {
  rvm_header* h = header(in);
  rvm_machine* m = machine(in);
  rvm_library* lib = library(in);
  rvm_bt_state* b = bt(in);
  rvm_chart_state* c = chart(in);
  if (b->pointer_count != 0 && b->procedure_start != 0) {
    b->pointer_count = b->procedure_start - 1;
    b->procedure_start = b->pointer_vars[b->pointer_count];
  }
  const int32_t size = std::max(lib->record_sizes[kSizeFrame], kFrameRecordMin);
  const unsigned char* r = static_cast<const unsigned char*>(pvv::at(m->stack_base));
  const auto* below = static_cast<const unsigned char*>(pvv::at(m->stack_base + static_cast<uint32_t>(size)));
  const bool at_bottom = below[0] == kRecBottom;
  lib->stack_top = m->stack_base;
  h->stream_positions[1] = pvv::load<uint32_t>(r, 8);
  h->scan_list[1] = pvv::load<uint32_t>(r, 12);
  h->scan_flags[1] = pvv::load<uint32_t>(r, 16);
  const auto* save = static_cast<const ProcSave*>(pvv::at(pvv::load<uint32_t>(r, 4)));
  b->loop_label = save->loop_label;
  b->failure_label = save->failure_label;
  c->in_test = save->in_test;
  m->stack_base = save->stack_base;
  lib->stack_top = save->stack_top;
  lib->stack_room = room_below(in, lib->stack_top);
  lib->innermost_loop = save->test_mark;
  b->fence_length = save->fence_length;
  m->landing_key = save->landing_key;
  c->scan = save->scan;
  *lpta(in) = save->lpta;
  *rpta(in) = save->rpta;
  c->test_result = save->test_result;
  lib->value_top = save->value_top;
  pvv_cancel_hook& hook = pvv_tls.analysis_cancel;
  if (m->error == 0 && hook.fn != nullptr && ++pvv_tls.analysis_cancel_polls % kCancelPollEvery == 0 &&
      hook.fn(hook.user, 0, 0) != 0)
    m->error = 1;
  if (at_bottom) {
    init_record(in)->run = kRunWordAtBottom;
    return false;
  }
  return m->error != 0;
}

// The running rule, as its body sees it.
class Rule {
 public:
  Rule(void* instance, unsigned char* frame, const FrameLayout& layout, pvv_landing* landing)
      : in_(instance), frame_(frame), layout_(layout), landing_(landing) {}

  void* instance() const { return in_; }
  // The local copy of parameter i, and local cell i (zeroed on entry).
  void* param(int i) const { return frame_ + layout_.params_at + static_cast<std::size_t>(i) * kCellBytes; }
  void* local(int i) const { return frame_ + layout_.locals_at + static_cast<std::size_t>(i) * kCellBytes; }

  // A label of this rule run, never used before in it.
  uint32_t label() { return next_label_++; }

  // Leaves the rule: it fails with 94.
  [[noreturn]] void fail() { pvv_land_jump(landing_, 1); }

  template <class Cond>
  bool test(Cond&& cond) {
    const uint32_t l = label();
    starttest(in_, l);
    if (std::forward<Cond>(cond)()) return true;
    back_to(l);
    return false;
  }

  template <class... Alt>
  bool first_of(Alt&&... alts) {
    bspush_boa(in_);
    const bool held = (try_alternative(std::forward<Alt>(alts)) || ...);
    if (held) {
      bspush_nboa(in_);
      return true;
    }
    bspop_boa(in_);
    return false;
  }

  template <class Body>
  bool search(Body&& body) {
    const uint32_t stop = label();
    const uint32_t again = label();
    bspush_boa(in_);
    bspush_ca(in_, stop);
    for (;;) {
      if (body(again)) {
        bspush_nboa(in_);
        return true;
      }
      int32_t level = 0;
      const uint32_t got = backtrack_function(in_, &level);
      if (got == again) continue;
      if (got != stop) fail();
      bspop_boa(in_);
      return false;
    }
  }

  // Assigns a scalar to a variable; inside a test the old value is
  // trailed first, so a failed test gives it back.
  void assign(void* variable, int16_t type, int32_t value) {
    unsigned char src[4];
    if (type == kTypeShort)
      pvv::store<int16_t>(src, static_cast<int16_t>(value));
    else
      pvv::store<int32_t>(src, value);
    const rvm_value_ref from{src, type, 0};
    assign_from(variable, from);
  }
  void assign_from(void* variable, const rvm_value_ref& from) {
    rvm_value_ref to{};
    vinitloc_new(&to, variable);
    if (chart(in_)->in_test != 0) vpush_var(in_, &to);
    vassign(&to, &from);
  }

  // Calls another rule directly; true when it succeeded.
  template <class Fn, class... P>
  bool call(Fn&& rule, P... params) {
    return std::forward<Fn>(rule)(in_, pvv::ref(in_), static_cast<uint32_t>(params)...) == pvv::kRuleSucceeded;
  }

 private:
  template <class Alt>
  bool try_alternative(Alt&& alt) {
    const uint32_t l = label();
    bspush_ca(in_, l);
    if (std::forward<Alt>(alt)()) return true;
    back_to(l);
    return false;
  }

  // Backtracks to this construct's own choice; anything else (an error, or
  // nothing left in this rule) makes the rule fail.
  void back_to(uint32_t l) {
    int32_t level = 0;
    if (backtrack_function(in_, &level) != l) fail();
  }

  void* in_;
  unsigned char* frame_;
  FrameLayout layout_;
  pvv_landing* landing_;
  uint32_t next_label_ = 1;
};

// Runs one rule: frame, landing, procedure entry, parameters in, body,
// parameters back on success, procedure exit. body(Rule&) answers true when
// the rule succeeds. Answers 0 or 94.
template <class Body>
int32_t run_rule(void* in, std::initializer_list<Param> params, int locals, Body&& body) {
  if (params.size() > static_cast<std::size_t>(kMaxRuleParams)) return pvv::kRuleFailed;
  const FrameLayout layout(streams(in), locals);
  const int mark = pvv_land_mark();
  auto* frame = static_cast<unsigned char*>(pvv_frame_push(layout.size));
  // A rule that did not run must not look to its caller as if it had
  // succeeded.
  if (frame == nullptr) return pvv::kRuleFailed;
  std::memset(frame, 0, layout.size);
  const uint32_t key = pvv::ref_of_frame(frame) + pvv::kRuleLandingSlot;
  pvv_landing* landing = pvv_land_place(pvv::rule_landing_key(pvv::ref_of_frame(frame)));
  int32_t result = pvv::kRuleFailed;
  bool entered = false;
  bool raise_on = false;
  try {
    const int jumped = pvv_land_run(landing, [&] {
      const int n = streams(in);
      uint8_t* fence_area = frame + layout.fence_at;
      if (enter_procedure(in, reinterpret_cast<ProcSave*>(frame), fence_area, fence_area + n, fence_area + 2 * n,
                          key) != 0)
        return;
      entered = true;
      fence(in, 0, nullptr);
      Rule rule(in, frame, layout, landing);
      int i = 0;
      for (const Param& p : params)
        if (get_parm(in, rule.param(i++), pvv::at(p.argument), p.type) != 0) return;
      if (!std::forward<Body>(body)(rule)) return;
      i = 0;
      for (const Param& p : params) {
        // Only scalar arguments take a value back; a token argument passed
        // one field, which a whole-token store would overrun.
        if (var_type(pvv::at(p.argument)) >= 0) {
          ++i;
          continue;
        }
        rvm_value_ref to{};
        rvm_value_ref from{};
        vinitloc_new(&to, pvv::at(p.argument));
        vinitloc_new(&from, rule.param(i++));
        vassign(&to, &from);
      }
      result = pvv::kRuleSucceeded;
    });
    if (jumped != 0) result = pvv::kRuleFailed;
    if (entered) raise_on = leave_procedure(in);
  } catch (...) {
    pvv_frame_pop(frame);
    pvv_land_release(mark);
    throw;
  }
  pvv_frame_pop(frame);
  pvv_land_release(mark);
  if (raise_on) rvm_raise_error(in);
  return result;
}

}  // namespace rvm
