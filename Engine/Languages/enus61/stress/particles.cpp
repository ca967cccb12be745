// Prepositions against particles: a preposition stays unstressed before its
// object, but the same word takes stress as a verb particle or an adverb
// (after certain verbs, at the end of its phrase, after a reflexive). The
// dispatcher settles the general cases and hands the word to the handler
// of its own spelling; the reflexive pronouns, a modal used without its
// verb and the word like are settled here too, as they decide the same
// question of the words next to them.
#include <type_traits>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Languages/enus61/stress/word_look.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// Particle::root reads u.find_root, so every list used with Particle has to start from this one
// and not from STRESS_HANDLER_USES alone.
#define PARTICLE_COMMON(X) \
  STRESS_HANDLER_USES(X)   \
  X(Rule, find_root, "find_root")

// A handler that also reads a word's root span (the word less its
// clitics and one suffix).
template <class U>
struct Particle : Handler<U> {
  // Working pointers shared by the whole handler. Each call of root overwrites both, and some
  // handlers later load word_end with the end of another word, so keep a result as a plain
  // position and not by relying on these.
  rvm::PtrVar root_end, word_end;
  Particle(rvm::Rule& rule, const U& uses) : Handler<U>(rule, uses), root_end(rule.ptr_local()), word_end(rule.ptr_local()) {}
  // Returns the position where the root of x ends, or 0 for an empty span. Handlers that keep the
  // result test it against 0 before a set lookup. Both pointers start at the word's end and
  // find_root moves them from there.
  uint32_t root(const Span& x) {
    if (!x) return 0;
    root_end.set(this->r, x.end);
    word_end.set(this->r, x.end);
    this->r.call(this->u.find_root, root_end, word_end);
    return root_end.get();
  }
  // Looks up the stretch from the word's start to the end of its root, so one entry in the set
  // covers the inflected forms. An empty span is false and does not call find_root.
  bool root_in(const rvm::use::Set& s, const Span& x) { return x && this->k.in_set(s, x.start, root(x)); }
};

// ---------------------------------------------------------------------------
// The reflexive pronouns and a modal before a preposition.

#define REFLEXIVE_USES(X)                      \
  PARTICLE_COMMON(X)                           \
  X(Ptr, anchor, "sentence_anchor")            \
  X(Value, refl, "word.subcat=refl")           \
  X(Value, coord, "word.subcat=coord")         \
  X(Value, verb, "word.category=verb")         \
  X(Value, pro, "word.category=pro")           \
  X(Value, pro2, "word.category=pro2")         \
  X(Value, dem, "word.category=dem")           \
  X(Set, after_any, "reflexive_plain_after")   \
  X(Set, after_verb, "reflexive_plain_verbs")  \
  X(Text, comma, "reflexive.comma")            \
  X(Text, pronoun, "reflexive.pronoun")        \
  X(Text, by, "reflexive.by")                  \
  X(Text, and_, "reflexive.and")               \
  X(Text, or_, "reflexive.or")                 \
  X(Texts, particles, kReflexiveParticles)
// This may stand after the macro that names it, because the macro body is not read until RVM_USES
// expands it. It must stay above that expansion.
constexpr char kReflexiveParticles[] =
    "reflexive.up reflexive.in reflexive.out reflexive.off reflexive.down";
RVM_USES(ReflexiveUses, REFLEXIVE_USES);

// "He hurt himself" takes the stress off the reflexive; "He did it
// himself" and "you and yourself" keep it.
//
// British usage moves no resume mark when it lowers the reflexive (the walk
// visits the word before it next), and lowers it before a listed particle
// wherever the particle stands, in its phrase or opening the next one.
template <Variety kVariety>
bool handle_reflexive_pronouns(rvm::Rule& r, const ReflexiveUses& u, rvm::PtrVar a_start, rvm::PtrVar b_start,
                               rvm::PtrVar b_end, rvm::PtrVar r_start, rvm::PtrVar r_end, rvm::PtrVar c_end) {
  // Known at compile time, so the branch for the other variety is dropped from each version of the
  // rule.
  constexpr bool british = kVariety == Variety::british;
  Particle<ReflexiveUses> h(r, u);
  WordLook& k = h.k;
  const Span refl = k.at(r_start.get(r));
  // The only path that returns false. From here on the rule returns true, also when the reflexive
  // keeps its stress, so a caller has to read the level to learn what was decided.
  if (!k.is(refl, u.refl)) return false;
  // No usable word stands before the reflexive: the position is either the sentence anchor or
  // still zero. There is nothing to judge it by, so its level stays.
  if (b_start.get(r) == u.anchor.get(r) || b_start.get(r) == 0) return true;
  // b is the word before the reflexive. The dispatcher passes its second word to the left here and
  // its first one as the reflexive, since its own current word is the one that follows.
  const Span b = k.at(b_start.get(r));
  const uint32_t b_root = h.root(b);
  // "and, himself", "and I myself": the coordinated reflexive.
  uint32_t at = 0;
  // The search back from the reflexive leaves in at the left edge of the comma or pronoun it
  // found. This case applies only if the reflexive also closes its phrase.
  if ((k.back(refl.start, {&u.comma}, &at) || k.back(refl.start, {&u.pronoun}, &at)) && k.ends_phrase(refl)) {
    const uint32_t boundary = r.context(at, u.word, rvm::Dir::left);
    const Span coord = k.left_of(boundary);
    // The word beyond must be a coordinator, and the stretch between must pass as a boundary with
    // only marks in it. The reflexive then keeps its stress, and the walk goes on to the left of
    // the coordinator.
    if (k.is(coord, u.coord) && r.boundary_over_marks(at, u.inp, u.word, rvm::Dir::left)) {
      u.handled.set(r, coord.start);
      return true;
    }
  }
  // Three ways to lose the stress: any word whose root is in the general list, a verb whose root
  // is in the verb list, or "by" with another word after the reflexive. "By himself" at the end of
  // a phrase therefore does not count as plain.
  const bool plain = (b_root != 0 && k.in_set(u.after_any, b.start, b_root)) ||
                     (k.is(b, u.verb) && b_root != 0 && k.in_set(u.after_verb, b.start, b_root)) ||
                     (k.begins(b, u.by) && k.right_of(refl.end));
  if (plain) {
    h.stress(refl, u.reduced);
    if (!british) u.handled.set(r, b.start);
    return true;
  }
  // After and, or, a pronoun or a demonstrative the reflexive is emphatic or coordinated, as in
  // "he himself". It keeps its level, and the particle tests below are not reached.
  if (k.spells(b, u.and_) || k.spells(b, u.or_) || k.is_any(b, u.pro, u.pro2, u.dem)) return true;
  if constexpr (british) {
    // With the phrase fence lifted, right_of can find a particle that opens the next phrase. The
    // comparison is finished before the fence is put back, and only then is any stress changed.
    r.clear_fence();
    const Span after = k.right_of(refl.end);
    bool listed = false;
    for (const rvm::use::Text& t : u.particles) listed = listed || k.spells(after, t);
    r.fence({u.phrase});
    if (listed) h.stress(refl, u.reduced);
    return true;
  }
  // "pick yourself up": the particle after it closes the phrase.
  const Span next = k.right_of(refl.end);
  // In "pick yourself up", b is "pick" and next is "up", which closes the phrase. "Yourself" is
  // reduced and the walk goes on to the left of "pick". If more words follow "up" in the phrase,
  // the reflexive keeps its level.
  if (next && k.ends_phrase(next))
    for (const rvm::use::Text& t : u.particles)
      if (k.spells(next, t)) {
        h.stress(refl, u.reduced);
        u.handled.set(r, b.start);
        return true;
      }
  (void)a_start;
  (void)b_end;
  (void)r_end;
  (void)c_end;
  return true;
}

