// The German speech stage: durations, pauses and intonation, the rule
// bodies of the program's own, for its declaration list. Each group names
// the file that holds its bodies.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::speech {

// The duration driver, the nucleus and the nucleus durations (driver.cpp,
// nucleus_durations.cpp).
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_ger_nucleus);
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(phrase_level_rules);
RVM_SHARED_DECL(assign_ger_nuc_durs);
RVM_SHARED_DECL(assign_start_dur);


// The consonant driver, bursts, h and the stops and G, r, l (consonants.cpp,
// stops.cpp).


// The fricatives, nasals and glides (fricatives.cpp, sonorants.cpp).


// The transitions (transitions.cpp, transition_durations.cpp).


// The pauses and the duration hook's rules (pauses.cpp, hook.cpp).


// The F0 checks, the syllable estimates and the accent and nuclear tones
// (f0_checks.cpp, tones.cpp).


}  // namespace dede61::speech
