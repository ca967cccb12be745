// The Italian readers of letter tokens: the elided proclitic set apart
// from its word, the letters Italian does not write, abbreviations,
// runs of capitals read or spelled with the clusters at a word's edges,
// and the spoken names of characters.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letters {

// Letter tokens (sequences.cpp).
RVM_SHARED_DECL(process_proclitic);
RVM_SHARED_DECL(normalize_ital_letters);
RVM_SHARED_DECL(normalize_letters);

// Abbreviations (abbreviations.cpp).
RVM_SHARED_DECL(abbreviation);
RVM_SHARED_DECL(ital_abbreviation);
RVM_SHARED_DECL(ital_abbr);
RVM_SHARED_DECL(abbr);

// Runs of capitals and the clusters at a word's edges (acronyms.cpp).
RVM_SHARED_DECL(ital_acrotest);
RVM_SHARED_DECL(acrotest);
RVM_SHARED_DECL(ital_legal_initial_cons);
RVM_SHARED_DECL(ital_legal_final_cons);

// Character names (char_names.cpp).
RVM_SHARED_DECL(ital_char_name);
RVM_SHARED_DECL(char_name);

}  // namespace itit61::letters
