// The Italian language record: the tables the runtime's record builder
// makes it from, and the program's data in its own character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frfr61/frame/kernel_layouts.h"
#include "Engine/Languages/itit61/itit61.h"
#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace itit61 {

// The input counters' and the track writers' layouts are the French
// programs', by global name: the Italian globals answer to the same names.
PV_FRAME_PROGRAM_RECORD(itit61, "Zodera Revoze ROR", "ita.ddl", &::frfr61::frame::kKernelLayouts);

}  // namespace itit61

PV_FRAME_PROGRAM_REGISTRATION(itit61);
