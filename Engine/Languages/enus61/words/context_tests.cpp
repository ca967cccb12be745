// The context tests of disambiguation: whether the words around the
// current word show it to be a noun, a verb or an adjective, the number a
// new noun or verb takes, clause openers and number expressions (the
// proper-name test is the common folder's). Each test is an ordered list;
// the first that holds decides.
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

// ---------------------------------------------------------------------------
// Noun tests.

#define PRECEDED_BY_ADJ_USES(X) CONTEXT_USES(X)
RVM_USES(PrecededByAdjUses, PRECEDED_BY_ADJ_USES);

// The word before the position is an adjective (or other): its bounds are
// left in the left1 pointers either way.
bool is_preceded_by_adj(Rule& r, const PrecededByAdjUses& u, PtrVar q) {
  // The scan passes the marks before the position, so x.b becomes the right edge of the previous
  // word and the step puts x.a at its left edge. Callers such as is_noun and is_adj_from_context
  // use the answer and may find the bounds in left1.
  Context<PrecededByAdjUses> x(r, u);
  x.a.set(r, q.get());
  if (q.get() != 0 && r.scan(x.a, u.word, kLeft) && r.over_mark() && r.keep_scan(x.b)) {
    x.a.set(r, x.b.get());
    if (x.near.step(x.a, kLeft) != 0) {
      u.left1_end.set(r, x.b.get());
      u.left1_start.set(r, x.a.get());
    }
  }
  if (u.left1_start.get(r) == u.null_ptr.get(r)) return false;
  const uint32_t t = x.near.token(u.left1_start.get(r), kRight);
  return r.token_is_any(t, u.c_adj, u.c_other);
}

#define NOUN_VERB_CONTEXT_USES(X) CONTEXT_USES(X) X(Fence, fence, "inton_phr")
RVM_USES(NounVerbContextUses, NOUN_VERB_CONTEXT_USES);

// A noun group starts right after the word, so the word is a verb with its object or a noun that
// ends its own group. The answer excludes only the adjective: noun_vs_adj reads it as noun,
// verb_vs_adj as verb.
bool is_noun_verb_from_context(Rule& r, const NounVerbContextUses& u) {
  Context<NounVerbContextUses> x(r, u);
  return r.token_is_any(x.next(x.a, kStrict), u.c_det, u.s_poss, u.c_quant);
}

#define NOUN_CONTEXT_USES(X)                    \
  CONTEXT_USES(X)                               \
  X(Fence, fence, "inton_phr")                  \
  X(Text, prep_a, "context.to")                 \
  X(Text, gerund_g1, "context.gerund_before1")  \
  X(Text, gerund_g2, "context.gerund_before2")  \
  X(Text, repeat_k1, "context.repeat_after1")   \
  X(Text, repeat_k2, "context.repeat_after2")   \
  X(Text, repeat_k3, "context.repeat_before1")  \
  X(Rule, preceded_by_adj, "is_preceded_by_adj") \
  X(Rule, same_inp, "same_inp")
RVM_USES(NounContextUses, NOUN_CONTEXT_USES);

