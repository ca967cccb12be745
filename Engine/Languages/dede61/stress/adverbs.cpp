// Deaccentable adverbs (eben, etwa, eigentlich, wohl, gern, wieder ...):
// lowered before the words that carry the phrase ("wohl das Buch", "gern
// mit ihm", "wieder kommen") and at its end, but left alone where they
// open the phrase before its verb, follow sein at its end ("es ist eben")
// or stand after an adverb or a noun that keeps them.
#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"

namespace dede61::stress {
namespace adverb_rules {
namespace {

using word_context::Context;
using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define ADVERBS_DESTRESS_USES(X)                       \
  STRESS_PHRASE_CONTEXT_USES(X)                        \
  X(Text, wie, "adverb.wie")                           \
  X(Text, als, "adverb.als")                           \
  X(Text, P, "adverb.P")                               \
  X(Texts, P_middle, kAdverbPMiddle)                   \
  X(Text, Q, "adverb.Q")                               \
  X(Text, R, "adverb.R")                               \
  X(Texts, R_middle, kAdverbRMiddle)                   \
  X(Text, S, "adverb.S")                               \
  X(Rule, excluded_noun, "is_excluded_noun_construct")
constexpr char kAdverbPMiddle[] = "adverb.P1 adverb.P2 adverb.P3";
constexpr char kAdverbRMiddle[] = "adverb.R1 adverb.R2";
RVM_USES(AdverbUses, ADVERBS_DESTRESS_USES);

// The verb k places away begins with P, a middle and Q, or with R, a
// middle and S: the verbs after which a closing adverb keeps its accent
// ("es klingt gut", "es scheint so").
bool keeps_closing_adverb(const Context& w, const AdverbUses& u, int k) {
  if (!w.is(k, u.verb)) return false;
  for (const Text& m : u.P_middle)
    if (w.begins(k, {&u.P, &m, &u.Q})) return true;
  for (const Text& m : u.R_middle)
    if (w.begins(k, {&u.R, &m, &u.S})) return true;
  return false;
}

// What follows the word is [zu] sein [zu] and verbs or auxiliaries up to
// the phrase's end.
bool before_final_sein(const Context& w, const AdverbUses& u) {
  int at = 1;
  if (w.is(at, u.zu)) ++at;
  if (!w.is(at, u.be)) return false;
  ++at;
  if (w.is(at, u.zu)) ++at;
  while (w.is_any(at, u.aux, u.verb)) ++at;
  return w.last(at - 1);
}

// The phrase opens with a question word, after a coordinator or not.
bool question_phrase(const Context& w, const AdverbUses& u) {
  if (!w.before_complete()) return false;
  const int first = -w.before_count();
  return (w.is(first, u.coord) && w.is(first + 1, u.wh)) || w.is(first, u.wh);
}

// Lowers the word to 0 where a test says so and succeeds; fails wherever
// it leaves the word alone.
bool destress_adverbs(Rule& r, const AdverbUses& u, PtrVar word_start, PtrVar, PtrVar, PtrVar) {
  Context w(r, u, word_start.get());
  if (!w.exists(0)) return false;
  auto lower = [&] { return w.mark(0, 0); };
  if (w.first(0) && w.is_any(1, u.verb, u.aux)) return false;
  if (w.is_any(-1, u.adv, u.adjadv) && w.is(0, u.adjadv)) return false;
  if (w.is(-1, u.be) && ((w.is(1, u.be) && w.last(1)) || w.last(0))) return false;
  if ((w.spelled(-1, u.wie) || w.spelled(-1, u.als)) && w.is(0, u.adjadv)) return false;
  if (w.is(-1, u.noun)) {
    w.c.set(r, w.at(-1).start);
    if (r.call(u.excluded_noun, w.c)) return false;
    return lower();
  }
  if (w.last(0)) {
    if (w.is(0, u.adv)) return lower();
    if (keeps_closing_adverb(w, u, -1)) return false;
    return lower();
  }
  if (w.is(1, u.prep) && w.is_any(2, u.pro, u.pro2)) return lower();
  // Before a noun group: [prep] [det|dem] [adj] noun.
  {
    int at = 1;
    if (w.is(at, u.prep)) ++at;
    if (w.is_any(at, u.det, u.dem)) ++at;
    if (w.is(at, u.adj)) ++at;
    if (w.is(at, u.noun)) return lower();
  }
  if (w.is_any(1, u.adv, u.adjadv)) return lower();
  if (before_final_sein(w, u)) {
    if (w.is(0, u.adv)) return lower();
    if (question_phrase(w, u)) return lower();
    return false;
  }
  if ((w.is(1, u.zu) && w.is_any(2, u.verb, u.aux)) || w.is_any(1, u.verb, u.aux)) return lower();
  return false;
}

}  // namespace
}  // namespace adverb_rules

using adverb_rules::destress_adverbs;

RVM_SHARED_LOCALS(destress_adverbs, 12);

}  // namespace dede61::stress
