// The French number readers: the readings of a digit token, the cardinal
// words group by group, the language hooks the shared number rules call,
// a number's gender, the hyphen between two numbers and the number words;
// the ordinals, Roman numerals with an ordinal ending, decimals and
// fractions. The Canadian program binds every one of them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::numbers {

namespace cardinals {
RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(convert_thousands);
RVM_SHARED_DECL(convert_millions);
RVM_SHARED_DECL(convert_billions);
RVM_SHARED_DECL(add_point_digits);
RVM_SHARED_DECL(lang_hyphen_between_nums);
RVM_SHARED_DECL(convert_fren_digits_to_words);
RVM_SHARED_DECL(convert_fren_single_digit);
RVM_SHARED_DECL(convert_fren_teens);
RVM_SHARED_DECL(convert_fren_double);
RVM_SHARED_DECL(convert_fren_hundreds);
RVM_SHARED_DECL(convert_fren_thousands);
RVM_SHARED_DECL(convert_fren_millions);
RVM_SHARED_DECL(convert_fren_billions);
RVM_SHARED_DECL(assign_fren_gender_to_number);
RVM_SHARED_DECL(fren_hyphen_between_nums);
RVM_SHARED_DECL(is_fren_number);
RVM_SHARED_DECL(separate_number_sequences);
}  // namespace cardinals

namespace ordinals {
RVM_SHARED_DECL(test_for_fren_ordinal);
RVM_SHARED_DECL(convert_fren_ordinal);
RVM_SHARED_DECL(add_fren_point_digits);
RVM_SHARED_DECL(convert_fren_fraction);
RVM_SHARED_DECL(convert_fren_roman_num);
RVM_SHARED_DECL(convert_roman_num);
}  // namespace ordinals

}  // namespace frfr61::numbers
