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
const char* const kAliases_span_lang[] = {"spanish", "lang_spanish", nullptr};
const char* const kAliases_castilian_dialect[] = {"cast_dialect_val", nullptr};
const char* const kAliases_mexican_dialect[] = {"mex_dialect_val", nullptr};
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
const char* const kAliases_empty_mark[] = {"null_mark", "null_ptr", nullptr};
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
const char* const kAliases_word_syll_count[] = {"num_sylls", nullptr};
const char* const kAliases_dict_word_found[] = {"dict_word_flag", nullptr};
const char* const kAliases_dict_stress_found[] = {"dict_stress_flag", nullptr};
const char* const kAliases_root_start[] = {"sym_word_start", nullptr};
const char* const kAliases_root_end[] = {"sym_word_end", nullptr};
const char* const kAliases_cur_word_start[] = {"curr_word_start", nullptr};
const char* const kAliases_cur_word_end[] = {"curr_word_end", nullptr};
const char* const kAliases_phr_vals[] = {"phr_var", "currPhr", nullptr};
const char* const kAliases_pending_phrase_break[] = {"phrase_end_class", "punct_type", "pending_phr_type", nullptr};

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
const char* const kAliases_sent_text_start[] = {"sentence_origin", "sent_start_mark", nullptr};
const char* const kAliases_major_phrase_start[] = {"sentence_end", nullptr};
const char* const kAliases_token_end[] = {"sentence_limit", "block_end_ptr", nullptr};
const char* const kAliases_cur_word[] = {"word_var", "word_template", nullptr};
const char* const kAliases_default_word[] = {"word_var_2", "word_start_template", nullptr};
const char* const kAliases_cur_voice[] = {"klatt_var", "klatt_template", nullptr};
const char* const kAliases_spr_word_pending[] = {"spr_pending", nullptr};
const char* const kAliases_user_dict_bad[] = {"user_dict_error_seen", nullptr};
// The token reset clears it under the shared name of the abbreviation's
// kind, so that a title's flag does not outlive its token.
const char* const kAliases_abbr_no_sentence_end[] = {"abbr_mode", nullptr};
const char* const kAliases_letter_seq_reading[] = {"letters_done", "letter_reading", nullptr};
const char* const kAliases_slash_before_measure[] = {"slash_before_measure_seen", nullptr};
const char* const kAliases_output_mode[] = {"environment_mode", nullptr};
const char* const kAliases_input_char_count[] = {"chars_read", nullptr};
const char* const kAliases_pe_sentence_min[] = {"sent_punct_min", nullptr};
const char* const kAliases_pe_comma[] = {"comma_punct", nullptr};
const char* const kAliases_pe_period[] = {"period_punct", nullptr};
const char* const kAliases_phr_prediction[] = {"phrase_prediction", nullptr};
const char* const kAliases_sent_left_word[] = {"phrase_start", "span_mark", nullptr};
const char* const kAliases_sent_last_word[] = {"phrase_end", nullptr};
const char* const kAliases_abbr_expand_on[] = {"abbr_dict_switch", nullptr};
const char* const kAliases_sentence_complete[] = {"sent_delimited", nullptr};
const char* const kAliases_letters_kind[] = {"tk_letters", nullptr};
const char* const kAliases_tt_number[] = {"tk_number", nullptr};
const char* const kAliases_single_char_kind[] = {"tk_single_char", "spelled_kind", nullptr};
// The phrasing: the kinds of the pending break by their shared names, the
// special phrases, the pauses after a phrase and the phrase being built.
const char* const kAliases_pe_question[] = {"quest_punct", nullptr};
const char* const kAliases_pe_inner_question[] = {"inner_quest_punct", nullptr};
const char* const kAliases_pe_multi_question[] = {"quest2_punct", nullptr};
const char* const kAliases_pe_exclamation[] = {"exclam_punct", nullptr};
const char* const kAliases_pe_inner_exclamation[] = {"inner_exclam_punct", nullptr};
const char* const kAliases_pe_multi_exclamation[] = {"exclam2_punct", nullptr};
const char* const kAliases_pe_semicolon[] = {"semicolon_punct", nullptr};
const char* const kAliases_phr_kind[] = {"curr_phr_kind", nullptr};
const char* const kAliases_prev_phr_name[] = {"last_phr_num", nullptr};
const char* const kAliases_phr_pause_dur[] = {"phr_pause", "phrase_pause", nullptr};
const char* const kAliases_said_phr_kind[] = {"eq_plain", nullptr};
const char* const kAliases_said_quest_phr_kind[] = {"eq_yes_no", nullptr};
const char* const kAliases_quest_wh[] = {"wh_quest_code", nullptr};
const char* const kAliases_next_phr_kind[] = {"end_quote_class", nullptr};
const char* const kAliases_phr_final_anno_code[] = {"phr_final_value", nullptr};
const char* const kAliases_pause_dur_50[] = {"pause_50", nullptr};
const char* const kAliases_phrase_break_min_words[] = {"min_words_for_brks", nullptr};
const char* const kAliases_phrase_break_min_after[] = {"min_words_from_brk", nullptr};
const char* const kAliases_max_brk_priority[] = {"max_brk_level", nullptr};
const char* const kAliases_phr_var_2[] = {"comma_phr_defaults", nullptr};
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
    {"tt_slash", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"num_range_hyphen", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"currency_pound", rvm::kCodeShort, nullptr, 0, nullptr},
    {"currency_peseta", rvm::kCodeShort, nullptr, 0, nullptr},
    {"currency_euro", rvm::kCodeShort, nullptr, 0, nullptr},
    {"currency_peso", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"anno_number", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"spell_mode_off", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spell_mode_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"read_as_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"env_no_speech", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_output_on", rvm::kCodeShort, nullptr, 0, nullptr},
    {"comma_hold", rvm::kCodeShort, nullptr, 0, nullptr},
    {"forced_syn_request", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sentence_char_total", rvm::kCodeShort, nullptr, 0, nullptr},
    {"counted_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_only", rvm::kCodeShort, nullptr, 0, nullptr},
    {"output_file_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vowel_hiatus_carry", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_active", rvm::kCodeShort, nullptr, 0, nullptr},
    {"abbr_entry_rejected", rvm::kCodeShort, nullptr, 0, nullptr},
    {"hyphen_reading", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lone_digit_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lone_digit_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"number_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"singular_amount", rvm::kCodeShort, nullptr, 0, nullptr},
    // The times of the sentence's speech, which the sentence reset clears.
    {"prev_time_ref", rvm::kCodeReal, nullptr, 0, nullptr},
    {"seg_start_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"time_ref", rvm::kCodeReal, nullptr, 0, nullptr},
    {"seg_trans_end_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"syll_start_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"syll_end_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"last_f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"range_tail", rvm::kCodeReal, nullptr, 0, nullptr},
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
    {"user_dict_switch", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"tm_word", rvm::kCodePointer, nullptr, 0, nullptr},
    {"tm_word_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chunk_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_rules_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_rules_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_rules_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_rules_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_syll_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"time_ref_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sentence_final_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    // The word in hand, its stress domain, scratch marks and the phonetic printout.
    {"cur_word_start", rvm::kCodePointer, nullptr, 0, kAliases_cur_word_start},
    {"cur_word_end", rvm::kCodePointer, nullptr, 0, kAliases_cur_word_end},
    // The word's stress domain: its start moves to the start of the root
    // being syllabified, its end to the start of an adverb ending.
    {"root_start", rvm::kCodePointer, nullptr, 0, kAliases_root_start},
    {"root_end", rvm::kCodePointer, nullptr, 0, kAliases_root_end},
    // The phone in hand of the Castilian phone conversion.
    {"curr_phone_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"curr_phone_end", rvm::kCodePointer, nullptr, 0, nullptr},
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
    {"pe_exclamation", rvm::kCodeShort, nullptr, 0, kAliases_pe_exclamation},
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
    {"char_count_var", rvm::kCodeCompound, "char_count", 0, nullptr},
    {"token_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"output_mode", rvm::kCodeShort, nullptr, 0, kAliases_output_mode},
    {"user_dict_main", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_root", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_abbr", rvm::kCodeShort, nullptr, 0, nullptr},
    // The length of a pause annotation's piece.
    {"ms_var", rvm::kCodeCompound, "Ms", 0, nullptr},
};

}  // namespace

const rvm::GlobalDecl* globals() { return kGlobals; }
int global_count() { return static_cast<int>(sizeof kGlobals / sizeof kGlobals[0]); }

}  // namespace eses61
