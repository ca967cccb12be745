// The word stage's rule bodies every program binds, for the programs'
// declaration lists.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {

// The word-category stage: its driver, the tagging switches, the language
// hooks and its trace (categories.cpp), the tagging printout
// (tagging_printouts.cpp) and the proper-name test (proper_names.cpp).
RVM_SHARED_DECL(init_gcat_vars);
RVM_SHARED_DECL(reset_gcat_vars);
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(phrase_level_printouts);
RVM_SHARED_DECL(mark_word_categories);
RVM_SHARED_DECL(print_interword_chars);
RVM_SHARED_DECL(print_normalized_inp);
RVM_SHARED_DECL(is_proper_name);

// The user's root dictionary (user_roots.cpp).
RVM_SHARED_DECL(user_rootdict);
RVM_SHARED_DECL(insert_userdict_root);

// Phonetic input, stress insertion and a root's measures (word_stage.cpp).
RVM_SHARED_DECL(is_spr);
RVM_SHARED_DECL(insert_stress);
RVM_SHARED_DECL(find_last_syll);
RVM_SHARED_DECL(get_numRootSylls);

// The word level's loop over a sentence's words and the deletion of a
// stretch of morphs (word_loop.cpp).
RVM_SHARED_DECL(word_level_rules);
RVM_SHARED_DECL(delete_morph_from_left);

// German's forms of the category pass and its set-up (categories.cpp).
namespace german_form {
RVM_SHARED_DECL(init_gcat_vars);
RVM_SHARED_DECL(mark_word_categories);
// The user's root dictionary (user_roots.cpp).
RVM_SHARED_DECL(user_rootdict);
RVM_SHARED_DECL(insert_userdict_root);
}  // namespace german_form

// Finnish's form of the user's root dictionary, which wants suffixes after
// the root (user_roots.cpp).
namespace finnish_form {
RVM_SHARED_DECL(user_rootdict);
}  // namespace finnish_form

// French's forms: the word loop in the French text module's call, which
// hands it an integer before the window (word_loop.cpp), and the category
// pass with its reset (categories.cpp).
namespace french_form {
RVM_SHARED_DECL(word_level_rules);
RVM_SHARED_DECL(reset_gcat_vars);
RVM_SHARED_DECL(mark_word_categories);
}  // namespace french_form

// Finnish's form of the category pass: the French one with the clitics
// split off first (categories.cpp).
namespace finnish_form {
RVM_SHARED_DECL(mark_word_categories);
}  // namespace finnish_form

}  // namespace lang_common::words
