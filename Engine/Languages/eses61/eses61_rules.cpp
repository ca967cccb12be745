// The Castilian Spanish program's rule table, made by the runtime's form
// from the rows of its declaration list (span61_rules.h).
#include "Engine/Languages/eses61/span61_rules.h"

namespace eses61 {

RVM_PROGRAM_TABLE(EsEs);

const rvm::ProgramRules& program_rules() { return EsEs_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EsEs_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EsEs_decl::rules, EsEs>(record); }

}  // namespace eses61
