// The Brazilian Portuguese readers of letter tokens: the letters of other
// languages rewritten into the ones the Portuguese letter rules read (and
// the u that glides after q and g), the names of spelled letters,
// abbreviations with their plural after a number, the spoken names of
// characters, and the test that spells a run of capitals or reads it as a
// word.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

// The use-list of a hook that runs its Portuguese rule while the
// program's variant (synth_mode) is Portuguese's and succeeds at once
// otherwise (lang_common::frame::language_making_hook).
#define POR_VARIANT_HOOK_USES(X, callee_name) \
  X(Short, in_force, "synth_mode")            \
  X(Short, language_code, "MODE_7")           \
  X(Rule, callee, callee_name)

namespace ptbr::letters {

// Letter runs (normalize.cpp).
RVM_SHARED_DECL(normalize_letters);
RVM_SHARED_DECL(normalize_por_letters);

// Abbreviations (abbreviations.cpp).
RVM_SHARED_DECL(por_abbr);
RVM_SHARED_DECL(add_por_plural);
RVM_SHARED_DECL(abbr);

// Character names (char_names.cpp).
RVM_SHARED_DECL(por_char_name);
RVM_SHARED_DECL(char_name);

// Letters that continue a run of initials written together (the S.A of
// U.S.A.): a period still stands before them, past the blanks the reading
// of the letter before it put in. An initial's own period that the
// sentence goes on after is gone by the time the next token is read (F.
// S.A., a firm's name), and one that ended the sentence leaves the
// letters at the sentence's origin. The uses name inp, blank, period and
// sentence_origin.
template <class U>
bool continues_initials(const rvm::Rule& r, const U& u, uint32_t start) {
  const uint32_t origin = u.sentence_origin.get(r);
  if (origin != 0 && (origin == start || r.only_marks_between(origin, start, u.inp))) return false;
  uint32_t at = start, t = 0;
  while ((t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank)) at = rvm::tok_left(t);
  return t != 0 && r.token_named(t, u.period);
}

// Runs of capitals (acronyms.cpp; the test itself is French's body,
// frfr61/letters/letters_rules.h).
RVM_SHARED_DECL(acrotest);

}  // namespace ptbr::letters
