// The targets a table row changes under US English's names (the common
// folder's, common/acoustic/targets.h, which the Castilian rules read too).
#pragma once

#include "Engine/Languages/common/acoustic/targets.h"

namespace enus61::acoustic {

using enum lang_common::acoustic::Target;
using lang_common::acoustic::changed;
using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::kTargetCount;
using lang_common::acoustic::kUnset;
using lang_common::acoustic::Target;

}  // namespace enus61::acoustic
