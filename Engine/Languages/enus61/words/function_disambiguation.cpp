// Function-word disambiguation: the few function words that can also be
// something else (does, must, can, still, while, am, being, get, may,
// might, mine, till as nouns or verbs) are read from the words around
// them, once in each pass; the dispatcher hands each to its handler by
// its letters.
#include <initializer_list>
#include <iterator>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/context_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;
using rvm::use::Value;
using steps::kLeft;
using steps::kRight;
using steps::kStrict;

// The list common to the handlers below: a handler's own list starts with it and may append
// literals, sets and rules. RVM_USES then turns the list into the struct the handler receives as
// u. Handler's methods read stress_level, mark_stress, anchor and the two noun-context rules from
// that struct, so a list built without this one would not compile once those methods are used.
#define FUNCTION_WORD_USES(X)                         \
  CURRENT_WORD_USES(X)                                \
  X(Fence, fence, "inton_phr")                        \
  X(Value, upper, "inp.letcase=upper")                \
  X(Value, lower, "inp.letcase=lower")                \
  X(Value, s_tim, "word.subcat=tim")                  \
  X(Value, c_interj, "word.category=interj")          \
  X(Value, s_lik, "word.subcat=lik")                  \
  X(Field, stress_level, "word.stress_level")         \
  X(Short, stress_3, "stress_high")                   \
  X(Short, stress_0, "unstressed")                    \
  X(Short, stress_neg2, "stress_low")                 \
  X(Ptr, left1_start, "prev_word_start")              \
  X(Ptr, left1_end, "prev_word_end")                  \
  X(Ptr, right1_start, "next_word_start")             \
  X(Ptr, right1_end, "next_word_end")                 \
  X(Ptr, anchor, "null_ptr")                          \
  X(Rule, noun_context, "is_noun_from_context")       \
  X(Rule, noun_adj_context, "is_noun_adj_from_context") \
  X(Rule, mark_stress, "mark_word_stress")

// Adds the marking, stress and evidence steps to CurrentWord, for the uses struct U of one
// handler. The using-declarations are needed because the base depends on U: without them the plain
// names r, u, near and mark would not be looked up there.
template <class U>
struct Handler : CurrentWord<U> {
  using CurrentWord<U>::CurrentWord;
  using CurrentWord<U>::r;
  using CurrentWord<U>::u;
  using CurrentWord<U>::near;
  using CurrentWord<U>::mark;
  // The results of the single marks are dropped and the answer is true, so that a handler can
  // chain a stress step with && or return the call directly.
  bool marks(std::initializer_list<const Value*> values) {
    for (const Value* v : values) mark(*v);
    return true;
  }
  // The level goes through the mark_word_stress rule, which takes a variable, so the value is
  // first put into a local. The answer is the rule's own; compare stress_directly, which writes
  // the field without calling the rule.
  bool stress(const rvm::use::Short& level) {
    const rvm::ShortVar v = r.short_local(level.get(r));
    return r.call(u.mark_stress, u.cur_start, v);
  }
  // The stress level written as a plain mark, past the user's annotation.
  void stress_directly(const rvm::use::Short& level) {
    r.mark(u.stress_level, level.get(r), u.cur_start, u.cur_end);
  }
  // The adjective rule runs only when the noun rule has found nothing.
  bool noun_context() { return r.call(u.noun_context) || r.call(u.noun_adj_context); }
  // The word between the pointers is spelled exactly as the literal.
  template <class P, class Q>
  bool spells(const P& start, const Q& end, const Text& t) {
    // A neighbour pointer equal to the anchor means there is no such word. That is tested first,
    // so no letters are compared from a position that stands for nothing.
    return start.get(r) != u.anchor.get(r) && near.spelled(start, end.get(r), t);
  }
};

// The nine handlers of one shape: the noun reading when the evidence
// holds, else the function word's own.
#define MIGHT_USES(X) FUNCTION_WORD_USES(X)
RVM_USES(MightUses, MIGHT_USES);
// The shape the simple handlers share: evidence first, then category, subcategory and number
// marks, then the stress. With noun context (his might) the word is a stressed singular noun;
// otherwise it is an unstressed modal whose number is left ambiguous.
bool disambiguate_might(Rule& r, const MightUses& u) {
  Handler<MightUses> h(r, u);
  if (h.noun_context()) return h.marks({&u.c_noun, &u.n_sg}) && h.stress(u.stress_3);
  return h.marks({&u.c_aux, &u.s_modal, &u.n_ambig}) && h.stress(u.stress_0);
}

#define TILL_USES(X) FUNCTION_WORD_USES(X)
RVM_USES(TillUses, TILL_USES);
// Noun context gives a stressed singular noun (the till). The preposition gets its category alone;
// no stress is set for it here.
bool disambiguate_till(Rule& r, const TillUses& u) {
  Handler<TillUses> h(r, u);
  if (h.noun_context()) return h.marks({&u.c_noun, &u.n_sg}) && h.stress(u.stress_3);
  return h.mark(u.c_prep);
}

#define STILL_USES(X) FUNCTION_WORD_USES(X)
RVM_USES(StillUses, STILL_USES);
// Both readings carry the high stress, so it is set once before the evidence is asked for, and the
// two returns differ in their marks alone.
bool disambiguate_still(Rule& r, const StillUses& u) {
  Handler<StillUses> h(r, u);
  h.stress(u.stress_3);
  if (h.noun_context()) return h.marks({&u.c_noun, &u.n_sg});
  return h.marks({&u.c_adv, &u.s_tim});
}

#define MUST_USES(X) FUNCTION_WORD_USES(X)
RVM_USES(MustUses, MUST_USES);
// The general noun-context rules are not asked: the one thing that makes a noun is an indefinite
// word directly before (a must). The modal reading leaves the stress as it was.
bool disambiguate_must(Rule& r, const MustUses& u) {
  Handler<MustUses> h(r, u);
  if (h.is(h.prev(), u.s_indef)) return h.marks({&u.c_noun, &u.n_sg}) && h.stress(u.stress_3);
  return h.marks({&u.c_aux, &u.s_modal, &u.n_ambig});
}

#define CAN_USES(X) FUNCTION_WORD_USES(X) X(Text, the, "function_word.the") X(Set, before_noun_can, "before_noun_can")
RVM_USES(CanUses, CAN_USES);
// Four kinds of evidence for the noun, tried until one holds: the two context rules, the word the
// before it, or a previous word from the listed set. The set lookup takes the pointers directly,
// so it needs its own anchor test, which spells() does for itself. The modal gets its low stress
// written straight into the field rather than through the rule.
bool disambiguate_can(Rule& r, const CanUses& u) {
  Handler<CanUses> h(r, u);
  const bool noun = r.call(u.noun_adj_context) || r.call(u.noun_context) ||
                    h.spells(u.left1_start, u.left1_end, u.the) ||
                    (u.left1_start.get(r) != u.anchor.get(r) &&
                     r.in_set(u.before_noun_can, u.inp, u.left1_start, u.left1_end));
  if (noun) return h.mark(u.c_noun) && h.stress(u.stress_3);
  h.marks({&u.c_aux, &u.s_modal});
  h.stress_directly(u.stress_neg2);
  return h.mark(u.n_ambig);
}

#define BEING_USES(X) FUNCTION_WORD_USES(X) X(Text, human, "function_word.human") X(Text, every, "function_word.every")
RVM_USES(BeingUses, BEING_USES);
// The evidence here is a determiner, human or every just before (a being, human being, every
// being), not the general context rules. The token is read rightwards from the previous word's
// start, which is meaningful only after the anchor test before it.
bool disambiguate_being(Rule& r, const BeingUses& u) {
  Handler<BeingUses> h(r, u);
  const bool noun = (u.left1_start.get(r) != u.anchor.get(r) &&
                     h.is(h.near.token(u.left1_start.get(r), kRight), u.c_det)) ||
                    h.spells(u.left1_start, u.left1_end, u.human) || h.spells(u.left1_start, u.left1_end, u.every);
  if (noun) return h.mark(u.c_noun) && h.stress(u.stress_3);
  return h.marks({&u.c_aux, &u.s_be}) && h.stress(u.stress_0);
}

