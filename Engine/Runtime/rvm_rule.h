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
// Loops drive the loop steps of the runtime and run the body once per step:
//   tokens(step, stream, v, body)        for all tokens: step is one of the
//   tokens(step, stream, v, to, body)    forall_* (or, with a limit, forto_*)
//                                        steps; each step moves the pointer
//                                        variable v on, and body runs with v
//                                        at the new place.
//   numbers(v, limit, step, body)        for v from its value to limit by
//                                        step (for_test, then for_adv).
// body() answers true to go on and false to leave the loop early. A loop
// answers false only when its start is not on the stream. Loops are
// statements, like test: their steps cut the stack back, so a loop never
// sits inside a test's condition or an alternative. A token loop's body
// runs as in a test (its assignments are trailed) until the next step cuts
// back what it left; a number loop's body runs outside any test.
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
#include "Engine/Runtime/rvm_proc.h"
#include "Engine/Runtime/rvm_scan.h"
#include "Engine/Runtime/rvm_values.h"
#include "Engine/Runtime/rvm_vars.h"

namespace rvm {

// A parameter: the arena offset of the caller's variable and the type the
// rule declares for it (-6, -5, -4 or -3).
struct Param {
  uint32_t argument;
  int16_t type;
};

constexpr int kMaxRuleParams = 12;
constexpr std::size_t kCellBytes = 8;

// Frame layout of one rule run: the procedure save record, the rule's own
// fence arrays (n, n and n + 1 bytes), the parameter cells, the local cells.
struct FrameLayout {
  std::size_t fence_at, params_at, locals_at, size;
  FrameLayout(int streams, int locals) {
    fence_at = (sizeof(rvm_proc_save) + 7) & ~std::size_t{7};
    const std::size_t fence_bytes = 3 * static_cast<std::size_t>(streams) + 1;
    params_at = (fence_at + fence_bytes + 7) & ~std::size_t{7};
    locals_at = params_at + kMaxRuleParams * kCellBytes;
    // The landing is keyed by a slot of the frame; the frame covers it.
    size = std::max<std::size_t>(locals_at + static_cast<std::size_t>(std::max(locals, 0)) * kCellBytes,
                                 pvv::kRuleLandingSlot + 4);
  }
};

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

  // The signatures of the token loop steps, with and without a limit.
  using TokenStep = int32_t (*)(void*, uint32_t, uint32_t, uint32_t, int32_t, void*);
  using TokenStepTo = int32_t (*)(void*, uint32_t, uint32_t, uint32_t, int32_t, void*, void*);

  template <class Body>
  bool tokens(TokenStep step, int32_t stream, void* variable, Body&& body) {
    return token_loop([&](uint32_t out, uint32_t again, uint32_t enter) {
      return step(in_, out, again, enter, stream, variable);
    }, std::forward<Body>(body));
  }
  template <class Body>
  bool tokens(TokenStepTo step, int32_t stream, void* variable, void* limit, Body&& body) {
    return token_loop([&](uint32_t out, uint32_t again, uint32_t enter) {
      return step(in_, out, again, enter, stream, variable, limit);
    }, std::forward<Body>(body));
  }

  template <class Body>
  bool numbers(void* variable, void* limit, void* step, Body&& body) {
    const uint32_t out = label();
    const uint32_t again = label();
    startloop(in_, out);
    // Already past the limit: the step leaves the way out pending.
    if (for_test(in_, variable, limit, step) == 2) {
      take_branch(out);
      return true;
    }
    do {
      if (!body()) return true;
    } while (for_adv(in_, out, again, variable, limit, step) == 2);
    return true;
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
  // step(out, again, enter) answers 2 after a step with the body's label
  // pending, 0 at the end and 1 when the start is invalid.
  template <class Step, class Body>
  bool token_loop(Step&& step, Body&& body) {
    const uint32_t out = label();
    const uint32_t again = label();
    const uint32_t enter = label();
    for (;;) {
      const int32_t r = step(out, again, enter);
      if (r != 2) return r == 0;
      take_branch(enter);
      if (!body()) return true;
    }
  }

  // Takes the branch a loop step left pending. Anything else (the error
  // flag drops pending branches) makes the rule fail.
  void take_branch(uint32_t l) {
    int32_t level = 0;
    if (backtrack_function(in_, &level) != l) fail();
  }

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
  try {
    const int jumped = pvv_land_run(landing, [&] {
      const int n = streams(in);
      uint8_t* fence_area = frame + layout.fence_at;
      if (ventproc(in, frame, fence_area, fence_area + n, fence_area + 2 * n, key) != 0) return;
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
    // Leaving raises on into the caller when the error flag is set below
    // the outermost rule; the handler below drops this frame on the way.
    if (entered) vretproc(in, result);
  } catch (...) {
    pvv_frame_pop(frame);
    pvv_land_release(mark);
    throw;
  }
  pvv_frame_pop(frame);
  pvv_land_release(mark);
  return result;
}

}  // namespace rvm
