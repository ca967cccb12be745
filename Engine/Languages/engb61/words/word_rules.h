// The UK English word-category bodies of the program's own, for its
// declaration list: the category dictionary.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(eng_gramm_cat_dict);

}  // namespace engb61
