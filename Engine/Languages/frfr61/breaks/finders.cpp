// The finders of subject pronouns, noun phrases, subordinators and verb
// groups: whether a French phrase may start before the word, how strongly
// (2 strong to 4 weak), and over which words before and after it the
// priority is written, so that the break stands before the group the
// word opens ("ne le lui donne" before the verb, "de tous les" with its
// determiner).
#include "Engine/Languages/frfr61/breaks/breaks.h"

#include "Engine/Languages/frfr61/breaks/words.h"

namespace frfr61::breaks {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define SUBJ_PRO_USES(X)                            \
  FREN_BREAK_WORDS(X)                               \
  X(Text, own, "subj_pro.no_break")                 \
  X(Text, inverted, "breaks.hyphen")
RVM_USES(SubjProUses, SUBJ_PRO_USES);

bool subj_pro(rvm::Rule& r, const SubjProUses& u, PtrVar start, PtrVar, ShortVar prio) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  const uint32_t wp = near.before_mark(start.get()), wn = near.next(w);
  if (near.any(wp, u.relpro, u.wh2, u.prep, u.que3, u.comme2)) return false;
  // "c'est lui qui", "ce n'est pas moi qui": the stressed pronoun of a
  // cleft goes with what it is said of.
  if (near.is(w, u.disj3) && near.is(wn, u.relpro)) {
    uint32_t x = wp;
    if (near.is(x, u.neg2)) x = near.prev(x);
    if (near.is(x, u.be2)) {
      x = near.prev(x);
      if (near.is(x, u.ne2)) x = near.prev(x);
      if (near.is(x, u.ce2)) return false;
    }
  }
  if (near.is(w, u.disj3) && near.is(wn, u.meme2)) return false;
  if (in.right(start.get(), u.own)) return false;
  // "dit-il": an inverted pronoun goes with its verb.
  if (in.left(start.get(), u.inverted)) return false;
  if (!(near.is(w, u.pro) && near.is(w, u.subj2))) return false;
  prio.set(r, int16_t{3});
  return true;
}

#define NOUN_PHRASE_USES(X)                          \
  FREN_BREAK_WORDS(X)                                \
  X(Text, fixed_before, "noun_phrase.fixed_before")  \
  X(Text, du, "noun_phrase.du")                      \
  X(Text, de, "noun_phrase.de")                      \
  X(Text, la, "noun_phrase.blank_la")                \
  X(Text, six, "noun_phrase.six_before")             \
  X(Text, eight, "noun_phrase.eight_before")         \
  X(Text, seven, "noun_phrase.seven_before")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

bool noun_phrase(rvm::Rule& r, const NounPhraseUses& u, PtrVar start, PtrVar, ShortVar prio) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  const Near all{r, u.word, -1};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  if (!near.is(w, u.det3) || near.is(w, u.prep)) return false;
  const uint32_t wp = near.before_mark(start.get()), wn = near.next(w), wn2 = near.next(wn);
  // "exactement la même": read leftwards from the end of the gap before
  // the determiner, that is from the end of the word before it.
  if (in.ends(all.before_mark(start.get()), u.fixed_before) && in.at_word_boundary()) return true;
  // "un très grand": the determiner goes with its degree word.
  if (apart(w, wn) && near.is(wn, u.adv) && near.is(wn, u.degree2) && near.is(wn2, u.nounadj)) return true;
  // "Jean de la Fontaine", "Louis du Bellay": a particle in a name.
  if (near.is(wp, u.proper2) &&
      ((in.right(start.get(), u.du) && in.at_word_boundary()) ||
       (in.right(start.get(), u.de) && in.right(in.at.get(), u.la) && in.at_word_boundary()))) {
    if (near.is(near.after_mark(in.at.get()), u.proper2)) return true;
  }
  // "tous les": the break stands before "tout".
  uint32_t from = start.get();
  auto head_ok = [&](uint32_t x) {
    return near.is(x, u.nounadj) && !near.any(x, u.modal2, u.tout2) && !near.any(x, u.pastpart3, u.prespart3);
  };
  if (near.is(wp, u.tout2) && head_ok(near.prev(wp))) from = start_of(wp);
  const uint32_t noun = near.before_mark(from);
  if (!head_ok(noun)) return false;
  start.set(r, from);
  // "il mange la soupe": an object after its verb.
  {
    const uint32_t x1 = near.prev(noun), x2 = near.prev(x1), x3 = near.prev(x2);
    auto verb = [&](uint32_t x) { return near.is(x, u.verb); };
    auto mid = [&](uint32_t x) { return near.any(x, u.adv, u.prep); };
    auto art = [&](uint32_t x) { return near.is(x, u.art) || near.is(x, u.poss2); };
    if (verb(x1) || (mid(x1) && verb(x2)) || (art(x1) && verb(x2)) || (art(x1) && mid(x2) && verb(x3)))
      return true;
  }
  if ((in.left(from, u.six) || in.left(from, u.eight)) && in.at_word_boundary() && near.is(w, u.art) &&
      near.is(w, u.det3) && near.is(w, u.def2))
    return true;
  if (in.left(from, u.seven) && all.is(all.before_mark(in.at.get()), u.a2)) return true;
  if (near.is(near.prev(near.before_mark(from)), u.disj3)) return true;
  prio.set(r, int16_t{2});
  return true;
}

