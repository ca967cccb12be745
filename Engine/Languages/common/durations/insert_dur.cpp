// insert_dur(value, from, to, kind): one interval of the Ms stream.
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_vars.h"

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

// The value is the caller's, so the stretch and the speed work on a copy:
// the caller's variable keeps what it handed over.
bool insert_dur(rvm::Rule& r, const InsertDurUses& u, rvm::RealVar value, rvm::PtrVar from, rvm::PtrVar to,
                rvm::IntVar kind) {
  if (from.get() == 0 || to.get() == 0) return false;
  const rvm::RealVar d = r.real_local(value.get());
  r.call(u.focus, d);  // fails, leaving d, outside a focused syllable
  r.call(u.speed, d, to);
  const bool transition = kind.get() == u.kind_transition.get(r);
  const rvm::Real least(transition ? u.trans_min.get(r) : u.seg_min.get(r));
  // Half a unit, so that the insertion's truncation to whole ms rounds.
  rvm::Real v = d.get() + rvm::Real::raw(5000);
  if (v.word() < least.word()) v = least;
  const rvm::RealVar cell = r.real_local(v);
  bool done = false;
  for (int attempt = 0; attempt < 2 && !done; ++attempt)
    done = r.insert_token(u.ms, cell.at, from, to, rvm::kRangeTwoRegisters);
  if (!done) return false;
  if (kind.get() == u.kind_burst.get(r)) u.burst_dur.set(r, v.stored_int());
  return true;
}

}  // namespace

extern const rvm::SharedRule insert_dur_rule = rvm::shared_rule<insert_dur, 2>("insert_dur");

}  // namespace lang_common::durations
