// The nucleus duration of a syllable: the value tables of its steps
// (nucleus.data) and its rules.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::durations {

#define NUC_MS_COLUMN(C) C(value, ms)
// A setdur step: the factor (x 10000) and the limit (ms), a floor when the
// factor shortens, a cap when it lengthens.
#define NUC_SETDUR_COLUMNS(C) C(value, factor) C(value, limit)

#define START_DUR_ROWS(R) R(v1, "v1") R(v2, "v2") R(v3, "v3") R(v4, "v4") R(otherwise, "otherwise")
RVM_TABLE(StartDur, NUC_MS_COLUMN, START_DUR_ROWS);
#define WORD_SYLL_ROWS(R) R(four, "four") R(five, "five") R(six_or_more, "six_or_more")
RVM_TABLE(WordSyll, NUC_SETDUR_COLUMNS, WORD_SYLL_ROWS);
#define SPEC_DUR_ROWS(R) R(interrog_estar, "interrog_estar")
RVM_TABLE(SpecDur, NUC_MS_COLUMN, SPEC_DUR_ROWS);
#define UNSTRESS_ROWS(R) R(reduced_nl1, "reduced_nl1") R(reduced_o_e, "reduced_o_e") R(reduced_i_u, "reduced_i_u") \
  R(reduced_other, "reduced_other") R(first_voiced_nl1, "first_voiced_nl1") R(first_voiced_o_e, "first_voiced_o_e") \
  R(first_voiced_i_u, "first_voiced_i_u") R(first_nl1, "first_nl1") R(first_o_e, "first_o_e") R(first_i_u, "first_i_u") \
  R(final_nl1, "final_nl1") R(final_o_e, "final_o_e") R(final_i_u, "final_i_u") R(before_nl1, "before_nl1") \
  R(before_o_e, "before_o_e") R(before_i_u, "before_i_u") R(reduced_a_a, "reduced_a_a") R(aux_e, "aux_e") \
  R(stressed_in_unstressed_word, "stressed_in_unstressed_word")
RVM_TABLE(Unstress, NUC_SETDUR_COLUMNS, UNSTRESS_ROWS);
#define SECONDARY_ROWS(R) R(before_later_stress, "before_later_stress") R(before_next_stress, "before_next_stress")
RVM_TABLE(Secondary, NUC_SETDUR_COLUMNS, SECONDARY_ROWS);
#define SYLL_PHONE_ROWS(R) R(one, "one") R(three, "three") R(four, "four") R(five_or_more, "five_or_more") \
  R(coda_obstruent, "coda_obstruent") R(coda_cluster, "coda_cluster")
RVM_TABLE(SyllPhone, NUC_SETDUR_COLUMNS, SYLL_PHONE_ROWS);
#define WORD_STRESS_ROWS(R) R(emphasised, "emphasised") R(unstressed_word, "unstressed_word") \
  R(lexical_kept, "lexical_kept")
RVM_TABLE(WordStressDur, NUC_SETDUR_COLUMNS, WORD_STRESS_ROWS);
#define PHRASE_FINAL_ROWS(R) R(just_after, "just_after") R(at_end, "at_end") R(at, "at") R(after, "after") \
  R(stressed_end, "stressed_end") R(stressed, "stressed") R(unstressed_end, "unstressed_end") \
  R(unstressed, "unstressed")
RVM_TABLE(PhraseFinal, NUC_SETDUR_COLUMNS, PHRASE_FINAL_ROWS);
#define SINGLE_WORD_ROWS(R) R(glide, "glide") R(before_R, "before_R") R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise") R(two_syllables, "two_syllables")
RVM_TABLE(SingleWord, NUC_SETDUR_COLUMNS, SINGLE_WORD_ROWS);
#define ADD_CAST_ROWS(R) R(diphthong, "diphthong") R(stressed_reduced, "stressed_reduced") \
  R(stressed_diphthong, "stressed_diphthong") R(stressed, "stressed") R(glide_before_vowel, "glide_before_vowel") \
  R(after_nl4_cluster, "after_nl4_cluster")
RVM_TABLE(AddCast, NUC_MS_COLUMN, ADD_CAST_ROWS);
#define CONEXT_ROWS(R) R(hiatus, "hiatus") R(final_before_pause, "final_before_pause") R(labial_coda, "labial_coda")
RVM_TABLE(Conext, NUC_SETDUR_COLUMNS, CONEXT_ROWS);

extern const rvm::SharedRule assign_nuc_durs_rule, assign_span_nuc_durs_rule, assign_span_start_dur_rule,
    assign_cast_start_dur_rule, add_dur_rule, conext_adjust_rule, shorten_unstress_rule, word_syll_adjust_rule,
    spec_adjust_dur_rule, cast_shorten_unstress_rule, secondary_stress_short_rule, syll_phone_adjust_rule,
    word_stress_adjust_dur_rule, phrase_final_dur_rule, adjust_single_word_rule, add_cast_dur_rule,
    cast_conext_adjust_rule, stretch_focus_rule;

}  // namespace eses61::durations
