// The Portuguese consonant rules' names for the segment in hand: the
// phone stream and its edges, and its formant targets. The consonant in
// hand as the rules read it (its neighbours as places, a test that holds
// only where the phone is there) is the Italian consonants' SegmentCase.
#pragma once

#include <cstdint>

#include "Engine/Languages/itit61/consonants/locus_rows.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::consonants {

#define POR_SEGMENT_USES(X)    \
  X(Stream, phone, "phone")    \
  X(Ptr, left, "cur_phone")    \
  X(Ptr, right, "cur_phone_end")

// The first value of each formant at the segment's start, the second at
// its end.
#define POR_FORMANT_USES(X)                                                                       \
  X(Short, F1_start, "f1_left") X(Short, F1_end, "f1_right") X(Short, F2_start, "f2_left")       \
  X(Short, F2_end, "f2_right") X(Short, F3_start, "f3_left") X(Short, F3_end, "f3_right")        \
  X(Short, F4_start, "f4_left") X(Short, F4_end, "f4_right") X(Short, F5_start, "f5_left")       \
  X(Short, F5_end, "f5_right")

// The columns of the edge tables: each formant at the segment's start and
// at its end.
#define POR_EDGE_COLUMNS(C)                                                                           \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) \
  C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end)

// The first case that holds applies its table row (the Italian loci's).
using itit61::consonants::pick;

template <class U>
using ConsonantCase = itit61::consonants::SegmentCase<U>;

// A formant's two edges become one level, their mean (fraction dropped)
// at the start and the end unset, where both are targets.
inline void mean(rvm::Rule& r, const rvm::use::Short& left, const rvm::use::Short& right) {
  if (left.get(r) >= 1 && right.get(r) >= 1) {
    left.set(r, static_cast<int16_t>((left.get(r) + right.get(r)) / 2));
    right.set(r, int16_t{-1});
  }
}
// A value times a factor in thousandths, the integer part kept (a
// bandwidth from the voice's).
inline int16_t times_thousandths(int16_t value, int16_t factor) {
  return static_cast<int16_t>((rvm::Real(value) * rvm::Real::raw(int32_t{factor} * 10)).stored_int());
}
// The phones that pull a consonant's edge toward the palate (i, y, i~, N,
// ly, Y), and those that round and back it (a back high vowel, o, w, W);
// U names them i, y, i_nas, N, ly, Y, back, high, o, w and W.
template <class U>
rvm::Pred i_set(const U& u) {
  using rvm::is;
  return is(u.i) || is(u.y) || is(u.i_nas) || is(u.N) || is(u.ly) || is(u.Y);
}
template <class U>
rvm::Pred u_set(const U& u) {
  using rvm::is;
  return (is(u.back) && is(u.high)) || is(u.o) || is(u.w) || is(u.W);
}
// A target moved by an amount.
inline void add(rvm::Rule& r, const rvm::use::Short& g, int16_t by) { g.set(r, static_cast<int16_t>(g.get(r) + by)); }

}  // namespace ptbr::consonants
