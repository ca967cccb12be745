// The Finnish intonation: the hooks the shared intonation driver calls,
// the word set-up and tone-target points, and the nuclear, prenuclear,
// postnuclear, phrase-initial, phrase and boundary tones.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::intonation {

}  // namespace fifi::intonation
