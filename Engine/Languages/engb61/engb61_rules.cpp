// The UK English program's declaration list: one row per rule.
//
// The program binds US English's intonation bodies as they are, against
// its own globals and data, and runs the three native functions they call.
// Nine of its intonation rules have UK bodies of their own (insert_f0,
// set_f0_range_ptrs, set_f0_wind_and_base, init_syll_inton_vars,
// eng_position_t_ptrs, insert_target_t3, eng_boundary_tone and the nuclear
// H+L* and L+H* rules): until those are written their rows bind the US
// bodies, which the UK ones refine.
// The rows of the module frame are declared and not written yet: they
// fail, say so and are counted. The program's other rules (it has 1033),
// and the order of its rule table, come with the UK English issues that
// build them.
#include <string_view>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/english/intonation/intonation_rules.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_ref.h"

namespace engb61 {

#define ENGB61_RULES(X) \
  /* The entry points. */ \
  X(todo, RvmProc_start, -) \
  X(todo, RvmProc_end, -) \
  X(todo, RvmProc_flush, -) \
  X(todo, RvmProc_process_sentences, -) \
  X(todo, RvmProc_process_remaining, -) \
  X(todo, RvmProc_main, -) \
  /* The module frame: the voice filter, the start values and the sentence's reset. */ \
  X(todo, run_filters, -) \
  X(todo, init_eng_vars, -) \
  X(todo, init_symbolic_vars, -) \
  X(todo, reset_eng_sent_vars, -) \
  X(todo, extend_vals, -) \
  X(todo, increment_output_file_number, -) \
  X(todo, reset_sent_vars, -) \
  /* Digit strings: the readings tried in turn, the cardinals, decimals, fractions and ordinals; */ \
  /* a hundreds group takes the British conjunction. */ \
  X(shared, convert_lang_digits_to_words, ::enus61::convert_lang_digits_to_words_rule) \
  X(shared, lang_hyphen_between_nums, ::enus61::lang_hyphen_between_nums_rule) \
  X(shared, convert_double, ::enus61::convert_double_rule) \
  X(shared, convert_hundreds, ::enus61::convert_hundreds_rule) \
  X(shared, convert_single_digit, ::enus61::convert_single_digit_rule) \
  X(shared, insert_lang_large_number, ::enus61::insert_lang_large_number_rule) \
  X(shared, add_point_digits, ::enus61::add_point_digits_rule) \
  X(shared, convert_digits_to_words, ::enus61::convert_digits_to_words_rule) \
  X(shared, convert_eng_digits_to_words, ::enus61::convert_eng_digits_to_words_rule) \
  X(shared, hyphen_between_nums, ::enus61::hyphen_between_nums_rule) \
  X(shared, eng_hyphen_between_nums, ::enus61::eng_hyphen_between_nums_rule) \
  X(shared, process_trailing_letters, ::enus61::process_trailing_letters_rule) \
  X(shared, trailing_suffix, ::enus61::trailing_suffix_rule) \
  X(shared, convert_digits, ::enus61::convert_digits_rule) \
  X(shared, count_digits, ::enus61::count_digits_rule) \
  X(shared, count_eng_digits, ::enus61::count_eng_digits_rule) \
  X(shared, get_number_info, ::enus61::get_number_info_rule) \
  X(shared, reset_enum_ptr, ::enus61::reset_enum_ptr_rule) \
  X(shared, convert_numbers, ::enus61::convert_numbers_rule) \
  X(shared, convert_large_numbers, ::enus61::convert_large_numbers_rule) \
  X(shared, insert_eng_large_number, ::enus61::insert_eng_large_number_rule) \
  X(shared, convert_eng_hundreds, ::engb61::convert_eng_hundreds_rule) \
  X(shared, convert_eng_double, ::enus61::convert_eng_double_rule) \
  X(shared, convert_eng_teens, ::enus61::convert_eng_teens_rule) \
  X(shared, convert_eng_single_digit, ::enus61::convert_eng_single_digit_rule) \
  X(shared, insert_single_digit, ::enus61::insert_single_digit_rule) \
  X(shared, spell_out_large_num, ::enus61::spell_out_large_num_rule) \
  X(shared, convert_zero_digit, ::enus61::convert_zero_digit_rule) \
  X(shared, add_eng_point_digits, ::enus61::add_eng_point_digits_rule) \
  X(shared, insert_point_digits, ::enus61::insert_point_digits_rule) \
  X(shared, convert_to_eng_ordinal, ::enus61::convert_to_eng_ordinal_rule) \
  X(shared, convert_eng_fraction, ::enus61::convert_eng_fraction_rule) \
  /* Dates, days of the month (the British day word before the ordinal), years and clock times. */ \
  X(shared, string_to_short, ::enus61::string_to_short_rule) \
  X(shared, is_valid_date, ::enus61::is_valid_date_rule) \
  X(shared, eng_months, ::enus61::eng_months_rule) \
  X(shared, convert_1_or_2_digits, ::enus61::convert_1_or_2_digits_rule) \
  X(shared, copy_string, ::enus61::copy_string_rule) \
  X(shared, copy_token, ::enus61::copy_token_rule) \
  X(shared, convert_eng_date, ::enus61::convert_eng_date_rule) \
  X(shared, convert_to_day_of_month, ::engb61::convert_to_day_of_month_rule) \
  X(shared, convert_eng_day_of_month, ::enus61::convert_eng_day_of_month_rule) \
  X(shared, valid_year_sequence, ::enus61::valid_year_sequence_rule) \
  X(shared, convert_to_eng_year, ::enus61::convert_to_eng_year_rule) \
  X(shared, identify_eng_year, ::enus61::identify_eng_year_rule) \
  X(shared, convert_eng_time, ::enus61::convert_eng_time_rule) \
  /* Money: currency signs and codes, amounts with their unit and subunit words; no telephone numbers. */ \
  X(shared, get_dollar_type, ::enus61::get_dollar_type_rule) \
  X(shared, get_currency_type, ::enus61::get_currency_type_rule) \
  X(shared, mark_non_letter, ::enus61::mark_non_letter_rule) \
  X(shared, handle_medial_currency_type, ::enus61::handle_medial_currency_type_rule) \
  X(shared, handle_postposed_currency, ::enus61::handle_postposed_currency_rule) \
  X(shared, is_prenominal_modifier, ::enus61::is_prenominal_modifier_rule) \
  X(shared, insert_nationality, ::enus61::insert_nationality_rule) \
  X(shared, add_eng_currency_units, ::enus61::add_eng_currency_units_rule) \
  X(shared, add_eng_subunits, ::enus61::add_eng_subunits_rule) \
  X(shared, convert_eng_monetary_digits, ::enus61::convert_eng_monetary_digits_rule) \
  X(shared, convert_eng_monetary_exp, ::enus61::convert_eng_monetary_exp_rule) \
  X(shared, eng_monetary_exp, ::enus61::eng_monetary_exp_rule) \
  X(shared, monetary_exp, ::enus61::monetary_exp_rule) \
  X(shared, convert_monetary_exp, ::enus61::convert_monetary_exp_rule) \
  X(shared, convert_phone_number, ::enus61::convert_phone_number_rule) \
  X(shared, convert_eng_phone_number, ::engb61::convert_eng_phone_number_rule) \
  /* Character names: British letter names, the spelling alphabet, British sign names. */ \
  X(shared, char_name, ::engb61::char_name_rule) \
  X(shared, eng_char_name, ::engb61::eng_char_name_rule) \
  /* The word finders the readers look around with, and the space before a word. */ \
  X(shared, end_of_word, ::enus61::end_of_word_rule) \
  X(shared, find_next_word, ::enus61::find_next_word_rule) \
  X(shared, find_previous_word, ::enus61::find_previous_word_rule) \
  X(shared, separate_tokens, ::enus61::separate_tokens_rule) \
  X(shared, insert_space, ::enus61::insert_space_rule) \
  X(shared, token_to_digit, ::enus61::token_to_digit_rule) \
  /* Rules the readers call that are not written yet. */ \
  X(todo, three_letter_extension, -) \
  X(todo, in_quotes, -) \
  X(todo, abbr, -) \
  X(todo, convert_to_lowercase, -) \
  X(todo, delete_inp_from_left, -) \
  X(todo, process_trailing_period, -) \
  X(todo, single_chars, -) \
  X(todo, spell_out_alphanum, -) \
  X(todo, spell_out_sequence, -) \
  X(todo, convert_SSN, -) \
  /* The intonation's native functions: an F0 point, and two counts over the chart. */ \
  X(kernel, addStreamArrayPtVal, &::rvm::native::addStreamArrayPtVal) \
  X(kernel, in_syllable, &::rvm::native::in_syllable) \
  X(kernel, num_words_in_range, &::rvm::native::num_words_in_range) \
  /* The state per phrase, word and syllable, and which rule draws the accent. */ \
  X(shared, generate_intonation, ::enus61::speech::generate_intonation_rule) \
  X(shared, init_phrase_inton_vars, ::enus61::speech::init_phrase_inton_vars_rule) \
  X(shared, init_nuclwrd_vars, ::enus61::speech::init_nuclwrd_vars_rule) \
  X(shared, init_word_inton_vars, ::enus61::speech::init_word_inton_vars_rule) \
  X(shared, init_syll_inton_vars, ::enus61::speech::init_syll_inton_vars_rule) \
  X(shared, is_target_syll, ::enus61::speech::is_target_syll_rule) \
  /* The pitch window, its declination and the changes of voice. */ \
  X(shared, init_voice_vars, ::enus61::speech::init_voice_vars_rule) \
  X(shared, set_f0_wind_and_base, ::enus61::speech::set_f0_wind_and_base_rule) \
  X(shared, f0_step, ::enus61::speech::f0_step_rule) \
  X(shared, add_f0_for_new_voice, ::enus61::speech::add_f0_for_new_voice_rule) \
  X(shared, add_f0_for_next_voice, ::enus61::speech::add_f0_for_next_voice_rule) \
  X(shared, modulate_pwind, ::enus61::speech::modulate_pwind_rule) \
  /* F0 targets. */ \
  X(shared, insert_f0, ::enus61::speech::insert_f0_rule) \
  X(shared, set_f0_range_ptrs, ::enus61::speech::set_f0_range_ptrs_rule) \
  X(shared, valid_f0_posn, ::enus61::speech::valid_f0_posn_rule) \
  X(shared, shift_tone, ::enus61::speech::shift_tone_rule) \
  /* The anchors of an accent's targets. */ \
  X(shared, position_t_ptrs, ::enus61::speech::position_t_ptrs_rule) \
  X(shared, eng_position_t_ptrs, ::enus61::speech::eng_position_t_ptrs_rule) \
  X(shared, nucl_acc_t1pos, ::enus61::speech::nucl_acc_t1pos_rule) \
  /* The nuclear accent. */ \
  X(shared, nucl_f0, ::enus61::speech::nucl_f0_rule) \
  X(shared, nucl_high_tone, ::enus61::speech::nucl_high_tone_rule) \
  X(shared, nucl_low_tone, ::enus61::speech::nucl_low_tone_rule) \
  X(shared, nucl_low_high_star_tone, ::enus61::speech::nucl_low_high_star_tone_rule) \
  X(shared, nucl_low_star_high_tone, ::enus61::speech::nucl_low_star_high_tone_rule) \
  X(shared, nucl_high_low_star_tone, ::enus61::speech::nucl_high_low_star_tone_rule) \
  X(shared, nucl_high_star_low_tone, ::enus61::speech::nucl_high_star_low_tone_rule) \
  /* The nuclear accent's English bodies. */ \
  X(shared, eng_nucl_high_tone, ::enus61::speech::eng_nucl_high_tone_rule) \
  X(shared, eng_nucl_low_tone, ::enus61::speech::eng_nucl_low_tone_rule) \
  X(shared, eng_nucl_low_high_star_tone, ::enus61::speech::eng_nucl_low_high_star_tone_rule) \
  X(shared, eng_nucl_low_star_high_tone, ::enus61::speech::eng_nucl_low_star_high_tone_rule) \
  X(shared, eng_nucl_high_low_star_tone, ::enus61::speech::eng_nucl_high_low_star_tone_rule) \
  X(shared, eng_nucl_high_star_low_tone, ::enus61::speech::eng_nucl_high_star_low_tone_rule) \
  X(shared, starTone_continuation_phr, ::enus61::speech::starTone_continuation_phr_rule) \
  /* The phrase's edges and the trailing target. */ \
  X(shared, phr_initial_F0, ::enus61::speech::phr_initial_F0_rule) \
  X(shared, eng_phr_initial_F0, ::enus61::speech::eng_phr_initial_F0_rule) \
  X(shared, set_first_postnuc_value, ::enus61::speech::set_first_postnuc_value_rule) \
  X(shared, insert_phrase_final_tones, ::enus61::speech::insert_phrase_final_tones_rule) \
  X(shared, phrase_tone, ::enus61::speech::phrase_tone_rule) \
  X(shared, eng_phrase_tone, ::enus61::speech::eng_phrase_tone_rule) \
  X(shared, continuation_phr_phrase_tone, ::enus61::speech::continuation_phr_phrase_tone_rule) \
  X(shared, insert_preset_phrase_tone, ::enus61::speech::insert_preset_phrase_tone_rule) \
  X(shared, boundary_tone, ::enus61::speech::boundary_tone_rule) \
  X(shared, eng_boundary_tone, ::enus61::speech::eng_boundary_tone_rule) \
  X(shared, insert_target_t3, ::enus61::speech::insert_target_t3_rule) \
  /* The prenuclear accents. */ \
  X(shared, prenucl_f0, ::enus61::speech::prenucl_f0_rule) \
  X(shared, eng_prenucl_f0, ::enus61::speech::eng_prenucl_f0_rule) \
  X(shared, realize_prenucl_tone, ::enus61::speech::realize_prenucl_tone_rule) \
  X(shared, after_comma_phrase, ::enus61::speech::after_comma_phrase_rule) \
  X(shared, high_tone, ::enus61::speech::high_tone_rule) \
  X(shared, low_tone, ::enus61::speech::low_tone_rule) \
  X(shared, low_high_star_tone, ::enus61::speech::low_high_star_tone_rule) \
  X(shared, low_star_high_tone, ::enus61::speech::low_star_high_tone_rule) \
  X(shared, high_low_star_tone, ::enus61::speech::high_low_star_tone_rule) \
  X(shared, high_star_low_tone, ::enus61::speech::high_star_low_tone_rule) \
  X(shared, eng_high_tone, ::enus61::speech::eng_high_tone_rule) \
  X(shared, eng_low_tone, ::enus61::speech::eng_low_tone_rule) \
  X(shared, eng_low_high_star_tone, ::enus61::speech::eng_low_high_star_tone_rule) \
  X(shared, eng_low_star_high_tone, ::enus61::speech::eng_low_star_high_tone_rule) \
  X(shared, eng_high_low_star_tone, ::enus61::speech::eng_high_low_star_tone_rule) \
  X(shared, eng_high_star_low_tone, ::enus61::speech::eng_high_star_low_tone_rule) \
  /* The postnuclear accents. */ \
  X(shared, postnucl_f0, ::enus61::speech::postnucl_f0_rule) \
  X(shared, eng_postnucl_f0, ::enus61::speech::eng_postnucl_f0_rule) \
  X(shared, postnucl_high_tone, ::enus61::speech::postnucl_high_tone_rule) \
  X(shared, first_postnucl_accent, ::enus61::speech::first_postnucl_accent_rule) \
  X(shared, eng_first_postnucl_accent, ::enus61::speech::eng_first_postnucl_accent_rule) \
  X(shared, no_acc_in_continuation_phr, ::enus61::speech::no_acc_in_continuation_phr_rule) \
  /* The syllable count of a phrase. */ \
  X(shared, estimate_nsylls, ::enus61::speech::estimate_nsylls_rule) \
  X(shared, estimate_lang_nsylls, ::enus61::speech::estimate_lang_nsylls_rule) \
  X(shared, estimate_eng_nsylls, ::enus61::speech::estimate_eng_nsylls_rule)
RVM_PROGRAM(EnGb, ENGB61_RULES);

namespace {

// An entry point runs its row on the instance.
template <int Index>
int32_t entry_point(void* instance) {
  const uint32_t self = pvv::ref(instance);
  return rvm_run_rule(instance, &EnGb_decl::rules[Index], &self, 1);
}

}  // namespace

const rvm::ProgramRules& program_rules() { return EnGb_program; }

int rule_index(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < EnGb::rule_count; ++i)
    if (std::string_view(EnGb_decl::names[i]) == name) return i;
  return -1;
}

void set_entry_points(rvm_lang* record) {
  record->proc_start = entry_point<EnGb::RvmProc_start>;
  record->proc_end = entry_point<EnGb::RvmProc_end>;
  record->proc_flush = entry_point<EnGb::RvmProc_flush>;
  record->proc_process_sentences = entry_point<EnGb::RvmProc_process_sentences>;
  record->proc_process_remaining = entry_point<EnGb::RvmProc_process_remaining>;
  record->proc_main = entry_point<EnGb::RvmProc_main>;
}

}  // namespace engb61
