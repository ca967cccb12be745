// The Italian program's start. The shared start stores the constants
// table and then runs set_lang_global_constants, which stores the Italian
// constant; init_vars ends with init_lang_vars, which puts Italian in
// force, and from then on every Italian hook runs its Italian rule.
#include "Engine/Languages/itit61/frame/frame.h"

#include <cstddef>
#include <cstdint>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/itit61_program.h"

namespace itit61::frame {
namespace {

#define SET_LANG_USES(X) X(Rule, callee, "set_ital_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);
#define INIT_LANG_USES(X) X(Rule, callee, "init_ital_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);

// The program's list of constants: the shared table, which the shared
// start stores from its own list, and after it the ones the stages'
// schema files give outside it (outside_table), which only this start
// stores.
constexpr lang_common::frame::ConstantsSource kOwnConstants{&constants, &constant_count, &constants_before_voices};

#define SET_ITAL_USES(X) X(Short, spr_stress_max, "spr_stress_max")
RVM_USES(SetItalUses, SET_ITAL_USES);

// An Italian phonetic block carries one stress digit at most; then the
// stages' own constants.
bool set_ital_global_constants(rvm::Rule& r, const SetItalUses& u) {
  u.spr_stress_max.set(r, int16_t{1});
  lang_common::frame::store_constants_outside_table<kOwnConstants>(r);
  return true;
}

#define INIT_ITAL_USES(X)                    \
  X(Short, curr_lang, "curr_lang")           \
  X(Short, italian, "italian")               \
  X(Short, synth_mode, "synth_mode")         \
  X(Short, italian_mode, "MODE_5")           \
  X(Int, breakpoints_dropped, "breakpoints_dropped")
RVM_USES(InitItalUses, INIT_ITAL_USES);

// Italian in force, and the speech stage's hooks run the Italian rules;
// the track points refused (earlier than a track's last) are counted
// anew for each utterance.
bool init_ital_vars(rvm::Rule& r, const InitItalUses& u) {
  u.breakpoints_dropped.set(r, 0);
  u.curr_lang.set(r, u.italian.get(r));
  u.synth_mode.set(r, u.italian_mode.get(r));
  return true;
}

// The per-sentence reset of the Italian rules has nothing to clear; the
// hook still runs it only while Italian is in force.
#define RESET_LANG_USES(X) LANGUAGE_HOOK_USES(X, "italian", "reset_ital_sent_vars")
RVM_USES(ResetLangUses, RESET_LANG_USES);

}  // namespace

RVM_SHARED_AS(set_lang_global_constants, lang_common::call_only<SetLangUses>);
RVM_SHARED(set_ital_global_constants);
RVM_SHARED_AS(init_lang_vars, lang_common::call_only<InitLangUses>);
RVM_SHARED(init_ital_vars);
RVM_SHARED_AS(reset_lang_sent_vars, lang_common::frame::language_hook<ResetLangUses>);

}  // namespace itit61::frame
