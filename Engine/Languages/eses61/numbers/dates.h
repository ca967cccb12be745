// Numeric dates read as Spanish dates.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule convert_span_date_rule;

}  // namespace eses61::numbers
