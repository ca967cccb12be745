// The acoustic stage's driver, shared by the programs that bind it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

RVM_SHARED_DECL(generate_acoustic_vals);

}  // namespace lang_common::acoustic
