// The Castilian Spanish program's declaration list: the Spanish programs'
// list (span61_rules.h) with the Castilian rows.
#include <string_view>

#include "Engine/Languages/eses61/span61_rules.h"

namespace eses61 {

#define ESES61_RULES(X) SPAN61_RULES(X, X, SPAN61_NO_ROW)
RVM_PROGRAM(EsEs, ESES61_RULES);

const rvm::ProgramRules& program_rules() { return EsEs_program; }

int rule_index(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < EsEs::rule_count; ++i)
    if (std::string_view(EsEs_decl::names[i]) == name) return i;
  return -1;
}

// Each entry point runs its row on the instance as a new run.
void set_entry_points(rvm_lang* record) {
  record->proc_start = &rvm::entry_wrapper<EsEs_decl::rules, EsEs::RvmProc_start>;
  record->proc_end = &rvm::entry_wrapper<EsEs_decl::rules, EsEs::RvmProc_end>;
  record->proc_flush = &rvm::entry_wrapper<EsEs_decl::rules, EsEs::RvmProc_flush>;
  record->proc_process_sentences = &rvm::entry_wrapper<EsEs_decl::rules, EsEs::RvmProc_process_sentences>;
  record->proc_process_remaining = &rvm::entry_wrapper<EsEs_decl::rules, EsEs::RvmProc_process_remaining>;
  record->proc_main = &rvm::entry_wrapper<EsEs_decl::rules, EsEs::RvmProc_main>;
}

}  // namespace eses61
