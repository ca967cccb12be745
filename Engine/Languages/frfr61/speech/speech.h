// The French speech stage's own small rules: the phrase-level pass's note
// of a phonetic word and the language hook of the nucleus's non-vowels.
// The driver and the word's, syllable's and phrase's state are the common
// folder's, bound in their French form.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::speech {

RVM_SHARED_DECL(init_phrase_level_vars);
RVM_SHARED_DECL(which_get_non_vowels);

}  // namespace frfr61::speech
