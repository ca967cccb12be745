// The Italian program's start and resets: its constant, its variables,
// the hooks of the shared start that reach them, and the per-sentence and
// per-token resets.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::frame {

RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_ital_global_constants);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_ital_vars);
RVM_SHARED_DECL(reset_lang_sent_vars);
RVM_SHARED_DECL(reset_token_vars);

}  // namespace itit61::frame
