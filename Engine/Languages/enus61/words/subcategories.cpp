// The subcategory stage: words that leave tagging with an ambiguous
// subcategory (a contracted 'd, a contracted or possessive 's, the
// pronouns her, his, you and it, the infinitive marker) are settled from
// the words around them, once in each disambiguation pass. A decider that
// finds nothing leaves the word for the second pass, where some apply
// their defaults.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/word_steps.h"
#include "Engine/Languages/common/words/word_values.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;
using rvm::use::Value;

// The deciders' common frame: the word, its end, the steps around it and
// the tests on the word itself.
template <class U>
struct Decider {
  Rule& r;
  const U& u;
  const PtrVar& word;
  const PtrVar& end;
  WordSteps steps;

  Decider(Rule& rule, const U& uses, const PtrVar& w, const PtrVar& e)
      : r(rule), u(uses), word(w), end(e), steps(rule, uses.word, uses.inp, uses.declared_fence) {}

  uint32_t self() const { return r.next_token(word.get(), u.word); }
  bool is(const Value& v) const { return r.token_is(self(), v); }
  bool mark(const Value& v) { return r.mark(v, word, end); }
  bool second_pass() const { return u.gcat_mode.get(r) == u.gcat_mode_two.get(r); }
  // The word after (from the end) or before (from the word), at moving to
  // its far edge.
  uint32_t after(const PtrVar& at, bool fenced = true) {
    at.set(r, end.get());
    return steps.next(at, rvm::rightwards, fenced);
  }
  uint32_t before(const PtrVar& at, bool fenced = true) {
    at.set(r, word.get());
    return steps.next(at, rvm::leftwards, fenced);
  }
  // The word's own letters are exactly the literal.
  bool spelled(const Text& t) {
    const PtrVar at = r.ptr_local();
    return steps.spells(word, {&t}, rvm::rightwards, &at) && r.only_marks_to(u.inp, at, end, rvm::rightwards);
  }
};

// ---------------------------------------------------------------------------
// The pronoun deciders.

#define OBJ_VS_POSS_USES(X)                            \
  X(Stream, inp, "inp")                                \
  X(Stream, word, "word")                              \
  X(Stream, phrase_stream, "inton_phr")                \
  X(Fence, phrase, "inton_phr")                        \
  WORD_VALUES(X)                                    \
  X(Short, gcat_mode, "gcat_mode")                     \
  X(Short, gcat_mode_two, "gcat_mode_two")             \
  X(Ptr, phrase_start, "phrase_start")                 \
  X(Ptr, prev_start, "prev_word_start")                \
  X(Ptr, prev_end, "prev_word_end")                    \
  X(Ptr, next_start, "next_word_start")                \
  X(Ptr, next_end, "next_word_end")                    \
  X(Set, object_adjectives, "object_before_adjectives") \
  X(Set, object_verbs, "object_after_verb_roots")      \
  X(Text, pronoun_back, "obj_vs_poss.pronoun_back")    \
  X(Rule, find_root, "find_root")
RVM_USES(ObjVsPossUses, OBJ_VS_POSS_USES);

