// The French programs' phonetic blocks: a block of the text or of a user's
// root-dictionary entry read into phones under one root morph, and one
// symbol of it made into its phone. One body each for both programs.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phonetic {

RVM_SHARED_DECL(handle_SPR);
RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(insert_fren_spr_phone);
RVM_SHARED_DECL(lang_specific_SPR);
RVM_SHARED_DECL(next_phone_is_vowel);

// The reader of a program whose start stores no mode for a block a user's
// dictionary entry gives: such a block comes with the user's root
// dictionary's mode, 1 (phonetic.cpp).
namespace fixed_mode {
RVM_SHARED_DECL(handle_SPR);
}  // namespace fixed_mode

// The Canadian program's symbols: its table, the long E and the liaison
// mark (phonetic.cpp).
namespace canada_form {
RVM_SHARED_DECL(insert_fren_spr_phone);
}  // namespace canada_form

}  // namespace frfr61::phonetic
