// The UK English word-stage and phrase-level r bodies of the program's
// own, for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(init_eng_morph_vars);
// Tries the plural, past-tense, final-y and Mc rules on each morph in that order, stopping at the
// first that returns true. The r pass comes afterwards and so sees the phones they leave.
RVM_SHARED_DECL(pre_syll_phone_adjustments);
RVM_SHARED_DECL(adjust_mc_prefix);
// Sets word_syll_count to zero before any span is cut; break_into_eng_syllables then adds to it
// across the word's spans.
RVM_SHARED_DECL(create_eng_syllables);
RVM_SHARED_DECL(break_into_eng_syllables);
RVM_SHARED_DECL(assign_eng_syll_init_con);
RVM_SHARED_DECL(break_into_phones);
// Needs cur_phone and cur_phone_end already set around the phone, as break_into_phones does before
// calling it.
RVM_SHARED_DECL(UK_insert_epenthetic_fric);
RVM_SHARED_DECL(eng_phrase_level_rules);
RVM_SHARED_DECL(UK_r_rules);
RVM_SHARED_DECL(UK_r_deletion);
RVM_SHARED_DECL(UK_pre_r_laxing);
RVM_SHARED_DECL(UK_schwa_insertion);
RVM_SHARED_DECL(eng_funct_phrs_lvl_rules);
RVM_SHARED_DECL(diaphon_based_rules);
RVM_SHARED_DECL(syllable_based_rules);
RVM_SHARED_DECL(letter_based_rules);
RVM_SHARED_DECL(phone_based_rules);
RVM_SHARED_DECL(stress_based_strong_i);
RVM_SHARED_DECL(stress_based_strong_y);
RVM_SHARED_DECL(UK_vow_r_to_r);
RVM_SHARED_DECL(reduce_vowel);
RVM_SHARED_DECL(no_reduce_vowel);
RVM_SHARED_DECL(reduce_UK_vowels);
RVM_SHARED_DECL(delete_schwa_r_syll);
RVM_SHARED_DECL(reduce_funct_vowel);
RVM_SHARED_DECL(degeminate_l);
RVM_SHARED_DECL(delete_schwa_bef_l);
RVM_SHARED_DECL(voice_phone_s);
RVM_SHARED_DECL(R_to_r);
RVM_SHARED_DECL(delete_h);
}  // namespace engb61
