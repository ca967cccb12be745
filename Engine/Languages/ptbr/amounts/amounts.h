// The Portuguese readers of ordinals (1º, 2ª, 3°), Roman numerals (Dom
// Pedro II, século XXI), clock times (10:30, 10h45min), numeric dates
// (1/5/2020), money (R$ 25,50, US$ 1,00) and the hyphen between two
// numbers, with the chart walks they share. The cardinal words between
// their own come from the number readers, which they call by name.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::amounts {

// The digit literals, zero to nine: the number readers' own, by which
// these readers tell digits apart.
#define PTBR_AMOUNTS_DIGITS "numbers.digit0..numbers.digit9"

// Walks over runs of blanks or digit groups go at most this far.
inline constexpr int kMaxRun = 64;

// The characters from pos spell the parts one after the other; *end is
// the position after the last.
inline bool spells_all(const rvm::Rule& r, int32_t inp, uint32_t pos, std::initializer_list<const rvm::use::Text*> parts,
                       uint32_t* end = nullptr) {
  for (const rvm::use::Text* t : parts)
    if (pos == 0 || !::lang_common::text::numbers::spells(r, inp, pos, *t, &pos)) return false;
  if (end != nullptr) *end = pos;
  return true;
}

// The span from..to is exactly the literal.
inline bool span_is(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, const rvm::use::Text& t) {
  uint32_t e = 0;
  return from != 0 && ::lang_common::text::numbers::spells(r, inp, from, t, &e) && e == to;
}

// ordinals.cpp
RVM_SHARED_DECL(identify_ordinal);
RVM_SHARED_DECL(insert_ordinal_stem);
RVM_SHARED_DECL(reset_enum_ptr);
// roman.cpp
RVM_SHARED_DECL(convert_roman_num);
RVM_SHARED_DECL(convert_por_roman_num);
RVM_SHARED_DECL(convert_roman_num_to_ordinal);
// clock.cpp
RVM_SHARED_DECL(convert_por_time);
RVM_SHARED_DECL(convert_por_date);
// money.cpp
RVM_SHARED_DECL(monetary_exp);
RVM_SHARED_DECL(convert_monetary_exp);
RVM_SHARED_DECL(por_monetary_exp);
RVM_SHARED_DECL(convert_por_monetary_exp);
RVM_SHARED_DECL(add_por_currency_units);
RVM_SHARED_DECL(assign_gender_to_currency);
RVM_SHARED_DECL(add_por_subunits);
// ranges.cpp
RVM_SHARED_DECL(lang_hyphen_between_nums);
RVM_SHARED_DECL(por_hyphen_between_nums);

}  // namespace ptbr::amounts
