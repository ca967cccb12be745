// The focus stretch of a nucleus on the stress scale of 1 and up (the
// English programs' stretch, on theirs, is common/speech/durations.cpp).
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::durations {

// stretch_focus(value): one tenth longer in the most stressed syllable of
// an emphasised word (in French only the phrase's last word); fails,
// leaving the value, elsewhere. Chinese keeps every value.
#define FOCUS_USES(X)                             \
  X(Short, language, "curr_lang")                 \
  X(Short, chinese, "lang_chinese")               \
  X(Short, french, "lang_french")                 \
  X(Short, level, "word_stress_level")            \
  X(Short, stress_2, "stress_level_2")            \
  X(Short, focus_state, "focus_state")            \
  X(Short, phrase_final, "word_phrase_final")
RVM_USES(FocusUses, FOCUS_USES);

bool stretch_focus(rvm::Rule& r, const FocusUses& u, rvm::RealVar value) {
  const int16_t language = u.language.get(r);
  if (language == u.chinese.get(r)) return true;
  if (u.level.get(r) <= u.stress_2.get(r) || u.focus_state.get(r) != 2) return false;
  if (language == u.french.get(r) && u.phrase_final.get(r) != 1) return false;
  // Two roundings: eleven times the value, then a tenth of that.
  return value.set(r, value.get() * rvm::Real(11) / rvm::Real(10));
}
RVM_SHARED(stretch_focus);

}  // namespace lang_common::durations
