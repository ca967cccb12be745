// The Finnish language record: the tables the runtime's
// record builder makes it from, and the program's data in its own
// character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

// The input counters' and the track writers' layouts are the French
// programs', by global name: the Finnish globals answer to the same
// names (frfr61/frame/kernel_layouts.cpp says what each entry is).
namespace frfr61::frame {
extern const rvm::KernelLayoutDecl kKernelLayouts;
}

namespace fifi {

const ProgramData& program_data() {
  // Every data file of the folder and its stage folders, in name order,
  // each narrowed to the program's character code first, parsed by the
  // build into one store and read back here. Never destroyed: a detached
  // engine thread may still read it while the process exits.
  static const ProgramData& d = *new ProgramData(rvm::read_packed_data(fifi_data_image, kStreams));
  return d;
}

constinit const rvm::ProgramRecord kRecord{
    .module = "fifi",
    .dialect = kDialect,
    .library_name = "Zorovu Zevudo FIN",
    .instance_size = kInstanceSize,
    .streams = &kStreams,
    .rules = program_rules,
    .rule_stubs = true,
    .entry_points = set_entry_points,
    .globals = globals,
    .global_count = global_count,
    // The runtime operations the rules call, in the shapes US English's
    // bodies call them.
    .links = enus61::links,
    .link_count = enus61::link_count,
    .data = program_data,
    .ini_text = ini_text,
    .dictionary_file = "fin.ddl",
    .layouts = &::frfr61::frame::kKernelLayouts,
};

const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }

bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) {
  return rvm::bind_record(kRecord, m, record, tables, error);
}

}  // namespace fifi

extern "C" {

rvm_lang rvm_lang_fifi{};

int rvm_lang_register_fifi() { return rvm::register_program<fifi::kRecord>(&rvm_lang_fifi); }
}
