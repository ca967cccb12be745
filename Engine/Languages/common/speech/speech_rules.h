// The speech-stage rule bodies that programs of several languages bind,
// for the declaration lists that name them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::speech {

RVM_SHARED_DECL(generate_durations);
RVM_SHARED_DECL(find_most_stressed_syll);

}  // namespace lang_common::speech
