// The word-boundary tests the text rules use, and the start of a new word.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule end_of_word_rule, beg_of_word_rule;
extern const rvm::SharedRule init_word_rule;

}  // namespace eses61::text
