// French questions: a wh-question is told by its question word, which may
// come after up to three words that open a question without carrying it;
// an alternative question holds the coordinating conjunction of a choice;
// every other question is a yes/no question.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/frfr61/phrasing/phrasing.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define WH_FEATURES_USES(X)                       \
  X(Short, language, "curr_lang")                 \
  X(Short, french, "lang_french")                 \
  X(Short, dialect, "curr_dialect")               \
  X(Short, france, "dialect_france")              \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, wh, "inton_phr.type=wh?")              \
  X(Value, L, "inton_phr.nuc_tone=L")             \
  X(Value, h, "inton_phr.phr_tone=h")             \
  X(Value, lb, "inton_phr.bound_tone=lb")
RVM_USES(WhFeaturesUses, WH_FEATURES_USES);

// In France a wh-question falls at its end; the Canadian program keeps the
// defaults' tones.
bool assign_wh_quest_features(Rule& r, const WhFeaturesUses& u) {
  u.type.set(r, u.wh.value);
  if (u.language.get(r) == u.french.get(r) && u.dialect.get(r) == u.france.get(r)) {
    u.nuc_tone.set(r, u.L.value);
    u.phr_tone.set(r, u.h.value);
    u.bound_tone.set(r, u.lb.value);
  }
  return true;
}

#define ALT_FEATURES_USES(X)                      \
  X(Short, language, "curr_lang")                 \
  X(Short, french, "lang_french")                 \
  X(Short, portuguese, "lang_portuguese")         \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, alt, "inton_phr.type=alt?")            \
  X(Value, hls, "inton_phr.nuc_tone=HLS")         \
  X(Value, l, "inton_phr.phr_tone=l")             \
  X(Value, lb, "inton_phr.bound_tone=lb")
RVM_USES(AltFeaturesUses, ALT_FEATURES_USES);

// The second member of a choice falls to the end.
bool assign_alt_quest_features(Rule& r, const AltFeaturesUses& u) {
  u.type.set(r, u.alt.value);
  const int16_t language = u.language.get(r);
  if (language == u.portuguese.get(r) || language == u.french.get(r)) {
    u.nuc_tone.set(r, u.hls.value);
    u.phr_tone.set(r, u.l.value);
    u.bound_tone.set(r, u.lb.value);
  }
  return true;
}

#define ISIT_USES(X)               \
  X(Short, language, "curr_lang")  \
  X(Short, french, "lang_french")  \
  X(Rule, wh, "isit_fren_WH")      \
  X(Rule, alt, "isit_fren_Alt")
RVM_USES(IsitUses, ISIT_USES);

bool isitWH(Rule& r, const IsitUses& u, PtrVar from, PtrVar to) {
  return u.language.get(r) != u.french.get(r) || r.call(u.wh, from, to);
}

bool isitAlt(Rule& r, const IsitUses& u, PtrVar from, PtrVar to) {
  return u.language.get(r) != u.french.get(r) || r.call(u.alt, from, to);
}

// The word token that starts at a position, or 0.
template <class U>
uint32_t word_at(Rule& r, const U& u, const PtrVar& p) {
  if (p.get() == 0 || !r.scan(p, u.word, rvm::rightwards, rvm::unfenced) || !r.token_next(u.word)) return 0;
  return r.token_at_scan(u.word);
}

// A position moved right across the marks of a gap to the next word's
// start (never over a word).
template <class U>
void to_word_start(Rule& r, const U& u, const PtrVar& p) {
  if (p.get() != 0) r.pointer_over_marks(p, u.word, rvm::rightwards, p);
}

#define NONPICKUP_USES(X)          \
  X(Stream, inp, "inp")            \
  X(Stream, word, "word")          \
  X(Set, pickup, "pickup_words")
RVM_USES(NonpickupUses, NONPICKUP_USES);

