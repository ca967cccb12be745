// The word-category stage of the Italian program: the driver's hooks, the
// function-word dictionary and the determiner test, the verb-form
// subcategories, the gender agreement of the number words, and the
// disambiguation of the function words with its deciders. The driver
// itself is the Castilian one in its Italian form.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::categories {

// The driver's hooks (hooks.cpp).
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(disambiguate_functword);
RVM_SHARED_DECL(mark_subcategory);

// The function words and the determiner test (function_words.cpp).
RVM_SHARED_DECL(ital_funct_words);
RVM_SHARED_DECL(is_ital_determ);

// The verb forms' subcategories (subcategories.cpp).
RVM_SHARED_DECL(mark_ital_subcategory);

// The number words' gender (gender.cpp).
RVM_SHARED_DECL(adjust_numbers);
RVM_SHARED_DECL(assign_gender_to_ital_number);
RVM_SHARED_DECL(determine_ital_gender);

// The function words' disambiguation and its deciders (disambiguation.cpp).
RVM_SHARED_DECL(disambig_ital_functword);
RVM_SHARED_DECL(handle_sei);
RVM_SHARED_DECL(handle_dopo);
RVM_SHARED_DECL(handle_loro);
RVM_SHARED_DECL(handle_dei);
RVM_SHARED_DECL(handle_anche);
RVM_SHARED_DECL(handle_se);
RVM_SHARED_DECL(handle_era);
RVM_SHARED_DECL(test_perdono);
RVM_SHARED_DECL(det_vs_pro);
RVM_SHARED_DECL(prep_vs_nounadj);
RVM_SHARED_DECL(prep_vs_verb);

}  // namespace itit61::categories
