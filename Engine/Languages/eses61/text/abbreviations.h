// Abbreviations: a letter string of the abbreviation table replaced by
// its expansion, in the plural after a number that asks for it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule abbr_rule, span_abbr_rule, abbreviation_rule, three_letter_extension_rule;

}  // namespace eses61::text
