// The focus stretch of a nucleus, for the rule stretch_focus and for a
// caller whose view holds these rows and runs the body straight.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech {

// stretch_focus(value): 1.2 times longer in a focused syllable (a word of
// stress level above 5, on its accented syllable; in French only the
// phrase-final word); fails, leaving the value, elsewhere.
#define STRETCH_FOCUS_USES(X)                \
  X(Short, language, "current_language")     \
  X(Short, chinese, "lang_chinese")          \
  X(Short, french, "lang_french")            \
  X(Short, level, "word_stress_level")       \
  X(Short, accent_pos, "accent_syll_pos")    \
  X(Short, pos_at, "pos_at")                 \
  X(Short, phr_final_word, "phr_final_word") \
  X(Short, yes, "yes")

template <class U>
bool stretch_value(rvm::Rule& r, const U& u, rvm::RealVar value) {
  const int16_t language = u.language.get(r);
  if (language == u.chinese.get(r)) return true;
  const bool focused = u.level.get(r) > 5 && u.accent_pos.get(r) == u.pos_at.get(r) &&
                       (language != u.french.get(r) || u.phr_final_word.get(r) == u.yes.get(r));
  if (!focused) return false;
  return value.set(r, value.get() * rvm::Real(12) / rvm::Real(10));
}

}  // namespace lang_common::speech
