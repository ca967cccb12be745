// The Canadian text stage's own rule bodies, for the declaration list
// both French programs share. Everything else of the Canadian text stage
// is the French program's, bound against the Canadian record.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::text {

// The Canadian abbreviation dictionary (abbreviations.cpp).
RVM_SHARED_DECL(fren_abbr);

}  // namespace frca61::text
