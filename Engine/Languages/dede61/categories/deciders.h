// The German deciders of ambiguous categories: the two dispatchers (one by
// category for content words, one by spelling for function words), the
// deciders they reach, and the question tests of the phrase builder.
// Each decider reads the words around the word it is given and writes one
// category over the ambiguous one; a pattern that does not apply sends the
// decider on to its next.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/words/context_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::categories {

using lang_common::words::Near;
using lang_common::words::Start;

// The word-stream values the deciders read, under their value names.
#define GERMAN_WORD_VALUES(X) \
  X(Value, adj, "word.category=adj") X(Value, adv, "word.category=adv") \
  X(Value, adjadv, "word.category=adjadv") X(Value, adj_prep, "word.category=adj_prep") \
  X(Value, adj_verb, "word.category=adj_verb") X(Value, aux, "word.category=aux") \
  X(Value, conj, "word.category=conj") X(Value, coord_verb, "word.category=coord_verb") \
  X(Value, daword, "word.category=daword") X(Value, dem, "word.category=dem") \
  X(Value, det, "word.category=det") X(Value, det_pro, "word.category=det_pro") \
  X(Value, noun, "word.category=noun") X(Value, noun_adj_adv, "word.category=noun_adj_adv") \
  X(Value, noun_adv, "word.category=noun_adv") X(Value, noun_prep, "word.category=noun_prep") \
  X(Value, postpos, "word.category=postpos") X(Value, prep, "word.category=prep") \
  X(Value, pre_post, "word.category=pre_post") X(Value, pro, "word.category=pro") \
  X(Value, pro2, "word.category=pro2") X(Value, subord_prep, "word.category=subord_prep") \
  X(Value, verb, "word.category=verb") X(Value, verb_adj_adv, "word.category=verb_adj_adv") \
  X(Value, wh, "word.category=wh") X(Value, be, "word.subcat=be") \
  X(Value, coord, "word.subcat=coord") X(Value, def, "word.subcat=def") \
  X(Value, hav, "word.subcat=hav") X(Value, indef, "word.subcat=indef") \
  X(Value, modal, "word.subcat=modal") X(Value, num, "word.subcat=num") \
  X(Value, obj, "word.subcat=obj") X(Value, pos, "word.subcat=pos") \
  X(Value, subj, "word.subcat=subj") X(Value, subord, "word.subcat=subord") \
  X(Value, welch, "word.subcat=welch") X(Value, zu, "word.subcat=zu")

// The rows every decider's use-list begins with: the streams its steps and
// literal tests walk, its fence (the word's own intonation phrase) and the
// stress rule some outcomes call.
#define DECIDER_USES(X)             \
  X(Stream, inp, "inp")             \
  X(Stream, word, "word")           \
  X(Stream, morph, "morph")         \
  X(Stream, phrase, "inton_phr")    \
  X(Fence, fence, "inton_phr")      \
  X(Rule, mark_stress, "mark_word_stress") \
  GERMAN_WORD_VALUES(X)

// The word in hand of a decider: its edges, its neighbours reached by
// steps of the word stream (a step "in the phrase" is fenced from its
// first move; the word before is reached by a free first step), the phrase
// boundaries at its edges, and its marks.
template <class U>
struct Decider {
  rvm::Rule& r;
  const U& u;
  rvm::PtrVar left, right, at;
  Near near;

  Decider(rvm::Rule& rule, const U& uses, rvm::PtrVar word_left, rvm::PtrVar word_right)
      : r(rule), u(uses), left(word_left), right(word_right), at(rule.ptr_local()),
        near(rule, uses.word, uses.inp, uses.phrase, uses.morph, rule.ptr_local()) {}

  // The word after, in the phrase (at on its far edge); 0 when none.
  uint32_t next() { return near.step_from(right.get(), at, rvm::rightwards, Start::strict); }
  // The word after, by a free first step.
  uint32_t next_free() { return near.step_from(right.get(), at, rvm::rightwards); }
  // The word before, by a free first step.
  uint32_t prev() { return near.step_from(left.get(), at, rvm::leftwards); }
  // The word before, in the phrase: the scan starts at the word's right
  // edge and passes the word itself first.
  uint32_t prev_in_phrase() {
    at.set(r, right.get());
    if (near.step(at, rvm::leftwards) == 0) return 0;
    return further(rvm::leftwards);
  }
  // One word further on from at, inside the phrase.
  uint32_t further(rvm::Dir d) { return near.step(at, d, Start::strict); }
  // An intonation-phrase boundary lies among the marks at the position.
  bool boundary(uint32_t mark) const { return near.boundary(mark); }
  bool starts_phrase() const { return boundary(left.get()); }
  bool ends_phrase() const { return boundary(right.get()); }
  bool is(uint32_t token, const rvm::use::Value& v) const { return r.token_is(token, v); }
  template <class... V>
  bool is_any(uint32_t token, const V&... v) const {
    return r.token_is_any(token, v...);
  }
  // The word is exactly the literal.
  bool spelled(const rvm::use::Text& t) { return near.spelled(left, right.get(), t); }
  bool mark(const rvm::use::Value& v) { return r.mark(v, left, right); }
  bool marks(std::initializer_list<const rvm::use::Value*> values) {
    for (const rvm::use::Value* v : values)
      if (!mark(*v)) return false;
    return true;
  }
  // Stress level 1 through the stress rule, which keeps a user's stress;
  // its answer is not looked at.
  bool stressed() {
    r.call(u.mark_stress, left, r.int_local(1));
    return true;
  }
};

// A disambiguation hook of the word-category pass: the language's rule on
// the word's two edges while the language is in force; the pass never
// looks at the answer, so the hook succeeds.
template <class U>
bool disambiguation_hook(rvm::Rule& r, const U& u, rvm::PtrVar word_left, rvm::PtrVar word_right) {
  lang_common::frame::language_rule_hook(r, u, word_left, word_right);
  return true;
}

// Content words (deciders.cpp).
RVM_SHARED_DECL(disambiguate_content_word);
RVM_SHARED_DECL(disambig_ger_content_word);
RVM_SHARED_DECL(noun_vs_adv);
RVM_SHARED_DECL(noun_vs_prep);
RVM_SHARED_DECL(noun_vs_adj_adv);
RVM_SHARED_DECL(coord_vs_verb);
RVM_SHARED_DECL(mark_conjoined_compound);
RVM_SHARED_DECL(adj_vs_verb);
RVM_SHARED_DECL(disambig_prep_post);
RVM_SHARED_DECL(adj_vs_prep_or_post);
RVM_SHARED_DECL(verb_vs_adj_adv);
RVM_SHARED_DECL(subord_vs_prep);

// Function words (functword_deciders.cpp).
RVM_SHARED_DECL(disambiguate_functword);
RVM_SHARED_DECL(disambig_ger_functword);
RVM_SHARED_DECL(disambig_coord_adv);
RVM_SHARED_DECL(disambig_bis);
RVM_SHARED_DECL(disambig_halt);
RVM_SHARED_DECL(disambig_ihr);
RVM_SHARED_DECL(disambig_wart);
RVM_SHARED_DECL(disambig_da);
RVM_SHARED_DECL(disambig_sein);
RVM_SHARED_DECL(disambig_was);
RVM_SHARED_DECL(disambig_meinen);

// Questions (questions.cpp).
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isit_ger_WH);
RVM_SHARED_DECL(isitAlt);
RVM_SHARED_DECL(isit_ger_Alt);

}  // namespace dede61::categories
