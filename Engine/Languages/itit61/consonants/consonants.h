// The Italian consonant targets and sources of the acoustic stage: the
// transition marks of a phone (transitions.cpp), the place loci (loci.cpp,
// velars.cpp), the stops (stops.cpp), the fricatives
// with s, Z and t (fricatives.cpp), the nasals (nasals.cpp), the
// trills (trills.cpp), the laterals and glides (laterals.cpp) and the source rules (sources.cpp): the nucleus voicing hook and its Italian body, and the
// voice bar of the voiced stops. The dispatch over the consonant rules
// and the obstruent source are the Castilian bodies under the Italian
// names (eses61/consonants), the sonorant source the French body's
// Italian form (common/acoustic).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::consonants {

// transitions.cpp
RVM_SHARED_DECL(ital_trans_features);
// fricatives.cpp
RVM_SHARED_DECL(ital_ph_f);
RVM_SHARED_DECL(ital_ph_v);
RVM_SHARED_DECL(ital_ph_z);
RVM_SHARED_DECL(ital_ph_S);
RVM_SHARED_DECL(ital_ph_s);
RVM_SHARED_DECL(ital_ph_Z);
RVM_SHARED_DECL(ital_ph_t);
// laterals.cpp
RVM_SHARED_DECL(ital_ph_l);
RVM_SHARED_DECL(ital_ph_L);
RVM_SHARED_DECL(ital_ph_y);
RVM_SHARED_DECL(ital_ph_w);
// loci.cpp
RVM_SHARED_DECL(ital_pal_Fv);
RVM_SHARED_DECL(ital_dental_Fv);
RVM_SHARED_DECL(ital_high_pal_Fv);
RVM_SHARED_DECL(ital_labial_Fv);
// stops.cpp
RVM_SHARED_DECL(ital_ph_p);
RVM_SHARED_DECL(ital_ph_b);
RVM_SHARED_DECL(ital_ph_d);
RVM_SHARED_DECL(ital_ph_k);
RVM_SHARED_DECL(ital_ph_g);
// trills.cpp
RVM_SHARED_DECL(ital_trill_Fv);
RVM_SHARED_DECL(ital_ph_r);
RVM_SHARED_DECL(add_TL_to_trill);
RVM_SHARED_DECL(ital_ph_R);
// velars.cpp
RVM_SHARED_DECL(ital_velar_Fv);
// nasals.cpp
RVM_SHARED_DECL(ital_ph_m);
RVM_SHARED_DECL(ital_ph_n);
RVM_SHARED_DECL(ital_ph_N);
RVM_SHARED_DECL(ital_ph_G);
// sources.cpp
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(get_stanital_nuc_AV);
RVM_SHARED_DECL(do_ital_voice_bar);

}  // namespace itit61::consonants
