// The French content words: the tagging of a word that neither the
// category dictionary nor the function-word markers took (driver.cpp),
// verbs by their sets and endings (verbs.cpp), nouns and adjectives by
// their sets, stems and compounds (nouns.cpp), the two endings nouns and
// verbs share (endings.cpp), and past participles and adverbs
// (adverbs.cpp). Both French programs bind these bodies.
#pragma once

#include <cstdint>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::content_words {

// driver.cpp
RVM_SHARED_DECL(mark_fren_content_word);
// verbs.cpp
RVM_SHARED_DECL(find_modals_from_sets);
RVM_SHARED_DECL(find_be_inflections);
RVM_SHARED_DECL(find_have_inflections);
RVM_SHARED_DECL(mark_verbs_from_sets);
RVM_SHARED_DECL(find_enir_verbs);
RVM_SHARED_DECL(which_number_verb_ending);
RVM_SHARED_DECL(infinitive_ending);
RVM_SHARED_DECL(find_modal_inflections);
RVM_SHARED_DECL(mark_er_words);
RVM_SHARED_DECL(test_for_t_intercole);
// verbs_by_rule.cpp
RVM_SHARED_DECL(has_unambig_verb_ending);
RVM_SHARED_DECL(verb_no_override_rules);
RVM_SHARED_DECL(mark_verbs_by_rule);
// nouns.cpp
RVM_SHARED_DECL(is_proper_name);
RVM_SHARED_DECL(noun_no_override_rules);
RVM_SHARED_DECL(mark_nounadjs_from_sets);
RVM_SHARED_DECL(nounadj_stem_change);
RVM_SHARED_DECL(nounadj_stem_change_lookups);
RVM_SHARED_DECL(mark_compound_nouns);
RVM_SHARED_DECL(mark_cats_on_compounds);
RVM_SHARED_DECL(move_past_nounadj_pl);
RVM_SHARED_DECL(mark_subcat_nouns_from_sets);
// nouns_by_rule.cpp
RVM_SHARED_DECL(mark_nounadjs_by_rule);
// endings.cpp, ent_words.cpp
RVM_SHARED_DECL(mark_ent_words);
RVM_SHARED_DECL(mark_ant_words);
RVM_SHARED_DECL(mark_tion_words);
// adverbs.cpp
RVM_SHARED_DECL(is_noun_or_adj);
RVM_SHARED_DECL(mark_adverbs_from_sets);
RVM_SHARED_DECL(mark_pastparts_by_rule);
RVM_SHARED_DECL(mark_adverbs_by_rule);

// The letters of one word as these rules read them: German's reader of a
// word's letters, counted from 0.
using Letters = ::dede61::categories::WordLetters;

// The letters of the word token t (a neighbour of the word in hand).
inline Letters letters_of(rvm::Rule& r, int32_t inp, uint32_t t, rvm::PtrVar a, rvm::PtrVar b) {
  return Letters(r, inp, rvm::tok_left(t), rvm::tok_right(t), a, b);
}

// A noun or adjective with its number: the one found, else the one its
// spelling gives (the use-list names number_from_inp, mark_number and
// nounadj).
template <class U>
bool mark_nounadj_with_number(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar number) {
  if (number.get() == 0) r.call(u.number_from_inp, end, number);
  r.call(u.mark_number, start, end, number);
  return r.mark(u.nounadj, start, end);
}

}  // namespace frfr61::content_words
