// Whether a punctuation mark ends the sentence, for the programs whose
// text is read by the same tests of what follows the mark.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {

RVM_SHARED_DECL(end_of_sentence);

}  // namespace lang_common::text
