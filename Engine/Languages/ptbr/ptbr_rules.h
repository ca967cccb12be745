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
#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/stress/stress_rules.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/common/words/words_rules.h"
#include "Engine/Languages/dede61/frame/module_vars.h"
#include "Engine/Languages/dede61/printouts/printouts_rules.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/eses61/numbers/ordinals.h"
#include "Engine/Languages/eses61/numbers/readers.h"
#include "Engine/Languages/eses61/phonetic/phonetic.h"
#include "Engine/Languages/eses61/printouts/printouts.h"
#include "Engine/Languages/eses61/text/punctuation.h"
#include "Engine/Languages/frfr61/annotations/annotations.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Languages/frfr61/phonetic/phonetic.h"
#include "Engine/Languages/frfr61/text/text_rules.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Languages/itit61/tokens/tokens.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"
#include "Engine/Languages/ptbr/frame/frame.h"
#include "Engine/Languages/ptbr/letter_rules/letter_rules.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"
#include "Engine/Languages/ptbr/stress/stress.h"
#include "Engine/Languages/ptbr/text/text.h"
#include "Engine/Languages/ptbr/word_stage/word_stage.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

#define PTBR_RULES(X) \
  X(shared, tok_dict, ::ptbr::text::tok_dict_rule) /* hooks: text */ \
  X(todo, find_proclitic, -) /* hooks: text */ \
  X(shared, char_name, ::ptbr::letters::char_name_rule) /* hooks: letters */ \
  X(shared, abbr, ::ptbr::letters::abbr_rule) /* hooks: letters */ \
  X(shared, normalize_letters, ::ptbr::letters::normalize_letters_rule) /* hooks: letters */ \
  X(shared, monetary_exp, ::ptbr::amounts::monetary_exp_rule) /* hooks: amounts */ \
  X(shared, acrotest, ::ptbr::letters::acrotest_rule) /* hooks: letters */ \
  X(shared, convert_lang_digits_to_words, ::ptbr::numbers::convert_lang_digits_to_words_rule) /* hooks: numbers */ \
  X(shared, convert_single_digit, ::ptbr::numbers::convert_single_digit_rule) /* hooks: numbers */ \
  X(shared, convert_double, ::ptbr::numbers::convert_double_rule) /* hooks: numbers */ \
  X(shared, convert_hundreds, ::ptbr::numbers::convert_hundreds_rule) /* hooks: numbers */ \
  X(todo, convert_thousands, -) /* hooks: numbers */ \
  X(todo, convert_millions, -) /* hooks: numbers */ \
  X(todo, convert_billions, -) /* hooks: numbers */ \
  X(shared, convert_monetary_exp, ::ptbr::amounts::convert_monetary_exp_rule) /* hooks: amounts */ \
  X(shared, convert_roman_num, ::ptbr::amounts::convert_roman_num_rule) /* hooks: amounts */ \
  X(shared, lang_hyphen_between_nums, ::ptbr::amounts::lang_hyphen_between_nums_rule) /* hooks: amounts */ \
  X(shared, insert_spr_phone, ::ptbr::text::insert_spr_phone_rule) /* hooks: text */ \
  X(todo, breakup_spr_phones, -) /* hooks: later: speech */ \
  X(shared, lang_specific_SPR, ::ptbr::text::lang_specific_SPR_rule) /* hooks: text */ \
  X(todo, strip_clitics, -) /* hooks: word stage */ \
  X(todo, gramm_cat_dict_lookup, -) /* hooks: later: categories */ \
  X(todo, mark_function_word, -) /* hooks: later: categories */ \
  X(todo, mark_content_word, -) /* hooks: later: categories */ \
  X(todo, disambiguate_functword, -) /* hooks: later: categories */ \
  X(todo, disambiguate_content_word, -) /* hooks: later: categories */ \
  X(todo, mark_subcategory, -) /* hooks: later: categories */ \
  X(todo, lang_non_phrasal_comma, -) /* hooks: later: phrasing */ \
  X(todo, find_lang_obligatory_phrase, -) /* hooks: later: phrasing */ \
  X(todo, find_lang_potential_phrase, -) /* hooks: later: phrasing */ \
  X(todo, apply_lang_comma_rules, -) /* hooks: later: phrasing */ \
  X(todo, get_lang_nuclear_accent, -) /* hooks: later: phrasing */ \
  X(todo, isitWH, -) /* hooks: later: phrasing */ \
  X(todo, isitAlt, -) /* hooks: later: phrasing */ \
  X(todo, adjust_lg_specific_accents, -) /* hooks: later: phrasing */ \
  X(todo, estimate_lang_nsylls, -) /* hooks: later: speech */ \
  X(shared, symbolic_rules, ::ptbr::word_stage::symbolic_rules_rule) /* hooks: word stage */ \
  X(todo, lang_phrase_level_rules, -) /* hooks: later: speech */ \
  X(todo, get_nuc_AV, -) /* hooks: later: speech */ \
  X(todo, con_vals, -) /* hooks: later: speech */ \
  X(todo, nucleus_vals, -) /* hooks: later: speech */ \
  X(todo, find_nucleus, -) /* hooks: later: speech */ \
  X(todo, assign_cons_durs, -) /* hooks: later: speech */ \
  X(todo, assign_nuc_durs, -) /* hooks: later: speech */ \
  X(todo, get_trans_dur, -) /* hooks: later: speech */ \
  X(todo, which_get_non_vowels, -) /* hooks: later: speech */ \
  X(todo, prenucl_f0, -) /* hooks: later: speech */ \
  X(todo, high_tone, -) /* hooks: later: speech */ \
  X(todo, low_tone, -) /* hooks: later: speech */ \
  X(todo, low_high_star_tone, -) /* hooks: later: speech */ \
  X(todo, low_star_high_tone, -) /* hooks: later: speech */ \
  X(todo, high_low_star_tone, -) /* hooks: later: speech */ \
  X(todo, high_star_low_tone, -) /* hooks: later: speech */ \
  X(todo, postnucl_f0, -) /* hooks: later: speech */ \
  X(todo, phr_initial_F0, -) /* hooks: later: speech */ \
  X(todo, position_t_ptrs, -) /* hooks: later: speech */ \
  X(todo, nucl_high_tone, -) /* hooks: later: speech */ \
  X(todo, nucl_low_tone, -) /* hooks: later: speech */ \
  X(todo, nucl_low_high_star_tone, -) /* hooks: later: speech */ \
  X(todo, nucl_high_low_star_tone, -) /* hooks: later: speech */ \
  X(todo, nucl_high_star_low_tone, -) /* hooks: later: speech */ \
  X(todo, nucl_low_star_high_tone, -) /* hooks: later: speech */ \
  X(todo, phrase_tone, -) /* hooks: later: speech */ \
  X(todo, boundary_tone, -) /* hooks: later: speech */ \
  X(shared, get_number_info, ::ptbr::numbers::get_number_info_rule) /* hooks: numbers */ \
  X(shared, insert_lang_large_number, ::ptbr::numbers::insert_lang_large_number_rule) /* hooks: numbers */ \
  X(shared, reset_enum_ptr, ::ptbr::amounts::reset_enum_ptr_rule) /* hooks: amounts */ \
  X(shared, word_level_rules, ::lang_common::words::word_level_rules_rule) /* hooks: word stage (the word loop, bound from German) */ \
  X(todo, post_comma_phrase, -) /* hooks: later: phrasing */ \
  X(todo, first_postnucl_accent, -) /* hooks: later: speech: tones */ \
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
  X(shared, tok_lookup, ::lang_common::text::tok_lookup_rule) /* tokens: token dictionary (bound from US English) */ \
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
  X(shared, normalize_text, ::lang_common::text::normalize_text_rule) /* sentence loop: normalization (bound from UK English) */ \
  X(shared, merge_adjacent_spaces, ::lang_common::text::merge_adjacent_spaces_rule) /* sentence loop: normalization (bound from US English) */ \
  X(kernel, space, &::rvm::native::space) /* sentence loop: normalization (bound from UK English) */ \
  X(shared, ellipsis, ::lang_common::text::ellipsis_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, three_letter_extension, ::lang_common::text::three_letter_extension_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, interpret_single_char_modes, ::lang_common::text::interpret_single_char_modes_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, single_chars_token, ::lang_common::text::single_chars_token_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, punctuation, ::lang_common::text::punctuation_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, read_punct_by_name, ::lang_common::text::read_punct_by_name_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, in_quotes, ::lang_common::text::in_quotes_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, build_phrase_final_structure, ::lang_common::text::build_phrase_final_structure_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, parenthesis, ::lang_common::text::parenthesis_rule) /* sentence loop: normalization (bound from German) */ \
  X(shared, in_brackets, ::lang_common::text::in_brackets_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, email_address, ::lang_common::text::email_address_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, URL, ::lang_common::text::URL_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, process_hostname, ::lang_common::text::process_hostname_rule) /* sentence loop: normalization (bound from French) */ \
  X(shared, process_pathname, ::lang_common::text::process_pathname_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, longdash, ::eses61::text::portuguese_form::longdash_rule) /* sentence loop: normalization: dashes (bound from Castilian, under the Portuguese name of the token type) */ \
  X(shared, quote_mark, ::lang_common::text::quote_mark_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, span_inverted_punct, ::lang_common::text::span_inverted_punct_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, bracket, ::lang_common::text::bracket_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, single_chars, ::lang_common::text::single_chars_rule) /* sentence loop: characters by name (bound from French) */ \
  X(shared, convert_to_lowercase, ::lang_common::text::case_table_lowercase_rule) /* sentence loop: letters (bound from UK English) */ \
  X(shared, init_ptr_End_reproc_string, ::lang_common::text::init_ptr_End_reproc_string_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, tok_dict_entry, ::lang_common::text::tok_dict_entry_rule) /* sentence loop: normalization (bound from US English) */ \
  X(shared, end_of_sentence, ::lang_common::text::end_of_sentence_rule) /* sentence loop: normalization (bound from French) */ \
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
  X(todo, convert_phone_number, -) /* sentence loop: telephone numbers (no Portuguese reading; reached only in English and French) */ \
  X(todo, reset_phrase_vars, -) /* later: phrasing (the phrase reset the sentence reset calls) */ \
  X(todo, apply_comma_phr_rules, -) /* later: phrasing (the comma phrases of the phrase builder) */ \
  X(todo, insert_major_phrase, -) /* later: phrasing (the major phrases of the phrase builder) */ \
  X(function, token_to_number, &::lang_common::annotations::token_to_number) /* text: annotations: a digit token's value (bound from US English) */ \
  X(shared, slash_before_measure, ::lang_common::text::slash_before_measure_rule) /* tokens: symbols (bound from US English) */ \
  X(shared, apostrophe, ::lang_common::text::apostrophe_rule) /* sentence loop: normalization (bound from Castilian) */ \
  X(shared, set_specific_word_stress, ::lang_common::text::set_specific_word_stress_keeping_annotation_rule) /* sentence loop: words (bound from Castilian) */ \
  X(todo, add_point_digits, -) /* numbers (C): a point's digits read by name */ \
  X(todo, adjust_words_in_phrase, -) /* later: phrasing (the phrase-level stress of the phrase builder) */ \
  X(todo, phrase_level_rules, -) /* later: speech (the phrase-level phone rules of the text module) */ \
  X(todo, run_speech_module, -) /* later: speech (the speech stage the stage driver runs) */ \
  X(todo, handle_pause, -) /* later: speech (the pauses of a sentence of pauses alone) */ \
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
  X(todo, isLegalWord, -) /* text (T): what the user's abbreviations call */ \
  X(shared, letter_sequence, ::dede61::tokens::letter_sequence_with_roman_rule) /* letters: letter tokens (bound from German, as French binds it) */ \
  X(shared, single_letter, ::eses61::numbers::single_letter_read_as_letter_rule) /* letters: a lone letter, which the letter tokens' reader calls (bound from Castilian) */ \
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
  X(todo, one_syllable, -) /* stress (the word stage strips a suffix only from a stem of more than one syllable) */ \
  X(shared, insert_penult_stress, (::lang_common::frame::insert_penult_stress_rule)) /* stress: word stress (bound from US English) */ \
  X(shared, insert_final_stress, (::lang_common::frame::insert_final_stress_rule)) /* stress: word stress (bound from US English) */ \
  X(shared, insert_zero_sylls, (::lang_common::frame::insert_zero_sylls_rule)) /* stress: word stress (bound from US English) */ \
  X(shared, print_word_stress, ::dede61::printouts::print_word_stress_rule) /* stress: word stress marks (bound from German) */ \
  /* ---- later issues: categories, phrasing, speech ---- */ \
  X(todo, mark_word_categories, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_single_word, -) /* later: categories, phrasing */ \
  X(todo, por_gramm_cat_dict, -) /* later: categories, phrasing */ \
  X(todo, mark_por_content_word, -) /* later: categories, phrasing */ \
  X(todo, mark_proper_name, -) /* later: categories, phrasing */ \
  X(todo, mark_aux_verb, -) /* later: categories, phrasing */ \
  X(todo, mark_numbers, -) /* later: categories, phrasing */ \
  X(todo, mark_nounadj_from_sets, -) /* later: categories, phrasing */ \
  X(todo, mark_verb_from_sets, -) /* later: categories, phrasing */ \
  X(todo, mark_noun_verb_from_sets, -) /* later: categories, phrasing */ \
  X(todo, mark_prespart, -) /* later: categories, phrasing */ \
  X(todo, mark_inf, -) /* later: categories, phrasing */ \
  X(todo, mark_adverb, -) /* later: categories, phrasing */ \
  X(todo, mark_verb_by_rule, -) /* later: categories, phrasing */ \
  X(todo, mark_nounadj_by_rule, -) /* later: categories, phrasing */ \
  X(todo, mark_noun_verb, -) /* later: categories, phrasing */ \
  X(todo, mark_number, -) /* later: categories, phrasing */ \
  X(todo, strip_plural, -) /* later: categories, phrasing */ \
  X(todo, is_antepenult_stress, -) /* later: categories, phrasing */ \
  X(todo, is_ambig_noun_verb_ending, -) /* later: categories, phrasing */ \
  X(todo, match_verb_pattern, -) /* later: categories, phrasing */ \
  X(todo, match_por_paradigm_verb, -) /* later: categories, phrasing */ \
  X(todo, is_proper_name, -) /* later: categories, phrasing */ \
  X(todo, disambig_por_content_word, -) /* later: categories, phrasing */ \
  X(todo, assign_inf_category, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_mais, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_acerca, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_cedo, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_como, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_desse_or_deste, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_mesmo, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_colher, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_muito, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_segundo, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_sobre, -) /* later: categories, phrasing */ \
  X(todo, is_nounadj, -) /* later: categories, phrasing */ \
  X(todo, noun_vs_verb, -) /* later: categories, phrasing */ \
  X(todo, pro_vs_det, -) /* later: categories, phrasing */ \
  X(todo, get_gender_number, -) /* later: categories, phrasing */ \
  X(todo, mark_por_funct_words, -) /* later: categories, phrasing */ \
  X(todo, mark_determiners, -) /* later: categories, phrasing */ \
  X(todo, mark_por_subcategory, -) /* later: categories, phrasing */ \
  X(todo, disambig_por_functword, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_a, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_um, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_esse, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_este, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_nos, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_pelo, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_por, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_se, -) /* later: categories, phrasing */ \
  X(todo, disambiguate_sao, -) /* later: categories, phrasing */ \
  X(todo, det_vs_nounadj, -) /* later: categories, phrasing */ \
  X(todo, disambig_por_single_word, -) /* later: categories, phrasing */ \
  X(todo, adjust_accents, -) /* later: categories, phrasing */ \
  X(todo, demote_word, -) /* later: categories, phrasing */ \
  X(todo, adjust_por_accents, -) /* later: categories, phrasing */ \
  X(todo, is_sentential_adverb, -) /* later: categories, phrasing */ \
  X(todo, is_minor_phrase, -) /* later: categories, phrasing */ \
  X(todo, is_start_VP, -) /* later: categories, phrasing */ \
  X(todo, is_emphatic_word, -) /* later: categories, phrasing */ \
  X(todo, is_first_adjacent_noun_accent, -) /* later: categories, phrasing */ \
  X(todo, is_initial_matrix_verb, -) /* later: categories, phrasing */ \
  X(todo, is_accented_wh_word, -) /* later: categories, phrasing */ \
  X(todo, mark_nuclear_accent, -) /* later: categories, phrasing */ \
  X(todo, find_por_potential_phrase, -) /* later: categories, phrasing */ \
  X(todo, coord_conj, -) /* later: categories, phrasing */ \
  X(todo, subord_conj, -) /* later: categories, phrasing */ \
  X(todo, prep_phrase, -) /* later: categories, phrasing */ \
  X(todo, relpro, -) /* later: categories, phrasing */ \
  X(todo, verb_phrase, -) /* later: categories, phrasing */ \
  X(todo, noun_phrase, -) /* later: categories, phrasing */ \
  X(todo, conjoined_NPs, -) /* later: categories, phrasing */ \
  X(todo, find_por_obligatory_phrase, -) /* later: categories, phrasing */ \
  X(todo, por_post_comma_phrase, -) /* later: categories, phrasing */ \
  X(todo, tag_phrase, -) /* later: categories, phrasing */ \
  X(todo, vocative_phrase, -) /* later: categories, phrasing */ \
  X(todo, said_phrase, -) /* later: categories, phrasing */ \
  X(todo, por_said_phrase, -) /* later: categories, phrasing */ \
  X(todo, is_quotative_verb, -) /* later: categories, phrasing */ \
  X(todo, is_exclam_verb, -) /* later: categories, phrasing */ \
  X(todo, comma_at_end_quote, -) /* later: categories, phrasing */ \
  X(todo, follows_end_quote, -) /* later: categories, phrasing */ \
  X(todo, precedes_end_quote, -) /* later: categories, phrasing */ \
  X(todo, por_non_phrasal_comma, -) /* later: categories, phrasing */ \
  X(todo, apply_por_comma_rules, -) /* later: categories, phrasing */ \
  X(todo, isit_por_WH, -) /* later: categories, phrasing */ \
  X(todo, isit_por_Alt, -) /* later: categories, phrasing */ \
  X(todo, adjust_word_stress, -) /* later: categories, phrasing */ \
  X(todo, adjust_por_word_stress, -) /* later: categories, phrasing */ \
  X(todo, upgrade_wh_word, -) /* later: categories, phrasing */ \
  X(todo, upgrade_misc, -) /* later: categories, phrasing */ \
  X(todo, destress_postnuclear_expr, -) /* later: categories, phrasing */ \
  X(todo, destress_adverbs, -) /* later: categories, phrasing */ \
  X(todo, destress_verbs, -) /* later: categories, phrasing */ \
  X(todo, destress_proper_names, -) /* later: categories, phrasing */ \
  X(todo, destress_numbers, -) /* later: categories, phrasing */ \
  X(todo, destress_compounds, -) /* later: categories, phrasing */ \
  X(todo, destress_nps, -) /* later: categories, phrasing */ \
  X(todo, is_postnuclear_expr, -) /* later: categories, phrasing */ \
  X(todo, estimate_por_nsylls, -) /* later: categories, phrasing */ \
  X(todo, adjust_numbers, -) /* later: categories, phrasing */ \
  X(todo, assign_gender_to_number, -) /* later: categories, phrasing */ \
  X(todo, assign_gender_to_por_number, -) /* later: categories, phrasing */ \
  X(todo, adjust_num_in_ordinal, -) /* later: categories, phrasing */ \
  X(todo, adjust_num_in_por_ordinal, -) /* later: categories, phrasing */ \
  X(todo, assign_gend_to_roman_num, -) /* later: categories, phrasing */ \
  X(todo, assign_gend_to_por_roman_num, -) /* later: categories, phrasing */ \
  X(todo, por_ph_l_dur, -) /* later: speech */ \
  X(todo, find_por_nucleus, -) /* later: speech */ \
  X(todo, is_simple_nucleus, -) /* later: speech */ \
  X(todo, find_acoustic_nuc, -) /* later: speech */ \
  X(todo, por_coarticulation, -) /* later: speech */ \
  X(todo, assign_por_nuc_durs, -) /* later: speech */ \
  X(todo, assign_por_start_dur, -) /* later: speech */ \
  X(todo, context_adjust, -) /* later: speech */ \
  X(todo, word_stress_adjust, -) /* later: speech */ \
  X(todo, shorten_weak_syllables, -) /* later: speech */ \
  X(todo, shorten_unstress, -) /* later: speech */ \
  X(todo, shorten_2stress, -) /* later: speech */ \
  X(todo, cons_syll_phone_adjust, -) /* later: speech */ \
  X(todo, three_cluster, -) /* later: speech */ \
  X(todo, adjust_single_word, -) /* later: speech */ \
  X(todo, shorten_adjacent_vows, -) /* later: speech */ \
  X(todo, is_open_class, -) /* later: speech */ \
  X(todo, get_por_non_vowels, -) /* later: speech */ \
  X(todo, adjust_for_glides, -) /* later: speech */ \
  X(todo, word_syll_adjust, -) /* later: speech */ \
  X(todo, get_por_vow_trans_dur, -) /* later: speech */ \
  X(todo, get_portl_high_pal_trans_dur, -) /* later: speech */ \
  X(todo, get_por_obstr_trans_dur, -) /* later: speech */ \
  X(todo, get_por_son_trans_dur, -) /* later: speech */ \
  X(todo, insert_pause_durs, -) /* later: speech */ \
  X(todo, phrase_word_final_dur, -) /* later: speech */ \
  X(todo, shorten_func_unstressed_vows, -) /* later: speech */ \
  X(todo, por_position_t_ptrs, -) /* later: speech */ \
  X(todo, set_f0_range_ptrs, -) /* later: speech */ \
  X(todo, por_ph_i, -) /* later: speech */ \
  X(todo, por_ph_e, -) /* later: speech */ \
  X(todo, por_ph_E, -) /* later: speech */ \
  X(todo, por_ph_i_nas, -) /* later: speech */ \
  X(todo, por_ph_e_nas, -) /* later: speech */ \
  X(todo, por_ph_a_nas, -) /* later: speech */ \
  X(todo, por_ph_o_nas, -) /* later: speech */ \
  X(todo, por_ph_u_nas, -) /* later: speech */ \
  X(todo, por_ph_a, -) /* later: speech */ \
  X(todo, por_ph_c, -) /* later: speech */ \
  X(todo, por_ph_o, -) /* later: speech */ \
  X(todo, por_ph_u, -) /* later: speech */ \
  X(todo, por_labial_Fv, -) /* later: speech */ \
  X(todo, por_coart_Fv, -) /* later: speech */ \
  X(todo, por_pal_Fv, -) /* later: speech */ \
  X(todo, por_high_pal_Fv, -) /* later: speech */ \
  X(todo, por_ph_p, -) /* later: speech */ \
  X(todo, por_ph_b, -) /* later: speech */ \
  X(todo, por_ph_t, -) /* later: speech */ \
  X(todo, por_ph_d, -) /* later: speech */ \
  X(todo, por_ph_k, -) /* later: speech */ \
  X(todo, por_ph_g, -) /* later: speech */ \
  X(todo, por_ph_f, -) /* later: speech */ \
  X(todo, por_ph_v, -) /* later: speech */ \
  X(todo, por_ph_s, -) /* later: speech */ \
  X(todo, por_ph_z, -) /* later: speech */ \
  X(todo, por_ph_S, -) /* later: speech */ \
  X(todo, por_ph_Z, -) /* later: speech */ \
  X(todo, por_dental_Fv, -) /* later: speech */ \
  X(todo, por_velar_Fv, -) /* later: speech */ \
  X(todo, por_ph_m, -) /* later: speech */ \
  X(todo, por_ph_n, -) /* later: speech */ \
  X(todo, por_ph_N, -) /* later: speech */ \
  X(todo, por_ph_ng, -) /* later: speech */ \
  X(todo, por_ph_M, -) /* later: speech */ \
  X(todo, por_ph_R, -) /* later: speech */ \
  X(todo, por_ph_l, -) /* later: speech */ \
  X(todo, por_ph_pal_l, -) /* later: speech */ \
  X(todo, por_ph_w, -) /* later: speech */ \
  X(todo, por_ph_y, -) /* later: speech */ \
  X(todo, por_ph_W, -) /* later: speech */ \
  X(todo, por_ph_Y, -) /* later: speech */ \
  X(todo, por_ph_r, -) /* later: speech */ \
  X(todo, por_vals, -) /* later: speech */ \
  X(todo, por_con_vals, -) /* later: speech */ \
  X(todo, por_add_target, -) /* later: speech */ \
  X(todo, get_por_nuc_AV, -) /* later: speech */ \
  X(todo, set_av_limit, -) /* later: speech */ \
  X(todo, adjust_breathiness_av, -) /* later: speech */ \
  X(todo, adjust_AH_AF_for_TLv_w, -) /* later: speech */ \
  X(todo, modify_breathiness_for_femV, -) /* later: speech */ \
  X(todo, get_por_nas_tilt_amp, -) /* later: speech */ \
  X(todo, do_voice_bar, -) /* later: speech */ \
  X(todo, do_por_voice_bar, -) /* later: speech */ \
  X(todo, do_son_amps, -) /* later: speech */ \
  X(todo, do_FTZ_FTP, -) /* later: speech */ \
  X(todo, init_gcat_vars, -) /* later: categories, phrasing */ \
  X(todo, init_word_ptrs, -) /* later: categories, phrasing */ \
  X(todo, followed_by_hyphen, -) /* later: categories, phrasing */ \
  X(todo, nasalize_vow, -) /* later: speech */ \
  X(todo, init_word_vars, -) /* later: speech */ \
  /* the list ends here */
