// The UK English morphology bodies of the program's own, for its
// declaration list: the UK phone additions and the homograph roots and
// words.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(add_UK_phones);
RVM_SHARED_DECL(homog_roots);
RVM_SHARED_DECL(eng_homog_words);

}  // namespace engb61