#define MODAL_PREP_USES(X)                  \
  PARTICLE_COMMON(X)                        \
  X(Value, modal, "word.subcat=modal")      \
  X(Value, contrac_no, "word.contrac=no")   \
  X(Value, prep, "word.category=prep")
RVM_USES(ModalPrepUses, MODAL_PREP_USES);

// "I will if I can": a modal without its verb keeps its stress.
bool handle_modal_prep(rvm::Rule& r, const ModalPrepUses& u) {
  Particle<ModalPrepUses> h(r, u);
  const Span w = h.w();
  if (!(h.k.is(w, u.modal) && h.k.is(w, u.contrac_no) && h.k.is(h.k.right_of(w.end), u.prep))) return false;
  u.handled.set(r, w.start);
  return h.stress(w, u.stressed);
}

// ---------------------------------------------------------------------------
// The dispatcher.

// Particle context: the word closes its phrase, or a conjunction, an
// adverb other than an -ly one, or like (and for some words so) follows.
template <class U>
bool particle_context(WordLook& k, const U& u, const Span& w, bool with_so) {
  // The so member is read only when with_so is true, but the template names it either way. A uses
  // list must therefore have it even for a handler that passes false, as handle_in does.
  const Span n = k.right_of(w.end);
  return k.ends_phrase(w) || k.is(n, u.conj) || (k.is(n, u.adv) && !k.is(n, u.ly)) || k.is(n, u.lik) ||
         (with_so && k.is(n, u.so));
}
// A noun phrase ends right before the word: a determiner or possessive,
// adjectives, then a noun.
template <class U>
bool noun_phrase_before(WordLook& k, const U& u, const Span& w) {
  // For "put the big book on" it starts at "book", passes "big" and finds "the", so the answer is
  // true and "on" is likely to belong to that noun phrase. For "turn lights on" it meets "turn"
  // after the noun and answers false. Words of undefined category are accepted both as the noun
  // and as adjectives.
  Span x = k.left_of(w.start);
  if (!k.is_any(x, u.noun, u.undef)) return false;
  x = k.left_of(x.start);
  while (k.is_any(x, u.adj, u.undef)) x = k.left_of(x.start);
  return k.is(x, u.det) || k.is(x, u.poss);
}

// The left1, left2 and left3 pointers are here only to be handed to the reflexive rule, and must
// describe the words before the current one. The neighbours used in this rule itself are looked up
// afresh from the current word.
#define PREPS_USES(X)                              \
  PARTICLE_COMMON(X)                               \
  X(Ptr, left1_start, "left1_word_start")          \
  X(Ptr, left1_end, "left1_word_end")              \
  X(Ptr, left2_start, "left2_word_start")          \
  X(Ptr, left2_end, "left2_word_end")              \
  X(Ptr, left3_start, "left3_word_start")          \
  X(Short, low, "stress_low")                      \
  X(Value, prep, "word.category=prep")             \
  X(Value, as, "word.subcat=as")                   \
  X(Value, refl, "word.subcat=refl")               \
  X(Value, conj, "word.category=conj")             \
  X(Value, det, "word.category=det")               \
  X(Value, poss, "word.subcat=poss")               \
  X(Value, pro2, "word.category=pro2")             \
  X(Value, indef, "word.subcat=indef")             \
  X(Value, be, "word.subcat=be")                   \
  X(Value, pro, "word.category=pro")               \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, verb, "word.category=verb")             \
  X(Value, lik, "word.subcat=lik")                 \
  X(Set, over_particle, "over_particle_verbs")     \
  X(Text, over, "preps.over")                      \
  X(Text, after, "preps.after")                    \
  X(Text, before, "preps.before")                  \
  X(Text, took, "preps.took")                      \
  X(Text, look, "preps.look")                      \
  X(Text, s, "preps.s")                            \
  X(Text, ed, "preps.ed")                          \
  X(Text, ing, "preps.ing")                        \
  X(Text, c1, "preps.c1")                          \
  X(Text, c2a, "preps.c2a")                        \
  X(Text, c2b, "preps.c2b")                        \
  X(Text, c3, "preps.c3")                          \
  X(Text, c4, "preps.c4")                          \
  X(Rule, non_reduction, "handle_non_reduction_of_preps") \
  X(Rule, this_and_that, "handle_this_and_that")   \
  X(Rule, reflexives, "handle_reflexive_pronouns") \
  X(Rule, like, "handle_like")                     \
  X(Rule, up_down, "handle_up_and_down")           \
  X(Rule, out, "handle_out")                       \
  X(Rule, prep_prep, "handle_prep_prep")           \
  X(Rule, about, "handle_about")                   \
  X(Rule, on, "handle_on")                         \
  X(Rule, by, "handle_by")                         \
  X(Rule, in, "handle_in")                         \
  X(Rule, with, "handle_with")
RVM_USES(PrepsUses, PREPS_USES);