// her: the object pronoun or the possessive determiner.
bool obj_vs_poss(Rule& r, const ObjVsPossUses& u, PtrVar word, PtrVar end) {
  Decider<ObjVsPossUses> d(r, u, word, end);
  const PtrVar at = r.ptr_local(), at2 = r.ptr_local(), near = r.ptr_local();
  enum { undecided, possessive, object, unchanged } result = undecided;

  // 1. After an object pronoun.
  {
    const uint32_t b = d.before(at);
    if (r.token_is_any(b, u.s_obj, u.s_subj_obj)) result = possessive;
  }
  // 2. At the phrase's start (or after a conjunction there, or a word that
  // cannot take an object), before a noun-like word.
  if (result == undecided) {
    at.set(r, word.get());
    bool left = r.only_marks_to(u.word, at, u.phrase_start, rvm::leftwards);
    if (!left) {
      const uint32_t b = d.before(at);
      if (r.token_is(b, u.c_conj)) left = r.only_marks_to(u.word, at, u.phrase_start, rvm::leftwards);
      if (!left) left = r.token_is_any(b, u.c_not, u.c_comp, u.c_adv, u.c_pro2, u.c_noun, u.c_quant);
    }
    if (left && r.token_is_any(d.after(at2), u.c_noun, u.c_other, u.c_adj, u.c_undef, u.c_noun_verb, u.c_noun_adj))
      result = possessive;
  }
  // 3. After a conjunction: the pronoun before it decides.
  if (result == undecided && r.token_is(d.before(at, false), u.c_conj)) {
    near.set(r, at.get());
    const uint32_t b = d.steps.next(at, rvm::leftwards, false);
    if (r.token_is(b, u.s_subj_obj)) {
      // Left to the next test.
    } else if ((r.token_is(b, u.c_pro) && r.token_is(b, u.s_obj)) || r.token_is(b, u.s_obj_poss)) {
      result = d.steps.spells_word(near, {&u.pronoun_back}, at2, rvm::leftwards) ? possessive : object;
    } else {
      result = possessive;
    }
  }
  // 4. Before a noun that ends the phrase, after a word that takes one.
  if (result == undecided) {
    const uint32_t a = d.after(at, false);
    if (a != 0 && !r.token_is(a, u.s_ing) && r.token_is_any(a, u.c_noun, u.c_noun_verb, u.c_undef) &&
        r.on_stream(at.get(), u.phrase_stream)) {
      // Back from the start of the word after, past the word itself.
      at2.set(r, end.get());
      const uint32_t b = d.steps.next(at2, rvm::leftwards, false) != 0 ? d.steps.next(at2, rvm::leftwards, false) : 0;
      if (r.token_is_any(b, u.c_verb, u.c_noun, u.c_noun_adj, u.c_verb_adj, u.c_adj, u.c_noun_verb, u.c_undef,
                         u.c_prep))
        result = possessive;
    }
  }
  // 5. The word after is not decided yet.
  if (result == undecided && !d.second_pass() && r.token_is(d.after(at, false), u.c_undef)) result = unchanged;
  // 6. Nothing after that a possessive could modify.
  if (result == undecided && !r.token_is_any(d.after(at, false), u.c_noun, u.c_adj, u.c_other)) result = object;
  // 7. After a preposition, a comparison or a verb: the verb or the
  // adjective after says whether the word is its object.
  if (result == undecided) {
    const uint32_t b = d.before(at);
    if (r.token_is_any(b, u.c_prep, u.s_as, u.s_than, u.c_verb, u.c_undef)) {
      u.prev_end.set(r, word.get());
      u.prev_start.set(r, at.get());
      d.after(at2);
      u.next_start.set(r, end.get());
      u.next_end.set(r, at2.get());
      const PtrVar root_end = r.ptr_local();
      root_end.set(r, u.prev_end.get(r));
      if (r.token_is(r.next_token(end.get(), u.word), u.c_adj) &&
          r.in_set(u.object_adjectives, u.inp, u.next_start, u.next_end)) {
        result = object;
      } else {
        r.call(u.find_root, root_end, u.prev_end);
        result = r.in_set(u.object_verbs, u.inp, u.prev_start, root_end) ? object : possessive;
      }
    } else {
      result = d.second_pass() ? object : possessive;
    }
  }
  if (result == unchanged) return true;
  if (result == possessive) {
    d.mark(u.c_det);
    d.mark(u.s_poss);
  } else {
    d.mark(u.s_obj);
  }
  if (d.is(u.s_obj)) d.mark(u.n_sg);
  return true;
}

#define SUBJ_VS_OBJ_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Stream, phrase_stream, "inton_phr")          \
  X(Fence, phrase, "inton_phr")                  \
  WORD_VALUES(X)                              \
  X(Short, gcat_mode, "gcat_mode")               \
  X(Short, gcat_mode_two, "gcat_mode_two")       \
  X(Ptr, prev_start, "prev_word_start")          \
  X(Ptr, prev_end, "prev_word_end")              \
  X(Set, open_prepositions, "undecided_after_prepositions") \
  X(Text, subject_before, "subj_vs_obj.before_back")
