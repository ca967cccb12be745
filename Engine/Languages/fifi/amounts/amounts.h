// The Finnish readers of money amounts (25 €, 3,50 €, EUR 10), numeric
// dates and date ranges (1.5.2024, 1.5.2024-5.5.2024), clock times (klo
// 13.45), result times (1.23,45) and fractions (3/4, ½), with the chart
// walks they share. The number words, their case endings and their stem
// grades come from the number readers, which they call by name.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::amounts {

// Walks over runs of blanks or digit groups go at most this far.
inline constexpr int kMaxRun = 64;

using ::lang_common::text::numbers::same_place;

// The characters from..to spell the literal exactly.
inline bool span_is(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, const rvm::use::Text& t) {
  uint32_t e = 0;
  return from != 0 && ::lang_common::text::numbers::spells(r, inp, from, t, &e) && same_place(r, inp, e, to);
}

// The character right of pos is the one-character literal.
inline bool char_is(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t) {
  const uint32_t c = ::lang_common::text::numbers::char_after(r, inp, pos);
  return c != 0 && r.token_named(c, t);
}

// money.cpp
RVM_SHARED_DECL(monetary_exp);
RVM_SHARED_DECL(fin_monetary_exp);
RVM_SHARED_DECL(convert_monetary_exp);
RVM_SHARED_DECL(convert_fin_monetary_exp);
RVM_SHARED_DECL(set_currency_word_case);
RVM_SHARED_DECL(add_fin_currency_units);
RVM_SHARED_DECL(add_fin_subunits);
// dates.cpp
RVM_SHARED_DECL(is_fin_date);
RVM_SHARED_DECL(convert_fin_date);
RVM_SHARED_DECL(convert_date);
RVM_SHARED_DECL(convert_fin_time);
RVM_SHARED_DECL(convert_fin_sports_time);
// fractions.cpp
RVM_SHARED_DECL(is_fin_fraction);
RVM_SHARED_DECL(convert_fin_fraction);
RVM_SHARED_DECL(convert_fin_fraction_char);

}  // namespace fifi::amounts
