// US English's declaration list (enus61_rules.inc) as rows: the program's
// table is made of them (enus61_rules.cpp), and so is the table of a
// program declared over it (UK English), which lists only the rows it
// adds, replaces or drops. Everything a row names is declared here (the
// bodies of the common folder by that folder's headers), so a list over
// this one needs nothing else of US English's.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/common_rules.h"
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/enus61_rules.inc"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// The rules written as native functions of the program's own
// (enus61_rules.cpp).
int32_t set_eng_global_constants(void* instance, uint32_t self);
int32_t init_eng_vars(void* instance, uint32_t self);
int32_t set_voice_param_constants(void* instance, uint32_t self);

// The rule bodies the rows name, defined in the program's body files.
RVM_DECLARE_SHARED(ENUS61_RULES)

RVM_ROWS(EnUs61, ENUS61_RULES);

}  // namespace enus61