RVM_USES(SubjVsObjUses, SUBJ_VS_OBJ_USES);

// you, it: the subject or the object.
bool subj_vs_obj(Rule& r, const SubjVsObjUses& u, PtrVar word, PtrVar end) {
  Decider<SubjVsObjUses> d(r, u, word, end);
  const PtrVar at = r.ptr_local(), at2 = r.ptr_local();
  auto subject = [&] { return d.mark(u.s_subj); };
  auto object = [&] { return d.mark(u.s_obj); };
  auto phrase_edge = [&](const PtrVar& p) { return r.on_stream(p.get(), u.phrase_stream); };

  // 1. Before a preposition with a word after it.
  if (r.token_is(d.after(at, false), u.c_prep) && d.steps.next(at, rvm::rightwards, false) != 0) return object();
  // 2. After a noun or an adjective.
  if (r.token_is_any(d.before(at), u.c_noun, u.c_noun_adj, u.c_adj)) return subject();
  if (!d.second_pass()) {
    // 3.1 Ending its phrase after a word that does not ask for a subject.
    const uint32_t b = d.before(at, false);
    if (b != 0 && !r.token_is_any(b, u.c_aux, u.s_be, u.c_conj) && !d.is(u.c_wh) && phrase_edge(end))
      return object();
    // 3.2 Where a clause begins.
    if (!d.is(u.c_wh)) {
      const uint32_t p = d.before(at);
      const bool opens = r.token_is_any(p, u.s_obj, u.s_subord, u.s_that) ||
                         (r.token_is(p, u.s_modal) && r.token_is(p, u.k_no)) || r.token_is(p, u.c_dem);
      if (opens || d.steps.spells(word, {&u.subject_before}, rvm::leftwards) ||
          phrase_edge(word))
        return subject();
    }
  }
  // 4. After a comparison, a verb or does, before an auxiliary.
  {
    const uint32_t p = d.before(at);
    bool left = r.token_is_any(p, u.s_than, u.s_as, u.c_verb);
    if (!left && r.token_is(p, u.s_does)) left = !r.token_is(d.steps.next(at, rvm::leftwards), u.s_inf);
    if (left && r.token_is(d.after(at2), u.c_aux)) return subject();
  }
  // 5. After a verb, before a preposition.
  {
    const uint32_t p = d.before(at);
    const bool left = r.token_is_any(p, u.c_verb, u.c_verb_adj, u.c_undef, u.c_noun_verb) ||
                      (r.token_is(p, u.s_hav) && r.token_is(p, u.k_no)) ||
                      (r.token_is(p, u.s_does) && r.token_is(p, u.k_no));
    if (left && !d.is(u.c_wh) && r.token_is(d.after(at2), u.c_prep)) return object();
  }
  // 6. After a preposition, unless it is one that leaves the word open.
  const uint32_t p = d.before(at);
  if (p == 0 || !r.token_is(p, u.c_prep) || r.token_is(p, u.s_foreign)) return false;
  u.prev_end.set(r, word.get());
  u.prev_start.set(r, at.get());
  if (r.in_set(u.open_prepositions, u.inp, u.prev_start, u.prev_end)) return false;
  return object();
}

#define POSS_VS_NOM_USES(X)                          \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Stream, phrase_stream, "inton_phr")              \
  X(Fence, phrase, "inton_phr")                      \
  WORD_VALUES(X)                                  \
  X(Value, letter, "inp.character_type=letter")      \
  X(Short, gcat_mode, "gcat_mode")                   \
  X(Short, gcat_mode_two, "gcat_mode_two")           \
  X(Short, stress_high, "stress_high")               \
  X(Short, unstressed, "unstressed")                 \
  X(Ptr, next_end, "next_word_end")                  \
  X(Ptr, null_ptr, "null_ptr")                       \
  X(Text, link_a, "poss_vs_nom.link_and")            \
  X(Text, link_b, "poss_vs_nom.link_or")             \
  X(Text, link_c, "poss_vs_nom.link_comma")          \
  X(Text, joined, "poss_vs_nom.joined")              \
  X(Text, self_form, "poss_vs_nom.form")             \
  X(Rule, mark_stress, "mark_word_stress")
