// The Canadian French program's rule table, made by the runtime's form from
// the rows of the French programs' declaration list (fren61_rules.h) that
// are the Canadian program's: every row both programs bind and the
// Canadian rows.
#include "Engine/Languages/frca61/frca61_program.h"
#include "Engine/Languages/frca61/phonetic/phonetic.h"
#include "Engine/Languages/frca61/phrasing/phrasing.h"
#include "Engine/Languages/frfr61/fren61_rules.h"

namespace frca61 {

#define FRCA61_RULES(X) FREN61_RULES(X, FREN61_NO_ROW, X)
RVM_PROGRAM(FrCa, FRCA61_RULES);

const rvm::ProgramRules& program_rules() { return FrCa_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(FrCa_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<FrCa_decl::rules, FrCa>(record); }

}  // namespace frca61
