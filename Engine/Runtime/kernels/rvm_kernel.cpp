// The kernels' common frame, argument reading and layout binding.
#include "Engine/Runtime/kernels/rvm_kernel.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

__asm__(".pushsection .rodata\n"
        ".balign 16\n"
        ".globl pv_kernel_layouts_begin\n"
        ".hidden pv_kernel_layouts_begin\n"
        "pv_kernel_layouts_begin:\n"
        ".incbin \"" PV_RUNTIME_DATA_DIR "/kernel_layouts.txt\"\n"
        ".globl pv_kernel_layouts_end\n"
        ".hidden pv_kernel_layouts_end\n"
        "pv_kernel_layouts_end:\n"
        ".byte 0\n"
        ".popsection\n");
extern "C" const char pv_kernel_layouts_begin[];
extern "C" const char pv_kernel_layouts_end[];

namespace rvm {

namespace {

constexpr uint8_t P = kCodePointer;
constexpr uint8_t S = kCodeShort;
constexpr uint8_t R = kCodeReal;
constexpr uint8_t C = kCodeCompound;

// The segment entries shared by US English and German, by the US English
// program's names (a program that names a role otherwise declares the name
// as an alias of its own global).
#define PV_SEGMENT_SLOTS                                                                                \
  {"klatt_var", C}, {"voicing_enable", S}, {"voicing_point_flag", R}, {"av_track", S}, {"af_track", S}, \
      {"fnp_track", S}, {"fnz_track", S}, {"fric_ref_position", P}, {"fric_point_time", R},             \
      {"speed_factor_1", R}, {"speed_factor_2", R}, {"speed_ref_position", P}, {"speed_flag", S},       \
      {"min_duration", S}, {"min_duration_special", S}, {"special_min_kind", S}, {"recorded_kind", S},  \
      {"recorded_duration", S}, {"lang_code_6", S}, {"current_language", S}, {"lang_code_3", S},        \
      {"lengthen_gate_lower", S}, {"lengthen_gate_upper", S}, {"lengthen_gate_equal_1", S},             \
      {"lengthen_gate_equal_2", S}, {"lengthen_flag", S}
#define PV_INPUT_SLOTS                                                                                       \
  {"sentence_start", P}, {"count_mark", P}, {"input_char_count", S}, {"counted_chars", S}, {"lang_code_2", S}, \
      {"current_language", S}, {"mode2_min_first", S}, {"mode2_min_second", S}, {"lang_code_6", S}

// The bound layouts of each record. Kernels look them up on every call, so
// reading takes no lock: a slot is filled under the lock and published by
// the count.
struct Registered {
  std::atomic<const rvm_lang*> record;
  std::atomic<const KernelLayouts*> layouts;
};
constexpr int kMaxRegistered = 64;
std::mutex g_registry_lock;
Registered g_registry[kMaxRegistered];
std::atomic<int> g_registered{0};

// Where each global's cell lies, counted from the start of the module
// globals, in one pass. chart: the record's stream table, whose record
// sizes a token variable without a size of its own takes, as the instance
// lays it out; null when the program has no such variable or no record is
// bound from m.
std::vector<int32_t> cell_places(const Manifest& m, const rvm_stream_decl* chart) {
  std::vector<int32_t> places;
  places.reserve(static_cast<std::size_t>(m.global_count > 0 ? m.global_count : 0));
  std::size_t pos = kGlobalsStart;
  for (int i = 0; i < m.global_count; ++i) {
    const GlobalDecl& g = m.globals[i];
    // Only a compound's cell depends on its stream.
    const bool compound = g.code == kCodeCompound;
    const int s = compound ? stream_number(m, g.stream) : -1;
    const int32_t size = compound && g.size == 0 && chart != nullptr && s >= 0 ? chart[s].data_length : g.size;
    rvm_compound c{s, size};
    const CellPlace place = place_cell(pos, g.code, compound ? &c : nullptr);
    places.push_back(static_cast<int32_t>(place.at - kGlobalsStart));
    pos = place.at + place.bytes;
  }
  return places;
}

// The index in m.globals of the global a handle names, or -1.
int index_of_handle(const Manifest& m, int32_t h) {
  if (h == -1) return -1;
  const auto code = static_cast<uint8_t>(static_cast<uint32_t>(h) >> 24);
  int k = static_cast<int>(h & 0xFFFFFF);
  for (int i = 0; i < m.global_count; ++i)
    if (m.globals[i].code == code && k-- == 0) return i;
  return -1;
}

int index_of(const Manifest& m, const char* name) { return index_of_handle(m, global_handle(m, name)); }

const char* code_name(uint8_t code) {
  switch (code) {
    case kCodePointer: return "pointer";
    case kCodeReal: return "real";
    case kCodeShort: return "16-bit integer";
    case kCodeInteger: return "32-bit integer";
    case kCodeCompound: return "compound";
    default: return "unknown";
  }
}

// The globals a layout names, as binding reads them: each name's first
// global in declaration order (its own name or an alias, as global_handle
// finds it), and where each global lies. The layouts name some thirty
// globals of a program that declares thousands, so the names are looked
// for in one pass over the declarations, which ends once all are found,
// instead of indexing every name the program declares.
class Globals {
 public:
  Globals(const Manifest& manifest, const rvm_stream_decl* chart, const KernelLayoutDecl& decl)
      : m(manifest), places(cell_places(manifest, chart)) {
    for (const LayoutSlot& slot : decl.input) want(slot.global);
    for (const LayoutSlot& slot : decl.segment) want(slot.global);
    for (const char* name : {decl.input_end, decl.accent_fallback, decl.accent_start, decl.accent_result}) want(name);
    std::sort(wants_.begin(), wants_.end(), [](const Want& a, const Want& b) { return first(a.name) < first(b.name); });
    std::fill(std::begin(from_), std::end(from_), kNone);
    from_[256] = static_cast<uint16_t>(wants_.size());
    for (std::size_t i = wants_.size(); i-- > 0;) from_[first(wants_[i].name)] = static_cast<uint16_t>(i);
    for (int c = 256; c-- > 0;)
      if (from_[c] == kNone) from_[c] = from_[c + 1];
    std::size_t left = wants_.size();
    for (int i = 0; i < m.global_count && left > 0; ++i) {
      const GlobalDecl& g = m.globals[i];
      left -= take(g.name, i);
      if (g.aliases != nullptr)
        for (const char* const* a = g.aliases; *a != nullptr; ++a) left -= take(*a, i);
    }
  }
  // The index in m.globals of the global a wanted name names, or -1.
  int index_of(const char* name) const {
    if (name == nullptr) return -1;
    for (std::size_t w = from_[first(name)]; w < from_[first(name) + 1]; ++w)
      if (std::strcmp(wants_[w].name, name) == 0) return wants_[w].index;
    return -1;
  }

