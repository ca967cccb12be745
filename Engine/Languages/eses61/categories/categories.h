// The word categories: the category driver and its language hooks, the
// function words, the category dictionary and the content words, and the
// gender and number of a word.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::categories {

// Whether the word's first k letters end in the literal.
bool ends_with(const rvm::Rule& r, int32_t inp, const std::vector<uint32_t>& letters, std::size_t k,
               const rvm::use::Text& t);
// The letters before the mark back to the word's start: the first mark
// of the word stream met going left.
std::vector<uint32_t> letters_back_to_word(const rvm::Rule& r, int32_t inp, int32_t word, uint32_t mark);
// Whether one of the marks at the position (either way along the word
// stream) is a mark of the stream: a word begins or ends a stretch of it
// there.
bool at_boundary(const rvm::Rule& r, int32_t word, int32_t stream, uint32_t mark);
// The mark after the word's first k letters (the word's start for none).
uint32_t mark_after(const std::vector<uint32_t>& letters, std::size_t k, uint32_t start);

extern const rvm::SharedRule mark_word_categories_rule, init_word_ptrs_rule, mark_function_word_rule,
    mark_content_word_rule, disambiguate_content_word_rule, disambiguate_functword_rule, mark_subcategory_rule,
    span_funct_words_rule, span_funct_dict_rule, process_function_successes_rule, word_category_dictionary_rule,
    mark_span_content_word_rule, mark_nouns_rule, odd_gender_nouns_rule, get_number_rule, get_gender_number_rule,
    mark_gender_number_rule, disambig_span_content_word_rule, disambig_span_functword_rule,
    det_vs_pro_rule, aux_vs_verb_rule, match_gender_number_rule, compare_gender_rule, compare_number_rule,
    disambiguate_mucho_rule, mark_adjs_rule, mark_adverbs_rule, get_context_gender_rule, mark_span_subcategory_rule,
    is_ar_verb_rule, is_er_verb_rule, is_ir_verb_rule, is_ar_verb_ending_rule, is_er_verb_ending_rule,
    is_ir_verb_ending_rule, is_ar_verb_stem_rule, is_er_verb_stem_rule, is_ir_verb_stem_rule, mark_verbs_rule,
    mark_past_part_rule, is_imperative_rule, is_inf_rule, is_pres_part_rule, disambig_inf_rule,
    mark_clitics_rule, spot_clitic_rule, is_cliticizable_stem_rule, deaccent_vowel_rule, reaccent_vowel_rule,
    is_quot_verb_rule, is_exclam_verb_rule, is_irregular_verb_rule, is_ir_go_verb_rule, is_span_ar_irregular_rule,
    is_span_er_irregular_rule, is_span_ir_irregular_rule, is_noun_rule, is_adj_rule, noun_vs_adj_rule,
    disambiguate_para_rule, disambiguate_sobre_rule, disambiguate_si_rule, disambiguate_algo_rule, disambiguate_contra_rule, disambiguate_fuera_rule, disambiguate_tanto_rule, disambiguate_como_rule, disambiguate_segun_rule, pro_vs_content_rule,
    noun_vs_verb_rule, verb_matches_prep_rule, disambig_past_part_rule;

// The category driver in the Italian program's form: the clitics are split
// off each word before it is tagged (driver.cpp).
namespace italian_form {
extern const rvm::SharedRule mark_word_categories_rule;
}  // namespace italian_form

}  // namespace eses61::categories
