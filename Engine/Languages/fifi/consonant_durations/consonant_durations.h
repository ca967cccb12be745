// The Finnish consonant durations: the driver with its reductions, floors
// and word-length steps, the continuants' and stops' inherent values, and
// the phrase-level h rule that folds an h into its neighbour before
// durations are set.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::consonant_durations {

}  // namespace fifi::consonant_durations