  const Manifest& m;
  const std::vector<int32_t> places;

 private:
  struct Want {
    const char* name;
    int index;
  };
  static constexpr uint16_t kNone = 0xFFFF;
  static unsigned first(const char* name) { return static_cast<unsigned char>(name[0]); }
  void want(const char* name) {
    if (name == nullptr) return;
    for (const Want& w : wants_)
      if (std::strcmp(w.name, name) == 0) return;
    wants_.push_back({name, -1});
  }
  // Places a declared name at global i if it is wanted and not yet found;
  // 1 when it was.
  std::size_t take(const char* name, int i) {
    if (name == nullptr) return 0;
    const unsigned c = first(name);
    std::size_t found = 0;
    for (std::size_t w = from_[c]; w < from_[c + 1]; ++w)
      if (wants_[w].index < 0 && std::strcmp(wants_[w].name, name) == 0) {
        wants_[w].index = i;
        ++found;
      }
    return found;
  }
  std::vector<Want> wants_;
  // Where the wanted names of each first byte start in wants_, sorted by it.
  uint16_t from_[257];
};

// Resolves one name; appends the fault to missing.
uint32_t resolve(const Globals& globals, const char* role, const char* name, uint8_t code, std::string* missing) {
  const Manifest& m = globals.m;
  const int i = globals.index_of(name);
  std::string fault;
  if (i < 0)
    fault = std::string(role) + " names no global " + name;
  else if (m.globals[i].code != code)
    fault = std::string(role) + " names " + name + ", a " + code_name(m.globals[i].code) + " global, not a " +
            code_name(code) + " one";
  if (!fault.empty()) {
    *missing += (missing->empty() ? "" : "; ") + fault;
    return 0;
  }
  return static_cast<uint32_t>(globals.places[static_cast<std::size_t>(i)]);
}

}  // namespace

// The accent search starts where the speed step's reference lies: the
// modules keep both at one global.
const KernelLayoutDecl kEnglishLayouts = {
    {PV_INPUT_SLOTS}, {PV_SEGMENT_SLOTS}, 9, 10, "input_end", "accent_fallback", "speed_ref_position",
    "accent_result"};
const KernelLayoutDecl kGermanLayouts = {
    {PV_INPUT_SLOTS}, {PV_SEGMENT_SLOTS}, 8, 15, "input_end", "accent_fallback", "speed_ref_position",
    "accent_result"};
const KernelLayoutDecl kFricationWrapperLayouts = {
    {},
    {{}, {}, {}, {}, {"af_track", S}, {}, {}, {"fric_ref_position", P}, {"fric_point_time", R}},
    0,
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

#undef PV_SEGMENT_SLOTS
#undef PV_INPUT_SLOTS

int32_t global_offset(const Manifest& m, const char* name) {
  const int i = index_of(m, name);
  const rvm_lang* record = program_record(m);
  return i < 0 ? -1
               : cell_places(m, record == nullptr ? nullptr : static_cast<const rvm_stream_decl*>(record->stream_table))
                     [static_cast<std::size_t>(i)];
}

bool bind_kernel_layouts(const Manifest& m, rvm_lang* record, const KernelLayoutDecl& decl, KernelLayouts* out,
                         std::string* error) {
  std::string missing;
  const Globals globals(m, static_cast<const rvm_stream_decl*>(record->stream_table), decl);
  *out = KernelLayouts{};
  for (int e = 0; e < kInputEntries; ++e)
    if (decl.input[e].global != nullptr)
      out->input.entry[e] = resolve(globals, ("input layout entry " + std::to_string(e)).c_str(), decl.input[e].global,
                                    decl.input[e].code, &missing);
  // The voicing test selects field 6 of its token variable: the variable's
  // stream must have it.
  if (const char* voice = decl.segment[kSegVoicingTest].global; voice != nullptr) {
    const int i = globals.index_of(voice);
    if (i >= 0 && m.globals[i].code == kCodeCompound) {
      const int s = stream_number(m, m.globals[i].stream);
      if (s < 0 || m.streams[s].field_count <= 6)
        missing += (missing.empty() ? "" : "; ") + std::string("segment layout entry 0 names ") + voice +
                   ", whose stream has no field 6";
    }
  }
  for (int e = 0; e < kSegPhoneBytes; ++e) {
    if (decl.segment[e].global == nullptr) continue;
    const uint32_t off = resolve(globals, ("segment layout entry " + std::to_string(e)).c_str(), decl.segment[e].global,
                                 decl.segment[e].code, &missing);
    // The segment record holds 16-bit offsets.
    if (off > 0xFFFF) missing += (missing.empty() ? "" : "; ") + std::string(decl.segment[e].global) + " lies beyond the segment layout's reach";
    out->segment.entry[e] = static_cast<uint16_t>(off);
  }
  out->segment.entry[kSegPhoneBytes] = static_cast<uint16_t>(decl.vc_code | (decl.after_field << 8));
  const struct {
    const char* name;
    uint32_t* slot;
  } places[] = {{decl.input_end, &out->input_end},
                {decl.accent_fallback, &out->accent_fallback},
                {decl.accent_start, &out->accent_start},
                {decl.accent_result, &out->accent_result}};
  for (const auto& p : places)
    if (p.name != nullptr) *p.slot = resolve(globals, "kernel place", p.name, kCodePointer, &missing);
  if (!missing.empty()) {
    record->id = 0;
    record->instance_size = 0;
    if (error != nullptr) *error = missing;
    return false;
  }
  out->bound = true;
  std::lock_guard<std::mutex> lock(g_registry_lock);
  const int n = g_registered.load(std::memory_order_relaxed);
  for (int i = 0; i < n; ++i)
    if (g_registry[i].record.load(std::memory_order_relaxed) == record) {
      g_registry[i].layouts.store(out, std::memory_order_release);
      return true;
    }
  if (n == kMaxRegistered) {
    record->id = 0;
    record->instance_size = 0;
    if (error != nullptr) *error = "too many programs with kernel layouts";
    return false;
  }
  g_registry[n].record.store(record, std::memory_order_relaxed);
  g_registry[n].layouts.store(out, std::memory_order_relaxed);
  g_registered.store(n + 1, std::memory_order_release);
  return true;
}

namespace {

const KernelLayouts* registered_layouts(const rvm_lang* record) {
  const int n = g_registered.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i)
    if (g_registry[i].record.load(std::memory_order_relaxed) == record)
      return g_registry[i].layouts.load(std::memory_order_acquire);
  return nullptr;
}

}  // namespace

const KernelLayouts* kernel_layouts(const rvm_lang* record) {
  if (record == nullptr) return nullptr;
  if (const KernelLayouts* l = registered_layouts(record)) return l;
  // A copy of a bound record (Greek, spoken by the Castilian program) runs
  // that program's rules on its globals, so its kernels take the bound
  // record's layouts: without them every kernel of the copy fails, and its
  // vowels, among all else, get no voicing.
  const rvm_lang* bound = shared_program_record(record);
  return bound == nullptr || bound == record ? nullptr : registered_layouts(bound);
}

// ---- Reference offsets ------------------------------------------------------------

namespace {

uint32_t reference_entry(const std::string& word) {
  return word == "-" ? kAnyOffset : static_cast<uint32_t>(std::stoul(word));
}

}  // namespace

bool reference_layouts(const char* program, ReferenceLayouts* out) {
  if (program == nullptr) return false;
  ReferenceLayouts r{};
  for (uint32_t& e : r.input) e = kAnyOffset;
  for (uint32_t& e : r.segment) e = kAnyOffset;
  for (uint32_t& e : r.places) e = kAnyOffset;
  bool found = false;
  const std::string_view text(pv_kernel_layouts_begin,
                              static_cast<std::size_t>(pv_kernel_layouts_end - pv_kernel_layouts_begin));
  for (const auto& [name, words] : named_lists(text)) {
    if (name != program || words.empty()) continue;
    found = true;
    const std::string& kind = words[0];
    const std::size_t n = words.size() - 1;
    if (kind == "input" && n == kInputEntries) {
      for (int e = 0; e < kInputEntries; ++e) r.input[e] = reference_entry(words[1 + e]);
    } else if (kind == "segment" && n == kSegmentEntries) {
      for (int e = 0; e < kSegPhoneBytes; ++e) r.segment[e] = reference_entry(words[1 + e]);
      const std::string& bytes = words[kSegmentEntries];
      const std::size_t comma = bytes.find(',');
      r.vc_code = static_cast<uint8_t>(std::stoul(bytes.substr(0, comma)));
      r.after_field = static_cast<uint8_t>(std::stoul(bytes.substr(comma + 1)));
    } else if (kind == "places" && n == 4) {
      for (int e = 0; e < 4; ++e) r.places[e] = reference_entry(words[1 + e]);
    }
  }
  if (found) *out = r;
  return found;
}

std::string layout_differences(const KernelLayouts& bound, const ReferenceLayouts& reference) {
  std::string out;
  auto check = [&](const char* what, int e, uint32_t got, uint32_t want) {
    if (want == kAnyOffset || got == want) return;
    out += (out.empty() ? "" : "; ") + std::string(what) + " " + std::to_string(e) + " is at " + std::to_string(got) +
           ", not " + std::to_string(want);
  };
  for (int e = 0; e < kInputEntries; ++e) check("input entry", e, bound.input.entry[e], reference.input[e]);
  for (int e = 0; e < kSegPhoneBytes; ++e) check("segment entry", e, bound.segment.entry[e], reference.segment[e]);
  const uint16_t bytes = static_cast<uint16_t>(reference.vc_code | (reference.after_field << 8));
  if ((reference.vc_code != 0 || reference.after_field != 0) && bound.segment.entry[kSegPhoneBytes] != bytes)
    out += (out.empty() ? "" : "; ") + std::string("segment entry 26 holds other bytes");
  const uint32_t places[] = {bound.input_end, bound.accent_fallback, bound.accent_start, bound.accent_result};
  for (int e = 0; e < 4; ++e) check("place", e, places[e], reference.places[e]);
  return out;
}

// ---- The common frame ------------------------------------------------------------

KernelFrame::KernelFrame(void* instance) : in_(instance) {
  if (instance == nullptr) return;
  rvm_machine* m = machine(instance);
  rvm_chart_state* c = chart(instance);
  if (m == nullptr || c == nullptr) return;
  // The same poll as the rule loops': the flag, then every 64th call the
  // thread's cancel hook.
  if (rvmErrorThrown(instance) != 0) return;
  header(instance)->pending_branch = 0;
  scan_ = c->scan;
  lpta_ = *lpta(instance);
  rpta_ = *rpta(instance);
  test_result_ = c->test_result;
  saved_ = true;
  ok_ = true;
}

KernelFrame::~KernelFrame() {
  if (!saved_) return;
  rvm_chart_state* c = chart(in_);
  c->scan = scan_;
  *lpta(in_) = lpta_;
  *rpta(in_) = rpta_;
  c->test_result = test_result_;
  header(in_)->pending_branch = 0;
}

void kernel_walk_limit(void* instance) {
  rvm_machine* m = machine(instance);
  if (m != nullptr) m->error = 1;
  const uint64_t outer = pvv_land_current_outermost();
  // Without an outermost landing (a kernel called outside any rule call)
  // the running rule's landing is the only way out.
  if (outer == 0) rvm_raise_error(instance);
  pvv_land_jump(pvv_land_planted(outer), 1);
}

// ---- Chart steps --------------------------------------------------------------------

bool kernel_scan_from(void* in, uint32_t position, int stream, bool rightward) {
  rvm_location* l = lpta(in);
  l->node = position;
  l->offset = 0;
  l->flags = kLocSettled;
  return (rightward ? setscan_r(in, stream) : setscan_l(in, stream)) == 0;
}

uint32_t kernel_token_beside(void* in, uint32_t m, int s, bool rightward) {
  KernelWalk walk(in);
  for (uint32_t n = rightward ? right(in, m, s) : left(in, m, s); n != 0;
       n = rightward ? right(in, n, s) : left(in, n, s)) {
    if (!is_mark(n)) return n;
    walk.step();
  }
  return 0;
}

int32_t kernel_field(int stream, uint32_t token, int f) {
  const rvm_stream_decl* d = stream_decl(stream);
  if (f < 0 || static_cast<uint32_t>(f) >= d->field_count) return -1;
  return read_scalar(tok_data(token) + d->field_offsets[f], d->fields[f].type);
}

std::vector<std::pair<std::string, std::vector<std::string>>> named_lists(std::string_view text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    const std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    const std::size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string_view::npos) continue;
    auto& entry = out.emplace_back(std::string(line.substr(0, tab)), std::vector<std::string>{});
    std::string_view rest = line.substr(tab + 1);
    while (!rest.empty()) {
      const std::size_t sp = rest.find_first_of(" \t");
      if (sp != 0) entry.second.emplace_back(rest.substr(0, sp));
      rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
    }
  }
  return out;
}

