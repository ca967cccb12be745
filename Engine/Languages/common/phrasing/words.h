// Bodies of the phrasing that several programs bind.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace common::phrasing {

extern const rvm::SharedRule num_words_in_range_rule;

}  // namespace common::phrasing
