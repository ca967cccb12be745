// The rule bodies of the UK English module frame that the declaration list
// names: the program's own, and US English's that it binds as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(init_eng_vars);
RVM_SHARED_DECL(set_eng_global_constants);
RVM_SHARED_DECL(size_filter);
}  // namespace engb61

namespace enus61 {
RVM_SHARED_DECL(increment_output_file_number);
RVM_SHARED_DECL(init_symbolic_vars);
}  // namespace enus61
