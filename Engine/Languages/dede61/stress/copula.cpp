// The forms of sein and haben in the phrase: unstressed as auxiliaries,
// stressed where they close the phrase after unstressed words ("Das habe
// ich.", "wie es ist"), and handed to the preposition + pronoun rule when
// such a pair stands right before them ("mit ihm ist").
#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"

namespace dede61::stress {
namespace copula_rules {
namespace {

using word_context::Context;
using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

// Preposition + pronoun right before the word, or with a zu word between
// the pronoun and the word (tried second): the pronoun's place, 0 when
// there is no such pair.
template <class U>
int prep_pronoun_before(const Context& w, const U& u) {
  if (w.is(-1, u.pro) && w.is(-2, u.prep)) return -1;
  if (w.is(-1, u.zu) && w.is(-2, u.pro) && w.is(-3, u.prep)) return -2;
  return 0;
}

// unfunct_prep_or_pro on the word; its answer does not matter.
template <class U>
bool hand_to_prep_or_pro(Rule& r, const U& u, PtrVar word_start, PtrVar word_end) {
  r.call(u.prep_or_pro, word_start, word_end);
  return true;
}

// The word is the last of the phrase, or exactly one word after it is,
// and that word passes the test.
template <class Test>
bool last_or_one_more(const Context& w, Test&& test) {
  return w.last(0) || (test(1) && w.last(1));
}

#define COPULA_BE_USES(X)                     \
  STRESS_PHRASE_CONTEXT_USES(X)               \
  X(Value, so, "word.subcat=so")              \
  X(Ptr, sentence_end, "sentence_stop")       \
  X(Text, da, "copula.da")                    \
  X(Text, A3, "copula.A3")                    \
  X(Text, A5, "copula.A5")                    \
  X(Text, A1, "copula.A1")                    \
  X(Text, wo, "copula.wo")                    \
  X(Text, E, "pronoun.da")                    \
  X(Text, C3, "copula.C3")                    \
  X(Text, C5, "copula.C5")                    \
  X(Text, B1, "copula.B1")                    \
  X(Texts, B_middle, kBeMiddle)               \
  X(Texts, B_end, kBeEnd)                     \
  X(Rule, prep_or_pro, "unfunct_prep_or_pro")
constexpr char kBeMiddle[] = "copula.B2 copula.B3 copula.B4";
constexpr char kBeEnd[] = "copula.B5 copula.B6";
RVM_USES(BeUses, COPULA_BE_USES);

// The verb's letters begin with B1, one of the middles and one of the ends.
bool lassen_like(const Context& w, const BeUses& u, int k) {
  for (const Text& m : u.B_middle)
    for (const Text& e : u.B_end)
      if (w.begins(k, {&u.B1, &m, &e})) return true;
  return false;
}

// Step 15: "sein lassen" closing the phrase (with zu and an auxiliary
// around the verb, optionally).
bool before_final_lassen(const Context& w, const BeUses& u) {
  if (!(w.spelled(0, {&u.C3, &u.A1}) || w.spelled(0, {&u.C5, &u.A1}))) return false;
  int at = 1;
  if (w.is(at, u.zu)) ++at;
  const int verb = at;
  if (!w.is(verb, u.verb)) return false;
  ++at;
  if (w.is(at, u.zu)) ++at;
  if (w.is(at, u.aux)) ++at;
  return w.last(at - 1) && lassen_like(w, u, verb);
}

// The first test that holds decides; every form of sein succeeds.
bool unfunct_be(Rule& r, const BeUses& u, PtrVar word_start, PtrVar word_end, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar,
                PtrVar, PtrVar, PtrVar) {
  Context w(r, u, word_start.get());
  if (!w.is(0, u.be)) return false;
  // "da (zu) sein": the adverb keeps the accent.
  if ((w.is(-1, u.zu) && w.spelled(-2, u.da)) || w.spelled(-1, u.da)) return true;
  // "So ist es."
  if (w.is(-1, u.so) && w.first_after_coord(-1, u.coord) && w.is(1, u.pro) &&
      w.same_place(w.at(1).end, u.sentence_end.get(r)))
    return w.mark(0, 1);
  if (prep_pronoun_before(w, u) != 0 && last_or_one_more(w, [&](int k) { return w.is(k, u.modal) || w.is(k, u.verb); }))
    return hand_to_prep_or_pro(r, u, word_start, word_end);
  // "wie es ist", "weil es sein muss": closing the phrase after an
  // unstressed word.
  if (w.unstressed(-1) && !w.is(-1, u.prep)) {
    int at = 1;
    if (w.is(at, u.zu)) ++at;
    if (w.is(at, u.modal)) ++at;
    if (w.last(at - 1)) return w.mark(0, 1);
  }
  if (w.is(-1, u.so)) return true;
  // "Es ist es nicht", with an unstressed adverb closing the phrase.
  if (w.is_any(-1, u.det, u.dem, u.pro, u.pro2) && w.is_any(1, u.det, u.dem, u.pro, u.pro2) &&
      w.is_any(2, u.adv, u.adjadv) && w.unstressed(2) && w.last(2))
    return w.mark(0, 1);
  // "um wieder da zu sein".
  if (w.is(-1, u.zu) && w.is(-2, u.adv) && w.unstressed(-2) && !w.is(-3, u.modal) &&
      (w.spelled(0, {&u.A3, &u.A1}) || w.spelled(0, {&u.A5, &u.A1})) &&
      last_or_one_more(w, [&](int k) { return w.is(k, u.verb); }))
    return w.mark(0, 1);
  if (w.is(-1, u.zu) && w.negative(-2) && w.is(1, u.verb)) return true;
  // "Wo ist es?"
  if (w.spelled(-1, u.wo) && w.is(1, u.obj) && w.last(1)) return w.mark(0, 1);
  if (w.is_any(-1, u.wh, u.det, u.dem) && w.is(1, u.pro) &&
      (w.last(1) || (w.negative(2) && !w.is(2, u.aux) && w.last(2))))
    return w.mark(0, 1);
  // "Sei da!"
  if (w.first_after_coord(0, u.coord) && w.spelled(0, u.A3) && w.spelled(1, u.E)) return w.mark(0, 1);
  // "..., dass er es ihr gewesen ist": after pronouns and determiners that
  // follow a verb or a modal.
  if (w.last(0)) {
    int at = -1;
    while (w.is_any(at, u.pro, u.det, u.dem)) --at;
    if (at < -1 && (w.is(at, u.modal) || w.is(at, u.verb))) return w.mark(0, 1);
  }
  if (w.is(-1, u.zu) && w.unstressed(-2) && w.is(1, u.verb) && (w.last(1) || (w.is(2, u.aux) && w.last(2))))
    return w.mark(0, 1);
  if (before_final_lassen(w, u)) return w.mark(0, 1);
  return true;
}

#define COPULA_HAV_USES(X)                    \
  STRESS_PHRASE_CONTEXT_USES(X)               \
  X(Rule, prep_or_pro, "unfunct_prep_or_pro")
RVM_USES(HavUses, COPULA_HAV_USES);

// Every word from k to the phrase's end passes the test (and there is one).
template <class Test>
bool to_the_end(const Context& w, int k, Test&& test) {
  if (!w.after_complete() || !w.exists(k)) return false;
  for (int at = k; at <= w.after_count(); ++at)
    if (!test(at)) return false;
  return true;
}

// Steps 4a to 4d: haben after an adverb (with zu between, optionally).
bool after_adverb(Context& w, const HavUses& u, int adverb) {
  if (w.stressed(adverb)) return true;
  const bool opens = w.first(-1) || (w.is(-2, u.conj) && w.first(-2));
  if (opens && to_the_end(w, 1, [&](int k) { return w.is_any(k, u.pro, u.pro2); })) return w.mark(0, 1);
  if (last_or_one_more(w, [&](int k) { return w.is(k, u.modal) || w.is(k, u.verb); }))
    return w.mark(0, 1);
  return true;
}

// Step 10 leftwards: pro|det|dem|noun, then any pro|det|dem|pro2, then
// pro|noun.
bool clause_before(const Context& w, const HavUses& u) {
  if (!w.is_any(-1, u.pro, u.det, u.dem, u.noun)) return false;
  for (int at = -2; w.exists(at); --at) {
    if (w.is_any(at, u.pro, u.noun)) return true;
    if (!w.is_any(at, u.det, u.dem, u.pro2)) return false;
  }
  return false;
}

// The first test that holds decides; every form of haben succeeds.
bool unfunct_hav(Rule& r, const HavUses& u, PtrVar word_start, PtrVar word_end, PtrVar, PtrVar, PtrVar, PtrVar,
                 PtrVar) {
  Context w(r, u, word_start.get());
  if (!w.is(0, u.hav)) return false;
  // "Das habe ich." turned round: "..., was das hat."
  if (w.is_any(-1, u.det, u.dem) && w.unstressed(-1) && w.last(0)) return w.mark(0, 1);
  if (w.is(-1, u.noun) && w.is_any(1, u.dem, u.det, u.pro, u.pro2) &&
      to_the_end(w, 2, [&](int k) { return w.negative(k); }))
    return w.mark(0, 1);
  for (const int adverb : {-2, -1}) {
    if (adverb == -2 && !w.is(-1, u.zu)) continue;
    if (w.is_any(adverb, u.adv, u.adjadv)) return after_adverb(w, u, adverb);
  }
  // "Ich habe es sehr": an unstressed adverb closing the phrase, with
  // only pronouns and determiners between.
  if (w.after_complete() && w.after_count() > 0) {
    const int end = w.after_count();
    if (w.is_any(end, u.adjadv, u.adv) && w.unstressed(end)) {
      bool between = true;
      for (int k = 1; k < end && between; ++k) between = w.is_any(k, u.det, u.dem, u.pro, u.pro2);
      if (between) return w.mark(0, 1);
    }
  }
  if (w.is(-1, u.zu) && w.negative(-2) && w.is(1, u.verb) && (w.last(1) || (w.is(2, u.aux) && w.last(2))))
    return w.mark(0, 1);
  if (w.is(-1, u.hav) && w.is(1, u.modal)) return w.mark(0, 1);
  if (prep_pronoun_before(w, u) != 0 && (w.last(0) || to_the_end(w, 1, [&](int k) { return w.is(k, u.aux); })))
    return hand_to_prep_or_pro(r, u, word_start, word_end);
  // "Ich habe es.", "Das habe ich."
  if (w.is_any(-1, u.pro, u.det, u.dem, u.prep) && to_the_end(w, 1, [&](int k) { return w.is(k, u.pro); }))
    return w.mark(0, 1);
  if (clause_before(w, u) && ((w.is(1, u.verb) && w.last(1)) || (w.is(1, u.zu) && w.is(2, u.verb) && w.last(2))))
    return w.mark(0, 1);
  return true;
}

}  // namespace
}  // namespace copula_rules

using copula_rules::unfunct_be;
using copula_rules::unfunct_hav;

RVM_SHARED_LOCALS(unfunct_be, 12);
RVM_SHARED_LOCALS(unfunct_hav, 12);

}  // namespace dede61::stress
