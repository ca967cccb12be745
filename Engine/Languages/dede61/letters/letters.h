// The German letter rules: the walk over a root's letters and its
// consonant rules, the vowel branch with the vowel letters' rules, and the
// split of the diphthongs and affricates for the speech stage.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::letters {

// The walk and the h rule (consonants.cpp).
RVM_SHARED_DECL(generate_ger_diaphons);
RVM_SHARED_DECL(apply_ger_h_rules);

// The vowel letters (vowels.cpp).
RVM_SHARED_DECL(assign_ger_vowel_diaphons);
RVM_SHARED_DECL(insert_long_vowel);
RVM_SHARED_DECL(insert_short_vowel);
RVM_SHARED_DECL(apply_ger_a_umlaut_rules);
RVM_SHARED_DECL(apply_ger_a_rules);
RVM_SHARED_DECL(apply_ger_e_rules);
RVM_SHARED_DECL(apply_ger_i_rules);
RVM_SHARED_DECL(apply_ger_o_rules);
RVM_SHARED_DECL(apply_ger_u_rules);

// The two-phone split (split.cpp).
RVM_SHARED_DECL(break_into_stanger_phones);

}  // namespace dede61::letters
