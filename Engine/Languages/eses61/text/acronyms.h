// Acronyms: whether a string of letters is read as a word or spelled (and
// its spelling), and whether a capitalised word is a proper name.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule acrotest_rule, span_acrotest_rule, span_legal_initial_cons_rule,
    span_legal_final_cons_rule, is_proper_name_rule, acronym_rule, eng_hyphenated_word_rule;

}  // namespace eses61::text
