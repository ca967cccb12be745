// insert_dur(value, from, to, kind): one interval of the Ms stream.
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Languages/common/durations/speed.h"
#include "Engine/Languages/common/speech/focus.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_vars.h"

#include <string>

namespace lang_common::durations {
namespace {

#define INSERT_DUR_USES(X)                        \
  X(Stream, ms, "Ms")                             \
  X(Short, kind_burst, "kind_burst")              \
  X(Short, kind_transition, "kind_transition")    \
  X(Short, seg_min, "seg_min_dur")                \
  X(Short, trans_min, "trans_min_dur")            \
  X(Short, burst_dur, "burst_dur")                \
  X(Rule, focus, "stretch_focus")                 \
  X(Rule, speed, "apply_speed_anno")
RVM_USES(InsertDurUses, INSERT_DUR_USES);
// The same, with a count of the durations the time stream refused.
#define INSERT_DUR_COUNTED_USES(X) INSERT_DUR_USES(X) X(Int, dropped, "durations_dropped")
RVM_USES(InsertDurCountedUses, INSERT_DUR_COUNTED_USES);
// Their direct forms, for a program that binds the common stretch_focus
// and apply_speed_anno: the view holds those bodies' rows and runs them
// straight, so a duration costs no two rule calls of its own.
#define INSERT_DUR_DIRECT_USES(X) INSERT_DUR_USES(X) STRETCH_FOCUS_USES(X) SPEED_USES(X)
RVM_USES(InsertDurDirectUses, INSERT_DUR_DIRECT_USES);
#define INSERT_DUR_COUNTED_DIRECT_USES(X) INSERT_DUR_COUNTED_USES(X) STRETCH_FOCUS_USES(X) SPEED_USES(X)
RVM_USES(InsertDurCountedDirectUses, INSERT_DUR_COUNTED_DIRECT_USES);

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

// The value is the caller's, so the stretch and the speed work on a copy:
// the caller's variable keeps what it handed over.
template <class U>
bool insert_dur(rvm::Rule& r, const U& u, rvm::RealVar value, rvm::PtrVar from, rvm::PtrVar to, rvm::IntVar kind) {
  if (from.get() == 0 || to.get() == 0) {
    note_dropped_dur(r, u, value.get(), "a bound of its span is unset");
    return false;
  }
  const rvm::RealVar d = r.real_local(value.get());
  if constexpr (requires { u.accent_pos; u.next_rate; }) {
    speech::stretch_value(r, u, d);  // fails, leaving d, outside a focused syllable
    apply_speed(r, u, d, to);
  } else {
    r.call(u.focus, d);  // fails, leaving d, outside a focused syllable
    r.call(u.speed, d, to);
  }
  const bool transition = kind.get() == u.kind_transition.get(r);
  const rvm::Real least(transition ? u.trans_min.get(r) : u.seg_min.get(r));
  // Half a unit, so that the insertion's truncation to whole ms rounds.
  rvm::Real v = d.get() + rvm::Real::raw(5000);
  if (v.word() < least.word()) v = least;
  const rvm::RealVar cell = r.real_local(v);
  bool done = false;
  for (int attempt = 0; attempt < 2 && !done; ++attempt)
    done = r.insert_token(u.ms, cell.at, from, to, rvm::kRangeTwoRegisters);
  if (!done) {
    note_dropped_dur(r, u, v, "the time stream refused its span");
    return false;
  }
  if (kind.get() == u.kind_burst.get(r)) u.burst_dur.set(r, v.stored_int());
  return true;
}

}  // namespace

extern const rvm::SharedRule insert_dur_rule = rvm::shared_rule<insert_dur<InsertDurUses>, 2>("insert_dur");
extern const rvm::SharedRule insert_dur_counted_rule =
    rvm::shared_rule<insert_dur<InsertDurCountedUses>, 2>("insert_dur");
namespace direct_form {
extern const rvm::SharedRule insert_dur_rule = rvm::shared_rule<insert_dur<InsertDurDirectUses>, 2>("insert_dur");
extern const rvm::SharedRule insert_dur_counted_rule =
    rvm::shared_rule<insert_dur<InsertDurCountedDirectUses>, 2>("insert_dur");
}  // namespace direct_form

}  // namespace lang_common::durations
