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

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/pvv_ref.h"
#include "Engine/Runtime/rvm_backtrack.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_logio.h"

namespace enus61 {
namespace {

// ---------------------------------------------------------------------------
// Rows not built yet.

std::mutex g_report_mu;
std::unordered_map<const void*, std::bitset<kRuleCount>> g_reported;

const char* const kNames[kRuleCount] = {
#define ENUS61_RULE(index, name, kind, stub) #name,
#include "Engine/Languages/enus61/enus61_rules.inc"
#undef ENUS61_RULE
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

// The empty body: the rules with nothing to do.
int32_t empty_body(void* instance, const rvm::Bound&, const uint32_t*, int32_t) {
  return envelope(instance) ? 0 : kRuleFailed;
}
constexpr rvm::SharedRule kEmpty{"reset_eng_sent_vars", nullptr, 0, empty_body};

// set_eng_global_constants: the English constants.
enum { kEcDialectDefault, kEcRootCode1, kEcDialectOther, kEcRootCode2, kEcCount };
constexpr rvm::Need kEngConstantNeeds[] = {
    rvm::need_global("dialect_default", rvm::kCodeShort),
    rvm::need_global("root_code_1", rvm::kCodeShort),
    rvm::need_global("dialect_other", rvm::kCodeShort),
    rvm::need_global("root_code_2", rvm::kCodeShort),
};
static_assert(sizeof kEngConstantNeeds / sizeof kEngConstantNeeds[0] == kEcCount);
int32_t set_eng_global_constants(void* instance, const rvm::Bound& b, const uint32_t*, int32_t) {
  if (!envelope(instance)) return kRuleFailed;
  constexpr int16_t kValues[kEcCount] = {0, 1, 1, 2};
  for (int i = 0; i < kEcCount; ++i) rvm::set_short(instance, b.number[i], kValues[i]);
  return 0;
}
constexpr rvm::SharedRule kSetEngGlobalConstants{"set_eng_global_constants", kEngConstantNeeds, kEcCount,
                                                 set_eng_global_constants};

// init_eng_vars: the English start values.
enum { kEvRootLookupStop, kEvCurrentLanguage, kEvLangEnglish, kEvDialect, kEvDialectDefault, kEvCount };
constexpr rvm::Need kEngVarNeeds[] = {
    rvm::need_global("root_lookup_stop", rvm::kCodeShort), rvm::need_global("current_language", rvm::kCodeShort),
    rvm::need_global("lang_english", rvm::kCodeShort),     rvm::need_global("dialect", rvm::kCodeShort),
    rvm::need_global("dialect_default", rvm::kCodeShort),
};
static_assert(sizeof kEngVarNeeds / sizeof kEngVarNeeds[0] == kEvCount);
int32_t init_eng_vars(void* instance, const rvm::Bound& b, const uint32_t*, int32_t) {
  if (!envelope(instance)) return kRuleFailed;
  rvm::set_short(instance, b.number[kEvRootLookupStop], 0);
  rvm::set_short(instance, b.number[kEvCurrentLanguage], rvm::get_short(instance, b.number[kEvLangEnglish]));
  rvm::set_short(instance, b.number[kEvDialect], rvm::get_short(instance, b.number[kEvDialectDefault]));
  return 0;
}
constexpr rvm::SharedRule kInitEngVars{"init_eng_vars", kEngVarNeeds, kEvCount, init_eng_vars};

// set_voice_param_constants: the voice table into its 80 consecutive
// globals, row by row.
constexpr rvm::Need kVoiceNeeds[] = {
    rvm::need_global("voice_1_1", rvm::kCodeShort),
    rvm::need_global("voice_10_8", rvm::kCodeShort),
};
int32_t set_voice_param_constants(void* instance, const rvm::Bound& b, const uint32_t*, int32_t) {
  // The table's globals are declared in one run; a program whose first
  // and last are not 79 apart cannot hold it.
  if (b.number[1] - b.number[0] != 79) return kRuleFailed;
  if (!envelope(instance)) return kRuleFailed;
  const auto& table = voice_table();
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 8; ++c) rvm::set_short(instance, b.number[0] + r * 8 + c, table[r][c]);
  return 0;
}
constexpr rvm::SharedRule kSetVoiceParamConstants{"set_voice_param_constants", kVoiceNeeds, 2,
                                                  set_voice_param_constants};

// ---------------------------------------------------------------------------
// The table.

struct Built {
  std::string_view name;
  rvm_rule_entry entry;
};

constexpr Built kBuilt[] = {
    {"set_eng_global_constants", rvm::shared_entry<kSetEngGlobalConstants, Program>},
    {"init_eng_vars", rvm::shared_entry<kInitEngVars, Program>},
    {"set_voice_param_constants", rvm::shared_entry<kSetVoiceParamConstants, Program>},
};

constexpr rvm_rule_entry entry_of(int index, std::string_view name, Kind kind) {
  if (kind == Kind::Empty) return rvm::shared_entry<kEmpty, Program>;
  for (const Built& b : kBuilt)
    if (b.name == name) return b.entry;
  return kUnbuilt[static_cast<std::size_t>(index)];
}

constexpr Kind body = Kind::Body;
constexpr Kind native = Kind::Native;
constexpr Kind empty = Kind::Empty;
constexpr bool stub = true;
constexpr bool nostub = false;

constexpr Row kRows[kRuleCount] = {
#define ENUS61_RULE(index, name, kind, has_stub) {#name, kind, has_stub},
#include "Engine/Languages/enus61/enus61_rules.inc"
#undef ENUS61_RULE
};

const rvm::SharedBinding kShared[] = {
    rvm::bind_shared<kEmpty, Program>(),
    rvm::bind_shared<kSetEngGlobalConstants, Program>(),
    rvm::bind_shared<kInitEngVars, Program>(),
    rvm::bind_shared<kSetVoiceParamConstants, Program>(),
};

}  // namespace

constexpr rvm_rule kRules[kRuleCount] = {
#define ENUS61_RULE(index, name, kind, has_stub) {#name, entry_of(index, #name, kind)},
#include "Engine/Languages/enus61/enus61_rules.inc"
#undef ENUS61_RULE
};

const Row& row(int index) { return kRows[index]; }

int rule_index(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < kRuleCount; ++i)
    if (std::string_view(kRows[i].name) == name) return i;
  return -1;
}

bool is_unbuilt(int index) {
  return index >= 0 && index < kRuleCount && kRules[index].entry == kUnbuilt[static_cast<std::size_t>(index)];
}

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

const rvm::SharedBinding* shared_bindings() { return kShared; }
int shared_count() { return static_cast<int>(sizeof kShared / sizeof kShared[0]); }

int32_t run_entry(void* instance, int index) {
  reset_reports(instance, false);
  const uint32_t self = pvv::ref(instance);
  return rvm_run_rule(instance, &kRules[index], &self, 1);
}

}  // namespace enus61
