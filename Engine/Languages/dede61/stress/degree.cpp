// The degree and quantity words of a German phrase that lean on the word
// they measure: "sehr" before an adverb and its adjective ("sehr viel
// besser"), the noun "Mal" after a number ("drei Mal"), "paar" in "ein
// paar Leute", "mehr" after "immer" and after a noun that only verbs follow
// ("keine Zeit mehr haben"), and the noun a decade word points at ("in den
// zwanziger Jahren").
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"

namespace dede61::stress {
namespace degree {
namespace {

using lang_common::phrasing::phrase_words::ends_in;
using rvm::PtrVar;
using word_context::mark;
using word_context::spelled_of;
using word_context::Words;

#define DEG_SEHR_USES(X)                   \
  WORD_CONTEXT_USES(X)                     \
  X(Value, adv, "word.category=adv")       \
  X(Value, adjadv, "word.category=adjadv") \
  X(Value, adj, "word.category=adj")       \
  X(Text, sehr, "degree.sehr")
RVM_USES(SehrUses, DEG_SEHR_USES);

bool destress_sehr(rvm::Rule& r, const SehrUses& u, PtrVar word_start, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.sehr)) return false;
  const uint32_t n1 = w.next(w0);
  if (w.is_any(n1, u.adv, u.adjadv) && w.is(w.next(n1), u.adj))
    mark(r, u, word_start, 0);
  return true;
}

#define DEG_MAL_USES(X)                \
  WORD_CONTEXT_USES(X)                 \
  X(Value, num, "word.subcat=num")     \
  X(Value, noun, "word.category=noun") \
  X(Text, mal, "degree.mal")
RVM_USES(MalUses, DEG_MAL_USES);

bool destress_mal(rvm::Rule& r, const MalUses& u, PtrVar word_start, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.mal)) return false;
  if (w.is(w.prev(w0), u.num) && w.is(w0, u.noun))
    mark(r, u, word_start, 0);
  return true;
}

#define DEG_EIN_PAAR_USES(X)           \
  WORD_CONTEXT_USES(X)                 \
  X(Value, indef, "word.subcat=indef") \
  X(Value, noun, "word.category=noun") \
  X(Text, paar, "degree.paar")
RVM_USES(EinPaarUses, DEG_EIN_PAAR_USES);

bool destress_ein_paar(rvm::Rule& r, const EinPaarUses& u, PtrVar word_start, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.paar)) return false;
  if (w.is(w.prev(w0), u.indef) && w.is(w.next(w0), u.noun))
    mark(r, u, word_start, 0);
  return true;
}

#define DEG_MEHR_USES(X)                   \
  WORD_CONTEXT_USES(X)                     \
  X(Value, mehr, "word.subcat=mehr")       \
  X(Value, coord, "word.subcat=coord")     \
  X(Value, zu, "word.subcat=zu")           \
  X(Value, adjadv, "word.category=adjadv") \
  X(Value, adv, "word.category=adv")       \
  X(Value, noun, "word.category=noun")     \
  X(Value, verb, "word.category=verb")     \
  X(Value, aux, "word.category=aux")       \
  X(Text, immer, "degree.immer")
RVM_USES(MehrUses, DEG_MEHR_USES);

// "immer mehr Leute" (but "und immer mehr", "schon immer mehr" at the
// phrase's end keep it), "Ich habe keine Zeit mehr.", "wenn es keinen Sinn
// mehr hat".
bool destress_mehr(rvm::Rule& r, const MehrUses& u, PtrVar word_start, PtrVar, PtrVar prev1_start, PtrVar,
                   PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.mehr)) return false;
  const uint32_t p1 = w.prev(w0), p2 = w.prev(p1), n1 = w.next(w0);
  if (w.spells(w.at(prev1_start.get()), u.immer) && !(w.is_any(p2, u.coord, u.adjadv, u.adv) && w.last(w0)))
    return mark(r, u, word_start, 0);
  if (w.is(p1, u.noun) &&
      ((w.is(n1, u.zu) && w.only_after(n1, u.verb, u.aux)) || w.only_after(w0, u.verb, u.aux)))
    mark(r, u, word_start, 0);
  return true;
}

#define DEG_ZWANZIGER_USES(X)            \
  WORD_CONTEXT_USES(X)                   \
  X(Value, num, "word.subcat=num")       \
  X(Value, noun, "word.category=noun")   \
  X(Text, er, "degree.decade_er")        \
  X(Text, vier, "degree.vier")           \
  X(Text, jahrzehnt, "degree.jahrzehnt") \
  X(Text, jahr, "degree.jahr")           \
  X(Text, jahrgaeng, "degree.jahrgaeng") \
  X(Text, jahrgang, "degree.jahrgang")   \
  X(Text, e, "degree.e")                 \
  X(Text, n, "degree.n")                 \
  X(Text, es, "degree.es")
RVM_USES(ZwanzigerUses, DEG_ZWANZIGER_USES);

// A decade word (zwanziger, neunziger, but not vier) and the noun of years
// after it are said as one word, the stress on the number: "in den
// zwanziger Jahren", "die achtziger Jahrgänge".
bool destress_zwanziger_words(rvm::Rule& r, const ZwanzigerUses& u, PtrVar word_start, PtrVar, PtrVar next1_start,
                              PtrVar) {
  if (next1_start.get() == 0) return false;
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get()), next = w.at(next1_start.get());
  if (!w.is(w0, u.num) || !w.is(next, u.noun)) return false;
  const std::vector<uint32_t> letters = w.letters(w0);
  if (!ends_in(r, letters, u.er) || w.spells(w0, u.vier)) return true;
  const std::vector<uint32_t> noun = w.letters(next);
  // Jahrzehnt, Jahrzehnte(n), Jahre(n), Jahrgänge(n), Jahrgang, Jahrganges.
  if (spelled_of(r, noun, {{&u.jahrzehnt}}) ||
      spelled_of(r, noun, {{&u.jahrzehnt, &u.jahr, &u.jahrgaeng}, {&u.e}, {nullptr, &u.n}}) ||
      spelled_of(r, noun, {{&u.jahrgang}, {nullptr, &u.es}}))
    mark(r, u, next1_start, 0);
  return true;
}

}  // namespace
}  // namespace degree

RVM_SHARED_AS(destress_sehr, degree::destress_sehr);
RVM_SHARED_AS(destress_mal, degree::destress_mal);
RVM_SHARED_AS(destress_ein_paar, degree::destress_ein_paar);
RVM_SHARED_AS(destress_mehr, degree::destress_mehr);
RVM_SHARED_AS(destress_zwanziger_words, degree::destress_zwanziger_words);

}  // namespace dede61::stress
