// The Mexican Spanish language record: the Castilian program's streams,
// globals, links and kernel layouts, with its own rule table, data,
// configuration text and dictionary file.
#include <string_view>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace eses61::frame {
extern const rvm::KernelLayoutDecl kKernelLayouts;
}

namespace esmx61 {

const rvm::ProgramData& program_data() {
  // The Castilian bodies read the Castilian data by name; the Mexican rules
  // read only the literals of this folder, under names of their own. The
  // data of the Castilian rules the program lacks (each stage's
  // castilian.data) is left out.
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const rvm::ProgramData& d = *new rvm::ProgramData([] {
    std::vector<rvm::EmbeddedFile> files;
    for (const rvm::EmbeddedFile* f = eses61_data_files; f->name != nullptr; ++f)
      if (!std::string_view(f->name).ends_with("castilian.data")) files.push_back(*f);
    for (const rvm::EmbeddedFile* f = esmx61_data_files; f->name != nullptr; ++f) files.push_back(*f);
    files.push_back({nullptr, nullptr, 0});
    return rvm::read_data_files(files.data(), eses61::kStreams, eses61::narrow_data_text);
  }());
  return d;
}

constinit const rvm::ProgramRecord kRecord{
    .module = "esmx61",
    .dialect = kDialect,
    .library_name = "Zorovu Zevudo ESM",
    .instance_size = eses61::kInstanceSize,
    .streams = &eses61::kStreams,
    .rules = program_rules,
    .rule_stubs = true,
    .entry_points = set_entry_points,
    .globals = eses61::globals,
    .global_count = eses61::global_count,
    .links = enus61::links,
    .link_count = enus61::link_count,
    .data = program_data,
    .ini_text = ini_text,
    .dictionary_file = "esm.ddl",
    .layouts = &eses61::frame::kKernelLayouts,
};

const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }

}  // namespace esmx61

extern "C" {

rvm_lang rvm_lang_esmx61{};

int rvm_lang_register_esmx61() { return rvm::register_program<esmx61::kRecord>(&rvm_lang_esmx61); }
}
