// Rule-table entries of declared rules that are not written yet.
#include "Engine/Runtime/rvm_form.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {

// Checks the members of a typed view against its need table and keeps the tally of runs of
// unwritten rules. make_view passes members to member_meets_need in row order, then calls
// every_need_met once; both leave the reason for a refusal in why. The tally is atomic, while the
// set of names already reported needs the mutex.
std::atomic<int64_t> g_unwritten_runs{0};
std::mutex g_unwritten_mu;
std::set<std::string>* g_unwritten_named = nullptr;  // under g_unwritten_mu; never freed

}  // namespace

namespace rvm {

bool member_meets_need(const Bound& b, const Need* needs, int need_count, int i, NeedKind kind, uint8_t code,
                       const char* named, const char* member, std::string* why) {
  if (i >= need_count || i >= static_cast<int>(b.item.size())) {
    *why = std::string("view member ") + member + " has no need";
    return false;
  }
  const Need& n = needs[i];
  if (n.kind != kind || n.code != code || n.name == nullptr || std::strcmp(n.name, named) != 0) {
    *why = std::string("view member ") + member + " (" + named + ") meets need " + std::to_string(i) + " (" +
           (n.name == nullptr ? "?" : n.name) + ")";
    return false;
  }
  return true;
}

bool every_need_met(const Need* needs, int need_count, int members, std::string* why) {
  // Members take needs from row 0 up, so with 3 members and 5 needs, needs[3] is the first one
  // left over.
  if (members >= need_count) return true;
  *why = std::string("need ") + needs[members].name + " has no view member";
  return false;
}

int64_t unwritten_rule_runs() { return g_unwritten_runs.load(); }

void note_unwritten(const char* program, const char* rule) {
  g_unwritten_runs.fetch_add(1);
  std::lock_guard<std::mutex> lock(g_unwritten_mu);
  if (g_unwritten_named == nullptr) g_unwritten_named = new std::set<std::string>;
  // insert answers true only for a new program.rule name, so repeated runs are counted but print
  // nothing more.
  if (g_unwritten_named->insert(std::string(program) + "." + rule).second)
    std::fprintf(stderr, "pvv: rule %s of %s is not written yet; it fails\n", rule, program);
}

}  // namespace rvm
