// Where the runtime's input counters and segment kernels find the German
// program's globals, slot by slot in the kernels' order, by the German
// names: the input layout (where the next count starts and ends, the
// characters taken in and counted, the language codes and the two phrase
// sizes) and the segment layout (the voice in force, the pause switch, the
// voicing point, the tracks, the phone's end, the segment's end, the
// stretch factors, the word's end for syllable scans, the minimum
// durations and interval kinds, the focus test and the syllable state).
// Entry 26 holds the value VC of phone.manner_of_artic and the number of
// the field phone.after.
#include "Engine/Languages/common/text/input_layout.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace dede61::frame {

extern const rvm::KernelLayoutDecl kKernelLayouts;
const rvm::KernelLayoutDecl kKernelLayouts = {
    COMMON_INPUT_LAYOUT,
    {{"voice_record", rvm::kCodeCompound},
     {"in_pause", rvm::kCodeShort},
     {"av_point_time", rvm::kCodeReal},
     {"av_array", rvm::kCodeShort},
     {"af_array", rvm::kCodeShort},
     {"fnp_array", rvm::kCodeShort},
     {"fnz_array", rvm::kCodeShort},
     {"phone_end_ptr", rvm::kCodePointer},
     {"seg_end", rvm::kCodeReal},
     {"stretch_factor", rvm::kCodeReal},
     {"next_stretch_factor", rvm::kCodeReal},
     {"syll_word_end", rvm::kCodePointer},
     {"final_trans_stretch_pending", rvm::kCodeShort},
     {"min_pause_len", rvm::kCodeShort},
     {"min_trans_dur", rvm::kCodeShort},
     {"trans_dur_kind", rvm::kCodeShort},
     {"burst_dur_kind", rvm::kCodeShort},
     {"burst_dur", rvm::kCodeShort},
     {"language_code_6", rvm::kCodeShort},
     {"current_language", rvm::kCodeShort},
     {"language_code_3", rvm::kCodeShort},
     {"focus_threshold", rvm::kCodeShort},
     {"word_stress_level", rvm::kCodeShort},
     {"syll_state_2", rvm::kCodeShort},
     {"syll_state", rvm::kCodeShort},
     {"word_phrase_final", rvm::kCodeShort}},
    8,
    15,
    "input_sentinel",
    "accent_fallback",
    "syll_word_end",
    "accent_result"};

}  // namespace dede61::frame
