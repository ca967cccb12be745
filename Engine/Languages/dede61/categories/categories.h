// The German word-category stage: the rule bodies of the program's own,
// for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::categories {

// The pass's module hooks (pass.cpp; the two disambiguation hooks, which
// succeed whatever their decider says, are deciders.h's).
RVM_SHARED_DECL(gramm_cat_dict_lookup);
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(mark_subcategory);

// The category dictionary (dictionary.cpp).
RVM_SHARED_DECL(ger_gramm_cat_dict);

// The function-word groups (function_words.cpp).
RVM_SHARED_DECL(ger_funct_words);

// Subcategories (subcategories.cpp).
RVM_SHARED_DECL(mark_ger_subcategory);
RVM_SHARED_DECL(mark_adv_subcat);
RVM_SHARED_DECL(mark_zu_infinitive);

}  // namespace dede61::categories
