// Bodies of the phrasing that several programs bind: counting words, and
// whether a position lies inside one token of the input as it was read.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::phrasing {

extern const rvm::SharedRule num_words_in_range_rule, num_tokens_in_range_rule, inside_orig_inp_token_rule;

}  // namespace lang_common::phrasing