#define SUBORD_USES(X)                                 \
  FREN_BREAK_WORDS(X)                                  \
  X(Text, blank, "coord.blank")                        \
  X(Text, elision, "breaks.apostrophe")                \
  X(Text, et_reversed, "subord.et_reversed")           \
  X(Text, quand, "subord.quand")                       \
  X(Text, si, "subord.si")                             \
  X(Text, s_elided, "subord.s_elided")                 \
  X(Text, alors_before, "subord.alors_reversed")        \
  X(Text, avant, "subord.avant")                       \
  X(Text, de, "subord.de")                             \
  X(Text, mais, "subord.mais_reversed")
RVM_USES(SubordUses, SUBORD_USES);

bool subord_conj(rvm::Rule& r, const SubordUses& u, PtrVar start, PtrVar, ShortVar prio) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  const Near all{r, u.word, -1};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  if (!(near.is(w, u.conj) && (near.is(w, u.subord3) || near.is(w, u.procl)))) return false;
  const uint32_t wp = near.before_mark(start.get()), wp2 = near.prev(wp), wp3 = near.prev(wp2),
                 wp4 = near.prev(wp3), wn = near.next(w), wn2 = near.next(wn);
  // "et quand", "et si": the break stands before the "et".
  const uint32_t w_start = start.get();
  auto done = [&]() {
    if (apart(wp, w))
      for (const rvm::use::Text* one : {&u.blank, &u.elision})
        if (in.left(w_start, *one, u.et_reversed) && in.at_word_boundary()) {
          start.set(r, start_of(near.after_mark(in.at.get())));
          break;
        }
    return true;
  };
  auto brk = [&] {
    prio.set(r, int16_t{2});
    return done();
  };
  auto verb = [&](uint32_t x) { return near.is(x, u.verb); };
  auto mid = [&](uint32_t x) { return near.any(x, u.adv, u.prep); };
  // "il parle comme un livre": a comparison after the verb it qualifies,
  // unless a clause follows ("comme il veut", "comme Paul dit").
  if (near.is(w, u.comme2)) {
    const bool after_verb = verb(wp) || (near.is(wp, u.nounadj) && mid(wp2) && verb(wp3)) ||
                            (near.is(wp, u.nounadj) && (near.is(wp2, u.art) || near.is(wp2, u.poss2)) &&
                             mid(wp3) && verb(wp4)) ||
                            (near.is(wp, u.pro) && near.is(wp, u.disj3) && mid(wp2) && verb(wp3));
    if (after_verb && !((near.is(wn, u.subj2) || near.is(wn, u.nounadj)) && verb(wn2))) return done();
  }
  if (near.is(wp, u.be2) && near.is(wp2, u.ce2) && near.is(wn, u.que3)) return true;
  if (in.right(start.get(), u.quand) && near.is(wp, u.relpro) && near.any(wn, u.prep, u.adv)) return true;
  // "je sais où": the indirect question goes with its verb.
  if (verb(wp) && near.is(w, u.wh2)) return done();
  if (in.right(start.get(), u.si) || in.right(start.get(), u.s_elided)) {
    if (near.any(wn, u.nounadj, u.undef)) return done();
    if (near.is(wp, u.det3)) return done();
    // "alors si": the break stands before "alors".
    if (const uint32_t x = all.before_mark(start.get()); x != 0 && in.ends(x, u.alors_before))
      start.set(r, start_of(x));
    return brk();
  }
  {
    const uint32_t ap = all.before_mark(start.get());
    if ((all.is(ap, u.verb) || (all.is(ap, u.neg2) && all.is(all.prev(ap), u.verb))) &&
        in.right(start.get(), u.quand))
      return done();
  }
  // "avant de partir" goes on as one group; "mais avant" breaks before
  // "mais".
  if (in.right(start.get(), u.avant)) {
    if (in.begins(all.after_mark(end_of(w)), u.de)) return done();
    if (apart(wp, w) && in.left(start.get(), u.blank, u.mais) && in.at_word_boundary()) {
      start.set(r, start_of(all.after_mark(in.at.get())));
      return brk();
    }
    return brk();
  }
  return brk();
}

