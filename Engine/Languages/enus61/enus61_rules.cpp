// The program's rule table: one row per rule, in the program's order, each
// pointing at the rule's body. Rows whose rule is not built yet share one
// body that fails as a rule that does not apply and names the rule on the
// error log once per run, so nothing pretends to work and the drivers of
// the built stages run on.
#include <array>
#include <bitset>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Languages/enus61/acoustic/tracks.h"
#include "Engine/Languages/enus61/enus61_body.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/pvv_ref.h"
#include "Engine/Runtime/rvm_backtrack.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_kernel_entries.h"
#include "Engine/Runtime/rvm_logio.h"

namespace enus61 {

// The rule bodies the declaration list names, defined in the program's
// body files.
#define ENUS61_DECLARE_shared(target) extern const ::rvm::SharedRule target;
#define ENUS61_DECLARE_todo(target)
#define ENUS61_DECLARE_empty(target)
#define ENUS61_DECLARE_kernel(target)
#define ENUS61_DECLARE_(kind, name, target) ENUS61_DECLARE_##kind(target)
#include "Engine/Languages/enus61/enus61_rules.inc"
ENUS61_RULES(ENUS61_DECLARE_)
#undef ENUS61_DECLARE_
#undef ENUS61_DECLARE_kernel
#undef ENUS61_DECLARE_empty
#undef ENUS61_DECLARE_todo
#undef ENUS61_DECLARE_shared

namespace {

// ---------------------------------------------------------------------------
// Rows not built yet.

std::mutex g_report_mu;
std::unordered_map<const void*, std::bitset<kRuleCount>> g_reported;

const char* const kNames[kRuleCount] = {
#define ENUS61_ROW(index, name, kind, stub) #name,
#include "Engine/Languages/enus61/enus61_rows.inc"
#undef ENUS61_ROW
};

// The program's error log is open once its rule I/O is: "errorout" open
// for output.
bool error_log_open(void* instance) {
  const rvm_logio* io = rvm::logio_of(instance);
  return io != nullptr && io->table != nullptr && kFileErrorout < io->capacity &&
         io->table[kFileErrorout].mode == 2;
}

void report_unbuilt(void* instance, int index) {
  {
    std::lock_guard<std::mutex> lock(g_report_mu);
    auto& seen = g_reported[instance];
    if (seen[static_cast<std::size_t>(index)]) return;
    seen[static_cast<std::size_t>(index)] = true;
  }
  const std::string line = std::string("enus61: the rule ") + kNames[index] + " is not built yet\n";
  // The program's error log once its rule I/O is open; the process's error
  // stream before that.
  if (instance == nullptr || !error_log_open(instance) || vf_puts(instance, kFileErrorout, line.c_str(), 1) != 1)
    std::fputs(line.c_str(), stderr);
}

template <int Index>
int32_t unbuilt_entry(void* instance, const uint32_t*, int32_t) {
  report_unbuilt(instance, Index);
  return kRuleFailed;
}

template <std::size_t... I>
constexpr std::array<rvm_rule_entry, sizeof...(I)> unbuilt_entries(std::index_sequence<I...>) {
  return {&unbuilt_entry<static_cast<int>(I)>...};
}
constexpr std::array<rvm_rule_entry, kRuleCount> kUnbuilt = unbuilt_entries(std::make_index_sequence<kRuleCount>{});

// ---------------------------------------------------------------------------
// The hand-written rules: plain functions around a common envelope. They
// push no frame and place no landing.

// Fails (false) for a missing instance, an instance without its runtime
// state or one whose rule-error flag is set (the check also polls the
// thread's cancellation); otherwise clears the pending backtrack result.
bool envelope(void* instance) {
  if (instance == nullptr || rvm::header(instance)->machine_state == 0) return false;
  if (rvmErrorThrown(instance) != 0) return false;
  rvm::header(instance)->pending_branch = 0;
  return true;
}

// The globals the hand-written rules set, resolved by name against the
// program's manifest when the program is bound.
struct Handles {
  int32_t dialect_default, root_code_1, dialect_other, root_code_2;
  int32_t root_lookup_stop, current_language, lang_english, dialect;
  int32_t voice_first, voice_last;
};
Handles g_handles{};

// The empty body: the rules with nothing to do.
int32_t empty_rule(void* instance, const uint32_t*, int32_t) { return envelope(instance) ? 0 : kRuleFailed; }

// set_eng_global_constants: the English constants.
int32_t set_eng_global_constants(void* instance, uint32_t) {
  if (!envelope(instance)) return kRuleFailed;
  const Handles& h = g_handles;
  rvm::set_short(instance, h.dialect_default, 0);
  rvm::set_short(instance, h.root_code_1, 1);
  rvm::set_short(instance, h.dialect_other, 1);
  rvm::set_short(instance, h.root_code_2, 2);
  return 0;
}

// init_eng_vars: the English start values.
int32_t init_eng_vars(void* instance, uint32_t) {
  if (!envelope(instance)) return kRuleFailed;
  const Handles& h = g_handles;
  rvm::set_short(instance, h.root_lookup_stop, 0);
  rvm::set_short(instance, h.current_language, rvm::get_short(instance, h.lang_english));
  rvm::set_short(instance, h.dialect, rvm::get_short(instance, h.dialect_default));
  return 0;
}

// set_voice_param_constants: the voice table into its 80 consecutive
// globals, row by row.
int32_t set_voice_param_constants(void* instance, uint32_t) {
  if (!envelope(instance)) return kRuleFailed;
  const auto& table = voice_table();
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 8; ++c) rvm::set_short(instance, g_handles.voice_first + r * 8 + c, table[r][c]);
  return 0;
}

// ---------------------------------------------------------------------------
// The table.

constexpr Kind body = Kind::Body;
constexpr Kind native = Kind::Native;
constexpr Kind empty = Kind::Empty;
constexpr bool stub = true;
constexpr bool nostub = false;

// What the rows are, from the program's description.
constexpr Row kRows[kRuleCount] = {
#define ENUS61_ROW(index, name, kind, has_stub) {#name, kind, has_stub},
#include "Engine/Languages/enus61/enus61_rows.inc"
#undef ENUS61_ROW
};

// What stands behind each row: the program's declaration list (included
// above).

#define ENUS61_LISTED_NAME_(kind, name, target) #name,
constexpr std::string_view kListed[] = {ENUS61_RULES(ENUS61_LISTED_NAME_)};
#undef ENUS61_LISTED_NAME_
static_assert(sizeof kListed / sizeof kListed[0] == kRuleCount, "the declaration list has one row per rule");

constexpr bool listed_in_row_order() {
  for (int i = 0; i < kRuleCount; ++i)
    if (kListed[i] != std::string_view(kRows[i].name)) return false;
  return true;
}
static_assert(listed_in_row_order(), "the declaration list follows the rule table's order");

// A todo row takes the unbuilt body of its index; the entry listed for it
// here is never used.
#define ENUS61_TODO_todo true
#define ENUS61_TODO_shared false
#define ENUS61_TODO_empty false
#define ENUS61_TODO_kernel false
#define ENUS61_TODO_(kind, name, target) ENUS61_TODO_##kind,
constexpr bool kTodo[] = {ENUS61_RULES(ENUS61_TODO_)};
#undef ENUS61_TODO_
#undef ENUS61_TODO_shared
#undef ENUS61_TODO_kernel
#undef ENUS61_TODO_empty
#undef ENUS61_TODO_todo

#define ENUS61_ENTRY_todo(target) &empty_rule
#define ENUS61_ENTRY_empty(target) &empty_rule
#define ENUS61_ENTRY_kernel(target) ::rvm::trampoline<target>()
#define ENUS61_ENTRY_shared(target) &::rvm::shared_entry<target, Program61>
#define ENUS61_ENTRY_(kind, name, target) ENUS61_ENTRY_##kind(target),
constexpr rvm_rule_entry kEntries[] = {ENUS61_RULES(ENUS61_ENTRY_)};
#undef ENUS61_ENTRY_
#undef ENUS61_ENTRY_shared
#undef ENUS61_ENTRY_kernel
#undef ENUS61_ENTRY_empty
#undef ENUS61_ENTRY_todo

template <std::size_t... I>
constexpr std::array<rvm_rule, kRuleCount> make_rules(std::index_sequence<I...>) {
  return {rvm_rule{kRows[I].name, kTodo[I] ? kUnbuilt[I] : kEntries[I]}...};
}

// The bindings of the rows with a rule body.
#define ENUS61_BIND_shared(target) ::rvm::bind_shared<target, Program61>(),
#define ENUS61_BIND_todo(target)
#define ENUS61_BIND_empty(target)
#define ENUS61_BIND_kernel(target)
#define ENUS61_BIND_(kind, name, target) ENUS61_BIND_##kind(target)
const ::rvm::SharedBinding kShared[] = {ENUS61_RULES(ENUS61_BIND_)::rvm::SharedBinding{}};
#undef ENUS61_BIND_
#undef ENUS61_BIND_kernel
#undef ENUS61_BIND_empty
#undef ENUS61_BIND_todo
#undef ENUS61_BIND_shared

}  // namespace

