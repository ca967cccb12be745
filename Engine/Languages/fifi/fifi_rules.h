// The declaration list of the Finnish program: one row per rule, in
// rule-table order, grouped by stage. The hooks the shared stages call by
// name come first, in the order the shared drivers' table gives them (the
// Italian and Portuguese programs'); the start-up hooks, the entry points,
// the registration, the start, the resets and the word template follow;
// then the rules the shared sentence loop, annotations, word stage and
// speech stage run (each row's comment says which body the Portuguese
// program binds there), then the Finnish rules of each stage.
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
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"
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
#include "Engine/Languages/eses61/text/punctuation.h"
#include "Engine/Languages/fifi/amounts/amounts.h"
#include "Engine/Languages/fifi/categories/categories.h"
#include "Engine/Languages/fifi/consonant_durations/consonant_durations.h"
#include "Engine/Languages/fifi/consonants/consonants.h"
#include "Engine/Languages/fifi/frame/frame.h"
#include "Engine/Languages/fifi/intonation/intonation.h"
#include "Engine/Languages/fifi/letter_rules/letter_rules.h"
#include "Engine/Languages/fifi/letters/letters.h"
#include "Engine/Languages/fifi/loci/loci.h"
#include "Engine/Languages/fifi/nucleus_durations/nucleus_durations.h"
#include "Engine/Languages/fifi/numbers/numbers.h"
#include "Engine/Languages/fifi/phrase_stress/phrase_stress.h"
#include "Engine/Languages/fifi/phrasing/phrasing.h"
#include "Engine/Languages/fifi/sources/sources.h"
#include "Engine/Languages/fifi/speech/speech.h"
#include "Engine/Languages/fifi/text/text.h"
#include "Engine/Languages/fifi/transitions/transitions.h"
#include "Engine/Languages/fifi/vowels/vowels.h"
#include "Engine/Languages/fifi/word_stage/word_stage.h"
#include "Engine/Languages/frfr61/annotations/annotations.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Languages/frfr61/phonetic/phonetic.h"
#include "Engine/Languages/frfr61/text/text_rules.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/tokens/tokens.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

