// The word-stress bodies the UK English declaration list names: US
// English's stress stage, its primitives, the measures of a root, the
// affix and root stress, the exceptions, the alternations and the weight
// of a syllable. British stress takes each of them step for step as US
// English does; the program binds them as they are against its own
// globals and its own data (word_stress/word_stress.data), which holds the
// British exceptions.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

RVM_SHARED_DECL(assign_eng_stress);
RVM_SHARED_DECL(assign_user_stress);
RVM_SHARED_DECL(set_extrametrical_syll);
RVM_SHARED_DECL(insert_stressval);
RVM_SHARED_DECL(insert_stress);
RVM_SHARED_DECL(apply_stressVal);
RVM_SHARED_DECL(strip_last_digit);
RVM_SHARED_DECL(modulus);
RVM_SHARED_DECL(zero_stress_syll);
RVM_SHARED_DECL(insert_eng_stress);
RVM_SHARED_DECL(insert_adj_stress);
RVM_SHARED_DECL(find_last_syll);
RVM_SHARED_DECL(get_numRootSylls);
RVM_SHARED_DECL(heavy_syllable);
RVM_SHARED_DECL(assign_prefix_stress);
RVM_SHARED_DECL(assign_suffix_stress);
RVM_SHARED_DECL(assign_root_stress);
RVM_SHARED_DECL(default_stress);
RVM_SHARED_DECL(apply_strong_alternation);
RVM_SHARED_DECL(apply_long_alternation);
RVM_SHARED_DECL(apply_longalt_final_two_opt);
RVM_SHARED_DECL(apply_spanish_stress);
RVM_SHARED_DECL(exceptional_stress_from_dict);
RVM_SHARED_DECL(except_stress1);
RVM_SHARED_DECL(except_stress2);
RVM_SHARED_DECL(test_nva);
RVM_SHARED_DECL(penult_one_two_longalt);
RVM_SHARED_DECL(final_one);
RVM_SHARED_DECL(penult_one);
RVM_SHARED_DECL(final_two);
RVM_SHARED_DECL(antepenult_one);
RVM_SHARED_DECL(penult_two);
RVM_SHARED_DECL(special_cases);
RVM_SHARED_DECL(two_stress_begin);
RVM_SHARED_DECL(two_stress_ending);
RVM_SHARED_DECL(multi_stress);
RVM_SHARED_DECL(palatal_cons_bef_u);
RVM_SHARED_DECL(priority2_str_situation);
RVM_SHARED_DECL(mark_word_str_annot);

}  // namespace enus61
