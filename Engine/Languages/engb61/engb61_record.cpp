// The UK English language record, its manifest and binder, and the
// module's set-up of an instance.
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_instance.h"

namespace engb61 {
namespace {

// The action and set dictionaries' data-file name.
const char kDictionaryFile[8] = "eng.ddl";

// The set-up is US English's, whose streams the program shares, with the
// program's own dictionary file.
int link_new(void* instance) {
  const int rc = enus61::link_new(instance);
  if (rc != 0) return rc;
  rvm::header(instance)->dictionary_name = pvv::ref(rvm_low_copy(kDictionaryFile, sizeof kDictionaryFile));
  return 0;
}

// The word sets and action dictionaries of the program's data.
int set_dict_new(void* instance) {
  if (instance == nullptr) return -2;
  rvm_header* h = rvm::header(instance);
  for (uint32_t* table : {&h->set_descriptors, &h->action_descriptors}) {
    if (*table != 0) pvv_arena_free(pvv::at(*table));
    *table = 0;
  }
  return rvm::install_tables(instance, program_data().store);
}
void set_dict_delete(void* instance) {
  if (instance != nullptr) rvm::remove_tables(instance);
}
int act_dict_new(void* instance) { return instance == nullptr ? -2 : 0; }
void act_dict_delete(void*) {}

}  // namespace

const ProgramData& program_data() {
  static const ProgramData d = [] {
    ProgramData p;
    p.ok = true;
    // Every data file of the folder, in name order, into one store, read
    // against the streams the program shares with US English.
    for (const rvm::EmbeddedFile* f = engb61_data_files; p.ok && f->name != nullptr; ++f)
      p.ok = rvm::parse_data(f->text, f->size, &p.store, &p.error, enus61::kManifestStreams, enus61::kStreamCount,
                             f->name);
    rvm::data_tables(p.store, &p.tables);
    return p;
  }();
  return d;
}

const rvm::Manifest& manifest() {
  static const rvm::Manifest m = [] {
    const ProgramData& d = program_data();
    rvm::Manifest out{};
    out.id = kDialect;
    out.library_name = "Dadoze Zurevo RUZ";
    out.instance_size = kInstanceSize;
    out.streams = enus61::kManifestStreams;
    out.stream_count = enus61::kStreamCount;
    out.globals = globals();
    out.global_count = global_count();
    // The runtime operations the rules call, in the shapes US English's
    // bodies call them.
    out.links = enus61::links();
    out.link_count = enus61::link_count();
    out.symbols = d.tables.symbols.data();
    out.symbol_count = static_cast<int>(d.tables.symbols.size());
    out.numbers = d.tables.numbers.data();
    out.number_count = static_cast<int>(d.tables.numbers.size());
    out.tables = d.tables.tables.data();
    out.table_count = static_cast<int>(d.tables.tables.size());
    out.ini_text = reinterpret_cast<const unsigned char*>(ini_text().data());
    out.ini_size = static_cast<int32_t>(ini_text().size());
    // No caller runs the program's rules by link index: its link entries
    // are the operations alone, numbered as in US English, whose bodies
    // call them.
    return rvm::with_rules(out, program_rules(), false);
  }();
  return m;
}

bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) {
  if (!program_data().ok) {
    if (error != nullptr) *error = "bad data: " + program_data().error;
    return false;
  }
  record->authored_stores = program_data().tables.stores;
  // The input counts run US English's kernels, on the same roles where
  // this program keeps them.
  static std::map<const rvm_lang*, rvm::KernelLayouts> layouts;
  return rvm::bind_program(m, record, tables, error) &&
         rvm::bind_kernel_layouts(m, record, rvm::kEnglishLayouts, &layouts[record], error);
}

namespace {

rvm::ProgramTables g_tables;
uint32_t* g_symbols = nullptr;

void bind(rvm_lang* record) {
  std::string error;
  if (!bind_with(manifest(), record, g_tables, &error))
    std::fprintf(stderr, "engb61: the program was not bound: %s\n", error.c_str());
}

}  // namespace
}  // namespace engb61

extern "C" {

rvm_lang rvm_lang_engb61{};

int rvm_lang_register_engb61() {
  static std::once_flag once;
  std::call_once(once, [] {
    using namespace engb61;
    rvm_lang& r = rvm_lang_engb61;
    r.module_name = "engb61";
    r.display_name = "engb61";
    r.symbol_ref = &g_symbols;
    // The streams are US English's own declarations.
    r.stream_table = enus61::kStreamTable;
    r.stream_sizes = enus61::kStreams.sizes;
    r.link_new = link_new;
    r.link_delete = enus61::link_delete;
    r.set_dict_new = set_dict_new;
    r.set_dict_delete = set_dict_delete;
    r.act_dict_new = act_dict_new;
    r.act_dict_delete = act_dict_delete;
    set_entry_points(&r);
    r.send_changed = 1;
  });
  return rvm_lang_register(&rvm_lang_engb61, engb61::bind, engb61::kDialect);
}
}