// False means only that nothing here proves a noun, not that the word is something else. Tests 1
// to 8 run in each pass, 9 in the last one, and 10 to 12 in any but the first.
bool is_noun_from_context(Rule& r, const NounContextUses& u) {
  Context<NounContextUses> x(r, u);
  const uint32_t self = x.self();
  // What may follow a noun: a boundary, or one of these words.
  auto after_noun = [&](bool wh) {
    // A pronoun counts only if it is not an object form: "the book he read" goes on after book,
    // while an object form would point to a verb before it. Only test 3, after a determiner, also
    // accepts a wh word, as in "the man who".
    if (x.near.boundary(x.end())) return true;
    const uint32_t t = x.next(x.b, kStrict);
    return r.token_is_any(t, u.c_prep, u.c_aux, u.c_verb, u.c_adv) || (x.is(t, u.c_pro) && !x.is(t, u.s_obj)) ||
           r.token_is_any(t, u.s_that, u.c_there, u.c_postpos) || (wh && x.is(t, u.c_wh));
  };
  // The preposition before the word is spelled as the literal.
  auto prep_is = [&](const Text& t) {
    // The literal is matched from x.c, which leaves x.a and x.b where the calling test has put
    // them.
    x.c.set(r, x.start());
    return x.near.literal_word(x.c, {&t}, kLeft);
  };
  // 1. After a quantifier.
  if (x.is(x.prev(x.a, kStrict), u.c_quant) && after_noun(false)) return true;
  // 2. After a preposition other than to.
  if (x.is(x.prev(x.a), u.c_prep) && !x.is(self, u.s_ing) && after_noun(false) && !prep_is(u.prep_a)) return true;
  // 3. After a determiner and adjectives.
  {
    // The walk goes left over adjectives until it meets a determiner or something else. For ball
    // in "the big red ball" it passes red and big and stops on the; a word of another kind ends
    // the test.
    x.a.set(r, x.start());
    uint32_t t = x.near.step(x.a, kLeft, kStrict);
    while (t != 0 && !x.is(t, u.c_det) && x.is(t, u.c_adj)) t = x.near.step(x.a, kLeft, kStrict);
    if (x.is(t, u.c_det)) {
      if (after_noun(true)) return true;
      // after_noun does not accept a conjunction, so it is tried here together with the word
      // behind it: in "the bread and butter" bread is followed by and, then by a noun.
      const uint32_t n = x.next(x.b, kStrict);
      if (x.is(n, u.c_conj) && r.token_is_any(x.near.step(x.b, kRight, kStrict), u.c_noun, u.c_verb, u.c_det, u.c_aux))
        return true;
    }
  }
  // 4. A gerund that opens its phrase before a verb.
  if (x.near.boundary(x.start()) && x.is(self, u.s_ing)) {
    // "Swimming helps" passes on the next word alone, "swimming often helps" on the adverb and the
    // word after it.
    const uint32_t n = x.next(x.b);
    if (r.token_is_any(n, u.c_verb, u.c_aux) ||
        (x.is(n, u.c_adv) && r.token_is_any(x.near.step(x.b, kRight), u.c_verb, u.c_aux)))
      return true;
  }
  // 5. Before a verb, after a singular noun or an adjective or at the
  // phrase's start.
  {
    const uint32_t p = x.prev(x.a);
    // A plural noun on the left does not count, because it may itself be the subject of what
    // follows.
    const bool left = (x.is(p, u.c_noun) && !x.is(p, u.n_pl)) || x.is(p, u.c_adj) || x.near.boundary(x.start());
    if (left && r.token_is_any(x.next(x.b), u.c_verb, u.c_aux)) return true;
  }
  // 6. A plural after a plural demonstrative that opens the major phrase.
  {
    const uint32_t p = x.prev(x.a, kStrict);
    // Four tests share the demonstrative that opens the major phrase and split on its number and
    // the word's -s: "these walks" is a noun here, "this walk" a noun or adjective in
    // is_noun_adj_from_context, "this walks" a verb in is_verb_from_context, and "these walk" a
    // verb or adjective in is_verb_adj_from_context. A change to one case has to be weighed
    // against the other three.
    if (x.is(p, u.c_dem) && x.is(p, u.n_pl) && x.opens_major(x.a) && x.near.s_morph(x.end(), u.m_s)) return true;
  }
  // 7. After an adjective, at the phrase's end or before a conjunction.
  if ((x.near.boundary(x.end()) || x.is(x.next(x.b), u.c_conj)) && r.call(u.preceded_by_adj, u.cur_start))
    return true;
  // 8. A gerund after a preposition, before a verb.
  if (x.is(self, u.s_ing) && !x.near.boundary(x.start())) {
    const uint32_t n = x.next(x.b, kStrict);
    bool verb_after = (x.is(n, u.c_verb) && !x.is(n, u.s_ing) && !x.is(n, u.s_ed)) || x.is(n, u.c_aux);
    // An -ed form may be a participle that modifies a noun, so it stands for a verb only if it is
    // not also an adjective and either ends its phrase or has a determiner after it, as helped
    // does in "cooking helped the family".
    if (!verb_after && x.is(n, u.s_ed) && !x.is(n, u.c_adj))
      verb_after = x.near.boundary(x.b.get()) || x.is(x.near.step(x.b, kRight, kStrict), u.c_det);
    const uint32_t p = verb_after ? x.prev(x.a, kStrict) : 0;
    if (x.is(p, u.c_prep) && x.is(p, u.s_non)) {
      x.c.set(r, x.start());
      if (x.near.literal_word(x.c, {&u.gerund_g1}, kLeft) || x.near.literal_word(x.c, {&u.gerund_g2}, kLeft)) return true;
    }
  }
  // The tests below wait for a later pass, when the neighbours they look at may have been settled.
  if (x.first_pass()) return false;
  // 9. The last pass's defaults.
  if (x.last_pass()) {
    // The adjective needs a noun, and the word supplies it unless the next word carries the noun
    // group on. A conjunction is left out here, since test 7 has already dealt with it.
    if (r.call(u.preceded_by_adj, u.cur_start) &&
        !r.token_is_any(x.next(x.b, kStrict), u.c_noun, u.c_adj, u.c_noun_adj, u.c_quant, u.c_conj))
      return true;
    if (x.is(x.prev(x.a), u.s_of)) return true;
    // "His answer surprised": a possessive before, and an -ed form after that is neither adjective
    // nor noun and so serves as the verb.
    if (x.is(x.prev(x.a), u.s_poss)) {
      const uint32_t n = x.next(x.b);
      if (x.is(n, u.s_ed) && !x.is(n, u.c_adj) && !x.is(n, u.c_noun)) return true;
    }
  }
  // 10. After a possessive and an adjective, at the phrase's end.
  {
    const uint32_t p = x.prev(x.a);
    if (x.is(p, u.c_adj) && x.is(x.near.step(x.a, kLeft), u.s_poss) && x.near.boundary(x.end())) return true;
  }
  // 11. A plural after a plural number, after to, or opening its phrase.
  if (x.near.s_morph(x.end(), u.m_s)) {
    // Only a word with the -s morph gets here. The number before it must be plural as well, as in
    // "two cats"; a word that opens its phrase passes whatever comes before.
    const uint32_t p = x.prev(x.a);
    if ((x.is(p, u.s_num) && x.is(p, u.n_pl)) || x.is(p, u.s_inf) || r.on_stream(x.start(), u.phrase)) return true;
  }
  // 12. The same word on the other side of a short word ("day by day").
  if (!x.is(self, u.s_num)) {
    // The word across the short word is bounded by span_start and span_end and compared with the
    // current one. Number words are excluded on both sides, so "five to five" proves nothing.
    const PtrVar span_start = r.ptr_local(), span_end = r.ptr_local();
    auto same_as = [&] { return r.call(u.same_inp, u.cur_start, u.cur_end, span_start, span_end); };
    x.a.set(r, x.end());
    // For the first day of "day by day". x.a stays at the word's end, so each literal is tried
    // from the same place, and x.b moves behind the literal and then behind the second word.
    for (const Text* t : {&u.repeat_k1, &u.repeat_k2}) {
      if (!x.near.literal_word(x.a, {t}, kRight, &x.b)) continue;
      const uint32_t w = x.near.step(x.b, kRight, kStrict);
      if (w == 0 || x.is(w, u.s_num)) continue;
      span_end.set(r, x.b.get());
      span_start.set(r, r.context(span_end.get(), u.word, rvm::Dir::left));
      // The start of the second word is found by stepping back from its end, which leaves out any
      // marks between the short word and it.
      x.c.set(r, span_end.get());
      x.near.step(x.c, kLeft);
      span_start.set(r, x.c.get());
      if (same_as()) return true;
    }
    x.a.set(r, x.start());
    // The same in the other direction, for the last word of the pattern. The second literal is the
    // one noun test 2 excludes as to, so "face to face" is caught here although that preposition
    // was refused there.
    for (const Text* t : {&u.repeat_k3, &u.prep_a}) {
      if (!x.near.literal_word(x.a, {t}, kLeft, &x.b)) continue;
      span_end.set(r, x.b.get());
      const uint32_t w = x.near.step(x.b, kLeft, kStrict);
      if (w == 0 || x.is(w, u.s_num)) continue;
      span_start.set(r, x.b.get());
      if (same_as()) return true;
    }
  }
  return false;
}

#define NOUN_ADJ_CONTEXT_USES(X)           \
  CONTEXT_USES(X)                          \
  X(Fence, fence, "inton_phr")             \
  X(Text, little, "context.much")        \
  X(Text, least, "context.more")
RVM_USES(NounAdjContextUses, NOUN_ADJ_CONTEXT_USES);

