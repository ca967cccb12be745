// The letter rules: the walk over the letters of the word in hand that
// chooses each letter's rule, and the rules, which put the letter's phones
// on the phone stream and may take the letters after it with it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::letters {

extern const rvm::SharedRule generate_span_diaphons_rule, apply_span_a_rules_rule, apply_span_c_rules_rule,
    apply_span_c_cedilla_rules_rule, apply_span_d_rules_rule, apply_span_e_rules_rule, apply_span_f_rules_rule,
    apply_span_g_rules_rule, apply_span_h_rules_rule, apply_span_i_rules_rule, apply_span_j_rules_rule,
    apply_span_k_rules_rule, apply_span_l_rules_rule, apply_span_m_rules_rule, apply_span_n_rules_rule,
    apply_span_enye_rules_rule, apply_span_o_rules_rule, apply_span_p_rules_rule, apply_span_q_rules_rule,
    apply_span_r_rules_rule, apply_span_s_rules_rule, apply_span_t_rules_rule, apply_span_u_rules_rule,
    apply_span_v_rules_rule, apply_span_w_rules_rule, apply_span_x_rules_rule, apply_span_y_rules_rule,
    apply_span_z_rules_rule;

}  // namespace eses61::letters
