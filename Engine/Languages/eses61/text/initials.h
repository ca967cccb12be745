// Initials: capitals written with their periods, read as letters, and
// the period of a name's initial kept from ending the sentence.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule dotted_initials_rule, initial_period_rule, initial_period_after_surname_rule;

}  // namespace eses61::text
