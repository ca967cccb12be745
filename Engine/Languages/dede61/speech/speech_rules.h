// The German speech stage: durations, pauses and intonation, the rule
// bodies of the program's own, for its declaration list. Each group names
// the file that holds its bodies.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::speech {

// The duration driver, the nucleus and the nucleus durations (driver.cpp,
// nucleus_durations.cpp).


// The consonant driver, bursts, h and the stops and G, r, l (consonants.cpp,
// stops.cpp).


// The fricatives, nasals and glides (fricatives.cpp, sonorants.cpp).


// The transitions (transitions.cpp, transition_durations.cpp).


// The pauses and the duration hook's rules: the pauses are the common
// folder's bodies, the hook and its phone-context tests native rows of
// ../dede61_duration.h; none has a body here.


// The F0 checks, the syllable estimates and the accent and nuclear tones
// (f0_checks.cpp, tones.cpp).


}  // namespace dede61::speech
