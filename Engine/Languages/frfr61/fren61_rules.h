// The declaration list of the two French programs: one row per rule, in
// rule-table order, grouped by stage. A row written FRFR is a rule of the
// French program alone, one written FRCA a rule of the Canadian program
// alone; every other row binds one body in both. The French table is
// frfr61_rules.cpp (FREN61_RULES(X, X, FREN61_NO_ROW)); the Canadian one
// takes the same list with the other program's rows.
//
// Each row says what stands behind a rule: a body of the programs' own
// stages, a body of another program or of the common folder they bind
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
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/frame/module_vars.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/eses61/acoustic/acoustic.h"
#include "Engine/Languages/eses61/numbers/ordinals.h"
#include "Engine/Languages/frca61/categories/categories.h"
#include "Engine/Languages/frca61/consonant_durations/consonant_durations.h"
#include "Engine/Languages/frca61/consonants/consonants.h"
#include "Engine/Languages/frca61/phonology/phonology.h"
#include "Engine/Languages/frca61/r_and_sources/r_and_sources.h"
#include "Engine/Languages/frca61/dictionaries/dictionaries.h"
#include "Engine/Languages/frca61/rounded_nasal/rounded_nasal.h"
#include "Engine/Languages/frca61/intonation/intonation.h"
#include "Engine/Languages/frfr61/accents/accents.h"
#include "Engine/Languages/frfr61/acoustic/acoustic.h"
#include "Engine/Languages/frfr61/amounts/amounts.h"
#include "Engine/Languages/frfr61/consonant_durations/consonant_durations.h"
#include "Engine/Languages/frfr61/consonants/consonants.h"
#include "Engine/Languages/frfr61/content_words/content_words.h"
#include "Engine/Languages/frfr61/annotations/annotations.h"
#include "Engine/Languages/frfr61/breaks/breaks.h"
#include "Engine/Languages/frfr61/categories/categories.h"
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/disambiguation/disambiguation.h"
#include "Engine/Languages/frfr61/frame/module_vars.h"
#include "Engine/Languages/frfr61/frame/resets.h"
#include "Engine/Languages/frfr61/function_words/function_words.h"
#include "Engine/Languages/frfr61/intonation/intonation.h"
#include "Engine/Languages/frfr61/letter_rules/s_t_x_e.h"
#include "Engine/Languages/frfr61/letter_rules/a_i_y_o_u.h"
#include "Engine/Languages/frfr61/letter_rules/consonants.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Languages/frfr61/loci/loci.h"
#include "Engine/Languages/frfr61/numbers/numbers.h"
#include "Engine/Languages/frfr61/phonetic/phonetic.h"
#include "Engine/Languages/frfr61/phonology/phonology.h"
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrasing/phrasing.h"
#include "Engine/Languages/frfr61/printouts/printouts.h"
#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Languages/frfr61/sources/sources.h"
#include "Engine/Languages/frfr61/speech/speech.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"
#include "Engine/Languages/frfr61/uvular_r/uvular_r.h"
#include "Engine/Languages/frfr61/text/text_rules.h"
#include "Engine/Languages/frfr61/transitions/transitions.h"
#include "Engine/Languages/frca61/transitions/transitions.h"
#include "Engine/Languages/frfr61/tones/tones.h"
#include "Engine/Languages/frfr61/vowel_durations/vowel_durations.h"
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Languages/frca61/vowels/vowels.h"
#include "Engine/Languages/frfr61/vowels/vowels.h"
#include "Engine/Languages/frfr61/word_stage/word_stage.h"
#include "Engine/Languages/frca61/text/text_rules.h"
#include "Engine/Languages/frca61/loci/loci.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

// Leaves out a row of the other French program.
#define FREN61_NO_ROW(...)

