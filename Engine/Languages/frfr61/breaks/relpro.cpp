// Relative pronouns and "que": a relative clause is a good place for a
// phrase to start, before the preposition, comparative or "ce" that leads
// it ("la maison dans laquelle", "plus grand que", "tout ce que"); a
// "que" that completes a verb, a comparison or a fixed phrase ("il faut
// que", "plus que", "de manière que") stays with what it follows.
#include "Engine/Languages/frfr61/breaks/breaks.h"

#include "Engine/Languages/frfr61/breaks/words.h"

namespace frfr61::breaks {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

// Names ending in _reversed are literals matched leftwards from a word's end, so their characters
// are stored last first.
#define RELPRO_USES(X)                                  \
  FREN_BREAK_WORDS(X)                                   \
  X(Text, time_word, "relpro.time_word")                \
  X(Text, quand, "relpro.before_meme")                  \
  X(Text, manner, "relpro.manner_reversed")             \
  X(Text, hyphen, "breaks.hyphen")                      \
  X(Text, qui, "relpro.short_clause")                   \
  X(Text, quel, "relpro.quel_reversed")                 \
  X(Text, plural, "relpro.plural_s")                    \
  X(Text, ment, "relpro.ment_reversed")                 \
  X(Text, plus, "relpro.plus_reversed")                 \
  X(Text, moins, "relpro.moins_reversed")               \
  X(Text, autrement, "relpro.autrement_reversed")       \
  X(Text, tel, "relpro.tel_reversed")                   \
  X(Text, le, "relpro.le_reversed")                     \
  X(Text, sorte, "relpro.sorte_reversed")               \
  X(Text, de, "relpro.de_reversed")                     \
  X(Set, before_que, "relpro.before_que")
RVM_USES(RelproUses, RELPRO_USES);

// Returns false, with start, end and prio untouched, when the word at start is no candidate;
// otherwise the first matching case decides and returns true. True does not mean a break: a case
// may widen the span yet leave the priority as it came. The cases overlap, so their order matters.
bool relpro(rvm::Rule& r, const RelproUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  // near stops at intonation phrase boundaries while all looks across them. A missing neighbour is
  // 0 and fails each test, so the lookups further left need no checks of their own.
  const Near near{r, u.word, u.phrase};
  const Near all{r, u.word, -1};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  if (!((near.is(w, u.relpro) && !near.is(w, u.reldet3)) || (near.is(w, u.que3) && !near.is(w, u.neg2))))
    return false;
  const uint32_t wp = near.before_mark(start.get()), wp2 = near.prev(wp), wp3 = near.prev(wp2),
                 wp4 = near.prev(wp3), wn = near.next(w), wn2 = near.next(wn);
  const uint32_t ap = all.before_mark(start.get()), ap2 = all.prev(ap), an = all.next(w);
  const bool que = near.is(w, u.que3);
  uint32_t from = start.get(), to = end.get();
  int16_t p = prio.get();
  // The outcome: the span and priority written back (the priority as it
  // came when there is no break); with the determiner step a determiner
  // after the pronoun joins the span and the break is a strong one.
  auto out = [&](bool determiner) {
    // The determiner overrides the priority a case chose: give(3) followed by a determiner right
    // after the span ends as 2.
    if (determiner)
      if (const uint32_t d = near.after_mark(to); near.is(d, u.det3)) {
        to = end_of(d);
        p = 2;
      }
    start.set(r, from);
    end.set(r, to);
    prio.set(r, p);
    return true;
  };
  auto give = [&](int16_t k) {
    p = k;
    return out(true);
  };
  // Still succeeds, and writes back any move of from or to made before it.
  auto none = [&] { return out(false); };
  auto to_word = [&](uint32_t x) { from = start_of(x); };
  auto n = [&](uint32_t x) { return near.is(x, u.nounadj); };

  // "des livres que pour ...": a noun, "que", a preposition.
  if (all.is(ap, u.nounadj) && que && all.is(an, u.prep)) return give(4);
  // Covers "il faut que" and, with ap on the negation and ap2 on the verb, "il ne faut pas que".
  if (que && (all.is(ap, u.verb) || (all.is(ap2, u.verb) && all.is(ap, u.neg2) && all.is(ap, u.adv)))) return none();
  if (all.any(ap, u.tim2, u.degree2) && que) {
    // The start moves onto the time or degree word in both outcomes; only a time_word after a noun
    // also sets a priority, and that skips the determiner step.
    to_word(ap);
    if (all.is(ap2, u.nounadj) && in.begins(ap, u.time_word)) {
      p = 3;
      return out(false);
    }
    return none();
  }
  // The boundary test keeps the literal from matching just the front of a longer word. in.at is
  // meaningful only after a successful scan, so the scan must come first.
  if (in.right(start.get(), u.quand) && in.at_word_boundary() && near.is(near.after_mark(in.at.get()), u.meme2))
    return none();
  {
    // A negative adverb is stepped over first: in "il n'y en a pas que", x goes from "pas" to "a",
    // x2 is "en" and x3 is "y".
    uint32_t x = wp;
    if (near.is(x, u.neg2) && near.is(x, u.adv)) x = near.prev(x);
    const uint32_t x2 = near.prev(x), x3 = near.prev(x2);
    if (near.is(x, u.hav2) && (near.is(x2, u.y2) || (near.is(x2, u.en2) && near.is(x3, u.y2)))) return none();
  }
  if (near.is(wp, u.meme2)) return none();
  if (near.is(wp2, u.art) && n(wp)) return none();
  if (wp != 0 && in.left(end_of(wp), u.manner) && in.at_word_boundary()) {
    // The leftward scan stopped before the fixed phrase, so the word after that position is its
    // first one, even across a phrase boundary.
    from = start_of(all.after_mark(in.at.get()));
    return none();
  }
  if (near.is(wp4, u.que3) && near.is(wp3, u.be2) && near.is(wp2, u.ce2) && near.is(wp, u.adv)) return none();
  if (near.is(wp2, u.tout2) && n(wp)) return none();
  if (near.any(wp3, u.ne2, u.ce2, u.wh2, u.relpro) && near.is(wp2, u.be2) &&
      (near.is(wp, u.ce2) || (near.is(wp, u.conj) && near.is(wp, u.subord3))))
    return none();
  if (near.is(wp, u.que3) ||
      (near.is(wp2, u.que3) && (near.is(wp, u.ce2) || (near.is(wp, u.conj) && near.is(wp, u.subord3)))))
    return none();
  if (near.is(wp, u.modal2) ||
      (near.is(wp, u.subj2) && in.left(start_of(wp), u.hyphen) && near.is(near.before_mark(in.at.get()), u.modal2)))
    return none();
  if (n(wp) && que && near.is(wn, u.pro) && near.is(wn2, u.modal2)) return none();
  if (near.is(wp2, u.det3) && n(wp) && in.begins(w, u.qui) && near.is(wn, u.verb) &&
      (near.is(wn, u.infl3) || near.is(wn, u.modal2))) {
    // In "le chien qui dort" the span grows to the end of "dort", keeping the short clause
    // together.
    to = end_of(wn);
    return none();
  }
  {
    auto x = [&](uint32_t t) { return n(t) || near.is(t, u.adv) || near.is(t, u.prespart3); };
    auto cmp = [&](uint32_t t) { return near.is(t, u.compare3); };
    const uint32_t wp5 = near.prev(wp4);
    if (cmp(wp2) && x(wp)) return none();
    // "plus grand que ce que" has the comparative at wp4, and "plus grand que tout ce que" has it
    // at wp5.
    if (near.is(wp, u.ce2) &&
        ((near.is(wp2, u.que3) && x(wp3) && cmp(wp4)) ||
         (near.is(wp2, u.tout2) && near.is(wp3, u.que3) && x(wp4) && cmp(wp5))))
      return none();
  }
  if (near.is(wp, u.compare3) && (near.is(wp2, u.verb) || (near.is(wp2, u.adv) && near.is(wp3, u.verb))))
    return none();
  // Reached only when no verb precedes the comparative, directly or across one adverb; read_plus
  // marks "plus" as a comparative before "que" unless a "ne" is pending.
  if (near.is(wp, u.compare3)) {
    to_word(near.is(wp2, u.prep) ? wp2 : wp);
    return give(3);
  }
  {
    auto alone = [&](uint32_t t) { return near.is(t, u.pro) && (near.is(t, u.disj3) || near.is(t, u.un2)); };
    // Must precede the preposition case below, which would otherwise start a phrase at the
    // preposition after such a pronoun.
    if (alone(wp) || (alone(wp2) && near.is(wp, u.prep))) return none();
  }
  if (near.any(wp, u.prep, u.conj)) {
    to_word(wp);
    // from has already moved, but only locally, so the caller's values stay as they were.
    if (near.is(wp2, u.en2)) return false;
    return give(3);
  }
  if (near.is(wp, u.prespart3) && !near.is(wp, u.pl)) {
    to_word(wp);
    if (n(wp2) && near.is(wp2, u.sg)) return none();
    uint32_t x = wp;
    // Steps left over an object pronoun and then "en", so a group like "en la voyant" is taken
    // from its first word.
    if (const uint32_t o = near.prev(x); near.is(o, u.pro) && near.is(o, u.obj2)) x = o;
    if (const uint32_t e = near.prev(x); near.is(e, u.en2)) x = e;
    to_word(x);
    return give(2);
  }
  if ((in.ends(w, u.quel) || in.left(end_of(w), u.plural, u.quel)) && n(wp)) {
    // "de" is excluded as a starting point. For "le toit duquel", wp2 is "le" and the span starts
    // there.
    auto d = [&](uint32_t t) { return !near.is(t, u.de2) && (near.is(t, u.det3) || near.is(t, u.prep)); };
    uint32_t found = 0;
    if (d(wp2))
      found = wp2;
    else if (near.is(wp2, u.prenom2) && d(wp3))
      found = wp3;
    if (found != 0) {
      to_word(found);
      return give(3);
    }
  }
  if (near.is(wp, u.ce2)) {
    to_word(wp);
    // "est-ce que".
    if (in.left(start_of(wp), u.hyphen)) return none();
    if (near.is(wp2, u.que3) || (near.is(wp2, u.prep) && near.is(wp3, u.que3)) ||
        (near.is(wp2, u.tout2) && near.is(wp3, u.que3)) ||
        (near.is(wp2, u.tout2) && near.is(wp3, u.prep) && near.is(wp4, u.que3)))
      return none();
    // "de ce que" and "à ce que" get no break, but only when the preposition touches "ce": "à tout
    // ce que" goes on and starts at "à".
    if (near.any(wp2, u.de2, u.a2)) return none();
    uint32_t x = wp;
    if (const uint32_t t = near.prev(x); near.is(t, u.tout2)) x = t;
    if (const uint32_t t = near.prev(x); near.is(t, u.prep)) x = t;
    to_word(x);
    return give(3);
  }
  if (wp != 0 && near.is(wp2, u.be2) && near.any(wp3, u.ce2, u.subj2)) {
    // "c'est Paul que" is widened back to "ce" without a new priority.
    to_word(wp3);
    return none();
  }
  const bool apart_p = apart(wp, w);
  if (apart_p && que && in.ends(wp, u.ment)) {
    if (near.is(wp2, u.verb) && near.is(wp2, u.infl3)) return give(3);
    return none();
  }
  if (apart_p && que && (in.ends(wp, u.plus) || in.ends(wp, u.moins) || in.ends(wp, u.autrement))) return none();
  // The endings are read from the right: "tels" as the plural mark then "tel", "telle" as "le"
  // then "tel".
  if (apart_p && que &&
      (in.ends(wp, u.tel) || in.left(end_of(wp), u.plural, u.tel) || in.left(end_of(wp), u.le, u.tel)))
    return none();
  if (n(wp) && near.is(wp, u.wh2) && que && near.is(wn, u.be2)) return none();
  if (que && apart_p && in.in(u.before_que, wp)) {
    to_word(wp);
    return give(2);
  }
  if (near.is(wp, u.be2) && near.is(wp, u.infl3) && que) {
    to_word(wp);
    return give(2);
  }
  if (que && apart_p && in.ends(wp, u.sorte) && apart(wp2, wp) && in.ends(wp2, u.de)) {
    // "de sorte que" starts at "de", which must stand apart from "sorte".
    to_word(wp2);
    return give(2);
  }
  // Default: the break falls at the pronoun itself, with priority 3, or 2 when a determiner
  // follows.
  return give(3);
}

}  // namespace

// The body takes two pointer locals, the a and at of its Input.
RVM_SHARED_LOCALS(relpro, 2);

}  // namespace frfr61::breaks
