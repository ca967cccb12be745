// The Finnish phrasing stage's rules: phrasing: the comma rules, reporting
// clauses, questions, phrase values and unpunctuated breaks.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::phrasing {}  // namespace fifi::phrasing
