// The chart tests the phonology's duration rules share: whether two
// positions are one point of the chart, whether a boundary of a stream
// lies at a point, and setdur called with a factor and a bound.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace ptbr::phonology {

// The two marks are one point: nothing but marks of the walked stream
// lies between them, in either order.
inline bool same_point(const rvm::Rule& r, int32_t walk, uint32_t a, uint32_t b) {
  if (a == 0 || b == 0) return false;
  return a == b || r.only_marks_between(a, b, walk) || r.only_marks_between(b, a, walk);
}

// A boundary of the stream lies at the point of the mark (the marks of
// the walked stream there, on either side of it).
inline bool boundary_at(const rvm::Rule& r, int32_t walk, uint32_t mark, int32_t boundary) {
  return mark != 0 && (r.boundary_over_marks(mark, walk, boundary, rvm::Dir::left) ||
                       r.boundary_over_marks(mark, walk, boundary, rvm::Dir::right));
}

// setdur(factor, bound): the factor in ten-thousandths, the bound in ms.
inline void scale_dur(rvm::Rule& r, const rvm::use::Rule& setdur, int32_t factor, int16_t bound) {
  const rvm::RealVar f = r.real_local(rvm::Real::raw(factor));
  const rvm::ShortVar b = r.short_local(bound);
  r.call(setdur, f, b);
}

}  // namespace ptbr::phonology
