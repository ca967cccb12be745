// A breakpoint a parameter track refuses (a time earlier than the track's
// last one; an interval whose start is refused is lost whole) is counted in
// the pass's `breakpoints_dropped` and said on the error log with its track
// and time, so that a trace shows what is missing from the sound. The
// writers that meet a refusal still answer success, as every value rule
// that calls them expects.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::acoustic {

// Counts the refusal when answer is not 0 and no rule error stands behind
// it, naming why the value was lost; always true.
bool count_refusal(rvm::Rule& r, const rvm::use::Int& dropped, int32_t answer, int32_t track, rvm::Real at,
                   const char* why = "earlier than the track's last");

}  // namespace lang_common::acoustic
