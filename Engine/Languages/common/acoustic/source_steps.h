// The small steps of every program's source and amplitude rules: a real
// constant in ten-thousandths, the voicing amplitude over a span through
// the voicing kernel, and the index of the first row of a table that holds.
#pragma once

#include <cstdint>

#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::acoustic::source_steps {

constexpr rvm::Real k(int32_t ten_thousandths) { return rvm::Real::raw(ten_thousandths); }

// The segment kernels' layouts of the running program.
inline const rvm_segment_layout* segment_layout(void* in) {
  const rvm::KernelLayouts* l = rvm::kernel_layouts(rvm_lang_of(in));
  return l == nullptr ? nullptr : &l->segment;
}

// The voicing amplitude over a span, through the voicing kernel (which
// leaves a whispered voice unvoiced unless the pause switch is on).
template <class A, class S, class E, class L, class R>
bool voicing(rvm::Rule& r, const A& amplitude, const S& start, const E& end, const L& left, const R& right) {
  const rvm_segment_layout* l = r.native(segment_layout);
  return l != nullptr && r.native(kavro61_segment_voicing_custom, l, amplitude.offset(r), start.offset(r), end.offset(r),
                                                          left.offset(r), right.offset(r), 0, nullptr) == 0;
}

// A first-match table over a phone: the index of the first row that holds,
// or the last row (otherwise) when none does.
template <class... Cond>
int first_row(Cond&&... conds) {
  int i = 0;
  bool found = false;
  ((found || (conds() ? (found = true) : (++i, false))), ...);
  return i;
}

}  // namespace lang_common::acoustic::source_steps
