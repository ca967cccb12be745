// The Canadian consonant target rules: the voiced obstruents' voicing,
// the stops, the fricatives f, v, s, z and S, the glides w and H, the
// nasals and the lateral, one rule per phone, each run by the consonant
// dispatch after the segment reset and before the targets are placed on
// the tracks. The numbers are value tables of consonants.data.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::consonants {

RVM_SHARED_DECL(do_fren_voice_stop_AV);
RVM_SHARED_DECL(do_fren_voice_fric_AV);
RVM_SHARED_DECL(fren_ph_p);
RVM_SHARED_DECL(fren_ph_b);
RVM_SHARED_DECL(fren_ph_t);
RVM_SHARED_DECL(fren_ph_d);
RVM_SHARED_DECL(fren_ph_k);
RVM_SHARED_DECL(fren_ph_g);
RVM_SHARED_DECL(fren_ph_f);
RVM_SHARED_DECL(fren_ph_v);
RVM_SHARED_DECL(fren_ph_s);
RVM_SHARED_DECL(fren_ph_z);
RVM_SHARED_DECL(fren_ph_S);
RVM_SHARED_DECL(fren_ph_w);
RVM_SHARED_DECL(fren_ph_H);
RVM_SHARED_DECL(fren_ph_m);
RVM_SHARED_DECL(fren_ph_n);
RVM_SHARED_DECL(fren_ph_pal_n);
RVM_SHARED_DECL(fren_ph_l);

}  // namespace frca61::consonants
