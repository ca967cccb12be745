// The Portuguese source rules of the acoustic stage: the voicing of a
// syllable nucleus at its start and end (nucleus_voicing.cpp), and the
// breathiness, tilt and voice-bar adjustments of a segment
// (adjustments.cpp). Their numbers are the tables of sources.data.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::sources {

// nucleus_voicing.cpp
RVM_SHARED_DECL(get_por_nuc_AV);
RVM_SHARED_DECL(set_av_limit);
RVM_SHARED_DECL(adjust_breathiness_av);
// adjustments.cpp
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w);
RVM_SHARED_DECL(modify_breathiness_for_femV);
RVM_SHARED_DECL(get_por_nas_tilt_amp);
RVM_SHARED_DECL(do_voice_bar);
RVM_SHARED_DECL(do_por_voice_bar);

}  // namespace ptbr::sources
