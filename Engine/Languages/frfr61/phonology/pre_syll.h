// The per-word phonology before syllables (liaison, else elision; then the
// schwa and the aspirated h): the French program's rule, and the body a
// dialect's program binds with a word pass of its own after it.
#pragma once

#include <concepts>

#include "Engine/Languages/frfr61/phonology/phonology.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phonology {

#define PRE_SYLL_USES(X)                             \
  X(Short, spr, "word_is_spr")                       \
  X(Rule, liaisons, "liaison_rules")                 \
  X(Rule, elision, "particle_vow_elision")           \
  X(Rule, schwa, "schwa_deletion")                   \
  X(Rule, h_aspire, "delete_h_aspire")

// A view whose program says a word of its dialect further: it holds the
// dialect's numbers, and its own folder supplies the two passes, run
// straight in this rule's frame (found beside the view's type): the
// consonants' pass, for a word of the dialect, and the vowels' pass, for
// every word, a phonetic block's too.
template <class U>
concept DialectWordPass = requires(rvm::Rule& r, const U& u, rvm::ShortVar p) {
  u.dialect;
  u.own_dialect;
  { dialect_consonant_pass(r, u, p) } -> std::same_as<bool>;
  { dialect_vowel_pass(r, u, p) } -> std::same_as<bool>;
};

template <class Uses>
bool pre_syll_phonology_of(rvm::Rule& r, const Uses& u, rvm::ShortVar p) {
  constexpr bool dialect_pass = DialectWordPass<Uses>;
  if (!r.test([&] { return r.call(u.liaisons, p); })) {
    if (u.spr.get(r) == 1) {
      if constexpr (dialect_pass) r.test([&] { return dialect_vowel_pass(r, u, p); });
      return true;
    }
    r.test([&] { return r.call(u.elision, p); });
  }
  r.test([&] { return r.call(u.schwa, p); });
  r.test([&] { return r.call(u.h_aspire); });
  if constexpr (dialect_pass) {
    if (u.dialect.get(r) == u.own_dialect.get(r)) {
      r.test([&] { return dialect_consonant_pass(r, u, p); });
      r.test([&] { return dialect_vowel_pass(r, u, p); });
    }
  }
  return true;
}

}  // namespace frfr61::phonology
