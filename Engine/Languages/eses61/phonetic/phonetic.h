// The rules of the phonetic blocks: a block read into phones, and one
// phone symbol of the input made into its phone.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::phonetic {

extern const rvm::SharedRule handle_SPR_rule;
extern const rvm::SharedRule insert_spr_phone_rule;
extern const rvm::SharedRule insert_span_spr_phone_rule;

}  // namespace eses61::phonetic
