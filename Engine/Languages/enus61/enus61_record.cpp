// The US English language record, its manifest and binder, the entry
// points the engine runs, the default configuration text and the module's
// set-up of an instance.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_instance.h"


namespace enus61 {
namespace {

#include "Engine/Languages/enus61/enus61_voices.inc"

template <class T, std::size_t N>
constexpr int count_of(const T (&)[N]) {
  return static_cast<int>(N);
}

}  // namespace

const char* const kFileNames[12] = {"pgmin",   "pgmout", "cmdin",  "cmdout",    "prompt",   "prmout",
                                    "wordsin", "cmdfile", "sprout", "consprout", "execfile", "errorout"};
const char kDictionaryFile[8] = "enu.ddl";

const std::string& ini_text() {
  static const std::string text = rvm::configuration_text(kIniSection, kIniPresets, kIniPhonemes);
  return text;
}

const int16_t (&voice_table())[10][8] { return kVoiceTable; }

// ---------------------------------------------------------------------------
// Module set-up of an instance.

namespace {

// The program's set and action tables: one record per set and action
// dictionary of its data. The data has none yet, so both are empty and the
// tables hold only their spare room.
constexpr int kSetCount = 0;
constexpr int kActionCount = 0;

bool stream_list(uint32_t* pair, std::size_t length, Alloc alloc) {
  void* p = alloc(1, length);
  if (p == nullptr) return false;
  pair[0] = pair[1] = pvv::ref(p);
  return true;
}

void drop(uint32_t* link) {
  if (*link == 0) return;
  pvv_arena_free(pvv::at(*link));
  *link = 0;
}

}  // namespace

int link_new_with(void* instance, Alloc alloc) {
  if (instance == nullptr) return -2;
  rvm_header* h = rvm::header(instance);
  h->frame_size = 49;
  if (!stream_list(h->scan_list, kStreamCount, alloc) || !stream_list(h->stream_positions, kStreamCount, alloc) ||
      !stream_list(h->scan_flags, kStreamCount + 1, alloc))
    return -2;
  h->stream_count = kStreamCount;
  h->small_a = 1;
  h->small_b = 2;
  // The names and the dictionary file are process-wide copies that every
  // instance shares and none releases.
  h->file_names = pvv::ref(rvm_low_copy(kFileNames, sizeof kFileNames));
  h->file_count = static_cast<uint8_t>(count_of(kFileNames));
  h->set_count = kSetCount;
  h->dictionary_name = pvv::ref(rvm_low_copy(kDictionaryFile, sizeof kDictionaryFile));
  h->action_count = kActionCount;
  void* sets = alloc(kSetCount + kSpareSets, sizeof(rvm_set_desc));
  if (sets == nullptr) return -2;
  h->set_descriptors = pvv::ref(sets);
  void* actions = alloc(kActionCount + kSpareActions, sizeof(rvm_act_desc));
  if (actions == nullptr) return -2;
  h->action_descriptors = pvv::ref(actions);
  return 0;
}

int link_new(void* instance) { return link_new_with(instance, pvv_arena_calloc); }

void link_delete(void* instance) {
  if (instance == nullptr) return;
  rvm::forget_runs(instance);
  rvm_header* h = rvm::header(instance);
  // Only what link new made (a failure part-way leaves the rest 0); the
  // working copies of the stream lists are the same blocks.
  drop(&h->stream_positions[0]);
  drop(&h->scan_list[0]);
  drop(&h->scan_flags[0]);
  h->scan_list[1] = h->stream_positions[1] = h->scan_flags[1] = 0;
  drop(&h->set_descriptors);
  drop(&h->action_descriptors);
}

// The set and action stores: the word sets and action dictionaries of the
// program's data, numbered as the data numbers them. They take the place
// of the empty tables of the link set-up; the action dictionaries come
// with the sets, so the action set-up has nothing more to do.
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
int act_dict_new(void* instance) { return instance == nullptr ? -2 : 0; }
void act_dict_delete(void* instance) { (void)instance; }

// ---------------------------------------------------------------------------
// Manifest and binding.

const ProgramData& program_data() {
  static const ProgramData d = [] {
    ProgramData p;
    p.ok = true;
    // Every data file of the folder and its stage folders, parsed in name
    // order into one store by the build and read back here.
    const rvm::EmbeddedFile& packed = enus61_data_image[0];
    p.ok = packed.name != nullptr && rvm::read_data_image(packed.text, packed.size, &p.store, &p.error,
                                                          kManifestStreams, kStreamCount, packed.name);
    if (packed.name == nullptr) p.error = "the program's packed data store is missing";
    rvm::data_tables(p.store, &p.tables);
    if (p.ok) p.ok = load_lexicons(enus61_lexicon_files, kManifestStreams, kStreamCount, &p.lexicons, &p.error);
    if (p.ok) lexicon_numbers(p.lexicons, &p.tables.numbers);
    return p;
  }();
  return d;
}


const rvm::Manifest& manifest() {
  static const rvm::Manifest m = [] {
    const ProgramData& d = program_data();
    // No caller runs the program's rules by link index: its link entries
    // are its operations alone.
    rvm::Manifest out = rvm::with_rules(rvm::Manifest{kDialect,
                                                      "Zorovu Zevudo ENU",
                                                      kInstanceSize,
                                                      kManifestStreams,
                                                      kStreamCount,
                                                      globals(),
                                                      global_count(),
                                                      nullptr,
                                                      0,
                                                      links(),
                                                      link_count(),
                                                      nullptr,
                                                      0,
                                                      d.tables.symbols.data(),
                                                      static_cast<int>(d.tables.symbols.size()),
                                                      reinterpret_cast<const unsigned char*>(ini_text().data()),
                                                      static_cast<int32_t>(ini_text().size())},
                                        program_rules(), false);
    out.numbers = d.tables.numbers.data();
    out.number_count = static_cast<int>(d.tables.numbers.size());
    out.tables = d.tables.tables.data();
    out.table_count = static_cast<int>(d.tables.tables.size());
    return out;
  }();
  return m;
}

bool bind_with(rvm_lang* record, const rvm::KernelLayoutDecl& layouts, rvm::ProgramTables& tables,
               rvm::KernelLayouts* bound, std::string* error) {
  // A program whose data does not read, or without the globals of its own
  // rules or of the kernels its native rows run, is not bound at all.
  if (!program_data().ok) {
    if (error != nullptr) *error = "bad data: " + program_data().error;
    return false;
  }
  record->authored_stores = program_data().tables.stores;
  register_lexicons(record, &program_data().lexicons);
  return resolve_rule_globals(manifest(), error) && rvm::bind_program(manifest(), record, tables, error) &&
         rvm::bind_kernel_layouts(manifest(), record, layouts, bound, error);
}

namespace {

rvm::ProgramTables g_tables;
rvm::KernelLayouts g_layouts;
uint32_t* g_symbols = nullptr;

void bind(rvm_lang* record) {
  std::string error;
  if (!bind_with(record, rvm::kEnglishLayouts, g_tables, &g_layouts, &error))
    std::fprintf(stderr, "enus61: the program was not bound: %s\n", error.c_str());
}

}  // namespace
}  // namespace enus61

extern "C" {

rvm_lang rvm_lang_enus61{};

int rvm_lang_register_enus61() {
  static std::once_flag once;
  std::call_once(once, [] {
    using namespace enus61;
    rvm_lang& r = rvm_lang_enus61;
    r.module_name = "enus61";
    r.display_name = "enus61";
    r.symbol_ref = &g_symbols;
    r.stream_table = kStreamTable;
    r.stream_sizes = kStreams.sizes;
    r.link_new = link_new;
    r.link_delete = link_delete;
    r.set_dict_new = set_dict_new;
    r.set_dict_delete = set_dict_delete;
    r.act_dict_new = act_dict_new;
    r.act_dict_delete = act_dict_delete;
    set_entry_points(&r);
    r.send_changed = 1;
  });
  return rvm_lang_register(&rvm_lang_enus61, enus61::bind, enus61::kDialect);
}
}
