// The Castilian Spanish program's declaration list: one row per rule, in
// rule-table order, grouped by stage. The Mexican program is declared over
// it (esmx61/esmx61_rules.cpp) and lists only what it changes; Castilian's
// table is eses61_rules.cpp.
//
// Each row says what stands behind a rule: a body of the program's own
// stages (text, words, categories, phrasing, speech, durations,
// intonation, vowels, sources, loci, consonants, acoustic frame), a body
// of another program or of the common folder it binds (`shared`, naming
// the body where it lives, never a copy: each is declared by the header of
// its own folder), a runtime kernel, or `todo`: a rule not written yet,
// which fails, says so and is counted.
#pragma once

#include "Engine/Languages/common/common_rules.h"
#include "Engine/Languages/elgr61/elgr61_targets.h"
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/eses61/acoustic/acoustic.h"
#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/stress/stress_rules.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/consonants/castilian_targets.h"
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/durations/durations.h"
#include "Engine/Languages/eses61/durations/nucleus.h"
#include "Engine/Languages/eses61/durations/transitions.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Languages/eses61/frame/module_vars.h"
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/letters/letters.h"
#include "Engine/Languages/eses61/loci/loci.h"
#include "Engine/Languages/eses61/numbers/cardinals.h"
#include "Engine/Languages/eses61/numbers/dates.h"
#include "Engine/Languages/eses61/numbers/fractions.h"
#include "Engine/Languages/eses61/numbers/money.h"
#include "Engine/Languages/eses61/numbers/ordinals.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"
#include "Engine/Languages/eses61/phonetic/phonetic.h"
#include "Engine/Languages/eses61/phrasing/phrasing.h"
#include "Engine/Languages/eses61/printouts/printouts.h"
#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Languages/eses61/stress/stress.h"
#include "Engine/Languages/eses61/syllables/syllables.h"
#include "Engine/Languages/eses61/text/abbreviations.h"
#include "Engine/Languages/eses61/text/initials.h"
#include "Engine/Languages/eses61/text/acronyms.h"
#include "Engine/Languages/eses61/text/normalize.h"
#include "Engine/Languages/eses61/text/punctuation.h"
#include "Engine/Languages/eses61/text/tokens.h"
#include "Engine/Languages/eses61/text/words.h"
#include "Engine/Languages/eses61/sources/sources.h"
#include "Engine/Languages/eses61/vowels/vowels.h"
#include "Engine/Languages/eses61/word/word.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

