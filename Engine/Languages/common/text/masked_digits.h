// A masked card's or account's number (card ending **** 1234, **** ****
// 5678, ************1234): a run of stars stands for the digits a
// statement does not show, and nothing is said for it, where each star's
// name was read. A program's view adds LANG_MASKED_STARS_USES and hands
// the reader its input stream and those rows.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text {

#define LANG_MASKED_STARS_USES(X)                      \
  X(Value, mask_star, "inp.name=*")                    \
  X(Value, mask_blank, "inp.name= ")                   \
  X(Value, mask_digit, "inp.character_type=digit")     \
  X(Value, mask_letter, "inp.character_type=letter")

struct MaskedStars {
  int32_t inp;
  const rvm::use::Value& star;
  const rvm::use::Value& blank;
  const rvm::use::Value& digit;
  const rvm::use::Value& letter;
};

template <class U>
MaskedStars masked_stars(const U& u) {
  return {u.inp, u.mask_star, u.mask_blank, u.mask_digit, u.mask_letter};
}

// Fewer stars are a rating's or a footnote's; a lone digit after them a
// hotel's or a rating's count that follows it (Hotel *** 3 nights), where
// a card shows its last four and an account its last two or more.
inline constexpr int kFewestMaskStars = 3, kFewestShownDigits = 2;

// The end of the run of stars the character right of pos belongs to,
// where the run masks digits: three stars or more, in groups parted by
// blanks perhaps (a reader that names each sign in turn sets it off by a
// blank of its own), not written against a letter or a digit before
// them, and before the digits shown, two or more. 0 where it masks
// none: a hotel's or a rating's stars after its name (Sol***, Hotel ***,
// Hotel *** 3 nights) stand before no digits or a small count and keep
// their names, and so do a product's between numbers (3 * 4).
inline uint32_t masked_stars_end(const rvm::Rule& r, const MaskedStars& m, uint32_t pos) {
  using numbers::before;
  using numbers::char_after;
  using numbers::char_before;
  using numbers::past;
  const auto is = [&](uint32_t c, const rvm::use::Value& v) { return c != 0 && r.token_is(c, v); };
  // The position past the blanks right of at, or before those left of it.
  const auto past_blanks = [&](uint32_t at) {
    for (int n = 0; n < kMaxInputRun && is(char_after(r, m.inp, at), m.blank); ++n) at = past(char_after(r, m.inp, at));
    return at;
  };
  const auto before_blanks = [&](uint32_t at) {
    for (int n = 0; n < kMaxInputRun && is(char_before(r, m.inp, at), m.blank); ++n)
      at = before(char_before(r, m.inp, at));
    return at;
  };
  if (!is(char_after(r, m.inp, pos), m.star)) return 0;
  uint32_t first = pos;
  for (int n = 0; n < kMaxInputRun; ++n) {
    const uint32_t left = before_blanks(first);
    if (!is(char_before(r, m.inp, left), m.star)) break;
    first = before(char_before(r, m.inp, left));
  }
  if (const uint32_t c = char_before(r, m.inp, first); is(c, m.letter) || is(c, m.digit)) return 0;
  int stars = 0;
  uint32_t end = first;
  for (uint32_t at = first; stars < kMaxInputRun && is(char_after(r, m.inp, at), m.star); at = past_blanks(end)) {
    end = past(char_after(r, m.inp, at));
    ++stars;
  }
  if (stars < kFewestMaskStars) return 0;
  int shown = 0;
  for (uint32_t at = past_blanks(end); shown < kFewestShownDigits && is(char_after(r, m.inp, at), m.digit); ++shown)
    at = past(char_after(r, m.inp, at));
  return shown >= kFewestShownDigits ? end : 0;
}

}  // namespace lang_common::text
