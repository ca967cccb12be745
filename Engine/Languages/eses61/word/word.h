// The word loop of a phrase, and the word-level rules of the word in hand: the order of its steps, its
// morphs (the word dictionary among them), the adverb ending and the Castilian phone conversion.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::word {

extern const rvm::SharedRule symbolic_rules_rule, span_symbolic_rules_rule, break_into_span_morphs_rule,
    break_into_cast_phones_rule, mark_adverb_ending_rule, assign_span_suffix_stress_rule, assign_user_stress_rule, word_level_rules_rule,
    span_words_rule, internal_dict_lookup_rule, user_rootdict_rule, insert_userdict_root_rule;

}  // namespace eses61::word
