// The formant loci of the Castilian consonants by place of articulation:
// velar, dental, interdental, high palatal, the tap and trill, and the
// coarticulation of a labial with the vowels around it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::loci {

extern const rvm::SharedRule span_velar_Fv_rule, span_dental_Fv_rule, span_intd_Fv_rule, span_high_pal_Fv_rule,
    span_trill_Fv_rule, span_coart_Fv_rule;

}  // namespace eses61::loci
