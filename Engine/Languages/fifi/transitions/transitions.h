// The Finnish transition durations: the driver with the transition
// features and the h duration, and the rules after a vowel, a nasal, a
// stop, a fricative, a glide or another sonorant, and r.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::transitions {

}  // namespace fifi::transitions
