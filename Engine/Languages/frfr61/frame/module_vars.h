// The French programs' start: the language's own constants, the module
// variables of each program and the hooks of the shared start that run
// them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::frame {

RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_fren_global_constants);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_fren_vars);

namespace canada_form {
RVM_SHARED_DECL(init_fren_vars);
}  // namespace canada_form

}  // namespace frfr61::frame
