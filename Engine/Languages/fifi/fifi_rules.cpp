// The Finnish program's rule table, made by the runtime's
// form from the rows of the Finnish declaration list (fifi_rules.h).
#include "Engine/Languages/fifi/fifi_rules.h"
#include "Engine/Languages/fifi/fifi_program.h"

namespace fifi {

RVM_PROGRAM(FiFi, FIFI_RULES);

const rvm::ProgramRules& program_rules() { return FiFi_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(FiFi_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<FiFi_decl::rules, FiFi>(record); }

}  // namespace fifi
