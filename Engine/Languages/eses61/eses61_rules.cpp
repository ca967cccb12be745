// The Castilian Spanish program's declaration list: the Spanish programs'
// list (span61_rules.h) with the Castilian rows.
#include "Engine/Languages/eses61/span61_rules.h"

namespace eses61 {

#define ESES61_RULES(X) SPAN61_RULES(X, X, SPAN61_NO_ROW)
RVM_PROGRAM(EsEs, ESES61_RULES);

const rvm::ProgramRules& program_rules() { return EsEs_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EsEs_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EsEs_decl::rules, EsEs>(record); }

}  // namespace eses61
