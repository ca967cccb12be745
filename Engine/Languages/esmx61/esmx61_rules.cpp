// The Mexican Spanish program's declaration list: the Spanish programs'
// list (eses61/span61_rules.h) with the Mexican rows in place of the
// Castilian ones.
#include <string_view>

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

int rule_index(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < EsMx::rule_count; ++i)
    if (std::string_view(EsMx_decl::names[i]) == name) return i;
  return -1;
}

void set_entry_points(rvm_lang* record) {
  record->proc_start = &rvm::entry_wrapper<EsMx_decl::rules, EsMx::RvmProc_start>;
  record->proc_end = &rvm::entry_wrapper<EsMx_decl::rules, EsMx::RvmProc_end>;
  record->proc_flush = &rvm::entry_wrapper<EsMx_decl::rules, EsMx::RvmProc_flush>;
  record->proc_process_sentences = &rvm::entry_wrapper<EsMx_decl::rules, EsMx::RvmProc_process_sentences>;
  record->proc_process_remaining = &rvm::entry_wrapper<EsMx_decl::rules, EsMx::RvmProc_process_remaining>;
  record->proc_main = &rvm::entry_wrapper<EsMx_decl::rules, EsMx::RvmProc_main>;
}

}  // namespace esmx61
