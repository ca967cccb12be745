// Where the runtime's input counters find a program's globals, slot by
// slot in the counters' order, by the names the common text stage's
// counting bodies read (text/input.cpp): where the next count starts and
// ends, the characters taken in and counted, the language codes and the
// two phrase sizes. A program whose globals answer to these names takes
// this as its kernel layouts' input part; one that names them otherwise
// lists its own.
#pragma once

#include "Engine/Runtime/kernels/rvm_kernel.h"

// The input part of a rvm::KernelLayoutDecl.
#define COMMON_INPUT_LAYOUT                        \
  {{"char_count_start", rvm::kCodePointer},        \
   {"normalized_count_origin", rvm::kCodePointer}, \
   {"chart_char_count", rvm::kCodeShort},          \
   {"normalized_char_count", rvm::kCodeShort},     \
   {"language_code_2", rvm::kCodeShort},           \
   {"current_language", rvm::kCodeShort},          \
   {"shared_constant_a", rvm::kCodeShort},         \
   {"shared_constant_b", rvm::kCodeShort},         \
   {"language_code_6", rvm::kCodeShort}}
