// The Finnish word stage stage's rules: the word road: the word-level
// driver, morph analysis and the root dictionaries, compounds, their seams
// and root vowel harmony.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::word_stage {}  // namespace fifi::word_stage
