// The Portuguese word stage: the word's steps in their order and the phone
// adjustments after stress (driver.cpp); the morph breaker with the
// suffix, plural and diminutive rules and the accents a root gets back
// (morphs.cpp); the word and root dictionaries with their homographs
// (dictionaries.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace ptbr::word_stage {

// driver.cpp
RVM_SHARED_DECL(symbolic_rules);
RVM_SHARED_DECL(por_symbolic_rules);
RVM_SHARED_DECL(adjust_phones);
// morphs.cpp
RVM_SHARED_DECL(break_into_morphs);
RVM_SHARED_DECL(strip_suffix);
RVM_SHARED_DECL(strip_mente);
RVM_SHARED_DECL(suffixes);
RVM_SHARED_DECL(strip_plural_suffix);
RVM_SHARED_DECL(strip_diminutive);
RVM_SHARED_DECL(restore_final_accent);
RVM_SHARED_DECL(restore_antepenult_accent);
RVM_SHARED_DECL(strip_nonlex_prefix);
RVM_SHARED_DECL(strip_prod_prefix);
RVM_SHARED_DECL(strip_other_prefix);
RVM_SHARED_DECL(disambiguate_noun_from_adj);
// dictionaries.cpp
RVM_SHARED_DECL(roots_dict_lookup);
RVM_SHARED_DECL(por_words);
RVM_SHARED_DECL(por_roots);
RVM_SHARED_DECL(internal_dict_lookup);
RVM_SHARED_DECL(disambiguate_travesso);

}  // namespace ptbr::word_stage
