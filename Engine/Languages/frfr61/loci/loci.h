// The formant loci of the French consonants by place of articulation:
// the palatal fricatives, the high palatals, the dentals, the labials, the
// velars and the lateral. Each sets the consonant's formant targets at its
// two edges from the phones around it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::loci {

extern const rvm::SharedRule fren_pal_Fv_rule, fren_high_pal_Fv_rule, fren_dental_Fv_rule, fren_labial_Fv_rule,
    fren_velar_Fv_rule, fren_lat_Fv_rule;

// The Canadian program's forms: the French cases with the Canadian ones.
namespace canada_form {
extern const rvm::SharedRule fren_high_pal_Fv_rule, fren_dental_Fv_rule, fren_labial_Fv_rule, fren_velar_Fv_rule,
    fren_lat_Fv_rule;
}  // namespace canada_form

}  // namespace frfr61::loci
