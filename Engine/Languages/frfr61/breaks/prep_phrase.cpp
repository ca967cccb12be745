// Prepositions: a prepositional phrase may start a new phrase, weakly by
// default (priority 4), more strongly where it opens an adverbial group
// ("par exemple", "près de", "pour" with an infinitive); it stays with
// what it follows after "de", "à" and "en", inside fixed phrases, after a
// verb with its object, and after a noun that no other test decides.
#include "Engine/Languages/frfr61/breaks/breaks.h"

#include "Engine/Languages/frfr61/breaks/words.h"

namespace frfr61::breaks {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define PREP_PHRASE_USES(X)                                 \
  FREN_BREAK_WORDS(X)                                       \
  X(Ptr, next_start, "next_word_start")                     \
  X(Ptr, next_end, "next_word_end")                         \
  X(Text, hyphen, "breaks.hyphen")                          \
  X(Text, fixed_end, "prep_phrase.fixed_end_reversed")      \
  X(Text, par, "prep_phrase.par")                           \
  X(Text, pour, "prep_phrase.pour")                         \
  X(Text, avec, "prep_phrase.avec")                         \
  X(Text, seven_after_prep, "prep_phrase.dessous")          \
  X(Text, six_after_prep, "prep_phrase.dessus")             \
  X(Text, twelve, "prep_phrase.conformement")               \
  X(Text, pres, "prep_phrase.pres_reversed")                \
  X(Text, chez, "prep_phrase.chez")                         \
  X(Text, sur, "prep_phrase.sur")                           \
  X(Text, surtout, "prep_phrase.surtout_reversed")          \
  X(Text, en, "prep_phrase.en")                             \
  X(Text, non, "prep_phrase.non_reversed")                  \
  X(Text, exemple, "prep_phrase.exemple")                   \
  X(Text, pour_reversed, "prep_phrase.pour_reversed")       \
  X(Text, selon, "prep_phrase.selon")                       \
  X(Text, sans, "prep_phrase.sans")                         \
  X(Text, meme, "prep_phrase.meme_reversed")
RVM_USES(PrepPhraseUses, PREP_PHRASE_USES);

bool prep_phrase(rvm::Rule& r, const PrepPhraseUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  if (!near.is(w, u.prep) || near.is(w, u.de2)) return false;
  const uint32_t wp = near.before_mark(start.get()), wp2 = near.prev(wp), wn = near.next(w),
                 wn2 = near.next(wn);
  uint32_t from = start.get(), to = end.get();
  int16_t p = prio.get();
  auto write = [&] {
    start.set(r, from);
    end.set(r, to);
    prio.set(r, p);
    return true;
  };
  // "ce que pour ...": the break stands before the "que" (and its "ce").
  auto adjusted = [&](int16_t k) {
    p = k;
    if (const uint32_t q = near.before_mark(from); near.is(q, u.que3)) {
      from = start_of(q);
      if (const uint32_t c = near.prev(q); near.is(c, u.ce2)) from = start_of(c);
    }
    return write();
  };
  auto verb_before = [&] {
    const uint32_t x = near.before_mark(from);
    return near.is(x, u.verb) || (near.is(x, u.neg2) && near.is(x, u.adv) && near.is(near.prev(x), u.verb));
  };
  // A word's letters, read from its end, are exactly the literal.
  auto word_is = [&](const rvm::use::Text& t) { return in.spells(w, t); };
  auto word_is_from_end = [&](const rvm::use::Text& reversed) { return in.spells_from_end(w, reversed); };
  // The literal spells W's beginning up to a word boundary.
  auto opens_word = [&](const rvm::use::Text& t) { return in.right(start.get(), t) && in.at_word_boundary(); };
  // Wp's letters, from its end, are the literal (read over the gap).
  auto wp_ends = [&](const rvm::use::Text& reversed) {
    return apart(wp, w) && in.ends(wp, reversed) && in.at_word_boundary();
  };

  // "après-midi", "sous-sol".
  if (in.right(end.get(), u.hyphen)) return write();
  if (near.any(wp, u.de2, u.a2, u.en2)) return write();
  if (in.left(end.get(), u.fixed_end) && in.at_word_boundary()) return write();
  if (near.is(wp, u.adv) && near.is(wp2, u.verb) &&
      (opens_word(u.par) || opens_word(u.pour) || opens_word(u.avec)))
    return write();
  if (near.is(wp, u.prep) && (opens_word(u.seven_after_prep) || opens_word(u.six_after_prep))) return write();
  // "il mange dans la cuisine": the verb, its preposition and its noun.
  if ((near.is(wp, u.verb) || (near.is(wp, u.neg2) && near.is(wp, u.adv) && near.is(wp2, u.verb))) &&
      (near.is(wn, u.nounadj) || (near.is(wn, u.art) && near.is(wn2, u.nounadj))))
    return write();
  if (in.right(start.get(), u.twelve)) return write();
  // "près de", "lors de".
  if (word_is_from_end(u.pres) && !verb_before() && near.is(wn, u.de2)) {
    to = end_of(wn);
    return adjusted(3);
  }
  if (near.is(w, u.subord3)) return adjusted(2);
  if (word_is(u.chez) || word_is(u.sur)) {
    // "chez moi": the stressed pronoun ends the group.
    if (near.is(wn, u.pro) && near.is(wn, u.disj3) && !near.is(near.next(wn), u.inf3)) return adjusted(p);
    if (near.is(wp, u.prespart3)) return adjusted(p);
    if (wp != 0 && in.ends(wp, u.surtout) && apart(wp, w)) return adjusted(p);
    return adjusted(3);
  }
  if (in.right(start.get(), u.avec)) {
    // "le café avec du lait".
    if (near.is(wp, u.nounadj) && near.is(wp2, u.det3)) return write();
    return adjusted(4);
  }
  if (in.right(start.get(), u.en) && wp_ends(u.non)) {
    from = start_of(wp);
    return adjusted(4);
  }
  if (in.right(start.get(), u.par)) {
    if (apart(w, wn)) {
      u.next_start.set(r, start_of(wn));
      u.next_end.set(r, end_of(wn));
    }
    // "par exemple": said apart, as a whole.
    if (const uint32_t x = near.after_mark(u.next_start.get(r));
        x != 0 && u.next_end.get(r) == end_of(x) && in.spells(x, u.exemple)) {
      to = u.next_end.get(r);
      return adjusted(2);
    }
    if (!verb_before() && near.is(wn, u.art) && near.is(wn, u.det3) && near.is(wn, u.def2) &&
        near.is(wn2, u.nounadj)) {
      const uint32_t x = near.next(wn2);
      if (near.is(x, u.que3) || (near.is(x, u.nounadj) && near.is(near.next(x), u.que3))) return adjusted(3);
    }
    if (near.is(wp, u.nounadj)) return adjusted(0);
    if (near.is(wp, u.pastpart3)) {
      from = start_of(wp);
      return adjusted(4);
    }
    return adjusted(4);
  }
  // "pour manger": an infinitive group.
  if (word_is_from_end(u.pour_reversed) && !verb_before() && near.is(wn, u.inf3)) {
    to = end_of(wn);
    return adjusted(2);
  }
  if (word_is(u.selon)) return adjusted(3);
  if (near.any(wp, u.be2, u.hav2, u.modal2) || near.is(wp, u.pastpart3) || near.any(wp, u.nounadj, u.undef) ||
      (near.is(wp, u.pro) && near.is(wp, u.disj3)))
    return write();
  if (near.is(wp, u.relpro) || near.is(wp, u.wh2) || near.is(wp, u.subord3) || near.is(wp, u.part)) return write();
  // "même sans", "même par": the break stands before "même".
  if ((opens_word(u.par) || opens_word(u.sans)) && wp_ends(u.meme)) {
    from = start_of(wp);
    return adjusted(4);
  }
  return adjusted(4);
}

}  // namespace

RVM_SHARED_LOCALS(prep_phrase, 2);

}  // namespace frfr61::breaks
