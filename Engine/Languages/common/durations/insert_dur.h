// insert_dur(value, from, to, kind): one interval of the Ms stream, for
// the rule insert_dur and for a caller whose view holds these rows and runs
// the body straight.
#pragma once

#include <string>

#include "Engine/Languages/common/durations/speed.h"
#include "Engine/Languages/common/speech/focus.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::durations {

#define INSERT_DUR_USES(X)                        \
  X(Stream, ms, "Ms")                             \
  X(Short, kind_burst, "kind_burst")              \
  X(Short, kind_transition, "kind_transition")    \
  X(Short, seg_min, "seg_min_dur")                \
  X(Short, trans_min, "trans_min_dur")            \
  X(Short, burst_dur, "burst_dur")                \
  X(Rule, focus, "stretch_focus")                 \
  X(Rule, speed, "apply_speed_anno")
// The rows of the form that runs the common stretch_focus and
// apply_speed_anno bodies straight, for a program that binds those two.
#define INSERT_DUR_DIRECT_USES(X) INSERT_DUR_USES(X) STRETCH_FOCUS_USES(X) SPEED_USES(X)

// A view that holds the direct form's rows.
template <class U>
concept InsertDurDirectView = requires(const U& u) {
  u.ms;
  u.seg_min;
  u.trans_min;
  u.kind_burst;
  u.accent_pos;
  u.next_rate;
};

// A duration the time stream did not take: counted, and said on the error
// log with its value, so that a trace shows what was lost (its callers
// never look at the answer).
template <class U>
void note_dropped_dur(rvm::Rule& r, const U& u, rvm::Real value, const char* why) {
  if constexpr (requires { u.dropped; }) {
    if (r.error_raised()) return;
    const int32_t n = u.dropped.get(r) + 1;
    u.dropped.set(r, n);
    rvm::note_line(r.instance(), "a duration of " + std::to_string(value.to_int()) + " ms was lost: " + why + " (" +
                                     std::to_string(n) + " dropped)");
  }
}

// The value is the caller's, so the stretch and the speed work on a copy
// in d: the caller's variable keeps what it handed over. d and cell are
// two real cells of the running rule's frame (a caller that runs the body
// for each phone takes them once and hands them over each time).
template <class U, class Kind>
bool insert_dur_in(rvm::Rule& r, const U& u, rvm::RealVar value, rvm::PtrVar from, rvm::PtrVar to,
                   const Kind& kind, rvm::RealVar d, rvm::RealVar cell) {
  if (from.get() == 0 || to.get() == 0) {
    note_dropped_dur(r, u, value.get(), "a bound of its span is unset");
    return false;
  }
  rvm::set_var_word(d.at, value.get().word());
  if constexpr (InsertDurDirectView<U>) {
    speech::stretch_value(r, u, d);  // fails, leaving d, outside a focused syllable
    apply_speed(r, u, d, to);
  } else {
    r.call(u.focus, d);  // fails, leaving d, outside a focused syllable
    r.call(u.speed, d, to);
  }
  const int32_t k = kind.get(r);
  const bool transition = k == u.kind_transition.get(r);
  const rvm::Real least(transition ? u.trans_min.get(r) : u.seg_min.get(r));
  // Half a unit, so that the insertion's truncation to whole ms rounds.
  rvm::Real v = d.get() + rvm::Real::raw(5000);
  if (v.word() < least.word()) v = least;
  rvm::set_var_word(cell.at, v.word());
  bool done = false;
  for (int attempt = 0; attempt < 2 && !done; ++attempt)
    done = r.insert_token(u.ms, cell.at, from, to, rvm::kRangeTwoRegisters);
  if (!done) {
    note_dropped_dur(r, u, v, "the time stream refused its span");
    return false;
  }
  if (k == u.kind_burst.get(r)) u.burst_dur.set(r, v.stored_int());
  return true;
}

}  // namespace lang_common::durations
