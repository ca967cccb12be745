// The formant targets of the French oral vowels, the nuclear glide and the
// schwa (oral.cpp, rounded.cpp, schwa.cpp): each rule writes its vowel's
// own targets, then walks a list of left-context rows and one of
// right-context rows (the first row that holds in each), then its further
// adjustments. The numbers are value tables of vowels.data, one table a
// rule, each row named by the context that selects it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::vowels {

extern const rvm::SharedRule stanfren_ph_a_rule, stanfren_ph_e_rule, stanfren_ph_E_rule, stanfren_ph_i_rule,
    stanfren_ph_eu_rule, stanfren_ph_oe_rule, stanfren_ph_c_rule, adjust_unstressed_ie_rule, fren_ph_u_rule,
    fren_ph_o_rule, fren_ph_y_rule, fren_ph_j_nuc_rule, fren_ph_x_rule;

// The Canadian program's shift of an unstressed e or i: France's, less
// France's raise of the e, and no shift of an e whose previous phone
// opens a unit.
namespace canada_form {
extern const rvm::SharedRule adjust_unstressed_ie_rule;
}  // namespace canada_form

}  // namespace frfr61::vowels
