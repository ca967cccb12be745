// The French function words, grammatical number and the deciders of the
// category passes that settle a function word's reading: one body per
// rule, written against names so that both French programs bind it.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::function_words {

// The function-word hook of the category pass and its markers
// (markers.cpp).
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(fren_funct_words);
RVM_SHARED_DECL(mark_fren_prepositions);
RVM_SHARED_DECL(mark_fren_conjunctions);
RVM_SHARED_DECL(mark_fren_relative_pronouns);
RVM_SHARED_DECL(mark_fren_demonstratives);
RVM_SHARED_DECL(mark_fren_wh_adjectives);
RVM_SHARED_DECL(mark_fren_pronouns);

// Number from spelling, verb endings and neighbours; the auxiliary before
// a participle (number.cpp).
RVM_SHARED_DECL(get_number_from_inp);
RVM_SHARED_DECL(get_number_from_verb_ending);
RVM_SHARED_DECL(mark_number_from_var);
RVM_SHARED_DECL(mark_number_from_inp);
RVM_SHARED_DECL(disambig_number);
RVM_SHARED_DECL(find_aux_before_pastpart);
RVM_SHARED_DECL(find_avoir_before_pastpart);

// The subcategory hook and its rules, and the pronoun and determiner
// deciders (subcategories.cpp).
RVM_SHARED_DECL(mark_fren_subcategory);
RVM_SHARED_DECL(mark_nounadj_subcat);
RVM_SHARED_DECL(det_vs_pro_clitic);
RVM_SHARED_DECL(poss_vs_obj_vs_nom);
RVM_SHARED_DECL(subj_vs_obj);

// The function-word dispatch of the passes and its word rules
// (functword_deciders.cpp).
RVM_SHARED_DECL(disambiguate_functword);
RVM_SHARED_DECL(disambig_fren_functword);
RVM_SHARED_DECL(disambiguate_as);
RVM_SHARED_DECL(disambiguate_car);
RVM_SHARED_DECL(disambiguate_en);
RVM_SHARED_DECL(disambiguate_pos_pron);
RVM_SHARED_DECL(disambiguate_sus);
RVM_SHARED_DECL(disambiguate_tiens);

// How a walk over the word stream meets intonation-phrase boundaries: it
// stops at every one (strict), at every one after its first step, so that
// a word at a phrase's edge still sees across that edge (crossing), or at
// none (open).
enum class Reach { strict, crossing, open };

// The word token next to a word-stream mark in a direction, passing the
// marks between; 0 when the stream ends or a boundary stops the walk.
template <class R>
uint32_t word_near(const R& r, int32_t word, int32_t phrase, uint32_t from, rvm::Dir d, Reach reach) {
  if (from == 0 || !r.on_stream(from, word)) return 0;
  if (reach == Reach::strict && r.on_stream(from, phrase)) return 0;
  for (uint32_t x = from, n = 0; n < 200000; ++n) {
    x = r.step(x, word, d);
    if (x == 0) return 0;
    if (!rvm::is_mark(x)) return x;
    if (reach != Reach::open && r.on_stream(x, phrase)) return 0;
  }
  return 0;
}

// The word beyond a word token, the walk going on past it: a fenced walk
// stops at any boundary from here on.
template <class R>
uint32_t word_beyond(const R& r, int32_t word, int32_t phrase, uint32_t token, rvm::Dir d, Reach reach) {
  if (token == 0) return 0;
  const uint32_t edge = d == rvm::Dir::right ? rvm::tok_right(token) : rvm::tok_left(token);
  return word_near(r, word, phrase, edge, d, reach == Reach::open ? Reach::open : Reach::strict);
}

}  // namespace frfr61::function_words
