// The Brazilian Portuguese language record: the tables the runtime's
// record builder makes it from, and the program's data in its own
// character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frfr61/frame/kernel_layouts.h"
#include "Engine/Languages/ptbr/ptbr.h"
#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace ptbr {

// The input counters' and the track writers' layouts are the French
// programs', by global name: the Portuguese globals answer to the same names.
PV_FRAME_PROGRAM_RECORD(ptbr, "Revedi Zivavi VUR", "ptb.ddl", &::frfr61::frame::kKernelLayouts);

}  // namespace ptbr

PV_FRAME_PROGRAM_REGISTRATION(ptbr);
