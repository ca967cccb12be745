// The word loop of a phrase, and the word-level rules of the word in hand: the order of its steps, its
// morphs (the word dictionary among them), the adverb ending and the Castilian phone conversion.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace eses61::word {

extern const rvm::SharedRule symbolic_rules_rule, span_symbolic_rules_rule, break_into_span_morphs_rule,
    break_into_cast_phones_rule, mark_adverb_ending_rule, assign_span_suffix_stress_rule, assign_user_stress_rule, word_level_rules_rule,
    span_words_rule, internal_dict_lookup_rule, user_rootdict_rule, insert_userdict_root_rule;

// The Italian program's phonetic-input stress: the same walk of the
// root's syllables, with the digits a word of one or several syllables
// takes in Italian.
namespace italian_form {
extern const rvm::SharedRule assign_user_stress_rule;
}  // namespace italian_form

#define SPAN_SYMBOLIC_STEPS_USES(X, own_dialect_name, conversion_name)                 \
  X(Streams, fence, "word.fence")             \
  X(Ptr, word_start, "cur_word_start")        \
  X(Ptr, word_end, "cur_word_end")            \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Short, dict, "dict_word_found")           \
  X(Short, spr, "spr_word_flag")              \
  X(Short, userdict, "userdict_word_flag")    \
  X(Short, morph, "span_morph_flag")          \
  X(Short, sylls, "word_syll_count")          \
  X(Short, dialect, "cur_dialect")            \
  X(Short, own_dialect, own_dialect_name)     \
  X(Rule, morphs, "break_into_span_morphs")   \
  X(Rule, letters, "generate_span_diaphons")  \
  X(Rule, syllables, "create_span_syllables") \
  X(Rule, user_stress, "assign_user_stress")  \
  X(Rule, stress, "assign_span_stress")       \
  X(Rule, convert, conversion_name)

// The word's steps in their order; the result of each is not the driver's.
// Each Spanish program binds it with its own dialect and its own phone
// conversion, run last.
template <class U>
bool span_symbolic_steps(rvm::Rule& r, const U& u) {
  r.clear_fence();
  u.root_start.set(r, u.word_start.get(r));
  u.root_end.set(r, u.word_end.get(r));
  r.fence(u.fence);
  // A word given phonetically, or whose phones the dictionary gave, gets
  // no letter rules.
  if (u.dict.get(r) == 0 && u.spr.get(r) == 0) {
    r.call(u.morphs);
    if (u.dict.get(r) == 0 && u.spr.get(r) == 0) r.call(u.letters);
  }
  r.call(u.syllables);
  if (u.spr.get(r) == 1 && u.morph.get(r) == 0) {
    const rvm::PtrVar s = r.ptr_local(u.root_start.get(r)), e = r.ptr_local(u.root_end.get(r));
    r.call(u.user_stress, s, e);
  } else if (u.sylls.get(r) >= 2) {
    r.call(u.stress);
  }
  if (u.dialect.get(r) == u.own_dialect.get(r)) r.call(u.convert);
  u.dict.set(r, int16_t{0});
  u.userdict.set(r, int16_t{0});
  return true;
}

}  // namespace eses61::word
