// The Finnish letter rules stage's rules: letters to phones: the diaphones,
// the vowel and consonant letters, gemination, the phone adjustments,
// syllables, stress and the phone records.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letter_rules {}  // namespace fifi::letter_rules
