// The French readers of letter tokens: letters, acronyms, abbreviations
// and the consonant clusters at a word's edges, for the declaration list
// the French and Canadian programs share.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letters {

// Letter tokens (letters.cpp).
RVM_SHARED_DECL(single_letter);
RVM_SHARED_DECL(acronym);
RVM_SHARED_DECL(acronym_one_capital);
RVM_SHARED_DECL(fren_acrotest);
// The same test with Brazilian Portuguese's limits and cluster tests.
RVM_SHARED_DECL(por_acrotest);
RVM_SHARED_DECL(acrotest);
RVM_SHARED_DECL(abbr);
RVM_SHARED_DECL(normalize_letters);
RVM_SHARED_DECL(normalize_fren_letters);
RVM_SHARED_DECL(is_one_syll);

// Abbreviations (abbreviations.cpp).
RVM_SHARED_DECL(abbreviation);
RVM_SHARED_DECL(fren_abbr);

// Consonant clusters (clusters.cpp).
RVM_SHARED_DECL(fren_legal_initial_cons);
RVM_SHARED_DECL(fren_legal_word_final_cons);
RVM_SHARED_DECL(fren_legal_final_cons_pair);

}  // namespace frfr61::letters
