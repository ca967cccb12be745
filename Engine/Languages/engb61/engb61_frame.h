// The UK English program's own frame bodies, for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(init_eng_vars);
RVM_SHARED_DECL(set_eng_global_constants);
RVM_SHARED_DECL(size_filter);
RVM_SHARED_DECL(set_voice_param_constants);
RVM_SHARED_DECL(UK_except_stress);
RVM_SHARED_DECL(UK_stress_adjust);
RVM_SHARED_DECL(word_final_flap);
RVM_SHARED_DECL(UK_ph_x);
}  // namespace engb61
