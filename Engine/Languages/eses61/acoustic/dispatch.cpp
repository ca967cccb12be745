// The segment rules' entries for a Spanish phone: a nucleus goes to the
// vowel targets, any other phone to the consonant dispatcher. Both answer
// only for the Spanish language; another language in force leaves the
// segment at its defaults.
#include "Engine/Languages/eses61/acoustic/acoustic.h"

namespace eses61::acoustic {
namespace {

#define SPANISH_TARGETS_USES(X) \
  X(Short, language, "language") \
  X(Short, spanish, "spanish_lang") \
  X(Rule, vowels, "stanspan_vals") \
  X(Rule, consonants, "span_con_vals")
RVM_USES(SpanishTargetsUses, SPANISH_TARGETS_USES);

template <rvm::use::Rule SpanishTargetsUses::*Targets>
bool spanish_targets(rvm::Rule& r, const SpanishTargetsUses& u) {
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.*Targets);
  return true;
}

}  // namespace

RVM_SHARED_AS(nucleus_vals, (spanish_targets<&SpanishTargetsUses::vowels>));
RVM_SHARED_AS(con_vals, (spanish_targets<&SpanishTargetsUses::consonants>));

}  // namespace eses61::acoustic
