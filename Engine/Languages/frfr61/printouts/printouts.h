// The French print-out's rule bodies, for the declaration list: the
// sentence's walk and the word's stress mark (both French programs), and
// the phones of a word in the French notation (the French program's).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::printouts {

RVM_SHARED_DECL(print_spr);
RVM_SHARED_DECL(print_word_stress);
RVM_SHARED_DECL(print_fren_SPR);

}  // namespace frfr61::printouts
