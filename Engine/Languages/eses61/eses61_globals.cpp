// The Castilian Spanish program's module globals. The program gives its
// globals no names, so each role has one canonical name here and its
// kAliases_ list holds the other names the rules use for the same role
// (the language in force is cur_lang, curr_lang or language). Each kind is
// laid out on its own, in this order, after the runtime's header.
//
// The list holds the globals the program's Parts name so far; the rest
// come with the stages that use them.
#include "Engine/Languages/eses61/eses61_program.h"

namespace eses61 {
namespace {

const char* const kAliases_cur_lang[] = {"current_language", "curr_lang", "language", "cur_language", nullptr};
const char* const kAliases_cur_dialect[] = {"span_dialect", "dialect", nullptr};
const char* const kAliases_span_lang[] = {"spanish", "lang_spanish", "spanish_lang", nullptr};
const char* const kAliases_castilian_dialect[] = {"cast_dialect_val", "cast_dialect", nullptr};
const char* const kAliases_mexican_dialect[] = {"mex_dialect_val", "mex_dialect", nullptr};
const char* const kAliases_gn_not_applicable[] = {"gn_not_applic", nullptr};
const char* const kAliases_gn_none[] = {"gn_keep", nullptr};
const char* const kAliases_gn_masc[] = {"gender_masc", nullptr};
const char* const kAliases_gn_fem[] = {"gender_fem", nullptr};
const char* const kAliases_gn_either[] = {"gender_ambig", nullptr};
const char* const kAliases_gn_sg[] = {"number_sg", nullptr};
const char* const kAliases_gn_pl[] = {"number_pl", nullptr};
const char* const kAliases_mood_indicative[] = {"mood_indic", nullptr};
const char* const kAliases_mood_conditional[] = {"mood_condit", nullptr};
const char* const kAliases_mood_subjunctive[] = {"mood_subjunct", nullptr};
const char* const kAliases_zero_stress[] = {"stress_level_0", nullptr};
const char* const kAliases_stress_reduced[] = {"stress_level_m1", nullptr};
const char* const kAliases_category_pass[] = {"gcat_pass", "gcat_mode", nullptr};
const char* const kAliases_category_passes[] = {"gcat_npasses", nullptr};
const char* const kAliases_empty_mark[] = {"null_mark", "null_ptr", "nil_ptr", nullptr};
const char* const kAliases_chart_start[] = {"chart_start_mark", nullptr};
const char* const kAliases_cur_char[] = {"input_char", "inp_var", nullptr};
const char* const kAliases_pause_rate_scale[] = {"duration_stretch", nullptr};
const char* const kAliases_spell_mode[] = {"spellout_mode", nullptr};
const char* const kAliases_spell_mode_off[] = {"spell_off", nullptr};
const char* const kAliases_spell_mode_alnum[] = {"spell_alnum", nullptr};
const char* const kAliases_spell_mode_tokens[] = {"spell_tokens", nullptr};
const char* const kAliases_phoneme_count[] = {"phoneme_counter", nullptr};
const char* const kAliases_chart_end[] = {"chart_end_mark", nullptr};
const char* const kAliases_text_start_mark[] = {"rvm_start", "rvm_begin", nullptr};
const char* const kAliases_word_syll_count[] = {"num_sylls", "syll_num_in_word", nullptr};
const char* const kAliases_dict_word_found[] = {"dict_word_flag", nullptr};
const char* const kAliases_dict_stress_found[] = {"dict_stress_flag", nullptr};
const char* const kAliases_root_start[] = {"sym_word_start", nullptr};
const char* const kAliases_root_end[] = {"sym_word_end", nullptr};
const char* const kAliases_cur_word_start[] = {"curr_word_start", nullptr};
const char* const kAliases_cur_word_end[] = {"curr_word_end", nullptr};
const char* const kAliases_phr_vals[] = {"phr_var", "currPhr", nullptr};
const char* const kAliases_pending_phrase_break[] = {"phrase_end_class", "punct_type", "pending_phr_type", nullptr};

const char* const kAliases_tt_slash[] = {"ptk_slash", nullptr};
const char* const kAliases_user_dict_abbr[] = {"user_abbr_volume", nullptr};
const char* const kAliases_user_dict_switch[] = {"user_dicts_on", nullptr};
const char* const kAliases_currency_euro[] = {"ck_other", nullptr};
const char* const kAliases_currency_pound[] = {"ck_sign", nullptr};
const char* const kAliases_tt_ellipsis[] = {"ptk_ellipsis", nullptr};
const char* const kAliases_num_range_hyphen[] = {"hyphen_reading", nullptr};
const char* const kAliases_char_count_var[] = {"char_count_tok", nullptr};
const char* const kAliases_lang_english[] = {"english", nullptr};
const char* const kAliases_lang_french[] = {"french", nullptr};
const char* const kAliases_lang_german[] = {"german", nullptr};
const char* const kAliases_lang_italian[] = {"italian", nullptr};
const char* const kAliases_lang_chinese[] = {"chinese", "lang_code_6", nullptr};
const char* const kAliases_lang_portuguese[] = {"portuguese", nullptr};
const char* const kAliases_lang_japanese[] = {"japanese", nullptr};
const char* const kAliases_lang_finnish[] = {"finnish", nullptr};
const char* const kAliases_lang_korean[] = {"korean", nullptr};
const char* const kAliases_end_of_text[] = {"input_exhausted", nullptr};
const char* const kAliases_end_of_text_count[] = {"input_end_hits", nullptr};
const char* const kAliases_sentence_has_chars[] = {"token_pending", nullptr};
const char* const kAliases_token_ended[] = {"token_continues", nullptr};
const char* const kAliases_prev_token_type[] = {"token_kind", nullptr};
const char* const kAliases_last_token_type[] = {"prev_token_kind", nullptr};
const char* const kAliases_sent_text_start[] = {"sentence_origin", "sent_start_ptr", "sent_start_mark", nullptr};
const char* const kAliases_major_phrase_start[] = {"sentence_end", nullptr};
const char* const kAliases_token_end[] = {"sentence_limit", "block_end_ptr", nullptr};
const char* const kAliases_cur_word[] = {"word_var", "word_template", nullptr};
const char* const kAliases_default_word[] = {"word_var_2", "word_start_template", nullptr};
const char* const kAliases_pause_only[] = {"no_words", "input_ended", nullptr};
const char* const kAliases_synth_mode[] = {"synth_range_mode", nullptr};
const char* const kAliases_cur_voice[] = {"input_voice", "klatt_var", "klatt_template", "klatt_tok", "klatt_settings", "current_voice", "voice_klatt_tok", nullptr};
const char* const kAliases_spr_word_pending[] = {"spr_pending", nullptr};
const char* const kAliases_user_dict_bad[] = {"user_dict_error_seen", nullptr};
// The token reset clears it under the shared name of the abbreviation's
// kind, so that a title's flag does not outlive its token.
const char* const kAliases_abbr_no_sentence_end[] = {"abbr_mode", nullptr};
const char* const kAliases_letter_seq_reading[] = {"letters_done", "letter_reading", nullptr};
const char* const kAliases_slash_before_measure[] = {"slash_before_measure_seen", nullptr};
const char* const kAliases_output_mode[] = {"environment_mode", "speech_output", nullptr};
const char* const kAliases_input_char_count[] = {"chars_read", nullptr};
const char* const kAliases_pe_sentence_min[] = {"sent_punct_min", nullptr};
const char* const kAliases_sent_left_word[] = {"phrase_start", "span_mark", nullptr};
const char* const kAliases_sent_last_word[] = {"phrase_end", nullptr};
const char* const kAliases_abbr_expand_on[] = {"abbr_dict_switch", nullptr};
const char* const kAliases_sentence_complete[] = {"sent_delimited", nullptr};
const char* const kAliases_letters_kind[] = {"tk_letters", nullptr};
const char* const kAliases_tt_number[] = {"tk_number", nullptr};
const char* const kAliases_single_char_kind[] = {"tk_single_char", "spelled_kind", nullptr};
const char* const kAliases_seg_start_time[] = {"curr_start_time", nullptr};
const char* const kAliases_f1_left[] = {"F1_onset", "F1_start", "f1_on_val", "target_f1_start", nullptr};
const char* const kAliases_f1_right[] = {"F1_offset", "F1_end", "f1_off_val", nullptr};
const char* const kAliases_f2_left[] = {"F2_onset", "F2_start", "f2_on_val", nullptr};
const char* const kAliases_f2_right[] = {"F2_offset", "F2_end", "f2_off_val", nullptr};
const char* const kAliases_f3_left[] = {"F3_onset", "F3_start", nullptr};
const char* const kAliases_f3_right[] = {"F3_offset", "F3_end", nullptr};
const char* const kAliases_f4_left[] = {"F4_onset", "F4_start", "target_f4_start", nullptr};
const char* const kAliases_f4_right[] = {"F4_offset", "F4_end", "target_f4_end", nullptr};
const char* const kAliases_f5_left[] = {"F5_onset", "F5_start", "target_f5_start", nullptr};
const char* const kAliases_f5_right[] = {"F5_offset", "F5_end", "target_f5_end", nullptr};
const char* const kAliases_b1_val[] = {"B1_target", "target_b1", nullptr};
const char* const kAliases_b2_val[] = {"B2_target", nullptr};
const char* const kAliases_b3_val[] = {"B3_target", nullptr};
const char* const kAliases_b4_val[] = {"B4_target", nullptr};
const char* const kAliases_b5_val[] = {"B5_target", nullptr};
const char* const kAliases_default_b1[] = {"B1_default", "B1_word_default", "word_b1", nullptr};
const char* const kAliases_default_b2[] = {"B2_default", "B2_word_default", nullptr};
const char* const kAliases_default_b3[] = {"B3_default", "B3_word_default", nullptr};
// The voice's word defaults of the sources, which US English's word
// defaults write under the names of their other roles: the open quotient,
// the breath added to the source (its tilt) and its aspiration level.
const char* const kAliases_default_ah[] = {"voice_AH", "AH_word_default", "breath_level", nullptr};
const char* const kAliases_default_tl[] = {"voice_TL", "TL_word_default", "breath_factor", nullptr};
const char* const kAliases_OQ_default[] = {"default_oq", "AV_word_default", nullptr};
// The open quotient and diplophonia a consonant rule chooses, -1 for the
// voice's own.
const char* const kAliases_OQ_target[] = {"oq_val", nullptr};
const char* const kAliases_DI_target[] = {"di_val", nullptr};
const char* const kAliases_av_val[] = {"AV_target", "cons_av_val", nullptr};
const char* const kAliases_ah_val[] = {"AH_target", nullptr};
const char* const kAliases_af_val[] = {"AF_target", nullptr};
const char* const kAliases_tl_val[] = {"TL_target", nullptr};
const char* const kAliases_fnp_val[] = {"FNP_target", "nasal_pole_target", nullptr};
const char* const kAliases_fnz_val[] = {"FNZ_target", "nasal_zero_target", "target_fnz", nullptr};
const char* const kAliases_ab_val[] = {"AB_target", nullptr};
const char* const kAliases_rel_ah[] = {"AH_aspiration", "rel_AH", "rel_ah_val", nullptr};
const char* const kAliases_rel_av[] = {"rel_AV", "release_AV", "rel_av_val", nullptr};
const char* const kAliases_release_time[] = {"release_end_time", "rel_end_time", nullptr};

const char* const kAliases_prev_time_ref[] = {"prev_end_time", "prev_seg_end_time", nullptr};
const char* const kAliases_time_ref[] = {"curr_end_time", "fric_point_time", "seg_end_time", "time_ref_ms", nullptr};
const char* const kAliases_seg_trans_end_time[] = {"next_end_time", "next_seg_end_time", nullptr};
const char* const kAliases_curr_phone_start[] = {"phone_start_ptr", "seg_left_ptr", "seg_start", "segment_start", nullptr};
const char* const kAliases_curr_phone_end[] = {"fric_ref_position", "phone_end_ptr", "seg_end", "seg_right_ptr", "segment_end", nullptr};
const char* const kAliases_a1f_val[] = {"A1F_target", nullptr};
const char* const kAliases_a2f_val[] = {"A2F_target", nullptr};
const char* const kAliases_a3f_val[] = {"A3F_target", nullptr};
const char* const kAliases_a4f_val[] = {"A4F_target", nullptr};
const char* const kAliases_a5f_val[] = {"A5F_target", nullptr};
const char* const kAliases_nas_av_set[] = {"nas_AV_done", "nas_av_flag", "voicing_done", nullptr};
const char* const kAliases_seg_dur[] = {"cons_dur", "seg_duration", "current_duration", "dur", "nuc_dur", nullptr};
const char* const kAliases_voicing_end_time[] = {"pt_voicing_time", "pt_voicing_val", "voicing_point_flag", nullptr};
const char* const kAliases_devoice_after_flag[] = {"devoice_end", "pt_devoice", "voiced_fric_flag", nullptr};
const char* const kAliases_AH_done[] = {"ah_flag", "ah_set", "breathy_AH_done", nullptr};
const char* const kAliases_fric_done[] = {"noise_done", "noise_mod_flag", nullptr};
const char* const kAliases_TL_done[] = {"breathy_TL_done", "tl_flag", "tl_set", nullptr};
const char* const kAliases_nuc_start[] = {"syll_nuc_start", "nuc_start_ptr", "nucleus_start_ptr", nullptr};
const char* const kAliases_nuc_end[] = {"syll_nuc_end", "nuc_end_ptr", "nucleus_end_ptr", nullptr};
const char* const kAliases_AV_nucleus[] = {"nuc_AV", "nuc_av", "nuc_av_start", nullptr};
const char* const kAliases_AV_nucleus_adjust[] = {"nuc_AV2", "nuc_av_end", nullptr};
const char* const kAliases_pause_switch[] = {"voicing_enable", nullptr};
const char* const kAliases_size_filter_offset[] = {"head_size_scale", nullptr};
const char* const kAliases_syll_unstressed[] = {"syll_unstr", "unstressed_syll", nullptr};
const char* const kAliases_last_syll_in_phr[] = {"phrase_final_syll", "phr_final_syll", nullptr};
const char* const kAliases_phr_type_code[] = {"phrase_type", "phrase_class", nullptr};
const char* const kAliases_FNP_track[] = {"fnp_track", nullptr};
const char* const kAliases_FNZ_track[] = {"fnz_track", nullptr};
const char* const kAliases_AV_track[] = {"av_track", nullptr};
const char* const kAliases_AF_track[] = {"af_track", nullptr};

const char* const kAliases_burst_af[] = {"burst_AF", "AF_burst", nullptr};
const char* const kAliases_burst_a1f[] = {"burst_A1F", "A1F_burst", nullptr};
const char* const kAliases_burst_a2f[] = {"burst_A2F", "A2F_burst", nullptr};
const char* const kAliases_burst_a3f[] = {"burst_A3F", "A3F_burst", nullptr};
const char* const kAliases_burst_a4f[] = {"burst_A4F", "A4F_burst", nullptr};
const char* const kAliases_burst_a5f[] = {"burst_A5F", "A5F_burst", nullptr};
const char* const kAliases_burst_ab[] = {"burst_AB", "AB_burst", nullptr};
const char* const kAliases_pe_comma[] = {"comma_type", "phr_class_comma", "continuation_type", "comma_punct", nullptr};
const char* const kAliases_pe_period[] = {"period_type", "phr_class_period", "period_punct", nullptr};
const char* const kAliases_vowel_hiatus_carry[] = {"vv_split_pending", nullptr};
const char* const kAliases_tm_word[] = {"sp_word_ptr", "speech_word_start", "word_start_ptr", nullptr};
const char* const kAliases_tm_word_end[] = {"speech_word_end", "word_end_ptr", "sp_word_end", nullptr};
const char* const kAliases_question_type[] = {"phr_class_question", "quest_type", nullptr};
const char* const kAliases_exclam_type[] = {"phr_class_exclam", "excl_type", "pe_exclamation", "exclam_punct", nullptr};
const char* const kAliases_kind_segment[] = {"seg_kind_plain", nullptr};
const char* const kAliases_speech_word_syll_start[] = {"syll_word_start_ptr", nullptr};
const char* const kAliases_speech_word_syll_end[] = {"syll_word_end_ptr", nullptr};
const char* const kAliases_stressed_syll_ptr[] = {"last_accent_ptr", nullptr};
const char* const kAliases_phrase_initial_word[] = {"phr_initial_word", "first_word_in_phr", nullptr};
const char* const kAliases_phrase_final_word[] = {"phr_final_word", "word_phrase_final", nullptr};
const char* const kAliases_word_end_match[] = {"pause_after_word", nullptr};
const char* const kAliases_word_stress[] = {"word_stress_level", nullptr};
const char* const kAliases_prev_voice[] = {"klatt_tok_prev", nullptr};
const char* const kAliases_next_voice[] = {"klatt_tok_next", nullptr};
const char* const kAliases_stretch_at_start[] = {"cur_stretch_fac", nullptr};
const char* const kAliases_stretch_at_end[] = {"next_stretch_fac", nullptr};
const char* const kAliases_syll_start[] = {"syll_start_ptr", "syll_left_ptr", nullptr};
const char* const kAliases_syll_end[] = {"syll_end_ptr", "syll_right_ptr", nullptr};
const char* const kAliases_phrase_syll_count[] = {"syll_num_in_phrase", nullptr};
const char* const kAliases_word_final_syll[] = {"last_syll_in_word", nullptr};
const char* const kAliases_word_end_match_syll[] = {"pause_after_syll", "pause_due", nullptr};
const char* const kAliases_syll_word_pos[] = {"focus_state", "accent_syll_pos", nullptr};
const char* const kAliases_acoustic_nuc_start_mark[] = {"ac_nuc_start_ptr", nullptr};
const char* const kAliases_acoustic_nuc_end_mark[] = {"ac_nuc_end_ptr", nullptr};
const char* const kAliases_prev_acoustic_nuc_start[] = {"prev_ac_nuc_start_ptr", nullptr};
const char* const kAliases_prev_acoustic_nuc_end[] = {"prev_ac_nuc_end_ptr", nullptr};
const char* const kAliases_prev_nuc_end[] = {"prev_nuc_end_ptr", nullptr};
const char* const kAliases_speed_anno_applied[] = {"rescale_final_trans", nullptr};
const char* const kAliases_phr_start_mark[] = {"phrase_start_ptr", nullptr};
const char* const kAliases_phr_end_mark[] = {"phrase_end_ptr", nullptr};
const char* const kAliases_t3_mark[] = {"t3_target_ptr", "tone_t3", nullptr};
const char* const kAliases_nucl_word_mark[] = {"nuc_word_ptr", nullptr};
const char* const kAliases_phr_tone_code[] = {"phrase_tone", "phr_tone_class", nullptr};
const char* const kAliases_bound_tone_code[] = {"bound_tone", "bound_tone_class", nullptr};
const char* const kAliases_phr_bk_index[] = {"break_index", nullptr};

const char* const kAliases_next_seg_end[] = {"next_phone_end", "trans_end_ptr", "next_seg_right_ptr", nullptr};
const char* const kAliases_vc_min_pause[] = {"short_pause_dur", nullptr};
const char* const kAliases_kind_burst[] = {"seg_kind_burst", nullptr};
const char* const kAliases_kind_transition[] = {"seg_kind_trans", nullptr};

const char* const kAliases_nuc_syll_end_ptr[] = {"last_nuc_end", nullptr};
const char* const kAliases_word_inton_pos[] = {"nuc_word_pos", nullptr};
const char* const kAliases_tone_t1[] = {"t1_mark", "t1_target_ptr", nullptr};
const char* const kAliases_tone_t2[] = {"t2_mark", "t2_target_ptr", nullptr};
const char* const kAliases_t3_time[] = {"t3_target_time", nullptr};
const char* const kAliases_t3_value[] = {"t3_level", "t3_target_level", nullptr};
const char* const kAliases_nucl_acc_code[] = {"phrase_nuc_tone", "nuc_tone_class", nullptr};
const char* const kAliases_syll_inton_pos[] = {"syll_phrase_pos", "nuc_syll_pos", nullptr};
const char* const kAliases_postnuc_base[] = {"first_postnuc_level", "postnuc_level", nullptr};
const char* const kAliases_postnuc_range[] = {"postnuc_span", nullptr};
const char* const kAliases_first_high_tone[] = {"prenuc_accent_state", nullptr};
const char* const kAliases_peak_boosted[] = {"level_raised", nullptr};

const char* const kAliases_wh_question_type[] = {"wh_quest_type", nullptr};
const char* const kAliases_range_tail[] = {"synth_time_limit", nullptr};
const char* const kAliases_sentence_final_ptr[] = {"sent_delim_end", nullptr};
const char* const kAliases_default_b4[] = {"B4_word_default", nullptr};
const char* const kAliases_default_b5[] = {"B5_word_default", nullptr};
const char* const kAliases_default_f4[] = {"F4_word_default", nullptr};
const char* const kAliases_default_f5[] = {"F5_word_default", nullptr};

const char* const kAliases_phrase_break_min_words[] = {"min_words_for_brks", nullptr};
const char* const kAliases_phrase_break_min_after[] = {"min_words_from_brk", nullptr};
const char* const kAliases_max_brk_priority[] = {"max_brk_level", nullptr};
const char* const kAliases_pause_dur_50[] = {"pause_50", nullptr};
const char* const kAliases_phr_prediction[] = {"phrase_prediction", nullptr};
const char* const kAliases_phr_var_2[] = {"comma_phr_defaults", nullptr};
const char* const kAliases_pe_inner_question[] = {"inner_quest_punct", nullptr};
const char* const kAliases_pe_inner_exclamation[] = {"inner_exclam_punct", nullptr};
const char* const kAliases_pe_semicolon[] = {"semicolon_punct", nullptr};
const char* const kAliases_pe_question[] = {"quest_punct", nullptr};
const char* const kAliases_pe_multi_question[] = {"quest2_punct", nullptr};
const char* const kAliases_pe_multi_exclamation[] = {"exclam2_punct", nullptr};
const char* const kAliases_said_phr_kind[] = {"eq_plain", nullptr};
const char* const kAliases_said_quest_phr_kind[] = {"eq_yes_no", nullptr};
const char* const kAliases_quest_wh[] = {"wh_quest_code", nullptr};
const char* const kAliases_phr_kind[] = {"curr_phr_kind", nullptr};
const char* const kAliases_next_phr_kind[] = {"end_quote_class", nullptr};
const char* const kAliases_prev_phr_name[] = {"last_phr_num", nullptr};
const char* const kAliases_phr_pause_dur[] = {"phr_pause", "phrase_pause", nullptr};
const char* const kAliases_phr_final_anno_code[] = {"phr_final_value", nullptr};
// The phonetic printout's switch, which the environment annotation sets.
const char* const kAliases_spr_output_on[] = {"spr_output", nullptr};

const char* const kAliases_time_ref_ptr[] = {"prev_seg_end", "prev_seg_right_ptr", nullptr};
const rvm::GlobalDecl kGlobals[] = {
    // The language in force, the Spanish code and the other languages' codes,
    // which the shared rules compare with.
    {"cur_lang", rvm::kCodeShort, nullptr, 0, kAliases_cur_lang},
    {"span_lang", rvm::kCodeShort, nullptr, 0, kAliases_span_lang},
    {"lang_english", rvm::kCodeShort, nullptr, 0, kAliases_lang_english},
    {"lang_french", rvm::kCodeShort, nullptr, 0, kAliases_lang_french},
    {"lang_german", rvm::kCodeShort, nullptr, 0, kAliases_lang_german},
    {"lang_italian", rvm::kCodeShort, nullptr, 0, kAliases_lang_italian},
    {"lang_chinese", rvm::kCodeShort, nullptr, 0, kAliases_lang_chinese},
    {"lang_portuguese", rvm::kCodeShort, nullptr, 0, kAliases_lang_portuguese},
    {"lang_japanese", rvm::kCodeShort, nullptr, 0, kAliases_lang_japanese},
    {"lang_finnish", rvm::kCodeShort, nullptr, 0, kAliases_lang_finnish},
    {"lang_korean", rvm::kCodeShort, nullptr, 0, kAliases_lang_korean},
    // The dialect in force and the two dialects' codes.
    {"cur_dialect", rvm::kCodeShort, nullptr, 0, kAliases_cur_dialect},
    {"castilian_dialect", rvm::kCodeShort, nullptr, 0, kAliases_castilian_dialect},
    {"mexican_dialect", rvm::kCodeShort, nullptr, 0, kAliases_mexican_dialect},
    // Gender and number codes; gn_none stands for no gender or number given.
    {"gn_masc", rvm::kCodeShort, nullptr, 0, kAliases_gn_masc},
    {"gn_fem", rvm::kCodeShort, nullptr, 0, kAliases_gn_fem},
    {"gn_sg", rvm::kCodeShort, nullptr, 0, kAliases_gn_sg},
    {"gn_pl", rvm::kCodeShort, nullptr, 0, kAliases_gn_pl},
    {"gn_not_applicable", rvm::kCodeShort, nullptr, 0, kAliases_gn_not_applicable},
    {"gn_either", rvm::kCodeShort, nullptr, 0, kAliases_gn_either},
    {"gn_none", rvm::kCodeShort, nullptr, 0, kAliases_gn_none},
    // Verb moods.
    {"mood_indicative", rvm::kCodeShort, nullptr, 0, kAliases_mood_indicative},
    {"mood_conditional", rvm::kCodeShort, nullptr, 0, kAliases_mood_conditional},
    {"mood_subjunctive", rvm::kCodeShort, nullptr, 0, kAliases_mood_subjunctive},
    // Stress levels.
    {"zero_stress", rvm::kCodeShort, nullptr, 0, kAliases_zero_stress},
    {"stress_reduced", rvm::kCodeShort, nullptr, 0, kAliases_stress_reduced},
    {"stress_level_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_level_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_level_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"funct_stress_limit", rvm::kCodeShort, nullptr, 0, nullptr},
    // Phrase lengths and break levels.
    {"min_phrase_words_first", rvm::kCodeShort, nullptr, 0, nullptr},
    {"min_phrase_words_second", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phrase_break_min_words", rvm::kCodeShort, nullptr, 0, kAliases_phrase_break_min_words},
    {"phrase_break_min_after", rvm::kCodeShort, nullptr, 0, kAliases_phrase_break_min_after},
    {"max_brk_priority", rvm::kCodeShort, nullptr, 0, kAliases_max_brk_priority},
    {"unpuncted_phrasing", rvm::kCodeShort, nullptr, 0, nullptr},
    // The registration's running phoneme number.
    {"phoneme_count", rvm::kCodeShort, nullptr, 0, kAliases_phoneme_count},
    // The tokenizer and the normalization.
    {"char_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"token_cut", rvm::kCodeShort, nullptr, 0, nullptr},
    {"token_ended", rvm::kCodeShort, nullptr, 0, kAliases_token_ended},
    {"end_of_text", rvm::kCodeShort, nullptr, 0, kAliases_end_of_text},
    {"end_of_text_count", rvm::kCodeShort, nullptr, 0, kAliases_end_of_text_count},
    {"sentence_has_chars", rvm::kCodeShort, nullptr, 0, kAliases_sentence_has_chars},
    {"sentence_complete", rvm::kCodeShort, nullptr, 0, kAliases_sentence_complete},
    {"reached_input_end", rvm::kCodeShort, nullptr, 0, nullptr},
    {"max_token_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pending_phrase_break", rvm::kCodeShort, nullptr, 0, kAliases_pending_phrase_break},
    {"paren_break", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prev_token_type", rvm::kCodeShort, nullptr, 0, kAliases_prev_token_type},
    {"last_token_type", rvm::kCodeShort, nullptr, 0, kAliases_last_token_type},
    {"tt_number", rvm::kCodeShort, nullptr, 0, kAliases_tt_number},
    {"tt_slash", rvm::kCodeShort, nullptr, 0, kAliases_tt_slash},
    {"token_char_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_bad", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_bad},
    {"letter_seq_reading", rvm::kCodeShort, nullptr, 0, kAliases_letter_seq_reading},
    {"abbr_no_sentence_end", rvm::kCodeShort, nullptr, 0, kAliases_abbr_no_sentence_end},
    {"reproc_state", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_path", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spell_mode", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode},
    // The spelling modes: none, an alphanumeric string, a token.
    {"spell_mode_off", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_off},
    {"spell_mode_alnum", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_alnum},
    {"spell_mode_tokens", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_tokens},
    {"slash_before_measure", rvm::kCodeShort, nullptr, 0, kAliases_slash_before_measure},
    {"num_range_hyphen", rvm::kCodeShort, nullptr, 0, kAliases_num_range_hyphen},
    {"abbr_expand_on", rvm::kCodeShort, nullptr, 0, kAliases_abbr_expand_on},
    {"user_abbr_dict_on", rvm::kCodeShort, nullptr, 0, nullptr},
    // The number being read.
    {"num_type", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_gender", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_is_one", rvm::kCodeShort, nullptr, 0, nullptr},
    {"digit_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_digit_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gender_from_context", rvm::kCodeShort, nullptr, 0, nullptr},
    // The currencies of the money rules.
    {"currency_dollar", rvm::kCodeShort, nullptr, 0, nullptr},
    {"currency_pound", rvm::kCodeShort, nullptr, 0, kAliases_currency_pound},
    {"currency_peseta", rvm::kCodeShort, nullptr, 0, nullptr},
    {"currency_euro", rvm::kCodeShort, nullptr, 0, kAliases_currency_euro},
    {"currency_peso", rvm::kCodeShort, nullptr, 0, nullptr},
    // The currency the $ sign stands for: the dollar, in Mexico the peso.
    {"dollar_sign_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    // The word categories and the phrase being built.
    {"category_pass", rvm::kCodeShort, nullptr, 0, kAliases_category_pass},
    {"category_passes", rvm::kCodeShort, nullptr, 0, kAliases_category_passes},
    // The modes of the shared category set-up, which only English reads.
    {"gcat_morph_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gcat_dict_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_pause_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_dur_50", rvm::kCodeShort, nullptr, 0, kAliases_pause_dur_50},
    // Annotations and phonetic blocks.
    {"pause_min_fill", rvm::kCodeShort, nullptr, 0, nullptr},
    {"anno_number", rvm::kCodeInteger, nullptr, 0, nullptr},
    {"spr_max_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_from_dictionary", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_from_annotation", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_vowel_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_word_pending", rvm::kCodeShort, nullptr, 0, kAliases_spr_word_pending},
    // The word in hand.
    {"word_syll_count", rvm::kCodeShort, nullptr, 0, kAliases_word_syll_count},
    {"dict_word_found", rvm::kCodeShort, nullptr, 0, kAliases_dict_word_found},
    {"dict_stress_found", rvm::kCodeShort, nullptr, 0, kAliases_dict_stress_found},
    // The word in hand came as phonetic input; a user-dictionary entry was
    // put in for it; the morph step's flag.
    {"spr_word_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"userdict_word_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"span_morph_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    // The sentence loop: the phrase-end kinds it compares with, the
    // sentence lengths at which it stops reading and cuts, the kind of a
    // span of letters and its reading as a word, the output switches, and
    // the per-token and per-sentence state of the shared input rules.
    {"pe_comma", rvm::kCodeShort, nullptr, 0, kAliases_pe_comma},
    {"pe_period", rvm::kCodeShort, nullptr, 0, kAliases_pe_period},
    {"pe_sentence_min", rvm::kCodeShort, nullptr, 0, kAliases_pe_sentence_min},
    {"max_sentence_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"forced_sentence_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"letters_kind", rvm::kCodeShort, nullptr, 0, kAliases_letters_kind},
    {"single_char_kind", rvm::kCodeShort, nullptr, 0, kAliases_single_char_kind},
    {"spell_mode_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"read_as_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"env_no_speech", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_output_on", rvm::kCodeShort, nullptr, 0, kAliases_spr_output_on},
    {"comma_hold", rvm::kCodeShort, nullptr, 0, nullptr},
    {"forced_syn_request", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sentence_char_total", rvm::kCodeShort, nullptr, 0, nullptr},
    {"counted_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_only", rvm::kCodeShort, nullptr, 0, kAliases_pause_only},
    {"output_file_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vowel_hiatus_carry", rvm::kCodeShort, nullptr, 0, kAliases_vowel_hiatus_carry},
    {"reproc_active", rvm::kCodeShort, nullptr, 0, nullptr},
    {"abbr_entry_rejected", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lone_digit_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lone_digit_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"number_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"singular_amount", rvm::kCodeShort, nullptr, 0, nullptr},
    // The text stage's shared sign handlers: the kind of an ellipsis span,
    // the flag it leaves when it ended the phrase, what the rereading of a
    // token dictionary's reading or an address is (held while the walk
    // passes it), and the tagging printout's file.
    {"tt_ellipsis", rvm::kCodeShort, nullptr, 0, kAliases_tt_ellipsis},
    {"phrase_final_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_dictionary", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_address", rvm::kCodeShort, nullptr, 0, nullptr},
    {"print_file_tagging", rvm::kCodeShort, nullptr, 0, nullptr},
    // The hyphen between two numbers: the value that reads it as a range,
    // and the kinds the English program alone sets or compares there.
    {"hyphen_range", rvm::kCodeShort, nullptr, 0, nullptr},
    {"year_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tk_number_hyphen", rvm::kCodeShort, nullptr, 0, nullptr},
    // The times of the sentence's speech, which the sentence reset clears.
    {"prev_time_ref", rvm::kCodeReal, nullptr, 0, kAliases_prev_time_ref},
    {"seg_start_time", rvm::kCodeReal, nullptr, 0, kAliases_seg_start_time},
    {"time_ref", rvm::kCodeReal, nullptr, 0, kAliases_time_ref},
    {"seg_trans_end_time", rvm::kCodeReal, nullptr, 0, kAliases_seg_trans_end_time},
    {"syll_start_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"syll_end_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"last_f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"range_tail", rvm::kCodeReal, nullptr, 0, kAliases_range_tail},
    // The set-up's start values: the stress a new word starts with (the
    // high level), the year reading, the true value and the switches
    // init_vars turns on, and the values it starts at zero.
    {"stress_high", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_stress_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"true_value", rvm::kCodeShort, nullptr, 0, nullptr},
    {"year_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_flag_one", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_prediction", rvm::kCodeShort, nullptr, 0, kAliases_phr_prediction},
    {"start_switch", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_switch", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_switch},
    {"start_four", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_a", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_b", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_c", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_d", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_e", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_f", rvm::kCodeShort, nullptr, 0, nullptr},
    // The pause annotation's shortest pause.
    {"pause_min_len", rvm::kCodeInteger, nullptr, 0, nullptr},
    // The pause scale, in percent.
    {"pause_rate_scale", rvm::kCodeReal, nullptr, 0, kAliases_pause_rate_scale},
    // The null mark, then the chart's bounding marks: the runtime keeps the
    // chart's start and end in the second and third pointer globals.
    {"empty_mark", rvm::kCodePointer, nullptr, 0, kAliases_empty_mark},
    {"chart_start", rvm::kCodePointer, nullptr, 0, kAliases_chart_start},
    {"chart_end", rvm::kCodePointer, nullptr, 0, kAliases_chart_end},
    // The input and the tokenizer's marks.
    {"input_end", rvm::kCodePointer, nullptr, 0, nullptr},
    // The start of the text being read, before which no word gap goes.
    {"text_start_mark", rvm::kCodePointer, nullptr, 0, kAliases_text_start_mark},
    {"prompt_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_start_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sent_text_start", rvm::kCodePointer, nullptr, 0, kAliases_sent_text_start},
    {"major_phrase_start", rvm::kCodePointer, nullptr, 0, kAliases_major_phrase_start},
    {"major_phrase_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"token_sync", rvm::kCodePointer, nullptr, 0, nullptr},
    {"gettok_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_char_sync", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_span_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"final_sync", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ext_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"token_end", rvm::kCodePointer, nullptr, 0, kAliases_token_end},
    // The sentence loop's marks: where normalization has come to, where
    // the input counts from, where the sentence is cut and stops, the
    // words the major phrase begins and ends with, the word the stages
    // are at, and the marks of the sentence's speech the reset clears.
    {"sentence_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"count_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sentence_cut", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sentence_stop", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sent_left_word", rvm::kCodePointer, nullptr, 0, kAliases_sent_left_word},
    {"sent_last_word", rvm::kCodePointer, nullptr, 0, kAliases_sent_last_word},
    {"closing_stretch_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"closing_stretch_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"reproc_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"tm_word", rvm::kCodePointer, nullptr, 0, kAliases_tm_word},
    {"tm_word_end", rvm::kCodePointer, nullptr, 0, kAliases_tm_word_end},
    {"chunk_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_rules_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_rules_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_rules_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_rules_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_syll_end_ptr", rvm::kCodePointer, nullptr, 0, kAliases_nuc_syll_end_ptr},
    {"phrase_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"time_ref_ptr", rvm::kCodePointer, nullptr, 0, kAliases_time_ref_ptr},
    {"sentence_final_ptr", rvm::kCodePointer, nullptr, 0, kAliases_sentence_final_ptr},
    // The word in hand, its stress domain, scratch marks and the phonetic printout.
    {"cur_word_start", rvm::kCodePointer, nullptr, 0, kAliases_cur_word_start},
    {"cur_word_end", rvm::kCodePointer, nullptr, 0, kAliases_cur_word_end},
    // The word's stress domain: its start moves to the start of the root
    // being syllabified, its end to the start of an adverb ending.
    {"root_start", rvm::kCodePointer, nullptr, 0, kAliases_root_start},
    {"root_end", rvm::kCodePointer, nullptr, 0, kAliases_root_end},
    // The phone in hand of the Castilian phone conversion.
    {"curr_phone_start", rvm::kCodePointer, nullptr, 0, kAliases_curr_phone_start},
    {"curr_phone_end", rvm::kCodePointer, nullptr, 0, kAliases_curr_phone_end},
    {"tmp_ptr1", rvm::kCodePointer, nullptr, 0, nullptr},
    {"tmp_ptr2", rvm::kCodePointer, nullptr, 0, nullptr},
    {"spr_pos", rvm::kCodePointer, nullptr, 0, nullptr},
    {"spr_next", rvm::kCodePointer, nullptr, 0, nullptr},
    // The character being read and the one an annotation converts.
    {"cur_char", rvm::kCodeCompound, "inp", 0, kAliases_cur_char},
    {"anno_token", rvm::kCodeCompound, "inp", 0, nullptr},
    // The word being built and a word at its defaults.
    {"cur_word", rvm::kCodeCompound, "word", 0, kAliases_cur_word},
    {"default_word", rvm::kCodeCompound, "word", 0, kAliases_default_word},
    // The phrase being built.
    {"phr_vals", rvm::kCodeCompound, "inton_phr", 0, kAliases_phr_vals},
    // A phrase at the values the set-up starts every phrase with.
    {"phr_var_2", rvm::kCodeCompound, "inton_phr", 0, kAliases_phr_var_2},
    // The voice in force.
    {"cur_voice", rvm::kCodeCompound, "klatt", 0, kAliases_cur_voice},
    // The syllable the stress rules put in place of a syllable.
    {"syll_var", rvm::kCodeCompound, "syllable", 0, nullptr},
    // The frame's input: the character count read and reported, the count
    // record of the input, the mark where the token being read begins, the
    // output mode, and the handles of the user dictionaries.
    {"input_char_count", rvm::kCodeShort, nullptr, 0, kAliases_input_char_count},
    {"reported_char_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"char_count_var", rvm::kCodeCompound, "char_count", 0, kAliases_char_count_var},
    {"token_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"output_mode", rvm::kCodeShort, nullptr, 0, kAliases_output_mode},
    {"user_dict_main", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_root", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_abbr", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_abbr},
    // The length of a pause annotation's piece.
    {"ms_var", rvm::kCodeCompound, "Ms", 0, nullptr},
    // acoustic-stage variables: the consonant in hand, its formant edges
    // (-1 none, -2 derived from the neighbour), its bandwidth, source,
    // frication, burst and release targets, the word's voice defaults
    // they start from, and the synthesizer's formant count and voice.
    {"f1_left", rvm::kCodeShort, nullptr, 0, kAliases_f1_left},
    {"f1_right", rvm::kCodeShort, nullptr, 0, kAliases_f1_right},
    {"f2_left", rvm::kCodeShort, nullptr, 0, kAliases_f2_left},
    {"f2_right", rvm::kCodeShort, nullptr, 0, kAliases_f2_right},
    {"f3_left", rvm::kCodeShort, nullptr, 0, kAliases_f3_left},
    {"f3_right", rvm::kCodeShort, nullptr, 0, kAliases_f3_right},
    {"f4_left", rvm::kCodeShort, nullptr, 0, kAliases_f4_left},
    {"f4_right", rvm::kCodeShort, nullptr, 0, kAliases_f4_right},
    {"f5_left", rvm::kCodeShort, nullptr, 0, kAliases_f5_left},
    {"f5_right", rvm::kCodeShort, nullptr, 0, kAliases_f5_right},
    {"b1_val", rvm::kCodeShort, nullptr, 0, kAliases_b1_val},
    {"b2_val", rvm::kCodeShort, nullptr, 0, kAliases_b2_val},
    {"b3_val", rvm::kCodeShort, nullptr, 0, kAliases_b3_val},
    {"b4_val", rvm::kCodeShort, nullptr, 0, kAliases_b4_val},
    {"b5_val", rvm::kCodeShort, nullptr, 0, kAliases_b5_val},
    {"default_b1", rvm::kCodeShort, nullptr, 0, kAliases_default_b1},
    {"default_b2", rvm::kCodeShort, nullptr, 0, kAliases_default_b2},
    {"default_b3", rvm::kCodeShort, nullptr, 0, kAliases_default_b3},
    {"default_ah", rvm::kCodeShort, nullptr, 0, kAliases_default_ah},
    {"default_tl", rvm::kCodeShort, nullptr, 0, kAliases_default_tl},
    {"av_val", rvm::kCodeShort, nullptr, 0, kAliases_av_val},
    {"ah_val", rvm::kCodeShort, nullptr, 0, kAliases_ah_val},
    {"af_val", rvm::kCodeShort, nullptr, 0, kAliases_af_val},
    {"tl_val", rvm::kCodeShort, nullptr, 0, kAliases_tl_val},
    {"fnp_val", rvm::kCodeShort, nullptr, 0, kAliases_fnp_val},
    {"fnz_val", rvm::kCodeShort, nullptr, 0, kAliases_fnz_val},
    {"a1f_val", rvm::kCodeShort, nullptr, 0, kAliases_a1f_val},
    {"a2f_val", rvm::kCodeShort, nullptr, 0, kAliases_a2f_val},
    {"a3f_val", rvm::kCodeShort, nullptr, 0, kAliases_a3f_val},
    {"a4f_val", rvm::kCodeShort, nullptr, 0, kAliases_a4f_val},
    {"a5f_val", rvm::kCodeShort, nullptr, 0, kAliases_a5f_val},
    {"ab_val", rvm::kCodeShort, nullptr, 0, kAliases_ab_val},
    {"burst_af", rvm::kCodeShort, nullptr, 0, kAliases_burst_af},
    {"burst_a1f", rvm::kCodeShort, nullptr, 0, kAliases_burst_a1f},
    {"burst_a2f", rvm::kCodeShort, nullptr, 0, kAliases_burst_a2f},
    {"burst_a3f", rvm::kCodeShort, nullptr, 0, kAliases_burst_a3f},
    {"burst_a4f", rvm::kCodeShort, nullptr, 0, kAliases_burst_a4f},
    {"burst_a5f", rvm::kCodeShort, nullptr, 0, kAliases_burst_a5f},
    {"burst_ab", rvm::kCodeShort, nullptr, 0, kAliases_burst_ab},
    {"rel_ah", rvm::kCodeShort, nullptr, 0, kAliases_rel_ah},
    {"rel_av", rvm::kCodeShort, nullptr, 0, kAliases_rel_av},
    {"nas_av_set", rvm::kCodeShort, nullptr, 0, kAliases_nas_av_set},
    {"vocal_tract_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_formants", rvm::kCodeShort, nullptr, 0, nullptr},
    {"seg_dur", rvm::kCodeReal, nullptr, 0, kAliases_seg_dur},
    {"voicing_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"next_seg_end", rvm::kCodePointer, nullptr, 0, kAliases_next_seg_end},
    {"OQ_target", rvm::kCodeShort, nullptr, 0, kAliases_OQ_target},
    {"DI_target", rvm::kCodeShort, nullptr, 0, kAliases_DI_target},
    // The release burst (burst_AF 0: none), the release's voicing and
    // aspiration, and the frication written over the stretch after the
    // segment (edge_AF -1: none) and before it (edge_flag -1: none).
    // The time the release after a final voiced phone ends.
    {"release_time", rvm::kCodeReal, nullptr, 0, kAliases_release_time},
    {"edge_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_AF", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_A1F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_A2F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_A3F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_A4F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_A5F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"edge_AB", rvm::kCodeShort, nullptr, 0, nullptr},
    // Partial voicing: the time voicing stops (0: voiced throughout) and
    // whether it stays off to the phone's end; the flags of the source
    // tracks a phone rule wrote itself.
    {"voicing_end_time", rvm::kCodeReal, nullptr, 0, kAliases_voicing_end_time},
    {"devoice_after_flag", rvm::kCodeShort, nullptr, 0, kAliases_devoice_after_flag},
    {"AH_done", rvm::kCodeShort, nullptr, 0, kAliases_AH_done},
    {"fric_done", rvm::kCodeShort, nullptr, 0, kAliases_fric_done},
    {"TL_done", rvm::kCodeShort, nullptr, 0, kAliases_TL_done},
    {"OQ_default", rvm::kCodeShort, nullptr, 0, kAliases_OQ_default},
    {"vt_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    // The parameter tracks the segment's own writes go to.
    {"AH_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"TL_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"OQ_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"DI_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A3F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A4F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gap_start_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"burst_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_start", rvm::kCodePointer, nullptr, 0, kAliases_nuc_start},
    {"nuc_end", rvm::kCodePointer, nullptr, 0, kAliases_nuc_end},
    {"tl_override", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ah_override", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AV_nucleus", rvm::kCodeShort, nullptr, 0, kAliases_AV_nucleus},
    {"AV_nucleus_adjust", rvm::kCodeShort, nullptr, 0, kAliases_AV_nucleus_adjust},
    {"pause_switch", rvm::kCodeShort, nullptr, 0, kAliases_pause_switch},
    // The frication values the AF track refused this run.
    {"af_refused", rvm::kCodeInteger, nullptr, 0, nullptr},
    {"size_filter_offset", rvm::kCodeShort, nullptr, 0, kAliases_size_filter_offset},
    {"syll_unstressed", rvm::kCodeShort, nullptr, 0, kAliases_syll_unstressed},
    {"syll_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_syll_in_phr", rvm::kCodeShort, nullptr, 0, kAliases_last_syll_in_phr},
    {"phr_type_code", rvm::kCodeShort, nullptr, 0, kAliases_phr_type_code},
    {"F0_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F1_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F2_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F3_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F4_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F5_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B1_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B2_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B3_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B4_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B5_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"FNP_track", rvm::kCodeShort, nullptr, 0, kAliases_FNP_track},
    {"FNZ_track", rvm::kCodeShort, nullptr, 0, kAliases_FNZ_track},
    {"FTP_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"FTZ_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"FL_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AV_track", rvm::kCodeShort, nullptr, 0, kAliases_AV_track},
    {"AF_track", rvm::kCodeShort, nullptr, 0, kAliases_AF_track},
    {"A1F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A2F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A5F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AB_track", rvm::kCodeShort, nullptr, 0, nullptr},
    // speech-stage variables: the boolean and position constants, the
    // phrase types the tone rules compare with, the synthesis output mode
    // and the ordinary duration kind.
    {"yes", rvm::kCodeShort, nullptr, 0, nullptr},
    {"no", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_before", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_just_before", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_at", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_just_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"question_type", rvm::kCodeShort, nullptr, 0, kAliases_question_type},
    {"exclam_type", rvm::kCodeShort, nullptr, 0, kAliases_exclam_type},
    {"wh_question_type", rvm::kCodeShort, nullptr, 0, kAliases_wh_question_type},
    {"tone_none", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_H", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_L", rvm::kCodeShort, nullptr, 0, nullptr},
    {"speech_output_synth", rvm::kCodeShort, nullptr, 0, nullptr},
    {"kind_segment", rvm::kCodeShort, nullptr, 0, kAliases_kind_segment},
    // speech-stage variables: the word in hand, its syllables and voices.
    {"speech_word_syll_start", rvm::kCodePointer, nullptr, 0, kAliases_speech_word_syll_start},
    {"speech_word_syll_end", rvm::kCodePointer, nullptr, 0, kAliases_speech_word_syll_end},
    {"stressed_syll_ptr", rvm::kCodePointer, nullptr, 0, kAliases_stressed_syll_ptr},
    {"phrase_initial_word", rvm::kCodeShort, nullptr, 0, kAliases_phrase_initial_word},
    {"phrase_final_word", rvm::kCodeShort, nullptr, 0, kAliases_phrase_final_word},
    {"sent_initial_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_end_match", rvm::kCodeShort, nullptr, 0, kAliases_word_end_match},
    {"word_stress", rvm::kCodeShort, nullptr, 0, kAliases_word_stress},
    {"word_stress_copy", rvm::kCodeShort, nullptr, 0, nullptr},
    {"klatt_lookup_done", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prev_voice", rvm::kCodeCompound, "klatt", 0, kAliases_prev_voice},
    {"next_voice", rvm::kCodeCompound, "klatt", 0, kAliases_next_voice},
    {"stretch_at_start", rvm::kCodeReal, nullptr, 0, kAliases_stretch_at_start},
    {"stretch_at_end", rvm::kCodeReal, nullptr, 0, kAliases_stretch_at_end},
    // speech-stage variables: the syllable in hand, its place in its word
    // and phrase, and the two marks the Castilian dialect keeps from a
    // word's first syllable.
    {"syll_start", rvm::kCodePointer, nullptr, 0, kAliases_syll_start},
    {"syll_end", rvm::kCodePointer, nullptr, 0, kAliases_syll_end},
    {"prev_syll_mark_a", rvm::kCodePointer, nullptr, 0, nullptr},
    {"prev_syll_mark_b", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_syll_count", rvm::kCodeShort, nullptr, 0, kAliases_phrase_syll_count},
    {"word_final_syll", rvm::kCodeShort, nullptr, 0, kAliases_word_final_syll},
    {"word_end_match_syll", rvm::kCodeShort, nullptr, 0, kAliases_word_end_match_syll},
    {"syll_word_pos", rvm::kCodeShort, nullptr, 0, kAliases_syll_word_pos},
    {"acoustic_nuc_start_mark", rvm::kCodePointer, nullptr, 0, kAliases_acoustic_nuc_start_mark},
    {"acoustic_nuc_end_mark", rvm::kCodePointer, nullptr, 0, kAliases_acoustic_nuc_end_mark},
    {"prev_acoustic_nuc_start", rvm::kCodePointer, nullptr, 0, kAliases_prev_acoustic_nuc_start},
    {"prev_acoustic_nuc_end", rvm::kCodePointer, nullptr, 0, kAliases_prev_acoustic_nuc_end},
    {"prev_nuc_end", rvm::kCodePointer, nullptr, 0, kAliases_prev_nuc_end},
    {"speed_anno_applied", rvm::kCodeShort, nullptr, 0, kAliases_speed_anno_applied},
    // speech-stage variables: the phrase in hand, its codes and the word
    // and position of its nuclear accent.
    {"phr_start_mark", rvm::kCodePointer, nullptr, 0, kAliases_phr_start_mark},
    {"phr_end_mark", rvm::kCodePointer, nullptr, 0, kAliases_phr_end_mark},
    {"t3_mark", rvm::kCodePointer, nullptr, 0, kAliases_t3_mark},
    {"nucl_word_mark", rvm::kCodePointer, nullptr, 0, kAliases_nucl_word_mark},
    {"phr_nwords", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_tone_code", rvm::kCodeShort, nullptr, 0, kAliases_phr_tone_code},
    {"bound_tone_code", rvm::kCodeShort, nullptr, 0, kAliases_bound_tone_code},
    {"phr_bk_index", rvm::kCodeShort, nullptr, 0, kAliases_phr_bk_index},
    {"phr_token", rvm::kCodeCompound, "inton_phr", 0, nullptr},
    {"word_inton_pos", rvm::kCodeShort, nullptr, 0, kAliases_word_inton_pos},
    {"syll_son_amp_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"burst_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"burst_dur", rvm::kCodeShort, nullptr, 0, nullptr},
    {"final_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vc_pause_dur", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vc_min_pause", rvm::kCodeShort, nullptr, 0, kAliases_vc_min_pause},
    {"seg_min_dur", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_min_dur", rvm::kCodeShort, nullptr, 0, nullptr},
    {"kind_burst", rvm::kCodeShort, nullptr, 0, kAliases_kind_burst},
    {"kind_transition", rvm::kCodeShort, nullptr, 0, kAliases_kind_transition},
    // intonation-stage variables: the tone's three anchors and the target
    // left for the third, the word, syllable and nucleus in hand, the
    // phrase in hand with its codes and its nuclear word, where the word and
    // the syllable stand towards the nucleus, the phrase's post-nuclear
    // level and scale, its first high tone and raised peak, and the
    // sentence's edges a phrase's start compares with.
    {"tone_t1", rvm::kCodePointer, nullptr, 0, kAliases_tone_t1},
    {"tone_t2", rvm::kCodePointer, nullptr, 0, kAliases_tone_t2},
    {"t3_time", rvm::kCodeShort, nullptr, 0, kAliases_t3_time},
    {"t3_value", rvm::kCodeShort, nullptr, 0, kAliases_t3_value},
    {"t3_done", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sent_end_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nucl_acc_code", rvm::kCodeShort, nullptr, 0, kAliases_nucl_acc_code},
    {"syll_inton_pos", rvm::kCodeShort, nullptr, 0, kAliases_syll_inton_pos},
    {"postnuc_base", rvm::kCodeShort, nullptr, 0, kAliases_postnuc_base},
    {"postnuc_range", rvm::kCodeShort, nullptr, 0, kAliases_postnuc_range},
    {"first_high_tone", rvm::kCodeShort, nullptr, 0, kAliases_first_high_tone},
    {"peak_boosted", rvm::kCodeShort, nullptr, 0, kAliases_peak_boosted},
    {"tone_LSH", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_LHS", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_HSL", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_HLS", rvm::kCodeShort, nullptr, 0, nullptr},
    {"accent_stress_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"parm_f0", rvm::kCodeShort, nullptr, 0, nullptr},
    // The pitch window: its base and size, their declination over the
    // phrase's estimated syllables, its floor, and the last target's level
    // and time.
    {"f0_base", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_wind", rvm::kCodeReal, nullptr, 0, nullptr},
    {"base_decl_rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"wind_decl_rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_floor", rvm::kCodeShort, nullptr, 0, nullptr},
    {"est_nsylls", rvm::kCodeShort, nullptr, 0, nullptr},
    {"base_decl_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"base_decl_scale", rvm::kCodeShort, nullptr, 0, nullptr},
    {"wind_decl_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"wind_decl_scale", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_f0_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"default_b4", rvm::kCodeShort, nullptr, 0, kAliases_default_b4},
    {"default_b5", rvm::kCodeShort, nullptr, 0, kAliases_default_b5},
    {"default_f4", rvm::kCodeShort, nullptr, 0, kAliases_default_f4},
    {"default_f5", rvm::kCodeShort, nullptr, 0, kAliases_default_f5},
    // The segment before the one in hand and the nucleus of the syllable;
    // where a phone lies against the nucleus, and the three places.
    {"syll_position", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pre_nucleus", rvm::kCodeShort, nullptr, 0, nullptr},
    {"in_nucleus", rvm::kCodeShort, nullptr, 0, nullptr},
    {"post_nucleus", rvm::kCodeShort, nullptr, 0, nullptr},
    // The hand-off of a range to the synthesizer: the switches that keep
    // it silent, the mode and time limit, and the voice's synthesizer
    // settings (rate, formant count, gains, source levels, diplophonia and
    // the constant parameters it overrides).
    {"synthesis_off_a", rvm::kCodeShort, nullptr, 0, nullptr},
    {"synthesis_off_b", rvm::kCodeShort, nullptr, 0, nullptr},
    {"synth_mode", rvm::kCodeShort, nullptr, 0, kAliases_synth_mode},
    {"synthesis_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sample_rate", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gain_factor", rvm::kCodeShort, nullptr, 0, nullptr},
    {"female_voice", rvm::kCodeShort, nullptr, 0, nullptr},
    {"small_female_head", rvm::kCodeShort, nullptr, 0, nullptr},
    {"diplo_setting", rvm::kCodeShort, nullptr, 0, nullptr},
    {"overall_gain", rvm::kCodeReal, nullptr, 0, nullptr},
    {"source_level_a", rvm::kCodeReal, nullptr, 0, nullptr},
    {"source_level_b", rvm::kCodeReal, nullptr, 0, nullptr},
    {"source_level_c", rvm::kCodeReal, nullptr, 0, nullptr},
    {"df1_setting", rvm::kCodeReal, nullptr, 0, nullptr},
    {"btz_setting", rvm::kCodeReal, nullptr, 0, nullptr},
    {"b3f_setting", rvm::kCodeReal, nullptr, 0, nullptr},
    {"b4f_setting", rvm::kCodeReal, nullptr, 0, nullptr},
    {"b5f_setting", rvm::kCodeReal, nullptr, 0, nullptr},
    // The voices: the voice table the presets are read from (ten rows of
    // eight, in order: the preset lookup finds a cell by its place), the
    // dials' mapping, the gain and midline they set, and the digit and
    // number of a voice annotation.
    {"voice_1_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_1_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_2_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_3_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_4_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_5_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_6_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_7_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_8_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_9_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"voice_10_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pitch_midline", rvm::kCodeReal, nullptr, 0, nullptr},
    {"pitch_floor", rvm::kCodeReal, nullptr, 0, nullptr},
    {"pitch_slope", rvm::kCodeReal, nullptr, 0, nullptr},
    {"pitch_scale", rvm::kCodeReal, nullptr, 0, nullptr},
    {"loudness_ceiling", rvm::kCodeReal, nullptr, 0, nullptr},
    {"voice_gain", rvm::kCodeShort, nullptr, 0, nullptr},
    {"normal_rate", rvm::kCodeShort, nullptr, 0, nullptr},
    {"anno_digit", rvm::kCodeShort, nullptr, 0, nullptr},
    {"preset_digit", rvm::kCodeCompound, "inp", 0, nullptr},
    // The phrasing: the pending break's other kinds (a question or an
    // exclamation the sentence goes on after, then those that end it, one
    // and several marks), the kinds of special phrase (a reporting clause,
    // a tag, a vocative, a reporting clause after a question) and of
    // question, the pauses after a phrase (ms), the phrase being built and
    // the one before it, and the trace's level.
    {"pe_inner_question", rvm::kCodeShort, nullptr, 0, kAliases_pe_inner_question},
    {"pe_inner_exclamation", rvm::kCodeShort, nullptr, 0, kAliases_pe_inner_exclamation},
    {"pe_semicolon", rvm::kCodeShort, nullptr, 0, kAliases_pe_semicolon},
    {"pe_question", rvm::kCodeShort, nullptr, 0, kAliases_pe_question},
    {"pe_multi_question", rvm::kCodeShort, nullptr, 0, kAliases_pe_multi_question},
    {"pe_multi_exclamation", rvm::kCodeShort, nullptr, 0, kAliases_pe_multi_exclamation},
    {"said_phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_said_phr_kind},
    {"tag_phr_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vocative_phr_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"said_quest_phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_said_quest_phr_kind},
    {"quest_wh", rvm::kCodeShort, nullptr, 0, kAliases_quest_wh},
    {"quest_alt", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_150", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_250", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_400", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_750", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_phr_kind},
    {"next_phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_next_phr_kind},
    {"prev_phr_name", rvm::kCodeShort, nullptr, 0, kAliases_prev_phr_name},
    {"phr_pause_dur", rvm::kCodeShort, nullptr, 0, kAliases_phr_pause_dur},
    {"phr_final_anno_code", rvm::kCodeShort, nullptr, 0, kAliases_phr_final_anno_code},
    {"trace_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_defaults", rvm::kCodeCompound, "inton_phr", 0, nullptr},
};

}  // namespace

const rvm::GlobalDecl* globals() { return kGlobals; }
int global_count() { return static_cast<int>(sizeof kGlobals / sizeof kGlobals[0]); }

}  // namespace eses61