#define GET_USES(X) FUNCTION_WORD_USES(X)
RVM_USES(GetUses, GET_USES);
// As a verb, get is normally unstressed. It takes the high stress when the previous word is at
// once an auxiliary, of the modal or does kind, and negated, so "don't get" can differ from "will
// get".
bool disambiguate_get(Rule& r, const GetUses& u) {
  Handler<GetUses> h(r, u);
  if (h.noun_context()) return h.marks({&u.c_noun, &u.n_sg}) && h.stress(u.stress_3);
  h.marks({&u.c_verb, &u.n_ambig});
  const uint32_t p = h.prev();
  const bool negated = h.is(p, u.c_aux) && r.token_is_any(p, u.s_modal, u.s_does) && h.is(p, u.k_negat);
  return h.stress(negated ? u.stress_3 : u.stress_0);
}

#define AM_USES(X)                          \
  FUNCTION_WORD_USES(X)                     \
  X(Text, uncle, "function_word.uncle")     \
  X(Text, sam, "function_word.aunt")        \
  X(Text, radio, "function_word.radio")
RVM_USES(AmUses, AM_USES);
// AM after a name, in capitals: the radio band or a name's part.
bool disambiguate_am(Rule& r, const AmUses& u) {
  Handler<AmUses> h(r, u);
  const bool left1 = h.spells(u.left1_start, u.left1_end, u.uncle) || h.spells(u.left1_start, u.left1_end, u.sam) ||
                     h.spells(u.left1_start, u.left1_end, u.radio);
  // Three conditions in order: a listed literal before, that word marked as proper, then the case
  // of the letter at the word's start. The scan has to be placed on the current word before r.is()
  // can test the letter there, and it is the first letter alone that is tested.
  const bool noun = left1 && h.is(h.prev(), u.s_proper) && r.scan(u.cur_start, u.inp, kRight) && r.is(u.upper);
  if (noun) return h.mark(u.c_noun) && h.stress(u.stress_3);
  h.marks({&u.c_aux, &u.s_be});
  h.stress_directly(u.stress_neg2);
  return h.mark(u.n_sg);
}

#define DOES_USES(X)                          \
  FUNCTION_WORD_USES(X)                       \
  X(Text, what, "function_word.what")         \
  X(Text, when, "function_word.when")         \
  X(Text, noun_phones, "function_word.does_noun")  \
  X(Stream, phone, "phone")
RVM_USES(DoesUses, DOES_USES);
// does: the verb, or the plural of doe ("how many does").
bool disambiguate_does(Rule& r, const DoesUses& u) {
  Handler<DoesUses> h(r, u);
  // The verb reading writes no stress; the noun reading further down does.
  auto verb = [&] { return h.marks({&u.c_aux, &u.s_does, &u.n_sg}); };
  const uint32_t p = h.prev();
  const PtrVar p_start = h.a;
  const PtrVar p_end = r.ptr_local();
  // Crossing the gap leftwards from the word's start gives the end of the previous word; prev()
  // supplied its start in h.a. Both ends are needed to compare the whole spelling.
  p_end.set(r, h.near.past_gap(u.cur_start.get(r), kLeft));
  if (p != 0 && h.near.spelled(p_start, p_end.get(), u.what)) {
    // After what, one more word back decides: a definite word or a negative quantifier there
    // settles the verb. If neither is found the question stays open and the later tests go on.
    const uint32_t q = h.near.step(h.a, kLeft);
    if (h.is(q, u.s_def) || (h.is(q, u.c_quant) && h.is(q, u.s_neg))) return verb();
  }
  // The step above may have moved h.a a word further left, so prev() brings it back to the
  // previous word before its spelling is tested again.
  h.prev();
  if (p != 0 && h.near.spelled(p_start, p_end.get(), u.when)) return verb();
  // A singular demonstrative (this does, that does) is the subject of the verb if it opens its
  // phrase, or if a conjunction before it does (and that does). The boundary is tested first at
  // the demonstrative, and after the step at the conjunction.
  if (h.is(p, u.c_dem) && h.is(p, u.n_sg)) {
    h.prev();
    if (h.near.boundary(h.a.get())) return verb();
    const uint32_t q = h.near.step(h.a, kLeft);
    if (h.is(q, u.c_conj) && h.near.boundary(h.a.get())) return verb();
  }
  if (h.noun_context()) {
    h.marks({&u.c_noun, &u.n_pl});
    h.stress(u.stress_3);
    // The category dictionary gave the word the verb's phones: the noun's
    // take their place.
    r.erase(u.phone, u.cur_start, u.cur_end);
    // The insertion covers the same range as the erasure before it, so the order matters: erasing
    // second would take the new phones away too.
    r.insert(u.noun_phones, u.cur_start, u.cur_end);
    return true;
  }
  // Without noun context the verb is the default, in whichever pass this runs.
  return verb();
}

#define WHILE_USES(X) FUNCTION_WORD_USES(X) X(Ptr, phrase_end, "phrase_end") X(Text, away, "function_word.away")
RVM_USES(WhileUses, WHILE_USES);
bool disambiguate_while(Rule& r, const WhileUses& u) {
  Handler<WhileUses> h(r, u);
  // The end of the phrase around the word is found afresh here because the noun test below
  // compares the word's own end with it.
  u.phrase_end.set(r, r.context(u.cur_end.get(r), u.phrase));
  const uint32_t p = h.prev(), n = h.next();
  // The verb needs evidence on both sides: a modal, a form of does or the infinitive to before,
  // and away after (to while away the time). This comes first, ahead of the noun tests.
  if (r.token_is_any(p, u.s_modal, u.s_does, u.s_inf) && n != 0 && h.spells(u.right1_start, u.right1_end, u.away)) {
    h.marks({&u.c_verb, &u.n_ambig});
    return h.stress(u.stress_3);
  }
  // A noun before and an -ing form after settle the conjunction (music while working), before the
  // noun context rules get a chance to claim the word.
  if (h.is(p, u.c_noun) && h.is(n, u.s_ing)) return h.marks({&u.c_conj, &u.s_subord});
  // A while that closes its phrase counts as a noun even if the context rules find nothing (wait a
  // while).
  bool noun = h.noun_context() || r.same(u.cur_end, u.phrase_end);
  // With an adjective before, the determiner may stand one word further back (a little while). The
  // step moves h.a to look there, so the next test calls prev() again to return to the word
  // directly before.
  if (!noun && h.is(p, u.c_adj)) noun = h.is(h.near.step(h.a, kLeft), u.c_det);
  noun = noun || h.is(h.prev(), u.c_det);
  if (noun) {
    h.marks({&u.c_noun, &u.n_sg});
    return h.stress(u.stress_3);
  }
  // In the first pass an open case is left without marks, so that a later pass can look again;
  // after that the conjunction is the default.
  if (h.first_pass()) return true;
  return h.marks({&u.c_conj, &u.s_subord});
}

#define MINE_USES(X)                              \
  FUNCTION_WORD_USES(X)                           \
  X(Text, ending, "function_word.mine_ending")    \
  X(Text, shaft, "function_word.shaft")           \
  X(Text, field, "function_word.field")           \
  X(Set, before_noun_mine, "before_noun_mine")
RVM_USES(MineUses, MINE_USES);
// mine: the pronoun, the noun (a gold mine) or the verb (to mine coal).
bool disambiguate_mine(Rule& r, const MineUses& u) {
  Handler<MineUses> h(r, u);
  // The three readings share the high stress, so it is set before they are told apart.
  h.stress(u.stress_3);
  // With no word before it, mine is taken as the possessive pronoun (Mine is here). The return
  // also protects the reads of the previous word that follow.
  if (u.left1_start.get(r) == u.anchor.get(r)) return h.marks({&u.c_pro, &u.s_nomposs});
  const uint32_t left1 = h.near.token(u.left1_start.get(r), kRight);
  // A determiner before makes the noun (the mine), with two exceptions: one marked foreign, and
  // one whose letters end in the literal. That ending is read leftwards from the end of the
  // previous word.
  if (h.is(left1, u.c_det) && !h.is(left1, u.s_foreign) && !(r.scan(u.left1_end, u.inp, kLeft) && r.text(u.ending)))
    return h.marks({&u.c_noun, &u.n_sg});
  if (r.in_set(u.before_noun_mine, u.inp, u.left1_start, u.left1_end)) return h.marks({&u.c_noun, &u.n_sg});
  const uint32_t p = h.prev(), n = h.next();
  // The verb needs the infinitive to or a subject form before and a determiner that is not foreign
  // after: "to mine the coal" passes, while "to mine" with nothing after it does not.
  if (r.token_is_any(p, u.s_inf, u.s_subj) && h.is(n, u.c_det) && !h.is(n, u.s_foreign))
    return h.marks({&u.c_verb, &u.n_ambig});
  // A following shaft or field shows the noun as the first part of a compound (mine shaft), when
  // the words before have not decided.
  if (h.spells(u.right1_start, u.right1_end, u.shaft) || h.spells(u.right1_start, u.right1_end, u.field))
    return h.marks({&u.c_noun, &u.n_sg});
  // Still undecided: the first pass leaves the word unmarked, later passes settle for the pronoun.
  if (h.first_pass()) return true;
  return h.marks({&u.c_pro, &u.s_nomposs});
}

