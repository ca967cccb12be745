// The German number readers: the entry for a digit token, the order of its
// readings, the digit count, and the cardinal words group by group; and
// the character names the readers name a single digit by.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::numbers {

// cardinals.cpp
RVM_SHARED_DECL(convert_digits_to_words);
RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(convert_ger_digits_to_words);
RVM_SHARED_DECL(convert_numbers);
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(convert_thousands);
RVM_SHARED_DECL(convert_millions);
RVM_SHARED_DECL(convert_billions);
RVM_SHARED_DECL(convert_ger_single_digit);
RVM_SHARED_DECL(convert_ger_teens);
RVM_SHARED_DECL(convert_ger_double);
RVM_SHARED_DECL(convert_ger_hundreds);
RVM_SHARED_DECL(convert_ger_thousands);
RVM_SHARED_DECL(convert_ger_millions);
RVM_SHARED_DECL(convert_ger_billions);
RVM_SHARED_DECL(fix_eins);
RVM_SHARED_DECL(process_trailing_letters);
// char_names.cpp
RVM_SHARED_DECL(char_name);
RVM_SHARED_DECL(ger_char_name);

}  // namespace dede61::numbers
