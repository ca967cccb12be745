// The Brazilian Portuguese program's start and resets: its constants, its
// start values, the hooks of the shared start that reach them, the
// per-sentence reset and the per-word variables of the word stage.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::frame {

RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_por_global_constants);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_por_vars);
RVM_SHARED_DECL(reset_lang_sent_vars);
RVM_SHARED_DECL(init_por_word_vars);

}  // namespace ptbr::frame
