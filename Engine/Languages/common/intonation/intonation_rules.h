// Intonation bodies several program families bind.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::intonation {

RVM_SHARED_DECL(init_phrase_inton_vars);

}  // namespace lang_common::intonation
