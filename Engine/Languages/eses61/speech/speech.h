// The Castilian speech frame: the phrase-level phone rules that close the
// text stage, the speech stage's variables of phrases, words and
// syllables, and the nucleus finders.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::speech {

// The phrase-level phone rules.
RVM_SHARED_DECL(phrase_level_rules);
RVM_SHARED_DECL(lang_phrase_level_rules);
RVM_SHARED_DECL(span_phrase_level_rules);
RVM_SHARED_DECL(lenition);
RVM_SHARED_DECL(syneresis);
RVM_SHARED_DECL(no_span_double_phone);

// The speech stage's variables.
RVM_SHARED_DECL(init_phr_feature_vars);
RVM_SHARED_DECL(init_word_inton_vars);
RVM_SHARED_DECL(init_syll_acoustic_vars);

// The nucleus of a syllable, its glide's duration, and the syllables of a
// stretch of text.
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_span_nucleus);
RVM_SHARED_DECL(which_get_non_vowels);
RVM_SHARED_DECL(get_stanspan_non_vowels);
RVM_SHARED_DECL(estimate_lang_nsylls);
RVM_SHARED_DECL(estimate_span_nsylls);

}  // namespace eses61::speech
