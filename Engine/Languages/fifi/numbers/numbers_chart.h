// What the Finnish number readers share beyond the common number walks:
// two positions at one place of the input (only marks between them), and
// the case of a number as its rules name it.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::numbers {

// The two positions stand at one place of the input: no character lies
// between them, whichever comes first.
inline bool same_place(const rvm::Rule& r, int32_t inp, uint32_t a, uint32_t b) {
  if (a == 0 || b == 0) return false;
  return a == b || r.only_marks_between(a, b, inp) || r.only_marks_between(b, a, inp);
}

}  // namespace fifi::numbers