RVM_USES(PossVsNomUses, POSS_VS_NOM_USES);

// his (and the undecided 's): the possessive determiner or the nominal
// possessive ("his book", "the book is his").
bool poss_vs_nom(Rule& r, const PossVsNomUses& u, PtrVar word, PtrVar end) {
  Decider<PossVsNomUses> d(r, u, word, end);
  const PtrVar at = r.ptr_local(), at2 = r.ptr_local(), phrase_pos = r.ptr_local();
  const rvm::ShortVar level = r.short_local();
  phrase_pos.set(r, r.context(end.get(), u.phrase_stream));
  auto finish = [&](const Value& v) {
    d.mark(v);
    if (d.spelled(u.self_form)) d.mark(d.is(u.s_poss) ? u.c_det : u.c_pro);
    return true;
  };

  // 1, 2. Linked to a following nominal or possessive form ("his and hers").
  if (d.after(at, false) != 0) {
    for (const Value* v : {&u.s_nomposs, &u.s_poss}) {
      auto linked = [&](std::initializer_list<const Text*> parts) {
        return d.steps.spells_word(end, parts, at2) && r.token_is(r.next_token(at2.get(), u.word), *v);
      };
      if (linked({&u.link_a}) || linked({&u.link_b}) || linked({&u.link_c, &u.link_b}))
        return finish(*v);
    }
  }
  // 3. Before a preposition or a conjunction, or at its phrase's end.
  {
    const uint32_t a = d.after(at, false);
    const bool edge = (a != 0 && r.token_is_any(a, u.c_prep, u.c_conj)) || r.same(end, phrase_pos);
    if (edge) {
      bool joined = false;
      if (u.next_end.get(r) != u.null_ptr.get(r)) {
        joined = r.scan(u.next_end, u.inp, rvm::rightwards) && r.text(u.joined) &&
                 r.token_is(r.token_at_scan(u.inp), u.letter);
      }
      if (!joined) {
        level.set(r, u.stress_high.get(r));
        r.call(u.mark_stress, word, level);
        return finish(u.s_nomposs);
      }
    }
  }
  // 4. After a preposition (a definite determiner or adjectives between),
  // not before a noun-like word.
  {
    at.set(r, word.get());
    bool after_prep = false;
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      const uint32_t b = d.steps.next(at, rvm::leftwards);
      if (b == 0) break;
      if (r.token_is(b, u.c_prep)) {
        after_prep = !r.token_is(b, u.s_foreign);
        break;
      }
      if (r.token_is(b, u.s_def)) {
        const uint32_t c = d.steps.next(at, rvm::leftwards);
        after_prep = r.token_is(c, u.c_prep) && !r.token_is(c, u.s_foreign);
        break;
      }
      if (!r.token_is(b, u.c_adj)) break;
    }
    if (after_prep) {
      const uint32_t a = d.after(at2);
      if (a != 0 && !r.token_is_any(a, u.c_undef, u.c_adj, u.c_quant, u.c_noun_adj, u.c_noun)) {
        finish(u.s_nomposs);
        level.set(r, u.unstressed.get(r));
        r.call(u.mark_stress, word, level);
        return true;
      }
    }
  }
  // 5. Before an adverb, a verb or an auxiliary.
  if (r.token_is_any(d.after(at, false), u.c_adv, u.c_verb, u.c_aux)) return finish(u.s_nomposs);
  // 6. The default, in the second pass.
  if (!d.second_pass()) return true;
  return finish(u.s_poss);
}

// ---------------------------------------------------------------------------
// The contracted and possessive 's.

