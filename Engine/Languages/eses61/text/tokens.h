// The token dictionary: whole tokens with a stored Castilian reading
// (y/o, s/n, nº), and the hook the shared token lookup reaches it by.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule tok_dict_rule, span_tok_dict_rule;

}  // namespace eses61::text
