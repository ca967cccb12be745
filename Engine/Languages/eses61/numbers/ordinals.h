// Ordinals (1.º, 2.ª) and Roman numerals (Felipe II, siglo XXI) read as
// Spanish ordinal or cardinal words in the gender of their context.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule convert_span_ordinal_rule, convert_roman_nums_rule, convert_roman_num_to_ordinal_rule,
    assign_gend_to_span_roman_num_rule, add_gend_to_span_roman_num_rule, convert_span_roman_num_rule,
    convert_roman_num_rule;

}  // namespace eses61::numbers
