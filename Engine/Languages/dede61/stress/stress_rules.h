// The German phrase-level stress: the rule bodies of the program's own, for
// its declaration list. Each group names the file that holds its bodies.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {

// The phrase driver, the accents and the ordinals (driver.cpp, accents.cpp,
// ordinals.cpp).
RVM_SHARED_DECL(adjust_words_in_phrase);
RVM_SHARED_DECL(adjust_word_stress);
RVM_SHARED_DECL(adjust_ger_word_stress);
RVM_SHARED_DECL(adjust_numbers);
RVM_SHARED_DECL(add_case_to_ger_ordinal);
RVM_SHARED_DECL(add_case_to_joined_ordinal);


// The nuclear accent and the clause-final words (nucleus.cpp,
// final_verbs.cpp).
RVM_SHARED_DECL(get_lang_nuclear_accent);
RVM_SHARED_DECL(get_ger_nuclear_accent);
RVM_SHARED_DECL(is_excluded_noun_construct);
RVM_SHARED_DECL(handle_final_prep_phr);
RVM_SHARED_DECL(handle_final_noun);
RVM_SHARED_DECL(handle_final_adj_or_adv);
RVM_SHARED_DECL(find_verb_inflection);
RVM_SHARED_DECL(is_compound_verb);
RVM_SHARED_DECL(handle_final_verb);
RVM_SHARED_DECL(handle_final_verb_verb);
RVM_SHARED_DECL(handle_final_be_aux);
RVM_SHARED_DECL(handle_intransitives);


// Verbs, modals, fixed words and verb prefixes (verbs.cpp, expressions.cpp,
// prefixes.cpp).
RVM_SHARED_DECL(destress_verbs);
RVM_SHARED_DECL(is_destressed_verb);
RVM_SHARED_DECL(unfunct_modals);
RVM_SHARED_DECL(unfunct_kein_words);
RVM_SHARED_DECL(unfunct_keiner);
RVM_SHARED_DECL(unfunct_dann);
RVM_SHARED_DECL(unfunct_doch);
RVM_SHARED_DECL(destress_pro2);
RVM_SHARED_DECL(handle_dann_und_wann);
RVM_SHARED_DECL(handle_von_Anfang_an);
RVM_SHARED_DECL(handle_split_adj_or_adv_compounds);
RVM_SHARED_DECL(is_accented_prefix_verb);
RVM_SHARED_DECL(destress_verb_in_adv_verb);
RVM_SHARED_DECL(handle_insep_zu_inf);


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
