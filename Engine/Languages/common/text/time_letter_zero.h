// The zeros a measure's or a span's number is written with before its
// other digits (-05°, AR 05h 07m 03s, 1h 05m), which a number reader
// would have read one by one (zéro cinq, zero cinque). The view names the
// input stream inp, its digit type (Value digit_type), the ten digit
// literals (Texts digit), the letter value (Value letter) and the blank
// (Text or Value blank).
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text::numbers {

// The zeros before the last of the number's digits digits at start go
// unsaid, as a clock's do. The last digit stays (00 is zero).
template <class U>
void drop_leading_zeros(rvm::Rule& r, const U& u, const rvm::PtrVar& start, int digits) {
  int zeros = 0;
  while (zeros < digits - 1 && digit_at(r, u, advance(r, u.inp, start.get(), zeros)) == 0) ++zeros;
  if (zeros == 0) return;
  const rvm::PtrVar z = r.ptr_local(start.get()), past_zeros = r.ptr_local(advance(r, u.inp, start.get(), zeros));
  r.erase(u.inp, z, past_zeros);
}

// A zero before one digit written against the hour's, the minute's or the
// second's letter (AR 05h 07m 03s, 1h 05m), or set apart from it by blanks
// (durata 05 h), goes unsaid, as a clock's does: the digits were read one
// by one (zéro cinq minutes). time_letters are the program's letters of
// the hour, the minute and the second; a letter or a digit against the
// number or after its letter makes it some code's, which keeps its zero.
// It takes two of the caller's local cells when the zero goes.
template <class U>
void drop_zero_before_time_letter(rvm::Rule& r, const U& u, const rvm::PtrVar& start,
                                  const rvm::use::Texts& time_letters) {
  uint32_t digits_end = 0, letter_end = 0;
  if (digit_run(r, u, start.get(), &digits_end, 3) != 2 || digit_at(r, u, start.get()) != 0) return;
  const uint32_t before_start = char_before(r, u.inp, start.get());
  if (before_start != 0 && (r.token_is(before_start, u.letter) || r.token_is(before_start, u.digit_type))) return;
  for (const rvm::use::Text& t : time_letters) {
    if (!spells(r, u.inp, past_blank_run(r, u, digits_end), t, &letter_end)) continue;
    const uint32_t after = char_after(r, u.inp, letter_end);
    if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return;
    drop_leading_zeros(r, u, start, 2);
    return;
  }
}

}  // namespace lang_common::text::numbers
