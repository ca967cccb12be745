// The Finnish nasal, lateral and stop targets: the nasal frame with m, n
// and the velar nasal, the laterals and the intervocalic l, the stop frame
// with its bursts, the velar burst spectrum, the voice bar and point
// frication.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::consonants {

}  // namespace fifi::consonants
