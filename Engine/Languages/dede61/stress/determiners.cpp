// The stress of determiner-like words in a German phrase: an indefinite
// article stays unstressed before its noun and is stressed where it stands
// for a noun itself ("Ich habe einen", "der eine oder andere", "ein bis
// zwei"); a determiner before its noun is lowered; a possessive, an
// alle-word or a question word is stressed where no noun follows it and at
// the end of the phrase ("Das ist meins.", "Mit wem?"), and the short
// question words lose their stress after a preposition inside the phrase.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"

namespace dede61::stress {
namespace determiners {
namespace {

using rvm::PtrVar;
using word_context::mark;
using word_context::spelled_of;
using word_context::Words;

#define DET_EIN_WORDS_USES(X)           \
  WORD_CONTEXT_USES(X)                  \
  X(Value, indef, "word.subcat=indef")  \
  X(Value, def, "word.subcat=def")      \
  X(Value, coord, "word.subcat=coord")  \
  X(Value, num, "word.subcat=num")      \
  X(Value, zu, "word.subcat=zu")        \
  X(Value, aux, "word.category=aux")    \
  X(Value, verb, "word.category=verb")  \
  X(Value, adv, "word.category=adv")    \
  X(Value, prep, "word.category=prep")  \
  X(Value, det, "word.category=det")    \
  X(Value, dem, "word.category=dem")    \
  X(Value, pro, "word.category=pro")    \
  X(Value, pro2, "word.category=pro2")  \
  X(Value, noun, "word.category=noun")  \
  X(Value, conj, "word.category=conj")  \
  X(Text, ein, "ein_words.ein")         \
  X(Text, aeusser, "ein_words.aeusser") \
  X(Text, sten, "ein_words.sten")       \
  X(Text, jeden, "ein_words.jeden")     \
  X(Text, allen, "ein_words.allen")     \
  X(Text, falls, "ein_words.falls")     \
  X(Text, oder, "ein_words.oder")       \
  X(Text, andere, "ein_words.andere")   \
  X(Text, andere_n, "ein_words.n")      \
  X(Text, bis, "ein_words.bis")
RVM_USES(EinWordsUses, DET_EIN_WORDS_USES);

// An indefinite (ein, eine, einer, eins ...) is stressed where it is a
// pronoun rather than an article: the first test that holds raises it.
bool unfunct_ein_words(rvm::Rule& r, const EinWordsUses& u, PtrVar word_start, PtrVar, PtrVar prev1_start, PtrVar,
                       PtrVar next1_start, PtrVar, PtrVar next2_start, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.indef)) return false;
  const auto raise = [&] { return mark(r, u, word_start, 1); };
  const uint32_t p1 = w.prev(w0), n1 = w.next(w0), n2 = w.next(n1), n3 = w.next(n2);
  // "Er trat ein": the particle at the phrase's end.
  if (p1 != 0 && w.last(w0) && w.spells(w0, u.ein)) return raise();
  // "der eine kommt", "das eine und ..."
  if (w.is(p1, u.def) && w.is_any(n1, u.aux, u.verb, u.coord)) return raise();
  if (w.is(p1, u.def) && (w.last(w0) || (w.is(n1, u.adv) && w.last(n1)))) return raise();
  // "ein oder zwei"
  if (w.is(n1, u.coord) && w.is(n2, u.num)) return raise();
  // "Einer kommt zu spät", "Und eins weiß ich"
  const bool initial = p1 == 0 || (w.is(p1, u.conj) && w.prev(p1) == 0);
  if (initial && w.is_any(n1, u.verb, u.aux) &&
      ((w.is(n2, u.prep) && n3 != 0 && !w.is(n3, u.zu)) || w.is_any(n2, u.det, u.dem, u.pro, u.pro2, u.noun)))
    return raise();
  // After "jedenfalls", "allenfalls", "äußerstenfalls" the word is settled
  // here: stressed when nothing but a verb follows it.
  const uint32_t before = w.at(prev1_start.get());
  if (before != 0 &&
      spelled_of(r, w.letters(before), {{nullptr, &u.aeusser}, {&u.sten, &u.jeden, &u.allen}, {&u.falls}})) {
    if (w.last(w0) || (w.is_any(n1, u.verb, u.aux) && w.last(n1))) return raise();
    return true;
  }
  if (next2_start.get() == 0) return true;
  const uint32_t after1 = w.at(next1_start.get()), after2 = w.at(next2_start.get());
  // "der eine oder andere", "dem einen oder anderen"
  if (w.spells(after1, u.oder) &&
      spelled_of(r, w.letters(after2), {{&u.andere}, {nullptr, &u.andere_n}}))
    return raise();
  // "ein bis zwei Tage"
  if (w.spells(after1, u.bis) && w.is(after2, u.num)) return raise();
  return true;
}

#define DET_DESTRESS_DETERMINERS_USES(X) \
  WORD_CONTEXT_USES(X)                   \
  X(Value, det, "word.category=det")     \
  X(Value, adj, "word.category=adj")     \
  X(Value, noun, "word.category=noun")   \
  X(Value, num, "word.subcat=num")
RVM_USES(DestressDeterminersUses, DET_DESTRESS_DETERMINERS_USES);

// A determiner that introduces its noun ("jeder Tag", "manche alten
// Leute", "beide zwei Kinder") leans on it.
bool destress_determiners(rvm::Rule& r, const DestressDeterminersUses& u, PtrVar word_start, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.det)) return false;
  const uint32_t n1 = w.next(w0), n2 = w.next(n1);
  if ((w.is(n1, u.adj) && w.is(n2, u.noun)) || (w.is(n1, u.num) && w.is(n2, u.noun)) || w.is(n1, u.noun))
    mark(r, u, word_start, 0);
  return true;
}

