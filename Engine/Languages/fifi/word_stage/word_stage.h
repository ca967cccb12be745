// The Finnish word stage: the word loop's hook and the word's steps in
// their order (driver.cpp); the morph analysis, the root dictionaries and
// the longest known root (morphs.cpp); compound splitting (compounds.cpp);
// vowel harmony and the seam tests (harmony.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::word_stage {

// driver.cpp
RVM_SHARED_DECL(symbolic_rules);
RVM_SHARED_DECL(fin_symbolic_rules);
RVM_SHARED_DECL(init_fin_word_vars);
RVM_SHARED_DECL(init_morph_vars);
// morphs.cpp
RVM_SHARED_DECL(break_into_morphs);
RVM_SHARED_DECL(analyze_compound);
RVM_SHARED_DECL(insert_compound);
RVM_SHARED_DECL(roots_dict_entry);
RVM_SHARED_DECL(fin_roots);
RVM_SHARED_DECL(possible_root_to_left);
RVM_SHARED_DECL(roots_dict_lookup);
RVM_SHARED_DECL(internal_dict_lookup);
// compounds.cpp
RVM_SHARED_DECL(split_compound);
RVM_SHARED_DECL(fin_compounds);
RVM_SHARED_DECL(initial_compound_word);
RVM_SHARED_DECL(is_initial_construct_word);
RVM_SHARED_DECL(legal_root_init_cons);
RVM_SHARED_DECL(find_compound);
RVM_SHARED_DECL(possible_root_to_right);
RVM_SHARED_DECL(is_possible_compound);
RVM_SHARED_DECL(compound_con_cluster);
// harmony.cpp
RVM_SHARED_DECL(find_root_boundary);
RVM_SHARED_DECL(is_front_vow);
RVM_SHARED_DECL(is_back_vow);
RVM_SHARED_DECL(root_disharmonic_vows);
RVM_SHARED_DECL(is_root_with_disharmonic_vows);
RVM_SHARED_DECL(disharmonic_vows);
RVM_SHARED_DECL(compound_vow_cluster);

}  // namespace fifi::word_stage
