// The acoustic stage's rule bodies every program binds, for the programs'
// declaration lists.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

// The stage's driver (driver.cpp), a phone's times and target rules
// (segments.cpp) and the segment reset (segment_defaults.cpp).
RVM_SHARED_DECL(generate_acoustic_vals);
RVM_SHARED_DECL(generate_acoustic_vals_german);
RVM_SHARED_DECL(set_phone_offset_vals);
RVM_SHARED_DECL(assign_acoustic_vals);
RVM_SHARED_DECL(set_seg_default_acoustic_vals);

// The voice settings of the stage (voice_settings.cpp).
RVM_SHARED_DECL(set_klattparms);
RVM_SHARED_DECL(set_num_formants);
RVM_SHARED_DECL(set_word_default_acoustic_vals);
RVM_SHARED_DECL(set_word_default_acoustic_vals_german);

// The tracks, the voice filter and the hand-off to synthesis (tracks.cpp).
RVM_SHARED_DECL(doF);
RVM_SHARED_DECL(run_filters);
RVM_SHARED_DECL(doAF);
RVM_SHARED_DECL(synthesizeRange);
RVM_SHARED_DECL(PhonemeIndex);
RVM_SHARED_DECL(PhonemeIndex_german);
RVM_SHARED_DECL(callInternalSynthesizer);

// The segment's targets on the tracks (amplitudes.cpp), the sources
// (sources.cpp, sonorant_source.cpp) and the release burst (burst.cpp).
RVM_SHARED_DECL(insert_acoustic_vals);
RVM_SHARED_DECL(do_FTZ_FTP);
RVM_SHARED_DECL(do_FTZ_FTP_portuguese);
RVM_SHARED_DECL(do_fric_amps);
RVM_SHARED_DECL(modulate_nas_AV);
RVM_SHARED_DECL(modulate_noise);
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w);
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w_span);
RVM_SHARED_DECL(final_voiced_release);
RVM_SHARED_DECL(do_son_amps);
RVM_SHARED_DECL(do_glot_onset);
RVM_SHARED_DECL(do_glot_onset_german);
// The French forms of the sonorant source and the creaky onset, and the
// Canadian form of the onset.
RVM_SHARED_DECL(do_son_amps_french);
// The Italian form of the sonorant source.
RVM_SHARED_DECL(do_son_amps_italian);
RVM_SHARED_DECL(do_glot_onset_french);
RVM_SHARED_DECL(do_glot_onset_canadian);
RVM_SHARED_DECL(modulate_burst);
// Its Italian form (the same body under the Italian names).
RVM_SHARED_DECL(modulate_burst_italian);
// Its form for a program that binds the common counting writer, whose
// steps it runs in its own call.
namespace counted_form {
RVM_SHARED_DECL(modulate_burst);
}  // namespace counted_form

// Phonemes and voices: registration, presets, the voice parameters, the voice-
// change pause and the voice annotations (voices.cpp).
RVM_SHARED_DECL(register_eng_phones);
RVM_SHARED_DECL(get_formant_voice_vals);
RVM_SHARED_DECL(register_voices);
RVM_SHARED_DECL(register_SAPI_voices);
RVM_SHARED_DECL(apply_vocal_tract_val);
RVM_SHARED_DECL(apply_head_size_val);
RVM_SHARED_DECL(apply_pitch_fluct_val);
RVM_SHARED_DECL(apply_breathiness_val);
RVM_SHARED_DECL(apply_roughness_val);
RVM_SHARED_DECL(apply_pitch_baseline_val);
RVM_SHARED_DECL(apply_volume_val);
RVM_SHARED_DECL(apply_speed_val);
RVM_SHARED_DECL(assign_prestored_voice_vals);
RVM_SHARED_DECL(insert_voice_change_pause);
RVM_SHARED_DECL(voice_anno);
RVM_SHARED_DECL(prestored_voice_anno);
RVM_SHARED_DECL(vocal_tract_anno);
RVM_SHARED_DECL(voice_feature_anno);
RVM_SHARED_DECL(wpm_anno);
// The segment's writing with each formant straight through the doF body
// beside it, for a program that binds that doF (the French programs and
// Finnish).
namespace direct_form {
RVM_SHARED_DECL(insert_acoustic_vals);
// synthesizeRange with the common callInternalSynthesizer body run
// straight, for a program that binds that body (tracks.cpp).
RVM_SHARED_DECL(synthesizeRange);
}  // namespace direct_form
// Their French forms: preset 1 French of France's only, the French
// speaking-rate stretch, the word defaults that keep a locked breathiness.
namespace french_form {
RVM_SHARED_DECL(set_word_default_acoustic_vals);
RVM_SHARED_DECL(get_formant_voice_vals);
RVM_SHARED_DECL(register_voices);
RVM_SHARED_DECL(apply_speed_val);
}  // namespace french_form
namespace portuguese_form {
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
}  // namespace portuguese_form
// The reset that also sets the segment's duration from its span, for a
// walk that leaves it (the Italian program's).
namespace timed_form {
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
}  // namespace timed_form
// The Finnish form of the synthesizer's settings: a female tract's head
// over 30 marked too (voice_settings.cpp).
namespace finnish_form {
RVM_SHARED_DECL(set_klattparms);
}  // namespace finnish_form

// The breakpoint writers that count what a track refuses (breakpoints.cpp).
RVM_SHARED_DECL(addStreamArraySsVal);
RVM_SHARED_DECL(addStreamArrayPtVal);
// The voicing writer that counts the same way (the Italian program's doAV).
RVM_SHARED_DECL(doAV_counting);

}  // namespace lang_common::acoustic
