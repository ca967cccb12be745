// The Canadian rounded vowels (front y, Y, eu, oe; back u, U, o, c), the
// nasal glide as a nucleus and the nasal vowels a~, E~ (diphthongised or
// plain), oe~ and o~: each writes its vowel's own targets from a value
// table of rounded_nasal.data, then its onset and offset rows (the first
// that holds in each), then its further steps.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::rounded_nasal {

extern const rvm::SharedRule fren_ph_y_rule, canfren_ph_Y_rule, canfren_ph_eu_rule, canfren_ph_oe_rule,
    fren_ph_u_rule, canfren_ph_U_rule, fren_ph_o_rule, canfren_ph_c_rule, canfren_ph_nas_glide_rule,
    canfren_ph_o_nas_rule, canfren_ph_a_nas_rule, canfren_ph_E_nas_rule, canfren_ph_E_nas_dip_rule,
    canfren_ph_E_nas_nodip_rule, canfren_ph_oe_nas_rule;

}  // namespace frca61::rounded_nasal