#define BE_VS_POSS_USES(X)                       \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  WORD_VALUES(X)                              \
  X(Short, gcat_mode, "gcat_mode")               \
  X(Short, gcat_mode_two, "gcat_mode_two")       \
  X(Ptr, phrase_end, "phrase_end")               \
  X(Text, been_a, "be_vs_poss.been_a")           \
  X(Text, been_b, "be_vs_poss.been_b")           \
  X(Text, going_c, "be_vs_poss.going_c")         \
  X(Text, going_d, "be_vs_poss.going_d")         \
  X(Text, ing_g, "be_vs_poss.ing_g")             \
  X(Text, had_e, "be_vs_poss.had_e")             \
  X(Text, had_h, "be_vs_poss.had_h")             \
  X(Text, having_j, "be_vs_poss.having_j")       \
  X(Text, own_k, "be_vs_poss.own_k")             \
  X(Rule, poss_vs_nom, "poss_vs_nom")
RVM_USES(BeVsPossUses, BE_VS_POSS_USES);

bool be_vs_poss(Rule& r, const BeVsPossUses& u, PtrVar word, PtrVar end) {
  Decider<BeVsPossUses> d(r, u, word, end);
  const PtrVar at = r.ptr_local(), before = r.ptr_local();
  auto verb = [&] {
    d.mark(u.s_be);
    d.mark(u.k_auxil);
    d.mark(u.n_sg);
    return true;
  };
  auto possessive = [&] {
    d.mark(u.s_poss);
    return true;
  };
  // Over the modifiers of a noun from the word after: adjectives at every
  // word, one, other and adverbs at the first only; the first word that is
  // none of them, or 0.
  auto past_modifiers = [&]() -> uint32_t {
    uint32_t t = d.after(at, false);
    for (int n = 0; t != 0 && n < rvm::Rule::kScanSteps; ++n) {
      const bool pass = r.token_is_any(t, u.c_adj, u.c_adj_adv) ||
                        (n == 0 && r.token_is_any(t, u.s_one, u.c_other, u.c_adv));
      if (!pass) return t;
      t = d.steps.next(at, rvm::rightwards, false);
    }
    return 0;
  };

  // 2. A participle, or the text of a verb form, after adverbs.
  {
    before.set(r, end.get());
    at.set(r, end.get());
    uint32_t t = d.steps.next(at, rvm::rightwards, false);
    for (int n = 0; t != 0 && n < rvm::Rule::kScanSteps; ++n) {
      if (r.token_is(t, u.c_verb) && r.token_is_any(t, u.s_ed, u.s_ing)) return verb();
      if (d.steps.spells(before, {&u.been_a, &u.been_b}) || d.steps.spells(before, {&u.been_a, &u.ing_g}) ||
          d.steps.spells(before, {&u.going_c, &u.going_d}) || d.steps.spells(before, {&u.going_c, &u.ing_g}) ||
          d.steps.spells(before, {&u.had_e, &u.had_h}) || d.steps.spells(before, {&u.had_e, &u.having_j}))
        return verb();
      if (!(r.token_is_any(t, u.c_adv, u.c_adj_adv) || (n == 0 && r.token_is(t, u.c_not)))) break;
      before.set(r, at.get());
      t = d.steps.next(at, rvm::rightwards, false);
    }
  }
  // 3. An adverb that ends the phrase.
  if (r.token_is_any(d.after(at, false), u.c_not, u.c_adv, u.c_adj_adv) &&
      r.only_marks_to(u.word, at, u.phrase_end, rvm::rightwards))
    return verb();
  // 4. A noun after its modifiers.
  if (r.token_is(past_modifiers(), u.c_noun)) return possessive();
  // 5. A determiner-like word after.
  {
    const uint32_t a = d.after(at, false);
    if (r.token_is(a, u.c_det) || (r.token_is(a, u.c_dem) && !r.token_is(a, u.s_that)) ||
        r.token_is_any(a, u.s_so, u.s_too, u.s_such, u.c_pro2, u.c_not, u.c_adv, u.c_there) ||
        (r.token_is(a, u.c_prep) && r.token_is(d.steps.next(at, rvm::rightwards, false), u.c_there)))
      return verb();
  }
  // 6. Its own.
  if (d.steps.spells(end, {&u.own_k})) return possessive();
  // 7. An undecided word after the modifiers.
  {
    const uint32_t t = past_modifiers();
    if (r.token_is(t, u.c_undef) && !r.token_is_any(t, u.s_ed, u.s_ing)) return possessive();
  }
  // 8. The fallback.
  if (d.is(u.s_be_poss)) {
    if (d.second_pass()) verb();
    return true;
  }
  r.call(u.poss_vs_nom, word, end);
  return true;
}