// Goes from general to particular: first the vowel of a reduced preposition, then this and that,
// then a word after a reflexive, then over, after, before and like, and last the chain of handlers
// for single spellings. The early blocks return as soon as the word is theirs, so a new case must
// be placed with that order in mind.
bool prepositions_vs_particles(rvm::Rule& r, const PrepsUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  Particle<PrepsUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  if (!w) return false;
  // This step does not end the rule. It may raise the preposition from the low level, and the
  // cases below then read and change the new level. Its result is ignored because it is true on
  // every path.
  if ((k.is(w, u.prep) || k.is(w, u.as)) && h.level(w) == u.low.get(r))
    r.call(u.non_reduction, phrase_start, phrase_end, u.cur_start, u.cur_end);
  if (r.call(u.this_and_that)) return true;
  const Span l1 = k.left_of(w.start), r1 = k.right_of(w.end);
  // After a reflexive at the phrase's end: "by himself", "himself in".
  if (k.is(l1, u.refl) && (k.ends_phrase(w) || k.is(r1, u.conj))) {
    // The argument order matters: the second word to the left is what the reflexive is judged by,
    // the first is the reflexive itself, and the current word's end comes last.
    r.call(u.reflexives, u.left3_start, u.left2_start, u.left2_end, u.left1_start, u.left1_end, u.cur_end);
    // The level of the reflexive is read after the call because that is how the called rule
    // reports its decision. In "pick yourself up", "yourself" comes back reduced and "up" is
    // stressed. If the reflexive kept its stress, a stressed particle is brought down instead, so
    // the two do not both stand out.
    if (h.level(l1) < u.unstressed.get(r))
      h.stress(w, u.stressed);
    else if (h.level(w) > u.unstressed.get(r))
      h.stress(w, u.unstressed);
    return true;
  }
  if (k.spells(w, u.over)) {
    // After a verb listed as taking "over" as its particle, the level is left as it is. Otherwise
    // a determiner, pronoun or possessive on the right shows an object, as in "over the hill", and
    // the stress is taken off.
    if (k.in_set(u.over_particle, l1)) return true;
    if (k.is_any(r1, u.det, u.pro2) || k.is(r1, u.poss)) h.stress(w, u.unstressed);
    return true;
  }
  if (k.begins(w, u.after)) {
    // "look after", "took after", "came after him": the verb's particle.
    const uint32_t s = w.start;
    // Pieces are listed from the nearest to the farthest, because the match runs backwards from
    // the start of "after". "Looks" is given as s and then look, "looking" as ing and then look.
    if (k.back_to_word(s, {&u.took}) || k.back_to_word(s, {&u.look}) || k.back_to_word(s, {&u.s, &u.look}) ||
        k.back_to_word(s, {&u.ed, &u.look}) || k.back_to_word(s, {&u.ing, &u.look}))
      return h.stress(w, u.stressed);
    bool come = false;
    // The same backward spelling with one alternating piece: c4 is the last piece of the word and
    // c1 the first, with either c2a or c2b between. The form in ing leaves out c4.
    for (const rvm::use::Text* c2 : {&u.c2a, &u.c2b})
      come = come || k.back_to_word(s, {&u.c4, &u.c3, c2, &u.c1}) || k.back_to_word(s, {&u.s, &u.c4, &u.c3, c2, &u.c1}) ||
             k.back_to_word(s, {&u.ing, &u.c3, c2, &u.c1});
    // An indefinite word on the right, as in "came after a while", makes it a preposition of time,
    // so the particle's stress is not given here.
    if (come && !k.is(r1, u.indef)) return h.stress(w, u.stressed);
    // True where nothing more belongs to the verb: no word follows, the word before x closes its
    // phrase, or x is a conjunction, a preposition or an infinitive marker.
    auto closes = [&](const Span& x) {
      return !x || k.ends_phrase(k.left_of(x.start)) || k.is_any(x, u.conj, u.prep) || k.is(x, u.inf);
    };
    Span after = r1;
    // In "they are after him" the word on the left is "are", the pronoun "him" follows and nothing
    // comes after it, so "after" is stressed. If a noun phrase followed instead, as in "is after
    // the break", neither test would hold.
    if (k.is(l1, u.be)) {
      if (closes(after) || (k.is(after, u.pro) && closes(k.right_of(after.end)))) return h.stress(w, u.stressed);
    }
    // The same test for any verb, but here the pronoun is required: "ran after him" at the end of
    // a clause stresses "after", while "left after lunch" does not.
    if (k.is(l1, u.verb) && k.is(r1, u.pro) && closes(k.right_of(r1.end))) return h.stress(w, u.stressed);
    return true;
  }
  // "Before" keeps whatever level it has by now, which may be the one set by the vowel step at the
  // top.
  if (k.begins(w, u.before)) return true;
  // handle_like may find nothing to change, but its answer is not used: "like" ends here and is
  // not offered to the handlers below.
  if (k.is(w, u.lik)) {
    r.call(u.like, phrase_end);
    return true;
  }
  // The first handler to return true ends the chain; one that finds another spelling returns false
  // and passes the word on. The place of handle_prep_prep matters, as it is not tied to one
  // spelling: up, down and out are offered to their own handlers before it, while about, on, by,
  // in and with come after it.
  return r.call(u.up_down) || r.call(u.out) || r.call(u.prep_prep) || r.call(u.about, phrase_end) ||
         r.call(u.on, phrase_end) || r.call(u.by) || r.call(u.in) || r.call(u.with);
}

// ---------------------------------------------------------------------------
// in, on, about, by.

#define IN_USES(X)                                 \
  PARTICLE_COMMON(X)                               \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, so, "word.subcat=so")                   \
  X(Value, noun, "word.category=noun")             \
  X(Value, adj, "word.category=adj")               \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, verb, "word.category=verb")             \
  X(Value, ing, "word.subcat=ing")                 \
  X(Set, in_verbs, "in_particle_verbs")            \
  X(Set, in_object_verbs, "in_particle_object_verbs") \
  X(Text, in, "in.in")                             \
  X(Text, logged, "in.logged")                     \
  X(Text, after_in, "in.after_in")                 \
  X(Text, let, "in.let")                           \
  X(Text, s, "preps.s")                            \
  X(Text, ting, "in.ting")
RVM_USES(InUses, IN_USES);

// Tries the fixed pairs first, then a verb with or without a pronoun object in a particle context,
// and last an inverted clause. After the spelling test the word counts as handled even if its
// level is not changed.
bool handle_in(rvm::Rule& r, const InUses& u) {
  Particle<InUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  if (!k.spells(w, u.in)) return false;
  const Span l1 = k.left_of(w.start), l2 = k.left_of(l1.start), r1 = k.right_of(w.end);
  // The text is compared from the start of the previous word up to the start of "in", so the gap
  // between the two is part of the stretch. The pair counts only at the end of the phrase or
  // before a conjunction.
  if (l1 && k.spells(l1.start, w.start, {&u.logged}) && (k.ends_phrase(w) || k.is(r1, u.conj)))
    return h.stress(w, u.stressed);
  // A weak word with have before it and a fixed text after "in" that reaches at most to the end of
  // the phrase. The walk then goes on to the left of have, so both words before "in" are passed
  // over.
  if (l1 && h.level(l1) <= u.unstressed.get(r) && k.is(l2, u.hav) && k.begins_to_word(w.end, {&u.after_in}) &&
      (!r1 || k.ends_phrase(r1))) {
    u.handled.set(r, l2.start);
    return h.stress(w, u.stressed);
  }
  if (l1 && particle_context(k, u, w, false)) {
    // The noun and adjective test keeps a word such as "check" in its use as a noun from matching
    // the verb list by spelling.
    if (!k.is_any(l1, u.noun, u.adj) && h.root_in(u.in_verbs, l1)) return h.stress(w, u.stressed);
    // A pronoun object stands between the verb and its particle, as in "bring it in", so the verb
    // is looked for one word further left.
    if (l2 && !k.is_any(l2, u.noun, u.adj) && k.is_any(l1, u.obj, u.subj_obj)) {
      // Let is matched by spelling in three forms, plain, with s and with ting. After an
      // infinitive marker this test fails, and only the verb list can then still raise "in".
      const bool let = (k.spells(l2, {&u.let}) || k.spells(l2, {&u.let, &u.s}) || k.spells(l2, {&u.let, &u.ting})) &&
                       !k.is(k.left_of(l2.start), u.inf);
      if (h.root_in(u.in_object_verbs, l2) || let) {
        // The pronoun is passed over and keeps its level; the verb before it is still visited.
        u.handled.set(r, l1.start);
        return h.stress(w, u.stressed);
      }
    }
    return true;
  }
  // Reached only outside a particle context. "In came the crowd" has "in" at the start of the
  // phrase with a verb right after it, so "in" is an adverb and is stressed. A form in -ing is
  // excluded because it can be the object, as in "in trying". One conjunction may stand before
  // "in".
  const bool opens = k.begins_phrase(w) || (k.is(l1, u.conj) && k.begins_phrase(l1));
  if (opens && k.is(r1, u.verb) && !k.is(r1, u.ing)) return h.stress(w, u.stressed);
  return true;
}

