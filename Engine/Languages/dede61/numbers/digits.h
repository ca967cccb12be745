// The digit literals the German number readers match digits by, and the
// shape of a rating out of a whole that the fraction reader and the
// slash's name both ask about.
#pragma once

#include <cstdint>

#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Runtime/rules/rvm_rule.h"

#define GER_DIGIT_NAMES                                                                                    \
  "numbers.digit.0 numbers.digit.1 numbers.digit.2 numbers.digit.3 numbers.digit.4 numbers.digit.5 "      \
  "numbers.digit.6 numbers.digit.7 numbers.digit.8 numbers.digit.9"

namespace dede61::numbers {

// The hyphen's reading a car's sprint from standstill leaves, beside the
// range's 1 (0-100 km/h: auf).
inline constexpr int16_t kHyphenAcceleration = 2;

// A rating out of a whole (4/5 Sterne, 8/10 Punkte: vier von fünf): after
// the slash at x, digits, then a noun of the rating words. Answers the
// noun's end, 0 when the slash is no rating's. The whole may have groups
// of thousands (8.500/10.000 Punkte). The caller's uses hold inp, digit,
// group_point, next_word and rating_words.
template <class U>
uint32_t rating_noun_after(rvm::Rule& r, const U& u, uint32_t x) {
  constexpr int kGroupDigits = 3;
  const text::InputChars in(r, u.inp.number, 0);
  if (in.take_values(x, u.digit) == 0) return 0;
  for (int groups = 0; groups < text::InputChars::kMaxRun && in.next_is(x, u.group_point); ++groups) {
    uint32_t y = rvm::tok_right(in.after(x));
    if (in.take_values(y, u.digit, kGroupDigits) != kGroupDigits || in.next_is(y, u.digit)) break;
    x = y;
  }
  const rvm::PtrVar from = r.ptr_local(x), noun_start = r.ptr_local(), noun_end = r.ptr_local();
  if (!r.call(u.next_word, from, noun_start, noun_end) ||
      !r.in_set(u.rating_words, u.inp.number, noun_start, noun_end))
    return 0;
  return noun_end.get();
}

}  // namespace dede61::numbers
