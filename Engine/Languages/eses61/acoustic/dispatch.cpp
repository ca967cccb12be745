// The segment rules' entries for a Spanish phone: a nucleus goes to the
// vowel targets, any other phone to the consonant dispatcher. Both answer
// only for the Spanish language; another language in force leaves the
// segment at its defaults.
#include "Engine/Languages/eses61/acoustic/acoustic.h"

namespace eses61::acoustic {
namespace {

#define NUCLEUS_VALS_USES(X) \
  X(Short, language, "language") \
  X(Short, spanish, "spanish_lang") \
  X(Rule, stanspan_vals, "stanspan_vals")
RVM_USES(NucleusValsUses, NUCLEUS_VALS_USES);

bool nucleus_vals(rvm::Rule& r, const NucleusValsUses& u) {
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.stanspan_vals);
  return true;
}

#define CON_VALS_USES(X) \
  X(Short, language, "language") \
  X(Short, spanish, "spanish_lang") \
  X(Rule, span_con_vals, "span_con_vals")
RVM_USES(ConValsUses, CON_VALS_USES);

bool con_vals(rvm::Rule& r, const ConValsUses& u) {
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.span_con_vals);
  return true;
}

}  // namespace

RVM_SHARED(nucleus_vals);
RVM_SHARED(con_vals);

}  // namespace eses61::acoustic
