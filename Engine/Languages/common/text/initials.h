// Whether a lone capital stands as an initial between capitalised names
// (John I. Smith): a word of a capital and small letters before it, then
// after it the full stop and blank of an initial, a capital and a small
// letter. The words before have been lowered by the time it is read, but
// their capitals keep their case mark, which is what is tested here.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text {

template <class U>
bool initial_between_names(const rvm::Rule& r, const U& u, uint32_t from, uint32_t to,
                           const rvm::use::Text& initial_end) {
  using numbers::before;
  using numbers::char_after;
  using numbers::char_before;
  using numbers::past;
  const auto is = [&](uint32_t c, const rvm::use::Value& v) { return c != 0 && r.token_is(c, v); };
  uint32_t e = 0;
  if (!numbers::spells(r, u.inp, to, initial_end, &e)) return false;
  const uint32_t capital = char_after(r, u.inp, e);
  if (!is(capital, u.upper) || !is(char_after(r, u.inp, past(capital)), u.lower)) return false;
  uint32_t p = from;
  while (char_before(r, u.inp, p) != 0 && !is(char_before(r, u.inp, p), u.letter))
    p = before(char_before(r, u.inp, p));
  int lowers = 0;
  while (is(char_before(r, u.inp, p), u.lower)) {
    p = before(char_before(r, u.inp, p));
    ++lowers;
  }
  if (lowers == 0 || !is(char_before(r, u.inp, p), u.upper)) return false;
  return !is(char_before(r, u.inp, before(char_before(r, u.inp, p))), u.letter);
}

}  // namespace lang_common::text
