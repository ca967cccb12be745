// The Finnish language record: the tables the runtime's
// record builder makes it from, and the program's data in its own
// character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Languages/frfr61/frame/kernel_layouts.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace fifi {

// The input counters' and the track writers' layouts are the French
// programs', by global name: the Finnish globals answer to the same names.
PV_FRAME_PROGRAM_RECORD(fifi, "Zorovu Zevudo FIN", "fin.ddl", &::frfr61::frame::kKernelLayouts);

}  // namespace fifi

PV_FRAME_PROGRAM_REGISTRATION(fifi);
