// What a program built on the common frame says of itself and how its
// record is made, written once for every such program: each names its own
// module, dialect, streams, library and layouts, and the same declarations
// and record then stand in its own namespace. A program that lays itself
// out otherwise (a binder of its own, its lexicons, or the streams and
// globals of another program) keeps a header and record of its own.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_record.h"

// The data texts of a program's folders, and the store the build packed from
// them, which binding reads. At file scope, before the program's namespace.
#define PV_FRAME_PROGRAM_DATA_FILES(prog)             \
  extern const rvm::EmbeddedFile prog##_data_files[]; \
  extern const rvm::EmbeddedFile prog##_data_image[]

// The program's view of itself, inside its namespace after its kDialect,
// kInstanceSize, kStreamCount and Stream:
// - program_rules(): the declaration list's rule table, stubs and bindings;
//   rule_index(name): the row of a rule name, -1 when the program has none;
//   set_entry_points(record): points the record's six entry points at their
//   rows;
// - kStreamTable, kManifestStreams, kStreams: the chart's stream table and
//   the manifest's view of it; these, globals(), constants() and ini_text()
//   are made by the build from the program's schema (schema/*.schema);
// - constants(), constant_count(), constants_before_voices(): the constants
//   the start stores, in its order (schema/constants.schema);
// - ini_text(): the default configuration text (items ended by NUL, 0xFF
//   and NUL last);
// - program_data(): the program's data files, parsed into one store;
// - bind_with(m, record, tables, error): binds record as the program with
//   the manifest m (the program's own, or one a test has changed); false,
//   with the faults in error and the record left unbound, when its data
//   does not read or a body lacks something.
#define PV_FRAME_PROGRAM_VIEW()                                                                             \
  const rvm::ProgramRules& program_rules();                                                                 \
  int rule_index(const char* name);                                                                         \
  void set_entry_points(rvm_lang* record);                                                                  \
  extern rvm_stream_decl kStreamTable[kStreamCount];                                                        \
  extern const rvm::StreamDecl kManifestStreams[kStreamCount];                                              \
  extern const rvm::ProgramStreams kStreams;                                                                \
  const rvm::GlobalDecl* globals();                                                                         \
  int global_count();                                                                                       \
  using GlobalConstant = lang_common::frame::ProgramConstant;                                               \
  const GlobalConstant* constants();                                                                        \
  int constant_count();                                                                                     \
  int constants_before_voices();                                                                            \
  const std::string& ini_text();                                                                            \
  using ProgramData = rvm::ProgramData;                                                                     \
  const ProgramData& program_data();                                                                        \
  const rvm::Manifest& manifest();                                                                          \
  bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error); \
  extern const rvm::ProgramRecord kRecord

// The program's record, inside its namespace: its data store, read back
// from the image the build packed (never destroyed: a detached engine
// thread may still read it while the process exits); the record over the
// view's tables, calling the runtime operations in the shapes US English's
// bodies call them (its file includes enus61_program.h), with the
// library's name, the action and set dictionaries' file and the kernels'
// layouts given; its manifest and binding.
#define PV_FRAME_PROGRAM_RECORD(prog, library, dictionary, kernel_layouts)                                   \
  const ProgramData& program_data() {                                                                        \
    static const ProgramData& d = *new ProgramData(rvm::read_packed_data(prog##_data_image, kStreams));      \
    return d;                                                                                                \
  }                                                                                                          \
  constinit const rvm::ProgramRecord kRecord{                                                                \
      .module = #prog,                                                                                       \
      .dialect = kDialect,                                                                                   \
      .library_name = library,                                                                               \
      .instance_size = kInstanceSize,                                                                        \
      .streams = &kStreams,                                                                                  \
      .rules = program_rules,                                                                                \
      .rule_stubs = true,                                                                                    \
      .entry_points = set_entry_points,                                                                      \
      .globals = globals,                                                                                    \
      .global_count = global_count,                                                                          \
      .links = enus61::links,                                                                                \
      .link_count = enus61::link_count,                                                                      \
      .data = program_data,                                                                                  \
      .ini_text = ini_text,                                                                                  \
      .dictionary_file = dictionary,                                                                         \
      .layouts = kernel_layouts,                                                                             \
  };                                                                                                         \
  const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }                                    \
  bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) { \
    return rvm::bind_record(kRecord, m, record, tables, error);                                              \
  }                                                                                                          \
  static_assert(true)

// The program's language record and its registration, at file scope.
#define PV_FRAME_PROGRAM_REGISTRATION(prog)                                                         \
  extern "C" {                                                                                      \
  rvm_lang rvm_lang_##prog{};                                                                       \
  int rvm_lang_register_##prog() { return rvm::register_program<prog::kRecord>(&rvm_lang_##prog); } \
  }                                                                                                 \
  static_assert(true)