#define MAY_USES(X)                               \
  FUNCTION_WORD_USES(X)                           \
  X(Value, question, "inton_phr.type=?")          \
  X(Value, question2, "inton_phr.type=??")        \
  X(Set, ordinals, "ordinal_numbers")             \
  X(Text, year, "function_word.year")             \
  X(Text, flower, "function_word.flo")            \
  X(Rule, proper_name, "is_proper_name")
RVM_USES(MayUses, MAY_USES);
// May: the month or a name, or the modal.
bool disambiguate_may(Rule& r, const MayUses& u) {
  Handler<MayUses> h(r, u);
  auto noun = [&] {
    h.stress(u.stress_3);
    return h.marks({&u.c_noun, &u.s_proper, &u.n_sg});
  };
  auto modal = [&] { return h.marks({&u.c_aux, &u.s_modal, &u.n_ambig}); };
  // The month or name must be written with a capital followed by a small letter. The scan starts
  // at the word, tests the first letter, moves over it and tests the second: "May" goes on to the
  // tests below, while "may" and "MAY" are modal at once.
  if (!(r.scan(u.cur_start, u.inp, kRight) && r.is(u.upper) && r.over_token() && r.is(u.lower))) return modal();
  if (r.call(u.proper_name, u.cur_start)) return noun();
  const uint32_t phrase = r.next_token(r.context(u.cur_start.get(r), u.phrase, rvm::Dir::left), u.phrase);
  if (r.token_is_any(phrase, u.question, u.question2)) return modal();
  {
    // A number or an ordinal after it shows the month (May 5, May the 5th). n_start and h.b
    // enclose the word being examined; the set lookup needs both.
    uint32_t n = h.next(kStrict);
    const PtrVar n_start = r.ptr_local();
    n_start.set(r, h.near.past_gap(u.cur_end.get(r), kRight));
    if (h.is(n, u.s_def)) {
      // The definite word is skipped. The start of the following word must be taken from h.b
      // before the step moves h.b to that word's end; in the other order the start would lie one
      // word too far on.
      n_start.set(r, h.near.past_gap(h.b.get(), kRight));
      n = h.near.step(h.b, kRight, kStrict);
    }
    if (h.is(n, u.s_num) || (n != 0 && r.in_set(u.ordinals, u.inp, n_start, h.b))) return noun();
  }
  {
    // next() is called again because the step over the definite word may have moved h.b. A
    // demonstrative or an adjective followed by year (May this year, May next year) means the
    // month.
    const uint32_t n = h.next(kStrict);
    if (r.token_is_any(n, u.c_dem, u.c_adj)) {
      const PtrVar m_start = r.ptr_local();
      m_start.set(r, h.near.past_gap(h.b.get(), kRight));
      const uint32_t m = h.near.step(h.b, kRight, kStrict);
      if (m != 0 && h.near.spelled(m_start, h.b.get(), u.year)) return noun();
    }
  }
  if (h.next(kStrict) != 0) {
    // Here h.a serves as the start of the following letters. The literal is tested as a beginning:
    // nothing asks that the next word stop after it.
    h.a.set(r, h.near.past_gap(u.cur_end.get(r), kRight));
    if (r.scan(h.a, u.inp, kRight) && r.text(u.flower)) return noun();
  }
  // Words that usually follow the modal: a determiner, a subject (May we go), a possessive and the
  // like. The list shares demonstratives and adjectives with the year test above, so it must come
  // after it; otherwise "May this year" would be modal.
  if (r.token_is_any(h.next(kStrict), u.c_det, u.s_subj, u.s_subj_obj, u.c_dem, u.s_poss, u.c_adj, u.c_noun, u.s_nomposs,
                     u.c_pro2, u.c_there))
    return modal();
  // The first pass leaves the rest open. Later passes choose the noun, since the capital has
  // already been established at the top.
  if (h.first_pass()) return true;
  return noun();
}

// ---------------------------------------------------------------------------
// that, like and will.

#define THAT_USES(X)                                 \
  FUNCTION_WORD_USES(X)                              \
  X(Text, much, "function_word.much")                \
  X(Rule, clause_indicator, "is_clause_indicator")
RVM_USES(ThatUses, THAT_USES);

// that: the complementizer or the demonstrative.
bool disambiguate_that(Rule& r, const ThatUses& u) {
  Handler<ThatUses> h(r, u);
  // The complementizer is given low stress directly in the field. The demonstrative below gets its
  // marks and no stress, apart from the one case that adds it itself.
  auto comp = [&] {
    h.mark(u.c_comp);
    h.stress_directly(u.stress_neg2);
    return true;
  };
  auto dem = [&] { return h.marks({&u.c_dem, &u.n_sg}); };
  // Over adverbs from at in the direction (strict): the first other word.
  auto past_adverbs = [&](const PtrVar& at, rvm::Dir d) -> uint32_t {
    // The walk moves the pointer it is given, so callers set that pointer to their starting point
    // first. It is bounded: after kScanSteps adverbs in a row the answer is 0, no word.
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      const uint32_t t = h.near.step(at, d, kStrict);
      if (!h.is(t, u.c_adv)) return t;
    }
    return 0;
  };
  // Over adjectives from at rightwards: a plural noun.
  auto plural_noun_after = [&](const PtrVar& at, bool or_number) {
    // Adjectives and noun-adjectives are passed over, and the first other word decides. It must be
    // a noun with the plural s at its end; with or_number a noun merely marked plural will do as
    // well. The pointer ends up at that word.
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      const uint32_t t = h.near.step(at, kRight, kStrict);
      if (r.token_is_any(t, u.c_adj, u.c_noun_adj)) continue;
      return h.is(t, u.c_noun) && (h.near.s_morph(at.get(), u.m_s) || (or_number && h.is(t, u.n_pl)));
    }
    return false;
  };
  const uint32_t p = h.prev(kStrict), n = h.next(kStrict);
  // In the first pass alone: a preposition before that, itself at a phrase boundary or after a
  // conjunction or a form of be (and for that), makes a stressed demonstrative. The stress is
  // written directly, after the marks.
  if (h.first_pass() && h.is(p, u.c_prep)) {
    const uint32_t q = h.near.step(h.a, kLeft);
    if (h.near.boundary(h.a.get()) || h.is(q, u.c_conj) || h.is(q, u.s_be)) {
      dem();
      h.stress_directly(u.stress_3);
      return true;
    }
  }
  // What follows can open a clause: a determiner, a pronoun, another demonstrative, not, or a
  // plural noun (that the man, that he, that cats). This settles the complementizer without
  // looking to the left.
  if (r.token_is_any(n, u.c_det, u.c_pro, u.c_dem, u.c_pro2, u.c_not, u.s_that) ||
      (h.is(n, u.c_noun) && h.is(n, u.n_pl)))
    return comp();
  // There counts only with an auxiliary or a verb after it, as in "that there is".
  if (h.is(n, u.c_there) && r.token_is_any(h.near.step(h.b, kRight, kStrict), u.c_aux, u.c_verb)) return comp();
  if (u.right1_start.get(r) != u.anchor.get(r) && r.call(u.clause_indicator, u.right1_start, u.right1_end))
    return comp();
  {
    const uint32_t q = h.prev(kStrict);
    // The helper starts from the pointer it is given, and h.b may stand further right after the
    // tests above, so it goes back to the end of that. The pattern is a relative clause: a noun or
    // adjective, that, perhaps adverbs, then a verb (the house that really was).
    h.b.set(r, u.cur_end.get(r));
    if (r.token_is_any(q, u.c_adj, u.c_noun, u.c_noun_adj) && r.token_is_any(past_adverbs(h.b, kRight), u.c_aux, u.c_verb))
      return comp();
  }
  h.a.set(r, u.cur_start.get(r));
  // Adverbs between the verb and that do not hide the verb (said again that). h.a has to be set to
  // the word's start first, since earlier steps moved it.
  const bool after_verb = h.is(past_adverbs(h.a, kLeft), u.c_verb);
  if (after_verb) {
    const uint32_t m = h.next(kStrict);
    const PtrVar m_start = r.ptr_local();
    m_start.set(r, h.near.past_gap(u.cur_end.get(r), kRight));
    // "That much" after a verb is the demonstrative if the phrase ends there or a noun, an
    // adjective or an unclassified word follows (eat that much). It must be tested before the
    // general case below, where a quantifier after that means the complementizer.
    if (h.is(m, u.c_quant) && h.near.spelled(m_start, h.b.get(), u.much)) {
      const uint32_t after = h.near.step(h.b, kRight, kStrict);
      if (h.near.boundary(h.b.get()) || r.token_is_any(after, u.c_noun, u.c_adj, u.c_undef, u.c_noun_adj)) return dem();
    }
    const uint32_t m2 = h.next(kStrict);
    // After a verb, a proper name, a quantifier, or a plural or -ing verb form opens the clause
    // (think that John, say that many).
    if (r.token_is_any(m2, u.s_proper, u.c_quant) || (h.is(m2, u.c_verb) && (h.is(m2, u.n_pl) || h.is(m2, u.s_ing))))
      return comp();
    h.b.set(r, u.cur_end.get(r));
    // False asks for the plural s itself: a noun merely marked plural is not enough here, unlike
    // in the test after a noun or pronoun below.
    if (plural_noun_after(h.b, false)) return comp();
  }
  if (r.token_is_any(h.prev(kStrict), u.c_noun, u.c_pro)) {
    h.b.set(r, u.cur_end.get(r));
    if (plural_noun_after(h.b, true)) return comp();
  }
  // Nothing has decided: the first pass leaves the word open, later passes make it a
  // demonstrative.
  if (h.first_pass()) return true;
  return dem();
}

