// The letter-stage bodies the UK English declaration list names: the
// British rule of the a, and US English's driver, spelling changes,
// context tests and letter rules, which it binds against its own globals
// and the letter data both programs read.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(handle_UK_A);
RVM_SHARED_DECL(y_ins_left_env);

}  // namespace engb61

namespace enus61 {

RVM_SHARED_DECL(generate_diaphones);
RVM_SHARED_DECL(delete_extra_syncs);
RVM_SHARED_DECL(change_british_spelling);
RVM_SHARED_DECL(has_lex_prefix);
RVM_SHARED_DECL(test_lex_pre);
RVM_SHARED_DECL(one_eng_syllable);
RVM_SHARED_DECL(phone_inserted);
RVM_SHARED_DECL(strong_vowel);
RVM_SHARED_DECL(re_or_le_at_endRoot);
RVM_SHARED_DECL(j_as_spanish_h);
RVM_SHARED_DECL(a_rules_british);
RVM_SHARED_DECL(b_rules);
RVM_SHARED_DECL(c_rules);
RVM_SHARED_DECL(d_rules);
RVM_SHARED_DECL(e_rules_british);
RVM_SHARED_DECL(g_rules);
RVM_SHARED_DECL(h_rules);
RVM_SHARED_DECL(i_rules);
RVM_SHARED_DECL(j_rules);
RVM_SHARED_DECL(k_rules);
RVM_SHARED_DECL(l_rules);
RVM_SHARED_DECL(m_rules);
RVM_SHARED_DECL(n_rules);
RVM_SHARED_DECL(o_rules);
RVM_SHARED_DECL(p_rules);
RVM_SHARED_DECL(q_rules);
RVM_SHARED_DECL(r_rules);
RVM_SHARED_DECL(s_rules_british);
RVM_SHARED_DECL(t_rules);
RVM_SHARED_DECL(u_rules);
RVM_SHARED_DECL(w_rules);
RVM_SHARED_DECL(x_rules);
RVM_SHARED_DECL(y_rules);
RVM_SHARED_DECL(z_rules);

}  // namespace enus61
