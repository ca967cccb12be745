// Where the runtime's input counters and the frication wrapper find the
// French programs' globals, by name. The input layout is the German
// program's, slot by slot (where the next count starts and ends, the
// characters taken in and counted, the language codes and the two phrase
// sizes): the counting kernels the text stage binds (count_input,
// single_chars_count_inp and the forced synthesis's counts) read their
// state through it, and an entry left unnamed would be read at the first
// global. The segment layout names what the frication wrapper
// (kavro_frfr61_doAF), the voicing writer (doAV) and the nasal pole and
// zero writers (doFNP, doFNZ) read: the voice whose breathiness decides
// whether voicing is written, the switch that lets it through then, the
// single voicing point's time and the tracks. Left unnamed, the nasal
// writers put the nasal pole on the track the first global numbers.
#include "Engine/Languages/common/text/input_layout.h"
#include "Engine/Languages/frfr61/frame/kernel_layouts.h"

namespace frfr61::frame {

const rvm::KernelLayoutDecl kKernelLayouts = {
    COMMON_INPUT_LAYOUT,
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

}  // namespace frfr61::frame
