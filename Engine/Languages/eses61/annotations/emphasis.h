// The emphasis annotation: the stress of the coming word set by the text.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::annotations {

extern const rvm::SharedRule emphasis_anno_rule;

}  // namespace eses61::annotations