bool is_noun_adj_from_context(Rule& r, const NounAdjContextUses& u) {
  Context<NounAdjContextUses> x(r, u);
  const bool s_morph = x.near.s_morph(x.end(), u.m_s);
  // Foreign determiners do not count: what follows them need not be an English noun group.
  auto determiner = [&](uint32_t t) { return (x.is(t, u.c_det) && !x.is(t, u.s_foreign)) || x.is(t, u.s_poss); };
  // 1. After a determiner or possessive (only between them).
  {
    const uint32_t p = x.prev(x.a, kStrict);
    if (determiner(p)) return true;
    // In "the only child" prev() has left x.a before only, so the step reads the determiner.
    if (x.is(p, u.s_only) && determiner(x.near.step(x.a, kLeft, kStrict))) return true;
  }
  // 2. After a preposition.
  {
    const uint32_t p = x.prev(x.a, kStrict);
    if (x.is(p, u.c_prep) && !x.is(p, u.s_foreign) && !x.is(p, u.s_inf)) return true;
  }
  // 3. A plural after an auxiliary or to.
  if (s_morph && r.token_is_any(x.prev(x.a), u.c_aux, u.s_inf)) return true;
  // 4. After a quantifier.
  {
    x.a.set(r, x.start());
    // The left1 bounds are saved because the spelling test reads its word through them. Only a
    // quantifier spelled as u.little puts them back and goes on to tests 5 to 7; other quantifiers
    // answer at once and leave left1 on the quantifier.
    const uint32_t before_start = u.left1_start.get(r), before_end = u.left1_end.get(r);
    if (r.scan(x.a, u.word, kLeft, rvm::unfenced) && r.over_mark() && r.keep_scan(x.b)) {
      x.a.set(r, x.b.get());
      const uint32_t p = x.near.step(x.a, kLeft, kStrict);
      if (x.is(p, u.c_quant)) {
        u.left1_end.set(r, x.b.get());
        u.left1_start.set(r, x.a.get());
        if (x.near.spelled(u.left1_start, u.left1_end.get(r), u.little)) {
          u.left1_start.set(r, before_start);
          u.left1_end.set(r, before_end);
        } else if (x.near.spelled(u.left1_start, u.left1_end.get(r), u.least)) {
          // After a quantifier spelled as u.least an -s form is refused outright. So is a word
          // where the quantifier itself follows have, a modal or a be form that is not singular,
          // because the quantifier may then belong to the verb group. These answers skip the tests
          // below.
          if (s_morph) return false;
          x.c.set(r, u.left1_start.get(r));
          const uint32_t w = x.near.step(x.c, kLeft);
          if ((x.is(w, u.s_be) && !x.is(w, u.n_sg)) || r.token_is_any(w, u.s_hav, u.s_modal)) return false;
          return true;
        } else {
          return true;
        }
      }
    }
  }
  // 5. After a singular demonstrative that opens the major phrase.
  {
    const uint32_t p = x.prev(x.a, kStrict);
    if (x.is(p, u.c_dem) && x.is(p, u.n_sg) && x.opens_major(x.a) && !s_morph) return true;
  }
  // 6. After be.
  if (x.is(x.prev(x.a), u.s_be) && !x.is(x.self(), u.s_ing)) return true;
  // 7. After a modal that opens the sentence.
  if (x.is(x.prev(x.a, kStrict), u.s_modal) && x.near.reaches(x.a.get(), u.sentence_start.get(r))) return true;
  return false;
}

#define IS_NOUN_USES(X)                         \
  CONTEXT_USES(X)                               \
  X(Rule, preceded_by_adj, "is_preceded_by_adj") \
  X(Rule, plural_noun, "is_plural_noun")        \
  X(Rule, copula, "is_copula_verb")
RVM_USES(IsNounUses, IS_NOUN_USES);

// The last-pass default noun: after an adjective with no noun group
// after, or as the object of a verb.
bool is_noun(Rule& r, const IsNounUses& u) {
  // Called when the context tests have failed; the first pass leaves the word open. Of the two
  // defaults the adjective is tried first, and the verb before the word is looked at only if that
  // fails.
  Context<IsNounUses> x(r, u);
  if (x.first_pass()) return false;
  bool noun = r.call(u.preceded_by_adj, u.cur_start) &&
              !r.token_is_any(x.next(x.b, kStrict), u.c_noun, u.c_adj, u.c_quant, u.c_conj);
  if (!noun) {
    x.a.set(r, x.start());
    if (r.scan(x.a, u.word, kLeft) && r.over_mark() && r.keep_scan(x.b)) {
      x.a.set(r, x.b.get());
      if (x.is(x.near.step(x.a, kLeft), u.c_verb)) {
        // The copula rule gets the verb through left1, so the bounds are set before the call. A
        // copula is refused because an adjective fits after it as well as a noun, as in "seems
        // calm".
        u.left1_end.set(r, x.b.get());
        u.left1_start.set(r, x.a.get());
        const uint32_t n = x.next(x.c);
        noun = !x.is(x.self(), u.s_ed) && !r.token_is_any(n, u.c_undef, u.c_noun, u.c_adj, u.s_coord) &&
               !r.call(u.copula, u.left1_start, u.left1_end);
      }
    }
  }
  if (!noun) return false;
  r.mark(u.c_noun, u.cur_start, u.cur_end);
  // is_plural_noun sets the number on the word just marked.
  r.call(u.plural_noun, u.cur_start, u.cur_end);
  return true;
}

// ---------------------------------------------------------------------------
// Verb tests.

#define VERB_CONTEXT_USES(X)                     \
  CONTEXT_USES(X)                                \
  X(Fence, fence, "inton_phr")                   \
  X(Text, prep_a, "context.to")                  \
  X(Text, before_b, "context.ing_before")        \
  X(Text, stem_c, "context.verb_adj_after")      \
  X(Text, subject_d, "context.subject")          \
  X(Text, object_e, "context.object_before")     \
  X(Text, verb_f, "context.verb_before")         \
  X(Text, gerund_g1, "context.gerund_before1")   \
  X(Text, gerund_g2, "context.gerund_before2")   \
  X(Text, gerund_g3, "context.gerund_before3")   \
  X(Set, verbs_before_to, "verbs_before_to")     \
  X(Rule, find_root, "find_root")
RVM_USES(VerbContextUses, VERB_CONTEXT_USES);

