// The Mexican word-level rules: the word's steps, ending in the Mexican
// phone conversion, and that conversion.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace esmx61::word {

extern const rvm::SharedRule span_symbolic_rules_rule, break_into_mex_phones_rule;

}  // namespace esmx61::word
