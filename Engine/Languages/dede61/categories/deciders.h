// The German deciders of ambiguous categories: the two dispatchers (one by
// category for content words, one by spelling for function words), the
// deciders they reach, and the question tests of the phrase builder.
// Each decider reads the words around the word it is given and writes one
// category over the ambiguous one; a pattern that does not apply sends the
// decider on to its next.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/words/context_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::categories {

using lang_common::words::Near;
using lang_common::words::Start;

// The rows every decider's use-list begins with: the streams its steps and
// literal tests walk, its fence (the word's own intonation phrase) and the
// stress rule some outcomes call.
#define DECIDER_USES(X)             \
  X(Stream, inp, "inp")             \
  X(Stream, word, "word")           \
  X(Stream, morph, "morph")         \
  X(Stream, phrase, "inton_phr")    \
  X(Fence, fence, "inton_phr")      \
  X(Rule, mark_stress, "mark_word_stress")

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
