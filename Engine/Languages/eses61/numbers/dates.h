// Numeric dates and clock times read as Spanish dates and times.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule convert_span_date_rule, convert_span_time_rule;

}  // namespace eses61::numbers
