// Coordinators: "mais" always opens a phrase of its own; "et" and "ou"
// open one unless they join two short like items ("le chat et le chien",
// "de Paris ou de Lyon"), which then stay together, and the joined words
// are not asked about again.
#include "Engine/Languages/frfr61/breaks/breaks.h"

#include "Engine/Languages/frfr61/breaks/words.h"

namespace frfr61::breaks {
namespace {

using lang_common::phrasing::phrase_words::tokens_between;
using rvm::PtrVar;
using rvm::ShortVar;

#define COORD_USES(X)                                  \
  FREN_BREAK_WORDS(X)                                  \
  X(Text, mais, "coord.always")                        \
  X(Text, et, "breaks.et")                             \
  X(Text, ou, "breaks.ou")                             \
  X(Rule, same_category, "conjoined_words_same_category") \
  X(Rule, no_pause, "no_pause_btw_coordinated_NPs")
RVM_USES(CoordUses, COORD_USES);

bool coord_conj(rvm::Rule& r, const CoordUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  if (!(near.is(w, u.coord3) && near.is(w, u.conj))) return false;
  const uint32_t wp = near.before_mark(start.get()), wn = near.next(w), wn2 = near.next(wn);
  auto give = [&](int16_t p) {
    prio.set(r, p);
    return true;
  };
  if (in.right(start.get(), u.mais)) return give(2);
  if (!in.right(start.get(), u.et) && !in.right(start.get(), u.ou)) return true;
  // "et ne ...": a new clause.
  if (near.is(wn, u.ne2)) return give(2);
  if (near.is(wp, u.pastpart3) && (near.is(wn, u.relpro) || near.is(wn, u.que3))) return true;
  // "l'un et l'autre", "un ou deux": no coordination of clauses.
  if (near.is(wp, u.pro) && near.is(wp, u.un2) && near.is(wn, u.num3)) return false;
  if (r.call(u.same_category, start, end)) return true;
  if (r.call(u.no_pause, start, end)) return true;
  if (wn == 0) return give(2);
  if (near.is(wn, u.undef) || (near.is(wn, u.prep) && near.is(wn2, u.undef))) return true;
  return give(2);
}

RVM_USES(SameCategoryUses, FREN_BREAK_WORDS);

bool conjoined_words_same_category(rvm::Rule& r, const SameCategoryUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  const uint32_t wp = near.before_mark(start.get()), wn = near.after_mark(end.get());
  if (wp == 0 || wn == 0) return false;
  if (near.is(wn, u.de2) || near.is(wn, u.det3)) return false;
  if (!near.same(wp, wn, u.category)) return false;
  // "lire et écrire" goes together, "il lit et écrire" does not.
  if (near.is(wp, u.verb) && !near.same(wp, wn, u.cat3)) return false;
  start.set(r, start_of(wp));
  end.set(r, end_of(wn));
  return true;
}

#define NO_PAUSE_USES(X)                       \
  FREN_BREAK_WORDS(X)                          \
  X(Text, blank, "coord.blank")                \
  X(Text, un, "coord.un_reversed")             \
  X(Rule, same_inp, "same_inp")
RVM_USES(NoPauseUses, NO_PAUSE_USES);

bool no_pause_btw_coordinated_NPs(rvm::Rule& r, const NoPauseUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const Near near{r, u.word, u.phrase};
  Input in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t w = near.at(start.get());
  const uint32_t wp = near.before_mark(start.get()), wp2 = near.prev(wp), wp3 = near.prev(wp2);
  const uint32_t wn = near.next(w), wn2 = near.next(wn), wn3 = near.next(wn2);
  auto n = [&](uint32_t x) { return near.is(x, u.nounadj); };
  auto d = [&](uint32_t x) { return near.is(x, u.det3); };
  auto out = [&](uint32_t left, uint32_t right) {
    if (left != 0) start.set(r, start_of(left));
    if (right != 0) end.set(r, end_of(right));
    return true;
  };
  // "chats et chiens".
  if (n(wp) && n(wn)) return true;
  // "un ou une": two articles.
  if (near.is(wp, u.art) && near.is(wn, u.art) &&
      (in.left(start.get(), u.blank, u.un) || in.left(start.get(), u.un)))
    return true;
  // "le petit chat et la grande chienne": determiner, first name or not, noun.
  {
    const bool right = d(wn) && ((near.is(wn2, u.prenom2) && n(wn3)) || n(wn2));
    const uint32_t right_n = near.is(wn2, u.prenom2) && n(wn3) ? wn3 : wn2;
    const bool left = n(wp) && ((near.is(wp2, u.prenom2) && d(wp3)) || d(wp2));
    if (right && left) return out(0, right_n);
  }
  // "noms propres et noms communs".
  if (n(wn) && n(wn2) && n(wp) && n(wp2)) return out(wp2, wn2);
  // "de pain et de vin", "de la viande et du poisson", "à Paris et à Lyon",
  // "au père et à la mère".
  for (const rvm::use::Value* e : {&u.de2, &u.a2}) {
    if (near.is(wn, *e) && n(wn2) && n(wp) && near.is(wp2, *e)) return out(wp2, wn2);
    if (near.is(wn, *e) && d(wn2) && n(wn3) && n(wp) && d(wp2) && near.is(wp3, *e)) return out(wp3, wn3);
  }
  // "sur la table ou sur la chaise": the same preposition twice.
  if (end.get() == 0) return false;
  if (near.is(wn, u.prep) && n(wn2) && n(wp) && near.is(wp2, u.prep)) {
    const PtrVar a = r.ptr_local(start_of(wp2)), b = r.ptr_local(end_of(wp2)), c = r.ptr_local(start_of(wn)),
                 e = r.ptr_local(end_of(wn));
    if (r.call(u.same_inp, a, b, c, e)) return out(0, wn2);
  }
  return false;
}

RVM_USES(SameInpUses, FREN_BREAK_WORDS);

bool same_inp(rvm::Rule& r, const SameInpUses& u, PtrVar first_start, PtrVar first_end, PtrVar second_start,
              PtrVar second_end) {
  r.clear_fence();
  const auto one = tokens_between(r, u.inp, first_start.get(), first_end.get());
  const auto two = tokens_between(r, u.inp, second_start.get(), second_end.get());
  if (one.empty() || one.size() != two.size()) return false;
  for (std::size_t i = 0; i < one.size(); ++i)
    if (r.token_name(one[i], u.inp) != r.token_name(two[i], u.inp)) return false;
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(coord_conj, 2);
RVM_SHARED(conjoined_words_same_category);
RVM_SHARED_LOCALS(no_pause_btw_coordinated_NPs, 6);
RVM_SHARED(same_inp);

}  // namespace frfr61::breaks
