// French commas: every French comma ends a phrase. The stretch before it
// is read for a closing quotation, the fixed expressions that set its
// contour, an inserted phrase between commas (low and rising), or a lone
// conjunction; otherwise the walk gives it the comma defaults.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/frfr61/phrasing/phrasing.h"
#include "Engine/Languages/frfr61/phrasing/stretch.h"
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

#define FREN_COMMA_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, conj, "word.category=conj")            \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, H, "inton_phr.nuc_tone=H")             \
  X(Value, l, "inton_phr.phr_tone=l")             \
  X(Value, lb, "inton_phr.bound_tone=lb")         \
  X(Text, expression, "commas.high_falling")      \
  X(Rule, after_cest_vrai, "follows_cest_vrai")   \
  X(Rule, low_rising, "is_low_rising_comma_phrase") \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(FrenCommaUses, FREN_COMMA_USES);

// The French contours of a comma phrase: after "c'est vrai," it ends low;
// a lone "oui," (after a conjunction or not) falls from high; an inserted
// phrase between commas and a lone conjunction stay low and rise.
bool apply_fren_comma_rules(Rule& r, const FrenCommaUses& u, PtrVar start, PtrVar comma) {
  if (r.call(u.after_cest_vrai, start, comma)) {
    u.bound_tone.set(r, u.lb.value);
    return r.call(u.insert_comma, start, comma) || true;
  }
  // The expression, at the stretch's start or after one conjunction,
  // ending at the comma.
  const PtrVar from = r.ptr_local();
  const auto expression_at = [&](uint32_t word) {
    if (word == 0) return false;
    from.set(r, rvm::tok_left(word));
    return r.scan(from, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.expression) && r.at(comma);
  };
  const uint32_t first = word_from(r, u.word, start);
  if (expression_at(first) || (r.token_is(first, u.conj) && expression_at(word_after(r, u.word, first)))) {
    u.nuc_tone.set(r, u.H.value);
    u.phr_tone.set(r, u.l.value);
    u.bound_tone.set(r, u.lb.value);
    return r.call(u.insert_comma, start, comma) || true;
  }
  if (r.call(u.low_rising, start, comma) ||
      (r.token_is(first, u.conj) && stretch_words(r, u.word, start, comma, 1) == 1)) {
    u.phr_tone.set(r, u.l.value);
    return r.call(u.insert_comma, start, comma) || true;
  }
  return false;
}

#define CEST_VRAI_USES(X)               \
  X(Stream, inp, "inp")                 \
  X(Stream, phrase, "inton_phr")        \
  X(Value, comma_type, "inton_phr.type=,") \
  X(Text, expression, "commas.cest_vrai")
RVM_USES(CestVraiUses, CEST_VRAI_USES);

// The phrase just before is a comma phrase that is exactly the expression.
bool follows_cest_vrai(Rule& r, const CestVraiUses& u, PtrVar start, PtrVar) {
  if (start.get() == 0 || !r.scan(start, u.phrase, rvm::leftwards, rvm::unfenced)) return false;
  for (int n = 0; n < 64 && !r.token_next(u.phrase); ++n)
    if (!r.over_mark()) return false;
  if (!r.token_next(u.phrase)) return false;
  const uint32_t before = r.token_at_scan(u.phrase);
  if (!r.token_is(before, u.comma_type)) return false;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  from.set(r, rvm::tok_left(before));
  to.set(r, rvm::tok_right(before));
  return r.scan(from, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.expression) && r.at(to);
}

#define LOW_RISING_USES(X)                  \
  X(Stream, inp, "inp")                     \
  X(Stream, word, "word")                   \
  X(Text, before_mark, "commas.inserted_before") \
  X(Text, after_mark, "commas.inserted_after")   \
  X(Value, hav, "word.cat2=hav")            \
  X(Value, be, "word.cat2=be")              \
  X(Value, inf, "word.cat3=inf")            \
  X(Value, det, "word.cat3=det")            \
  X(Value, a, "word.cat2=a")                \
  X(Value, de, "word.cat2=de")              \
  X(Value, prep, "word.category=prep")      \
  X(Value, subord, "word.cat3=subord")      \
  X(Value, prespart, "word.cat3=prespart")  \
  X(Value, verb, "word.category=verb")
