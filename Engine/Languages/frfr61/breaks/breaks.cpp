// Before which words of a long unpunctuated stretch a French phrase may
// start. The obligatory breaks come first (priority 1: two finite verbs
// in a row, a coordinator that ends its phrase, "et" in a series); the
// potential ones are asked of the finders in a fixed order, the first
// that decides ending the search, and a break found before a word stands
// before the proclitic that leads it.
#include "Engine/Languages/frfr61/breaks/breaks.h"

#include "Engine/Languages/frfr61/breaks/words.h"

namespace frfr61::breaks {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define LANG_HOOK_USES(X)           \
  X(Short, language, "curr_lang")   \
  X(Short, french, "lang_french")   \
  X(Rule, potential, "find_fren_potential_phrase") \
  X(Rule, obligatory, "find_fren_obligatory_phrase")
RVM_USES(LangHookUses, LANG_HOOK_USES);

bool find_lang_potential_phrase(rvm::Rule& r, const LangHookUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  if (u.language.get(r) == u.french.get(r)) r.call(u.potential, start, end, prio);
  return true;
}

bool find_lang_obligatory_phrase(rvm::Rule& r, const LangHookUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  if (u.language.get(r) != u.french.get(r)) return true;
  return r.call(u.obligatory, start, end, prio);
}

#define POTENTIAL_USES(X)                \
  X(Stream, word, "word")                \
  X(Value, procl, "word.clitic=procl")   \
  X(Rule, subord, "subord_conj")         \
  X(Rule, relpro, "relpro")              \
  X(Rule, subj_pro, "subj_pro")          \
  X(Rule, coord, "coord_conj")           \
  X(Rule, noun_phrase, "noun_phrase")    \
  X(Rule, prep_phrase, "prep_phrase")    \
  X(Rule, verb_phrase, "verb_phrase")
RVM_USES(PotentialUses, POTENTIAL_USES);

bool find_fren_potential_phrase(rvm::Rule& r, const PotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  const PtrVar s = r.ptr_local(start.get()), e = r.ptr_local(end.get());
  const ShortVar p = r.short_local(prio.get());
  const bool found = r.call(u.subord, s, e, p) || r.call(u.relpro, s, e, p) || r.call(u.subj_pro, s, e, p) ||
                     r.call(u.coord, s, e, p) || r.call(u.noun_phrase, s, e, p) ||
                     r.call(u.prep_phrase, s, e, p) || r.call(u.verb_phrase, s, e, p);
  if (!found) return false;
  // "je ne le vois pas": a break before the verb's group stands before
  // the clitic that opens it; only the one word next to it goes along.
  const Near all{r, u.word, -1};
  if (const uint32_t before = all.before_mark(s.get()); all.is(before, u.procl)) s.set(r, start_of(before));
  start.set(r, s.get());
  end.set(r, e.get());
  prio.set(r, p.get());
  return true;
}

#define OBLIGATORY_USES(X)                                \
  FREN_BREAK_WORDS(X)                                     \
  X(Set, place_before_de, "breaks.place_adverbs_de")      \
  X(Text, after_avoir, "obligatory.after_avoir")          \
  X(Text, before_avoir, "obligatory.before_avoir")        \
  X(Text, et, "breaks.et")                                \
  X(Text, ou, "breaks.ou")                                \
  X(Text, series_comma, "obligatory.series_comma")
RVM_USES(ObligatoryUses, OBLIGATORY_USES);

bool find_fren_obligatory_phrase(rvm::Rule& r, const ObligatoryUses& u, PtrVar start, PtrVar, ShortVar prio) {
  r.clear_fence();
  const Near all{r, u.word, -1};
  const Near in_phrase{r, u.word, u.phrase};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = all.after_mark(start.get());
  const uint32_t wp = all.before_mark(start.get());
  const uint32_t wp2 = all.prev(wp);
  const uint32_t wn = all.next(w);
  auto brk = [&] {
    prio.set(r, int16_t{1});
    return true;
  };
  // "Ici on mange": a place adverb that opens its phrase is said apart,
  // unless "près de" and its like go on as one group.
  if (apart(wp, w) && all.is(wp, u.adv) && all.is(wp, u.place2) && in_phrase.prev(wp) == 0 && !all.is(w, u.adv)) {
    if (all.is(w, u.de2) && in.in(u.place_before_de, wp)) return false;
    return brk();
  }
  // "..., et | qui": a coordinator with its phrase ending right after it,
  // or after one relative pronoun or "ce".
  if (all.is(w, u.coord3) &&
      (in_phrase.next(w) == 0 || ((all.is(wn, u.relpro) || all.is(wn, u.ce2)) && in_phrase.next(wn) == 0)))
    return brk();
  // Two finite verbs in a row.
  if (all.any(wp, u.lexical2, u.non2) && all.is(wp, u.infl3) && all.is(wp, u.verb) && all.is(w, u.lexical2) &&
      all.is(w, u.infl3) && all.is(w, u.verb))
    return brk();
  // "et ce | dans...": a coordinator that opens its phrase, "ce", and a
  // preposition other than "de" and "à".
  if (all.is(wp, u.ce2) && all.is(wp2, u.coord3) && in_phrase.prev(wp2) == 0 && all.is(w, u.prep) &&
      !all.any(w, u.de2, u.a2))
    return brk();
  if (all.is(wp, u.hav2) && in.right(start.get(), u.after_avoir)) return brk();
  if (in.left(start.get(), u.before_avoir) && all.is(all.before_mark(in.at.get()), u.hav2)) return brk();
  // "pommes, poires et cerises", "chantent, dansent et rient": the
  // coordinator that ends a series of like single words, each after a
  // comma (with an article before the member, "des poires et des
  // cerises", the word after the coordinator is no like word).
  if (!((in.right(start.get(), u.et) || in.right(start.get(), u.ou)) && in.at_word_boundary())) return false;
  auto series = [&](uint32_t like) {
    return in.left(start_of(wp), u.series_comma) && like != 0;
  };
  if (apart(wp, w) && all.any(wp, u.nounadj, u.undef) && all.any(wn, u.nounadj, u.undef)) {
    if (series(wp) && all.any(all.before_mark(in.at.get()), u.nounadj, u.undef)) return brk();
    return false;
  }
  if (apart(wp, w) && all.is(wp, u.verb) && all.is(wn, u.verb)) {
    if (series(wp) && all.is(all.before_mark(in.at.get()), u.verb)) return brk();
    return false;
  }
  return false;
}

}  // namespace

RVM_SHARED(find_lang_potential_phrase);
RVM_SHARED(find_lang_obligatory_phrase);
RVM_SHARED_LOCALS(find_fren_potential_phrase, 3);
RVM_SHARED_LOCALS(find_fren_obligatory_phrase, 2);

}  // namespace frfr61::breaks
