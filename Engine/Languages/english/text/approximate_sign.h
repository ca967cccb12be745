// The tilde written against a number (~15%, ~200 people, ~$5) is the
// writer's "about"; anywhere else it is named. Both English programs' character
// namers ask it before they name the sign.
#pragma once

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

// The currency signs an amount may open with after the tilde; each
// program's character namer lists these uses with its own.
#define ENGLISH_APPROXIMATE_SIGN_USES(X) \
  X(Value, approx_dollar, "inp.name=$")  \
  X(Value, approx_pound, "inp.name=\xa3") \
  X(Value, approx_euro, "inp.name=\x80")

namespace english_text {

// A digit follows the sign that ends at end, with nothing between them or
// with the currency sign of an amount (~$5).
template <class U>
bool sign_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  if (!r.scan(end, u.inp, rvm::rightwards) || !r.token_next(u.inp)) return false;
  if (r.is(u.digit)) return true;
  if (!(r.is(u.approx_dollar) || r.is(u.approx_pound) || r.is(u.approx_euro)) || !r.over_token()) return false;
  return r.token_next(u.inp) && r.is(u.digit);
}

}  // namespace english_text
