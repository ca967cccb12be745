// The Finnish number readers: a digit token read as Finnish words in the
// case its context asks for. The stems of the digit and scale words with
// their consonant grade, the case suffix with the vowel that agrees with
// the stem, the ordinal suffixes; the case of a number from a written
// ending, a hyphen or the next word; the number token with its groups,
// decimals, joined numbers and fractions.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::numbers {

// Stem grade, vowel harmony and ordinal endings.
RVM_SHARED_DECL(set_num_root_grade);
RVM_SHARED_DECL(apply_cons_gradation);
RVM_SHARED_DECL(add_harmonic_suffix_vow);
RVM_SHARED_DECL(insert_harmonic_vow);
RVM_SHARED_DECL(add_final_n);
RVM_SHARED_DECL(add_ordinal_ending);
RVM_SHARED_DECL(identify_fin_ordinal);

// Cardinals: the hooks of the shared number driver and their rules.
RVM_SHARED_DECL(convert_single_digit);
RVM_SHARED_DECL(convert_double);
RVM_SHARED_DECL(convert_hundreds);
RVM_SHARED_DECL(insert_lang_large_number);
RVM_SHARED_DECL(insert_single_digit);
RVM_SHARED_DECL(fin_digits);
RVM_SHARED_DECL(convert_fin_double);
RVM_SHARED_DECL(convert_fin_hundreds);
RVM_SHARED_DECL(insert_number_word);
RVM_SHARED_DECL(insert_fin_large_number);
RVM_SHARED_DECL(convert_fin_1_or_2_digits);
RVM_SHARED_DECL(fin_single_digits);
RVM_SHARED_DECL(spell_out_large_num);

// The case of a number and the case suffixes.
RVM_SHARED_DECL(get_num_case_and_grade);
RVM_SHARED_DECL(is_year);
RVM_SHARED_DECL(get_case_of_hyphenated_num);
RVM_SHARED_DECL(get_case_of_hyphenated_ordinal);
RVM_SHARED_DECL(get_num_case_from_next_word);
RVM_SHARED_DECL(adjust_case_before_partitive);
RVM_SHARED_DECL(add_num_case);
RVM_SHARED_DECL(add_case);

// The number token.
RVM_SHARED_DECL(convert_digits_to_words);
RVM_SHARED_DECL(convert_lang_digits_to_words);
RVM_SHARED_DECL(convert_fin_digits_to_words);
RVM_SHARED_DECL(convert_fin_digits);
RVM_SHARED_DECL(find_end_of_num_sequence);
RVM_SHARED_DECL(add_fin_point_digits);
RVM_SHARED_DECL(convert_mixed_num);

}  // namespace fifi::numbers
