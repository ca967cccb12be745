// The uvular r of France French: its locus (stanfren_uvu_Fv), the entry
// from the consonant dispatch (fren_ph_r), the choice of its position
// rule (stanfren_ph_r), the five position rules that set its source and
// place some of it on the tracks, and the formants of an r after an
// obstruent (coarticulate_sf_r). The values are uvular_r.data's.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::uvular_r {

extern const rvm::SharedRule stanfren_uvu_Fv_rule, fren_ph_r_rule, stanfren_ph_r_rule,
    do_stanfren_phrase_initial_r_rule, do_stanfren_phrase_final_r_rule, do_stanfren_cons_clust_r_rule,
    do_stanfren_intervocalic_r_rule, do_stanfren_r_coda_rule, coarticulate_sf_r_rule;

}  // namespace frfr61::uvular_r
