// The Finnish program's start and resets: its constants, its start
// values, the hooks of the shared start that reach them, the per-sentence
// reset, and the text normalization's per-token and per-number resets.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::frame {

RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_fin_global_constants);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_fin_vars);
RVM_SHARED_DECL(reset_lang_sent_vars);
RVM_SHARED_DECL(reset_fin_sent_vars);
RVM_SHARED_DECL(init_fin_textnorm_vars);
RVM_SHARED_DECL(init_case_and_grade);

}  // namespace fifi::frame