#define ON_USES(X)                                 \
  PARTICLE_COMMON(X)                               \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, so, "word.subcat=so")                   \
  X(Value, noun, "word.category=noun")             \
  X(Value, adj, "word.category=adj")               \
  X(Value, undef, "word.category=undef")           \
  X(Value, det, "word.category=det")               \
  X(Value, poss, "word.subcat=poss")               \
  X(Value, there, "word.category=there")           \
  X(Value, verb, "word.category=verb")             \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, inf, "word.subcat=inf")                 \
  X(Set, on_prepositional, "on_prepositional_verbs") \
  X(Set, on_verbs, "on_particle_verbs")            \
  X(Set, on_object_verbs, "on_particle_object_verbs") \
  X(Text, on, "on.on")                             \
  X(Text, going_on, "on.going_on")                 \
  X(Text, and_so_on, "on.and_so_on")               \
  X(Text, then, "on.then")                         \
  X(Text, till, "on.till")                         \
  X(Text, and_on, "on.and_on")                     \
  X(Text, go, "on.go")                             \
  X(Text, come, "on.come")                         \
  X(Text, then_word, "on.then_word")               \
  X(Text, from_then_on, "on.from_then_on")         \
  X(Text, let, "in.let")                           \
  X(Text, s, "preps.s")                            \
  X(Text, ting, "in.ting")
RVM_USES(OnUses, ON_USES);

// The continuation after the particle ("on and on"): American usage reads
// it inside the phrase, British usage also where it opens the next one.
template <Variety kVariety, class U>
bool continued(rvm::Rule& r, const U& u, WordLook& k, const Span& w) {
  // The American version ends here and stays within the phrase. The other version lifts the fence
  // for a single comparison and has to restore it before returning, so the result is stored first.
  if constexpr (kVariety == Variety::american) return k.begins(w.end, {&u.and_on});
  r.clear_fence();
  const bool holds = k.begins(w.end, {&u.and_on});
  r.fence({u.phrase});
  return holds;
}

// "Turn it on", "going on", "and so on", "from then on".
template <Variety kVariety>
bool handle_on(rvm::Rule& r, const OnUses& u, rvm::PtrVar phrase_end) {
  // Fixed expressions come first, then the particle context, whose tests go from those that leave
  // the level alone to those that raise it. "From then on" is looked for twice, inside a particle
  // context by its previous word and outside it as a whole.
  Particle<OnUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  if (!k.spells(w, u.on)) return false;
  const Span l1 = k.left_of(w.start), l2 = k.left_of(l1.start), r1 = k.right_of(w.end);
  const int16_t zero = u.unstressed.get(r);
  // "Going on" is stressed at the end of the phrase, before "there", or before a weak word that is
  // neither a determiner nor a possessive. In "going on the trip" the determiner shows an object,
  // and the later tests decide.
  if (k.back_to_word(w.end, {&u.going_on}) &&
      (w.end == phrase_end.get(r) || k.is(r1, u.there) ||
       !((r1 && h.level(r1) >= zero) || k.is(r1, u.det) || k.is(r1, u.poss))))
    return h.stress(w, u.stressed);
  uint32_t span_start = 0;
  // The match writes the start of the whole expression into span_start, and the walk goes on from
  // there, so "and" and "so" are not visited again.
  if (particle_context(k, u, w, false) && k.back_to_word(w.end, {&u.and_so_on}, &span_start)) {
    u.handled.set(r, span_start);
    // Before then or till the expression is left with the levels it has. Otherwise "so" is
    // stressed and "on" is unstressed.
    if (k.spells(r1, u.then) || k.spells(r1, u.till)) return true;
    h.stress(l1, u.stressed);
    return h.stress(w, u.unstressed);
  }
  // The check for a noun phrase keeps "on" from being raised after a complete object, as in "put
  // the big book on". Such a case goes directly to the last test of the handler.
  if (particle_context(k, u, w, true) && !noun_phrase_before(k, u, w)) {
    // In "on and on" the first "on" is recognised by the text after it and keeps its level.
    if (continued<kVariety>(r, u, k, w)) return true;
    if (!l1) return true;
    // After a verb that takes "on" as a true preposition the level is left alone even at the end
    // of a phrase. This must come before the tests that give stress, or a short clause with such a
    // verb would be raised by them.
    if (h.root_in(u.on_prepositional, l1)) return true;
    // "The lights went on", "Come on": a verb, its subject, its article.
    bool clause = false;
    // Walks left over a subject and then a determiner, both optional. For "the lights went on" x
    // moves from "went" to "lights" to "the", which begins the phrase, so the clause is complete.
    // For "come on" x stays at "come", which begins the phrase itself.
    if (k.is_any(l1, u.verb, u.undef)) {
      Span x = l1;
      const Span s = k.left_of(x.start);
      if (k.is_any(s, u.noun, u.subj, u.subj_obj)) x = s;
      const Span d = k.left_of(x.start);
      if (k.is(d, u.det)) x = d;
      clause = k.begins_phrase(x);
    }
    const Span next = r1;
    const bool adverb_next = k.is_any(next, u.lik, u.so) || (k.is(next, u.adv) && !k.is(next, u.ly));
    // Any one of three signs is enough: a complete short clause, a verb in the particle list, or a
    // word beginning with go or come before an adverb, like or so. The particle list is searched
    // with the whole word here, whereas the list for verbs with an object uses the root.
    if (clause || k.in_set(u.on_verbs, l1) || ((k.begins(l1, u.go) || k.begins(l1, u.come)) && adverb_next))
      return h.stress(w, u.stressed);
    // In "turn it on", l1 is "it" and l2 is "turn". If the root of "turn" is in the list, "on" is
    // stressed and the walk goes on to the left of "it".
    if (l2 && !k.is_any(l2, u.noun, u.adj) && k.is_any(l1, u.obj, u.subj_obj)) {
      const bool let = (k.spells(l2, {&u.let}) || k.spells(l2, {&u.let, &u.s}) || k.spells(l2, {&u.let, &u.ting})) &&
                       !k.is(k.left_of(l2.start), u.inf);
      if (let || h.root_in(u.on_object_verbs, l2)) {
        u.handled.set(r, l1.start);
        return h.stress(w, u.stressed);
      }
    }
    if (k.spells(l1, u.then_word)) return h.stress(w, u.stressed);
    return true;
  }
  // Covers the expression where no particle context was found, for example when an ordinary noun
  // phrase comes after it.
  if (k.back_to_word(w.end, {&u.from_then_on})) return h.stress(w, u.stressed);
  return true;
}

