// The French word stage: the word's pipeline and the spans of the text
// module's passes (driver.cpp), the letter walk and the tests the letter
// rules share (dispatch.cpp), the dictionary lookups and the endings
// stripped before the walk (morphs.cpp), and the adjustments of the
// walk's vowels (adjustments.cpp). Both French programs bind these bodies
// but mid_vowel_alternations, the French program's own.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::word_stage {

// driver.cpp
RVM_SHARED_DECL(symbolic_rules);
RVM_SHARED_DECL(fren_symbolic_rules);
RVM_SHARED_DECL(init_fren_word_vars);
RVM_SHARED_DECL(init_tm_vars);
RVM_SHARED_DECL(init_fren_tm_vars);
RVM_SHARED_DECL(get_word_after_2_clitics);
RVM_SHARED_DECL(insert_clitic_vowel);
// dispatch.cpp
RVM_SHARED_DECL(generate_diaphones);
RVM_SHARED_DECL(reduce_duplicate_cons);
RVM_SHARED_DECL(is_nasal_vow);
RVM_SHARED_DECL(is_liaison_con);
// morphs.cpp
RVM_SHARED_DECL(break_into_morphs);
RVM_SHARED_DECL(strip_s);
RVM_SHARED_DECL(strip_ment);
RVM_SHARED_DECL(insert_suffix);
RVM_SHARED_DECL(fren_words_dict_lookup);
RVM_SHARED_DECL(fren_roots_dict_lookup);
RVM_SHARED_DECL(internal_dict_lookup);
RVM_SHARED_DECL(insert_dict_root);
// adjustments.cpp
RVM_SHARED_DECL(adjust_phones);
RVM_SHARED_DECL(word_medial_oe_deletion);
RVM_SHARED_DECL(mid_vowel_alternations);
RVM_SHARED_DECL(open_final_syll);
RVM_SHARED_DECL(high_vowel_gliding);

// The letter reader of the French letter rules: the next letter of the
// input stream from *pos (direction 0 rightwards, 1 leftwards) over the
// marks between, its character type in *type and its name as the result;
// *pos moves to the letter's far edge. -1, *pos unmoved, when pos is null,
// at the chart's end or start, or after 64 marks with no letter. It reads
// the chart's nodes directly and moves no pointer of the rule program.
int32_t kavro61_french_next_letter(void* instance, uint32_t* pos, int32_t direction, int32_t* type);

// The Canadian program's forms: the word's start, the French values and
// the a rule's word-list flag cleared; the lookups (morphs.cpp), the
// Canadian word and root dictionaries asked last, in Canada's dialect.
namespace canada_form {
RVM_SHARED_DECL(init_fren_word_vars);
RVM_SHARED_DECL(fren_words_dict_lookup);
RVM_SHARED_DECL(fren_roots_dict_lookup);
}  // namespace canada_form

}  // namespace frfr61::word_stage

// The Canadian form of the letter walk (dispatch.cpp): the French walk,
// then the a of the stems, in the Canadian dialect.
namespace frfr61::word_stage::canada_form {
RVM_SHARED_DECL(generate_diaphones);
}  // namespace frfr61::word_stage::canada_form
