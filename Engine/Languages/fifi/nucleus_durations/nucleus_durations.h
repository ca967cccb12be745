// The Finnish nucleus durations: the syllable's nucleus, its limits and
// start value by vowel length, height and stress, the chain of scalings
// by syllable structure, neighbouring phones, word length, stress and
// phrase position, the glide that ends a nucleus timed apart, and the
// syllable estimate of a stretch of text. Every value of a decision list
// is a row of a table in nucleus_durations.data, named by its case.
#pragma once

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/fifi/consonant_durations/consonant_durations.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::nucleus_durations {

// The rows mix units: set_limits uses the four stressed and unstressed rows as milliseconds,
// long_max to low_level as factors in ten-thousandths with the fraction dropped, and the rest as
// amounts added to or taken from the minimum. syll_step_tenths is multiplied by the syllable's
// index and divided by ten, so a row of 15 at index 7 takes off 10; from index 13 on,
// syll_step_most is taken off whole.
#define FIN_NUC_LIMITS_ROWS(R) R(stressed_min, "stressed_min") R(stressed_max, "stressed_max") \
  R(unstressed_min, "unstressed_min") R(unstressed_max, "unstressed_max") R(long_max, "long_max") \
  R(front_high_unrounded, "front_high_unrounded") R(front_high, "front_high") \
  R(neutral_level, "neutral_level") R(low_level, "low_level") R(syll_step_tenths, "syll_step_tenths") \
  R(syll_step_most, "syll_step_most") R(alveolar_low, "alveolar_low") \
  R(back_before_N5_stressed, "back_before_N5_stressed") R(back_before_N5, "back_before_N5") \
  R(N5_before_back, "N5_before_back") R(word_initial_back, "word_initial_back")
RVM_TABLE(FinNucLimits, FIN_VALUE_COLUMN, FIN_NUC_LIMITS_ROWS);
// assign_stanfin_start_dur takes the first case that fits, so its chain of tests decides, not the
// row order here. A short high vowel before a glide in the nucleus gets ends_glide and never
// reaches high.
#define FIN_NUC_START_MS_ROWS(R) R(high_long, "high_long") R(mid_long, "mid_long") R(long_vowel, "long_vowel") \
  R(ends_N1, "ends_N1") R(ends_N2_after_front, "ends_N2_after_front") \
  R(ends_N3_after_back, "ends_N3_after_back") R(ends_glide, "ends_glide") \
  R(left_pseudo_diphthong, "left_pseudo_diphthong") R(right_pseudo_diphthong, "right_pseudo_diphthong") \
  R(high, "high") R(mid_back_round, "mid_back_round") R(mid_front_round, "mid_front_round") \
  R(low_front, "low_front") R(N4, "N4") R(low_back, "low_back") R(otherwise, "otherwise")
RVM_TABLE(FinNucStartMs, CONS_MS_COLUMN, FIN_NUC_START_MS_ROWS);
#define FIN_SYLL_STRUCT_FACTORS_ROWS(R) R(long_in_syllable, "long_in_syllable") \
  R(long_before_h, "long_before_h") R(closing_pair, "closing_pair") R(voiceless_coda, "voiceless_coda") \
  R(voiced_coda, "voiced_coda") R(before_long, "before_long") R(before_vowel_glide, "before_vowel_glide")
// A factor handed to Scale counts in ten-thousandths: 8500 means 0.85 and is limited by
// nuc_min_dur, while 10000 already takes nuc_max_dur as its limit.
RVM_TABLE(FinSyllStructFactors, FIN_VALUE_COLUMN, FIN_SYLL_STRUCT_FACTORS_ROWS);
#define FIN_CONTEXT_FACTORS_ROWS(R) R(after_hiatus_vowel, "after_hiatus_vowel") \
  R(high_between_voiceless, "high_between_voiceless") R(stressed_long_before_l, "stressed_long_before_l") \
  R(before_coda_l, "before_coda_l") R(before_onset_l, "before_onset_l") \
  R(stressed_long_before_lengthener, "stressed_long_before_lengthener") \
  R(before_lengthener, "before_lengthener") R(before_voiced, "before_voiced")
RVM_TABLE(FinContextFactors, FIN_VALUE_COLUMN, FIN_CONTEXT_FACTORS_ROWS);
#define FIN_VOW_BEFORE_FACTORS_ROWS(R) R(back_then_front_unrounded, "back_then_front_unrounded") \
  R(front_then_back, "front_then_back") R(back_then_front, "back_then_front") \
  R(high_back_then_low_back, "high_back_then_low_back") R(after_vowel_or_glide, "after_vowel_or_glide")
RVM_TABLE(FinVowBeforeFactors, FIN_VALUE_COLUMN, FIN_VOW_BEFORE_FACTORS_ROWS);
#define FIN_VOW_AFTER_FACTORS_ROWS(R) R(word_final_after_vowel, "word_final_after_vowel") \
  R(high_before_long, "high_before_long") R(before_long, "before_long") \
  R(high_before_vowel_glide, "high_before_vowel_glide") R(before_vowel_glide, "before_vowel_glide") \
  R(front_unrounded_before_back, "front_unrounded_before_back") R(back_before_front, "back_before_front") \
  R(front_before_back, "front_before_back") R(high_back_before_low_back, "high_back_before_low_back") \
  R(N10_before_N11, "N10_before_N11") R(before_vowel, "before_vowel")
RVM_TABLE(FinVowAfterFactors, FIN_VALUE_COLUMN, FIN_VOW_AFTER_FACTORS_ROWS);
#define FIN_SYLL_PHONE_FACTORS_ROWS(R) R(two_sylls, "two_sylls") R(three_sylls, "three_sylls") \
  R(four_sylls, "four_sylls") R(five_sylls, "five_sylls") R(six_sylls, "six_sylls") \
  R(seven_sylls, "seven_sylls") R(stressed_long, "stressed_long") R(not_phrase_final, "not_phrase_final") \
  R(step_ms, "step_ms") R(step_most, "step_most")
RVM_TABLE(FinSyllPhoneFactors, FIN_VALUE_COLUMN, FIN_SYLL_PHONE_FACTORS_ROWS);
#define FIN_WORD_STRESS_FACTORS_ROWS(R) R(neutral_pseudo_diphthong, "neutral_pseudo_diphthong") \
  R(neutral_long, "neutral_long") R(neutral_high, "neutral_high") R(neutral_low, "neutral_low") \
  R(neutral, "neutral") R(low_long, "low_long") R(low_high, "low_high") R(low_low, "low_low") R(low, "low")
RVM_TABLE(FinWordStressFactors, FIN_VALUE_COLUMN, FIN_WORD_STRESS_FACTORS_ROWS);
#define FIN_SYLL_STRESS_FACTORS_ROWS(R) R(left_pseudo_diphthong, "left_pseudo_diphthong") \
  R(right_pseudo_diphthong, "right_pseudo_diphthong") R(long_word_final, "long_word_final") R(long_vowel, "long_vowel") \
  R(glide, "glide") R(front_round, "front_round") R(high, "high") R(front, "front") R(otherwise, "otherwise") \
  R(secondary_long, "secondary_long")
RVM_TABLE(FinSyllStressFactors, FIN_VALUE_COLUMN, FIN_SYLL_STRESS_FACTORS_ROWS);
#define FIN_PHRASE_FACTORS_ROWS(R) R(phrase_initial, "phrase_initial") R(limit_N9, "limit_N9") \
  R(limit, "limit") R(penult_glide, "penult_glide") R(long_before_sonorant, "long_before_sonorant") \
  R(long_before_consonant, "long_before_consonant") R(short_before_liquid, "short_before_liquid") \
  R(short_before_voiced, "short_before_voiced") R(short_before_consonant, "short_before_consonant") \
  R(short_vowel, "short_vowel") R(alone_bare, "alone_bare") R(alone, "alone")
RVM_TABLE(FinPhraseFactors, FIN_VALUE_COLUMN, FIN_PHRASE_FACTORS_ROWS);
// Both divisors must be nonzero, since the nucleus duration is divided by one of them. A nucleus
// of exactly long_from counts as long.
#define FIN_FINAL_GLIDE_ROWS(R) R(long_divisor, "long_divisor") R(short_divisor, "short_divisor") \
  R(long_from, "long_from") R(backness_step, "backness_step") R(floor, "floor")
RVM_TABLE(FinFinalGlide, FIN_VALUE_COLUMN, FIN_FINAL_GLIDE_ROWS);

// Success does not tell the caller that a nucleus was found, because the answer of
// find_fin_nucleus is dropped.
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(which_get_non_vowels);
// Under another language count keeps the value the caller gave it.
RVM_SHARED_DECL(estimate_lang_nsylls);
// Each phone is tested before its syllable boundary, so the syllable's last phone can still be the
// nucleus. The search gives up after 256 phones.
RVM_SHARED_DECL(find_fin_nucleus);
// set_limits has to run first because the start value reads nuc_max_dur. A step that fails does
// not stop the ones after it.
RVM_SHARED_DECL(assign_fin_nuc_durs);
// The second phone may lie past nuc_end: with u as the nucleus and o following in the same morph,
// this holds, and is_right_pseudo_diphthong holds when o is the nucleus.
RVM_SHARED_DECL(is_left_pseudo_diphthong);
RVM_SHARED_DECL(is_right_pseudo_diphthong);
// Additions come after the factors and are not scaled: a minimum of 40 at factor 9000 becomes 36,
// then 41 with 5 added. A short low vowel between two alveolars gets alveolar_low twice.
RVM_SHARED_DECL(set_limits);
// The ceiling applies only at syllable stress 0; a negative level takes the unstressed limits but
// is not capped here.
RVM_SHARED_DECL(assign_stanfin_start_dur);
// Scalings held at a limit cannot be reordered freely: with a minimum of 80, 100 scaled by 0.7 and
// then 1.2 gives 96, but 84 the other way round.
RVM_SHARED_DECL(syll_struct_adjust);
RVM_SHARED_DECL(fin_context_adjust);
RVM_SHARED_DECL(vow_before_nucleus);
RVM_SHARED_DECL(vow_after_nucleus);
RVM_SHARED_DECL(syll_phone_adjust);
RVM_SHARED_DECL(word_stress_adjust);
RVM_SHARED_DECL(syll_stress_adjust);
RVM_SHARED_DECL(phrase_init_adjust);
RVM_SHARED_DECL(phrase_final_adjust);
RVM_SHARED_DECL(get_stanfin_non_vowels);
// The floor is applied last, after the backness step: 120 divided by 6 is 20, a step of 5 leaves
// 15, and a floor of 18 raises it to 18.
RVM_SHARED_DECL(fin_final_glide_dur);
// The estimate is added to the incoming count, so the caller must set it beforehand. A counted
// vowel absorbs at most one following letter: aaa gives 2, and taloissa gives 3. At most 4096
// tokens are read.
RVM_SHARED_DECL(estimate_fin_nsylls);

}  // namespace fifi::nucleus_durations
