// The Finnish phrasing stage's rules: the comma walk's Finnish hooks and
// the reporting clause after a comma (commas.cpp), the obligatory and
// potential breaks of a stretch without punctuation at its coordinating
// conjunctions (breaks.cpp), and the questions (questions.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::phrasing {

// commas.cpp
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(fin_post_comma_phrase);
RVM_SHARED_DECL(said_phrase);
RVM_SHARED_DECL(fin_said_phrase);
RVM_SHARED_DECL(lang_non_phrasal_comma);
RVM_SHARED_DECL(fin_non_phrasal_comma);
RVM_SHARED_DECL(apply_lang_comma_rules);
RVM_SHARED_DECL(apply_fin_comma_rules);
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(precedes_end_quote);
// breaks.cpp
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_fin_obligatory_phrase);
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(find_fin_potential_phrase);
RVM_SHARED_DECL(coord_conj);
// questions.cpp
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isitAlt);

}  // namespace fifi::phrasing
