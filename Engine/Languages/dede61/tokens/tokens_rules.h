// The German readers of letters and characters: the rule bodies of the
// program's own, for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {

// Character names (char_names.cpp).
RVM_SHARED_DECL(char_name);
RVM_SHARED_DECL(ger_char_name);
RVM_SHARED_DECL(preceding_disk_word);

// Letter sequences (letters.cpp).
RVM_SHARED_DECL(letter_sequence);
RVM_SHARED_DECL(letter_sequence_with_roman);
RVM_SHARED_DECL(letter_sequence_with_proclitic);
// The German readings with a written case ending joined (Finnish).
RVM_SHARED_DECL(letter_sequence_with_case_ending);
RVM_SHARED_DECL(process_final_parenthetical);
RVM_SHARED_DECL(acronym);
RVM_SHARED_DECL(acrotest);
RVM_SHARED_DECL(ger_acrotest);
RVM_SHARED_DECL(hyphenated_compound);
// The same for Finnish: one letter will do, and the Finnish rule gets the
// hyphen alone.
RVM_SHARED_DECL(hyphenated_compound_finnish);
RVM_SHARED_DECL(ger_hyphenated_compound);
RVM_SHARED_DECL(normalize_letters);

// Abbreviations (abbreviations.cpp).
RVM_SHARED_DECL(abbreviation);
RVM_SHARED_DECL(ger_compound_abbrev);
RVM_SHARED_DECL(ger_compound_abbr);
RVM_SHARED_DECL(abbr);
RVM_SHARED_DECL(ger_abbr);
RVM_SHARED_DECL(is_plural_abbr);

// File names (addresses.cpp).
RVM_SHARED_DECL(three_letter_extension);

}  // namespace dede61::tokens