#define ABOUT_USES(X)                              \
  PARTICLE_COMMON(X)                               \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, so, "word.subcat=so")                   \
  X(Value, noun, "word.category=noun")             \
  X(Value, adj, "word.category=adj")               \
  X(Value, undef, "word.category=undef")           \
  X(Value, det, "word.category=det")               \
  X(Value, poss, "word.subcat=poss")               \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, pro2, "word.category=pro2")             \
  X(Value, does, "word.subcat=does")               \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, negat, "word.contrac=negat")            \
  X(Value, dem, "word.category=dem")               \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Set, on_prepositional, "on_prepositional_verbs") \
  X(Text, about, "about.about")                    \
  X(Text, and_on, "on.and_on")                     \
  X(Text, be, "about.be")                          \
  X(Text, anything_about, "about.anything_about")
RVM_USES(AboutUses, ABOUT_USES);

// "What are you talking about?", "nothing we can do about it".
template <Variety kVariety>
bool handle_about(rvm::Rule& r, const AboutUses& u, rvm::PtrVar phrase_end) {
  // A particle context usually means stress for "about", unlike "in" and "on", which need a listed
  // verb or pattern. The tests inside that block are therefore mostly exceptions.
  Particle<AboutUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  const Span l1 = k.left_of(w.start), l2 = k.left_of(l1.start), l3 = k.left_of(l2.start);
  const uint32_t l1_root = h.root(l1);
  if (!k.spells(w, u.about)) return false;
  const Span r1 = k.right_of(w.end), r2 = k.right_of(r1.end);
  const int16_t zero = u.unstressed.get(r);
  if (particle_context(k, u, w, true) && !noun_phrase_before(k, u, w)) {
    if (continued<kVariety>(r, u, k, w)) return true;
    // After a verb whose root takes a true preposition, "about" keeps its level. The list is the
    // one that handle_on uses as well, so a change to it affects both words.
    if (l1 && l1_root != 0 && k.in_set(u.on_prepositional, l1.start, l1_root)) return true;
    // In "nothing to worry about" the verb has at least the unstressed level and "to" stands
    // before it, so the verb carries the stress and "about" is left. If either condition fails,
    // "about" is stressed.
    if (!(l1 && h.level(l1) >= zero && k.is(l2, u.inf))) return h.stress(w, u.stressed);
    return true;
  }
  // "About" after the text u.be is stressed unless the next word is above the unstressed level; in
  // that case the stress is left to that word.
  if (l1 && k.spells(l1.start, w.start, {&u.be}) && !(r1 && h.level(r1) > zero)) return h.stress(w, u.stressed);
  // Matches "can't do anything about it": a negated modal, an uncontracted do, a pronoun, "about",
  // and then a pronoun or demonstrative. The word after that must not be a noun, because in "about
  // that problem" the demonstrative only introduces the real object.
  if (k.is(l1, u.pro2) && k.is(l2, u.does) && k.is(l2, u.contrac_no) && k.is(l3, u.modal) && k.is(l3, u.negat) &&
      k.is_any(r1, u.dem, u.obj, u.subj_obj) && !k.is_any(r2, u.noun, u.undef) &&
      k.spells(l1.start, w.end, {&u.anything_about})) {
    // The walk goes on to the left of the modal, so the three words before "about" are passed over
    // with their levels unchanged.
    u.handled.set(r, l3.start);
    return h.stress(w, u.stressed);
  }
  (void)phrase_end;
  return true;
}

#define BY_USES(X)                                 \
  PARTICLE_COMMON(X)                               \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Value, worddict, "morph.phonesAssigned=worddict") \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, aux, "word.category=aux")               \
  X(Value, does, "word.subcat=does")               \
  X(Set, by_verbs, "by_particle_verbs")            \
  X(Text, by, "by.by")                             \
  X(Text, near, "by.near")                         \
  X(Text, ing, "preps.ing")                        \
  X(Text, close, "by.close")                       \
  X(Text, close_phones, "by.close_phones")         \
  X(Text, close_morph, "by.close_morph")
RVM_USES(ByUses, BY_USES);
// British usage counts the phones it gives the word before by as the root
// dictionary's.
#define BY_UK_USES(X) \
  BY_USES(X)          \
  X(Value, rootdict, "morph.phonesAssigned=rootdict")
RVM_USES(ByUkUses, BY_UK_USES);
// Selects the uses list at compile time. The British list is the other one plus the rootdict tag,
// so code common to both varieties may read only the members of BY_USES.
template <Variety kVariety>
using ByUsesOf = std::conditional_t<kVariety == Variety::british, ByUkUses, ByUses>;

