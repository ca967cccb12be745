// The tilde written against a number (~15%, ~200 people) is the writer's
// "about"; anywhere else it is named. Both English programs' character
// namers ask it before they name the sign.
#pragma once

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace english_text {

// A digit follows the sign that ends at end, with nothing between them.
template <class U>
bool sign_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  return r.scan(end, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.digit);
}

}  // namespace english_text
