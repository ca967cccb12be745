// The German phrasing at commas: the hooks the shared phrase builder calls,
// the comma rules, the dates after a comma, the commas that make no phrase,
// the phrases after a comma and the commas at quotation ends. The rule
// bodies of the program's own, for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::phrasing {

// The comma rules behind the builder's hook, the dates after a comma and
// the clauses around it (commas.cpp).
RVM_SHARED_DECL(apply_lang_comma_rules);
RVM_SHARED_DECL(apply_ger_comma_rules);
RVM_SHARED_DECL(day_date);
RVM_SHARED_DECL(date_phrase);
RVM_SHARED_DECL(continuation_phrase);
RVM_SHARED_DECL(subordinate_clause);
RVM_SHARED_DECL(subordinate_wh_clause);
RVM_SHARED_DECL(infinitive_phrase);
RVM_SHARED_DECL(relative_clause);

// The commas that make no phrase (non_phrasal.cpp).
RVM_SHARED_DECL(lang_non_phrasal_comma);
RVM_SHARED_DECL(ger_non_phrasal_comma);
RVM_SHARED_DECL(ger_nonphrasal_comma);
RVM_SHARED_DECL(ger_prenom_adj_series);
RVM_SHARED_DECL(ger_city_country);

// The phrases after a comma and the commas at a quotation's end
// (post_comma.cpp).
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(ger_post_comma_phrase);
RVM_SHARED_DECL(ger_tag_phrase);
RVM_SHARED_DECL(ger_vocative_phrase);
RVM_SHARED_DECL(said_phrase);
RVM_SHARED_DECL(ger_said_phrase);
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(follows_end_quote);
RVM_SHARED_DECL(adjust_prev_phr_pause);

}  // namespace dede61::phrasing