// Binds each rule name of the program to the body that runs for it, as a list that takes its row
// macro X as a parameter. A row gives a kind, the rule's name, its body, or a bare dash when the
// kind is empty, and sometimes nostub. Stage code asks for rules by name, as sources.cpp does with
// "doAV", so a renamed row must still match those strings. One body may serve several rows:
// span_ph_j_dur runs span_ph_R_dur_rule, so editing that body changes both. Notes between rows
// must stay in block form, because a line comment would swallow every continued row after it.
#define ESES61_RULES(X) \
  /* The entry points, and the two rules of the table no entry point runs. */ \
  X(shared, RvmProc_start, ::lang_common::frame::RvmProc_start_rule) \
  X(shared, RvmProc_end, ::lang_common::frame::RvmProc_end_rule) \
  X(shared, RvmProc_flush, ::lang_common::frame::RvmProc_flush_rule) \
  X(shared, RvmProc_process_sentences, ::lang_common::frame::RvmProc_process_sentences_rule) \
  X(shared, RvmProc_process_remaining, ::lang_common::frame::RvmProc_process_remaining_rule) \
  X(empty, RvmProc_main, -, nostub) \
  X(shared, RvmProc_registerLanguages, ::lang_common::frame::RvmProc_registerLanguages_span_rule, nostub) \
  X(empty, RvmProc_getInputCharCount, -, nostub) \
  /* The annotation dispatch's reading of an unusable annotation. */ \
  X(shared, single_chars_token, ::lang_common::text::single_chars_token_rule) \
  /* Registration and module variables. */ \
  X(shared, init_lang_vars, ::eses61::frame::init_lang_vars_rule) \
  X(shared, init_platform, ::lang_common::frame::init_platform_rule) \
  X(shared, init_span_vars, ::eses61::frame::init_span_vars_rule) \
  X(empty, print_streamarrays_from_rvm, -) \
  X(shared, register_span_phones, ::lang_common::acoustic::register_eng_phones_rule) \
  X(shared, reset_lang_sent_vars, ::eses61::frame::reset_lang_sent_vars_rule) \
  X(empty, reset_span_sent_vars, -) \
  X(shared, set_lang_global_constants, ::eses61::frame::set_lang_global_constants_rule) \
  X(shared, set_span_global_constants, ::eses61::frame::set_span_global_constants_rule) \
  /* Voice, emphasis and pause annotations. */ \
  X(shared, emphasis_anno, ::lang_common::annotations::german_form::emphasis_anno_rule) \
  X(shared, insert_voice_change_pause, ::lang_common::acoustic::insert_voice_change_pause_rule) \
  X(shared, pause_anno, ::lang_common::annotations::french_form::pause_anno_rule) /* a pause letter with no digit is read out */ \
  /* Phonetic input. */ \
  X(shared, handle_SPR, ::eses61::phonetic::handle_SPR_rule) \
  X(shared, insert_span_spr_phone, ::eses61::phonetic::insert_span_spr_phone_rule) \
  X(shared, insert_spr_phone, ::eses61::phonetic::insert_spr_phone_rule) \
  /* The sentence loop: reading the input, the sentence's end and its words. */ \
  X(shared, get_input, ::lang_common::text::get_input_rule) \
  X(shared, no_readin, ::lang_common::text::no_readin_rule) \
  X(shared, potential_sent_end, ::lang_common::text::potential_sent_end_rule) \
  X(shared, insert_char_count, ::lang_common::text::insert_char_count_rule) \
  X(shared, increment_output_file_number, ::lang_common::text::increment_output_file_number_rule) \
  X(shared, clear_rvm, ::lang_common::text::clear_rvm_rule) \
  X(shared, no_words_in_rvm, ::lang_common::text::no_words_in_rvm_rule) \
  X(shared, apply_rules, ::lang_common::text::apply_rules_rule) \
  X(shared, get_indices, ::lang_common::text::get_indices_rule) \
  X(shared, run_text_module, ::lang_common::text::run_text_module_rule) \
  X(shared, reset_endptr, ::lang_common::text::reset_endptr_rule) \
  X(shared, reset_right_endptr, ::lang_common::text::reset_right_endptr_rule) \
  X(shared, handle_pause, ::lang_common::speech::handle_pause_rule) \
  X(shared, set_end_of_pause_trans, ::lang_common::speech::set_end_of_pause_trans_rule) \
  X(shared, define_all_params_for_silence, ::lang_common::speech::define_all_params_for_silence_rule) \
  X(shared, init_symbolic_vars, ::lang_common::text::init_symbolic_vars_rule) \
  X(shared, init_tm_vars, ::lang_common::text::init_tm_vars_rule) \
  X(shared, phrase_level_rules, ::eses61::speech::phrase_level_rules_rule) \
  X(shared, run_speech_module, ::lang_common::speech::run_speech_module_rule) \
  X(shared, divide_char_count_token, ::lang_common::text::divide_char_count_token_rule) \
  X(shared, set_specific_word_stress, ::lang_common::text::set_specific_word_stress_keeping_annotation_rule) \
  /* The shared letter-sequence reader's other readings (the English ones never reached here). */ \
  X(shared, eng_hyphenated_word, ::eses61::text::eng_hyphenated_word_rule) \
  X(shared, find_enclitic_to_left, ::lang_common::text::find_enclitic_to_left_other_language_rule) \
  X(shared, process_final_apostrophe, ::lang_common::text::process_final_apostrophe_rule) \
  /* Phonetic printouts. */ \
  X(shared, lang_specific_SPR, ::eses61::printouts::lang_specific_SPR_rule) \
  X(shared, print_after_word_chars, ::eses61::printouts::print_after_word_chars_rule) \
  X(shared, print_span_SPR, ::eses61::printouts::print_span_SPR_rule) \
  X(shared, print_spr, ::eses61::printouts::print_spr_rule) \
  X(shared, print_word_stress, ::eses61::printouts::print_word_stress_rule) \
  /* Tokenizer and words. */ \
  X(shared, beg_of_word, ::eses61::text::beg_of_word_rule) \
  X(shared, build_words, ::lang_common::text::build_words_rule) \
  X(shared, create_final_sync, ::lang_common::text::create_final_sync_rule) \
  X(shared, end_of_word, ::eses61::text::end_of_word_rule) \
  X(shared, gettok, ::lang_common::text::gettok_rule) \
  X(shared, init_word, ::lang_common::text::german_form::init_word_rule) \
  X(shared, normalize_text, ::lang_common::text::spanish_form::normalize_text_rule) \
  X(shared, separate_tokens, ::lang_common::text::separate_tokens_rule) \
  X(shared, span_tok_dict, ::eses61::text::span_tok_dict_rule) \
  X(shared, tok_dict, ::eses61::text::tok_dict_rule) \
  /* Punctuation, dashes and brackets. */ \
  X(shared, longdash, ::eses61::text::longdash_rule) \
  X(shared, parenthesis, ::eses61::text::parenthesis_rule) \
  X(shared, process_final_parenthetical, ::eses61::text::process_final_parenthetical_rule) \
  X(shared, punctuation, ::eses61::text::punctuation_rule) \
  X(shared, quote_mark, ::eses61::text::spanish_form::quote_mark_rule) \
  X(shared, read_punct_by_name, ::eses61::text::read_punct_by_name_rule) \
  X(shared, shortdash, ::eses61::text::shortdash_rule) \
  X(shared, hyphen, ::eses61::text::hyphen_rule) \
  X(shared, bracket, ::eses61::text::bracket_rule) \
  X(shared, span_inverted_punct, ::eses61::text::span_inverted_punct_rule) \
  /* Letter normalization. */ \
  X(shared, normalize_letters, ::eses61::text::normalize_letters_rule) \
  X(shared, normalize_span_letters, ::eses61::text::normalize_span_letters_rule) \
  /* Abbreviations. */ \
  X(shared, abbr, ::eses61::text::abbr_rule) \
  X(shared, abbreviation, ::eses61::text::abbreviation_rule) \
  X(shared, letter_sequence, ::lang_common::text::letter_sequence_with_initials_rule) \
  X(shared, dotted_initials, ::eses61::text::dotted_initials_rule) \
  X(shared, initial_period, ::eses61::text::initial_period_rule) \
  X(shared, span_abbr, ::eses61::text::span_abbr_rule) \
  X(shared, three_letter_extension, ::eses61::text::three_letter_extension_rule) \
  X(shared, user_abbr_dict, ::lang_common::text::user_abbr_dict_rule) \
  /* Acronyms and letter strings. */ \
  X(shared, acronym, ::eses61::text::acronym_rule) \
  X(shared, acrotest, ::eses61::text::acrotest_rule) \
  X(shared, is_proper_name, ::eses61::text::is_proper_name_rule) \
  X(shared, span_acrotest, ::eses61::text::span_acrotest_rule) \
  X(shared, span_legal_final_cons, ::eses61::text::span_legal_final_cons_rule) \
  X(shared, span_legal_initial_cons, ::eses61::text::span_legal_initial_cons_rule) \
  /* Character names and single letters. */ \
  X(shared, char_name, ::eses61::numbers::char_name_rule) \
  X(shared, mark_word_stress, ::lang_common::stress::german_form::mark_word_stress_rule) \
  X(shared, process_hostname, ::lang_common::text::process_hostname_rule) \
  X(shared, process_pathname, ::lang_common::text::process_pathname_rule) \
  X(shared, single_letter, ::eses61::numbers::single_letter_rule) \
  X(shared, span_char_name, ::eses61::numbers::span_char_name_rule) \
  /* Cardinal numbers. */ \
  X(shared, add_gender_to_hundreds, ::eses61::numbers::add_gender_to_hundreds_rule) \
  X(shared, convert_hundreds, ::eses61::numbers::convert_hundreds_rule) \
  X(shared, convert_lang_digits_to_words, ::eses61::numbers::convert_lang_digits_to_words_rule) \
  X(shared, convert_millions, ::eses61::numbers::convert_millions_rule) \
  X(shared, convert_numbers, ::eses61::numbers::convert_numbers_rule) \
  X(shared, convert_single_digit, ::eses61::numbers::convert_single_digit_rule) \
  X(shared, convert_span_digits_to_words, ::eses61::numbers::convert_span_digits_to_words_rule) \
  X(shared, convert_span_hundreds, ::eses61::numbers::convert_span_hundreds_rule) \
  X(shared, convert_span_millions, ::eses61::numbers::convert_span_millions_rule) \
  X(shared, convert_span_single_digit, ::eses61::numbers::convert_span_single_digit_rule) \
  X(shared, convert_span_teens, ::eses61::numbers::convert_span_teens_rule) \
  X(shared, convert_span_thousands, ::eses61::numbers::convert_span_thousands_rule) \
  X(shared, convert_span_twenties, ::eses61::numbers::convert_span_twenties_rule) \
  X(shared, convert_thousands, ::eses61::numbers::convert_thousands_rule) \
  X(shared, count_digits, ::lang_common::text::count_digits_blank_groups_decimal_signs_rule) \
  X(shared, determine_span_gender, ::eses61::numbers::determine_span_gender_rule) \
  X(shared, get_number_info, ::lang_common::text::get_number_info_rule) \
  X(shared, insert_hundreds_ending, ::eses61::numbers::insert_hundreds_ending_rule) \
  X(shared, lang_hyphen_between_nums, ::eses61::numbers::lang_hyphen_between_nums_rule) \
  X(shared, reset_enum_ptr, ::lang_common::text::reset_enum_ptr_rule) \
  X(shared, span_1, ::eses61::numbers::span_1_rule) \
  X(shared, span_hyphen_between_nums, ::eses61::numbers::span_hyphen_between_nums_rule) \
  /* Dates. */ \
  X(shared, convert_span_date, ::eses61::numbers::convert_span_date_rule) \
  /* Clock times. */ \
  X(shared, convert_span_time, ::eses61::numbers::convert_span_time_rule) \
  /* Two-digit groups, decimal digits and fractions. */ \
  X(shared, add_gender_to_span_fraction, ::eses61::numbers::add_gender_to_span_fraction_rule) \
  X(shared, add_span_point_digits, ::eses61::numbers::add_span_point_digits_rule) \
  X(shared, convert_double, ::eses61::numbers::convert_double_rule) \
  X(shared, convert_span_double, ::eses61::numbers::convert_span_double_rule) \
  X(shared, convert_span_fraction, ::eses61::numbers::convert_span_fraction_rule) \
  X(shared, process_span_fraction, ::eses61::numbers::process_span_fraction_rule) \
  /* Ordinals and Roman numerals. */ \
  X(shared, add_gend_to_span_roman_num, ::eses61::numbers::add_gend_to_span_roman_num_rule) \
  X(shared, assign_gend_to_span_roman_num, ::eses61::numbers::assign_gend_to_span_roman_num_rule) \
  X(shared, convert_roman_num, ::eses61::numbers::convert_roman_num_rule) \
  X(shared, convert_roman_num_to_ordinal, ::eses61::numbers::convert_roman_num_to_ordinal_rule) \
  X(shared, convert_span_ordinal, ::eses61::numbers::convert_span_ordinal_rule) \
  X(shared, convert_span_roman_num, ::eses61::numbers::convert_span_roman_num_rule) \
  /* Money. */ \
  X(shared, add_span_currency_units, ::eses61::numbers::add_span_currency_units_rule) \
  X(shared, add_span_subunits, ::eses61::numbers::add_span_subunits_rule) \
  X(shared, assign_gender_to_currency, ::eses61::numbers::assign_gender_to_currency_rule) \
  X(shared, convert_monetary_exp, ::eses61::numbers::convert_monetary_exp_rule) \
  X(shared, convert_span_monetary_exp, ::eses61::numbers::convert_span_monetary_exp_rule) \
  X(shared, monetary_exp, ::eses61::numbers::monetary_exp_rule) \
  X(shared, span_monetary_exp, ::eses61::numbers::span_monetary_exp_rule) \
  /* Plural agreement after numbers. */ \
  X(shared, add_span_plural, ::eses61::numbers::add_span_plural_rule) \
  X(shared, is_span_plural, ::eses61::numbers::is_span_plural_rule) \
  X(shared, preceding_span_sing, ::eses61::numbers::preceding_span_sing_rule) \
  /* Word-category dictionary and content words. */ \
  X(shared, mark_function_word, ::eses61::categories::mark_function_word_rule) \
  X(shared, mark_nouns, ::eses61::categories::mark_nouns_rule) \
  X(shared, mark_span_content_word, ::eses61::categories::mark_span_content_word_rule) \
  X(shared, odd_gender_nouns, ::eses61::categories::odd_gender_nouns_rule) \
  X(shared, word_category_dictionary, ::eses61::categories::word_category_dictionary_rule) \
  /* Category disambiguation. */ \
  X(shared, compare_gender, ::eses61::categories::compare_gender_rule) \
  X(shared, compare_number, ::eses61::categories::compare_number_rule) \
  X(shared, disambig_past_part, ::eses61::categories::disambig_past_part_rule) \
  X(shared, disambiguate_functword, ::eses61::categories::disambiguate_functword_rule) \
  X(shared, disambiguate_para, ::eses61::categories::disambiguate_para_rule) \
  X(shared, disambiguate_si, ::eses61::categories::disambiguate_si_rule) \
  X(shared, disambiguate_sobre, ::eses61::categories::disambiguate_sobre_rule) \
  X(shared, noun_vs_verb, ::eses61::categories::noun_vs_verb_rule) \
  X(shared, pro_vs_content, ::eses61::categories::pro_vs_content_rule) \
  X(shared, verb_matches_prep, ::eses61::categories::verb_matches_prep_rule) \
  /* Clitics. */ \
  X(shared, mark_clitics, ::eses61::categories::mark_clitics_rule) \
  X(shared, spot_clitic, ::eses61::categories::spot_clitic_rule) \
  /* Verb recognition. */ \
  X(shared, get_gender_number, ::eses61::categories::get_gender_number_rule) \
  X(shared, is_ar_verb, ::eses61::categories::is_ar_verb_rule) \
  X(shared, is_ar_verb_ending, ::eses61::categories::is_ar_verb_ending_rule) \
  X(shared, is_er_verb, ::eses61::categories::is_er_verb_rule) \
  X(shared, is_er_verb_ending, ::eses61::categories::is_er_verb_ending_rule) \
  X(shared, is_imperative, ::eses61::categories::is_imperative_rule) \
  X(shared, is_inf, ::eses61::categories::is_inf_rule) \
  X(shared, is_ir_verb, ::eses61::categories::is_ir_verb_rule) \
  X(shared, is_ir_verb_ending, ::eses61::categories::is_ir_verb_ending_rule) \
  X(shared, is_ir_verb_stem, ::eses61::categories::is_ir_verb_stem_rule) \
  X(shared, is_irregular_verb, ::eses61::categories::is_irregular_verb_rule) \
  X(shared, mark_past_part, ::eses61::categories::mark_past_part_rule) \
  X(shared, mark_verbs, ::eses61::categories::mark_verbs_rule) \
  /* Letter to sound. */ \
  X(shared, apply_span_c_cedilla_rules, ::eses61::letters::apply_span_c_cedilla_rules_rule) \
  X(shared, apply_span_c_rules, ::eses61::letters::apply_span_c_rules_rule) \
  X(shared, apply_span_l_rules, ::eses61::letters::apply_span_l_rules_rule) \
  X(shared, apply_span_u_rules, ::eses61::letters::apply_span_u_rules_rule) \
  X(shared, apply_span_y_rules, ::eses61::letters::apply_span_y_rules_rule) \
  X(shared, apply_span_z_rules, ::eses61::letters::apply_span_z_rules_rule) \
  X(shared, generate_span_diaphons, ::eses61::letters::generate_span_diaphons_rule) \
  /* Syllables and word stress. */ \
  X(shared, accented_vowel, ::eses61::stress::accented_vowel_rule) \
  X(shared, assign_span_stress, ::eses61::stress::assign_span_stress_rule) \
  X(shared, assign_span_suffix_stress, ::eses61::word::assign_span_suffix_stress_rule) \
  X(shared, assign_span_syll_init_con, ::eses61::syllables::assign_span_syll_init_con_rule) \
  X(shared, break_into_span_morphs, ::eses61::word::break_into_span_morphs_rule) \
  X(shared, break_into_span_syllables, ::eses61::syllables::break_into_span_syllables_rule) \
  X(shared, create_span_syllables, ::eses61::syllables::create_span_syllables_rule) \
  X(shared, init_current_word_ptrs, ::lang_common::stress::init_current_word_ptrs_rule) \
  X(shared, insert_stress, ::lang_common::words::insert_stress_rule) \
  X(shared, mark_adverb_ending, ::eses61::word::mark_adverb_ending_rule) \
  X(shared, span_final_str, ::eses61::stress::span_final_str_rule) \
  X(shared, span_penult_str, ::eses61::stress::span_penult_str_rule) \
  X(shared, span_symbolic_rules, ::eses61::word::span_symbolic_rules_rule) \
  /* Word dictionary. */ \
  X(shared, insert_userdict_root, ::eses61::word::insert_userdict_root_rule) \
  X(shared, internal_dict_lookup, ::eses61::word::internal_dict_lookup_rule) \
  X(shared, span_words, ::eses61::word::span_words_rule) \
  /* Phrase building. */ \
  X(shared, adjust_prev_phr_pause, ::lang_common::phrasing::adjust_prev_phr_pause_rule) \
  X(shared, begins_verb_phrase, ::eses61::phrasing::begins_verb_phrase_rule) \
  X(shared, entry_phrase_to_left, ::eses61::phrasing::entry_phrase_to_left_rule) \
  X(shared, find_lang_obligatory_phrase, ::eses61::phrasing::find_lang_obligatory_phrase_rule) \
  X(shared, isitWH, ::eses61::phrasing::isitWH_rule) \
  X(shared, mark_potential_phrase_breaks, ::lang_common::phrasing::mark_potential_phrase_breaks_rule) \
  X(shared, paren_phrase, ::eses61::phrasing::paren_phrase_rule) \
  X(shared, prep_phrase, ::eses61::phrasing::prep_phrase_rule) \
  X(shared, vocative_phrase, ::eses61::phrasing::vocative_phrase_rule) \
  /* Commas and unpunctuated phrases. */ \
  X(shared, comma_before_conj, ::eses61::phrasing::comma_before_conj_rule) \
  X(shared, delete_comma_sync, ::lang_common::phrasing::delete_comma_sync_rule) \
  X(shared, insert_unpuncted_phrases, ::lang_common::phrasing::insert_unpuncted_phrases_rule) \
  X(shared, inside_orig_inp_token, ::lang_common::phrasing::inside_orig_inp_token_rule) \
  X(shared, lang_non_phrasal_comma, ::eses61::phrasing::lang_non_phrasal_comma_rule) \
  X(empty, phrase_level_printouts, -) \
  X(shared, print_normalized_inp, ::lang_common::words::print_normalized_inp_rule) \
  /* Phrase-level accent and stress adjustment. */ \
  X(shared, adjust_lg_specific_accents, ::eses61::phrasing::adjust_lg_specific_accents_rule) \
  X(shared, adjust_numbers, ::eses61::phrasing::adjust_numbers_rule) \
  X(shared, adjust_word_stress, ::eses61::phrasing::adjust_word_stress_rule) \
  X(shared, lower_parenthetical, ::eses61::phrasing::lower_parenthetical_rule) \
  /* Word-category driver. */ \
  X(shared, build_phrases, ::lang_common::phrasing::build_phrases_rule) \
  X(shared, disambig_span_content_word, ::eses61::categories::disambig_span_content_word_rule) \
  X(shared, disambig_span_functword, ::eses61::categories::disambig_span_functword_rule) \
  X(shared, disambiguate_content_word, ::eses61::categories::disambiguate_content_word_rule) \
  X(shared, init_gcat_vars, ::lang_common::words::init_gcat_vars_rule) \
  X(shared, init_word_ptrs, ::eses61::categories::init_word_ptrs_rule) \
  X(shared, is_spr, ::lang_common::words::is_spr_rule) \
  X(shared, mark_content_word, ::eses61::categories::mark_content_word_rule) \
  X(shared, mark_span_subcategory, ::eses61::categories::mark_span_subcategory_rule) \
  X(shared, mark_subcategory, ::eses61::categories::mark_subcategory_rule) \
  X(shared, mark_word_categories, ::eses61::categories::mark_word_categories_rule) \
  X(shared, span_funct_words, ::eses61::categories::span_funct_words_rule) \
  /* Function words. */ \
  X(shared, in_quotes, ::lang_common::text::in_quotes_rule) \
  X(shared, mark_gender_number, ::eses61::categories::mark_gender_number_rule) \
  X(shared, process_function_successes, ::eses61::categories::process_function_successes_rule) \
  X(shared, span_funct_dict, ::eses61::categories::span_funct_dict_rule) \
  /* Function words. */ \
  /* Disambiguation dispatch. */ \
  X(shared, aux_vs_verb, ::eses61::categories::aux_vs_verb_rule) \
  X(shared, det_vs_pro, ::eses61::categories::det_vs_pro_rule) \
  X(shared, disambig_inf, ::eses61::categories::disambig_inf_rule) \
  X(shared, disambiguate_algo, ::eses61::categories::disambiguate_algo_rule) \
  X(shared, disambiguate_como, ::eses61::categories::disambiguate_como_rule) \
  X(shared, disambiguate_contra, ::eses61::categories::disambiguate_contra_rule) \
  X(shared, disambiguate_fuera, ::eses61::categories::disambiguate_fuera_rule) \
  X(shared, disambiguate_mucho, ::eses61::categories::disambiguate_mucho_rule) \
  X(shared, disambiguate_segun, ::eses61::categories::disambiguate_segun_rule) \
  X(shared, disambiguate_tanto, ::eses61::categories::disambiguate_tanto_rule) \
  X(shared, is_adj, ::eses61::categories::is_adj_rule) \
  X(shared, is_noun, ::eses61::categories::is_noun_rule) \
  X(shared, noun_vs_adj, ::eses61::categories::noun_vs_adj_rule) \
  /* Noun or adjective. */ \
  X(shared, match_gender_number, ::eses61::categories::match_gender_number_rule) \
  /* Adjective and adverb endings, ambiguous gender. */ \
  X(shared, get_context_gender, ::eses61::categories::get_context_gender_rule) \
  X(shared, mark_adjs, ::eses61::categories::mark_adjs_rule) \
  X(shared, mark_adverbs, ::eses61::categories::mark_adverbs_rule) \
  /* Verb marking and regular verb stems and endings. */ \
  X(shared, is_ar_verb_stem, ::eses61::categories::is_ar_verb_stem_rule) \
  X(shared, is_er_verb_stem, ::eses61::categories::is_er_verb_stem_rule) \
  /* Irregular verb forms. */ \
  X(shared, is_ir_go_verb, ::eses61::categories::is_ir_go_verb_rule) \
  X(shared, is_span_ar_irregular, ::eses61::categories::is_span_ar_irregular_rule) \
  X(shared, is_span_er_irregular, ::eses61::categories::is_span_er_irregular_rule) \
  X(shared, is_span_ir_irregular, ::eses61::categories::is_span_ir_irregular_rule) \
  /* Imperatives, infinitives and present participles. */ \
  X(shared, is_cliticizable_stem, ::eses61::categories::is_cliticizable_stem_rule) \
  X(shared, is_pres_part, ::eses61::categories::is_pres_part_rule) \
  /* Verb stems before enclitics and written-accent changes. */ \
  X(shared, deaccent_vowel, ::eses61::categories::deaccent_vowel_rule) \
  X(shared, reaccent_vowel, ::eses61::categories::reaccent_vowel_rule) \
  /* Verbs of saying and exclaiming. */ \
  X(shared, is_exclam_verb, ::eses61::categories::is_exclam_verb_rule) \
  X(shared, is_quot_verb, ::eses61::categories::is_quot_verb_rule) \
  X(shared, span_said_phrase, ::eses61::phrasing::span_said_phrase_rule) \
  /* Sentence and phrase-building driver. */ \
  X(shared, adjust_words_in_phrase, ::eses61::phrasing::adjust_words_in_phrase_rule) \
  X(shared, apply_comma_phr_rules, ::lang_common::phrasing::apply_comma_phr_rules_rule) \
  X(shared, assign_major_phr_features, ::lang_common::phrasing::spanish_form::assign_major_phr_features_rule) /* a parenthesis asked last */ \
  X(shared, assign_sent_final_features, ::lang_common::phrasing::assign_sent_final_features_rule) \
  X(shared, create_sentence, ::lang_common::frame::create_sentence_rule) \
  X(shared, delimit_major_phrase, ::lang_common::phrasing::delimit_major_phrase_rule) \
  X(shared, delimit_sentence, ::lang_common::phrasing::delimit_sentence_rule) \
  X(shared, forced_synthesis, ::lang_common::text::forced_synthesis_rule) \
  X(shared, handle_end_of_rvm, ::lang_common::frame::handle_end_of_rvm_rule) \
  X(shared, insert_major_phrase, ::lang_common::phrasing::insert_major_phrase_rule) \
  X(shared, period_phrase, ::lang_common::phrasing::period_phrase_rule) \
  X(shared, comma_phrase, ::lang_common::phrasing::comma_phrase_rule) \
  X(shared, semicolon_phrase, ::lang_common::phrasing::semicolon_phrase_rule) \
  X(shared, exclam_phrase, ::lang_common::phrasing::exclam_phrase_rule) \
  X(shared, assign_phr_final_anno_features, ::lang_common::phrasing::assign_phr_final_anno_features_rule) \
  X(shared, insert_phrase_pause, ::lang_common::phrasing::insert_phrase_pause_rule) \
  X(shared, project_word_boundary_sync, ::lang_common::text::project_word_boundary_sync_rule) \
  X(shared, reset_token_vars, ::lang_common::text::spanish_form::reset_token_vars_rule) \
  /* Potential phrase breaks. */ \
  X(shared, coord_conj, ::eses61::phrasing::coord_conj_rule) \
  X(shared, find_lang_potential_phrase, ::eses61::phrasing::find_lang_potential_phrase_rule) \
  X(shared, find_span_potential_phrase, ::eses61::phrasing::find_span_potential_phrase_rule) \
  X(shared, misc_phrase, ::eses61::phrasing::misc_phrase_rule) \
  X(shared, noun_phrase, ::eses61::phrasing::noun_phrase_rule) \
  X(shared, relpro, ::eses61::phrasing::relpro_rule) \
  X(shared, subord_conj, ::eses61::phrasing::subord_conj_rule) \
  X(shared, test_left_context, ::eses61::phrasing::test_left_context_rule) \
  X(shared, verb_phrase, ::eses61::phrasing::verb_phrase_rule) \
  /* Potential breaks at coordinating conjunctions. */ \
  X(shared, coordinated_NPs, ::eses61::phrasing::coordinated_NPs_rule) \
  X(shared, same_inp, ::lang_common::stress::same_inp_rule) \
  /* Comma rules and obligatory breaks. */ \
  X(shared, apply_lang_comma_rules, ::eses61::phrasing::apply_lang_comma_rules_rule) \
  X(shared, apply_span_comma_rules, ::eses61::phrasing::apply_span_comma_rules_rule) \
  X(shared, comma_at_end_quote, ::eses61::phrasing::comma_at_end_quote_rule) \
  X(shared, comma_before_short_adverbial, ::eses61::phrasing::comma_before_short_adverbial_rule) \
  X(shared, find_span_obligatory_phrase, ::eses61::phrasing::find_span_obligatory_phrase_rule) \
  X(shared, follows_end_quote, ::eses61::phrasing::follows_end_quote_rule) \
  X(shared, handle_non_phrasal_commas, ::lang_common::phrasing::handle_non_phrasal_commas_rule) \
  X(shared, insert_comma_phrase, ::lang_common::phrasing::insert_comma_phrase_rule) \
  X(shared, reset_phrase_vars, ::lang_common::phrasing::reset_phrase_vars_rule) \
  X(shared, sent_initial_imperative, ::eses61::phrasing::sent_initial_imperative_rule) \
  X(shared, span_non_phrasal_comma, ::eses61::phrasing::span_non_phrasal_comma_rule) \
  /* Post-comma phrases and reporting clauses. */ \
  X(shared, is_noun_phrase, ::eses61::phrasing::is_noun_phrase_rule) \
  X(shared, post_comma_phrase, ::eses61::phrasing::post_comma_phrase_rule) \
  X(shared, said_phrase, ::eses61::phrasing::said_phrase_rule) \
  X(shared, set_said_phr_vals, ::lang_common::phrasing::set_said_phr_vals_rule) \
  X(shared, span_post_comma_phrase, ::eses61::phrasing::span_post_comma_phrase_rule) \
  X(shared, tag_phrase, ::eses61::phrasing::tag_phrase_rule) \
  /* Phrase-level word stress and nuclear accent. */ \
  X(shared, adjust_accents, ::lang_common::phrasing::adjust_accents_rule) \
  X(shared, demote_word, ::lang_common::stress::demote_word_rule) \
  X(shared, get_nuclear_accent, ::lang_common::stress::get_nuclear_accent_rule) \
  X(shared, mark_nuclear_accent, ::eses61::phrasing::mark_nuclear_accent_rule) \
  /* Destressing rules of the phrase. */ \
  X(shared, adjust_span_word_stress, ::eses61::phrasing::adjust_span_word_stress_rule) \
  X(shared, destress_city_names, ::eses61::phrasing::destress_city_names_rule) \
  X(shared, destress_nps, ::eses61::phrasing::destress_nps_rule) \
  X(shared, destress_number_pairs, ::eses61::phrasing::destress_number_pairs_rule) \
  X(shared, get_end_of_noun_series, ::eses61::phrasing::get_end_of_noun_series_rule) \
  X(shared, span_specific_word_cases, ::eses61::phrasing::span_specific_word_cases_rule) \
  X(shared, stress_phr_init_verbs, ::eses61::phrasing::stress_phr_init_verbs_rule) \
  /* Phrase features and question types. */ \
  X(shared, absval, ::lang_common::phrasing::absval_rule) \
  X(shared, assign_alt_quest_features, ::eses61::phrasing::assign_alt_quest_features_rule) \
  X(shared, assign_currPhr_vals, ::eses61::phrasing::assign_currPhr_vals_rule) \
  X(shared, assign_unpuncted_phr_vals, ::eses61::phrasing::assign_unpuncted_phr_vals_rule) \
  X(shared, insert_unpuncted_phrase, ::lang_common::phrasing::insert_unpuncted_phrase_rule) \
  X(shared, isitAlt, ::eses61::phrasing::isitAlt_rule) \
  X(shared, isit_span_Alt, ::eses61::phrasing::isit_span_Alt_rule) \
  X(shared, isit_span_WH, ::eses61::phrasing::isit_span_WH_rule) \
  X(shared, question_phrase, ::lang_common::phrasing::question_phrase_rule) \
  X(shared, assign_wh_quest_features, ::lang_common::phrasing::assign_wh_quest_features_rule) \
  X(shared, assign_default_quest_features, ::lang_common::phrasing::assign_default_quest_features_rule) \
  X(shared, set_window_size, ::lang_common::phrasing::set_window_size_rule) \
  X(shared, precedes_end_quote, ::eses61::phrasing::precedes_end_quote_rule) \
  X(shared, set_min_token_vals, ::eses61::phrasing::set_min_token_vals_rule) \
  /* Gender and number of words. */ \
  X(shared, get_number, ::eses61::categories::get_number_rule) \
  /* Gender agreement of number words and ordinals. */ \
  X(shared, adjust_num_in_ordinal, ::eses61::phrasing::adjust_num_in_ordinal_rule) \
  X(shared, adjust_num_in_span_ordinal, ::eses61::phrasing::adjust_num_in_span_ordinal_rule) \
  X(shared, assign_gender_to_number, ::eses61::phrasing::assign_gender_to_number_rule) \
  X(shared, assign_gender_to_span_number, ::eses61::phrasing::assign_gender_to_span_number_rule) \
  X(shared, delete_inp_from_left, ::lang_common::text::delete_inp_from_left_rule) \
  X(shared, insert_span_gender, ::eses61::phrasing::insert_span_gender_rule) \
  /* Word-level driver. */ \
  X(shared, assign_user_stress, ::eses61::word::assign_user_stress_rule) \
  X(shared, break_into_cast_phones, ::eses61::word::break_into_cast_phones_rule) \
  X(shared, symbolic_rules, ::eses61::word::symbolic_rules_rule) \
  X(shared, user_rootdict, ::eses61::word::user_rootdict_rule) \
  X(shared, word_level_rules, ::eses61::word::word_level_rules_rule) \
  /* Letter to sound: diaphone generation and letter rules. */ \
  X(shared, apply_span_a_rules, ::eses61::letters::apply_span_a_rules_rule) \
  X(shared, apply_span_d_rules, ::eses61::letters::apply_span_d_rules_rule) \
  X(shared, apply_span_e_rules, ::eses61::letters::apply_span_e_rules_rule) \
  X(shared, apply_span_enye_rules, ::eses61::letters::apply_span_enye_rules_rule) \
  X(shared, apply_span_f_rules, ::eses61::letters::apply_span_f_rules_rule) \
  X(shared, apply_span_g_rules, ::eses61::letters::apply_span_g_rules_rule) \
  X(shared, apply_span_h_rules, ::eses61::letters::apply_span_h_rules_rule) \
  X(shared, apply_span_i_rules, ::eses61::letters::apply_span_i_rules_rule) \
  X(shared, apply_span_j_rules, ::eses61::letters::apply_span_j_rules_rule) \
  X(shared, apply_span_k_rules, ::eses61::letters::apply_span_k_rules_rule) \
  X(shared, apply_span_m_rules, ::eses61::letters::apply_span_m_rules_rule) \
  X(shared, apply_span_n_rules, ::eses61::letters::apply_span_n_rules_rule) \
  X(shared, apply_span_o_rules, ::eses61::letters::apply_span_o_rules_rule) \
  X(shared, apply_span_p_rules, ::eses61::letters::apply_span_p_rules_rule) \
  X(shared, apply_span_q_rules, ::eses61::letters::apply_span_q_rules_rule) \
  X(shared, apply_span_r_rules, ::eses61::letters::apply_span_r_rules_rule) \
  X(shared, apply_span_s_rules, ::eses61::letters::apply_span_s_rules_rule) \
  X(shared, apply_span_t_rules, ::eses61::letters::apply_span_t_rules_rule) \
  X(shared, apply_span_v_rules, ::eses61::letters::apply_span_v_rules_rule) \
  X(shared, apply_span_w_rules, ::eses61::letters::apply_span_w_rules_rule) \
  X(shared, apply_span_x_rules, ::eses61::letters::apply_span_x_rules_rule) \
  /* Syllables. */ \
  X(shared, find_last_syll, ::lang_common::words::find_last_syll_rule) \
  X(shared, get_numRootSylls, ::lang_common::words::get_numRootSylls_rule) \
  X(shared, syll_adjust_span_acc, ::eses61::syllables::syll_adjust_span_acc_rule) \
  /* Word stress. */ \
  X(shared, span_dictassigned_stress, ::eses61::stress::span_dictassigned_stress_rule) \
  /* Nucleus duration assignment. */ \
  X(shared, add_cast_dur, ::eses61::durations::add_cast_dur_rule) \
  X(shared, add_dur, ::eses61::durations::add_dur_rule) \
  X(shared, adjust_single_word, ::eses61::durations::adjust_single_word_rule) \
  X(shared, assign_cast_start_dur, ::eses61::durations::assign_cast_start_dur_rule) \
  X(shared, assign_nuc_durs, ::eses61::durations::assign_nuc_durs_rule) \
  X(shared, assign_span_nuc_durs, ::eses61::durations::assign_span_nuc_durs_rule) \
  X(shared, assign_span_start_dur, ::eses61::durations::assign_span_start_dur_rule) \
  X(shared, cast_conext_adjust, ::eses61::durations::cast_conext_adjust_rule) \
  X(shared, conext_adjust, ::eses61::durations::conext_adjust_rule) \
  X(shared, distribute_nucdur, ::lang_common::durations::distribute_nucdur_rule) \
  X(shared, find_span_nucleus, ::eses61::speech::find_span_nucleus_rule) \
  X(shared, phrase_final_dur, ::eses61::durations::phrase_final_dur_rule) \
  X(shared, secondary_stress_short, ::eses61::durations::secondary_stress_short_rule) \
  X(shared, setdur, ::lang_common::frame::setdur_rule, nostub) \
  X(shared, shorten_unstress, ::eses61::durations::shorten_unstress_rule) \
  X(shared, spec_adjust_dur, ::eses61::durations::spec_adjust_dur_rule) \
  X(shared, syll_phone_adjust, ::eses61::durations::syll_phone_adjust_rule) \
  X(shared, word_stress_adjust_dur, ::eses61::durations::word_stress_adjust_dur_rule) \
  X(shared, word_syll_adjust, ::eses61::durations::word_syll_adjust_rule) \
  /* Consonant duration rules. */ \
  X(shared, assign_cons_durs, ::eses61::durations::assign_cons_durs_rule) \
  X(shared, span_cons_durs, ::eses61::durations::span_cons_durs_rule) \
  /* Consonant duration rules. */ \
  X(shared, assign_phone_durs, ::lang_common::speech::assign_phone_durs_rule) \
  X(shared, cons_syll_phone_adjust, ::eses61::durations::cons_syll_phone_adjust_rule) \
  X(shared, span_ph_B_dur, ::eses61::durations::span_ph_B_dur_rule) \
  X(shared, span_ph_G_dur, ::eses61::durations::span_ph_G_dur_rule) \
  X(shared, span_ph_R_dur, ::eses61::durations::span_ph_R_dur_rule) \
  X(shared, span_ph_T_dur, ::eses61::durations::span_ph_T_dur_rule) \
  X(shared, span_ph_b_dur, ::eses61::durations::span_ph_b_dur_rule) \
  X(shared, span_ph_d_dur, ::eses61::durations::span_ph_d_dur_rule) \
  X(shared, span_ph_glot_dur, ::eses61::durations::span_ph_glot_dur_rule) \
  X(shared, span_ph_l_dur, ::eses61::durations::span_ph_l_dur_rule) \
  X(shared, span_ph_m_dur, ::eses61::durations::span_ph_m_dur_rule) \
  X(shared, span_ph_n_dur, ::eses61::durations::span_ph_n_dur_rule) \
  X(shared, span_ph_ng_dur, ::eses61::durations::span_ph_ng_dur_rule) \
  X(shared, span_ph_p_dur, ::eses61::durations::span_ph_p_dur_rule) \
  X(shared, span_ph_r_dur, ::eses61::durations::span_ph_r_dur_rule) \
  X(shared, span_ph_s_dur, ::eses61::durations::span_ph_s_dur_rule) \
  X(shared, span_ph_w_dur, ::eses61::durations::span_ph_w_dur_rule) \
  X(shared, span_ph_z_dur, ::eses61::durations::span_ph_z_dur_rule) \
  X(shared, span_ph_D_dur, ::eses61::durations::span_ph_D_dur_rule) \
  X(shared, span_ph_L_dur, ::eses61::durations::span_ph_L_dur_rule) \
  X(shared, span_ph_N_dur, ::eses61::durations::span_ph_N_dur_rule) \
  X(shared, span_ph_S_dur, ::eses61::durations::span_ph_S_dur_rule) \
  X(shared, span_ph_Y_dur, ::eses61::durations::span_ph_Y_dur_rule) \
  X(shared, span_ph_Z_dur, ::eses61::durations::span_ph_Z_dur_rule) \
  X(shared, span_ph_f_dur, ::eses61::durations::span_ph_f_dur_rule) \
  X(shared, span_ph_g_dur, ::eses61::durations::span_ph_g_dur_rule) \
  X(shared, span_ph_k_dur, ::eses61::durations::span_ph_k_dur_rule) \
  X(shared, span_ph_t_dur, ::eses61::durations::span_ph_t_dur_rule) \
  X(shared, span_ph_y_dur, ::eses61::durations::span_ph_y_dur_rule) \
  X(shared, span_ph_j_dur, ::eses61::durations::span_ph_R_dur_rule) \
  /* Pause durations and focus stretching. */ \
  X(shared, delete_voice_change_pause, ::lang_common::speech::delete_voice_change_pause_rule) \
  X(shared, insert_dur, ::lang_common::durations::insert_dur_rule) \
  X(shared, insert_pause_durs, ::lang_common::speech::insert_pause_durs_rule) \
  X(shared, delete_phone_from_left, ::lang_common::speech::delete_phone_from_left_rule) \
  X(shared, apply_speed_anno, ::lang_common::durations::apply_speed_anno_rule) \
  X(shared, stretch_focus, ::lang_common::durations::stretch_focus_rule) \
  /* Transition durations and transition features. */ \
  X(shared, get_span_trans_dur, ::eses61::durations::get_span_trans_dur_rule) \
  X(shared, get_span_trill_trans_dur, ::eses61::durations::get_span_trill_trans_dur_rule) \
  X(shared, get_spanl_high_pal_trans_dur, ::eses61::durations::get_spanl_high_pal_trans_dur_rule) \
  X(shared, get_trans_dur, ::eses61::durations::get_trans_dur_rule) \
  X(shared, get_span_vow_trans_dur, ::eses61::durations::get_span_vow_trans_dur_rule) \
  X(shared, get_span_nas_trans_dur, ::eses61::durations::get_span_nas_trans_dur_rule) \
  X(shared, get_span_stop_trans_dur, ::eses61::durations::get_span_stop_trans_dur_rule) \
  X(shared, get_span_fric_trans_dur, ::eses61::durations::get_span_fric_trans_dur_rule) \
  X(shared, get_span_son_trans_dur, ::eses61::durations::get_span_son_trans_dur_rule) \
  X(shared, get_pause_trans_dur, ::lang_common::speech::get_pause_trans_dur_rule) \
  X(shared, span_trans_features, ::eses61::durations::span_trans_features_rule) \
  /* Nucleus and acoustic nucleus of the syllable. */ \
  X(shared, find_acoustic_nuc, ::lang_common::speech::find_acoustic_nuc_any_stress_rule) \
  X(shared, find_nucleus, ::eses61::speech::find_nucleus_rule) \
  X(shared, get_stanspan_non_vowels, ::eses61::speech::get_stanspan_non_vowels_rule) \
  X(shared, scale_word_final_trans, ::lang_common::speech::scale_word_final_trans_rule) \
  X(shared, which_get_non_vowels, ::eses61::speech::which_get_non_vowels_rule) \
  /* Syllable counts and syllable times. */ \
  X(shared, estimate_lang_nsylls, ::eses61::speech::estimate_lang_nsylls_rule) \
  X(shared, estimate_span_nsylls, ::eses61::speech::estimate_span_nsylls_rule) \
  X(shared, set_syll_offset_vals, ::lang_common::speech::set_syll_offset_vals_rule) \
  /* Tone rules and F0 target values. */ \
  X(shared, span_first_postnucl_accent, ::eses61::intonation::span_first_postnucl_accent_rule) \
  X(shared, span_postnucl_high_tone, ::eses61::intonation::span_postnucl_high_tone_rule) \
  X(shared, span_high_tone, ::eses61::intonation::span_high_tone_rule) \
  X(shared, calculate_values, ::eses61::intonation::calculate_values_rule) \
  X(shared, cast_high_tone, ::eses61::intonation::cast_high_tone_rule) \
  X(shared, span_nucl_high_tone, ::eses61::intonation::span_nucl_high_tone_rule) \
  X(shared, span_phrase_tone, ::eses61::intonation::span_phrase_tone_rule) \
  X(shared, low_tone, ::eses61::intonation::low_tone_rule) \
  X(shared, low_high_star_tone, ::eses61::intonation::low_high_star_tone_rule) \
  X(shared, high_star_low_tone, ::eses61::intonation::low_high_star_tone_rule) \
  X(shared, span_high_star_low_tone, ::eses61::intonation::span_high_star_low_tone_rule) \
  X(shared, span_low_high_star_tone, ::eses61::intonation::span_high_star_low_tone_rule) \
  X(shared, high_low_star_tone, ::eses61::intonation::low_star_high_tone_rule) \
  X(shared, low_star_high_tone, ::eses61::intonation::low_star_high_tone_rule) \
  X(shared, span_high_low_star_tone, ::eses61::intonation::span_low_star_high_tone_rule) \
  X(shared, span_low_star_high_tone, ::eses61::intonation::span_low_star_high_tone_rule) \
  X(shared, nucl_high_tone, ::eses61::intonation::nucl_high_tone_rule) \
  X(shared, nucl_low_tone, ::eses61::intonation::nucl_low_tone_rule) \
  X(shared, span_nucl_low_star_high_tone, ::eses61::intonation::span_nucl_low_star_high_tone_rule) \
  X(shared, span_nucl_high_low_star_tone, ::eses61::intonation::span_nucl_low_star_high_tone_rule) \
  /* Phrase-initial F0. */ \
  X(shared, span_phr_initial_F0, ::eses61::intonation::span_phr_initial_F0_rule) \
  X(shared, cast_phr_initial_F0, ::eses61::intonation::cast_phr_initial_F0_rule) \
  /* Voice bar and frication amplitude. */ \
  X(kernel, addStreamArrayPtVal, &::rvm::native::addStreamArrayPtValReporting) \
  X(kernel, addStreamArraySsVal, &::rvm::native::addStreamArraySsValReporting) \
  X(shared, doAF, ::eses61::sources::doAF_rule) \
  X(shared, do_voice_bar, ::eses61::sources::do_voice_bar_rule) \
  X(shared, span_ph_r, ::eses61::consonants::span_ph_r_rule) \
  /* Consonant target dispatcher. */ \
  X(shared, adjust_AH_AF_for_TLv_w, ::lang_common::acoustic::adjust_AH_AF_for_TLv_w_span_rule) \
  X(shared, con_vals, ::eses61::acoustic::con_vals_rule) \
  X(shared, insert_acoustic_vals, ::lang_common::acoustic::insert_acoustic_vals_rule) \
  X(shared, span_con_vals, ::eses61::consonants::span_con_vals_rule) \
  X(shared, span_ph_B, ::eses61::consonants::span_ph_B_rule) \
  X(shared, span_ph_D, ::eses61::consonants::span_ph_D_rule) \
  X(shared, span_ph_G, ::eses61::consonants::span_ph_G_rule) \
  X(shared, span_ph_L, ::eses61::consonants::span_ph_L_rule) \
  X(shared, span_ph_N, ::eses61::consonants::span_ph_N_rule) \
  X(shared, span_ph_R, ::eses61::consonants::span_ph_R_rule) \
  X(shared, span_ph_S, ::eses61::consonants::span_ph_S_rule) \
  X(shared, span_ph_T, ::eses61::consonants::span_ph_T_rule) \
  X(shared, span_ph_Y, ::eses61::consonants::span_ph_Y_rule) \
  X(shared, span_ph_Z, ::eses61::consonants::span_ph_Z_rule) \
  X(shared, span_ph_b, ::eses61::consonants::span_ph_b_rule) \
  X(shared, span_ph_d, ::eses61::consonants::span_ph_d_rule) \
  X(shared, span_ph_f, ::eses61::consonants::span_ph_f_rule) \
  X(shared, span_ph_g, ::eses61::consonants::span_ph_g_rule) \
  X(shared, span_ph_j, ::eses61::consonants::span_ph_j_rule) \
  X(shared, span_ph_k, ::eses61::consonants::span_ph_k_rule) \
  X(shared, span_ph_l, ::eses61::consonants::span_ph_l_rule) \
  X(shared, span_ph_m, ::eses61::consonants::span_ph_m_rule) \
  X(shared, span_ph_n, ::eses61::consonants::span_ph_n_rule) \
  X(shared, span_ph_ng, ::eses61::consonants::span_ph_ng_rule) \
  X(shared, span_ph_p, ::eses61::consonants::span_ph_p_rule) \
  X(shared, span_ph_s, ::eses61::consonants::span_ph_s_rule) \
  X(shared, span_ph_t, ::eses61::consonants::span_ph_t_rule) \
  X(shared, span_ph_w, ::eses61::consonants::span_ph_w_rule) \
  X(shared, span_ph_y, ::eses61::consonants::span_ph_y_rule) \
  X(shared, span_ph_z, ::eses61::consonants::span_ph_z_rule) \
  /* Fricative and palatal approximant targets. */ \
  X(shared, cast_ph_L, ::eses61::consonants::cast_ph_L_rule) \
  X(shared, cast_ph_j, ::eses61::consonants::cast_ph_j_rule) \
  X(shared, cast_ph_s, ::eses61::consonants::cast_ph_s_rule) \
  X(shared, do_non_son_amps, ::eses61::consonants::do_non_son_amps_rule) \
  X(shared, mex_ph_L, ::eses61::consonants::mex_ph_L_rule) \
  X(shared, mex_ph_j, ::eses61::consonants::mex_ph_j_rule) \
  X(shared, modulate_noise, ::lang_common::acoustic::modulate_noise_rule) \
  X(shared, span_dental_Fv, ::eses61::loci::span_dental_Fv_rule) \
  X(shared, span_high_pal_Fv, ::eses61::loci::span_high_pal_Fv_rule) \
  X(shared, span_intd_Fv, ::eses61::loci::span_intd_Fv_rule) \
  X(shared, span_labial_Fv, ::eses61::consonants::span_labial_Fv_rule) \
  X(shared, span_pal_Fv, ::eses61::consonants::span_pal_Fv_rule) \
  X(shared, span_velar_Fv, ::eses61::loci::span_velar_Fv_rule) \
  /* Fricative and palatal approximant targets. */ \
  X(shared, stanspan_ph_y, ::eses61::vowels::stanspan_ph_y_rule) \
  /* Dental stop and approximant targets. */ \
  X(kernel, doAV, &::rvm::native::doAV) \
  X(shared, elgr61_v_targets, ::elgr61::elgr61_v_targets_rule) \
  X(shared, final_voiced_release, ::lang_common::acoustic::final_voiced_release_rule) \
  /* Trill, tap and dental nasal targets. */ \
  X(shared, add_TL_to_trill, ::eses61::sources::add_TL_to_trill_rule) \
  X(shared, modulate_nas_AV, ::lang_common::acoustic::modulate_nas_AV_rule) \
  X(shared, span_trill_Fv, ::eses61::loci::span_trill_Fv_rule) \
  /* Dental stop and approximant targets. */ \
  /* Trill, tap and dental nasal targets. */ \
  /* Labial and palatal formant loci. */ \
  X(shared, span_coart_Fv, ::eses61::loci::span_coart_Fv_rule) \
  /* Non-sonorant source amplitudes. */ \
  X(shared, do_fric_amps, ::lang_common::acoustic::do_fric_amps_rule) \
  X(shared, do_pt_voicing, ::lang_common::speech::do_pt_voicing_rule) \
  X(shared, modulate_burst, ::lang_common::acoustic::modulate_burst_rule) \
  /* Lenition and double-phone removal. */ \
  X(shared, lenition, ::eses61::speech::lenition_rule) \
  X(shared, no_span_double_phone, ::eses61::speech::no_span_double_phone_rule) \
  X(shared, span_phrase_level_rules, ::eses61::speech::span_phrase_level_rules_rule) \
  X(shared, syneresis, ::eses61::speech::syneresis_rule) \
  /* Phrase-level rules and speech-stage variables. */ \
  X(shared, lang_phrase_level_rules, ::eses61::speech::lang_phrase_level_rules_rule) \
  /* Shared with the US English program: module frame, control and annotations. */ \
  X(shared, close_platform, ::lang_common::frame::close_platform_rule) \
  X(shared, init_rvm, ::lang_common::frame::init_rvm_rule) \
  X(shared, read_end, ::lang_common::frame::read_end_rule) \
  X(shared, delete_2_more, ::lang_common::frame::delete_2_more_rule) \
  X(shared, token_to_digit, ::lang_common::annotations::token_to_digit_rule) \
  X(shared, SPR_anno, ::lang_common::annotations::SPR_anno_rule) \
  X(shared, is_afterslash_char, ::lang_common::text::is_afterslash_char_rule) \
  X(shared, legal_end_of_anno, ::lang_common::annotations::legal_end_of_anno_rule) \
  X(shared, phr_final_anno, ::lang_common::annotations::phr_final_anno_rule) \
  X(shared, phr_prediction_anno, ::lang_common::annotations::phr_prediction_anno_rule) \
  X(shared, textnorm_anno, ::lang_common::annotations::textnorm_anno_rule) \
  X(shared, environment_anno, ::lang_common::annotations::environment_anno_rule) \
  X(shared, voice_anno, ::lang_common::acoustic::voice_anno_rule) \
  X(shared, word_accent_anno, ::lang_common::annotations::word_accent_anno_rule) \
  X(shared, dict_anno, ::lang_common::annotations::dict_anno_rule) \
  X(shared, spellout_mode_anno, ::lang_common::annotations::spellout_mode_anno_rule) \
  X(shared, year_mode_anno, ::lang_common::annotations::year_mode_anno_rule) \
  X(shared, spr_output_anno, ::lang_common::annotations::spr_output_anno_rule) \
  X(shared, apply_speed_val, ::lang_common::acoustic::apply_speed_val_rule) \
  X(shared, assign_prestored_voice_vals, ::lang_common::acoustic::assign_prestored_voice_vals_rule) \
  X(shared, between_proper_names, ::lang_common::frame::between_proper_names_rule) \
  X(shared, delete_invalid_SPR, ::lang_common::annotations::delete_invalid_SPR_rule) \
  X(shared, find_pair_of_single_quotes, ::lang_common::annotations::find_pair_of_single_quotes_rule) \
  X(shared, handle_invalid_anno, ::lang_common::annotations::handle_invalid_anno_rule) \
  X(shared, init_vars, ::lang_common::frame::init_vars_rule) \
  X(shared, lowercase_and_normalize, ::lang_common::frame::lowercase_and_normalize_rule) \
  X(shared, mark_spr_syll_vals, ::lang_common::annotations::mark_spr_syll_vals_rule) \
  X(shared, process_annotation, ::lang_common::annotations::process_annotation_rule) \
  X(shared, string_to_number, ::lang_common::annotations::string_to_number_rule) \
  X(shared, vocal_tract_anno, ::lang_common::acoustic::vocal_tract_anno_rule) \
  X(shared, voice_feature_anno, ::lang_common::acoustic::voice_feature_anno_rule) \
  X(shared, wpm_anno, ::lang_common::acoustic::wpm_anno_rule) \
  X(shared, prestored_voice_anno, ::lang_common::acoustic::prestored_voice_anno_rule) \
  X(shared, get_formant_voice_vals, ::lang_common::acoustic::get_formant_voice_vals_rule) \
  X(shared, apply_vocal_tract_val, ::lang_common::acoustic::apply_vocal_tract_val_rule) \
  X(shared, apply_head_size_val, ::lang_common::acoustic::apply_head_size_val_rule) \
  X(shared, apply_pitch_fluct_val, ::lang_common::acoustic::apply_pitch_fluct_val_rule) \
  X(shared, apply_breathiness_val, ::lang_common::acoustic::apply_breathiness_val_rule) \
  X(shared, apply_roughness_val, ::lang_common::acoustic::apply_roughness_val_rule) \
  X(shared, apply_pitch_baseline_val, ::lang_common::acoustic::apply_pitch_baseline_val_rule) \
  X(shared, apply_volume_val, ::lang_common::acoustic::apply_volume_val_rule) \
  /* Shared with the US English program: input, tokens and numbers. */ \
  X(shared, URL, ::lang_common::text::URL_rule) \
  X(shared, build_phrase_final_structure, ::lang_common::text::build_phrase_final_structure_rule) \
  X(shared, convert_1_or_2_digits, ::lang_common::text::convert_1_or_2_digits_rule) \
  X(shared, convert_digits, ::lang_common::text::convert_digits_rule) \
  X(shared, process_trailing_letters, ::lang_common::text::rated_before_form::process_trailing_letters_rule) \
  X(shared, ellipsis, ::lang_common::text::ellipsis_rule) \
  X(shared, email_address, ::lang_common::text::email_address_rule) \
  X(shared, get_tok, ::lang_common::text::get_tok_rule) \
  X(shared, in_brackets, ::lang_common::text::in_brackets_rule) \
  X(shared, init_ptr_End_reproc_string, ::lang_common::text::init_ptr_End_reproc_string_rule) \
  X(shared, insert_word, ::lang_common::text::spanish_form::insert_word_rule) \
  X(shared, interpret_single_char_modes, ::lang_common::text::interpret_single_char_modes_rule) \
  X(shared, mark_non_letter, ::lang_common::text::mark_non_letter_clearing_rule) \
  X(shared, merge_adjacent_spaces, ::lang_common::text::merge_adjacent_spaces_rule) \
  X(shared, misc_chars, ::lang_common::text::misc_chars_rule) \
  X(shared, print_between_word_chars, ::lang_common::text::print_between_word_chars_rule) \
  X(shared, printouts, ::lang_common::text::printouts_rule) \
  X(shared, process_input, ::lang_common::text::process_input_rule) \
  X(shared, unspoken_quote_mark, ::lang_common::text::quote_mark_rule) \
  X(shared, slash, ::lang_common::text::slash_rule) \
  X(shared, slash_before_measure, ::lang_common::text::slash_before_measure_rule) \
  X(shared, mark_word_str_annot, ::lang_common::text::mark_word_str_annot_rule) \
  X(shared, spell_out_large_num, ::lang_common::text::spell_out_large_num_rule) \
  X(shared, string_to_short, ::lang_common::text::string_to_short_rule) \
  X(shared, text_index, ::lang_common::text::text_index_rule) \
  X(shared, tok_lookup, ::lang_common::text::thousand_form::tok_lookup_rule) \
  X(shared, thousand_k, ::lang_common::text::thousand_k_rule) \
  X(shared, tok_dict_entry, ::lang_common::text::tok_dict_entry_rule) \
  /* Shared with the US English program: letters, abbreviations and phrase building. */ \
  X(shared, delete_inp_from_right, ::lang_common::text::delete_inp_from_right_rule) \
  X(shared, find_next_word, ::lang_common::text::find_next_word_rule) \
  X(shared, find_previous_word, ::lang_common::text::find_previous_word_rule) \
  X(shared, insert_phrase, ::lang_common::phrasing::insert_phrase_rule) \
  X(shared, insert_space, ::lang_common::text::insert_space_rule) \
  X(shared, precedes_number, ::lang_common::text::precedes_number_rule) \
  X(shared, spell_out_alphanum, ::lang_common::text::spell_out_alphanum_rule) \
  X(shared, spell_out_sequence, ::lang_common::text::spell_out_sequence_rule) \
  X(shared, set_phrase_defaults, ::lang_common::phrasing::set_phrase_defaults_rule) \
  X(shared, user_dict_error, ::lang_common::text::user_dict_error_rule) \
  /* Shared with the US English program: part-of-speech tagging. */ \
  X(shared, print_interword_chars, ::lang_common::words::print_interword_chars_rule) \
  /* Shared with the US English program: acoustic parameters. */ \
  X(shared, assign_acoustic_vals, ::lang_common::acoustic::assign_acoustic_vals_rule) \
  X(shared, set_word_default_acoustic_vals, ::lang_common::acoustic::set_word_default_acoustic_vals_rule) \
  X(shared, synthesizeRange, ::lang_common::acoustic::synthesizeRange_rule) \
  X(shared, callInternalSynthesizer, ::lang_common::acoustic::callInternalSynthesizer_rule) \
  X(shared, set_klattparms, ::lang_common::acoustic::set_klattparms_rule) \
  X(shared, set_num_formants, ::lang_common::acoustic::set_num_formants_rule) \
  X(shared, set_phone_offset_vals, ::lang_common::acoustic::set_phone_offset_vals_rule) \
  X(shared, doF, ::lang_common::acoustic::doF_rule) \
  /* Shared with the US English program: durations and intonation. */ \
  X(shared, adjust_AV_for_fem_voice, ::lang_common::speech::adjust_AV_for_fem_voice_rule) \
  X(shared, first_postnucl_accent, ::eses61::intonation::first_postnucl_accent_rule) \
  X(shared, generate_intonation, ::lang_common::intonation::generate_intonation_rule) \
  X(shared, init_nuclwrd_vars, ::lang_common::intonation::init_nuclwrd_vars_rule) \
  X(shared, init_phr_feature_vars, ::eses61::speech::init_phr_feature_vars_rule) \
  X(shared, init_phrase_vars, ::lang_common::speech::init_phrase_vars_rule) \
  X(shared, init_word_inton_vars, ::eses61::speech::init_word_inton_vars_rule) \
  X(shared, copy_stress_to_phones, ::lang_common::speech::copy_stress_to_phones_rule) \
  X(shared, scale_transdur, ::lang_common::speech::scale_transdur_rule) \
  X(shared, init_syll_inton_vars, ::lang_common::intonation::init_syll_inton_vars_rule) \
  X(shared, init_voice_vars, ::lang_common::intonation::init_voice_vars_rule) \
  X(shared, set_f0_wind_and_base, ::lang_common::intonation::set_f0_wind_and_base_rule) \
  X(shared, f0_step, ::lang_common::intonation::f0_step_rule) \
  X(shared, add_f0_for_new_voice, ::lang_common::intonation::add_f0_for_new_voice_rule) \
  X(shared, add_f0_for_next_voice, ::lang_common::intonation::add_f0_for_next_voice_rule) \
  X(shared, modulate_pwind, ::lang_common::intonation::modulate_pwind_rule) \
  X(shared, valid_f0_posn, ::lang_common::intonation::valid_f0_posn_rule) \
  X(shared, nucl_f0, ::lang_common::intonation::nucl_f0_rule) \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule) \
  /* Shared with the UK English program: module frame and text normalization. */ \
  X(shared, convert_to_lowercase, ::lang_common::text::case_table_lowercase_rule) \
  X(kernel, count_chars, &::rvm::native::count_chars) \
  X(kernel, count_input, &::rvm::native::count_input) \
  X(kernel, mark_uppercase, &::rvm::native::mark_uppercase) \
  X(shared, set_voice_param_constants, ::eses61::acoustic::set_voice_param_constants_rule) \
  X(kernel, space, &::rvm::native::space) \
  /* Shared with the UK English program: word categories and phrasing. */ \
  X(shared, num_tokens_in_range, ::lang_common::phrasing::num_tokens_in_range_rule) \
  /* Shared with the UK English program: durations, intonation and acoustics. */ \
  X(shared, do_release, ::eses61::sources::do_release_rule) \
  X(shared, do_son_amps, ::eses61::sources::do_son_amps_rule) \
  X(kernel, doFNP, &::rvm::native::doFNP<&::lang_common::acoustic::filter_endpoint_fn>) \
  X(kernel, doFNZ, &::rvm::native::doFNZ<&::lang_common::acoustic::filter_endpoint_fn>) \
  X(shared, init_phrase_inton_vars, ::lang_common::intonation::spanish_form::init_phrase_inton_vars_rule) \
  X(shared, insert_burst_dur, ::lang_common::speech::insert_burst_dur_rule) \
  X(shared, set_syll_stream_word_ptrs, ::lang_common::speech::set_syll_stream_word_ptrs_rule) \
  X(shared, find_most_stressed_syll, ::lang_common::speech::find_most_stressed_syll_rule) \
  X(kernel, in_syllable, &::rvm::native::in_syllable) \
  /* Shared with the German program: module frame, annotations and text normalization. */ \
  X(shared, isLegalWord, ::lang_common::text::isLegalWord_rule) \
  X(shared, process_trailing_period, ::lang_common::text::process_flagged_trailing_period_rule) \
  X(shared, register_SAPI_voices, ::lang_common::acoustic::register_SAPI_voices_rule) \
  X(shared, register_voices, ::lang_common::acoustic::register_voices_rule) \
  X(shared, reset_sent_vars, ::lang_common::text::spanish_form::reset_sent_vars_rule) \
  X(shared, reset_word_vals, ::lang_common::text::german_form::reset_word_vals_rule) \
  X(shared, set_global_constants, ::eses61::frame::set_global_constants_rule) \
  X(shared, setup_lang_reg, ::lang_common::frame::setup_lang_reg_rule) \
  /* Shared with the German program: durations, pauses and intonation. */ \
  X(shared, generate_durations, ::lang_common::speech::generate_durations_rule) \
  X(shared, insert_transitions, ::lang_common::durations::insert_transitions_rule) \
  /* Shared with the French program: module frame, annotations and text normalization. */ \
  X(shared, apostrophe, ::lang_common::text::apostrophe_rule) \
  X(shared, convert_digits_to_words, ::lang_common::text::convert_digits_to_words_rule) \
  X(shared, convert_roman_nums, ::eses61::numbers::convert_roman_nums_rule) \
  X(shared, copy_string, ::lang_common::text::copy_string_rule) \
  X(shared, end_of_sentence, ::lang_common::text::end_of_sentence_rule) \
  X(shared, hyphen_between_nums, ::lang_common::text::hyphen_between_nums_rule) \
  X(shared, is_pathname, ::lang_common::text::is_pathname_rule) \
  X(shared, single_chars, ::lang_common::text::single_chars_rule) \
  X(shared, single_chars_forced_syn, ::lang_common::text::single_chars_forced_syn_rule) \
  X(shared, single_chars_to_punct, ::lang_common::text::single_chars_to_punct_rule) \
  X(kernel, single_chars_count_inp, &::rvm::native::single_chars_count_inp) \
  X(shared, skip_delimiters, ::lang_common::text::skip_delimiters_rule) \
  X(shared, skip_punct_and_delimiters, ::lang_common::text::skip_punct_and_delimiters_rule) \
  X(function, token_to_number, &::lang_common::annotations::token_to_number) \
  /* Shared with the French program: durations and intonation. */ \
  X(shared, insert_f0, ::lang_common::intonation::insert_f0_rule) \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule) \
  X(shared, set_f0_range_ptrs, ::eses61::intonation::set_f0_range_ptrs_rule) \
  /* Shared with the French program: acoustic parameters. */ \
  X(shared, generate_acoustic_vals, ::lang_common::acoustic::generate_acoustic_vals_rule) \
  X(shared, set_seg_default_acoustic_vals, ::lang_common::acoustic::set_seg_default_acoustic_vals_rule) \
  /* The drivers of the program's own stages: word categories, phrasing, stress and letter to sound. */ \
  X(shared, adjust_span_accents, ::eses61::phrasing::adjust_span_accents_rule) \
  X(shared, find_unpuncted_phrases, ::lang_common::phrasing::find_unpuncted_phrases_rule) \
  /* The drivers of the program's own stages: durations, intonation and acoustic parameters. */ \
  X(shared, cast_shorten_unstress, ::eses61::durations::cast_shorten_unstress_rule) \
  X(shared, get_nuc_AV, ::eses61::vowels::get_nuc_AV_rule) \
  X(shared, get_stanspan_nuc_AV, ::eses61::vowels::get_stanspan_nuc_AV_rule) \
  X(shared, high_tone, ::eses61::intonation::high_tone_rule) \
  X(shared, init_syll_vars, ::lang_common::speech::spanish_form::init_syll_vars_rule) \
  X(shared, init_word_vars, ::lang_common::speech::spanish_form::init_word_vars_rule) \
  X(shared, init_syll_acoustic_vars, ::eses61::speech::init_syll_acoustic_vars_rule) \
  X(shared, insert_target_t3, ::eses61::intonation::insert_target_t3_rule) \
  X(shared, nucl_low_star_high_tone, ::eses61::intonation::nucl_low_star_high_tone_rule) \
  X(shared, phr_initial_F0, ::eses61::intonation::phr_initial_F0_rule) \
  X(shared, phrase_tone, ::eses61::intonation::phrase_tone_rule) \
  X(shared, position_t_ptrs, ::eses61::intonation::position_t_ptrs_rule) \
  X(shared, set_first_postnuc_value, ::eses61::intonation::set_first_postnuc_value_rule) \
  X(shared, span_boundary_tone, ::eses61::intonation::span_boundary_tone_rule) \
  X(shared, span_low_tone, ::eses61::intonation::span_low_tone_rule) \
  X(shared, span_nucl_high_star_low_tone, ::eses61::intonation::span_nucl_high_star_low_tone_rule) \
  X(shared, span_nucl_low_tone, ::eses61::intonation::span_nucl_low_tone_rule) \
  X(shared, span_postnucl_f0, ::eses61::intonation::span_postnucl_f0_rule) \
  X(shared, stanspan_ph_a, ::eses61::vowels::stanspan_ph_a_rule) \
  X(shared, stanspan_ph_o, ::eses61::vowels::stanspan_ph_o_rule) \
  X(shared, stanspan_vals, ::eses61::vowels::stanspan_vals_rule) \
  /* Castilian vowel targets. */ \
  X(shared, stanspan_ph_i, ::eses61::vowels::stanspan_ph_i_rule) \
  X(shared, stanspan_ph_e, ::eses61::vowels::stanspan_ph_e_rule) \
  X(shared, stanspan_ph_u, ::eses61::vowels::stanspan_ph_u_rule) \
  X(shared, stanspan_ph_w, ::eses61::vowels::stanspan_ph_w_rule) \
  X(shared, modify_breathiness_for_femV, ::eses61::vowels::modify_breathiness_for_femV_rule) \
  X(shared, nasalize_vow, ::eses61::vowels::nasalize_vow_rule) \
  /* Castilian source and amplitude rules. */ \
  X(shared, do_span_voice_bar, ::eses61::sources::do_span_voice_bar_rule) \
  X(shared, do_FTZ_FTP, ::lang_common::acoustic::do_FTZ_FTP_rule) \
  X(shared, nucl_high_low_star_tone, ::eses61::intonation::nucl_low_star_high_tone_rule) \
  X(shared, nucl_low_high_star_tone, ::eses61::intonation::nucl_low_high_star_tone_rule) \
  X(shared, nucl_high_star_low_tone, ::eses61::intonation::nucl_high_star_low_tone_rule) \
  X(shared, span_position_t_ptrs, ::eses61::intonation::span_position_t_ptrs_rule) \
  X(shared, cast_position_t_ptrs, ::eses61::intonation::cast_position_t_ptrs_rule) \
  X(shared, span_nucl_low_high_star_tone, ::eses61::intonation::span_nucl_low_high_star_tone_rule) \
  X(shared, prenucl_f0, ::eses61::intonation::prenucl_f0_rule) \
  X(shared, postnucl_f0, ::eses61::intonation::postnucl_f0_rule) \
  X(shared, span_prenucl_f0, ::eses61::intonation::span_prenucl_f0_rule) \
  X(shared, is_target_syll, ::eses61::intonation::is_target_syll_rule) \
  X(shared, insert_phrase_final_tones, ::eses61::intonation::insert_phrase_final_tones_rule) \
  /* The acoustic stage's frame: the segment rules' entries and the phoneme index. */ \
  X(shared, nucleus_vals, ::eses61::acoustic::nucleus_vals_rule) \
  X(shared, PhonemeIndex, ::eses61::acoustic::PhonemeIndex_rule) \
  /* Shared with the Brazilian Portuguese program: module frame, text normalization and letter to sound. */ \
  X(empty, print_prompt, -)

namespace eses61 {
// Expands the list once under the name EsEs, inside this namespace. The bodies in the rows are
// written from the global scope, with a leading ::, so they name the same rules whichever
// namespace the list is expanded in; a row added without it would be looked up from the namespace
// around the expansion. The include guard works only within one source file, so what is declared
// here has to stay valid when several source files include this header. A body's own header must
// be included above before its row can be expanded here.
RVM_ROWS(EsEs, ESES61_RULES);
}  // namespace eses61
