// The French speech stage's own small rules.
#include "Engine/Languages/frfr61/speech/speech.h"

#include <utility>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/words/spr.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::speech {
namespace {

// init_phrase_level_vars(): whether the word the phrase-level pass is on
// was given in phonetic notation, which decides how its stress is set.
#define PHRASE_LEVEL_VARS_USES(X)         \
  X(Ptr, text_word, "text_word_ptr")      \
  X(Short, phrase_is_spr, "phrase_is_spr") \
  IS_SPR_USES(X)
RVM_USES(PhraseLevelVarsUses, PHRASE_LEVEL_VARS_USES);

bool init_phrase_level_vars(rvm::Rule& r, const PhraseLevelVarsUses& u) {
  u.phrase_is_spr.set(r, 0);
  const rvm::PtrVar after = r.ptr_local();
  if (lang_common::words::call_is_spr(r, u, u.text_word, after)) u.phrase_is_spr.set(r, 1);
  return true;
}

// which_get_non_vowels(): the French rule that measures what of the
// nucleus is not its vowel; nothing in another language.
#define WHICH_NON_VOWELS_USES(X)                  \
  X(Short, in_force, "lang_id")                   \
  X(Short, language_code, "lang_french")          \
  X(Rule, callee, "get_stanfren_non_vowels")
RVM_USES(WhichNonVowelsUses, WHICH_NON_VOWELS_USES);

// set_phr_init_form_vals(): at a phrase's start each of the first three
// formants starts where its pair's second value lies, when that value is
// placed (1 Hz or more); an unset or unplaced second value leaves the
// first as it was.
#define PHR_INIT_FORM_USES(X)                \
  X(Short, f1_first, "f1_first_val")         \
  X(Short, f1_second, "f1_second_val")       \
  X(Short, f2_first, "f2_first_val")         \
  X(Short, f2_second, "f2_second_val")       \
  X(Short, f3_first, "f3_first_val")         \
  X(Short, f3_second, "f3_second_val")
RVM_USES(PhrInitFormUses, PHR_INIT_FORM_USES);

bool set_phr_init_form_vals(rvm::Rule& r, const PhrInitFormUses& u) {
  const std::pair<const rvm::use::Short*, const rvm::use::Short*> pairs[] = {
      {&u.f1_first, &u.f1_second}, {&u.f2_first, &u.f2_second}, {&u.f3_first, &u.f3_second}};
  for (const auto& [first, second] : pairs)
    if (second->get(r) >= 1) first->set(r, second->get(r));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(init_phrase_level_vars, 1);
RVM_SHARED(set_phr_init_form_vals);
RVM_SHARED_AS(which_get_non_vowels, ::lang_common::frame::language_hook<WhichNonVowelsUses>);

}  // namespace frfr61::speech
