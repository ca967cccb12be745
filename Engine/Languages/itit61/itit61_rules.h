// The declaration list of the Italian program: one row per rule, in
// rule-table order, grouped by stage. Records 0-66 are the hooks the
// shared stages call by name, in the order the shared drivers' table
// gives them; the entry points, the start and the resets follow, then
// each stage's rules.
//
// Each row says what stands behind a rule: a body of the program's own
// stages, a body of another program or of the common folder it binds
// (`shared`, naming the body where it lives, never a copy: each is
// declared by the header of its own folder), a runtime kernel, the shared
// empty body, or `todo`: a rule not written yet, which fails, says so and
// is counted. Every row ends in a comment naming its stage (and, for a
// body another program has, where it is bound from), so that one grep
// finds a stage's unbuilt rows (grep "todo.*/\\* numbers").
#pragma once

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/stress/stress_rules.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/common/words/words_rules.h"
#include "Engine/Languages/dede61/frame/module_vars.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/eses61/acoustic/acoustic.h"
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/enus61/enus61_rows.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/eses61/numbers/readers.h"
#include "Engine/Languages/eses61/word/word.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/eses61/numbers/ordinals.h"
#include "Engine/Languages/eses61/printouts/printouts.h"
#include "Engine/Languages/eses61/sources/sources.h"
#include "Engine/Languages/eses61/text/initials.h"
#include "Engine/Languages/eses61/word/word.h"
#include "Engine/Languages/frfr61/content_words/content_words.h"
#include "Engine/Languages/frfr61/phonetic/phonetic.h"
#include "Engine/Languages/frfr61/printouts/printouts.h"
#include "Engine/Languages/itit61/amounts/amounts.h"
#include "Engine/Languages/itit61/annotations/annotations.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/content_words/content_words.h"
#include "Engine/Languages/itit61/categories/categories.h"
#include "Engine/Languages/itit61/durations/durations.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"
#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Languages/itit61/frame/frame.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Languages/itit61/morphs/morphs.h"
#include "Engine/Languages/itit61/numbers/numbers.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/tokens/tokens.h"
#include "Engine/Languages/itit61/vowels/vowels.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

