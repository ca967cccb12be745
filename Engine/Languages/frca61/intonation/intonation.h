// The Canadian tone rules whose steps differ from the French ones: the
// nuclear H, L and H+L*, the phrase's first level and the phrase tone.
// The rest of the Canadian intonation is the French bodies with their
// Canadian branches or Canadian forms (frfr61/intonation, frfr61/tones). The levels and times are value
// tables of intonation.data, one table a rule, each row named by its case.
#pragma once

#include "Engine/Languages/frfr61/tones/tones.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::intonation {

RVM_SHARED_DECL(fren_nucl_high_tone);
RVM_SHARED_DECL(fren_nucl_low_tone);
RVM_SHARED_DECL(canfren_nucl_low_tone);
RVM_SHARED_DECL(fren_nucl_high_low_star_tone);
RVM_SHARED_DECL(get_initial_f0_value);
RVM_SHARED_DECL(fren_phrase_tone);

}  // namespace frca61::intonation