// The order matters because the first match wins. Test 21 is the one that can also end the search
// with false, so test 22 runs only when test 21 does not find its pattern. Test groups for
// participles look at the subcategory, others at the neighbours alone.
bool is_verb_from_context(Rule& r, const VerbContextUses& u) {
  Context<VerbContextUses> x(r, u);
  const uint32_t self = x.self();
  // A there that no noun or preposition precedes.
  auto bare_there = [&](const PtrVar& at) {
    // The pointer is put back before returning, so that callers can ask this in the middle of a
    // walk without losing their place.
    const uint32_t keep = at.get();
    const uint32_t t = x.near.step(at, kLeft, kStrict);
    const bool bare = x.is(t, u.c_there) && !r.token_is_any(x.near.step(at, kLeft, kStrict), u.c_noun, u.c_prep);
    at.set(r, keep);
    return bare;
  };
  auto prep_is_to = [&] {
    x.c.set(r, x.start());
    return x.near.literal_word(x.c, {&u.prep_a}, kLeft);
  };
  // 1. An object pronoun after.
  {
    const uint32_t n = x.next(x.b, kStrict);
    if (x.is(n, u.c_pro) && (x.is(n, u.s_obj) || x.is(n, u.s_refl))) return true;
  }
  // 2. An imperative opening its phrase before a determiner.
  if (!x.is(self, u.s_proper) && x.near.boundary(x.start()) && x.is(x.next(x.b, kStrict), u.c_det)) return true;
  // 3. A past participle.
  if (x.is(self, u.s_ed)) {
    x.a.set(r, x.start());
    // past_adverbs returns the first word that is not an adverb and leaves the pointer beyond it.
    // In "they quickly finished" it passes quickly, returns they, and x.a is then at the phrase's
    // start.
    const uint32_t w = x.past_adverbs(x.a, kLeft, kStrict);
    if (x.is(w, u.s_subj) && x.near.boundary(x.a.get())) return true;
    x.a.set(r, x.start());
    if (x.is(x.past_adverbs(x.a, kLeft, kStrict), u.c_aux)) {
      x.b.set(r, x.a.get());
      if (x.is(x.past_adverbs(x.b, kLeft, kStrict), u.c_aux) && !bare_there(x.b)) return true;
      const uint32_t keep = x.a.get();
      // One auxiliary is enough, except after a bare there or a demonstrative: in "there was
      // increased demand" the participle belongs to demand. The pointer is restored because
      // bare_there takes the same step itself.
      const uint32_t t = x.near.step(x.a, kLeft, kStrict);
      x.a.set(r, keep);
      if (!bare_there(x.a) && !x.is(t, u.c_dem)) return true;
    }
    {
      const uint32_t p = x.prev(x.a, kStrict);
      if ((x.is(p, u.c_noun) || x.is(p, u.c_noun_adj)) && x.is(x.near.step(x.a, kLeft, kStrict), u.s_poss)) return true;
    }
    if (x.first_pass() && x.near.boundary(x.start()) && r.token_is_any(x.next(x.b), u.s_proper, u.c_pro))
      return true;
    if (x.is(self, u.c_verb_adj)) {
      const uint32_t n = x.next(x.b);
      if ((x.near.boundary(x.end()) && x.is(n, u.c_comp)) || r.token_is_any(n, u.s_obj_poss, u.s_obj)) return true;
    }
  }
  // 4. A conjunction that opens the clause.
  {
    // Both sides are needed. For dry in "wash and dry the dishes" the determiner stands on the
    // right and the conjunction on the left; one more step passes wash and must land on the
    // phrase's start.
    x.b.set(r, x.end());
    if (r.token_is_any(x.past_adverbs(x.b, kRight), u.c_det, u.c_quant, u.s_poss)) {
      x.a.set(r, x.start());
      if (x.is(x.past_adverbs(x.a, kLeft), u.c_conj)) {
        x.past_adverbs(x.a, kLeft);
        if (x.near.boundary(x.a.get())) return true;
      }
    }
  }
  // 5. After only.
  if (x.is(x.prev(x.a, kStrict), u.s_only)) {
    // "The only" and "his only" are left to is_noun_adj_from_context, whose first test accepts
    // them.
    const uint32_t t = x.near.step(x.a, kLeft, kStrict);
    if (!(x.is(t, u.c_det) || x.is(t, u.s_poss))) return true;
  }
  // 6. After a contracted modal.
  {
    uint32_t w = x.prev(x.a, kStrict);
    // One adverb may stand between, as in "he'll often win". A word that is both an adverb and a
    // contracted modal is not stepped over.
    if (x.is(w, u.c_adv) && !(x.is(w, u.s_modal) && x.is(w, u.k_auxil))) w = x.near.step(x.a, kLeft, kStrict);
    if (x.is(w, u.s_modal) && x.is(w, u.k_auxil) && !x.is(w, u.c_wh)) return true;
  }
  // 7. After a modal.
  {
    x.a.set(r, x.start());
    const uint32_t w = x.past_adverbs(x.a, kLeft, kStrict);
    if (x.is(w, u.c_aux) && x.is(w, u.s_modal)) return true;
  }
  // 8. After a negated do.
  {
    const uint32_t p = x.prev(x.a, kStrict);
    // Two spellings of the negation: one word with the do and the negation in it, as "don't", or a
    // separate not with a plain do before it.
    if (x.is(p, u.c_aux) && x.is(p, u.s_does) && x.is(p, u.k_negat)) return true;
    if (x.is(p, u.c_not)) {
      const uint32_t d = x.near.step(x.a, kLeft, kStrict);
      if (x.is(d, u.c_aux) && x.is(d, u.s_does) && x.is(d, u.k_no)) return true;
    }
  }
  // 9. After a subject.
  {
    x.a.set(r, x.start());
    const uint32_t keep_start = x.a.get();
    const uint32_t w = x.past_adverbs(x.a, kLeft, kStrict);
    bool subject = x.is(w, u.s_subj);
    if (!subject) {
      // past_adverbs has moved x.a, so it goes back to the word before the literal is tried; the
      // literal must therefore stand directly before the word, with no adverb between.
      x.a.set(r, keep_start);
      subject = x.near.literal_word(x.a, {&u.subject_d}, kLeft, &x.a);
    }
    if (subject) {
      const uint32_t t = x.near.step(x.a, kLeft, kStrict);
      // A be form before the subject makes a question, and the word is then its complement: in "is
      // he ready" ready is no verb.
      if (!(x.is(t, u.c_aux) && x.is(t, u.s_be))) return true;
    }
  }
  // 10. After do.
  {
    x.a.set(r, x.start());
    const uint32_t w = x.past_adverbs(x.a, kLeft, kStrict);
    if (x.is(w, u.c_aux) && x.is(w, u.s_does)) return true;
    // In "did you see" the pronoun stands between the auxiliary and the verb, so the word beyond
    // it is checked for do.
    if (x.is(w, u.s_subj_obj)) {
      const uint32_t d = x.near.step(x.a, kLeft, kStrict);
      if (x.is(d, u.c_aux) && x.is(d, u.s_does)) return true;
    }
  }
  // 11. After a contracted verb or an object.
  {
    x.a.set(r, x.start());
    const uint32_t w = x.past_adverbs(x.a, kLeft, kStrict);
    if (x.is(w, u.c_verb) && x.is(w, u.k_auxil)) return true;
    if (r.token_is_any(w, u.s_obj, u.s_subj_obj) && x.near.ends_before(x.a.get(), u.object_e)) return true;
  }
  // 12. A present participle.
  if (x.is(self, u.s_ing) && !r.on_stream(x.start(), u.phrase)) {
    {
      // "Is going to" and the like: the marker or another -ing form on the right, and a be form on
      // the left, adverbs passed over.
      const uint32_t n = x.next(x.b, kStrict);
      if (r.token_is_any(n, u.s_inf, u.s_ing)) {
        x.a.set(r, x.start());
        if (x.is(x.past_adverbs(x.a, kLeft, kStrict), u.s_be)) return true;
      }
    }
    {
      const uint32_t p = x.prev(x.a, kStrict);
      if (x.is(p, u.c_prep)) {
        const uint32_t n = x.next(x.b, kStrict);
        // A plain noun after the word leaves its class open. A possessive or a proper name counts
        // as an object even if it is a noun too, as in "looks forward to meeting Mary".
        const bool after = (n != 0 && !x.is(n, u.c_noun)) || x.is(n, u.s_poss) || x.is(n, u.s_proper);
        if (after && prep_is_to()) return true;
      }
    }
    {
      const uint32_t n = x.next(x.b, kStrict);
      if (x.is(n, u.c_pro) && (x.is(n, u.s_obj_poss) || x.is(n, u.s_subj_obj))) return true;
    }
    if (x.last_pass()) {
      const uint32_t p = x.prev(x.a, kStrict);
      // In "has been running" the nearer auxiliary must not be a have form, and the one before it
      // completes the verb group.
      if (x.is(p, u.c_aux) && !x.is(p, u.s_hav) && x.is(x.near.step(x.a, kLeft, kStrict), u.c_aux) && !bare_there(x.a))
        return true;
    }
    {
      const uint32_t p = x.prev(x.a, kStrict);
      // A participle with its own object after a noun: "the man reading the paper".
      if (x.is(p, u.c_noun) && !x.is(p, u.s_poss) && x.is(x.next(x.b, kStrict), u.c_det)) return true;
    }
    {
      const uint32_t p = x.prev(x.a, kStrict);
      if (x.is(p, u.c_prep) && x.is(p, u.s_non)) {
        // The first two literals are those of noun test 8, which also wants a verb after the word.
        // noun_vs_verb asks the noun test first, so there this case gets what that one has turned
        // down.
        x.c.set(r, x.start());
        for (const Text* t : {&u.gerund_g1, &u.gerund_g2, &u.gerund_g3})
          if (x.near.literal_word(x.c, {t}, kLeft)) return true;
      }
    }
    {
      x.c.set(r, x.start());
      if (x.near.literal_word(x.c, {&u.before_b}, kLeft, &x.c)) {
        // What follows may show an object or a modifier of the verb. Failing that, a word before
        // the literal is enough, provided that it is no -ed form; x.c has already been moved
        // beyond the literal for this step.
        if (r.token_is_any(x.next(x.b, kStrict), u.c_prep, u.c_det, u.c_pro, u.c_wh, u.c_adv)) return true;
        const uint32_t w = x.near.step(x.c, kLeft);
        if (w != 0 && !x.is(w, u.s_ed)) return true;
      }
    }
    if (x.is(x.prev(x.a), u.s_inf) && x.is(x.near.step(x.a, kLeft), u.c_verb)) return true;
  }
  // 13. A third-person -s after a singular demonstrative or pronoun.
  if (x.near.s_morph(x.end(), u.m_s)) {
    const uint32_t p = x.prev(x.a, kStrict);
    if (x.is(p, u.c_dem) && x.is(p, u.n_sg) && x.opens_major(x.a)) return true;
    const uint32_t q = x.prev(x.a);
    if (x.is(q, u.c_pro2) && x.is(q, u.n_sg)) return true;
  }
  // 14. An adverb after to.
  {
    const uint32_t p = x.prev(x.a);
    if (r.token_is_any(p, u.c_adv, u.c_not)) {
      // In "to boldly go" x.a is at the start of boldly, and the step and the literal both read
      // to. If the test holds, left1_start stays on the adverb; if it fails, the old value is put
      // back.
      const uint32_t keep = u.left1_start.get(r);
      u.left1_start.set(r, x.a.get());
      x.c.set(r, x.a.get());
      if (x.is(x.near.step(x.a, kLeft), u.c_prep) && x.near.literal_word(x.c, {&u.prep_a}, kLeft)) return true;
      u.left1_start.set(r, keep);
    }
  }
  // 15. After to that follows a verb.
  {
    const uint32_t p = x.prev(x.a);
    if (x.is(p, u.c_prep) && x.is(x.near.step(x.a, kLeft), u.c_verb) && prep_is_to()) return true;
  }
  // The tail of tests 16 and 17: a word that takes an object.
  auto transitive_tail = [&](std::initializer_list<const Value*> after) {
    // Names, possessives and -s forms are refused first. The phrase's end suffices only for an
    // empty list: test 16 checks that end itself and so repeats these refusals, while test 17
    // insists on a word from its list.
    if (x.is(self, u.s_proper) || x.is(self, u.s_poss) || x.near.s_morph(x.end(), u.m_s)) return false;
    if (after.size() == 0 && x.near.boundary(x.end())) return true;
    const uint32_t n = x.next(x.b, kStrict);
    for (const Value* v : after)
      if (x.is(n, *v)) return true;
    return false;
  };
  // 16. After the infinitive marker.
  if (x.is(x.prev(x.a, kStrict), u.s_inf) &&
      (x.near.boundary(x.end()) || transitive_tail({&u.s_that, &u.c_det, &u.s_poss, &u.c_prep})) &&
      !x.near.s_morph(x.end(), u.m_s) && !x.is(self, u.s_proper) && !x.is(self, u.s_poss))
    return true;
  // 17. After the verb literal, before a noun group (last pass).
  if (x.last_pass()) {
    x.c.set(r, x.start());
    if (x.near.literal_word(x.c, {&u.verb_f}, kLeft) && transitive_tail({&u.c_noun, &u.c_adj, &u.c_noun_adj}))
      return true;
  }
  // 18. After a noun group that opens the phrase.
  if (x.is(self, u.c_verb_adj)) {
    x.a.set(r, x.start());
    if (x.is(x.near.step(x.a, kLeft), u.c_noun)) {
      uint32_t t = 0;
      const uint32_t keep = x.a.get();
      for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
        // The step that meets a word other than an adjective is undone, so x.a stays at the left
        // edge of the group and the determiner can still be read. For barked in "the old dog
        // barked" the walk passes dog and old.
        const uint32_t k = x.a.get();
        t = x.near.step(x.a, kLeft);
        if (!x.is(t, u.c_adj)) {
          x.a.set(r, k);
          break;
        }
      }
      bool opens = x.near.boundary(x.a.get());
      if (!opens) {
        const uint32_t k = x.a.get();
        // The group opens the phrase either by itself or with a determiner in front of it.
        opens = x.is(x.near.step(x.a, kLeft), u.c_det) && x.near.boundary(x.a.get());
        x.a.set(r, k);
      }
      (void)keep;
      x.c.set(r, x.end());
      if (opens && !x.near.literal_word(x.c, {&u.stem_c}, kRight)) return true;
    }
  }
  // 19. A verb ending its phrase after a noun group.
  if (x.is(self, u.c_verb_adj)) {
    const uint32_t p = x.prev(x.a);
    // "Mary resigned" and "the rich left" end their phrases with the word. The second form needs
    // the determiner, since a word that may be noun or adjective does not make a subject alone.
    if (((x.is(p, u.c_noun_adj) && x.is(x.near.step(x.a, kLeft), u.c_det)) || x.is(p, u.s_proper)) &&
        x.near.boundary(x.end()))
      return true;
  }
  // 20. A pro2 word between words that are not verbs.
  if (x.is(self, u.c_pro2) && !x.is(self, u.s_poss)) {
    x.a.set(r, x.start());
    const uint32_t w = x.past_adverbs(x.a, kLeft);
    // There must be two words after this one: the first not a proper name, the second neither a
    // verb nor an auxiliary. A verb there would leave this word free to be its subject.
    if (!r.token_is_any(w, u.c_aux, u.c_verb, u.s_be)) {
      const uint32_t n = x.next(x.b);
      if (n != 0 && !x.is(n, u.s_proper)) {
        const uint32_t m = x.near.step(x.b, kRight);
        if (m != 0 && !x.is(m, u.c_verb) && !x.is(m, u.c_aux)) return true;
      }
    }
  }
  // 21. A verb, to and the word: the verb decides.
  {
    uint32_t p = x.prev(x.a);
    // p becomes a plain flag: the infinitive marker stands directly before the word, or before one
    // adverb. In both cases x.a ends at the left edge of the marker, where the search for the verb
    // begins.
    if (x.is(p, u.c_adv)) p = x.is(x.near.step(x.a, kLeft), u.s_inf) ? 1 : 0;
    else p = x.is(p, u.s_inf) ? 1 : 0;
    if (p != 0 && r.scan(x.a, u.word, kLeft) && r.over_mark() && r.keep_scan(x.b)) {
      x.c.set(r, x.b.get());
      if (x.is(x.near.step(x.c, kLeft), u.c_verb)) {
        const PtrVar root_end = r.ptr_local();
        // The set is asked about the stretch from the verb's start to root_end, which find_root is
        // given to adjust, so that an inflected verb can be looked up by its root. Its answer is
        // final, true or false.
        root_end.set(r, x.b.get());
        r.call(u.find_root, root_end, x.b);
        return r.in_set(u.verbs_before_to, u.inp, x.c, root_end);
      }
    }
  }
  // 22. Before you or it (last pass).
  if (x.last_pass()) {
    const uint32_t n = x.next(x.b);
    if (x.is(n, u.s_subj_obj) && !x.is(n, u.c_wh)) return true;
  }
  return false;
}

