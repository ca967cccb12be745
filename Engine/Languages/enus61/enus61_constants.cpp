// The program's own control rules: the constants of its module globals,
// and its language's own constants and start values. The entry rules, rule
// I/O, registration and resets are the common folder's
// (Engine/Languages/common/frame/control.cpp).
#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace enus61 {
namespace {

#define CONSTANTS_USES(X)                               \
  X(Rule, voice_constants, "set_voice_param_constants") \
  X(Rule, lang, "set_lang_global_constants")
RVM_USES(ConstantsUses, CONSTANTS_USES);

constexpr lang_common::frame::ConstantsSource kConstants{&constants, &constant_count, &constants_before_voices};

// The table's constants up to the run of 1 to 10, the voice table, the
// sizes run (1000, 500, 100), then the rest of the table and the constants
// outside it; the language's own constants last.
bool set_global_constants(rvm::Rule& r, const ConstantsUses& u) {
  return lang_common::frame::store_global_constants<kConstants>(r, u);
}

// A language module's own constants and start values.
#define LANG_CONSTANTS_USES(X) X(Rule, callee, "set_eng_global_constants")
RVM_USES(LangConstantsUses, LANG_CONSTANTS_USES);
#define LANG_VARS_USES(X) X(Rule, callee, "init_eng_vars")
RVM_USES(LangVarsUses, LANG_VARS_USES);

}  // namespace

RVM_SHARED(set_global_constants);
RVM_SHARED_AS(set_lang_global_constants, call_only<LangConstantsUses>);
RVM_SHARED_AS(init_lang_vars, call_only<LangVarsUses>);

}  // namespace enus61
