// The UK English program's declaration list: one row per rule.
//
// The program binds US English's bodies as they are, against its own
// globals and data (the frame, the text stage's road, the intonation), and
// runs the native functions and kernels they call.
// Nine of its intonation rules have UK bodies of their own (insert_f0,
// set_f0_range_ptrs, set_f0_wind_and_base, init_syll_inton_vars,
// eng_position_t_ptrs, insert_target_t3, eng_boundary_tone and the nuclear
// H+L* and L+H* rules): until those are written their rows bind the US
// bodies, which the UK ones refine.
// The list itself, in rule-table order, is engb61_rules.inc; its rows not
// written yet fail, say so and are counted.
#include "Engine/Languages/engb61/acoustic/acoustic_rules.h"
#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/engb61/letters/letter_rules.h"
#include "Engine/Languages/engb61/lexicon/lexicon_rules.h"
#include "Engine/Languages/engb61/morphology/morphology_rules.h"
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/engb61/stress/stress_rules.h"
#include "Engine/Languages/engb61/text/phrase_rules.h"
#include "Engine/Languages/engb61/words/word_rules.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Languages/engb61/word_stress/word_stress_rules.h"
#include "Engine/Languages/enus61/acoustic/tracks.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/english/intonation/intonation_rules.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace engb61 {

#include "Engine/Languages/engb61/engb61_rules.inc"
RVM_PROGRAM(EnGb, ENGB61_RULES);

const rvm::ProgramRules& program_rules() { return EnGb_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EnGb_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EnGb_decl::rules, EnGb>(record); }

}  // namespace engb61