#define VERB_ADJ_CONTEXT_USES(X) CONTEXT_USES(X) X(Fence, fence, "inton_phr")
RVM_USES(VerbAdjContextUses, VERB_ADJ_CONTEXT_USES);

bool is_verb_adj_from_context(Rule& r, const VerbAdjContextUses& u) {
  Context<VerbAdjContextUses> x(r, u);
  const uint32_t p = x.prev(x.a, kStrict);
  // Of the four demonstrative cases this is the plural one without an -s, "these walk".
  return x.is(p, u.c_dem) && x.is(p, u.n_pl) && x.opens_major(x.a) && !x.near.s_morph(x.end(), u.m_s);
}

#define IS_VERB_USES(X)                          \
  CONTEXT_USES(X)                                \
  X(Fence, fence, "inton_phr")                   \
  X(Text, skip_h, "context.to")           \
  X(Rule, preceded_by_adj, "is_preceded_by_adj") \
  X(Rule, plural_verb, "is_plural_verb")
RVM_USES(IsVerbUses, IS_VERB_USES);

// The last-pass default verb: the only verb candidate of its major phrase.
bool is_verb(Rule& r, const IsVerbUses& u, PtrVar start, PtrVar end) {
  Context<IsVerbUses> x(r, u);
  if (r.call(u.preceded_by_adj, start)) {
    x.a.set(r, start.get());
    const uint32_t p = x.near.step(x.a, kLeft);
    // An adjective before the word speaks against a verb, unless a quantifying word stands before
    // that adjective.
    if (!(x.is(p, u.c_adj) && x.is(x.near.step(x.a, kLeft), u.s_quantif))) return false;
  }
  if (!x.last_pass()) return false;
  // Undecided words count as candidates, because any of them may yet turn out to be the verb.
  // Since this word is the default only if it is alone, one such neighbour is enough to refuse it.
  auto candidate = [&](uint32_t t) { return r.token_is_any(t, u.c_verb, u.c_undef, u.s_be, u.s_hav); };
  // From the position, over the words that are no verb candidates.
  auto skip = [&](const PtrVar& at, rvm::Dir d) {
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      // The position is kept before each step, so the pointer stops in front of the candidate and
      // not beyond it. The caller can then tell from where it stands whether the phrase's edge was
      // reached.
      const uint32_t keep = at.get();
      const uint32_t t = x.near.step(at, d);
      if (t == 0 || candidate(t)) {
        at.set(r, keep);
        return;
      }
    }
  };
  auto alone = [&](uint32_t from) {
    x.a.set(r, from);
    skip(x.a, kLeft);
    if (!x.near.reaches(x.a.get(), u.major_start.get(r))) return false;
    x.b.set(r, start.get());
    // The word itself is passed first: it is undecided, hence a candidate, and the walk to the
    // right would stop on it at once.
    if (x.near.step(x.b, kRight) == 0) return false;
    skip(x.b, kRight);
    return x.near.reaches(x.b.get(), u.major_end.get(r));
  };
  bool only = alone(start.get());
  if (!only) {
    x.c.set(r, start.get());
    // A second try starts the left walk before the literal if that stands next to the word; the
    // right walk still begins at the word.
    only = x.near.literal_word(x.c, {&u.skip_h}, kLeft, &x.c) && alone(x.c.get());
  }
  if (!only) return false;
  r.mark(u.c_verb, start, end);
  r.call(u.plural_verb, start, end);
  return true;
}

