// The word-category stage of the Brazilian Portuguese program: the
// driver's hooks (hooks.cpp), the category dictionary of the closed-class
// words (dictionary.cpp), the determiners and the subcategories the word
// sets give (function_words.cpp), and the function words settled from
// their neighbours, with the lone word of a one-word sentence
// (disambiguation.cpp). The driver is the shared one in its French form.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::categories {

// hooks.cpp
RVM_SHARED_DECL(gramm_cat_dict_lookup);
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(mark_subcategory);
RVM_SHARED_DECL(disambiguate_functword);
RVM_SHARED_DECL(disambiguate_single_word);

// dictionary.cpp
RVM_SHARED_DECL(por_gramm_cat_dict);

// function_words.cpp
RVM_SHARED_DECL(mark_por_funct_words);
RVM_SHARED_DECL(mark_determiners);
RVM_SHARED_DECL(mark_por_subcategory);

// disambiguation.cpp
RVM_SHARED_DECL(disambig_por_functword);
RVM_SHARED_DECL(disambiguate_a);
RVM_SHARED_DECL(disambiguate_um);
RVM_SHARED_DECL(disambiguate_esse);
RVM_SHARED_DECL(disambiguate_este);
RVM_SHARED_DECL(disambiguate_nos);
RVM_SHARED_DECL(disambiguate_pelo);
RVM_SHARED_DECL(disambiguate_por);
RVM_SHARED_DECL(disambiguate_se);
RVM_SHARED_DECL(disambiguate_sao);
RVM_SHARED_DECL(det_vs_nounadj);
RVM_SHARED_DECL(disambig_por_single_word);

}  // namespace ptbr::categories
