// The acoustic stage's frame of the Castilian Spanish program: the
// nucleus and consonant dispatch of the segment rules and the phoneme
// index of each range handed to synthesis, and the voice-parameter
// constants.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::acoustic {

RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(PhonemeIndex);
RVM_SHARED_DECL(set_voice_param_constants);

}  // namespace eses61::acoustic
