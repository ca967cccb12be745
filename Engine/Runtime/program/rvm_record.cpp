/*
 * Turns a program's ProgramRecord into what the engine runs from: its parsed data, a manifest, a
 * filled language record and the link header of an instance. The data readers produce a
 * ProgramData, make_manifest points into it, and both forms of bind_record share one helper that
 * stops at the first step that fails. For an instance, frame_new has to run before sets_new,
 * because sets_new replaces the empty tables the frame made. Manifest and record hold borrowed
 * pointers, so the data and the configuration text must outlive them.
 */
#include "Engine/Runtime/program/rvm_record.h"

#include <iterator>
#include <map>

#include "Engine/Runtime/program/rvm_instance.h"

namespace rvm {

void store_feature_sizes(rvm_lang* record, std::span<const FeatureSize> sizes) {
  if (record == nullptr || record->stream_table == nullptr) return;
  auto* table = static_cast<rvm_stream_decl*>(record->stream_table);
  // Sizes and streams are matched by position, so the stream table must have at least sizes.size()
  // entries; a shorter list leaves the later streams as they are.
  for (std::size_t s = 0; s < sizes.size(); ++s) {
    if (table[s].feature_row_size != sizes[s].stride) table[s].feature_row_size = sizes[s].stride;
    if (table[s].feature_length != sizes[s].length) table[s].feature_length = sizes[s].length;
  }
}

const char* const kLanguageIndependent[6] = {"[LanguageIndependent]",    "Desc_Filter0=Qor SSML Filter",
                                             "Path_Filter0=spkssml.dll", "Path_Cat31=spkctts.dll",
                                             "LogPath=\\release",        "LogLevel=4"};

std::string configuration_text(std::span<const char* const> section, std::span<const char* const> presets,
                               std::span<const char* const> phonemes) {
  std::string t;
  // Each item carries its own NUL, so the items A and B become the four bytes A, NUL, B, NUL. The
  // text has to travel with its size, since reading it as a C string would stop after the first
  // item.
  auto add = [&t](std::span<const char* const> items) {
    for (const char* item : items) t.append(item).push_back('\0');
  };
  add(kLanguageIndependent);
  // The line feeds get no NUL of their own, so they run straight into the item added next.
  t += "\n\n\n\n";
  add(section);
  add(presets);
  add(phonemes);
  t += '\xFF';
  t += '\0';
  return t;
}

ProgramData read_data_files(const EmbeddedFile* files, const ProgramStreams& streams, TextNarrowing narrow) {
  ProgramData d;
  d.ok = true;
  // Reused for each narrowed file and gone when this returns, so the store must not keep pointers
  // into it.
  std::string narrowed;
  for (const EmbeddedFile* f = files; d.ok && f->name != nullptr; ++f) {
    const char* text = f->text;
    std::size_t size = f->size;
    if (narrow != nullptr) {
      d.ok = narrow(f->text, f->size, f->name, &narrowed, &d.error);
      text = narrowed.data();
      size = narrowed.size();
    }
    // The && skips the parse after a failed narrowing, so the narrowing's error stays in place.
    d.ok = d.ok && parse_data(text, size, &d.store, &d.error, streams.manifest, streams.count, f->name);
  }
  // This runs after a failure too, so a caller has to look at ok before it uses the tables.
  data_tables(d.store, &d.tables);
  return d;
}

ProgramData read_packed_data(const EmbeddedFile* image, const ProgramStreams& streams) {
  // ok starts out false, so the branch for a missing image needs to set only the error.
  ProgramData d;
  const EmbeddedFile& packed = image[0];
  if (packed.name == nullptr)
    d.error = "the program's packed data store is missing";
  else
    // The image is embedded in the program and lives as long as it: the
    // store reads its bytes there.
    d.ok = read_data_image(packed.text, packed.size, &d.store, &d.error, streams.manifest, streams.count, packed.name,
                           true);
  data_tables(d.store, &d.tables);
  return d;
}

Manifest make_manifest(const ProgramRecord& p) {
  const ProgramData& d = p.data();
  Manifest out{};
  out.id = p.dialect;
  out.library_name = p.library_name;
  out.instance_size = p.instance_size;
  out.streams = p.streams->manifest;
  out.stream_count = p.streams->count;
  out.globals = p.globals();
  out.global_count = p.global_count();
  out.links = p.links();
  out.link_count = p.link_count();
  // These pointers go straight into the vectors of p.data(), which must not change or go away
  // while the manifest is in use.
  out.symbols = d.tables.symbols.data();
  out.symbol_count = static_cast<int>(d.tables.symbols.size());
  out.numbers = d.tables.numbers.data();
  out.number_count = static_cast<int>(d.tables.numbers.size());
  out.tables = d.tables.tables.data();
  out.table_count = static_cast<int>(d.tables.tables.size());
  const std::string& ini = p.ini_text();
  out.ini_text = reinterpret_cast<const unsigned char*>(ini.data());
  out.ini_size = static_cast<int32_t>(ini.size());
  // The rules come last, when the manifest already has its links: rule_stubs decides whether the
  // rules' stubs go ahead of them.
  return with_rules(out, p.rules(), p.rule_stubs);
}

namespace {

// The layouts bound for each record a program's own binder binds; map
// nodes stay where they are, so a record keeps pointing at its own. Never
// destroyed: kernels read them on every call, and a detached engine thread
// may still be speaking while the process exits.
KernelLayouts& layouts_of(const rvm_lang* record) {
  // The lock covers the lookup and the insertion of a new entry, not later use of the entry
  // returned. Asking again for the same record gives the same entry.
  static std::mutex& mu = *new std::mutex;
  static auto& layouts = *new std::map<const rvm_lang*, KernelLayouts>;
  std::lock_guard<std::mutex> lock(mu);
  return layouts[record];
}

bool bind_with_layouts(const ProgramRecord& p, const Manifest& m, rvm_lang* record, ProgramTables& tables,
                       const KernelLayoutDecl* decl, KernelLayouts* bound, std::string* error) {
  // A program whose data does not read, or without anything its bodies or
  // the kernels its native rows run need, is not bound at all.
  const ProgramData& d = p.data();
  if (!d.ok) {
    if (error != nullptr) *error = "bad data: " + d.error;
    return false;
  }
  // Set ahead of before_binding and bind_program, so that both find the data's stores in the
  // record they are given.
  record->authored_stores = d.tables.stores;
  if (p.before_binding != nullptr && !p.before_binding(m, record, error)) return false;
  if (!bind_program(m, record, tables, error)) return false;
  return decl == nullptr || bind_kernel_layouts(m, record, *decl, bound, error);
}

}  // namespace

bool bind_record(const ProgramRecord& p, const Manifest& m, rvm_lang* record, ProgramTables& tables,
                 std::string* error) {
  // layouts_of is asked only when the program has layouts, so one without them adds no entry to
  // the map.
  return bind_with_layouts(p, m, record, tables, p.layouts,
                           p.layouts == nullptr ? nullptr : &layouts_of(record), error);
}

bool bind_record(const ProgramRecord& p, const Manifest& m, rvm_lang* record, ProgramTables& tables,
                 const KernelLayoutDecl& decl, KernelLayouts* bound, std::string* error) {
  // The layouts go into the caller's bound instead of the map above, so the caller has to keep it
  // alive while the record is in use.
  return bind_with_layouts(p, m, record, tables, &decl, bound, error);
}

const char* const kLogicalFiles[12] = {"pgmin",   "pgmout",  "cmdin",  "cmdout",    "prompt",   "prmout",
                                       "wordsin", "cmdfile", "sprout", "consprout", "execfile", "errorout"};

namespace {

// The link header's format mark and the two small numbers after the stream
// lists.
constexpr uint8_t kFrameMark = '1';
constexpr int16_t kSmallA = 1;
constexpr int16_t kSmallB = 2;

// Makes one block of length bytes and stores its reference in both halves of the pair, so the list
// and its working copy start out as the same block. Only one half may be freed, which frame_delete
// relies on.
bool stream_list(uint32_t* pair, std::size_t length, Alloc alloc) {
  void* p = alloc(1, length);
  if (p == nullptr) return false;
  pair[0] = pair[1] = pvv::ref(p);
  return true;
}

}  // namespace

// Returns -2 at the first block it cannot get without undoing the steps before it; the caller then
// releases them through frame_delete.
int frame_new(void* instance, const ProgramRecord& p, Alloc alloc) {
  if (instance == nullptr) return -2;
  rvm_header* h = rvm::header(instance);
  const int streams = p.streams->count;
  // The field takes the character '1', which is the byte 49, and not a size.
  h->frame_size = kFrameMark;
  // The flags need one byte more than there are streams: five streams give blocks of 5, 5 and 6
  // bytes.
  if (!stream_list(h->scan_list, streams, alloc) || !stream_list(h->stream_positions, streams, alloc) ||
      !stream_list(h->scan_flags, streams + 1, alloc))
    return -2;
  h->stream_count = static_cast<uint8_t>(streams);
  h->small_a = kSmallA;
  h->small_b = kSmallB;
  // sizeof covers the array of twelve pointers, so the pointers are copied and not the names they
  // point to, which are static strings.
  h->file_names = pvv::ref(rvm_low_copy(kLogicalFiles, sizeof kLogicalFiles));
  h->file_count = static_cast<uint8_t>(std::size(kLogicalFiles));
  // The tables are empty until the set-up of the sets puts the data's in
  // their place: they hold only their spare room.
  h->set_count = 0;
  h->dictionary_name = pvv::ref(rvm_low_copy(p.dictionary_file, std::strlen(p.dictionary_file) + 1));
  h->action_count = 0;
  void* sets = alloc(kSpareSets, sizeof(rvm_set_desc));
  if (sets == nullptr) return -2;
  h->set_descriptors = pvv::ref(sets);
  void* actions = alloc(kSpareActions, sizeof(rvm_act_desc));
  if (actions == nullptr) return -2;
  h->action_descriptors = pvv::ref(actions);
  return 0;
}

void frame_delete(void* instance) {
  if (instance == nullptr) return;
  rvm_header* h = rvm::header(instance);
  // Only what frame_new made (a failure part-way leaves the rest 0); the
  // working copies of the stream lists are the same blocks.
  pvv::free_ref(&h->stream_positions[0]);
  pvv::free_ref(&h->scan_list[0]);
  pvv::free_ref(&h->scan_flags[0]);
  // These name the blocks already freed through the first halves. They are only cleared, since
  // freeing them would free each block twice.
  h->scan_list[1] = h->stream_positions[1] = h->scan_flags[1] = 0;
  pvv::free_ref(&h->set_descriptors);
  pvv::free_ref(&h->action_descriptors);
}

int sets_new(void* instance, const DataStore& store) {
  if (instance == nullptr) return -2;
  rvm_header* h = rvm::header(instance);
  // The frame's empty tables are freed before install_tables puts the data's tables in these
  // fields.
  pvv::free_ref(&h->set_descriptors);
  pvv::free_ref(&h->action_descriptors);
  return install_tables(instance, store);
}

void sets_delete(void* instance) {
  if (instance != nullptr) remove_tables(instance);
}

int actions_new(void* instance) { return instance == nullptr ? -2 : 0; }
void actions_delete(void*) {}

// The two set-up functions come from the caller because they must know their program, while the
// delete functions work from the instance alone and are shared. This function asks p for neither
// its data nor its rules.
void fill_record(const ProgramRecord& p, rvm_lang* record, uint32_t** symbol_ref, rvm_instance_new_fn link_new,
                 rvm_instance_new_fn set_dict_new) {
  record->module_name = p.module;
  record->display_name = p.module;
  record->symbol_ref = symbol_ref;
  record->stream_table = p.streams->table;
  record->stream_sizes = p.streams->sizes;
  record->link_new = link_new;
  record->link_delete = frame_delete;
  record->set_dict_new = set_dict_new;
  record->set_dict_delete = sets_delete;
  record->act_dict_new = actions_new;
  record->act_dict_delete = actions_delete;
  p.entry_points(record);
  record->send_changed = 1;
}

void describe_record(const ProgramRecord& p, rvm_lang* record) {
  record->id = p.dialect;
  record->library_name = p.library_name;
  // The record keeps a pointer into this string, so ini_text() has to return a reference to one
  // that stays alive and unchanged.
  const std::string& ini = p.ini_text();
  record->ini_text = reinterpret_cast<const unsigned char*>(ini.data());
  record->ini_size = static_cast<int32_t>(ini.size());
}

}  // namespace rvm
