// The phrase level of the French programs: each word's syllables, its
// stress, the phones split or added after syllables, and the nucleus
// duration steps that read the stress.
#pragma once

#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::syllables {

extern const rvm::SharedRule phrase_level_rules_rule, fren_phrase_level_rules_rule, create_syllables_rule,
    assign_syll_coda_rule, assign_stress_rule, assign_focus_stress_rule, assign_primary_stress_rule,
    assign_secondary_stress_rule, break_into_phones_rule, break_into_stanfren_phones_rule, insert_nasal_glide_rule,
    reset_left_endptr_rule, make_stanfren_word_stress_adjustments_rule, stanfren_stress_two_syll_rule,
    stress_zero_syll_rule;

// The Canadian program's forms of the shared bodies.
namespace canada_form {
extern const rvm::SharedRule stress_zero_syll_rule;
}  // namespace canada_form

}  // namespace frfr61::syllables
