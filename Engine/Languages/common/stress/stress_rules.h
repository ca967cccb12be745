// The phrase stress's rule bodies every program binds, for the programs'
// declaration lists.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress {

// The nuclear accent and the accents around it (nuclear_accent.cpp).
RVM_SHARED_DECL(get_nuclear_accent);
RVM_SHARED_DECL(mark_nuclear_accent);
RVM_SHARED_DECL(adjust_accents);
RVM_SHARED_DECL(adjust_lg_specific_accents);

// Marking and lowering a word's stress, the end of a word's root
// (phrase_stress.cpp); the word pointers of a word-by-word pass
// (word_pointers.cpp); two spans of the same characters (word_tests.cpp).
RVM_SHARED_DECL(mark_word_stress);
RVM_SHARED_DECL(demote_word);
RVM_SHARED_DECL(find_root);
RVM_SHARED_DECL(init_current_word_ptrs);
RVM_SHARED_DECL(init_adjacent_word_ptrs);
RVM_SHARED_DECL(init_word_ptrs);
RVM_SHARED_DECL(set_adjacent_word_ptrs);
RVM_SHARED_DECL(same_inp);
// init_word_ptrs and set_adjacent_word_ptrs with the common
// init_current_word_ptrs and init_adjacent_word_ptrs bodies run straight,
// for a program that binds those (word_pointers.cpp).
namespace direct_form {
RVM_SHARED_DECL(init_word_ptrs);
RVM_SHARED_DECL(set_adjacent_word_ptrs);
}  // namespace direct_form

}  // namespace lang_common::stress

// The German form of mark_word_stress (mark_word_stress_german_form.cpp),
// which the German, Castilian and Mexican programs bind, and of
// get_nuclear_accent (nuclear_accent.cpp), which asks the language's own
// nucleus rules.
namespace lang_common::stress::german_form {
RVM_SHARED_DECL(mark_word_stress);
RVM_SHARED_DECL(get_nuclear_accent);
}  // namespace lang_common::stress::german_form
