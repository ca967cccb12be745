// The French speech stage's own small rules: the phrase-level pass's note
// of a phonetic word, the language hook of the nucleus's non-vowels and
// the formants carried over at a phrase's start.
// The driver and the word's, syllable's and phrase's state are the common
// folder's, bound in their French form.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::speech {

RVM_SHARED_DECL(init_phrase_level_vars);
RVM_SHARED_DECL(which_get_non_vowels);
RVM_SHARED_DECL(set_phr_init_form_vals);

}  // namespace frfr61::speech
