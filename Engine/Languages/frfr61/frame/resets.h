// The French programs' resets between sentences, tokens and the words of
// the phonology pass, and the run rules that frame the text stage: one
// body each for both French programs, written against names.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::frame {

RVM_SHARED_DECL(reset_lang_sent_vars);
RVM_SHARED_DECL(reset_fren_sent_vars);
RVM_SHARED_DECL(init_symbolic_vars);
RVM_SHARED_DECL(reset_token_vars);
RVM_SHARED_DECL(init_phnol_vars);
RVM_SHARED_DECL(reset_phnol_vars);
RVM_SHARED_DECL(fren_phnol_rules);
RVM_SHARED_DECL(run_text_module);
RVM_SHARED_DECL(init_word);

}  // namespace frfr61::frame
