// The phrasing bodies the UK English declaration list names: US English's
// comma rules, potential-break detectors and phrase insertion, which the
// program binds as they are against its own data (text/phrasing.data).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// These names are declared in enus61 although the header sits under engb61, because a C++
// declaration refers only to a body defined in its own namespace. Moved into engb61 they would
// name separate functions, and each would then need a definition there.
RVM_SHARED_DECL(apply_comma_phr_rules);
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(precedes_end_quote);
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(eng_post_comma_phrase);
RVM_SHARED_DECL(tag_phrase);
RVM_SHARED_DECL(vocative_phrase);
RVM_SHARED_DECL(said_phrase);
RVM_SHARED_DECL(set_said_phr_vals);
RVM_SHARED_DECL(eng_said_phrase);
RVM_SHARED_DECL(is_noun_phrase);
RVM_SHARED_DECL(apply_eng_comma_rules);
RVM_SHARED_DECL(continuation_phrase);
RVM_SHARED_DECL(subordinate_clause);
RVM_SHARED_DECL(short_continuation_phrase);
RVM_SHARED_DECL(day_month);
RVM_SHARED_DECL(handle_non_phrasal_commas);
// The lang_ and eng_ spellings are distinct names, here and in the pairs further down, so neither
// declaration can stand in for the other.
RVM_SHARED_DECL(lang_non_phrasal_comma);
RVM_SHARED_DECL(eng_non_phrasal_comma);
RVM_SHARED_DECL(misc_non_phrasal_comma);
RVM_SHARED_DECL(prenom_adj_series);
RVM_SHARED_DECL(city_state);
RVM_SHARED_DECL(state_name_rightward);
RVM_SHARED_DECL(state_name_leftward);
RVM_SHARED_DECL(mark_potential_phrase_breaks);
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(find_eng_potential_phrase);
RVM_SHARED_DECL(insert_unpuncted_phrases);
// Differs from the name above by its final s alone. Both are separate declarations, so a slip in
// the spelling still compiles and picks the other body.
RVM_SHARED_DECL(insert_unpuncted_phrase);
RVM_SHARED_DECL(assign_unpuncted_phr_vals);
// A name this general relies on the namespace to keep it apart from a global function spelled the
// same.
RVM_SHARED_DECL(absval);
RVM_SHARED_DECL(coord_conj);
RVM_SHARED_DECL(prep_phrase);
RVM_SHARED_DECL(subord_conj);
RVM_SHARED_DECL(preceded_by_copula_verb);
RVM_SHARED_DECL(verb_phrase);
RVM_SHARED_DECL(aux_sequence);
RVM_SHARED_DECL(test_left_context);
RVM_SHARED_DECL(complementizer);
RVM_SHARED_DECL(neg_phrase);
RVM_SHARED_DECL(subject_pronoun);
RVM_SHARED_DECL(yet_phrase);
RVM_SHARED_DECL(misc_phrase);
RVM_SHARED_DECL(insert_phrase);
RVM_SHARED_DECL(insert_phrase_pause);
RVM_SHARED_DECL(adjust_prev_phr_pause);
RVM_SHARED_DECL(question_phrase);
// C++ names are case-sensitive, so the capitals here and in the next three lines must match the
// definitions exactly.
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isitAlt);
RVM_SHARED_DECL(isit_eng_WH);
RVM_SHARED_DECL(isit_eng_Alt);
RVM_SHARED_DECL(is_pick_up_word);
RVM_SHARED_DECL(wh_word);
RVM_SHARED_DECL(find_eng_obligatory_phrase);
RVM_SHARED_DECL(phrase_break_after_be);
RVM_SHARED_DECL(insert_comma_phrase);
RVM_SHARED_DECL(find_unpuncted_phrases);
RVM_SHARED_DECL(apply_lang_comma_rules);

}  // namespace enus61
