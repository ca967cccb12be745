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
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Languages/common/words/words_rules.h"
#include "Engine/Languages/dede61/frame/module_vars.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/eses61/word/word.h"
#include "Engine/Languages/itit61/frame/frame.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

#define ITIT61_RULES(X) \
  X(todo, tok_dict, -) /* hooks: tokens */ \
  X(todo, find_proclitic, -) /* hooks: tokens */ \
  X(todo, char_name, -) /* hooks: letters */ \
  X(todo, abbr, -) /* hooks: letters */ \
  X(todo, normalize_letters, -) /* hooks: letters */ \
  X(todo, monetary_exp, -) /* hooks: amounts */ \
  X(todo, acrotest, -) /* hooks: letters */ \
  X(todo, convert_lang_digits_to_words, -) /* hooks: numbers */ \
  X(todo, convert_single_digit, -) /* hooks: numbers */ \
  X(todo, convert_double, -) /* hooks: numbers */ \
  X(todo, convert_hundreds, -) /* hooks: numbers */ \
  X(todo, convert_thousands, -) /* hooks: numbers */ \
  X(todo, convert_millions, -) /* hooks: numbers */ \
  X(todo, convert_billions, -) /* hooks: numbers */ \
  X(todo, convert_monetary_exp, -) /* hooks: amounts */ \
  X(todo, convert_roman_num, -) /* hooks: amounts */ \
  X(todo, lang_hyphen_between_nums, -) /* hooks: tokens */ \
  X(todo, insert_spr_phone, -) /* hooks: annotations */ \
  X(todo, breakup_spr_phones, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, lang_specific_SPR, -) /* hooks: annotations */ \
  X(todo, strip_clitics, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, gramm_cat_dict_lookup, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, mark_function_word, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, mark_content_word, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, disambiguate_functword, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, disambiguate_content_word, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, mark_subcategory, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, lang_non_phrasal_comma, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, find_lang_obligatory_phrase, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, find_lang_potential_phrase, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, apply_lang_comma_rules, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, get_lang_nuclear_accent, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, isitWH, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, isitAlt, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, adjust_lg_specific_accents, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, estimate_lang_nsylls, -) /* hooks: the category, phrasing and speech issues */ \
  X(shared, symbolic_rules, ::itit61::word_stage::symbolic_rules_rule) /* hooks: word stage */ \
  X(todo, lang_phrase_level_rules, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, get_nuc_AV, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, con_vals, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucleus_vals, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, find_nucleus, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, assign_cons_durs, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, assign_nuc_durs, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, get_trans_dur, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, which_get_non_vowels, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, prenucl_f0, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, high_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, low_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, low_high_star_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, low_star_high_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, high_low_star_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, high_star_low_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, postnucl_f0, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, phr_initial_F0, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, position_t_ptrs, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucl_high_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucl_low_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucl_low_high_star_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucl_high_low_star_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucl_high_star_low_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, nucl_low_star_high_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, phrase_tone, -) /* hooks: the category, phrasing and speech issues */ \
  X(todo, boundary_tone, -) /* hooks: the category, phrasing and speech issues */ \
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
  X(shared, reset_token_vars, ::itit61::frame::reset_token_vars_rule) /* frame: resets */ \
  X(kernel, doAF, &::kavro_itit61_doAF) /* acoustic: track writers (the runtime's Italian frication wrapper) */ \
  /* ---- GROUP A: annotations ---- */ \
  X(todo, pause_anno, -) /* annotations */ \
  X(todo, insert_voice_change_pause, -) /* annotations */ \
  X(todo, insert_ital_spr_phone, -) /* annotations */ \
  X(todo, print_spr, -) /* annotations */ \
  X(todo, print_word_stress, -) /* annotations */ \
  X(todo, print_ital_SPR, -) /* annotations */ \
  /* ---- GROUP B: tokens ---- */ \
  X(todo, gettok, -) /* tokens */ \
  X(todo, skip_delimiters, -) /* tokens */ \
  X(todo, skip_punct_and_delimiters, -) /* tokens */ \
  X(todo, copy_string, -) /* tokens */ \
  X(todo, isLegalWord, -) /* tokens */ \
  X(todo, same_inp, -) /* tokens */ \
  X(todo, tok_lookup, -) /* tokens */ \
  X(todo, ital_tok_dict, -) /* tokens */ \
  X(todo, find_ital_proclitic, -) /* tokens */ \
  X(todo, is_pathname, -) /* tokens */ \
  X(todo, slash, -) /* tokens */ \
  X(todo, misc_chars, -) /* tokens */ \
  X(todo, ital_hyphen_between_nums, -) /* tokens */ \
  X(todo, slash_before_measure, -) /* tokens */ \
  X(todo, process_final_parenthetical, -) /* tokens */ \
  X(todo, apostrophe, -) /* tokens */ \
  X(todo, process_final_apostrophe, -) /* tokens */ \
  X(todo, convert_ital_apost_to_accent, -) /* tokens */ \
  X(todo, process_input, -) /* sentence loop */ \
  /* ---- GROUP C: numbers ---- */ \
  X(todo, convert_ital_digits_to_words, -) /* numbers */ \
  X(todo, convert_ital_single_digit, -) /* numbers */ \
  X(todo, convert_ital_double, -) /* numbers */ \
  X(todo, convert_ital_teens, -) /* numbers */ \
  X(todo, convert_ital_hundreds, -) /* numbers */ \
  X(todo, insert_ital_number_one, -) /* numbers */ \
  X(todo, delete_stem_final_vowel, -) /* numbers */ \
  X(todo, delete_medial_digits, -) /* numbers */ \
  X(todo, add_ital_num_infl, -) /* numbers */ \
  X(todo, ital_numbers, -) /* numbers */ \
  X(todo, number_stress, -) /* numbers */ \
  X(todo, convert_ital_thousands, -) /* numbers */ \
  X(todo, convert_ital_millions, -) /* numbers */ \
  X(todo, convert_ital_billions, -) /* numbers */ \
  X(todo, add_ital_point_digits, -) /* numbers */ \
  X(todo, convert_ital_fraction, -) /* numbers */ \
  /* ---- GROUP D: amounts ---- */ \
  X(todo, convert_ital_ordinal, -) /* amounts */ \
  X(todo, test_for_ital_ordinal, -) /* amounts */ \
  X(todo, add_ital_gender_to_ordinal, -) /* amounts */ \
  X(todo, preceding_ital_sing, -) /* amounts */ \
  X(todo, convert_ital_roman_num, -) /* amounts */ \
  X(todo, convert_roman_num_to_ordinal, -) /* amounts */ \
  X(todo, assign_gend_to_ital_roman_num, -) /* amounts */ \
  X(todo, convert_ital_date, -) /* amounts */ \
  X(todo, convert_ital_monetary_exp, -) /* amounts */ \
  X(todo, ital_monetary_exp, -) /* amounts */ \
  X(todo, add_ital_currency_units, -) /* amounts */ \
  X(todo, add_ital_subunits, -) /* amounts */ \
  /* ---- GROUP E: letters ---- */ \
  X(todo, letter_sequence, -) /* letters */ \
  X(todo, process_proclitic, -) /* letters */ \
  X(todo, normalize_ital_letters, -) /* letters */ \
  X(todo, abbreviation, -) /* letters */ \
  X(todo, ital_abbr, -) /* letters */ \
  X(todo, ital_acrotest, -) /* letters */ \
  X(todo, ital_legal_initial_cons, -) /* letters */ \
  X(todo, ital_legal_final_cons, -) /* letters */ \
  X(todo, ital_char_name, -) /* letters */ \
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
  X(shared, word_level_rules, ::lang_common::words::word_level_rules_rule) /* word stage: the word loop (bound from German) */ \
  X(shared, is_spr, ::lang_common::words::is_spr_rule) /* word stage: the word loop (bound from US English) */ \
  X(shared, assign_user_stress, ::eses61::word::italian_form::assign_user_stress_rule) /* word stage: word stress (bound from Castilian, its Italian form) */ \
  X(todo, is_verb_in_common_set, -) /* categories: the verb sets the antepenultimate test asks (the category, phrasing and speech issues) */ \
  X(todo, is_verb_in_ambiguous_set, -) /* categories: the verb sets the antepenultimate test asks (the category, phrasing and speech issues) */ \
  /* ---- the category and phrasing stage and the speech stage ---- */ \
  X(todo, ital_funct_words, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ital_determ, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adjust_numbers, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, determine_ital_gender, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, assign_gender_to_ital_number, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, break_into_ital_morphs, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_numwords, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_roots_dict_lookup, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, internal_dict_lookup, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, enclitics, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, strip_enclitics, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, assign_enclitic_pronun, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, strip_ital_proclitics, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, strip_ital_prefixes, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, prod_prefixes, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_not_prfxable, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, one_ital_syllable, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ital_clsd_class, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ital_fraction, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ital_adverb, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ambiguous_adv, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_unambig_nounadj, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ital_nounadj, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, is_ital_verb, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adv_vs_nounadj, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adv_vs_noun_vs_prep, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adv_vs_verb, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, noun_vs_subord, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, disambig_inf, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, disambig_pastpart, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, test_adj_vs_inf, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, disambig_ital_functword, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_sei, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_dopo, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_loro, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_dei, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_anche, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_se, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_era, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, test_perdono, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, det_vs_pro, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, prep_vs_nounadj, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, prep_vs_verb, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, isit_ital_Alt, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, assign_wh_quest_features, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, assign_alt_quest_features, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, assign_default_quest_features, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, semicolon_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, find_ital_obligatory_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, find_ital_potential_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, coord_conj, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, come_pure, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, subord_conj, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, verb_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, insert_unpuncted_phrases, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, assign_currPhr_vals, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, insert_phrase_pause, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, apply_ital_comma_rules, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_day_date, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_continuation_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, post_comma_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_post_comma_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_tag_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, said_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_said_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_vocative_phrase, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_non_phrasal_comma, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, molto_words, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, comma_at_end_quote, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, follows_end_quote, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, precedes_end_quote, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adjust_word_stress, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adjust_ital_word_stress, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, handle_destressed_verbs, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, get_nuclear_accent, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, get_ital_nuclear_accent, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, ital_specific_word_cases, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adjust_accents, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, adjust_ital_accents, -) /* categories and phrasing (the category, phrasing and speech issues) */ \
  X(todo, init_word_vars, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, phrase_level_rules, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, num_words_in_range, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, insert_pause_durs, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, handle_pause, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, realize_prenucl_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_high_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_high_star_low_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_nucl_high_star_low_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_nucl_high_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_nucl_low_star_high_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_nucl_low_high_star_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_position_t_ptrs, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_phr_initial_F0, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_phrase_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_boundary_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_cons_durs, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_D_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_l_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_m_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_p_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_k_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_d_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_trill_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, syllable_sequence_adjust, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_stanital_nuc_AV, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, do_ital_voice_bar, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_pal_Fv, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_dental_Fv, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_high_pal_Fv, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_labial_Fv, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_s, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_Z, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_t, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_R, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_vals, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_stanital_non_vowels, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_a, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_i, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_y, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_e, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_E, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_u, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, stanital_ph_w, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, nasalize_vow, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, modify_breathiness_for_femV, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, PhonemeIndex, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_m, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_n, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_N, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_G, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, modulate_nas_AV, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, final_voiced_release, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_r, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_trill_Fv, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, add_TL_to_trill, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_l, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_L, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_y, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_w, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_con_vals, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_trans_features, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_velar_Fv, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_p, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_b, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_d, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_k, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_g, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_f, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_v, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_z, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_S, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, find_ital_nucleus, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, assign_ital_nuc_durs, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, assign_stanital_start_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, syll_phone_adjust, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, word_syll_adjust, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_t_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_b_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_g_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_f_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_s_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_T_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_F_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_n_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_N_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_G_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_r_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_ph_w_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_glid_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_context_adjust, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, phrase_final_adjust, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_vow_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_high_pal_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_nas_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_fric_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_stop_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, get_ital_son_trans_dur, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, insert_non_phrase_pause, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, first_postnucl_accent, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_prenucl_f0, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, ital_low_star_high_tone, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, init_phr_feature_vars, -) /* speech (the category, phrasing and speech issues) */ \
  X(todo, adjust_ital_inton, -) /* speech (the category, phrasing and speech issues) */ \
  /* the list ends here */
