// One builder for the language record of every rule program.
//
// A program gives its tables in one ProgramRecord (its names, streams, rule
// rows, globals, link calls, data, configuration text, dictionary file and
// kernel layouts); the builder makes from them its manifest, the module
// set-up of an instance, its binder and its registration, so that a program
// holds only what is its own. A program that runs another's streams or
// link calls names that program's tables in its own record.
//
//   constinit const rvm::ProgramRecord kRecord{.module = "xxyy61", ...};
//   const rvm::Manifest& manifest() { return rvm::manifest_of<kRecord>(); }
//   extern "C" int rvm_lang_register_xxyy61() { return rvm::register_program<kRecord>(&rvm_lang_xxyy61); }
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <span>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace rvm {

// ---------------------------------------------------------------------------
// Streams.

// The field copy procedure of a field of Width bytes at Offset: copies the
// value into the token record. A program's stream declarations name one
// per field.
template <int Offset, int Width>
void copy_field(void* record, const void* value) {
  std::memcpy(static_cast<unsigned char*>(record) + Offset, value, Width);
}

// A stream's name-feature record: the stride of its rows and its length.
struct FeatureSize {
  int32_t stride;
  int32_t length;
};

// Stores each stream's name-feature sizes in the record's stream table,
// one entry per stream from the first. A size is written only where the
// table differs, so instances made side by side never write the shared
// table.
void store_feature_sizes(rvm_lang* record, std::span<const FeatureSize> sizes);

// The record's sizing procedure of a program whose sizes are Sizes.
template <const auto& Sizes>
void feature_sizes(rvm_lang* record) {
  store_feature_sizes(record, Sizes);
}

// A program's streams: the chart's stream table (writable, for the sizing
// procedure), the manifest's view of it and the sizing procedure.
struct ProgramStreams {
  rvm_stream_decl* table;
  const StreamDecl* manifest;
  int count;
  void (*sizes)(rvm_lang* record);
};

// ---------------------------------------------------------------------------
// The default configuration text.

// The section every program's text begins with (the engine reads only the
// first language's).
extern const char* const kLanguageIndependent[6];

// A program's configuration text: NUL-ended items, the language-independent
// section, then four line feeds and the program's own section (its header,
// data path and version items, its voice presets, its phonemes), then
// 0xFF and NUL.
std::string configuration_text(std::span<const char* const> section, std::span<const char* const> presets,
                               std::span<const char* const> phonemes);

// ---------------------------------------------------------------------------
// Data.

// The program's data files, parsed into one store; ok false (with the
// file, line and fault in error) when one of them is bad.
struct ProgramData {
  DataStore store;
  DataTables tables;
  std::string error;
  bool ok = false;
};

// Turns a data file's text into the program's character code; false, with
// the file and line in error, at a character the code lacks.
using TextNarrowing = bool (*)(const char* text, std::size_t size, const char* file, std::string* out,
                               std::string* error);

// Parses every file of the list (ended by a null name), in its order, into
// one store against the streams, each narrowed first where narrow is given;
// the first bad file ends the reading.
ProgramData read_data_files(const EmbeddedFile* files, const ProgramStreams& streams,
                            TextNarrowing narrow = nullptr);

// The store the build packed from a program's data texts (the first file
// of image), read back against the streams; ok false, with the fault in
// error, when it is missing, damaged or was packed against other streams.
ProgramData read_packed_data(const EmbeddedFile* image, const ProgramStreams& streams);

// ---------------------------------------------------------------------------
// A program's record.

struct ProgramRecord {
  const char* module;  // the module and display name
  int32_t dialect;
  const char* library_name;
  int32_t instance_size;
  const ProgramStreams* streams;
  const ProgramRules& (*rules)();
  // Whether the rules' stubs come first among the link entries; a program
  // whose rules nothing calls by link index leaves them out.
  bool rule_stubs;
  // Points the record's six entry points at their rows.
  void (*entry_points)(rvm_lang* record);
  const GlobalDecl* (*globals)();
  int (*global_count)();
  // The runtime operations the rules call by link index.
  const LinkDecl* (*links)();
  int (*link_count)();
  const ProgramData& (*data)();
  const std::string& (*ini_text)();
  // The action and set dictionaries' data-file name.
  const char* dictionary_file;
  // The layouts of the kernels its native rows run; null when it runs none.
  const KernelLayoutDecl* layouts = nullptr;
  // What the program binds of its own before the manifest (null: nothing);
  // false, with the faults in error, leaves the record unbound.
  bool (*before_binding)(const Manifest& m, rvm_lang* record, std::string* error) = nullptr;
};

// The manifest of the record's tables and of its data.
Manifest make_manifest(const ProgramRecord& p);

// Binds record as the program with the manifest m (the program's own, or
// one a test has changed): its data's stores, what the program binds of its
// own, the manifest, then the kernels' layouts (with decl and bound: those
// given in place of the program's). False, with the faults in error and the
// record left unbound, when its data does not read or anything is missing.
bool bind_record(const ProgramRecord& p, const Manifest& m, rvm_lang* record, ProgramTables& tables,
                 std::string* error);
bool bind_record(const ProgramRecord& p, const Manifest& m, rvm_lang* record, ProgramTables& tables,
                 const KernelLayoutDecl& decl, KernelLayouts* bound, std::string* error);

// The module set-up of an instance. frame_new makes the link header: the
// three stream lists, the logical files and dictionary file (process-wide
// copies that every instance shares and none releases) and the empty set
// and action tables with their spare room; it takes its blocks from alloc
// (calloc-like), so that a failure part-way can be tried, and answers -2
// when one cannot be had. frame_delete frees only what frame_new made.
using Alloc = void* (*)(std::size_t count, std::size_t size);
int frame_new(void* instance, const ProgramRecord& p, Alloc alloc);
void frame_delete(void* instance);
// The word sets and action dictionaries of the program's data, in place of
// the frame's empty tables; the action dictionaries come with the sets, so
// the action set-up has nothing more to do.
int sets_new(void* instance, const DataStore& store);
void sets_delete(void* instance);
int actions_new(void* instance);
void actions_delete(void* instance);

// The logical file names of the frame, numbered from 0.
extern const char* const kLogicalFiles[12];
// The room the frame's set and action tables keep past their entries.
constexpr int kSpareSets = 75;
constexpr int kSpareActions = 1;

// Completes the record's fixed fields from p and the module set-up given.
void fill_record(const ProgramRecord& p, rvm_lang* record, uint32_t** symbol_ref, rvm_instance_new_fn link_new,
                 rvm_instance_new_fn set_dict_new);

// The record's functions and statics, one set per program.
template <const ProgramRecord& P>
const Manifest& manifest_of() {
  static const Manifest m = make_manifest(P);
  return m;
}

template <const ProgramRecord& P>
int link_new_of(void* instance) {
  return frame_new(instance, P, pvv_arena_calloc);
}

template <const ProgramRecord& P>
int sets_new_of(void* instance) {
  return sets_new(instance, P.data().store);
}

template <const ProgramRecord& P>
void bind_of(rvm_lang* record) {
  // Never destroyed: the record points into them, and a detached engine
  // thread may still be speaking while the process exits.
  static ProgramTables& tables = *new ProgramTables;
  std::string error;
  if (!bind_record(P, manifest_of<P>(), record, tables, &error))
    std::fprintf(stderr, "%s: the program was not bound: %s\n", P.module, error.c_str());
}

// What the language list and the configuration text read of the record,
// without reading the program's rules or data.
void describe_record(const ProgramRecord& p, rvm_lang* record);

template <const ProgramRecord& P>
void describe_of(rvm_lang* record) {
  describe_record(P, record);
}

// Fills the record once and registers it with its description and binder:
// it is bound when a request first needs it.
template <const ProgramRecord& P>
int register_program(rvm_lang* record) {
  static std::once_flag once;
  static uint32_t* symbols = nullptr;
  std::call_once(once, [record] { fill_record(P, record, &symbols, &link_new_of<P>, &sets_new_of<P>); });
  return rvm_lang_register_described(record, &describe_of<P>, &bind_of<P>, P.dialect);
}

}  // namespace rvm