const ::rvm::SharedBinding* shared_bindings() { return kShared; }
int shared_binding_count() { return static_cast<int>(sizeof kShared / sizeof kShared[0]) - 1; }

constexpr std::array<rvm_rule, kRuleCount> kRules = make_rules(std::make_index_sequence<kRuleCount>{});

const Row& row(int index) { return kRows[index]; }

int rule_index(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < kRuleCount; ++i)
    if (std::string_view(kRows[i].name) == name) return i;
  return -1;
}

bool is_unbuilt(int index) { return index >= 0 && index < kRuleCount && kTodo[index]; }

int unbuilt_count() {
  int n = 0;
  for (int i = 0; i < kRuleCount; ++i) n += is_unbuilt(i) ? 1 : 0;
  return n;
}

void reset_reports(const void* instance, bool forget_instance) {
  std::lock_guard<std::mutex> lock(g_report_mu);
  if (forget_instance)
    g_reported.erase(instance);
  else if (auto it = g_reported.find(instance); it != g_reported.end())
    it->second.reset();
}

bool resolve_rule_globals(const rvm::Manifest& m, std::string* missing) {
  struct Item {
    const char* name;
    int32_t* handle;
  };
  Handles h{};
  const Item items[] = {{"dialect_default", &h.dialect_default}, {"root_code_1", &h.root_code_1},
                        {"dialect_other", &h.dialect_other},     {"root_code_2", &h.root_code_2},
                        {"root_lookup_stop", &h.root_lookup_stop}, {"current_language", &h.current_language},
                        {"lang_english", &h.lang_english},       {"dialect", &h.dialect},
                        {"voice_1_1", &h.voice_first},           {"voice_10_8", &h.voice_last}};
  const int32_t short_code = static_cast<int32_t>(rvm::kCodeShort) << 24;
  bool ok = true;
  for (const Item& i : items) {
    *i.handle = rvm::global_handle(m, i.name);
    // Every one of them is a 16-bit global.
    if (*i.handle == -1 || (*i.handle & ~0xFFFFFF) != short_code) {
      ok = false;
      if (missing != nullptr) *missing += std::string(missing->empty() ? "" : "; ") + "16-bit global " + i.name;
    }
  }
  // The voice table is one run of 80 globals.
  if (ok && h.voice_last - h.voice_first != 79) {
    ok = false;
    if (missing != nullptr) *missing += std::string(missing->empty() ? "" : "; ") + "a voice table of 80 globals";
  }
  if (ok) g_handles = h;
  return ok;
}

int32_t run_entry(void* instance, int index) {
  reset_reports(instance, false);
  const uint32_t self = pvv::ref(instance);
  return rvm_run_rule(instance, &kRules[index], &self, 1);
}

int32_t run_entry(void* instance, int index, std::initializer_list<uint32_t> params) {
  reset_reports(instance, false);
  std::vector<uint32_t> words{pvv::ref(instance)};
  words.insert(words.end(), params.begin(), params.end());
  return rvm_run_rule(instance, &kRules[index], words.data(), static_cast<int>(words.size()));
}

}  // namespace enus61
