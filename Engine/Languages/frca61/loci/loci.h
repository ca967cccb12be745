// The Canadian uvular r's formant loci (uvular.cpp): its formants, first
// bandwidth and nasal pole and zero from the phones on either side.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::loci {

extern const rvm::SharedRule canfren_uvu_Fv_rule;

}  // namespace frca61::loci
