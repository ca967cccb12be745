// The Finnish formant loci of every place, the r rules with the trill and
// its amplitude phases, and the fricative targets with the sibilant loci.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::loci {

// places.cpp: the loci of each place of articulation.
RVM_SHARED_DECL(fin_labial_Fv);
RVM_SHARED_DECL(fin_dental_Fv);
RVM_SHARED_DECL(fin_velar_Fv);
RVM_SHARED_DECL(fin_pal_Fv);
RVM_SHARED_DECL(fin_high_pal_Fv);
RVM_SHARED_DECL(fin_alv_sibilant_Fv);
// fricatives.cpp
RVM_SHARED_DECL(fin_ph_f);
RVM_SHARED_DECL(fin_ph_v);
RVM_SHARED_DECL(fin_ph_s);
RVM_SHARED_DECL(fin_ph_z);
RVM_SHARED_DECL(fin_ph_S);
RVM_SHARED_DECL(fin_ph_Z);
// trills.cpp: the two r rules, their formants, phases and tilt.
RVM_SHARED_DECL(fin_trill_Fv);
RVM_SHARED_DECL(fin_ph_r);
RVM_SHARED_DECL(fin_ph_R);
RVM_SHARED_DECL(add_TL_to_trill);
RVM_SHARED_DECL(nf_three_ph_r);
RVM_SHARED_DECL(init_two_ph_r);
RVM_SHARED_DECL(fin_two_ph_r);
RVM_SHARED_DECL(fin_three_ph_r);
RVM_SHARED_DECL(fin_intervocalic_r);

}  // namespace fifi::loci