#define VERB_PHRASE_USES(X)                          \
  FREN_BREAK_WORDS(X)                                \
  X(Text, hyphen, "breaks.hyphen")
RVM_USES(VerbPhraseUses, VERB_PHRASE_USES);

bool verb_phrase(rvm::Rule& r, const VerbPhraseUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  const uint32_t wp = near.before_mark(start.get()), wp2 = near.prev(wp), wp3 = near.prev(wp2),
                 wp4 = near.prev(wp3);
  auto finite = [&](uint32_t x) { return near.is(x, u.verb) && near.is(x, u.infl3); };
  auto clitic = [&](uint32_t x) {
    return (near.is(x, u.pro) && near.any(x, u.obj2, u.en2, u.y2)) || near.is(x, u.ne2);
  };
  uint32_t from = start.get(), to = end.get();
  bool widen = false;
  // "le livre que lit Paul", "l'homme que ne voit personne".
  {
    uint32_t q = 0;
    if (near.is(wp, u.que3))
      q = wp;
    else if (near.is(wp, u.ne2) && near.is(wp2, u.que3))
      q = wp2;
    if (q != 0 && near.is(near.prev(q), u.nounadj) && finite(w)) {
      from = start_of(q);
      widen = true;
    }
  }
  // "les enfants du village ne ...": a verb group after its subject.
  if (!widen && near.is(wp, u.ne2) && near.is(wp2, u.nounadj) &&
      (near.is(wp3, u.nounadj) || (near.is(wp3, u.prep) && near.is(wp4, u.nounadj))))
    widen = true;
  if (!widen) {
    if (!finite(w)) return false;
    if (near.is(wp, u.verb) && near.is(wp, u.inf3)) {
      prio.set(r, int16_t{2});
      return true;
    }
    if (near.is(wp, u.relpro) || near.is(wp, u.que3)) return false;
    {
      uint32_t x = wp;
      for (auto walk = r.walk(); near.any(x, u.obj2, u.y2, u.en2); x = near.prev(x)) walk.step();
      if (near.is(x, u.prep)) return false;
    }
    // "peut-être": the hyphen joins no pronoun after it.
    if (in.right(end_of(w), u.hyphen) && in.at_word_boundary()) {
      const uint32_t next = near.after_mark(in.at.get());
      if (next != 0 && !near.is(next, u.pro)) return false;
    }
    uint32_t x = wp;
    for (auto walk = r.walk(); clitic(x); x = near.prev(x)) walk.step();
    // "il ne le voit pas": the verb goes with its subject.
    if ((near.is(x, u.pro) && near.any(x, u.subj2, u.subj_obj2, u.ca2)) || near.is(x, u.dem)) return false;
    if (x != wp && (near.any(x, u.nounadj, u.undef, u.wh2, u.relpro))) return false;
  }
  // "veut le lui donner vite", "a mangé": the infinitive or participle
  // group after the verb goes with it.
  {
    uint32_t a = near.next(w);
    bool found = false;
    for (auto walk = r.walk(); a != 0 && !found; a = near.is(a, u.adv) && near.is(a, u.vp3) ? near.next(a) : 0) {
      walk.step();
      uint32_t b = a;
      while (b != 0 && !near.is(b, u.inf3) && near.is(b, u.pro) && near.is(b, u.obj2)) {
        walk.step();
        b = near.next(b);
      }
      uint32_t head = 0;
      if (near.is(b, u.inf3))
        head = b;
      else if (near.is(a, u.pastpart3))
        head = a;
      if (head != 0) {
        const uint32_t after = near.next(head);
        to = end_of(near.is(after, u.adv) ? after : head);
        found = true;
      }
    }
  }
  for (auto walk = r.walk();;) {
    const uint32_t x = near.before_mark(from);
    if (!((near.is(x, u.pro) && near.any(x, u.obj2, u.en2, u.y2)) || (near.is(x, u.adv) && near.is(x, u.vp3))))
      break;
    walk.step();
    from = start_of(x);
  }
  int16_t p = 4;
  if (const uint32_t x = near.before_mark(from); near.is(x, u.ne2)) {
    from = start_of(x);
    p = 3;
  }
  start.set(r, from);
  end.set(r, to);
  prio.set(r, p);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(subj_pro, 2);
RVM_SHARED_LOCALS(noun_phrase, 2);
RVM_SHARED_LOCALS(subord_conj, 2);
RVM_SHARED_LOCALS(verb_phrase, 2);

}  // namespace frfr61::breaks