// ---------------------------------------------------------------------------
// Adjectives, numbers, names and clauses.

#define ADJ_CONTEXT_USES(X)                       \
  CONTEXT_USES(X)                                 \
  X(Text, hyphen, "context.hyphen")               \
  X(Set, before_adjective, "before_adjective")    \
  X(Rule, copula, "is_copula_verb")               \
  X(Rule, preceded_by_adj, "is_preceded_by_adj")
RVM_USES(AdjContextUses, ADJ_CONTEXT_USES);

bool is_adj_from_context(Rule& r, const AdjContextUses& u) {
  Context<AdjContextUses> x(r, u);
  // The tests up to the fifth hold in each pass; those after the last_pass check are weaker and
  // wait until the neighbours have had their chance.
  const uint32_t self = x.self();
  // 1. After very, too or so.
  if (r.token_is_any(x.prev(x.a), u.s_very, u.s_too, u.s_so)) return true;
  // 2. A participle after a hyphen and a noun or adjective.
  if (r.token_is_any(self, u.s_ed, u.s_ing)) {
    x.c.set(r, x.start());
    // In "man-made" the scan reads the hyphen in the spelling before made, and x.c moves to its
    // left side. That place must also be a word edge, so that the token read there is man.
    if (r.scan(x.c, u.inp, kLeft) && r.text(u.hyphen) && r.keep_scan(x.c) && r.on_stream(x.c.get(), u.word) &&
        r.token_is_any(x.near.token(x.c.get(), kLeft), u.c_noun, u.c_adj, u.c_noun_adj))
      return true;
  }
  // 3. After be, adverbs between.
  {
    x.a.set(r, x.start());
    if (x.is(x.past_adverbs(x.a, kLeft), u.s_be)) return true;
  }
  // 4. A participle after a copula.
  if (x.is(self, u.s_ed)) {
    const uint32_t p = x.prev(x.a);
    // prev() has put x.a at the verb's start and x.b is now at its end, the two bounds the copula
    // rule takes: "seems tired".
    x.b.set(r, x.start());
    if (x.is(p, u.c_verb) && r.call(u.copula, x.a, x.b)) return true;
  }
  // 5. A participle after to or no.
  if (x.is(self, u.s_ed)) {
    const uint32_t p = x.prev(x.a);
    if (x.is(p, u.s_inf) || (x.is(p, u.c_quant) && x.is(p, u.s_neg))) return true;
  }
  if (!x.last_pass()) return false;
  // 7. After a verb like seem, perhaps with an adverb between.
  {
    const uint32_t p = x.prev(x.a);
    x.b.set(r, x.start());
    if (p != 0 && r.in_set(u.before_adjective, u.inp, x.a, x.b)) {
      // left1 is left on the verb that matched. The form with an adverb does the same, after
      // moving x.b to the adverb's left edge so that the set sees only the verb.
      u.left1_start.set(r, x.a.get());
      u.left1_end.set(r, x.b.get());
      return true;
    }
    if (x.is(p, u.c_adv)) {
      x.b.set(r, x.a.get());
      if (x.near.step(x.a, kLeft) != 0 && r.in_set(u.before_adjective, u.inp, x.a, x.b)) {
        u.left1_start.set(r, x.a.get());
        u.left1_end.set(r, x.b.get());
        return true;
      }
    }
  }
  // 8. Between an adjective and a noun group.
  if (r.call(u.preceded_by_adj, u.cur_start) &&
      r.token_is_any(x.next(x.b), u.c_adj, u.c_noun, u.s_num, u.s_one))
    return true;
  // 9. After be.
  if (x.is(x.prev(x.a), u.s_be)) return true;
  // 10. After a copula verb.
  {
    const uint32_t p = x.prev(x.a);
    if (x.is(p, u.c_verb) && r.call(u.copula, x.a, u.cur_start)) return true;
  }
  // 11. A determiner, the word, an undecided word and of.
  if (x.is(x.prev(x.a), u.c_det)) {
    // The step goes on from behind the undecided word. In "the increasing number of" number is
    // still open, and of shows it to be the noun, which leaves the word as its adjective.
    if (x.is(x.next(x.b), u.c_undef) && x.is(x.near.step(x.b, kRight), u.s_of)) return true;
  }
  return false;
}

