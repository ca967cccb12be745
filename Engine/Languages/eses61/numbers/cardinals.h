// The cardinal numbers: the language hooks the shared number rules call,
// the digit counter, the number driver that picks a reading by the count,
// and the range a hyphen between two numbers may mark.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule convert_lang_digits_to_words_rule, convert_single_digit_rule, convert_hundreds_rule,
    convert_thousands_rule, convert_millions_rule, convert_double_rule, convert_numbers_rule,
    convert_span_digits_to_words_rule, lang_hyphen_between_nums_rule, span_hyphen_between_nums_rule;

}  // namespace eses61::numbers
