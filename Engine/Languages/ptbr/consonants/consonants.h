// The Portuguese consonant targets of the acoustic stage: the place loci
// (loci.cpp: labial with its coarticulation pass, palatal, high palatal,
// dental, velar), the stops (stops.cpp), the fricatives (fricatives.cpp),
// the nasals (nasals.cpp) and the liquids but the tap (liquids.cpp). The loci's numbers are the tables of
// loci.data, the other rules' those of consonants.data.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::consonants {

// loci.cpp
RVM_SHARED_DECL(por_labial_Fv);
RVM_SHARED_DECL(por_coart_Fv);
RVM_SHARED_DECL(por_pal_Fv);
RVM_SHARED_DECL(por_high_pal_Fv);
RVM_SHARED_DECL(por_dental_Fv);
RVM_SHARED_DECL(por_velar_Fv);
// stops.cpp
RVM_SHARED_DECL(por_ph_p);
RVM_SHARED_DECL(por_ph_b);
RVM_SHARED_DECL(por_ph_t);
RVM_SHARED_DECL(por_ph_d);
RVM_SHARED_DECL(por_ph_k);
RVM_SHARED_DECL(por_ph_g);
// fricatives.cpp
RVM_SHARED_DECL(por_ph_f);
RVM_SHARED_DECL(por_ph_v);
RVM_SHARED_DECL(por_ph_s);
RVM_SHARED_DECL(por_ph_z);
RVM_SHARED_DECL(por_ph_S);
RVM_SHARED_DECL(por_ph_Z);

// nasals.cpp
RVM_SHARED_DECL(por_ph_m);
RVM_SHARED_DECL(por_ph_n);
RVM_SHARED_DECL(por_ph_N);
RVM_SHARED_DECL(por_ph_ng);
RVM_SHARED_DECL(por_ph_M);

// liquids.cpp
RVM_SHARED_DECL(por_ph_R);
RVM_SHARED_DECL(por_ph_l);
RVM_SHARED_DECL(por_ph_pal_l);

}  // namespace ptbr::consonants
