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

const std::vector<rvm::EmbeddedFile>& data_texts() {
  // The Castilian bodies read the Castilian data by name; the Mexican rules
  // read only the literals of this folder, under names of their own. The
  // data of the Castilian rules the program lacks (each stage's
  // castilian.data) is left out.
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const std::vector<rvm::EmbeddedFile>& files = *new std::vector<rvm::EmbeddedFile>([] {
    std::vector<rvm::EmbeddedFile> out;
    for (const rvm::EmbeddedFile* f = eses61_data_files; f->name != nullptr; ++f)
      if (!std::string_view(f->name).ends_with("castilian.data")) out.push_back(*f);
    for (const rvm::EmbeddedFile* f = esmx61_data_files; f->name != nullptr; ++f) out.push_back(*f);
    out.push_back({nullptr, nullptr, 0});
    return out;
  }());
  return files;
}

const rvm::ProgramData& program_data() {
  // The texts of data_texts(), narrowed to the program's character code and
  // parsed by the build into one store, read back here.
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const rvm::ProgramData& d = *new rvm::ProgramData(rvm::read_packed_data(esmx61_data_image, eses61::kStreams));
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
