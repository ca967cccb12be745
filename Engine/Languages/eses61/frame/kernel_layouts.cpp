// Where the input counters and the segment kernels the program binds (the
// voicing, nasal pole and zero writers) find its globals: the voice record whose breathiness
// silences the voicing, the pause switch, the point-voicing time, the
// tracks they write, and the frication point's mark and time. The entries
// no bound kernel reads are left unset.
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace eses61::frame {

extern const rvm::KernelLayoutDecl kKernelLayouts;
const rvm::KernelLayoutDecl kKernelLayouts = {
    // The input counters: where normalization has come to, where the
    // count starts, the characters read and those already counted. The
    // language and minimum entries only the English phrase sizes read.
    {{"sentence_start", rvm::kCodePointer},
     {"count_mark", rvm::kCodePointer},
     {"input_char_count", rvm::kCodeShort},
     {"counted_chars", rvm::kCodeShort}},
    {{"klatt_var", rvm::kCodeCompound},
     {"voicing_enable", rvm::kCodeShort},
     {"voicing_point_flag", rvm::kCodeReal},
     {"av_track", rvm::kCodeShort},
     {"af_track", rvm::kCodeShort},
     {"fnp_track", rvm::kCodeShort},
     {"fnz_track", rvm::kCodeShort},
     {"fric_ref_position", rvm::kCodePointer},
     {"fric_point_time", rvm::kCodeReal}},
    0,
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

}  // namespace eses61::frame
