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
RVM_SHARED_DECL(unfunct_pronouns);
RVM_SHARED_DECL(unfunct_prep_or_pro);
RVM_SHARED_DECL(is_accented_prep);
RVM_SHARED_DECL(handle_prep_pro_verb);
RVM_SHARED_DECL(unfunct_be);
RVM_SHARED_DECL(unfunct_hav);
RVM_SHARED_DECL(destress_adverbs);
RVM_SHARED_DECL(unfunct_der_and_dieser_words);
RVM_SHARED_DECL(unfunct_det_before_rel);


// Indefinites, possessives, question words, particles and degree words
// (determiners.cpp, particles.cpp, degree.cpp).


}  // namespace dede61::stress
