// The Castilian Spanish language record: the tables the runtime's record
// builder makes it from, and the program's data in its own character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace eses61 {

namespace frame {
extern const rvm::KernelLayoutDecl kKernelLayouts;
}

// The segment kernels' layouts are frame/kernel_layouts.cpp's.
PV_FRAME_PROGRAM_RECORD(eses61, "Zorovu Zevudo ESP", "esp.ddl", &frame::kKernelLayouts);

}  // namespace eses61

PV_FRAME_PROGRAM_REGISTRATION(eses61);
