// The start sequence of a language instance, machine memory,
// non-sequential streams and the matching clean-ups.
#include "Engine/Runtime/program/rvm_start.h"

#include <cstring>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace {

// Brings a language instance to a state in which rules can run, and resets it between runs.
// jynwinMainDLL records the arguments, then calls vcmdinit for the files, memory, chart and
// dictionaries, and vinitrun for the per-run reset. vcmdinit refuses an instance without a chart
// record, so rvm_start_attach has to come first. The steps share no variables here: they work on
// records reached through the instance, and blocks are linked from those records by 32-bit arena
// offsets, with 0 for none. The setup steps stop at the first failure and hand 0 upwards.
constexpr uint8_t kEndOfList = 255;
constexpr std::size_t kValueStackBytes = 40;

// Zeroing the offset after the free keeps a second clean-up from freeing the same block again, and
// lets users of the link see that it is gone.
void free_link(uint32_t* link) {
  pvv_arena_free(pvv::at(*link));
  *link = 0;
}

// The configuration word of a started instance.
constexpr int64_t kCommandWord = 14000;
// The machine modes after which a run remakes the chart first.
constexpr uint8_t kModeFresh = 255;
constexpr uint8_t kModeRemake = 249;

// The files' reporter during the start: reports are dropped, the failing
// step's result is what counts.
int ignore_report(void*, const char*, const char*, const char*) { return 0; }

// ---- Start steps -------------------------------------------------------------


// The chart's anchors into the chart start and end globals.
void mirror_chart(void* instance) {
  rvm_header* h = rvm::header(instance);
  const rvm_chart_state* c = rvm::chart(instance);
  if (c == nullptr) return;
  // An offset of 0 means the language has no such global. The mark goes in as 32 bits at byte 4,
  // so the bytes before it stay as they were.
  if (h->chart_start != 0) pvv::store<uint32_t>(pvv::at(h->chart_start), 4, c->start_mark);
  if (h->chart_end != 0) pvv::store<uint32_t>(pvv::at(h->chart_end), 4, c->end_mark);
}

// The undefined value of a descriptor's stream's first field.
void set_undefined(void* instance, rvm_set_desc* d) {
  std::memset(d->undefined, 0, sizeof d->undefined);
  d->undefined_length = 0;
  // A descriptor whose stream number is out of range keeps length 0 and zeroed bytes, and
  // field_type is never asked about it.
  if (d->stream >= rvm::header(instance)->stream_count) return;
  switch (rvm::field_type(d->stream, 0)) {
    // The enum kinds need only a length: their undefined value is the zero bytes already written
    // by the memset.
    case rvm::kTypeEnum8: d->undefined_length = 1; break;
    case rvm::kTypeEnum16: d->undefined_length = 2; break;
    case rvm::kTypeShort: {
      // As a signed 16-bit number this is -32767, one above the smallest; the 32-bit case below
      // follows the same pattern with -2147483647.
      const int16_t v = static_cast<int16_t>(0x8001);
      std::memcpy(d->undefined, &v, sizeof v);
      d->undefined_length = 2;
      break;
    }
    case rvm::kTypeInt: {
      const int32_t v = static_cast<int32_t>(0x80000001u);
      std::memcpy(d->undefined, &v, sizeof v);
      d->undefined_length = 4;
      break;
    }
    default: break;
  }
}

// The arena copy of the i-th program address of a table, 0 for none.
uint32_t store_of(uint32_t table, int i) {
  const auto* addresses = static_cast<const void* const*>(pvv::at(table));
  // A missing table and an empty entry both give 0, so callers can pass any index below the
  // table's count without checking first.
  if (addresses == nullptr || addresses[i] == nullptr) return 0;
  return pvv::ref(rvm_low_at(addresses[i]));
}

}  // namespace

