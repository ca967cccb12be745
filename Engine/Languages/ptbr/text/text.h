// The Portuguese program's own rules of its text stage: the printout of
// phones in the notation of the phonetic blocks, with the two language
// hooks of the blocks' symbols and of the printout (phonetic.cpp); the token
// dictionary and its hook (tokens.cpp); the dash of a token read as a long
// dash, a minus, a hyphen, a pause or by its name (dashes.cpp); for the
// declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::text {

RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(print_por_SPR);
RVM_SHARED_DECL(lang_specific_SPR);

RVM_SHARED_DECL(por_tok_dict);
RVM_SHARED_DECL(tok_dict);

RVM_SHARED_DECL(hyphen);
RVM_SHARED_DECL(shortdash);

}  // namespace ptbr::text
