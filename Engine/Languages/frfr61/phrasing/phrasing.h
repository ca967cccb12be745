// The French phrase features: the values of each punctuated phrase, the
// kinds of question, and the French hooks of the comma walk, for the
// declaration list the French and Canadian programs share.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phrasing {

// Major phrases: their type, tones and pause, the special kinds handed
// from one phrase to the next, and the phrase token (features.cpp).
RVM_SHARED_DECL(assign_major_phr_features);
RVM_SHARED_DECL(period_phrase);
RVM_SHARED_DECL(semicolon_phrase);
RVM_SHARED_DECL(paren_phrase);
RVM_SHARED_DECL(set_window_size);
RVM_SHARED_DECL(assign_currPhr_vals);
RVM_SHARED_DECL(insert_phrase);

// Questions (questions.cpp).
RVM_SHARED_DECL(assign_wh_quest_features);
RVM_SHARED_DECL(assign_alt_quest_features);
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isitAlt);
RVM_SHARED_DECL(isit_fren_WH);
RVM_SHARED_DECL(isit_fren_Alt);
RVM_SHARED_DECL(get_nonpickup_word);

// The French hooks of the comma walk (commas.cpp).
RVM_SHARED_DECL(apply_lang_comma_rules);
RVM_SHARED_DECL(lang_non_phrasal_comma);
RVM_SHARED_DECL(fren_non_phrasal_comma);
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(precedes_end_quote);
RVM_SHARED_DECL(apply_fren_comma_rules);
RVM_SHARED_DECL(follows_cest_vrai);
RVM_SHARED_DECL(is_low_rising_comma_phrase);
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(fren_post_comma_phrase);
RVM_SHARED_DECL(said_phrase);

// The French reporting, vocative and tag phrases (post_comma.cpp).
RVM_SHARED_DECL(set_said_phr_vals);
RVM_SHARED_DECL(adjust_prev_phr_ending);
RVM_SHARED_DECL(tag_phrase);
RVM_SHARED_DECL(vocative_phrase);
RVM_SHARED_DECL(is_member_of_list);
RVM_SHARED_DECL(block_vocative);
RVM_SHARED_DECL(prev_phrase_triggers_voc);
RVM_SHARED_DECL(fren_said_phrase);

// The Canadian program's ending of the phrase before a special phrase
// (post_comma.cpp).
namespace canada_form {
RVM_SHARED_DECL(adjust_prev_phr_ending);
}  // namespace canada_form

}  // namespace frfr61::phrasing
