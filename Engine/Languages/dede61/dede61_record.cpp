// The German language record: the tables the runtime's record builder
// makes it from, and the program's data in its own character code.
#include <string>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace dede61 {

namespace frame {
extern const rvm::KernelLayoutDecl kKernelLayouts;
}

// The input counters' and segment kernels' layouts are
// frame/kernel_layouts.cpp's.
PV_FRAME_PROGRAM_RECORD(dede61, "Zorovu Zevudo DEU", "deu.ddl", &frame::kKernelLayouts);

}  // namespace dede61

PV_FRAME_PROGRAM_REGISTRATION(dede61);
