// The Finnish text stage's rules: tokenizer, sentence ends, symbols and host
// names, annotations, phonetic input and its printout.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::text {}  // namespace fifi::text
