// What the Finnish number readers share beyond the common number walks:
// two positions at one place of the input (only marks between them), and
// the case of a number as its rules name it.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::numbers {

using ::lang_common::text::numbers::same_place;

}  // namespace fifi::numbers
