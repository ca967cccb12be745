// The Greek targets the Castilian Spanish program runs in place of its own
// for a Greek request.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace elgr61 {

// The Greek v, which takes the place of the bilabial approximant.
extern const rvm::SharedRule elgr61_v_targets_rule;

}  // namespace elgr61
