// Personal pronouns in the phrase, and the preposition + pronoun pairs
// before a verb: a pronoun stays unstressed unless its place makes it the
// word a German reader leans on ("mit ihm" at a phrase end, "von mir aus",
// "sogar er kam", "größer als ich", "ausgerechnet ich"), and of a
// preposition + pronoun pair either the preposition or the pronoun takes
// the accent, by the preposition (set 197 gives it to the pronoun).
#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"

namespace dede61::stress {
namespace pronoun_rules {
namespace {

using word_context::Context;
using rvm::PtrVar;
using rvm::Rule;

#define PRONOUNS_UNFUNCT_USES(X)                   \
  STRESS_PHRASE_CONTEXT_USES(X)                    \
  X(Ptr, sentence_end, "sentence_stop")            \
  X(Text, von, "pronoun.von")                      \
  X(Text, aus, "pronoun.aus")                      \
  X(Text, und, "pronoun.und")                      \
  X(Text, sogar, "pronoun.sogar")                  \
  X(Text, auch, "pronoun.auch")                    \
  X(Text, als, "pronoun.als")                      \
  X(Text, wie, "pronoun.wie")                      \
  X(Text, A, "pronoun.A")                          \
  X(Text, B, "pronoun.B")                          \
  X(Text, C, "pronoun.C")                          \
  X(Text, gewesen, "pronoun.gewesen")              \
  X(Text, ausgerechnet, "pronoun.ausgerechnet")    \
  X(Text, da, "pronoun.da")                        \
  X(Text, sich, "pronoun.sich")                    \
  X(Text, ihm, "pronoun.ihm")                      \
  X(Rule, accented_prep, "is_accented_prep")       \
  X(Rule, prep_pro_verb, "handle_prep_pro_verb")   \
  X(Rule, final_prep_phr, "handle_final_prep_phr")
RVM_USES(PronounUses, PRONOUNS_UNFUNCT_USES);

// is_accented_prep on the preposition and the other word, each given by
// its place from the pronoun; the accent goes to one of them.
void accent_prep_or(Context& w, Rule& r, const PronounUses& u, int prep, int other) {
  w.a.set(r, w.at(prep).start);
  w.b.set(r, w.at(prep).end);
  w.c.set(r, w.at(other).start);
  r.call(u.accented_prep, w.a, w.b, w.c);
}

// Steps 3a to 3d: the pronoun after a preposition; whatever they find,
// the later steps are not for it.
bool after_preposition(Context& w, Rule& r, const PronounUses& u) {
  // "von mir aus".
  if (w.spelled(-1, u.von) && w.spelled(1, u.aus)) return w.mark(0, 1);
  // "mit ihm" closing the phrase, when the word before the preposition
  // lets the pair carry the phrase's end.
  if (w.last(0)) {
    w.a.set(r, w.at(0).start);
    w.b.set(r, w.at(-1).start);
    w.c.set(r, w.at(-1).end);
    w.d.set(r, w.at(-2).start);
    w.e.set(r, w.at(-2).end);
    if (r.call(u.final_prep_phr, w.a, w.b, w.c, w.d, w.e)) {
      accent_prep_or(w, r, u, -1, 0);
      return true;
    }
  }
  // "für ihn (zu) arbeiten" closing the phrase: the pair takes the accent
  // off the verb. The verb after zu is tried first.
  for (const int v : {2, 1}) {
    if (v == 2 && !w.is(1, u.zu)) continue;
    if (!w.is(v, u.verb) || !w.last(v)) continue;
    w.a.set(r, w.at(0).start);
    w.b.set(r, w.at(0).end);
    w.c.set(r, w.at(-1).start);
    w.d.set(r, w.at(v).start);
    w.e.set(r, w.at(v).end);
    if (!r.call(u.prep_pro_verb, w.a, w.b, w.c, w.d, w.e)) continue;
    accent_prep_or(w, r, u, -1, 0);
    return w.mark(v, 0);
  }
  // "unabhängig von mir und von dir": both pronouns.
  if (w.is(-2, u.adj) && w.spelled(1, u.und) && w.is(2, u.prep) && w.is(3, u.pro)) {
    w.mark(3, 1);
    return w.mark(0, 1);
  }
  return true;
}

// The subject or object pronoun after a coordinator and another pronoun of
// its kind: both are stressed, the first one first.
bool pair_after_coord(Context& w, const PronounUses& u, const rvm::use::Value& kind) {
  if (!(w.is(-1, u.coord) && w.is(-2, kind))) return false;
  w.mark(-2, 1);
  return w.mark(0, 1);
}

// The first test that holds decides; every pronoun succeeds.
bool unfunct_pronouns(Rule& r, const PronounUses& u, PtrVar word_start, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar,
                      PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar) {
  Context w(r, u, word_start.get());
  if (!w.is(0, u.pro)) return false;
  // "er oder seine Frau".
  if (w.is(1, u.coord) && w.is(2, u.pos)) return w.mark(0, 1);
  if (w.is(-1, u.prep)) return after_preposition(w, r, u);
  // "Sogar er kam", "Auch sie weiß es".
  if ((w.spelled(-1, u.sogar) || w.spelled(-1, u.auch)) && w.first_after_coord(-1, u.coord) &&
      w.is_any(1, u.verb, u.aux))
    return w.mark(0, 1);
  // "größer als ich" ending the sentence.
  if ((w.spelled(-1, u.als) || w.spelled(-1, u.wie)) && w.is_any(-2, u.noun, u.verb, u.adj, u.adjadv) &&
      w.same_place(w.at(0).end, u.sentence_end.get(r)))
    return w.mark(0, 1);
  // "Bist du es?", "Ist er aus gewesen?".
  if (w.is(-1, u.be) && w.first_after_coord(-1, u.coord) &&
      (w.spelled(1, {&u.A, &u.C}) || w.spelled(1, {&u.B, &u.C})) &&
      (w.last(1) || (w.spelled(2, u.gewesen) && w.last(2))))
    return w.mark(0, 1);
  // "sogar ich", "ausgerechnet ich" closing the phrase.
  if (w.last(0) && w.exists(-1) && (w.is(-1, u.adv) || w.begins(-1, {&u.ausgerechnet}))) return w.mark(0, 1);
  // "Er ist da.", "Er ist da gewesen."
  if (w.first_after_coord(0, u.coord) && w.is(1, u.be) && w.spelled(2, u.da) &&
      (w.last(2) || (w.spelled(3, u.gewesen) && w.last(3))))
    return w.mark(0, 1);
  if (w.is(0, u.subj) && pair_after_coord(w, u, u.subj)) return true;
  if (w.is(0, u.obj)) {
    // The reflexive stays as it is.
    if (w.spelled(0, u.sich)) return true;
    if (pair_after_coord(w, u, u.obj)) return true;
    if (w.is_any(-1, u.adv, u.noun) && w.last(0)) return w.mark(0, 1);
    if (w.first_after_coord(0, u.coord) && w.is_any(1, u.aux, u.verb) && w.is_any(2, u.pro, u.det, u.dem))
      return w.mark(0, 1);
    return true;
  }
  // "Ihm habe ich geholfen", "Ihm habe ich gestern geholfen".
  if (w.first_after_coord(0, u.coord) && w.spelled(0, u.ihm) && w.is_any(1, u.aux, u.verb) && w.is(2, u.subj) &&
      ((w.is(3, u.adv) && w.is_any(4, u.verb, u.aux)) || w.is_any(3, u.verb, u.aux)))
    return w.mark(0, 1);
  return true;
}

#define PRONOUNS_ACCENTED_PREP_USES(X)           \
  STRESS_PHRASE_CONTEXT_USES(X)                  \
  X(Set, pronoun_takes_accent, "stress.set_197")
RVM_USES(AccentedPrepUses, PRONOUNS_ACCENTED_PREP_USES);

// After a preposition of set 197 the word after it takes the accent
// ("mit IHM"); after any other the preposition does ("OHNE mich").
bool is_accented_prep(Rule& r, const AccentedPrepUses& u, PtrVar prep_start, PtrVar prep_end, PtrVar other_start) {
  Context w(r, u, prep_start.get());
  if (w.in_set(u.pronoun_takes_accent, prep_start.get(), prep_end.get())) {
    Context other(r, u, other_start.get());
    return other.mark(0, 1);
  }
  return w.mark(0, 1);
}

#define PRONOUNS_PREP_PRO_VERB_USES(X)             \
  STRESS_PHRASE_CONTEXT_USES(X)                    \
  X(Text, sich, "prep_pro_verb.sich")              \
  X(Set, light_verbs, "stress.set_193")            \
  X(Set, light_verbs_more, "stress.set_194")       \
  X(Rule, verb_inflection, "find_verb_inflection")
RVM_USES(PrepProVerbUses, PRONOUNS_PREP_PRO_VERB_USES);

// Whether preposition + pronoun before a phrase-final verb take the accent
// from it: they do before a light verb ("mit ihm reden" does not, "mit
// ihm machen" does), not before sein after a content word, and never for
// the reflexive.
bool handle_prep_pro_verb(Rule& r, const PrepProVerbUses& u, PtrVar pronoun_start, PtrVar, PtrVar prep_start,
                          PtrVar verb_start, PtrVar verb_end) {
  Context verb(r, u, verb_start.get());
  Context prep(r, u, prep_start.get());
  if (verb.is(0, u.verb) && verb.is(0, u.be) && prep.is_any(-1, u.adv, u.adj, u.adjadv, u.noun)) return false;
  Context pronoun(r, u, pronoun_start.get());
  if (pronoun.spelled(0, u.sich)) return false;
  // The stem ends where the verb's ending begins; left at the verb's end
  // when no ending is found.
  const PtrVar stem_end = r.ptr_local(verb_end.get());
  r.call(u.verb_inflection, verb_end, stem_end);
  return verb.in_set(u.light_verbs, verb_start.get(), stem_end.get()) ||
         verb.in_set(u.light_verbs_more, verb_start.get(), stem_end.get());
}

#define PRONOUNS_PREP_OR_PRO_USES(X)         \
  STRESS_PHRASE_CONTEXT_USES(X)              \
  X(Rule, accented_prep, "is_accented_prep")
RVM_USES(PrepOrProUses, PRONOUNS_PREP_OR_PRO_USES);

// The words from the phrase's start up to the word k places away (the
// word before the preposition) are a noun group: conj? adv? (det|dem)?
// adv? adj? noun, the noun last.
bool noun_group_to(const Context& w, const PrepOrProUses& u, int k) {
  if (!w.before_complete() || !w.is(k, u.noun)) return false;
  int at = -w.before_count();  // the phrase's first word
  if (w.is(at, u.conj)) ++at;
  if (w.is(at, u.adv)) ++at;
  if (w.is_any(at, u.det, u.dem)) ++at;
  if (w.is(at, u.adv)) ++at;
  if (w.is(at, u.adj)) ++at;
  return at == k;
}

// Preposition + pronoun (+ zu) before a form of sein or haben or a modal:
// the pair takes the accent where nothing before it is stressed, or where
// a noun group opens the phrase before it.
bool unfunct_prep_or_pro(Rule& r, const PrepOrProUses& u, PtrVar word_start, PtrVar) {
  Context w(r, u, word_start.get());
  int pro = -1;
  if (w.is(-1, u.zu) && w.is(-2, u.pro) && w.is(-3, u.prep))
    pro = -2;
  else if (!(w.is(-1, u.pro) && w.is(-2, u.prep)))
    return false;
  const int prep = pro - 1, before = prep - 1;
  if (!((w.exists(before) && w.level(before) <= 0) || w.is(before, u.pro2) || noun_group_to(w, u, before)))
    return false;
  w.a.set(r, w.at(prep).start);
  w.b.set(r, w.at(prep).end);
  w.c.set(r, w.at(pro).start);
  r.call(u.accented_prep, w.a, w.b, w.c);
  return true;
}

}  // namespace
}  // namespace pronoun_rules

using pronoun_rules::handle_prep_pro_verb;
using pronoun_rules::is_accented_prep;
using pronoun_rules::unfunct_prep_or_pro;
using pronoun_rules::unfunct_pronouns;

RVM_SHARED_LOCALS(unfunct_pronouns, 12);
RVM_SHARED_LOCALS(is_accented_prep, 12);
RVM_SHARED_LOCALS(handle_prep_pro_verb, 24);
RVM_SHARED_LOCALS(unfunct_prep_or_pro, 12);

}  // namespace dede61::stress
