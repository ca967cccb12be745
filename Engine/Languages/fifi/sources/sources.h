// The Finnish acoustic frame and sources: the segment defaults and the two
// dispatchers, the nucleus voicing, the sonorants' and obstruents'
// amplitudes with the voice's tilt corrections, the h's aspiration and the
// phoneme index.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::sources {

// The vocal_tract of a female voice.
inline constexpr int kFemaleTract = 1;

// dispatch.cpp
RVM_SHARED_DECL(fin_con_vals);
RVM_SHARED_DECL(stanfin_vals);
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(get_nuc_AV);
// nucleus_voicing.cpp
RVM_SHARED_DECL(get_stanfin_nuc_AV);
RVM_SHARED_DECL(adjust_AV_for_vow_vow_sequence);
RVM_SHARED_DECL(adjust_AV_for_misc);
// h_amps.cpp
RVM_SHARED_DECL(do_fin_h_amps);
RVM_SHARED_DECL(do_h_amps);
// segment.cpp
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
// breathiness.cpp
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w);
RVM_SHARED_DECL(add_tilt);
RVM_SHARED_DECL(modify_breathiness_for_femV);

}  // namespace fifi::sources
