// The Finnish amounts stage's rules: money, dates, clock and result times,
// fractions.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::amounts {}  // namespace fifi::amounts
