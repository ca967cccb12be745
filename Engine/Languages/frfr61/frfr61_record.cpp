// The French language record: the tables the runtime's record builder
// makes it from, and the program's data in its own character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frfr61/frame/kernel_layouts.h"
#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace frfr61 {

// The input counters' and the frication wrapper's layouts are
// frame/kernel_layouts.cpp's, by global name.
PV_FRAME_PROGRAM_RECORD(frfr61, "Zorovu Zevudo FRA", "fra.ddl", &frame::kKernelLayouts);

}  // namespace frfr61

PV_FRAME_PROGRAM_REGISTRATION(frfr61);
