// The value side of the target tables (targets.data): the targets a row's
// cells change, the five formants' ends, the first three bandwidths and the
// nasal pole and zero.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_program.h"

namespace lang_common::acoustic {

// The targets of a segment a table row can change.
enum Target : int8_t { F1s, F1e, F2s, F2e, F3s, F3e, B1, B2, B3, NP, NZ, F4s, F5s, F4e, F5e };
constexpr int kTargetCount = 15;
// A formant end with no target of the segment's own: the track runs from
// the other end to the neighbouring segment's value.
constexpr int16_t kNoTarget = -2;
// A formant end that repeats the other end.
constexpr int16_t kUnset = -1;

// The target columns of the target tables (targets.data), each with the
// target its cells change.
#define ACOUSTIC_TARGET_COLUMNS(T)                                                                \
  T(F1_start, F1s) T(F1_end, F1e) T(F2_start, F2s) T(F2_end, F2e) T(F3_start, F3s) T(F3_end, F3e) \
  T(F4_start, F4s) T(F4_end, F4e) T(F5_start, F5s) T(F5_end, F5e) T(B1, B1) T(B2, B2) T(B3, B3)   \
  T(pole, NP) T(zero, NZ)

// The target after a table cell: a number sets it, an operation moves it.
constexpr int16_t changed(int16_t now, const rvm::TableCell& c) {
  switch (c.op) {
    case rvm::CellOp::none:
      return now;
    case rvm::CellOp::value:
      return c.value;
    case rvm::CellOp::add:
      return static_cast<int16_t>(now + c.value);
    case rvm::CellOp::add_if_positive:
      return now > 0 ? static_cast<int16_t>(now + c.value) : now;
    case rvm::CellOp::add_if_at_least:
      return now >= c.bound ? static_cast<int16_t>(now + c.value) : now;
  }
  return now;
}

}  // namespace lang_common::acoustic
