// Reals written as the rules write them, in ten-thousandths (k(5000) is
// 0.5): the acoustic tables give their factors so.
#pragma once

#include <cstdint>

#include "Engine/Runtime/rules/rvm_real.h"

namespace enus61::acoustic {

constexpr rvm::Real k(int32_t ten_thousandths) { return rvm::Real::raw(ten_thousandths); }

}  // namespace enus61::acoustic
