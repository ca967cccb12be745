// A test program of the US English shape for one stage's rules: one of the
// program's data files, the program's streams and globals, and the rules
// the stage's test binds, made a language record of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

extern const rvm::EmbeddedFile enus61_data_files[];

namespace enus61_test {

struct StageProgram {
  rvm::DataStore store;
  rvm::DataTables data;
  rvm::Manifest manifest{};
  rvm::ProgramTables tables;
  std::string error;
  bool ok = false;
  uint32_t* symbols = nullptr;
};

// What a stage's test program takes of the real program it is shaped
// after: its data files, streams and globals (US English's by default).
struct ProgramShape {
  const rvm::EmbeddedFile* files = enus61_data_files;
  const rvm::StreamDecl* streams = enus61::kManifestStreams;
  int stream_count = enus61::kStreamCount;
  int32_t instance_size = enus61::kInstanceSize;
  const rvm::GlobalDecl* globals = enus61::globals();
  int global_count = enus61::global_count();
  rvm_stream_decl* stream_table = enus61::kStreamTable;
  int (*link_new)(void*) = nullptr;
};

// Reads the data files into one store and makes the manifest with the
// given rules.
template <class Rules>
void read_stage_program(StageProgram& p, std::initializer_list<const char*> files, int32_t id, const char* library,
                        const Rules& rules, const ProgramShape& shape = {}) {
  p.ok = true;
  for (const char* file : files) {
    const rvm::EmbeddedFile* f = rvm::find_embedded(shape.files, file);
    if (f == nullptr) p.error = std::string("no data file ") + file;
    p.ok = p.ok && f != nullptr &&
           rvm::parse_data(f->text, f->size, &p.store, &p.error, shape.streams, shape.stream_count, file);
  }
  rvm::data_tables(p.store, &p.data);
  rvm::Manifest m{};
  m.id = id;
  m.library_name = library;
  m.instance_size = shape.instance_size;
  m.streams = shape.streams;
  m.stream_count = shape.stream_count;
  m.globals = shape.globals;
  m.global_count = shape.global_count;
  m.symbols = p.data.symbols.data();
  m.symbol_count = static_cast<int>(p.data.symbols.size());
  m.numbers = p.data.numbers.data();
  m.number_count = static_cast<int>(p.data.numbers.size());
  m.tables = p.data.tables.data();
  m.table_count = static_cast<int>(p.data.tables.size());
  p.manifest = rvm::with_rules(m, rules);
}
template <class Rules>
void read_stage_program(StageProgram& p, const char* file, int32_t id, const char* library, const Rules& rules) {
  read_stage_program(p, {file}, id, library, rules);
}

inline int stage_link_new(void* instance) {
  return tst::module_link_new(instance, static_cast<uint8_t>(enus61::kStreamCount));
}

// Fills the language record and binds the program to it; says on standard
// error why it could not.
inline void bind_stage_program(StageProgram& p, rvm_lang& lang, const char* name, int (*set_dict_new)(void*),
                               const ProgramShape& shape = {}) {
  lang.module_name = name;
  lang.display_name = name;
  lang.symbol_ref = &p.symbols;
  lang.link_new = shape.link_new != nullptr ? shape.link_new : stage_link_new;
  lang.link_delete = tst::module_link_delete;
  lang.set_dict_new = set_dict_new;
  lang.set_dict_delete = rvm::remove_tables;
  lang.stream_table = shape.stream_table;
  lang.send_changed = 1;
  if (!p.ok) {
    std::fprintf(stderr, "test program %s has bad data: %s\n", name, p.error.c_str());
    return;
  }
  lang.authored_stores = p.data.stores;
  if (!rvm::bind_program(p.manifest, &lang, p.tables, &p.error))
    std::fprintf(stderr, "test program %s was not bound: %s\n", name, p.error.c_str());
}

}  // namespace enus61_test
