// The declaration list of the Brazilian Portuguese program: one row per
// rule, in rule-table order, grouped by stage. The hooks the shared
// stages call by name come first, in the order the shared drivers' table
// gives them (the Italian program's), then the hooks only the Portuguese
// readers have; the entry points, the start, the resets and the word
// template follow, then each stage's rules, then the rules of the
// categories, the phrasing and the speech stage.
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
#include "Engine/Languages/dede61/printouts/printouts_rules.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/enus61_rows.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/eses61/acoustic/acoustic.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/numbers/ordinals.h"
#include "Engine/Languages/eses61/numbers/readers.h"
#include "Engine/Languages/eses61/phonetic/phonetic.h"
#include "Engine/Languages/eses61/printouts/printouts.h"
#include "Engine/Languages/eses61/sources/sources.h"
#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Languages/eses61/text/initials.h"
#include "Engine/Languages/eses61/text/punctuation.h"
#include "Engine/Languages/frfr61/annotations/annotations.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Languages/frfr61/phonetic/phonetic.h"
#include "Engine/Languages/frfr61/text/text_rules.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/tokens/tokens.h"
#include "Engine/Languages/ptbr/accents/accents.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"
#include "Engine/Languages/ptbr/durations/durations.h"
#include "Engine/Languages/ptbr/categories/categories.h"
#include "Engine/Languages/ptbr/consonants/consonants.h"
#include "Engine/Languages/ptbr/sonorants/sonorants.h"
#include "Engine/Languages/ptbr/sources/sources.h"
#include "Engine/Languages/ptbr/content_words/content_words.h"
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"
#include "Engine/Languages/ptbr/frame/frame.h"
#include "Engine/Languages/ptbr/letter_rules/letter_rules.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"
#include "Engine/Languages/ptbr/phonology/phonology.h"
#include "Engine/Languages/ptbr/phrasing/phrasing.h"
#include "Engine/Languages/ptbr/phrase_stress/phrase_stress.h"
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Languages/ptbr/stress/stress.h"
#include "Engine/Languages/ptbr/text/text.h"
#include "Engine/Languages/ptbr/vowel_durations/vowel_durations.h"
#include "Engine/Languages/ptbr/transitions/transitions.h"
#include "Engine/Languages/ptbr/vowels/vowels.h"
#include "Engine/Languages/ptbr/word_stage/word_stage.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