#define ITIT61_RULES(X) \
  X(shared, tok_dict, ::itit61::tokens::tok_dict_rule) /* hooks: tokens */ \
  X(shared, find_proclitic, ::itit61::tokens::find_proclitic_rule) /* hooks: tokens */ \
  X(shared, char_name, ::itit61::letters::char_name_rule) /* hooks: letters */ \
  X(shared, abbr, ::itit61::letters::abbr_rule) /* hooks: letters */ \
  X(shared, normalize_letters, ::itit61::letters::normalize_letters_rule) /* hooks: letters */ \
  X(shared, monetary_exp, ::itit61::amounts::monetary_exp_rule) /* hooks: amounts */ \
  X(shared, acrotest, ::itit61::letters::acrotest_rule) /* hooks: letters */ \
  X(shared, convert_lang_digits_to_words, ::itit61::numbers::convert_lang_digits_to_words_rule) /* hooks: numbers */ \
  X(shared, convert_single_digit, ::itit61::numbers::convert_single_digit_rule) /* hooks: numbers */ \
  X(shared, convert_double, ::itit61::numbers::convert_double_rule) /* hooks: numbers */ \
  X(shared, convert_hundreds, ::itit61::numbers::convert_hundreds_rule) /* hooks: numbers */ \
  X(shared, convert_thousands, ::itit61::numbers::convert_thousands_rule) /* hooks: numbers */ \
  X(shared, convert_millions, ::itit61::numbers::convert_millions_rule) /* hooks: numbers */ \
  X(shared, convert_billions, ::itit61::numbers::convert_billions_rule) /* hooks: numbers */ \
  X(shared, convert_monetary_exp, ::itit61::amounts::convert_monetary_exp_rule) /* hooks: amounts */ \
  X(shared, convert_roman_num, ::itit61::amounts::convert_roman_num_rule) /* hooks: amounts */ \
  X(shared, lang_hyphen_between_nums, ::itit61::tokens::lang_hyphen_between_nums_rule) /* hooks: tokens */ \
  X(shared, insert_spr_phone, ::itit61::annotations::insert_spr_phone_rule) /* hooks: annotations */ \
  X(empty, breakup_spr_phones, -) /* hooks: speech (Italian has no phonetic-input phones to split) */ \
  X(shared, lang_specific_SPR, ::itit61::annotations::lang_specific_SPR_rule) /* hooks: annotations */ \
  X(shared, strip_clitics, ::itit61::morphs::strip_clitics_rule) /* hooks: morphs */ \
  X(empty, gramm_cat_dict_lookup, -) /* hooks: categories (no Italian category dictionary: the Italian pass never asks it) */ \
  X(shared, mark_function_word, ::itit61::categories::mark_function_word_rule) /* hooks: categories */ \
  X(shared, mark_content_word, ::itit61::content_words::mark_content_word_rule) /* hooks: categories, the content words */ \
  X(shared, disambiguate_functword, ::itit61::categories::disambiguate_functword_rule) /* hooks: categories */ \
  X(shared, disambiguate_content_word, ::itit61::content_words::disambiguate_content_word_rule) /* hooks: categories, the content-word disambiguation */ \
  X(shared, mark_subcategory, ::itit61::categories::mark_subcategory_rule) /* hooks: categories */ \
  X(shared, lang_non_phrasal_comma, ::itit61::phrasing::lang_non_phrasal_comma_rule) /* hooks: phrasing: quotations */ \
  X(shared, find_lang_obligatory_phrase, ::itit61::phrasing::find_lang_obligatory_phrase_rule) /* hooks: phrasing: breaks */ \
  X(shared, find_lang_potential_phrase, ::itit61::phrasing::find_lang_potential_phrase_rule) /* hooks: phrasing: breaks */ \
  X(shared, apply_lang_comma_rules, ::itit61::phrasing::apply_lang_comma_rules_rule) /* hooks: phrasing: commas */ \
  X(shared, get_lang_nuclear_accent, ::itit61::phrasing::get_lang_nuclear_accent_rule) /* hooks: phrasing: the nuclear accent */ \
  X(shared, isitWH, ::itit61::phrasing::isitWH_rule) /* hooks: phrasing: questions */ \
  X(shared, isitAlt, ::itit61::phrasing::isitAlt_rule) /* hooks: phrasing: questions */ \
  X(shared, adjust_lg_specific_accents, ::itit61::phrasing::adjust_lg_specific_accents_rule) /* hooks: phrasing: accents */ \
  X(shared, estimate_lang_nsylls, ::itit61::speech::estimate_lang_nsylls_rule) /* hooks: speech */ \
  X(shared, symbolic_rules, ::itit61::word_stage::symbolic_rules_rule) /* hooks: word stage */ \
  X(empty, lang_phrase_level_rules, -) /* hooks: speech (no Italian phrase-level phone rules) */ \
  X(shared, get_nuc_AV, ::itit61::consonants::get_nuc_AV_rule) /* hooks: acoustic: nucleus voicing */ \
  X(shared, con_vals, ::itit61::speech::con_vals_rule) /* hooks: speech */ \
  X(shared, nucleus_vals, ::itit61::vowels::nucleus_vals_rule) /* hooks: vowels */ \
  X(shared, find_nucleus, ::itit61::speech::find_nucleus_rule) /* hooks: speech */ \
  X(shared, assign_cons_durs, ::itit61::durations::assign_cons_durs_rule) /* hooks: durations */ \
  X(shared, assign_nuc_durs, ::itit61::durations::assign_nuc_durs_rule) /* hooks: durations */ \
  X(shared, get_trans_dur, ::itit61::speech::get_trans_dur_rule) /* hooks: speech */ \
  X(shared, which_get_non_vowels, ::itit61::vowels::which_get_non_vowels_rule) /* hooks: vowels */ \
  X(shared, prenucl_f0, ::itit61::speech::prenucl_f0_rule) /* hooks: speech: tones */ \
  X(shared, high_tone, ::itit61::speech::high_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_tone, ::itit61::speech::low_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_high_star_tone, ::itit61::speech::low_high_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_star_high_tone, ::itit61::speech::low_star_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, high_low_star_tone, ::itit61::speech::low_star_high_tone_rule) /* hooks: speech: tones (the body of low_star_high_tone) */ \
  X(shared, high_star_low_tone, ::itit61::speech::low_high_star_tone_rule) /* hooks: speech: tones (the body of low_high_star_tone) */ \
  X(shared, postnucl_f0, ::itit61::speech::postnucl_f0_rule) /* hooks: speech: tones */ \
  X(shared, phr_initial_F0, ::itit61::speech::phr_initial_F0_rule) /* hooks: speech: tones */ \
  X(shared, position_t_ptrs, ::itit61::speech::position_t_ptrs_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_tone, ::itit61::speech::nucl_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_tone, ::itit61::speech::nucl_low_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_high_star_tone, ::itit61::speech::nucl_low_high_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_low_star_tone, ::itit61::speech::nucl_high_low_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_star_low_tone, ::itit61::speech::nucl_high_star_low_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_star_high_tone, ::itit61::speech::nucl_low_star_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, phrase_tone, ::itit61::speech::phrase_tone_rule) /* hooks: speech: tones */ \
  X(empty, boundary_tone, -) /* hooks: speech: tones (the Italian phrase tone places the boundary tone) */ \
  X(shared, init_lang_vars, ::itit61::frame::init_lang_vars_rule) /* hooks: start-up */ \
  X(shared, reset_lang_sent_vars, ::itit61::frame::reset_lang_sent_vars_rule) /* hooks: start-up */ \
  X(shared, set_lang_global_constants, ::itit61::frame::set_lang_global_constants_rule) /* hooks: start-up */ \
  /* frame: entry points, registration, start-up, control and resets */ \
  X(shared, RvmProc_start, ::lang_common::frame::RvmProc_start_rule) /* frame: entry points */ \
  X(shared, RvmProc_end, ::lang_common::frame::RvmProc_end_rule) /* frame: entry points */ \
  X(shared, RvmProc_flush, ::lang_common::frame::RvmProc_flush_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_sentences, ::lang_common::frame::RvmProc_process_sentences_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_remaining, ::lang_common::frame::RvmProc_process_remaining_rule) /* frame: entry points */ \
  X(empty, RvmProc_main, -, nostub) /* frame: entry points */ \
  X(shared, RvmProc_registerLanguages, ::lang_common::frame::RvmProc_registerLanguages_italian_rule, nostub) /* frame: registration */ \
  X(shared, init_platform, ::lang_common::frame::init_platform_rule) /* frame: rule I/O */ \
  X(shared, close_platform, ::lang_common::frame::close_platform_rule) /* frame: rule I/O */ \
  X(shared, setup_lang_reg, ::lang_common::frame::setup_lang_reg_italian_rule) /* frame: registration (bound from German) */ \
  X(shared, register_SAPI_voices, ::lang_common::acoustic::register_SAPI_voices_rule) /* frame: registration (bound from US English) */ \
  X(shared, register_voices, ::lang_common::acoustic::register_voices_rule) /* frame: registration (bound from German) */ \
  X(shared, register_ital_phones, ::lang_common::acoustic::register_eng_phones_rule) /* frame: registration */ \
  X(shared, set_voice_param_constants, ::engb61::set_voice_param_constants_rule) /* frame: start-up (bound from UK English) */ \
  X(shared, set_global_constants, ::dede61::frame::set_global_constants_rule) /* frame: start-up (bound from German) */ \
  X(shared, set_ital_global_constants, ::itit61::frame::set_ital_global_constants_rule) /* frame: start-up */ \
  X(shared, init_vars, ::lang_common::frame::init_vars_rule) /* frame: start-up (bound from German) */ \
  X(shared, init_ital_vars, ::itit61::frame::init_ital_vars_rule) /* frame: start-up */ \
  X(shared, init_rvm, ::lang_common::frame::init_rvm_rule) /* frame: control (bound from US English) */ \
  X(shared, read_end, ::lang_common::frame::read_end_rule) /* frame: control (bound from US English) */ \
  X(shared, delete_2_more, ::lang_common::frame::delete_2_more_rule) /* frame: control (bound from US English) */ \
  X(empty, reset_ital_sent_vars, -) /* frame: resets */ \
  X(shared, reset_token_vars, ::lang_common::text::italian_form::reset_token_vars_rule) /* frame: resets (the shared token reset, in its Italian form) */ \
  X(kernel, doAF, &::kavro_itit61_doAF) /* acoustic: track writers (the runtime's Italian frication wrapper) */ \
  /* ---- GROUP A: annotations ---- */ \
  X(shared, process_annotation, ::lang_common::annotations::process_annotation_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, legal_end_of_anno, ::lang_common::annotations::legal_end_of_anno_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, is_afterslash_char, ::lang_common::text::is_afterslash_char_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, handle_invalid_anno, ::lang_common::annotations::handle_invalid_anno_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, SPR_anno, ::lang_common::annotations::SPR_anno_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, emphasis_anno, ::lang_common::annotations::german_form::emphasis_anno_rule) /* annotations (bound from German) */ \
  X(shared, phr_final_anno, ::lang_common::annotations::phr_final_anno_rule) /* annotations (bound from US English) */ \
  X(shared, phr_prediction_anno, ::lang_common::annotations::phr_prediction_anno_rule) /* annotations (bound from US English) */ \
  X(shared, pause_anno, ::lang_common::annotations::french_form::pause_anno_rule) /* annotations (bound from French) */ \
  X(shared, textnorm_anno, ::lang_common::annotations::textnorm_anno_rule) /* annotations (bound from US English) */ \
  X(shared, spellout_mode_anno, ::lang_common::annotations::german_form::spellout_mode_anno_rule) /* annotations (bound from German) */ \
  X(shared, year_mode_anno, ::lang_common::annotations::year_mode_anno_rule) /* annotations (bound from US English) */ \
  X(shared, environment_anno, ::lang_common::annotations::environment_anno_rule) /* annotations (bound from US English) */ \
  X(shared, spr_output_anno, ::lang_common::annotations::spr_output_anno_rule) /* annotations (bound from US English) */ \
  X(shared, word_accent_anno, ::lang_common::annotations::word_accent_anno_rule) /* annotations (bound from US English) */ \
  X(shared, dict_anno, ::lang_common::annotations::dict_anno_rule) /* annotations (bound from US English) */ \
  X(shared, string_to_number, ::lang_common::annotations::string_to_number_rule) /* annotations: numbers (bound from US English) */ \
  X(shared, token_to_digit, ::lang_common::annotations::token_to_digit_rule) /* annotations: numbers (bound from US English) */ \
  X(shared, voice_anno, ::lang_common::acoustic::voice_anno_rule) /* annotations: voices (bound from US English) */ \
  X(shared, prestored_voice_anno, ::lang_common::acoustic::prestored_voice_anno_rule) /* annotations: voices (bound from US English) */ \
  X(shared, vocal_tract_anno, ::lang_common::acoustic::vocal_tract_anno_rule) /* annotations: voices (bound from US English) */ \
  X(shared, voice_feature_anno, ::lang_common::acoustic::voice_feature_anno_rule) /* annotations: voices (bound from US English) */ \
  X(shared, wpm_anno, ::lang_common::acoustic::wpm_anno_rule) /* annotations: voices (bound from US English) */ \
  X(shared, assign_prestored_voice_vals, ::lang_common::acoustic::assign_prestored_voice_vals_rule) /* annotations: voices (bound from US English) */ \
  X(shared, get_formant_voice_vals, ::lang_common::acoustic::get_formant_voice_vals_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_vocal_tract_val, ::lang_common::acoustic::apply_vocal_tract_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_head_size_val, ::lang_common::acoustic::apply_head_size_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_pitch_baseline_val, ::lang_common::acoustic::apply_pitch_baseline_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_pitch_fluct_val, ::lang_common::acoustic::apply_pitch_fluct_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_roughness_val, ::lang_common::acoustic::apply_roughness_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_breathiness_val, ::lang_common::acoustic::apply_breathiness_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_volume_val, ::lang_common::acoustic::apply_volume_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_speed_val, ::lang_common::acoustic::apply_speed_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, insert_voice_change_pause, ::lang_common::acoustic::insert_voice_change_pause_rule) /* annotations (bound from US English) */ \
  X(shared, handle_SPR, ::frfr61::phonetic::fixed_mode::handle_SPR_rule) /* phonetic input (bound from French) */ \
  X(shared, insert_ital_spr_phone, ::itit61::annotations::insert_ital_spr_phone_rule) /* phonetic input */ \
  X(shared, find_pair_of_single_quotes, ::lang_common::annotations::find_pair_of_single_quotes_rule) /* phonetic input (bound from US English) */ \
  X(shared, mark_spr_syll_vals, ::lang_common::annotations::mark_spr_syll_vals_rule) /* phonetic input (bound from US English) */ \
  X(shared, delete_invalid_SPR, ::lang_common::annotations::delete_invalid_SPR_rule) /* phonetic input (bound from US English) */ \
  X(shared, printouts, ::lang_common::text::printouts_rule) /* printout (bound from US English) */ \
  X(shared, print_spr, ::eses61::printouts::print_spr_rule) /* printout (bound from Castilian) */ \
  X(shared, print_word_stress, ::frfr61::printouts::plain_form::print_word_stress_rule) /* printout (bound from French) */ \
  X(shared, print_ital_SPR, ::itit61::annotations::print_ital_SPR_rule) /* printout */ \
  X(shared, print_between_word_chars, ::lang_common::text::print_between_word_chars_rule) /* printout (bound from US English) */ \
  X(shared, print_after_word_chars, ::enus61::print_after_word_chars_rule) /* printout (bound from US English) */ \
  X(shared, single_chars_to_punct, ::lang_common::text::single_chars_to_punct_rule) /* annotations: what the dispatch calls (bound from US English) */ \
  /* ---- GROUP B: tokens ---- */ \
  X(shared, gettok, ::lang_common::text::italian_form::gettok_rule) /* tokens: the tokenizer (the common folder's, in its Italian form) */ \
  X(shared, skip_delimiters, ::itit61::tokens::skip_delimiters_rule) /* tokens */ \
  X(shared, skip_punct_and_delimiters, ::itit61::tokens::skip_punct_and_delimiters_rule) /* tokens */ \
  X(shared, copy_string, ::lang_common::text::copy_string_rule) /* tokens (bound from US English) */ \
  X(shared, isLegalWord, ::itit61::tokens::isLegalWord_rule) /* tokens */ \
  X(shared, same_inp, ::lang_common::stress::same_inp_rule) /* tokens (bound from US English) */ \
  X(shared, tok_lookup, ::itit61::tokens::tok_lookup_rule) /* tokens: token dictionary */ \
  X(shared, thousand_k, ::lang_common::text::thousand_k_rule) /* tokens: a thousand's k */ \
  X(shared, ital_tok_dict, ::itit61::tokens::ital_tok_dict_rule) /* tokens: token dictionary */ \
  X(shared, find_ital_proclitic, ::itit61::tokens::find_ital_proclitic_rule) /* tokens: token dictionary */ \
  X(shared, is_pathname, ::lang_common::text::italian_form::is_pathname_rule) /* tokens: paths (the common folder's, in its Italian form) */ \
  X(shared, slash, ::lang_common::text::italian_form::slash_rule) /* tokens: symbols (the common folder's, in its Italian form) */ \
  X(shared, misc_chars, ::lang_common::text::misc_chars_rule) /* tokens: symbols (bound from US English) */ \
  X(shared, ital_hyphen_between_nums, ::itit61::tokens::ital_hyphen_between_nums_rule) /* tokens: symbols */ \
  X(shared, slash_before_measure, ::itit61::tokens::slash_before_measure_rule) /* tokens: symbols */ \
  X(shared, process_final_parenthetical, ::itit61::tokens::process_final_parenthetical_rule) /* tokens: symbols */ \
  X(shared, apostrophe, ::itit61::tokens::apostrophe_rule) /* tokens: apostrophes */ \
  X(shared, process_final_apostrophe, ::itit61::tokens::process_final_apostrophe_rule) /* tokens: apostrophes */ \
  X(shared, convert_ital_apost_to_accent, ::itit61::tokens::convert_ital_apost_to_accent_rule) /* tokens: apostrophes */ \
  X(shared, process_input, ::lang_common::text::process_input_rule) /* sentence loop (bound from US English) */ \
  X(shared, get_tok, ::lang_common::text::get_tok_rule) /* sentence loop (bound from US English) */ \
  X(shared, get_indices, ::lang_common::text::get_indices_rule) /* sentence loop (bound from US English) */ \
  X(shared, text_index, ::lang_common::text::text_index_rule) /* sentence loop (bound from US English) */ \
  X(shared, insert_char_count, ::lang_common::text::insert_char_count_rule) /* sentence loop (bound from US English) */ \
  X(shared, no_readin, ::lang_common::text::no_readin_rule) /* sentence loop (bound from US English) */ \
  X(shared, potential_sent_end, ::lang_common::text::potential_sent_end_rule) /* sentence loop (bound from US English) */ \
  X(shared, get_input, ::lang_common::text::get_input_rule) /* sentence loop (bound from UK English) */ \
  X(kernel, count_input, &::rvm::native::count_input) /* sentence loop (bound from UK English) */ \
  X(kernel, count_chars, &::rvm::native::count_chars) /* sentence loop (bound from UK English) */ \
  X(kernel, count_normalized_inp, &::rvm::native::count_normalized_inp) /* sentence loop (bound from UK English) */ \
  X(kernel, count_unnormalized_inp, &::rvm::native::count_unnormalized_inp) /* sentence loop (bound from UK English) */ \
  X(shared, forced_synthesis, ::lang_common::text::forced_synthesis_rule) /* sentence loop (bound from UK English) */ \
  X(shared, reset_sent_vars, ::lang_common::text::german_form::reset_sent_vars_rule) /* sentence loop (bound from German) */ \
  X(shared, increment_output_file_number, ::lang_common::text::increment_output_file_number_rule) /* sentence loop (bound from German) */ \
  X(shared, no_words_in_rvm, ::lang_common::text::no_words_in_rvm_rule) /* sentence loop (bound from US English) */ \
  X(shared, clear_rvm, ::lang_common::text::clear_rvm_rule) /* sentence loop (bound from US English) */ \
  X(shared, normalize_text, ::lang_common::text::counted_form::normalize_text_rule) /* sentence loop: normalization (bound from UK English) */ \
  X(shared, merge_adjacent_spaces, ::lang_common::text::merge_adjacent_spaces_rule) /* sentence loop: normalization (bound from US English) */ \
  X(kernel, space, &::rvm::native::space) /* sentence loop: normalization (bound from UK English) */ \
  X(shared, ellipsis, ::lang_common::text::ellipsis_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, three_letter_extension, ::lang_common::text::three_letter_extension_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, interpret_single_char_modes, ::lang_common::text::interpret_single_char_modes_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, single_chars_token, ::lang_common::text::single_chars_token_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, punctuation, ::lang_common::text::punctuation_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, read_punct_by_name, ::lang_common::text::plain_form::read_punct_by_name_rule) /* sentence loop: normalization (bound from US English, without the decimal point only English, French and German read) */ \
  X(shared, in_quotes, ::lang_common::text::in_quotes_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, build_phrase_final_structure, ::lang_common::text::build_phrase_final_structure_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, parenthesis, ::lang_common::text::plain_form::parenthesis_rule) /* sentence loop: normalization (bound from German, without the telephone number only English and French read) */ \
  X(shared, in_brackets, ::lang_common::text::in_brackets_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, email_address, ::lang_common::text::email_address_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, URL, ::lang_common::text::URL_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, process_hostname, ::lang_common::text::process_hostname_rule) /* sentence loop: normalization (bound from French) */ \
  X(shared, process_pathname, ::lang_common::text::process_pathname_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, hyphen, ::lang_common::text::hyphen_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, longdash, ::lang_common::text::longdash_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, shortdash, ::lang_common::text::italian_form::shortdash_rule) /* sentence loop: normalization (bound from French, with the range between two days or two dates) */ \
  X(shared, quote_mark, ::lang_common::text::part_inch_of_form::quote_mark_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, span_inverted_punct, ::lang_common::text::span_inverted_punct_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, bracket, ::lang_common::text::bracket_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, single_chars, ::lang_common::text::single_chars_rule) /* sentence loop: characters by name (bound from French) */ \
  X(shared, convert_to_lowercase, ::lang_common::text::case_table_lowercase_rule) /* sentence loop: letters (bound from UK English) */ \
  X(shared, init_ptr_End_reproc_string, ::lang_common::text::init_ptr_End_reproc_string_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, tok_dict_entry, ::lang_common::text::tok_dict_entry_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, end_of_word, ::lang_common::text::french_form::end_of_word_rule) /* sentence loop: normalization (bound from French) */ \
  X(shared, end_of_sentence, ::lang_common::text::italian_form::end_of_sentence_rule) /* sentence loop: normalization (bound from French, a spelled token before counting after an initial only) */ \
  X(shared, separate_tokens, ::lang_common::text::separate_tokens_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, find_next_word, ::lang_common::text::find_next_word_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, find_previous_word, ::lang_common::text::find_previous_word_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, find_prev_word_optional_comma, ::lang_common::text::find_prev_word_optional_comma_rule) /* sentence loop: abbreviations (bound from US English) */ \
  X(shared, insert_space, ::lang_common::text::insert_space_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, delete_inp_from_left, ::lang_common::text::delete_inp_from_left_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, delete_inp_from_right, ::lang_common::text::delete_inp_from_right_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, mark_non_letter, ::lang_common::text::mark_non_letter_clearing_rule) /* sentence loop: normalization (bound from US English, its clearing form: a currency letter after an amount is no letter of a word) */ \
  X(shared, mark_word_str_annot, ::lang_common::text::mark_word_str_annot_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, mark_word_stress, ::lang_common::stress::german_form::mark_word_stress_rule) /* sentence loop: normalization (bound from German) */ \
  X(shared, reset_endptr, ::lang_common::text::reset_endptr_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, divide_char_count_token, ::lang_common::text::divide_char_count_token_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, build_words, ::lang_common::text::german_form::build_words_rule) /* sentence loop: words (bound from German) */ \
  X(shared, insert_word, ::lang_common::text::insert_word_rule) /* sentence loop: words (bound from US English) */ \
  X(shared, init_word, ::lang_common::text::german_form::init_word_rule) /* sentence loop: words (bound from German) */ \
  X(shared, project_word_boundary_sync, ::lang_common::text::project_word_boundary_sync_rule) /* sentence loop: words (bound from US English) */ \
  X(shared, create_final_sync, ::lang_common::text::create_final_sync_rule) /* sentence loop: words (bound from US English) */ \
  X(shared, create_sentence, ::lang_common::frame::create_sentence_rule) /* sentence loop (bound from US English) */ \
  X(shared, handle_end_of_rvm, ::lang_common::frame::handle_end_of_rvm_rule) /* sentence loop (bound from US English) */ \
  X(shared, build_phrases, ::lang_common::phrasing::build_phrases_rule) /* sentence loop: phrases (bound from US English) */ \
  X(shared, delimit_sentence, ::lang_common::phrasing::delimit_sentence_rule) /* sentence loop: phrases (bound from US English) */ \
  X(shared, delimit_major_phrase, ::lang_common::phrasing::delimit_major_phrase_rule) /* sentence loop: phrases (bound from US English) */ \
  X(shared, apply_rules, ::lang_common::text::apply_rules_rule) /* sentence loop: the stage driver (bound from US English) */ \
  X(shared, run_text_module, ::lang_common::text::run_text_module_rule) /* sentence loop: the stage driver (bound from US English) */ \
  X(shared, init_tm_vars, ::lang_common::text::init_tm_vars_rule) /* sentence loop: the stage driver (bound from US English) */ \
  X(shared, init_symbolic_vars, ::lang_common::text::init_symbolic_vars_rule) /* sentence loop: the stage driver (bound from US English) */ \
  X(shared, hyphen_between_nums, ::lang_common::text::romance_hyphen_between_nums_rule) /* tokens: the hyphen between numbers (bound from French) */ \
  X(shared, beg_of_word, ::lang_common::text::beg_of_word_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, spell_out_sequence, ::lang_common::text::spell_out_sequence_rule) /* sentence loop: spelling (bound from US English) */ \
  X(shared, spell_out_alphanum, ::lang_common::text::spell_out_alphanum_rule) /* sentence loop: spelling (bound from US English) */ \
  X(kernel, single_chars_count_inp, &::rvm::native::single_chars_count_inp) /* sentence loop: characters by name (bound from UK English) */ \
  X(shared, single_chars_forced_syn, ::lang_common::text::single_chars_forced_syn_rule) /* sentence loop: characters by name (bound from UK English) */ \
  X(shared, reset_word_vals, ::lang_common::text::german_form::reset_word_vals_rule) /* sentence loop: words (bound from German) */ \
  X(shared, word_level_rules, ::lang_common::words::word_level_rules_rule) /* sentence loop: the word stage's loop (bound from German) */ \
  X(shared, reset_phrase_vars, (::lang_common::phrasing::reset_phrase_vars_rule)) /* sentence loop: phrasing (bound from US English) */ \
  X(shared, mark_word_categories, ::eses61::categories::italian_form::mark_word_categories_rule) /* sentence loop: categories (bound from Castilian) */ \
  X(shared, apply_comma_phr_rules, (::lang_common::phrasing::apply_comma_phr_rules_rule)) /* sentence loop: phrasing (bound from US English) */ \
  X(shared, insert_major_phrase, (::lang_common::phrasing::insert_major_phrase_rule)) /* sentence loop: phrasing (bound from US English) */ \
  X(shared, adjust_words_in_phrase, ::dede61::stress::adjust_words_in_phrase_rule) /* sentence loop: phrasing (bound from German) */ \
  X(shared, run_speech_module, ::lang_common::speech::run_speech_module_rule) /* sentence loop: the speech stage (bound from US English) */ \
  /* ---- GROUP C: numbers ---- */ \
  X(shared, convert_ital_digits_to_words, ::itit61::numbers::convert_ital_digits_to_words_rule) /* numbers: cardinals */ \
  X(shared, convert_ital_single_digit, ::itit61::numbers::convert_ital_single_digit_rule) /* numbers: cardinals */ \
  X(shared, convert_ital_double, ::itit61::numbers::convert_ital_double_rule) /* numbers: cardinals */ \
  X(shared, convert_ital_teens, ::itit61::numbers::convert_ital_teens_rule) /* numbers: cardinals */ \
  X(shared, convert_ital_hundreds, ::itit61::numbers::convert_ital_hundreds_rule) /* numbers: cardinals */ \
  X(shared, insert_ital_number_one, ::itit61::numbers::insert_ital_number_one_rule) /* numbers: cardinals */ \
  X(shared, delete_stem_final_vowel, ::itit61::numbers::delete_stem_final_vowel_rule) /* numbers: cardinals */ \
  X(shared, delete_medial_digits, ::itit61::numbers::delete_medial_digits_rule) /* numbers: cardinals */ \
  X(function, token_to_number, &::itit61::numbers::token_to_number) /* numbers: cardinals */ \
  X(shared, add_ital_num_infl, ::itit61::numbers::add_ital_num_infl_rule) /* numbers: cardinals */ \
  X(shared, ital_numbers, ::itit61::numbers::ital_numbers_rule) /* numbers: cardinals */ \
  X(shared, number_stress, ::itit61::numbers::number_stress_rule) /* numbers: cardinals */ \
  X(shared, convert_ital_thousands, ::itit61::numbers::convert_ital_thousands_rule) /* numbers: large */ \
  X(shared, convert_ital_millions, ::itit61::numbers::convert_ital_millions_rule) /* numbers: large */ \
  X(shared, convert_ital_billions, ::itit61::numbers::convert_ital_billions_rule) /* numbers: large */ \
  X(shared, add_ital_point_digits, ::itit61::numbers::add_ital_point_digits_rule) /* numbers: decimals */ \
  X(shared, convert_ital_fraction, ::itit61::numbers::convert_ital_fraction_rule) /* numbers: decimals */ \
  X(shared, convert_digits_to_words, ::lang_common::text::convert_digits_to_words_entry_rule) /* numbers: cardinals (bound from French) */ \
  X(shared, convert_digits, ::lang_common::text::convert_digits_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, get_number_info, ::lang_common::text::get_number_info_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, reset_enum_ptr, ::lang_common::text::reset_enum_ptr_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, spell_out_large_num, ::lang_common::text::spell_out_large_num_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, convert_numbers, ::dede61::numbers::convert_numbers_rule) /* numbers: cardinals (bound from German) */ \
  X(shared, count_digits, ::lang_common::text::count_digits_grouped_rule) /* numbers: cardinals (bound from German) */ \
  X(shared, join_blank_groups, ::lang_common::text::join_blank_groups_rule) /* numbers: thousands set apart by a blank */ \
  /* ---- GROUP D: amounts ---- */ \
  X(shared, convert_ital_ordinal, ::itit61::amounts::convert_ital_ordinal_rule) /* amounts */ \
  X(shared, test_for_ital_ordinal, ::itit61::amounts::test_for_ital_ordinal_rule) /* amounts */ \
  X(shared, add_ital_gender_to_ordinal, ::itit61::amounts::add_ital_gender_to_ordinal_rule) /* amounts */ \
  X(shared, preceding_ital_sing, ::itit61::amounts::preceding_ital_sing_rule) /* amounts */ \
  X(shared, convert_ital_roman_num, ::itit61::amounts::convert_ital_roman_num_rule) /* amounts */ \
  X(shared, convert_roman_num_to_ordinal, ::itit61::amounts::convert_roman_num_to_ordinal_rule) /* amounts */ \
  X(shared, assign_gend_to_ital_roman_num, ::itit61::amounts::assign_gend_to_ital_roman_num_rule) /* amounts */ \
  X(shared, convert_ital_date, ::itit61::amounts::convert_ital_date_rule) /* amounts */ \
  X(shared, convert_ital_monetary_exp, ::itit61::amounts::convert_ital_monetary_exp_rule) /* amounts */ \
  X(shared, ital_monetary_exp, ::itit61::amounts::ital_monetary_exp_rule) /* amounts */ \
  X(shared, add_ital_currency_units, ::itit61::amounts::add_ital_currency_units_rule) /* amounts */ \
  X(shared, add_ital_subunits, ::itit61::amounts::add_ital_subunits_rule) /* amounts */ \
  X(shared, convert_roman_nums, ::eses61::numbers::convert_roman_nums_rule) /* amounts (bound from Castilian) */ \
  X(shared, is_proper_name, ::frfr61::content_words::is_proper_name_rule) /* amounts (bound from French) */ \
  X(shared, convert_1_or_2_digits, (::lang_common::text::convert_1_or_2_digits_rule)) /* amounts (bound from US English) */ \
  /* ---- GROUP E: letters ---- */ \
  X(shared, letter_sequence, ::dede61::tokens::letter_sequence_with_proclitic_rule) /* letters (bound from German) */ \
  X(shared, process_proclitic, ::itit61::letters::process_proclitic_rule) /* letters */ \
  X(shared, normalize_ital_letters, ::itit61::letters::normalize_ital_letters_rule) /* letters */ \
  X(shared, abbreviation, ::itit61::letters::ital_abbreviation_rule) /* letters */ \
  X(shared, ital_abbr, ::itit61::letters::ital_abbr_rule) /* letters */ \
  X(shared, ital_acrotest, ::itit61::letters::ital_acrotest_rule) /* letters */ \
  X(shared, ital_legal_initial_cons, ::itit61::letters::ital_legal_initial_cons_rule) /* letters */ \
  X(shared, ital_legal_final_cons, ::itit61::letters::ital_legal_final_cons_rule) /* letters */ \
  X(shared, ital_char_name, ::itit61::letters::ital_char_name_rule) /* letters */ \
  X(shared, acronym, ::frfr61::letters::acronym_one_capital_rule) /* letters (bound from French) */ \
  X(shared, single_letter, ::eses61::numbers::single_letter_read_as_letter_rule) /* letters (bound from Castilian) */ \
  X(shared, dotted_initials, ::eses61::text::dotted_initials_rule) /* letters (bound from Castilian) */ \
  X(shared, initial_period, ::eses61::text::initial_period_after_surname_rule) /* letters (bound from Castilian) */ \
  X(shared, reset_left_endptr, ::frfr61::syllables::reset_left_endptr_rule) /* letters (bound from French) */ \
  X(shared, user_abbr_dict, ::lang_common::text::user_abbr_dict_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, ambig_abbr, ::lang_common::text::ambig_abbr_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, precedes_number, ::lang_common::text::precedes_number_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, user_dict_error, ::lang_common::text::user_dict_error_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, process_trailing_period, ::dede61::text::process_trailing_period_rule) /* letters: abbreviations (bound from German) */ \
  X(shared, set_letter_name_wordcats, ::enus61::set_letter_name_wordcats_without_subcat_rule) /* letters (bound from US English) */ \
  /* ---- GROUP F: letter_rules ---- */ \
  X(shared, apply_ital_b_rules, ::itit61::letter_rules::apply_ital_b_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_d_rules, ::itit61::letter_rules::apply_ital_d_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_f_rules, ::itit61::letter_rules::apply_ital_f_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_h_rules, ::itit61::letter_rules::apply_ital_h_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_j_rules, ::itit61::letter_rules::apply_ital_j_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_k_rules, ::itit61::letter_rules::apply_ital_k_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_l_rules, ::itit61::letter_rules::apply_ital_l_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_m_rules, ::itit61::letter_rules::apply_ital_m_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_p_rules, ::itit61::letter_rules::apply_ital_p_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_t_rules, ::itit61::letter_rules::apply_ital_t_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_v_rules, ::itit61::letter_rules::apply_ital_v_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_r_rules, ::itit61::letter_rules::apply_ital_r_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_n_rules, ::itit61::letter_rules::apply_ital_n_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_q_rules, ::itit61::letter_rules::apply_ital_q_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_w_rules, ::itit61::letter_rules::apply_ital_w_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_x_rules, ::itit61::letter_rules::apply_ital_x_rules_rule) /* letter rules: consonants */ \
  X(shared, apply_ital_c_rules, ::itit61::letter_rules::apply_ital_c_rules_rule) /* letter rules: c, g, s and z */ \
  X(shared, apply_ital_g_rules, ::itit61::letter_rules::apply_ital_g_rules_rule) /* letter rules: c, g, s and z */ \
  X(shared, apply_ital_s_rules, ::itit61::letter_rules::apply_ital_s_rules_rule) /* letter rules: c, g, s and z */ \
  X(shared, apply_ital_z_rules, ::itit61::letter_rules::apply_ital_z_rules_rule) /* letter rules: c, g, s and z */ \
  X(shared, apply_ital_a_rules, ::itit61::letter_rules::apply_ital_a_rules_rule) /* letter rules: a, i, u and y */ \
  X(shared, apply_ital_i_rules, ::itit61::letter_rules::apply_ital_i_rules_rule) /* letter rules: a, i, u and y */ \
  X(shared, apply_ital_u_rules, ::itit61::letter_rules::apply_ital_u_rules_rule) /* letter rules: a, i, u and y */ \
  X(shared, apply_ital_y_rules, ::itit61::letter_rules::apply_ital_y_rules_rule) /* letter rules: a, i, u and y */ \
  X(shared, apply_ital_e_rules, ::itit61::letter_rules::apply_ital_e_rules_rule) /* letter rules: e and o */ \
  X(shared, apply_ital_o_rules, ::itit61::letter_rules::apply_ital_o_rules_rule) /* letter rules: e and o */ \
  X(shared, generate_ital_diaphons, ::itit61::letter_rules::generate_ital_diaphons_rule) /* letter rules: the letter walk */ \
  X(shared, del_ital_extra_syncs, ::itit61::letter_rules::del_ital_extra_syncs_rule) /* letter rules: the letter walk */ \
  /* ---- GROUP G: word_stage ---- */ \
  X(shared, ital_symbolic_rules, ::itit61::word_stage::ital_symbolic_rules_rule) /* word stage: the word's steps */ \
  X(shared, break_into_stanital_phones, ::itit61::word_stage::break_into_stanital_phones_rule) /* word stage: the affricates split */ \
  X(shared, make_ital_phon_adjustments, ::itit61::word_stage::make_ital_phon_adjustments_rule) /* word stage: phone adjustments */ \
  X(shared, apply_ital_phnol_rules, ::itit61::word_stage::apply_ital_phnol_rules_rule) /* word stage: phone adjustments */ \
  X(shared, insert_clitic_vowel, ::itit61::word_stage::insert_clitic_vowel_rule) /* word stage: phone adjustments */ \
  X(shared, create_ital_syllables, ::itit61::word_stage::create_ital_syllables_rule) /* word stage: syllables */ \
  X(shared, assign_ital_syll_init_con, ::itit61::word_stage::assign_ital_syll_init_con_rule) /* word stage: syllables */ \
  X(shared, assign_ital_stress, ::itit61::word_stage::assign_ital_stress_rule) /* word stage: word stress */ \
  X(shared, assign_primary_stress, ::itit61::word_stage::assign_primary_stress_rule) /* word stage: word stress */ \
  X(shared, assign_secondary_stress, ::itit61::word_stage::assign_secondary_stress_rule) /* word stage: word stress */ \
  X(shared, assign_root_stress, ::itit61::word_stage::assign_root_stress_rule) /* word stage: word stress */ \
  X(shared, assign_homogr_stress, ::itit61::word_stage::assign_homogr_stress_rule) /* word stage: homographs */ \
  X(shared, assign_homogr_E_e, ::itit61::word_stage::assign_homogr_E_e_rule) /* word stage: homographs */ \
  X(shared, assign_homogr_c_o, ::itit61::word_stage::assign_homogr_c_o_rule) /* word stage: homographs */ \
  X(shared, antepenult_stress, ::itit61::word_stage::antepenult_stress_rule) /* word stage: the antepenultimate test */ \
  X(shared, is_spr, ::lang_common::words::is_spr_rule) /* word stage: the word loop (bound from US English) */ \
  X(shared, assign_user_stress, ::eses61::word::italian_form::assign_user_stress_rule) /* word stage: word stress (bound from Castilian, its Italian form) */ \
  X(shared, is_verb_in_common_set, ::itit61::content_words::is_verb_in_common_set_rule) /* categories: the verb sets the antepenultimate test asks */ \
  X(shared, is_verb_in_ambiguous_set, ::itit61::content_words::is_verb_in_ambiguous_set_rule) /* categories: the verb sets the antepenultimate test asks */ \
  /* ---- the category and phrasing stage and the speech stage ---- */ \
  X(shared, ital_funct_words, ::itit61::categories::ital_funct_words_rule) /* categories: function words */ \
  X(shared, is_ital_determ, ::itit61::categories::is_ital_determ_rule) /* categories: function words */ \
  X(shared, adjust_numbers, ::itit61::categories::adjust_numbers_rule) /* categories: number words' gender */ \
  X(shared, determine_ital_gender, ::itit61::categories::determine_ital_gender_rule) /* categories: number words' gender */ \
  X(shared, assign_gender_to_ital_number, ::itit61::categories::assign_gender_to_ital_number_rule) /* categories: number words' gender */ \
  X(shared, break_into_ital_morphs, ::itit61::morphs::break_into_ital_morphs_rule) /* categories: morphs */ \
  X(shared, ital_numwords, ::itit61::morphs::ital_numwords_rule) /* categories: morphs */ \
  X(shared, ital_roots_dict_lookup, ::itit61::morphs::ital_roots_dict_lookup_rule) /* categories: morphs */ \
  X(shared, internal_dict_lookup, ::itit61::morphs::internal_dict_lookup_rule) /* categories: morphs */ \
  X(shared, enclitics, ::itit61::morphs::enclitics_rule) /* categories: morphs */ \
  X(shared, strip_enclitics, ::itit61::morphs::strip_enclitics_rule) /* categories: morphs */ \
  X(shared, assign_enclitic_pronun, ::itit61::morphs::assign_enclitic_pronun_rule) /* categories: morphs */ \
  X(shared, strip_ital_proclitics, ::itit61::morphs::strip_ital_proclitics_rule) /* categories: morphs */ \
  X(shared, strip_ital_prefixes, ::itit61::morphs::strip_ital_prefixes_rule) /* categories: morphs */ \
  X(shared, prod_prefixes, ::itit61::morphs::prod_prefixes_rule) /* categories: morphs */ \
  X(shared, is_not_prfxable, ::itit61::morphs::is_not_prfxable_rule) /* categories: morphs */ \
  X(shared, one_ital_syllable, ::itit61::morphs::one_ital_syllable_rule) /* categories: morphs */ \
  X(shared, is_ital_clsd_class, ::itit61::content_words::is_ital_clsd_class_rule) /* categories: content words */ \
  X(shared, is_ital_fraction, ::itit61::content_words::is_ital_fraction_rule) /* categories: content words */ \
  X(shared, is_ital_adverb, ::itit61::content_words::is_ital_adverb_rule) /* categories: content words */ \
  X(shared, is_ambiguous_adv, ::itit61::content_words::is_ambiguous_adv_rule) /* categories: content words */ \
  X(shared, is_unambig_nounadj, ::itit61::content_words::is_unambig_nounadj_rule) /* categories: content words */ \
  X(shared, is_ital_nounadj, ::itit61::content_words::is_ital_nounadj_rule) /* categories: content words */ \
  X(shared, is_ital_verb, ::itit61::content_words::is_ital_verb_rule) /* categories: content words (verbs) */ \
  X(shared, adv_vs_nounadj, ::itit61::content_words::adv_vs_nounadj_rule) /* categories: content-word disambiguation */ \
  X(shared, adv_vs_noun_vs_prep, ::itit61::content_words::adv_vs_noun_vs_prep_rule) /* categories: content-word disambiguation */ \
  X(shared, adv_vs_verb, ::itit61::content_words::adv_vs_verb_rule) /* categories: content-word disambiguation */ \
  X(shared, noun_vs_subord, ::itit61::content_words::noun_vs_subord_rule) /* categories: content-word disambiguation */ \
  X(shared, disambig_inf, ::itit61::content_words::disambig_inf_rule) /* categories: content-word disambiguation */ \
  X(shared, disambig_pastpart, ::itit61::content_words::disambig_pastpart_rule) /* categories: content-word disambiguation */ \
  X(shared, test_adj_vs_inf, ::itit61::content_words::test_adj_vs_inf_rule) /* categories: content-word disambiguation */ \
  X(shared, disambig_ital_functword, ::itit61::categories::disambig_ital_functword_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_sei, ::itit61::categories::handle_sei_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_dopo, ::itit61::categories::handle_dopo_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_loro, ::itit61::categories::handle_loro_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_dei, ::itit61::categories::handle_dei_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_anche, ::itit61::categories::handle_anche_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_se, ::itit61::categories::handle_se_rule) /* categories: function-word disambiguation */ \
  X(shared, handle_era, ::itit61::categories::handle_era_rule) /* categories: function-word disambiguation */ \
  X(shared, test_perdono, ::itit61::categories::test_perdono_rule) /* categories: function-word disambiguation */ \
  X(shared, det_vs_pro, ::itit61::categories::det_vs_pro_rule) /* categories: function-word disambiguation */ \
  X(shared, prep_vs_nounadj, ::itit61::categories::prep_vs_nounadj_rule) /* categories: function-word disambiguation */ \
  X(shared, prep_vs_verb, ::itit61::categories::prep_vs_verb_rule) /* categories: function-word disambiguation */ \
  X(shared, isit_ital_Alt, ::itit61::phrasing::isit_ital_Alt_rule) /* phrasing: questions */ \
  X(shared, assign_wh_quest_features, ::itit61::phrasing::assign_wh_quest_features_rule) /* phrasing: questions */ \
  X(shared, assign_alt_quest_features, ::itit61::phrasing::assign_alt_quest_features_rule) /* phrasing: questions */ \
  X(shared, assign_default_quest_features, ::itit61::phrasing::assign_default_quest_features_rule) /* phrasing: questions */ \
  X(shared, semicolon_phrase, ::itit61::phrasing::semicolon_phrase_rule) /* phrasing: questions */ \
  X(shared, find_ital_obligatory_phrase, ::itit61::phrasing::find_ital_obligatory_phrase_rule) /* phrasing: breaks */ \
  X(shared, find_ital_potential_phrase, ::itit61::phrasing::find_ital_potential_phrase_rule) /* phrasing: breaks */ \
  X(shared, coord_conj, ::itit61::phrasing::coord_conj_rule) /* phrasing: breaks */ \
  X(shared, come_pure, ::itit61::phrasing::come_pure_rule) /* phrasing: breaks */ \
  X(shared, subord_conj, ::itit61::phrasing::subord_conj_rule) /* phrasing: breaks */ \
  X(shared, verb_phrase, ::itit61::phrasing::verb_phrase_rule) /* phrasing: breaks */ \
  X(shared, insert_unpuncted_phrases, (::lang_common::phrasing::insert_unpuncted_phrases_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, assign_currPhr_vals, ::itit61::phrasing::assign_currPhr_vals_rule) /* phrasing: phrase values */ \
  X(shared, insert_phrase_pause, (::lang_common::phrasing::insert_phrase_pause_rule)) /* phrasing: phrase values (bound from German) */ \
  X(shared, apply_ital_comma_rules, ::itit61::phrasing::apply_ital_comma_rules_rule) /* phrasing: commas */ \
  X(shared, ital_day_date, ::itit61::phrasing::ital_day_date_rule) /* phrasing: commas */ \
  X(shared, ital_continuation_phrase, ::itit61::phrasing::ital_continuation_phrase_rule) /* phrasing: commas */ \
  X(shared, post_comma_phrase, ::itit61::phrasing::post_comma_phrase_rule) /* phrasing: commas (the common folder's body, with the Italian rules) */ \
  X(shared, ital_post_comma_phrase, ::itit61::phrasing::ital_post_comma_phrase_rule) /* phrasing: commas (the common folder's body, with the Italian rules) */ \
  X(shared, ital_tag_phrase, ::itit61::phrasing::ital_tag_phrase_rule) /* phrasing: commas */ \
  X(shared, said_phrase, ::itit61::phrasing::said_phrase_rule) /* phrasing: commas (the common folder's body, with the Italian rules) */ \
  X(shared, ital_said_phrase, ::itit61::phrasing::ital_said_phrase_rule) /* phrasing: commas */ \
  X(shared, ital_vocative_phrase, ::itit61::phrasing::ital_vocative_phrase_rule) /* phrasing: commas */ \
  X(shared, ital_non_phrasal_comma, ::itit61::phrasing::ital_non_phrasal_comma_rule) /* phrasing: quotations */ \
  X(shared, molto_words, ::itit61::phrasing::molto_words_rule) /* phrasing: quotations */ \
  X(shared, comma_at_end_quote, ::itit61::phrasing::comma_at_end_quote_rule) /* phrasing: quotations (the common folder's body, with the Italian rules) */ \
  X(shared, follows_end_quote, ::itit61::phrasing::follows_end_quote_rule) /* phrasing: quotations */ \
  X(shared, precedes_end_quote, ::itit61::phrasing::precedes_end_quote_rule) /* phrasing: quotations (the common folder's body, with the Italian rules) */ \
  X(shared, adjust_word_stress, ::itit61::phrasing::adjust_word_stress_rule) /* phrasing: word stress (the common folder's steps, with the Italian cases) */ \
  X(shared, adjust_ital_word_stress, ::itit61::phrasing::adjust_ital_word_stress_rule) /* phrasing: word stress */ \
  X(shared, handle_destressed_verbs, ::itit61::phrasing::handle_destressed_verbs_rule) /* phrasing: word stress */ \
  X(shared, get_nuclear_accent, (::lang_common::stress::german_form::get_nuclear_accent_rule)) /* phrasing: the nuclear accent (bound from German) */ \
  X(shared, get_ital_nuclear_accent, ::itit61::phrasing::get_ital_nuclear_accent_rule) /* phrasing: the nuclear accent */ \
  X(shared, ital_specific_word_cases, ::itit61::phrasing::ital_specific_word_cases_rule) /* phrasing: the nuclear accent */ \
  X(shared, adjust_accents, (::lang_common::phrasing::italian_form::adjust_accents_rule)) /* phrasing: accents (the common folder's, in its Italian form) */ \
  X(shared, adjust_ital_accents, ::itit61::phrasing::adjust_ital_accents_rule) /* phrasing: accents */ \
  X(shared, init_word_vars, ::lang_common::speech::french_form::init_word_vars_rule) /* speech: word set-up (the common folder's, in its French form) */ \
  X(shared, phrase_level_rules, ::itit61::speech::phrase_level_rules_rule) /* speech: the phrase-level step */ \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule) /* speech: word set-up (bound from Castilian) */ \
  X(shared, insert_pause_durs, ::lang_common::speech::insert_pause_durs_rule) /* speech: pauses (bound from US English) */ \
  X(shared, handle_pause, ::lang_common::speech::handle_pause_rule) /* speech: pauses (bound from US English) */ \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule) /* speech: tones (bound from US English) */ \
  X(shared, ital_high_tone, ::itit61::speech::ital_high_tone_rule) /* speech: tones */ \
  X(shared, ital_high_star_low_tone, ::itit61::speech::ital_high_star_low_tone_rule) /* speech: tones */ \
  X(shared, ital_nucl_high_star_low_tone, ::itit61::speech::ital_nucl_high_star_low_tone_rule) /* speech: tones */ \
  X(shared, ital_nucl_high_tone, ::itit61::speech::ital_nucl_high_tone_rule) /* speech: tones */ \
  X(shared, ital_nucl_low_star_high_tone, ::itit61::speech::ital_nucl_low_star_high_tone_rule) /* speech: tones */ \
  X(shared, ital_nucl_low_high_star_tone, ::itit61::speech::ital_nucl_low_high_star_tone_rule) /* speech: tones */ \
  X(shared, ital_position_t_ptrs, ::itit61::speech::ital_position_t_ptrs_rule) /* speech: tones */ \
  X(shared, ital_phr_initial_F0, ::itit61::speech::ital_phr_initial_F0_rule) /* speech: tones */ \
  X(shared, ital_phrase_tone, ::itit61::speech::ital_phrase_tone_rule) /* speech: tones */ \
  X(shared, ital_boundary_tone, ::itit61::speech::ital_boundary_tone_rule) /* speech: tones */ \
  X(shared, ital_cons_durs, ::itit61::durations::ital_cons_durs_rule) /* speech: durations */ \
  X(shared, ital_ph_D_dur, ::itit61::durations::ital_ph_D_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_l_dur, ::itit61::durations::ital_ph_l_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_m_dur, ::itit61::durations::ital_ph_m_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_p_dur, ::itit61::durations::ital_ph_p_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_k_dur, ::itit61::durations::ital_ph_k_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_d_dur, ::itit61::durations::ital_ph_d_dur_rule) /* speech: durations */ \
  X(shared, get_ital_trill_trans_dur, ::itit61::durations::get_ital_trill_trans_dur_rule) /* speech: transitions */ \
  X(shared, syllable_sequence_adjust, ::itit61::durations::syllable_sequence_adjust_rule) /* speech: durations */ \
  X(shared, get_stanital_nuc_AV, ::itit61::consonants::get_stanital_nuc_AV_rule) /* acoustic: nucleus voicing */ \
  X(shared, do_ital_voice_bar, ::itit61::consonants::do_ital_voice_bar_rule) /* acoustic: sources */ \
  X(shared, ital_pal_Fv, ::itit61::consonants::ital_pal_Fv_rule) /* acoustic: consonant loci */ \
  X(shared, ital_dental_Fv, ::itit61::consonants::ital_dental_Fv_rule) /* acoustic: consonant loci */ \
  X(shared, ital_high_pal_Fv, ::itit61::consonants::ital_high_pal_Fv_rule) /* acoustic: consonant loci */ \
  X(shared, ital_labial_Fv, ::itit61::consonants::ital_labial_Fv_rule) /* acoustic: consonant loci */ \
  X(shared, ital_ph_s, ::itit61::consonants::ital_ph_s_rule) /* acoustic: fricatives */ \
  X(shared, ital_ph_Z, ::itit61::consonants::ital_ph_Z_rule) /* acoustic: fricatives */ \
  X(shared, ital_ph_t, ::itit61::consonants::ital_ph_t_rule) /* acoustic: fricatives */ \
  X(shared, ital_ph_R, ::itit61::consonants::ital_ph_R_rule) /* acoustic: trills */ \
  X(shared, stanital_vals, ::itit61::vowels::stanital_vals_rule) /* acoustic: vowels: the driver */ \
  X(shared, get_stanital_non_vowels, ::itit61::vowels::get_stanital_non_vowels_rule) /* acoustic: vowels: the driver */ \
  X(shared, stanital_ph_a, ::itit61::vowels::stanital_ph_a_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_i, ::itit61::vowels::stanital_ph_i_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_y, ::itit61::vowels::stanital_ph_y_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_e, ::itit61::vowels::stanital_ph_e_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_E, ::itit61::vowels::stanital_ph_E_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_u, ::itit61::vowels::stanital_ph_u_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_w, ::itit61::vowels::stanital_ph_w_rule) /* acoustic: vowels: targets */ \
  X(shared, nasalize_vow, ::frfr61::nasals_glides::italian_form::nasalize_vow_rule) /* acoustic: vowels: nasalization (bound from French, its Italian form) */ \
  X(shared, modify_breathiness_for_femV, ::frfr61::nasals_glides::italian_form::modify_breathiness_for_femV_rule) /* acoustic: vowels: female breathiness (bound from French, its Italian form) */ \
  X(shared, PhonemeIndex, ::eses61::acoustic::PhonemeIndex_rule) /* acoustic: the phoneme index (bound from Castilian) */ \
  X(shared, ital_ph_m, ::itit61::consonants::ital_ph_m_rule) /* acoustic: nasals */ \
  X(shared, ital_ph_n, ::itit61::consonants::ital_ph_n_rule) /* acoustic: nasals */ \
  X(shared, ital_ph_N, ::itit61::consonants::ital_ph_N_rule) /* acoustic: nasals */ \
  X(shared, ital_ph_G, ::itit61::consonants::ital_ph_G_rule) /* acoustic: nasals */ \
  X(shared, modulate_nas_AV, ::lang_common::acoustic::modulate_nas_AV_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, final_voiced_release, ::lang_common::acoustic::final_voiced_release_rule) /* acoustic: sources (bound from Castilian) */ \
  X(shared, ital_ph_r, ::itit61::consonants::ital_ph_r_rule) /* acoustic: trills */ \
  X(shared, ital_trill_Fv, ::itit61::consonants::ital_trill_Fv_rule) /* acoustic: trills */ \
  X(shared, add_TL_to_trill, ::itit61::consonants::add_TL_to_trill_rule) /* acoustic: trills */ \
  X(shared, ital_ph_l, ::itit61::consonants::ital_ph_l_rule) /* acoustic: laterals and glides */ \
  X(shared, ital_ph_L, ::itit61::consonants::ital_ph_L_rule) /* acoustic: laterals and glides */ \
  X(shared, ital_ph_y, ::itit61::consonants::ital_ph_y_rule) /* acoustic: laterals and glides */ \
  X(shared, ital_ph_w, ::itit61::consonants::ital_ph_w_rule) /* acoustic: laterals and glides */ \
  X(shared, ital_con_vals, ::eses61::consonants::italian::ital_con_vals_rule) /* acoustic: consonant dispatch (bound from Castilian) */ \
  X(shared, ital_trans_features, ::itit61::consonants::ital_trans_features_rule) /* acoustic: transition marks */ \
  X(shared, ital_velar_Fv, ::itit61::consonants::ital_velar_Fv_rule) /* acoustic: consonant loci */ \
  X(shared, ital_ph_p, ::itit61::consonants::ital_ph_p_rule) /* acoustic: stops */ \
  X(shared, ital_ph_b, ::itit61::consonants::ital_ph_b_rule) /* acoustic: stops */ \
  X(shared, ital_ph_d, ::itit61::consonants::ital_ph_d_rule) /* acoustic: stops */ \
  X(shared, ital_ph_k, ::itit61::consonants::ital_ph_k_rule) /* acoustic: stops */ \
  X(shared, ital_ph_g, ::itit61::consonants::ital_ph_g_rule) /* acoustic: stops */ \
  X(shared, ital_ph_f, ::itit61::consonants::ital_ph_f_rule) /* acoustic: fricatives */ \
  X(shared, ital_ph_v, ::itit61::consonants::ital_ph_v_rule) /* acoustic: fricatives */ \
  X(shared, ital_ph_z, ::itit61::consonants::ital_ph_z_rule) /* acoustic: fricatives */ \
  X(shared, ital_ph_S, ::itit61::consonants::ital_ph_S_rule) /* acoustic: fricatives */ \
  X(shared, find_ital_nucleus, ::itit61::durations::find_ital_nucleus_rule) /* speech: durations */ \
  X(shared, assign_ital_nuc_durs, ::itit61::durations::assign_ital_nuc_durs_rule) /* speech: durations */ \
  X(shared, assign_stanital_start_dur, ::itit61::durations::assign_stanital_start_dur_rule) /* speech: durations */ \
  X(shared, syll_phone_adjust, ::itit61::durations::syll_phone_adjust_rule) /* speech: durations */ \
  X(shared, word_syll_adjust, ::itit61::durations::word_syll_adjust_rule) /* speech: durations */ \
  X(shared, ital_ph_t_dur, ::itit61::durations::ital_ph_t_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_b_dur, ::itit61::durations::ital_ph_b_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_g_dur, ::itit61::durations::ital_ph_g_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_f_dur, ::itit61::durations::ital_ph_f_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_s_dur, ::itit61::durations::ital_ph_s_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_T_dur, ::itit61::durations::ital_ph_T_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_F_dur, ::itit61::durations::ital_ph_F_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_n_dur, ::itit61::durations::ital_ph_n_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_N_dur, ::itit61::durations::ital_ph_N_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_G_dur, ::itit61::durations::ital_ph_G_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_r_dur, ::itit61::durations::ital_ph_r_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_w_dur, ::itit61::durations::ital_ph_w_dur_rule) /* speech: durations */ \
  X(shared, ital_glid_dur, ::itit61::durations::ital_glid_dur_rule) /* speech: durations */ \
  X(shared, ital_context_adjust, ::itit61::durations::ital_context_adjust_rule) /* speech: durations */ \
  X(shared, phrase_final_adjust, ::itit61::durations::phrase_final_adjust_rule) /* speech: durations */ \
  X(shared, get_ital_vow_trans_dur, ::itit61::durations::get_ital_vow_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_ital_high_pal_trans_dur, ::itit61::durations::get_ital_high_pal_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_ital_nas_trans_dur, ::itit61::durations::get_ital_nas_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_ital_fric_trans_dur, ::itit61::durations::get_ital_fric_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_ital_stop_trans_dur, ::itit61::durations::get_ital_stop_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_ital_son_trans_dur, ::itit61::durations::get_ital_son_trans_dur_rule) /* speech: transitions */ \
  X(shared, insert_non_phrase_pause, ::lang_common::text::insert_non_phrase_pause_rule) /* speech: the pause without a phrase break (bound from German) */ \
  X(shared, first_postnucl_accent, ::itit61::speech::first_postnucl_accent_rule) /* speech: tones: the hook */ \
  X(shared, ital_prenucl_f0, ::itit61::speech::ital_prenucl_f0_rule) /* speech: tones */ \
  X(shared, ital_low_star_high_tone, ::itit61::speech::ital_low_star_high_tone_rule) /* speech: tones */ \
  X(shared, init_phr_feature_vars, ::itit61::speech::init_phr_feature_vars_rule) /* speech: phrase features */ \
  /* ---- GROUP B: morphs ---- */ \
  X(shared, ital_words, ::itit61::morphs::ital_words_rule) /* categories: morphs, the word dictionary */ \
  X(shared, ital_roots, ::itit61::morphs::ital_roots_rule) /* categories: morphs, the root dictionary */ \
  X(shared, proclitics, ::itit61::morphs::proclitics_rule) /* categories: morphs, the proclitics */ \
  X(shared, user_rootdict, ::lang_common::words::german_form::user_rootdict_rule) /* categories: morphs, the user's roots (bound from German) */ \
  X(shared, insert_userdict_root, ::lang_common::words::german_form::insert_userdict_root_rule) /* categories: morphs, a spelled user root (bound from German) */ \
  /* ---- GROUP H: consonants ---- */ \
  X(shared, do_son_amps, ::lang_common::acoustic::do_son_amps_italian_rule) /* acoustic: sources (bound from French, its Italian form) */ \
  X(shared, do_non_son_amps, ::eses61::consonants::italian::do_non_son_amps_rule) /* acoustic: sources (bound from Castilian) */ \
  X(shared, do_fric_amps, ::lang_common::acoustic::do_fric_amps_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, do_pt_voicing, ::lang_common::speech::do_pt_voicing_french_rule) /* acoustic: sources (bound from French) */ \
  X(shared, modulate_burst, ::lang_common::acoustic::modulate_burst_italian_rule) /* acoustic: sources (bound from the common folder, its Italian form) */ \
  X(shared, adjust_AH_AF_for_TLv_w, ::lang_common::acoustic::adjust_AH_AF_for_TLv_w_span_rule) /* acoustic: sources (bound from Castilian) */ \
  X(shared, adjust_AV_for_fem_voice, ::lang_common::speech::adjust_AV_for_fem_voice_rule) /* acoustic: nucleus voicing (bound from US English) */ \
  X(shared, doAV, ::lang_common::acoustic::doAV_counting_rule) /* acoustic: track writers (counts what the AV track refuses) */ \
  X(shared, addStreamArraySsVal, ::lang_common::acoustic::addStreamArraySsVal_rule) /* acoustic: track writers (bound from UK English: counts what a track refuses) */ \
  X(shared, modulate_noise, ::lang_common::acoustic::modulate_noise_rule) /* acoustic: sources (bound from UK English) */ \
  /* ---- GROUP G: vowels ---- */ \
  X(shared, stanital_ph_o, ::itit61::vowels::stanital_ph_o_rule) /* acoustic: vowels: targets */ \
  X(shared, stanital_ph_c, ::itit61::vowels::stanital_ph_c_rule) /* acoustic: vowels: targets */ \
  X(shared, assign_acoustic_vals, ::lang_common::acoustic::assign_acoustic_vals_rule) /* acoustic: the segment's targets (bound from US English) */ \
  X(shared, set_seg_default_acoustic_vals, ::lang_common::acoustic::timed_form::set_seg_default_acoustic_vals_rule) /* acoustic: the segment reset (the common folder's, its timed form: the duration from the span) */ \
  X(shared, insert_acoustic_vals, ::lang_common::acoustic::insert_acoustic_vals_rule) /* acoustic: the segment's tracks (bound from UK English) */ \
  X(shared, doF, ::lang_common::acoustic::doF_rule) /* acoustic: track writers (bound from UK English) */ \
  X(shared, do_FTZ_FTP, ::lang_common::acoustic::do_FTZ_FTP_rule) /* acoustic: track writers (bound from UK English) */ \
  X(kernel, doFNP, &::rvm::native::doFNP<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic: track writers */ \
  X(kernel, doFNZ, &::rvm::native::doFNZ<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic: track writers */ \
  X(shared, do_release, ::eses61::sources::untilted_form::do_release_rule) /* acoustic: the release after a segment (bound from Castilian, its untilted form: no tilt over the next segment) */ \
  X(shared, generate_acoustic_vals, ::enus61::generate_acoustic_vals_french_rule) /* acoustic: the syllable's pass (bound from US English, its French form) */ \
  X(shared, set_klattparms, ::lang_common::acoustic::set_klattparms_rule) /* acoustic: the synthesizer's settings (bound from US English) */ \
  X(shared, define_all_params_for_silence, ::lang_common::speech::define_all_params_for_silence_rule) /* acoustic: pauses (bound from US English) */ \
  X(kernel, add_filtered_val, &::rvm::native::add_filtered_val<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic: track writers (bound from US English) */ \
  /* ---- GROUP C: content_words ---- */ \
  X(shared, mark_ital_content_word, ::itit61::content_words::mark_ital_content_word_rule) /* categories: content words */ \
  X(shared, disambig_ital_content_word, ::itit61::content_words::disambig_ital_content_word_rule) /* categories: content-word disambiguation */ \
  X(shared, disambig_undef_word, ::itit61::content_words::disambig_undef_word_rule) /* categories: content-word disambiguation */ \
  /* ---- GROUP A: categories ---- */ \
  X(shared, init_gcat_vars, ::lang_common::words::german_form::init_gcat_vars_rule) /* categories: the pass (bound from German) */ \
  X(empty, phrase_level_printouts, -) /* categories: the pass's trace, empty in Italian */ \
  X(shared, init_word_ptrs, ::eses61::categories::init_word_ptrs_rule) /* categories: the pass (bound from Castilian) */ \
  X(shared, followed_by_hyphen, ::enus61::followed_by_hyphen_rule) /* categories: function words (bound from US English) */ \
  X(shared, mark_ital_subcategory, ::itit61::categories::mark_ital_subcategory_rule) /* categories: verb forms */ \
  /* ---- GROUP D: phrasing ---- */ \
  X(shared, set_window_size, (::lang_common::phrasing::set_window_size_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, insert_unpuncted_phrase, (::lang_common::phrasing::insert_unpuncted_phrase_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, insert_phrase, (::lang_common::phrasing::insert_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, set_phrase_defaults, (::lang_common::phrasing::set_phrase_defaults_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_unpuncted_phr_vals, (::lang_common::phrasing::assign_unpuncted_phr_vals_rule)) /* phrasing: breaks (bound from German) */ \
  X(shared, insert_comma_phrase, (::lang_common::phrasing::insert_comma_phrase_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, set_said_phr_vals, (::lang_common::phrasing::set_said_phr_vals_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, adjust_prev_phr_pause, (::lang_common::phrasing::adjust_prev_phr_pause_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, handle_non_phrasal_commas, (::lang_common::phrasing::handle_non_phrasal_commas_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, find_unpuncted_phrases, (::lang_common::phrasing::find_unpuncted_phrases_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, mark_potential_phrase_breaks, (::lang_common::phrasing::mark_potential_phrase_breaks_rule)) /* phrasing: breaks (bound from UK English) */ \
  X(shared, inside_orig_inp_token, (::lang_common::phrasing::inside_orig_inp_token_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, assign_major_phr_features, (::lang_common::phrasing::assign_major_phr_features_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, period_phrase, (::lang_common::phrasing::period_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, comma_phrase, (::lang_common::phrasing::comma_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, question_phrase, (::lang_common::phrasing::question_phrase_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, exclam_phrase, (::lang_common::phrasing::exclam_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_sent_final_features, (::lang_common::phrasing::assign_sent_final_features_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_phr_final_anno_features, (::lang_common::phrasing::assign_phr_final_anno_features_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(kernel, set_min_token_vals, &::rvm::native::set_min_token_vals) /* phrasing: breaks (bound from UK English) */ \
  X(shared, absval, (::lang_common::phrasing::absval_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, mark_nuclear_accent, (::lang_common::stress::mark_nuclear_accent_rule)) /* phrasing: the nuclear accent (bound from UK English) */ \
  X(shared, demote_word, (::lang_common::stress::demote_word_rule)) /* phrasing: accents (bound from US English) */ \
  /* ---- GROUP E: speech ---- */ \
  X(shared, clash_tone_alert, ::itit61::speech::clash_tone_alert_rule) /* speech: tones */ \
  X(shared, ital_low_tone, ::itit61::speech::ital_low_tone_rule) /* speech: tones */ \
  X(shared, copy_stress_to_phones, ::lang_common::speech::copy_stress_to_phones_rule) /* speech: the phrase-level step (bound from US English) */ \
  X(shared, init_phrase_vars, ::lang_common::speech::init_phrase_vars_rule) /* speech: word set-up (bound from US English) */ \
  X(shared, set_syll_stream_word_ptrs, ::lang_common::speech::set_syll_stream_word_ptrs_rule) /* speech: word set-up (bound from UK English) */ \
  X(shared, find_most_stressed_syll, ::lang_common::speech::find_most_stressed_syll_rule) /* speech: word set-up (bound from UK English) */ \
  X(kernel, count_sylls, &::rvm::native::count_sylls) /* speech: word set-up (bound from UK English) */ \
  X(shared, delete_voice_change_pause, ::lang_common::speech::delete_voice_change_pause_rule) /* speech: pauses (bound from US English) */ \
  X(shared, delete_phone_from_left, ::lang_common::speech::delete_phone_from_left_rule) /* speech: pauses (bound from US English) */ \
  X(shared, set_end_of_pause_trans, ::lang_common::speech::set_end_of_pause_trans_rule) /* speech: pauses (bound from US English) */ \
  X(shared, synthesizeRange, ::lang_common::acoustic::synthesizeRange_rule) /* speech: the range handed to synthesis (bound from US English) */ \
  X(shared, insert_dur, ::lang_common::durations::insert_dur_rule) /* speech: durations (bound from the common folder) */ \
  X(shared, callInternalSynthesizer, ::lang_common::acoustic::callInternalSynthesizer_rule) /* speech: the synthesizer's call (bound from US English) */ \
  X(shared, init_syll_vars, ::lang_common::speech::init_syll_vars_rule) /* speech: syllable set-up (bound from US English) */ \
  X(shared, generate_durations, ::lang_common::speech::generate_durations_rule) /* speech: durations (bound from German) */ \
  X(shared, generate_intonation, ::lang_common::intonation::generate_intonation_rule) /* speech: intonation driver (bound from US English) */ \
  X(shared, ital_nucl_low_tone, ::itit61::speech::ital_nucl_low_tone_rule) /* speech: tones */ \
  X(shared, ital_nucl_high_low_star_tone, ::itit61::speech::ital_nucl_high_low_star_tone_rule) /* speech: tones */ \
  X(shared, ital_postnucl_f0, ::itit61::speech::ital_postnucl_f0_rule) /* speech: tones */ \
  X(shared, ital_first_postnucl_accent, ::itit61::speech::ital_first_postnucl_accent_rule) /* speech: tones */ \
  X(shared, ital_postnucl_high_tone, ::itit61::speech::ital_postnucl_high_tone_rule) /* speech: tones */ \
  X(shared, insert_target_t3, ::itit61::speech::insert_target_t3_rule) /* speech: tones */ \
  X(shared, estimate_ital_nsylls, ::itit61::speech::estimate_ital_nsylls_rule) /* speech: tones: the syllable estimate */ \
  X(shared, insert_f0, ::lang_common::intonation::insert_f0_counted_rule) /* speech: intonation: the F0 targets (bound from US English, with its count of dropped targets) */ \
  X(shared, set_first_postnuc_value, ::lang_common::intonation::set_first_postnuc_value_rule) /* speech: tones (bound from US English: the Castilian level of the stretch after the nucleus) */ \
  X(shared, get_ital_trans_dur, ::itit61::durations::get_ital_trans_dur_rule) /* speech: transitions */ \
  /* ---- GROUP F: durations ---- */ \
  X(shared, ital_ph_y_dur, ::itit61::durations::ital_ph_y_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_L_dur, ::itit61::durations::ital_ph_L_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_R_dur, ::itit61::durations::ital_ph_R_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_v_dur, ::itit61::durations::ital_ph_v_dur_rule) /* speech: durations (the D's body under its other name) */ \
  X(shared, ital_ph_z_dur, ::itit61::durations::ital_ph_z_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_S_dur, ::itit61::durations::ital_ph_S_dur_rule) /* speech: durations */ \
  X(shared, ital_ph_Z_dur, ::itit61::durations::ital_ph_Z_dur_rule) /* speech: durations */ \
  X(shared, insert_burst_dur, ::lang_common::speech::insert_burst_dur_rule) /* speech: durations (bound from the common folder) */ \
  X(shared, setdur, ::lang_common::frame::setdur_rule) /* speech: durations (bound from US English) */ \
  X(shared, distribute_nucdur, ::enus61::speech::distribute_nucdur_non_vowels_rule) /* speech: durations (bound from US English, with the non-vowels' hook) */ \
  X(shared, apply_min_durs, ::enus61::speech::apply_min_durs_rule) /* speech: durations (bound from US English) */ \
  X(shared, get_pause_trans_dur, (::lang_common::speech::get_pause_trans_dur_rule)) /* speech: transitions (bound from US English) */ \
  X(shared, assign_phone_durs, ::lang_common::speech::assign_phone_durs_rule) /* speech: durations (bound from US English) */ \
  X(shared, find_acoustic_nuc, ::lang_common::speech::find_acoustic_nuc_any_stress_rule) /* speech: durations (bound from French) */ \
  X(shared, scale_word_final_trans, ::lang_common::speech::scale_word_final_trans_rule) /* speech: durations (bound from US English) */ \
  X(shared, scale_transdur, ::lang_common::speech::scale_transdur_rule) /* speech: durations (bound from US English) */ \
  X(shared, set_syll_offset_vals, ::lang_common::speech::set_syll_offset_vals_rule) /* speech: durations (bound from US English) */ \
  X(shared, insert_transitions, (::lang_common::durations::french_form::insert_transitions_rule)) /* speech: transitions (bound from French) */ \
  X(shared, stretch_focus, ::lang_common::speech::stretch_focus_rule) /* speech: durations (bound from UK English) */ \
  X(shared, apply_speed_anno, ::lang_common::durations::apply_speed_anno_rule) /* speech: durations (bound from Castilian) */ \
  X(shared, adjust_ital_inton, ::itit61::speech::adjust_ital_inton_rule) /* speech: accent adjustment (reached through the rule table) */ \
  X(shared, nucl_f0, ::lang_common::intonation::nucl_f0_rule) /* speech: intonation: the nucleus (bound from US English) */ \
  X(shared, init_word_inton_vars, ::lang_common::intonation::init_word_inton_vars_rule) /* speech: intonation: the word (bound from Castilian) */ \
  X(shared, init_syll_inton_vars, ::lang_common::intonation::init_syll_inton_vars_rule) /* speech: intonation: the syllable (bound from UK English) */ \
  X(shared, is_target_syll, ::lang_common::intonation::is_target_syll_rule) /* speech: intonation: the accent's syllable (bound from US English) */ \
  X(shared, insert_phrase_final_tones, ::lang_common::intonation::insert_phrase_final_tones_rule) /* speech: intonation: the phrase's end (bound from US English) */ \
  X(shared, init_phrase_inton_vars, ::lang_common::intonation::italian_form::init_phrase_inton_vars_rule) /* speech: intonation: the phrase (the common folder's, in its Italian form) */ \
  X(shared, estimate_nsylls, ::lang_common::intonation::estimate_nsylls_rule) /* speech: intonation: the phrase's syllables (bound from US English) */ \
  X(shared, init_nuclwrd_vars, ::lang_common::intonation::init_nuclwrd_vars_rule) /* speech: intonation: the nuclear word (bound from US English) */ \
  X(shared, init_voice_vars, ::lang_common::intonation::init_voice_vars_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, set_f0_wind_and_base, ::lang_common::intonation::set_f0_wind_and_base_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, f0_step, ::lang_common::intonation::f0_step_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, add_f0_for_new_voice, ::lang_common::intonation::add_f0_for_new_voice_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, add_f0_for_next_voice, ::lang_common::intonation::add_f0_for_next_voice_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, modulate_pwind, ::lang_common::intonation::modulate_pwind_rule) /* speech: intonation: the downstep (bound from US English) */ \
  X(shared, insert_preset_phrase_tone, ::lang_common::intonation::insert_preset_phrase_tone_rule) /* speech: intonation: the phrase's end (bound from US English) */ \
  X(kernel, in_syllable, &::rvm::native::in_syllable) /* speech: tones: the pending target (bound from UK English) */ \
  X(shared, set_f0_range_ptrs, ::lang_common::intonation::set_f0_range_ptrs_rule) /* speech: intonation: the F0 targets (bound from US English) */ \
  X(shared, valid_f0_posn, ::lang_common::intonation::valid_f0_posn_rule) /* speech: intonation: the F0 targets (bound from US English) */ \
  X(kernel, addStreamArrayPtVal, &::rvm::native::addStreamArrayPtVal) /* speech: intonation: the F0 track */ \
  /* ---- GROUP I: acoustic pass ---- */ \
  X(shared, set_word_default_acoustic_vals, ::lang_common::acoustic::set_word_default_acoustic_vals_rule) /* acoustic: the word's voice defaults (bound from US English) */ \
  X(shared, init_syll_acoustic_vars, ::enus61::init_syll_acoustic_vars_rule) /* acoustic: the syllable's start (bound from US English) */ \
  X(shared, insert_syll_level_vals, ::enus61::insert_syll_level_vals_rule) /* acoustic: the syllable's tracks (bound from US English) */ \
  X(shared, set_phone_offset_vals, ::lang_common::acoustic::set_phone_offset_vals_rule) /* acoustic: the phone's times (bound from US English) */ \
  X(shared, set_num_formants, ::lang_common::acoustic::set_num_formants_rule) /* acoustic: the synthesizer's settings (bound from US English) */ \
  /* the list ends here */
