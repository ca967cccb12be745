// The Mexican program's text-normalisation annotations: the spelling and
// year switches, as in Castilian, and the currency annotation.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace esmx61::annotations {

extern const rvm::SharedRule textnorm_anno_rule;
extern const rvm::SharedRule currency_anno_rule;

}  // namespace esmx61::annotations