extern "C" {

int rvm_start_attach(void* instance) {
  if (!rvm_proc_attach(instance) || !rvm_chart_attach(instance)) return 0;
  // The hook is set only after both attach calls have succeeded, and an instance without a link
  // buffer still attaches.
  if (rvm_linkbuf* lb = rvm::linkbuf_of(instance)) lb->machine_step = rvm_chart_files_ready;
  rvm_dict_install_chart_services();
  return 1;
}

int jynwinMainDLL(void* instance, int32_t argc, const char* const* argv) {
  // The chart reads the stream declarations of the instance's own language.
  rvm::LangScope scope(rvm_lang_of(instance));
  rvm_init_record* init = rvm::init_record(instance);
  rvm_machine* m = rvm::machine(instance);
  if (init == nullptr || m == nullptr) return 0;
  // A count without even the program name is taken as no arguments.
  init->argument_count = argc > 1 ? argc - 1 : 0;
  // With argc 3 the count is 2 and this is argv[1]. The pointer itself is kept, so the string has
  // to stay valid for as long as the record is read.
  init->first_argument = argc >= 2 && argv != nullptr ? argv[1] : nullptr;
  m->error = 0;
  if (!vcmdinit(instance)) return 0;
  return vinitrun(instance) != 0 ? 1 : 0;
}

// Order matters here: the logical files must exist before the standard streams are attached and
// opened, and the memory and chart steps come last. A failure returns at once without undoing the
// earlier steps, which is left to the caller deleting the instance.
int vcmdinit(void* instance) {
  // The chart reads the stream declarations of the instance's own language.
  rvm::LangScope scope(rvm_lang_of(instance));
  rvm_header* h = rvm::header(instance);
  rvm_init_record* init = rvm::init_record(instance);
  rvm_chart_state* c = rvm::chart(instance);
  rvm_logio* io = rvm::logio_of(instance);
  if (init == nullptr || c == nullptr || io == nullptr) return 0;
  // A second start keeps the callback the first one installed.
  if (!dtSetErrorCallback(instance, embedErrorCallback) && io->error_callback != embedErrorCallback) return 0;
  init->command_word = kCommandWord;
  c->spine_mode = 0;
  c->projection_mode = 1;
  c->k = rvm::kword(instance);

  const int32_t files = init->extra_files + h->file_count;
  if (!logicalIOInit(instance, files, ignore_report)) return 0;
  const auto* names = static_cast<const char* const*>(pvv::at(h->file_names));
  // The first entries belong to the built-in files, so defining starts after them. A null name
  // table fails the start only if there is a file left to define.
  for (int i = builtInLogicalFiles(instance); i < h->file_count; ++i)
    if (names == nullptr || vfdef_lf(instance, names[i]) < 0) return 0;

  rvm_io_class* null_class = logicalNullClass(instance);
  struct Standard {
    int stream;
    int mode;  // 0 input, 1 output
  };
  const Standard standard[] = {{kStdPgmin, 0}, {kStdPgmout, 1}, {kStdCmdin, 0}, {kStdCmdout, 1}, {kStdPrompt, 1}};
  // Each standard stream gets its null file first; the loop further down then opens the same five
  // by name, with matching directions.
  for (const Standard& s : standard)
    if (!logicalFileAddPhysical(instance, logicalStandardStream(instance, s.stream), "null", null_class, nullptr,
                                s.mode))
      return 0;
  struct Opened {
    const char* name;
    int type;  // 0 input, 1 output
  };
  const Opened opened[] = {{"pgmin", 0}, {"pgmout", 1}, {"cmdin", 0}, {"cmdout", 1}, {"prompt", 1}};
  for (const Opened& o : opened)
    if (!logicalFileOpen(instance, o.name, o.type)) return 0;

  if (!vmeminit(instance) || !vdelinit(instance) || !vdltinit(instance, 1) || !vdictinit(instance)) return 0;
  vlinkinit(instance);
  return 1;
}

int vdltinit(void* instance, int32_t init_streams) {
  rvm::LangScope scope(rvm_lang_of(instance));
  return rvm_chart_create(instance, init_streams);
}

// Missing descriptor tables are skipped and still count as success. The scope matters because
// field_type takes no instance and must answer for this language's streams.
int vdictinit(void* instance) {
  rvm_header* h = rvm::header(instance);
  rvm::LangScope scope(rvm_lang_of(instance));
  auto* sets = static_cast<rvm_set_desc*>(pvv::at(h->set_descriptors));
  for (int i = 0; sets != nullptr && i < h->set_count; ++i) {
    set_undefined(instance, &sets[i]);
    sets[i].store = store_of(h->set_addresses, i);
  }
  auto* actions = static_cast<rvm_act_desc*>(pvv::at(h->action_descriptors));
  for (int i = 0; actions != nullptr && i < h->action_count; ++i) {
    set_undefined(instance, &actions[i].common);
    actions[i].common.store = store_of(h->action_addresses, i);
  }
  return 1;
}

int vlinkinit(void*) { return 1; }

int vinitrun(void* instance) {
  // The chart reads the stream declarations of the instance's own language.
  rvm::LangScope scope(rvm_lang_of(instance));
  rvm_header* h = rvm::header(instance);
  rvm_machine* m = rvm::machine(instance);
  rvm_init_record* init = rvm::init_record(instance);
  rvm_bt_state* bt = rvm::bt(instance);
  if (m == nullptr || init == nullptr || bt == nullptr) return 0;
  bt->fence_length = 0;
  // Stream numbers run from 0 to n - 1, so a position of n names no stream. The flags array is
  // written at index n too and needs n + 1 bytes, one more than the other two.
  const int n = h->stream_count;
  uint8_t* list = rvm::scan_list(instance);
  uint8_t* positions = rvm::stream_positions(instance);
  uint8_t* flags = rvm::scan_flags(instance);
  if (list != nullptr && positions != nullptr && flags != nullptr) {
    for (int s = 0; s < n; ++s) {
      list[s] = 0;
      positions[s] = static_cast<uint8_t>(n);
      flags[s] = 0;
    }
    flags[n] = 0;
  }
  mirror_chart(instance);
  // A run starts without the previous run's error.
  m->error = 0;
  // In these two modes the chart is made again, which can change its marks, so mirror_chart has to
  // run a second time or the globals would still hold the old ones.
  if (m->mode == kModeFresh || m->mode == kModeRemake) {
    if (!vdltinit(instance, 1)) return 0;
    mirror_chart(instance);
  }
  init->run = 0;
  rvm::reset_compounds(instance);
  return 1;
}

void embedErrorCallback(void* instance, int) { rvm_raise_error(instance); }

int32_t init_user_dicts(void* instance, void* main_volume, void* root_volume, void* abbreviation_volume) {
  setUserDictInputStream(instance, "inp");
  void* volumes[3] = {main_volume, root_volume, abbreviation_volume};
  // The number follows the parameter's place, not how many are present: with a null root volume
  // the abbreviation volume still gets 2.
  for (int16_t i = 0; i < 3; ++i)
    if (volumes[i] != nullptr) pvv::store<int16_t>(volumes[i], 2, i);
  return 0;
}

int vmeminit(void* instance) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (lib == nullptr || m == nullptr) return 0;
  // A second start makes the memory anew; the old memory goes first.
  rvmHeapCleanup(instance);
  vnstackCleanup(instance);
  const int32_t frame = rvm::header(instance)->frame_size;
  // The frame size is rounded up to an even number: 13 becomes 14, and 14 stays 14.
  const int32_t sizes[6] = {(frame + 1) & ~1, 12, 12, 8, 8, 2};
  std::memcpy(lib->record_sizes, sizes, sizeof sizes);
  if (!initializeRvmStack(instance, rvm::kStackSize)) return 0;
  if (!initializeRvmHeap(instance, rvm::kHeapSegmentSize)) return 0;
  // Read only after initializeRvmStack, so that the base is the top of the new stack and not of
  // the one just replaced.
  m->stack_base = lib->stack_top;
  lib->cleared_word = 0;
  void* values = pvv_arena_calloc(1, kValueStackBytes);
  if (values == nullptr) return 0;
  lib->value_stack = pvv::ref(values);
  lib->value_top = 255;
  rvm_lang* lang = rvm_lang_of(instance);
  if (lang != nullptr && lang->stream_sizes != nullptr) lang->stream_sizes(lang);
  return 1;
}

