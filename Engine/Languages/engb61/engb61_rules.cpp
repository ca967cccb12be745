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
#include <string_view>

#include "Engine/Languages/common/common_rules.h"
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
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace engb61 {

#include "Engine/Languages/engb61/engb61_rules.inc"
RVM_PROGRAM(EnGb, ENGB61_RULES);

namespace {

// An entry point starts a run of its row on the instance. A rule error
// lands at the outermost call, which answers 0; the entry point answers a
// failure then, so that a run cut short never passes as done whole.
template <int Index>
int32_t entry_point(void* instance) {
  const int32_t rc = rvm::run_entry(instance, EnGb_decl::rules[Index]);
  return rc == 0 && instance != nullptr && rvmErrorThrown(instance) != 0 ? pvv::kRuleFailed : rc;
}

}  // namespace

const rvm::ProgramRules& program_rules() { return EnGb_program; }

int rule_index(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < EnGb::rule_count; ++i)
    if (std::string_view(EnGb_decl::names[i]) == name) return i;
  return -1;
}

void set_entry_points(rvm_lang* record) {
  record->proc_start = entry_point<EnGb::RvmProc_start>;
  record->proc_end = entry_point<EnGb::RvmProc_end>;
  record->proc_flush = entry_point<EnGb::RvmProc_flush>;
  record->proc_process_sentences = entry_point<EnGb::RvmProc_process_sentences>;
  record->proc_process_remaining = entry_point<EnGb::RvmProc_process_remaining>;
  record->proc_main = entry_point<EnGb::RvmProc_main>;
}

}  // namespace engb61
