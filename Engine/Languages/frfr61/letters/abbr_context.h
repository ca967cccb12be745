// What an abbreviation's context tests read around its letters, for the
// French and the Canadian abbreviation dictionaries alike: the tokens
// after its end (a literal, a capitalised word, a spelled literal) and the
// saint's initial, said only before a name and not after a spelled
// token's initial. A use list names the stream (inp), the letter cases
// (upper, lower) and the two characters (stop: the period; separator: the
// blank before the next word).
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letters::abbr_context {

// The token right of a position is a capital followed by a small letter.
template <class U>
bool capitalised(const rvm::Rule& r, const U& u, uint32_t at) {
  const uint32_t a = at == 0 ? 0 : r.next_token(at, u.inp);
  const uint32_t b = a == 0 ? 0 : r.next_token(rvm::tok_right(a), u.inp);
  return r.token_is(a, u.upper) && r.token_is(b, u.lower);
}
// The token right of the position is the literal: the position after it,
// else 0.
template <class U>
uint32_t after_literal(const rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Text& l) {
  const uint32_t t = at == 0 ? 0 : r.next_token(at, u.inp);
  return r.token_named(t, l) ? rvm::tok_right(t) : 0;
}
// The tokens right of the position spell the literal.
template <class U>
bool spelled_at(const rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Text& l) {
  for (int k = 0; k < l.count; ++k) {
    const uint32_t t = at == 0 ? 0 : r.next_token(at, u.inp);
    if (t == 0 || r.token_name(t, u.inp) != l.data()[k]) return false;
    at = rvm::tok_right(t);
  }
  return true;
}
// The saint's initial stands in its context: not the initial after a
// spelled token's own (after the period, or the period and the blank);
// then the period or nothing, the blank, and a capitalised word or one of
// the word beginnings the use list names (saint_follows).
template <class U>
bool saint_in_context(const rvm::Rule& r, const U& u, uint32_t start, uint32_t end, bool after_spelled) {
  if (after_spelled) {
    const uint32_t left = r.next_token(start, u.inp, rvm::leftwards);
    const uint32_t left2 = left == 0 ? 0 : r.next_token(rvm::tok_left(left), u.inp, rvm::leftwards);
    if (r.token_named(left, u.stop) || (r.token_named(left, u.separator) && r.token_named(left2, u.stop)))
      return false;
  }
  const uint32_t past_stop = after_literal(r, u, end, u.stop);
  const uint32_t past = after_literal(r, u, past_stop != 0 ? past_stop : end, u.separator);
  bool follows = capitalised(r, u, past);
  for (const rvm::use::Text& l : u.saint_follows) follows = follows || spelled_at(r, u, past, l);
  return past != 0 && follows;
}

}  // namespace frfr61::letters::abbr_context
