// The Canadian program's phonetic print-out of a word's phones; its
// phonetic symbols are the French body's Canadian form
// (frfr61/phonetic/phonetic.cpp), read from this folder's table.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::phonetic {

RVM_SHARED_DECL(print_fren_SPR);

}  // namespace frca61::phonetic