// ---------------------------------------------------------------------------
// The verb-like words and the stage's entry.

#define HAV_VS_MODAL_USES(X)                    \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Fence, phrase, "inton_phr")                 \
  WORD_VALUES(X)                             \
  X(Short, gcat_mode, "gcat_mode")              \
  X(Short, gcat_mode_two, "gcat_mode_two")      \
  X(Text, does_whole, "hav_vs_modal.how")       \
  X(Text, does_first, "hav_vs_modal.wh")        \
  X(Text, does_at, "hav_vs_modal.at")           \
  X(Text, does_en, "hav_vs_modal.en")           \
  X(Text, does_ere, "hav_vs_modal.ere")         \
  X(Text, does_y, "hav_vs_modal.y")             \
  X(Text, does_clitic, "hav_vs_modal.clitic")   \
  X(Text, been, "hav_vs_modal.been")            \
  X(Text, had, "hav_vs_modal.had")              \
  X(Text, have, "hav_vs_modal.have")
RVM_USES(HavVsModalUses, HAV_VS_MODAL_USES);

// 'd: did (after a wh-word), had, or would.
bool hav_vs_modal(Rule& r, const HavVsModalUses& u, PtrVar word, PtrVar end) {
  Decider<HavVsModalUses> d(r, u, word, end);
  const PtrVar at = r.ptr_local(), before = r.ptr_local(), rest = r.ptr_local();
  auto whole = [&](std::initializer_list<const Text*> parts) {
    return d.steps.spells(word, parts, rvm::rightwards, &rest) && r.only_marks_to(u.inp, rest, end, rvm::rightwards);
  };
  if (whole({&u.does_whole, &u.does_clitic}) || whole({&u.does_first, &u.does_at, &u.does_clitic}) ||
      whole({&u.does_first, &u.does_en, &u.does_clitic}) || whole({&u.does_first, &u.does_ere, &u.does_clitic}) ||
      whole({&u.does_first, &u.does_y, &u.does_clitic}))
    return d.mark(u.s_does);
  before.set(r, end.get());
  at.set(r, end.get());
  uint32_t t = d.steps.next(at, rvm::rightwards, false);
  for (int n = 0; t != 0 && n < rvm::Rule::kScanSteps; ++n) {
    if (r.token_is(t, u.s_ed)) return d.mark(u.s_hav);
    if (d.steps.spells(before, {&u.been}) || d.steps.spells(before, {&u.had}) || d.steps.spells(before, {&u.have}))
      return d.mark(u.s_hav);
    if (!r.token_is_any(t, u.c_adv, u.c_not)) break;
    before.set(r, at.get());
    t = d.steps.next(at, rvm::rightwards, false);
  }
  d.mark(u.s_modal);
  d.mark(u.n_ambig);
  return true;
}

#define INF_VS_PREP_USES(X)                  \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Fence, phrase, "inton_phr")              \
  WORD_VALUES(X)                          \
  X(Short, gcat_mode, "gcat_mode")           \
  X(Short, gcat_mode_two, "gcat_mode_two")   \
  X(Text, be, "inf_vs_prep.be")              \
  X(Text, do_, "inf_vs_prep.do")             \
  X(Text, have, "inf_vs_prep.have")
RVM_USES(InfVsPrepUses, INF_VS_PREP_USES);

