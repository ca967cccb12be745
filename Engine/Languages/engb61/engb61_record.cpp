// The UK English language record: the tables the runtime's record builder
// makes it from, and the program's data.
#include <string>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace engb61 {

const ProgramData& program_data() {
  // Every data file of the folder, in name order, then those it reads from
  // other folders, parsed by the build into one store against the streams
  // the program shares with US English, and read back here; then the
  // pronouncing dictionaries, loaded by US English's loader, as the phones
  // of those streams spell them.
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const ProgramData& d = *new ProgramData([] {
    ProgramData p;
    static_cast<rvm::ProgramData&>(p) = rvm::read_packed_data(engb61_data_image, enus61::kStreams);
    if (p.ok)
      p.ok = enus61::load_lexicons(engb61_lexicon_files, enus61::kManifestStreams, enus61::kStreamCount, &p.lexicons,
                                   &p.error);
    if (p.ok) enus61::lexicon_numbers(p.lexicons, &p.tables.numbers);
    return p;
  }());
  return d;
}

namespace {

// Before the manifest: the pronouncing dictionaries, which the dictionary
// rules find by the record they run for.
bool bind_own(const rvm::Manifest&, rvm_lang* record, std::string*) {
  enus61::register_lexicons(record, &program_data().lexicons);
  return true;
}

}  // namespace

constinit const rvm::ProgramRecord kRecord{
    .module = "engb61",
    .dialect = kDialect,
    .library_name = "Dadoze Zurevo RUZ",
    .instance_size = kInstanceSize,
    // The streams are US English's own declarations.
    .streams = &enus61::kStreams,
    .rules = program_rules,
    // No caller runs the program's rules by link index: its link entries
    // are the operations alone, numbered as in US English, whose bodies
    // call them.
    .rule_stubs = false,
    .entry_points = set_entry_points,
    .globals = globals,
    .global_count = global_count,
    .links = enus61::links,
    .link_count = enus61::link_count,
    .data = []() -> const rvm::ProgramData& { return program_data(); },
    .ini_text = ini_text,
    .dictionary_file = "eng.ddl",
    // The input counts run US English's kernels, on the same roles where
    // this program keeps them.
    .layouts = &rvm::kEnglishLayouts,
    .before_binding = bind_own,
};

const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }

bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) {
  return rvm::bind_record(kRecord, m, record, tables, error);
}

}  // namespace engb61

extern "C" {

rvm_lang rvm_lang_engb61{};

int rvm_lang_register_engb61() { return rvm::register_program<engb61::kRecord>(&rvm_lang_engb61); }
}
