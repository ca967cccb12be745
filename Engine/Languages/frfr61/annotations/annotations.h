// The emphasis annotation, one body for both French programs and the
// Portuguese and Finnish ones: it writes the values the next word built
// takes.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::annotations {

RVM_SHARED_DECL(emphasis_anno);

}  // namespace frfr61::annotations