#define PTBR_RULES(X) \
  X(shared, tok_dict, ::ptbr::text::tok_dict_rule) /* hooks: text */ \
  X(shared, char_name, ::ptbr::letters::char_name_rule) /* hooks: letters */ \
  X(shared, abbr, ::ptbr::letters::abbr_rule) /* hooks: letters */ \
  X(shared, normalize_letters, ::ptbr::letters::normalize_letters_rule) /* hooks: letters */ \
  X(shared, monetary_exp, ::ptbr::amounts::monetary_exp_rule) /* hooks: amounts */ \
  X(shared, acrotest, ::ptbr::letters::acrotest_rule) /* hooks: letters */ \
  X(shared, convert_lang_digits_to_words, ::ptbr::numbers::convert_lang_digits_to_words_rule) /* hooks: numbers */ \
  X(shared, convert_single_digit, ::ptbr::numbers::convert_single_digit_rule) /* hooks: numbers */ \
  X(shared, convert_double, ::ptbr::numbers::convert_double_rule) /* hooks: numbers */ \
  X(shared, convert_hundreds, ::ptbr::numbers::convert_hundreds_rule) /* hooks: numbers */ \
  X(shared, convert_monetary_exp, ::ptbr::amounts::convert_monetary_exp_rule) /* hooks: amounts */ \
  X(shared, convert_roman_num, ::ptbr::amounts::convert_roman_num_rule) /* hooks: amounts */ \
  X(shared, lang_hyphen_between_nums, ::ptbr::amounts::lang_hyphen_between_nums_rule) /* hooks: amounts */ \
  X(shared, insert_spr_phone, ::ptbr::text::insert_spr_phone_rule) /* hooks: text */ \
  X(shared, lang_specific_SPR, ::ptbr::text::lang_specific_SPR_rule) /* hooks: text */ \
  X(shared, gramm_cat_dict_lookup, ::ptbr::categories::gramm_cat_dict_lookup_rule) /* hooks: categories */ \
  X(shared, mark_function_word, ::ptbr::categories::mark_function_word_rule) /* hooks: categories */ \
  X(shared, mark_content_word, ::ptbr::content_words::mark_content_word_rule) /* hooks: categories: content words */ \
  X(shared, disambiguate_functword, ::ptbr::categories::disambiguate_functword_rule) /* hooks: categories */ \
  X(shared, disambiguate_content_word, ::ptbr::disambiguation::disambiguate_content_word_rule) /* hooks: disambiguation */ \
  X(shared, mark_subcategory, ::ptbr::categories::mark_subcategory_rule) /* hooks: categories */ \
  X(shared, lang_non_phrasal_comma, ::ptbr::phrasing::lang_non_phrasal_comma_rule) /* hooks: phrasing: quotations */ \
  X(shared, find_lang_obligatory_phrase, ::ptbr::phrasing::find_lang_obligatory_phrase_rule) /* hooks: phrasing: breaks */ \
  X(shared, find_lang_potential_phrase, ::ptbr::phrasing::find_lang_potential_phrase_rule) /* hooks: phrasing: breaks */ \
  X(shared, apply_lang_comma_rules, ::ptbr::phrasing::apply_lang_comma_rules_rule) /* hooks: phrasing: commas */ \
  X(shared, isitWH, ::ptbr::phrasing::isitWH_rule) /* hooks: phrasing: questions */ \
  X(shared, isitAlt, ::ptbr::phrasing::isitAlt_rule) /* hooks: phrasing: questions */ \
  X(shared, adjust_lg_specific_accents, ::ptbr::accents::adjust_lg_specific_accents_rule) /* hooks: accents */ \
  X(shared, estimate_lang_nsylls, ::ptbr::speech::estimate_lang_nsylls_rule) /* hooks: speech: the syllable estimate */ \
  X(shared, symbolic_rules, ::ptbr::word_stage::symbolic_rules_rule) /* hooks: word stage */ \
  X(shared, lang_phrase_level_rules, ::ptbr::speech::lang_phrase_level_rules_rule) /* hooks: speech: the phrase-level phones */ \
  X(shared, get_nuc_AV, ::ptbr::speech::get_nuc_AV_rule) /* hooks: speech: nucleus voicing */ \
  X(shared, con_vals, ::ptbr::speech::con_vals_rule) /* hooks: speech: consonant targets */ \
  X(shared, nucleus_vals, ::ptbr::speech::nucleus_vals_rule) /* hooks: speech: nucleus targets */ \
  X(shared, find_nucleus, ::ptbr::speech::find_nucleus_rule) /* hooks: speech: durations */ \
  X(shared, assign_cons_durs, ::ptbr::speech::assign_cons_durs_rule) /* hooks: speech: durations */ \
  X(shared, assign_nuc_durs, ::ptbr::speech::assign_nuc_durs_rule) /* hooks: speech: durations */ \
  X(shared, get_trans_dur, ::ptbr::speech::get_trans_dur_rule) /* hooks: speech: transitions */ \
  X(shared, which_get_non_vowels, ::ptbr::speech::which_get_non_vowels_rule) /* hooks: speech: durations */ \
  X(shared, prenucl_f0, ::ptbr::speech::prenucl_f0_rule) /* hooks: speech: tones */ \
  X(shared, high_tone, ::ptbr::speech::high_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_tone, ::ptbr::speech::low_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_high_star_tone, ::ptbr::speech::low_high_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_star_high_tone, ::ptbr::speech::low_star_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, high_low_star_tone, ::ptbr::speech::high_low_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, high_star_low_tone, ::ptbr::speech::high_star_low_tone_rule) /* hooks: speech: tones */ \
  X(shared, postnucl_f0, ::ptbr::speech::postnucl_f0_rule) /* hooks: speech: tones */ \
  X(shared, phr_initial_F0, ::ptbr::speech::phr_initial_F0_rule) /* hooks: speech: tones */ \
  X(shared, position_t_ptrs, ::ptbr::speech::position_t_ptrs_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_tone, ::ptbr::speech::nucl_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_tone, ::ptbr::speech::nucl_low_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_high_star_tone, ::ptbr::speech::nucl_low_high_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_low_star_tone, ::ptbr::speech::nucl_high_low_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_star_low_tone, ::ptbr::speech::nucl_high_star_low_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_star_high_tone, ::ptbr::speech::nucl_low_star_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, phrase_tone, ::ptbr::speech::phrase_tone_rule) /* hooks: speech: tones */ \
  X(empty, boundary_tone, -) /* hooks: speech: tones (the Portuguese phrase tone places the boundary tone) */ \
  X(shared, get_number_info, ::ptbr::numbers::get_number_info_rule) /* hooks: numbers */ \
  X(shared, insert_lang_large_number, ::ptbr::numbers::insert_lang_large_number_rule) /* hooks: numbers */ \
  X(shared, reset_enum_ptr, ::ptbr::amounts::reset_enum_ptr_rule) /* hooks: amounts */ \
  X(shared, word_level_rules, ::lang_common::words::word_level_rules_rule) /* hooks: word stage (the word loop, bound from German) */ \
  X(shared, post_comma_phrase, ::ptbr::phrasing::post_comma_phrase_rule) /* hooks: phrasing: commas (the common folder's body, with the Portuguese rules) */ \
  X(shared, first_postnucl_accent, ::ptbr::speech::first_postnucl_accent_rule) /* hooks: speech: tones */ \
  X(empty, phrase_level_printouts, -) /* hooks: later: phrasing (the trace hook prints nothing in Portuguese) */ \
  X(shared, init_lang_vars, ::ptbr::frame::init_lang_vars_rule) /* hooks: start-up */ \
  X(shared, reset_lang_sent_vars, ::ptbr::frame::reset_lang_sent_vars_rule) /* hooks: start-up */ \
  X(shared, set_lang_global_constants, ::ptbr::frame::set_lang_global_constants_rule) /* hooks: start-up */ \
  /* frame: entry points, registration, start-up, control and resets */ \
  X(shared, RvmProc_start, ::lang_common::frame::RvmProc_start_rule) /* frame: entry points */ \
  X(shared, RvmProc_end, ::lang_common::frame::RvmProc_end_rule) /* frame: entry points */ \
  X(shared, RvmProc_flush, ::lang_common::frame::RvmProc_flush_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_sentences, ::lang_common::frame::RvmProc_process_sentences_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_remaining, ::lang_common::frame::RvmProc_process_remaining_rule) /* frame: entry points */ \
  X(empty, RvmProc_main, -, nostub) /* frame: entry points */ \
  X(shared, RvmProc_registerLanguages, ::lang_common::frame::RvmProc_registerLanguages_portuguese_rule, nostub) /* frame: registration */ \
  X(shared, init_platform, ::lang_common::frame::init_platform_rule) /* frame: rule I/O */ \
  X(shared, close_platform, ::lang_common::frame::close_platform_rule) /* frame: rule I/O */ \
  X(shared, setup_lang_reg, ::lang_common::frame::setup_lang_reg_portuguese_rule) /* frame: registration (bound from German) */ \
  X(shared, register_SAPI_voices, ::lang_common::acoustic::register_SAPI_voices_rule) /* frame: registration (bound from US English) */ \
  X(shared, register_voices, ::lang_common::acoustic::register_voices_rule) /* frame: registration (bound from German) */ \
  X(shared, register_por_phones, ::lang_common::acoustic::register_eng_phones_rule) /* frame: registration (the configuration text's phoneme rows, as US English registers them) */ \
  X(shared, set_voice_param_constants, ::engb61::set_voice_param_constants_rule) /* frame: start-up (bound from UK English) */ \
  X(shared, set_global_constants, ::dede61::frame::set_global_constants_rule) /* frame: start-up (bound from German) */ \
  X(shared, set_por_global_constants, ::ptbr::frame::set_por_global_constants_rule) /* frame: start-up */ \
  X(shared, init_vars, ::lang_common::frame::init_vars_rule) /* frame: start-up (bound from German) */ \
  X(shared, init_por_vars, ::ptbr::frame::init_por_vars_rule) /* frame: start-up */ \
  X(shared, init_rvm, ::lang_common::frame::init_rvm_rule) /* frame: control (bound from US English) */ \
  X(shared, read_end, ::lang_common::frame::read_end_rule) /* frame: control (bound from US English) */ \
  X(shared, delete_2_more, ::lang_common::frame::delete_2_more_rule) /* frame: control (bound from US English) */ \
  X(empty, reset_por_sent_vars, -) /* frame: resets (nothing of Portuguese to reset per sentence) */ \
  X(shared, init_word, ::lang_common::text::portuguese_form::init_word_rule) /* frame: words (the German template, keeping the category and subcategory) */ \
  X(shared, reset_word_vals, ::lang_common::text::portuguese_form::reset_word_vals_rule) /* frame: words (the German template, keeping the category and subcategory) */ \
  X(shared, init_por_word_vars, ::ptbr::frame::init_por_word_vars_rule) /* frame: word-stage variables */ \
  X(empty, print_prompt, -) /* frame: the prompt (the shared empty rule) */ \
  X(kernel, doAF, &::kavro_ptbr_doAF) /* acoustic: track writers (the runtime's Portuguese frication wrapper) */ \
  /* ---- GROUP T: text ---- */ \
  X(shared, pause_anno, ::lang_common::annotations::clock_form::pause_anno_rule) /* text: annotations (the common folder's, cut to the sentence's clock) */ \
  X(shared, apply_pitch_fluct_val, ::lang_common::acoustic::apply_pitch_fluct_val_rule) /* text: annotations: voices (bound from US English) */ \
  X(shared, insert_por_spr_phone, ::frfr61::phonetic::insert_fren_spr_phone_rule) /* text: phonetic input (bound from French: one character, or two between quotes) */ \
  X(shared, print_por_SPR, ::ptbr::text::print_por_SPR_rule) /* text: printout */ \
  X(shared, por_tok_dict, ::ptbr::text::por_tok_dict_rule) /* text: token dictionary */ \
  X(shared, hyphen, ::ptbr::text::hyphen_rule) /* text: dashes */ \
  X(shared, shortdash, ::ptbr::text::shortdash_rule) /* text: dashes */ \
  X(shared, skip_punct_and_delimiters, ::itit61::tokens::plain_form::skip_punct_and_delimiters_rule) /* text: delimiters (bound from Italian, in its plain form) */ \
  X(shared, reset_token_vars, ::lang_common::text::portuguese_form::reset_token_vars_rule) /* sentence loop: the token reset (bound from UK English, in its Portuguese form) */ \
  X(shared, process_annotation, ::lang_common::annotations::process_annotation_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, legal_end_of_anno, ::lang_common::annotations::legal_end_of_anno_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, is_afterslash_char, ::lang_common::text::is_afterslash_char_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, handle_invalid_anno, ::lang_common::annotations::handle_invalid_anno_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, SPR_anno, ::lang_common::annotations::SPR_anno_rule) /* annotations: the dispatch (bound from US English) */ \
  X(shared, emphasis_anno, ::frfr61::annotations::emphasis_anno_rule) /* annotations (bound from French) */ \
  X(shared, phr_final_anno, ::lang_common::annotations::phr_final_anno_rule) /* annotations (bound from US English) */ \
  X(shared, phr_prediction_anno, ::lang_common::annotations::phr_prediction_anno_rule) /* annotations (bound from US English) */ \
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
  X(shared, apply_roughness_val, ::lang_common::acoustic::apply_roughness_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_breathiness_val, ::lang_common::acoustic::apply_breathiness_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_volume_val, ::lang_common::acoustic::apply_volume_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, apply_speed_val, ::lang_common::acoustic::apply_speed_val_rule) /* annotations: voices (bound from US English) */ \
  X(shared, insert_voice_change_pause, ::lang_common::acoustic::insert_voice_change_pause_rule) /* annotations (bound from US English) */ \
  X(shared, handle_SPR, ::eses61::phonetic::handle_SPR_rule) /* phonetic input (bound from Mexican Spanish) */ \
  X(shared, find_pair_of_single_quotes, ::lang_common::annotations::find_pair_of_single_quotes_rule) /* phonetic input (bound from US English) */ \
  X(shared, mark_spr_syll_vals, ::lang_common::annotations::mark_spr_syll_vals_rule) /* phonetic input (bound from US English) */ \
  X(shared, delete_invalid_SPR, ::lang_common::annotations::delete_invalid_SPR_rule) /* phonetic input (bound from US English) */ \
  X(shared, printouts, ::lang_common::text::printouts_rule) /* printout (bound from US English) */ \
  X(shared, print_spr, ::eses61::printouts::print_spr_rule) /* printout (bound from Castilian) */ \
  X(shared, print_between_word_chars, ::lang_common::text::print_between_word_chars_rule) /* printout (bound from US English) */ \
  X(shared, print_after_word_chars, ::enus61::print_after_word_chars_rule) /* printout (bound from US English) */ \
  X(shared, single_chars_to_punct, ::lang_common::text::single_chars_to_punct_rule) /* annotations: what the dispatch calls (bound from US English) */ \
  X(shared, gettok, ::lang_common::text::gettok_rule) /* tokens: the tokenizer (bound from Castilian) */ \
  X(shared, skip_delimiters, ::itit61::tokens::plain_form::skip_delimiters_rule) /* tokens (bound from Italian, in its plain form) */ \
  X(shared, same_inp, ::lang_common::stress::same_inp_rule) /* tokens (bound from US English) */ \
  X(shared, tok_lookup, ::lang_common::text::thousand_form::tok_lookup_rule) /* tokens: token dictionary */ \
  X(shared, thousand_k, ::lang_common::text::thousand_k_rule) /* tokens: a thousand's k */ \
  X(shared, is_pathname, ::lang_common::text::is_pathname_rule) /* tokens: paths (bound from US English) */ \
  X(shared, slash, ::lang_common::text::slash_rule) /* tokens: symbols (bound from US English) */ \
  X(shared, misc_chars, ::lang_common::text::misc_chars_rule) /* tokens: symbols (bound from US English) */ \
  X(shared, process_input, ::lang_common::text::process_input_rule) /* sentence loop (bound from US English) */ \
  X(shared, get_tok, ::lang_common::text::get_tok_rule) /* sentence loop (bound from US English) */ \
  X(shared, get_indices, ::lang_common::text::get_indices_rule) /* sentence loop (bound from US English) */ \
  X(shared, text_index, ::lang_common::text::text_index_rule) /* sentence loop (bound from US English) */ \
  X(shared, insert_char_count, ::lang_common::text::insert_char_count_rule) /* sentence loop (bound from US English) */ \
  X(shared, no_readin, ::lang_common::text::no_readin_rule) /* sentence loop (bound from US English) */ \
  X(shared, potential_sent_end, ::lang_common::text::potential_sent_end_rule) /* sentence loop (bound from US English) */ \
  X(shared, get_input, ::lang_common::text::get_input_rule) /* sentence loop (bound from UK English) */ \
  X(kernel, count_input, &::rvm::native::count_input) /* sentence loop (bound from UK English) */ \
  X(kernel, count_normalized_inp, &::rvm::native::count_normalized_inp) /* sentence loop (bound from UK English) */ \
  X(kernel, count_unnormalized_inp, &::rvm::native::count_unnormalized_inp) /* sentence loop (bound from UK English) */ \
  X(shared, forced_synthesis, ::lang_common::text::forced_synthesis_rule) /* sentence loop (bound from UK English) */ \
  X(shared, reset_sent_vars, ::lang_common::text::portuguese_form::reset_sent_vars_rule) /* sentence loop (bound from German, under the Portuguese names) */ \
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
  X(shared, longdash, ::eses61::text::portuguese_form::longdash_rule) /* sentence loop: normalization: dashes (bound from Castilian, under the Portuguese name of the token type) */ \
  X(shared, quote_mark, ::eses61::text::quote_mark_rule) /* sentence loop: normalization: the inch (bound from Castilian) */ \
  X(shared, unspoken_quote_mark, ::lang_common::text::quote_mark_rule) /* sentence loop: normalization (bound from US English, as Castilian binds it) */ \
  X(shared, add_span_plural, ::ptbr::letters::add_por_plural_rule) /* sentence loop: the inch's plural (the abbreviations' plural, under the Castilian quote reader's name) */ \
  X(shared, span_inverted_punct, ::lang_common::text::span_inverted_punct_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, bracket, ::lang_common::text::bracket_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, single_chars, ::lang_common::text::single_chars_rule) /* sentence loop: characters by name (bound from French) */ \
  X(shared, convert_to_lowercase, ::lang_common::text::case_table_lowercase_rule) /* sentence loop: letters (bound from UK English) */ \
  X(shared, init_ptr_End_reproc_string, ::lang_common::text::init_ptr_End_reproc_string_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, tok_dict_entry, ::lang_common::text::tok_dict_entry_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, end_of_sentence, ::lang_common::text::portuguese_form::end_of_sentence_rule) /* sentence loop: normalization (bound from French, under the Portuguese name of the token type) */ \
  X(shared, separate_tokens, ::lang_common::text::separate_tokens_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, mark_non_letter, ::lang_common::text::mark_non_letter_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, mark_word_str_annot, ::lang_common::text::mark_word_str_annot_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, reset_endptr, ::lang_common::text::reset_endptr_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, divide_char_count_token, ::lang_common::text::divide_char_count_token_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, build_words, ::lang_common::text::build_words_rule) /* sentence loop: words (bound from Castilian) */ \
  X(shared, insert_word, ::lang_common::text::insert_word_rule) /* sentence loop: words (bound from US English) */ \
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
  X(shared, beg_of_word, ::lang_common::text::beg_of_word_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, spell_out_sequence, ::lang_common::text::spell_out_sequence_rule) /* sentence loop: spelling (bound from US English) */ \
  X(shared, spell_out_alphanum, ::lang_common::text::spell_out_alphanum_rule) /* sentence loop: spelling (bound from US English) */ \
  X(kernel, single_chars_count_inp, &::rvm::native::single_chars_count_inp) /* sentence loop: characters by name (bound from UK English) */ \
  X(shared, single_chars_forced_syn, ::lang_common::text::single_chars_forced_syn_rule) /* sentence loop: characters by name (bound from UK English) */ \
  X(shared, reset_phrase_vars, (::lang_common::phrasing::reset_phrase_vars_rule)) /* sentence loop: phrasing (bound from US English) */ \
  X(shared, apply_comma_phr_rules, (::lang_common::phrasing::apply_comma_phr_rules_rule)) /* sentence loop: phrasing (bound from US English) */ \
  X(shared, insert_major_phrase, (::lang_common::phrasing::insert_major_phrase_rule)) /* sentence loop: phrasing (bound from US English) */ \
  X(function, token_to_number, &::lang_common::annotations::token_to_number) /* text: annotations: a digit token's value (bound from US English) */ \
  X(shared, slash_before_measure, ::lang_common::text::slash_before_measure_rule) /* tokens: symbols (bound from US English) */ \
  X(shared, apostrophe, ::lang_common::text::apostrophe_rule) /* sentence loop: normalization (bound from Castilian) */ \
  X(shared, set_specific_word_stress, ::lang_common::text::set_specific_word_stress_keeping_annotation_rule) /* sentence loop: words (bound from Castilian) */ \
  X(shared, adjust_words_in_phrase, ::dede61::stress::adjust_words_in_phrase_rule) /* accents: the phrase-level stress of the phrase builder (bound from German) */ \
  X(shared, phrase_level_rules, ::eses61::speech::phrase_level_rules_rule) /* speech: the phrase-level step of the text module (bound from Castilian) */ \
  X(shared, run_speech_module, ::lang_common::speech::run_speech_module_rule) /* speech: the speech stage the stage driver runs (bound from US English) */ \
  X(shared, handle_pause, ::lang_common::speech::handle_pause_rule) /* acoustic pass: a pause's silence (bound from US English) */ \
  /* ---- GROUP C: numbers ---- */ \
  X(shared, convert_por_digits_to_words, ::ptbr::numbers::convert_por_digits_to_words_rule) /* numbers: the digit token */ \
  X(shared, convert_por_single_digit, ::ptbr::numbers::convert_por_single_digit_rule) /* numbers: cardinals */ \
  X(shared, convert_por_teens, ::ptbr::numbers::convert_por_teens_rule) /* numbers: cardinals */ \
  X(shared, convert_por_double, ::ptbr::numbers::convert_por_double_rule) /* numbers: cardinals */ \
  X(shared, convert_por_hundreds, ::ptbr::numbers::convert_por_hundreds_rule) /* numbers: cardinals */ \
  X(shared, insert_e_before_hundreds, ::ptbr::numbers::insert_e_before_hundreds_rule) /* numbers: cardinals */ \
  X(shared, add_gender_to_hundreds, ::ptbr::numbers::add_gender_to_hundreds_rule) /* numbers: gender */ \
  X(shared, por_1_and_2, ::ptbr::numbers::por_1_and_2_rule) /* numbers: gender */ \
  X(shared, insert_1_2, ::ptbr::numbers::insert_1_2_rule) /* numbers: gender */ \
  X(shared, insert_gender, ::ptbr::numbers::insert_gender_rule) /* numbers: ordinal endings */ \
  X(shared, insert_ordinal_ending, ::ptbr::numbers::insert_ordinal_ending_rule) /* numbers: ordinal endings */ \
  X(shared, insert_por_large_number, ::ptbr::numbers::insert_por_large_number_rule) /* numbers: large */ \
  X(shared, add_por_point_digits, ::ptbr::numbers::add_por_point_digits_rule) /* numbers: decimals */ \
  X(shared, process_por_fraction, ::ptbr::numbers::process_por_fraction_rule) /* numbers: fractions */ \
  X(shared, convert_por_fraction, ::ptbr::numbers::convert_por_fraction_rule) /* numbers: fractions */ \
  X(shared, convert_digits, ::lang_common::text::convert_digits_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, count_digits, ::lang_common::text::count_digits_lone_one_rule) /* numbers: cardinals (bound from German, telling the lone one) */ \
  X(shared, join_blank_groups, ::lang_common::text::join_blank_groups_rule) /* numbers: thousands set apart by a blank */ \
  X(shared, convert_numbers, ::enus61::convert_numbers_grouped_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, convert_large_numbers, ::enus61::convert_large_numbers_grouped_rule) /* numbers: large (bound from US English) */ \
  X(shared, spell_out_large_num, ::lang_common::text::spell_out_large_num_rule) /* numbers: 13 digits or more (bound from US English) */ \
  X(shared, insert_hundreds_ending, ::eses61::numbers::insert_hundreds_ending_rule) /* numbers: gender (bound from Castilian) */ \
  X(shared, convert_digits_to_words, ::lang_common::text::convert_digits_to_words_entry_rule) /* numbers: the digit token's entry (bound from French) */ \
  X(shared, hyphen_between_nums, ::lang_common::text::romance_hyphen_between_nums_rule) /* amounts: the hyphen between two numbers (bound from French) */ \
  X(shared, copy_string, ::lang_common::text::copy_string_rule) /* numbers: fractions (bound from US English) */ \
  X(shared, delete_inp_from_left, ::lang_common::text::delete_inp_from_left_rule) /* numbers: cardinals (bound from US English) */ \
  /* ---- GROUP D: amounts ---- */ \
  X(shared, identify_ordinal, ::ptbr::amounts::identify_ordinal_rule) /* amounts */ \
  X(shared, insert_ordinal_stem, ::ptbr::amounts::insert_ordinal_stem_rule) /* amounts */ \
  X(shared, convert_por_roman_num, ::ptbr::amounts::convert_por_roman_num_rule) /* amounts */ \
  X(shared, convert_roman_num_to_ordinal, ::ptbr::amounts::convert_roman_num_to_ordinal_rule) /* amounts */ \
  X(shared, convert_por_time, ::ptbr::amounts::convert_por_time_rule) /* amounts */ \
  X(shared, convert_por_date, ::ptbr::amounts::convert_por_date_rule) /* amounts */ \
  X(shared, por_monetary_exp, ::ptbr::amounts::por_monetary_exp_rule) /* amounts */ \
  X(shared, convert_por_monetary_exp, ::ptbr::amounts::convert_por_monetary_exp_rule) /* amounts */ \
  X(shared, add_por_currency_units, ::ptbr::amounts::add_por_currency_units_rule) /* amounts */ \
  X(shared, assign_gender_to_currency, ::ptbr::amounts::assign_gender_to_currency_rule) /* amounts */ \
  X(shared, add_por_subunits, ::ptbr::amounts::add_por_subunits_rule) /* amounts */ \
  X(shared, por_hyphen_between_nums, ::ptbr::amounts::por_hyphen_between_nums_rule) /* amounts */ \
  X(shared, convert_roman_nums, ::eses61::numbers::convert_roman_nums_rule) /* amounts (bound from Castilian) */ \
  X(shared, convert_1_or_2_digits, (::lang_common::text::convert_1_or_2_digits_rule)) /* amounts (bound from US English) */ \
  X(shared, end_of_word, ::lang_common::text::end_of_word_rule) /* amounts: also the text stage's (bound from US English) */ \
  X(shared, find_previous_word, ::lang_common::text::find_previous_word_rule) /* amounts: also the text stage's (bound from US English) */ \
  X(shared, find_next_word, ::lang_common::text::find_next_word_rule) /* amounts: also the text stage's (bound from US English) */ \
  /* ---- GROUP E: letters ---- */ \
  X(shared, normalize_por_letters, ::ptbr::letters::normalize_por_letters_rule) /* letters */ \
  X(shared, set_letter_name_wordcats, ::enus61::set_letter_name_wordcats_portuguese_rule) /* letters (bound from US English) */ \
  X(shared, process_final_parenthetical, ::frfr61::text::words::process_final_parenthetical_portuguese_rule) /* letters (bound from French) */ \
  X(shared, por_abbr, ::ptbr::letters::por_abbr_rule) /* letters: abbreviations */ \
  X(shared, add_por_plural, ::ptbr::letters::add_por_plural_rule) /* letters: abbreviations */ \
  X(shared, por_char_name, ::ptbr::letters::por_char_name_rule) /* letters: character names */ \
  X(shared, por_acrotest, ::frfr61::letters::por_acrotest_rule) /* letters: acronyms (bound from French) */ \
  X(shared, insert_space, ::lang_common::text::insert_space_rule) /* letters: what the character names call (bound from US English) */ \
  X(shared, delete_inp_from_right, ::lang_common::text::delete_inp_from_right_rule) /* letters: what the bracketed ending calls (bound from US English) */ \
  X(shared, ambig_abbr, ::lang_common::text::ambig_abbr_rule) /* letters: abbreviations (bound from US English) */ \
  X(kernel, mark_uppercase, &::rvm::native::mark_uppercase) /* letters: abbreviations (bound from UK English) */ \
  X(shared, abbreviation, ::itit61::letters::abbreviation_rule) /* letters: abbreviations (bound from Italian) */ \
  X(shared, user_abbr_dict, ::lang_common::text::user_abbr_dict_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, user_dict_error, ::lang_common::text::user_dict_error_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, process_trailing_period, ::dede61::text::process_trailing_period_rule) /* letters: abbreviations (bound from German) */ \
  X(kernel, count_chars, &::rvm::native::count_chars) /* letters: abbreviations (bound from UK English) */ \
  X(shared, acronym, ::frfr61::letters::acronym_rule) /* letters: acronyms (bound from French) */ \
  X(shared, isLegalWord, ::lang_common::text::isLegalWord_rule) /* letters: what the user's abbreviations call (bound from US English) */ \
  X(shared, letter_sequence, ::dede61::tokens::letter_sequence_with_roman_rule) /* letters: letter tokens (bound from German, as French binds it) */ \
  X(shared, single_letter, ::eses61::numbers::single_letter_with_initial_rule) /* letters: a lone letter, which the letter tokens' reader calls (bound from Castilian) */ \
  X(shared, initial_period, ::eses61::text::initial_period_rule) /* letters: a name's initial keeps its period from ending the sentence (bound from Castilian) */ \
  X(shared, process_final_apostrophe, ::lang_common::text::plain_final_apostrophe_rule) /* text: what the letter tokens' reader calls (bound from German) */ \
  /* ---- GROUP F: letter_rules ---- */ \
  X(shared, generate_diaphones, ::ptbr::letter_rules::generate_diaphones_rule) /* letter rules: the walk */ \
  X(shared, a_rules, ::ptbr::letter_rules::a_rules_rule) /* letter rules */ \
  X(shared, a_tilda_rules, ::ptbr::letter_rules::a_tilda_rules_rule) /* letter rules */ \
  X(shared, e_rules, ::ptbr::letter_rules::e_rules_rule) /* letter rules */ \
  X(shared, e_acute_rules, ::ptbr::letter_rules::e_acute_rules_rule) /* letter rules */ \
  X(shared, e_circon_rules, ::ptbr::letter_rules::e_circon_rules_rule) /* letter rules */ \
  X(shared, i_rules, ::ptbr::letter_rules::i_rules_rule) /* letter rules */ \
  X(shared, i_acute_rules, ::ptbr::letter_rules::i_acute_rules_rule) /* letter rules */ \
  X(shared, o_rules, ::ptbr::letter_rules::o_rules_rule) /* letter rules */ \
  X(shared, o_acute_rules, ::ptbr::letter_rules::o_acute_rules_rule) /* letter rules */ \
  X(shared, o_circon_rules, ::ptbr::letter_rules::o_circon_rules_rule) /* letter rules */ \
  X(shared, o_tilda_rules, ::ptbr::letter_rules::o_tilda_rules_rule) /* letter rules */ \
  X(shared, u_rules, ::ptbr::letter_rules::u_rules_rule) /* letter rules */ \
  X(shared, u_acute_rules, ::ptbr::letter_rules::u_acute_rules_rule) /* letter rules */ \
  X(shared, accented_a_rules, ::ptbr::letter_rules::accented_a_rules_rule) /* letter rules */ \
  X(shared, b_rules, ::ptbr::letter_rules::b_rules_rule) /* letter rules */ \
  X(shared, c_rules, ::ptbr::letter_rules::c_rules_rule) /* letter rules */ \
  X(shared, c_cedille_rules, ::ptbr::letter_rules::c_cedille_rules_rule) /* letter rules */ \
  X(shared, d_rules, ::ptbr::letter_rules::d_rules_rule) /* letter rules */ \
  X(shared, f_rules, ::ptbr::letter_rules::f_rules_rule) /* letter rules */ \
  X(shared, g_rules, ::ptbr::letter_rules::g_rules_rule) /* letter rules */ \
  X(shared, h_rules, ::ptbr::letter_rules::h_rules_rule) /* letter rules */ \
  X(shared, j_rules, ::ptbr::letter_rules::j_rules_rule) /* letter rules */ \
  X(shared, k_rules, ::ptbr::letter_rules::k_rules_rule) /* letter rules */ \
  X(shared, l_rules, ::ptbr::letter_rules::l_rules_rule) /* letter rules */ \
  X(shared, m_rules, ::ptbr::letter_rules::m_rules_rule) /* letter rules */ \
  X(shared, n_rules, ::ptbr::letter_rules::n_rules_rule) /* letter rules */ \
  X(shared, p_rules, ::ptbr::letter_rules::p_rules_rule) /* letter rules */ \
  X(shared, q_rules, ::ptbr::letter_rules::q_rules_rule) /* letter rules */ \
  X(shared, r_rules, ::ptbr::letter_rules::r_rules_rule) /* letter rules */ \
  X(shared, s_rules, ::ptbr::letter_rules::s_rules_rule) /* letter rules */ \
  X(shared, t_rules, ::ptbr::letter_rules::t_rules_rule) /* letter rules */ \
  X(shared, accented_u_rules, ::ptbr::letter_rules::accented_u_rules_rule) /* letter rules */ \
  X(shared, v_rules, ::ptbr::letter_rules::v_rules_rule) /* letter rules */ \
  X(shared, w_rules, ::ptbr::letter_rules::w_rules_rule) /* letter rules */ \
  X(shared, x_rules, ::ptbr::letter_rules::x_rules_rule) /* letter rules */ \
  X(shared, y_rules, ::ptbr::letter_rules::y_rules_rule) /* letter rules */ \
  X(shared, z_rules, ::ptbr::letter_rules::z_rules_rule) /* letter rules */ \
  X(shared, is_nasalized_vowel, ::ptbr::letter_rules::is_nasalized_vowel_rule) /* letter rules: the nasal-vowel test */ \
  X(shared, gliding, ::ptbr::letter_rules::gliding_rule) /* letter rules: phone processes */ \
  X(shared, vowel_epenthesis, ::ptbr::letter_rules::vowel_epenthesis_rule) /* letter rules: phone processes */ \
  X(shared, affrication, ::ptbr::letter_rules::affrication_rule) /* letter rules: phone processes */ \
  X(shared, delete_phone_from_left, (::lang_common::speech::delete_phone_from_left_rule)) /* letter rules: the walk (bound from US English) */ \
  /* ---- GROUP G: word_stage ---- */ \
  X(shared, por_symbolic_rules, ::ptbr::word_stage::por_symbolic_rules_rule) /* word stage: the word's steps */ \
  X(shared, is_spr, ::lang_common::words::is_spr_rule) /* word stage: the word loop (bound from US English) */ \
  X(shared, break_into_morphs, ::ptbr::word_stage::break_into_morphs_rule) /* word stage: morphs */ \
  X(shared, strip_nonlex_prefix, ::ptbr::word_stage::strip_nonlex_prefix_rule) /* word stage: morphs (no prefix is split) */ \
  X(shared, strip_prod_prefix, ::ptbr::word_stage::strip_prod_prefix_rule) /* word stage: morphs (no prefix is split) */ \
  X(shared, strip_other_prefix, ::ptbr::word_stage::strip_other_prefix_rule) /* word stage: morphs (no prefix is split) */ \
  X(shared, strip_suffix, ::ptbr::word_stage::strip_suffix_rule) /* word stage: morphs */ \
  X(shared, strip_mente, ::ptbr::word_stage::strip_mente_rule) /* word stage: morphs */ \
  X(shared, strip_plural_suffix, ::ptbr::word_stage::strip_plural_suffix_rule) /* word stage: morphs */ \
  X(shared, strip_diminutive, ::ptbr::word_stage::strip_diminutive_rule) /* word stage: morphs */ \
  X(shared, suffixes, ::ptbr::word_stage::suffixes_rule) /* word stage: morphs, the suffix dictionary */ \
  X(shared, restore_final_accent, ::ptbr::word_stage::restore_final_accent_rule) /* word stage: morphs, accents given back */ \
  X(shared, restore_antepenult_accent, ::ptbr::word_stage::restore_antepenult_accent_rule) /* word stage: morphs, accents given back */ \
  X(shared, por_words, ::ptbr::word_stage::por_words_rule) /* word stage: the word dictionary */ \
  X(shared, por_roots, ::ptbr::word_stage::por_roots_rule) /* word stage: the root dictionary */ \
  X(shared, roots_dict_lookup, ::ptbr::word_stage::roots_dict_lookup_rule) /* word stage: the root dictionary */ \
  X(shared, internal_dict_lookup, ::ptbr::word_stage::internal_dict_lookup_rule) /* word stage: the dictionaries for a spelled user entry */ \
  X(shared, disambiguate_travesso, ::ptbr::word_stage::disambiguate_travesso_rule) /* word stage: the root dictionary's homographs */ \
  X(shared, disambiguate_noun_from_adj, ::ptbr::word_stage::disambiguate_noun_from_adj_rule) /* word stage: the root dictionary's homographs */ \
  X(shared, adjust_phones, ::ptbr::word_stage::adjust_phones_rule) /* word stage: phone adjustments */ \
  X(shared, user_rootdict, ::lang_common::words::german_form::user_rootdict_rule) /* word stage: the user's roots (bound from German) */ \
  X(shared, insert_userdict_root, ::lang_common::words::german_form::insert_userdict_root_rule) /* word stage: a spelled user root (bound from German) */ \
  /* ---- GROUP S: stress ---- */ \
  X(shared, create_syllables, ::ptbr::stress::create_syllables_rule) /* stress: syllables */ \
  X(shared, assign_syll_onset, ::ptbr::stress::assign_syll_onset_rule) /* stress: syllables */ \
  X(shared, por_legal_initial_cons, ::ptbr::stress::por_legal_initial_cons_rule) /* stress: legal clusters */ \
  X(shared, por_legal_final_cons, ::ptbr::stress::por_legal_final_cons_rule) /* stress: legal clusters */ \
  X(shared, legal_initial_consonants, ::ptbr::stress::legal_initial_consonants_rule) /* stress: legal clusters */ \
  X(shared, find_last_syll, (::lang_common::words::find_last_syll_rule)) /* stress: syllables (bound from Castilian) */ \
  X(shared, assign_stress, ::ptbr::stress::assign_stress_rule) /* stress: word stress */ \
  X(shared, assign_suffix_stress, ::ptbr::stress::assign_suffix_stress_rule) /* stress: word stress */ \
  X(shared, assign_root_stress, ::ptbr::stress::assign_root_stress_rule) /* stress: word stress */ \
  X(shared, dict_assigned_stress, ::ptbr::stress::dict_assigned_stress_rule) /* stress: word stress */ \
  X(shared, accented_vowel, ::ptbr::stress::accented_vowel_rule) /* stress: word stress */ \
  X(shared, stress_vowel, ::ptbr::stress::stress_vowel_rule) /* stress: word stress */ \
  X(shared, insert_por_penult_stress, ::ptbr::stress::insert_por_penult_stress_rule) /* stress: word stress */ \
  X(shared, insert_por_final_stress, ::ptbr::stress::insert_por_final_stress_rule) /* stress: word stress */ \
  X(shared, assign_secondary_stress, ::ptbr::stress::assign_secondary_stress_rule) /* stress: word stress */ \
  X(shared, assign_user_stress, ::ptbr::stress::assign_user_stress_rule) /* stress: word stress */ \
  X(shared, mark_word_stress, (::lang_common::stress::german_form::mark_word_stress_rule)) /* stress: word stress marks (bound from German) */ \
  X(shared, mid_vowel_lowering, ::ptbr::stress::mid_vowel_lowering_rule) /* stress: mid-vowel lowering */ \
  X(shared, verb_stem_vowel_lowering, ::ptbr::stress::verb_stem_vowel_lowering_rule) /* stress: mid-vowel lowering */ \
  X(shared, nonverb_e_lowering, ::ptbr::stress::nonverb_e_lowering_rule) /* stress: mid-vowel lowering */ \
  X(shared, nonverb_o_lowering, ::ptbr::stress::nonverb_o_lowering_rule) /* stress: mid-vowel lowering */ \
  X(shared, one_syllable, ::ptbr::content_words::one_syllable_rule) /* categories: content words (the word stage strips a suffix only from a stem of more than one syllable) */ \
  X(shared, insert_penult_stress, (::lang_common::frame::insert_penult_stress_rule)) /* stress: word stress (bound from US English) */ \
  X(shared, insert_final_stress, (::lang_common::frame::insert_final_stress_rule)) /* stress: word stress (bound from US English) */ \
  X(shared, insert_zero_sylls, (::lang_common::frame::insert_zero_sylls_rule)) /* stress: word stress (bound from US English) */ \
  X(shared, print_word_stress, ::dede61::printouts::print_word_stress_rule) /* stress: word stress marks (bound from German) */ \
  /* ---- later issues: categories, phrasing, speech ---- */ \
  X(shared, mark_word_categories, (::lang_common::words::french_form::mark_word_categories_rule)) /* categories: the pass (bound from French) */ \
  X(shared, disambiguate_single_word, ::ptbr::categories::disambiguate_single_word_rule) /* categories: a one-word sentence */ \
  X(shared, por_gramm_cat_dict, ::ptbr::categories::por_gramm_cat_dict_rule) /* categories: the category dictionary */ \
  X(shared, mark_por_content_word, ::ptbr::content_words::mark_por_content_word_rule) /* categories: content words */ \
  X(shared, mark_proper_name, ::ptbr::content_words::mark_proper_name_rule) /* categories: content words */ \
  X(shared, mark_aux_verb, ::ptbr::content_words::mark_aux_verb_rule) /* categories: content words */ \
  X(shared, mark_numbers, ::ptbr::content_words::mark_numbers_rule) /* categories: content words */ \
  X(shared, mark_nounadj_from_sets, ::ptbr::content_words::mark_nounadj_from_sets_rule) /* categories: content words */ \
  X(shared, mark_verb_from_sets, ::ptbr::content_words::mark_verb_from_sets_rule) /* categories: content words */ \
  X(shared, mark_noun_verb_from_sets, ::ptbr::content_words::mark_noun_verb_from_sets_rule) /* categories: content words */ \
  X(shared, mark_prespart, ::ptbr::content_words::mark_prespart_rule) /* categories: content words */ \
  X(shared, mark_inf, ::ptbr::content_words::mark_inf_rule) /* categories: content words */ \
  X(shared, mark_adverb, ::ptbr::content_words::mark_adverb_rule) /* categories: content words */ \
  X(shared, mark_verb_by_rule, ::ptbr::content_words::mark_verb_by_rule_rule) /* categories: content words */ \
  X(shared, mark_nounadj_by_rule, ::ptbr::content_words::mark_nounadj_by_rule_rule) /* categories: content words */ \
  X(shared, mark_noun_verb, ::ptbr::content_words::mark_noun_verb_rule) /* categories: content words */ \
  X(shared, mark_number, ::ptbr::content_words::mark_number_rule) /* categories: content words */ \
  X(shared, strip_plural, ::ptbr::content_words::strip_plural_rule) /* categories: content words */ \
  X(shared, is_antepenult_stress, ::ptbr::content_words::is_antepenult_stress_rule) /* categories: content words */ \
  X(shared, is_ambig_noun_verb_ending, ::ptbr::content_words::is_ambig_noun_verb_ending_rule) /* categories: content words */ \
  X(shared, match_verb_pattern, ::ptbr::content_words::match_verb_pattern_rule) /* categories: content words */ \
  X(shared, match_por_paradigm_verb, ::ptbr::content_words::match_por_paradigm_verb_rule) /* categories: content words */ \
  X(shared, is_proper_name, (::lang_common::words::is_proper_name_rule)) /* categories: proper names (bound from US English) */ \
  X(shared, disambig_por_content_word, ::ptbr::disambiguation::disambig_por_content_word_rule) /* disambiguation */ \
  X(shared, assign_inf_category, ::ptbr::disambiguation::assign_inf_category_rule) /* disambiguation */ \
  X(shared, disambiguate_mais, ::ptbr::disambiguation::disambiguate_mais_rule) /* disambiguation */ \
  X(shared, disambiguate_acerca, ::ptbr::disambiguation::disambiguate_acerca_rule) /* disambiguation */ \
  X(shared, disambiguate_cedo, ::ptbr::disambiguation::disambiguate_cedo_rule) /* disambiguation */ \
  X(shared, disambiguate_como, ::ptbr::disambiguation::disambiguate_como_rule) /* disambiguation */ \
  X(shared, disambiguate_desse_or_deste, ::ptbr::disambiguation::disambiguate_desse_or_deste_rule) /* disambiguation */ \
  X(shared, disambiguate_mesmo, ::ptbr::disambiguation::disambiguate_mesmo_rule) /* disambiguation */ \
  X(shared, disambiguate_colher, ::ptbr::disambiguation::disambiguate_colher_rule) /* disambiguation */ \
  X(shared, disambiguate_muito, ::ptbr::disambiguation::disambiguate_muito_rule) /* disambiguation */ \
  X(shared, disambiguate_segundo, ::ptbr::disambiguation::disambiguate_segundo_rule) /* disambiguation */ \
  X(shared, disambiguate_sobre, ::ptbr::disambiguation::disambiguate_sobre_rule) /* disambiguation */ \
  X(shared, is_nounadj, ::ptbr::disambiguation::is_nounadj_rule) /* disambiguation */ \
  X(shared, noun_vs_verb, ::ptbr::disambiguation::noun_vs_verb_rule) /* disambiguation */ \
  X(shared, pro_vs_det, ::ptbr::disambiguation::pro_vs_det_rule) /* disambiguation */ \
  X(shared, get_gender_number, ::ptbr::disambiguation::get_gender_number_rule) /* disambiguation */ \
  X(shared, mark_por_funct_words, ::ptbr::categories::mark_por_funct_words_rule) /* categories: function words */ \
  X(shared, mark_determiners, ::ptbr::categories::mark_determiners_rule) /* categories: function words */ \
  X(shared, mark_por_subcategory, ::ptbr::categories::mark_por_subcategory_rule) /* categories: subcategories */ \
  X(shared, disambig_por_functword, ::ptbr::categories::disambig_por_functword_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_a, ::ptbr::categories::disambiguate_a_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_um, ::ptbr::categories::disambiguate_um_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_esse, ::ptbr::categories::disambiguate_esse_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_este, ::ptbr::categories::disambiguate_este_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_nos, ::ptbr::categories::disambiguate_nos_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_pelo, ::ptbr::categories::disambiguate_pelo_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_por, ::ptbr::categories::disambiguate_por_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_se, ::ptbr::categories::disambiguate_se_rule) /* categories: function-word disambiguation */ \
  X(shared, disambiguate_sao, ::ptbr::categories::disambiguate_sao_rule) /* categories: function-word disambiguation */ \
  X(shared, det_vs_nounadj, ::ptbr::categories::det_vs_nounadj_rule) /* categories: function-word disambiguation */ \
  X(shared, disambig_por_single_word, ::ptbr::categories::disambig_por_single_word_rule) /* categories: a one-word sentence */ \
  X(shared, adjust_accents, (::lang_common::phrasing::adjust_accents_rule)) /* accents (the common folder's, as Italian binds it) */ \
  X(shared, demote_word, (::lang_common::stress::demote_word_rule)) /* accents (bound from US English) */ \
  X(shared, adjust_por_accents, ::ptbr::accents::adjust_por_accents_rule) /* accents */ \
  X(shared, is_sentential_adverb, ::ptbr::accents::is_sentential_adverb_rule) /* accents: word tests */ \
  X(shared, is_minor_phrase, ::ptbr::accents::is_minor_phrase_rule) /* accents: word tests */ \
  X(shared, is_start_VP, ::ptbr::accents::is_start_VP_rule) /* accents: word tests */ \
  X(shared, is_emphatic_word, ::ptbr::accents::is_emphatic_word_rule) /* accents: word tests */ \
  X(shared, is_first_adjacent_noun_accent, ::ptbr::accents::is_first_adjacent_noun_accent_rule) /* accents: word tests */ \
  X(shared, is_initial_matrix_verb, ::ptbr::accents::is_initial_matrix_verb_rule) /* accents: word tests */ \
  X(shared, is_accented_wh_word, ::ptbr::accents::is_accented_wh_word_rule) /* accents: word tests */ \
  X(shared, mark_nuclear_accent, (::lang_common::stress::mark_nuclear_accent_rule)) /* accents: the nuclear accent (bound from UK English) */ \
  X(shared, find_por_potential_phrase, ::ptbr::phrasing::find_por_potential_phrase_rule) /* phrasing: breaks */ \
  X(shared, coord_conj, ::ptbr::phrasing::coord_conj_rule) /* phrasing: breaks */ \
  X(shared, subord_conj, ::ptbr::phrasing::subord_conj_rule) /* phrasing: breaks */ \
  X(shared, prep_phrase, ::ptbr::phrasing::prep_phrase_rule) /* phrasing: breaks */ \
  X(shared, relpro, ::ptbr::phrasing::relpro_rule) /* phrasing: breaks */ \
  X(shared, verb_phrase, ::ptbr::phrasing::verb_phrase_rule) /* phrasing: breaks */ \
  X(shared, noun_phrase, ::ptbr::phrasing::noun_phrase_rule) /* phrasing: breaks */ \
  X(shared, conjoined_NPs, ::ptbr::phrasing::conjoined_NPs_rule) /* phrasing: breaks */ \
  X(shared, find_por_obligatory_phrase, ::ptbr::phrasing::find_por_obligatory_phrase_rule) /* phrasing: breaks */ \
  X(shared, por_post_comma_phrase, ::ptbr::phrasing::por_post_comma_phrase_rule) /* phrasing: commas (the common folder's body, with the Portuguese rules) */ \
  X(shared, tag_phrase, ::ptbr::phrasing::tag_phrase_rule) /* phrasing: commas */ \
  X(shared, vocative_phrase, ::ptbr::phrasing::vocative_phrase_rule) /* phrasing: commas */ \
  X(shared, said_phrase, ::ptbr::phrasing::said_phrase_rule) /* phrasing: commas (the common folder's body, with the Portuguese rules) */ \
  X(shared, por_said_phrase, ::ptbr::phrasing::por_said_phrase_rule) /* phrasing: commas */ \
  X(shared, is_quotative_verb, ::ptbr::phrasing::is_quotative_verb_rule) /* phrasing: commas */ \
  X(shared, is_exclam_verb, ::ptbr::phrasing::is_exclam_verb_rule) /* phrasing: commas */ \
  X(shared, comma_at_end_quote, ::ptbr::phrasing::comma_at_end_quote_rule) /* phrasing: quotations (the common folder's body, with the Portuguese fall) */ \
  X(shared, follows_end_quote, ::itit61::phrasing::follows_end_quote_rule) /* phrasing: quotations (bound from Italian, with the Portuguese styles) */ \
  X(shared, precedes_end_quote, ::ptbr::phrasing::precedes_end_quote_rule) /* phrasing: quotations (the common folder's body, with the Portuguese marks) */ \
  X(shared, por_non_phrasal_comma, ::ptbr::phrasing::por_non_phrasal_comma_rule) /* phrasing: commas */ \
  X(shared, apply_por_comma_rules, ::ptbr::phrasing::apply_por_comma_rules_rule) /* phrasing: commas */ \
  X(shared, isit_por_WH, ::ptbr::phrasing::isit_por_WH_rule) /* phrasing: questions */ \
  X(shared, isit_por_Alt, ::ptbr::phrasing::isit_por_Alt_rule) /* phrasing: questions */ \
  X(shared, adjust_word_stress, ::ptbr::accents::adjust_word_stress_rule) /* accents: phrase stress (the common folder's steps) */ \
  X(shared, adjust_por_word_stress, ::ptbr::accents::adjust_por_word_stress_rule) /* accents: phrase stress */ \
  X(shared, upgrade_wh_word, ::ptbr::phrase_stress::upgrade_wh_word_rule) /* phrase stress: the word chain */ \
  X(shared, upgrade_misc, ::ptbr::phrase_stress::upgrade_misc_rule) /* phrase stress: the word chain */ \
  X(shared, destress_postnuclear_expr, ::ptbr::phrase_stress::destress_postnuclear_expr_rule) /* phrase stress: the word chain */ \
  X(shared, destress_adverbs, ::ptbr::phrase_stress::destress_adverbs_rule) /* phrase stress: the word chain */ \
  X(shared, destress_verbs, ::ptbr::phrase_stress::destress_verbs_rule) /* phrase stress: the word chain */ \
  X(shared, destress_proper_names, ::ptbr::phrase_stress::destress_proper_names_rule) /* phrase stress: the word chain */ \
  X(shared, destress_numbers, ::ptbr::phrase_stress::destress_numbers_rule) /* phrase stress: the word chain */ \
  X(shared, destress_compounds, ::ptbr::phrase_stress::destress_compounds_rule) /* phrase stress: the word chain */ \
  X(shared, destress_nps, ::ptbr::accents::destress_nps_rule) /* accents: phrase stress: noun phrases */ \
  X(shared, is_postnuclear_expr, ::ptbr::phrase_stress::is_postnuclear_expr_rule) /* phrase stress: the word chain */ \
  X(shared, estimate_por_nsylls, ::ptbr::accents::estimate_por_nsylls_rule) /* accents: syllables */ \
  X(shared, adjust_numbers, ::ptbr::phrase_stress::adjust_numbers_rule) /* phrase stress: number agreement */ \
  X(shared, assign_gender_to_number, ::ptbr::phrase_stress::assign_gender_to_number_rule) /* phrase stress: number agreement (the language hook) */ \
  X(shared, assign_gender_to_por_number, ::ptbr::phrase_stress::assign_gender_to_por_number_rule) /* phrase stress: number agreement */ \
  X(shared, adjust_num_in_ordinal, ::ptbr::phrase_stress::adjust_num_in_ordinal_rule) /* phrase stress: number agreement (the language hook) */ \
  X(shared, adjust_num_in_por_ordinal, ::ptbr::phrase_stress::adjust_num_in_por_ordinal_rule) /* phrase stress: number agreement */ \
  X(shared, assign_gend_to_roman_num, ::ptbr::phrase_stress::assign_gend_to_roman_num_rule) /* phrase stress: number agreement */ \
  X(shared, assign_gend_to_por_roman_num, ::ptbr::phrase_stress::assign_gend_to_por_roman_num_rule) /* phrase stress: number agreement */ \
  X(shared, por_ph_l_dur, ::ptbr::durations::por_ph_l_dur_rule) /* durations: consonants */ \
  X(shared, find_por_nucleus, ::ptbr::durations::find_por_nucleus_rule) /* durations: the nucleus */ \
  X(shared, is_simple_nucleus, ::ptbr::durations::is_simple_nucleus_rule) /* durations: the nucleus */ \
  X(shared, find_acoustic_nuc, ::lang_common::speech::find_acoustic_nuc_any_stress_rule) /* durations: the acoustic nucleus (bound from French, the transition of a hiatus shared whatever the stress) */ \
  X(shared, por_coarticulation, ::ptbr::phonology::por_coarticulation_rule) /* phonology: the fourth formant by the strong r */ \
  X(shared, assign_por_nuc_durs, ::ptbr::vowel_durations::assign_por_nuc_durs_rule) /* speech: vowel durations: the sequence */ \
  X(shared, assign_por_start_dur, ::ptbr::vowel_durations::assign_por_start_dur_rule) /* speech: vowel durations: the start value */ \
  X(shared, context_adjust, ::ptbr::vowel_durations::context_adjust_rule) /* speech: vowel durations: the context */ \
  X(shared, word_stress_adjust, ::ptbr::vowel_durations::word_stress_adjust_rule) /* speech: vowel durations: stress */ \
  X(shared, shorten_weak_syllables, ::ptbr::vowel_durations::shorten_weak_syllables_rule) /* speech: vowel durations: stress */ \
  X(shared, shorten_unstress, ::ptbr::vowel_durations::shorten_unstress_rule) /* speech: vowel durations: stress */ \
  X(shared, shorten_2stress, ::ptbr::vowel_durations::shorten_2stress_rule) /* speech: vowel durations: stress */ \
  X(shared, cons_syll_phone_adjust, ::ptbr::vowel_durations::cons_syll_phone_adjust_rule) /* speech: vowel durations: stress (kept without effect, as the README says) */ \
  X(shared, three_cluster, ::ptbr::vowel_durations::three_cluster_rule) /* speech: vowel durations: stress (a rule with nothing to do) */ \
  X(shared, adjust_single_word, ::ptbr::vowel_durations::adjust_single_word_rule) /* speech: vowel durations: the word */ \
  X(shared, shorten_adjacent_vows, ::ptbr::vowel_durations::shorten_adjacent_vows_rule) /* speech: vowel durations: the word */ \
  X(shared, is_open_class, ::ptbr::vowel_durations::is_open_class_rule) /* speech: vowel durations: the word */ \
  X(shared, get_por_non_vowels, ::ptbr::vowel_durations::get_por_non_vowels_rule) /* speech: vowel durations: the word */ \
  X(shared, adjust_for_glides, ::ptbr::vowel_durations::adjust_for_glides_rule) /* speech: vowel durations: size */ \
  X(shared, word_syll_adjust, ::ptbr::vowel_durations::word_syll_adjust_rule) /* speech: vowel durations: size */ \
  X(shared, get_por_vow_trans_dur, ::ptbr::transitions::get_por_vow_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_portl_high_pal_trans_dur, ::ptbr::transitions::get_portl_high_pal_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_por_obstr_trans_dur, ::ptbr::transitions::get_por_obstr_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_por_son_trans_dur, ::ptbr::transitions::get_por_son_trans_dur_rule) /* speech: transitions */ \
  X(shared, insert_pause_durs, (::lang_common::speech::insert_pause_durs_rule)) /* phonology: pauses (bound from US English) */ \
  X(shared, phrase_word_final_dur, ::ptbr::phonology::phrase_word_final_dur_rule) /* phonology: lengthening at phrase and word ends */ \
  X(shared, shorten_func_unstressed_vows, ::ptbr::phonology::shorten_func_unstressed_vows_rule) /* phonology: function words' vowels */ \
  X(shared, por_position_t_ptrs, ::ptbr::speech::por_position_t_ptrs_rule) /* speech: tones: anchors and ranges */ \
  X(shared, set_f0_range_ptrs, ::ptbr::speech::set_f0_range_ptrs_rule) /* speech: tones: anchors and ranges */ \
  X(shared, por_ph_i, ::ptbr::vowels::por_ph_i_rule) /* vowels: front oral vowels */ \
  X(shared, por_ph_e, ::ptbr::vowels::por_ph_e_rule) /* vowels: front oral vowels */ \
  X(shared, por_ph_E, ::ptbr::vowels::por_ph_E_rule) /* vowels: front oral vowels */ \
  X(shared, por_ph_i_nas, ::ptbr::vowels::por_ph_i_nas_rule) /* vowels: nasal vowels */ \
  X(shared, por_ph_e_nas, ::ptbr::vowels::por_ph_e_nas_rule) /* vowels: nasal vowels */ \
  X(shared, por_ph_a_nas, ::ptbr::vowels::por_ph_a_nas_rule) /* vowels: nasal vowels */ \
  X(shared, por_ph_o_nas, ::ptbr::vowels::por_ph_o_nas_rule) /* vowels: nasal vowels */ \
  X(shared, por_ph_u_nas, ::ptbr::vowels::por_ph_u_nas_rule) /* vowels: nasal vowels */ \
  X(shared, por_ph_a, ::ptbr::vowels::por_ph_a_rule) /* vowels: central and back oral vowels */ \
  X(shared, por_ph_c, ::ptbr::vowels::por_ph_c_rule) /* vowels: central and back oral vowels */ \
  X(shared, por_ph_o, ::ptbr::vowels::por_ph_o_rule) /* vowels: central and back oral vowels */ \
  X(shared, por_ph_u, ::ptbr::vowels::por_ph_u_rule) /* vowels: central and back oral vowels */ \
  X(shared, por_labial_Fv, ::ptbr::consonants::por_labial_Fv_rule) /* consonants: the place loci */ \
  X(shared, por_coart_Fv, ::ptbr::consonants::por_coart_Fv_rule) /* consonants: the place loci */ \
  X(shared, por_pal_Fv, ::ptbr::consonants::por_pal_Fv_rule) /* consonants: the place loci */ \
  X(shared, por_high_pal_Fv, ::ptbr::consonants::por_high_pal_Fv_rule) /* consonants: the place loci */ \
  X(shared, por_ph_p, ::ptbr::consonants::por_ph_p_rule) /* consonants: stops */ \
  X(shared, por_ph_b, ::ptbr::consonants::por_ph_b_rule) /* consonants: stops */ \
  X(shared, por_ph_t, ::ptbr::consonants::por_ph_t_rule) /* consonants: stops */ \
  X(shared, por_ph_d, ::ptbr::consonants::por_ph_d_rule) /* consonants: stops */ \
  X(shared, por_ph_k, ::ptbr::consonants::por_ph_k_rule) /* consonants: stops */ \
  X(shared, por_ph_g, ::ptbr::consonants::por_ph_g_rule) /* consonants: stops */ \
  X(shared, por_ph_f, ::ptbr::consonants::por_ph_f_rule) /* consonants: fricatives */ \
  X(shared, por_ph_v, ::ptbr::consonants::por_ph_v_rule) /* consonants: fricatives */ \
  X(shared, por_ph_s, ::ptbr::consonants::por_ph_s_rule) /* consonants: fricatives */ \
  X(shared, por_ph_z, ::ptbr::consonants::por_ph_z_rule) /* consonants: fricatives */ \
  X(shared, por_ph_S, ::ptbr::consonants::por_ph_S_rule) /* consonants: fricatives */ \
  X(shared, por_ph_Z, ::ptbr::consonants::por_ph_Z_rule) /* consonants: fricatives */ \
  X(shared, por_dental_Fv, ::ptbr::consonants::por_dental_Fv_rule) /* consonants: the place loci */ \
  X(shared, por_velar_Fv, ::ptbr::consonants::por_velar_Fv_rule) /* consonants: the place loci */ \
  X(shared, por_ph_m, ::ptbr::consonants::por_ph_m_rule) /* consonants: nasals */ \
  X(shared, por_ph_n, ::ptbr::consonants::por_ph_n_rule) /* consonants: nasals */ \
  X(shared, por_ph_N, ::ptbr::consonants::por_ph_N_rule) /* consonants: nasals */ \
  X(shared, por_ph_ng, ::ptbr::consonants::por_ph_ng_rule) /* consonants: nasals */ \
  X(shared, por_ph_M, ::ptbr::consonants::por_ph_M_rule) /* consonants: nasals */ \
  X(shared, por_ph_R, ::ptbr::consonants::por_ph_R_rule) /* consonants: liquids */ \
  X(shared, por_ph_l, ::ptbr::consonants::por_ph_l_rule) /* consonants: liquids */ \
  X(shared, por_ph_pal_l, ::ptbr::consonants::por_ph_pal_l_rule) /* consonants: liquids */ \
  X(shared, por_ph_w, ::ptbr::sonorants::por_ph_w_rule) /* sonorants: glides */ \
  X(shared, por_ph_y, ::ptbr::sonorants::por_ph_y_rule) /* sonorants: glides */ \
  X(shared, por_ph_W, ::ptbr::sonorants::por_ph_W_rule) /* sonorants: glides */ \
  X(shared, por_ph_Y, ::ptbr::sonorants::por_ph_Y_rule) /* sonorants: glides */ \
  X(shared, por_ph_r, ::ptbr::sonorants::por_ph_r_rule) /* sonorants: the tap */ \
  X(shared, por_vals, ::ptbr::vowels::por_vals_rule) /* vowels: the nucleus driver */ \
  X(shared, por_con_vals, ::ptbr::vowels::por_con_vals_rule) /* vowels: the consonant driver */ \
  X(shared, por_add_target, ::ptbr::speech::por_add_target_rule) /* speech: tones: the targets inserted before an accent */ \
  X(shared, get_por_nuc_AV, ::ptbr::sources::get_por_nuc_AV_rule) /* sources: nucleus voicing */ \
  X(shared, set_av_limit, ::ptbr::sources::set_av_limit_rule) /* sources: nucleus voicing */ \
  X(shared, adjust_breathiness_av, ::ptbr::sources::adjust_breathiness_av_rule) /* sources: nucleus voicing */ \
  X(shared, adjust_AH_AF_for_TLv_w, ::ptbr::sources::adjust_AH_AF_for_TLv_w_rule) /* sources: breathiness */ \
  X(shared, modify_breathiness_for_femV, ::ptbr::sources::modify_breathiness_for_femV_rule) /* sources: breathiness */ \
  X(shared, get_por_nas_tilt_amp, ::ptbr::sources::get_por_nas_tilt_amp_rule) /* sources: breathiness */ \
  X(shared, do_voice_bar, ::ptbr::sources::do_voice_bar_rule) /* sources: voice bar */ \
  X(shared, do_por_voice_bar, ::ptbr::sources::do_por_voice_bar_rule) /* sources: voice bar */ \
  X(shared, do_son_amps, ::lang_common::acoustic::do_son_amps_italian_rule) /* acoustic: the sonorants' sources (bound from French, its Italian form) */ \
  X(shared, do_fric_amps, ::lang_common::acoustic::do_fric_amps_rule) /* acoustic: a segment's frication amplitudes (bound from UK English) */ \
  X(shared, do_FTZ_FTP, ::lang_common::acoustic::do_FTZ_FTP_portuguese_rule) /* sources: nasal pole and zero (bound from UK English, its Portuguese form) */ \
  X(shared, init_gcat_vars, (::lang_common::words::german_form::init_gcat_vars_rule)) /* categories: the pass (bound from German) */ \
  X(shared, init_word_ptrs, ::eses61::categories::init_word_ptrs_rule) /* categories: the pass (bound from Castilian) */ \
  X(shared, followed_by_hyphen, ::enus61::followed_by_hyphen_rule) /* categories: the category dictionary (bound from US English) */ \
  X(shared, nasalize_vow, ::ptbr::phonology::nasalize_vow_rule) /* phonology: a vowel's bandwidths in a nasal context */ \
  /* ---- GROUP B: disambiguation ---- (its rows all stood in the list already, and are built where they stand) */ \
  /* ---- GROUP A: categories ---- */ \
  X(empty, reset_gcat_vars, -) /* categories: the pass's end (its trace point, empty in Portuguese) */ \
  /* ---- GROUP D: phrasing ---- */ \
  X(shared, set_window_size, (::lang_common::phrasing::set_window_size_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, question_phrase, (::lang_common::phrasing::question_phrase_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, assign_wh_quest_features, (::lang_common::phrasing::assign_wh_quest_features_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, assign_alt_quest_features, (::lang_common::phrasing::assign_alt_quest_features_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, assign_default_quest_features, (::lang_common::phrasing::assign_default_quest_features_rule)) /* phrasing: questions (bound from US English) */ \
  X(shared, insert_phrase, (::lang_common::phrasing::insert_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, insert_phrase_pause, (::lang_common::phrasing::insert_phrase_pause_rule)) /* phrasing: phrase values (bound from German) */ \
  X(shared, set_phrase_defaults, (::lang_common::phrasing::set_phrase_defaults_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_currPhr_vals, (::lang_common::phrasing::assign_currPhr_vals_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_major_phr_features, (::lang_common::phrasing::assign_major_phr_features_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, period_phrase, (::lang_common::phrasing::period_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, comma_phrase, (::lang_common::phrasing::comma_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, semicolon_phrase, (::lang_common::phrasing::semicolon_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, exclam_phrase, (::lang_common::phrasing::exclam_phrase_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_sent_final_features, (::lang_common::phrasing::assign_sent_final_features_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, assign_phr_final_anno_features, (::lang_common::phrasing::assign_phr_final_anno_features_rule)) /* phrasing: phrase values (bound from US English) */ \
  X(shared, insert_comma_phrase, (::lang_common::phrasing::insert_comma_phrase_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, set_said_phr_vals, (::lang_common::phrasing::set_said_phr_vals_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, adjust_prev_phr_pause, (::lang_common::phrasing::adjust_prev_phr_pause_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, handle_non_phrasal_commas, (::lang_common::phrasing::handle_non_phrasal_commas_rule)) /* phrasing: commas (bound from US English) */ \
  X(shared, find_unpuncted_phrases, (::lang_common::phrasing::find_unpuncted_phrases_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, mark_potential_phrase_breaks, (::lang_common::phrasing::mark_potential_phrase_breaks_rule)) /* phrasing: breaks (bound from UK English) */ \
  X(shared, num_words_in_range, (::lang_common::phrasing::num_words_in_range_rule)) /* phrasing: breaks (bound from Castilian) */ \
  X(shared, inside_orig_inp_token, (::lang_common::phrasing::inside_orig_inp_token_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, insert_unpuncted_phrases, (::lang_common::phrasing::insert_unpuncted_phrases_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, insert_unpuncted_phrase, (::lang_common::phrasing::insert_unpuncted_phrase_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, assign_unpuncted_phr_vals, (::lang_common::phrasing::assign_unpuncted_phr_vals_rule)) /* phrasing: breaks (bound from German) */ \
  X(kernel, set_min_token_vals, &::rvm::native::set_min_token_vals) /* phrasing: breaks (bound from UK English) */ \
  X(shared, absval, (::lang_common::phrasing::absval_rule)) /* phrasing: breaks (bound from US English) */ \
  /* ---- GROUP E: accents ---- */ \
  X(shared, get_nuclear_accent, (::lang_common::stress::get_nuclear_accent_rule)) /* accents: the nuclear accent (bound from Castilian: no Portuguese rule moves the nucleus, which only Italian, German and Mandarin do) */ \
  X(shared, init_word_vars, ::lang_common::speech::portuguese_form::init_word_vars_rule) /* speech: word set-up (the common folder's French form, under the Portuguese names) */ \
  /* ---- GROUP S: speech ---- */ \
  X(shared, copy_stress_to_phones, ::lang_common::speech::copy_stress_to_phones_rule) /* speech: the phrase-level step (bound from US English) */ \
  X(shared, init_phrase_vars, ::lang_common::speech::init_phrase_vars_rule) /* speech: phrase set-up (bound from US English) */ \
  X(shared, init_phr_feature_vars, ::lang_common::speech::portuguese_form::init_phr_feature_vars_rule) /* speech: the phrase's features (the common folder's, in its Portuguese form) */ \
  X(shared, set_syll_stream_word_ptrs, ::lang_common::speech::set_syll_stream_word_ptrs_rule) /* speech: word set-up (bound from UK English) */ \
  X(shared, find_most_stressed_syll, ::lang_common::speech::find_most_stressed_syll_rule) /* speech: word set-up (bound from UK English) */ \
  X(kernel, count_sylls, &::rvm::native::count_sylls) /* speech: word set-up (bound from UK English) */ \
  X(shared, init_syll_vars, ::lang_common::speech::init_syll_vars_rule) /* speech: syllable set-up (bound from US English) */ \
  X(shared, generate_durations, ::lang_common::speech::generate_durations_rule) /* durations: the driver (bound from German) */ \
  X(shared, generate_acoustic_vals, ::enus61::generate_acoustic_vals_french_rule) /* acoustic pass: the syllable's pass (bound from US English, its French form) */ \
  X(shared, generate_intonation, ::lang_common::intonation::generate_intonation_rule) /* speech: intonation driver (bound from US English) */ \
  X(shared, init_phrase_inton_vars, ::lang_common::intonation::italian_form::init_phrase_inton_vars_rule) /* speech: intonation: the phrase (the common folder's, in its Italian form: the peak flag, the first high and the step start again) */ \
  X(shared, estimate_nsylls, ::lang_common::intonation::estimate_nsylls_rule) /* speech: intonation: the phrase's syllables (bound from US English) */ \
  X(shared, init_nuclwrd_vars, ::lang_common::intonation::init_nuclwrd_vars_rule) /* speech: intonation: the nuclear word (bound from US English) */ \
  X(shared, init_voice_vars, ::lang_common::intonation::init_voice_vars_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, set_f0_wind_and_base, ::lang_common::intonation::set_f0_wind_and_base_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, f0_step, ::lang_common::intonation::f0_step_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, add_f0_for_new_voice, ::lang_common::intonation::add_f0_for_new_voice_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, add_f0_for_next_voice, ::lang_common::intonation::add_f0_for_next_voice_rule) /* speech: intonation: the F0 window (bound from US English) */ \
  X(shared, modulate_pwind, ::lang_common::intonation::modulate_pwind_rule) /* speech: intonation: the downstep (bound from US English) */ \
  X(shared, init_word_inton_vars, ::lang_common::intonation::init_word_inton_vars_rule) /* speech: intonation: the word (bound from Castilian) */ \
  X(shared, init_syll_inton_vars, ::lang_common::intonation::init_syll_inton_vars_rule) /* speech: intonation: the syllable (bound from UK English) */ \
  X(shared, is_target_syll, ::lang_common::intonation::is_target_syll_rule) /* speech: intonation: the accent's syllable (bound from Castilian) */ \
  X(shared, nucl_f0, ::lang_common::intonation::nucl_f0_rule) /* speech: intonation: the nucleus (bound from US English) */ \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule) /* speech: intonation: the prenuclear tone (bound from US English) */ \
  X(shared, insert_phrase_final_tones, ::lang_common::intonation::insert_phrase_final_tones_rule) /* speech: intonation: the phrase's end (bound from US English) */ \
  X(shared, insert_preset_phrase_tone, ::lang_common::intonation::insert_preset_phrase_tone_rule) /* speech: intonation: the phrase's end (bound from US English) */ \
  X(shared, insert_f0, ::lang_common::intonation::insert_f0_counted_rule) /* speech: intonation: the F0 targets (bound from UK English, with its count of dropped targets) */ \
  X(shared, valid_f0_posn, ::lang_common::intonation::valid_f0_posn_rule) /* speech: intonation: the F0 targets (bound from US English) */ \
  X(kernel, in_syllable, &::rvm::native::in_syllable) /* speech: tones: the pending target (bound from UK English) */ \
  X(kernel, addStreamArrayPtVal, &::rvm::native::addStreamArrayPtVal) /* speech: intonation: the F0 track */ \
  X(shared, insert_target_t3, ::eses61::intonation::portuguese_form::insert_target_t3_rule) /* speech: tones: the pending third target (bound from Castilian, under the Portuguese names) */ \
  X(shared, is_minor_phrase_edge, ::ptbr::speech::is_minor_phrase_edge_rule) /* speech: phrase edges */ \
  X(shared, following_minor_phrase_edge, ::ptbr::speech::following_minor_phrase_edge_rule) /* speech: phrase edges */ \
  X(shared, is_phon_phrase_edge, ::ptbr::speech::is_phon_phrase_edge_rule) /* speech: phrase edges */ \
  X(shared, get_nonpickup_word, ::ptbr::speech::get_nonpickup_word_rule) /* speech: reached through the rule table only */ \
  X(shared, por_phr_initial_F0, ::ptbr::speech::por_phr_initial_F0_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_prenucl_f0, ::ptbr::speech::por_prenucl_f0_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_high_tone, ::ptbr::speech::por_high_tone_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_low_tone, ::ptbr::speech::por_low_tone_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_low_high_star_tone, ::ptbr::speech::por_low_high_star_tone_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_low_star_high_tone, ::ptbr::speech::por_low_star_high_tone_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_high_low_star_tone, ::ptbr::speech::por_high_low_star_tone_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_high_star_low_tone, ::ptbr::speech::por_high_star_low_tone_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_peak, ::ptbr::speech::por_peak_rule) /* speech: tones: the phrase start and the prenuclear accents */ \
  X(shared, por_nucl_high_tone, ::ptbr::speech::por_nucl_high_tone_rule) /* speech: tones: the nucleus */ \
  X(shared, por_nucl_low_tone, ::ptbr::speech::por_nucl_low_tone_rule) /* speech: tones: the nucleus */ \
  X(shared, por_nucl_low_star_high_tone, ::ptbr::speech::por_nucl_low_star_high_tone_rule) /* speech: tones: the nucleus */ \
  X(shared, por_nucl_low_high_star_tone, ::ptbr::speech::por_nucl_low_high_star_tone_rule) /* speech: tones: the nucleus */ \
  X(shared, por_nucl_high_low_star_tone, ::ptbr::speech::por_nucl_high_low_star_tone_rule) /* speech: tones: the nucleus */ \
  X(shared, por_nucl_high_star_low_tone, ::ptbr::speech::por_nucl_high_star_low_tone_rule) /* speech: tones: the nucleus */ \
  X(shared, set_first_postnuc_value, ::ptbr::speech::set_first_postnuc_value_rule) /* speech: tones: after the nucleus */ \
  X(shared, por_first_postnucl_accent, ::itit61::speech::por_first_postnucl_accent_rule) /* speech: tones: after the nucleus (the Italian steps, the target at the vowel) */ \
  X(shared, por_postnucl_f0, ::ptbr::speech::por_postnucl_f0_rule) /* speech: tones: after the nucleus */ \
  X(shared, por_postnucl_high_tone, ::ptbr::speech::por_postnucl_high_tone_rule) /* speech: tones: after the nucleus */ \
  X(shared, por_phrase_tone, ::ptbr::speech::por_phrase_tone_rule) /* speech: tones: after the nucleus */ \
  X(shared, por_boundary_tone, ::ptbr::speech::por_boundary_tone_rule) /* speech: tones: after the nucleus */ \
  X(shared, por_cons_durs, ::ptbr::durations::por_cons_durs_rule) /* durations: consonants */ \
  X(shared, get_por_trans_dur, ::ptbr::transitions::get_por_trans_dur_rule) /* speech: transitions */ \
  /* ---- GROUP U: durations ---- */ \
  X(shared, voiceless_stop_dur, ::ptbr::durations::voiceless_stop_dur_rule) /* durations: consonants */ \
  X(shared, voiced_stop_dur, ::ptbr::durations::voiced_stop_dur_rule) /* durations: consonants */ \
  X(shared, por_nasal_dur, ::ptbr::durations::por_nasal_dur_rule) /* durations: consonants */ \
  X(shared, por_glide_dur, ::ptbr::durations::por_glide_dur_rule) /* durations: the glide that ends a nucleus */ \
  X(shared, por_glide_y_dur, ::ptbr::durations::por_glide_y_dur_rule) /* durations: the glide that ends a nucleus */ \
  X(shared, por_glide_w_dur, ::ptbr::durations::por_glide_w_dur_rule) /* durations: the glide that ends a nucleus */ \
  X(shared, por_ph_p_dur, ::ptbr::durations::por_ph_p_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_t_dur, ::ptbr::durations::por_ph_t_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_k_dur, ::ptbr::durations::por_ph_k_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_b_dur, ::ptbr::durations::por_ph_b_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_d_dur, ::ptbr::durations::por_ph_d_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_g_dur, ::ptbr::durations::por_ph_g_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_w_dur, ::ptbr::durations::por_ph_w_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_y_dur, ::ptbr::durations::por_ph_y_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_ly_dur, ::ptbr::durations::por_ph_ly_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_r_dur, ::ptbr::durations::por_ph_r_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_R_dur, ::ptbr::durations::por_ph_R_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_f_dur, ::ptbr::durations::por_ph_f_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_sS_dur, ::ptbr::durations::por_ph_sS_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_v_dur, ::ptbr::durations::por_ph_v_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_z_dur, ::ptbr::durations::por_ph_z_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_Z_dur, ::ptbr::durations::por_ph_Z_dur_rule) /* durations: consonants */ \
  X(shared, por_ph_N_dur, ::ptbr::durations::por_ph_N_dur_rule) /* durations: consonants */ \
  X(shared, assign_phone_durs, ::lang_common::speech::assign_phone_durs_rule) /* durations: the syllable's phones (bound from US English) */ \
  X(shared, insert_dur, ::lang_common::durations::insert_dur_rule) /* durations: the time stream (bound from the common folder) */ \
  X(shared, insert_burst_dur, ::lang_common::speech::insert_burst_dur_rule) /* durations: the burst (bound from UK English) */ \
  X(shared, stretch_focus, ::lang_common::speech::stretch_focus_rule) /* durations: the time stream (bound from UK English) */ \
  X(shared, apply_speed_anno, ::lang_common::durations::apply_speed_anno_rule) /* durations: the speaking rate (bound from French) */ \
  X(shared, setdur, ::lang_common::frame::setdur_rule) /* durations: the nucleus (bound from US English) */ \
  X(shared, distribute_nucdur, ::enus61::speech::distribute_nucdur_non_vowels_rule) /* durations: the nucleus laid out (bound from French, with the non-vowels' hook) */ \
  X(shared, apply_min_durs, ::enus61::speech::apply_min_durs_rule) /* durations: the nucleus laid out (bound from US English) */ \
  X(shared, set_syll_offset_vals, ::lang_common::speech::set_syll_offset_vals_rule) /* durations: the syllable's times (bound from US English) */ \
  X(shared, delete_voice_change_pause, ::lang_common::speech::delete_voice_change_pause_rule) /* durations: pauses (bound from US English) */ \
  X(shared, insert_transitions, (::lang_common::durations::french_form::insert_transitions_rule)) /* speech: transitions (bound from French) */ \
  X(shared, scale_word_final_trans, ::lang_common::speech::scale_word_final_trans_rule) /* speech: transitions: the word-final transitions at a change of rate (bound from US English) */ \
  X(shared, por_phrase_level_rules, ::ptbr::phonology::por_phrase_level_rules_rule) /* phonology: the phrase-level phones */ \
  /* ---- GROUP W: phonology ---- */ \
  X(shared, voicing_assimilation, ::ptbr::phonology::voicing_assimilation_rule) /* phonology: the phrase-level phones */ \
  X(shared, break_into_phones, ::ptbr::phonology::break_into_phones_rule) /* phonology: the phrase-level phones */ \
  /* ---- GROUP V: vowel_durations ---- (its rows all stood in the list already, and are built where they stand) */ \
  /* ---- GROUP Z: consonants ---- */ \
  X(shared, modulate_noise, ::lang_common::acoustic::modulate_noise_rule) /* consonants: the sibilants' noise over time (bound from UK English) */ \
  X(shared, final_voiced_release, ::lang_common::acoustic::final_voiced_release_rule) /* consonants: a voiced stop's release (bound from US English) */ \
  X(shared, modulate_nas_AV, ::lang_common::acoustic::modulate_nas_AV_rule) /* consonants: a nasal's voicing before a pause (bound from UK English) */ \
  X(shared, add_TL_to_trill, ::eses61::sources::add_TL_to_trill_rule) /* consonants: the strong r's tilt (bound from Castilian) */ \
  X(shared, addStreamArraySsVal, ::lang_common::acoustic::addStreamArraySsVal_rule) /* consonants: the trill tilt's track writer (bound from UK English: counts what a track refuses) */ \
  X(shared, doAV, ::lang_common::acoustic::doAV_counting_rule) /* consonants: the palatal lateral's voicing pieces (the UK English writer, counting what the AV track refuses) */ \
  /* ---- GROUP X: transitions ---- */ \
  X(shared, por_trans_features, ::ptbr::transitions::por_trans_features_rule) /* speech: transitions: the transition mark */ \
  X(shared, get_por_trill_trans_dur, ::ptbr::transitions::get_por_trill_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_pause_trans_dur, (::lang_common::speech::get_pause_trans_dur_rule)) /* speech: transitions (bound from US English) */ \
  X(shared, scale_transdur, ::lang_common::speech::scale_transdur_rule) /* speech: transitions: one span rescaled (bound from US English) */ \
  /* ---- GROUP Y: vowels ---- */ \
  X(shared, insert_acoustic_vals, ::lang_common::acoustic::insert_acoustic_vals_rule) /* acoustic: the segment's tracks (bound from UK English) */ \
  X(shared, doF, ::lang_common::acoustic::doF_rule) /* acoustic: track writers (bound from UK English) */ \
  X(shared, do_non_son_amps, ::eses61::consonants::do_non_son_amps_rule) /* acoustic: the obstruents' sources (bound from Castilian) */ \
  X(shared, do_pt_voicing, ::lang_common::speech::do_pt_voicing_rule) /* acoustic: an obstruent's voicing as a point, and none after it when it devoices (bound from Castilian) */ \
  X(shared, modulate_burst, ::lang_common::acoustic::modulate_burst_rule) /* acoustic: a long unaspirated burst's shape (bound from Castilian) */ \
  X(shared, do_release, ::eses61::sources::untilted_form::do_release_rule) /* acoustic: the release after a segment (bound from Castilian, its untilted form: no tilt over the next segment) */ \
  /* ---- GROUP Q: sources ---- */ \
  X(shared, adjust_AV_for_fem_voice, ::lang_common::speech::adjust_AV_for_fem_voice_rule) /* sources: nucleus voicing (bound from US English) */ \
  X(kernel, doFNP, &::rvm::native::doFNP<&::lang_common::acoustic::filter_endpoint_fn>) /* sources: track writers (bound as Italian binds them) */ \
  X(kernel, doFNZ, &::rvm::native::doFNZ<&::lang_common::acoustic::filter_endpoint_fn>) /* sources: track writers (bound as Italian binds them) */ \
  /* ---- GROUP A: acoustic_pass ---- */ \
  X(shared, assign_acoustic_vals, ::lang_common::acoustic::assign_acoustic_vals_rule) /* acoustic pass: the segment's targets (bound from US English) */ \
  X(shared, set_seg_default_acoustic_vals, ::lang_common::acoustic::portuguese_form::set_seg_default_acoustic_vals_rule) /* acoustic pass: the segment reset (the common folder's, in its Portuguese form: the sixth amplitudes and the release time too) */ \
  X(shared, set_word_default_acoustic_vals, ::lang_common::acoustic::french_form::set_word_default_acoustic_vals_rule) /* acoustic pass: the word's voice defaults (bound from US English, its French form: a locked tilt or aspiration level kept) */ \
  X(shared, init_syll_acoustic_vars, ::enus61::init_syll_acoustic_vars_rule) /* acoustic pass: the syllable's start (bound from US English) */ \
  X(shared, insert_syll_level_vals, ::enus61::insert_syll_level_vals_rule) /* acoustic pass: the syllable's tracks (bound from US English) */ \
  X(shared, set_phone_offset_vals, ::lang_common::acoustic::set_phone_offset_vals_rule) /* acoustic pass: the phone's times (bound from US English) */ \
  X(shared, set_num_formants, ::lang_common::acoustic::set_num_formants_rule) /* acoustic pass: the synthesizer's settings (bound from US English) */ \
  X(shared, set_klattparms, ::lang_common::acoustic::set_klattparms_rule) /* acoustic pass: the synthesizer's settings (bound from US English) */ \
  X(shared, define_all_params_for_silence, ::lang_common::speech::define_all_params_for_silence_rule) /* acoustic pass: pauses (bound from US English) */ \
  X(shared, set_end_of_pause_trans, ::lang_common::speech::set_end_of_pause_trans_rule) /* acoustic pass: pauses (bound from US English) */ \
  X(shared, synthesizeRange, ::lang_common::acoustic::synthesizeRange_rule) /* acoustic pass: the range handed to synthesis (bound from US English) */ \
  X(shared, callInternalSynthesizer, ::lang_common::acoustic::callInternalSynthesizer_rule) /* acoustic pass: the synthesizer's call (bound from US English) */ \
  X(shared, PhonemeIndex, ::eses61::acoustic::PhonemeIndex_rule) /* acoustic pass: the phoneme index (bound from Castilian) */ \
  X(kernel, add_filtered_val, &::rvm::native::add_filtered_val<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic pass: track writers (bound from US English) */ \
  /* the list ends here */
