// The Italian program's start and reset: its constant, its variables,
// the hooks of the shared start that reach them, and the per-sentence
// reset (the per-token one is the shared token reset, in its Italian
// form).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::frame {

RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_ital_global_constants);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_ital_vars);
RVM_SHARED_DECL(reset_lang_sent_vars);

}  // namespace itit61::frame
