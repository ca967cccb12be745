// The text normalisation bodies the UK English declaration list names: the
// UK program's own, and US English's number, date and money readers,
// which it binds as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(convert_eng_hundreds);
RVM_SHARED_DECL(convert_to_day_of_month);
RVM_SHARED_DECL(convert_eng_phone_number);
RVM_SHARED_DECL(char_name);
RVM_SHARED_DECL(eng_char_name);
RVM_SHARED_DECL(convert_to_lowercase);
RVM_SHARED_DECL(eng_legal_initial_cons);
RVM_SHARED_DECL(eng_abbr);

}  // namespace engb61

namespace enus61 {

// Numbers.
RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(lang_hyphen_between_nums);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(insert_lang_large_number);
RVM_SHARED_DECL(add_point_digits);
RVM_SHARED_DECL(convert_digits_to_words);
RVM_SHARED_DECL(convert_eng_digits_to_words);
RVM_SHARED_DECL(hyphen_between_nums);
RVM_SHARED_DECL(eng_hyphen_between_nums);
RVM_SHARED_DECL(process_trailing_letters);
RVM_SHARED_DECL(trailing_suffix);
RVM_SHARED_DECL(convert_digits);
RVM_SHARED_DECL(count_digits);
RVM_SHARED_DECL(count_eng_digits);
RVM_SHARED_DECL(get_number_info);
RVM_SHARED_DECL(reset_enum_ptr);
RVM_SHARED_DECL(convert_numbers);
RVM_SHARED_DECL(convert_large_numbers);
RVM_SHARED_DECL(insert_eng_large_number);
RVM_SHARED_DECL(convert_eng_double);
RVM_SHARED_DECL(convert_eng_teens);
RVM_SHARED_DECL(convert_eng_single_digit);
RVM_SHARED_DECL(insert_single_digit);
RVM_SHARED_DECL(spell_out_large_num);
RVM_SHARED_DECL(convert_zero_digit);
RVM_SHARED_DECL(add_eng_point_digits);
RVM_SHARED_DECL(insert_point_digits);
RVM_SHARED_DECL(convert_to_eng_ordinal);
RVM_SHARED_DECL(convert_eng_fraction);
RVM_SHARED_DECL(convert_SSN);
// Dates, years and clock times.
RVM_SHARED_DECL(string_to_short);
RVM_SHARED_DECL(is_valid_date);
RVM_SHARED_DECL(eng_months);
RVM_SHARED_DECL(convert_1_or_2_digits);
RVM_SHARED_DECL(copy_string);
RVM_SHARED_DECL(copy_token);
RVM_SHARED_DECL(convert_eng_date);
RVM_SHARED_DECL(convert_eng_day_of_month);
RVM_SHARED_DECL(valid_year_sequence);
RVM_SHARED_DECL(convert_to_eng_year);
RVM_SHARED_DECL(identify_eng_year);
RVM_SHARED_DECL(convert_eng_time);
// The word finders.
RVM_SHARED_DECL(end_of_word);
RVM_SHARED_DECL(find_next_word);
RVM_SHARED_DECL(find_previous_word);
RVM_SHARED_DECL(separate_tokens);
RVM_SHARED_DECL(insert_space);
RVM_SHARED_DECL(token_to_digit);
RVM_SHARED_DECL(single_chars);
RVM_SHARED_DECL(mark_u_con);
RVM_SHARED_DECL(process_zip_code);
RVM_SHARED_DECL(find_next_token);
RVM_SHARED_DECL(insert_non_phrase_pause);
RVM_SHARED_DECL(letter_sequence);
RVM_SHARED_DECL(hyphen);
RVM_SHARED_DECL(longdash);
RVM_SHARED_DECL(shortdash);
RVM_SHARED_DECL(in_quotes);
RVM_SHARED_DECL(slash);
RVM_SHARED_DECL(three_letter_extension);
RVM_SHARED_DECL(process_hostname);
RVM_SHARED_DECL(process_pathname);
RVM_SHARED_DECL(eng_tok_dict);
RVM_SHARED_DECL(misc_chars);
RVM_SHARED_DECL(single_letter);
RVM_SHARED_DECL(preceding_disk_word);
RVM_SHARED_DECL(acronym);
RVM_SHARED_DECL(acrotest);
RVM_SHARED_DECL(eng_acrotest);
RVM_SHARED_DECL(spell_out_sequence);
RVM_SHARED_DECL(set_letter_name_wordcats);
RVM_SHARED_DECL(delete_inp_from_left);
RVM_SHARED_DECL(find_enclitic_to_left);
RVM_SHARED_DECL(find_enclitic_to_right);
RVM_SHARED_DECL(find_eng_enclitic_to_left);
RVM_SHARED_DECL(find_eng_enclitic_to_right);
RVM_SHARED_DECL(reset_right_endptr);
RVM_SHARED_DECL(eng_hyphenated_word);
RVM_SHARED_DECL(normalize_letters);
RVM_SHARED_DECL(normalize_eng_letters);
RVM_SHARED_DECL(process_trailing_period);
RVM_SHARED_DECL(process_final_apostrophe);
RVM_SHARED_DECL(process_final_parenthetical);
RVM_SHARED_DECL(delete_inp_from_right);
// Abbreviations.
RVM_SHARED_DECL(abbreviation);
RVM_SHARED_DECL(abbr);
RVM_SHARED_DECL(user_abbr_dict);
RVM_SHARED_DECL(eng_abbr);
RVM_SHARED_DECL(is_day_of_week_abbr);
RVM_SHARED_DECL(is_month_abbr);
RVM_SHARED_DECL(ambig_abbr);
RVM_SHARED_DECL(is_sg_abbr);
RVM_SHARED_DECL(add_eng_plural);
RVM_SHARED_DECL(is_measure_abbr);
RVM_SHARED_DECL(is_title_abbr);
RVM_SHARED_DECL(is_direction_abbr);
RVM_SHARED_DECL(abbr_before_num);
RVM_SHARED_DECL(precedes_number);
RVM_SHARED_DECL(delete_comma_sync);
RVM_SHARED_DECL(is_state_abbr);
RVM_SHARED_DECL(find_preceding_city_name);
RVM_SHARED_DECL(state_abbr_not_initials);
RVM_SHARED_DECL(user_dict_error);
RVM_SHARED_DECL(slash_before_measure);
RVM_SHARED_DECL(find_prev_word_optional_comma);
RVM_SHARED_DECL(is_hyphenated_word);
// Money.
RVM_SHARED_DECL(get_dollar_type);
RVM_SHARED_DECL(get_currency_type);
RVM_SHARED_DECL(mark_non_letter);
RVM_SHARED_DECL(handle_medial_currency_type);
RVM_SHARED_DECL(handle_postposed_currency);
RVM_SHARED_DECL(is_prenominal_modifier);
RVM_SHARED_DECL(insert_nationality);
RVM_SHARED_DECL(add_eng_currency_units);
RVM_SHARED_DECL(add_eng_subunits);
RVM_SHARED_DECL(convert_eng_monetary_digits);
RVM_SHARED_DECL(convert_eng_monetary_exp);
RVM_SHARED_DECL(eng_monetary_exp);
RVM_SHARED_DECL(monetary_exp);
RVM_SHARED_DECL(convert_monetary_exp);
RVM_SHARED_DECL(convert_phone_number);

}  // namespace enus61
