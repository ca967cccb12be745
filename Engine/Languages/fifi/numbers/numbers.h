// The Finnish numbers stage's rules: cardinals, stem grade and vowel
// harmony, ordinal endings, number case and case suffixes, number tokens,
// sequences and decimals.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::numbers {}  // namespace fifi::numbers
