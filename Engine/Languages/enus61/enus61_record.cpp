// The US English language record: the tables the runtime's record builder
// makes it from (those of the program's schema are made by the build from
// schema/*.schema) and the program's data.
#include <string>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace enus61 {

const ProgramData& program_data() {
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const ProgramData& d = *new ProgramData([] {
    ProgramData p;
    // Every data file of the folder and its stage folders, parsed in name
    // order into one store by the build and read back here.
    static_cast<rvm::ProgramData&>(p) = rvm::read_packed_data(enus61_data_image, kStreams);
    if (p.ok) p.ok = load_lexicons(enus61_lexicon_files, kManifestStreams, kStreamCount, &p.lexicons, &p.error);
    if (p.ok) lexicon_numbers(p.lexicons, &p.tables.numbers);
    return p;
  }());
  return d;
}

namespace {

// Before the manifest: the pronouncing dictionaries, and the globals of the
// hand-written rules.
bool bind_own(const rvm::Manifest&, rvm_lang* record, std::string* error) {
  register_lexicons(record, &program_data().lexicons);
  return resolve_rule_globals(manifest(), error);
}

}  // namespace

constinit const rvm::ProgramRecord kRecord{
    .module = "enus61",
    .dialect = kDialect,
    .library_name = "Zorovu Zevudo ENU",
    .instance_size = kInstanceSize,
    .streams = &kStreams,
    .rules = program_rules,
    // No caller runs the program's rules by link index: its link entries
    // are its operations alone.
    .rule_stubs = false,
    .entry_points = set_entry_points,
    .globals = globals,
    .global_count = global_count,
    .links = links,
    .link_count = link_count,
    .data = []() -> const rvm::ProgramData& { return program_data(); },
    .ini_text = ini_text,
    .dictionary_file = "enu.ddl",
    .layouts = &rvm::kEnglishLayouts,
    .before_binding = bind_own,
};

const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }

bool bind_with(rvm_lang* record, const rvm::KernelLayoutDecl& layouts, rvm::ProgramTables& tables,
               rvm::KernelLayouts* bound, std::string* error) {
  return rvm::bind_record(kRecord, manifest(), record, tables, layouts, bound, error);
}

}  // namespace enus61

extern "C" {

rvm_lang rvm_lang_enus61{};

int rvm_lang_register_enus61() { return rvm::register_program<enus61::kRecord>(&rvm_lang_enus61); }
}
