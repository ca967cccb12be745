// The Finnish speech stage's frame: the shared speech, duration,
// intonation and acoustic-pass drivers bound into the program, the hooks
// that reach the Finnish rules, and the layouts those drivers read.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::speech {

}  // namespace fifi::speech