#define LIKE_USES(X)                           \
  FUNCTION_WORD_USES(X)                        \
  X(Ptr, handled_start, "handled_word_start")  \
  X(Text, hyphen, "function_word.hyphen")      \
  X(Text, it, "function_word.it")              \
  X(Text, like, "function_word.like")          \
  X(Text, a_t, "function_word.like_t")         \
  X(Text, b_w, "function_word.like_w")         \
  X(Text, c_th, "function_word.like_th")       \
  X(Text, d_hat, "function_word.like_hat")     \
  X(Text, was, "function_word.was")
RVM_USES(LikeUses, LIKE_USES);

// like: the verb, the preposition, a noun (the like) or an adjective.
bool disambiguate_like(Rule& r, const LikeUses& u) {
  Handler<LikeUses> h(r, u);
  auto verb = [&] {
    h.marks({&u.c_verb, &u.n_ambig});
    return h.stress(u.stress_3);
  };
  // A hyphen directly before, looked for without the fence, makes an unstressed adjective of it
  // (child-like). Since this returns at once, none of the tests on neighbouring words apply to
  // such a compound.
  if (r.scan(u.cur_start, u.inp, kLeft, rvm::unfenced) && r.text(u.hyphen)) return h.mark(u.c_adj) && h.stress(u.stress_0);
  const uint32_t p = h.prev();
  if (h.is(p, u.s_def)) return h.marks({&u.c_noun, &u.n_sg}) && h.stress(u.stress_3);
  // A modal or a form of does shows the verb, directly before or with one adverb between (would
  // like, would really like). The step back is taken only when there is an adverb to cross.
  if (r.token_is_any(p, u.s_modal, u.s_does) ||
      (h.is(p, u.c_adv) && r.token_is_any(h.near.step(h.a, kLeft), u.s_modal, u.s_does)))
    return verb();
  const uint32_t n = h.next(kStrict);
  // Followed by the infinitive to or a reflexive, like is a verb (like to swim).
  if (r.token_is_any(n, u.s_inf, u.s_refl)) return verb();
  const PtrVar n_start = r.ptr_local();
  n_start.set(r, h.near.past_gap(u.cur_end.get(r), kRight));
  if (n != 0 && h.near.spelled(n_start, h.b.get(), u.it)) {
    const uint32_t m = h.near.step(h.b, kRight, kStrict);
    if ((h.near.boundary(h.b.get()) || r.token_is_any(m, u.s_inf, u.c_dem, u.c_conj)) && !h.is(h.prev(), u.c_verb))
      return verb();
  }
  // To before like is not enough by itself. The verb also needs a phrase end or a fitting word
  // after it: an object form, a conjunction, a preposition, a wh-word, an -ing form and so on (to
  // like him). A demonstrative counts unless it is that.
  if (h.is(h.prev(), u.s_inf)) {
    const uint32_t m = h.next(kStrict);
    const bool after = h.near.boundary(u.cur_end.get(r)) ||
                       r.token_is_any(m, u.s_inf, u.s_obj, u.c_conj, u.c_prep) ||
                       (h.is(m, u.c_dem) && !h.is(m, u.s_that)) || r.token_is_any(m, u.c_wh, u.s_ing);
    const bool spelled = r.scan(u.cur_end, u.inp, kRight) && (r.text(u.a_t) || r.text(u.b_w) || r.text(u.c_th)) && r.text(u.d_hat);
    if (after || spelled) return verb();
  }
  if (h.is(h.prev(), u.s_subj)) {
    // The start of the subject before like is recorded in the shared pointer. h.a stands there
    // because of the prev() in the condition, so the value must be taken before something else
    // moves h.a.
    u.handled_start.set(r, h.a.get());
    return verb();
  }
  // After was, the word is made unstressed and no category is written here.
  if (h.spells(u.left1_start, u.left1_end, u.was)) {
    h.stress(u.stress_0);
    return true;
  }
  if (n != 0 && h.near.spelled(n_start, h.b.get(), u.it)) {
    const PtrVar m_start = r.ptr_local();
    m_start.set(r, h.near.past_gap(h.b.get(), kRight));
    const uint32_t m = h.near.step(h.b, kRight, kStrict);
    if (m != 0 && h.near.spelled(m_start, h.b.get(), u.like)) {
      r.mark(u.c_prep, m_start, h.b);
      r.mark(u.s_lik, m_start, h.b);
      return verb();
    }
  }
  // The preposition is the default of the last pass alone; each earlier pass leaves an undecided
  // like unmarked.
  if (h.last_pass()) return h.marks({&u.c_prep, &u.s_lik});
  return true;
}

// Names of literals that make a noun of the will after them (free will, his will), separated by
// spaces. The pieces are joined by the compiler, so the space at the end of a line matters:
// without it the last name there would run into the first of the next.
constexpr char kWillNouns[] =
    "function_word.free function_word.their function_word.his function_word.my function_word.your "
    "function_word.good";

#define WILL_USES(X)                                \
  FUNCTION_WORD_USES(X)                             \
  X(Texts, nouns, kWillNouns)                       \
  X(Text, sheer, "function_word.sheer")             \
  X(Set, ordinals, "ordinal_numbers")               \
  X(Set, will_quantities, "will_quantities")        \
  X(Rule, proper_name, "is_proper_name")
RVM_USES(WillUses, WILL_USES);

