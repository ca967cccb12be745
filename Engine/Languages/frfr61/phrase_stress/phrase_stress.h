// The French phrase-level word stress: the driver that settles each word
// of an intonation phrase, the rules for the phrase's opening and closing
// words, the stressing rules for function words said stressed, and the
// destressing rules for words that lean on their neighbours. One body per
// rule, written against names so that both French programs bind it.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phrase_stress {

// The phrase's word stress and the French walk over its inner words, with
// the stressing rules (driver.cpp).
RVM_SHARED_DECL(adjust_word_stress);
RVM_SHARED_DECL(adjust_fren_word_stress);
RVM_SHARED_DECL(stress_pros);
RVM_SHARED_DECL(stress_relpros);
RVM_SHARED_DECL(stress_before_FW);
RVM_SHARED_DECL(stress_functed_adv);
RVM_SHARED_DECL(stress_conj);

// The phrase's opening and closing words (edges.cpp).
RVM_SHARED_DECL(fren_phr_init_wd_stress);
RVM_SHARED_DECL(fren_phr_final_wd_stress);

// Titles before a name and the parts of hyphenated words (joined.cpp).
RVM_SHARED_DECL(destress_titles);
RVM_SHARED_DECL(destress_hyphenated_wds);

// Number series (number_series.cpp).
RVM_SHARED_DECL(destress_number_series);

// Noun groups and the one-syllable test (noun_groups.cpp).
RVM_SHARED_DECL(destress_NPs);
RVM_SHARED_DECL(is_monosyllable);

// Verbs, function words and adverbs that lean on a neighbour
// (leaning.cpp).
RVM_SHARED_DECL(destress_verbs);
RVM_SHARED_DECL(destress_FW);
RVM_SHARED_DECL(destress_adv);

}  // namespace frfr61::phrase_stress