// "Stop by", "stand by"; "close by" also gives close its adjective's
// pronunciation.
template <Variety kVariety>
bool handle_by(rvm::Rule& r, const ByUsesOf<kVariety>& u) {
  // First decides whether "by" is stressed, by a listed verb or by the near pattern, and then
  // changes the pronunciation of "close", but only if that stress was given.
  Particle<ByUsesOf<kVariety>> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  const Span l1 = k.left_of(w.start), l2 = k.left_of(l1.start);
  const uint32_t l1_root = h.root(l1);
  if (!k.spells(w, u.by)) return false;
  const Span r1 = k.right_of(w.end);
  bool stressed = false;
  // The verb must be in the list by its root, and what follows must not be an object of "by": the
  // end of the phrase, an infinitive, a conjunction, like, a subject pronoun or an adverb not in
  // -ly. "Stand by and wait" fits through the conjunction.
  if (l1 && (k.ends_phrase(w) || k.is_any(r1, u.inf, u.conj, u.lik, u.subj) || (k.is(r1, u.adv) && !k.is(r1, u.ly))) &&
      l1_root != 0 && k.in_set(u.by_verbs, l1.start, l1_root)) {
    stressed = h.stress(w, u.stressed);
  } else if (l1 && (k.ends_phrase(w) || k.is_any(r1, u.conj, u.adv, u.lik, u.obj, u.subj_obj)) &&
             (k.back_to_word(l1.end, {&u.near}) || k.back_to_word(l1.end, {&u.ing, &u.near})) &&
             !(k.is(l2, u.aux) && k.is(l2, u.does))) {
    // The near pattern is tried only after the verb test has failed. It accepts more on the right,
    // including object pronouns and any adverb, but not when the second word to the left is the
    // auxiliary do.
    stressed = h.stress(w, u.stressed);
  }
  // "Close" is spelled the same as a verb and as an adjective but pronounced differently, so its
  // phones are replaced once "by" shows which one it is.
  if (stressed && k.spells(l1, u.close)) {
    h.p.set(r, l1.start);
    h.word_end.set(r, l1.end);
    // The phones go in first, the morph text second, and the mark follows only if both insertions
    // succeeded. A failed insertion therefore never leaves the word marked as having phones from a
    // dictionary.
    if (r.insert(u.close_phones, h.p, h.word_end) && r.insert(u.close_morph, h.p, h.word_end)) {
      // rootdict exists only in the British uses list, so this has to stay an if constexpr: an
      // ordinary if would not compile for the other variety.
      if constexpr (kVariety == Variety::british) r.mark(u.rootdict, h.p, h.word_end);
      else r.mark(u.worddict, h.p, h.word_end);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// up and down, out, with, two prepositions in a row.

#define UP_DOWN_USES(X)                            \
  PARTICLE_COMMON(X)                               \
  X(Value, noun, "word.category=noun")             \
  X(Value, adj, "word.category=adj")               \
  X(Value, noun_adj, "word.category=noun_adj")     \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, det, "word.category=det")               \
  X(Value, poss, "word.subcat=poss")               \
  X(Value, contr, "word.contrac=contr")            \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, be, "word.subcat=be")                   \
  X(Value, not_, "word.category=not")              \
  X(Value, verb, "word.category=verb")             \
  X(Set, along_verbs, "up_down_along_verbs")       \
  X(Set, up_verbs, "up_particle_verbs")            \
  X(Text, up, "up.up")                             \
  X(Text, down, "up.down")                         \
  X(Text, walk, "up.walk")                         \
  X(Text, climb, "up.climb")                       \
  X(Text, drive, "up.drive")                       \
  X(Text, ride, "up.ride")                         \
  X(Text, s, "preps.s")                            \
  X(Text, blank_up, "up.blank_up")                 \
  X(Text, look, "up.look")                         \
  X(Text, u_, "up.u")                              \
  X(Text, to, "up.to")                             \
  X(Text, on, "on.on")                             \
  X(Text, toward, "up.toward")                     \
  X(Text, down_to, "up.down_to")                   \
  X(Text, catch_, "up.catch")                      \
  X(Text, up_to, "up.up_to")                       \
  X(Text, put, "up.put")                           \
  X(Text, come, "on.come")                         \
  X(Text, made_it, "up.made_it")
RVM_USES(UpDownUses, UP_DOWN_USES);

// "Turn it up", "walk up the hill": a verb's particle keeps its stress,
// a preposition before its object loses it.
bool handle_up_and_down(rvm::Rule& r, const UpDownUses& u) {
  // Three groups, in order: verbs of moving along something, "up" before a determiner or
  // possessive, and up or down before to, on or toward. A word that fits none of them keeps the
  // level it came with.
  Particle<UpDownUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  const Span l1 = k.left_of(w.start), l2 = k.left_of(l1.start);
  const uint32_t l1_root = h.root(l1);
  if (!(k.spells(w, u.up) || k.spells(w, u.down))) return false;
  const Span r1 = k.right_of(w.end), r2 = k.right_of(r1.end);
  // Computed once because two later cases use it: a listed verb protects its particle from losing
  // stress, both before an object and before to or on.
  const bool root_particle = l1 && l1_root != 0 && k.in_set(u.up_verbs, l1.start, l1_root);
  if (k.in_set(u.along_verbs, l1)) {
    // True when walk, climb, drive or ride, plain or with s, comes directly before "up", or when
    // the previous word begins with look. "Walk down" does not set it, since the text compared
    // includes "up".
    bool both = false;
    for (const rvm::use::Text* a : {&u.walk, &u.climb, &u.drive, &u.ride})
      both = both || k.begins(l1.start, {a, &u.blank_up}) || k.begins(l1.start, {a, &u.s, &u.blank_up});
    both = both || k.begins(l1, u.look);
    // "A walk up the hill" has "walk" as a noun, so "up" loses its stress; with "walk" as a verb
    // the level is kept. Before a conjunction, like or an adverb, control goes on to the line
    // below, which takes the stress off.
    if (both && !(k.is_any(r1, u.conj, u.lik, u.adv))) {
      if (k.is_any(l1, u.noun, u.adj, u.noun_adj)) h.stress(w, u.unstressed);
      return true;
    }
    return h.stress(w, u.unstressed);
  }
  // "Up the hill" has a determiner on its right and becomes unstressed. In "pick up the phone" the
  // same determiner follows, but if the verb's root is in the particle list "up" keeps its level.
  if (k.begins(w, u.u_) && (k.is(r1, u.det) || k.is(r1, u.poss) || k.is(r1, u.contr)) && !root_particle)
    return h.stress(w, u.unstressed);
  if (k.spells(r1, u.to) || k.spells(r1, u.on) || k.spells(r1, u.toward)) {
    if (k.begins(w.start, {&u.down_to})) return true;
    // Nothing stands before it in the phrase, as in "up to ten people", so no verb can own the
    // particle and the stress comes off.
    if (!l1) return h.stress(w, u.unstressed);
    // After a pronoun, a conjunction, be or not the word is close to a predicate, as in "is up to
    // you", and keeps its level. The word before it is passed over so that it is not changed in
    // turn.
    if (k.is_any(l1, u.subj, u.obj, u.subj_obj, u.conj, u.be, u.not_)) {
      u.handled.set(r, l1.start);
      return true;
    }
    if (k.begins(l1, u.catch_) && k.begins(w.start, {&u.up_to})) return true;
    // "Come up to" and "put up to" keep the level with anything after them. Any other verb needs
    // an object pronoun that closes the phrase: "went up to him" is kept, while "went up to the
    // door" goes on to the tests below.
    if (k.spells(w.start, r1.end, {&u.up_to}) &&
        (k.begins(l1, u.put) || k.begins(l1, u.come) || (k.is(l1, u.verb) && k.is(r2, u.obj) && k.ends_phrase(r2))))
      return true;
    if (l2 && k.spells(l2.start, l1.end, {&u.made_it})) {
      u.handled.set(r, l2.start);
      return true;
    }
    // What is left depends on the verb alone: with a listed root the particle keeps its level,
    // otherwise it is treated as part of a compound preposition and lowered.
    if (!root_particle) return h.stress(w, u.unstressed);
    return true;
  }
  return true;
}

#define OUT_USES(X)                                \
  PARTICLE_COMMON(X)                               \
  X(Value, of, "word.subcat=of")                   \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, refl, "word.subcat=refl")               \
  X(Value, be, "word.subcat=be")                   \
  X(Value, there, "word.category=there")           \
  X(Set, reduced_after, "out_reduced_after")       \
  X(Set, of_verbs, "out_of_verbs")                 \
  X(Text, out, "out.out")
RVM_USES(OutUses, OUT_USES);

