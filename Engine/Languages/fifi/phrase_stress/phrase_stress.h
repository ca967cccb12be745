// The Finnish phrase stress stage's rules: phrase stress: the phrase-level
// destressing, the accent adjustment and rules, and word stress in the
// phrase.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::phrase_stress {}  // namespace fifi::phrase_stress
