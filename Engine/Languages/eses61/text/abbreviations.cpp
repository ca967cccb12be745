// Abbreviations. The table (action dictionary 1) names an action per
// abbreviation; each action replaces the letters by its expansion and
// ends in one of three ways: plainly, keeping a period after it from
// ending the sentence (titles: Sr., Dra.), or with the plural after a
// number (5 km). Single letters that are units (m, g, l, h) are expanded
// only after a number. A capital first letter is kept on the expansion.
#include "Engine/Languages/eses61/text/abbreviations.h"

namespace eses61::text {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define ABBR_PLAIN(R, X) R(X, ud) R(X, uds) R(X, etc) R(X, aprox) R(X, pag) R(X, tel) R(X, avda) R(X, admon) R(X, dpto)
#define ABBR_TITLE(R, X) \
  R(X, sr) R(X, sra) R(X, srta) R(X, dr) R(X, dra) R(X, dona) R(X, lic) R(X, ing) R(X, prof) R(X, sto) R(X, sta)
#define ABBR_PLURAL(R, X) \
  R(X, km) R(X, cm) R(X, mm) R(X, kg) R(X, mg) R(X, ml) R(X, min) R(X, seg) R(X, hab) R(X, kmh)
#define ABBR_AFTER_NUMBER(R, X) R(X, metre) R(X, gram) R(X, litre) R(X, hour)
#define ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n)

#define SPAN_ABBR_USES(X)                               \
  X(Stream, inp, "inp")                                 \
  X(Dictionary, table, "abbreviations")                 \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Short, last_token_type, "last_token_type")          \
  X(Short, number_token, "tt_number")                   \
  X(Short, no_sentence_end, "abbr_no_sentence_end")     \
  X(Rule, plural, "add_span_plural")                    \
  X(Rule, uppercase, "mark_uppercase")                  \
  ABBR_PLAIN(ABBR_ROW, X) ABBR_TITLE(ABBR_ROW, X) ABBR_PLURAL(ABBR_ROW, X) ABBR_AFTER_NUMBER(ABBR_ROW, X)
RVM_USES(SpanAbbrUses, SPAN_ABBR_USES);

enum class Ending { none, plain, title, plural };

bool span_abbr(rvm::Rule& r, const SpanAbbrUses& u, PtrVar left, PtrVar right) {
  const int32_t action = r.lookup(u.table, left, right);
  if (action < 0) return false;
  const uint32_t first = r.next_token(left.get(), u.inp);
  const rvm::ShortVar capital = r.short_local(first != 0 && r.token_is(first, u.upper) ? 1 : 0);
  const Text* expansion = nullptr;
  Ending ending = Ending::none;
#define ABBR_CASE(X, n)          \
  if (action == u.a_##n) {       \
    expansion = &u.e_##n;        \
    ending = kind;               \
  }
  {
    Ending kind = Ending::plain;
    ABBR_PLAIN(ABBR_CASE, X)
    kind = Ending::title;
    ABBR_TITLE(ABBR_CASE, X)
    kind = Ending::plural;
    ABBR_PLURAL(ABBR_CASE, X)
    // A lone unit letter is a unit only after a number.
    if (u.last_token_type.get(r) == u.number_token.get(r)) ABBR_AFTER_NUMBER(ABBR_CASE, X)
  }
#undef ABBR_CASE
  if (expansion == nullptr || !r.insert(*expansion, left, right)) return false;
  if (ending == Ending::title) u.no_sentence_end.set(r, int16_t{1});
  if (ending == Ending::plural) r.call(u.plural, left, right);
  r.call(u.uppercase, left, capital);
  return true;
}

#define ABBR_HOOK_USES(X)        \
  X(Short, lang, "cur_lang")     \
  X(Short, spanish, "span_lang") \
  X(Rule, callee, "span_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

// The language hook: the Castilian table, or nothing for another
// language.
bool abbr(rvm::Rule& r, const AbbrHookUses& u, PtrVar left, PtrVar right, PtrVar) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, left, right);
}

}  // namespace

RVM_SHARED_LOCALS(span_abbr, 2);
RVM_SHARED(abbr);

}  // namespace eses61::text
