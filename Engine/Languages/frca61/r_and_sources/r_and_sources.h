// The Canadian uvular r (uvular_r.cpp): the consonant dispatch's r, its
// six place rules, its coarticulation and a closing r's voicing; the
// vowel nucleus's voicing and a nasal's tilt (nucleus_av.cpp). The
// numbers are value tables of r_and_sources.data, one table a step.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::r_and_sources {

RVM_SHARED_DECL(fren_ph_r);
RVM_SHARED_DECL(canfren_ph_r);
RVM_SHARED_DECL(do_canfren_intervocalic_r);
RVM_SHARED_DECL(do_canfren_r_glide);
RVM_SHARED_DECL(do_canfren_r_coda);
RVM_SHARED_DECL(do_canfren_phrase_initial_r);
RVM_SHARED_DECL(do_canfren_phrase_final_r);
RVM_SHARED_DECL(do_canfren_cons_clust_r);
RVM_SHARED_DECL(coarticulate_can_r);
RVM_SHARED_DECL(adjust_coda_r_AV);
RVM_SHARED_DECL(get_vow_AV);
RVM_SHARED_DECL(high_vowel_av);
RVM_SHARED_DECL(get_stanfren_nuc_AV);
RVM_SHARED_DECL(get_canfren_nuc_AV);
RVM_SHARED_DECL(adjust_AV_IP_final);
RVM_SHARED_DECL(adjust_nasal_tilt);

}  // namespace frca61::r_and_sources
