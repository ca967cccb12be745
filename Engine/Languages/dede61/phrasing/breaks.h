// The German breaks in a stretch without punctuation: the module hooks of
// the shared break search, the obligatory and potential break priorities,
// the break rules at coordination, verbs, pronouns and noun phrases, and
// the predicted phrase's closing with its report to the German capture.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::phrasing {

// The hooks and the two searches (breaks.cpp).
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(find_ger_obligatory_phrase);
RVM_SHARED_DECL(find_ger_potential_phrase);
RVM_SHARED_DECL(insert_unpuncted_phrase);

// The break rules, in the order the potential search asks them.
RVM_SHARED_DECL(coord_conj);
RVM_SHARED_DECL(object_pronoun);
RVM_SHARED_DECL(noun_phrase);
RVM_SHARED_DECL(verb_or_aux);
RVM_SHARED_DECL(pronoun_pro2);
RVM_SHARED_DECL(ausser);
RVM_SHARED_DECL(sowohl_als_auch);

}  // namespace dede61::phrasing
