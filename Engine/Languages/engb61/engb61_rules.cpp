// The UK English program's rule table: US English's declaration list with
// the program's changes (engb61_rules.inc), made by the runtime's form.
//
// The program binds US English's bodies as they are, against its own
// globals and data (the frame, the text stage's road, the intonation), and
// runs the native functions and kernels they call; its own bodies and the
// British forms of US English's take the rows the list replaces or adds.
// Nine of its intonation rules have UK bodies of their own (insert_f0,
// set_f0_range_ptrs, set_f0_wind_and_base, init_syll_inton_vars,
// eng_position_t_ptrs, insert_target_t3, eng_boundary_tone and the nuclear
// H+L* and L+H* rules): until those are written their rows bind the US
// bodies, which the UK ones refine.
#include "Engine/Languages/common/common_rules.h"
#include "Engine/Languages/engb61/acoustic/acoustic_rules.h"
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/engb61/letters/letter_rules.h"
#include "Engine/Languages/engb61/lexicon/lexicon_rules.h"
#include "Engine/Languages/engb61/morphology/morphology_rules.h"
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Languages/engb61/words/word_rules.h"
#include "Engine/Languages/enus61/enus61_rows.h"

namespace engb61 {

#include "Engine/Languages/engb61/engb61_rules.inc"
RVM_PROGRAM_OVER(EnGb, ::enus61::EnUs61_rows, ENGB61_CHANGES);

const rvm::ProgramRules& program_rules() { return EnGb_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EnGb_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EnGb_decl::rules, EnGb>(record); }

}  // namespace engb61
