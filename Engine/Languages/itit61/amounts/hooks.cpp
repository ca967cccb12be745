// The hooks through which the shared letter and symbol readers reach the
// Italian money and Roman-numeral readers: while Italian is in force they
// answer what the Italian reader answers; in another language they
// succeed having done nothing.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/money_hooks.h"
#include "Engine/Languages/itit61/amounts/amounts.h"

namespace itit61::amounts {
namespace {

#define ROMAN_NUM_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "convert_ital_roman_num")
RVM_USES(RomanNumHookUses, ROMAN_NUM_HOOK_USES);

}  // namespace

LANGUAGE_MONEY_HOOKS("italian", "ital_monetary_exp", "convert_ital_monetary_exp");
RVM_SHARED_AS(convert_roman_num, (::lang_common::frame::language_making_hook<RomanNumHookUses>));

}  // namespace itit61::amounts
