// The pieces the rule bodies of every program share (the common folder's
// frame), under the names the program's bodies use for them.
#pragma once

#include "Engine/Languages/common/frame/frame.h"

namespace enus61 {

using lang_common::call_fixed;
using lang_common::call_link;
using lang_common::call_only;
using lang_common::delete_range;
using lang_common::field_word;
using lang_common::inside_phonetic_block;
using lang_common::insert_syllable;
using lang_common::link_index;
using lang_common::phrase_defined_before;
using lang_common::reset_streams;
using lang_common::set_field;
using lang_common::set_real;
using lang_common::TokenLocal;

}  // namespace enus61
