// The Mexican program's own frame rule: the language variables it starts
// each instance with.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace esmx61::frame {

extern const rvm::SharedRule init_span_vars_rule;

}  // namespace esmx61::frame
