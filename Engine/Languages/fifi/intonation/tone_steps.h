// Chart steps and level arithmetic the Finnish tone rules share: the
// Portuguese rules' reads of the tokens around a mark, the phone walks to
// the next vowel, and the four-decimal scalings the tone levels take.
#pragma once

#include <cstdint>

#include "Engine/Languages/ptbr/speech/tone_steps.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::intonation {

using ptbr::speech::MarkProbe;
using ptbr::speech::same_mark;
using ptbr::speech::set_mark;
using ptbr::speech::target;
using ptbr::speech::token_left_of;
using ptbr::speech::token_right_of;

// v scaled by a factor given in ten-thousandths (0.4 is 4000), rounded at
// the fourth decimal and truncated toward zero.
inline int16_t scaled(int32_t v, int32_t factor) {
  return static_cast<int16_t>((rvm::Real(v) * rvm::Real::raw(factor)).to_int());
}
// v × num / den in the same fixed point (a level of 101 under 110/100 is
// 111).
inline int16_t ratio(int32_t v, int32_t num, int32_t den) {
  return static_cast<int16_t>((rvm::Real(v) * num / den).to_int());
}

// The point just before the first vowel phone at or after the mark,
// phone by phone rightwards, never past the phrase's end; the last point
// reached when no vowel comes first.
template <class U>
uint32_t before_next_vowel(rvm::Rule& r, const U& u, uint32_t from) {
  const MarkProbe probe(r);
  uint32_t x = from;
  for (int guard = 0; x != 0 && guard < 512; ++guard) {
    if (same_mark(r, probe(x), u.phr_end)) break;
    const uint32_t p = r.token_after(x, u.phone);
    if (!rvm::is_token(p)) break;
    if (r.token_is(p, u.vow)) return rvm::tok_left(p);
    x = rvm::tok_right(p);
  }
  return x;
}

// The syllable token before the mark inside its intonation phrase; 0 at
// the phrase's start.
template <class U, class P>
uint32_t syllable_before_in_phrase(rvm::Rule& r, const U& u, const P& at) {
  const uint32_t m = at.get(r);
  if (m == 0 || same_mark(r, at, u.phr_start)) return 0;
  if (r.boundary_over_marks(r.context(m, u.syllable, rvm::Dir::left), u.syllable, u.phrase, rvm::Dir::left))
    return 0;
  const uint32_t t = token_left_of(r, m, u.syllable);
  return rvm::is_token(t) ? t : 0;
}

// A tone rule that is another's under its own name: it runs that rule and
// succeeds.
#define DELEGATE_USES(X, named) X(Rule, body, named)
template <class U>
bool run_delegate(rvm::Rule& r, const U& u) {
  r.call(u.body);
  return true;
}

}  // namespace fifi::intonation
