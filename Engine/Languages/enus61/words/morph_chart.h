// The chart steps the morphology's rules of every program share (the
// common folder's words/morph_chart.h), under the names the program's
// bodies use.
#pragma once

#include "Engine/Languages/common/words/morph_chart.h"

namespace enus61 {

using lang_common::words::insert_morph;
using lang_common::words::token_at;
using lang_common::words::token_at_cell;
using lang_common::words::token_before_in_morph;

}  // namespace enus61