// "Get out of here" keeps out's stress; "one out of ten" takes it off.
bool handle_out(rvm::Rule& r, const OutUses& u) {
  // Except after the words in the reduced set, the level changes only before "of". The tests after
  // that are exceptions that keep the stress, and the last line takes it off for everything else.
  Particle<OutUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  if (!k.spells(w, u.out)) return false;
  const Span l1 = k.left_of(w.start), r1 = k.right_of(w.end), r2 = k.right_of(r1.end);
  // Uses the reduced level, not the unstressed one used at the end of this handler, and applies
  // whatever follows "out".
  if (k.in_set(u.reduced_after, l1)) return h.stress(w, u.reduced);
  if (!k.is(r1, u.of)) return true;
  // After an object pronoun, a reflexive or be, as in "talked him out of it" or "is out of milk",
  // "out" belongs to the predicate and keeps its stress.
  if (k.is_any(l1, u.obj, u.subj_obj, u.refl, u.be)) return true;
  if (h.root_in(u.of_verbs, l1)) return true;
  const int16_t zero = u.unstressed.get(r);
  // If the words on both sides are weak and the one after "of" closes the phrase, "out" is the
  // only word left to carry stress, so it keeps what it has.
  if (l1 && h.level(l1) <= zero && r2 && h.level(r2) <= zero && k.ends_phrase(r2)) return true;
  if (k.is(r2, u.there)) return true;
  // "One out of ten" comes here when "one" meets none of the exceptions and "ten" is stressed:
  // "out of" then only links the two numbers.
  return h.stress(w, u.unstressed);
}

#define WITH_USES(X)                               \
  PARTICLE_COMMON(X)                               \
  X(Value, be, "word.subcat=be")                   \
  X(Value, auxil, "word.contrac=auxil")            \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Text, with, "with.with")
RVM_USES(WithUses, WITH_USES);

// "Who are you with?" ... "I am with you": with keeps its stress before a
// phrase-final object after be.
bool handle_with(rvm::Rule& r, const WithUses& u) {
  Particle<WithUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  if (!k.spells(w, u.with)) return false;
  const Span l1 = k.left_of(w.start), r1 = k.right_of(w.end);
  if (k.is(l1, u.be) && !k.is(l1, u.auxil) && k.is_any(r1, u.obj, u.subj_obj) && k.ends_phrase(r1)) {
    u.handled.set(r, l1.start);
    h.stress(w, u.stressed);
  }
  return true;
}

#define PREP_PREP_USES(X)                          \
  PARTICLE_COMMON(X)                               \
  X(Value, prep, "word.category=prep")             \
  X(Value, non, "word.subcat=non")                 \
  X(Text, from, "prep_prep.from")                  \
  X(Text, out, "prep_prep.out")                    \
  X(Text, up, "prep_prep.up")                      \
  X(Text, with, "with.with")                       \
  X(Text, about, "about.about")
RVM_USES(PrepPrepUses, PREP_PREP_USES);

// "over to", "along with": the first of two prepositions keeps the stress
// when the second is reduced.
bool handle_prep_prep(rvm::Rule& r, const PrepPrepUses& u) {
  Particle<PrepPrepUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  const Span r1 = k.right_of(w.end);
  // The second preposition must already be below the unstressed level, so the result depends on
  // levels set before this rule runs. False lets the dispatcher go on to the handlers for single
  // spellings.
  if (!(k.is(w, u.prep) && k.is(w, u.non) && k.is(r1, u.prep) && h.level(r1) < u.unstressed.get(r))) return false;
  // These keep their level as the first of the two words. Returning true also ends the
  // dispatcher's chain, so "with" before a reduced preposition does not reach handle_with.
  for (const rvm::use::Text* t : {&u.from, &u.out, &u.up, &u.with})
    if (k.spells(w, *t)) return true;
  // Here the exception concerns the second word: before "about" the first preposition is not
  // raised.
  if (k.spells(r1, u.about)) return true;
  return h.stress(w, u.stressed);
}


// ---------------------------------------------------------------------------
// like.

#define LIKE_USES(X)                               \
  PARTICLE_COMMON(X)                               \
  X(Value, undef, "word.category=undef")           \
  X(Value, adj, "word.category=adj")               \
  X(Value, adv, "word.category=adv")               \
  X(Value, conj, "word.category=conj")             \
  X(Value, dem, "word.category=dem")               \
  X(Value, det, "word.category=det")               \
  X(Value, not_, "word.category=not")              \
  X(Value, noun, "word.category=noun")             \
  X(Value, prep, "word.category=prep")             \
  X(Value, pro, "word.category=pro")               \
  X(Value, pro2, "word.category=pro2")             \
  X(Value, verb, "word.category=verb")             \
  X(Value, be, "word.subcat=be")                   \
  X(Value, does, "word.subcat=does")               \
  X(Value, foreign, "word.subcat=foreign")         \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, one, "word.subcat=one")                 \
  X(Value, quantif, "word.subcat=quantif")         \
  X(Value, so, "word.subcat=so")                   \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, non, "word.subcat=non")                 \
  X(Value, negat, "word.contrac=negat")            \
  X(Value, auxil, "word.contrac=auxil")            \
  X(Value, sg, "word.number=sg")                   \
  X(Set, short_verbs, "short_verbs")               \
  X(Text, before4, "like.before4")                 \
  X(Text, before2, "like.before2")                 \
  X(Text, after4, "like.after4")                   \
  X(Text, after2, "like.after2")                   \
  X(Rule, copula, "is_copula_verb")                \
  X(Rule, destress_short_verbs, "destress_short_verbs")
RVM_USES(LikeUses, LIKE_USES);

