// The rule bodies of the program that are written in the rule form, for
// its declaration list: one rvm::SharedRule per body, defined with the
// body in its own source file.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// Phonetic blocks and the phonetic symbol table.
extern const rvm::SharedRule handle_SPR_rule, insert_spr_phone_rule, insert_eng_spr_phone_rule,
    breakup_spr_phones_rule;

// The English phone context rules of the acoustic stage.
extern const rvm::SharedRule nasalize_eng_vow_rule, eng_ph_glot_rule;

// The North American telephone number.
extern const rvm::SharedRule convert_NA_phone_number_rule;

// The printout's punctuation and annotation text between two words.
extern const rvm::SharedRule print_after_word_chars_rule;

// The acoustic stage's syllable start, bound by other programs, and the
// French form of its driver (no step for an h before the word).
extern const rvm::SharedRule init_syll_acoustic_vars_rule, insert_syll_level_vals_rule,
    generate_acoustic_vals_french_rule;

// The reading of a number by its size and of its groups in the form that
// names only the group readers and the scale words' hook (the Portuguese
// program's).
extern const rvm::SharedRule convert_numbers_grouped_rule, convert_large_numbers_grouped_rule;
// The same with the reader of a leading lone digit and the Finnish length
// limit (the Finnish program's).
extern const rvm::SharedRule convert_numbers_grouped_lone_digit_rule, convert_large_numbers_grouped_lone_digit_rule;

// Other forms of the program's bodies, which other programs bind in the
// rows of the same rules. The British forms the UK program binds: the
// General American vowel reduction as British English keeps it in its
// table (no r-colouring of the reduced vowel), the letters a, e and s, the
// suffixes and the dictionary cascade, the phrase stress, and the
// consonant and vowel targets.
extern const rvm::SharedRule reduce_GA_vowels_british_rule, a_rules_british_rule, e_rules_british_rule,
    s_rules_british_rule, uk_suffixes_rule, uk_potential_suffix_rule, uk_eng_internal_dict_lookup_rule,
    adjust_eng_word_stress_uk_rule, compound_sets_lookup_uk_rule, special_compounds_uk_rule,
    destress_short_verbs_uk_rule, handle_about_uk_rule, handle_better_than_uk_rule, handle_by_uk_rule,
    handle_do_words_uk_rule, handle_here_and_there_uk_rule, handle_on_uk_rule, handle_reflexive_pronouns_uk_rule,
    handle_since_uk_rule, handle_things_uk_rule, is_minor_phrase_break_uk_rule, eng_alv_Fv_uk_rule,
    eng_ph_Z_uk_rule, eng_ph_n_uk_rule, eng_ph_p_uk_rule, eng_ph_r_british_rule, eng_ph_t_uk_rule,
    eng_ph_x_british_rule, eng_ph_y_british_rule, eng_ph_z_uk_rule, word_initial_h_uk_rule;
// The word-initial h as the German program speaks it.
extern const rvm::SharedRule word_initial_h_german_rule;
// The phrase's word stress, nuclear accent and accents in turn, which the
// French programs bind.
extern const rvm::SharedRule adjust_words_in_phrase_rule;
// The letter names' categories for a program whose words have no
// subcategory (the French programs), and Brazilian Portuguese's, whose
// letter names are proper-name nouns.
extern const rvm::SharedRule set_letter_name_wordcats_without_subcat_rule;
extern const rvm::SharedRule set_letter_name_wordcats_portuguese_rule;

}  // namespace enus61
