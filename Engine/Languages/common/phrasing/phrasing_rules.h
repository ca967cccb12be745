// The phrasing's rule bodies every program binds, for the programs'
// declaration lists.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::phrasing {

// Sentences, major phrases, phrase tokens and pauses, phrase features at
// punctuation and in questions (phrases.cpp).
RVM_SHARED_DECL(delimit_sentence);
RVM_SHARED_DECL(build_phrases);
RVM_SHARED_DECL(delimit_major_phrase);
RVM_SHARED_DECL(insert_major_phrase);
RVM_SHARED_DECL(insert_phrase);
RVM_SHARED_DECL(insert_phrase_pause);
RVM_SHARED_DECL(reset_phrase_vars);
RVM_SHARED_DECL(set_phrase_defaults);
RVM_SHARED_DECL(adjust_prev_phr_pause);
RVM_SHARED_DECL(assign_currPhr_vals);
RVM_SHARED_DECL(assign_major_phr_features);
RVM_SHARED_DECL(period_phrase);
RVM_SHARED_DECL(comma_phrase);
RVM_SHARED_DECL(semicolon_phrase);
RVM_SHARED_DECL(exclam_phrase);
RVM_SHARED_DECL(assign_sent_final_features);
RVM_SHARED_DECL(assign_phr_final_anno_features);
RVM_SHARED_DECL(question_phrase);
RVM_SHARED_DECL(assign_alt_quest_features);
RVM_SHARED_DECL(assign_wh_quest_features);
RVM_SHARED_DECL(assign_default_quest_features);
RVM_SHARED_DECL(set_window_size);
RVM_SHARED_DECL(isitWH);
RVM_SHARED_DECL(isitAlt);
RVM_SHARED_DECL(insert_comma_phrase);
RVM_SHARED_DECL(find_unpuncted_phrases);
RVM_SHARED_DECL(apply_lang_comma_rules);

// The comma walk, closing quotations, the phrase after a comma (US
// English's binding of post_comma.h) and the commas that make no phrase,
// and the phrase mark an empty phrase leaves (commas.cpp).
RVM_SHARED_DECL(apply_comma_phr_rules);
RVM_SHARED_DECL(comma_at_end_quote);
RVM_SHARED_DECL(precedes_end_quote);
RVM_SHARED_DECL(post_comma_phrase);
RVM_SHARED_DECL(eng_post_comma_phrase);
RVM_SHARED_DECL(said_phrase);
RVM_SHARED_DECL(set_said_phr_vals);
RVM_SHARED_DECL(handle_non_phrasal_commas);
RVM_SHARED_DECL(delete_comma_sync);

// Breaks inside a stretch without punctuation (breaks.cpp).
RVM_SHARED_DECL(mark_potential_phrase_breaks);
RVM_SHARED_DECL(find_lang_obligatory_phrase);
RVM_SHARED_DECL(find_lang_potential_phrase);
RVM_SHARED_DECL(insert_unpuncted_phrases);
RVM_SHARED_DECL(insert_unpuncted_phrase);
RVM_SHARED_DECL(assign_unpuncted_phr_vals);
RVM_SHARED_DECL(absval);

// The accents around the nucleus on the stress scale of 1 and up (nucleus.cpp;
// the pass that runs them is the template of nucleus.h).
RVM_SHARED_DECL(adjust_accents);

// Counting words, and whether a position lies inside one token of the input as
// it was read (words.cpp).
RVM_SHARED_DECL(num_words_in_range);
RVM_SHARED_DECL(num_tokens_in_range);
RVM_SHARED_DECL(inside_orig_inp_token);

}  // namespace lang_common::phrasing

// The French form of the break search (breaks.cpp): no rule for the marks
// that join words.
namespace lang_common::phrasing::french_form {
RVM_SHARED_DECL(mark_potential_phrase_breaks);
}  // namespace lang_common::phrasing::french_form

// The Italian form of the accents around the nucleus (nucleus.cpp): the
// run of words lowered before a strong emphasis goes on past the phrase.
namespace lang_common::phrasing::italian_form {
RVM_SHARED_DECL(adjust_accents);
}  // namespace lang_common::phrasing::italian_form

// The German form of the accents around the nucleus (nucleus.cpp), which
// the German program binds.
namespace lang_common::phrasing::german_form {
RVM_SHARED_DECL(adjust_accents);
}  // namespace lang_common::phrasing::german_form

// The Finnish forms: a reporting clause said without a nucleus of its
// own, a question's type alone (phrases.cpp), and a stretch whose breaks
// are closed from its start even where no phrase marked it (breaks.cpp).
namespace lang_common::phrasing::finnish_form {
RVM_SHARED_DECL(assign_currPhr_vals);
RVM_SHARED_DECL(assign_default_quest_features);
RVM_SHARED_DECL(insert_unpuncted_phrases);
}  // namespace lang_common::phrasing::finnish_form

// The Spanish form of the major phrase's features (phrases.cpp): a stretch
// closed by a bracket is asked of the program's parenthesis rule last.
namespace lang_common::phrasing::spanish_form {
RVM_SHARED_DECL(assign_major_phr_features);
}  // namespace lang_common::phrasing::spanish_form
