// The Finnish nasal, lateral and stop targets: the nasals m, n and the
// velar nasal (nasals.cpp), the lateral and the l between vowels
// (laterals.cpp), the stops with their bursts, the velar burst spectrum,
// the voice bar and point frication (stops.cpp). Their numbers are the
// value tables of consonants.data.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::consonants {

// nasals.cpp
RVM_SHARED_DECL(fin_ph_m);
RVM_SHARED_DECL(fin_ph_n);
RVM_SHARED_DECL(fin_ph_G);
// laterals.cpp
RVM_SHARED_DECL(fin_ph_l);
RVM_SHARED_DECL(intervocalic_l);
// stops.cpp
RVM_SHARED_DECL(fin_ph_p);
RVM_SHARED_DECL(fin_ph_b);
RVM_SHARED_DECL(fin_ph_t);
RVM_SHARED_DECL(fin_ph_d);
RVM_SHARED_DECL(fin_ph_k);
RVM_SHARED_DECL(fin_ph_g);
RVM_SHARED_DECL(velar_burst_spectrum);
RVM_SHARED_DECL(do_fin_voice_bar);
RVM_SHARED_DECL(point_af);

}  // namespace fifi::consonants
