// The French programs' kernel layouts by global name (kernel_layouts.cpp
// says what each entry is). The Canadian, Italian, Portuguese and Finnish
// programs take them as they are: their globals answer to the same names.
#pragma once

#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace frfr61::frame {

extern const rvm::KernelLayoutDecl kKernelLayouts;

}  // namespace frfr61::frame
