// The word-boundary tests the text rules use.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule end_of_word_rule, beg_of_word_rule;

}  // namespace eses61::text
