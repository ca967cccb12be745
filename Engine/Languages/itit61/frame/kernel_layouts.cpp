// Where the runtime's input counters and the frication wrapper find the
// Italian program's globals, by name. The input layout is the German
// program's, slot by slot (where the next count starts and ends, the
// characters taken in and counted, the language codes and the two phrase
// sizes): the counting kernels the text stage binds (count_input,
// single_chars_count_inp and the forced synthesis's counts) read their
// state through it, and an entry left unnamed would be read at the first
// global. The segment layout names what the frication wrapper
// (kavro_itit61_doAF), the voicing writer (doAV) and the nasal pole and
// zero writers (doFNP, doFNZ) read: the voice whose breathiness decides
// whether voicing is written, the switch that lets it through then, the
// single voicing point's time and the tracks. Left unnamed, the nasal
// writers put the nasal pole on the track the first global numbers.
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace itit61::frame {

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
    {{"cur_klatt", rvm::kCodeCompound},
     {"voicing_enable", rvm::kCodeShort},
     {"av_point_time", rvm::kCodeReal},
     {"av_track", rvm::kCodeShort},
     {"af_track", rvm::kCodeShort},
     {"fnp_track", rvm::kCodeShort},
     {"fnz_track", rvm::kCodeShort},
     {"fric_ref_position", rvm::kCodePointer},
     {"fric_point_time", rvm::kCodeReal}},
    0,
    0,
    "input_sentinel",
    nullptr,
    nullptr,
    nullptr};

}  // namespace itit61::frame
