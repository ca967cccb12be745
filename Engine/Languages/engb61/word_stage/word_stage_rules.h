// The word-stage and phrase-level r bodies the UK English declaration list
// names: the program's own, and US English's that it binds as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(init_eng_morph_vars);
RVM_SHARED_DECL(pre_syll_phone_adjustments);
RVM_SHARED_DECL(adjust_mc_prefix);
RVM_SHARED_DECL(create_eng_syllables);
RVM_SHARED_DECL(break_into_eng_syllables);
RVM_SHARED_DECL(assign_eng_syll_init_con);
RVM_SHARED_DECL(break_into_phones);
RVM_SHARED_DECL(UK_insert_epenthetic_fric);
RVM_SHARED_DECL(eng_phrase_level_rules);
RVM_SHARED_DECL(UK_r_rules);
RVM_SHARED_DECL(UK_r_deletion);
RVM_SHARED_DECL(UK_pre_r_laxing);
RVM_SHARED_DECL(UK_schwa_insertion);
RVM_SHARED_DECL(eng_funct_phrs_lvl_rules);
RVM_SHARED_DECL(diaphon_based_rules);
RVM_SHARED_DECL(syllable_based_rules);
RVM_SHARED_DECL(letter_based_rules);
RVM_SHARED_DECL(phone_based_rules);
RVM_SHARED_DECL(stress_based_strong_i);
RVM_SHARED_DECL(stress_based_strong_y);
RVM_SHARED_DECL(UK_vow_r_to_r);
RVM_SHARED_DECL(reduce_vowel);
RVM_SHARED_DECL(no_reduce_vowel);
RVM_SHARED_DECL(reduce_UK_vowels);
RVM_SHARED_DECL(delete_schwa_r_syll);
RVM_SHARED_DECL(reduce_funct_vowel);
RVM_SHARED_DECL(degeminate_l);
RVM_SHARED_DECL(delete_schwa_bef_l);
RVM_SHARED_DECL(voice_phone_s);
RVM_SHARED_DECL(R_to_r);
RVM_SHARED_DECL(delete_h);
}  // namespace engb61

namespace enus61 {
RVM_SHARED_DECL(word_level_rules);
RVM_SHARED_DECL(eng_symbolic_rules);
RVM_SHARED_DECL(init_eng_symbolic_vars);
RVM_SHARED_DECL(adjust_plur_poss_pronunc);
RVM_SHARED_DECL(adjust_past_tense_pronunc);
RVM_SHARED_DECL(adjust_final_y);
RVM_SHARED_DECL(delete_morph_from_left);
RVM_SHARED_DECL(delete_syll_from_left);
RVM_SHARED_DECL(delete_syll_from_right);
RVM_SHARED_DECL(mark_syll_stress);
RVM_SHARED_DECL(post_syll_adjustments);
RVM_SHARED_DECL(morph_based_rules);
}  // namespace enus61

namespace enus61::speech {
RVM_SHARED_DECL(lang_phrase_level_rules);
RVM_SHARED_DECL(delete_phone_from_left);
RVM_SHARED_DECL(phrase_level_rules);
RVM_SHARED_DECL(mark_h);
RVM_SHARED_DECL(copy_stress_to_phones);
}  // namespace enus61::speech
