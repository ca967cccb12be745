// The speech stage's rule bodies that programs of several languages bind,
// for the declaration lists that name them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::speech {

// The duration pass of a syllable and the word's most stressed syllable
// (speech_driver.cpp).
RVM_SHARED_DECL(generate_durations);
RVM_SHARED_DECL(find_most_stressed_syll);

// The driver of the stage and its state per word, phrase and syllable
// (word_vars.cpp, syllable_vars.cpp).
RVM_SHARED_DECL(run_speech_module);
RVM_SHARED_DECL(init_word_vars);
RVM_SHARED_DECL(init_phrase_vars);
RVM_SHARED_DECL(init_phr_feature_vars);
RVM_SHARED_DECL(set_syll_stream_word_ptrs);
RVM_SHARED_DECL(init_syll_vars);

// Pauses (pauses.cpp).
RVM_SHARED_DECL(set_end_of_pause_trans);
RVM_SHARED_DECL(insert_pause_durs);
RVM_SHARED_DECL(delete_voice_change_pause);
RVM_SHARED_DECL(define_all_params_for_silence);
RVM_SHARED_DECL(handle_pause);
RVM_SHARED_DECL(get_pause_trans_dur);

// Duration steps (durations.cpp).
RVM_SHARED_DECL(assign_phone_durs);
RVM_SHARED_DECL(find_acoustic_nuc);
RVM_SHARED_DECL(find_acoustic_nuc_any_stress);
RVM_SHARED_DECL(scale_transdur);
RVM_SHARED_DECL(scale_word_final_trans);
RVM_SHARED_DECL(set_syll_offset_vals);
RVM_SHARED_DECL(insert_burst_dur);
RVM_SHARED_DECL(get_h_dur);
RVM_SHARED_DECL(stretch_focus);

// The phrase-level steps (phrase_level.cpp).
RVM_SHARED_DECL(delete_phone_from_left);
RVM_SHARED_DECL(delete_phone_from_right);
RVM_SHARED_DECL(copy_stress_to_phones);

// A consonant's voicing point and a female voice's nucleus (voicing.cpp).
RVM_SHARED_DECL(do_pt_voicing);
RVM_SHARED_DECL(do_pt_voicing_french);
RVM_SHARED_DECL(adjust_AV_for_fem_voice);

}  // namespace lang_common::speech

// The h duration in the Finnish program's form (durations.cpp).
namespace lang_common::speech::finnish_form {

RVM_SHARED_DECL(get_h_dur);

}  // namespace lang_common::speech::finnish_form

// The word's state in the form the German program binds: the word's level
// as it stands (word_vars.cpp).
namespace lang_common::speech::german_form {

RVM_SHARED_DECL(init_word_vars);

}  // namespace lang_common::speech::german_form

// The word's and syllable's state in the form the Spanish programs bind
// (speech_vars.cpp).
namespace lang_common::speech::spanish_form {

RVM_SHARED_DECL(init_word_vars);
RVM_SHARED_DECL(init_syll_vars);

}  // namespace lang_common::speech::spanish_form

// The phrase's features, the word's and the syllable's state in the form
// the French programs bind (word_vars.cpp, syllable_vars.cpp).
namespace lang_common::speech::french_form {

RVM_SHARED_DECL(init_phr_feature_vars);
RVM_SHARED_DECL(init_word_vars);
RVM_SHARED_DECL(set_syll_stream_word_ptrs);
RVM_SHARED_DECL(init_syll_vars);

}  // namespace lang_common::speech::french_form

// The phrase's features and the word's state in the Portuguese program's
// forms (word_vars.cpp).
namespace lang_common::speech::portuguese_form {

RVM_SHARED_DECL(init_phr_feature_vars);
RVM_SHARED_DECL(init_word_vars);

}  // namespace lang_common::speech::portuguese_form

// The word's and the syllable's state in the Finnish program's form: the
// French steps under the Finnish names (word_vars.cpp, syllable_vars.cpp).
namespace lang_common::speech::finnish_form {

RVM_SHARED_DECL(init_word_vars);
RVM_SHARED_DECL(init_syll_vars);

}  // namespace lang_common::speech::finnish_form