int vdelinit(void* instance) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (lib == nullptr || m == nullptr) return 0;
  vdelCleanup(instance);
  const std::size_t n = rvm::header(instance)->stream_count;
  // The list has room for its end byte even with every stream on it.
  void* flags = pvv_arena_calloc(1, n + 1);
  auto* list = static_cast<uint8_t*>(pvv_arena_calloc(1, n + 1));
  if (flags == nullptr || list == nullptr) {
    pvv_arena_free(flags);
    pvv_arena_free(list);
    return 0;
  }
  list[0] = kEndOfList;
  // The links are stored only once both arrays exist. vdelCleanup has already zeroed them, so a
  // failed call leaves no half-made pair behind.
  m->nonseq_flags = pvv::ref(flags);
  lib->nonseq_list = pvv::ref(list);
  return 1;
}

// Each call replaces the previous selection. The flags answer whether a stream is marked, while
// the list holds the marked streams in the order named, closed by 255. Naming streams 4, 2, 4 sets
// flags 4 and 2 and leaves the list 4, 2, 255.
int32_t setNonSequential(void* instance, void* count, uint32_t first, uint32_t second, uint32_t third,
                         uint32_t fourth, uint32_t fifth, uint32_t sixth) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (lib == nullptr || m == nullptr) return 0;
  auto* flags = static_cast<uint8_t*>(pvv::at(m->nonseq_flags));
  auto* list = static_cast<uint8_t*>(pvv::at(lib->nonseq_list));
  if (flags == nullptr || list == nullptr) return 0;
  const int n = rvm::header(instance)->stream_count;
  std::memset(flags, 0, static_cast<std::size_t>(n));
  list[0] = kEndOfList;
  const int16_t wanted = count == nullptr ? 0 : pvv::load<int16_t>(count, 2);
  if (wanted <= 0 || first == 0) return 0;
  const uint32_t named[6] = {first, second, third, fourth, fifth, sixth};
  // A count above six is cut to six, the number of offsets there are. The loop also ends at the
  // first zero offset, so names after a gap are ignored.
  const int take = wanted > 5 ? 6 : wanted;
  int listed = 0;
  for (int i = 0; i < take && named[i] != 0; ++i) {
    const void* v = pvv::at(named[i]);
    const int16_t kind = pvv::load<int16_t>(v, 0);
    // An integer variable carries the stream number at byte 2; for a token variable the tag at
    // byte 0 is itself the stream number.
    const int16_t stream = kind == rvm::kTagShort ? pvv::load<int16_t>(v, 2) : kind;
    // Skipping repeats keeps at most n entries on the list, so the end byte lands at index n at
    // the latest, inside the n + 1 bytes from vdelinit.
    if (stream < 0 || stream >= n || flags[stream]) continue;
    flags[stream] = 1;
    list[listed++] = static_cast<uint8_t>(stream);
    list[listed] = kEndOfList;
  }
  return 0;
}

void vnstackCleanup(void* instance) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return;
  free_link(&lib->value_stack);
  lib->value_top = 255;
}

void vdelCleanup(void* instance) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  // The two links live in different records, so each is freed on its own even if the other record
  // is missing.
  if (m != nullptr) free_link(&m->nonseq_flags);
  if (lib != nullptr) free_link(&lib->nonseq_list);
}

int dtSetErrorCallback(void* instance, void (*callback)(void* instance, int code)) {
  return logicalIOSetErrorCallback(instance, callback);
}

int32_t vcmdend(void*, int32_t status) { return status; }

}  // extern "C"