// will: the modal, or the noun (free will, his will).
bool disambiguate_will(Rule& r, const WillUses& u) {
  Handler<WillUses> h(r, u);
  auto noun = [&] {
    h.marks({&u.c_noun, &u.n_sg});
    return h.stress(u.stress_3);
  };
  auto modal = [&] {
    h.marks({&u.c_aux, &u.s_modal});
    h.stress_directly(u.stress_neg2);
    return h.mark(u.n_ambig);
  };
  // The word before the previous one.
  const PtrVar l2_start = r.ptr_local(), l2_end = r.ptr_local();
  // Both ends start at the anchor, which stands for no word, as with the shared neighbour
  // pointers.
  l2_start.set(r, u.anchor.get(r));
  l2_end.set(r, u.anchor.get(r));
  if (h.prev() != 0) {
    // The end is taken from the previous word's start before the step moves h.a. If the step then
    // finds no word, the end goes back to the anchor, so that the two pointers agree.
    l2_end.set(r, h.near.past_gap(h.a.get(), kLeft));
    if (h.near.step(h.a, kLeft) != 0) l2_start.set(r, h.a.get());
    else l2_end.set(r, u.anchor.get(r));
  }
  // With no word before it, will opens a question or a command and is the modal (Will you go?).
  // From here on the previous word is known to exist.
  if (u.left1_start.get(r) == u.anchor.get(r)) return modal();
  {
    const uint32_t n = h.next(kStrict);
    // Not, a verb or an auxiliary after it gives the modal (will not, will go), unless that word
    // is marked singular.
    if (r.token_is_any(n, u.c_not, u.c_verb, u.c_aux) && !h.is(n, u.n_sg)) return modal();
  }
  {
    const uint32_t p = h.prev(kStrict);
    // In "that will", that is taken as a subject if a conjunction, a complementizer or a wh-word
    // stands before it, or a phrase boundary is found there. This must come before the noun
    // context rules, which are asked next.
    if (h.is(p, u.s_that)) {
      const uint32_t q = h.near.step(h.a, kLeft);
      if (r.token_is_any(q, u.c_conj, u.c_comp, u.c_wh) || h.near.boundary(h.a.get())) return modal();
    }
  }
  if (h.noun_context()) return noun();
  // A that after the noun starts its clause (the will that he left), unless a conjunction or
  // wh-word stands before will.
  if (h.is(h.next(), u.s_that) && !r.token_is_any(h.prev(), u.c_conj, u.c_wh)) return noun();
  const uint32_t left1 = h.near.token(u.left1_start.get(r), kRight);
  // A second auxiliary cannot follow to or a negated modal, so will is not the modal after them.
  // Both cases are sent to the noun marks.
  if (h.is(left1, u.s_inf) || (h.is(left1, u.k_negat) && r.token_is_any(left1, u.s_modal, u.s_does))) return noun();
  for (const Text& t : u.nouns)
    if (h.spells(u.left1_start, u.left1_end, t)) return noun();
  if (r.call(u.proper_name, u.cur_start)) {
    // A name keeps the noun marks and its stress and is marked proper in addition.
    h.mark(u.s_proper);
    return noun();
  }
  // An indefinite word, an adjective, and will at the end of its phrase: "a strong will".
  if (h.is(h.prev(), u.c_adj) && h.is(h.near.step(h.a, kLeft), u.s_indef) && h.near.boundary(u.cur_end.get(r)))
    return noun();
  // The patterns below need a second word to the left. Without one the first pass leaves the word
  // open, and later passes take the modal.
  if (l2_start.get() == u.anchor.get(r)) return h.first_pass() ? true : modal();
  const uint32_t left2 = h.near.token(l2_start.get(), kRight);
  // A determiner marked foreign does not count; a possessive does, whatever its category.
  auto determiner = [&](uint32_t t) { return (h.is(t, u.c_det) && !h.is(t, u.s_foreign)) || h.is(t, u.s_poss); };
  if (determiner(left2) && (r.in_set(u.ordinals, u.inp, u.left1_start, u.left1_end) ||
                            h.spells(u.left1_start, u.left1_end, u.sheer)))
    return noun();
  // The number pattern: a determiner, then numbers or quantities.
  const bool w1_number = h.is(left1, u.s_num) || r.in_set(u.will_quantities, u.inp, u.left1_start, u.left1_end);
  // From the second word to the left, two more steps give w3 and the word before it. The positions
  // of w3 are kept because the set lookup needs its two ends after h.a has moved on.
  h.a.set(r, l2_start.get());
  const PtrVar w3_start = r.ptr_local();
  w3_start.set(r, r.context(h.a.get(), u.word));
  const uint32_t w3 = h.near.step(h.a, kLeft);
  const PtrVar w3_end = r.ptr_local();
  w3_end.set(r, h.near.past_gap(l2_start.get(), kLeft));
  w3_start.set(r, h.a.get());
  const uint32_t before_w3 = w3 != 0 ? h.near.step(h.a, kLeft) : 0;
  bool placed = false, with_w3 = false;
  // Two layouts are accepted, the longer one first: determiner, w3, left2, left1, will; or w3 as
  // the determiner, then left2, left1, will. In "the five hundred will", w3 is the, left2 five and
  // left1 hundred, which is the shorter layout.
  if (w3 != 0 && determiner(before_w3) && w1_number) {
    placed = true;
    with_w3 = true;
  } else if (determiner(w3) && w1_number) {
    placed = true;
  }
  if (placed) {
    // In the shorter layout w3 is the determiner, so nothing is asked of it and both flags are
    // true. In the longer one w3 must be of the same kind as left2: both numbers or both
    // quantities.
    const bool w3_num = !with_w3 || h.is(w3, u.s_num);
    const bool w3_qty = !with_w3 || r.in_set(u.will_quantities, u.inp, w3_start, w3_end);
    if (h.is(left2, u.s_num) && w3_num) return noun();
    if (r.in_set(u.will_quantities, u.inp, l2_start, l2_end) && w3_qty) return noun();
    // A determiner with a number that does not complete the pattern is left open in the first pass
    // and is the modal afterwards.
    return h.first_pass() ? true : modal();
  }
  return modal();
}

// ---------------------------------------------------------------------------
// The word one.

#define ONE_USES(X)                                 \
  FUNCTION_WORD_USES(X)                             \
  X(Ptr, left2_start, "left2_word_start")           \
  X(Ptr, left2_end, "left2_word_end")               \
  X(Ptr, right2_end, "right2_word_end")             \
  X(Ptr, major_start, "phrase_start")               \
  X(Ptr, major_end, "phrase_end")

// Whether the word (from its start to its end) ends in the literal, read
// leftwards (given back to front).
template <class H, class P>
bool ends_in(H& h, Rule& r, const P& end, const Text& t) {
  (void)h;
  // The test covers the ending alone; what stands before the literal is not looked at.
  return r.scan(end, h.u.inp, kLeft) && r.text(t);
}

#define NO_ONE_USES(X)                               \
  ONE_USES(X)                                        \
  X(Text, no, "one.no")                              \
  X(Text, ones, "one.ones")                          \
  X(Text, ones_clitic, "one.one_s_back")             \
  X(Set, after_no_one, "after_no_one")
RVM_USES(NoOneUses, NO_ONE_USES);

// one after no: the pronoun (no one), a number (no ones), an adjective
// (no one way).
bool no_one_cases(Rule& r, const NoOneUses& u, PtrVar left1_start, PtrVar word_start, PtrVar right1_start,
                  rvm::ShortVar level) {
  Handler<NoOneUses> h(r, u);
  // False means the word is not after no, and disambiguate_one goes on to the next case. On
  // success the stress is handed back in level; it is the caller that applies it.
  if (!h.spells(left1_start, u.left1_end, u.no)) return false;
  if (r.scan(word_start, u.inp, kRight) && r.text(u.ones)) {
    level.set(r, u.stress_3.get(r));
    return h.marks({&u.c_noun, &u.s_num});
  }
  // A following word from the set makes one an adjective (no one way). The anchor test comes first
  // because the lookup needs a real word.
  if (right1_start.get() != u.anchor.get(r) && r.in_set(u.after_no_one, u.inp, right1_start, u.right1_end)) {
    level.set(r, u.stress_3.get(r));
    return h.mark(u.c_adj);
  }
  h.marks({&u.c_pro2, &u.s_quantif});
  if (ends_in(h, r, u.cur_end, u.ones_clitic)) h.mark(u.s_be_poss_nom);
  // The pronoun is unstressed if no word follows; otherwise level is handed back as -1.
  level.set(r, u.right1_end.get(r) == u.anchor.get(r) ? u.stress_0.get(r) : static_cast<int16_t>(-1));
  return true;
}

constexpr char kOnesAfter[] = "one.little one.chosen one.good one.only";

#define ALL_ONES_USES(X)                             \
  ONE_USES(X)                                        \
  X(Texts, after, kOnesAfter)                        \
  X(Text, the_other, "one.the_other_back")           \
  X(Text, last, "one.last")                          \
  X(Text, who, "one.who")                            \
  X(Text, m, "one.m")                                \
  X(Text, which, "one.which")                        \
  X(Text, that, "one.that")                          \
  X(Text, ones_clitic_e, "one.one_s")                \
  X(Text, s_f, "one.s")                              \
  X(Rule, isit_number, "isit_number")
RVM_USES(AllOnesUses, ALL_ONES_USES);

