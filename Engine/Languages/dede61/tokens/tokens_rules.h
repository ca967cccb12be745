// The German readers of letters and characters: the rule bodies of the
// program's own, for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {

// Character names (char_names.cpp).
RVM_SHARED_DECL(char_name);
RVM_SHARED_DECL(ger_char_name);
RVM_SHARED_DECL(preceding_disk_word);

}  // namespace dede61::tokens
