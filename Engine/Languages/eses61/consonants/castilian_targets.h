// The targets of the Castilian consonants whose rules are not loci: the
// acoustic stage's consonant hook, the velar, labial, nasal, lateral and
// glide targets, and the dialect steps of L, s and j.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::consonants {

extern const rvm::SharedRule span_ph_k_rule, span_ph_g_rule, span_ph_G_rule, span_ph_p_rule,
    span_ph_b_rule, span_ph_m_rule, span_ph_ng_rule, span_ph_N_rule, span_ph_l_rule, span_ph_L_rule, span_ph_w_rule,
    span_ph_Y_rule, cast_ph_L_rule, mex_ph_L_rule, cast_ph_s_rule, mex_ph_s_rule, cast_ph_j_rule, mex_ph_j_rule;

namespace mexican {
extern const rvm::SharedRule span_ph_L_rule;
}  // namespace mexican

}  // namespace eses61::consonants
