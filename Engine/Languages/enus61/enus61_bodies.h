// The rule bodies of the program that are written in the rule form, for
// its declaration list: one rvm::SharedRule per body, defined with the
// body in its own source file.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// Phonetic blocks and the phonetic symbol table.
extern const rvm::SharedRule handle_SPR_rule, insert_spr_phone_rule, insert_eng_spr_phone_rule,
    breakup_spr_phones_rule;

// The English phone context rules of the acoustic stage.
extern const rvm::SharedRule nasalize_eng_vow_rule, eng_ph_glot_rule;

// The North American telephone number.
extern const rvm::SharedRule convert_NA_phone_number_rule;

// The General American vowel reduction as British English keeps it in its
// table (no r-colouring of the reduced vowel).
extern const rvm::SharedRule reduce_GA_vowels_british_rule;

}  // namespace enus61
