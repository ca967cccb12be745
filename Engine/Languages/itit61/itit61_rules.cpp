// The Italian program's rule table, made by the runtime's form from the
// rows of the Italian declaration list (itit61_rules.h).
#include "Engine/Languages/itit61/itit61_rules.h"
#include "Engine/Languages/itit61/itit61_program.h"

namespace itit61 {

RVM_PROGRAM(ItIt, ITIT61_RULES);

const rvm::ProgramRules& program_rules() { return ItIt_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(ItIt_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<ItIt_decl::rules, ItIt>(record); }

}  // namespace itit61
