// Fractions (½, 3/4) read as Spanish fraction words in the gender and
// number of the noun they count, and the gender a word gives a number.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule process_span_fraction_rule, convert_span_fraction_rule,
    add_gender_to_span_fraction_rule, determine_span_gender_rule;

}  // namespace eses61::numbers
