// Rule-table entries of declared rules that are not written yet.
#include "Engine/Runtime/rvm_form.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {

std::atomic<int64_t> g_unwritten_runs{0};
std::mutex g_unwritten_mu;
std::set<std::string>* g_unwritten_named = nullptr;  // under g_unwritten_mu; never freed

}  // namespace

namespace rvm {

int64_t unwritten_rule_runs() { return g_unwritten_runs.load(); }

void note_unwritten(const char* program, const char* rule) {
  g_unwritten_runs.fetch_add(1);
  std::lock_guard<std::mutex> lock(g_unwritten_mu);
  if (g_unwritten_named == nullptr) g_unwritten_named = new std::set<std::string>;
  if (g_unwritten_named->insert(std::string(program) + "." + rule).second)
    std::fprintf(stderr, "pvv: rule %s of %s is not written yet; it fails\n", rule, program);
}

}  // namespace rvm
