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
RVM_SHARED_DECL(unfunct_preps);
RVM_SHARED_DECL(destress_sep_prfxs);
RVM_SHARED_DECL(handle_split_noun_compounds);
RVM_SHARED_DECL(handle_split_prespart_compounds);
RVM_SHARED_DECL(handle_split_adjective_compounds);
RVM_SHARED_DECL(handle_split_adv_adj_compounds);
RVM_SHARED_DECL(handle_split_verb_verb_compounds);
RVM_SHARED_DECL(handle_nach_wie_vor);
RVM_SHARED_DECL(handle_im_Jahr_zuvor);
RVM_SHARED_DECL(handle_voll_expressions);


// Pronouns, the copula, haben, adverbs and definite determiners
// (pronouns.cpp, copula.cpp, adverbs.cpp, definites.cpp).


// Indefinites, possessives, question words, particles and degree words
// (determiners.cpp, particles.cpp, degree.cpp).


}  // namespace dede61::stress
