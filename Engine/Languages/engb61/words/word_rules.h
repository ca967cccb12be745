// The word-category bodies the UK English declaration list names: the
// program's own category dictionary, and US English's tagging driver, hooks
// and context tests, which it binds as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(eng_gramm_cat_dict);

}  // namespace engb61

namespace enus61 {

RVM_SHARED_DECL(mark_word_categories);
RVM_SHARED_DECL(phrase_level_printouts);
RVM_SHARED_DECL(init_gcat_vars);
RVM_SHARED_DECL(reset_gcat_vars);
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(gramm_cat_dict_lookup);
RVM_SHARED_DECL(followed_by_hyphen);
RVM_SHARED_DECL(assign_s_clitic_category);
RVM_SHARED_DECL(init_word_ptrs);
RVM_SHARED_DECL(init_current_word_ptrs);
RVM_SHARED_DECL(init_adjacent_word_ptrs);
RVM_SHARED_DECL(divide_char_count_token);
RVM_SHARED_DECL(same_inp);
RVM_SHARED_DECL(is_spr);
RVM_SHARED_DECL(set_adjacent_word_ptrs);
RVM_SHARED_DECL(mark_word_stress);
RVM_SHARED_DECL(adjust_words_in_phrase);
RVM_SHARED_DECL(is_copula_verb);
RVM_SHARED_DECL(adj_vs_adv);
RVM_SHARED_DECL(all_nouns_lookup_sets);
RVM_SHARED_DECL(analyze_morphs1);
RVM_SHARED_DECL(be_vs_poss);
RVM_SHARED_DECL(clitics);
RVM_SHARED_DECL(disambig_eng_content_word);
RVM_SHARED_DECL(disambig_eng_functword);
RVM_SHARED_DECL(disambiguate_am);
RVM_SHARED_DECL(disambiguate_being);
RVM_SHARED_DECL(disambiguate_can);
RVM_SHARED_DECL(disambiguate_content_word);
RVM_SHARED_DECL(disambiguate_does);
RVM_SHARED_DECL(disambiguate_functword);
RVM_SHARED_DECL(disambiguate_get);
RVM_SHARED_DECL(disambiguate_like);
RVM_SHARED_DECL(disambiguate_may);
RVM_SHARED_DECL(disambiguate_might);
RVM_SHARED_DECL(disambiguate_mine);
RVM_SHARED_DECL(disambiguate_must);
RVM_SHARED_DECL(disambiguate_one);
RVM_SHARED_DECL(disambiguate_still);
RVM_SHARED_DECL(disambiguate_that);
RVM_SHARED_DECL(disambiguate_till);
RVM_SHARED_DECL(disambiguate_while);
RVM_SHARED_DECL(disambiguate_will);
RVM_SHARED_DECL(eng_funct_words);
RVM_SHARED_DECL(eng_gramm_cat_disambig_dict);
RVM_SHARED_DECL(handle_all_ones);
RVM_SHARED_DECL(handle_sg_one);
RVM_SHARED_DECL(hav_vs_modal);
RVM_SHARED_DECL(inf_vs_prep);
RVM_SHARED_DECL(is_adj_from_context);
RVM_SHARED_DECL(is_clause_indicator);
RVM_SHARED_DECL(is_noun);
RVM_SHARED_DECL(is_noun_adj_from_context);
RVM_SHARED_DECL(is_noun_contraction);
RVM_SHARED_DECL(is_noun_from_context);
RVM_SHARED_DECL(is_noun_verb_from_context);
RVM_SHARED_DECL(is_plural_noun);
RVM_SHARED_DECL(is_plural_verb);
RVM_SHARED_DECL(is_preceded_by_adj);
RVM_SHARED_DECL(is_proper_name);
RVM_SHARED_DECL(is_verb);
RVM_SHARED_DECL(is_verb_adj_from_context);
RVM_SHARED_DECL(is_verb_from_context);
RVM_SHARED_DECL(is_verb_past_participle);
RVM_SHARED_DECL(isit_num_expr);
RVM_SHARED_DECL(mark_adj_by_ending);
RVM_SHARED_DECL(mark_adj_by_rule);
RVM_SHARED_DECL(mark_adj_from_sets);
RVM_SHARED_DECL(mark_adverb_by_ending);
RVM_SHARED_DECL(mark_cliticized_word_category);
RVM_SHARED_DECL(mark_eng_conjunctions);
RVM_SHARED_DECL(mark_eng_content_word);
RVM_SHARED_DECL(mark_eng_interjections);
RVM_SHARED_DECL(mark_eng_prepositions);
RVM_SHARED_DECL(mark_eng_quantifiers);
RVM_SHARED_DECL(mark_eng_refl_pronouns);
RVM_SHARED_DECL(mark_eng_subcategory);
RVM_SHARED_DECL(mark_eng_wh_words);
RVM_SHARED_DECL(mark_noun_adj_by_ending);
RVM_SHARED_DECL(mark_noun_adj_from_sets);
RVM_SHARED_DECL(mark_noun_by_ending);
RVM_SHARED_DECL(mark_noun_from_sets);
RVM_SHARED_DECL(mark_noun_verb_adj_from_sets);
RVM_SHARED_DECL(mark_noun_verb_from_sets);
RVM_SHARED_DECL(mark_subcategory);
RVM_SHARED_DECL(mark_verb_adj_from_sets);
RVM_SHARED_DECL(mark_verb_by_ending);
RVM_SHARED_DECL(mark_verb_from_sets);
RVM_SHARED_DECL(no_one_cases);
RVM_SHARED_DECL(nonlex_prefixes);
RVM_SHARED_DECL(noun_vs_adj);
RVM_SHARED_DECL(noun_vs_verb);
RVM_SHARED_DECL(obj_vs_poss);
RVM_SHARED_DECL(poss_vs_nom);
RVM_SHARED_DECL(strip_clitics);
RVM_SHARED_DECL(strip_contractions);
RVM_SHARED_DECL(strip_eng_clitics);
RVM_SHARED_DECL(strip_medial_prefix);
RVM_SHARED_DECL(strip_nonlex_prefixes);
RVM_SHARED_DECL(strip_outer_prefixes);
RVM_SHARED_DECL(strip_pname_prefix);
RVM_SHARED_DECL(strip_possessive);
RVM_SHARED_DECL(strip_scientific_prefixes);
RVM_SHARED_DECL(strip_single_nonlex_prefix);
RVM_SHARED_DECL(subj_vs_obj);
RVM_SHARED_DECL(verb_vs_adj);

}  // namespace enus61
