// The Portuguese number readers: a digit token read as Portuguese words
// (one to three digits, the tens and the teens, the hundreds with their
// conjunction and gender, the thousands, millions and billions), the
// decimals after the comma and a fraction after a number, and the hooks
// the shared number driver calls for them.
#pragma once

#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::numbers {

// The end of a number whose first group's digits end at pos: past its
// groups of thousands after their points (1.500) and its decimals after
// the comma (0,6).
template <class U>
uint32_t past_groups_and_decimals(const rvm::Rule& r, const U& u, uint32_t pos) {
  return ::lang_common::text::numbers::past_groups_and_decimals(r, u, pos, u.group_point, u.decimal_comma);
}

// The reading just left of at, past what is no letter, ends with a
// million word in the singular or the plural (um milhão, dois bilhões).
bool after_million_word(const rvm::Rule& r, int32_t inp, const rvm::use::Value& letter, uint32_t at,
                        const rvm::use::Text& singular, const rvm::use::Text& plural);

// The hooks of the shared number driver.
RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(get_number_info);
RVM_SHARED_DECL(insert_lang_large_number);

// The digit token, and one to three digits.
RVM_SHARED_DECL(convert_por_digits_to_words);
RVM_SHARED_DECL(convert_por_single_digit);
RVM_SHARED_DECL(convert_por_teens);
RVM_SHARED_DECL(convert_por_double);
RVM_SHARED_DECL(convert_por_hundreds);
RVM_SHARED_DECL(insert_e_before_hundreds);
RVM_SHARED_DECL(add_gender_to_hundreds);
RVM_SHARED_DECL(por_1_and_2);
RVM_SHARED_DECL(insert_1_2);
RVM_SHARED_DECL(insert_gender);
RVM_SHARED_DECL(insert_ordinal_ending);

// The scale words, the decimals and the fractions.
RVM_SHARED_DECL(insert_por_large_number);
RVM_SHARED_DECL(add_por_point_digits);
RVM_SHARED_DECL(process_por_fraction);
RVM_SHARED_DECL(convert_por_fraction);

}  // namespace ptbr::numbers
