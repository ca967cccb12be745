// The UK English letter-stage bodies of the program's own, for its
// declaration list: the British rule of the a and the yod.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(handle_UK_A);
RVM_SHARED_DECL(y_ins_left_env);

}  // namespace engb61
