// The German speech stage: durations, pauses and intonation, the rule
// bodies of the program's own, for its declaration list. Each group names
// the file that holds its bodies.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::speech {

// The duration driver, the nucleus and the nucleus durations (driver.cpp,
// nucleus_durations.cpp).
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_ger_nucleus);
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(phrase_level_rules);
RVM_SHARED_DECL(assign_ger_nuc_durs);
RVM_SHARED_DECL(assign_start_dur);


// The consonant driver, bursts, h and the stops and G, r, l (consonants.cpp,
// stops.cpp).
RVM_SHARED_DECL(ger_con_durs);
RVM_SHARED_DECL(get_h_dur);
RVM_SHARED_DECL(ger_ph_t_dur);
RVM_SHARED_DECL(ger_ph_d_dur);
RVM_SHARED_DECL(ger_ph_p_dur);
RVM_SHARED_DECL(ger_ph_b_dur);
RVM_SHARED_DECL(ger_ph_k_dur);
RVM_SHARED_DECL(ger_ph_g_dur);
RVM_SHARED_DECL(ger_ph_G_dur);
RVM_SHARED_DECL(ger_ph_r_dur);
RVM_SHARED_DECL(ger_ph_l_dur);


// The fricatives, nasals and glides (fricatives.cpp, sonorants.cpp).
RVM_SHARED_DECL(ger_ph_s_dur);
RVM_SHARED_DECL(ger_ph_z_dur);
RVM_SHARED_DECL(ger_ph_f_dur);
RVM_SHARED_DECL(ger_ph_v_dur);
RVM_SHARED_DECL(ger_ph_S_dur);
RVM_SHARED_DECL(ger_ph_Z_dur);
RVM_SHARED_DECL(ger_ph_X_dur);
RVM_SHARED_DECL(ger_ph_x_dur);
RVM_SHARED_DECL(ger_ph_m_dur);
RVM_SHARED_DECL(ger_ph_n_dur);
RVM_SHARED_DECL(ger_ph_j_dur);
RVM_SHARED_DECL(ger_ph_w_dur);


// The transitions (transitions.cpp, transition_durations.cpp).
RVM_SHARED_DECL(insert_transitions);
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(get_ger_trans_dur);
RVM_SHARED_DECL(ger_trans_features);
RVM_SHARED_DECL(get_ger_vow_trans_dur);
RVM_SHARED_DECL(get_ger_stop_trans_dur);
RVM_SHARED_DECL(get_ger_fric_trans_dur);
RVM_SHARED_DECL(get_ger_nas_trans_dur);
RVM_SHARED_DECL(get_ger_r_trans_dur);
RVM_SHARED_DECL(get_ger_l_trans_dur);


// The pauses and the duration hook's rules: the pauses are the common
// folder's bodies, the hook and its phone-context tests native rows of
// ../dede61_duration.h; none has a body here.


// The F0 checks, the syllable estimates and the accent and nuclear tones
// (f0_checks.cpp, tones.cpp).
RVM_SHARED_DECL(is_target_syll);
RVM_SHARED_DECL(insert_target_t3);
RVM_SHARED_DECL(estimate_lang_nsylls);
RVM_SHARED_DECL(estimate_ger_nsylls);
RVM_SHARED_DECL(eng_high_tone);
RVM_SHARED_DECL(eng_low_tone);
RVM_SHARED_DECL(eng_low_star_high_tone);
RVM_SHARED_DECL(eng_high_low_star_tone);
RVM_SHARED_DECL(eng_high_star_low_tone);
RVM_SHARED_DECL(eng_nucl_high_tone);
RVM_SHARED_DECL(eng_nucl_high_low_star_tone);
RVM_SHARED_DECL(eng_nucl_low_high_star_tone);
RVM_SHARED_DECL(eng_position_t_ptrs);
RVM_SHARED_DECL(eng_postnucl_f0);
RVM_SHARED_DECL(postnucl_high_tone);
RVM_SHARED_DECL(skip_weak_postnuclear);


}  // namespace dede61::speech
