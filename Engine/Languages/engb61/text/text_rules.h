// The UK English text normalisation bodies of the program's own, for its
// declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(convert_eng_hundreds);
RVM_SHARED_DECL(convert_to_day_of_month);
RVM_SHARED_DECL(convert_eng_phone_number);
RVM_SHARED_DECL(char_name);
RVM_SHARED_DECL(eng_char_name);
RVM_SHARED_DECL(eng_legal_initial_cons);
RVM_SHARED_DECL(eng_abbr);

}  // namespace engb61
