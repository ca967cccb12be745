// The morphology bodies the UK English declaration list names: US
// English's morph analysis, dictionary cascade, affix strippers, root
// repair and root part-of-speech tests, which the program binds as they
// are against its own globals and data, and the UK phone additions of its
// own.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(add_UK_phones);
RVM_SHARED_DECL(homog_roots);
RVM_SHARED_DECL(eng_homog_words);

}  // namespace engb61

namespace enus61 {

RVM_SHARED_DECL(user_rootdict);
RVM_SHARED_DECL(isLegalWord);
RVM_SHARED_DECL(insert_userdict_root);
RVM_SHARED_DECL(internal_dict_lookup);
RVM_SHARED_DECL(insert_stress_pattern);
RVM_SHARED_DECL(init_eng_symbolic_vars);
RVM_SHARED_DECL(compounds);
RVM_SHARED_DECL(lex_prefixes);
RVM_SHARED_DECL(uk_suffixes);
RVM_SHARED_DECL(split_final_compound);
RVM_SHARED_DECL(insert_compound);
RVM_SHARED_DECL(split_initial_compound);
RVM_SHARED_DECL(get_root_POS_from_morph);
RVM_SHARED_DECL(test_noun_adj);
RVM_SHARED_DECL(test_verb_adj);
RVM_SHARED_DECL(test_noun_verb);
RVM_SHARED_DECL(eng_words_dict_lookup);
RVM_SHARED_DECL(eng_roots_dict_lookup);
RVM_SHARED_DECL(break_into_morphs);
RVM_SHARED_DECL(analyze_morphs2);
RVM_SHARED_DECL(end_morph_analysis);
RVM_SHARED_DECL(insert_dict_root);
RVM_SHARED_DECL(insert_root);
RVM_SHARED_DECL(begins_noun_phrase);
RVM_SHARED_DECL(potential_prefix);
RVM_SHARED_DECL(insert_prefix);
RVM_SHARED_DECL(strip_inner_prefix);
RVM_SHARED_DECL(strip_s);
RVM_SHARED_DECL(isolate_z_root);
RVM_SHARED_DECL(isolate_non_plural_root);
RVM_SHARED_DECL(isolate_es_root);
RVM_SHARED_DECL(isolate_e_root);
RVM_SHARED_DECL(strip_er);
RVM_SHARED_DECL(strip_ambig_suffix);
RVM_SHARED_DECL(strip_suffix);
RVM_SHARED_DECL(strip_suffixes);
RVM_SHARED_DECL(strip_ing);
RVM_SHARED_DECL(strip_ed);
RVM_SHARED_DECL(strip_ly_suffix);
RVM_SHARED_DECL(strip_outer_suffix);
RVM_SHARED_DECL(strip_pname_suffixes);
RVM_SHARED_DECL(strip_noun_verb_suffix);
RVM_SHARED_DECL(strip_inner_adj_suffix);
RVM_SHARED_DECL(strip_medial_noun_suffix);
RVM_SHARED_DECL(strip_inner_noun_suffix);
RVM_SHARED_DECL(strip_ation);
RVM_SHARED_DECL(strip_nounadj_suffix);
RVM_SHARED_DECL(strip_ize);
RVM_SHARED_DECL(post_inflection_strip);
RVM_SHARED_DECL(strip_ess);
RVM_SHARED_DECL(insert_suffix);
RVM_SHARED_DECL(ise_to_ize);
RVM_SHARED_DECL(uk_potential_suffix);
RVM_SHARED_DECL(adjust_root);
RVM_SHARED_DECL(insert_e);
RVM_SHARED_DECL(two_to_one);
RVM_SHARED_DECL(i_to_y);
RVM_SHARED_DECL(splitCompoundAtUppercase);
RVM_SHARED_DECL(potential_compound);
RVM_SHARED_DECL(uk_eng_internal_dict_lookup);

}  // namespace enus61
