// The Mexican tones: the Spanish dispatchers bound with the Mexican
// dialect, and the Mexican prenuclear high tone and phrase start.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace esmx61::intonation {

extern const rvm::SharedRule span_high_tone_rule, span_position_t_ptrs_rule, span_phr_initial_F0_rule,
    mex_high_tone_rule, mex_phr_initial_F0_rule;

}  // namespace esmx61::intonation
