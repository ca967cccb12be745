// The Mexican Spanish program's declaration list: the Spanish programs'
// list (eses61/span61_rules.h) with the Mexican rows in place of the
// Castilian ones.
#include "Engine/Languages/eses61/span61_rules.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Languages/esmx61/annotations/annotations.h"
#include "Engine/Languages/esmx61/durations/nucleus.h"
#include "Engine/Languages/esmx61/frame/frame.h"
#include "Engine/Languages/esmx61/intonation/tones.h"
#include "Engine/Languages/esmx61/word/word.h"

namespace esmx61 {

#define ESMX61_RULES(X) SPAN61_RULES(X, SPAN61_NO_ROW, X)
RVM_PROGRAM(EsMx, ESMX61_RULES);

const rvm::ProgramRules& program_rules() { return EsMx_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EsMx_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EsMx_decl::rules, EsMx>(record); }

}  // namespace esmx61
