// The shaped release burst of an unaspirated stop, shared by the programs
// that bind it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

RVM_SHARED_DECL(modulate_burst);

}  // namespace lang_common::acoustic