#define FREN61_RULES(X, FRFR, FRCA) \
  X(shared, RvmProc_start, ::lang_common::frame::RvmProc_start_rule) /* frame: entry points */ \
  X(shared, RvmProc_end, ::lang_common::frame::RvmProc_end_rule) /* frame: entry points */ \
  X(shared, RvmProc_flush, ::lang_common::frame::RvmProc_flush_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_sentences, ::lang_common::frame::RvmProc_process_sentences_rule) /* frame: entry points */ \
  X(shared, RvmProc_process_remaining, ::lang_common::frame::RvmProc_process_remaining_rule) /* frame: entry points */ \
  X(empty, RvmProc_main, -, nostub) /* frame: entry points */ \
  X(shared, RvmProc_registerLanguages, ::lang_common::frame::RvmProc_registerLanguages_french_rule, nostub) /* frame: registration */ \
  X(shared, init_platform, ::lang_common::frame::init_platform_rule) /* frame: rule I/O */ \
  X(shared, close_platform, ::lang_common::frame::close_platform_rule) /* frame: rule I/O */ \
  FRFR(shared, setup_lang_reg, ::lang_common::frame::setup_lang_reg_french_rule) /* frame: registration (bound from German) */ \
  FRCA(shared, setup_lang_reg, ::lang_common::frame::setup_lang_reg_canadian_rule) /* frame: registration (the same body, dialect 1) */ \
  X(shared, register_SAPI_voices, ::lang_common::acoustic::register_SAPI_voices_rule) /* frame: registration (bound from US English) */ \
  X(shared, register_voices, ::lang_common::acoustic::french_form::register_voices_rule) /* frame: registration */ \
  X(shared, register_fren_phones, ::lang_common::acoustic::register_eng_phones_rule) /* frame: registration */ \
  X(shared, set_voice_param_constants, ::engb61::set_voice_param_constants_rule) /* frame: start-up (bound from UK English) */ \
  X(shared, set_global_constants, ::dede61::frame::set_global_constants_rule) /* frame: start-up (bound from German) */ \
  X(shared, set_lang_global_constants, ::frfr61::frame::set_lang_global_constants_rule) /* frame: start-up */ \
  X(shared, set_fren_global_constants, ::frfr61::frame::set_fren_global_constants_rule) /* frame: start-up */ \
  X(shared, init_vars, ::lang_common::frame::init_vars_rule) /* frame: start-up (bound from US English) */ \
  X(shared, init_lang_vars, ::frfr61::frame::init_lang_vars_rule) /* frame: start-up */ \
  FRFR(shared, init_fren_vars, ::frfr61::frame::init_fren_vars_rule) /* frame: start-up */ \
  FRCA(shared, init_fren_vars, ::frfr61::frame::canada_form::init_fren_vars_rule) /* frame: start-up (Canadian form) */ \
  X(shared, init_rvm, ::lang_common::frame::init_rvm_rule) /* frame: control (bound from US English) */ \
  X(shared, read_end, ::lang_common::frame::read_end_rule) /* frame: control (bound from US English) */ \
  X(shared, delete_2_more, ::lang_common::frame::delete_2_more_rule) /* frame: control (bound from US English) */ \
  X(shared, get_formant_voice_vals, ::lang_common::acoustic::french_form::get_formant_voice_vals_rule) /* frame: voices */ \
  X(shared, apply_speed_val, ::lang_common::acoustic::french_form::apply_speed_val_rule) /* frame: voices */ \
  X(shared, reset_lang_sent_vars, ::frfr61::frame::reset_lang_sent_vars_rule) /* frame: resets */ \
  X(shared, reset_fren_sent_vars, ::frfr61::frame::reset_fren_sent_vars_rule) /* frame: resets */ \
  X(shared, init_symbolic_vars, ::frfr61::frame::init_symbolic_vars_rule) /* frame: resets */ \
  X(shared, reset_token_vars, ::frfr61::frame::reset_token_vars_rule) /* frame: resets */ \
  X(empty, reset_word_vals, -) /* frame: resets */ \
  X(shared, init_phnol_vars, ::frfr61::frame::init_phnol_vars_rule) /* frame: resets */ \
  X(shared, reset_phnol_vars, ::frfr61::frame::reset_phnol_vars_rule) /* frame: resets */ \
  X(shared, init_adjacent_word_ptrs, ::lang_common::stress::init_adjacent_word_ptrs_rule) /* frame: resets (bound from UK English) */ \
  X(shared, set_adjacent_word_ptrs, ::lang_common::stress::direct_form::set_adjacent_word_ptrs_rule) /* frame: resets (bound from US English, in its direct form: the common init_adjacent_word_ptrs runs straight) */ \
  X(shared, init_current_word_ptrs, ::lang_common::stress::init_current_word_ptrs_rule) /* frame: resets (bound from US English) */ \
  X(shared, init_word_ptrs, ::lang_common::stress::direct_form::init_word_ptrs_rule) /* frame: resets (bound from US English, in its direct form: the two common bodies run straight) */ \
  X(shared, run_text_module, ::frfr61::frame::run_text_module_rule) /* run: text module */ \
  X(shared, init_word, ::frfr61::frame::init_word_rule) /* run: text module */ \
  X(function, token_to_number, &::lang_common::annotations::token_to_number) /* run: text module (bound from US English) */ \
  X(shared, is_spr, ::lang_common::words::is_spr_rule) /* run: text module (bound from US English) */ \
  X(shared, reset_sent_vars, ::lang_common::text::german_form::reset_sent_vars_rule) /* frame: resets (bound from German) */ \
  X(shared, next_phone_is_vowel, ::frfr61::phonetic::next_phone_is_vowel_rule) /* run: text module */ \
  X(shared, fren_phnol_rules, ::frfr61::frame::fren_phnol_rules_rule) /* run: text module */ \
  X(shared, word_level_rules, ::lang_common::words::french_form::word_level_rules_rule) /* run: text module (bound from German) */ \
  X(shared, symbolic_rules, ::frfr61::word_stage::symbolic_rules_rule) /* words: the word's pipeline */ \
  X(shared, init_tm_vars, ::frfr61::word_stage::init_tm_vars_rule) /* run: text module */ \
  FRFR(shared, pre_syll_phonology, ::frfr61::phonology::pre_syll_phonology_rule) /* run: text module */ \
  FRCA(shared, pre_syll_phonology, ::frca61::phonology::pre_syll_phonology_rule) /* run: text module (Canadian: the French body, with affrication and the vowel pass run straight after it) */ \
  X(shared, phrase_level_rules, ::frfr61::syllables::phrase_level_rules_rule) /* run: text module */ \
  X(shared, process_input, ::lang_common::text::process_input_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, get_tok, ::lang_common::text::get_tok_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, apply_rules, ::lang_common::text::apply_rules_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, create_sentence, ::lang_common::frame::create_sentence_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, create_final_sync, ::lang_common::text::create_final_sync_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, build_phrase_final_structure, ::lang_common::text::build_phrase_final_structure_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, insert_word, ::lang_common::text::insert_word_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, handle_end_of_rvm, ::lang_common::frame::handle_end_of_rvm_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, delimit_sentence, ::lang_common::phrasing::delimit_sentence_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, delimit_major_phrase, ::lang_common::phrasing::delimit_major_phrase_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, build_phrases, ::lang_common::phrasing::build_phrases_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, find_previous_word, ::lang_common::text::find_previous_word_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, find_next_word, ::lang_common::text::find_next_word_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, insert_space, ::lang_common::text::insert_space_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, delete_inp_from_left, ::lang_common::text::delete_inp_from_left_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, delete_inp_from_right, ::lang_common::text::delete_inp_from_right_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, text_index, ::lang_common::text::text_index_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, copy_token, ::lang_common::text::copy_token_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, mark_word_str_annot, ::lang_common::text::mark_word_str_annot_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, merge_adjacent_spaces, ::lang_common::text::merge_adjacent_spaces_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, init_ptr_End_reproc_string, ::lang_common::text::init_ptr_End_reproc_string_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, reset_endptr, ::lang_common::text::reset_endptr_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, mark_word_stress, ::lang_common::stress::mark_word_stress_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, delete_morph_from_left, ::lang_common::words::delete_morph_from_left_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, build_words, ::lang_common::text::german_form::build_words_rule) /* run: sentence loop (bound from German) */ \
  X(shared, insert_non_phrase_pause, ::lang_common::text::insert_non_phrase_pause_rule) /* run: sentence loop (bound from German) */ \
  X(shared, divide_char_count_token, ::lang_common::text::divide_char_count_token_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, run_speech_module, ::lang_common::speech::run_speech_module_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, adjust_words_in_phrase, ::enus61::adjust_words_in_phrase_rule) /* run: sentence loop (bound from US English) */ \
  X(shared, increment_output_file_number, ::lang_common::text::increment_output_file_number_rule) /* run: sentence loop (bound from German) */ \
  X(shared, get_input, ::lang_common::text::get_input_rule) /* run: sentence loop (bound from UK English) */ \
  X(shared, print_spr, ::frfr61::printouts::print_spr_rule) /* printout */ \
  X(shared, print_word_stress, ::frfr61::printouts::print_word_stress_rule) /* printout */ \
  FRFR(shared, print_fren_SPR, ::frfr61::printouts::print_fren_SPR_rule) /* printout */ \
  FRCA(shared, print_fren_SPR, ::frca61::phonetic::print_fren_SPR_rule) /* printout (Canadian) */ \
  X(shared, lang_specific_SPR, ::frfr61::phonetic::lang_specific_SPR_rule) /* printout */ \
  X(shared, printouts, ::lang_common::text::printouts_rule) /* printout (bound from US English) */ \
  X(shared, print_between_word_chars, ::lang_common::text::print_between_word_chars_rule) /* printout (bound from US English) */ \
  X(shared, print_after_word_chars, ::enus61::print_after_word_chars_rule) /* printout (bound from US English) */ \
  X(empty, print_prompt, -) /* printout (bound from Portuguese: the shared empty rule) */ \
  X(shared, find_pair_of_single_quotes, ::lang_common::annotations::find_pair_of_single_quotes_rule) /* phonetic (bound from US English) */ \
  X(shared, pause_anno, ::lang_common::annotations::french_form::pause_anno_rule) /* annotations */ \
  X(shared, string_to_number, ::lang_common::annotations::string_to_number_rule) /* annotations (bound from US English) */ \
  X(shared, token_to_digit, ::lang_common::annotations::token_to_digit_rule) /* annotations (bound from US English) */ \
  X(shared, emphasis_anno, ::frfr61::annotations::emphasis_anno_rule) /* annotations */ \
  X(shared, word_accent_anno, ::lang_common::annotations::word_accent_anno_rule) /* annotations */ \
  X(shared, process_annotation, ::lang_common::annotations::process_annotation_rule) /* annotations (bound from US English) */ \
  X(shared, SPR_anno, ::lang_common::annotations::SPR_anno_rule) /* annotations (bound from US English) */ \
  X(shared, handle_invalid_anno, ::lang_common::annotations::handle_invalid_anno_rule) /* annotations (bound from US English) */ \
  X(shared, dict_anno, ::lang_common::annotations::dict_anno_rule) /* annotations (bound from US English) */ \
  X(shared, voice_feature_anno, ::lang_common::acoustic::voice_feature_anno_rule) /* annotations (bound from US English) */ \
  X(shared, prestored_voice_anno, ::lang_common::acoustic::prestored_voice_anno_rule) /* annotations (bound from US English) */ \
  X(shared, assign_prestored_voice_vals, ::lang_common::acoustic::assign_prestored_voice_vals_rule) /* annotations (bound from US English) */ \
  X(shared, is_in_parentheses, ::lang_common::frame::is_in_parentheses_rule) /* annotations (bound from US English) */ \
  X(shared, lowercase_and_normalize, ::lang_common::frame::lowercase_and_normalize_rule) /* annotations (bound from US English) */ \
  X(shared, spellout_mode_anno, ::lang_common::annotations::german_form::spellout_mode_anno_rule) /* annotations (bound from German) */ \
  X(shared, legal_end_of_anno, ::lang_common::annotations::legal_end_of_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, is_afterslash_char, ::lang_common::text::is_afterslash_char_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, single_chars_to_punct, ::lang_common::text::single_chars_to_punct_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, phr_final_anno, ::lang_common::annotations::phr_final_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, phr_prediction_anno, ::lang_common::annotations::phr_prediction_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, textnorm_anno, ::lang_common::annotations::textnorm_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, year_mode_anno, ::lang_common::annotations::year_mode_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, environment_anno, ::lang_common::annotations::environment_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, spr_output_anno, ::lang_common::annotations::spr_output_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, voice_anno, ::lang_common::acoustic::voice_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, vocal_tract_anno, ::lang_common::acoustic::vocal_tract_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, wpm_anno, ::lang_common::acoustic::wpm_anno_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_vocal_tract_val, ::lang_common::acoustic::apply_vocal_tract_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_head_size_val, ::lang_common::acoustic::apply_head_size_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_pitch_baseline_val, ::lang_common::acoustic::apply_pitch_baseline_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_pitch_fluct_val, ::lang_common::acoustic::apply_pitch_fluct_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_roughness_val, ::lang_common::acoustic::apply_roughness_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_breathiness_val, ::lang_common::acoustic::apply_breathiness_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, apply_volume_val, ::lang_common::acoustic::apply_volume_val_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, insert_voice_change_pause, ::lang_common::acoustic::insert_voice_change_pause_rule) /* annotations: what the dispatchers call (bound from US English) */ \
  X(shared, handle_SPR, ::frfr61::phonetic::handle_SPR_rule) /* phonetic */ \
  X(shared, insert_spr_phone, ::frfr61::phonetic::insert_spr_phone_rule) /* phonetic */ \
  FRFR(shared, insert_fren_spr_phone, ::frfr61::phonetic::insert_fren_spr_phone_rule) /* phonetic */ \
  FRCA(shared, insert_fren_spr_phone, ::frfr61::phonetic::canada_form::insert_fren_spr_phone_rule) /* phonetic (Canadian form) */ \
  X(shared, mark_spr_syll_vals, ::lang_common::annotations::mark_spr_syll_vals_rule) /* phonetic (bound from US English) */ \
  X(shared, delete_invalid_SPR, ::lang_common::annotations::delete_invalid_SPR_rule) /* phonetic (bound from US English) */ \
  X(shared, user_rootdict, ::lang_common::words::german_form::user_rootdict_rule) /* phonetic (bound from German) */ \
  X(shared, insert_userdict_root, ::lang_common::words::german_form::insert_userdict_root_rule) /* phonetic: a spelled user root (bound from German) */ \
  X(shared, internal_dict_lookup, ::frfr61::word_stage::internal_dict_lookup_rule) /* words: the built-in dictionaries of a spelled user root */ \
  X(shared, gettok, ::lang_common::text::gettok_rule) /* text: dispatch */ \
  X(shared, get_indices, ::lang_common::text::get_indices_rule) /* text: dispatch (bound from US English) */ \
  X(shared, insert_char_count, ::lang_common::text::insert_char_count_rule) /* text: dispatch (bound from US English) */ \
  X(shared, no_readin, ::lang_common::text::no_readin_rule) /* text: dispatch (bound from US English) */ \
  X(shared, no_words_in_rvm, ::lang_common::text::no_words_in_rvm_rule) /* text: dispatch (bound from US English) */ \
  X(shared, clear_rvm, ::lang_common::text::clear_rvm_rule) /* text: dispatch (bound from US English) */ \
  X(shared, handle_pause, ::lang_common::speech::handle_pause_rule) /* speech: pauses (bound from US English) */ \
  X(shared, project_word_boundary_sync, ::lang_common::text::project_word_boundary_sync_rule) /* text: dispatch (bound from US English) */ \
  X(shared, normalize_text, ::lang_common::text::french_form::normalize_text_rule) /* text: dispatch */ \
  X(shared, end_of_word, ::lang_common::text::french_form::end_of_word_rule) /* text: dispatch */ \
  X(shared, skip_delimiters, ::lang_common::text::skip_delimiters_rule) /* text: dispatch */ \
  X(shared, skip_punct_and_delimiters, ::lang_common::text::skip_punct_and_delimiters_rule) /* text: dispatch */ \
  X(shared, copy_string, ::lang_common::text::copy_string_rule) /* text: dispatch */ \
  X(shared, proclitic, ::frfr61::text::words::proclitic_rule) /* text: dispatch */ \
  X(shared, in_quotes, ::lang_common::text::in_quotes_rule) /* text: dispatch (bound from US English) */ \
  X(shared, tok_dict_entry, ::lang_common::text::tok_dict_entry_rule) /* text: dispatch (bound from US English) */ \
  X(shared, tok_lookup, ::lang_common::text::thousand_form::tok_lookup_rule) /* text: dispatch */ \
  X(shared, thousand_k, ::lang_common::text::thousand_k_rule) /* text: a thousand's k */ \
  X(shared, misc_chars, ::lang_common::text::misc_chars_rule) /* text: dispatch (bound from US English) */ \
  X(shared, ellipsis, ::lang_common::text::ellipsis_rule) /* text: dispatch (bound from US English) */ \
  X(shared, interpret_single_char_modes, ::lang_common::text::interpret_single_char_modes_rule) /* text: dispatch (bound from US English) */ \
  X(shared, separate_tokens, ::lang_common::text::separate_tokens_rule) /* text: dispatch (bound from US English) */ \
  X(shared, mark_non_letter, ::lang_common::text::mark_non_letter_clearing_rule) /* text: dispatch (bound from US English) */ \
  X(kernel, count_input, &::rvm::native::count_input) /* text: dispatch (bound from UK English) */ \
  X(kernel, count_chars, &::rvm::native::count_chars) /* text: dispatch (bound from UK English) */ \
  X(kernel, space, &::rvm::native::space) /* text: dispatch (bound from UK English) */ \
  X(shared, forced_synthesis, ::lang_common::text::forced_synthesis_rule) /* text: dispatch (bound from UK English) */ \
  X(shared, tok_dict, ::frfr61::text::tokens::tok_dict_rule) /* text: tokens */ \
  X(shared, fren_tok_dict, ::frfr61::text::tokens::fren_tok_dict_rule) /* text: tokens */ \
  X(shared, potential_sent_end, ::lang_common::text::potential_sent_end_rule) /* text: tokens */ \
  X(shared, process_final_parenthetical, ::frfr61::text::words::process_final_parenthetical_rule) /* text: tokens */ \
  X(shared, beg_of_word, ::frfr61::text::words::beg_of_word_rule) /* text: tokens */ \
  X(shared, parenthesis, ::lang_common::text::french_form::parenthesis_rule) /* text: punctuation */ \
  X(shared, shortdash, ::lang_common::text::french_form::shortdash_rule) /* text: punctuation */ \
  X(shared, slash, ::lang_common::text::french_form::slash_rule) /* text: punctuation */ \
  X(shared, apostrophe, ::lang_common::text::apostrophe_rule) /* text: punctuation */ \
  X(shared, process_hostname, ::lang_common::text::process_hostname_rule) /* text: punctuation */ \
  X(shared, end_of_sentence, ::lang_common::text::french_form::end_of_sentence_rule) /* text: punctuation (bound from the common folder, reading past a unit's blanks) */ \
  X(shared, punctuation, ::lang_common::text::punctuation_rule) /* text: punctuation (bound from US English) */ \
  X(shared, hyphen, ::lang_common::text::hyphen_rule) /* text: punctuation (bound from US English) */ \
  X(shared, longdash, ::lang_common::text::longdash_rule) /* text: punctuation (bound from US English) */ \
  X(shared, read_punct_by_name, ::lang_common::text::read_punct_by_name_rule) /* text: punctuation (bound from US English) */ \
  X(shared, single_chars_token, ::lang_common::text::single_chars_token_rule) /* text: punctuation (bound from US English) */ \
  X(shared, in_brackets, ::lang_common::text::in_brackets_rule) /* text: punctuation (bound from US English) */ \
  X(shared, quote_mark, ::frfr61::text::tokens::fren_quote_mark_rule) /* text: punctuation */ \
  X(shared, unspoken_quote_mark, ::lang_common::text::quote_mark_rule) /* text: punctuation (bound from US English) */ \
  X(shared, span_inverted_punct, ::lang_common::text::span_inverted_punct_rule) /* text: punctuation (bound from US English) */ \
  X(shared, bracket, ::lang_common::text::bracket_rule) /* text: punctuation (bound from US English) */ \
  X(shared, URL, ::lang_common::text::URL_rule) /* text: punctuation (bound from US English) */ \
  X(shared, email_address, ::lang_common::text::email_address_german_rule) /* text: punctuation (bound from German) */ \
  X(shared, process_trailing_period, ::dede61::text::process_trailing_period_rule) /* text: punctuation (bound from German) */ \
  X(shared, process_final_apostrophe, ::lang_common::text::plain_final_apostrophe_rule) /* text: punctuation (bound from German) */ \
  X(shared, slash_before_measure, ::lang_common::text::slash_before_measure_rule) /* text: punctuation (bound from US English) */ \
  X(shared, letter_sequence, ::dede61::tokens::letter_sequence_with_roman_rule) /* letters (bound from German) */ \
  X(shared, normalize_letters, ::frfr61::letters::normalize_letters_rule) /* letters */ \
  X(shared, normalize_fren_letters, ::frfr61::letters::normalize_fren_letters_rule) /* letters */ \
  X(shared, single_letter, ::frfr61::letters::single_letter_rule) /* letters */ \
  X(shared, acronym, ::frfr61::letters::acronym_rule) /* letters */ \
  X(shared, fren_acrotest, ::frfr61::letters::fren_acrotest_rule) /* letters */ \
  X(shared, fren_legal_final_cons_pair, ::frfr61::letters::fren_legal_final_cons_pair_rule) /* letters */ \
  X(shared, is_one_syll, ::frfr61::letters::is_one_syll_rule) /* letters */ \
  X(shared, spell_out_sequence, ::lang_common::text::spell_out_sequence_rule) /* letters (bound from US English) */ \
  X(shared, spell_out_alphanum, ::lang_common::text::spell_out_alphanum_rule) /* letters (bound from US English) */ \
  X(shared, set_letter_name_wordcats, ::enus61::set_letter_name_wordcats_without_subcat_rule) /* letters (bound from US English) */ \
  X(shared, convert_to_lowercase, ::lang_common::text::case_table_lowercase_rule) /* letters (bound from UK English) */ \
  X(kernel, mark_uppercase, &::rvm::native::mark_uppercase) /* letters (bound from UK English) */ \
  X(shared, fren_legal_initial_cons, ::frfr61::letters::fren_legal_initial_cons_rule) /* clusters */ \
  X(shared, fren_legal_word_final_cons, ::frfr61::letters::fren_legal_word_final_cons_rule) /* clusters */ \
  X(shared, char_name, ::frfr61::text::char_names::char_name_rule) /* characters */ \
  X(shared, fren_char_name, ::frfr61::text::char_names::fren_char_name_rule) /* characters */ \
  X(shared, single_chars, ::lang_common::text::single_chars_rule) /* characters */ \
  X(kernel, single_chars_count_inp, &::rvm::native::single_chars_count_inp) /* characters (bound from UK English) */ \
  X(shared, single_chars_forced_syn, ::lang_common::text::single_chars_forced_syn_rule) /* characters (bound from UK English) */ \
  X(shared, is_pathname, ::lang_common::text::is_pathname_rule) /* paths */ \
  X(shared, preceding_disk_word, ::dede61::tokens::preceding_disk_word_rule) /* paths */ \
  X(shared, three_letter_extension, ::frfr61::text::paths::three_letter_extension_rule) /* paths */ \
  X(shared, process_pathname, ::lang_common::text::process_pathname_rule) /* paths (bound from US English) */ \
  X(shared, abbr, ::frfr61::letters::abbr_rule) /* abbreviations */ \
  X(shared, acrotest, ::frfr61::letters::acrotest_rule) /* abbreviations */ \
  X(shared, abbreviation, ::frfr61::letters::abbreviation_rule) /* abbreviations */ \
  FRFR(shared, fren_abbr, ::frfr61::letters::fren_abbr_rule) /* abbreviations */ \
  FRCA(shared, fren_abbr, ::frca61::text::fren_abbr_rule) /* abbreviations (Canadian) */ \
  X(shared, ambig_abbr, ::lang_common::text::ambig_abbr_rule) /* abbreviations (bound from US English) */ \
  X(shared, user_abbr_dict, ::lang_common::text::user_abbr_dict_rule) /* abbreviations (bound from US English) */ \
  X(shared, user_dict_error, ::lang_common::text::user_dict_error_rule) /* abbreviations (bound from US English) */ \
  X(shared, isLegalWord, ::lang_common::text::isLegalWord_rule) /* abbreviations (bound from US English) */ \
  X(shared, convert_digits_to_words,                                                      \
    ::lang_common::text::convert_digits_to_words_joining_rule) /* numbers: cardinals */ \
  X(shared, convert_lang_digits_to_words, ::frfr61::numbers::cardinals::convert_lang_digits_to_words_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_digits_to_words, ::frfr61::numbers::cardinals::convert_fren_digits_to_words_rule) /* numbers: cardinals */ \
  X(shared, convert_single_digit, ::frfr61::numbers::cardinals::convert_single_digit_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_single_digit, ::frfr61::numbers::cardinals::convert_fren_single_digit_rule) /* numbers: cardinals */ \
  X(shared, convert_double, ::frfr61::numbers::cardinals::convert_double_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_double, ::frfr61::numbers::cardinals::convert_fren_double_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_teens, ::frfr61::numbers::cardinals::convert_fren_teens_rule) /* numbers: cardinals */ \
  X(shared, convert_hundreds, ::frfr61::numbers::cardinals::convert_hundreds_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_hundreds, ::frfr61::numbers::cardinals::convert_fren_hundreds_rule) /* numbers: cardinals */ \
  X(shared, convert_thousands, ::frfr61::numbers::cardinals::convert_thousands_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_thousands, ::frfr61::numbers::cardinals::convert_fren_thousands_rule) /* numbers: cardinals */ \
  X(shared, convert_millions, ::frfr61::numbers::cardinals::convert_millions_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_millions, ::frfr61::numbers::cardinals::convert_fren_millions_rule) /* numbers: cardinals */ \
  X(shared, convert_billions, ::frfr61::numbers::cardinals::convert_billions_rule) /* numbers: cardinals */ \
  X(shared, convert_fren_billions, ::frfr61::numbers::cardinals::convert_fren_billions_rule) /* numbers: cardinals */ \
  X(shared, assign_fren_gender_to_number, ::frfr61::numbers::cardinals::assign_fren_gender_to_number_rule) /* numbers: cardinals */ \
  X(shared, is_fren_number, ::frfr61::numbers::cardinals::is_fren_number_rule) /* numbers: cardinals */ \
  X(shared, hyphen_between_nums, ::lang_common::text::romance_hyphen_between_nums_rule) /* numbers: cardinals */ \
  X(shared, lang_hyphen_between_nums, ::frfr61::numbers::cardinals::lang_hyphen_between_nums_rule) /* numbers: cardinals */ \
  X(shared, fren_hyphen_between_nums, ::frfr61::numbers::cardinals::fren_hyphen_between_nums_rule) /* numbers: cardinals */ \
  X(shared, separate_number_sequences, ::frfr61::numbers::cardinals::separate_number_sequences_rule) /* numbers: cardinals */ \
  X(shared, convert_digits, ::lang_common::text::convert_digits_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, get_number_info, ::lang_common::text::get_number_info_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, reset_enum_ptr, ::lang_common::text::reset_enum_ptr_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, string_to_short, ::lang_common::text::string_to_short_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, spell_out_large_num, ::lang_common::text::spell_out_large_num_rule) /* numbers: cardinals (bound from US English) */ \
  X(shared, convert_numbers, ::dede61::numbers::convert_numbers_rule) /* numbers: cardinals (bound from German) */ \
  X(shared, count_digits, ::lang_common::text::count_digits_rule) /* numbers: cardinals (bound from German) */ \
  X(shared, join_blank_groups, ::lang_common::text::join_blank_groups_rule) /* numbers: thousands set apart by a blank */ \
  X(shared, test_for_fren_ordinal, ::frfr61::numbers::ordinals::test_for_fren_ordinal_rule) /* numbers: ordinals */ \
  X(shared, convert_fren_ordinal, ::frfr61::numbers::ordinals::convert_fren_ordinal_rule) /* numbers: ordinals */ \
  X(shared, add_point_digits, ::frfr61::numbers::cardinals::add_point_digits_rule) /* numbers: ordinals */ \
  X(shared, add_fren_point_digits, ::frfr61::numbers::ordinals::add_fren_point_digits_rule) /* numbers: ordinals */ \
  X(shared, convert_fren_fraction, ::frfr61::numbers::ordinals::convert_fren_fraction_rule) /* numbers: ordinals */ \
  X(shared, convert_roman_num, ::frfr61::numbers::ordinals::convert_roman_num_rule) /* numbers: ordinals */ \
  X(shared, convert_fren_roman_num, ::frfr61::numbers::ordinals::convert_fren_roman_num_rule) /* numbers: ordinals */ \
  X(shared, convert_roman_nums, ::eses61::numbers::convert_roman_nums_rule) /* numbers: roman (bound from Castilian) */ \
  X(shared, monetary_exp, ::frfr61::amounts::monetary_exp_rule) /* money */ \
  X(shared, fren_monetary_exp, ::frfr61::amounts::fren_monetary_exp_rule) /* money */ \
  X(shared, convert_monetary_exp, ::frfr61::amounts::convert_monetary_exp_rule) /* money */ \
  X(shared, convert_fren_monetary_exp, ::frfr61::amounts::convert_fren_monetary_exp_rule) /* money */ \
  X(shared, add_fren_currency_units, ::frfr61::amounts::add_fren_currency_units_rule) /* money */ \
  X(shared, add_fren_subunits, ::frfr61::amounts::add_fren_subunits_rule) /* money */ \
  X(shared, convert_fren_date, ::frfr61::amounts::convert_fren_date_rule) /* dates */ \
  X(shared, convert_fren_time, ::frfr61::amounts::convert_fren_time_rule) /* times */ \
  X(shared, convert_phone_number, ::frfr61::amounts::convert_phone_number_rule) /* telephone */ \
  X(shared, convert_fren_phone_number, ::frfr61::amounts::convert_fren_phone_number_rule) /* telephone */ \
  X(shared, convert_NA_phone_number, ::frfr61::amounts::convert_NA_phone_number_rule) /* telephone */ \
  X(shared, schwa_deletion, ::frfr61::phonology::schwa_deletion_rule) /* phonology */ \
  X(shared, fren_proclitic, ::frfr61::phonology::fren_proclitic_rule) /* phonology */ \
  X(shared, t_intercole, ::frfr61::phonology::t_intercole_rule) /* phonology */ \
  X(shared, liaison_rules, ::frfr61::phonology::liaison_rules_rule) /* phonology */ \
  X(shared, liaison_gcat_context, ::frfr61::phonology::liaison_gcat_context_rule) /* phonology */ \
  X(shared, liaison_phone_context, ::frfr61::phonology::liaison_phone_context_rule) /* phonology */ \
  X(shared, liaison_expressions, ::frfr61::phonology::liaison_expressions_rule) /* phonology */ \
  X(shared, adv_liaison, ::frfr61::phonology::adv_liaison_rule) /* phonology */ \
  X(shared, tout_liaison, ::frfr61::phonology::tout_liaison_rule) /* phonology */ \
  X(shared, delete_liaison_con, ::frfr61::phonology::delete_liaison_con_rule) /* phonology */ \
  X(shared, particle_vow_elision, ::frfr61::phonology::particle_vow_elision_rule) /* phonology */ \
  X(shared, le_de_vow_elision, ::frfr61::phonology::le_de_vow_elision_rule) /* phonology */ \
  X(shared, mark_word_categories, ::lang_common::words::french_form::mark_word_categories_rule) /* categories: pass */ \
  X(shared, init_gcat_vars, ::lang_common::words::german_form::init_gcat_vars_rule) /* categories: pass (bound from German) */ \
  X(shared, reset_gcat_vars, ::lang_common::words::french_form::reset_gcat_vars_rule) /* categories: pass */ \
  X(shared, gramm_cat_dict_lookup, ::frfr61::categories::gramm_cat_dict_lookup_rule) /* categories: pass */ \
  X(shared, mark_content_word, ::frfr61::categories::mark_content_word_rule) /* categories: pass */ \
  X(shared, mark_subcategory, ::frfr61::categories::mark_subcategory_rule) /* categories: pass */ \
  X(shared, disambiguate_content_word, ::frfr61::categories::disambiguate_content_word_rule) /* categories: pass */ \
  X(shared, disambiguate_single_word, ::frfr61::categories::disambiguate_single_word_rule) /* categories: pass */ \
  X(shared, between_proper_names, ::lang_common::frame::between_proper_names_rule) /* categories: pass (bound from US English) */ \
  X(shared, phrase_level_printouts, ::lang_common::words::phrase_level_printouts_rule) /* categories: trace (bound from US English) */ \
  X(shared, print_normalized_inp, ::lang_common::words::print_normalized_inp_rule) /* categories: trace (bound from US English) */ \
  X(shared, print_interword_chars, ::frfr61::categories::print_interword_chars_rule) /* categories: trace */ \
  FRFR(shared, fren_gramm_cat_dict, ::frfr61::categories::fren_gramm_cat_dict_rule) /* categories: category dictionary */ \
  FRCA(shared, fren_gramm_cat_dict, ::frca61::categories::fren_gramm_cat_dict_rule) /* categories: category dictionary (Canadian) */ \
  X(shared, fren_gramm_cat_disambig_dict, ::frfr61::categories::fren_gramm_cat_disambig_dict_rule) /* categories: disambiguation dictionary */ \
  X(shared, disambiguate_soit, ::frfr61::disambiguation::disambiguate_soit_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_que, ::frfr61::disambiguation::disambiguate_que_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_si, ::frfr61::disambiguation::disambiguate_si_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_un, ::frfr61::disambiguation::disambiguate_un_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_le, ::frfr61::disambiguation::disambiguate_le_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_ant_prep, ::frfr61::disambiguation::disambiguate_ant_prep_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_est, ::frfr61::disambiguation::disambiguate_est_rule) /* categories: disambiguation */ \
  X(shared, starts_phrase, ::frfr61::disambiguation::starts_phrase_rule) /* categories: disambiguation */ \
  X(shared, starts_major_phrase, ::frfr61::disambiguation::starts_major_phrase_rule) /* categories: disambiguation */ \
  X(shared, adj_vs_adv, ::frfr61::disambiguation::adj_vs_adv_rule) /* categories: disambiguation */ \
  X(shared, is_verb_from_context, ::frfr61::disambiguation::is_verb_from_context_rule) /* categories: disambiguation */ \
  X(shared, disambig_fren_content_word, ::frfr61::disambiguation::disambig_fren_content_word_rule) /* categories: disambiguation */ \
  X(shared, disambiguate_pastpart, ::frfr61::disambiguation::disambiguate_pastpart_rule) /* categories: disambiguation */ \
  X(shared, is_infinitive_from_context, ::frfr61::disambiguation::is_infinitive_from_context_rule) /* categories: disambiguation */ \
  X(shared, noun_vs_prep, ::frfr61::disambiguation::noun_vs_prep_rule) /* categories: disambiguation */ \
  X(shared, disambig_ment_words, ::frfr61::disambiguation::disambig_ment_words_rule) /* categories: disambiguation */ \
  X(shared, noun_vs_verb, ::frfr61::disambiguation::noun_vs_verb_rule) /* categories: disambiguation */ \
  X(shared, is_nounadj_from_context, ::frfr61::disambiguation::is_nounadj_from_context_rule) /* categories: disambiguation */ \
  FRFR(shared, disambiguate_tous, ::frfr61::disambiguation::disambiguate_tous_rule) /* categories: disambiguation */ \
  FRCA(shared, disambiguate_tous, ::frca61::categories::disambiguate_tous_rule) /* categories: disambiguation (Canadian) */ \
  X(shared, disambig_fren_single_word, ::frfr61::disambiguation::disambig_fren_single_word_rule) /* categories: disambiguation */ \
  X(shared, is_past_participle, ::frfr61::disambiguation::is_past_participle_rule) /* categories: disambiguation */ \
  X(shared, is_infl_or_pastpart, ::frfr61::disambiguation::is_infl_or_pastpart_rule) /* categories: disambiguation */ \
  X(shared, delete_h_aspire, ::frfr61::phonology::delete_h_aspire_rule) /* phonology */ \
  X(shared, mark_function_word, ::frfr61::function_words::mark_function_word_rule) /* categories: function words */ \
  X(shared, fren_funct_words, ::frfr61::function_words::fren_funct_words_rule) /* categories: function words */ \
  X(shared, mark_fren_prepositions, ::frfr61::function_words::mark_fren_prepositions_rule) /* categories: function words */ \
  X(shared, mark_fren_conjunctions, ::frfr61::function_words::mark_fren_conjunctions_rule) /* categories: function words */ \
  X(shared, mark_fren_relative_pronouns, ::frfr61::function_words::mark_fren_relative_pronouns_rule) /* categories: function words */ \
  X(shared, mark_fren_demonstratives, ::frfr61::function_words::mark_fren_demonstratives_rule) /* categories: function words */ \
  X(shared, mark_fren_wh_adjectives, ::frfr61::function_words::mark_fren_wh_adjectives_rule) /* categories: function words */ \
  X(shared, mark_fren_pronouns, ::frfr61::function_words::mark_fren_pronouns_rule) /* categories: function words */ \
  X(shared, get_number_from_inp, ::frfr61::function_words::get_number_from_inp_rule) /* categories: function words, number */ \
  X(shared, get_number_from_verb_ending, ::frfr61::function_words::get_number_from_verb_ending_rule) /* categories: function words, number */ \
  X(shared, mark_number_from_var, ::frfr61::function_words::mark_number_from_var_rule) /* categories: function words, number */ \
  X(shared, mark_number_from_inp, ::frfr61::function_words::mark_number_from_inp_rule) /* categories: function words, number */ \
  X(shared, disambig_number, ::frfr61::function_words::disambig_number_rule) /* categories: function words, number */ \
  X(shared, find_aux_before_pastpart, ::frfr61::function_words::find_aux_before_pastpart_rule) /* categories: function words, number */ \
  X(shared, find_avoir_before_pastpart, ::frfr61::function_words::find_avoir_before_pastpart_rule) /* categories: function words, number */ \
  X(shared, mark_fren_subcategory, ::frfr61::function_words::mark_fren_subcategory_rule) /* categories: function words, subcategories */ \
  X(shared, mark_nounadj_subcat, ::frfr61::function_words::mark_nounadj_subcat_rule) /* categories: function words, subcategories */ \
  X(shared, det_vs_pro_clitic, ::frfr61::function_words::det_vs_pro_clitic_rule) /* categories: function words, subcategories */ \
  X(shared, poss_vs_obj_vs_nom, ::frfr61::function_words::poss_vs_obj_vs_nom_rule) /* categories: function words, subcategories */ \
  X(shared, subj_vs_obj, ::frfr61::function_words::subj_vs_obj_rule) /* categories: function words, subcategories */ \
  X(shared, disambiguate_functword, ::frfr61::function_words::disambiguate_functword_rule) /* categories: function words, deciders */ \
  X(shared, disambig_fren_functword, ::frfr61::function_words::disambig_fren_functword_rule) /* categories: function words, deciders */ \
  X(shared, disambiguate_as, ::frfr61::function_words::disambiguate_as_rule) /* categories: function words, deciders */ \
  X(shared, disambiguate_car, ::frfr61::function_words::disambiguate_car_rule) /* categories: function words, deciders */ \
  X(shared, disambiguate_en, ::frfr61::function_words::disambiguate_en_rule) /* categories: function words, deciders */ \
  X(shared, disambiguate_pos_pron, ::frfr61::function_words::disambiguate_pos_pron_rule) /* categories: function words, deciders */ \
  X(shared, disambiguate_sus, ::frfr61::function_words::disambiguate_sus_rule) /* categories: function words, deciders */ \
  X(shared, disambiguate_tiens, ::frfr61::function_words::disambiguate_tiens_rule) /* categories: function words, deciders */ \
  X(shared, mark_fren_content_word, ::frfr61::content_words::mark_fren_content_word_rule) /* categories: content words */ \
  X(shared, find_modals_from_sets, ::frfr61::content_words::find_modals_from_sets_rule) /* categories: content words */ \
  X(shared, find_be_inflections, ::frfr61::content_words::find_be_inflections_rule) /* categories: content words */ \
  X(shared, find_have_inflections, ::frfr61::content_words::find_have_inflections_rule) /* categories: content words */ \
  X(shared, mark_verbs_from_sets, ::frfr61::content_words::mark_verbs_from_sets_rule) /* categories: content words */ \
  X(shared, find_enir_verbs, ::frfr61::content_words::find_enir_verbs_rule) /* categories: content words */ \
  X(shared, which_number_verb_ending, ::frfr61::content_words::which_number_verb_ending_rule) /* categories: content words */ \
  X(shared, infinitive_ending, ::frfr61::content_words::infinitive_ending_rule) /* categories: content words */ \
  X(shared, find_modal_inflections, ::frfr61::content_words::find_modal_inflections_rule) /* categories: content words */ \
  X(shared, mark_er_words, ::frfr61::content_words::mark_er_words_rule) /* categories: content words */ \
  X(shared, test_for_t_intercole, ::frfr61::content_words::test_for_t_intercole_rule) /* categories: content words */ \
  X(shared, verb_no_override_rules, ::frfr61::content_words::verb_no_override_rules_rule) /* categories: content words */ \
  X(shared, mark_verbs_by_rule, ::frfr61::content_words::mark_verbs_by_rule_rule) /* categories: content words */ \
  X(shared, has_unambig_verb_ending, ::frfr61::content_words::has_unambig_verb_ending_rule) /* categories: content words */ \
  X(shared, is_proper_name, ::frfr61::content_words::is_proper_name_rule) /* categories: content words */ \
  X(shared, noun_no_override_rules, ::frfr61::content_words::noun_no_override_rules_rule) /* categories: content words */ \
  X(shared, mark_nounadjs_from_sets, ::frfr61::content_words::mark_nounadjs_from_sets_rule) /* categories: content words */ \
  X(shared, nounadj_stem_change, ::frfr61::content_words::nounadj_stem_change_rule) /* categories: content words */ \
  X(shared, nounadj_stem_change_lookups, ::frfr61::content_words::nounadj_stem_change_lookups_rule) /* categories: content words */ \
  X(shared, mark_compound_nouns, ::frfr61::content_words::mark_compound_nouns_rule) /* categories: content words */ \
  X(shared, mark_cats_on_compounds, ::frfr61::content_words::mark_cats_on_compounds_rule) /* categories: content words */ \
  X(shared, move_past_nounadj_pl, ::frfr61::content_words::move_past_nounadj_pl_rule) /* categories: content words */ \
  X(shared, mark_subcat_nouns_from_sets, ::frfr61::content_words::mark_subcat_nouns_from_sets_rule) /* categories: content words */ \
  X(shared, mark_ent_words, ::frfr61::content_words::mark_ent_words_rule) /* categories: content words */ \
  X(shared, mark_nounadjs_by_rule, ::frfr61::content_words::mark_nounadjs_by_rule_rule) /* categories: content words */ \
  X(shared, mark_ant_words, ::frfr61::content_words::mark_ant_words_rule) /* categories: content words */ \
  X(shared, mark_tion_words, ::frfr61::content_words::mark_tion_words_rule) /* categories: content words */ \
  X(shared, is_noun_or_adj, ::frfr61::content_words::is_noun_or_adj_rule) /* categories: content words */ \
  X(shared, mark_adverbs_from_sets, ::frfr61::content_words::mark_adverbs_from_sets_rule) /* categories: content words */ \
  X(shared, mark_pastparts_by_rule, ::frfr61::content_words::mark_pastparts_by_rule_rule) /* categories: content words */ \
  X(shared, demote_word, ::lang_common::stress::demote_word_rule) /* phrasing: phrase stress (bound from US English) */ \
  X(shared, adjust_word_stress, ::frfr61::phrase_stress::adjust_word_stress_rule) /* phrasing: phrase stress */ \
  X(shared, adjust_fren_word_stress, ::frfr61::phrase_stress::adjust_fren_word_stress_rule) /* phrasing: phrase stress */ \
  X(shared, fren_phr_init_wd_stress, ::frfr61::phrase_stress::fren_phr_init_wd_stress_rule) /* phrasing: phrase stress */ \
  X(shared, fren_phr_final_wd_stress, ::frfr61::phrase_stress::fren_phr_final_wd_stress_rule) /* phrasing: phrase stress */ \
  X(shared, stress_pros, ::frfr61::phrase_stress::stress_pros_rule) /* phrasing: phrase stress */ \
  X(shared, stress_relpros, ::frfr61::phrase_stress::stress_relpros_rule) /* phrasing: phrase stress */ \
  X(shared, stress_before_FW, ::frfr61::phrase_stress::stress_before_FW_rule) /* phrasing: phrase stress */ \
  X(shared, stress_functed_adv, ::frfr61::phrase_stress::stress_functed_adv_rule) /* phrasing: phrase stress */ \
  X(shared, stress_conj, ::frfr61::phrase_stress::stress_conj_rule) /* phrasing: phrase stress */ \
  X(shared, destress_titles, ::frfr61::phrase_stress::destress_titles_rule) /* phrasing: phrase stress */ \
  X(shared, destress_hyphenated_wds, ::frfr61::phrase_stress::destress_hyphenated_wds_rule) /* phrasing: phrase stress */ \
  FRFR(shared, destress_number_series, ::frfr61::phrase_stress::destress_number_series_rule) /* phrasing: phrase stress */ \
  FRCA(shared, destress_number_series, ::frca61::phrasing::destress_number_series_rule) /* phrasing: phrase stress (Canadian) */ \
  FRFR(shared, destress_NPs, ::frfr61::phrase_stress::destress_NPs_rule) /* phrasing: phrase stress */ \
  FRCA(shared, destress_NPs, ::frca61::phrasing::destress_NPs_rule) /* phrasing: phrase stress (Canadian) */ \
  X(shared, is_monosyllable, ::frfr61::phrase_stress::is_monosyllable_rule) /* phrasing: phrase stress */ \
  FRFR(shared, destress_verbs, ::frfr61::phrase_stress::destress_verbs_rule) /* phrasing: phrase stress */ \
  FRCA(shared, destress_verbs, ::frca61::phrasing::destress_verbs_rule) /* phrasing: phrase stress (Canadian) */ \
  X(shared, destress_FW, ::frfr61::phrase_stress::destress_FW_rule) /* phrasing: phrase stress */ \
  X(shared, destress_adv, ::frfr61::phrase_stress::destress_adv_rule) /* phrasing: phrase stress */ \
  X(shared, find_lang_obligatory_phrase, ::frfr61::breaks::find_lang_obligatory_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, find_fren_obligatory_phrase, ::frfr61::breaks::find_fren_obligatory_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, find_lang_potential_phrase, ::frfr61::breaks::find_lang_potential_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, find_fren_potential_phrase, ::frfr61::breaks::find_fren_potential_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, subord_conj, ::frfr61::breaks::subord_conj_rule) /* phrasing: breaks (P2) */ \
  X(shared, relpro, ::frfr61::breaks::relpro_rule) /* phrasing: breaks (P2) */ \
  X(shared, subj_pro, ::frfr61::breaks::subj_pro_rule) /* phrasing: breaks (P2) */ \
  X(shared, coord_conj, ::frfr61::breaks::coord_conj_rule) /* phrasing: breaks (P2) */ \
  X(shared, conjoined_words_same_category, ::frfr61::breaks::conjoined_words_same_category_rule) /* phrasing: breaks (P2) */ \
  X(shared, no_pause_btw_coordinated_NPs, ::frfr61::breaks::no_pause_btw_coordinated_NPs_rule) /* phrasing: breaks (P2) */ \
  X(shared, same_inp, ::frfr61::breaks::same_inp_rule) /* phrasing: breaks (P2) */ \
  X(shared, noun_phrase, ::frfr61::breaks::noun_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, prep_phrase, ::frfr61::breaks::prep_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, verb_phrase, ::frfr61::breaks::verb_phrase_rule) /* phrasing: breaks (P2) */ \
  X(shared, insert_unpuncted_phrases, ::lang_common::phrasing::insert_unpuncted_phrases_rule) /* phrasing: breaks (P2, bound from US English) */ \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule) /* phrasing: breaks (P2, bound from Castilian) */ \
  X(shared, mark_adverbs_by_rule, ::frfr61::content_words::mark_adverbs_by_rule_rule) /* categories: content words */ \
  X(shared, get_nuclear_accent, ::frfr61::accents::get_nuclear_accent_rule) /* phrasing: accents */ \
  X(shared, mark_nuclear_accent, (::lang_common::stress::mark_nuclear_accent_rule)) /* phrasing: accents (bound from UK English) */ \
  X(shared, adjust_accents, ::frfr61::accents::adjust_accents_rule) /* phrasing: accents */ \
  X(shared, adjust_lg_specific_accents, ::frfr61::accents::adjust_lg_specific_accents_rule) /* phrasing: accents */ \
  FRFR(shared, adjust_fren_accents, ::frfr61::accents::adjust_fren_accents_rule) /* phrasing: accents */ \
  FRCA(shared, adjust_fren_accents, ::frca61::phrasing::adjust_fren_accents_rule) /* phrasing: accents (Canadian) */ \
  X(shared, mark_acc_phr_pos, ::frfr61::accents::mark_acc_phr_pos_rule) /* phrasing: accents: marks */ \
  X(shared, mark_acc_phr, ::frfr61::accents::mark_acc_phr_rule) /* phrasing: accents: marks */ \
  X(shared, mark_acc_phr_strength, ::frfr61::accents::mark_acc_phr_strength_rule) /* phrasing: accents: marks */ \
  FRFR(shared, set_floating_tones, ::frfr61::accents::set_floating_tones_rule) /* phrasing: accents: marks */ \
  FRCA(shared, set_floating_tones, ::frca61::phrasing::set_floating_tones_rule) /* phrasing: accents: marks (Canadian) */ \
  X(shared, mark_floating_tone, ::frfr61::accents::mark_floating_tone_rule) /* phrasing: accents: marks */ \
  X(shared, is_floating_high_on_current_word, ::frfr61::accents::is_floating_high_on_current_word_rule) /* phrasing: accents: marks */ \
  X(shared, block_hls_accent, ::frfr61::accents::block_hls_accent_rule) /* phrasing: accents: marks */ \
  X(shared, strengthen_last_in_a_sequence, ::frfr61::accents::strengthen_last_in_a_sequence_rule) /* phrasing: accents: marks */ \
  X(shared, is_emphatic_word, ::frfr61::accents::is_emphatic_word_rule) /* phrasing: accents: head tests */ \
  X(shared, is_weak_accented_funct_word, ::frfr61::accents::is_weak_accented_funct_word_rule) /* phrasing: accents: head tests */ \
  X(shared, is_weak_verb, ::frfr61::accents::is_weak_verb_rule) /* phrasing: accents: head tests */ \
  X(shared, is_weak_initial_accent, ::frfr61::accents::is_weak_initial_accent_rule) /* phrasing: accents: head tests */ \
  X(shared, is_weak_number_accent, ::frfr61::accents::is_weak_number_accent_rule) /* phrasing: accents: head tests */ \
  X(shared, is_cleft_focus, ::frfr61::accents::is_cleft_focus_rule) /* phrasing: accents: head tests */ \
  X(shared, is_in_middle_of_long_NP, ::frfr61::accents::is_in_middle_of_long_NP_rule) /* phrasing: accents: head tests */ \
  X(shared, is_beginning_of_long_NP, ::frfr61::accents::is_beginning_of_long_NP_rule) /* phrasing: accents: head tests */ \
  X(shared, is_following_NP_within_NP, ::frfr61::accents::is_following_NP_within_NP_rule) /* phrasing: accents: head tests */ \
  X(shared, is_previous_NP_within_NP, ::frfr61::accents::is_previous_NP_within_NP_rule) /* phrasing: accents: head tests */ \
  X(shared, estimate_nsylls, (::lang_common::intonation::syllables_first_form::estimate_nsylls_rule)) /* phrasing: accents: syllables */ \
  X(shared, estimate_lang_nsylls, ::frfr61::accents::estimate_lang_nsylls_rule) /* phrasing: accents: syllables */ \
  X(shared, estimate_fren_nsylls, ::frfr61::accents::estimate_fren_nsylls_rule) /* phrasing: accents: syllables */ \
  X(shared, is_minor_phrase_edge, ::frfr61::accents::is_minor_phrase_edge_rule) /* phrasing: accents: syllables */ \
  X(shared, apply_comma_phr_rules, ::lang_common::phrasing::apply_comma_phr_rules_rule) /* phrasing: commas (bound from US English) */ \
  X(shared, insert_major_phrase, ::lang_common::phrasing::insert_major_phrase_rule) /* phrasing: phrase features (bound from US English) */ \
  X(shared, reset_phrase_vars, ::lang_common::phrasing::reset_phrase_vars_rule) /* phrasing: phrase features (bound from US English) */ \
  X(shared, assign_major_phr_features, ::frfr61::phrasing::assign_major_phr_features_rule) /* phrasing: phrase features */ \
  X(shared, period_phrase, ::frfr61::phrasing::period_phrase_rule) /* phrasing: phrase features */ \
  X(shared, comma_phrase, ::lang_common::phrasing::comma_phrase_rule) /* phrasing: phrase features (bound from US English) */ \
  X(shared, question_phrase, ::lang_common::phrasing::question_phrase_rule) /* phrasing: phrase features (bound from US English) */ \
  X(shared, exclam_phrase, ::lang_common::phrasing::exclam_phrase_rule) /* phrasing: phrase features (bound from US English) */ \
  X(shared, semicolon_phrase, ::frfr61::phrasing::semicolon_phrase_rule) /* phrasing: phrase features */ \
  X(shared, paren_phrase, ::frfr61::phrasing::paren_phrase_rule) /* phrasing: phrase features */ \
  X(shared, assign_sent_final_features, ::lang_common::phrasing::assign_sent_final_features_rule) /* phrasing: phrase features (bound from US English) */ \
  X(shared, set_window_size, ::frfr61::phrasing::set_window_size_rule) /* phrasing: phrase features */ \
  X(shared, assign_currPhr_vals, ::frfr61::phrasing::assign_currPhr_vals_rule) /* phrasing: phrase features */ \
  X(shared, assign_phr_final_anno_features, ::lang_common::phrasing::assign_phr_final_anno_features_rule) /* phrasing: phrase features (bound from German) */ \
  X(shared, insert_phrase, ::frfr61::phrasing::insert_phrase_rule) /* phrasing: phrase features */ \
  X(shared, insert_phrase_pause, ::lang_common::phrasing::insert_phrase_pause_rule) /* phrasing: phrase features (bound from German) */ \
  X(shared, set_phrase_defaults, ::lang_common::phrasing::set_phrase_defaults_rule) /* phrasing: phrase features (bound from German) */ \
  X(shared, precedes_end_quote, ::frfr61::phrasing::precedes_end_quote_rule) /* phrasing: phrase features */ \
  X(shared, assign_wh_quest_features, ::frfr61::phrasing::assign_wh_quest_features_rule) /* phrasing: questions */ \
  X(shared, assign_alt_quest_features, ::frfr61::phrasing::assign_alt_quest_features_rule) /* phrasing: questions */ \
  X(shared, assign_default_quest_features, ::lang_common::phrasing::assign_default_quest_features_rule) /* phrasing: questions (bound from US English) */ \
  X(shared, isitWH, ::frfr61::phrasing::isitWH_rule) /* phrasing: questions */ \
  X(shared, isitAlt, ::frfr61::phrasing::isitAlt_rule) /* phrasing: questions */ \
  X(shared, isit_fren_WH, ::frfr61::phrasing::isit_fren_WH_rule) /* phrasing: questions */ \
  X(shared, isit_fren_Alt, ::frfr61::phrasing::isit_fren_Alt_rule) /* phrasing: questions */ \
  X(shared, get_nonpickup_word, ::frfr61::phrasing::get_nonpickup_word_rule) /* phrasing: questions */ \
  X(shared, handle_non_phrasal_commas, ::lang_common::phrasing::handle_non_phrasal_commas_rule) /* phrasing: commas (bound from US English) */ \
  X(shared, lang_non_phrasal_comma, ::frfr61::phrasing::lang_non_phrasal_comma_rule) /* phrasing: commas */ \
  X(shared, fren_non_phrasal_comma, ::frfr61::phrasing::fren_non_phrasal_comma_rule) /* phrasing: commas */ \
  X(shared, insert_comma_phrase, ::lang_common::phrasing::insert_comma_phrase_rule) /* phrasing: commas (bound from US English) */ \
  X(shared, adjust_prev_phr_pause, ::lang_common::phrasing::adjust_prev_phr_pause_rule) /* phrasing: commas (bound from US English) */ \
  X(shared, comma_at_end_quote, ::frfr61::phrasing::comma_at_end_quote_rule) /* phrasing: commas */ \
  X(shared, apply_lang_comma_rules, ::frfr61::phrasing::apply_lang_comma_rules_rule) /* phrasing: commas */ \
  X(shared, apply_fren_comma_rules, ::frfr61::phrasing::apply_fren_comma_rules_rule) /* phrasing: commas */ \
  X(shared, follows_cest_vrai, ::frfr61::phrasing::follows_cest_vrai_rule) /* phrasing: commas */ \
  X(shared, is_low_rising_comma_phrase, ::frfr61::phrasing::is_low_rising_comma_phrase_rule) /* phrasing: commas */ \
  X(shared, post_comma_phrase, ::frfr61::phrasing::post_comma_phrase_rule) /* phrasing: after a comma */ \
  X(shared, fren_post_comma_phrase, ::frfr61::phrasing::fren_post_comma_phrase_rule) /* phrasing: after a comma */ \
  X(shared, said_phrase, ::frfr61::phrasing::said_phrase_rule) /* phrasing: after a comma */ \
  X(shared, fren_said_phrase, ::frfr61::phrasing::fren_said_phrase_rule) /* phrasing: after a comma */ \
  X(shared, set_said_phr_vals, ::frfr61::phrasing::set_said_phr_vals_rule) /* phrasing: after a comma */ \
  FRFR(shared, adjust_prev_phr_ending, ::frfr61::phrasing::adjust_prev_phr_ending_rule) /* phrasing: after a comma */ \
  FRCA(shared, adjust_prev_phr_ending, ::frfr61::phrasing::canada_form::adjust_prev_phr_ending_rule) /* phrasing: after a comma (Canadian form) */ \
  X(shared, vocative_phrase, ::frfr61::phrasing::vocative_phrase_rule) /* phrasing: after a comma */ \
  X(shared, prev_phrase_triggers_voc, ::frfr61::phrasing::prev_phrase_triggers_voc_rule) /* phrasing: after a comma */ \
  X(shared, is_member_of_list, ::frfr61::phrasing::is_member_of_list_rule) /* phrasing: after a comma */ \
  X(shared, block_vocative, ::frfr61::phrasing::block_vocative_rule) /* phrasing: after a comma */ \
  X(shared, tag_phrase, ::frfr61::phrasing::tag_phrase_rule) /* phrasing: after a comma */ \
  X(shared, insert_unpuncted_phrase, ::lang_common::phrasing::insert_unpuncted_phrase_rule) /* phrasing: breaks (bound from US English) */ \
  X(shared, absval, ::lang_common::phrasing::absval_rule) /* phrasing: breaks (bound from US English) */ \
  X(kernel, set_min_token_vals, &::rvm::native::set_min_token_vals) /* phrasing: breaks (bound from UK English) */ \
  X(kernel, num_tokens_in_range, &::rvm::native::num_tokens_in_range) /* phrasing: breaks (bound from UK English) */ \
  X(shared, find_unpuncted_phrases, (::lang_common::phrasing::find_unpuncted_phrases_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, mark_potential_phrase_breaks, (::lang_common::phrasing::french_form::mark_potential_phrase_breaks_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, inside_orig_inp_token, (::lang_common::phrasing::inside_orig_inp_token_rule)) /* phrasing: breaks (bound from US English) */ \
  X(shared, fren_symbolic_rules, ::frfr61::word_stage::fren_symbolic_rules_rule) /* words: the word's pipeline */ \
  FRFR(shared, init_fren_word_vars, ::frfr61::word_stage::init_fren_word_vars_rule) /* words: the word's pipeline */ \
  FRCA(shared, init_fren_word_vars, ::frfr61::word_stage::canada_form::init_fren_word_vars_rule) /* words: the word's pipeline (Canadian: the French body, clearing the a rule's word-list flag) */ \
  X(shared, init_fren_tm_vars, ::frfr61::word_stage::init_fren_tm_vars_rule) /* words: the word's pipeline */ \
  X(shared, get_word_after_2_clitics, ::frfr61::word_stage::get_word_after_2_clitics_rule) /* words: the word's pipeline */ \
  X(shared, insert_clitic_vowel, ::frfr61::word_stage::insert_clitic_vowel_rule) /* words: the word's pipeline */ \
  FRFR(shared, generate_diaphones, ::frfr61::word_stage::generate_diaphones_rule) /* words: the letter walk */ \
  FRCA(shared, generate_diaphones, ::frfr61::word_stage::canada_form::generate_diaphones_rule) /* words: the letter walk (Canadian: then the a of the stems) */ \
  X(shared, reduce_duplicate_cons, ::frfr61::word_stage::reduce_duplicate_cons_rule) /* words: the letter walk */ \
  X(shared, is_nasal_vow, ::frfr61::word_stage::is_nasal_vow_rule) /* words: the letter walk */ \
  X(shared, is_liaison_con, ::frfr61::word_stage::is_liaison_con_rule) /* words: the letter walk */ \
  X(shared, break_into_morphs, ::frfr61::word_stage::break_into_morphs_rule) /* words: morphs and lookups */ \
  X(shared, strip_s, ::frfr61::word_stage::strip_s_rule) /* words: morphs and lookups */ \
  X(shared, strip_ment, ::frfr61::word_stage::strip_ment_rule) /* words: morphs and lookups */ \
  X(shared, insert_suffix, ::frfr61::word_stage::insert_suffix_rule) /* words: morphs and lookups */ \
  FRFR(shared, fren_words_dict_lookup, ::frfr61::word_stage::fren_words_dict_lookup_rule) /* words: morphs and lookups */ \
  FRCA(shared, fren_words_dict_lookup, ::frfr61::word_stage::canada_form::fren_words_dict_lookup_rule) /* words: morphs and lookups (its Canadian form: the Canadian words last) */ \
  FRFR(shared, fren_roots_dict_lookup, ::frfr61::word_stage::fren_roots_dict_lookup_rule) /* words: morphs and lookups */ \
  FRCA(shared, fren_roots_dict_lookup, ::frfr61::word_stage::canada_form::fren_roots_dict_lookup_rule) /* words: morphs and lookups (its Canadian form: the Canadian roots last) */ \
  X(shared, insert_dict_root, ::frfr61::word_stage::insert_dict_root_rule) /* words: morphs and lookups */ \
  X(shared, adjust_phones, ::frfr61::word_stage::adjust_phones_rule) /* words: vowel adjustments */ \
  X(shared, word_medial_oe_deletion, ::frfr61::word_stage::word_medial_oe_deletion_rule) /* words: vowel adjustments */ \
  X(shared, mid_vowel_alternations, ::frfr61::word_stage::mid_vowel_alternations_rule) /* words: vowel adjustments (Canada skips the France step) */ \
  X(shared, open_final_syll, ::frfr61::word_stage::open_final_syll_rule) /* words: vowel adjustments */ \
  X(shared, high_vowel_gliding, ::frfr61::word_stage::high_vowel_gliding_rule) /* words: vowel adjustments */ \
  X(shared, first_root_vow, ::lang_common::frame::first_root_vow_rule) /* words: letter rules (bound from US English) */ \
  X(shared, setdur, ::lang_common::frame::setdur_rule) /* speech: durations (bound from US English) */ \
  X(shared, insert_zero_sylls, ::lang_common::frame::insert_zero_sylls_rule) /* speech: syllables (bound from US English) */ \
  X(shared, delete_phone_from_left, ::lang_common::speech::delete_phone_from_left_rule) /* words: phone deletion (bound from US English) */ \
  X(shared, delete_phone_from_right, ::lang_common::speech::delete_phone_from_right_rule) /* words: phone deletion (bound from US English) */ \
  X(shared, verb_liaison, ::frfr61::phonology::verb_liaison_rule) /* phonology: liaison */ \
  X(shared, noun_phrase_liaison, ::frfr61::phonology::noun_phrase_liaison_rule) /* phonology: liaison */ \
  X(shared, other_liaison, ::frfr61::phonology::other_liaison_rule) /* phonology: liaison */ \
  X(shared, denasalization, ::frfr61::phonology::denasalization_rule) /* phonology: liaison */ \
  X(shared, ne_vow_elision, ::frfr61::phonology::ne_vow_elision_rule) /* phonology: elision */ \
  X(shared, ce_vow_elision, ::frfr61::phonology::ce_vow_elision_rule) /* phonology: elision */ \
  X(shared, assign_unpuncted_phr_vals, ::lang_common::phrasing::assign_unpuncted_phr_vals_rule) /* phrasing: breaks (bound from German) */ \
  X(shared, s_rules, ::frfr61::letter_rules::s_rules_rule) /* words: letter rules (s, t, x) */ \
  X(shared, t_rules, ::frfr61::letter_rules::t_rules_rule) /* words: letter rules (s, t, x) */ \
  X(shared, x_rules, ::frfr61::letter_rules::x_rules_rule) /* words: letter rules (s, t, x) */ \
  X(shared, is_t_pron_s_in_ti, ::frfr61::letter_rules::is_t_pron_s_in_ti_rule) /* words: letter rules (s, t, x) */ \
  FRFR(shared, e_rules, ::frfr61::letter_rules::e_rules_rule) /* words: letter rules (e) */ \
  FRCA(shared, e_rules, ::frfr61::letter_rules::canada_form::e_rules_rule) /* words: letter rules (e) (Canadian: the French body with the Canadian cases) */ \
  X(shared, e_acute_rules, ::frfr61::letter_rules::e_acute_rules_rule) /* words: letter rules (e) */ \
  FRFR(shared, accented_e_rules, ::frfr61::letter_rules::accented_e_rules_rule) /* words: letter rules (e) */ \
  FRCA(shared, accented_e_rules, ::frfr61::letter_rules::canada_form::accented_e_rules_rule) /* words: letter rules (e) (Canadian: the long e) */ \
  X(shared, en_rules, ::frfr61::letter_rules::en_rules_rule) /* words: letter rules (e) */ \
  X(shared, em_rules, ::frfr61::letter_rules::em_rules_rule) /* words: letter rules (e) */ \
  FRFR(shared, er_rules, ::frfr61::letter_rules::er_rules_rule) /* words: letter rules (e) */ \
  FRCA(shared, er_rules, ::frfr61::letter_rules::canada_form::er_rules_rule) /* words: letter rules (e) (Canadian: the closed and the long e before rr) */ \
  X(shared, eu_rules, ::frfr61::letter_rules::eu_rules_rule) /* words: letter rules (e) */ \
  X(shared, final_er_pronounced_Er, ::frfr61::letter_rules::final_er_pronounced_Er_rule) /* words: letter rules (e) */ \
  X(shared, final_er_pronounced_oer, ::frfr61::letter_rules::final_er_pronounced_oer_rule) /* words: letter rules (e) */ \
  FRFR(shared, a_rules, ::frfr61::letter_rules::a_rules_rule) /* words: letter rules for a, i and y */ \
  FRCA(shared, a_rules, ::frfr61::letter_rules::canada_form::a_rules_rule) /* words: letter rules for a, i and y (Canadian: the French body with the Canadian cases) */ \
  X(shared, i_rules, ::frfr61::letter_rules::i_rules_rule) /* words: letter rules for a, i and y */ \
  X(shared, y_rules, ::frfr61::letter_rules::y_rules_rule) /* words: letter rules for a, i and y */ \
  FRFR(shared, o_rules, ::frfr61::letter_rules::o_rules_rule) /* words: letter rules for o and u */ \
  FRCA(shared, o_rules, ::frfr61::letter_rules::canada_form::o_rules_rule) /* words: letter rules for o and u (Canadian: the French body with the Canadian cases) */ \
  X(shared, o_circ_rules, ::frfr61::letter_rules::o_circ_rules_rule) /* words: letter rules for o and u */ \
  X(shared, u_rules, ::frfr61::letter_rules::u_rules_rule) /* words: letter rules for o and u */ \
  X(shared, c_rules, ::frfr61::letter_rules::c_rules_rule) /* words: letter rules: c, g and q */ \
  X(shared, g_rules, ::frfr61::letter_rules::g_rules_rule) /* words: letter rules: c, g and q */ \
  X(shared, q_rules, ::frfr61::letter_rules::q_rules_rule) /* words: letter rules: c, g and q */ \
  X(shared, b_rules, ::frfr61::letter_rules::b_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, cedille_rules, ::frfr61::letter_rules::cedille_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, f_rules, ::frfr61::letter_rules::f_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, h_rules, ::frfr61::letter_rules::h_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, j_rules, ::frfr61::letter_rules::j_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, k_rules, ::frfr61::letter_rules::k_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, l_rules, ::frfr61::letter_rules::l_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, m_rules, ::frfr61::letter_rules::m_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, p_rules, ::frfr61::letter_rules::p_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, r_rules, ::frfr61::letter_rules::r_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, v_rules, ::frfr61::letter_rules::v_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, w_rules, ::frfr61::letter_rules::w_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, d_rules, ::frfr61::letter_rules::d_rules_rule) /* words: letter rules: other consonants */ \
  FRFR(shared, n_rules, ::frfr61::letter_rules::n_rules_rule) /* words: letter rules: other consonants */ \
  FRCA(shared, n_rules, ::frfr61::letter_rules::canada_form::n_rules_rule) /* words: letter rules: other consonants (Canadian: the nasal vowel's mark kept) */ \
  X(shared, z_rules, ::frfr61::letter_rules::z_rules_rule) /* words: letter rules: other consonants */ \
  X(shared, fren_words, ::frfr61::dictionaries::fren_words_rule) /* words: dictionaries */ \
  FRFR(shared, fren_pnames, ::frfr61::dictionaries::fren_pnames_rule) /* words: dictionaries */ \
  FRCA(shared, fren_pnames, ::frca61::dictionaries::fren_pnames_rule) /* words: dictionaries (Canadian) */ \
  X(shared, fren_roots, ::frfr61::dictionaries::fren_roots_rule) /* words: dictionaries */ \
  FRFR(shared, fren_homog_roots, ::frfr61::dictionaries::fren_homog_roots_rule) /* words: dictionaries */ \
  FRCA(shared, fren_homog_roots, ::frfr61::dictionaries::canada_form::fren_homog_roots_rule) /* words: dictionaries (its Canadian form: Canada's dialect-only roots) */ \
  X(shared, is_single_digit, ::frfr61::dictionaries::is_single_digit_rule) /* words: dictionaries */ \
  FRFR(shared, fren_homog_words, ::frfr61::dictionaries::fren_homog_words_rule) /* words: dictionaries */ \
  FRCA(shared, fren_homog_words, ::frca61::dictionaries::fren_homog_words_rule) /* words: dictionaries (Canadian) */ \
  X(shared, six_dix_final_con, ::frfr61::dictionaries::six_dix_final_con_rule) /* words: dictionaries */ \
  FRFR(shared, is_prenom_modifier, ::frfr61::dictionaries::is_prenom_modifier_rule) /* words: dictionaries */ \
  FRCA(shared, is_prenom_modifier, ::frca61::dictionaries::is_prenom_modifier_rule) /* words: dictionaries (Canadian) */ \
  X(shared, fren_phrase_level_rules, ::frfr61::syllables::fren_phrase_level_rules_rule) /* phrase level: the pass */ \
  X(shared, create_syllables, ::frfr61::syllables::create_syllables_rule) /* phrase level: syllables */ \
  X(shared, assign_syll_coda, ::frfr61::syllables::assign_syll_coda_rule) /* phrase level: syllables */ \
  X(shared, assign_stress, ::frfr61::syllables::assign_stress_rule) /* phrase level: stress */ \
  X(shared, assign_focus_stress, ::frfr61::syllables::assign_focus_stress_rule) /* phrase level: stress */ \
  X(shared, assign_primary_stress, ::frfr61::syllables::assign_primary_stress_rule) /* phrase level: stress */ \
  X(shared, assign_secondary_stress, ::frfr61::syllables::assign_secondary_stress_rule) /* phrase level: stress */ \
  X(shared, assign_user_stress, ::dede61::syllables::assign_user_stress_rule) /* phrase level: stress (bound from German) */ \
  FRFR(shared, break_into_phones, ::frfr61::syllables::break_into_phones_rule) /* phrase level: phones */ \
  FRCA(shared, break_into_phones, ::frca61::vowel_durations::break_into_phones_rule) /* phrase level: phones (Canadian: the French walk with the Canadian phones run straight) */ \
  X(shared, break_into_stanfren_phones, ::frfr61::syllables::break_into_stanfren_phones_rule) /* phrase level: phones */ \
  X(shared, insert_nasal_glide, ::frfr61::syllables::insert_nasal_glide_rule) /* phrase level: phones */ \
  X(shared, copy_stress_to_phones, ::lang_common::speech::copy_stress_to_phones_rule) /* phrase level: phones (bound from US English) */ \
  X(shared, reset_left_endptr, ::frfr61::syllables::reset_left_endptr_rule) /* phrase level: pointers */ \
  FRFR(shared, make_stanfren_word_stress_adjustments, ::frfr61::syllables::make_stanfren_word_stress_adjustments_rule) /* speech: vowel durations by stress */ \
  FRFR(shared, stanfren_stress_two_syll, ::frfr61::syllables::stanfren_stress_two_syll_rule) /* speech: vowel durations by stress */ \
  FRFR(shared, stress_zero_syll, ::frfr61::syllables::stress_zero_syll_rule) /* speech: vowel durations by stress */ \
  FRCA(shared, stress_zero_syll, ::frfr61::syllables::canada_form::stress_zero_syll_rule) /* speech: vowel durations by stress (Canadian form) */ \
  X(shared, insert_transitions, (::lang_common::durations::french_form::direct_form::insert_transitions_rule)) /* speech: transitions (the common folder's, in its French form, which runs the direct insert_dur straight) */ \
  X(shared, get_trans_dur, ::frfr61::transitions::get_trans_dur_rule) /* speech: transitions */ \
  X(shared, get_fren_trans_dur, ::frfr61::transitions::get_fren_trans_dur_rule) /* speech: transitions */ \
  X(shared, fren_trans_features, ::frfr61::transitions::fren_trans_features_rule) /* speech: transitions (with its Canadian row) */ \
  X(shared, get_fren_nasal_glide_trans_dur, ::frfr61::transitions::get_fren_nasal_glide_trans_dur_rule) /* speech: transitions (with its Canadian row) */ \
  FRFR(shared, get_fren_vow_trans_dur, ::frfr61::transitions::get_fren_vow_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_vow_trans_dur, ::frca61::transitions::get_fren_vow_trans_dur_rule) /* speech: transitions (Canadian) */ \
  FRFR(shared, get_fren_fric_trans_dur, ::frfr61::transitions::get_fren_fric_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_fric_trans_dur, ::frca61::transitions::get_fren_fric_trans_dur_rule) /* speech: transitions (Canadian) */ \
  FRFR(shared, get_fren_r_trans_dur, ::frfr61::transitions::get_fren_r_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_r_trans_dur, ::frca61::transitions::get_fren_r_trans_dur_rule) /* speech: transitions (Canadian) */ \
  FRFR(shared, get_fren_nas_trans_dur, ::frfr61::transitions::get_fren_nas_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_nas_trans_dur, ::frca61::transitions::get_fren_nas_trans_dur_rule) /* speech: transitions (Canadian) */ \
  FRFR(shared, get_fren_l_trans_dur, ::frfr61::transitions::get_fren_l_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_l_trans_dur, ::frca61::transitions::get_fren_l_trans_dur_rule) /* speech: transitions (Canadian) */ \
  FRFR(shared, get_fren_stop_trans_dur, ::frfr61::transitions::get_fren_stop_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_stop_trans_dur, ::frca61::transitions::get_fren_stop_trans_dur_rule) /* speech: transitions (Canadian) */ \
  FRFR(shared, get_fren_son_trans_dur, ::frfr61::transitions::get_fren_son_trans_dur_rule) /* speech: transitions (the Canadian program has its own) */ \
  FRCA(shared, get_fren_son_trans_dur, ::frca61::transitions::get_fren_son_trans_dur_rule) /* speech: transitions (Canadian) */ \
  X(shared, get_pause_trans_dur, (::lang_common::speech::get_pause_trans_dur_rule)) /* speech: transitions (bound from US English) */ \
  X(shared, assign_cons_durs, ::frfr61::consonant_durations::assign_cons_durs_rule) /* speech: consonant durations */ \
  X(shared, fren_cons_durs, ::frfr61::consonant_durations::fren_cons_durs_rule) /* speech: consonant durations */ \
  FRFR(shared, fren_ph_p_dur, ::frfr61::consonant_durations::fren_ph_p_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_p_dur, ::frca61::consonant_durations::fren_ph_p_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_t_dur, ::frfr61::consonant_durations::fren_ph_t_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_t_dur, ::frca61::consonant_durations::fren_ph_t_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_k_dur, ::frfr61::consonant_durations::fren_ph_k_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_k_dur, ::frca61::consonant_durations::fren_ph_k_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_b_dur, ::frfr61::consonant_durations::fren_ph_b_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_b_dur, ::frca61::consonant_durations::fren_ph_b_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_d_dur, ::frfr61::consonant_durations::fren_ph_d_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_d_dur, ::frca61::consonant_durations::fren_ph_d_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_g_dur, ::frfr61::consonant_durations::fren_ph_g_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_g_dur, ::frca61::consonant_durations::fren_ph_g_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_w_dur, ::frfr61::consonant_durations::fren_ph_w_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_w_dur, ::frca61::consonant_durations::fren_ph_w_dur_rule) /* speech: consonant durations (Canadian) */ \
  X(shared, fren_ph_H_dur, ::frfr61::consonant_durations::fren_ph_H_dur_rule) /* speech: consonant durations */ \
  FRFR(shared, fren_ph_l_dur, ::frfr61::consonant_durations::fren_ph_l_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_l_dur, ::frca61::consonant_durations::fren_ph_l_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_r_dur, ::frfr61::consonant_durations::fren_ph_r_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_r_dur, ::frfr61::consonant_durations::canada_form::fren_ph_r_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_f_dur, ::frfr61::consonant_durations::fren_ph_f_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_f_dur, ::frfr61::consonant_durations::canada_form::fren_ph_f_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_v_dur, ::frfr61::consonant_durations::fren_ph_v_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_v_dur, ::frfr61::consonant_durations::canada_form::fren_ph_v_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_s_dur, ::frfr61::consonant_durations::fren_ph_s_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_s_dur, ::frfr61::consonant_durations::canada_form::fren_ph_s_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_z_dur, ::frfr61::consonant_durations::fren_ph_z_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_z_dur, ::frfr61::consonant_durations::canada_form::fren_ph_z_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_S_dur, ::frfr61::consonant_durations::fren_ph_S_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_S_dur, ::frfr61::consonant_durations::canada_form::fren_ph_S_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_Z_dur, ::frfr61::consonant_durations::fren_ph_Z_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_Z_dur, ::frfr61::consonant_durations::canada_form::fren_ph_Z_dur_rule) /* speech: consonant durations (Canadian form) */ \
  FRFR(shared, fren_ph_n_dur, ::frfr61::consonant_durations::fren_ph_n_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_n_dur, ::frca61::consonant_durations::fren_ph_n_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, fren_ph_m_dur, ::frfr61::consonant_durations::fren_ph_m_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_m_dur, ::frfr61::consonant_durations::canada_form::fren_ph_m_dur_rule) /* speech: consonant durations (Canadian form) */ \
  X(shared, fren_ph_vel_n_dur, ::frfr61::consonant_durations::fren_ph_vel_n_dur_rule) /* speech: consonant durations */ \
  X(shared, fren_ph_pal_n_dur, ::frfr61::consonant_durations::fren_ph_pal_n_dur_rule) /* speech: consonant durations */ \
  FRFR(shared, fren_ph_j_dur, ::frfr61::consonant_durations::fren_ph_j_dur_rule) /* speech: consonant durations (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_j_dur, ::frca61::consonant_durations::fren_ph_j_dur_rule) /* speech: consonant durations (Canadian) */ \
  FRFR(shared, stanfren_ph_r_dur, ::frfr61::consonant_durations::stanfren_ph_r_dur_rule) /* speech: consonant durations */ \
  X(shared, before_h_aspire, ::frfr61::consonant_durations::before_h_aspire_rule) /* speech: consonant durations */ \
  X(shared, final_son_in_3_cluster, ::frfr61::consonant_durations::final_son_in_3_cluster_rule) /* speech: consonant durations */ \
  X(shared, cc_across_accentual_phrase, ::frfr61::consonant_durations::cc_across_accentual_phrase_rule) /* speech: consonant durations */ \
  X(shared, minor_phrase_r_edge, ::frfr61::consonant_durations::minor_phrase_r_edge_rule) /* speech: consonant durations */ \
  X(shared, is_minor_phrase_break, ::frfr61::consonant_durations::is_minor_phrase_break_rule) /* speech: consonant durations */ \
  X(shared, insert_dur, ::lang_common::durations::direct_form::insert_dur_rule) /* speech: consonant durations (bound from the common folder, in its direct form: the common stretch_focus and apply_speed_anno run straight) */ \
  X(shared, insert_burst_dur, ::lang_common::speech::insert_burst_dur_rule) /* speech: consonant durations (bound from the common folder) */ \
  X(shared, stretch_focus, ::lang_common::speech::stretch_focus_rule) /* speech: durations (bound from UK English) */ \
  X(shared, init_word_vars, ::lang_common::speech::french_form::init_word_vars_rule) /* speech: driver and variables */ \
  X(shared, init_phrase_vars, ::lang_common::speech::init_phrase_vars_rule) /* speech: driver and variables (bound from US English) */ \
  X(shared, init_phr_feature_vars, ::lang_common::speech::french_form::init_phr_feature_vars_rule) /* speech: driver and variables */ \
  X(shared, set_syll_stream_word_ptrs, ::lang_common::speech::french_form::set_syll_stream_word_ptrs_rule) /* speech: driver and variables */ \
  X(shared, init_syll_vars, ::lang_common::speech::french_form::init_syll_vars_rule) /* speech: driver and variables */ \
  X(shared, init_phrase_level_vars, ::frfr61::speech::init_phrase_level_vars_rule) /* speech: driver and variables */ \
  X(shared, which_get_non_vowels, ::frfr61::speech::which_get_non_vowels_rule) /* speech: driver and variables */ \
  X(shared, set_phr_init_form_vals, ::frfr61::speech::set_phr_init_form_vals_rule) /* speech: driver and variables (reached through the rule table) */ \
  X(shared, find_most_stressed_syll, ::lang_common::speech::find_most_stressed_syll_rule) /* speech: driver and variables (bound from UK English) */ \
  X(kernel, count_sylls, &::rvm::native::count_sylls) /* speech: driver and variables (bound from UK English) */ \
  X(shared, generate_durations, ::lang_common::speech::generate_durations_rule) /* speech: driver and variables (bound from Castilian) */ \
  X(shared, insert_pause_durs, ::lang_common::speech::insert_pause_durs_rule) /* speech: pauses (bound from US English) */ \
  X(shared, delete_voice_change_pause, ::lang_common::speech::delete_voice_change_pause_rule) /* speech: pauses (bound from US English) */ \
  X(shared, set_end_of_pause_trans, ::lang_common::speech::set_end_of_pause_trans_rule) /* speech: pauses (bound from US English) */ \
  X(shared, apply_speed_anno, ::lang_common::durations::apply_speed_anno_rule) /* speech: pauses and speaking rate (bound from Castilian) */ \
  X(shared, generate_intonation, ::lang_common::intonation::generate_intonation_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, generate_acoustic_vals, ::enus61::generate_acoustic_vals_french_rule) /* acoustic: the syllable's values (bound from US English, its French form) */ \
  X(shared, define_all_params_for_silence, ::lang_common::speech::define_all_params_for_silence_rule) /* acoustic: pauses (bound from US English) */ \
  X(shared, set_klattparms, ::lang_common::acoustic::set_klattparms_rule) /* acoustic: pauses (bound from US English) */ \
  X(shared, set_seg_default_acoustic_vals, ::frfr61::acoustic::set_seg_default_acoustic_vals_rule) /* acoustic: the segment reset */ \
  X(shared, insert_acoustic_vals, ::lang_common::acoustic::direct_form::insert_acoustic_vals_rule) /* acoustic: pauses (bound from UK English; its direct form writes each formant straight through the doF beside it) */ \
  X(shared, synthesizeRange, ::lang_common::acoustic::direct_form::synthesizeRange_rule) /* acoustic: pauses (bound from US English, in its direct form: the common callInternalSynthesizer runs straight) */ \
  X(shared, assign_phone_durs, ::lang_common::speech::assign_phone_durs_rule) /* speech: durations (bound from US English) */ \
  X(shared, set_syll_offset_vals, ::lang_common::speech::set_syll_offset_vals_rule) /* speech: durations (bound from US English) */ \
  X(shared, find_nucleus, ::frfr61::vowel_durations::find_nucleus_rule) /* speech: syllable nuclei */ \
  X(shared, find_fren_nucleus, ::frfr61::vowel_durations::find_fren_nucleus_rule) /* speech: syllable nuclei */ \
  X(shared, find_acoustic_nuc, ::lang_common::speech::find_acoustic_nuc_any_stress_rule) /* speech: syllable nuclei (bound from Castilian) */ \
  FRFR(shared, assign_nuc_durs, ::frfr61::vowel_durations::assign_nuc_durs_rule) /* speech: vowel durations (the hook runs the French sequence straight) */ \
  FRCA(shared, assign_nuc_durs, ::frfr61::vowel_durations::canada_form::assign_nuc_durs_rule) /* speech: vowel durations (the hook runs the Canadian sequence straight) */ \
  FRFR(shared, assign_fren_nuc_durs, ::frfr61::vowel_durations::assign_fren_nuc_durs_rule) /* speech: vowel durations (the Canadian program has its own) */ \
  FRCA(shared, assign_fren_nuc_durs, ::frfr61::vowel_durations::canada_form::assign_fren_nuc_durs_rule) /* speech: vowel durations (Canadian form) */ \
  FRFR(shared, do_schwa_durations, ::frfr61::vowel_durations::do_schwa_durations_rule) /* speech: vowel durations (the Canadian program has its own) */ \
  FRCA(shared, do_schwa_durations, ::frca61::vowel_durations::do_schwa_durations_rule) /* speech: vowel durations (Canadian) */ \
  FRFR(shared, do_stanfren_dur, ::frfr61::vowel_durations::do_stanfren_dur_rule) /* speech: vowel durations */ \
  FRFR(shared, assign_stanfren_start_dur, ::frfr61::vowel_durations::assign_stanfren_start_dur_rule) /* speech: vowel durations */ \
  FRFR(shared, adjust_stanfren_phrase_med_vowels, ::frfr61::vowel_durations::adjust_stanfren_phrase_med_vowels_rule) /* speech: vowel durations */ \
  FRFR(shared, make_syllable_stress_adjustments, ::frfr61::vowel_durations::make_syllable_stress_adjustments_rule) /* speech: vowel durations */ \
  FRCA(shared, make_syllable_stress_adjustments, ::frca61::vowel_durations::make_syllable_stress_adjustments_rule) /* speech: vowel durations (Canadian) */ \
  FRFR(shared, stanfren_stress_one_syll, ::frfr61::vowel_durations::stanfren_stress_one_syll_rule) /* speech: vowel durations */ \
  FRFR(shared, adjust_stanfren_phrase_fin_vowels, ::frfr61::vowel_durations::adjust_stanfren_phrase_fin_vowels_rule) /* speech: vowel durations */ \
  FRFR(shared, adjust_stanfren_single_word, ::frfr61::vowel_durations::adjust_stanfren_single_word_rule) /* speech: vowel durations */ \
  FRFR(shared, adjust_dur_pitch_accent, ::frfr61::vowel_durations::adjust_dur_pitch_accent_rule) /* speech: vowel durations */ \
  FRCA(shared, adjust_dur_pitch_accent, ::frca61::vowel_durations::adjust_dur_pitch_accent_rule) /* speech: vowel durations (Canadian) */ \
  X(shared, pre_vocalic_adjustments, ::frfr61::vowel_durations::pre_vocalic_adjustments_rule) /* speech: vowel durations (each program's factors) */ \
  FRFR(shared, onset_effects, ::frfr61::vowel_durations::onset_effects_rule) /* speech: vowel durations */ \
  FRCA(shared, onset_effects, ::frfr61::vowel_durations::canada_form::onset_effects_rule) /* speech: vowel durations (Canadian form) */ \
  X(shared, distribute_nucdur, ::enus61::speech::distribute_nucdur_non_vowels_rule) /* speech: vowel durations (bound from US English, with the non-vowels' hook) */ \
  X(shared, apply_min_durs, ::enus61::speech::apply_min_durs_rule) /* speech: vowel durations (bound from US English) */ \
  X(shared, nucdur_shortening, ::frfr61::vowel_durations::nucdur_shortening_rule) /* speech: vowel durations */ \
  X(shared, get_stanfren_non_vowels, ::frfr61::vowel_durations::get_stanfren_non_vowels_rule) /* speech: vowel durations */ \
  X(shared, sf_default_shortening, ::frfr61::vowel_durations::sf_default_shortening_rule) /* speech: vowel durations */ \
  X(shared, scale_word_final_trans, ::lang_common::speech::scale_word_final_trans_rule) /* speech: durations (bound from US English) */ \
  X(shared, scale_transdur, ::lang_common::speech::scale_transdur_rule) /* speech: durations (bound from US English) */ \
  X(shared, fils_is_thread, ::frfr61::dictionaries::fils_is_thread_rule) /* words: dictionaries */ \
  X(shared, prenucl_f0, ::frfr61::tones::prenucl_f0_rule) /* speech: prenuclear tones */ \
  X(shared, high_tone, ::frfr61::tones::high_tone_rule) /* speech: prenuclear tones */ \
  X(shared, low_tone, ::frfr61::tones::low_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_prenucl_f0, ::frfr61::tones::fren_prenucl_f0_rule) /* speech: prenuclear tones */ \
  FRFR(shared, realize_floating_tone, ::frfr61::tones::realize_floating_tone_rule) /* speech: prenuclear tones */ \
  FRCA(shared, realize_floating_tone, ::frfr61::tones::canada_form::realize_floating_tone_rule) /* speech: prenuclear tones (Canadian) */ \
  X(shared, fren_high_tone, ::frfr61::tones::fren_high_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_high_plus_tone, ::frfr61::tones::fren_high_plus_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_high_minus_tone, ::frfr61::tones::fren_high_minus_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_high_star_low_tone, ::frfr61::tones::fren_high_star_low_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_high_low_star_tone, ::frfr61::tones::fren_high_low_star_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_low_high_star_tone, ::frfr61::tones::fren_low_high_star_tone_rule) /* speech: prenuclear tones */ \
  X(shared, fren_low_tone, ::frfr61::tones::fren_low_tone_rule) /* speech: prenuclear tones */ \
  X(shared, shift_tone, (::lang_common::intonation::french_form::shift_tone_rule)) /* speech: prenuclear tones (the common body, bound from US English) */ \
  X(shared, nucl_high_tone, ::frfr61::tones::nucl_high_tone_rule) /* speech: nuclear tones */ \
  X(shared, nucl_high_low_star_tone, ::frfr61::tones::nucl_high_low_star_tone_rule) /* speech: nuclear tones */ \
  X(shared, nucl_low_star_high_tone, ::frfr61::tones::nucl_low_star_high_tone_rule) /* speech: nuclear tones */ \
  X(shared, nucl_low_high_star_tone, ::frfr61::tones::nucl_low_high_star_tone_rule) /* speech: nuclear tones */ \
  FRFR(shared, fren_nucl_high_tone, ::frfr61::tones::fren_nucl_high_tone_rule) /* speech: nuclear tones */ \
  FRCA(shared, fren_nucl_high_tone, ::frca61::intonation::fren_nucl_high_tone_rule) /* speech: nuclear tones (Canadian) */ \
  FRFR(shared, fren_nucl_high_low_star_tone, ::frfr61::tones::fren_nucl_high_low_star_tone_rule) /* speech: nuclear tones */ \
  FRCA(shared, fren_nucl_high_low_star_tone, ::frca61::intonation::fren_nucl_high_low_star_tone_rule) /* speech: nuclear tones (Canadian) */ \
  X(shared, fren_nucl_low_high_star_tone, ::frfr61::tones::fren_nucl_low_high_star_tone_rule) /* speech: nuclear tones */ \
  FRFR(shared, stanfren_nucl_low_tone, ::frfr61::tones::stanfren_nucl_low_tone_rule) /* speech: nuclear tones */ \
  X(shared, calculate_first_hls_value, ::frfr61::tones::calculate_first_hls_value_rule) /* speech: nuclear tones */ \
  X(shared, phr_initial_F0, ::frfr61::tones::phr_initial_F0_rule) /* speech: phrase edges and postnuclear tones */ \
  X(shared, fren_phr_initial_F0, ::frfr61::tones::fren_phr_initial_F0_rule) /* speech: phrase edges and postnuclear tones */ \
  X(shared, fren_postnucl_f0, ::frfr61::tones::fren_postnucl_f0_rule) /* speech: phrase edges and postnuclear tones */ \
  X(shared, first_postnucl_accent, ::frfr61::tones::first_postnucl_accent_rule) /* speech: phrase edges and postnuclear tones */ \
  X(shared, fren_first_postnucl_accent, ::frfr61::tones::fren_first_postnucl_accent_rule) /* speech: phrase edges and postnuclear tones */ \
  X(shared, set_first_postnuc_value, ::frfr61::tones::set_first_postnuc_value_rule) /* speech: phrase edges and postnuclear tones */ \
  FRFR(shared, fren_phrase_tone, ::frfr61::tones::fren_phrase_tone_rule) /* speech: phrase edges and postnuclear tones */ \
  FRCA(shared, fren_phrase_tone, ::frca61::intonation::fren_phrase_tone_rule) /* speech: phrase edges and postnuclear tones (Canadian) */ \
  X(shared, fren_boundary_tone, ::frfr61::tones::fren_boundary_tone_rule) /* speech: phrase edges and postnuclear tones */ \
  X(shared, nucl_high_star_low_tone, ::frfr61::intonation::nucl_high_star_low_tone_rule) /* speech: intonation: hooks */ \
  X(shared, nucl_low_tone, ::frfr61::intonation::nucl_low_tone_rule) /* speech: intonation: hooks */ \
  X(shared, phrase_tone, ::frfr61::intonation::phrase_tone_rule) /* speech: intonation: hooks */ \
  X(shared, high_star_low_tone, ::frfr61::intonation::high_star_low_tone_rule) /* speech: intonation: hooks */ \
  X(shared, high_low_star_tone, ::frfr61::intonation::high_low_star_tone_rule) /* speech: intonation: hooks */ \
  X(shared, low_star_high_tone, ::frfr61::intonation::low_star_high_tone_rule) /* speech: intonation: hooks */ \
  X(shared, low_high_star_tone, ::frfr61::intonation::low_high_star_tone_rule) /* speech: intonation: hooks */ \
  X(shared, position_t_ptrs, ::frfr61::intonation::position_t_ptrs_rule) /* speech: intonation: hooks */ \
  X(shared, postnucl_f0, ::frfr61::intonation::postnucl_f0_rule) /* speech: intonation: hooks */ \
  X(shared, init_syll_inton_vars, ::lang_common::intonation::french_form::init_syll_inton_vars_rule) /* speech: intonation: hooks (the French form of the common body) */ \
  X(shared, fren_nucl_high_star_low_tone, ::frfr61::intonation::fren_nucl_high_star_low_tone_rule) /* speech: intonation: tone choice and initial F0 */ \
  FRFR(shared, fren_nucl_low_tone, ::frfr61::intonation::fren_nucl_low_tone_rule) /* speech: intonation: tone choice and initial F0 */ \
  FRCA(shared, fren_nucl_low_tone, ::frca61::intonation::fren_nucl_low_tone_rule) /* speech: intonation: tone choice and initial F0 (Canadian) */ \
  X(shared, fren_nucl_low_star_high_tone, ::frfr61::intonation::fren_nucl_low_star_high_tone_rule) /* speech: intonation: tone choice and initial F0 */ \
  X(shared, fren_low_star_high_tone, ::frfr61::intonation::fren_low_star_high_tone_rule) /* speech: intonation: tone choice and initial F0 */ \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule) /* speech: intonation: tone choice and initial F0 (bound from US English) */ \
  X(shared, is_french_target_syll, ::frfr61::intonation::is_french_target_syll_rule) /* speech: intonation: tone choice and initial F0 */ \
  FRFR(shared, get_initial_f0_value, ::frfr61::intonation::get_initial_f0_value_rule) /* speech: intonation: tone choice and initial F0 */ \
  FRCA(shared, get_initial_f0_value, ::frca61::intonation::get_initial_f0_value_rule) /* speech: intonation: tone choice and initial F0 (Canadian) */ \
  FRFR(shared, calc_peak, ::frfr61::intonation::calc_peak_rule) /* speech: intonation: peaks and floating tones */ \
  FRCA(shared, calc_peak, ::frfr61::intonation::canada_form::calc_peak_rule) /* speech: intonation: peaks and floating tones (Canadian) */ \
  X(shared, adjust_t3_for_prosodic_factors, ::frfr61::intonation::adjust_t3_for_prosodic_factors_rule) /* speech: intonation: peaks and floating tones */ \
  X(shared, set_floating_tone_targets, ::frfr61::intonation::set_floating_tone_targets_rule) /* speech: intonation: peaks and floating tones */ \
  X(shared, init_nuclwrd_vars, ::lang_common::intonation::french_form::init_nuclwrd_vars_rule) /* speech: intonation: phrase, word and syllable variables (the French form of the common body) */ \
  X(shared, init_word_inton_vars, ::frfr61::intonation::init_word_inton_vars_rule) /* speech: intonation: phrase, word and syllable variables */ \
  X(shared, fren_init_word_inton_vars, ::frfr61::intonation::fren_init_word_inton_vars_rule) /* speech: intonation: phrase, word and syllable variables */ \
  X(shared, init_fren_syll_inton_vars, ::frfr61::intonation::init_fren_syll_inton_vars_rule) /* speech: intonation: phrase, word and syllable variables */ \
  X(shared, is_target_syll, ::frfr61::intonation::is_target_syll_rule) /* speech: intonation: phrase, word and syllable variables */ \
  X(shared, discourse_pitch_modifications, ::frfr61::intonation::discourse_pitch_modifications_rule) /* speech: intonation: phrase, word and syllable variables */ \
  X(shared, insert_f0, ::lang_common::intonation::insert_f0_french_rule) /* speech: intonation: F0 targets (the French form of the common body) */ \
  X(shared, set_f0_range_ptrs, ::frfr61::intonation::set_f0_range_ptrs_rule) /* speech: intonation: F0 targets */ \
  X(shared, valid_f0_posn, ::lang_common::intonation::valid_f0_posn_rule) /* speech: intonation: F0 targets (bound from US English) */ \
  X(kernel, addStreamArrayPtVal, &::rvm::native::addStreamArrayPtVal) /* speech: intonation: F0 targets */ \
  X(kernel, in_syllable, &::rvm::native::in_syllable) /* speech: intonation: F0 targets */ \
  X(shared, set_t3_position, ::frfr61::intonation::set_t3_position_rule) /* speech: intonation: F0 targets */ \
  X(shared, is_fixed_tone_on_this_syllable, ::frfr61::intonation::is_fixed_tone_on_this_syllable_rule) /* speech: intonation: F0 targets */ \
  FRFR(shared, is_floating_tone_on_this_syllable, ::frfr61::intonation::is_floating_tone_on_this_syllable_rule) /* speech: intonation: F0 targets */ \
  FRCA(shared, is_floating_tone_on_this_syllable, ::frfr61::intonation::canada_form::is_floating_tone_on_this_syllable_rule) /* speech: intonation: F0 targets (Canadian) */ \
  X(shared, is_compound_word, ::frfr61::intonation::is_compound_word_rule) /* speech: intonation: F0 targets */ \
  X(shared, fren_position_t_ptrs, ::frfr61::intonation::fren_position_t_ptrs_rule) /* speech: intonation: F0 targets */ \
  X(shared, move_t1_begin_prev_syllable, ::frfr61::intonation::move_t1_begin_prev_syllable_rule) /* speech: intonation: F0 targets */ \
  FRFR(shared, move_t1_end_prev_syllable, ::frfr61::intonation::move_t1_end_prev_syllable_rule) /* speech: intonation: F0 targets */ \
  FRCA(shared, move_t1_end_prev_syllable, ::frfr61::intonation::canada_form::move_t1_end_prev_syllable_rule) /* speech: intonation: F0 targets (Canadian) */ \
  X(shared, set_t3_pointer, ::frfr61::intonation::set_t3_pointer_rule) /* speech: intonation: F0 targets */ \
  X(shared, is_prev_syll_accented, ::frfr61::intonation::is_prev_syll_accented_rule) /* speech: intonation: F0 targets */ \
  X(shared, is_foll_syll_accented, ::frfr61::intonation::is_foll_syll_accented_rule) /* speech: intonation: F0 targets */ \
  X(shared, init_phrase_inton_vars, ::lang_common::intonation::french_form::init_phrase_inton_vars_rule) /* speech: intonation: driver (the French form of UK English's body) */ \
  X(shared, init_voice_vars, ::lang_common::intonation::init_voice_vars_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, set_f0_wind_and_base, ::lang_common::intonation::set_f0_wind_and_base_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, f0_step, ::lang_common::intonation::f0_step_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, add_f0_for_new_voice, ::lang_common::intonation::add_f0_for_new_voice_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, add_f0_for_next_voice, ::lang_common::intonation::add_f0_for_next_voice_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, nucl_f0, ::lang_common::intonation::nucl_f0_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, modulate_pwind, ::lang_common::intonation::modulate_pwind_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, insert_target_t3, ::lang_common::intonation::insert_target_t3_rule) /* speech: intonation: driver (bound from UK English) */ \
  X(shared, insert_phrase_final_tones, ::lang_common::intonation::insert_phrase_final_tones_rule) /* speech: intonation: driver (bound from US English) */ \
  X(shared, insert_preset_phrase_tone, ::lang_common::intonation::insert_preset_phrase_tone_rule) /* speech: intonation: driver (bound from US English) */ \
  X(empty, boundary_tone, -) /* speech: intonation: driver (the French boundary tone is the phrase tone's) */ \
  X(shared, adjust_AH_AF_for_TLv_w, ::dede61::acoustic::adjust_AH_AF_for_TLv_w_french_rule) /* acoustic: sources (bound from German) */ \
  FRFR(shared, do_fren_voice_fric_AV, ::frfr61::sources::do_fren_voice_fric_AV_rule) /* acoustic: sources (the Canadian program has its own) */ \
  FRCA(shared, do_fren_voice_fric_AV, ::frca61::consonants::do_fren_voice_fric_AV_rule) /* acoustic: sources (the Canadian program has its own) (Canadian) */ \
  FRFR(shared, do_fren_voice_stop_AV, ::frfr61::sources::do_fren_voice_stop_AV_rule) /* acoustic: sources (the Canadian program has its own) */ \
  FRCA(shared, do_fren_voice_stop_AV, ::frca61::consonants::do_fren_voice_stop_AV_rule) /* acoustic: sources (the Canadian program has its own) (Canadian) */ \
  X(shared, do_son_amps, ::lang_common::acoustic::do_son_amps_french_rule) /* acoustic: sources (bound from UK English) */ \
  FRFR(shared, do_glot_onset, ::lang_common::acoustic::do_glot_onset_french_rule) /* acoustic: sources (bound from UK English; the Canadian program has its own) */ \
  FRCA(shared, do_glot_onset, ::lang_common::acoustic::do_glot_onset_canadian_rule) /* acoustic: sources (the Canadian form of the shared body) (Canadian) */ \
  FRFR(shared, do_non_son_amps, ::frfr61::sources::do_non_son_amps_rule) /* acoustic: sources (the Canadian program has its own) */ \
  FRCA(shared, do_non_son_amps, ::frfr61::sources::canada_form::do_non_son_amps_rule) /* acoustic: sources (the Canadian form of the French body) (Canadian) */ \
  X(shared, do_release, ::dede61::acoustic::do_release_french_rule) /* acoustic: sources (bound from German) */ \
  X(shared, modulate_burst, ::lang_common::acoustic::counted_form::modulate_burst_rule) /* acoustic: sources (bound from the common folder, in the form that runs the counting addStreamArraySsVal's steps) */ \
  X(shared, do_fric_amps, ::lang_common::acoustic::do_fric_amps_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, do_pt_voicing, ::lang_common::speech::do_pt_voicing_french_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, do_FTZ_FTP, ::lang_common::acoustic::do_FTZ_FTP_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, modulate_noise, ::lang_common::acoustic::modulate_noise_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, modulate_nas_AV, ::lang_common::acoustic::modulate_nas_AV_rule) /* acoustic: sources (bound from UK English) */ \
  X(shared, get_nuc_AV, ::frfr61::sources::get_nuc_AV_rule) /* acoustic: nucleus voicing (the French hook serves both programs) */ \
  FRFR(shared, get_stanfren_nuc_AV, ::frfr61::sources::get_stanfren_nuc_AV_rule) /* acoustic: nucleus voicing (the Canadian program has its own) */ \
  FRCA(shared, get_stanfren_nuc_AV, ::frca61::r_and_sources::get_stanfren_nuc_AV_rule) /* acoustic: nucleus voicing (Canadian) */ \
  FRFR(shared, get_parfren_nuc_AV, ::frfr61::sources::get_parfren_nuc_AV_rule) /* acoustic: nucleus voicing (the Canadian program has its own) */ \
  X(shared, adjust_AV_for_fem_voice, ::lang_common::speech::adjust_AV_for_fem_voice_rule) /* acoustic: nucleus voicing (bound from US English) */ \
  FRFR(shared, stanfren_ph_a_nas, ::frfr61::nasals_glides::stanfren_ph_a_nas_rule) /* acoustic: nasal vowels */ \
  FRFR(shared, stanfren_ph_E_nas, ::frfr61::nasals_glides::stanfren_ph_E_nas_rule) /* acoustic: nasal vowels */ \
  FRFR(shared, stanfren_ph_o_nas, ::frfr61::nasals_glides::stanfren_ph_o_nas_rule) /* acoustic: nasal vowels */ \
  FRFR(shared, stanfren_ph_oe_nas, ::frfr61::nasals_glides::stanfren_ph_oe_nas_rule) /* acoustic: nasal vowels */ \
  FRFR(shared, stanfren_ph_nas_glide, ::frfr61::nasals_glides::stanfren_ph_nas_glide_rule) /* acoustic: nasal vowels */ \
  X(shared, nasalize_vow, ::frfr61::nasals_glides::nasalize_vow_rule) /* acoustic: nasal vowels */ \
  FRFR(shared, fren_ph_j, ::frfr61::nasals_glides::fren_ph_j_rule) /* acoustic: glides (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_j, ::frfr61::nasals_glides::canada_form::fren_ph_j_rule) /* acoustic: glides (Canadian: the French body with the Canadian cases) */ \
  FRFR(shared, fren_ph_w, ::frfr61::nasals_glides::fren_ph_w_rule) /* acoustic: glides (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_w, ::frca61::consonants::fren_ph_w_rule) /* acoustic: glides (the Canadian program has its own) (Canadian) */ \
  FRFR(shared, fren_ph_H, ::frfr61::nasals_glides::fren_ph_H_rule) /* acoustic: glides (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_H, ::frca61::consonants::fren_ph_H_rule) /* acoustic: glides (the Canadian program has its own) (Canadian) */ \
  X(shared, modify_breathiness_for_femV, ::frfr61::nasals_glides::modify_breathiness_for_femV_rule) /* acoustic: female breathiness */ \
  FRFR(shared, stanfren_uvu_Fv, ::frfr61::uvular_r::stanfren_uvu_Fv_rule) /* acoustic: uvular r */ \
  FRFR(shared, fren_ph_r, ::frfr61::uvular_r::fren_ph_r_rule) /* acoustic: uvular r */ \
  FRCA(shared, fren_ph_r, ::frca61::r_and_sources::fren_ph_r_rule) /* acoustic: uvular r (Canadian) */ \
  FRFR(shared, stanfren_ph_r, ::frfr61::uvular_r::stanfren_ph_r_rule) /* acoustic: uvular r */ \
  FRFR(shared, do_stanfren_phrase_initial_r, ::frfr61::uvular_r::do_stanfren_phrase_initial_r_rule) /* acoustic: uvular r */ \
  FRFR(shared, do_stanfren_phrase_final_r, ::frfr61::uvular_r::do_stanfren_phrase_final_r_rule) /* acoustic: uvular r */ \
  FRFR(shared, do_stanfren_cons_clust_r, ::frfr61::uvular_r::do_stanfren_cons_clust_r_rule) /* acoustic: uvular r */ \
  FRFR(shared, do_stanfren_intervocalic_r, ::frfr61::uvular_r::do_stanfren_intervocalic_r_rule) /* acoustic: uvular r */ \
  FRFR(shared, do_stanfren_r_coda, ::frfr61::uvular_r::do_stanfren_r_coda_rule) /* acoustic: uvular r */ \
  FRFR(shared, coarticulate_sf_r, ::frfr61::uvular_r::coarticulate_sf_r_rule) /* acoustic: uvular r */ \
  X(shared, fren_pal_Fv, ::frfr61::loci::fren_pal_Fv_rule) /* acoustic: loci */ \
  FRFR(shared, fren_high_pal_Fv, ::frfr61::loci::fren_high_pal_Fv_rule) /* acoustic: loci */ \
  FRCA(shared, fren_high_pal_Fv, ::frfr61::loci::canada_form::fren_high_pal_Fv_rule) /* acoustic: loci (Canadian: the French cases with the Canadian ones) */ \
  FRFR(shared, fren_dental_Fv, ::frfr61::loci::fren_dental_Fv_rule) /* acoustic: loci */ \
  FRCA(shared, fren_dental_Fv, ::frfr61::loci::canada_form::fren_dental_Fv_rule) /* acoustic: loci (Canadian: the French cases with the Canadian ones) */ \
  FRFR(shared, fren_labial_Fv, ::frfr61::loci::fren_labial_Fv_rule) /* acoustic: loci */ \
  FRCA(shared, fren_labial_Fv, ::frfr61::loci::canada_form::fren_labial_Fv_rule) /* acoustic: loci (Canadian: the French cases with the Canadian ones) */ \
  FRFR(shared, fren_velar_Fv, ::frfr61::loci::fren_velar_Fv_rule) /* acoustic: loci */ \
  FRCA(shared, fren_velar_Fv, ::frfr61::loci::canada_form::fren_velar_Fv_rule) /* acoustic: loci (Canadian: the French cases with the Canadian ones) */ \
  FRFR(shared, fren_lat_Fv, ::frfr61::loci::fren_lat_Fv_rule) /* acoustic: loci */ \
  FRCA(shared, fren_lat_Fv, ::frfr61::loci::canada_form::fren_lat_Fv_rule) /* acoustic: loci (Canadian: the French cases with the Canadian ones) */ \
  X(shared, is_2prev_syll_accented, ::frfr61::intonation::is_2prev_syll_accented_rule) /* speech: intonation: F0 targets */ \
  FRFR(shared, stanfren_ph_a, ::frfr61::vowels::stanfren_ph_a_rule) /* acoustic: vowel targets */ \
  FRFR(shared, stanfren_ph_e, ::frfr61::vowels::stanfren_ph_e_rule) /* acoustic: vowel targets */ \
  FRFR(shared, stanfren_ph_E, ::frfr61::vowels::stanfren_ph_E_rule) /* acoustic: vowel targets */ \
  FRFR(shared, stanfren_ph_i, ::frfr61::vowels::stanfren_ph_i_rule) /* acoustic: vowel targets */ \
  FRFR(shared, stanfren_ph_eu, ::frfr61::vowels::stanfren_ph_eu_rule) /* acoustic: vowel targets */ \
  FRFR(shared, stanfren_ph_oe, ::frfr61::vowels::stanfren_ph_oe_rule) /* acoustic: vowel targets */ \
  FRFR(shared, stanfren_ph_c, ::frfr61::vowels::stanfren_ph_c_rule) /* acoustic: vowel targets */ \
  FRFR(shared, adjust_unstressed_ie, ::frfr61::vowels::adjust_unstressed_ie_rule) /* acoustic: vowel targets */ \
  FRCA(shared, adjust_unstressed_ie, ::frfr61::vowels::canada_form::adjust_unstressed_ie_rule) /* acoustic: vowel targets (its Canadian form: an e after a v_unit_t edge kept) */ \
  FRFR(shared, fren_ph_u, ::frfr61::vowels::fren_ph_u_rule) /* acoustic: vowel targets (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_u, ::frca61::rounded_nasal::fren_ph_u_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRFR(shared, fren_ph_o, ::frfr61::vowels::fren_ph_o_rule) /* acoustic: vowel targets (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_o, ::frca61::rounded_nasal::fren_ph_o_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRFR(shared, fren_ph_y, ::frfr61::vowels::fren_ph_y_rule) /* acoustic: vowel targets (the Canadian program has its own) */ \
  FRCA(shared, fren_ph_y, ::frca61::rounded_nasal::fren_ph_y_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  X(shared, fren_ph_j_nuc, ::frfr61::vowels::fren_ph_j_nuc_rule) /* acoustic: vowel targets */ \
  X(shared, fren_ph_x, ::frfr61::vowels::fren_ph_x_rule) /* acoustic: vowel targets: the schwa */ \
  FRFR(shared, fren_ph_p, ::frfr61::consonants::fren_ph_p_rule) /* acoustic: consonant targets: stops */ \
  FRCA(shared, fren_ph_p, ::frca61::consonants::fren_ph_p_rule) /* acoustic: consonant targets: stops (Canadian) */ \
  FRFR(shared, fren_ph_b, ::frfr61::consonants::fren_ph_b_rule) /* acoustic: consonant targets: stops */ \
  FRCA(shared, fren_ph_b, ::frca61::consonants::fren_ph_b_rule) /* acoustic: consonant targets: stops (Canadian) */ \
  FRFR(shared, fren_ph_t, ::frfr61::consonants::fren_ph_t_rule) /* acoustic: consonant targets: stops */ \
  FRCA(shared, fren_ph_t, ::frca61::consonants::fren_ph_t_rule) /* acoustic: consonant targets: stops (Canadian) */ \
  FRFR(shared, fren_ph_d, ::frfr61::consonants::fren_ph_d_rule) /* acoustic: consonant targets: stops */ \
  FRCA(shared, fren_ph_d, ::frca61::consonants::fren_ph_d_rule) /* acoustic: consonant targets: stops (Canadian) */ \
  FRFR(shared, fren_ph_k, ::frfr61::consonants::fren_ph_k_rule) /* acoustic: consonant targets: stops */ \
  FRCA(shared, fren_ph_k, ::frca61::consonants::fren_ph_k_rule) /* acoustic: consonant targets: stops (Canadian) */ \
  FRFR(shared, fren_ph_g, ::frfr61::consonants::fren_ph_g_rule) /* acoustic: consonant targets: stops */ \
  FRCA(shared, fren_ph_g, ::frca61::consonants::fren_ph_g_rule) /* acoustic: consonant targets: stops (Canadian) */ \
  FRFR(shared, fren_ph_f, ::frfr61::consonants::fren_ph_f_rule) /* acoustic: consonant targets: fricatives */ \
  FRCA(shared, fren_ph_f, ::frca61::consonants::fren_ph_f_rule) /* acoustic: consonant targets: fricatives (Canadian) */ \
  FRFR(shared, fren_ph_v, ::frfr61::consonants::fren_ph_v_rule) /* acoustic: consonant targets: fricatives */ \
  FRCA(shared, fren_ph_v, ::frca61::consonants::fren_ph_v_rule) /* acoustic: consonant targets: fricatives (Canadian) */ \
  FRFR(shared, fren_ph_s, ::frfr61::consonants::fren_ph_s_rule) /* acoustic: consonant targets: fricatives */ \
  FRCA(shared, fren_ph_s, ::frca61::consonants::fren_ph_s_rule) /* acoustic: consonant targets: fricatives (Canadian) */ \
  FRFR(shared, fren_ph_z, ::frfr61::consonants::fren_ph_z_rule) /* acoustic: consonant targets: fricatives */ \
  FRCA(shared, fren_ph_z, ::frca61::consonants::fren_ph_z_rule) /* acoustic: consonant targets: fricatives (Canadian) */ \
  FRFR(shared, fren_ph_S, ::frfr61::consonants::fren_ph_S_rule) /* acoustic: consonant targets: fricatives */ \
  FRCA(shared, fren_ph_S, ::frca61::consonants::fren_ph_S_rule) /* acoustic: consonant targets: fricatives (Canadian) */ \
  X(shared, fren_ph_Z, ::frfr61::consonants::fren_ph_Z_rule) /* acoustic: consonant targets: fricatives (Canada has no rule of its own for Z: the French one) */ \
  FRFR(shared, fren_ph_m, ::frfr61::consonants::fren_ph_m_rule) /* acoustic: consonant targets: nasals */ \
  FRCA(shared, fren_ph_m, ::frca61::consonants::fren_ph_m_rule) /* acoustic: consonant targets: nasals (Canadian) */ \
  FRFR(shared, fren_ph_n, ::frfr61::consonants::fren_ph_n_rule) /* acoustic: consonant targets: nasals */ \
  FRCA(shared, fren_ph_n, ::frca61::consonants::fren_ph_n_rule) /* acoustic: consonant targets: nasals (Canadian) */ \
  FRFR(shared, fren_ph_pal_n, ::frfr61::consonants::fren_ph_pal_n_rule) /* acoustic: consonant targets: nasals */ \
  FRCA(shared, fren_ph_pal_n, ::frca61::consonants::fren_ph_pal_n_rule) /* acoustic: consonant targets: nasals (Canadian) */ \
  X(shared, fren_ph_vel_n, ::frfr61::consonants::fren_ph_vel_n_rule) /* acoustic: consonant targets: nasals (Canada has no rule of its own for the velar nasal: the French one) */ \
  FRFR(shared, fren_ph_l, ::frfr61::consonants::fren_ph_l_rule) /* acoustic: consonant targets: the lateral */ \
  FRCA(shared, fren_ph_l, ::frca61::consonants::fren_ph_l_rule) /* acoustic: consonant targets: the lateral (Canadian) */ \
  X(shared, final_voiced_release, ::lang_common::acoustic::final_voiced_release_rule) /* acoustic: consonant targets: releases (bound from US English) */ \
  X(shared, set_word_default_acoustic_vals, ::lang_common::acoustic::french_form::set_word_default_acoustic_vals_rule) /* acoustic: driver (bound from US English, its French form: a locked breathiness kept) */ \
  X(shared, set_num_formants, ::lang_common::acoustic::set_num_formants_rule) /* acoustic: driver (bound from US English) */ \
  X(shared, init_syll_acoustic_vars, ::enus61::init_syll_acoustic_vars_rule) /* acoustic: driver (bound from US English) */ \
  X(shared, insert_syll_level_vals, ::enus61::insert_syll_level_vals_rule) /* acoustic: driver (bound from US English) */ \
  X(shared, set_phone_offset_vals, ::lang_common::acoustic::set_phone_offset_vals_rule) /* acoustic: driver (bound from US English) */ \
  X(shared, assign_acoustic_vals, ::lang_common::acoustic::assign_acoustic_vals_rule) /* acoustic: driver (bound from US English) */ \
  X(shared, callInternalSynthesizer, ::lang_common::acoustic::callInternalSynthesizer_rule) /* acoustic: driver (bound from US English) */ \
  X(shared, PhonemeIndex, ::eses61::acoustic::PhonemeIndex_rule) /* acoustic: driver (bound from Castilian) */ \
  X(shared, doF, ::lang_common::acoustic::doF_rule) /* acoustic: track writers (bound from UK English) */ \
  X(kernel, doFNP, &::rvm::native::doFNP<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic: track writers */ \
  X(kernel, doFNZ, &::rvm::native::doFNZ<&::lang_common::acoustic::filter_endpoint_fn>) /* acoustic: track writers */ \
  X(shared, addStreamArraySsVal, ::lang_common::acoustic::addStreamArraySsVal_rule) /* acoustic: track writers (bound from UK English: counts what a track refuses) */ \
  X(kernel, doAV, &::rvm::native::doAV) /* acoustic: track writers */ \
  X(kernel, doAF, &::kavro_frfr61_doAF) /* acoustic: track writers (the runtime's French frication wrapper) */ \
  X(shared, con_vals, ::frfr61::acoustic::con_vals_rule) /* acoustic: dispatch */ \
  FRFR(shared, nucleus_vals, ::frfr61::acoustic::nucleus_vals_rule) /* acoustic: dispatch */ \
  FRCA(shared, nucleus_vals, ::frfr61::acoustic::canada_form::nucleus_vals_rule) /* acoustic: dispatch (its Canadian form: runs the Canadian vowel dispatch) */ \
  X(shared, fren_con_vals, ::frfr61::acoustic::fren_con_vals_rule) /* acoustic: dispatch */ \
  FRFR(shared, stanfren_vals, ::frfr61::acoustic::stanfren_vals_rule) /* acoustic: dispatch */ \
  FRCA(shared, stanfren_vals, ::frfr61::acoustic::canada_form::stanfren_vals_rule) /* acoustic: dispatch (its Canadian form: the Canadian vowels) */ \
  X(shared, addval, ::frfr61::acoustic::addval_rule) /* acoustic: value rules */ \
  X(shared, subval, ::frfr61::acoustic::subval_rule) /* acoustic: value rules */ \
  X(shared, average, ::frfr61::acoustic::average_rule) /* acoustic: value rules */ \
  X(shared, adjust_param, ::frfr61::acoustic::adjust_param_rule) /* acoustic: value rules */ \
  FRCA(shared, assign_canfren_affricates, ::frca61::phonology::assign_canfren_affricates_rule) /* phonology: affrication (Canadian) */ \
  FRCA(shared, canfren_phon_rules, ::frca61::phonology::canfren_phon_rules_rule) /* phonology: the Canadian vowel pass (Canadian) */ \
  FRCA(shared, insert_lax_vowel, ::frca61::phonology::insert_lax_vowel_rule) /* phonology: vowel length and laxing (Canadian) */ \
  FRCA(shared, insert_long_vowel, ::frca61::phonology::insert_long_vowel_rule) /* phonology: vowel length and laxing (Canadian) */ \
  FRCA(shared, mark_high_vowel_deletion, ::frca61::phonology::mark_high_vowel_deletion_rule) /* phonology: high vowels (Canadian) */ \
  FRCA(shared, a_to_A_in_stems, ::frca61::phonology::a_to_A_in_stems_rule) /* words: a to A in stems (Canadian) */ \
  FRCA(shared, canfren_words, ::frca61::dictionaries::canfren_words_rule) /* words: dictionaries: the Canadian words (Canadian) */ \
  FRCA(shared, canfren_roots, ::frca61::dictionaries::canfren_roots_rule) /* words: dictionaries: the Canadian roots (Canadian) */ \
  FRCA(shared, break_into_canfren_phones, ::frca61::vowel_durations::break_into_canfren_phones_rule) /* phrase level: Canadian phones */ \
  FRCA(shared, do_canfren_dur, ::frca61::vowel_durations::do_canfren_dur_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, assign_canfren_start_dur, ::frca61::vowel_durations::assign_canfren_start_dur_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, adjust_long_vowels, ::frca61::vowel_durations::adjust_long_vowels_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, adjust_canfren_phrase_med_vowels, ::frca61::vowel_durations::adjust_canfren_phrase_med_vowels_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, high_vowel_deletion, ::frca61::vowel_durations::high_vowel_deletion_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, make_canfren_word_syll_adjustments, ::frca61::vowel_durations::make_canfren_word_syll_adjustments_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, make_canfren_word_stress_adjustments, ::frca61::vowel_durations::make_canfren_word_stress_adjustments_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, canfren_stress_one_syll, ::frca61::vowel_durations::canfren_stress_one_syll_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, canfren_stress_two_syll, ::frca61::vowel_durations::canfren_stress_two_syll_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, cf_default_shortening, ::frca61::vowel_durations::cf_default_shortening_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, schwa_reduction, ::frca61::vowel_durations::schwa_reduction_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, adjust_canfren_phrase_fin_vowels, ::frca61::vowel_durations::adjust_canfren_phrase_fin_vowels_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, adjust_nasal_tilt, ::frca61::r_and_sources::adjust_nasal_tilt_rule) /* acoustic: the Canadian nasal tilt (Canadian) */ \
  FRCA(shared, canfren_ph_r, ::frca61::r_and_sources::canfren_ph_r_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, do_canfren_phrase_initial_r, ::frca61::r_and_sources::do_canfren_phrase_initial_r_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, do_canfren_phrase_final_r, ::frca61::r_and_sources::do_canfren_phrase_final_r_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, do_canfren_cons_clust_r, ::frca61::r_and_sources::do_canfren_cons_clust_r_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, do_canfren_intervocalic_r, ::frca61::r_and_sources::do_canfren_intervocalic_r_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, do_canfren_r_glide, ::frca61::r_and_sources::do_canfren_r_glide_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, do_canfren_r_coda, ::frca61::r_and_sources::do_canfren_r_coda_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, coarticulate_can_r, ::frca61::r_and_sources::coarticulate_can_r_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, adjust_coda_r_AV, ::frca61::r_and_sources::adjust_coda_r_AV_rule) /* acoustic: the Canadian uvular r (Canadian) */ \
  FRCA(shared, get_vow_AV, ::frca61::r_and_sources::get_vow_AV_rule) /* acoustic: the Canadian nucleus voicing (Canadian) */ \
  FRCA(shared, high_vowel_av, ::frca61::r_and_sources::high_vowel_av_rule) /* acoustic: the Canadian nucleus voicing (Canadian) */ \
  FRCA(shared, get_canfren_nuc_AV, ::frca61::r_and_sources::get_canfren_nuc_AV_rule) /* acoustic: the Canadian nucleus voicing (Canadian) */ \
  FRCA(shared, adjust_AV_IP_final, ::frca61::r_and_sources::adjust_AV_IP_final_rule) /* acoustic: the Canadian nucleus voicing (Canadian) */ \
  /* acoustic: the Canadian vowel rules the dispatch names (Canadian) */ \
  FRCA(shared, canfren_ph_i, ::frca61::vowels::canfren_ph_i_rule) /* acoustic: Canadian high front vowels */ \
  FRCA(shared, canfren_ph_I, ::frca61::vowels::canfren_ph_I_rule) /* acoustic: Canadian high front vowels */ \
  FRCA(shared, canfren_ph_e, ::frca61::vowels::canfren_ph_e_rule) /* acoustic: Canadian mid front vowels */ \
  FRCA(shared, canfren_ph_E, ::frca61::vowels::canfren_ph_E_rule) /* acoustic: Canadian mid front vowels */ \
  FRCA(shared, canfren_ph_E_long, ::frca61::vowels::canfren_ph_E_long_rule) /* acoustic: Canadian mid front vowels */ \
  FRCA(shared, canfren_ph_a, ::frca61::vowels::canfren_ph_a_rule) /* acoustic: Canadian open vowels */ \
  FRCA(shared, canfren_ph_A, ::frca61::vowels::canfren_ph_A_rule) /* acoustic: Canadian open vowels */ \
  FRCA(shared, adjust_canfren_single_word, ::frca61::vowel_durations::adjust_canfren_single_word_rule) /* speech: Canadian vowel durations */ \
  FRCA(shared, canfren_ph_Y, ::frca61::rounded_nasal::canfren_ph_Y_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRCA(shared, canfren_ph_eu, ::frca61::rounded_nasal::canfren_ph_eu_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRCA(shared, canfren_ph_oe, ::frca61::rounded_nasal::canfren_ph_oe_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRCA(shared, canfren_ph_U, ::frca61::rounded_nasal::canfren_ph_U_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRCA(shared, canfren_ph_c, ::frca61::rounded_nasal::canfren_ph_c_rule) /* acoustic: vowel targets: rounded vowels (Canadian) */ \
  FRCA(shared, canfren_ph_nas_glide, ::frca61::rounded_nasal::canfren_ph_nas_glide_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, canfren_ph_o_nas, ::frca61::rounded_nasal::canfren_ph_o_nas_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, canfren_ph_a_nas, ::frca61::rounded_nasal::canfren_ph_a_nas_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, canfren_ph_E_nas, ::frca61::rounded_nasal::canfren_ph_E_nas_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, canfren_ph_E_nas_dip, ::frca61::rounded_nasal::canfren_ph_E_nas_dip_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, canfren_ph_E_nas_nodip, ::frca61::rounded_nasal::canfren_ph_E_nas_nodip_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, canfren_ph_oe_nas, ::frca61::rounded_nasal::canfren_ph_oe_nas_rule) /* acoustic: vowel targets: nasal nuclei (Canadian) */ \
  FRCA(shared, can_ph_unvoic_fric_dur, ::frca61::consonant_durations::can_ph_unvoic_fric_dur_rule) /* speech: Canadian consonant durations */ \
  FRCA(shared, can_ph_voic_fric_dur, ::frca61::consonant_durations::can_ph_voic_fric_dur_rule) /* speech: Canadian consonant durations */ \
  FRCA(shared, canfren_ph_r_dur, ::frca61::consonant_durations::canfren_ph_r_dur_rule) /* speech: Canadian consonant durations */ \
  FRCA(shared, canfren_uvu_Fv, ::frca61::loci::canfren_uvu_Fv_rule) /* acoustic: the Canadian uvular r's loci */ \
  FRCA(shared, canfren_nucl_low_tone, ::frca61::intonation::canfren_nucl_low_tone_rule) /* speech: the Canadian nuclear L */ \
  /* the list ends here */
