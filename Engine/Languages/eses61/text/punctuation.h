// Punctuation: the phrase or sentence end a mark makes, and the inverted
// marks that open a Castilian question or exclamation.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule punctuation_rule;
extern const rvm::SharedRule span_inverted_punct_rule;

}  // namespace eses61::text