// like as a preposition or conjunction stays unstressed, as a verb it is
// stressed; "Do it like this" and "Is it like that?" stress the word after.
bool handle_like(rvm::Rule& r, const LikeUses& u, rvm::PtrVar phrase_end) {
  // Eight numbered cases tried from the most specific to the most general, and most of them end
  // with a return. Cases 1 and 4 look at what closes the phrase after like, and what passes every
  // case is treated as the verb. A new case must therefore stand before the broader one that would
  // take its words.
  Particle<LikeUses> h(r, u);
  WordLook& k = h.k;
  const Span w = h.w();
  if (!w) return true;
  // m1 to m3 are the words to the left, nearest first, and p1 and p2 the words to the right. Near
  // the edge of a phrase some of them are empty, and the tests below are written with that in
  // mind.
  const Span m1 = k.left_of(w.start), m2 = k.left_of(m1.start), m3 = k.left_of(m2.start);
  const Span p1 = k.right_of(w.end), p2 = k.right_of(p1.end);
  auto clause_verb = [&](const Span& x) { return k.is_any(x, u.verb, u.undef, u.does) || k.spells(x, u.before4); };
  // 1. A clause before like, a fixed word after it.
  if (k.spells(p1, u.after4) && k.ends_phrase(p1)) {
    // head is the verb of the clause before like. It is either the word directly before, or the
    // one before that when a single listed word stands between, as "it" does in "do it like this".
    Span head = {};
    if (clause_verb(m1))
      head = m1;
    else if (k.spells(m1, u.before2) && clause_verb(m2))
      head = m2;
    if (head) {
      // Walks left from the verb over a subject noun or pronoun and its adjectives. front is the
      // leftmost word accepted so far, and x the first one not yet accepted.
      Span x = k.left_of(head.start);
      Span front = head;
      if (k.is_any(x, u.noun, u.subj, u.subj_obj)) {
        front = x;
        x = k.left_of(x.start);
      }
      while (k.is(x, u.adj)) {
        front = x;
        x = k.left_of(x.start);
      }
      bool opens = k.begins_phrase(front) || k.is(x, u.conj);
      // A determiner may still begin the clause, but then it must itself open the phrase or follow
      // a conjunction. One tagged foreign is not accepted.
      if (!opens && k.is(x, u.det) && !k.is(x, u.foreign)) {
        const Span y = k.left_of(x.start);
        opens = k.begins_phrase(x) || k.is(y, u.conj);
      }
      if (opens) {
        h.stress(p1, u.stressed);
        // In "do it like this", m1 is "it", m2 is "do" and m3 is empty, so "this" and "do" are
        // both stressed and the walk goes on to the left of "do". With a noun before it, do is an
        // auxiliary or has a stressed subject, and is marked unstressed.
        if (k.is(m1, u.subj_obj) && k.is(m2, u.does)) {
          u.handled.set(r, m2.start);
          h.stress(m2, k.is(m3, u.noun) ? u.unstressed : u.stressed);
        }
        return true;
      }
    }
  }
  // 2. "Does he like this?"
  if ((k.is(m1, u.pro) || k.is(m1, u.quantif)) && k.is(m2, u.does) && k.is(p1, u.dem) && k.ends_phrase(p1)) {
    // The demonstrative takes the stress and "he" is passed over. "Like" itself is not marked in
    // this case, and "does" is still visited on its own.
    u.handled.set(r, m1.start);
    return h.stress(p1, u.stressed);
  }
  // 3. After be or not.
  if ((k.is(m1, u.be) || k.is(m1, u.not_)) && k.is_any(p1, u.subj, u.obj, u.subj_obj, u.one, u.dem)) {
    // Set before the tests of this case, so be or not is passed over whichever of its three
    // results applies.
    u.handled.set(r, m1.start);
    // "Is not like him" at the end of a phrase, or before an infinitive, stresses "like" and
    // lowers "not". The be must not carry the negation itself, since "not" would then be no part
    // of the same pattern.
    if (k.is(m1, u.not_) && k.is(m2, u.be) && !k.is(m2, u.negat) && (k.ends_phrase(p1) || k.is(p2, u.inf))) {
      h.stress(w, u.stressed);
      return h.stress(m1, u.unstressed);
    }
    // "Not like that", with "not" opening the phrase or following a conjunction, puts the stress
    // on the demonstrative. Other uses after be or not, such as "is like him", lower "like".
    if (k.is(m1, u.not_) && (k.begins_phrase(m1) || k.is(m2, u.conj)) && k.is(p1, u.dem) && k.ends_phrase(p1))
      return h.stress(p1, u.stressed);
    return h.stress(w, u.unstressed);
  }
  // 4. A pronoun, demonstrative or so closing the phrase after like.
  if (k.is_any(m1, u.undef, u.verb, u.pro2, u.adv) && k.ends_phrase(p1) &&
      ((k.is(p1, u.pro) && !k.is(p1, u.auxil)) || k.is_any(p1, u.dem, u.so))) {
    // Moves the resume position only for one fixed word after like together with a short verb
    // before it, so that the verb is not judged again by the walk.
    if (k.spells(p1, u.after2) && k.in_set(u.short_verbs, m1)) u.handled.set(r, m1.start);
    h.p.set(r, m1.start);
    h.word_end.set(r, m1.end);
    bool done = false;
    // With a copula as in "it looks like this", the last word is stressed. After an infinitive
    // marker, as in "to look like this", it is not, unless that word is so.
    if (r.call(u.copula, h.p, h.word_end) && (k.is(p1, u.so) || !k.is(m2, u.inf))) done = h.stress(p1, u.stressed);
    // "Something like that" has no copula, but the pronoun before like is enough: "that" is
    // stressed and "something" is passed over. With a verb that is not a copula nothing is marked,
    // and the case still ends.
    if (!done && k.is_any(m1, u.pro2, u.adv)) {
      u.handled.set(r, m1.start);
      h.stress(p1, u.stressed);
    }
    return true;
  }
  // 5. A copula before like.
  if (m1) {
    // The pointers are loaded again because case 4 may not have run. Before whatever else follows,
    // a copula leaves like as a preposition at its present level.
    h.p.set(r, m1.start);
    h.word_end.set(r, m1.end);
    if (r.call(u.copula, h.p, h.word_end)) return true;
  }
  // 6. "what it is like".
  if (k.is(m1, u.be) && (!p1 || k.ends_phrase(w) || k.is_any(p1, u.conj, u.prep) || k.is(p1, u.inf)))
    return h.stress(w, u.stressed);
  // 7. A preposition after a verb, be, an object or a singular noun.
  if (k.is_any(m1, u.verb, u.be, u.obj, u.quantif) || (k.is(m1, u.noun) && k.is(m1, u.sg)) ||
      (k.is(m1, u.dem) && k.is(m1, u.sg)))
    return true;
  // 8. Otherwise the verb like.
  h.stress(w, u.stressed);
  // Besides the stress, the word gets the verb tag and the non tag, so later rules no longer read
  // it as a preposition. destress_short_verbs is called last, when both marks are in place.
  h.p.set(r, w.start);
  h.word_end.set(r, w.end);
  r.mark(u.verb, h.p, h.word_end);
  r.mark(u.non, h.p, h.word_end);
  r.call(u.destress_short_verbs, phrase_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(handle_like, 16);
// The handlers that are templates on the variety are registered with this macro, the plain ones
// with RVM_SHARED_LOCALS. A handler that gains or loses its variety parameter has to change macro
// as well.
ENUS_SHARED_VARIETIES(handle_reflexive_pronouns, handle_reflexive_pronouns, 16);
RVM_SHARED_LOCALS(handle_modal_prep, 16);
RVM_SHARED_LOCALS(prepositions_vs_particles, 16);
RVM_SHARED_LOCALS(handle_in, 16);
ENUS_SHARED_VARIETIES(handle_on, handle_on, 16);
ENUS_SHARED_VARIETIES(handle_about, handle_about, 16);
ENUS_SHARED_VARIETIES(handle_by, handle_by, 16);
RVM_SHARED_LOCALS(handle_up_and_down, 16);
RVM_SHARED_LOCALS(handle_out, 16);
RVM_SHARED_LOCALS(handle_with, 16);
RVM_SHARED_LOCALS(handle_prep_prep, 16);

}  // namespace enus61
