// The consonant targets of the acoustic stage: the dispatcher that picks a
// consonant's rule, the rules of the fricatives and the palatal
// approximant, the dental stops and approximants, the trill, tap and
// dental nasal, the labial and palatal loci, and the source amplitudes of
// an obstruent.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::consonants {

extern const rvm::SharedRule span_con_vals_rule;
extern const rvm::SharedRule span_ph_f_rule, span_ph_s_rule, span_ph_z_rule, span_ph_T_rule, span_ph_S_rule,
    span_ph_Z_rule, span_ph_j_rule, span_ph_y_rule;
extern const rvm::SharedRule span_ph_t_rule, span_ph_d_rule, span_ph_D_rule, span_ph_B_rule;
extern const rvm::SharedRule span_ph_R_rule, span_ph_r_rule, span_ph_n_rule;
extern const rvm::SharedRule span_labial_Fv_rule, span_pal_Fv_rule;
extern const rvm::SharedRule do_non_son_amps_rule;

namespace mexican {
extern const rvm::SharedRule span_ph_s_rule, span_ph_j_rule, span_con_vals_rule;
}  // namespace mexican
// The Italian program's forms: the dispatch over its own rules and the
// obstruent source under its names.
namespace italian {
extern const rvm::SharedRule ital_con_vals_rule, do_non_son_amps_rule;
}  // namespace italian

}  // namespace eses61::consonants