// one after a quantifier, a number, the listed words or an adjective after
// the: a number, a noun, or one's.
bool handle_all_ones(Rule& r, const AllOnesUses& u, PtrVar left1_start, PtrVar word_start, PtrVar,
                     rvm::ShortVar level) {
  Handler<AllOnesUses> h(r, u);
  // Everything below looks at the word before, so without one this rule does not apply and level
  // stays untouched.
  if (left1_start.get() == u.anchor.get(r)) return false;
  // High stress is the value for the evidence below, except for the adjective case, which replaces
  // it.
  int16_t value = u.stress_3.get(r);
  const uint32_t left1 = h.near.token(left1_start.get(), kRight);
  bool holds = false;
  for (const Text& t : u.after) holds = holds || h.spells(left1_start, u.left1_end, t);
  holds = holds || h.is(left1, u.c_quant);
  if (!holds) {
    // "the other" ending at left1's end, from a word boundary.
    const PtrVar at = r.ptr_local();
    // The literal covers two words, so it is read leftwards from the end of the previous one. The
    // position reached must lie on the word stream, so that the match starts at a word and not
    // inside a longer one.
    holds = r.scan(u.left1_end, u.inp, kLeft) && r.text(u.the_other) && r.keep_scan(at) && r.on_stream(at.get(), u.word);
  }
  if (!holds) {
    h.a.set(r, left1_start.get());
    const uint32_t before = h.near.step(h.a, kLeft);
    // In "the last one", last itself is stressed as well, which is why the rule is called here on
    // the previous word.
    if (h.is(before, u.s_def) && h.spells(left1_start, u.left1_end, u.last)) {
      const rvm::ShortVar v = r.short_local(u.stress_3.get(r));
      r.call(u.mark_stress, left1_start, v);
      holds = true;
    }
  }
  holds = holds || r.call(u.isit_number, left1_start, u.left1_end);
  // One with a relative word after it (one who, one which, one that). This is not tried after a
  // verb or a form of have, and the token itself must already be marked as one. Whom is matched as
  // the literal who with m joined to it.
  if (!holds && !h.is(left1, u.c_verb) && !h.is(left1, u.s_hav) && h.is(h.self(), u.s_one) && h.next(kStrict) != 0) {
    const PtrVar n_start = r.ptr_local();
    n_start.set(r, h.near.past_gap(u.cur_end.get(r), kRight));
    holds = h.near.spelled(n_start, h.b.get(), u.who) || h.near.literal_word(n_start, {&u.who, &u.m}, kRight) ||
            h.near.spelled(n_start, h.b.get(), u.which) || h.near.spelled(n_start, h.b.get(), u.that);
  }
  // An adjective or unclassified word needs the definite word before it, directly (the red one) or
  // with only between (the only red one). This case alone changes the stress: unstressed when
  // nothing follows, -1 otherwise.
  if (!holds && r.token_is_any(left1, u.c_undef, u.c_adj)) {
    // Earlier steps may have moved h.a, so the walk starts again from the previous word.
    h.a.set(r, left1_start.get());
    const uint32_t before = h.near.step(h.a, kLeft);
    holds = h.is(before, u.s_def) || (h.is(before, u.s_only) && h.is(h.near.step(h.a, kLeft), u.s_def));
    if (holds) value = u.right1_start.get(r) == u.anchor.get(r) ? u.stress_0.get(r) : static_cast<int16_t>(-1);
  }
  if (!holds) return false;
  // The marks follow the spelling: the whole form one's is a possessive determiner, another form
  // ending in the s literal a noun, and the rest a noun-adjective. The whole form is tested first
  // because the ending test could match it too.
  if (h.near.spelled(word_start, u.cur_end.get(r), u.ones_clitic_e)) h.marks({&u.c_det, &u.s_poss});
  else if (r.scan(u.cur_end, u.inp, kLeft) && r.text(u.s_f)) h.marks({&u.c_noun, &u.s_num});
  else h.marks({&u.c_noun_adj, &u.s_num});
  level.set(r, value);
  return true;
}

// The order matters: any_of() tries just the first count names. A count of 1 means the first name
// alone, 4 leaves out the last, and 5 takes the whole list.
constexpr char kOneShortWords[] = "one.n_or one.n_to one.n_than one.n_plus one.n_and";
constexpr char kOneAfterOf[] = "one.them one.you one.ours one.hers";
constexpr char kOneAfterLeft2One[] = "one.n_and one.n_to one.in one.out one.n_or one.another";
constexpr char kOneLinkedForms[] = "one.n_or one.and_a one.n_to";

#define SG_ONE_USES(X)                               \
  ONE_USES(X)                                        \
  X(Ptr, left3_start, "left3_word_start")            \
  X(Ptr, left3_end, "left3_word_end")                \
  X(Ptr, right2_start, "right2_word_start")          \
  X(Ptr, right3_start, "right3_word_start")          \
  X(Ptr, right3_end, "right3_word_end")              \
  X(Texts, short_words, kOneShortWords)              \
  X(Texts, after_of, kOneAfterOf)                    \
  X(Texts, after_left2_one, kOneAfterLeft2One)       \
  X(Texts, linked_forms, kOneLinkedForms)            \
  X(Text, n_and, "one.n_and")                        \
  X(Text, by, "one.by")                              \
  X(Text, a1, "one.day")                             \
  X(Text, a2, "one.after")                           \
  X(Text, of, "one.of")                              \
  X(Text, other, "one.other")                        \
  X(Text, any, "one.any")                            \
  X(Text, g1, "one.wi")                              \
  X(Text, g2, "one.ho")                              \
  X(Text, g3, "one.s")                               \
  X(Text, on, "one.on")                              \
  X(Text, at_least, "one.at_least")                  \
  X(Text, hun, "one.hun")                            \
  X(Text, point, "one.point")                        \
  X(Text, and_only, "one.one_and_only")              \
  X(Text, every_back, "one.every_back")              \
  X(Set, single, "single_one_before")                \
  X(Set, ranges, "one_range_words")                  \
  X(Set, nouns_after, "nouns_after_one")             \
  X(Set, numbers_after, "numbers_after_one")         \
  X(Set, after_or, "words_after_one_or")             \
  X(Rule, proper_name, "is_proper_name")             \
  X(Rule, num_expr, "isit_num_expr")                 \
  X(Rule, isit_number, "isit_number")
RVM_USES(SgOneUses, SG_ONE_USES);

