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

#define TOKEN_USES(X)                             \
  X(Short, tok_type, "tok_type")                  \
  X(Short, prev_tok_type, "prev_tok_type")        \
  X(Short, tok_reading, "tok_reading")            \
  X(Short, abbr_mark, "abbr_mark")                \
  X(Short, num_digits, "num_digits")              \
  X(Short, num_kind, "num_kind")                  \
  X(Short, punct_kind, "punct_kind")              \
  X(Short, hyphen, "hyphen_num_accepted")         \
  X(Short, user_dict_err, "user_dict_err")        \
  X(Short, abbr_len, "abbr_len")                  \
  X(Short, lone_one, "lone_one")                  \
  X(Short, curr_lang, "curr_lang")                \
  X(Short, italian, "italian")                    \
  X(Ptr, proclitic_end, "proclitic_end")          \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(TokenUses, TOKEN_USES);

// Before each token: the last token's kind is kept only when it had one,
// so a run of empty tokens does not hide the last real one.
bool reset_token_vars(rvm::Rule& r, const TokenUses& u, rvm::PtrVar) {
  if (u.tok_type.get(r) != 0) u.prev_tok_type.set(r, u.tok_type.get(r));
  u.tok_type.set(r, int16_t{0});
  for (const rvm::use::Short* g : {&u.tok_reading, &u.abbr_mark, &u.num_digits, &u.num_kind, &u.punct_kind,
                                   &u.hyphen, &u.user_dict_err, &u.abbr_len, &u.lone_one})
    g->set(r, int16_t{0});
  if (u.curr_lang.get(r) == u.italian.get(r)) u.proclitic_end.set(r, u.null_ptr.get(r));
  return true;
}

}  // namespace

RVM_SHARED_AS(set_lang_global_constants, lang_common::call_only<SetLangUses>);
RVM_SHARED(set_ital_global_constants);
RVM_SHARED_AS(init_lang_vars, lang_common::call_only<InitLangUses>);
RVM_SHARED(init_ital_vars);
RVM_SHARED_AS(reset_lang_sent_vars, lang_common::frame::language_hook<ResetLangUses>);
RVM_SHARED(reset_token_vars);

}  // namespace itit61::frame