// ---- Arguments -------------------------------------------------------------------

bool arg_int(void* instance, uint32_t argument, int32_t* value) {
  void* cell = arg_cell(argument);
  if (cell == nullptr) return false;
  switch (var_type(cell)) {
    case kTypeReal: *value = var_word(cell) / kRealScale; return true;
    case kTypeInt: *value = var_word(cell); return true;
    case kTypeShort: *value = var_short(cell); return true;
    default: {
      unsigned char local[8] = {};
      if (get_parm(instance, local, cell, kTypeShort) != 0) return false;
      *value = var_short(local);
      return true;
    }
  }
}

bool arg_real(void* instance, uint32_t argument, int32_t* value) {
  void* cell = arg_cell(argument);
  if (cell == nullptr) return false;
  if (var_type(cell) == kTypeReal) {
    *value = var_word(cell);
    return true;
  }
  unsigned char local[8] = {};
  if (get_parm(instance, local, cell, kTypeReal) != 0) return false;
  *value = var_word(local);
  return true;
}

uint32_t arg_pointer(uint32_t argument) {
  const void* cell = arg_cell(argument);
  if (cell == nullptr || var_type(cell) != kTypePointer) return 0;
  return var_pointer(cell);
}

int32_t input_character(void* instance, int32_t code) {
  const rvm_lang* lang = rvm_lang_of(instance);
  if (lang == nullptr || code < 0) return -1;
  if (lang->code_points != nullptr)
    return code < lang->code_point_count ? static_cast<const uint8_t*>(lang->code_points)[code] : -1;
  // A program that keeps no code-point table names its characters in the
  // input stream's name values; code 0 is the gap.
  const rvm_stream_decl* d = stream_decl(kStreamInput);
  if (d->field_count == 0 || d->fields[0].value_names == nullptr || code == 0 || code >= d->fields[0].value_count)
    return -1;
  const char* name = d->fields[0].value_names[code];
  return name != nullptr && name[0] != '\0' && name[1] == '\0' ? static_cast<uint8_t>(name[0]) : -1;
}

}  // namespace rvm
