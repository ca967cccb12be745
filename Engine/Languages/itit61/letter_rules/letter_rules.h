// The Italian letter rules: the letter walk over the root morphs of the
// word in hand (generate_ital_diaphons), which hands each letter to the
// rule its letter chooses, and the rules, which put the letter's phones on
// the phone stream over the letter and the letters they take with it.
//   consonants.cpp  b d f h j k l m n p q r t v w x
//   c_g_s_z.cpp     c g s z (their neighbours, the root's first letters and
//                   word sets decide)
//   vowels.cpp      a i u y
//   e_o.cpp         e o (open or close by the root, the letters around and
//                   the homograph rules)
//   dispatch.cpp    the walk and the clean-up of empty phone stretches
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letter_rules {

RVM_SHARED_DECL(apply_ital_a_rules);
RVM_SHARED_DECL(apply_ital_b_rules);
RVM_SHARED_DECL(apply_ital_c_rules);
RVM_SHARED_DECL(apply_ital_d_rules);
RVM_SHARED_DECL(apply_ital_e_rules);
RVM_SHARED_DECL(apply_ital_f_rules);
RVM_SHARED_DECL(apply_ital_g_rules);
RVM_SHARED_DECL(apply_ital_h_rules);
RVM_SHARED_DECL(apply_ital_i_rules);
RVM_SHARED_DECL(apply_ital_j_rules);
RVM_SHARED_DECL(apply_ital_k_rules);
RVM_SHARED_DECL(apply_ital_l_rules);
RVM_SHARED_DECL(apply_ital_m_rules);
RVM_SHARED_DECL(apply_ital_n_rules);
RVM_SHARED_DECL(apply_ital_o_rules);
RVM_SHARED_DECL(apply_ital_p_rules);
RVM_SHARED_DECL(apply_ital_q_rules);
RVM_SHARED_DECL(apply_ital_r_rules);
RVM_SHARED_DECL(apply_ital_s_rules);
RVM_SHARED_DECL(apply_ital_t_rules);
RVM_SHARED_DECL(apply_ital_u_rules);
RVM_SHARED_DECL(apply_ital_v_rules);
RVM_SHARED_DECL(apply_ital_w_rules);
RVM_SHARED_DECL(apply_ital_x_rules);
RVM_SHARED_DECL(apply_ital_y_rules);
RVM_SHARED_DECL(apply_ital_z_rules);
RVM_SHARED_DECL(generate_ital_diaphons);
RVM_SHARED_DECL(del_ital_extra_syncs);

}  // namespace itit61::letter_rules
