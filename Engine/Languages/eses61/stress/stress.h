// The primary stress of the word in hand.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::stress {

extern const rvm::SharedRule assign_span_stress_rule, span_penult_str_rule, span_final_str_rule, accented_vowel_rule,
    span_dictassigned_stress_rule;

}  // namespace eses61::stress
