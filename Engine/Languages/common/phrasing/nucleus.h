// The phrase-level pass over each intonation phrase that every program
// binds: the word stress of the phrase, its nuclear accent, the accents
// around the nucleus and, in the languages whose number words agree with
// their nouns, that agreement. A program may run a native pass over the
// phrase's words between the nuclear accent and the accents (kPass, the
// Castilian program's Greek stress pass); the rest are its rules, reached
// by name.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::phrasing {

#define ADJUST_WORDS_USES(X)                          \
  X(Short, lang, "cur_lang")                          \
  X(Short, german, "lang_german")                     \
  X(Short, italian, "lang_italian")                   \
  X(Short, portuguese, "lang_portuguese")             \
  X(Short, spanish, "lang_spanish")                   \
  X(Short, trace_level, "trace_level")                \
  X(Rule, word_stress, "adjust_word_stress")          \
  X(Rule, nuclear, "get_nuclear_accent")              \
  X(Rule, accents, "adjust_accents")                  \
  X(Rule, numbers, "adjust_numbers")                  \
  X(Rule, print, "print_normalized_inp")
RVM_USES(AdjustWordsUses, ADJUST_WORDS_USES);

// A native pass over the words from one pointer variable to the other.
using WordsPass = void (*)(void* instance, const void* from_variable, const void* to_variable);

// The callees' results are not looked at: each is a step of the pass. The
// native pass, when there is one, runs after the nuclear accent is found.
// A program whose uses name no printout (the German one) has none after
// the numbers.
template <class U>
bool adjust_words_in_phrase_steps(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end, WordsPass pass) {
  const rvm::PtrVar nuc_start = r.ptr_local(), nuc_end = r.ptr_local();
  r.call(u.word_stress, start, end);
  r.call(u.nuclear, start, end, nuc_start, nuc_end);
  if (pass != nullptr) r.native(pass, start.cell(), end.cell());
  r.call(u.accents, start, end, nuc_start, nuc_end);
  const int16_t lang = u.lang.get(r);
  if (lang == u.german.get(r) || lang == u.italian.get(r) || lang == u.portuguese.get(r) ||
      lang == u.spanish.get(r)) {
    r.call(u.numbers, start, end);
    if constexpr (requires { u.print; })
      if (u.trace_level.get(r) == 3) r.call(u.print, start, end);
  }
  return true;
}

inline bool adjust_words_in_phrase_with(rvm::Rule& r, const AdjustWordsUses& u, rvm::PtrVar start, rvm::PtrVar end,
                                        WordsPass pass) {
  return adjust_words_in_phrase_steps(r, u, start, end, pass);
}

// The pass is tested at run time, in the function above: GCC's
// undefined-behaviour sanitizer makes a function's address no constant
// expression, and a test of the template argument itself is one the
// compiler warns is always true.
template <WordsPass kPass = nullptr>
bool adjust_words_in_phrase(rvm::Rule& r, const AdjustWordsUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return adjust_words_in_phrase_with(r, u, start, end, kPass);
}

}  // namespace lang_common::phrasing
