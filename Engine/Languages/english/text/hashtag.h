// A number sign that opens a word of letters (#running, #fitness) is a
// social-media tag: read "hashtag", where the sign's plain name ("pound" in
// US English) told the listener nothing. A sign against what it follows
// (C#), before a number (#5) or before a code's letters (Invoice
// #INV-2027-0042, ticket #A-20391: the letters run on into a hyphen or a
// digit) is no tag. Both English programs' character namers ask it after
// their test for a number's sign.
#pragma once

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

// The uses the test needs besides the namer's letter value.
#define ENGLISH_HASHTAG_USES(X)     \
  X(Value, tag_blank, "inp.name= ") \
  X(Value, tag_hyphen, "inp.name=-")

namespace english_text {

// No tag's word is longer than this: a walk that gets this far stops.
inline constexpr int kLongestTag = 140;

// The sign between start and end opens a tag: letters follow it at once,
// and no hyphen or digit right after them, and nothing but a blank, or the
// text's start, stands before it.
template <class U>
bool hashtag_sign(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  if (!r.scan(end, u.inp, rvm::rightwards) || !r.token_next(u.inp) || !r.is(u.letter)) return false;
  for (int n = 0; n < kLongestTag && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++n) {
  }
  if (r.token_next(u.inp) && (r.is(u.tag_hyphen) || r.is(u.digit))) return false;
  if (!r.scan(start, u.inp, rvm::leftwards)) return true;
  return !r.token_next(u.inp) || r.is(u.tag_blank);
}

}  // namespace english_text
