// The phrase-stress bodies the UK English declaration list names: US
// English's, which the program binds against its own data, and the walk
// both programs run, in the UK program's form.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// Declares phrase-stress and phrase-building rules by name, one macro line each, so that other
// sources can refer to them without including their bodies. The names go into enus61, not engb61,
// although the list serves the UK program, so a reference from engb61 code has to be qualified
// with enus61. Each line gives a name and no parameter list, so nothing here shows how many marks
// a rule takes. The order of the lines sets no order of calls: that belongs to the code that runs
// the rules.
RVM_SHARED_DECL(adjust_accents);
RVM_SHARED_DECL(adjust_lg_specific_accents);
RVM_SHARED_DECL(adjust_eng_accents);
// The _uk ending is part of the identifier and does not change the namespace: this name stands in
// enus61 beside adjust_word_stress, and the two are separate declarations. Renaming or rebinding
// one leaves the other as it was.
RVM_SHARED_DECL(adjust_eng_word_stress_uk);
RVM_SHARED_DECL(adjust_word_stress);
RVM_SHARED_DECL(are_same_tense);
RVM_SHARED_DECL(assign_default_word_cats);
RVM_SHARED_DECL(compound_destress);
RVM_SHARED_DECL(convert_1_to_one);
RVM_SHARED_DECL(compound_sets_lookup_uk);
RVM_SHARED_DECL(demote_word);
// Distinct from handle_short_verbs further down, which has no _uk ending; a change meant for short
// verbs has to settle which of the two names it concerns.
RVM_SHARED_DECL(destress_short_verbs_uk);
RVM_SHARED_DECL(destress_time_words);
RVM_SHARED_DECL(find_an_if);
RVM_SHARED_DECL(find_root);
RVM_SHARED_DECL(get_nuclear_accent);
RVM_SHARED_DECL(handle_about_uk);
RVM_SHARED_DECL(handle_always_and_never);
RVM_SHARED_DECL(handle_as_is);
RVM_SHARED_DECL(handle_at_least);
RVM_SHARED_DECL(handle_aux_aux);
RVM_SHARED_DECL(handle_better_than_uk);
RVM_SHARED_DECL(handle_by_uk);
RVM_SHARED_DECL(handle_dem);
RVM_SHARED_DECL(handle_do_words_uk);
RVM_SHARED_DECL(handle_dont_feel_well);
RVM_SHARED_DECL(handle_each_other);
RVM_SHARED_DECL(handle_either_or);
RVM_SHARED_DECL(handle_get);
RVM_SHARED_DECL(handle_have_been);
RVM_SHARED_DECL(handle_here_and_there_uk);
RVM_SHARED_DECL(handle_in);
RVM_SHARED_DECL(handle_into_and_onto);
RVM_SHARED_DECL(handle_is_comma);
RVM_SHARED_DECL(handle_just);
RVM_SHARED_DECL(handle_like);
RVM_SHARED_DECL(handle_like_this);
RVM_SHARED_DECL(handle_math_words);
RVM_SHARED_DECL(handle_matter);
RVM_SHARED_DECL(handle_modal_negat);
RVM_SHARED_DECL(handle_modal_prep);
RVM_SHARED_DECL(handle_named);
RVM_SHARED_DECL(handle_non_reduction_of_preps);
RVM_SHARED_DECL(handle_not_me);
RVM_SHARED_DECL(handle_not_this);
RVM_SHARED_DECL(handle_now_and_then);
RVM_SHARED_DECL(handle_of_mine);
RVM_SHARED_DECL(handle_on_uk);
RVM_SHARED_DECL(handle_only);
RVM_SHARED_DECL(handle_out);
RVM_SHARED_DECL(handle_phr_final_be);
RVM_SHARED_DECL(handle_phr_final_infinitive);
RVM_SHARED_DECL(handle_phr_final_modal);
// This name is also the beginning of the next one, handle_phr_final_pronoun_be, so a plain text
// search or replace on it touches both; match the whole word when renaming.
RVM_SHARED_DECL(handle_phr_final_pronoun);
RVM_SHARED_DECL(handle_phr_final_pronoun_be);
RVM_SHARED_DECL(handle_phr_initial_funct_wds);
RVM_SHARED_DECL(handle_phr_initial_wh);
RVM_SHARED_DECL(handle_please);
RVM_SHARED_DECL(handle_prep_prep);
RVM_SHARED_DECL(handle_pro2_cases);
RVM_SHARED_DECL(handle_quant);
RVM_SHARED_DECL(handle_reflexive_pronouns_uk);
RVM_SHARED_DECL(handle_short_verbs);
RVM_SHARED_DECL(handle_since_uk);
RVM_SHARED_DECL(handle_so_and_too);
RVM_SHARED_DECL(handle_so_forth);
RVM_SHARED_DECL(handle_stressed_pronouns);
RVM_SHARED_DECL(handle_tag_questions);
RVM_SHARED_DECL(handle_that_way);
RVM_SHARED_DECL(handle_things_uk);
RVM_SHARED_DECL(handle_this_and_that);
RVM_SHARED_DECL(handle_this_one);
RVM_SHARED_DECL(handle_this_time);
RVM_SHARED_DECL(handle_time_adverbials);
RVM_SHARED_DECL(handle_titles);
RVM_SHARED_DECL(handle_up_and_down);
RVM_SHARED_DECL(handle_wait_a_minute);
RVM_SHARED_DECL(handle_wh_phr_final_aux);
RVM_SHARED_DECL(handle_with);
RVM_SHARED_DECL(have_words);
RVM_SHARED_DECL(is_comparative_adj);
RVM_SHARED_DECL(is_minor_phrase_break_uk);
RVM_SHARED_DECL(is_superlative_adj);
RVM_SHARED_DECL(isit_number);
RVM_SHARED_DECL(mark_nuclear_accent);
RVM_SHARED_DECL(noun_cmpnd1);
RVM_SHARED_DECL(phr_final_str_situation);
RVM_SHARED_DECL(prepositions_vs_particles);
RVM_SHARED_DECL(priority1_str_situation);
RVM_SHARED_DECL(special_compounds_uk);
RVM_SHARED_DECL(stress_at_phr_boundary);

// The emphasis annotation, which gives the next word the user's stress.
RVM_SHARED_DECL(emphasis_anno);

// The phrase building that puts each phrase's token on the chart and
// gives it its features, which the phrase-stress pass runs over.
RVM_SHARED_DECL(insert_major_phrase);
// From here on the names belong to phrase building, whose results the stress rules above work on,
// so a change to the features set by these rules can alter stress without any stress rule being
// edited.
RVM_SHARED_DECL(assign_major_phr_features);
RVM_SHARED_DECL(period_phrase);
RVM_SHARED_DECL(comma_phrase);
RVM_SHARED_DECL(exclam_phrase);
RVM_SHARED_DECL(semicolon_phrase);
RVM_SHARED_DECL(assign_sent_final_features);
RVM_SHARED_DECL(assign_phr_final_anno_features);
RVM_SHARED_DECL(assign_wh_quest_features);
RVM_SHARED_DECL(assign_alt_quest_features);
RVM_SHARED_DECL(assign_default_quest_features);
// A name added to this list has to stay above the closing brace, or it would be declared outside
// enus61 and be a different entity from one defined inside it.
RVM_SHARED_DECL(set_window_size);

}  // namespace enus61
