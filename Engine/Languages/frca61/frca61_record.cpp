// The Canadian French language record: the tables the runtime's record
// builder makes it from, and the program's data in its own character code.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frca61/frca61.h"
#include "Engine/Languages/frca61/frca61_program.h"
#include "Engine/Languages/frfr61/frame/kernel_layouts.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace frca61 {

const std::vector<rvm::EmbeddedFile>& data_texts() {
  // The French bodies read the French data by name, and the Canadian items
  // that differ are this folder's under the same names; the data of France
  // alone (each stage's france.data) is left out.
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const std::vector<rvm::EmbeddedFile>& files = *new std::vector<rvm::EmbeddedFile>([] {
    std::vector<rvm::EmbeddedFile> out;
    for (const rvm::EmbeddedFile* f = frfr61_data_files; f->name != nullptr; ++f)
      if (!std::string_view(f->name).ends_with("france.data")) out.push_back(*f);
    for (const rvm::EmbeddedFile* f = frca61_data_files; f->name != nullptr; ++f) out.push_back(*f);
    out.push_back({nullptr, nullptr, 0});
    return out;
  }());
  return files;
}

// The input counters' and the frication wrapper's layouts, declared by
// global name: the French declaration, as the globals are French's.
PV_FRAME_PROGRAM_RECORD(frca61, "Zorovu Zevudo FRC", "frc.ddl", &frfr61::frame::kKernelLayouts);

}  // namespace frca61

PV_FRAME_PROGRAM_REGISTRATION(frca61);
