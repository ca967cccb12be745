// The French acoustic stage's own bodies, which both French programs bind:
// the consonant and vowel dispatches with their hooks, the phoneme report,
// the segment reset and the four value rules the target rules share.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::acoustic {

// The value rules (values.cpp): a target below 1 (-1 unset, -2 no point at
// that edge) is never moved.
RVM_SHARED_DECL(addval);
RVM_SHARED_DECL(subval);
RVM_SHARED_DECL(average);
RVM_SHARED_DECL(adjust_param);

// The hooks, the segment reset and the dispatches (dispatch.cpp).
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
RVM_SHARED_DECL(fren_con_vals);
RVM_SHARED_DECL(stanfren_vals);
// The Canadian program binds the vowel dispatch, and its hook, in their
// own forms: its own vowel rules after the five both programs share.
namespace canada_form {
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(stanfren_vals);
}  // namespace canada_form

}  // namespace frfr61::acoustic
