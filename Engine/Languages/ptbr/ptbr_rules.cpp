// The Brazilian Portuguese program's rule table, made by the runtime's
// form from the rows of the Portuguese declaration list (ptbr_rules.h).
#include "Engine/Languages/ptbr/ptbr_rules.h"
#include "Engine/Languages/ptbr/ptbr_program.h"

namespace ptbr {

RVM_PROGRAM(PtBr, PTBR_RULES);

const rvm::ProgramRules& program_rules() { return PtBr_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(PtBr_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<PtBr_decl::rules, PtBr>(record); }

}  // namespace ptbr
