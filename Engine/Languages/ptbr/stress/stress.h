// The Portuguese syllables, word stress and mid-vowel lowering: the
// syllables of a word and the legal letter clusters (syllables.cpp), the
// stress of its syllables (word_stress.cpp), and the opening of a stressed
// close e or o (lowering.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace ptbr::stress {

// syllables.cpp
RVM_SHARED_DECL(create_syllables);
RVM_SHARED_DECL(assign_syll_onset);
RVM_SHARED_DECL(por_legal_initial_cons);
RVM_SHARED_DECL(por_legal_final_cons);
RVM_SHARED_DECL(legal_initial_consonants);
// word_stress.cpp
RVM_SHARED_DECL(assign_stress);
RVM_SHARED_DECL(stress_vowel);
RVM_SHARED_DECL(dict_assigned_stress);
RVM_SHARED_DECL(insert_por_penult_stress);
RVM_SHARED_DECL(insert_por_final_stress);
RVM_SHARED_DECL(assign_secondary_stress);
RVM_SHARED_DECL(assign_user_stress);
RVM_SHARED_DECL(assign_suffix_stress);
RVM_SHARED_DECL(assign_root_stress);
RVM_SHARED_DECL(accented_vowel);
// lowering.cpp
RVM_SHARED_DECL(mid_vowel_lowering);
RVM_SHARED_DECL(nonverb_e_lowering);
RVM_SHARED_DECL(nonverb_o_lowering);
RVM_SHARED_DECL(verb_stem_vowel_lowering);

}  // namespace ptbr::stress
