// The program's module variables: the shared constants, the language
// hooks the shared set-up calls and the Spanish rules behind them, which give the program its
// language and dialect in force and its constants.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::frame {

extern const rvm::SharedRule init_lang_vars_rule, init_span_vars_rule, set_lang_global_constants_rule,
    set_span_global_constants_rule, reset_lang_sent_vars_rule, set_global_constants_rule;

}  // namespace eses61::frame
