// The views of rule bodies, and the rule-table entries of the rows that
// are no rule body: rules not written yet, the envelope, entry runs.
#include "Engine/Runtime/program/rvm_form.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace {

std::atomic<int64_t> g_unwritten_runs{0};
std::mutex g_reports_mu;
// Per instance, the rows not written yet that its current run has named;
// under g_reports_mu, made by the first report and never freed.
std::unordered_map<const void*, std::vector<bool>>* g_reported = nullptr;
// Per instance, the faults its current run has named (note_once); under
// g_reports_mu, made by the first note and never freed.
std::unordered_map<const void*, std::vector<std::string>>* g_noted = nullptr;

// The program's error log, once its rule I/O has opened it for output
// ("errorout", mode 2); -1 before.
int open_error_log(void* instance) {
  const rvm_logio* io = rvm::logio_of(instance);
  if (io == nullptr || io->table == nullptr) return -1;
  const int f = vffind_lf(instance, "errorout");
  return f >= 0 && f < io->capacity && io->table[f].mode == 2 ? f : -1;
}

}  // namespace

namespace rvm {

uintptr_t run_row_stub(const rvm_rule& rule, int params, const uintptr_t* args) {
  const int k = params < kMaxRuleParams ? params : kMaxRuleParams;
  uint32_t words[kMaxRuleParams + 1];
  for (int i = 0; i <= k; ++i) words[i] = static_cast<uint32_t>(args[i]);
  return static_cast<uintptr_t>(static_cast<uint32_t>(rvm_run_rule(pvv::at(words[0]), &rule, words, k + 1)));
}

namespace {

bool member_meets_need(const Bound& b, const Need* needs, int need_count, int i, NeedKind kind, uint8_t code,
                       const char* named, const char* member, std::string* why) {
  if (i >= need_count || i >= static_cast<int>(b.item.size())) {
    *why = std::string("view member ") + member + " has no need";
    return false;
  }
  const Need& n = needs[i];
  // A need names its member with the same literal, mostly: then the texts
  // need no comparing.
  if (n.kind != kind || n.code != code || n.name == nullptr || (n.name != named && std::strcmp(n.name, named) != 0)) {
    *why = std::string("view member ") + member + " (" + named + ") meets need " + std::to_string(i) + " (" +
           (n.name == nullptr ? "?" : n.name) + ")";
    return false;
  }
  return true;
}

}  // namespace

bool bind_view_member(const Bound& b, const Need* needs, int need_count, int i, void* handle, BindHandle bind,
                      DeclaredFence* fence, const char* member, NeedKind kind, uint8_t code, const char* named,
                      std::string* why) {
  // A member and its need name the same literal, mostly: then they meet
  // without comparing the texts.
  const bool same_literal = i < need_count && i < static_cast<int>(b.item.size()) && needs[i].kind == kind &&
                            needs[i].code == code && needs[i].name == named && named != nullptr;
  return (same_literal || member_meets_need(b, needs, need_count, i, kind, code, named, member, why)) &&
         bind(handle, b.item[static_cast<std::size_t>(i)], fence, why);
}

bool every_need_met(const Need* needs, int need_count, int members, std::string* why) {
  if (members >= need_count) return true;
  *why = std::string("need ") + needs[members].name + " has no view member";
  return false;
}

int64_t unwritten_rule_runs() { return g_unwritten_runs.load(); }

void note_unwritten(void* instance, int index, const char* rule) {
  g_unwritten_runs.fetch_add(1);
  {
    std::lock_guard<std::mutex> lock(g_reports_mu);
    if (g_reported == nullptr) g_reported = new std::unordered_map<const void*, std::vector<bool>>;
    std::vector<bool>& seen = (*g_reported)[instance];
    const auto i = static_cast<std::size_t>(index);
    if (seen.size() <= i) seen.resize(i + 1);
    if (seen[i]) return;
    seen[i] = true;
  }
  note_line(instance, std::string("the rule ") + rule + " is not built yet");
}

void note_line(void* instance, const std::string& text) {
  const std::string line = program_line(instance, text);
  const int log = instance != nullptr ? open_error_log(instance) : -1;
  if (log < 0 || vf_puts(instance, log, line.c_str(), 1) != 1) std::fputs(line.c_str(), stderr);
}

std::string program_line(void* instance, const std::string& text) {
  const rvm_lang* lang = instance != nullptr ? rvm_lang_of(instance) : rvm_lang_in_force();
  return std::string(lang != nullptr && lang->module_name != nullptr ? lang->module_name : "?") + ": " + text + "\n";
}

bool note_once(void* instance, const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(g_reports_mu);
    if (g_noted == nullptr) g_noted = new std::unordered_map<const void*, std::vector<std::string>>;
    std::vector<std::string>& seen = (*g_noted)[instance];
    for (const std::string& t : seen)
      if (t == text) return false;
    seen.push_back(text);
  }
  note_line(instance, text);
  return true;
}

void new_run(const void* instance) {
  std::lock_guard<std::mutex> lock(g_reports_mu);
  if (g_noted != nullptr) g_noted->erase(instance);
  if (g_reported == nullptr) return;
  if (auto it = g_reported->find(instance); it != g_reported->end()) it->second.assign(it->second.size(), false);
}

void forget_runs(const void* instance) {
  std::lock_guard<std::mutex> lock(g_reports_mu);
  if (g_reported != nullptr) g_reported->erase(instance);
  if (g_noted != nullptr) g_noted->erase(instance);
}

bool rule_envelope(void* instance) {
  if (instance == nullptr || header(instance)->machine_state == 0) return false;
  if (rvmErrorThrown(instance) != 0) return false;
  header(instance)->pending_branch = 0;
  return true;
}

int32_t run_entry(void* instance, const rvm_rule& rule, std::initializer_list<uint32_t> params) {
  new_run(instance);
  uint32_t words[kMaxRuleParams + 1] = {pvv::ref(instance)};
  int count = 1;
  for (uint32_t p : params)
    if (count <= kMaxRuleParams) words[count++] = p;
  const int32_t rc = rvm_run_rule(instance, &rule, words, count);
  return rc == pvv::kRuleSucceeded && instance != nullptr && rvmErrorThrown(instance) != 0 ? pvv::kRuleFailed : rc;
}

int rule_index(const ProgramRules& p, std::string_view name) {
  for (int i = 0; i < p.rule_count; ++i)
    if (name == p.rules[i].name) return i;
  return -1;
}

int row_count(const ProgramRules& p, RowKind kind) {
  int n = 0;
  for (int i = 0; i < p.rule_count; ++i) n += p.kinds[i] == kind ? 1 : 0;
  return n;
}

}  // namespace rvm
