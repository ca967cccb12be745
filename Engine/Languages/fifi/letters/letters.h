// The Finnish letters stage's rules: letter normalization and character
// names, letter sequences and abbreviations, acronyms and case endings.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {}  // namespace fifi::letters
