// The Italian number readers: a digit token read as an Italian cardinal
// (the group readers for one to three digits, the number one in its
// forms, the thousands, millions and billions), the decimals after the
// comma and a fraction after a number, and the small pieces the ordinal,
// date, money, abbreviation and character-name readers take from them.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::numbers {

// Puts the literal just left of the position, nothing replaced (the
// readers' suffix, unit and joining words); false when the position is
// none, which is how such an insertion fails.
inline bool insert_at(rvm::Rule& r, const rvm::use::Text& t, const rvm::PtrVar& at) {
  if (at.get() == 0) return false;
  r.insert_before(t, at);
  return true;
}

RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(convert_thousands);
RVM_SHARED_DECL(convert_millions);
RVM_SHARED_DECL(convert_billions);
RVM_SHARED_DECL(convert_ital_digits_to_words);
RVM_SHARED_DECL(convert_ital_single_digit);
RVM_SHARED_DECL(convert_ital_double);
RVM_SHARED_DECL(convert_ital_teens);
RVM_SHARED_DECL(convert_ital_hundreds);
RVM_SHARED_DECL(insert_ital_number_one);
RVM_SHARED_DECL(delete_stem_final_vowel);
RVM_SHARED_DECL(delete_medial_digits);
// A native function: its first parameter is a token variable, which a
// rule body cannot declare.
int32_t token_to_number(void* instance, uint32_t self, uint32_t token, uint32_t value);
RVM_SHARED_DECL(add_ital_num_infl);
RVM_SHARED_DECL(ital_numbers);
RVM_SHARED_DECL(number_stress);

RVM_SHARED_DECL(convert_ital_thousands);
RVM_SHARED_DECL(convert_ital_millions);
RVM_SHARED_DECL(convert_ital_billions);

RVM_SHARED_DECL(add_ital_point_digits);
RVM_SHARED_DECL(convert_ital_fraction);

}  // namespace itit61::numbers
