// The breaks of a French stretch that punctuation does not cut: the
// obligatory breaks, and the finders that say before which words a reader
// could pause and how strongly (1 strongest, 4 weakest). One body per
// rule, written against names, so that both French programs bind it; the
// dialect is read by name where a rule depends on it.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::breaks {

// The language hooks of the break driver and the French searches
// (breaks.cpp).
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(find_fren_potential_phrase);
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_fren_obligatory_phrase);

// Coordinators (coordination.cpp).
RVM_SHARED_DECL(coord_conj);
RVM_SHARED_DECL(conjoined_words_same_category);
RVM_SHARED_DECL(no_pause_btw_coordinated_NPs);
RVM_SHARED_DECL(same_inp);

// Subject pronouns, noun phrases, subordinators and verbs (finders.cpp).
RVM_SHARED_DECL(subj_pro);
RVM_SHARED_DECL(noun_phrase);
RVM_SHARED_DECL(subord_conj);
RVM_SHARED_DECL(verb_phrase);

// Relative pronouns and "que" (relpro.cpp), prepositions (prep_phrase.cpp).
RVM_SHARED_DECL(relpro);
RVM_SHARED_DECL(prep_phrase);

}  // namespace frfr61::breaks
