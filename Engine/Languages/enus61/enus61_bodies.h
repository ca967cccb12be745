// The rule bodies of the program that are written in the rule form, for
// its declaration list: one rvm::SharedRule per body, defined with the
// body in its own source file.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// Annotations: dispatch, numbers, switches, prosody and pauses.
extern const rvm::SharedRule process_annotation_rule, legal_end_of_anno_rule, SPR_anno_rule,
    handle_invalid_anno_rule, token_to_digit_rule, string_to_number_rule, textnorm_anno_rule,
    spellout_mode_anno_rule, year_mode_anno_rule, phr_prediction_anno_rule, dict_anno_rule,
    environment_anno_rule, spr_output_anno_rule, emphasis_anno_rule, phr_final_anno_rule,
    word_accent_anno_rule, pause_anno_rule;
// token_to_number takes a token variable, which a rule body cannot
// declare: it is a native function of the same contract.
int32_t token_to_number(void* instance, uint32_t self, uint32_t token, uint32_t value);

// Phonetic blocks and the phonetic symbol table.
extern const rvm::SharedRule handle_SPR_rule, find_pair_of_single_quotes_rule, insert_spr_phone_rule,
    mark_spr_syll_vals_rule, delete_invalid_SPR_rule, insert_eng_spr_phone_rule, breakup_spr_phones_rule;

// The rule library: syllable stress, token actions, chart clearing, token and word tests,
// phone context rules, voice filters and duration scaling.
extern const rvm::SharedRule lowercase_and_normalize_rule, spell_out_token_rule, reset_endptr_bounded_rule,
    delete_morph_from_right_rule, delete_2_more_rule, size_filter_rule, filter_by_range_rule,
    eightkHz_filter_rule, setdur_rule, print_F_trans_rule, end_of_token_rule, is_prep_phrase_rule,
    is_in_parentheses_rule, hyphenated_prefix_rule, between_proper_names_rule, nasalize_eng_vow_rule,
    eng_ph_glot_rule, is_after_h_rule, insert_initial_stress_rule, insert_final_stress_rule,
    insert_penult_stress_rule, insert_root_final_stress_rule, insert_zero_sylls_rule, first_root_vow_rule,
    promote_word_rule;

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

// Other forms of the program's bodies, which other programs bind in the
// rows of the same rules. The British forms the UK program binds: the
// General American vowel reduction as British English keeps it in its
// table (no r-colouring of the reduced vowel), the letters a, e and s, the
// suffixes and the dictionary cascade, the phrase stress, and the
// consonant and vowel targets.
extern const rvm::SharedRule reduce_GA_vowels_british_rule, a_rules_british_rule, e_rules_british_rule,
    s_rules_british_rule, uk_suffixes_rule, uk_potential_suffix_rule, uk_eng_internal_dict_lookup_rule,
    adjust_eng_word_stress_uk_rule, compound_sets_lookup_uk_rule, special_compounds_uk_rule,
    destress_short_verbs_uk_rule, handle_about_uk_rule, handle_better_than_uk_rule, handle_by_uk_rule,
    handle_do_words_uk_rule, handle_here_and_there_uk_rule, handle_on_uk_rule, handle_reflexive_pronouns_uk_rule,
    handle_since_uk_rule, handle_things_uk_rule, is_minor_phrase_break_uk_rule, eng_alv_Fv_uk_rule,
    eng_ph_Z_uk_rule, eng_ph_n_uk_rule, eng_ph_p_uk_rule, eng_ph_r_british_rule, eng_ph_t_uk_rule,
    eng_ph_x_british_rule, eng_ph_y_british_rule, eng_ph_z_uk_rule, word_initial_h_uk_rule;
// The forms the Spanish programs bind: the registration of the Spanish
// phonemes, the aspiration and frication step, the enclitic test of
// another language, the letter reading with Roman numerals, the marks of
// non-letters that clear the token, the flagged trailing period and the
// word stress that keeps only an annotated stress.
extern const rvm::SharedRule RvmProc_registerLanguages_span_rule, adjust_AH_AF_for_TLv_w_span_rule,
    find_enclitic_to_left_other_language_rule, letter_sequence_with_roman_rule, mark_non_letter_clearing_rule,
    process_flagged_trailing_period_rule, set_specific_word_stress_keeping_annotation_rule;

}  // namespace enus61
