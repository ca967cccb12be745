// The Portuguese phrase stress and accents: the pitch-accent shapes of a
// phrase's words and the low tones of a comma phrase with a strong word,
// with the word tests they read (accents.cpp); the word stress inside a
// phrase and its noun phrases (word_stress.cpp); and the syllables of a
// word estimated from its letters (syllables.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::accents {

// accents.cpp
RVM_SHARED_DECL(adjust_lg_specific_accents);
RVM_SHARED_DECL(adjust_por_accents);
RVM_SHARED_DECL(is_sentential_adverb);
RVM_SHARED_DECL(is_minor_phrase);
RVM_SHARED_DECL(is_start_VP);
RVM_SHARED_DECL(is_emphatic_word);
RVM_SHARED_DECL(is_first_adjacent_noun_accent);
RVM_SHARED_DECL(is_initial_matrix_verb);
RVM_SHARED_DECL(is_accented_wh_word);
// word_stress.cpp
RVM_SHARED_DECL(adjust_word_stress);
RVM_SHARED_DECL(adjust_por_word_stress);
RVM_SHARED_DECL(destress_nps);
// syllables.cpp
RVM_SHARED_DECL(estimate_por_nsylls);

}  // namespace ptbr::accents
