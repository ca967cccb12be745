// The Portuguese letter rules: the letter walk over the letters of a word
// that no dictionary gave phones (generate_diaphones), which hands each
// letter to the rule its letter chooses; the rules, which put the
// letter's phones on the phone stream over the letter and the letters
// they take with it; the nasal-vowel test the vowel rules ask; and the
// three phone processes the phone adjustments run after stress (gliding,
// vowel epenthesis, affrication).
//   letter.h         what every letter rule reads and does alike
//   consonants.cpp   b c ç d f g h j k l m n p q r s t ü v w x y z
//   vowels.cpp       a ã e é ê i í o ó ô õ u ú and the other accented a
//   walk.cpp         the letter walk and the nasal-vowel test
//   processes.cpp    gliding, vowel epenthesis, affrication
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::letter_rules {

RVM_SHARED_DECL(a_rules);
RVM_SHARED_DECL(a_tilda_rules);
RVM_SHARED_DECL(accented_a_rules);
RVM_SHARED_DECL(accented_u_rules);
RVM_SHARED_DECL(affrication);
RVM_SHARED_DECL(b_rules);
RVM_SHARED_DECL(c_cedille_rules);
RVM_SHARED_DECL(c_rules);
RVM_SHARED_DECL(d_rules);
RVM_SHARED_DECL(e_acute_rules);
RVM_SHARED_DECL(e_circon_rules);
RVM_SHARED_DECL(e_rules);
RVM_SHARED_DECL(f_rules);
RVM_SHARED_DECL(g_rules);
RVM_SHARED_DECL(generate_diaphones);
RVM_SHARED_DECL(gliding);
RVM_SHARED_DECL(h_rules);
RVM_SHARED_DECL(i_acute_rules);
RVM_SHARED_DECL(i_rules);
RVM_SHARED_DECL(is_nasalized_vowel);
RVM_SHARED_DECL(j_rules);
RVM_SHARED_DECL(k_rules);
RVM_SHARED_DECL(l_rules);
RVM_SHARED_DECL(m_rules);
RVM_SHARED_DECL(n_rules);
RVM_SHARED_DECL(o_acute_rules);
RVM_SHARED_DECL(o_circon_rules);
RVM_SHARED_DECL(o_rules);
RVM_SHARED_DECL(o_tilda_rules);
RVM_SHARED_DECL(p_rules);
RVM_SHARED_DECL(q_rules);
RVM_SHARED_DECL(r_rules);
RVM_SHARED_DECL(s_rules);
RVM_SHARED_DECL(t_rules);
RVM_SHARED_DECL(u_acute_rules);
RVM_SHARED_DECL(u_rules);
RVM_SHARED_DECL(v_rules);
RVM_SHARED_DECL(vowel_epenthesis);
RVM_SHARED_DECL(w_rules);
RVM_SHARED_DECL(x_rules);
RVM_SHARED_DECL(y_rules);
RVM_SHARED_DECL(z_rules);

}  // namespace ptbr::letter_rules
