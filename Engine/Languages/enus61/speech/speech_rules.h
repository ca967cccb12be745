// The rule bodies of the US English speech stage, for the declaration
// lists that name them (the program's, and the test programs that bind the
// same bodies to the program's streams and globals).
#pragma once

#include "Engine/Languages/english/intonation/intonation_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61::speech {

// The i-th 16-bit value of a list of syllable values (little-endian).
inline int16_t listed_value(const rvm::use::Streams& list, int i = 0) {
  const uint8_t* d = list.data();
  return static_cast<int16_t>(d[2 * i] | d[2 * i + 1] << 8);
}

// Moves the pointer variable v right over the marks of the stream, to the
// last mark before the next token (or the stream's last mark). False when
// v is unset or not a boundary of the stream.
template <class P>
bool over_marks(rvm::Rule& r, const P& v, int32_t stream) {
  if (rvm::var_pointer(v.cell(r)) == 0 || !r.scan(v, stream, rvm::rightwards, rvm::unfenced)) return false;
  for (int i = 0; i < 4096 && r.over_mark(); ++i) {
  }
  return r.keep_scan(v);
}

// The syllable's place relative to its word's most stressed syllable, one
// syllable on: just after becomes after, at just after, just before at
// (the most stressed syllable then starts at the syllable's start), and
// before becomes just before when the syllable ends where the most
// stressed one starts, or at when it starts there. The use list names the
// place and the five places' constants.
template <class U>
void advance_stress_position(rvm::Rule& r, const U& u, const rvm::use::Ptr& most_stressed, uint32_t start,
                             uint32_t end) {
  const int16_t pos = u.pos.get(r);
  if (pos == u.just_after.get(r)) {
    u.pos.set(r, u.after.get(r));
  } else if (pos == u.at.get(r)) {
    u.pos.set(r, u.just_after.get(r));
  } else if (pos == u.just_before.get(r)) {
    u.pos.set(r, u.at.get(r));
    rvm::set_var_word(most_stressed.cell(r), static_cast<int32_t>(start));
  } else if (pos == u.before.get(r)) {
    if (end == most_stressed.get(r))
      u.pos.set(r, u.just_before.get(r));
    else if (start == most_stressed.get(r))
      u.pos.set(r, u.at.get(r));
  }
}

// The driver and the stage's state per word, phrase and syllable.
RVM_SHARED_DECL(run_speech_module);
RVM_SHARED_DECL(init_word_vars);
RVM_SHARED_DECL(init_phrase_vars);
RVM_SHARED_DECL(init_phr_feature_vars);
RVM_SHARED_DECL(set_syll_stream_word_ptrs);
RVM_SHARED_DECL(init_syll_vars);

// The duration pass of a syllable.
RVM_SHARED_DECL(generate_durations);
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_eng_nucleus);
RVM_SHARED_DECL(find_acoustic_nuc);
RVM_SHARED_DECL(find_acoustic_nuc_any_stress);
RVM_SHARED_DECL(scale_word_final_trans);
RVM_SHARED_DECL(scale_transdur);
RVM_SHARED_DECL(assign_phone_durs);
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(set_syll_offset_vals);

// Pauses.
RVM_SHARED_DECL(set_end_of_pause_trans);
RVM_SHARED_DECL(insert_pause_durs);
RVM_SHARED_DECL(delete_voice_change_pause);
RVM_SHARED_DECL(define_all_params_for_silence);
RVM_SHARED_DECL(handle_pause);

// Transitions.
RVM_SHARED_DECL(insert_transitions);
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(get_eng_trans_dur);
RVM_SHARED_DECL(eng_trans_features);
RVM_SHARED_DECL(get_pause_trans_dur);
RVM_SHARED_DECL(get_eng_fric_trans_dur);
RVM_SHARED_DECL(get_eng_nas_trans_dur);
RVM_SHARED_DECL(get_eng_stop_trans_dur);
RVM_SHARED_DECL(get_eng_son_trans_dur);
RVM_SHARED_DECL(get_eng_vow_trans_dur);
// get_eng_vow_trans_dur with the British lists and rows.
RVM_SHARED_DECL(get_eng_vow_trans_dur_british);

// Consonant durations.
RVM_SHARED_DECL(eng_cons_durs);
RVM_SHARED_DECL(insert_burst_dur);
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
RVM_SHARED_DECL(get_h_dur);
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
RVM_SHARED_DECL(stretch_focus);
RVM_SHARED_DECL(distribute_nucdur);
RVM_SHARED_DECL(apply_min_durs);

// The release and the partial voicing of obstruents.
RVM_SHARED_DECL(do_release);
RVM_SHARED_DECL(do_pt_voicing);

// The phrase-level pass over a sentence and the deletion of phones.
RVM_SHARED_DECL(delete_phone_from_left);
RVM_SHARED_DECL(delete_phone_from_right);
RVM_SHARED_DECL(copy_stress_to_phones);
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
RVM_SHARED_DECL(adjust_AV_for_fem_voice);
RVM_SHARED_DECL(adjust_nuc_AV_for_unstr);

}  // namespace enus61::speech
