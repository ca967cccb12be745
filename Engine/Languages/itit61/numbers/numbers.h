// The Italian number readers: a digit token read as an Italian cardinal
// (the group readers for one to three digits, the number one in its
// forms, the thousands, millions and billions), the decimals after the
// comma and a fraction after a number, and the small pieces the ordinal,
// date, money, abbreviation and character-name readers take from them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::numbers {

RVM_SHARED_DECL(convert_ital_digits_to_words);
RVM_SHARED_DECL(convert_ital_single_digit);
RVM_SHARED_DECL(convert_ital_double);
RVM_SHARED_DECL(convert_ital_teens);
RVM_SHARED_DECL(convert_ital_hundreds);
RVM_SHARED_DECL(insert_ital_number_one);
RVM_SHARED_DECL(delete_stem_final_vowel);
RVM_SHARED_DECL(delete_medial_digits);
RVM_SHARED_DECL(token_to_number);
RVM_SHARED_DECL(add_ital_num_infl);
RVM_SHARED_DECL(ital_numbers);
RVM_SHARED_DECL(number_stress);

RVM_SHARED_DECL(convert_ital_thousands);
RVM_SHARED_DECL(convert_ital_millions);
RVM_SHARED_DECL(convert_ital_billions);

RVM_SHARED_DECL(add_ital_point_digits);
RVM_SHARED_DECL(convert_ital_fraction);

}  // namespace itit61::numbers
