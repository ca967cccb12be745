// insert_dur(value, from, to, kind): one interval of the Ms stream (its
// body in insert_dur.h).
#include "Engine/Languages/common/durations/insert_dur.h"

#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::durations {
namespace {

RVM_USES(InsertDurUses, INSERT_DUR_USES);
// The same, with a count of the durations the time stream refused.
#define INSERT_DUR_COUNTED_USES(X) INSERT_DUR_USES(X) X(Int, dropped, "durations_dropped")
RVM_USES(InsertDurCountedUses, INSERT_DUR_COUNTED_USES);
// Their direct forms, for a program that binds the common stretch_focus
// and apply_speed_anno: the view holds those bodies' rows and runs them
// straight, so a duration costs no two rule calls of its own.
RVM_USES(InsertDurDirectUses, INSERT_DUR_DIRECT_USES);
#define INSERT_DUR_COUNTED_DIRECT_USES(X) INSERT_DUR_COUNTED_USES(X) STRETCH_FOCUS_USES(X) SPEED_USES(X)
RVM_USES(InsertDurCountedDirectUses, INSERT_DUR_COUNTED_DIRECT_USES);

template <class U>
bool insert_dur(rvm::Rule& r, const U& u, rvm::RealVar value, rvm::PtrVar from, rvm::PtrVar to, rvm::IntVar kind) {
  const rvm::RealVar d = r.real_local(), cell = r.real_local();
  return insert_dur_in(r, u, value, from, to, kind, d, cell);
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
