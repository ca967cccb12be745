// The German phonetic input's rule bodies, for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::phonetic {
RVM_SHARED_DECL(handle_SPR);
RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(insert_ger_spr_phone);
}  // namespace dede61::phonetic
