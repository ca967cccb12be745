// The UK English pronouncing dictionary rules of the program's own, for
// its declaration list: the British root dictionaries, tried before the
// others.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(UKroots1);
RVM_SHARED_DECL(UKroots2);

}  // namespace engb61
