// The Brazilian Portuguese hook of the shared acronym reader: a run of
// capitals is spelled or read as a word by the Portuguese test (French's
// body under Portuguese's limits and cluster tests, frfr61/letters) while
// the program's variant is Portuguese's.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::letters {
namespace acronyms {
namespace {

#define ACROTEST_HOOK_USES(X) POR_VARIANT_HOOK_USES(X, "por_acrotest")
RVM_USES(AcrotestHookUses, ACROTEST_HOOK_USES);

}  // namespace
}  // namespace acronyms

// In another program variant the hook succeeds without looking at the
// text.
RVM_SHARED_AS(acrotest, (lang_common::frame::language_making_hook<acronyms::AcrotestHookUses>));

}  // namespace ptbr::letters
