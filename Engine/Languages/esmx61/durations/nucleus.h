// The Mexican nucleus steps: the dialect hooks bound with the Mexican
// variants, the sequence with the function-word step, and those variants.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace esmx61::durations {

extern const rvm::SharedRule assign_span_nuc_durs_rule, assign_span_start_dur_rule, add_dur_rule, conext_adjust_rule,
    shorten_unstress_rule, assign_mex_start_dur_rule, add_mex_dur_rule, mex_conext_adjust_rule,
    mex_left_cont_adjust_rule, mex_right_cont_adjust_rule, mex_shorten_unstress_rule, mex_funct_dur_rule;

}  // namespace esmx61::durations