// The contexts in which one is a stressed singular number or noun.
bool handle_sg_one(Rule& r, const SgOneUses& u, PtrVar word_start, PtrVar word_end, rvm::ShortVar level) {
  Handler<SgOneUses> h(r, u);
  // The neighbours afresh: three words on each side.
  struct Span {
    // Token 0 means there is no such word; the helpers below test it before they use the two
    // positions.
    uint32_t start = 0, end = 0;
    uint32_t token = 0;
  } left[3], right[3];
  h.a.set(r, word_start.get());
  for (auto& w : left) {
    // The end must be taken before the step: past_gap() gives the near edge of the next word to
    // the left, then the step moves h.a to its far edge. The break at the first missing word
    // leaves the spans beyond it empty.
    const uint32_t end = h.near.past_gap(h.a.get(), kLeft);
    w.token = h.near.step(h.a, kLeft);
    if (w.token == 0) break;
    w.start = h.a.get();
    w.end = end;
  }
  h.b.set(r, word_end.get());
  for (auto& w : right) {
    const uint32_t start = h.near.past_gap(h.b.get(), kRight);
    w.token = h.near.step(h.b, kRight, kStrict);
    if (w.token == 0) break;
    w.start = start;
    w.end = h.b.get();
  }
  const rvm::use::Ptr* starts[] = {&u.left1_start, &u.left2_start, &u.left3_start};
  const rvm::use::Ptr* ends[] = {&u.left1_end, &u.left2_end, &u.left3_end};
  // Shared neighbour pointers are renewed where a word was found; the others keep what they held,
  // so the tests below go by the spans' tokens.
  for (int k = 0; k < 3; ++k)
    if (left[k].token != 0) {
      starts[k]->set(r, left[k].start);
      ends[k]->set(r, left[k].end);
    }
  const rvm::use::Ptr* rstarts[] = {&u.right1_start, &u.right2_start, &u.right3_start};
  const rvm::use::Ptr* rends[] = {&u.right1_end, &u.right2_end, &u.right3_end};
  for (int k = 0; k < 3; ++k)
    if (right[k].token != 0) {
      rstarts[k]->set(r, right[k].start);
      rends[k]->set(r, right[k].end);
    }
  // Scratch pointers, overwritten by the helpers below. A value put into x or y does not outlast
  // the next call of a helper that sets it.
  const PtrVar x = r.ptr_local(), y = r.ptr_local();
  auto is_lit = [&](const Span& w, const Text& t) {
    if (w.token == 0) return false;
    x.set(r, w.start);
    return h.near.spelled(x, w.end, t);
  };
  auto begins = [&](const Span& w, const Text& t) {
    if (w.token == 0) return false;
    // Tests a beginning, not a whole word, and on success leaves the scan after the literal, so
    // the caller can go on with another r.text().
    x.set(r, w.start);
    return r.scan(x, u.inp, kRight) && r.text(t);
  };
  auto in_set = [&](const Span& w, const rvm::use::Set& set) {
    if (w.token == 0) return false;
    x.set(r, w.start);
    y.set(r, w.end);
    return r.in_set(set, u.inp, x, y);
  };
  auto number = [&](const Span& w, const rvm::use::Rule& rule) {
    if (w.token == 0) return false;
    x.set(r, w.start);
    y.set(r, w.end);
    return r.call(rule, x, y);
  };
  auto any_of = [&](const Span& w, const rvm::use::Texts& ts, int count) {
    int k = 0;
    for (const Text& t : ts) {
      if (k++ >= count) break;
      if (is_lit(w, t)) return true;
    }
    return false;
  };
  auto holds = [&] {
    if (r.call(u.proper_name, word_start)) return true;
    if (number(right[0], u.num_expr)) return true;
    // Only before one counts unless the definite word stands before only: "only one" holds here,
    // "the only one" does not.
    if (h.is(left[0].token, u.s_only) && !h.is(left[1].token, u.s_def)) return true;
    if ((is_lit(left[0], u.a1) || is_lit(left[0], u.a2)) && is_lit(right[0], u.by)) return true;
    // A pair such as "one to one" or "one and one": the earlier one is stressed here too, through
    // its own call, because the caller stresses the current word alone.
    if (h.is(left[1].token, u.s_one)) {
      for (const Text& t : u.after_left2_one)
        if (begins(left[0], t)) {
          x.set(r, left[1].start);
          const rvm::ShortVar v = r.short_local(u.stress_3.get(r));
          r.call(u.mark_stress, x, v);
          return true;
        }
    }
    // One of them, one of us: of, then an object pronoun that is plural or whose number is
    // ambiguous.
    if (h.is(right[0].token, u.s_of) && h.is(right[1].token, u.c_pro) && h.is(right[1].token, u.s_obj) &&
        r.token_is_any(right[1].token, u.n_pl, u.n_ambig))
      return true;
    if (h.is(left[0].token, u.s_coord)) return true;
    if (right[1].token != 0 && is_lit(right[0], u.of) && any_of(right[1], u.after_of, 4)) return true;
    if (left[1].token != 0 && !is_lit(right[0], u.by)) {
      bool hit = false;
      for (const Text* f : {&u.other, &u.any}) {
        if (hit || !begins(left[1], *f)) continue;
        // Longer words that continue with one of three endings are excluded. begins() is called
        // again before the second and third ending to put the scan back just after the literal.
        const bool joined = r.text(u.g1) || (begins(left[1], *f) && r.text(u.g2)) || (begins(left[1], *f) && r.text(u.g3));
        hit = !joined && (is_lit(left[0], u.by) || is_lit(left[0], u.on) || any_of(left[0], u.short_words, 1));
      }
      if (!hit) {
        x.set(r, left[1].start);
        // "At least one": the literal spans two words, and from where it ends to the end of the
        // previous word there may be marks only, so that least is a whole word.
        hit = r.scan(x, u.inp, kRight) && r.text(u.at_least) && r.keep_scan(y) && r.only_marks_to(u.inp, y, u.left1_end, kRight);
      }
      if (hit || in_set(left[0], u.single)) return true;
    }
    if (left[2].token != 0 && in_set(left[1], u.ranges) && any_of(left[0], u.short_words, 4) &&
        number(left[2], u.num_expr))
      return true;
    // Words beginning with the last literal are taken out of the number set, but not out of the
    // noun set.
    if (in_set(right[0], u.nouns_after) || (in_set(right[0], u.numbers_after) && !begins(right[0], u.hun)))
      return true;
    if (is_lit(right[0], u.point)) return true;
    return false;
  };
  bool found = holds();
  if (!found) {
    // one and only opening its phrase; after every, never.
    x.set(r, word_start.get());
    if (h.near.boundary(word_start.get()) && r.scan(x, u.inp, kRight) && r.text(u.and_only) && r.keep_scan(y) &&
        r.on_stream(y.get(), u.word)) {
      found = true;
    } else if (h.near.ends_before(word_start.get(), u.every_back)) {
      // This refuses the word before the later number patterns are tried. It is reached only if
      // none of the tests in holds() succeeded and the phrase-opening case did not match.
      return false;
    }
  }
  if (!found && right[0].token != 0) {
    // one or two, one and a half, one to three: linking words, then a
    // number or a quantity; the and of one and a half is unstressed.
    const PtrVar after = r.ptr_local(), z = r.ptr_local();
    for (const Text& form : u.linked_forms) {
      // On a match, after holds the end of the linking words, and the following word is measured
      // from there rather than from the next token, since a form may cover more than one word.
      if (!h.near.literal_word(word_end, {&form}, kRight, &after)) continue;
      const uint32_t from = h.near.past_gap(after.get(), kRight);
      const uint32_t t = h.near.step_from(after.get(), z, kRight, kStrict);
      if (t == 0) continue;
      x.set(r, from);
      if (!(h.is(t, u.s_num) || r.in_set(u.after_or, u.inp, x, z))) continue;
      // The helper overwrites x, so x is set again to the linking word before that word's stress
      // is marked.
      if (is_lit(right[0], u.n_and)) {
        x.set(r, right[0].start);
        const rvm::ShortVar v = r.short_local(-1);
        r.call(u.mark_stress, x, v);
      }
      found = true;
      break;
    }
  }
  // Number patterns that need the words on the right. A missing word has token 0, which makes its
  // test false, so the patterns need no length checks.
  found = found || (in_set(right[0], u.single) && number(right[1], u.isit_number)) ||
          (in_set(right[0], u.ranges) && any_of(right[1], u.short_words, 4) && number(right[2], u.isit_number)) ||
          (in_set(left[0], u.single) && any_of(right[0], u.short_words, 5) && number(right[1], u.isit_number));
  // After a linking word with three words before, one is the number
  // whatever those words are: asking that one of them be "nearly" or the
  // like would make "the score was three to one" a pronoun.
  if (!found) found = left[2].token != 0 && any_of(left[0], u.short_words, 5);
  if (!found) return false;
  // Written on success only; after a false result the caller chooses the pronoun and its stress
  // itself.
  level.set(r, u.stress_3.get(r));
  return true;
}

#define DISAMBIGUATE_ONE_USES(X)                     \
  ONE_USES(X)                                        \
  X(Text, ones_back, "one.ones_back")                \
  X(Text, and_only, "one.and_only")                  \
  X(Text, clitic_back, "one.clitic_back")            \
  X(Text, comma, "one.comma")                        \
  X(Rule, no_one, "no_one_cases")                    \
  X(Rule, all_ones, "handle_all_ones")               \
  X(Rule, sg_one, "handle_sg_one")                   \
  X(Rule, noun_vs_adj, "noun_vs_adj")
RVM_USES(DisambiguateOneUses, DISAMBIGUATE_ONE_USES);

