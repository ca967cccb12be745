// The Brazilian Portuguese program's start. The shared start stores the
// constants table and then runs set_lang_global_constants, which stores
// the Portuguese constants over the shared ones; init_vars ends with
// init_lang_vars, which puts Portuguese in force and gives the phrase
// records their Portuguese tones. From then on every Portuguese hook runs
// its Portuguese rule.
#include "Engine/Languages/ptbr/frame/frame.h"

#include <cstdint>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/ptbr/ptbr_program.h"

namespace ptbr::frame {
namespace {

// The Portuguese constants are set without a language test: the program
// is Portuguese only.
#define SET_LANG_USES(X) X(Rule, callee, "set_por_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);
#define INIT_LANG_USES(X) X(Rule, callee, "init_por_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);

// The program's list of constants: the shared table, which the shared
// start stores from its own list, and after it the ones the stages'
// schema files give outside it (outside_table), which only this start
// stores.
constexpr lang_common::frame::ConstantsSource kOwnConstants{&constants, &constant_count, &constants_before_voices};

#define SET_POR_USES(X)                                           \
  X(Short, p2_before, "p2_break_min_tokens_before")               \
  X(Short, p2_after, "p2_break_min_tokens_after")                 \
  X(Short, unpunct_max, "unpunct_max_break_priority")             \
  X(Short, acute, "accent_kind_acute")                            \
  X(Short, circ, "accent_kind_circ")                              \
  X(Short, mid_e, "mid_vowel_e")                                  \
  X(Short, mid_o, "mid_vowel_o")                                  \
  X(Short, currency_a, "por_currency_code_a")                     \
  X(Short, currency_b, "por_currency_code_b")
RVM_USES(SetPorUses, SET_POR_USES);

// Portuguese phrases break sooner after an unpunctuated break of priority
// 2 and from a higher priority on; the accent kinds are the inp stream's
// accent values; the two currency codes pick the real's and the dollar's
// words. Then the stages' own constants.
bool set_por_global_constants(rvm::Rule& r, const SetPorUses& u) {
  u.p2_before.set(r, int16_t{3});
  u.p2_after.set(r, int16_t{2});
  u.unpunct_max.set(r, int16_t{5});
  u.acute.set(r, int16_t{1});
  u.circ.set(r, int16_t{2});
  u.mid_e.set(r, int16_t{0});
  u.mid_o.set(r, int16_t{1});
  u.currency_a.set(r, int16_t{9});
  u.currency_b.set(r, int16_t{10});
  lang_common::frame::store_constants_outside_table<kOwnConstants>(r);
  return true;
}

#define INIT_POR_USES(X)                                          \
  X(Short, language, "current_language")                          \
  X(Short, portuguese, "lang_portuguese")                         \
  X(TokenField, comma_tone, "comma_phrase_defaults.nuc_tone")     \
  X(TokenField, comma_phrase_tone, "comma_phrase_defaults.phr_tone") \
  X(TokenField, comma_boundary, "comma_phrase_defaults.bound_tone") \
  X(TokenField, tone, "phrase_defaults.nuc_tone")                 \
  X(Value, tone_L, "inton_phr.nuc_tone=L")                        \
  X(Value, tone_HLS, "inton_phr.nuc_tone=HLS")                    \
  X(Value, phrase_h, "inton_phr.phr_tone=h")                      \
  X(Value, boundary_hb, "inton_phr.bound_tone=hb")                 \
  X(Int, f0_dropped, "f0_targets_dropped")                        \
  X(Int, breakpoints_dropped, "breakpoints_dropped")
RVM_USES(InitPorUses, INIT_POR_USES);

// Portuguese in force; a comma phrase rises (a low nucleus, then high
// phrase and boundary tones), any other phrase falls from its nucleus.
// init_vars has given both records their kind and break index already.
// The F0 targets dropped and the track points refused (earlier than a
// track's last) are counted anew for each utterance.
bool init_por_vars(rvm::Rule& r, const InitPorUses& u) {
  u.f0_dropped.set(r, 0);
  u.breakpoints_dropped.set(r, 0);
  u.language.set(r, u.portuguese.get(r));
  u.comma_tone.set(r, u.tone_L.value);
  u.comma_phrase_tone.set(r, u.phrase_h.value);
  u.comma_boundary.set(r, u.boundary_hb.value);
  u.tone.set(r, u.tone_HLS.value);
  return true;
}

// The per-sentence reset of the Portuguese rules has nothing to clear;
// the hook still runs it only while Portuguese is in force.
#define RESET_LANG_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "reset_por_sent_vars")
RVM_USES(ResetLangUses, RESET_LANG_USES);

#define INIT_WORD_VARS_USES(X)                        \
  X(Short, root_found, "root_found")                  \
  X(Short, user_root_found, "user_root_found")        \
  X(Short, num_sylls, "num_sylls")                    \
  X(Short, word_syll_count, "word_syll_count")        \
  X(Short, stress_syll_index, "stress_syll_index")    \
  X(Short, suffix_found, "suffix_found")              \
  X(Short, suffix_count, "suffix_count")              \
  X(Short, accent_restored, "accent_restored")        \
  X(Ptr, dict_stress_pos, "dict_stress_pos")          \
  X(Short, no, "no_val")                              \
  X(Short, zero, "zero_val")                          \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(InitWordVarsUses, INIT_WORD_VARS_USES);

// Before the word stage treats a word: no dictionary has given its phones
// or its stress yet, no suffix is split, no syllable counted or stressed
// and no accent restored.
bool init_por_word_vars(rvm::Rule& r, const InitWordVarsUses& u) {
  u.root_found.set(r, u.no.get(r));
  u.user_root_found.set(r, u.no.get(r));
  u.num_sylls.set(r, int16_t{0});
  u.word_syll_count.set(r, int16_t{0});
  u.stress_syll_index.set(r, int16_t{0});
  u.suffix_found.set(r, u.no.get(r));
  u.suffix_count.set(r, int16_t{0});
  u.accent_restored.set(r, u.zero.get(r));
  u.dict_stress_pos.set(r, u.null_ptr.get(r));
  return true;
}

}  // namespace

RVM_SHARED_AS(set_lang_global_constants, lang_common::call_only<SetLangUses>);
RVM_SHARED(set_por_global_constants);
RVM_SHARED_AS(init_lang_vars, lang_common::call_only<InitLangUses>);
RVM_SHARED(init_por_vars);
RVM_SHARED_AS(reset_lang_sent_vars, lang_common::frame::language_hook<ResetLangUses>);
RVM_SHARED(init_por_word_vars);

}  // namespace ptbr::frame
