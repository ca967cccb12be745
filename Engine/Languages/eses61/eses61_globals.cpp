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

const char* const kAliases_cur_lang[] = {"curr_lang", "language", nullptr};
const char* const kAliases_cur_dialect[] = {"span_dialect", "dialect", nullptr};
const char* const kAliases_span_lang[] = {"lang_spanish", nullptr};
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
const char* const kAliases_lang_english[] = {"english", nullptr};
const char* const kAliases_category_passes[] = {"gcat_npasses", nullptr};
const char* const kAliases_empty_mark[] = {"null_mark", "null_ptr", nullptr};
const char* const kAliases_chart_start[] = {"chart_start_mark", nullptr};
const char* const kAliases_cur_char[] = {"inp_var", nullptr};
const char* const kAliases_pause_rate_scale[] = {"duration_stretch", nullptr};
const char* const kAliases_spell_mode[] = {"spellout_mode", nullptr};
const char* const kAliases_phoneme_count[] = {"phoneme_counter", nullptr};
const char* const kAliases_chart_end[] = {"chart_end_mark", nullptr};
const char* const kAliases_text_start_mark[] = {"rvm_begin", nullptr};
const char* const kAliases_word_syll_count[] = {"num_sylls", nullptr};
const char* const kAliases_dict_word_found[] = {"dict_word_flag", nullptr};
const char* const kAliases_dict_stress_found[] = {"dict_stress_flag", nullptr};
const char* const kAliases_root_start[] = {"sym_word_start", nullptr};
const char* const kAliases_root_end[] = {"sym_word_end", nullptr};
const char* const kAliases_cur_word_start[] = {"curr_word_start", nullptr};
const char* const kAliases_cur_word_end[] = {"curr_word_end", nullptr};
const char* const kAliases_phr_vals[] = {"currPhr", nullptr};
const char* const kAliases_pending_phrase_break[] = {"pending_phr_type", nullptr};

const rvm::GlobalDecl kGlobals[] = {
    // The language in force, the Spanish code and the other languages' codes,
    // which the shared rules compare with.
    {"cur_lang", rvm::kCodeShort, nullptr, 0, kAliases_cur_lang},
    {"span_lang", rvm::kCodeShort, nullptr, 0, kAliases_span_lang},
    {"lang_english", rvm::kCodeShort, nullptr, 0, kAliases_lang_english},
    {"lang_french", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_german", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_italian", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_chinese", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_portuguese", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_japanese", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_finnish", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_korean", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"phrase_break_min_words", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phrase_break_min_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"max_brk_priority", rvm::kCodeShort, nullptr, 0, nullptr},
    {"unpuncted_phrasing", rvm::kCodeShort, nullptr, 0, nullptr},
    // The registration's running phoneme number.
    {"phoneme_count", rvm::kCodeShort, nullptr, 0, kAliases_phoneme_count},
    // The tokenizer and the normalization.
    {"char_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    {"chars_read", rvm::kCodeShort, nullptr, 0, nullptr},
    {"token_cut", rvm::kCodeShort, nullptr, 0, nullptr},
    {"token_ended", rvm::kCodeShort, nullptr, 0, nullptr},
    {"end_of_text", rvm::kCodeShort, nullptr, 0, nullptr},
    {"end_of_text_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sentence_has_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"sentence_complete", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reached_input_end", rvm::kCodeShort, nullptr, 0, nullptr},
    {"max_token_chars", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pending_phrase_break", rvm::kCodeShort, nullptr, 0, kAliases_pending_phrase_break},
    {"paren_break", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prev_token_type", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_token_type", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tt_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tt_slash", rvm::kCodeShort, nullptr, 0, nullptr},
    {"token_char_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_dict_bad", rvm::kCodeShort, nullptr, 0, nullptr},
    {"letter_seq_reading", rvm::kCodeShort, nullptr, 0, nullptr},
    {"abbr_no_sentence_end", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_state", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reproc_path", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spell_mode", rvm::kCodeShort, nullptr, 0, kAliases_spell_mode},
    {"slash_before_measure", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_range_hyphen", rvm::kCodeShort, nullptr, 0, nullptr},
    {"abbr_expand_on", rvm::kCodeShort, nullptr, 0, nullptr},
    {"user_abbr_dict_on", rvm::kCodeShort, nullptr, 0, nullptr},
    // The number being read.
    {"num_type", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_gender", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_is_one", rvm::kCodeShort, nullptr, 0, nullptr},
    {"digit_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_digit_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gender_from_context", rvm::kCodeShort, nullptr, 0, nullptr},
    // The word categories and the phrase being built.
    {"category_pass", rvm::kCodeShort, nullptr, 0, kAliases_category_pass},
    {"category_passes", rvm::kCodeShort, nullptr, 0, kAliases_category_passes},
    // The modes of the shared category set-up, which only English reads.
    {"gcat_morph_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"gcat_dict_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_pause_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_dur_50", rvm::kCodeShort, nullptr, 0, nullptr},
    // Annotations and phonetic blocks.
    {"pause_min_fill", rvm::kCodeShort, nullptr, 0, nullptr},
    {"anno_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_max_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_from_dictionary", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_from_annotation", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_vowel_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spr_word_pending", rvm::kCodeShort, nullptr, 0, nullptr},
    // The word in hand.
    {"word_syll_count", rvm::kCodeShort, nullptr, 0, kAliases_word_syll_count},
    {"dict_word_found", rvm::kCodeShort, nullptr, 0, kAliases_dict_word_found},
    {"dict_stress_found", rvm::kCodeShort, nullptr, 0, kAliases_dict_stress_found},
    // The word in hand came as phonetic input; a user-dictionary entry was
    // put in for it; the morph step's flag.
    {"spr_word_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"userdict_word_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    {"span_morph_flag", rvm::kCodeShort, nullptr, 0, nullptr},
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
    {"sent_text_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"major_phrase_start", rvm::kCodePointer, nullptr, 0, nullptr},
    // The first word's start and the last word's end of the stretch the
    // category stage walks.
    {"sent_left_word", rvm::kCodePointer, nullptr, 0, nullptr},
    {"sent_last_word", rvm::kCodePointer, nullptr, 0, nullptr},
    {"major_phrase_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"token_sync", rvm::kCodePointer, nullptr, 0, nullptr},
    {"gettok_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_char_sync", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_span_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"final_sync", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ext_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"token_end", rvm::kCodePointer, nullptr, 0, nullptr},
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
    {"cur_word", rvm::kCodeCompound, "word", 0, nullptr},
    {"default_word", rvm::kCodeCompound, "word", 0, nullptr},
    // The phrase being built.
    {"phr_vals", rvm::kCodeCompound, "inton_phr", 0, kAliases_phr_vals},
    // The voice in force.
    {"cur_voice", rvm::kCodeCompound, "klatt", 0, nullptr},
    // The syllable the stress rules put in place of a syllable.
    {"syll_var", rvm::kCodeCompound, "syllable", 0, nullptr},
    // The frame's input: the character count read and reported, the count
    // record of the input, the mark where the token being read begins, the
    // output mode, and the handles of the user dictionaries.
    {"input_char_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"reported_char_count", rvm::kCodeShort, nullptr, 0, nullptr},
    {"char_count_var", rvm::kCodeCompound, "char_count", 0, nullptr},
    {"token_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"output_mode", rvm::kCodeShort, nullptr, 0, nullptr},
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
