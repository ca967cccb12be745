// The Finnish vowel and glide targets: the common vowel frame with long-
// vowel reduction, each vowel's onset and offset chains, the nasalized
// vowels and the glides j and w.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::vowels {

}  // namespace fifi::vowels
