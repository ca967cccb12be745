// The German print-out's rule bodies, for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::printouts {
RVM_SHARED_DECL(print_spr);
RVM_SHARED_DECL(print_word_stress);
RVM_SHARED_DECL(lang_specific_SPR);
RVM_SHARED_DECL(print_ger_SPR);
}  // namespace dede61::printouts
