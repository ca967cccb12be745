// The German program's start: its constants (the shared table-driven body
// over its own table, then the German overrides), the start values of its
// globals and the German variables, and the sentence reset's German hook.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::frame {

RVM_SHARED_DECL(set_global_constants);
RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_ger_global_constants);
RVM_SHARED_DECL(init_vars);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_ger_vars);
RVM_SHARED_DECL(reset_lang_sent_vars);
RVM_SHARED_DECL(reset_ger_sent_vars);

}  // namespace dede61::frame
