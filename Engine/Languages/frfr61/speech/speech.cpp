// The French speech stage's own small rules.
#include "Engine/Languages/frfr61/speech/speech.h"

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::speech {
namespace {

// init_phrase_level_vars(): whether the word the phrase-level pass is on
// was given in phonetic notation, which decides how its stress is set.
#define PHRASE_LEVEL_VARS_USES(X)         \
  X(Ptr, text_word, "text_word_ptr")      \
  X(Short, phrase_is_spr, "phrase_is_spr") \
  X(Rule, is_spr, "is_spr")
RVM_USES(PhraseLevelVarsUses, PHRASE_LEVEL_VARS_USES);

bool init_phrase_level_vars(rvm::Rule& r, const PhraseLevelVarsUses& u) {
  u.phrase_is_spr.set(r, 0);
  const rvm::PtrVar after = r.ptr_local();
  if (r.call(u.is_spr, u.text_word, after)) u.phrase_is_spr.set(r, 1);
  return true;
}

// which_get_non_vowels(): the French rule that measures what of the
// nucleus is not its vowel; nothing in another language.
#define WHICH_NON_VOWELS_USES(X)                  \
  X(Short, in_force, "lang_id")                   \
  X(Short, language_code, "lang_french")          \
  X(Rule, callee, "get_stanfren_non_vowels")
RVM_USES(WhichNonVowelsUses, WHICH_NON_VOWELS_USES);

}  // namespace

RVM_SHARED_LOCALS(init_phrase_level_vars, 1);
RVM_SHARED_AS(which_get_non_vowels, ::lang_common::frame::language_hook<WhichNonVowelsUses>);

}  // namespace frfr61::speech
