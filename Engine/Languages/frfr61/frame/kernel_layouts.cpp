// Where the runtime's input counters and the frication wrapper find the
// French programs' globals, by name. The input layout is the German
// program's, slot by slot (where the next count starts and ends, the
// characters taken in and counted, the language codes and the two phrase
// sizes): the counting kernels the text stage binds (count_input,
// single_chars_count_inp and the forced synthesis's counts) read their
// state through it, and an entry left unnamed would be read at the first
// global. The segment layout names only what the frication wrapper
// (kavro_frfr61_doAF) reads.
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace frfr61::frame {

extern const rvm::KernelLayoutDecl kKernelLayouts;
const rvm::KernelLayoutDecl kKernelLayouts = {
    {{"char_count_start", rvm::kCodePointer},
     {"normalized_count_origin", rvm::kCodePointer},
     {"chart_char_count", rvm::kCodeShort},
     {"normalized_char_count", rvm::kCodeShort},
     {"language_code_2", rvm::kCodeShort},
     {"current_language", rvm::kCodeShort},
     {"shared_constant_a", rvm::kCodeShort},
     {"shared_constant_b", rvm::kCodeShort},
     {"language_code_6", rvm::kCodeShort}},
    {{},
     {},
     {},
     {},
     {"af_track", rvm::kCodeShort},
     {},
     {},
     {"fric_ref_position", rvm::kCodePointer},
     {"fric_point_time", rvm::kCodeReal}},
    0,
    0,
    "input_sentinel",
    nullptr,
    nullptr,
    nullptr};

}  // namespace frfr61::frame
