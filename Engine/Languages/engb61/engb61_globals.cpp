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

const rvm::GlobalDecl kGlobals[] = {
    // The languages the tone rules tell apart (the English bodies run in an
    // English or German run) and the program's yes.
    {"current_language", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_english", rvm::kCodeShort, nullptr, 0, nullptr},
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
