// Whether a word is a proper name, for the programs' disambiguation tests:
// a capitalised word that does not open the sentence or a quotation (an
// elided article before it counts in the languages that elide).
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {
namespace {

using rvm::PtrVar;
using rvm::Rule;
constexpr rvm::Dir L = rvm::leftwards;
constexpr rvm::Dir R = rvm::rightwards;

// The text stages move sentence_start over each token they read, so that
// when the phrase builder tags a phrase it stands at the phrase's end: the
// test asks where the sentence began (sentence_origin), or a capitalised
// first word (The, May, Paris) would be taken for a name.
#define PROPER_NAME_USES(X)                     \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Ptr, sentence_start, "sentence_origin")     \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, lower, "inp.letcase=lower")          \
  X(Short, language, "current_language")        \
  X(Short, french, "lang_french")               \
  X(Short, italian, "lang_italian")             \
  X(Text, quote_q1, "proper_name.quote")        \
  X(Text, bracket_q2, "proper_name.bracket")    \
  X(Text, elision_q3, "proper_name.elision")
RVM_USES(ProperNameUses, PROPER_NAME_USES);

// A capitalised word that does not open the sentence or a quotation.
bool is_proper_name(Rule& r, const ProperNameUses& u, PtrVar start) {
  if (!(r.scan(start, u.inp, R) && r.is(u.upper) && r.over_token() && r.is(u.lower))) return false;
  const uint32_t at = start.get(), opening = u.sentence_start.get(r);
  if (at != 0 && opening != 0 &&
      (r.only_marks_between(at, opening, u.word) || r.only_marks_between(opening, at, u.word)))
    return false;
  if (r.scan(start, u.inp, L) && (r.text(u.quote_q1))) return false;
  if (r.scan(start, u.inp, L) && (r.text(u.bracket_q2))) return false;
  if (r.scan(start, u.inp, L) && r.text(u.elision_q3))
    return u.language.get(r) == u.french.get(r) || u.language.get(r) == u.italian.get(r);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(is_proper_name, 6);

}  // namespace lang_common::words
