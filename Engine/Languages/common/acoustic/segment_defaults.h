// The acoustic stage's segment reset, shared by the programs that bind it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

RVM_SHARED_DECL(set_seg_default_acoustic_vals);

}  // namespace lang_common::acoustic
