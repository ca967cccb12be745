// The rule bodies of the program that are written in the rule form, for
// its declaration list: one rvm::SharedRule per body, defined with the
// body in its own source file.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// Phonetic blocks and the phonetic symbol table.
extern const rvm::SharedRule handle_SPR_rule, insert_spr_phone_rule, insert_eng_spr_phone_rule,
    breakup_spr_phones_rule;

// The English phone context rules of the acoustic stage.
extern const rvm::SharedRule nasalize_eng_vow_rule, eng_ph_glot_rule;

// The voices: registration, the preset lookup, one parameter applied to the
// voice in force, a whole preset, the voice-change pause and the voice
// annotations.
extern const rvm::SharedRule register_voices_rule, register_SAPI_voices_rule, get_formant_voice_vals_rule,
    apply_vocal_tract_val_rule, apply_head_size_val_rule, apply_pitch_baseline_val_rule,
    apply_pitch_fluct_val_rule, apply_roughness_val_rule, apply_breathiness_val_rule, apply_volume_val_rule,
    apply_speed_val_rule, assign_prestored_voice_vals_rule, insert_voice_change_pause_rule, voice_anno_rule,
    prestored_voice_anno_rule, vocal_tract_anno_rule, voice_feature_anno_rule, wpm_anno_rule;

// The text stage's printouts, token edges and the North American telephone
// number.
extern const rvm::SharedRule print_normalized_inp_rule, print_interword_chars_rule, beg_of_word_rule,
    skip_delimiters_rule, reset_endptr_rule, convert_NA_phone_number_rule, single_chars_token_rule;

// The General American vowel reduction as British English keeps it in its
// table (no r-colouring of the reduced vowel).
extern const rvm::SharedRule reduce_GA_vowels_british_rule;

}  // namespace enus61
