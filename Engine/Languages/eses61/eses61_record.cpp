// The Castilian Spanish language record, its manifest and binder, and the
// module's set-up of an instance.
#include <cstdio>
#include <mutex>
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Text/cp1252.h"

namespace eses61 {
namespace {

// The action and set dictionaries' data-file name.
const char kDictionaryFile[8] = "esp.ddl";

void drop(uint32_t* link) {
  if (*link == 0) return;
  pvv_arena_free(pvv::at(*link));
  *link = 0;
}

int act_dict_new(void* instance) { return instance == nullptr ? -2 : 0; }
void act_dict_delete(void*) {}

}  // namespace

// The frame is US English's (the same nine-stream lists, logical files and
// spare tables), with the program's own dictionary file. A block that
// cannot be had fails the set-up, and the runtime makes no instance.
int link_new(void* instance) {
  const int rc = enus61::link_new(instance);
  if (rc != 0) return rc;
  void* name = rvm_low_copy(kDictionaryFile, sizeof kDictionaryFile);
  if (name == nullptr) return -2;
  rvm::header(instance)->dictionary_name = pvv::ref(name);
  return 0;
}

// The word sets and action dictionaries of the program's data, in place
// of the link set-up's empty tables.
int set_dict_new(void* instance) {
  if (instance == nullptr) return -2;
  rvm_header* h = rvm::header(instance);
  drop(&h->set_descriptors);
  drop(&h->action_descriptors);
  return rvm::install_tables(instance, program_data().store);
}
void set_dict_delete(void* instance) {
  if (instance != nullptr) rvm::remove_tables(instance);
}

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
  static const ProgramData d = [] {
    ProgramData p;
    p.ok = true;
    // Every data file of the folder and its stage folders, in name order,
    // into one store, each narrowed to the program's character code first.
    std::string text;
    for (const rvm::EmbeddedFile* f = eses61_data_files; p.ok && f->name != nullptr; ++f)
      p.ok = narrow_data_text(f->text, f->size, f->name, &text, &p.error) &&
             rvm::parse_data(text.data(), text.size(), &p.store, &p.error, kManifestStreams, kStreamCount, f->name);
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
    out.library_name = "Zorovu Zevudo ESP";
    out.instance_size = kInstanceSize;
    out.streams = kManifestStreams;
    out.stream_count = kStreamCount;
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
    return rvm::with_rules(out, program_rules());
  }();
  return m;
}

bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error) {
  if (!program_data().ok) {
    if (error != nullptr) *error = "bad data: " + program_data().error;
    return false;
  }
  record->authored_stores = program_data().tables.stores;
  return rvm::bind_program(m, record, tables, error);
}

namespace {

rvm::ProgramTables g_tables;
uint32_t* g_symbols = nullptr;

void bind(rvm_lang* record) {
  std::string error;
  if (!bind_with(manifest(), record, g_tables, &error))
    std::fprintf(stderr, "eses61: the program was not bound: %s\n", error.c_str());
}

}  // namespace
}  // namespace eses61

extern "C" {

rvm_lang rvm_lang_eses61{};

int rvm_lang_register_eses61() {
  static std::once_flag once;
  std::call_once(once, [] {
    using namespace eses61;
    rvm_lang& r = rvm_lang_eses61;
    r.module_name = "eses61";
    r.display_name = "eses61";
    r.symbol_ref = &g_symbols;
    r.stream_table = kStreamTable;
    r.stream_sizes = kStreams.sizes;
    r.link_new = link_new;
    r.link_delete = enus61::link_delete;
    r.set_dict_new = set_dict_new;
    r.set_dict_delete = set_dict_delete;
    r.act_dict_new = act_dict_new;
    r.act_dict_delete = act_dict_delete;
    set_entry_points(&r);
    r.send_changed = 1;
  });
  return rvm_lang_register(&rvm_lang_eses61, eses61::bind, eses61::kDialect);
}
}
