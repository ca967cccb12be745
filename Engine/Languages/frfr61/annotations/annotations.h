// The French programs' emphasis annotation, one body for both.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::annotations {

RVM_SHARED_DECL(emphasis_anno);

}  // namespace frfr61::annotations
