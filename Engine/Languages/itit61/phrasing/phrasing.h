// The Italian phrasing: the kinds of question and the values of question
// and semicolon phrases (questions.cpp), the breaks of a stretch that
// punctuation does not cut (breaks.cpp), the comma rules and the short
// phrases after a comma (commas.cpp), the comma that makes no phrase and
// the quotations (quotes.cpp), the values a special phrase kind gives the
// phrase being built (values.cpp), the word stress inside a phrase
// (word_stress.cpp), and the nuclear accent and the accents around it
// (accents.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::phrasing {

// questions.cpp
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isitAlt);
RVM_SHARED_DECL(isit_ital_Alt);
RVM_SHARED_DECL(assign_wh_quest_features);
RVM_SHARED_DECL(assign_alt_quest_features);
RVM_SHARED_DECL(assign_default_quest_features);
RVM_SHARED_DECL(semicolon_phrase);
// breaks.cpp
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_ital_obligatory_phrase);
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(find_ital_potential_phrase);
RVM_SHARED_DECL(coord_conj);
RVM_SHARED_DECL(come_pure);
RVM_SHARED_DECL(subord_conj);
RVM_SHARED_DECL(verb_phrase);
// commas.cpp
RVM_SHARED_DECL(apply_lang_comma_rules);
RVM_SHARED_DECL(apply_ital_comma_rules);
RVM_SHARED_DECL(ital_day_date);
RVM_SHARED_DECL(ital_continuation_phrase);
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(ital_post_comma_phrase);
RVM_SHARED_DECL(ital_tag_phrase);
RVM_SHARED_DECL(said_phrase);
RVM_SHARED_DECL(ital_said_phrase);
RVM_SHARED_DECL(ital_vocative_phrase);
// quotes.cpp
RVM_SHARED_DECL(lang_non_phrasal_comma);
RVM_SHARED_DECL(ital_non_phrasal_comma);
RVM_SHARED_DECL(molto_words);
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(follows_end_quote);
RVM_SHARED_DECL(precedes_end_quote);
// values.cpp
RVM_SHARED_DECL(assign_currPhr_vals);
// word_stress.cpp
RVM_SHARED_DECL(adjust_word_stress);
RVM_SHARED_DECL(adjust_ital_word_stress);
RVM_SHARED_DECL(handle_destressed_verbs);
// accents.cpp
RVM_SHARED_DECL(get_lang_nuclear_accent);
RVM_SHARED_DECL(get_ital_nuclear_accent);
RVM_SHARED_DECL(ital_specific_word_cases);
RVM_SHARED_DECL(adjust_lg_specific_accents);
RVM_SHARED_DECL(adjust_ital_accents);

}  // namespace itit61::phrasing
