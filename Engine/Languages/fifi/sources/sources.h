// The Finnish acoustic frame and sources: the segment defaults and the two
// dispatchers, the nucleus voicing, the sonorants' and obstruents'
// amplitudes with the voice's tilt corrections, the h's aspiration and the
// phoneme index.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::sources {

}  // namespace fifi::sources