// Settles one in the second category mode and leaves it alone otherwise. The cases are tried from
// the most specific to the general, and the first to decide ends the search. They write marks and
// set level; the stress is then applied once, at the end, for whichever case won.
bool disambiguate_one(Rule& r, const DisambiguateOneUses& u) {
  Handler<DisambiguateOneUses> h(r, u);
  if (u.gcat_mode.get(r) != u.gcat_mode_two.get(r)) return true;
  if (u.left1_start.get(r) != u.anchor.get(r)) {
    // The dispatcher asked for one neighbour on each side, so the second ones are found here for
    // the rules that read them.
    h.a.set(r, u.left1_start.get(r));
    if (h.near.step(h.a, kLeft) != 0) {
      u.left2_start.set(r, h.a.get());
      u.left2_end.set(r, h.near.past_gap(u.left1_start.get(r), kLeft));
    }
  }
  if (u.right1_end.get(r) != u.anchor.get(r)) {
    h.b.set(r, u.right1_end.get(r));
    if (h.near.step(h.b, kRight, kStrict) != 0) u.right2_end.set(r, h.b.get());
  }
  // The rules called below receive this variable and write their result into it. A case that
  // decides without setting it, such as one alone in its phrase, ends with 0.
  const rvm::ShortVar level = r.short_local(0);
  bool decided = r.call(u.no_one, u.left1_start, u.cur_start, u.right1_start, level) ||
                 r.call(u.all_ones, u.left1_start, u.cur_start, u.right1_start, level);
  if (!decided && r.scan(u.cur_end, u.inp, kLeft) && r.text(u.ones_back)) {
    h.marks({&u.c_noun, &u.s_num});
    // The high stress needs exactly the words and only after ones. Two steps put h.b at the end of
    // the second word, and the literal must finish at that same position, so a longer second word
    // does not match.
    const bool and_only = h.next(kStrict) != 0 && h.near.step(h.b, kRight, kStrict) != 0 && r.scan(u.right1_start, u.inp, kRight) &&
                          r.text(u.and_only) && r.at(h.b);
    level.set(r, and_only ? u.stress_3.get(r) : u.stress_0.get(r));
    decided = true;
  }
  // With a clitic at the end the stress alone is decided; no category is marked here.
  if (!decided && r.scan(u.cur_end, u.inp, kLeft) && r.text(u.clitic_back)) {
    level.set(r, u.stress_0.get(r));
    decided = true;
  }
  // One alone in its phrase, or opening it with a comma right after (One, ...), is a number used
  // as a noun.
  if (!decided && h.near.reaches(u.cur_start.get(r), u.major_start.get(r)) &&
      (h.near.reaches(u.cur_end.get(r), u.major_end.get(r)) ||
       (r.scan(u.cur_end, u.inp, kRight) && r.text(u.comma)))) {
    h.marks({&u.c_noun, &u.s_num});
    decided = true;
  }
  if (!decided) {
    if (r.call(u.sg_one, u.cur_start, u.cur_end, level)) {
      h.marks({&u.c_noun_adj, &u.s_num});
    } else {
      // No number context was found: the unstressed pronoun is the default.
      level.set(r, u.stress_0.get(r));
      h.mark(u.c_pro);
    }
  }
  // This reads the marks just written, so it has to follow the decision. Tokens that are neither
  // noun-adjective nor pronoun skip it.
  if (r.token_is_any(h.self(), u.c_noun_adj, u.c_pro)) r.call(u.noun_vs_adj);
  r.call(u.mark_stress, u.cur_start, level);
  return true;
}

// The list names kFunctionWords, which is defined further down. That works because a macro is
// expanded where it is used, at RVM_USES below; the constant must stay above that line.
#define FUNCTWORD_DISPATCH_USES(X)                  \
  FUNCTION_WORD_USES(X)                             \
  X(Texts, words, kFunctionWords)                   \
  X(Text, one, "function_word.one")                 \
  X(Text, ones_s, "function_word.s")                \
  X(Rule, adjacent, "set_adjacent_word_ptrs")       \
  X(Rule, h_that, "disambiguate_that")              \
  X(Rule, h_like, "disambiguate_like")              \
  X(Rule, h_does, "disambiguate_does")              \
  X(Rule, h_will, "disambiguate_will")              \
  X(Rule, h_must, "disambiguate_must")              \
  X(Rule, h_can, "disambiguate_can")                \
  X(Rule, h_still, "disambiguate_still")            \
  X(Rule, h_while, "disambiguate_while")            \
  X(Rule, h_am, "disambiguate_am")                  \
  X(Rule, h_being, "disambiguate_being")            \
  X(Rule, h_get, "disambiguate_get")                \
  X(Rule, h_may, "disambiguate_may")                \
  X(Rule, h_might, "disambiguate_might")            \
  X(Rule, h_mine, "disambiguate_mine")              \
  X(Rule, h_till, "disambiguate_till")              \
  X(Rule, one_handler, "disambiguate_one")

// The words the dispatcher knows, in the order it tries them (one has its
// own test before till).
constexpr char kFunctionWords[] =
    "function_word.that function_word.like function_word.does function_word.will function_word.must "
    "function_word.can function_word.still function_word.while function_word.am function_word.being "
    "function_word.get function_word.may function_word.might function_word.mine function_word.till";
RVM_USES(FunctwordDispatchUses, FUNCTWORD_DISPATCH_USES);

// Sets the shared pointers to the current word and has its neighbours found, then runs one
// handler. That order is required: the handlers take no arguments and read these pointers. The
// result is true even if no word matches, and a handler's own result is not passed on.
bool disambig_eng_functword(Rule& r, const FunctwordDispatchUses& u, PtrVar start, PtrVar end) {
  u.cur_start.set(r, start.get());
  u.cur_end.set(r, end.get());
  const rvm::ShortVar one_side = r.short_local(1);
  r.call(u.adjacent, one_side, one_side);
  const PtrVar after = r.ptr_local();
  // The letters, then a morph boundary (a clitic may follow).
  auto spelled = [&](std::initializer_list<const Text*> parts) {
    // Parts are read one after another from the word's start, and the match must stop at a morph
    // boundary: that's is accepted for that, but thatch is not, as the boundary is missing after
    // the fourth letter.
    if (!r.scan(start, u.inp, kRight)) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    return r.keep_scan(after) && r.on_stream(after.get(), u.morph);
  };
  // Parallel to kFunctionWords: the handler at an index belongs to the name at the same index. A
  // word added or moved in one must be added or moved in the other, together with the bound 15 and
  // the place of the test for one.
  const rvm::use::Rule* handlers[] = {&u.h_that, &u.h_like,  &u.h_does, &u.h_will,  &u.h_must,
                                       &u.h_can,  &u.h_still, &u.h_while, &u.h_am,   &u.h_being,
                                       &u.h_get,  &u.h_may,   &u.h_might, &u.h_mine, &u.h_till};
  int k = 0;
  for (const Text& t : u.words) {
    if (k < 15 && spelled({&t})) {
      r.call(*handlers[k]);
      return true;
    }
    // Index 13 is mine, the last name before till. The test for one runs here after mine has
    // failed to match; ones is tried as the letters of one followed by s.
    if (k == 14 - 1) {
      // one, then ones, before till.
      if (spelled({&u.one}) || spelled({&u.one, &u.ones_s})) {
        r.call(u.one_handler);
        return true;
      }
    }
    ++k;
  }
  return true;
}

#define FUNCTWORD_ENTRY_USES(X)             \
  X(Short, language, "current_language")    \
  X(Short, english, "lang_english")         \
  X(Rule, eng, "disambig_eng_functword")
RVM_USES(FunctwordEntryUses, FUNCTWORD_ENTRY_USES);

// Entry point: in another language than English nothing is marked and the answer is still true.
bool disambiguate_functword(Rule& r, const FunctwordEntryUses& u, PtrVar start, PtrVar end) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, start, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(disambiguate_might, 4);
RVM_SHARED_LOCALS(disambiguate_till, 4);
RVM_SHARED_LOCALS(disambiguate_still, 4);
RVM_SHARED_LOCALS(disambiguate_must, 4);
RVM_SHARED_LOCALS(disambiguate_can, 4);
RVM_SHARED_LOCALS(disambiguate_being, 4);
RVM_SHARED_LOCALS(disambiguate_get, 5);
RVM_SHARED_LOCALS(disambiguate_am, 4);
RVM_SHARED_LOCALS(disambiguate_does, 6);
RVM_SHARED_LOCALS(disambiguate_while, 5);
RVM_SHARED_LOCALS(disambiguate_mine, 4);
RVM_SHARED_LOCALS(disambiguate_may, 8);
RVM_SHARED_LOCALS(disambiguate_that, 6);
RVM_SHARED_LOCALS(disambiguate_like, 6);
RVM_SHARED_LOCALS(disambiguate_will, 10);
RVM_SHARED_LOCALS(handle_sg_one, 13);
RVM_SHARED_LOCALS(no_one_cases, 4);
RVM_SHARED_LOCALS(handle_all_ones, 6);
RVM_SHARED_LOCALS(disambiguate_one, 5);
RVM_SHARED_LOCALS(disambig_eng_functword, 4);
RVM_SHARED(disambiguate_functword);

}  // namespace enus61
