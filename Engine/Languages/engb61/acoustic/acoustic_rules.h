// The UK English acoustic stage's own rule bodies, for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(UK_ph_A);
RVM_SHARED_DECL(UK_ph_e);
RVM_SHARED_DECL(UK_ph_ac);
RVM_SHARED_DECL(UK_ph_R);
RVM_SHARED_DECL(UK_ph_n);
RVM_SHARED_DECL(UK_ph_L);
RVM_SHARED_DECL(UK_ph_m);
RVM_SHARED_DECL(UK_ph_I);
RVM_SHARED_DECL(UK_ph_H);
RVM_SHARED_DECL(UK_ph_c);
RVM_SHARED_DECL(UK_ph_w);
RVM_SHARED_DECL(UK_ph_U);
RVM_SHARED_DECL(UK_ph_o);
RVM_SHARED_DECL(UK_ph_i);
RVM_SHARED_DECL(UK_ph_X);
RVM_SHARED_DECL(UK_ph_y);
RVM_SHARED_DECL(UK_ph_a);
RVM_SHARED_DECL(UK_ph_u);
RVM_SHARED_DECL(UK_ph_E);
RVM_SHARED_DECL(UK_ph_r);
RVM_SHARED_DECL(UK_ph_l);
RVM_SHARED_DECL(UK_vals);
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(do_word_initial_creak);
RVM_SHARED_DECL(addStreamArraySsVal);
RVM_SHARED_DECL(addStreamArrayPtVal);
RVM_SHARED_DECL(eng_ph_G);
RVM_SHARED_DECL(eng_ph_l);
RVM_SHARED_DECL(get_UK_nuc_AV);
}  // namespace engb61

// US English's acoustic bodies the program binds against its own layout
// and data.
namespace enus61 {
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(do_h_amps);
RVM_SHARED_DECL(PhonemeIndex);
RVM_SHARED_DECL(set_word_default_acoustic_vals);
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w);
RVM_SHARED_DECL(nasalize_vow);
RVM_SHARED_DECL(synthesizeRange);
RVM_SHARED_DECL(set_num_formants);
RVM_SHARED_DECL(set_klattparms);
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
RVM_SHARED_DECL(final_voiced_release);
RVM_SHARED_DECL(do_voice_bar);
RVM_SHARED_DECL(generate_acoustic_vals);
RVM_SHARED_DECL(init_syll_acoustic_vars);
RVM_SHARED_DECL(set_phone_offset_vals);
RVM_SHARED_DECL(assign_acoustic_vals);
RVM_SHARED_DECL(callInternalSynthesizer);
RVM_SHARED_DECL(eng_con_vals);
RVM_SHARED_DECL(eng_ph_s);
RVM_SHARED_DECL(eng_ph_d);
RVM_SHARED_DECL(eng_ph_f);
RVM_SHARED_DECL(eng_ph_v);
RVM_SHARED_DECL(eng_ph_D);
RVM_SHARED_DECL(eng_ph_m);
RVM_SHARED_DECL(eng_ph_F);
RVM_SHARED_DECL(eng_ph_b);
RVM_SHARED_DECL(eng_ph_g);
RVM_SHARED_DECL(eng_ph_S);
RVM_SHARED_DECL(eng_ph_T);
RVM_SHARED_DECL(eng_ph_w);
RVM_SHARED_DECL(eng_ph_y_british);
RVM_SHARED_DECL(eng_ph_r_british);
RVM_SHARED_DECL(eng_glot_stop);
RVM_SHARED_DECL(eng_vel_Fv);
RVM_SHARED_DECL(eng_lab_Fv);
RVM_SHARED_DECL(eng_intd_Fv);
RVM_SHARED_DECL(eng_pal_Fv);
RVM_SHARED_DECL(eng_ret_Fv);
RVM_SHARED_DECL(eng_lat_Fv);
RVM_SHARED_DECL(eng_bilab_Fv);
RVM_SHARED_DECL(eng_high_pal_Fv);
RVM_SHARED_DECL(eng_alv_Fv_uk);
RVM_SHARED_DECL(eng_ph_t_uk);
RVM_SHARED_DECL(eng_ph_p_uk);
RVM_SHARED_DECL(eng_ph_z_uk);
RVM_SHARED_DECL(eng_ph_k);
RVM_SHARED_DECL(eng_ph_n_uk);
RVM_SHARED_DECL(eng_ph_Z_uk);
RVM_SHARED_DECL(word_initial_h_uk);
RVM_SHARED_DECL(adjust_eng_female_breathiness);
RVM_SHARED_DECL(do_eng_h_amps);
RVM_SHARED_DECL(ga_ph_l);
RVM_SHARED_DECL(eng_ph_x_british);
RVM_SHARED_DECL(insert_acoustic_vals);
RVM_SHARED_DECL(do_FTZ_FTP);
RVM_SHARED_DECL(insert_syll_level_vals);
RVM_SHARED_DECL(do_non_son_amps);
RVM_SHARED_DECL(modulate_noise);
RVM_SHARED_DECL(do_fric_amps);
RVM_SHARED_DECL(modulate_nas_AV);
RVM_SHARED_DECL(doAF);
}  // namespace enus61
