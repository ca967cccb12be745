// Durations: the time distance between two places of the chart, the
// duration expression that stores it in a variable, and the duration
// assignment that stretches or shrinks the tokens of a range to a total.
//
// Time is field 0 of a time stream's tokens, a 16- or 32-bit integer in
// the stream's unit (milliseconds for the US English program). The
// fixed-point functions the rules compute durations with are in
// rvm_fixed.h.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {
// The new duration of a token of duration w when the range's total t
// becomes d: w x d / t rounded to the nearest integer, halves away from
// zero, with the tie rule of the duration assignment (bias is |t| signed
// by d x t for integer durations, else 0). Computed without overflow;
// results beyond 64 bits saturate.
int64_t scaled_duration(int32_t w, int32_t d, int32_t t, int64_t bias);
}  // namespace rvm

extern "C" {
// Signed time distance in the stream from the left location to the right
// one, or the undefined duration (-2147483647) when the two are not both
// in the stream (or attached to it by zero-length tokens), or when no
// token lies between them and no offset separates them. With ordered set
// the left location is taken to be the left end.
int32_t dur2(void* instance, const rvm_location* left, const rvm_location* right, int32_t stream, int32_t ordered);
// Settles both registers, measures from lpta to rpta and assigns the
// distance (0 when undefined) to the variable as a 32-bit integer. 0.
int32_t dur_expr(void* instance, int32_t stream, void* variable);
// Rescales the durations of the tokens of the range formed with mode so
// that they sum to the variable's value. 0 done, 1 when the range cannot
// be formed.
int32_t dur_ass61(void* instance, int32_t stream, void* variable, int32_t mode);
}
