// French commas: every French comma ends a phrase. The stretch before it
// is read for a closing quotation, the fixed expressions that set its
// contour, an inserted phrase between commas (low and rising), or a lone
// conjunction; otherwise the walk gives it the comma defaults.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/frfr61/phrasing/phrasing.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define LANG_COMMA_USES(X)         \
  X(Short, language, "curr_lang")  \
  X(Short, french, "lang_french")  \
  X(Rule, fren, "apply_fren_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

bool apply_lang_comma_rules(Rule& r, const LangCommaUses& u, PtrVar start, PtrVar comma) {
  return u.language.get(r) != u.french.get(r) || r.call(u.fren, start, comma);
}

#define NON_PHRASAL_USES(X)        \
  X(Short, language, "curr_lang")  \
  X(Short, french, "lang_french")  \
  X(Rule, fren, "fren_non_phrasal_comma")
RVM_USES(NonPhrasalUses, NON_PHRASAL_USES);

bool lang_non_phrasal_comma(Rule& r, const NonPhrasalUses& u, PtrVar p) {
  if (u.language.get(r) == u.french.get(r)) r.call(u.fren, p);
  return true;
}


// No French comma is left out of the phrasing.
bool fren_non_phrasal_comma(Rule&, const rvm::NoUses&, PtrVar) { return false; }

#define END_QUOTE_USES(X)                         \
  X(Short, language, "curr_lang")                 \
  X(Short, english, "lang_english")               \
  X(Short, french, "lang_french")                 \
  X(Short, german, "lang_german")                 \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, l, "inton_phr.phr_tone=l")             \
  X(Value, lb, "inton_phr.bound_tone=lb")         \
  X(Short, pause, "phrase_pause_dur")             \
  X(Short, pause_50, "pause_dur_50")              \
  X(Rule, precedes, "precedes_end_quote")         \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(EndQuoteUses, END_QUOTE_USES);

// A quotation closed right after its comma ends low, after a short pause.
bool comma_at_end_quote(Rule& r, const EndQuoteUses& u, PtrVar start, PtrVar comma) {
  const int16_t language = u.language.get(r);
  const bool quoting = language == u.english.get(r) || language == u.french.get(r) || language == u.german.get(r);
  if (!quoting || !r.call(u.precedes, comma)) return false;
  if (language == u.french.get(r)) {
    u.phr_tone.set(r, u.l.value);
    u.bound_tone.set(r, u.lb.value);
  }
  u.pause.set(r, u.pause_50.get(r));
  r.call(u.insert_comma, start, comma);
  return true;
}

// The phrase after a comma: the shared walk's questions, with the French
// tag, vocative and reporting-clause rules.
#define FREN_POST_COMMA_USES(X) POST_COMMA_USES(X, "french", "fren_post_comma_phrase")
RVM_USES(FrenPostCommaUses, FREN_POST_COMMA_USES);
#define FREN_POST_COMMA_KINDS_USES(X) POST_COMMA_KINDS_USES(X, "tag_phrase", "vocative_phrase")
RVM_USES(FrenPostCommaKindsUses, FREN_POST_COMMA_KINDS_USES);
#define FREN_SAID_USES(X) SAID_PHRASE_USES(X, "french", "fren_said_phrase")
RVM_USES(FrenSaidUses, FREN_SAID_USES);

}  // namespace

RVM_SHARED_AS(post_comma_phrase, lang_common::phrasing::post_comma_phrase<FrenPostCommaUses>);
RVM_SHARED_AS(fren_post_comma_phrase, lang_common::phrasing::post_comma_kinds<FrenPostCommaKindsUses>);
RVM_SHARED_AS(said_phrase, lang_common::phrasing::said_phrase<FrenSaidUses>);
RVM_SHARED(apply_lang_comma_rules);
RVM_SHARED(lang_non_phrasal_comma);
RVM_SHARED(fren_non_phrasal_comma);
RVM_SHARED(comma_at_end_quote);

}  // namespace frfr61::phrasing