#define PLURAL_NOUN_USES(X)                       \
  CONTEXT_USES(X)                                 \
  X(Fence, fence, "word")                         \
  X(Value, upper, "inp.letcase=upper")            \
  X(Value, letter, "inp.character_type=letter")   \
  X(Texts, plural_before, kPluralBefore)          \
  X(Text, singular_w, "plural_noun.singular")     \
  X(Text, nation_z, "plural_noun.nation")         \
  X(Text, plural_y, "plural_noun.plural")         \
  X(Set, singular_y, "singular_men_words")

// The endings of the words before a plural noun (back to front).
constexpr char kPluralBefore[] =
    "plural_noun.these plural_noun.those plural_noun.three plural_noun.several plural_noun.few "
    "plural_noun.many plural_noun.various";
// The use list names kPluralBefore, so the array has to be defined above this line, where the list
// is expanded.
RVM_USES(PluralNounUses, PLURAL_NOUN_USES);

bool is_plural_noun(Rule& r, const PluralNounUses& u, PtrVar start, PtrVar end) {
  Context<PluralNounUses> x(r, u);
  enum { unset, sg, pl } choice = unset;
  bool decided = false;
  const uint32_t p = x.near.token(start.get(), kLeft);
  // This comes before the tests on the ending, so after an indefinite article or one the word is
  // singular even if it ends in -s.
  if ((x.is(p, u.c_det) && x.is(p, u.s_indef)) || x.is(p, u.s_one)) {
    choice = sg;
    decided = true;
  }
  if (!decided) {
    // The words before the noun are compared by their endings, and one match settles the number
    // without a look at the noun itself.
    for (const Text& t : u.plural_before)
      if (x.near.ends_before(start.get(), t)) {
        choice = pl;
        decided = true;
        break;
      }
  }
  if (!decided && x.near.spelled(start, end.get(), u.singular_w)) {
    choice = sg;
    decided = true;
  }
  if (!decided && x.near.s_morph(end.get(), u.m_s)) {
    // The literal above is tried first, which keeps that word singular even when it has an -s
    // morph.
    choice = pl;
    decided = true;
  }
  if (!decided && r.scan(start, u.inp, kRight) && r.is(u.upper) && r.over_token()) {
    // Capital, letters, then the ending closing the word.
    for (int n = 0; n < rvm::Rule::kScanSteps && !decided; ++n) {
      if (!(r.is(u.letter) && r.over_token() && r.keep_scan(x.b))) break;
      // After each letter the ending is tried from x.b and must reach the word's end, with at most
      // marks between. A match ends the search even without a clear number: after of it is plural,
      // otherwise the choice stays unset.
      if (r.scan(x.b, u.inp, kRight) && r.text(u.nation_z) && r.keep_scan(x.c) &&
          (x.c.get() == end.get() || r.only_marks_between(x.c.get(), end.get(), u.inp))) {
        decided = true;
        choice = x.is(p, u.s_of) ? pl : unset;
      }
      // The trial of the ending has moved the scan, so it returns to x.b before the next letter is
      // read.
      r.scan(x.b, u.inp, kRight);
    }
  }
  if (!decided && r.scan(end, u.inp, kLeft) && r.text(u.plural_y)) {
    // Some singular words end in the same letters as the plural; the set lists them.
    choice = r.in_set(u.singular_y, u.inp, start, end) ? sg : pl;
    decided = true;
  }
  if (!decided) choice = sg;
  // Unset reaches this line only from the capitalised ending above and gives the ambiguous number;
  // a word that no test decided has become singular.
  r.mark(choice == sg ? u.n_sg : choice == pl ? u.n_pl : u.n_ambig, start, end);
  return true;
}

