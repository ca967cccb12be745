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
RVM_SHARED_DECL(insert_transitions);
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(get_ger_trans_dur);
RVM_SHARED_DECL(ger_trans_features);
RVM_SHARED_DECL(get_ger_vow_trans_dur);
RVM_SHARED_DECL(get_ger_stop_trans_dur);
RVM_SHARED_DECL(get_ger_fric_trans_dur);
RVM_SHARED_DECL(get_ger_nas_trans_dur);
RVM_SHARED_DECL(get_ger_r_trans_dur);
RVM_SHARED_DECL(get_ger_l_trans_dur);


// The pauses and the duration hook's rules (pauses.cpp, hook.cpp).


// The F0 checks, the syllable estimates and the accent and nuclear tones
// (f0_checks.cpp, tones.cpp).


}  // namespace dede61::speech
