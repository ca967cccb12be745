// The Finnish phrase stress stage's rules: the word stress of a phrase
// before its nucleus is chosen (word_stress.cpp: verbs, adpositions,
// possessives and noun-phrase members lowered, function words raised in
// strong places), and the accents once it is (accents.cpp: early focus,
// a sentence's first pronoun, a verb before its noun, proper names and
// comparatives).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::phrase_stress {

// word_stress.cpp
RVM_SHARED_DECL(adjust_word_stress);
RVM_SHARED_DECL(adjust_fin_word_stress);
RVM_SHARED_DECL(destress_verbs);
RVM_SHARED_DECL(destress_adv);
RVM_SHARED_DECL(destress_adpos);
RVM_SHARED_DECL(destress_nps);
RVM_SHARED_DECL(upgrade_funct_words);
// accents.cpp
RVM_SHARED_DECL(adjust_lg_specific_accents);
RVM_SHARED_DECL(adjust_fin_accents);
RVM_SHARED_DECL(is_early_focus);
RVM_SHARED_DECL(is_comparative_nounadj);

}  // namespace fifi::phrase_stress
