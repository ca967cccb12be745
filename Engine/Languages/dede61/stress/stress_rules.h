// The German phrase-level stress: the rule bodies of the program's own, for
// its declaration list. Each group names the file that holds its bodies.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {

// The phrase driver, the accents and the ordinals (driver.cpp, accents.cpp,
// ordinals.cpp).


// The nuclear accent and the clause-final words (nucleus.cpp,
// final_verbs.cpp).


// Verbs, modals, fixed words and verb prefixes (verbs.cpp, expressions.cpp,
// prefixes.cpp).


// Prepositions, split compounds and fixed expressions (prepositions.cpp,
// split_compounds.cpp, fixed_expressions.cpp).


// Pronouns, the copula, haben, adverbs and definite determiners
// (pronouns.cpp, copula.cpp, adverbs.cpp, definites.cpp).


// Indefinites, possessives, question words, particles and degree words
// (determiners.cpp, particles.cpp, degree.cpp).
RVM_SHARED_DECL(unfunct_ein_words);
RVM_SHARED_DECL(destress_determiners);
RVM_SHARED_DECL(unfunct_possessives);
RVM_SHARED_DECL(handle_alle_words);
RVM_SHARED_DECL(unfunct_wh_words);
RVM_SHARED_DECL(unfunct_nicht);
RVM_SHARED_DECL(unfunct_nur);
RVM_SHARED_DECL(unfunct_auch);
RVM_SHARED_DECL(handle_nicht_einmal);
RVM_SHARED_DECL(unfunct_bevor);
RVM_SHARED_DECL(unfunct_da);
RVM_SHARED_DECL(unfunct_ja);
RVM_SHARED_DECL(unfunct_so);
RVM_SHARED_DECL(destress_sehr);
RVM_SHARED_DECL(destress_mal);
RVM_SHARED_DECL(destress_ein_paar);
RVM_SHARED_DECL(destress_mehr);
RVM_SHARED_DECL(destress_zwanziger_words);


}  // namespace dede61::stress
