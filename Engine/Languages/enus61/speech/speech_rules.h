// The rule bodies of the US English speech stage, for the declaration
// lists that name them (the program's, and the test programs that bind the
// same bodies to the program's streams and globals).
#pragma once

#include "Engine/Runtime/rvm_form.h"
#include "Engine/Runtime/rvm_table.h"
#include "Engine/Languages/enus61/speech/intonation_rules.h"

namespace enus61::speech {

// The stage's state per syllable.
RVM_SHARED_DECL(set_syll_stream_word_ptrs);
RVM_SHARED_DECL(init_syll_vars);

// The duration pass of a syllable.
RVM_SHARED_DECL(generate_durations);
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_eng_nucleus);
RVM_SHARED_DECL(find_acoustic_nuc);
RVM_SHARED_DECL(scale_word_final_trans);
RVM_SHARED_DECL(scale_transdur);
RVM_SHARED_DECL(assign_phone_durs);
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(set_syll_offset_vals);

// Pauses.
RVM_SHARED_DECL(set_end_of_pause_trans);
RVM_SHARED_DECL(insert_pause_durs);

// Transitions.
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(get_eng_trans_dur);
RVM_SHARED_DECL(eng_trans_features);
RVM_SHARED_DECL(get_pause_trans_dur);

// The nucleus duration of a syllable: the driver and its steps.
RVM_SHARED_DECL(assign_eng_nuc_durs);
RVM_SHARED_DECL(start_dur);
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

// The voicing amplitude of a nucleus.
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(get_GA_nuc_AV);
RVM_SHARED_DECL(adjust_AV_for_fem_voice);
RVM_SHARED_DECL(adjust_nuc_AV_for_unstr);

}  // namespace enus61::speech
