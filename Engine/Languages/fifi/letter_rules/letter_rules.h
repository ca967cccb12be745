// The Finnish letter rules stage's rules: letters to phones: the diaphones,
// the vowel and consonant letters, gemination, the phone adjustments,
// syllables, stress and the phone records.
//   letter.h         what every letter rule reads and does alike
//   walk.cpp         the letter walk, the two dispatchers, the glide test
//   vowels.cpp       a e i u y
//   consonants.cpp   c h n s t p q r z, and the test for a following h
//   adjustments.cpp  glottal onsets, boundary gemination, the suffix's
//                    vowel, the velar n
//   syllables.cpp    syllable onsets, word stress, the diaphones' phones
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letter_rules {

RVM_SHARED_DECL(generate_diaphones);
RVM_SHARED_DECL(assign_vow_phoneme);
RVM_SHARED_DECL(assign_con_phonemes);
RVM_SHARED_DECL(postvoc_glide);
RVM_SHARED_DECL(a_rules);
RVM_SHARED_DECL(e_rules);
RVM_SHARED_DECL(i_rules);
RVM_SHARED_DECL(u_rules);
RVM_SHARED_DECL(y_rules);
RVM_SHARED_DECL(c_rules);
RVM_SHARED_DECL(h_rules);
RVM_SHARED_DECL(n_rules);
RVM_SHARED_DECL(s_rules);
RVM_SHARED_DECL(t_rules);
RVM_SHARED_DECL(p_rules);
RVM_SHARED_DECL(q_rules);
RVM_SHARED_DECL(r_rules);
RVM_SHARED_DECL(z_rules);
RVM_SHARED_DECL(is_after_h);
RVM_SHARED_DECL(adjust_phones);
RVM_SHARED_DECL(glottalize_vow);
RVM_SHARED_DECL(adjust_suffix_vow);
RVM_SHARED_DECL(velarize_n);
RVM_SHARED_DECL(insert_gem_con);
RVM_SHARED_DECL(is_geminate_env);
RVM_SHARED_DECL(create_syllables);
RVM_SHARED_DECL(assign_syll_onset);
RVM_SHARED_DECL(assign_stress);
RVM_SHARED_DECL(break_into_phones);

}  // namespace fifi::letter_rules
