// setdur(factor, limit): the current duration times the factor, but no
// shorter than the limit when it shortens and no longer when it
// lengthens; for the rule of its own and for a caller whose view holds
// the row and runs the body straight.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::frame {

#define SETDUR_USES(X) X(Real, current_duration, "current_duration")

template <class U>
bool scale_current_duration(rvm::Rule& r, const U& u, rvm::Real factor, int16_t limit) {
  const rvm::Real scaled = u.current_duration.get(r) * factor;
  const rvm::Real bound(limit);
  const bool shortening = factor < rvm::Real(1);
  return u.current_duration.set(r, shortening ? std::max(scaled, bound) : std::min(scaled, bound));
}

// setdur with a table row's factor (a real's stored word) and limit (ms).
template <class U, class Row>
void scale(rvm::Rule& r, const U& u, const Row& row) {
  scale_current_duration(r, u, rvm::Real::raw(row.factor), static_cast<int16_t>(row.limit));
}

}  // namespace lang_common::frame