#define DET_POSSESSIVES_USES(X)        \
  WORD_CONTEXT_USES(X)                 \
  X(Value, pos, "word.subcat=pos")     \
  X(Value, be, "word.subcat=be")       \
  X(Value, hav, "word.subcat=hav")     \
  X(Value, coord, "word.subcat=coord") \
  X(Value, def, "word.subcat=def")     \
  X(Value, det, "word.category=det")   \
  X(Value, noun, "word.category=noun") \
  X(Value, adj, "word.category=adj")   \
  X(Text, me, "possessives.me")        \
  X(Text, i, "possessives.i")          \
  X(Text, in, "possessives.in")        \
  X(Text, en, "possessives.en")
RVM_USES(PossessivesUses, DET_POSSESSIVES_USES);

// A possessive that stands for its noun is stressed: "Das ist meins.",
// "deins und meins", "der meine".
bool unfunct_possessives(rvm::Rule& r, const PossessivesUses& u, PtrVar word_start, PtrVar, PtrVar prev2_start,
                         PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.pos)) return false;
  const auto raise = [&] { return mark(r, u, word_start, 1); };
  const uint32_t p1 = w.prev(w0), p2 = w.prev(p1), n1 = w.next(w0);
  // "Das ist meins gewesen"
  if (w.is_any(n1, u.be, u.hav) && w.last(n1)) return raise();
  // "deins und meins": the first of the two is raised as well.
  if (w.is(p1, u.coord) && w.is(p2, u.pos)) {
    mark(r, u, prev2_start, 1);
    return raise();
  }
  if (!w.is_any(n1, u.noun, u.adj) && w.is(p1, u.det) && w.is(p1, u.def)) return raise();
  if (w.last(w0)) {
    // "wie Sie meinen": the form the verb shares keeps its level.
    if (spelled_of(r, w.letters(w0), {{&u.me}, {&u.i, &u.in}, {&u.en}})) return true;
    return raise();
  }
  return true;
}

#define DET_ALLE_WORDS_USES(X)         \
  WORD_CONTEXT_USES(X)                 \
  X(Value, alle, "word.subcat=alle")   \
  X(Value, be, "word.subcat=be")       \
  X(Value, modal, "word.subcat=modal")
RVM_USES(AlleWordsUses, DET_ALLE_WORDS_USES);

// "Sie kommen alle.", "weil es alle sind", "weil es alle sein müssen".
bool handle_alle_words(rvm::Rule& r, const AlleWordsUses& u, PtrVar word_start, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.alle)) return false;
  const uint32_t n1 = w.next(w0), n2 = w.next(n1);
  if (w.last(w0) || (w.is(n1, u.be) && w.is(n2, u.modal) && w.last(n2)) || (w.is(n1, u.be) && w.last(n1)))
    mark(r, u, word_start, 1);
  return true;
}

#define DET_WH_WORDS_USES(X)           \
  WORD_CONTEXT_USES(X)                 \
  X(Value, wh, "word.category=wh")     \
  X(Value, prep, "word.category=prep") \
  X(Value, verb, "word.category=verb") \
  X(Value, aux, "word.category=aux")   \
  X(Text, denn, "wh_words.denn")       \
  X(Text, w_, "wh_words.w")            \
  X(Text, e, "wh_words.e")             \
  X(Text, m, "wh_words.m")             \
  X(Text, n, "wh_words.n")             \
  X(Text, as, "wh_words.as")
RVM_USES(WhWordsUses, DET_WH_WORDS_USES);

// A question word after a preposition or a verb is stressed at the
// phrase's end ("Mit wem?", "Für was denn?", "Kommt wer?"); inside the
// phrase wem, wen and was lean on the preposition ("Mit wem hast du
// gesprochen?"). Any other question word is left to the later rules.
bool unfunct_wh_words(rvm::Rule& r, const WhWordsUses& u, PtrVar word_start, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.wh)) return false;
  const uint32_t p1 = w.prev(w0), n1 = w.next(w0);
  if (w.is_any(p1, u.prep, u.verb, u.aux) && (w.last(w0) || (w.spells(n1, u.denn) && w.last(n1)))) {
    mark(r, u, word_start, 1);
    return true;
  }
  const std::vector<uint32_t> letters = w.letters(w0);
  if (w.is(p1, u.prep) &&
      (spelled_of(r, letters, {{&u.w_}, {&u.e}, {&u.m, &u.n}}) || spelled_of(r, letters, {{&u.w_}, {&u.as}}))) {
    mark(r, u, word_start, 0);
    return true;
  }
  return false;
}

}  // namespace
}  // namespace determiners

RVM_SHARED_AS(unfunct_ein_words, determiners::unfunct_ein_words);
RVM_SHARED_AS(destress_determiners, determiners::destress_determiners);
RVM_SHARED_AS(unfunct_possessives, determiners::unfunct_possessives);
RVM_SHARED_AS(handle_alle_words, determiners::handle_alle_words);
RVM_SHARED_AS(unfunct_wh_words, determiners::unfunct_wh_words);

}  // namespace dede61::stress
