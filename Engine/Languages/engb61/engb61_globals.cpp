// The UK English program's module globals, in the order the instance lays
// them out: its 16-bit integers first, then its reals, pointers and token
// variables. They lie elsewhere than US English's, and the bodies the
// program binds find them by name.
//
// The list holds the globals of the stages the program binds so far (the
// intonation) and the chart's anchors; the rest of the program's globals
// come with the stages that use them.
#include "Engine/Languages/engb61/engb61_program.h"

namespace engb61 {
namespace {

// Other names the readers' parts give the same roles.
const char* const kAliases_current_language[] = {"language", nullptr};
const char* const kAliases_lang_english[] = {"english", nullptr};
const char* const kAliases_rvm_start[] = {"rvm_begin", nullptr};
const char* const kAliases_dialect[] = {"eng_dialect", nullptr};
const char* const kAliases_dialect_other[] = {"dialect_british", nullptr};
const char* const kAliases_token_kind[] = {"token_class", nullptr};
const char* const kAliases_prev_token_kind[] = {"prev_token_class", nullptr};
const char* const kAliases_number_kind[] = {"num_type", "number_context", nullptr};
const char* const kAliases_digit_count[] = {"num_digits", nullptr};
const char* const kAliases_hyphen_reading[] = {"hyphen_number_state", "number_hyphen", nullptr};
const char* const kAliases_spellout_mode[] = {"spell_mode", nullptr};
const char* const kAliases_slash_before_measure_seen[] = {"measure_slash", "slash_use", nullptr};

const rvm::GlobalDecl kGlobals[] = {
    // The languages the tone rules tell apart (the English bodies run in an
    // English or German run) and the program's yes.
    {"current_language", rvm::kCodeShort, nullptr, 0, kAliases_current_language},
    {"lang_english", rvm::kCodeShort, nullptr, 0, kAliases_lang_english},
    {"lang_german", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_french", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_chinese", rvm::kCodeShort, nullptr, 0, nullptr},
    {"yes", rvm::kCodeShort, nullptr, 0, nullptr},
    // Where a syllable lies against its phrase's accent, the phrase's end
    // punctuation, and the tones of the tone rules.
    {"no_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_before", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_at", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_just_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pos_after", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_comma", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_question", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_exclamation", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_none", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_H", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_L", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_LSH", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_LHS", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_HSL", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tone_HLS", rvm::kCodeShort, nullptr, 0, nullptr},
    {"parm_f0", rvm::kCodeShort, nullptr, 0, nullptr},
    // The phrase: its class, break, tones and nucleus.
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
    // The word and the syllable the stage is at.
    {"phr_initial_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_final_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_stress_level", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_nsylls", rvm::kCodeShort, nullptr, 0, nullptr},
    {"word_final_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phr_final_syll", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_stress", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_num_in_word", rvm::kCodeShort, nullptr, 0, nullptr},
    {"syll_num_in_phrase", rvm::kCodeShort, nullptr, 0, nullptr},
    {"accent_syll_pos", rvm::kCodeShort, nullptr, 0, nullptr},
    {"accent_stress_level", rvm::kCodeShort, nullptr, 0, nullptr},
    // The pitch window's declination and floor, the last target, and the
    // targets set aside for later.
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
    // The dialect in force and the program's two dialects (UK English is the
    // other one).
    {"dialect", rvm::kCodeShort, nullptr, 0, kAliases_dialect},
    {"dialect_default", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dialect_other", rvm::kCodeShort, nullptr, 0, kAliases_dialect_other},
    // The number readers: the kind of token and of number just read, the
    // digits still to read, the year reading's switch and the states of a
    // hyphen, a lone digit and an amount.
    {"token_kind", rvm::kCodeShort, nullptr, 0, kAliases_token_kind},
    {"prev_token_kind", rvm::kCodeShort, nullptr, 0, kAliases_prev_token_kind},
    {"number_kind", rvm::kCodeShort, nullptr, 0, kAliases_number_kind},
    {"digit_count", rvm::kCodeShort, nullptr, 0, kAliases_digit_count},
    {"digit_count_total", rvm::kCodeShort, nullptr, 0, nullptr},
    {"year_mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"hyphen_reading", rvm::kCodeShort, nullptr, 0, kAliases_hyphen_reading},
    {"hyphen_range", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lone_digit_mark", rvm::kCodeShort, nullptr, 0, nullptr},
    {"singular_amount", rvm::kCodeShort, nullptr, 0, nullptr},
    {"prenominal_amount", rvm::kCodeShort, nullptr, 0, nullptr},
    // The values they compare with: token kinds, number kinds, currency kinds.
    {"tk_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"tk_number_hyphen", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ptk_slash", rvm::kCodeShort, nullptr, 0, nullptr},
    {"date_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"time_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"year_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"suffixed_digit_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"point_digits_number", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_dollar", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_sign", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_other", rvm::kCodeShort, nullptr, 0, nullptr},
    {"ck_code", rvm::kCodeShort, nullptr, 0, nullptr},
    {"true_value", rvm::kCodeShort, nullptr, 0, nullptr},
    // The character names: the spelling mode and its values, what a hyphen
    // or a slash is being read as.
    {"spellout_mode", rvm::kCodeShort, nullptr, 0, kAliases_spellout_mode},
    {"spell_mode_off", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spell_mode_1", rvm::kCodeShort, nullptr, 0, nullptr},
    {"spell_mode_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"dash_kind", rvm::kCodeShort, nullptr, 0, nullptr},
    {"slash_before_measure_seen", rvm::kCodeShort, nullptr, 0, kAliases_slash_before_measure_seen},
    {"slash_use_measure", rvm::kCodeShort, nullptr, 0, nullptr},
    // The pitch window and the times of the targets.
    {"f0_base", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_wind", rvm::kCodeReal, nullptr, 0, nullptr},
    {"base_decl_rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"wind_decl_rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"last_f0_time", rvm::kCodeReal, nullptr, 0, nullptr},
    {"syll_start_time", rvm::kCodeReal, nullptr, 0, nullptr},
    // The null pointer, then the chart's bounding marks: the runtime keeps the
    // chart's start and end in the second and third pointer globals.
    {"null_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_end", rvm::kCodePointer, nullptr, 0, nullptr},
    // Where the text stage's block starts, and the end of the input it reads.
    {"rvm_start", rvm::kCodePointer, nullptr, 0, kAliases_rvm_start},
    {"input_end", rvm::kCodePointer, nullptr, 0, nullptr},
    // The stretches the stage reads: sentence, phrase, word, syllable and
    // nucleus, the accents before it and the anchors of its targets.
    {"sent_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"phrase_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"syll_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"syll_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ac_nuc_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"ac_nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"prev_ac_nuc_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"prev_ac_nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_accent_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_word_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_syll_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"t1_target_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"t2_target_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"t3_target_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"preset_tone_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    // The voices: the one in force, the one before it and the next.
    {"cur_voice", rvm::kCodeCompound, "klatt", 0, nullptr},
    {"prev_voice", rvm::kCodeCompound, "klatt", 0, nullptr},
    {"next_voice", rvm::kCodeCompound, "klatt", 0, nullptr},
};

}  // namespace

const rvm::GlobalDecl* globals() { return kGlobals; }
int global_count() { return static_cast<int>(sizeof kGlobals / sizeof kGlobals[0]); }

}  // namespace engb61
