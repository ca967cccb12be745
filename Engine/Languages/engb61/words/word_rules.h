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

}  // namespace enus61
