// The phrasing of a major phrase: the comma rules and the special phrases
// after a comma, the breaks of a stretch that punctuation does not cut,
// the features and question kinds of each phrase, and, phrase by phrase,
// the word stress, the nuclear accent and the agreement of number words.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/eses61/eses61_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::phrasing {

// The word walks of every program's phrase rules (the common folder's
// phrasing/phrase_words.h).
using lang_common::phrasing::phrase_words::phrase_at;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;

// A word's letters and whether they spell a literal.
using lang_common::phrasing::phrase_words::begins_with;
using lang_common::phrasing::phrase_words::ends_in;
using lang_common::phrasing::phrase_words::letters_of;
using lang_common::phrasing::phrase_words::spelled;
using lang_common::phrasing::phrase_words::spells_at;

extern const rvm::SharedRule adjust_words_in_phrase_rule, mark_nuclear_accent_rule,
    adjust_word_stress_rule, adjust_lg_specific_accents_rule, adjust_span_accents_rule,
    lower_parenthetical_rule, adjust_span_word_stress_rule,
    stress_phr_init_verbs_rule, destress_number_pairs_rule, destress_city_names_rule, destress_nps_rule,
    get_end_of_noun_series_rule, span_specific_word_cases_rule, assign_currPhr_vals_rule,
    assign_unpuncted_phr_vals_rule, set_min_token_vals_rule, tag_phrase_rule, sent_initial_imperative_rule,
    isitWH_rule, isit_span_WH_rule, isitAlt_rule, isit_span_Alt_rule, assign_alt_quest_features_rule,
    apply_lang_comma_rules_rule, apply_span_comma_rules_rule, comma_before_short_adverbial_rule,
    comma_at_end_quote_rule, follows_end_quote_rule, precedes_end_quote_rule, lang_non_phrasal_comma_rule, span_non_phrasal_comma_rule,
    find_lang_obligatory_phrase_rule, find_span_obligatory_phrase_rule, post_comma_phrase_rule,
    span_post_comma_phrase_rule, said_phrase_rule, span_said_phrase_rule, is_noun_phrase_rule,
    adjust_numbers_rule, assign_gender_to_number_rule, adjust_num_in_ordinal_rule,
    assign_gender_to_span_number_rule, insert_span_gender_rule, adjust_num_in_span_ordinal_rule,
    find_lang_potential_phrase_rule, find_span_potential_phrase_rule, subord_conj_rule, noun_phrase_rule,
    test_left_context_rule, misc_phrase_rule, verb_phrase_rule, relpro_rule, prep_phrase_rule, coord_conj_rule, coordinated_NPs_rule,
    vocative_phrase_rule, entry_phrase_to_left_rule, begins_verb_phrase_rule, paren_phrase_rule,
    comma_before_conj_rule;

}  // namespace eses61::phrasing
