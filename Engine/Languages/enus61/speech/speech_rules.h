// The rule bodies of the US English speech stage, for the declaration
// lists that name them (the program's, and the test programs that bind the
// same bodies to the program's streams and globals).
#pragma once

#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61::speech {

// The small steps every program's speech-stage bodies share (the common
// folder's speech/speech_steps.h).
using lang_common::speech::advance_stress_position;
using lang_common::speech::listed_value;
using lang_common::speech::over_marks;

// The duration pass of a syllable.
RVM_SHARED_DECL(generate_durations);
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_eng_nucleus);
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);

// Transitions.
RVM_SHARED_DECL(insert_transitions);
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(get_eng_trans_dur);
RVM_SHARED_DECL(eng_trans_features);
RVM_SHARED_DECL(get_eng_fric_trans_dur);
RVM_SHARED_DECL(get_eng_nas_trans_dur);
RVM_SHARED_DECL(get_eng_stop_trans_dur);
RVM_SHARED_DECL(get_eng_son_trans_dur);
RVM_SHARED_DECL(get_eng_vow_trans_dur);
// get_eng_vow_trans_dur with the British lists and rows.
RVM_SHARED_DECL(get_eng_vow_trans_dur_british);

// Consonant durations.
RVM_SHARED_DECL(eng_cons_durs);
RVM_SHARED_DECL(eng_ph_p_dur);
RVM_SHARED_DECL(eng_ph_t_dur);
RVM_SHARED_DECL(eng_ph_k_dur);
RVM_SHARED_DECL(eng_ph_b_dur);
RVM_SHARED_DECL(eng_ph_d_dur);
RVM_SHARED_DECL(eng_ph_g_dur);
RVM_SHARED_DECL(eng_ph_glot_dur);
RVM_SHARED_DECL(eng_ph_F_dur);
RVM_SHARED_DECL(eng_ph_l_dur);
RVM_SHARED_DECL(eng_ph_r_dur);
RVM_SHARED_DECL(eng_ph_w_dur);
RVM_SHARED_DECL(eng_ph_y_dur);
RVM_SHARED_DECL(eng_ph_f_dur);
RVM_SHARED_DECL(eng_ph_v_dur);
RVM_SHARED_DECL(eng_ph_T_dur);
RVM_SHARED_DECL(eng_ph_D_dur);
RVM_SHARED_DECL(eng_ph_s_dur);
RVM_SHARED_DECL(eng_ph_z_dur);
RVM_SHARED_DECL(eng_ph_S_dur);
RVM_SHARED_DECL(eng_ph_Z_dur);
RVM_SHARED_DECL(eng_ph_m_dur);
RVM_SHARED_DECL(eng_ph_n_dur);
RVM_SHARED_DECL(eng_ph_G_dur);

// The nucleus duration of a syllable: the driver and its steps.
RVM_SHARED_DECL(assign_eng_nuc_durs);
RVM_SHARED_DECL(start_dur);
// start_dur with the British short open vowels.
RVM_SHARED_DECL(start_dur_british);
RVM_SHARED_DECL(pf_word_final_syll_british);
RVM_SHARED_DECL(phrase_medial_dur);
RVM_SHARED_DECL(pre_voice_lengthening);
RVM_SHARED_DECL(word_final_lengthening);
RVM_SHARED_DECL(phrase_final_dur);
RVM_SHARED_DECL(pf_word_final_syll);
RVM_SHARED_DECL(pf_non_final_1stress_syll);
RVM_SHARED_DECL(dur_adjustments);
RVM_SHARED_DECL(distribute_nucdur);
RVM_SHARED_DECL(distribute_nucdur_non_vowels);
RVM_SHARED_DECL(apply_min_durs);

// The release and the partial voicing of obstruents.
RVM_SHARED_DECL(do_release);

// The phrase-level pass over a sentence and the deletion of phones.
RVM_SHARED_DECL(mark_h);
RVM_SHARED_DECL(phrase_level_rules);
RVM_SHARED_DECL(lang_phrase_level_rules);
RVM_SHARED_DECL(eng_phrase_level_rules);
RVM_SHARED_DECL(reduce_accent_for_selected_words);
RVM_SHARED_DECL(apply_half_stress);
RVM_SHARED_DECL(word_final_flap);
RVM_SHARED_DECL(delete_h_of_funct_word);
RVM_SHARED_DECL(eng_funct_phrs_lvl_rules);
RVM_SHARED_DECL(do_word_initial_creak);

// The voicing amplitude of a nucleus.
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(get_GA_nuc_AV);
RVM_SHARED_DECL(adjust_nuc_AV_for_unstr);

}  // namespace enus61::speech
