// The letter normalisation: the characters Castilian spelling does not
// use, rewritten into the letters the letter rules read.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule normalize_letters_rule, normalize_span_letters_rule;

}  // namespace eses61::text