// to: the infinitive marker, or a preposition when no verb follows.
bool inf_vs_prep(Rule& r, const InfVsPrepUses& u, PtrVar word, PtrVar end) {
  Decider<InfVsPrepUses> d(r, u, word, end);
  if (!d.second_pass()) return false;
  const PtrVar at = r.ptr_local(), before = r.ptr_local(), after = r.ptr_local();
  before.set(r, end.get());
  at.set(r, end.get());
  uint32_t t = d.steps.next(at, rvm::rightwards, false);
  for (int n = 0; t != 0 && n < rvm::Rule::kScanSteps && r.token_is_any(t, u.c_adv, u.c_not); ++n) {
    before.set(r, at.get());
    t = d.steps.next(at, rvm::rightwards, false);
  }
  if (t != 0) {
    // A verb in its base form: passing it always ends on a word boundary.
    if (r.token_is(t, u.c_verb) && !r.token_is(t, u.n_sg) && !r.token_is_any(t, u.s_ed, u.s_ing)) return false;
    for (const Text* verb : {&u.be, &u.do_, &u.have})
      if (d.steps.spells_word(before, {verb}, after)) return false;
  }
  return d.mark(u.s_non);
}

#define ENG_SUBCATEGORY_USES(X)                 \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  WORD_VALUES(X)                             \
  X(Short, gcat_mode, "gcat_mode")              \
  X(Short, gcat_mode_two, "gcat_mode_two")      \
  X(Text, pronoun, "mark_eng_subcategory.it")   \
  X(Rule, be_vs_poss, "be_vs_poss")             \
  X(Rule, poss_vs_nom, "poss_vs_nom")           \
  X(Rule, obj_vs_poss, "obj_vs_poss")           \
  X(Rule, hav_vs_modal, "hav_vs_modal")         \
  X(Rule, subj_vs_obj, "subj_vs_obj")           \
  X(Rule, inf_vs_prep, "inf_vs_prep")
RVM_USES(EngSubcategoryUses, ENG_SUBCATEGORY_USES);

bool mark_eng_subcategory(Rule& r, const EngSubcategoryUses& u, PtrVar word, PtrVar end) {
  Decider<EngSubcategoryUses> d(r, u, word, end);
  if (d.self() == 0) return true;
  if (d.is(u.s_be_poss) || d.is(u.s_be_poss_nom)) {
    if (!r.call(u.be_vs_poss, word, end)) return true;
    // it's: the pronoun and its verb, or its possessive.
    const uint32_t b = r.token_before(word.get(), u.word);
    if (d.steps.spells(word, {&u.pronoun}) && !(r.token_is(b, u.c_quant) && r.token_is(b, u.s_neg))) {
      if (d.is(u.s_poss) || (d.is(u.s_be) && d.is(u.k_auxil))) d.mark(u.c_pro);
    }
    return true;
  }
  const std::pair<const Value*, const rvm::use::Rule*> deciders[] = {
      {&u.s_poss_nom, &u.poss_vs_nom}, {&u.s_obj_poss, &u.obj_vs_poss}, {&u.s_hav_modal, &u.hav_vs_modal},
      {&u.s_subj_obj, &u.subj_vs_obj}, {&u.s_inf, &u.inf_vs_prep}};
  for (const auto& [subcat, decider] : deciders)
    if (d.is(*subcat)) {
      r.call(*decider, word, end);
      break;
    }
  return true;
}

#define SUBCATEGORY_USES(X)                      \
  X(Short, language, "current_language")         \
  X(Short, english, "lang_english")              \
  X(Rule, eng, "mark_eng_subcategory")
RVM_USES(SubcategoryUses, SUBCATEGORY_USES);

bool mark_subcategory(Rule& r, const SubcategoryUses& u, PtrVar word, PtrVar, PtrVar end) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, word, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(obj_vs_poss, 6);
RVM_SHARED_LOCALS(subj_vs_obj, 4);
RVM_SHARED_LOCALS(poss_vs_nom, 6);
RVM_SHARED_LOCALS(be_vs_poss, 6);
RVM_SHARED_LOCALS(hav_vs_modal, 5);
RVM_SHARED_LOCALS(inf_vs_prep, 5);
RVM_SHARED_LOCALS(mark_eng_subcategory, 4);
RVM_SHARED(mark_subcategory);

}  // namespace enus61
