// The Brazilian Portuguese phrasing: the breaks of a stretch that
// punctuation does not cut (breaks.cpp: where a reader must break, and
// where and how well one may), the short phrases after a comma and the
// comma rules (commas.cpp), the commas at closing quotations
// (quotes.cpp), and the wh and alternative questions (questions.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::phrasing {

// breaks.cpp
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(find_por_potential_phrase);
RVM_SHARED_DECL(coord_conj);
RVM_SHARED_DECL(conjoined_NPs);
RVM_SHARED_DECL(subord_conj);
RVM_SHARED_DECL(prep_phrase);
RVM_SHARED_DECL(relpro);
RVM_SHARED_DECL(verb_phrase);
RVM_SHARED_DECL(noun_phrase);
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_por_obligatory_phrase);
// commas.cpp
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(por_post_comma_phrase);
RVM_SHARED_DECL(tag_phrase);
RVM_SHARED_DECL(vocative_phrase);
RVM_SHARED_DECL(said_phrase);
RVM_SHARED_DECL(por_said_phrase);
RVM_SHARED_DECL(is_quotative_verb);
RVM_SHARED_DECL(is_exclam_verb);
RVM_SHARED_DECL(lang_non_phrasal_comma);
RVM_SHARED_DECL(por_non_phrasal_comma);
RVM_SHARED_DECL(apply_lang_comma_rules);
RVM_SHARED_DECL(apply_por_comma_rules);
// quotes.cpp
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(precedes_end_quote);
// questions.cpp
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isit_por_WH);
RVM_SHARED_DECL(isitAlt);
RVM_SHARED_DECL(isit_por_Alt);

}  // namespace ptbr::phrasing