RVM_USES(LowRisingUses, LOW_RISING_USES);

// An inserted phrase of one to seven words between commas that opens with
// a preposition, a subordinator or a present participle and holds no
// finite verb: not a list item, nor a bare word.
bool is_low_rising_comma_phrase(Rule& r, const LowRisingUses& u, PtrVar start, PtrVar comma) {
  if (start.get() == 0 || comma.get() == 0 || u.before_mark.count != 2 || u.after_mark.count != 1) return false;
  // The enclosing marks: two characters before the stretch, one after the
  // comma.
  if (!(r.scan(start, u.inp, rvm::leftwards, rvm::unfenced) && r.token_next(u.inp))) return false;
  const uint32_t c2 = r.token_at_scan(u.inp);
  const uint32_t c1 = r.next_token(rvm::tok_left(c2), u.inp, rvm::Dir::left);
  if (c1 == 0 || r.token_name(c2, u.inp) != u.before_mark.data()[1] || r.token_name(c1, u.inp) != u.before_mark.data()[0])
    return false;
  if (!(r.scan(comma, u.inp, rvm::rightwards, rvm::unfenced) && r.token_next(u.inp) &&
        r.token_name(r.token_at_scan(u.inp), u.inp) == u.after_mark.data()[0]))
    return false;
  const int words = stretch_words(r, u.word, start, comma, 7);
  if (words == 0) return false;
  const PtrVar after_comma = r.ptr_local();
  after_comma.set(r, comma.get());
  const uint32_t next = word_from(r, u.word, after_comma);
  if ((r.token_is(next, u.hav) || r.token_is(next, u.be)) && !r.token_is(next, u.inf)) return true;
  const uint32_t first = word_from(r, u.word, start);
  if (words == 1 || (words == 2 && r.token_is(first, u.det))) return false;
  if (r.token_is(first, u.a) && r.token_is(next, u.a)) return false;
  if (r.token_is(first, u.de) && r.token_is(next, u.de)) return false;
  if (!(r.token_is(first, u.prep) || r.token_is(first, u.subord) || r.token_is(first, u.prespart))) return false;
  uint32_t w = first;
  for (int i = 0; i < words && w != 0; ++i, w = word_after(r, u.word, w))
    if (r.token_is(w, u.verb) && !r.token_is(w, u.prespart)) return false;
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

// A quotation closed after its punctuation, also by a guillemet set off
// by a blank.
#define FREN_END_QUOTE_USES(X)                             \
  PRECEDES_QUOTE_USES(X)                                   \
  X(Short, language, "curr_lang")                          \
  X(Short, own_language, "lang_french")                    \
  X(Text, guillemet_closing, "end_quote.spaced_guillemet") \
  X(Text, guillemet_open, "end_quote.guillemet_open")      \
  X(Value, guillemet_close, "inp.name=\xbb")
RVM_USES(FrenEndQuoteUses, FREN_END_QUOTE_USES);

}  // namespace

RVM_SHARED_AS(post_comma_phrase, lang_common::phrasing::post_comma_phrase<FrenPostCommaUses>);
RVM_SHARED_AS(fren_post_comma_phrase, lang_common::phrasing::post_comma_kinds<FrenPostCommaKindsUses>);
RVM_SHARED_AS(said_phrase, lang_common::phrasing::said_phrase<FrenSaidUses>);
RVM_SHARED_AS(precedes_end_quote, lang_common::phrasing::precedes_end_quote<FrenEndQuoteUses>);
RVM_SHARED(apply_lang_comma_rules);
RVM_SHARED(lang_non_phrasal_comma);
RVM_SHARED(fren_non_phrasal_comma);
RVM_SHARED(comma_at_end_quote);
RVM_SHARED(apply_fren_comma_rules);
RVM_SHARED(follows_cest_vrai);
RVM_SHARED(is_low_rising_comma_phrase);

}  // namespace frfr61::phrasing
