// The French source and amplitude rules of the acoustic stage: the voicing
// targets of voiced fricatives and stops (voicing.cpp), the source values
// of an obstruent and its burst (obstruents.cpp) and the two voicing
// amplitudes of a vowel nucleus (nucleus.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::sources {

RVM_SHARED_DECL(do_fren_voice_fric_AV);
RVM_SHARED_DECL(do_fren_voice_stop_AV);
RVM_SHARED_DECL(do_non_son_amps);
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(get_stanfren_nuc_AV);
RVM_SHARED_DECL(get_parfren_nuc_AV);
// The Canadian form of the obstruent source (obstruents.cpp).
namespace canada_form {
RVM_SHARED_DECL(do_non_son_amps);
}  // namespace canada_form

}  // namespace frfr61::sources
