// A numbered list's item number: "1. Lyon 45 pts, 2. Marseille 40 pts".
// Its period, a blank and a capital look like a sentence's end, and were
// read as one: each number became a sentence of its own. The number is an
// item's when it has one to three digits, its period is followed by blanks
// and a capital, and it stands first in its sentence (a text's start, or
// after a sentence's end), or after a comma and a blank in a sentence
// that began with an item (the league table's next row). A number after
// a word ("arrivé en 1998. Lyon a gagné.") still ends its sentence, so
// does one after a comma in any other sentence ("Les scores : 10, 12.
// Lyon a gagné."), and so does a year's four digits anywhere.
//
// A line break reaches the programs as a blank: a line's start is seen
// only where a sentence ends before it.
//
// The view names the input stream (inp) and the values below, which
// LIST_ITEM_USES adds to a rule's uses.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

#define LIST_ITEM_USES(X)                          \
  X(Value, list_digit, "inp.character_type=digit") \
  X(Value, list_blank, "inp.name= ")               \
  X(Value, list_period, "inp.name=.")              \
  X(Value, list_comma, "inp.name=,")               \
  X(Value, list_capital, "inp.letcase=upper")      \
  X(Value, list_small, "inp.letcase=lower")

namespace lang_common::text {

// No run of blanks a list item stands among is longer.
inline constexpr int kMaxListBlanks = 64;

// Past the blanks after p (before it, leftwards): how many; p moves past
// them and c is the character met there (0 at the input's edge).
template <class U>
int pass_list_blanks(const rvm::Rule& r, const U& u, uint32_t& p, uint32_t& c, bool leftwards = false) {
  int n = 0;
  for (; n < kMaxListBlanks; ++n) {
    c = leftwards ? numbers::char_before(r, u.inp.number, p) : numbers::char_after(r, u.inp.number, p);
    if (!r.token_is(c, u.list_blank)) break;
    p = leftwards ? numbers::before(c) : numbers::past(c);
  }
  return n;
}

// The sentence before the position opened with a list item whose number
// its reader has read: number words in small letters (with their blanks
// and joining signs), the pause put in place of the item's period (or the
// period an ordinal's reader kept), blanks and a capital. A sentence the
// text writes opens with a capital or a digit.
template <class U>
bool opened_with_list_item(const rvm::Rule& r, const U& u, uint32_t pos) {
  using numbers::char_after;
  using numbers::char_before;
  constexpr int kMaxWalk = 4096;
  uint32_t p = pos, c = 0;
  for (int n = 0; n < kMaxWalk && (c = char_before(r, u.inp.number, p)) != 0; ++n) p = numbers::before(c);
  if (c != 0) return false;
  pass_list_blanks(r, u, p, c);
  if (!r.token_is(c, u.list_small)) return false;
  auto in_words = [&](uint32_t t) {
    return t != 0 && !r.token_is(t, u.list_capital) && !r.token_is(t, u.list_digit) &&
           !r.token_is(t, u.list_comma) && !r.token_is(t, u.list_period);
  };
  for (int n = 0; n < 256 && in_words(c = char_after(r, u.inp.number, p)); ++n) p = numbers::past(c);
  if (!r.token_is(c, u.list_comma) && !r.token_is(c, u.list_period)) return false;
  p = numbers::past(c);
  return pass_list_blanks(r, u, p, c) > 0 && r.token_is(c, u.list_capital);
}

// The period after the digits that end at digits_end when they are a list
// item's number; 0 otherwise.
template <class U>
uint32_t list_item_period(const rvm::Rule& r, const U& u, uint32_t digits_end) {
  using numbers::char_after;
  using numbers::char_before;
  constexpr int kMaxDigits = 3;
  const int32_t inp = u.inp.number;
  const uint32_t period = char_after(r, inp, digits_end);
  if (!r.token_is(period, u.list_period)) return 0;
  // Blanks, then a capital.
  uint32_t c = 0, q = numbers::past(period);
  if (pass_list_blanks(r, u, q, c) == 0 || !r.token_is(c, u.list_capital)) return 0;
  // The digits, then what stands before them.
  uint32_t p = digits_end;
  int digits = 0;
  for (; digits <= kMaxDigits && r.token_is(c = char_before(r, inp, p), u.list_digit); p = numbers::before(c))
    ++digits;
  if (digits == 0 || digits > kMaxDigits) return 0;
  const int blanks = pass_list_blanks(r, u, p, c, true);
  if (c == 0) return period;
  return blanks > 0 && r.token_is(c, u.list_comma) && opened_with_list_item(r, u, p) ? period : 0;
}

}  // namespace lang_common::text