// The first word of the stretch that is not a pickup word, looking past
// three of them at most.
bool get_nonpickup_word(Rule& r, const NonpickupUses& u, PtrVar from, PtrVar to, PtrVar out_start,
                        PtrVar out_end) {
  const PtrVar w = r.ptr_local(), limit = r.ptr_local(), e = r.ptr_local();
  w.set(r, from.get());
  to_word_start(r, u, w);
  limit.set(r, to.get());
  to_word_start(r, u, limit);
  bool ended_a_word = false;
  for (int counter = 0; w.get() != 0 && !r.same(w, limit);) {
    const uint32_t word = word_at(r, u, w);
    if (word == 0) break;
    e.set(r, rvm::tok_right(word));
    ended_a_word = true;
    if (counter == 3 || !r.in_set(u.pickup, u.inp, w, e)) break;
    ++counter;
    w.set(r, e.get());
    to_word_start(r, u, w);
  }
  if (!ended_a_word) return true;
  out_start.set(r, w.get());
  out_end.set(r, e.get());
  return true;
}

#define FREN_WH_USES(X)                    \
  X(Stream, word, "word")                  \
  X(Value, ce, "word.cat2=ce")             \
  X(Value, be, "word.cat2=be")             \
  X(Value, wh, "word.cat2=wh")             \
  X(Value, prep, "word.category=prep")     \
  X(Value, que, "word.cat3=que")           \
  X(Rule, nonpickup, "get_nonpickup_word")
RVM_USES(FrenWhUses, FREN_WH_USES);

// "qu'est-ce que", a preposition before a question word, or a question
// word first.
bool isit_fren_WH(Rule& r, const FrenWhUses& u, PtrVar from, PtrVar to) {
  const PtrVar s = r.ptr_local(), e = r.ptr_local();
  r.call(u.nonpickup, from, to, s, e);
  if (e.get() == 0) return false;
  uint32_t word = 0;
  if (r.scan(e, u.word, rvm::leftwards, rvm::unfenced) && r.token_next(u.word)) word = r.token_at_scan(u.word);
  const uint32_t next = word == 0 ? 0 : r.next_token(rvm::tok_right(word), u.word);
  const uint32_t after = next == 0 ? 0 : r.next_token(rvm::tok_right(next), u.word);
  if (word != 0 && r.token_is(word, u.ce) && next != 0 && r.token_is(next, u.be) && after != 0 &&
      r.token_is(after, u.wh))
    return true;
  if (word != 0 && r.token_is(word, u.prep) && next != 0 && r.token_is(next, u.wh) && !r.token_is(next, u.que))
    return true;
  const uint32_t first = word_at(r, u, s);
  return first != 0 && r.token_is(first, u.wh);
}

#define FREN_ALT_USES(X)                    \
  X(Stream, inp, "inp")                     \
  X(Stream, word, "word")                   \
  X(Value, coord, "word.cat3=coord")        \
  X(Value, conj, "word.category=conj")      \
  X(Text, choice, "phrasing.alternative")
RVM_USES(FrenAltUses, FREN_ALT_USES);

// The conjunction of a choice, spelled as a whole word.
bool isit_fren_Alt(Rule& r, const FrenAltUses& u, PtrVar from, PtrVar to) {
  const PtrVar w = r.ptr_local(), limit = r.ptr_local(), end = r.ptr_local();
  w.set(r, from.get());
  to_word_start(r, u, w);
  limit.set(r, to.get());
  to_word_start(r, u, limit);
  for (int n = 0; n < Rule::kViewSteps && w.get() != 0 && !r.same(w, limit); ++n) {
    const uint32_t word = word_at(r, u, w);
    if (word == 0) return false;
    end.set(r, rvm::tok_right(word));
    if (r.token_is(word, u.coord) && r.token_is(word, u.conj) && r.scan(w, u.inp, rvm::rightwards, rvm::unfenced) &&
        r.text(u.choice) && r.at(end))
      return true;
    w.set(r, end.get());
    to_word_start(r, u, w);
  }
  return false;
}

}  // namespace

RVM_SHARED(assign_wh_quest_features);
RVM_SHARED(assign_alt_quest_features);
RVM_SHARED(isitWH);
RVM_SHARED(isitAlt);
RVM_SHARED_LOCALS(get_nonpickup_word, 12);
RVM_SHARED_LOCALS(isit_fren_WH, 8);
RVM_SHARED_LOCALS(isit_fren_Alt, 12);

}  // namespace frfr61::phrasing
