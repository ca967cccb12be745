// The vowel targets, the breathiness of female voices, the bandwidths
// before a nasal and the nucleus voicing (vowels.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::vowels {

extern const rvm::SharedRule stanspan_vals_rule, stanspan_ph_a_rule, stanspan_ph_o_rule, stanspan_ph_i_rule,
    stanspan_ph_e_rule, stanspan_ph_u_rule, stanspan_ph_y_rule, stanspan_ph_w_rule, modify_breathiness_for_femV_rule,
    nasalize_vow_rule, get_nuc_AV_rule, get_stanspan_nuc_AV_rule;

}  // namespace eses61::vowels
