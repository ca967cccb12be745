// The French readers of amounts, dates, clock times and telephone
// numbers, and the digit steps they share. The Canadian program binds the
// same bodies against its own data.
#pragma once

#include <cstdint>

#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::amounts {

using InputChars = ::dede61::text::InputChars;

// The digit literals the readers tell digits apart by, zero to nine.
#define AMOUNTS_DIGITS                                                                                    \
  "amounts.digit.0 amounts.digit.1 amounts.digit.2 amounts.digit.3 amounts.digit.4 amounts.digit.5 "      \
  "amounts.digit.6 amounts.digit.7 amounts.digit.8 amounts.digit.9"

// The position after exactly n digits from x, or 0 when fewer follow
// (what comes after them is the caller's test).
inline uint32_t after_digits(const InputChars& in, const rvm::use::Value& digit, uint32_t x, int n) {
  for (int k = 0; k < n && x != 0; ++k) x = in.next_is(x, digit) ? rvm::tok_right(in.after(x)) : 0;
  return x;
}

// The position after exactly n digits that no further digit follows, or 0.
inline uint32_t after_run(const InputChars& in, const rvm::use::Value& digit, uint32_t x, int n) {
  x = after_digits(in, digit, x, n);
  return x != 0 && !in.next_is(x, digit) ? x : 0;
}

// money.cpp
RVM_SHARED_DECL(add_fren_currency_units);
RVM_SHARED_DECL(add_fren_subunits);
RVM_SHARED_DECL(convert_fren_monetary_exp);
RVM_SHARED_DECL(fren_monetary_exp);
RVM_SHARED_DECL(convert_monetary_exp);
RVM_SHARED_DECL(monetary_exp);
// dates.cpp
RVM_SHARED_DECL(convert_fren_date);
// times.cpp
RVM_SHARED_DECL(convert_fren_time);
// phone.cpp
RVM_SHARED_DECL(convert_phone_number);
RVM_SHARED_DECL(convert_fren_phone_number);
RVM_SHARED_DECL(convert_NA_phone_number);

}  // namespace frfr61::amounts
