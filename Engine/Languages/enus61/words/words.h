// The pieces the word-category rules of every program share (the common
// folder's words/words.h), under the names the program's bodies use.
#pragma once

#include "Engine/Languages/common/words/words.h"

namespace enus61 {

using lang_common::words::kMaxMarks;
using lang_common::words::one_word_phrase;
using lang_common::words::pass_marks;
using lang_common::words::reaches_across_marks;
using lang_common::words::set_current_word;

}  // namespace enus61
