// The syllables of the word in hand, and where a vowel's syllable begins.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::syllables {

extern const rvm::SharedRule create_span_syllables_rule, break_into_span_syllables_rule, assign_span_syll_init_con_rule,
    syll_adjust_span_acc_rule;

}  // namespace eses61::syllables
