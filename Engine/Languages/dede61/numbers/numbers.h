// The German number readers: the entry for a digit token, the order of its
// readings, the digit count, and the cardinal words group by group; and
// the character names the readers name a single digit by.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::numbers {

// cardinals.cpp
RVM_SHARED_DECL(convert_digits_to_words);
RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(convert_ger_digits_to_words);
RVM_SHARED_DECL(convert_numbers);
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(convert_thousands);
RVM_SHARED_DECL(convert_millions);
RVM_SHARED_DECL(convert_billions);
RVM_SHARED_DECL(add_point_digits);
RVM_SHARED_DECL(convert_ger_single_digit);
RVM_SHARED_DECL(convert_ger_teens);
RVM_SHARED_DECL(convert_ger_double);
RVM_SHARED_DECL(convert_ger_hundreds);
RVM_SHARED_DECL(convert_ger_thousands);
RVM_SHARED_DECL(convert_ger_millions);
RVM_SHARED_DECL(convert_ger_billions);
RVM_SHARED_DECL(fix_eins);
RVM_SHARED_DECL(process_trailing_letters);
// ordinals.cpp
RVM_SHARED_DECL(test_for_ger_ordinal);
RVM_SHARED_DECL(convert_ger_ordinal);
RVM_SHARED_DECL(convert_ger_fraction);
RVM_SHARED_DECL(add_case_to_ger_fraction);
RVM_SHARED_DECL(add_ger_point_digits);
RVM_SHARED_DECL(convert_ger_roman_num);
// 0 when a currency (the euro sign, or EUR or Euro ending their word)
// follows the position in the input after at most 31 blanks; 1 otherwise.
int32_t decimal_digits(void* instance, uint32_t position);
// dates.cpp
RVM_SHARED_DECL(valid_year_sequence);
RVM_SHARED_DECL(convert_to_ger_year);
RVM_SHARED_DECL(identify_ger_year);
RVM_SHARED_DECL(convert_ger_date);
// times.cpp
RVM_SHARED_DECL(convert_ger_time);
// ranges.cpp
RVM_SHARED_DECL(hyphen_between_nums);
RVM_SHARED_DECL(lang_hyphen_between_nums);
RVM_SHARED_DECL(ger_hyphen_between_nums);
RVM_SHARED_DECL(slash_before_measure);
// money.cpp
RVM_SHARED_DECL(add_ger_currency_units);
RVM_SHARED_DECL(add_ger_subunits);
RVM_SHARED_DECL(convert_ger_monetary_exp);
RVM_SHARED_DECL(convert_monetary_exp);
RVM_SHARED_DECL(ger_monetary_exp);
RVM_SHARED_DECL(monetary_exp);
// compounds.cpp
RVM_SHARED_DECL(process_number_compound);
RVM_SHARED_DECL(is_number);

}  // namespace dede61::numbers
