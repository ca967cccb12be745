// The German comma rules as the shared phrase builder reaches them: the
// hooks that hand a comma to the German rules while German is in force.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/dede61/phrasing/phrasing_rules.h"

namespace dede61::phrasing {
namespace {

#define LANG_COMMA_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "apply_ger_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

#define LANG_NON_PHRASAL_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

}  // namespace

RVM_SHARED_AS(apply_lang_comma_rules, (lang_common::frame::language_rule_hook<LangCommaUses, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED_AS(lang_non_phrasal_comma, (lang_common::frame::language_rule_hook<LangNonPhrasalUses, rvm::PtrVar>));

}  // namespace dede61::phrasing
