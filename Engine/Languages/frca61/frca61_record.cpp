// The Canadian French language record: the tables the runtime's record
// builder makes it from, and the program's data in its own character code.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frca61/frca61.h"
#include "Engine/Languages/frca61/frca61_program.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace frfr61::frame {
extern const rvm::KernelLayoutDecl kKernelLayouts;
}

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

const ProgramData& program_data() {
  // The texts of data_texts(), narrowed to the program's character code and
  // parsed by the build into one store against the Canadian streams, read
  // back here. Never destroyed: a detached engine thread may still read it
  // while the process exits.
  static const ProgramData& d = *new ProgramData(rvm::read_packed_data(frca61_data_image, kStreams));
  return d;
}

constinit const rvm::ProgramRecord kRecord{
    .module = "frca61",
    .dialect = kDialect,
    .library_name = "Zorovu Zevudo FRC",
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
    .dictionary_file = "frc.ddl",
    // The input counters' and the frication wrapper's layouts, declared by
    // global name: the French declaration, as the globals are French's.
    .layouts = &frfr61::frame::kKernelLayouts,
};

const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }

bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) {
  return rvm::bind_record(kRecord, m, record, tables, error);
}

}  // namespace frca61

extern "C" {

rvm_lang rvm_lang_frca61{};

int rvm_lang_register_frca61() { return rvm::register_program<frca61::kRecord>(&rvm_lang_frca61); }
}
