// The word level: the word loop's hook runs each word of the sentence
// through the Finnish word steps in their fixed order, whatever each
// answers, so a word whose morph analysis failed still gets its phones,
// syllables and stress.
#include <cstdint>

#include "Engine/Languages/fifi/word_stage/word_stage.h"

namespace fifi::word_stage {
namespace {

using rvm::PtrVar;

#define SYMBOLIC_HOOK_USES(X)              \
  X(Short, language, "current_language")   \
  X(Short, finnish, "lang_finnish")        \
  X(Ptr, word, "cur_word_start")           \
  X(Ptr, word_end, "cur_word_end")         \
  X(Rule, steps, "fin_symbolic_rules")
RVM_USES(SymbolicHookUses, SYMBOLIC_HOOK_USES);

// The word in hand (the loop's two globals) through the Finnish steps
// while Finnish is in force; words of any other language pass untouched.
bool symbolic_rules(rvm::Rule& r, const SymbolicHookUses& u) {
  if (u.language.get(r) != u.finnish.get(r)) return true;
  const PtrVar word = r.ptr_local(u.word.get(r)), word_end = r.ptr_local(u.word_end.get(r));
  r.call(u.steps, word, word_end);
  return true;
}

#define FIN_SYMBOLIC_RULES_USES(X)                \
  X(Rule, init_word_vars, "init_fin_word_vars")   \
  X(Rule, morphs, "break_into_morphs")            \
  X(Rule, diaphones, "generate_diaphones")        \
  X(Rule, adjust, "adjust_phones")                \
  X(Rule, syllables, "create_syllables")          \
  X(Rule, stress, "assign_stress")                \
  X(Rule, phones, "break_into_phones")
RVM_USES(FinSymbolicRulesUses, FIN_SYMBOLIC_RULES_USES);

bool fin_symbolic_rules(rvm::Rule& r, const FinSymbolicRulesUses& u, PtrVar word_start, PtrVar word_end) {
  r.call(u.init_word_vars);
  r.call(u.morphs, word_start, word_end);
  r.call(u.diaphones, word_start, word_end);
  r.call(u.adjust, word_start, word_end);
  r.call(u.syllables, word_start, word_end);
  r.call(u.stress, word_start, word_end);
  r.call(u.phones, word_start, word_end);
  return true;
}

#define INIT_FIN_WORD_VARS_USES(X)         \
  X(Short, part_no, "compound_part_no")    \
  X(Short, user_root, "user_root_found")   \
  X(Ptr, front_mark, "front_vowel_mark")
RVM_USES(InitFinWordVarsUses, INIT_FIN_WORD_VARS_USES);

// Nothing of the word before carries over: its compound parts, its user
// root, the front vowel its harmony tests met.
bool init_fin_word_vars(rvm::Rule& r, const InitFinWordVarsUses& u) {
  u.part_no.set(r, int16_t{1});
  u.user_root.set(r, int16_t{0});
  return u.front_mark.set(r, 0u);
}

#define INIT_MORPH_VARS_USES(X)                 \
  X(Short, disharmonic, "disharmonic_word")     \
  X(Short, construct, "initial_construct")
RVM_USES(InitMorphVarsUses, INIT_MORPH_VARS_USES);

bool init_morph_vars(rvm::Rule& r, const InitMorphVarsUses& u) {
  u.disharmonic.set(r, int16_t{0});
  return u.construct.set(r, int16_t{0});
}

}  // namespace

RVM_SHARED_LOCALS(symbolic_rules, 2);
RVM_SHARED_LOCALS(fin_symbolic_rules, 1);
RVM_SHARED_LOCALS(init_fin_word_vars, 1);
RVM_SHARED_LOCALS(init_morph_vars, 1);

}  // namespace fifi::word_stage
