// The Finnish readers of letter tokens: letters of other languages
// rewritten into the ones the Finnish letter rules read, characters said
// by their Finnish names, the hyphen of a hyphenated word, abbreviations
// inflected for case and number (the measure words after a number), the
// test that spells a run of capitals or reads it as a word, and the case
// endings written after a token (EU:n, 5:ssä) or read from a word's own
// last letters.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {

// Letter runs and the hyphen (normalize.cpp).
RVM_SHARED_DECL(normalize_letters);
RVM_SHARED_DECL(normalize_fin_letters);
RVM_SHARED_DECL(fin_hyphenated_compound);

// Character names (char_names.cpp).
RVM_SHARED_DECL(char_name);
RVM_SHARED_DECL(fin_char_name);

// Abbreviations (abbreviations.cpp).
RVM_SHARED_DECL(abbreviation);
RVM_SHARED_DECL(abbr);
RVM_SHARED_DECL(fin_abbr);
RVM_SHARED_DECL(add_abbr_case_and_num);
RVM_SHARED_DECL(get_abbr_case_and_num);
RVM_SHARED_DECL(modify_abbr);
RVM_SHARED_DECL(add_case_to_measure_abbr);
RVM_SHARED_DECL(adjust_acro_case_ending);

// Runs of capitals (acronyms.cpp).
RVM_SHARED_DECL(acrotest);
RVM_SHARED_DECL(fin_acrotest);
RVM_SHARED_DECL(fin_legal_initial_cons);
RVM_SHARED_DECL(fin_legal_final_cons);

// Case endings (case_endings.cpp).
RVM_SHARED_DECL(find_potential_case_ending);
RVM_SHARED_DECL(is_case_ending);
RVM_SHARED_DECL(has_case_ending);
RVM_SHARED_DECL(merge_case_ending);
RVM_SHARED_DECL(adjust_case_ending);
RVM_SHARED_DECL(has_num_case_ending);
RVM_SHARED_DECL(is_nounadj);
RVM_SHARED_DECL(get_case_from_word_end);
RVM_SHARED_DECL(get_case);
RVM_SHARED_DECL(get_case_and_num);

}  // namespace fifi::letters
