// Steps over the input stream that the symbol, address and token handlers
// share: what the token next to a position is, and the position after it.
// A handler's view names the input stream inp.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// More characters than any token the input stage hands over: a run that
// does not end by then is a fault of the chart, and the walk stops there.
inline constexpr int kMaxInputRun = 100000;

// The token right of p is v.
template <class U, class P>
bool next_is(rvm::Rule& r, const U& u, const P& p, const rvm::use::Value& v) {
  return r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(v);
}
// The token left of p is v.
template <class U, class P>
bool prev_is(rvm::Rule& r, const U& u, const P& p, const rvm::use::Value& v) {
  return r.scan(p, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(v);
}
// to := the position after the token right of from; false when there is none.
template <class U, class P>
bool past_one(rvm::Rule& r, const U& u, const P& from, const rvm::PtrVar& to) {
  return r.scan(from, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.over_token() && r.keep_scan(to);
}

// Moves p over the run of v right of it; the run's length.
template <class U>
int over_run(rvm::Rule& r, const U& u, const rvm::PtrVar& p, const rvm::use::Value& v) {
  int n = 0;
  while (n < kMaxInputRun && next_is(r, u, p, v) && past_one(r, u, p, p)) ++n;
  return n;
}

}  // namespace enus61
