// The UK English program's module globals, in the order the instance lays
// them out: its 16-bit integers first, then its reals, pointers and token
// variables. They lie elsewhere than US English's, and the bodies the
// program binds find them by name.
//
// The list holds one canonical name per role, with the other names the
// program's rules give the same role as its aliases: first the globals of
// the intonation and the chart's anchors, then every role of the stages
// the program shares with US English. Where a UK name is US English's name
// of another role it stays US English's, and a UK body names the role by
// US English's name:
//   the UK name          is held by          which is under the UK name
//   max_sentence_chars   forced_sentence_chars  max_read_chars (500)
//   sentence_start       sentence_origin        normalized_end, normalized_to
//   token_start          span_mark              token_begin
#include "Engine/Languages/engb61/engb61_program.h"

namespace engb61 {
namespace {

// Each of these arrays lists the further names under which one global of kGlobals can be found. It
// ends with nullptr because the table row passes a bare pointer and no length; without it a reader
// would run past the end. All the names of a list stand for one cell: init_eng_vars writes the
// value as current_language, and a body that asks for mode, language or cur_language reads that
// same value.
const char* const kAliases_current_language[] = {"mode", "language", "cur_language", nullptr};
// init_eng_vars copies this global's value into current_language, so a test of mode against mode_1
// right after it holds. The copy takes the value as it stands at that moment: lang_english must
// have its code before init_eng_vars runs, and a later change to it would not reach
// current_language until the next pass starts.
const char* const kAliases_lang_english[] = {"mode_1", "english", "lang_eng", nullptr};
const char* const kAliases_lang_german[] = {"german", nullptr};
// The number in lang_code_3, like the one in lang_code_6 below, is part of the name and sets no
// value. For Spanish the roles are turned round: there lang_code_2 is the canonical name and
// spanish the alias. A lookup may use either, so what counts is that the name sits in the right
// row.
const char* const kAliases_lang_french[] = {"lang_code_3", "french", nullptr};
const char* const kAliases_lang_chinese[] = {"lang_code_6", "chinese", nullptr};
// A body that asks for lengthen_gate_equal_1 gets the pos_at cell, and one that asks for
// lengthen_gate_equal_2 gets accent_syll_pos. Weighing the two against each other therefore asks
// whether accent_syll_pos equals pos_at. lengthen_gate_upper leads to word_stress_level, while
// lengthen_gate_lower is a canonical name with no alias. Moving one of these names to another list
// changes what the gate compares.
const char* const kAliases_pos_at[] = {"lengthen_gate_equal_1", nullptr};
// One cell serves two families of names, so a body that works with comma_punct and one that works
// with phr_class_comma agree on the number without converting it, and the two families cannot be
// numbered apart. The question, exclamation and period codes follow the same pattern;
// phr_class_cont_rise has a row of its own.
const char* const kAliases_pe_comma[] = {"comma_punct", "phr_class_comma", nullptr};
// Three punctuation names for a question lead to three cells: quest_punct here, inner_quest_punct
// to pe_question_phrase and quest2_punct to pe_multi_question. The exclamation names divide the
// same way, with inner_exclam_punct under pe_other_phrase. They are all shorts, so a mix-up still
// fits by type and shows up as a comparison with the wrong code.
const char* const kAliases_pe_question[] = {"quest_punct", "phr_class_question", nullptr};
const char* const kAliases_pe_exclamation[] = {"exclam_punct", "phr_class_exclam", nullptr};
// Whatever sets or clears lengthen_flag sets or clears phr_final_word as well. A rule that uses
// the flag must not run between a write of phr_final_word and its reader unless both mean the same
// value. phr_final_syll, phr_final_value and phrase_final_mark are separate cells and do not
// follow.
const char* const kAliases_phr_final_word[] = {"lengthen_flag", nullptr};
// word_stress_level is not word_stress, which has its own row without aliases. Code that fills
// word_stress leaves lengthen_gate_upper as it was.
const char* const kAliases_word_stress_level[] = {"lengthen_gate_upper", nullptr};
const char* const kAliases_syll_num_in_word[] = {"syll_in_word", nullptr};
const char* const kAliases_accent_syll_pos[] = {"lengthen_gate_equal_2", nullptr};
// An assignment to reset_mark moves chart_end itself, for every body that reads either name.
// chart_start has no alias, so the two ends of the chart are not reached by a matching pair of
// second names.
const char* const kAliases_chart_end[] = {"reset_mark", nullptr};
// Four more names share the empty position. A write through one of them, sentence_anchor for
// instance, would change what null_ptr, nil_ptr, null_pointer and no_position are compared with,
// so the cell has to be treated as a constant. word_final_flap does not go through it: it tests a
// position for absence against a literal 0.
const char* const kAliases_null_ptr[] = {"nil_ptr", "sentence_anchor", "null_pointer", "no_position", nullptr};
// A UK body that means its own start of the sentence asks for sentence_origin or
// sentence_origin_ptr and arrives here. If it asked for sentence_start it would get another
// pointer, the one listed below with normalized_to and normalized_end, and would work from the
// wrong position without any mismatch of type.
const char* const kAliases_sent_start_ptr[] = {"sentence_origin", "sentence_origin_ptr", nullptr};
// word_start_ptr and word_start are two pointers in two rows. tm_word and word_scan_ptr lead to
// the first, cur_word_start and current_word to the second, and text_word_start_ptr and
// ctx_word_start are further cells with no alias. A loop that steps one of them leaves the others
// standing on their old word.
const char* const kAliases_word_start_ptr[] = {"tm_word", "word_scan_ptr", nullptr};
// This is the right edge that goes with tm_word. The two names must stay on the same pair: with
// tm_word_end moved to word_end, a rule would take its left edge from word_start_ptr and its right
// edge from a pointer that moves on its own, and could span several words or none.
const char* const kAliases_word_end_ptr[] = {"tm_word_end", nullptr};
// The left and right names of a syllable lead to two separate cells, so going on to another
// syllable takes two writes. Between them the pair spans from one syllable's edge to another's,
// and a rule called at that moment would see that mixed stretch.
const char* const kAliases_syll_start_ptr[] = {"syll_left_ptr", nullptr};
const char* const kAliases_syll_end_ptr[] = {"syll_right_ptr", nullptr};
// nucleus_start_ptr and nucleus_end_ptr reach this pair alone. The ac_nuc_ and prev_ac_nuc_
// pointers have rows of their own without aliases, so moving the nucleus in hand does not carry
// the accented one or the one before it along.
const char* const kAliases_nuc_start_ptr[] = {"nucleus_start_ptr", nullptr};
const char* const kAliases_nuc_end_ptr[] = {"nucleus_end_ptr", nullptr};
// The three aliases that begin with accent_ lead to three different pointers: accent_result to
// this one, accent_fallback to syll_word_start_ptr and accent_start to syll_word_end_ptr. They are
// not parts of one group, and writing one leaves the other two alone.
const char* const kAliases_last_accent_ptr[] = {"accent_result", nullptr};
// size_filter asks for cur_klatt and reads hed_size and vocal_tract from this token variable, so
// values stored under klatt_settings or current_voice steer it. With hed_size 40 and a vocal_tract
// other than 0, selector 9 turns 1000 into 1600, and 2000 into 3200, which the cap brings down to
// 3000. With hed_size 39 the 2000 stays as it is.
const char* const kAliases_cur_voice[] = {"cur_klatt", "klatt_var", "klatt_template", "klatt_settings", "current_voice", nullptr};
// The klatt_var numbers run over four rows: klatt_var is cur_voice, klatt_var_2 this one,
// klatt_var_3 next_voice, and klatt_var_4 is itself a canonical name. All four are token variables
// of the klatt stream, so the kind of the row does not catch a wrong number.
const char* const kAliases_prev_voice[] = {"klatt_var_2", nullptr};
const char* const kAliases_next_voice[] = {"klatt_var_3", nullptr};
// block_start_ptr and block_end_ptr look like the two edges of one thing but lead to rvm_start and
// token_end. Moving token_end therefore moves the end of the block while its start stays put. The
// pointer that pairs with input_start is input_end.
const char* const kAliases_rvm_start[] = {"rvm_begin", "block_start_ptr", "input_start", nullptr};
// inp_end is a pointer, while the names close to it are shorts: input_ended is pause_only,
// input_done is input_exhausted, at_input_end is reached_input_end and end_count is
// input_end_hits. Each keeps its own state, so setting one does not tell the readers of another
// that the input is over.
const char* const kAliases_input_end[] = {"inp_end", nullptr};
// A start and an end share this cell. What a body stores as counted_end is what the next read of
// count_from returns, so one counted stretch can begin where the last one stopped. Giving the two
// names separate rows would break that link, and characters could be counted twice or left out.
const char* const kAliases_count_mark[] = {"count_from", "counted_end", nullptr};
// None of the three aliases speaks of a token, yet a write to sentence_limit, block_end_ptr or
// end_report_pos moves token_end. A body that needs the old position after such a write has to
// copy it to a local pointer first.
const char* const kAliases_token_end[] = {"sentence_limit", "block_end_ptr", "end_report_pos", nullptr};
// sent_end_ptr leads here and not to sentence_end, in spite of the closer name. sentence_end
// answers to break_pos and sentence_cut to read_end, so there are three pointers for the ways a
// sentence ends, and each alias picks exactly one of them.
const char* const kAliases_sentence_stop[] = {"sent_end_ptr", nullptr};
// The UK rules' own token_start lives in this cell, under span_mark. A UK body that writes
// token_start instead moves the pointer that the UK rules call token_begin, and phrase_start keeps
// its old position. phrase_start_ptr is yet another cell, from the intonation group.
const char* const kAliases_phrase_start[] = {"span_mark", nullptr};
// The capital letter in End_reproc_string is the spelling the rules use, so it has to stay as
// written. The short name reproc_end has a row of its own and is a different pointer.
const char* const kAliases_reproc_string_end[] = {"End_reproc_string", nullptr};
const char* const kAliases_letter_start[] = {"curr_letter", nullptr};
// The end of one letter is the position where the next begins, which is why letter_end also
// answers to next_letter. Stepping on by copying next_letter into curr_letter copies letter_end
// into letter_start; the two are then equal, and letter_end must be found anew before the pair
// spans a letter again.
const char* const kAliases_letter_end[] = {"next_letter", nullptr};
// A morph and the root share this pair. While a body walks over the morphs with curr_morph and
// morph_end, root_start and root_end move with it, so the root's own edges have to be saved
// elsewhere if they are needed after the walk.
const char* const kAliases_root_start[] = {"curr_morph", nullptr};
const char* const kAliases_root_end[] = {"morph_end", nullptr};
// cur_word_end and current_word_end close the word that cur_word_start opens. In the table this
// row stands in the earlier block of pointers, far from word_start, but position in the table does
// not pair globals; the bodies do so by name.
const char* const kAliases_word_end[] = {"cur_word_end", "current_word_end", nullptr};
const char* const kAliases_inp_var[] = {"input_char", nullptr};
// char_count_tok is a token variable of the char_count stream, not a number. The numeric counts
// are shorts in other rows: chars_read and tokenizer_char_count lead to input_char_count,
// input_count to reported_char_count and normalized_count to counted_chars.
const char* const kAliases_char_count_var[] = {"char_count_tok", nullptr};
// inp_var_2, inp_var_3 and inp_var_5 are canonical names, and the missing number is found here as
// an alias. A new variable of the inp stream must therefore not be called inp_var_4, or the name
// would stand for two cells.
const char* const kAliases_preset_digit[] = {"inp_var_4", nullptr};
// phr_defaults, comma_phr_defaults and currPhr are three variables of the same stream, inton_phr,
// so an exchange between them passes as far as the kind goes. A phrase's own values written to
// phr_defaults instead of currPhr would stay in the cell that other bodies read as the defaults.
const char* const kAliases_phr_var[] = {"phr_defaults", nullptr};
const char* const kAliases_phr_var_2[] = {"comma_phr_defaults", nullptr};
const char* const kAliases_phr_var_3[] = {"currPhr", "cur_phrase", nullptr};
// word_template and currWord are one token variable: fields written for the current word are what
// a later reader of the template finds. word_start_template is the separate variable word_var_2
// and is not touched by such a write.
const char* const kAliases_word_var[] = {"word_template", "currWord", nullptr};
const char* const kAliases_word_var_2[] = {"word_start_template", nullptr};
// Values stored in input_voice have no effect on size_filter while they are here, because that
// rule reads cur_klatt. They count once they have been brought over to cur_voice.
const char* const kAliases_klatt_var_4[] = {"input_voice", nullptr};
// cur_dur is a real, as are phone_dur and cons_dur, which lead to seg_duration. The other names in
// dur, seg_min_dur, trans_min_dur and burst_dur, are shorts. A body has to ask for each with the
// kind its row declares, and a comparison between the two sorts mixes a real with an integer.
const char* const kAliases_current_duration[] = {"cur_dur", nullptr};
// speed_factor_1 belongs to the current stretch and speed_factor_2 to the next one, both reals.
// speed_flag is not a third factor: it is the short rescale_final_trans. duration_stretch has its
// own row and does not change with either factor.
const char* const kAliases_cur_stretch_fac[] = {"speed_factor_1", nullptr};
const char* const kAliases_next_stretch_fac[] = {"speed_factor_2", nullptr};
const char* const kAliases_lang_code_2[] = {"spanish", "lang_spanish", nullptr};
// set_eng_global_constants stores 0 here under the canonical name, so dialect_us and
// dialect_default read 0 as well. In this program dialect_default thus names the US value and not
// the variety a pass starts with, which is the British one.
const char* const kAliases_variety_us[] = {"dialect_us", "dialect_default", nullptr};
// set_eng_global_constants stores 1 here, and the four aliases read that 1. init_eng_vars then
// copies it into english_variety, so the constants have to be set first. If the cell still held 0
// at that time, the copied variety would equal variety_us and the shared rules would take their US
// branches.
const char* const kAliases_variety_uk[] = {"dialect_uk", "dialect_other", "own_variety", "dialect_british", nullptr};
// dialect and eng_dialect are the variable, while dialect_us, dialect_default, dialect_uk,
// dialect_other and dialect_british are values to compare it with. After init_eng_vars it holds 1:
// a test against own_variety succeeds and one against dialect_us, which is 0, fails. Writing to
// one of the constants by mistake would turn such tests round for later rules.
const char* const kAliases_english_variety[] = {"eng_dialect", "dialect", nullptr};
// set_eng_global_constants reaches this cell through the alias dict_src_internal and stores 1; a
// body that compares with root_hit or root_code_1 gets that 1. Dropping the alias would cut the
// writer off from the readers.
const char* const kAliases_root_code_1[] = {"dict_src_internal", "root_hit", nullptr};
// The partner value, 2, arrives through dict_src_words and is read as word_hit or root_code_2. It
// has to differ from root_code_1, since a result equal to both could no longer say which of the
// two sources gave the hit.
const char* const kAliases_root_code_2[] = {"dict_src_words", "word_hit", nullptr};
const char* const kAliases_syll_word_start_ptr[] = {"accent_fallback", nullptr};
// Here an end pointer is also read as a start: accent_start is the position where the syllable's
// word ends. speed_ref_position is the same place. fric_ref_position, for all its likeness, is
// seg_right_ptr.
const char* const kAliases_syll_word_end_ptr[] = {"speed_ref_position", "accent_start", nullptr};
const char* const kAliases_rescale_final_trans[] = {"speed_flag", nullptr};
// spell_mode is the setting itself. The names spell_off, spell_alnum, spell_tokens and
// spell_mode_three belong to the four constants below, so the setting is compared with them and
// they are not to be written when the mode changes.
const char* const kAliases_spellout_mode[] = {"spell_mode", nullptr};
const char* const kAliases_phr_prediction[] = {"phrase_prediction", nullptr};
// One switch stands for the user dictionaries together with their root and abbreviation parts, so
// turning user_root_dict_on off turns the other two off as well. abbr_dict_switch has its own row
// and is not affected.
const char* const kAliases_user_dict_switch[] = {"user_dicts_on", "user_root_dict_on", "user_abbr_dict_on", nullptr};
// speech_output holds the mode. speech_output_synth and env_no_speech are separate rows without
// aliases, so assigning to one of those leaves environment_mode unchanged. spr_output_on, next,
// leads to yet another cell.
const char* const kAliases_output_mode[] = {"environment_mode", "speech_output", nullptr};
const char* const kAliases_spr_output[] = {"spr_output_on", nullptr};
const char* const kAliases_spell_mode_off[] = {"spell_off", nullptr};
const char* const kAliases_spell_mode_1[] = {"spell_alnum", nullptr};
const char* const kAliases_spell_mode_2[] = {"spell_tokens", nullptr};
const char* const kAliases_spell_mode_3[] = {"spell_mode_three", nullptr};
const char* const kAliases_phr_final_value[] = {"phr_final_anno_code", nullptr};
// spr_input_flag leads to this cell, while spr_word, spr_pending and word_is_phonetic are rows of
// their own. Raising the flag for the input does not mark a single word, and marking a word does
// not raise it.
const char* const kAliases_phonetic_input[] = {"spr_input_flag", nullptr};
const char* const kAliases_input_char_count[] = {"tokenizer_char_count", "chars_read", nullptr};
// input_count leads to the reported count and not to input_char_count, which the rules reach as
// chars_read or tokenizer_char_count. Adding newly read characters to input_count would change
// what counts as already reported.
const char* const kAliases_reported_char_count[] = {"input_count", nullptr};
const char* const kAliases_counted_chars[] = {"normalized_count", nullptr};
const char* const kAliases_sentence_complete[] = {"sent_delimited", "sentence_delimited", nullptr};
// Two conditions share one flag, so a reader cannot tell from it whether a sentence had no words
// or the input had ended. A rule that needs the difference has to look at input_exhausted or
// reached_input_end too.
const char* const kAliases_pause_only[] = {"no_words", "input_ended", nullptr};
const char* const kAliases_forced_syn_request[] = {"forced_syn", "forced_synthesis", nullptr};
// The limit that the UK rules know as max_sentence_chars is held here, so a UK body asks for
// forced_sentence_chars or char_limit. max_token_chars is a separate cell and does not move when
// this limit is changed.
const char* const kAliases_forced_sentence_chars[] = {"char_limit", nullptr};
// last_token_type is the latest token's kind, not the kind of the one before it, which is
// previous_token_kind in the next list. When a new token arrives, token_kind has to be copied to
// prev_token_kind before it is overwritten; in the other order both cells would hold the new kind.
const char* const kAliases_token_kind[] = {"last_token_type", "token_class", nullptr};
const char* const kAliases_prev_token_kind[] = {"previous_token_kind", "prev_token_class", nullptr};
const char* const kAliases_tk_letters[] = {"letters_kind", nullptr};
const char* const kAliases_tk_single_char[] = {"spelled_kind", nullptr};
// The aliases that begin with token_kind_ reach over two canonical prefixes: number and
// number_hyphen lead to tk_ names, slash and dash to ptk_ names. ptk_punctuation and ptk_ellipsis
// have no alias. token_kind_dash is ptk_longdash, and dash_kind and dash_number are other cells.
const char* const kAliases_tk_number[] = {"token_kind_number", nullptr};
const char* const kAliases_ptk_slash[] = {"token_kind_slash", nullptr};
const char* const kAliases_tk_number_hyphen[] = {"token_kind_number_hyphen", nullptr};
const char* const kAliases_ptk_longdash[] = {"token_kind_dash", nullptr};
// punct_type and phrase_break_kind are the variable, and the pe_ rows with their _punct aliases
// are the codes it is weighed against. A write under either alias is seen by a body that reads
// phrase_end_class, so the class has a single current value for the text and phrase rules alike.
const char* const kAliases_phrase_end_class[] = {"punct_type", "phrase_break_kind", nullptr};
const char* const kAliases_pe_question_phrase[] = {"inner_quest_punct", nullptr};
const char* const kAliases_pe_other_phrase[] = {"inner_exclam_punct", nullptr};
// The two aliases share a number, so moving the boundary for a test that uses sent_punct_min moves
// it for one that uses phrase_break_limit. The codes compared with it are set elsewhere, one by
// one, and their order around this value has to be kept when one is renumbered.
const char* const kAliases_pe_sentence_min[] = {"sent_punct_min", "phrase_break_limit", nullptr};
const char* const kAliases_pe_semicolon[] = {"semicolon_punct", nullptr};
const char* const kAliases_pe_period[] = {"phr_class_period", "period_punct", nullptr};
const char* const kAliases_pe_multi_question[] = {"quest2_punct", nullptr};
const char* const kAliases_pe_multi_exclamation[] = {"exclam2_punct", nullptr};
// number_context is the variable, while number_context_date in the next list is one of the values
// it is compared with. date_kind is that same value and not a second variable, in spite of its
// likeness to digit_string_kind.
const char* const kAliases_number_kind[] = {"digit_string_kind", "number_context", nullptr};
const char* const kAliases_date_number[] = {"date_kind", "number_context_date", nullptr};
// phone_number_kind is about telephone numbers. In the other lists phone means a speech sound:
// phone_start_ptr and phone_end_ptr are the edges of a segment and phone_dur is its duration.
const char* const kAliases_telephone_number[] = {"phone_number_kind", nullptr};
const char* const kAliases_point_digits_number[] = {"point_digits_kind", nullptr};
const char* const kAliases_ssn_number[] = {"ssn_kind", nullptr};
// Three hyphen names stay apart: hyphen_between_numbers leads here, hyphen_use to hyphen_reading
// and token_kind_number_hyphen to tk_number_hyphen. The last is a kind of token, so it is weighed
// against token_kind and not against the other two.
const char* const kAliases_hyphen_range[] = {"hyphen_between_numbers", nullptr};
const char* const kAliases_phoneme_counter[] = {"phoneme_count", nullptr};
// The root and abbreviation volumes have a cell each, unlike their on and off names, which share
// user_dict_switch. user_dict_main has no alias. Exchanging two volumes cannot be undone by the
// switch, which treats the dictionaries as one.
const char* const kAliases_user_dict_root[] = {"user_root_volume", nullptr};
const char* const kAliases_user_dict_abbr[] = {"user_abbr_volume", nullptr};
// word_stress_default is not stress_default, which has its own row, and not stress_ref, which
// set_eng_global_constants sets to 0. Using one for another matters at the edge: a level of -1
// lies below the reference 0 and counts as weak, while 0 does not.
const char* const kAliases_start_stress_level[] = {"word_stress_default", nullptr};
const char* const kAliases_min_duration[] = {"seg_min_dur", nullptr};
const char* const kAliases_min_duration_special[] = {"trans_min_dur", nullptr};
// Kinds and durations go together by role: seg_kind_trans marks the segments for which
// trans_min_dur stands in place of seg_min_dur, and seg_kind_burst those that have burst_dur.
// seg_kind_plain has a row without aliases. Two kinds with the same value would give one sort of
// segment the other's duration.
const char* const kAliases_special_min_kind[] = {"seg_kind_trans", nullptr};
const char* const kAliases_recorded_kind[] = {"seg_kind_burst", nullptr};
const char* const kAliases_recorded_duration[] = {"burst_dur", nullptr};
const char* const kAliases_letters_done[] = {"letter_reading", nullptr};
// A body that notes a rejected abbreviation entry raises the flag that others read as an error in
// the user dictionaries. Once raised, it does not say which of the two was meant.
const char* const kAliases_user_dict_error_seen[] = {"abbr_entry_rejected", nullptr};
const char* const kAliases_abbr_mode[] = {"abbr_kind", nullptr};
const char* const kAliases_hyphen_reading[] = {"hyphen_use", nullptr};
const char* const kAliases_singular_amount[] = {"sg_number", nullptr};
// slash_use is the cell that changes while the text is read. slash_use_measure is a separate row
// without aliases, so the longer name does not reach this one and a write to it does not mark a
// slash as seen.
const char* const kAliases_slash_before_measure_seen[] = {"slash_use", nullptr};
const char* const kAliases_prenominal_amount[] = {"money_prenominal", nullptr};
// major_phrase_end is this pointer. phrase_end_ptr belongs to the intonation group,
// phrase_rules_end is another pointer, and phrase_end_class is a short that holds a code and no
// position.
const char* const kAliases_phrase_end[] = {"major_phrase_end", nullptr};
const char* const kAliases_word_start[] = {"cur_word_start", "current_word", nullptr};
// left1, left2 and left3 count words back from word_start, and right1 to right3 count forward.
// When the window is moved by copying, begin at the far left: prev2 to prev3, prev to prev2,
// current to prev. In the opposite order the current word would be copied into all three cells.
const char* const kAliases_prev_word_start[] = {"left1_word_start", "prev_word_beg", nullptr};
const char* const kAliases_prev_word_end[] = {"left1_word_end", nullptr};
// next_word_start and next_word_start_ptr are different pointers, and right1_word_start and
// next_word_beg lead to the one without _ptr. The start and the end of a neighbour must be moved
// together, or the pair would reach from one word into another.
const char* const kAliases_next_word_start[] = {"right1_word_start", "next_word_beg", nullptr};
const char* const kAliases_next_word_end[] = {"right1_word_end", nullptr};
const char* const kAliases_lang_portuguese[] = {"portuguese", nullptr};
const char* const kAliases_lang_finnish[] = {"finnish", nullptr};
const char* const kAliases_gcat_morph_mode[] = {"tagging_pass", nullptr};
const char* const kAliases_gcat_dict_flag[] = {"lookup_only", nullptr};
const char* const kAliases_stress_high[] = {"full_accent", nullptr};
// One level serves auxiliaries, other reduced words and destressed_level, so tuning it for one of
// them changes the rest. destressed_syll is another cell: set_eng_global_constants writes 0 there
// for the syllable of a destressed word and does not touch this one.
const char* const kAliases_stress_low[] = {"destressed_level", "reduced_aux_stress", "reduced_word_stress", nullptr};
// This is the word's own class, to be compared with origin_1 to origin_10, which
// set_eng_global_constants fills with 1 to 10. A word_origin_code of 4 matches origin_4 and no
// other, and 0 matches none of them. classical_origin is a separate cell.
const char* const kAliases_origin_class[] = {"word_origin_lang", "word_origin_code", nullptr};
const char* const kAliases_lex_prefix_found[] = {"rootHasLexPrefix", "lexical_prefix_flag", nullptr};
// The row declares this global as an integer, while most of its neighbours are shorts, so a body
// has to ask for it as Int, the way init_eng_vars asks for its three counts. Upper and lower case
// do not tell canonical names from aliases: stressPattern is an alias here, but suffixStress is
// canonical.
const char* const kAliases_stress_pattern[] = {"stressPattern", nullptr};
const char* const kAliases_suffix_count[] = {"num_suffixes", nullptr};
// word_syll_count leads to numSylls, while word_nsylls is a cell of the intonation group. Filling
// one does not fill the other, and a rule that changes a word's syllables has to bring up to date
// whichever count its readers use. num_root_sylls covers the root and is kept apart from both.
const char* const kAliases_numSylls[] = {"word_syll_count", nullptr};
const char* const kAliases_numRootSylls[] = {"num_root_sylls", nullptr};
// set_eng_global_constants writes i + 1 through origins[i], so this first class gets 1 and
// origin_code_one reads 1. The other nine classes have no alias. origin_code_one is a fixed value
// for comparison; the class of the word in hand is word_origin_code.
const char* const kAliases_origin_1[] = {"origin_code_one", nullptr};
const char* const kAliases_prefix_count[] = {"numPrefixes", "num_prefixes", nullptr};
// root_count goes with morph_analysis_state, so its value is also read as a state and not merely
// as a number of roots. num_roots has its own row, in the part for the UK word stage. prefix_count
// and suffix_count, by contrast, have aliases that are plain counts too.
const char* const kAliases_root_count[] = {"morph_analysis_state", nullptr};
// Four names in all mean that a root was found, and user_root_found is not one of them: it leads
// to user_root_used. A hit in the user's dictionary that is noted there alone leaves
// dict_root_found unset.
const char* const kAliases_root_found[] = {"root_from_dict", "dict_root_found", "dict_root_flag", nullptr};
// A change to the morphs and a lookup still to be made are one flag. Marking the morphs as changed
// therefore asks for another lookup, and clearing root_lookup_pending forgets the change.
// root_lookup_stop, which init_eng_vars sets to 0, is a different cell.
const char* const kAliases_root_changed[] = {"morphs_changed", "root_lookup_pending", nullptr};
const char* const kAliases_user_root_used[] = {"user_root_found", "user_root_flag", nullptr};
// word_final_flap asks for seg_start and moves it to the left edge of the word's last t or d, then
// inserts and marks the flap from there to the word's end. It writes the pointer before it tries
// to drop the h, so the move stays even when the word keeps its t or d. A body that holds
// segment_start or phone_start_ptr across that rule finds it changed.
const char* const kAliases_seg_left_ptr[] = {"segment_start", "seg_start", "phone_start_ptr", nullptr};
// fric_ref_position and segment_end are the same place, so a rule that moves the one for a
// fricative moves the edge of the segment for all other readers. The time that belongs to this
// position is seg_end_time, which the fricative rules reach as fric_point_time.
const char* const kAliases_seg_right_ptr[] = {"segment_end", "seg_end", "fric_ref_position", "phone_end_ptr", nullptr};
// time_ref_ptr is not the position of time_ref. It is the right edge of the previous segment, and
// the time that goes with it is prev_time_ref; time_ref itself is seg_end_time and belongs to
// seg_right_ptr. Pairing the two by their names would set a time against a position one segment
// too early.
const char* const kAliases_prev_seg_right_ptr[] = {"time_ref_ptr", nullptr};
const char* const kAliases_prev_seg_end_time[] = {"prev_time_ref", nullptr};
const char* const kAliases_seg_end_time[] = {"time_ref", "fric_point_time", nullptr};
const char* const kAliases_next_seg_end_time[] = {"seg_trans_end_time", nullptr};
const char* const kAliases_synth_mode[] = {"synth_range_mode", nullptr};
// range_tail is a real, while synth_range_mode, its neighbour in the table, is a short. The two
// are set separately, so a changed mode keeps the old limit until that is written too.
const char* const kAliases_synth_time_limit[] = {"range_tail", nullptr};
// size_filter reads this cell as tract_sel. For selector 10, a 0 here with a hed_size of 40 or
// more raises the value eightfold: 50 becomes 400, and 5000 would give 40000, which is held at
// 32767. With 1 here the 50 stays. Selector 9 does not look at this cell but at the voice's own
// vocal_tract field.
const char* const kAliases_female_voice[] = {"tract_sel", "tract_flag", nullptr};
// The letters of the canonical name and the alias differ here, AV against oq, as they do for
// glot_stop_AV with glot_oq_val and glot_AV with glot_di_val. The list decides which cell a body
// gets, so a name must not be moved to a row because it looks closer. OQ_track and DI_track are
// rows of their own.
const char* const kAliases_AV_word_default[] = {"oq_val", nullptr};
const char* const kAliases_B1_word_default[] = {"word_b1", nullptr};
// size_filter uses this cell as a percentage, whatever the canonical name says. For selectors
// below 6 it returns v * scale / 100: at 110, 500 becomes 550 and 333 becomes 366, since the
// integer division drops the rest. 100 leaves a value as it was, and 0 would turn every such value
// into 0.
const char* const kAliases_size_filter_offset[] = {"head_size_pct", "head_size_scale", nullptr};
// The target rules and the nucleus rules write the same cell, so the later writer wins and
// target_f1_start has to be used before nuc_f1_start is set. The names are not even across the
// set: F1_end has no target_ alias, and F3_start and F3_end have no alias at all.
const char* const kAliases_F1_start[] = {"target_f1_start", "f1_on_val", "nuc_f1_start", nullptr};
const char* const kAliases_F1_end[] = {"f1_off_val", "nuc_f1_end", nullptr};
const char* const kAliases_F2_start[] = {"f2_on_val", "nuc_f2_start", nullptr};
const char* const kAliases_F2_end[] = {"f2_off_val", "nuc_f2_end", nullptr};
// target_f4_start and target_f4_end lead to the two ends of F4's course, and F5 has the same pair.
// F4_word_default and F5_word_default are separate cells, so a new default does not change an end
// that has already been set.
const char* const kAliases_F4_start[] = {"target_f4_start", nullptr};
const char* const kAliases_F5_start[] = {"target_f5_start", nullptr};
const char* const kAliases_F4_end[] = {"target_f4_end", nullptr};
const char* const kAliases_F5_end[] = {"target_f5_end", nullptr};
const char* const kAliases_B1_target[] = {"target_b1", nullptr};
// fnp_val and, below, fnz_val are the values, while fnp_track and fnz_track lead to the shorts
// FNP_track and FNZ_track. Both sorts are declared alike, so the kind would not reveal a value
// passed where a track is meant.
const char* const kAliases_nasal_pole_target[] = {"fnp_val", nullptr};
const char* const kAliases_nasal_zero_target[] = {"target_fnz", "fnz_val", nullptr};
const char* const kAliases_AV_target[] = {"cons_av_val", nullptr};
// The short names in ah go four ways: ah_val is this target, rel_ah_val is AH_aspiration, ah_flag
// is breathy_AH_done and word_ah_val is a canonical name without aliases. tl_val, tl_flag and
// word_tl_val divide in the same manner. Setting a value does not raise the flag that says it has
// been dealt with.
const char* const kAliases_AH_target[] = {"ah_val", nullptr};
const char* const kAliases_TL_target[] = {"tl_val", nullptr};
const char* const kAliases_AF_burst[] = {"burst_af_val", nullptr};
const char* const kAliases_AH_aspiration[] = {"rel_ah_val", nullptr};
const char* const kAliases_release_AV[] = {"rel_av_val", nullptr};
// Of the three names that begin with rel_, rel_ah_val and rel_av_val are shorts and this one is a
// real. The time and the two levels of a release are written separately, so a release is complete
// once all three cells have been set.
const char* const kAliases_release_end_time[] = {"rel_end_time", nullptr};
const char* const kAliases_voiced_fric_flag[] = {"pt_devoice", nullptr};
// nuc_av_start is an alias of AV_nucleus, while nuc_av_end is a canonical name with its own row in
// an earlier block. The two still belong together: a rule that sets the course over the nucleus
// has to write both, or its end keeps the value of an earlier nucleus.
const char* const kAliases_AV_nucleus[] = {"nuc_av_start", nullptr};
const char* const kAliases_glot_stop_AV[] = {"glot_oq_val", nullptr};
const char* const kAliases_glot_AV[] = {"glot_di_val", nullptr};
const char* const kAliases_nas_AV_done[] = {"nas_av_flag", nullptr};
const char* const kAliases_breathy_AH_done[] = {"ah_flag", nullptr};
const char* const kAliases_noise_done[] = {"noise_mod_flag", nullptr};
const char* const kAliases_breathy_TL_done[] = {"tl_flag", nullptr};
// pause_switch and voicing_enable hold one and the same number, with no inversion between them. A
// value that enables voicing is also the state of the pause switch, so check what its readers test
// for before changing it under either name.
const char* const kAliases_pause_switch[] = {"voicing_enable", nullptr};
// voicing_point_flag looks like a switch, but the row declares a real, because the cell holds the
// time known as pt_voicing_val. A body has to ask for it as a real even where it merely tests it.
// pt_devoice is a short elsewhere, voiced_fric_flag.
const char* const kAliases_pt_voicing_time[] = {"voicing_point_flag", "pt_voicing_val", nullptr};
const char* const kAliases_seg_duration[] = {"phone_dur", "cons_dur", nullptr};
const char* const kAliases_FNP_track[] = {"fnp_track", nullptr};
const char* const kAliases_FNZ_track[] = {"fnz_track", nullptr};
const char* const kAliases_AV_track[] = {"av_track", nullptr};
const char* const kAliases_AF_track[] = {"af_track", nullptr};
const char* const kAliases_phr_pause[] = {"phrase_pause", nullptr};
// end_quote_class is the cell for the next phrase's kind. eq_plain and eq_yes_no are aliases of
// the constants said_phr_kind and said_quest_phr_kind, so quote rules and phrase rules that use
// these names share one numbering. curr_phr_kind has no alias and is not changed by a write to
// end_quote_class.
const char* const kAliases_next_phr_kind[] = {"end_quote_class", nullptr};
// brk_prio and cur_brk_priority are one value, so it has to be saved before a second break is
// weighed against the first. max_brk_level is a cell of its own.
const char* const kAliases_break_priority[] = {"brk_prio", "cur_brk_priority", nullptr};
const char* const kAliases_said_phr_kind[] = {"eq_plain", nullptr};
const char* const kAliases_said_quest_phr_kind[] = {"eq_yes_no", nullptr};
const char* const kAliases_quest_wh[] = {"wh_quest_code", nullptr};
const char* const kAliases_lang_italian[] = {"italian", nullptr};
const char* const kAliases_lang_japanese[] = {"japanese", nullptr};
// Language codes stand in several blocks of the table, and a name such as lang_code_10 says
// nothing about where. A rule that must tell languages apart needs each of these cells to hold a
// different code, since two equal ones would both match current_language.
const char* const kAliases_lang_korean[] = {"korean", "lang_code_10", nullptr};
// skip_suffix_checks leads to this mark, suffix_stripped_flag to suffix_stripped, and
// suffix_strip_open is a row of its own. The first can stop a check, the second records a result;
// taking one for the other would end the suffix analysis as soon as a suffix had been found, or
// let it run on.
const char* const kAliases_suffix_strip_mark[] = {"skip_suffix_checks", nullptr};
const char* const kAliases_compound_split_allowed[] = {"compound_allowed", nullptr};
const char* const kAliases_classical_origin[] = {"classicalOrigin", nullptr};
const char* const kAliases_suffixStress[] = {"suffix_stress_type", nullptr};
// That a suffix was stripped and that the schwa before an l may go are one fact in one cell. A
// rule cannot allow the deletion without also claiming a stripped suffix, and clearing the flag
// withdraws both.
const char* const kAliases_suffix_stripped[] = {"schwa_l_deletable", "suffix_stripped_flag", nullptr};
// pos_reading does not belong with pos_before, pos_at and pos_after, which have rows in the
// intonation group. Its companions are reading_noun, reading_verb and reading_adj, the constants
// that stand right after it in the table.
const char* const kAliases_nva_reading[] = {"pos_reading", nullptr};
const char* const kAliases_prev2_word_start[] = {"left2_word_start", "prev2_word_beg", nullptr};
const char* const kAliases_prev2_word_end[] = {"left2_word_end", nullptr};
// The third word on either side has its left3 or right3 name but no _beg alias, unlike the first
// and the second. A rule that forms names by pattern would find prev2_word_beg but not
// prev3_word_beg.
const char* const kAliases_prev3_word_start[] = {"left3_word_start", nullptr};
const char* const kAliases_prev3_word_end[] = {"left3_word_end", nullptr};
const char* const kAliases_next2_word_start[] = {"right2_word_start", "next2_word_beg", nullptr};
const char* const kAliases_next2_word_end[] = {"right2_word_end", nullptr};
const char* const kAliases_next3_word_start[] = {"right3_word_start", nullptr};
const char* const kAliases_next3_word_end[] = {"right3_word_end", nullptr};
// stress_resume_ptr keeps a place to go on from and is not part of the window of neighbouring
// words. Moving that window leaves it alone, and it must be set by itself when a word has been
// dealt with.
const char* const kAliases_handled_word_start[] = {"stress_resume_ptr", nullptr};
// max_read_chars is the UK rules' name for this limit. A UK body that asks for max_sentence_chars,
// thinking of its own limit on a sentence, gets the reading limit instead; the one it wants is
// char_limit.
const char* const kAliases_max_sentence_chars[] = {"max_read_chars", nullptr};
const char* const kAliases_reached_input_end[] = {"at_input_end", nullptr};
const char* const kAliases_input_exhausted[] = {"input_done", nullptr};
const char* const kAliases_token_pending[] = {"text_seen", nullptr};
// The two names read almost as opposites, yet they are one cell with one value: setting
// delimiter_seen to 1 makes token_continues 1. A rule that writes it must choose the value by what
// the readers of both names test. token_pending, which answers to text_seen, is separate.
const char* const kAliases_token_continues[] = {"delimiter_seen", nullptr};
const char* const kAliases_input_end_hits[] = {"end_count", nullptr};
// token_begin is the UK name of this pointer. The matching end is token_end, which the rules also
// move under names such as sentence_limit, so the pair spans a token as long as no other use of
// that end has come in between.
const char* const kAliases_token_start[] = {"token_begin", nullptr};
// break_pos moves this pointer, while read_end moves sentence_cut. The place where a sentence
// breaks and the place up to which text was read can therefore differ, and copying one to the
// other would lose text or take in too much.
const char* const kAliases_sentence_end[] = {"break_pos", nullptr};
// normalized_to and normalized_end mark how far the normalizing has come, and that position serves
// as sentence_start. Putting the pointer back to the start of the sentence by this name would make
// the normalizing begin again there; the UK rules' own start is sentence_origin.
const char* const kAliases_sentence_start[] = {"normalized_to", "normalized_end", nullptr};
const char* const kAliases_sentence_cut[] = {"read_end", nullptr};

// Each row gives the canonical name, the kind, the stream of a token variable (nullptr for the
// other kinds), a number and the alias list, or nullptr where there are no aliases. Kinds are
// mixed over the table, so a row's own code has to be read and not inferred from its neighbours.
// The order sets the layout: adding a row in the middle shifts the rows after it. A name must
// stand for one cell, so check it against both the first column and the alias lists before adding
// it.
const rvm::GlobalDecl kGlobals[] = {
    // The globals of the intonation stage and the chart's anchors.
    {"current_language", rvm::kCodeShort, nullptr, 0, kAliases_current_language},
    {"lang_english", rvm::kCodeShort, nullptr, 0, kAliases_lang_english},
    {"lang_german", rvm::kCodeShort, nullptr, 0, kAliases_lang_german},
    {"lang_french", rvm::kCodeShort, nullptr, 0, kAliases_lang_french},
    {"lang_chinese", rvm::kCodeShort, nullptr, 0, kAliases_lang_chinese},
    {"yes", rvm::kCodeShort, nullptr, 0, nullptr},
    {"no_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_before", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_at", rvm::kCodeShort, nullptr, 0, kAliases_pos_at},
    {"pos_just_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_comma", rvm::kCodeShort, nullptr, 0, kAliases_pe_comma},
    {"pe_question", rvm::kCodeShort, nullptr, 0, kAliases_pe_question},
    {"pe_exclamation", rvm::kCodeShort, nullptr, 0, kAliases_pe_exclamation},
    {"tone_none", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_H", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_L", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_LSH", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_LHS", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_HSL", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_HLS", rvm::kCodeShort, nullptr, 0, nullptr},
    {"parm_f0", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phrase_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_class_cont_rise", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_bk_index", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_nwords", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_tone_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"bound_tone_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"nuc_tone_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"nuc_word_pos", rvm::kCodeShort, nullptr, 0, nullptr},
    {"nuc_syll_pos", rvm::kCodeShort, nullptr, 0, nullptr},
    {"est_nsylls", rvm::kCodeShort, nullptr, 0, nullptr},
    {"postnuc_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"postnuc_span", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prenuc_accent_state", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_initial_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_final_word", rvm::kCodeShort, nullptr, 0, kAliases_phr_final_word},
    {"word_stress_level", rvm::kCodeShort, nullptr, 0, kAliases_word_stress_level},
    {"word_nsylls", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_final_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_final_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_num_in_word", rvm::kCodeShort, nullptr, 0, kAliases_syll_num_in_word},
    {"syll_num_in_phrase", rvm::kCodeShort, nullptr, 0, nullptr},
    {"accent_syll_pos", rvm::kCodeShort, nullptr, 0, kAliases_accent_syll_pos},
    {"accent_stress_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"base_decl_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"base_decl_scale", rvm::kCodeShort, nullptr, 0, nullptr},
    {"wind_decl_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"wind_decl_scale", rvm::kCodeShort, nullptr, 0, nullptr},
    {"f0_floor", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_f0_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"t3_target_time", rvm::kCodeShort, nullptr, 0, nullptr},
    {"t3_target_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"preset_tone_time", rvm::kCodeShort, nullptr, 0, nullptr},
    {"preset_tone_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"f0_base", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_wind", rvm::kCodeReal, nullptr, 0, nullptr},
    {"base_decl_rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"wind_decl_rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"last_f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"syll_start_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"null_ptr", rvm::kCodePointer, nullptr, 0, kAliases_null_ptr},
    {"chart_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_end", rvm::kCodePointer, nullptr, 0, kAliases_chart_end},
    {"sent_start_ptr", rvm::kCodePointer, nullptr, 0, kAliases_sent_start_ptr},
    {"phrase_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_start_ptr", rvm::kCodePointer, nullptr, 0, kAliases_word_start_ptr},
    {"word_end_ptr", rvm::kCodePointer, nullptr, 0, kAliases_word_end_ptr},
    {"syll_start_ptr", rvm::kCodePointer, nullptr, 0, kAliases_syll_start_ptr},
    {"syll_end_ptr", rvm::kCodePointer, nullptr, 0, kAliases_syll_end_ptr},
    {"nuc_start_ptr", rvm::kCodePointer, nullptr, 0, kAliases_nuc_start_ptr},
    {"nuc_end_ptr", rvm::kCodePointer, nullptr, 0, kAliases_nuc_end_ptr},
    {"ac_nuc_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ac_nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"prev_ac_nuc_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"prev_ac_nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_accent_ptr", rvm::kCodePointer, nullptr, 0, kAliases_last_accent_ptr},
    {"nuc_word_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_syll_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"t1_target_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"t2_target_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"t3_target_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"preset_tone_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"cur_voice", rvm::kCodeCompound, "klatt", 0, kAliases_cur_voice},
    {"prev_voice", rvm::kCodeCompound, "klatt", 0, kAliases_prev_voice},
    {"next_voice", rvm::kCodeCompound, "klatt", 0, kAliases_next_voice},
    // The roles of the stages the program shares with US English, in US
    // English's order, under the names US English's bodies give them and
    // with the names the UK rules use for the same role.
    {"rvm_start", rvm::kCodePointer, nullptr, 0, kAliases_rvm_start},
    {"input_end", rvm::kCodePointer, nullptr, 0, kAliases_input_end},
    {"sentence_start", rvm::kCodePointer, nullptr, 0, kAliases_sentence_start},
    {"count_mark", rvm::kCodePointer, nullptr, 0, kAliases_count_mark},
    {"sentence_cut", rvm::kCodePointer, nullptr, 0, kAliases_sentence_cut},
    {"sentence_end", rvm::kCodePointer, nullptr, 0, kAliases_sentence_end},
    {"token_start", rvm::kCodePointer, nullptr, 0, kAliases_token_start},
    {"token_end", rvm::kCodePointer, nullptr, 0, kAliases_token_end},
    {"sentence_stop", rvm::kCodePointer, nullptr, 0, kAliases_sentence_stop},
    {"phrase_start", rvm::kCodePointer, nullptr, 0, kAliases_phrase_start},
    {"spr_vowel_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"spr_vowel_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"reproc_string_end", rvm::kCodePointer, nullptr, 0, kAliases_reproc_string_end},
    {"letter_start", rvm::kCodePointer, nullptr, 0, kAliases_letter_start},
    {"letter_end", rvm::kCodePointer, nullptr, 0, kAliases_letter_end},
    {"root_start", rvm::kCodePointer, nullptr, 0, kAliases_root_start},
    {"root_end", rvm::kCodePointer, nullptr, 0, kAliases_root_end},
    {"scratch_ptr1", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_end", rvm::kCodePointer, nullptr, 0, kAliases_word_end},
    {"inp_var", rvm::kCodeCompound, "inp", 5, kAliases_inp_var},
    {"inp_var_2", rvm::kCodeCompound, "inp", 5, nullptr},
    {"inp_var_3", rvm::kCodeCompound, "inp", 5, nullptr},
    {"syll_var", rvm::kCodeCompound, "syllable", 2, nullptr},
    {"ms_var", rvm::kCodeCompound, "Ms", 2, nullptr},
    {"char_count_var", rvm::kCodeCompound, "char_count", 2, kAliases_char_count_var},
    {"preset_digit", rvm::kCodeCompound, "inp", 5, kAliases_preset_digit},
    {"phr_var", rvm::kCodeCompound, "inton_phr", 10, kAliases_phr_var},
    {"phr_var_2", rvm::kCodeCompound, "inton_phr", 10, kAliases_phr_var_2},
    {"phr_var_3", rvm::kCodeCompound, "inton_phr", 10, kAliases_phr_var_3},
    {"word_var", rvm::kCodeCompound, "word", 16, kAliases_word_var},
    {"word_var_2", rvm::kCodeCompound, "word", 16, kAliases_word_var_2},
    {"inp_var_5", rvm::kCodeCompound, "inp", 5, nullptr},
    {"klatt_var_4", rvm::kCodeCompound, "klatt", 48, kAliases_klatt_var_4},
    {"phr_var_4", rvm::kCodeCompound, "inton_phr", 10, nullptr},
    {"word_var_3", rvm::kCodeCompound, "word", 16, nullptr},
    {"word_var_4", rvm::kCodeCompound, "word", 16, nullptr},
    {"duration_stretch", rvm::kCodeReal, nullptr, 0, nullptr},
    {"current_duration", rvm::kCodeReal, nullptr, 0, kAliases_current_duration},
    {"cur_stretch_fac", rvm::kCodeReal, nullptr, 0, kAliases_cur_stretch_fac},
    {"next_stretch_fac", rvm::kCodeReal, nullptr, 0, kAliases_next_stretch_fac},
    {"lang_code_2", rvm::kCodeShort, nullptr, 0, kAliases_lang_code_2},
    {"variety_us", rvm::kCodeShort, nullptr, 0, kAliases_variety_us},
    {"variety_uk", rvm::kCodeShort, nullptr, 0, kAliases_variety_uk},
    {"english_variety", rvm::kCodeShort, nullptr, 0, kAliases_english_variety},
    {"root_code_1", rvm::kCodeShort, nullptr, 0, kAliases_root_code_1},
    {"root_code_2", rvm::kCodeShort, nullptr, 0, kAliases_root_code_2},
    {"root_lookup_stop", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_word_start_ptr", rvm::kCodePointer, nullptr, 0, kAliases_syll_word_start_ptr},
    {"syll_word_end_ptr", rvm::kCodePointer, nullptr, 0, kAliases_syll_word_end_ptr},
    {"prev_nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"trans_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"syll_end_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"nucdur", rvm::kCodeReal, nullptr, 0, nullptr},
    {"pause_after_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_after_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"unstressed_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vowel_hiatus_carry", rvm::kCodeShort, nullptr, 0, nullptr},
    {"rescale_final_trans", rvm::kCodeShort, nullptr, 0, kAliases_rescale_final_trans},
    {"nuc_av_end", rvm::kCodeShort, nullptr, 0, nullptr},
    {"seg_kind_plain", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vc_pause_dur", rvm::kCodeShort, nullptr, 0, nullptr},
    {"short_pause_dur", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_just_before", rvm::kCodeShort, nullptr, 0, nullptr},
    {"no", rvm::kCodeShort, nullptr, 0, nullptr},
    {"h_trans_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"burst_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"text_word_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"text_word_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"next_word_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"next_word_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sent_initial_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"speech_output_synth", rvm::kCodeShort, nullptr, 0, nullptr},
    {"half_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_ah_val", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_ah_fixed", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_tl_val", rvm::kCodeShort, nullptr, 0, nullptr},
    {"parm_ah", rvm::kCodeShort, nullptr, 0, nullptr},
    {"parm_tl", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spellout_mode", rvm::kCodeShort, nullptr, 0, kAliases_spellout_mode},
    {"year_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_prediction", rvm::kCodeShort, nullptr, 0, kAliases_phr_prediction},
    {"abbr_dict_switch", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_switch", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_switch},
    {"output_mode", rvm::kCodeShort, nullptr, 0, kAliases_output_mode},
    {"spr_output", rvm::kCodeShort, nullptr, 0, kAliases_spr_output},
    {"spell_mode_off", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_off},
    {"spell_mode_1", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_1},
    {"spell_mode_2", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_2},
    {"spell_mode_3", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode_3},
    {"env_no_speech", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_final_value", rvm::kCodeShort, nullptr, 0, kAliases_phr_final_value},
    {"spr_vowel_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phonetic_input", rvm::kCodeShort, nullptr, 0, kAliases_phonetic_input},
    {"scratch_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"target_diplo", rvm::kCodeShort, nullptr, 0, nullptr},
    {"input_char_count", rvm::kCodeShort, nullptr, 0, kAliases_input_char_count},
    {"reported_char_count", rvm::kCodeShort, nullptr, 0, kAliases_reported_char_count},
    {"counted_chars", rvm::kCodeShort, nullptr, 0, kAliases_counted_chars},
    {"input_exhausted", rvm::kCodeShort, nullptr, 0, kAliases_input_exhausted},
    {"input_end_hits", rvm::kCodeShort, nullptr, 0, kAliases_input_end_hits},
    {"token_pending", rvm::kCodeShort, nullptr, 0, kAliases_token_pending},
    {"token_continues", rvm::kCodeShort, nullptr, 0, kAliases_token_continues},
    {"token_cut", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sentence_complete", rvm::kCodeShort, nullptr, 0, kAliases_sentence_complete},
    {"pause_only", rvm::kCodeShort, nullptr, 0, kAliases_pause_only},
    {"forced_syn_request", rvm::kCodeShort, nullptr, 0, kAliases_forced_syn_request},
    {"max_sentence_chars", rvm::kCodeShort, nullptr, 0, kAliases_max_sentence_chars},
    {"max_token_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"forced_sentence_chars", rvm::kCodeShort, nullptr, 0, kAliases_forced_sentence_chars},
    {"mode2_min_first", rvm::kCodeShort, nullptr, 0, nullptr},
    {"mode2_min_second", rvm::kCodeShort, nullptr, 0, nullptr},
    {"output_file_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"token_kind", rvm::kCodeShort, nullptr, 0, kAliases_token_kind},
    {"prev_token_kind", rvm::kCodeShort, nullptr, 0, kAliases_prev_token_kind},
    {"tk_letters", rvm::kCodeShort, nullptr, 0, kAliases_tk_letters},
    {"tk_single_char", rvm::kCodeShort, nullptr, 0, kAliases_tk_single_char},
    {"tk_number", rvm::kCodeShort, nullptr, 0, kAliases_tk_number},
    {"ptk_slash", rvm::kCodeShort, nullptr, 0, kAliases_ptk_slash},
    {"tk_number_hyphen", rvm::kCodeShort, nullptr, 0, kAliases_tk_number_hyphen},
    {"ptk_punctuation", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ptk_ellipsis", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ptk_longdash", rvm::kCodeShort, nullptr, 0, kAliases_ptk_longdash},
    {"phrase_end_class", rvm::kCodeShort, nullptr, 0, kAliases_phrase_end_class},
    {"pe_question_phrase", rvm::kCodeShort, nullptr, 0, kAliases_pe_question_phrase},
    {"pe_other_phrase", rvm::kCodeShort, nullptr, 0, kAliases_pe_other_phrase},
    {"pe_sentence_min", rvm::kCodeShort, nullptr, 0, kAliases_pe_sentence_min},
    {"pe_semicolon", rvm::kCodeShort, nullptr, 0, kAliases_pe_semicolon},
    {"pe_period", rvm::kCodeShort, nullptr, 0, kAliases_pe_period},
    {"pe_multi_question", rvm::kCodeShort, nullptr, 0, kAliases_pe_multi_question},
    {"pe_multi_exclamation", rvm::kCodeShort, nullptr, 0, kAliases_pe_multi_exclamation},
    {"number_kind", rvm::kCodeShort, nullptr, 0, kAliases_number_kind},
    {"time_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"date_number", rvm::kCodeShort, nullptr, 0, kAliases_date_number},
    {"suffixed_digit_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"year_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"telephone_number", rvm::kCodeShort, nullptr, 0, kAliases_telephone_number},
    {"point_digits_number", rvm::kCodeShort, nullptr, 0, kAliases_point_digits_number},
    {"ssn_number", rvm::kCodeShort, nullptr, 0, kAliases_ssn_number},
    {"hyphen_range", rvm::kCodeShort, nullptr, 0, kAliases_hyphen_range},
    {"true_value", rvm::kCodeShort, nullptr, 0, nullptr},
    {"zero_value", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_dollar", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_sign", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_other", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_code", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_type_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_25", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_dictionary", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_address", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_29", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_30", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_31", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_45", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_46", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_47", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_49", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_52", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_53", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_54", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_55", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_63", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_72", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_75", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_76", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_77", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_78", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_79", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_81", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_83", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_85", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_86", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_88", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_89", rvm::kCodeShort, nullptr, 0, nullptr},
    {"zip_code_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_94", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_95", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_96", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_97", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_101", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_102", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_104", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_105", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_107", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_108", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_109", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_110", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_111", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_113", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_114", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_115", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_116", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_117", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_118", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_119", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_120", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_121", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_122", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_123", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_124", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_125", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_126", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_127", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_128", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_129", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_130", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_131", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_132", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_133", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_134", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_135", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_136", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_137", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_138", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_139", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_140", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_141", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_142", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_143", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_144", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_145", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_146", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_151", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_154", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_155", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_156", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_157", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_158", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_166", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_167", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_168", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_169", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_170", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_171", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_174", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_177", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_178", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_180", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_181", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_182", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_183", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_184", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_185", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_186", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_187", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_188", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_189", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_190", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_191", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_192", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_193", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_194", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_195", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_196", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_197", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_198", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_199", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_200", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_201", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_202", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_203", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_204", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_205", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_206", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_207", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_208", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_209", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_210", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_211", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_212", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_213", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_214", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_215", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_216", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_217", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_218", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_219", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_220", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_221", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_222", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_223", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_224", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_225", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_226", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_227", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_228", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_229", rvm::kCodeShort, nullptr, 0, nullptr},
    {"constant_230", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phoneme_counter", rvm::kCodeShort, nullptr, 0, kAliases_phoneme_counter},
    {"user_dict_main", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_root", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_root},
    {"user_dict_abbr", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_abbr},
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
    {"anno_digit", rvm::kCodeShort, nullptr, 0, nullptr},
    {"anno_number", rvm::kCodeInteger, nullptr, 0, nullptr},
    {"normal_rate", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_stress_level", rvm::kCodeShort, nullptr, 0, kAliases_start_stress_level},
    {"start_flag_one", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_switch", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_four", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_a", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_b", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_c", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_d", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_e", rvm::kCodeShort, nullptr, 0, nullptr},
    {"start_zero_f", rvm::kCodeShort, nullptr, 0, nullptr},
    {"min_duration", rvm::kCodeShort, nullptr, 0, kAliases_min_duration},
    {"min_duration_special", rvm::kCodeShort, nullptr, 0, kAliases_min_duration_special},
    {"special_min_kind", rvm::kCodeShort, nullptr, 0, kAliases_special_min_kind},
    {"recorded_kind", rvm::kCodeShort, nullptr, 0, kAliases_recorded_kind},
    {"recorded_duration", rvm::kCodeShort, nullptr, 0, kAliases_recorded_duration},
    {"lengthen_gate_lower", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phrase_final_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_rules_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_rules_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_rules_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_rules_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phone_ptr1", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phone_ptr2", rvm::kCodePointer, nullptr, 0, nullptr},
    {"char_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sentence_char_total", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reached_input_end", rvm::kCodeShort, nullptr, 0, kAliases_reached_input_end},
    {"reproc_active", rvm::kCodeShort, nullptr, 0, nullptr},
    {"letters_done", rvm::kCodeShort, nullptr, 0, kAliases_letters_done},
    {"user_dict_error_seen", rvm::kCodeShort, nullptr, 0, kAliases_user_dict_error_seen},
    {"abbr_mode", rvm::kCodeShort, nullptr, 0, kAliases_abbr_mode},
    {"hyphen_reading", rvm::kCodeShort, nullptr, 0, kAliases_hyphen_reading},
    {"digit_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"singular_amount", rvm::kCodeShort, nullptr, 0, kAliases_singular_amount},
    {"lone_digit_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lone_digit_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"slash_before_measure_seen", rvm::kCodeShort, nullptr, 0, kAliases_slash_before_measure_seen},
    {"digit_count_total", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prenominal_amount", rvm::kCodeShort, nullptr, 0, kAliases_prenominal_amount},
    {"reproc_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_end", rvm::kCodePointer, nullptr, 0, kAliases_phrase_end},
    {"word_start", rvm::kCodePointer, nullptr, 0, kAliases_word_start},
    {"prev_word_start", rvm::kCodePointer, nullptr, 0, kAliases_prev_word_start},
    {"prev_word_end", rvm::kCodePointer, nullptr, 0, kAliases_prev_word_end},
    {"next_word_start", rvm::kCodePointer, nullptr, 0, kAliases_next_word_start},
    {"next_word_end", rvm::kCodePointer, nullptr, 0, kAliases_next_word_end},
    {"dict_match_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"dict_match_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"homograph_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"lang_portuguese", rvm::kCodeShort, nullptr, 0, kAliases_lang_portuguese},
    {"lang_finnish", rvm::kCodeShort, nullptr, 0, kAliases_lang_finnish},
    {"gcat_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gcat_mode_two", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gcat_morph_mode", rvm::kCodeShort, nullptr, 0, kAliases_gcat_morph_mode},
    {"gcat_dict_flag", rvm::kCodeShort, nullptr, 0, kAliases_gcat_dict_flag},
    {"spr_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phrase_printout_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pron_variant", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pron_variant_base", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_high", rvm::kCodeShort, nullptr, 0, kAliases_stress_high},
    {"unstressed", rvm::kCodeShort, nullptr, 0, nullptr},
    {"unstressed2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_low", rvm::kCodeShort, nullptr, 0, kAliases_stress_low},
    {"closing_stretch_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"closing_stretch_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"print_file_tagging", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_class", rvm::kCodeShort, nullptr, 0, kAliases_origin_class},
    {"lex_prefix_found", rvm::kCodeShort, nullptr, 0, kAliases_lex_prefix_found},
    {"origin_1", rvm::kCodeShort, nullptr, 0, kAliases_origin_1},
    {"origin_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_4", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_7", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_8", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_9", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_10", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_pattern", rvm::kCodeInteger, nullptr, 0, kAliases_stress_pattern},
    {"prefix_count", rvm::kCodeShort, nullptr, 0, kAliases_prefix_count},
    {"root_count", rvm::kCodeShort, nullptr, 0, kAliases_root_count},
    {"root_found", rvm::kCodeShort, nullptr, 0, kAliases_root_found},
    {"root_changed", rvm::kCodeShort, nullptr, 0, kAliases_root_changed},
    {"suffix_count", rvm::kCodeShort, nullptr, 0, kAliases_suffix_count},
    {"user_root_used", rvm::kCodeShort, nullptr, 0, kAliases_user_root_used},
    {"prefix_stripped", rvm::kCodeShort, nullptr, 0, nullptr},
    {"e_restore_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"undouble_allowed", rvm::kCodeShort, nullptr, 0, nullptr},
    {"i_to_y_allowed", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_from_dictionary", rvm::kCodeShort, nullptr, 0, nullptr},
    {"seg_left_ptr", rvm::kCodePointer, nullptr, 0, kAliases_seg_left_ptr},
    {"seg_right_ptr", rvm::kCodePointer, nullptr, 0, kAliases_seg_right_ptr},
    {"prev_seg_right_ptr", rvm::kCodePointer, nullptr, 0, kAliases_prev_seg_right_ptr},
    {"next_seg_right_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"h_left_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"burst_ref_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sentence_final_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chunk_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"prev_seg_end_time", rvm::kCodeReal, nullptr, 0, kAliases_prev_seg_end_time},
    {"seg_start_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"seg_end_time", rvm::kCodeReal, nullptr, 0, kAliases_seg_end_time},
    {"next_seg_end_time", rvm::kCodeReal, nullptr, 0, kAliases_next_seg_end_time},
    {"syll_position", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pre_nucleus", rvm::kCodeShort, nullptr, 0, nullptr},
    {"in_nucleus", rvm::kCodeShort, nullptr, 0, nullptr},
    {"post_nucleus", rvm::kCodeShort, nullptr, 0, nullptr},
    {"flutter_value", rvm::kCodeShort, nullptr, 0, nullptr},
    {"synth_mode", rvm::kCodeShort, nullptr, 0, kAliases_synth_mode},
    {"synth_time_limit", rvm::kCodeReal, nullptr, 0, kAliases_synth_time_limit},
    {"synthesis_off_a", rvm::kCodeShort, nullptr, 0, nullptr},
    {"synthesis_off_b", rvm::kCodeShort, nullptr, 0, nullptr},
    {"synthesis_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sample_rate", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gain_factor", rvm::kCodeShort, nullptr, 0, nullptr},
    {"female_voice", rvm::kCodeShort, nullptr, 0, kAliases_female_voice},
    {"small_female_head", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_formants", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"AV_word_default", rvm::kCodeShort, nullptr, 0, kAliases_AV_word_default},
    {"breath_factor", rvm::kCodeShort, nullptr, 0, nullptr},
    {"breath_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B1_word_default", rvm::kCodeShort, nullptr, 0, kAliases_B1_word_default},
    {"B2_word_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B3_word_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B4_word_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B5_word_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F4_word_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F5_word_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"size_filter_offset", rvm::kCodeShort, nullptr, 0, kAliases_size_filter_offset},
    {"F1_start", rvm::kCodeShort, nullptr, 0, kAliases_F1_start},
    {"F1_end", rvm::kCodeShort, nullptr, 0, kAliases_F1_end},
    {"F2_start", rvm::kCodeShort, nullptr, 0, kAliases_F2_start},
    {"F2_end", rvm::kCodeShort, nullptr, 0, kAliases_F2_end},
    {"F3_start", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F3_end", rvm::kCodeShort, nullptr, 0, nullptr},
    {"F4_start", rvm::kCodeShort, nullptr, 0, kAliases_F4_start},
    {"F5_start", rvm::kCodeShort, nullptr, 0, kAliases_F5_start},
    {"F4_end", rvm::kCodeShort, nullptr, 0, kAliases_F4_end},
    {"F5_end", rvm::kCodeShort, nullptr, 0, kAliases_F5_end},
    {"B1_target", rvm::kCodeShort, nullptr, 0, kAliases_B1_target},
    {"B2_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B3_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B4_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"B5_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"nasal_pole_target", rvm::kCodeShort, nullptr, 0, kAliases_nasal_pole_target},
    {"nasal_zero_target", rvm::kCodeShort, nullptr, 0, kAliases_nasal_zero_target},
    {"AV_target", rvm::kCodeShort, nullptr, 0, kAliases_AV_target},
    {"AH_target", rvm::kCodeShort, nullptr, 0, kAliases_AH_target},
    {"AF_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"TL_target", rvm::kCodeShort, nullptr, 0, kAliases_TL_target},
    {"A1F_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A2F_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A3F_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A4F_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A5F_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AB_target", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A1F_burst", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A2F_burst", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A3F_burst", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A4F_burst", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A5F_burst", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AB_burst", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AF_burst", rvm::kCodeShort, nullptr, 0, kAliases_AF_burst},
    {"AH_aspiration", rvm::kCodeShort, nullptr, 0, kAliases_AH_aspiration},
    {"release_AV", rvm::kCodeShort, nullptr, 0, kAliases_release_AV},
    {"release_end_time", rvm::kCodeReal, nullptr, 0, kAliases_release_end_time},
    {"voiced_fric_flag", rvm::kCodeShort, nullptr, 0, kAliases_voiced_fric_flag},
    {"AV_nucleus", rvm::kCodeShort, nullptr, 0, kAliases_AV_nucleus},
    {"AV_nucleus_adjust", rvm::kCodeShort, nullptr, 0, nullptr},
    {"glot_stop_AV", rvm::kCodeShort, nullptr, 0, kAliases_glot_stop_AV},
    {"glot_AV", rvm::kCodeShort, nullptr, 0, kAliases_glot_AV},
    {"nas_AV_done", rvm::kCodeShort, nullptr, 0, kAliases_nas_AV_done},
    {"breathy_AH_done", rvm::kCodeShort, nullptr, 0, kAliases_breathy_AH_done},
    {"noise_done", rvm::kCodeShort, nullptr, 0, kAliases_noise_done},
    {"breathy_TL_done", rvm::kCodeShort, nullptr, 0, kAliases_breathy_TL_done},
    {"trans_fric_before", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_AF", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_A1F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_A2F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_A3F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_A4F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_A5F", rvm::kCodeShort, nullptr, 0, nullptr},
    {"trans_AB", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_switch", rvm::kCodeShort, nullptr, 0, kAliases_pause_switch},
    {"pt_voicing_time", rvm::kCodeReal, nullptr, 0, kAliases_pt_voicing_time},
    {"seg_duration", rvm::kCodeReal, nullptr, 0, kAliases_seg_duration},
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
    {"TL_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"OQ_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"FL_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"DI_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AV_track", rvm::kCodeShort, nullptr, 0, kAliases_AV_track},
    {"AH_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AF_track", rvm::kCodeShort, nullptr, 0, kAliases_AF_track},
    {"A1F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A2F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A3F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A4F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"A5F_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"AB_track", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_phr_num", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_pause", rvm::kCodeShort, nullptr, 0, kAliases_phr_pause},
    {"curr_phr_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"next_phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_next_phr_kind},
    {"break_priority", rvm::kCodeShort, nullptr, 0, kAliases_break_priority},
    {"token_char_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_50", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_150", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_250", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_400", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_750", rvm::kCodeShort, nullptr, 0, nullptr},
    {"said_phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_said_phr_kind},
    {"tag_phr_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"vocative_phr_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"said_quest_phr_kind", rvm::kCodeShort, nullptr, 0, kAliases_said_quest_phr_kind},
    {"quest_wh", rvm::kCodeShort, nullptr, 0, kAliases_quest_wh},
    {"quest_alt", rvm::kCodeShort, nullptr, 0, nullptr},
    {"read_as_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"title_abbr", rvm::kCodeShort, nullptr, 0, nullptr},
    {"state_abbr", rvm::kCodeShort, nullptr, 0, nullptr},
    {"read_as_abbr", rvm::kCodeShort, nullptr, 0, nullptr},
    {"read_as_letter", rvm::kCodeShort, nullptr, 0, nullptr},
    {"slash_use_measure", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dash_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"switch_off", rvm::kCodeShort, nullptr, 0, nullptr},
    {"switch_on", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_italian", rvm::kCodeShort, nullptr, 0, kAliases_lang_italian},
    {"lang_japanese", rvm::kCodeShort, nullptr, 0, kAliases_lang_japanese},
    {"lang_korean", rvm::kCodeShort, nullptr, 0, kAliases_lang_korean},
    {"word_is_phonetic", rvm::kCodeShort, nullptr, 0, nullptr},
    {"suffix_strip_mark", rvm::kCodeShort, nullptr, 0, kAliases_suffix_strip_mark},
    {"compound_split_allowed", rvm::kCodeShort, nullptr, 0, kAliases_compound_split_allowed},
    {"classical_origin", rvm::kCodeShort, nullptr, 0, kAliases_classical_origin},
    {"suffixStress", rvm::kCodeShort, nullptr, 0, kAliases_suffixStress},
    {"prefixStress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"suffix_stripped", rvm::kCodeShort, nullptr, 0, kAliases_suffix_stripped},
    {"final_stress_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"numSylls", rvm::kCodeShort, nullptr, 0, kAliases_numSylls},
    {"syll_lone", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sb_last", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sb_second", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sb_third", rvm::kCodeShort, nullptr, 0, nullptr},
    {"rootStressSecondary", rvm::kCodeShort, nullptr, 0, nullptr},
    {"numRootSylls", rvm::kCodeShort, nullptr, 0, kAliases_numRootSylls},
    {"lastRootSyllEnd", rvm::kCodePointer, nullptr, 0, nullptr},
    {"destressed_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"root_ending_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"alternation_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"nva_reading", rvm::kCodeShort, nullptr, 0, kAliases_nva_reading},
    {"reading_noun", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reading_verb", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reading_adj", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prev2_word_start", rvm::kCodePointer, nullptr, 0, kAliases_prev2_word_start},
    {"prev2_word_end", rvm::kCodePointer, nullptr, 0, kAliases_prev2_word_end},
    {"prev3_word_start", rvm::kCodePointer, nullptr, 0, kAliases_prev3_word_start},
    {"prev3_word_end", rvm::kCodePointer, nullptr, 0, kAliases_prev3_word_end},
    {"next2_word_start", rvm::kCodePointer, nullptr, 0, kAliases_next2_word_start},
    {"next2_word_end", rvm::kCodePointer, nullptr, 0, kAliases_next2_word_end},
    {"next3_word_start", rvm::kCodePointer, nullptr, 0, kAliases_next3_word_start},
    {"next3_word_end", rvm::kCodePointer, nullptr, 0, kAliases_next3_word_end},
    {"handled_word_start", rvm::kCodePointer, nullptr, 0, kAliases_handled_word_start},
    {"stress_lvl_5", rvm::kCodeShort, nullptr, 0, nullptr},
    {"stress_lvl_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dash_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dollar_sign_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"max_brk_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"min_words_for_brks", rvm::kCodeShort, nullptr, 0, nullptr},
    {"min_words_from_brk", rvm::kCodeShort, nullptr, 0, nullptr},
    // The word stress: the reference level a word's stress is weighed
    // against (0), apart from a dictionary entry's default level (-1).
    {"stress_ref", rvm::kCodeShort, nullptr, 0, nullptr},
    // The suffix marks the suffix analysis leaves for the stress
    // adjustment, which reads the odd ones and resets the even ones.
    {"suffix_ptr1", rvm::kCodePointer, nullptr, 0, nullptr},
    {"suffix_ptr2", rvm::kCodePointer, nullptr, 0, nullptr},
    {"suffix_ptr3", rvm::kCodePointer, nullptr, 0, nullptr},
    {"suffix_ptr4", rvm::kCodePointer, nullptr, 0, nullptr},
    {"suffix_ptr5", rvm::kCodePointer, nullptr, 0, nullptr},
    {"suffix_ptr6", rvm::kCodePointer, nullptr, 0, nullptr},
    // The UK word stage and the phrase-level r and function-word rules.
    {"num_roots", rvm::kCodeShort, nullptr, 0, nullptr},
    {"suffix_strip_open", rvm::kCodeShort, nullptr, 0, nullptr},
    {"engb_switch", rvm::kCodeShort, nullptr, 0, nullptr},
    {"engb_switch_on", rvm::kCodeShort, nullptr, 0, nullptr},
    // The acoustic stage: the program's state and its first reference value,
    // which gate the nucleus values with the switch above.
    {"engb_state", rvm::kCodeShort, nullptr, 0, nullptr},
    {"engb_state_1", rvm::kCodeShort, nullptr, 0, nullptr},
    // Breakpoints a parameter track refused this run (the acoustic stage).
    {"breakpoints_dropped", rvm::kCodeInteger, nullptr, 0, nullptr},
    {"cur_phone", rvm::kCodePointer, nullptr, 0, nullptr},
    {"cur_phone_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ctx_word_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ctx_word_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"r_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phone_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    // The UK intonation: the F0 targets dropped for coming too late.
    {"f0_targets_dropped", rvm::kCodeInteger, nullptr, 0, nullptr},
    // The UK durations: the segments whose duration the Ms stream refused.
    {"durations_dropped", rvm::kCodeInteger, nullptr, 0, nullptr},
};

}  // namespace

// The pointer leads to a static table that is never freed or changed, so a caller may keep it. No
// closing row marks the end, unlike the alias lists, so a walk over the rows has to stop at
// global_count().
const rvm::GlobalDecl* globals() { return kGlobals; }
// The size of the whole array divided by that of one row gives the number of rows, so a row added
// to kGlobals is counted without any change here. This works because kGlobals is still an array in
// this file; through the pointer that globals() returns, sizeof would give the size of a pointer.
// Aliases do not add to the count: null_ptr with its four further names is one row.
int global_count() { return static_cast<int>(sizeof kGlobals / sizeof kGlobals[0]); }

}  // namespace engb61
