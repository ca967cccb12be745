// The German program's rule table, made by the runtime's form from the
// rows of its declaration list (dede61_rules.inc).
#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/stress/stress_rules.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/common/words/words_rules.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/categories/categories.h"
#include "Engine/Languages/dede61/endings/endings.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/categories/deciders.h"
#include "Engine/Languages/dede61/compounds/compounds.h"
#include "Engine/Languages/dede61/dede61_duration.h"
#include "Engine/Languages/dede61/dede61_letters.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Languages/dede61/dede61_stems.h"
#include "Engine/Languages/dede61/letters/letters.h"
#include "Engine/Languages/dede61/phonetic/phonetic_rules.h"
#include "Engine/Languages/dede61/phrasing/breaks.h"
#include "Engine/Languages/dede61/phrasing/phrasing_rules.h"
#include "Engine/Languages/dede61/printouts/printouts_rules.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"
#include "Engine/Languages/dede61/frame/module_vars.h"
#include "Engine/Languages/dede61/morphs/morphs_rules.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Languages/dede61/words/words.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/eses61/text/initials.h"
#include "Engine/Languages/enus61/enus61_rows.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"

namespace dede61 {

#include "Engine/Languages/dede61/dede61_rules.inc"
// The rows come from the include just above, which sits inside the namespace so that unqualified
// names in them are looked up in dede61 first. It has to stay ahead of this line, and the rule
// headers ahead of both, because the expansion needs the rows and what they name. The three
// functions below all work from this one expansion.
RVM_PROGRAM(DeDe, DEDE61_RULES);

// Hands out a reference to the one table, so callers share it and nothing is copied.
const rvm::ProgramRules& program_rules() { return DeDe_program; }

// A null name gives -1 here and never reaches the runtime's search, so a caller has to test for a
// negative result before using it as a subscript.
int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(DeDe_program, name); }

// The row list and the program go in as template arguments, so they are fixed at compile time;
// only the record is a run-time value, passed on as it came.
void set_entry_points(rvm_lang* record) { rvm::set_entry_points<DeDe_decl::rules, DeDe>(record); }

}  // namespace dede61
