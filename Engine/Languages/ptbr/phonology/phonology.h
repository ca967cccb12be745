// The Brazilian Portuguese phonology around the speech stage: the
// phrase-level phone rules of the text stage (voicing across a word's
// end, the affricates and the velar l written out, the nasal glide), the
// fourth formant next to the strong r and the bandwidths of a vowel in a nasal
// context, the pauses, the lengthening at phrase and word ends and the
// shortening of function words' vowels; for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::phonology {

// The phrase-level pass and its two steps (phrase_level.cpp).
RVM_SHARED_DECL(por_phrase_level_rules);
RVM_SHARED_DECL(voicing_assimilation);
RVM_SHARED_DECL(break_into_phones);

// The fourth formant by the strong r and a vowel's bandwidths in a nasal
// context (coarticulation.cpp).
RVM_SHARED_DECL(por_coarticulation);
RVM_SHARED_DECL(nasalize_vow);

// The lengthening at phrase and word ends (final_durations.cpp) and the
// shortening of function words' vowels (function_words.cpp).
RVM_SHARED_DECL(phrase_word_final_dur);
RVM_SHARED_DECL(shorten_func_unstressed_vows);

}  // namespace ptbr::phonology