#define FIFI_RULES(X) \
  X(shared, tok_dict, ::fifi::text::tok_dict_rule) /* hooks: text (the Finnish token dictionary when Finnish is in force) */ \
  X(shared, char_name, ::fifi::letters::char_name_rule) /* hooks: letters */ \
  X(shared, abbr, ::fifi::letters::abbr_rule) /* hooks: letters */ \
  X(shared, normalize_letters, ::fifi::letters::normalize_letters_rule) /* hooks: letters */ \
  X(shared, monetary_exp, ::fifi::amounts::monetary_exp_rule) /* hooks: amounts */ \
  X(shared, acrotest, ::fifi::letters::acrotest_rule) /* hooks: letters */ \
  X(shared, convert_lang_digits_to_words, ::fifi::numbers::convert_lang_digits_to_words_rule) /* hooks: numbers */ \
  X(shared, convert_single_digit, ::fifi::numbers::convert_single_digit_rule) /* hooks: numbers */ \
  X(shared, convert_double, ::fifi::numbers::convert_double_rule) /* hooks: numbers */ \
  X(shared, convert_hundreds, ::fifi::numbers::convert_hundreds_rule) /* hooks: numbers */ \
  X(shared, convert_monetary_exp, ::fifi::amounts::convert_monetary_exp_rule) /* hooks: amounts */ \
  X(empty, lang_hyphen_between_nums, -) /* amounts: Finnish reads a hyphen between numbers as the reader does */ \
  X(shared, insert_spr_phone, ::fifi::text::insert_spr_phone_rule) /* hooks: text (the Finnish symbols when Finnish is in force) */ \
  X(shared, breakup_spr_phones, ::enus61::breakup_spr_phones_rule) /* hooks: speech (bound from US English: a phonetic input's phones are whole) */ \
  X(shared, lang_specific_SPR, ::fifi::text::lang_specific_SPR_rule) /* hooks: text (the Finnish phone printer when Finnish is in force) */ \
  X(shared, strip_clitics, ::fifi::categories::strip_clitics_rule) /* hooks: word stage */ \
  X(shared, gramm_cat_dict_lookup, ::fifi::categories::gramm_cat_dict_lookup_rule) /* hooks: categories */ \
  X(shared, mark_function_word, ::fifi::categories::mark_function_word_rule) /* hooks: categories */ \
  X(shared, mark_content_word, ::fifi::categories::mark_content_word_rule) /* hooks: categories: content words */ \
  X(shared, disambiguate_functword, ::fifi::categories::disambiguate_functword_rule) /* hooks: categories */ \
  X(shared, disambiguate_content_word, ::fifi::categories::disambiguate_content_word_rule) /* hooks: disambiguation */ \
  X(empty, mark_subcategory, -) /* categories: no Finnish word takes a subcategory from it */ \
  X(shared, lang_non_phrasal_comma, ::fifi::phrasing::lang_non_phrasal_comma_rule) /* hooks: phrasing: quotations */ \
  X(shared, find_lang_obligatory_phrase, ::fifi::phrasing::find_lang_obligatory_phrase_rule) /* hooks: phrasing: breaks */ \
  X(shared, find_lang_potential_phrase, ::fifi::phrasing::find_lang_potential_phrase_rule) /* hooks: phrasing: breaks */ \
  X(shared, apply_lang_comma_rules, ::fifi::phrasing::apply_lang_comma_rules_rule) /* hooks: phrasing: commas */ \
  X(shared, isitWH, ::fifi::phrasing::isitWH_rule) /* hooks: phrasing: questions (the common body Italian binds, with the Finnish language) */ \
  X(shared, isitAlt, ::fifi::phrasing::isitAlt_rule) /* hooks: phrasing: questions (the same body as isitWH) */ \
  X(shared, adjust_lg_specific_accents, ::fifi::phrase_stress::adjust_lg_specific_accents_rule) /* hooks: accents */ \
  X(shared, estimate_lang_nsylls, ::fifi::nucleus_durations::estimate_lang_nsylls_rule) /* hooks: speech: the syllable estimate */ \
  X(shared, symbolic_rules, ::fifi::word_stage::symbolic_rules_rule) /* hooks: word stage */ \
  X(shared, lang_phrase_level_rules, ::fifi::consonant_durations::lang_phrase_level_rules_rule) /* hooks: speech: the phrase-level phones (the h rule) */ \
  X(shared, get_nuc_AV, ::fifi::sources::get_nuc_AV_rule) /* hooks: sources: nucleus voicing */ \
  X(shared, con_vals, ::fifi::sources::con_vals_rule) /* hooks: sources: consonant targets */ \
  X(shared, nucleus_vals, ::fifi::sources::nucleus_vals_rule) /* hooks: sources: nucleus targets */ \
  X(shared, find_nucleus, ::fifi::nucleus_durations::find_nucleus_rule) /* hooks: speech: durations */ \
  X(shared, assign_cons_durs, ::fifi::consonant_durations::assign_cons_durs_rule) /* hooks: speech: durations */ \
  X(shared, assign_nuc_durs, ::fifi::nucleus_durations::assign_nuc_durs_rule) /* hooks: speech: durations */ \
  X(shared, get_trans_dur, ::fifi::transitions::get_trans_dur_rule) /* hooks: speech: transitions */ \
  X(shared, which_get_non_vowels, ::fifi::nucleus_durations::which_get_non_vowels_rule) /* hooks: speech: durations */ \
  X(shared, prenucl_f0, ::fifi::intonation::prenucl_f0_rule) /* hooks: speech: tones */ \
  X(shared, high_tone, ::fifi::intonation::high_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_tone, ::fifi::intonation::low_tone_rule) /* hooks: speech: tones */ \
  X(shared, low_high_star_tone, ::fifi::intonation::low_high_star_tone_rule) /* hooks: speech: tones (the prenuclear high tone) */ \
  X(shared, low_star_high_tone, ::fifi::intonation::low_star_high_tone_rule) /* hooks: speech: tones (the prenuclear low tone) */ \
  X(shared, high_low_star_tone, ::fifi::intonation::high_low_star_tone_rule) /* hooks: speech: tones (the prenuclear low tone) */ \
  X(shared, high_star_low_tone, ::fifi::intonation::high_star_low_tone_rule) /* hooks: speech: tones (the prenuclear high tone) */ \
  X(shared, postnucl_f0, ::fifi::intonation::postnucl_f0_rule) /* hooks: speech: tones */ \
  X(shared, phr_initial_F0, ::fifi::intonation::phr_initial_F0_rule) /* hooks: speech: tones */ \
  X(shared, position_t_ptrs, ::fifi::intonation::position_t_ptrs_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_tone, ::fifi::intonation::nucl_high_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_tone, ::fifi::intonation::nucl_low_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_low_high_star_tone, ::fifi::intonation::nucl_low_high_star_tone_rule) /* hooks: speech: tones */ \
  X(shared, nucl_high_low_star_tone, ::fifi::intonation::nucl_high_low_star_tone_rule) /* hooks: speech: tones (the nuclear low tone) */ \
  X(shared, nucl_high_star_low_tone, ::fifi::intonation::nucl_high_star_low_tone_rule) /* hooks: speech: tones (the nuclear high tone) */ \
  X(shared, nucl_low_star_high_tone, ::fifi::intonation::nucl_low_star_high_tone_rule) /* hooks: speech: tones (the nuclear low tone) */ \
  X(shared, phrase_tone, ::fifi::intonation::phrase_tone_rule) /* hooks: speech: tones */ \
  X(empty, boundary_tone, -) /* hooks: speech: tones (the Finnish phrase tone places the boundary tone) */ \
  X(shared, get_number_info, ::lang_common::text::get_number_info_rule) /* hooks: numbers (as the Portuguese program binds it) */ \
  X(shared, insert_lang_large_number, ::fifi::numbers::insert_lang_large_number_rule) /* hooks: numbers */ \
  X(shared, reset_enum_ptr, ::lang_common::text::reset_enum_ptr_rule) /* hooks: amounts (bound from US English: the number ends where it was read) */ \
  X(shared, word_level_rules, ::lang_common::words::word_level_rules_rule) /* hooks: word stage (the word loop, bound from German) */ \
  X(shared, post_comma_phrase, ::fifi::phrasing::post_comma_phrase_rule) /* hooks: phrasing: commas (the common folder's body, with the Finnish rules) */ \
  X(shared, first_postnucl_accent, ::fifi::intonation::first_postnucl_accent_rule) /* hooks: speech: tones */ \
  X(shared, phrase_level_printouts, ::lang_common::words::phrase_level_printouts_rule) /* hooks: phrasing: the category pass's trace (bound from US English, as French binds it) */ \
  X(shared, print_normalized_inp, ::lang_common::words::print_normalized_inp_rule) /* hooks: phrasing: the trace's text of the phrase (bound from US English) */ \
  X(shared, print_interword_chars, ::lang_common::words::print_interword_chars_rule) /* hooks: phrasing: the trace's characters between words (bound from US English) */ \
  X(shared, init_lang_vars, ::fifi::frame::init_lang_vars_rule) /* hooks: start-up */ \
  X(shared, reset_lang_sent_vars, ::fifi::frame::reset_lang_sent_vars_rule) /* hooks: start-up */ \
  X(shared, set_lang_global_constants, ::fifi::frame::set_lang_global_constants_rule) /* hooks: start-up */ \
  /* frame: entry points, registration, start-up, control and resets */ \
  X(shared, RvmProc_start, ::lang_common::frame::RvmProc_start_rule) /* frame: entry points */ \
  X(shared, RvmProc_end, ::lang_common::frame::RvmProc_end_rule) /* frame: entry points */ \
  X(shared, RvmProc_flush, ::lang_common::frame::RvmProc_flush_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_sentences, ::lang_common::frame::RvmProc_process_sentences_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_remaining, ::lang_common::frame::RvmProc_process_remaining_rule) /* frame: entry points */ \
  X(empty, RvmProc_main, -, nostub) /* frame: entry points */ \
  X(shared, RvmProc_registerLanguages, ::lang_common::frame::RvmProc_registerLanguages_finnish_rule, nostub) /* frame: registration */ \
  X(shared, init_platform, ::lang_common::frame::init_platform_rule) /* frame: rule I/O */ \
  X(shared, close_platform, ::lang_common::frame::close_platform_rule) /* frame: rule I/O */ \
  X(shared, setup_lang_reg, ::lang_common::frame::setup_lang_reg_finnish_rule) /* frame: registration (bound from German) */ \
  X(shared, register_SAPI_voices, ::lang_common::acoustic::register_SAPI_voices_rule) /* frame: registration (bound from US English) */ \
  X(shared, register_voices, ::lang_common::acoustic::register_voices_rule) /* frame: registration (bound from German) */ \
  X(shared, register_fin_phones, ::lang_common::acoustic::register_eng_phones_rule) /* frame: registration (the configuration text's phoneme rows, as US English registers them) */ \
  X(shared, set_voice_param_constants, ::engb61::set_voice_param_constants_rule) /* frame: start-up (bound from UK English) */ \
  X(shared, set_global_constants, ::dede61::frame::set_global_constants_rule) /* frame: start-up (bound from German) */ \
  X(shared, set_fin_global_constants, ::fifi::frame::set_fin_global_constants_rule) /* frame: start-up */ \
  X(shared, init_vars, ::lang_common::frame::init_vars_rule) /* frame: start-up (bound from German) */ \
  X(shared, init_fin_vars, ::fifi::frame::init_fin_vars_rule) /* frame: start-up */ \
  X(shared, init_rvm, ::lang_common::frame::init_rvm_rule) /* frame: control (bound from US English) */ \
  X(shared, read_end, ::lang_common::frame::read_end_rule) /* frame: control (bound from US English) */ \
  X(shared, delete_2_more, ::lang_common::frame::delete_2_more_rule) /* frame: control (bound from US English) */ \
  X(shared, reset_fin_sent_vars, ::fifi::frame::reset_fin_sent_vars_rule) /* frame: resets */ \
  X(shared, reset_token_vars, ::lang_common::text::finnish_form::reset_token_vars_rule) /* frame: resets (the German token state under the Finnish names) */ \
  X(shared, init_fin_textnorm_vars, ::fifi::frame::init_fin_textnorm_vars_rule) /* frame: resets */ \
  X(shared, init_case_and_grade, ::fifi::frame::init_case_and_grade_rule) /* frame: resets */ \
  X(shared, init_word, ::lang_common::text::finnish_form::init_word_rule) /* frame: words (the German template without the reprocessing mark) */ \
  X(kernel, doAF, &::kavro_fifi_doAF) /* acoustic: track writers (the runtime's Finnish frication wrapper) */ \
  X(empty, reset_word_vals, -) /* frame: words (the Finnish template carries nothing that word building resets) */ \
  X(shared, pause_anno, ::lang_common::annotations::clock_form::pause_anno_rule) /* text: annotations (the common folder's, cut to the sentence's clock) */ \
  X(shared, apply_pitch_fluct_val, ::lang_common::acoustic::apply_pitch_fluct_val_rule) /* text: annotations: voices (as the Portuguese program binds it) */ \
  X(shared, skip_punct_and_delimiters, ::itit61::tokens::plain_form::skip_punct_and_delimiters_rule) /* text: delimiters (as the Portuguese program binds it) */ \
  X(shared, process_annotation, ::lang_common::annotations::process_annotation_rule) /* annotations: the dispatch (as the Portuguese program binds it) */ \
  X(shared, legal_end_of_anno, ::lang_common::annotations::legal_end_of_anno_rule) /* annotations: the dispatch (as the Portuguese program binds it) */ \
  X(shared, is_afterslash_char, ::lang_common::text::is_afterslash_char_rule) /* annotations: the dispatch (as the Portuguese program binds it) */ \
  X(shared, handle_invalid_anno, ::lang_common::annotations::handle_invalid_anno_rule) /* annotations: the dispatch (as the Portuguese program binds it) */ \
  X(shared, SPR_anno, ::lang_common::annotations::SPR_anno_rule) /* annotations: the dispatch (as the Portuguese program binds it) */ \
  X(shared, emphasis_anno, ::frfr61::annotations::emphasis_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, phr_final_anno, ::lang_common::annotations::phr_final_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, phr_prediction_anno, ::lang_common::annotations::phr_prediction_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, textnorm_anno, ::lang_common::annotations::textnorm_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, spellout_mode_anno, ::lang_common::annotations::german_form::spellout_mode_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, year_mode_anno, ::lang_common::annotations::year_mode_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, environment_anno, ::lang_common::annotations::environment_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, spr_output_anno, ::lang_common::annotations::spr_output_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, word_accent_anno, ::lang_common::annotations::word_accent_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, dict_anno, ::lang_common::annotations::dict_anno_rule) /* annotations (as the Portuguese program binds it) */ \
  X(shared, string_to_number, ::lang_common::annotations::string_to_number_rule) /* annotations: numbers (as the Portuguese program binds it) */ \
  X(shared, token_to_digit, ::lang_common::annotations::token_to_digit_rule) /* annotations: numbers (as the Portuguese program binds it) */ \
  X(shared, voice_anno, ::lang_common::acoustic::voice_anno_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, prestored_voice_anno, ::lang_common::acoustic::prestored_voice_anno_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, vocal_tract_anno, ::lang_common::acoustic::vocal_tract_anno_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, voice_feature_anno, ::lang_common::acoustic::voice_feature_anno_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, wpm_anno, ::lang_common::acoustic::wpm_anno_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, assign_prestored_voice_vals, ::lang_common::acoustic::assign_prestored_voice_vals_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, get_formant_voice_vals, ::lang_common::acoustic::get_formant_voice_vals_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_vocal_tract_val, ::lang_common::acoustic::apply_vocal_tract_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_head_size_val, ::lang_common::acoustic::apply_head_size_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_pitch_baseline_val, ::lang_common::acoustic::apply_pitch_baseline_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_roughness_val, ::lang_common::acoustic::apply_roughness_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_breathiness_val, ::lang_common::acoustic::apply_breathiness_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_volume_val, ::lang_common::acoustic::apply_volume_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, apply_speed_val, ::lang_common::acoustic::apply_speed_val_rule) /* annotations: voices (as the Portuguese program binds it) */ \
  X(shared, insert_voice_change_pause, ::lang_common::acoustic::insert_voice_change_pause_rule) /* annotations (bound from US English) */ \
  X(shared, handle_SPR, ::fifi::text::handle_SPR_rule) /* phonetic input (the common block walk, its marks ending syllables) */ \
  X(shared, find_pair_of_single_quotes, ::lang_common::annotations::find_pair_of_single_quotes_rule) /* phonetic input (as the Portuguese program binds it) */ \
  X(shared, mark_spr_syll_vals, ::lang_common::annotations::mark_spr_syll_vals_rule) /* phonetic input (as the Portuguese program binds it) */ \
  X(shared, delete_invalid_SPR, ::lang_common::annotations::delete_invalid_SPR_rule) /* phonetic input (as the Portuguese program binds it) */ \
  X(shared, printouts, ::lang_common::text::printouts_rule) /* printout (as the Portuguese program binds it) */ \
  X(shared, print_spr, ::eses61::printouts::finnish_form::print_spr_rule) /* printout (bound from Castilian, in its Finnish form) */ \
  X(shared, print_between_word_chars, ::lang_common::text::print_between_word_chars_rule) /* printout (as the Portuguese program binds it) */ \
  X(shared, print_after_word_chars, ::enus61::print_after_word_chars_rule) /* printout (as the Portuguese program binds it) */ \
  X(shared, single_chars_to_punct, ::lang_common::text::single_chars_to_punct_rule) /* annotations: what the dispatch calls (as the Portuguese program binds it) */ \
  X(shared, gettok, ::lang_common::text::italian_form::gettok_rule) /* tokens: the tokenizer (the common folder's in its Italian form: after a backslash only a backslash or the end mark is plain, and the character is marked) */ \
  X(shared, skip_delimiters, ::itit61::tokens::plain_form::skip_delimiters_rule) /* tokens (as the Portuguese program binds it) */ \
  X(shared, same_inp, ::lang_common::stress::same_inp_rule) /* tokens (as the Portuguese program binds it) */ \
  X(shared, tok_lookup, ::lang_common::text::thousand_form::tok_lookup_rule) /* tokens: token dictionary */ \
  X(shared, thousand_k, ::lang_common::text::thousand_k_rule) /* tokens: a thousand's k */ \
  X(shared, is_pathname, ::fifi::text::is_pathname_rule) /* tokens: paths, a rate's slashes after an amount kept for the slash */ \
  X(shared, plain_is_pathname, ::lang_common::text::is_pathname_rule) /* tokens: paths (as the Portuguese program binds it) */ \
  X(shared, slash, ::fifi::text::slash_rule) /* tokens: symbols */ \
  X(shared, misc_chars, ::fifi::text::misc_chars_rule) /* tokens: symbols */ \
  X(shared, process_input, ::lang_common::text::process_input_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, get_tok, ::lang_common::text::get_tok_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, get_indices, ::lang_common::text::get_indices_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, text_index, ::lang_common::text::text_index_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, insert_char_count, ::lang_common::text::insert_char_count_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, no_readin, ::lang_common::text::no_readin_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, potential_sent_end, ::lang_common::text::potential_sent_end_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, get_input, ::lang_common::text::get_input_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(kernel, count_input, &::rvm::native::count_input) /* sentence loop (as the Portuguese program binds it) */ \
  X(kernel, count_normalized_inp, &::rvm::native::count_normalized_inp) /* sentence loop (as the Portuguese program binds it) */ \
  X(kernel, count_unnormalized_inp, &::rvm::native::count_unnormalized_inp) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, forced_synthesis, ::lang_common::text::forced_synthesis_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, reset_sent_vars, ::lang_common::text::portuguese_form::reset_sent_vars_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, increment_output_file_number, ::lang_common::text::increment_output_file_number_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, no_words_in_rvm, ::lang_common::text::no_words_in_rvm_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, clear_rvm, ::lang_common::text::clear_rvm_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, normalize_text, ::lang_common::text::counted_form::normalize_text_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, merge_adjacent_spaces, ::lang_common::text::merge_adjacent_spaces_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(kernel, space, &::rvm::native::space) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, ellipsis, ::lang_common::text::ellipsis_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, three_letter_extension, ::lang_common::text::three_letter_extension_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, interpret_single_char_modes, ::lang_common::text::interpret_single_char_modes_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, single_chars_token, ::lang_common::text::single_chars_token_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, punctuation, ::lang_common::text::punctuation_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, read_punct_by_name, ::lang_common::text::plain_form::read_punct_by_name_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, in_quotes, ::lang_common::text::in_quotes_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, build_phrase_final_structure, ::lang_common::text::build_phrase_final_structure_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, parenthesis, ::lang_common::text::plain_form::parenthesis_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, in_brackets, ::lang_common::text::in_brackets_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, email_address, ::lang_common::text::email_address_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, URL, ::lang_common::text::URL_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, process_hostname, ::lang_common::text::process_hostname_finnish_rule) /* sentence loop: normalization (the common folder's in its Finnish form) */ \
  X(shared, process_pathname, ::lang_common::text::process_pathname_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, longdash, ::eses61::text::portuguese_form::longdash_rule) /* sentence loop: normalization: dashes (as the Portuguese program binds it) */ \
  X(shared, quote_mark, ::lang_common::text::part_inch_form::quote_mark_rule) /* sentence loop: normalization: the inch after a fraction's sign (bound from US English) */ \
  X(shared, span_inverted_punct, ::lang_common::text::span_inverted_punct_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, bracket, ::lang_common::text::bracket_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, single_chars, ::lang_common::text::single_chars_rule) /* sentence loop: characters by name (as the Portuguese program binds it) */ \
  X(shared, convert_to_lowercase, ::lang_common::text::case_table_lowercase_rule) /* sentence loop: letters (as the Portuguese program binds it) */ \
  X(shared, init_ptr_End_reproc_string, ::lang_common::text::init_ptr_End_reproc_string_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, tok_dict_entry, ::lang_common::text::tok_dict_entry_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, end_of_sentence, ::fifi::text::end_of_sentence_rule) /* sentence loop: normalization */ \
  X(shared, separate_tokens, ::lang_common::text::separate_tokens_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, mark_non_letter, ::lang_common::text::mark_non_letter_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, mark_word_str_annot, ::lang_common::text::mark_word_str_annot_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, reset_endptr, ::lang_common::text::reset_endptr_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, divide_char_count_token, ::lang_common::text::divide_char_count_token_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, build_words, ::lang_common::text::build_words_rule) /* sentence loop: words (as the Portuguese program binds it) */ \
  X(shared, insert_word, ::lang_common::text::insert_word_rule) /* sentence loop: words (as the Portuguese program binds it) */ \
  X(shared, project_word_boundary_sync, ::lang_common::text::project_word_boundary_sync_rule) /* sentence loop: words (as the Portuguese program binds it) */ \
  X(shared, create_final_sync, ::lang_common::text::create_final_sync_rule) /* sentence loop: words (as the Portuguese program binds it) */ \
  X(shared, create_sentence, ::lang_common::frame::create_sentence_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, handle_end_of_rvm, ::lang_common::frame::handle_end_of_rvm_rule) /* sentence loop (as the Portuguese program binds it) */ \
  X(shared, build_phrases, ::lang_common::phrasing::build_phrases_rule) /* sentence loop: phrases (as the Portuguese program binds it) */ \
  X(shared, delimit_sentence, ::lang_common::phrasing::delimit_sentence_rule) /* sentence loop: phrases (as the Portuguese program binds it) */ \
  X(shared, delimit_major_phrase, ::lang_common::phrasing::delimit_major_phrase_rule) /* sentence loop: phrases (as the Portuguese program binds it) */ \
  X(shared, apply_rules, ::lang_common::text::apply_rules_rule) /* sentence loop: the stage driver (as the Portuguese program binds it) */ \
  X(shared, run_text_module, ::lang_common::text::run_text_module_rule) /* sentence loop: the stage driver (as the Portuguese program binds it) */ \
  X(shared, init_tm_vars, ::lang_common::text::init_tm_vars_rule) /* sentence loop: the stage driver (as the Portuguese program binds it) */ \
  X(shared, init_symbolic_vars, ::lang_common::text::init_symbolic_vars_rule) /* sentence loop: the stage driver (as the Portuguese program binds it) */ \
  X(shared, beg_of_word, ::lang_common::text::beg_of_word_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, spell_out_sequence, ::lang_common::text::spell_out_sequence_rule) /* sentence loop: spelling (as the Portuguese program binds it) */ \
  X(shared, spell_out_alphanum, ::lang_common::text::spell_out_alphanum_rule) /* sentence loop: spelling (as the Portuguese program binds it) */ \
  X(kernel, single_chars_count_inp, &::rvm::native::single_chars_count_inp) /* sentence loop: characters by name (as the Portuguese program binds it) */ \
  X(shared, single_chars_forced_syn, ::lang_common::text::single_chars_forced_syn_rule) /* sentence loop: characters by name (as the Portuguese program binds it) */ \
  X(shared, reset_phrase_vars, (::lang_common::phrasing::reset_phrase_vars_rule)) /* sentence loop: phrasing (as the Portuguese program binds it) */ \
  X(shared, apply_comma_phr_rules, (::lang_common::phrasing::apply_comma_phr_rules_rule)) /* sentence loop: phrasing (as the Portuguese program binds it) */ \
  X(shared, insert_major_phrase, (::lang_common::phrasing::insert_major_phrase_rule)) /* sentence loop: phrasing (as the Portuguese program binds it) */ \
  X(kernel, token_to_number, &::lang_common::annotations::token_to_number) /* text: annotations: a digit token's value (as the Portuguese program binds it) */ \
  X(shared, slash_before_measure, ::lang_common::text::slash_before_measure_rule) /* tokens: symbols (as the Portuguese program binds it) */ \
  X(shared, apostrophe, ::lang_common::text::apostrophe_rule) /* sentence loop: normalization (as the Portuguese program binds it) */ \
  X(shared, set_specific_word_stress, ::lang_common::text::set_specific_word_stress_keeping_annotation_rule) /* sentence loop: words (as the Portuguese program binds it) */ \
  X(shared, adjust_words_in_phrase, ::dede61::stress::adjust_words_in_phrase_rule) /* accents: the phrase-level stress of the phrase builder (as the Portuguese program binds it) */ \
  X(shared, phrase_level_rules, ::dede61::speech::phrase_level_rules_rule) /* speech: the phrase-level step of the text module (bound from German: phonetic input split, the h marked, the stress copied) */ \
  X(shared, run_speech_module, ::lang_common::speech::run_speech_module_rule) /* speech: the speech stage the stage driver runs (bound from US English) */ \
  X(shared, handle_pause, ::lang_common::speech::handle_pause_rule) /* acoustic pass: a pause's silence (bound from US English) */ \
  X(shared, convert_digits, ::lang_common::text::convert_digits_rule) /* numbers: cardinals (as the Portuguese program binds it) */ \
  X(shared, count_digits, ::lang_common::text::count_digits_lone_zero_rule) /* numbers: cardinals (bound from German, a lone zero a whole part) */ \
  X(shared, join_blank_groups, ::lang_common::text::join_blank_groups_rule) /* numbers: thousands set apart by a blank */ \
  X(shared, convert_numbers, ::enus61::convert_numbers_grouped_lone_digit_rule) /* numbers: cardinals (bound from US English, with the lone digit's reader) */ \
  X(shared, convert_large_numbers, ::enus61::convert_large_numbers_grouped_lone_digit_rule) /* numbers: large (bound from US English, with the lone digit's reader) */ \
  X(shared, spell_out_large_num, ::fifi::numbers::spell_out_large_num_rule) /* numbers: 13 digits or more (the Finnish reading: the last digit a word) */ \
  X(shared, convert_digits_to_words, ::fifi::numbers::convert_digits_to_words_rule) /* numbers: the digit token's entry (the Finnish entry) */ \
  X(shared, hyphen_between_nums, ::fifi::text::hyphen_between_nums_rule) /* amounts: the hyphen between two numbers (Finnish: the text stage's) */ \
  X(shared, delete_inp_from_left, ::lang_common::text::delete_inp_from_left_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, convert_1_or_2_digits, (::lang_common::text::convert_1_or_2_digits_rule)) /* amounts (bound from US English, as Portuguese binds it) */ \
  X(shared, end_of_word, ::lang_common::text::french_form::end_of_word_rule) /* amounts: also the text stage's (bound from French: a word ends before the closing guillemet) */ \
  X(shared, find_previous_word, ::lang_common::text::find_previous_word_rule) /* amounts: also the text stage's (as the Portuguese program binds it) */ \
  X(shared, find_next_word, ::lang_common::text::find_next_word_rule) /* amounts: also the text stage's (bound from US English) */ \
  X(shared, set_letter_name_wordcats, ::enus61::set_letter_name_wordcats_without_subcat_rule) /* letters (bound from US English) */ \
  X(shared, process_final_parenthetical, ::itit61::tokens::process_final_parenthetical_rule) /* letters: it fails at once (bound from Italian) */ \
  X(shared, insert_space, ::lang_common::text::insert_space_rule) /* letters: what the character names call (bound from US English) */ \
  X(shared, delete_inp_from_right, ::lang_common::text::delete_inp_from_right_rule) /* letters: what the case endings call (bound from US English) */ \
  X(shared, ambig_abbr, ::lang_common::text::ambig_abbr_rule) /* letters: abbreviations (bound from US English) */ \
  X(kernel, mark_uppercase, &::rvm::native::mark_uppercase) /* letters: abbreviations (bound from UK English) */ \
  X(shared, abbreviation, ::fifi::letters::abbreviation_rule) /* letters: abbreviations */ \
  X(shared, user_abbr_dict, ::lang_common::text::user_abbr_dict_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, user_dict_error, ::lang_common::text::user_dict_error_rule) /* letters: abbreviations (bound from US English) */ \
  X(shared, process_trailing_period, ::dede61::text::process_trailing_period_rule) /* letters: abbreviations (bound from German) */ \
  X(kernel, count_chars, &::rvm::native::count_chars) /* letters: abbreviations (bound from UK English) */ \
  X(shared, acronym, ::frfr61::letters::acronym_rule) /* letters: acronyms (bound from French) */ \
  X(shared, isLegalWord, ::lang_common::text::isLegalWord_rule) /* letters: what the user's abbreviations call (bound from US English) */ \
  X(shared, letter_sequence, ::dede61::tokens::letter_sequence_with_case_ending_rule) /* letters: letter tokens (bound from German, with the written case ending) */ \
  X(shared, single_letter, ::eses61::numbers::single_letter_read_as_letter_rule) /* letters: a lone letter, which the letter tokens' reader calls (bound from Castilian) */ \
  X(shared, process_final_apostrophe, ::lang_common::text::plain_final_apostrophe_rule) /* text: what the letter tokens' reader calls (as the Portuguese program binds it) */ \
  X(shared, generate_diaphones, ::fifi::letter_rules::generate_diaphones_rule) /* letter rules: the walk */ \
  X(shared, a_rules, ::fifi::letter_rules::a_rules_rule) /* letter rules */ \
  X(shared, e_rules, ::fifi::letter_rules::e_rules_rule) /* letter rules */ \
  X(shared, i_rules, ::fifi::letter_rules::i_rules_rule) /* letter rules */ \
  X(shared, u_rules, ::fifi::letter_rules::u_rules_rule) /* letter rules */ \
  X(shared, c_rules, ::fifi::letter_rules::c_rules_rule) /* letter rules */ \
  X(shared, h_rules, ::fifi::letter_rules::h_rules_rule) /* letter rules */ \
  X(shared, n_rules, ::fifi::letter_rules::n_rules_rule) /* letter rules */ \
  X(shared, p_rules, ::fifi::letter_rules::p_rules_rule) /* letter rules */ \
  X(shared, q_rules, ::fifi::letter_rules::q_rules_rule) /* letter rules */ \
  X(shared, r_rules, ::fifi::letter_rules::r_rules_rule) /* letter rules */ \
  X(shared, s_rules, ::fifi::letter_rules::s_rules_rule) /* letter rules */ \
  X(shared, t_rules, ::fifi::letter_rules::t_rules_rule) /* letter rules */ \
  X(shared, y_rules, ::fifi::letter_rules::y_rules_rule) /* letter rules */ \
  X(shared, z_rules, ::fifi::letter_rules::z_rules_rule) /* letter rules */ \
  X(shared, delete_phone_from_left, (::lang_common::speech::delete_phone_from_left_rule)) /* letter rules: the walk (as the Portuguese program binds it) */ \
  X(shared, is_spr, ::lang_common::words::is_spr_rule) /* word stage: the word loop (as the Portuguese program binds it) */ \
  X(shared, roots_dict_lookup, ::fifi::word_stage::roots_dict_lookup_rule) /* word stage: the root dictionary */ \
  X(shared, internal_dict_lookup, ::fifi::word_stage::internal_dict_lookup_rule) /* word stage: the dictionaries for a spelled user entry */ \
  X(shared, adjust_phones, ::fifi::letter_rules::adjust_phones_rule) /* word stage: phone adjustments */ \
  X(shared, user_rootdict, ::lang_common::words::finnish_form::user_rootdict_rule) /* word stage: the user's roots (the German body, with the suffixes after a Finnish root) */ \
  X(shared, insert_userdict_root, ::lang_common::words::german_form::insert_userdict_root_rule) /* word stage: a spelled user root (as the Portuguese program binds it) */ \
  X(shared, create_syllables, ::fifi::letter_rules::create_syllables_rule) /* stress: syllables */ \
  X(shared, assign_syll_onset, ::fifi::letter_rules::assign_syll_onset_rule) /* stress: syllables */ \
  X(shared, assign_stress, ::fifi::letter_rules::assign_stress_rule) /* stress: word stress */ \
  X(shared, assign_user_stress, ::dede61::syllables::assign_user_stress_rule) /* stress: word stress (bound from German) */ \
  X(shared, mark_word_stress, (::lang_common::stress::german_form::mark_word_stress_rule)) /* stress: word stress marks (as the Portuguese program binds it) */ \
  X(shared, insert_zero_sylls, (::lang_common::frame::insert_zero_sylls_rule)) /* stress: word stress (as the Portuguese program binds it) */ \
  X(shared, print_word_stress, ::dede61::printouts::print_word_stress_rule) /* stress: word stress marks (bound from German, as the Portuguese program binds it) */ \
  X(shared, mark_word_categories, (::lang_common::words::finnish_form::mark_word_categories_rule)) /* categories: the pass (the shared driver in its Finnish form: clitics off before the dictionary) */ \
  X(shared, is_proper_name, (::lang_common::words::is_proper_name_rule)) /* categories: proper names (as the Portuguese program binds it) */ \
  X(shared, is_nounadj, ::fifi::letters::is_nounadj_rule) /* letters: case endings (the word that gives no case) */ \
  X(shared, adjust_accents, (::lang_common::phrasing::adjust_accents_rule)) /* accents (as the Portuguese program binds it) */ \
  X(shared, demote_word, (::lang_common::stress::demote_word_rule)) /* accents (as the Portuguese program binds it) */ \
  X(shared, mark_nuclear_accent, (::lang_common::stress::mark_nuclear_accent_rule)) /* accents: the nuclear accent (as the Portuguese program binds it) */ \
  X(shared, coord_conj, ::fifi::phrasing::coord_conj_rule) /* phrasing: breaks */ \
  X(shared, said_phrase, ::fifi::phrasing::said_phrase_rule) /* phrasing: commas (the common folder's body, with the Finnish rules) */ \
  X(shared, comma_at_end_quote, ::fifi::phrasing::comma_at_end_quote_rule) /* phrasing: quotations */ \
  X(shared, precedes_end_quote, ::fifi::phrasing::precedes_end_quote_rule) /* phrasing: quotations (the common folder's body, with the Finnish marks) */ \
  X(shared, adjust_word_stress, ::fifi::phrase_stress::adjust_word_stress_rule) /* accents: phrase stress (the common folder's steps) */ \
  X(shared, destress_verbs, ::fifi::phrase_stress::destress_verbs_rule) /* phrase stress: the word chain */ \
  X(shared, destress_nps, ::fifi::phrase_stress::destress_nps_rule) /* accents: phrase stress: noun phrases */ \
  X(shared, find_acoustic_nuc, ::lang_common::speech::find_acoustic_nuc_rule) /* durations: the acoustic nucleus (bound from US English) */ \
  X(shared, insert_pause_durs, (::lang_common::speech::insert_pause_durs_rule)) /* phonology: pauses (bound from US English) */ \
  X(shared, set_f0_range_ptrs, ::fifi::intonation::set_f0_range_ptrs_rule) /* speech: tones: anchors and ranges */ \
  X(shared, adjust_AH_AF_for_TLv_w, ::fifi::sources::adjust_AH_AF_for_TLv_w_rule) /* sources: breathiness */ \
  X(shared, modify_breathiness_for_femV, ::fifi::sources::modify_breathiness_for_femV_rule) /* sources: breathiness */ \
  X(shared, do_son_amps, ::lang_common::acoustic::do_son_amps_rule) /* acoustic: sources: the sonorants' sources (bound from UK English: the nucleus's voicing from its acoustic onset, the segment's or the voice's tilt and aspiration, no frication, the creaky onset or the voice's source) */ \
  X(shared, do_fric_amps, ::lang_common::acoustic::do_fric_amps_rule) /* acoustic: a segment's frication amplitudes (bound from UK English) */ \
  X(shared, do_FTZ_FTP, ::lang_common::acoustic::do_FTZ_FTP_rule) /* sources: nasal pole and zero (bound from UK English) */ \
  X(shared, init_gcat_vars, (::lang_common::words::german_form::init_gcat_vars_rule)) /* categories: the pass (as the Portuguese program binds it) */ \
  X(shared, init_word_ptrs, ::eses61::categories::init_word_ptrs_rule) /* categories: the pass (as the Portuguese program binds it) */ \
  X(shared, followed_by_hyphen, ::enus61::followed_by_hyphen_rule) /* categories: the category dictionary (as the Portuguese program binds it) */ \
  X(empty, reset_gcat_vars, -) /* categories: the pass's end: nothing to reset */ \
  X(shared, set_window_size, (::lang_common::phrasing::set_window_size_rule)) /* phrasing: questions (as the Portuguese program binds it) */ \
  X(shared, question_phrase, (::lang_common::phrasing::question_phrase_rule)) /* phrasing: questions (as the Portuguese program binds it) */ \
  X(shared, assign_wh_quest_features, (::lang_common::phrasing::assign_wh_quest_features_rule)) /* phrasing: questions (as the Portuguese program binds it) */ \
  X(shared, assign_alt_quest_features, (::lang_common::phrasing::assign_alt_quest_features_rule)) /* phrasing: questions (as the Portuguese program binds it) */ \
  X(shared, assign_default_quest_features, (::lang_common::phrasing::finnish_form::assign_default_quest_features_rule)) /* phrasing: questions (the common body's Finnish form: the type alone) */ \
  X(shared, insert_phrase, (::lang_common::phrasing::insert_phrase_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, insert_phrase_pause, (::lang_common::phrasing::insert_phrase_pause_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, set_phrase_defaults, (::lang_common::phrasing::set_phrase_defaults_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, assign_currPhr_vals, (::lang_common::phrasing::finnish_form::assign_currPhr_vals_rule)) /* phrasing: phrase values (the common body's Finnish form: a reporting clause without a nucleus) */ \
  X(shared, assign_major_phr_features, (::lang_common::phrasing::assign_major_phr_features_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, period_phrase, (::lang_common::phrasing::period_phrase_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, comma_phrase, (::lang_common::phrasing::comma_phrase_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, semicolon_phrase, (::lang_common::phrasing::semicolon_phrase_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, exclam_phrase, (::lang_common::phrasing::exclam_phrase_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, assign_sent_final_features, (::lang_common::phrasing::assign_sent_final_features_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, assign_phr_final_anno_features, (::lang_common::phrasing::assign_phr_final_anno_features_rule)) /* phrasing: phrase values (as the Portuguese program binds it) */ \
  X(shared, insert_comma_phrase, (::lang_common::phrasing::insert_comma_phrase_rule)) /* phrasing: commas (as the Portuguese program binds it) */ \
  X(shared, set_said_phr_vals, (::lang_common::phrasing::set_said_phr_vals_rule)) /* phrasing: commas (as the Portuguese program binds it) */ \
  X(shared, adjust_prev_phr_pause, (::lang_common::phrasing::adjust_prev_phr_pause_rule)) /* phrasing: commas (as the Portuguese program binds it) */ \
  X(shared, handle_non_phrasal_commas, (::lang_common::phrasing::handle_non_phrasal_commas_rule)) /* phrasing: commas (as the Portuguese program binds it) */ \
  X(shared, find_unpuncted_phrases, (::lang_common::phrasing::find_unpuncted_phrases_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, mark_potential_phrase_breaks, (::lang_common::phrasing::mark_potential_phrase_breaks_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, num_words_in_range, (::lang_common::phrasing::num_words_in_range_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, inside_orig_inp_token, (::lang_common::phrasing::inside_orig_inp_token_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, insert_unpuncted_phrases, (::lang_common::phrasing::finnish_form::insert_unpuncted_phrases_rule)) /* phrasing: breaks (the common body's Finnish form: the stretch's start made a boundary) */ \
  X(shared, insert_unpuncted_phrase, (::lang_common::phrasing::insert_unpuncted_phrase_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, assign_unpuncted_phr_vals, (::lang_common::phrasing::assign_unpuncted_phr_vals_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(kernel, set_min_token_vals, &::rvm::native::set_min_token_vals) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, absval, (::lang_common::phrasing::absval_rule)) /* phrasing: breaks (as the Portuguese program binds it) */ \
  X(shared, get_nuclear_accent, (::lang_common::stress::get_nuclear_accent_rule)) /* accents: the nuclear accent (bound from Castilian: the phrase's last word unless marked) */ \
  X(shared, init_word_vars, ::lang_common::speech::finnish_form::init_word_vars_rule) /* speech: word set-up (the common folder's French form, under the Finnish names) */ \
  X(shared, copy_stress_to_phones, ::lang_common::speech::copy_stress_to_phones_rule) /* speech: the phrase-level step (bound from US English) */ \
  X(shared, init_phrase_vars, ::lang_common::speech::init_phrase_vars_rule) /* speech: phrase set-up (bound from US English) */ \
  X(shared, init_phr_feature_vars, ::lang_common::speech::init_phr_feature_vars_rule) /* speech: the phrase's features (bound from US English: wh? and alt? are statements, a low phrase tone before a high boundary at break 1 a continuation) */ \
  X(shared, set_syll_stream_word_ptrs, ::lang_common::speech::set_syll_stream_word_ptrs_rule) /* speech: word set-up (bound from UK English) */ \
  X(shared, find_most_stressed_syll, ::lang_common::speech::find_most_stressed_syll_rule) /* speech: word set-up (bound from UK English) */ \
  X(kernel, count_sylls, &::rvm::native::count_sylls) /* speech: word set-up (bound from UK English) */ \
  X(shared, init_syll_vars, ::lang_common::speech::finnish_form::init_syll_vars_rule) /* speech: syllable set-up (bound from French, under the Finnish names: the phrase's last two syllables marked) */ \
  X(shared, generate_durations, ::lang_common::speech::generate_durations_rule) /* durations: the driver (bound from German) */ \
  X(shared, generate_acoustic_vals, ::enus61::generate_acoustic_vals_rule) /* acoustic pass: the syllable's pass (bound from US English: an h before a word's first phone spoken through word_initial_h) */ \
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
  X(shared, is_target_syll, ::fifi::intonation::is_target_syll_rule) /* speech: intonation: the accent's syllable (the Finnish test: a secondary stress takes the light accent) */ \
  X(shared, nucl_f0, ::lang_common::intonation::nucl_f0_rule) /* speech: intonation: the nucleus (bound from US English) */ \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule) /* speech: intonation: the prenuclear tone (bound from US English) */ \
  X(shared, insert_phrase_final_tones, ::lang_common::intonation::insert_phrase_final_tones_rule) /* speech: intonation: the phrase's end (bound from US English) */ \
  X(shared, insert_preset_phrase_tone, ::lang_common::intonation::insert_preset_phrase_tone_rule) /* speech: intonation: the phrase's end (bound from US English) */ \
  X(shared, insert_f0, ::lang_common::intonation::insert_f0_counted_rule) /* speech: intonation: the F0 targets (bound from UK English, with its count of dropped targets) */ \
  X(shared, valid_f0_posn, ::lang_common::intonation::valid_f0_posn_rule) /* speech: intonation: the F0 targets (bound from US English) */ \
  X(kernel, in_syllable, &::rvm::native::in_syllable) /* speech: tones: the pending target (bound from UK English) */ \
  X(kernel, addStreamArrayPtVal, &::rvm::native::addStreamArrayPtVal) /* speech: intonation: the F0 track  */ \
  X(shared, insert_target_t3, ::eses61::intonation::portuguese_form::insert_target_t3_rule) /* speech: tones: the pending third target (bound from Castilian, under the Portuguese names) */ \
  X(shared, assign_phone_durs, ::lang_common::speech::assign_phone_durs_rule) /* durations: the syllable's phones (bound from US English) */ \
  X(shared, insert_dur, ::lang_common::durations::direct_form::insert_dur_counted_rule) /* durations: the time stream (the common folder's, in the form that counts a duration the stream refuses, the common stretch_focus and apply_speed_anno run straight) */ \
  X(shared, insert_burst_dur, ::lang_common::speech::insert_burst_dur_rule) /* durations: the burst (bound from UK English) */ \
  X(shared, stretch_focus, ::lang_common::speech::stretch_focus_rule) /* durations: the time stream (bound from UK English) */ \
  X(shared, apply_speed_anno, ::lang_common::durations::apply_speed_anno_rule) /* durations: the speaking rate (bound from French) */ \
  X(shared, setdur, ::lang_common::frame::setdur_rule) /* durations: the nucleus (bound from US English) */ \
  X(shared, distribute_nucdur, ::enus61::speech::distribute_nucdur_non_vowels_rule) /* durations: the nucleus laid out (bound from French, with the non-vowels' hook) */ \
  X(shared, apply_min_durs, ::enus61::speech::apply_min_durs_rule) /* durations: the nucleus laid out (bound from US English) */ \
  X(shared, set_syll_offset_vals, ::lang_common::speech::set_syll_offset_vals_rule) /* durations: the syllable's times (bound from US English) */ \
  X(shared, delete_voice_change_pause, ::lang_common::speech::delete_voice_change_pause_rule) /* durations: pauses (bound from US English) */ \
  X(shared, insert_transitions, ::enus61::speech::insert_transitions_rule) /* speech: transitions (bound from UK English, US English's walk: the h a sentence's first phone carries timed before it) */ \
  X(shared, get_h_dur, ::lang_common::speech::finnish_form::get_h_dur_rule) /* speech: transitions: the h before a sentence's first phone, and an h realised in a transition (the body US English binds, with the Finnish cases first) */ \
  X(shared, scale_word_final_trans, ::lang_common::speech::scale_word_final_trans_rule) /* speech: transitions: the word-final transitions at a change of rate (bound from US English) */ \
  X(shared, break_into_phones, ::fifi::letter_rules::break_into_phones_rule) /* phonology: the phrase-level phones */ \
  X(shared, modulate_noise, ::lang_common::acoustic::modulate_noise_rule) /* consonants: the sibilants' noise over time (bound from UK English) */ \
  X(shared, final_voiced_release, ::lang_common::acoustic::final_voiced_release_rule) /* consonants: a voiced stop's release (bound from US English) */ \
  X(shared, modulate_nas_AV, ::lang_common::acoustic::modulate_nas_AV_rule) /* consonants: a nasal's voicing before a pause (bound from UK English) */ \
  X(shared, add_TL_to_trill, ::fifi::loci::add_TL_to_trill_rule) /* consonants: the trill's tilt by its F4, through the tilt rule (the Finnish form; the Portuguese binds ::eses61::sources::add_TL_to_trill_rule) */ \
  X(shared, addStreamArraySsVal, ::lang_common::acoustic::addStreamArraySsVal_rule) /* consonants: the trill tilt's track writer (bound from UK English: counts what a track refuses) */ \
  X(shared, doAV, ::lang_common::acoustic::doAV_counting_rule) /* consonants: the palatal lateral's voicing pieces (the UK English writer, counting what the AV track refuses) */ \
  X(shared, get_pause_trans_dur, (::lang_common::speech::get_pause_trans_dur_rule)) /* speech: transitions (bound from US English) */ \
  X(shared, scale_transdur, ::lang_common::speech::scale_transdur_rule) /* speech: transitions: one span rescaled (bound from US English) */ \
  X(shared, insert_acoustic_vals, ::lang_common::acoustic::direct_form::insert_acoustic_vals_rule) /* acoustic: the segment's tracks (UK English's writing, in its direct form: each formant straight through the doF beside it) */ \
  X(shared, doF, ::lang_common::acoustic::doF_rule) /* acoustic: track writers (bound from UK English) */ \
  X(shared, do_non_son_amps, ::eses61::consonants::do_non_son_amps_rule) /* acoustic: sources: the obstruents' sources and the burst (bound from Castilian) */ \
  X(shared, do_pt_voicing, ::lang_common::speech::do_pt_voicing_rule) /* acoustic: an obstruent's voicing as a point, and none after it when it devoices (bound from Castilian) */ \
  X(shared, modulate_burst, ::lang_common::acoustic::modulate_burst_rule) /* acoustic: a long unaspirated burst's shape (bound from Castilian) */ \
  X(shared, do_release, ::enus61::speech::do_release_rule) /* acoustic: the release after a segment (bound from UK English, US English's body: aspiration and voicing over the stretch after the segment) */ \
  X(shared, adjust_AV_for_fem_voice, ::lang_common::speech::adjust_AV_for_fem_voice_rule) /* sources: nucleus voicing (bound from US English) */ \
  X(kernel, doFNP, &::rvm::native::doFNP<&::lang_common::acoustic::filter_endpoint_fn>) /* sources: track writers (bound as Italian binds them) */ \
  X(kernel, doFNZ, &::rvm::native::doFNZ<&::lang_common::acoustic::filter_endpoint_fn>) /* sources: track writers (bound as Italian binds them) */ \
  X(shared, assign_acoustic_vals, ::lang_common::acoustic::assign_acoustic_vals_rule) /* acoustic pass: the segment's targets (bound from US English) */ \
  X(shared, set_seg_default_acoustic_vals, ::fifi::sources::set_seg_default_acoustic_vals_rule) /* acoustic pass: the segment reset, the shared reset with the Finnish h and release */ \
  X(shared, set_word_default_acoustic_vals, ::lang_common::acoustic::french_form::set_word_default_acoustic_vals_rule) /* acoustic pass: the word's voice defaults (bound from US English, its French form: a locked tilt or aspiration level kept) */ \
  X(shared, init_syll_acoustic_vars, ::enus61::init_syll_acoustic_vars_rule) /* acoustic pass: the syllable's start (bound from US English) */ \
  X(shared, insert_syll_level_vals, ::enus61::insert_syll_level_vals_rule) /* acoustic pass: the syllable's tracks (bound from US English) */ \
  X(shared, set_phone_offset_vals, ::lang_common::acoustic::set_phone_offset_vals_rule) /* acoustic pass: the phone's times (bound from US English) */ \
  X(shared, set_num_formants, ::lang_common::acoustic::set_num_formants_rule) /* acoustic pass: the synthesizer's settings (bound from US English) */ \
  X(shared, set_klattparms, ::lang_common::acoustic::finnish_form::set_klattparms_rule) /* acoustic pass: the synthesizer's settings (bound from US English, in a Finnish form that marks a female tract's head over 30 too) */ \
  X(shared, define_all_params_for_silence, ::lang_common::speech::define_all_params_for_silence_rule) /* acoustic pass: pauses (bound from US English) */ \
  X(shared, set_end_of_pause_trans, ::lang_common::speech::set_end_of_pause_trans_rule) /* acoustic pass: pauses (bound from US English) */ \
  X(shared, synthesizeRange, ::lang_common::acoustic::direct_form::synthesizeRange_rule) /* acoustic pass: the range handed to synthesis (bound from US English, in its direct form: the common callInternalSynthesizer runs straight) */ \
  X(shared, callInternalSynthesizer, ::lang_common::acoustic::callInternalSynthesizer_rule) /* acoustic pass: the synthesizer's call (bound from US English) */ \
  X(shared, PhonemeIndex, ::eses61::acoustic::PhonemeIndex_rule) /* acoustic pass: the phoneme index (bound from Castilian) */ \
  X(kernel, add_filtered_val, &::rvm::native::add_filtered_val<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic pass: track writers (bound from US English) */ \
  X(shared, hyphen, ::lang_common::text::hyphen_rule) /* sentence loop: normalization: dashes (bound from US English, as Italian binds it) */ \
  X(shared, shortdash, ::lang_common::text::shortdash_rule) /* sentence loop: normalization: a single dash (bound from French, as Italian binds it) */ \
  /* ---- text ---- */ \
  X(shared, fin_tok_dict, ::fifi::text::fin_tok_dict_rule) /* text */ \
  X(shared, fin_symbols, ::fifi::text::fin_symbols_rule) /* text */ \
  X(shared, insert_fin_spr_phone, ::fifi::text::insert_fin_spr_phone_rule) /* text */ \
  X(shared, print_fin_SPR, ::fifi::text::print_fin_SPR_rule) /* text */ \
  /* ---- letters ---- */ \
  X(shared, normalize_fin_letters, ::fifi::letters::normalize_fin_letters_rule) /* letters */ \
  X(shared, fin_char_name, ::fifi::letters::fin_char_name_rule) /* letters */ \
  X(shared, hyphenated_compound, ::dede61::tokens::hyphenated_compound_finnish_rule) /* letters (bound from German) */ \
  X(shared, fin_hyphenated_compound, ::fifi::letters::fin_hyphenated_compound_rule) /* letters */ \
  X(shared, fin_abbr, ::fifi::letters::fin_abbr_rule) /* letters */ \
  X(shared, add_abbr_case_and_num, ::fifi::letters::add_abbr_case_and_num_rule) /* letters */ \
  X(shared, get_abbr_case_and_num, ::fifi::letters::get_abbr_case_and_num_rule) /* letters */ \
  X(shared, modify_abbr, ::fifi::letters::modify_abbr_rule) /* letters */ \
  X(shared, add_case_to_measure_abbr, ::fifi::letters::add_case_to_measure_abbr_rule) /* letters */ \
  X(shared, adjust_acro_case_ending, ::fifi::letters::adjust_acro_case_ending_rule) /* letters */ \
  X(shared, fin_acrotest, ::fifi::letters::fin_acrotest_rule) /* letters */ \
  X(shared, fin_legal_initial_cons, ::fifi::letters::fin_legal_initial_cons_rule) /* letters */ \
  X(shared, fin_legal_final_cons, ::fifi::letters::fin_legal_final_cons_rule) /* letters */ \
  X(shared, find_potential_case_ending, ::fifi::letters::find_potential_case_ending_rule) /* letters */ \
  X(shared, is_case_ending, ::fifi::letters::is_case_ending_rule) /* letters */ \
  X(shared, has_case_ending, ::fifi::letters::has_case_ending_rule) /* letters */ \
  X(shared, merge_case_ending, ::fifi::letters::merge_case_ending_rule) /* letters */ \
  X(shared, adjust_case_ending, ::fifi::letters::adjust_case_ending_rule) /* letters */ \
  X(shared, has_num_case_ending, ::fifi::letters::has_num_case_ending_rule) /* letters */ \
  X(shared, get_case_from_word_end, ::fifi::letters::get_case_from_word_end_rule) /* letters */ \
  X(shared, get_case, ::fifi::letters::get_case_rule) /* letters */ \
  X(shared, get_case_and_num, ::fifi::letters::get_case_and_num_rule) /* letters */ \
  /* ---- amounts ---- */ \
  X(shared, fin_monetary_exp, ::fifi::amounts::fin_monetary_exp_rule) /* amounts */ \
  X(shared, convert_fin_monetary_exp, ::fifi::amounts::convert_fin_monetary_exp_rule) /* amounts */ \
  X(shared, set_currency_word_case, ::fifi::amounts::set_currency_word_case_rule) /* amounts */ \
  X(shared, add_fin_currency_units, ::fifi::amounts::add_fin_currency_units_rule) /* amounts */ \
  X(shared, add_fin_subunits, ::fifi::amounts::add_fin_subunits_rule) /* amounts */ \
  X(shared, is_fin_date, ::fifi::amounts::is_fin_date_rule) /* amounts */ \
  X(shared, convert_fin_date, ::fifi::amounts::convert_fin_date_rule) /* amounts */ \
  X(shared, convert_date, ::fifi::amounts::convert_date_rule) /* amounts */ \
  X(shared, convert_fin_time, ::fifi::amounts::convert_fin_time_rule) /* amounts */ \
  X(shared, convert_fin_sports_time, ::fifi::amounts::convert_fin_sports_time_rule) /* amounts */ \
  X(shared, is_fin_fraction, ::fifi::amounts::is_fin_fraction_rule) /* amounts */ \
  X(shared, convert_fin_fraction, ::fifi::amounts::convert_fin_fraction_rule) /* amounts */ \
  X(shared, convert_fin_fraction_char, ::fifi::amounts::convert_fin_fraction_char_rule) /* amounts */ \
  /* ---- numbers ---- */ \
  X(shared, set_num_root_grade, ::fifi::numbers::set_num_root_grade_rule) /* numbers */ \
  X(shared, apply_cons_gradation, ::fifi::numbers::apply_cons_gradation_rule) /* numbers */ \
  X(shared, add_harmonic_suffix_vow, ::fifi::numbers::add_harmonic_suffix_vow_rule) /* numbers */ \
  X(shared, insert_harmonic_vow, ::fifi::numbers::insert_harmonic_vow_rule) /* numbers */ \
  X(shared, add_final_n, ::fifi::numbers::add_final_n_rule) /* numbers */ \
  X(shared, add_ordinal_ending, ::fifi::numbers::add_ordinal_ending_rule) /* numbers */ \
  X(shared, identify_fin_ordinal, ::fifi::numbers::identify_fin_ordinal_rule) /* numbers */ \
  X(shared, insert_single_digit, ::fifi::numbers::insert_single_digit_rule) /* numbers */ \
  X(shared, fin_digits, ::fifi::numbers::fin_digits_rule) /* numbers */ \
  X(shared, convert_fin_double, ::fifi::numbers::convert_fin_double_rule) /* numbers */ \
  X(shared, convert_fin_hundreds, ::fifi::numbers::convert_fin_hundreds_rule) /* numbers */ \
  X(shared, insert_number_word, ::fifi::numbers::insert_number_word_rule) /* numbers */ \
  X(shared, insert_fin_large_number, ::fifi::numbers::insert_fin_large_number_rule) /* numbers */ \
  X(shared, convert_fin_1_or_2_digits, ::fifi::numbers::convert_fin_1_or_2_digits_rule) /* numbers */ \
  X(shared, fin_single_digits, ::fifi::numbers::fin_single_digits_rule) /* numbers */ \
  X(shared, get_num_case_and_grade, ::fifi::numbers::get_num_case_and_grade_rule) /* numbers */ \
  X(shared, is_year, ::fifi::numbers::is_year_rule) /* numbers */ \
  X(shared, get_case_of_hyphenated_num, ::fifi::numbers::get_case_of_hyphenated_num_rule) /* numbers */ \
  X(shared, get_case_of_hyphenated_ordinal, ::fifi::numbers::get_case_of_hyphenated_ordinal_rule) /* numbers */ \
  X(shared, get_num_case_from_next_word, ::fifi::numbers::get_num_case_from_next_word_rule) /* numbers */ \
  X(shared, adjust_case_before_partitive, ::fifi::numbers::adjust_case_before_partitive_rule) /* numbers */ \
  X(shared, add_num_case, ::fifi::numbers::add_num_case_rule) /* numbers */ \
  X(shared, add_case, ::fifi::numbers::add_case_rule) /* numbers */ \
  X(shared, convert_fin_digits_to_words, ::fifi::numbers::convert_fin_digits_to_words_rule) /* numbers */ \
  X(shared, convert_fin_digits, ::fifi::numbers::convert_fin_digits_rule) /* numbers */ \
  X(shared, find_end_of_num_sequence, ::fifi::numbers::find_end_of_num_sequence_rule) /* numbers */ \
  X(shared, add_fin_point_digits, ::fifi::numbers::add_fin_point_digits_rule) /* numbers */ \
  X(shared, convert_mixed_num, ::fifi::numbers::convert_mixed_num_rule) /* numbers */ \
  /* ---- categories ---- */ \
  X(shared, disambig_fin_functword, ::fifi::categories::disambig_fin_functword_rule) /* categories */ \
  X(shared, disambig_fin_content_word, ::fifi::categories::disambig_fin_content_word_rule) /* categories */ \
  X(shared, disambig_adpos_verb, ::fifi::categories::disambig_adpos_verb_rule) /* categories */ \
  X(shared, disambig_nounadj_verb, ::fifi::categories::disambig_nounadj_verb_rule) /* categories */ \
  X(shared, disambig_adv_verb, ::fifi::categories::disambig_adv_verb_rule) /* categories */ \
  X(shared, adverb_vs_nounadj, ::fifi::categories::adverb_vs_nounadj_rule) /* categories */ \
  X(shared, is_adposition, ::fifi::categories::is_adposition_rule) /* categories */ \
  X(empty, set_adjacent_word_ptrs, -) /* categories: no Finnish rule keeps the neighbours it would find */ \
  X(shared, is_verb, ::fifi::categories::is_verb_rule) /* categories */ \
  X(shared, find_verb_inflection, ::fifi::categories::find_verb_inflection_rule) /* categories */ \
  X(shared, is_tarvita_verb, ::fifi::categories::is_tarvita_verb_rule) /* categories */ \
  X(shared, find_cardinal_number, ::fifi::categories::find_cardinal_number_rule) /* categories */ \
  X(shared, is_antaa_verb, ::fifi::categories::is_antaa_verb_rule) /* categories */ \
  X(shared, is_huomata_verb, ::fifi::categories::is_huomata_verb_rule) /* categories */ \
  X(shared, handle_pas, ::fifi::categories::handle_pas_rule) /* categories */ \
  X(shared, handle_kaan, ::fifi::categories::handle_kaan_rule) /* categories */ \
  X(shared, handle_sti, ::fifi::categories::handle_sti_rule) /* categories */ \
  X(shared, is_suffix_sequence, ::fifi::categories::is_suffix_sequence_rule) /* categories */ \
  X(shared, is_noun_suffix_sequence, ::fifi::categories::is_noun_suffix_sequence_rule) /* categories */ \
  X(shared, insert_suffix, ::fifi::categories::insert_suffix_rule) /* categories */ \
  X(shared, handle_han, ::fifi::categories::handle_han_rule) /* categories */ \
  X(shared, handle_kin, ::fifi::categories::handle_kin_rule) /* categories */ \
  X(shared, handle_ko, ::fifi::categories::handle_ko_rule) /* categories */ \
  X(shared, handle_pa, ::fifi::categories::handle_pa_rule) /* categories */ \
  X(shared, is_adverb, ::fifi::categories::is_adverb_rule) /* categories */ \
  /* ---- phrasing ---- */ \
  X(shared, fin_post_comma_phrase, ::fifi::phrasing::fin_post_comma_phrase_rule) /* phrasing */ \
  X(shared, fin_non_phrasal_comma, ::fifi::phrasing::fin_non_phrasal_comma_rule) /* phrasing */ \
  X(shared, is_puhua_verb, ::fifi::categories::is_puhua_verb_rule) /* categories: verb classes */ \
  X(shared, is_nousta_verb, ::fifi::categories::is_nousta_verb_rule) /* categories: verb classes */ \
  X(shared, is_saada_verb, ::fifi::categories::is_saada_verb_rule) /* categories: verb classes */ \
  X(shared, is_laajeta_verb, ::fifi::categories::is_laajeta_verb_rule) /* categories: verb classes */ \
  X(shared, is_johtua_verb, ::fifi::categories::is_johtua_verb_rule) /* categories: verb classes */ \
  /* ---- phrase stress ---- */ \
  X(empty, adjust_numbers, -) /* phrase stress (the shared pass asks it only in the languages whose number words agree with their nouns) */ \
  X(shared, destress_adv, ::fifi::phrase_stress::destress_adv_rule) /* phrase stress */ \
  /* ---- word stage: morphs ---- */ \
  X(shared, fin_symbolic_rules, ::fifi::word_stage::fin_symbolic_rules_rule) /* word stage: morphs: the word's steps */ \
  X(shared, init_fin_word_vars, ::fifi::word_stage::init_fin_word_vars_rule) /* word stage: morphs: the word's start */ \
  X(shared, init_morph_vars, ::fifi::word_stage::init_morph_vars_rule) /* word stage: morphs: an analysis's start */ \
  X(shared, break_into_morphs, ::fifi::word_stage::break_into_morphs_rule) /* word stage: morphs */ \
  X(shared, split_compound, ::fifi::word_stage::split_compound_rule) /* word stage: morphs */ \
  X(shared, fin_compounds, ::fifi::word_stage::fin_compounds_rule) /* word stage: morphs */ \
  X(shared, initial_compound_word, ::fifi::word_stage::initial_compound_word_rule) /* word stage: morphs */ \
  X(shared, is_initial_construct_word, ::fifi::word_stage::is_initial_construct_word_rule) /* word stage: morphs */ \
  X(shared, legal_root_init_cons, ::fifi::word_stage::legal_root_init_cons_rule) /* word stage: morphs */ \
  X(shared, find_compound, ::fifi::word_stage::find_compound_rule) /* word stage: morphs */ \
  X(shared, possible_root_to_right, ::fifi::word_stage::possible_root_to_right_rule) /* word stage: morphs */ \
  X(shared, is_possible_compound, ::fifi::word_stage::is_possible_compound_rule) /* word stage: morphs */ \
  X(shared, compound_con_cluster, ::fifi::word_stage::compound_con_cluster_rule) /* word stage: morphs */ \
  X(shared, find_root_boundary, ::fifi::word_stage::find_root_boundary_rule) /* word stage: morphs */ \
  X(shared, is_front_vow, ::fifi::word_stage::is_front_vow_rule) /* word stage: morphs */ \
  X(shared, root_disharmonic_vows, ::fifi::word_stage::root_disharmonic_vows_rule) /* word stage: morphs */ \
  X(shared, is_root_with_disharmonic_vows, ::fifi::word_stage::is_root_with_disharmonic_vows_rule) /* word stage: morphs */ \
  /* ---- letter rules ---- */ \
  X(shared, assign_con_phonemes, ::fifi::letter_rules::assign_con_phonemes_rule) /* letter rules */ \
  X(shared, insert_gem_con, ::fifi::letter_rules::insert_gem_con_rule) /* letter rules */ \
  X(shared, is_geminate_env, ::fifi::letter_rules::is_geminate_env_rule) /* letter rules */ \
  X(shared, is_after_h, ::fifi::letter_rules::is_after_h_rule) /* letter rules (reached by name only) */ \
  /* ---- word stage ---- */ \
  X(shared, is_back_vow, ::fifi::word_stage::is_back_vow_rule) /* word stage */ \
  X(shared, glottalize_vow, ::fifi::letter_rules::glottalize_vow_rule) /* word stage */ \
  X(shared, adjust_suffix_vow, ::fifi::letter_rules::adjust_suffix_vow_rule) /* word stage */ \
  X(shared, velarize_n, ::fifi::letter_rules::velarize_n_rule) /* word stage */ \
  /* ---- accents ---- */ \
  X(shared, adjust_fin_accents, ::fifi::phrase_stress::adjust_fin_accents_rule) /* accents */ \
  X(shared, is_early_focus, ::fifi::phrase_stress::is_early_focus_rule) /* accents */ \
  X(shared, is_comparative_nounadj, ::fifi::phrase_stress::is_comparative_nounadj_rule) /* accents */ \
  X(shared, destress_adpos, ::fifi::phrase_stress::destress_adpos_rule) /* accents */ \
  X(shared, upgrade_funct_words, ::fifi::phrase_stress::upgrade_funct_words_rule) /* accents */ \
  /* ---- text: shared ---- */ \
  X(shared, lowercase_and_normalize, ::lang_common::frame::lowercase_and_normalize_rule) /* text: shared (bound from US English: the lower case, then the Finnish letters) */ \
  X(empty, print_prompt, -) /* text: the prompt (the shared empty rule) */ \
  X(shared, adjust_fin_word_stress, ::fifi::phrase_stress::adjust_fin_word_stress_rule) /* text: shared */ \
  X(shared, analyze_compound, ::fifi::word_stage::analyze_compound_rule) /* text: shared */ \
  X(shared, apply_fin_comma_rules, ::fifi::phrasing::apply_fin_comma_rules_rule) /* text: shared */ \
  X(shared, assign_vow_phoneme, ::fifi::letter_rules::assign_vow_phoneme_rule) /* text: shared */ \
  X(shared, compound_vow_cluster, ::fifi::word_stage::compound_vow_cluster_rule) /* text: shared */ \
  X(shared, disambig_dem_verb, ::fifi::categories::disambig_dem_verb_rule) /* text: shared */ \
  X(shared, disambig_pro2_rel, ::fifi::categories::disambig_pro2_rel_rule) /* text: shared */ \
  X(shared, disambig_coord_verb, ::fifi::categories::disambig_coord_verb_rule) /* text: shared */ \
  X(shared, disharmonic_vows, ::fifi::word_stage::disharmonic_vows_rule) /* text: shared */ \
  X(shared, fin_funct_words, ::fifi::categories::fin_funct_words_rule) /* text: shared */ \
  X(shared, fin_gramm_cat_dict, ::fifi::categories::fin_gramm_cat_dict_rule) /* text: shared */ \
  X(shared, fin_roots, ::fifi::word_stage::fin_roots_rule) /* text: shared */ \
  X(shared, fin_said_phrase, ::fifi::phrasing::fin_said_phrase_rule) /* text: shared */ \
  X(shared, find_fin_obligatory_phrase, ::fifi::phrasing::find_fin_obligatory_phrase_rule) /* text: shared */ \
  X(shared, find_fin_potential_phrase, ::fifi::phrasing::find_fin_potential_phrase_rule) /* text: shared */ \
  X(empty, init_adjacent_word_ptrs, -) /* text: shared (nothing of the adjacent words is kept) */ \
  X(shared, insert_compound, ::fifi::word_stage::insert_compound_rule) /* text: shared */ \
  X(shared, is_ambig_suffix, ::fifi::categories::is_ambig_suffix_rule) /* text: shared */ \
  X(shared, is_number, ::fifi::categories::is_number_rule) /* text: shared */ \
  X(shared, is_word_boundary, ::fifi::categories::is_word_boundary_rule) /* text: shared */ \
  X(shared, mark_fin_content_word, ::fifi::categories::mark_fin_content_word_rule) /* text: shared */ \
  X(shared, possible_root_to_left, ::fifi::word_stage::possible_root_to_left_rule) /* text: shared */ \
  X(shared, postvoc_glide, ::fifi::letter_rules::postvoc_glide_rule) /* text: shared */ \
  X(shared, roots_dict_entry, ::fifi::word_stage::roots_dict_entry_rule) /* text: shared */ \
  X(shared, strip_fin_clitics, ::fifi::categories::strip_fin_clitics_rule) /* text: shared */ \
  X(shared, verb_set_lookups, ::fifi::categories::verb_set_lookups_rule) /* text: shared */ \
  /* ---- speech ---- */ \
  X(shared, get_fin_trans_dur, ::fifi::transitions::get_fin_trans_dur_rule) /* speech: transitions */ \
  X(shared, fin_trans_features, ::fifi::transitions::fin_trans_features_rule) /* speech: transitions: the transition mark */ \
  X(shared, get_fin_vow_trans_dur, ::fifi::transitions::get_fin_vow_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_fin_nas_trans_dur, ::fifi::transitions::get_fin_nas_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_fin_stop_trans_dur, ::fifi::transitions::get_fin_stop_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_fin_fric_trans_dur, ::fifi::transitions::get_fin_fric_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_fin_son_trans_dur, ::fifi::transitions::get_fin_son_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_fin_trill_trans_dur, ::fifi::transitions::get_fin_trill_trans_dur_rule) /* speech: transitions */ \
  X(shared, fin_position_t_ptrs, ::fifi::intonation::fin_position_t_ptrs_rule) /* speech: tones */ \
  X(shared, fin_nucl_high_tone, ::fifi::intonation::fin_nucl_high_tone_rule) /* speech: tones */ \
  X(shared, fin_nucl_low_tone, ::fifi::intonation::fin_nucl_low_tone_rule) /* speech: tones */ \
  X(shared, fin_nucl_low_high_star_tone, ::fifi::intonation::fin_nucl_low_high_star_tone_rule) /* speech: tones */ \
  X(shared, fin_nucl_high_star_low_tone, ::fifi::intonation::fin_nucl_high_star_low_tone_rule) /* speech: tones */ \
  X(shared, fin_nucl_high_low_star_tone, ::fifi::intonation::fin_nucl_high_low_star_tone_rule) /* speech: tones */ \
  X(shared, fin_nucl_low_star_high_tone, ::fifi::intonation::fin_nucl_low_star_high_tone_rule) /* speech: tones */ \
  X(shared, fin_prenucl_f0, ::fifi::intonation::fin_prenucl_f0_rule) /* speech: tones */ \
  X(shared, fin_high_tone, ::fifi::intonation::fin_high_tone_rule) /* speech: tones */ \
  X(shared, fin_low_tone, ::fifi::intonation::fin_low_tone_rule) /* speech: tones */ \
  X(shared, fin_high_star_low_tone, ::fifi::intonation::fin_high_star_low_tone_rule) /* speech: tones */ \
  X(shared, fin_low_high_star_tone, ::fifi::intonation::fin_low_high_star_tone_rule) /* speech: tones */ \
  X(shared, fin_high_low_star_tone, ::fifi::intonation::fin_high_low_star_tone_rule) /* speech: tones */ \
  X(shared, fin_low_star_high_tone, ::fifi::intonation::fin_low_star_high_tone_rule) /* speech: tones */ \
  X(shared, fin_2stress_acc, ::fifi::intonation::fin_2stress_acc_rule) /* speech: tones */ \
  X(shared, fin_phr_initial_F0, ::fifi::intonation::fin_phr_initial_F0_rule) /* speech: tones */ \
  X(shared, fin_postnucl_f0, ::fifi::intonation::fin_postnucl_f0_rule) /* speech: tones */ \
  X(shared, fin_postnucl_high_tone, ::fifi::intonation::fin_postnucl_high_tone_rule) /* speech: tones */ \
  X(shared, fin_first_postnucl_accent, ::fifi::intonation::fin_first_postnucl_accent_rule) /* speech: tones */ \
  X(shared, fin_phrase_tone, ::fifi::intonation::fin_phrase_tone_rule) /* speech: tones */ \
  X(shared, set_nuclhigh_levels, ::fifi::intonation::set_nuclhigh_levels_rule) /* speech: tones */ \
  X(shared, set_nuclhigh_pos, ::fifi::intonation::set_nuclhigh_pos_rule) /* speech: tones */ \
  X(shared, warp_nuclear_accent_position, ::fifi::intonation::warp_nuclear_accent_position_rule) /* speech: tones */ \
  X(shared, adjust_f0_for_sentence_type, ::fifi::intonation::adjust_f0_for_sentence_type_rule) /* speech: tones */ \
  X(shared, is_accentable_syllable, ::fifi::intonation::is_accentable_syllable_rule) /* speech: tones */ \
  X(shared, warp_prenuclear_accent_position, ::fifi::intonation::warp_prenuclear_accent_position_rule) /* speech: tones */ \
  X(shared, set_first_postnuc_value, ::fifi::intonation::set_first_postnuc_value_rule) /* speech: tones */ \
  X(shared, fin_boundary_tone, ::fifi::intonation::fin_boundary_tone_rule) /* speech: tones */ \
  /* ---- consonant durations ---- */ \
  X(shared, fin_cons_durs, ::fifi::consonant_durations::fin_cons_durs_rule) /* consonant durations */ \
  X(shared, general_consonant_reduction, ::fifi::consonant_durations::general_consonant_reduction_rule) /* consonant durations */ \
  X(shared, setcdur, ::fifi::consonant_durations::setcdur_rule) /* consonant durations */ \
  X(shared, fin_ph_p_dur, ::fifi::consonant_durations::fin_ph_p_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_t_dur, ::fifi::consonant_durations::fin_ph_t_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_k_dur, ::fifi::consonant_durations::fin_ph_k_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_b_dur, ::fifi::consonant_durations::fin_ph_b_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_d_dur, ::fifi::consonant_durations::fin_ph_d_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_g_dur, ::fifi::consonant_durations::fin_ph_g_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_w_dur, ::fifi::consonant_durations::fin_ph_w_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_j_dur, ::fifi::consonant_durations::fin_ph_j_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_l_dur, ::fifi::consonant_durations::fin_ph_l_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_r_dur, ::fifi::consonant_durations::fin_ph_r_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_R_dur, ::fifi::consonant_durations::fin_ph_R_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_f_dur, ::fifi::consonant_durations::fin_ph_f_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_v_dur, ::fifi::consonant_durations::fin_ph_v_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_s_dur, ::fifi::consonant_durations::fin_ph_s_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_z_dur, ::fifi::consonant_durations::fin_ph_z_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_S_dur, ::fifi::consonant_durations::fin_ph_S_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_Z_dur, ::fifi::consonant_durations::fin_ph_Z_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_n_dur, ::fifi::consonant_durations::fin_ph_n_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_m_dur, ::fifi::consonant_durations::fin_ph_m_dur_rule) /* consonant durations */ \
  X(shared, fin_ph_G_dur, ::fifi::consonant_durations::fin_ph_G_dur_rule) /* consonant durations */ \
  X(shared, mark_h, ::fifi::consonant_durations::mark_h_rule) /* consonant durations: the phrase-level h rule */ \
  /* ---- nucleus durations ---- */ \
  X(shared, find_fin_nucleus, ::fifi::nucleus_durations::find_fin_nucleus_rule) /* nucleus durations */ \
  X(shared, assign_fin_nuc_durs, ::fifi::nucleus_durations::assign_fin_nuc_durs_rule) /* nucleus durations */ \
  X(shared, is_left_pseudo_diphthong, ::fifi::nucleus_durations::is_left_pseudo_diphthong_rule) /* nucleus durations */ \
  X(shared, is_right_pseudo_diphthong, ::fifi::nucleus_durations::is_right_pseudo_diphthong_rule) /* nucleus durations */ \
  X(shared, set_limits, ::fifi::nucleus_durations::set_limits_rule) /* nucleus durations */ \
  X(shared, assign_stanfin_start_dur, ::fifi::nucleus_durations::assign_stanfin_start_dur_rule) /* nucleus durations */ \
  X(shared, syll_struct_adjust, ::fifi::nucleus_durations::syll_struct_adjust_rule) /* nucleus durations */ \
  X(shared, fin_context_adjust, ::fifi::nucleus_durations::fin_context_adjust_rule) /* nucleus durations */ \
  X(shared, vow_before_nucleus, ::fifi::nucleus_durations::vow_before_nucleus_rule) /* nucleus durations */ \
  X(shared, vow_after_nucleus, ::fifi::nucleus_durations::vow_after_nucleus_rule) /* nucleus durations */ \
  X(shared, syll_phone_adjust, ::fifi::nucleus_durations::syll_phone_adjust_rule) /* nucleus durations */ \
  X(shared, word_stress_adjust, ::fifi::nucleus_durations::word_stress_adjust_rule) /* nucleus durations */ \
  X(shared, syll_stress_adjust, ::fifi::nucleus_durations::syll_stress_adjust_rule) /* nucleus durations */ \
  X(shared, phrase_init_adjust, ::fifi::nucleus_durations::phrase_init_adjust_rule) /* nucleus durations */ \
  X(shared, phrase_final_adjust, ::fifi::nucleus_durations::phrase_final_adjust_rule) /* nucleus durations */ \
  X(shared, get_stanfin_non_vowels, ::fifi::nucleus_durations::get_stanfin_non_vowels_rule) /* nucleus durations */ \
  X(shared, fin_final_glide_dur, ::fifi::nucleus_durations::fin_final_glide_dur_rule) /* nucleus durations */ \
  X(shared, estimate_fin_nsylls, ::fifi::nucleus_durations::estimate_fin_nsylls_rule) /* nucleus durations */ \
  /* ---- speech: shared ---- */ \
  X(shared, delete_morph_from_left, ::lang_common::words::delete_morph_from_left_rule) /* speech: shared (the suffix vowel merged into the stem's, bound from US English) */ \
  X(shared, delete_phone_from_right, ::lang_common::speech::delete_phone_from_right_rule) /* speech: shared (the suffix vowel merged into the stem's, bound from US English) */ \
  X(kernel, num_tokens_in_range, &::rvm::native::num_tokens_in_range) /* speech: shared: the phrase's words counted (bound from UK English) */ \
  /* ---- acoustic ---- */ \
  X(shared, fin_con_vals, ::fifi::sources::fin_con_vals_rule) /* acoustic: sources: the consonant dispatcher */ \
  X(shared, stanfin_vals, ::fifi::sources::stanfin_vals_rule) /* acoustic: sources: the vowel dispatcher */ \
  X(shared, get_stanfin_nuc_AV, ::fifi::sources::get_stanfin_nuc_AV_rule) /* acoustic: sources: nucleus voicing */ \
  X(shared, adjust_AV_for_vow_vow_sequence, ::fifi::sources::adjust_AV_for_vow_vow_sequence_rule) /* acoustic: sources: nucleus voicing */ \
  X(shared, adjust_AV_for_misc, ::fifi::sources::adjust_AV_for_misc_rule) /* acoustic: sources: nucleus voicing */ \
  X(shared, add_tilt, ::fifi::sources::add_tilt_rule) /* acoustic: sources: a sonorant's tilt */ \
  X(shared, do_h_amps, ::fifi::sources::do_h_amps_rule) /* acoustic: sources: the h's hook */ \
  X(shared, do_fin_h_amps, ::fifi::sources::do_fin_h_amps_rule) /* acoustic: sources: the h's aspiration */ \
  X(shared, reduce_long_vowel_coarticulation, ::fifi::vowels::reduce_long_vowel_coarticulation_rule) /* acoustic: vowels: the long-vowel reduction */ \
  X(shared, stanfin_ph_I, ::fifi::vowels::stanfin_ph_I_rule) /* acoustic: vowels: the offglide I */ \
  X(shared, stanfin_ph_ao, ::fifi::vowels::stanfin_ph_ao_rule) /* acoustic: vowels: ao */ \
  X(shared, stanfin_ph_a, ::fifi::vowels::stanfin_ph_a_rule) /* acoustic: vowels: a */ \
  X(shared, stanfin_ph_A, ::fifi::vowels::stanfin_ph_A_rule) /* acoustic: vowels: A */ \
  X(shared, stanfin_ph_e, ::fifi::vowels::stanfin_ph_e_rule) /* acoustic: vowels: e */ \
  X(shared, stanfin_ph_i, ::fifi::vowels::stanfin_ph_i_rule) /* acoustic: vowels: i */ \
  X(shared, fin_nas_vow, ::fifi::vowels::fin_nas_vow_rule) /* acoustic: vowels: a nasalized vowel (no Finnish rule calls it) */ \
  X(shared, nasalize_vow, ::fifi::vowels::nasalize_vow_rule) /* acoustic: vowels: a nucleus before a nasal (no Finnish rule calls it) */ \
  X(shared, stanfin_ph_o, ::fifi::vowels::stanfin_ph_o_rule) /* acoustic: vowels: o */ \
  X(shared, stanfin_ph_O, ::fifi::vowels::stanfin_ph_O_rule) /* acoustic: vowels: O */ \
  X(shared, stanfin_ph_u, ::fifi::vowels::stanfin_ph_u_rule) /* acoustic: vowels: u */ \
  X(shared, stanfin_ph_U, ::fifi::vowels::stanfin_ph_U_rule) /* acoustic: vowels: the offglide U */ \
  X(shared, stanfin_ph_y, ::fifi::vowels::stanfin_ph_y_rule) /* acoustic: vowels: y */ \
  X(shared, stanfin_ph_Y, ::fifi::vowels::stanfin_ph_Y_rule) /* acoustic: vowels: the offglide Y */ \
  X(shared, fin_ph_j, ::fifi::vowels::fin_ph_j_rule) /* acoustic: vowels: the glide j */ \
  X(shared, fin_ph_w, ::fifi::vowels::fin_ph_w_rule) /* acoustic: vowels: the glide w */ \
  X(shared, fin_ph_m, ::fifi::consonants::fin_ph_m_rule) /* acoustic: consonants (the nasal m) */ \
  X(shared, fin_ph_n, ::fifi::consonants::fin_ph_n_rule) /* acoustic: consonants (the nasal n) */ \
  X(shared, fin_ph_G, ::fifi::consonants::fin_ph_G_rule) /* acoustic: consonants (the velar nasal) */ \
  X(shared, fin_ph_l, ::fifi::consonants::fin_ph_l_rule) /* acoustic: consonants (the lateral) */ \
  X(shared, intervocalic_l, ::fifi::consonants::intervocalic_l_rule) /* acoustic: consonants (the l between vowels) */ \
  X(shared, fin_ph_p, ::fifi::consonants::fin_ph_p_rule) /* acoustic: consonants (the stop p) */ \
  X(shared, fin_ph_b, ::fifi::consonants::fin_ph_b_rule) /* acoustic: consonants (the stop b) */ \
  X(shared, fin_ph_t, ::fifi::consonants::fin_ph_t_rule) /* acoustic: consonants (the stop t) */ \
  X(shared, fin_ph_d, ::fifi::consonants::fin_ph_d_rule) /* acoustic: consonants (the stop d) */ \
  X(shared, fin_ph_k, ::fifi::consonants::fin_ph_k_rule) /* acoustic: consonants (the stop k) */ \
  X(shared, fin_ph_g, ::fifi::consonants::fin_ph_g_rule) /* acoustic: consonants (the stop g) */ \
  X(shared, velar_burst_spectrum, ::fifi::consonants::velar_burst_spectrum_rule) /* acoustic: consonants (the velar burst) */ \
  X(shared, do_fin_voice_bar, ::fifi::consonants::do_fin_voice_bar_rule) /* acoustic: consonants (a voiced stop's voice bar) */ \
  X(shared, point_af, ::fifi::consonants::point_af_rule) /* acoustic: consonants (a frication point) */ \
  X(shared, fin_labial_Fv, ::fifi::loci::fin_labial_Fv_rule) /* acoustic: loci: labial */ \
  X(shared, fin_dental_Fv, ::fifi::loci::fin_dental_Fv_rule) /* acoustic: loci: dental */ \
  X(shared, fin_velar_Fv, ::fifi::loci::fin_velar_Fv_rule) /* acoustic: loci: velar */ \
  X(shared, fin_pal_Fv, ::fifi::loci::fin_pal_Fv_rule) /* acoustic: loci: palatal */ \
  X(shared, fin_high_pal_Fv, ::fifi::loci::fin_high_pal_Fv_rule) /* acoustic: loci: high palatal */ \
  X(shared, fin_ph_r, ::fifi::loci::fin_ph_r_rule) /* acoustic: loci: the r */ \
  X(shared, fin_ph_R, ::fifi::loci::fin_ph_R_rule) /* acoustic: loci: the long trill */ \
  X(shared, fin_trill_Fv, ::fifi::loci::fin_trill_Fv_rule) /* acoustic: loci: the trill's formants */ \
  X(shared, nf_three_ph_r, ::fifi::loci::nf_three_ph_r_rule) /* acoustic: loci: r phases */ \
  X(shared, init_two_ph_r, ::fifi::loci::init_two_ph_r_rule) /* acoustic: loci: r phases */ \
  X(shared, fin_two_ph_r, ::fifi::loci::fin_two_ph_r_rule) /* acoustic: loci: r phases */ \
  X(shared, fin_three_ph_r, ::fifi::loci::fin_three_ph_r_rule) /* acoustic: loci: r phases */ \
  X(shared, fin_intervocalic_r, ::fifi::loci::fin_intervocalic_r_rule) /* acoustic: loci: r phases */ \
  X(shared, fin_ph_f, ::fifi::loci::fin_ph_f_rule) /* acoustic: loci: fricatives */ \
  X(shared, fin_ph_v, ::fifi::loci::fin_ph_v_rule) /* acoustic: loci: fricatives */ \
  X(shared, fin_ph_s, ::fifi::loci::fin_ph_s_rule) /* acoustic: loci: fricatives */ \
  X(shared, fin_ph_z, ::fifi::loci::fin_ph_z_rule) /* acoustic: loci: fricatives */ \
  X(shared, fin_ph_S, ::fifi::loci::fin_ph_S_rule) /* acoustic: loci: fricatives */ \
  X(shared, fin_ph_Z, ::fifi::loci::fin_ph_Z_rule) /* acoustic: loci: fricatives */ \
  X(shared, fin_alv_sibilant_Fv, ::fifi::loci::fin_alv_sibilant_Fv_rule) /* acoustic: loci: alveolar sibilants */ \
  /* ---- acoustic: shared ---- */ \
  X(shared, word_initial_h, ::enus61::word_initial_h_uk_rule) /* acoustic: shared: an h before a word's first phone (bound from UK English) */ \
  X(shared, do_glot_onset, ::lang_common::acoustic::do_glot_onset_french_rule) /* acoustic: shared: a glottal onset's open quotient and diplophonia (bound from French) */ \
  /* the list ends here */
