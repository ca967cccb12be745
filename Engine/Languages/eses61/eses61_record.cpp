// The Castilian Spanish language record: the tables the runtime's record
// builder makes it from, and the program's data in its own character code.
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_record.h"
#include "Engine/Text/cp1252.h"

namespace eses61 {

// A data file's text, written in UTF-8, in the program's own character code
// (Windows-1252); false, naming the line, at a character that code lacks or
// a broken sequence.
bool narrow_data_text(const char* text, std::size_t size, const char* file, std::string* out, std::string* error) {
  out->clear();
  int line = 1;
  for (std::size_t i = 0; i < size;) {
    const auto c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    std::size_t length = 1;
    if (c >= 0xC0 && c < 0xE0) cp = c & 0x1F, length = 2;
    else if (c >= 0xE0 && c < 0xF0) cp = c & 0x0F, length = 3;
    else if (c >= 0x80) length = 0;
    for (std::size_t k = 1; k < length; ++k) {
      const auto d = i + k < size ? static_cast<unsigned char>(text[i + k]) : 0;
      if ((d & 0xC0) != 0x80) length = 0;
      cp = cp << 6 | (d & 0x3F);
    }
    const int byte = length == 0 ? -1 : pv::text::cp1252_byte(cp);
    if (byte < 0) {
      *error = std::string(file) + ":" + std::to_string(line) + ": a character that Windows-1252 lacks";
      return false;
    }
    if (byte == '\n') ++line;
    out->push_back(static_cast<char>(byte));
    i += length;
  }
  return true;
}

const ProgramData& program_data() {
  // Every data file of the folder and its stage folders, in name order,
  // into one store, each narrowed to the program's character code first.
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const ProgramData& d = *new ProgramData(rvm::read_data_files(eses61_data_files, kStreams, narrow_data_text));
  return d;
}

namespace frame {
extern const rvm::KernelLayoutDecl kKernelLayouts;
}

constinit const rvm::ProgramRecord kRecord{
    .module = "eses61",
    .dialect = kDialect,
    .library_name = "Zorovu Zevudo ESP",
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
    .dictionary_file = "esp.ddl",
    // The segment kernels' layouts (frame/kernel_layouts.cpp).
    .layouts = &frame::kKernelLayouts,
};

const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }

bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) {
  return rvm::bind_record(kRecord, m, record, tables, error);
}

}  // namespace eses61

extern "C" {

rvm_lang rvm_lang_eses61{};

int rvm_lang_register_eses61() { return rvm::register_program<eses61::kRecord>(&rvm_lang_eses61); }
}
