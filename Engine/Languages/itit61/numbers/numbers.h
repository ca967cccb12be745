// The Italian number readers: a digit token read as an Italian cardinal
// (the group readers for one to three digits, the number one in its
// forms, the thousands, millions and billions), the decimals after the
// comma and a fraction after a number, and the small pieces the ordinal,
// date, money, abbreviation and character-name readers take from them.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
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

// The letters from the position up to the first character that is no
// letter or is an apostrophe (all' of all'ombra) are a member of the set
// (u names inp, its letter class and the apostrophe).
template <class U>
bool letters_in_set(rvm::Rule& r, const U& u, const rvm::use::Set& set, uint32_t from) {
  using ::lang_common::text::numbers::char_after;
  using ::lang_common::text::numbers::past;
  uint32_t to = from;
  for (int n = 0; n < ::lang_common::text::kMaxInputRun; ++n) {
    const uint32_t c = char_after(r, u.inp, to);
    if (c == 0 || !r.token_is(c, u.letter) || r.token_is(c, u.apostrophe)) break;
    to = past(c);
  }
  if (to == from) return false;
  const rvm::PtrVar a = r.ptr_local(from), b = r.ptr_local(to);
  return r.in_set(set, u.inp, a, b);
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
