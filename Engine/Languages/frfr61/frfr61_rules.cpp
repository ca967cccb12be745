// The French program's rule table, made by the runtime's form from the
// rows of the French programs' declaration list (fren61_rules.h) that are
// the French program's.
#include "Engine/Languages/frfr61/fren61_rules.h"
#include "Engine/Languages/frfr61/frfr61_program.h"

namespace frfr61 {

#define FRFR61_RULES(X) FREN61_RULES(X, X, FREN61_NO_ROW)
RVM_PROGRAM(FrFr, FRFR61_RULES);

const rvm::ProgramRules& program_rules() { return FrFr_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(FrFr_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<FrFr_decl::rules, FrFr>(record); }

}  // namespace frfr61
