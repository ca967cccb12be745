// Money: an amount with its currency read with the unit and subunit
// words, in the currency's gender and number.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule convert_span_monetary_exp_rule, convert_monetary_exp_rule, monetary_exp_rule,
    span_monetary_exp_rule, assign_gender_to_currency_rule, add_span_currency_units_rule, add_span_subunits_rule;

}  // namespace eses61::numbers