#define PLURAL_VERB_USES(X)       \
  CONTEXT_USES(X)                 \
  X(Text, to_back, "plural_verb.to")
RVM_USES(PluralVerbUses, PLURAL_VERB_USES);

bool is_plural_verb(Rule& r, const PluralVerbUses& u, PtrVar start, PtrVar end) {
  Context<PluralVerbUses> x(r, u);
  const uint32_t self = x.near.token(start.get(), kRight);
  // Past and -ing forms do not show number, and after the literal to the verb is an infinitive;
  // both return false with no mark set.
  if (r.token_is_any(self, u.s_ed, u.s_ing)) return false;
  if (x.near.ends_before(start.get(), u.to_back)) return false;
  // The morph next to the word's end, with no mark between.
  const uint32_t edge = r.context(end.get(), u.morph, rvm::Dir::left);
  const uint32_t last = r.token_before(edge, u.morph);
  const bool third_person = last != 0 && r.step(edge, u.morph, rvm::Dir::left) == last && r.token_is(last, u.m_s);
  r.mark(third_person ? u.n_sg : u.n_ambig, start, end);
  return true;
}

// The words that open a clause are the phrase builder's: one set says where
// a clause starts after "so", "while", "yet", a conjunction or "that".
#define CLAUSE_INDICATOR_USES(X)                \
  CONTEXT_USES(X)                               \
  X(Set, clause_starts, "breaks.clause_starts") \
  X(Text, adverb_v1, "clause_indicator.even")   \
  X(Text, adverb_v2, "clause_indicator.just")
RVM_USES(ClauseIndicatorUses, CLAUSE_INDICATOR_USES);

bool is_clause_indicator(Rule& r, const ClauseIndicatorUses& u, PtrVar start, PtrVar end) {
  Context<ClauseIndicatorUses> x(r, u);
  if (r.in_set(u.clause_starts, u.inp, start, end)) return true;
  // A word in the set opens a clause whatever its category. These two spellings do so only when
  // tagged as adverbs, so the answer can change once the word has been disambiguated.
  const bool adverb = x.is(x.near.token(start.get(), kRight), u.c_adv);
  return adverb && (x.near.spelled(start, end.get(), u.adverb_v1) || x.near.spelled(start, end.get(), u.adverb_v2));
}

#define NUM_EXPR_USES(X)                        \
  CONTEXT_USES(X)                               \
  X(Fence, fence, "word")                       \
  X(Set, ordinals, "ordinal_numbers")           \
  X(Text, not_n6, "num_expr.not_second")        \
  X(Text, half_n3, "num_expr.hal")              \
  X(Text, half_n1, "num_expr.f")                \
  X(Text, half_n2, "num_expr.ves")              \
  X(Text, quarter_n7, "num_expr.quarter")       \
  X(Rule, find_root, "find_root")               \
  X(Rule, isit_number, "isit_number")
RVM_USES(NumExprUses, NUM_EXPR_USES);

bool isit_num_expr(Rule& r, const NumExprUses& u, PtrVar start, PtrVar end) {
  Context<NumExprUses> x(r, u);
  // root_end is x.c under another name, so x.c cannot serve as a scratch pointer in this rule; the
  // helper below uses x.b.
  const PtrVar root_end = x.c;
  root_end.set(r, 0u);
  r.call(u.find_root, root_end, end);
  if (r.call(u.isit_number, start, end)) return true;
  auto begins = [&](std::initializer_list<const Text*> parts) {
    // The literals are matched one after the other from the word's start, and x.b is left where
    // the last one ended.
    if (!r.scan(start, u.inp, kRight)) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    return r.keep_scan(x.b);
  };
  // Ordinals are looked up by the root, so that an ending such as the plural of "thirds" does not
  // hide them. isit_number above was given the whole word.
  if (r.in_set(u.ordinals, u.inp, start, root_end) && !begins({&u.not_n6})) return true;
  for (auto parts : {std::initializer_list<const Text*>{&u.half_n3, &u.half_n1},
                     std::initializer_list<const Text*>{&u.half_n3, &u.half_n2},
                     std::initializer_list<const Text*>{&u.quarter_n7}})
    if (begins(parts) && (x.b.get() == root_end.get() || r.only_marks_between(x.b.get(), root_end.get(), u.inp)))
      return true;
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(is_preceded_by_adj, 6);
RVM_SHARED_LOCALS(is_noun_verb_from_context, 6);
RVM_SHARED_LOCALS(is_noun_from_context, 8);
RVM_SHARED_LOCALS(is_noun_adj_from_context, 6);
RVM_SHARED_LOCALS(is_noun, 6);
RVM_SHARED_LOCALS(is_verb_from_context, 8);
RVM_SHARED_LOCALS(is_verb_adj_from_context, 6);
RVM_SHARED_LOCALS(is_verb, 6);
RVM_SHARED_LOCALS(is_adj_from_context, 6);
RVM_SHARED_LOCALS(is_plural_noun, 6);
RVM_SHARED_LOCALS(is_plural_verb, 6);
RVM_SHARED_LOCALS(is_clause_indicator, 6);
RVM_SHARED_LOCALS(isit_num_expr, 6);

}  // namespace enus61
