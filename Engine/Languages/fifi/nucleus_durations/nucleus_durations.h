// The Finnish nucleus durations: nucleus finding, the limits and start
// values, the adjustments by structure, stress, phrase position and
// neighbouring phones, nucleus-final glides, pauses and the syllable
// estimate.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::nucleus_durations {

}  // namespace fifi::nucleus_durations
