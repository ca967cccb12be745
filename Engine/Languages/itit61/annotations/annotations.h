// The Italian program's own rules of its annotations: a symbol of a
// phonetic block made into its phone or phones (phonetic.cpp), and a phone
// of the printout written in the notation the blocks are read in, an
// affricate laid out as two phones as its one symbol (printout.cpp); and
// the two language hooks that reach them, which make and print nothing
// while another language is in force.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::annotations {

RVM_SHARED_DECL(insert_ital_spr_phone);
RVM_SHARED_DECL(print_ital_SPR);
RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(lang_specific_SPR);

}  // namespace itit61::annotations
