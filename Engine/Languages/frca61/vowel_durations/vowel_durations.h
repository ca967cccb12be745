// The Canadian vowel nucleus and its duration: the nine steps of the
// Canadian sequence (a start value by vowel, the long and nasal vowels,
// the phrase-medial context, the word and its syllables, the word's
// stress, the syllable's stress, the accent, the end of the phrase and
// the phrase's first syllable), the schwa values, and the Canadian phone
// substitutions of the phrase level. The numbers are value tables of
// vowel_durations.data, one table a rule, each row named by its case.
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/vowel_durations/context.h"
#include "Engine/Languages/frfr61/vowel_durations/vowel_durations.h"

namespace frca61::vowel_durations {

using ::frfr61::vowel_durations::after;
using ::frfr61::vowel_durations::beyond;
using ::frfr61::vowel_durations::neighbour;
// Both French programs bind the common setdur: the Canadian steps scale
// the current duration straight (their views hold SETDUR_USES) rather than
// with a rule call a factor.
using ::frfr61::vowel_durations::scale;

#define CANFREN_MS_COLUMN(C) C(value, ms)
#define CANFREN_SETDUR_COLUMNS(C) C(value, factor) C(value, limit)

#define CANFREN_START_ROWS(R) R(p1, "p1") R(p2, "p2") R(p3, "p3") R(p4, "p4") R(p5, "p5") R(p6, "p6") R(p7, "p7") \
  R(p8, "p8") R(p9, "p9") R(p10, "p10") R(p11, "p11") R(p12, "p12") R(p13, "p13") R(p14, "p14") R(nasal, "nasal")
RVM_TABLE(CanfrenStartMs, CANFREN_MS_COLUMN, CANFREN_START_ROWS);
#define CANFREN_LONG_VOWEL_ROWS(R) R(long_run, "long_run") R(e_stressed, "e_stressed") R(e_other, "e_other")              \
  R(back_a, "back_a") R(nasal_long_stressed, "nasal_long_stressed") R(nasal_stressed, "nasal_stressed")        \
  R(long_stressed, "long_stressed") R(before_final_stressed, "before_final_stressed")                          \
  R(before_short_stressed, "before_short_stressed") R(otherwise, "otherwise")
RVM_TABLE(LongVowelMs, CANFREN_MS_COLUMN, CANFREN_LONG_VOWEL_ROWS);
#define CANFREN_SCHWA_ROWS(R) R(nondel, "nondel") R(between_voiced, "between_voiced") R(glottal, "glottal") \
  R(otherwise, "otherwise")
RVM_TABLE(CanfrenSchwaMs, CANFREN_MS_COLUMN, CANFREN_SCHWA_ROWS);
#define CANFREN_MED_ROWS(R) R(long_at_edge, "long_at_edge") R(unstressed_r_cluster, "unstressed_r_cluster")        \
  R(r_before_vowel, "r_before_vowel") R(before_l, "before_l") R(liquid_cluster_nasal, "liquid_cluster_nasal")   \
  R(liquid_cluster, "liquid_cluster") R(open, "open") R(other, "other") R(voiced_liquid, "voiced_liquid")     \
  R(long_nasal, "long_nasal") R(voiced_con, "voiced_con") R(before_fric_open, "before_fric_open")
RVM_TABLE(CanfrenMedFactors, CANFREN_SETDUR_COLUMNS, CANFREN_MED_ROWS);
#define CANFREN_MED_MS_ROWS(R) R(before_dropped, "before_dropped")
RVM_TABLE(CanfrenMedMs, CANFREN_MS_COLUMN, CANFREN_MED_MS_ROWS);
#define CANFREN_HIGH_VOWEL_MS_ROWS(R) R(dropped_voiced, "dropped_voiced") R(dropped_i, "dropped_i") R(dropped_y, "dropped_y") \
  R(dropped_u, "dropped_u") R(secondary, "secondary") R(before_voiced, "before_voiced")
RVM_TABLE(HighVowelMs, CANFREN_MS_COLUMN, CANFREN_HIGH_VOWEL_MS_ROWS);
#define CANFREN_HIGH_VOWEL_FACTOR_ROWS(R) R(unstressed_initial, "unstressed_initial") R(before_stressed, "before_stressed") \
  R(before_long, "before_long")
RVM_TABLE(HighVowelFactors, CANFREN_SETDUR_COLUMNS, CANFREN_HIGH_VOWEL_FACTOR_ROWS);
#define CANFREN_WORD_SYLL_ROWS(R) R(one_syllable, "one_syllable") R(sylls_3, "sylls_3") R(sylls_4, "sylls_4")         \
  R(sylls_5, "sylls_5") R(sylls_6, "sylls_6") R(sylls_7, "sylls_7") R(sylls_8, "sylls_8") R(sylls_9, "sylls_9") \
  R(sylls_10, "sylls_10")
RVM_TABLE(WordSyllFactors, CANFREN_SETDUR_COLUMNS, CANFREN_WORD_SYLL_ROWS);
#define CANFREN_WORD_STRESS_ROWS(R) R(focus, "focus") R(zero_one_syllable, "zero_one_syllable") R(zero, "zero")            \
  R(below_zero_penult, "below_zero_penult") R(below_zero_one_syllable, "below_zero_one_syllable")              \
  R(below_zero, "below_zero") R(closed, "closed")
RVM_TABLE(WordStressFactors, CANFREN_SETDUR_COLUMNS, CANFREN_WORD_STRESS_ROWS);
#define CANFREN_STRESS_ONE_ROWS(R) R(initial_before_stressed, "initial_before_stressed") R(before_stressed, "before_stressed")
RVM_TABLE(CanfrenStressOneFactors, CANFREN_SETDUR_COLUMNS, CANFREN_STRESS_ONE_ROWS);
#define CANFREN_STRESS_TWO_ROWS(R) R(high, "high") R(nasal, "nasal") R(long_, "long") R(mid, "mid") R(low, "low") \
  R(other, "other")
RVM_TABLE(CanfrenStressTwoFactors, CANFREN_SETDUR_COLUMNS, CANFREN_STRESS_TWO_ROWS);
#define CANFREN_CF_SHORTENING_ROWS(R) R(long_, "long") R(high, "high") R(nasal, "nasal") R(e_initial, "e_initial") R(e, "e") \
  R(c, "c") R(open_e, "open_e") R(mid, "mid") R(a, "a") R(before_long_or_nasal, "before_long_or_nasal")
RVM_TABLE(CfShorteningFactors, CANFREN_SETDUR_COLUMNS, CANFREN_CF_SHORTENING_ROWS);
#define CANFREN_SCHWA_REDUCTION_ROWS(R) R(after_r, "after_r") R(after_fric, "after_fric")
RVM_TABLE(SchwaReductionFactors, CANFREN_SETDUR_COLUMNS, CANFREN_SCHWA_REDUCTION_ROWS);
#define CANFREN_ACCENT_ROWS(R) R(weak, "weak") R(strong, "strong") R(falling, "falling") R(high, "high") R(low, "low") \
  R(floor_stress_1, "floor_stress_1") R(floor_stress_2, "floor_stress_2") R(floor_other, "floor_other")             \
  R(break_nasal, "break_nasal") R(break_closed, "break_closed") R(break_open, "break_open")
RVM_TABLE(CanfrenAccentFactors, CANFREN_SETDUR_COLUMNS, CANFREN_ACCENT_ROWS);
#define CANFREN_PENULT_ROWS(R) R(long_a, "long_a") R(nasal, "nasal") R(long_, "long") R(high, "high")
RVM_TABLE(CanfrenPenultFactors, CANFREN_SETDUR_COLUMNS, CANFREN_PENULT_ROWS);
#define CANFREN_FINAL_ROWS(R) R(phrase_type, "phrase_type") R(h_voiceless_end, "h_voiceless_end")                  \
  R(h_long_high, "h_long_high") R(h_long_liquid, "h_long_liquid") R(h_long, "h_long")                             \
  R(h_voiced_liquid, "h_voiced_liquid") R(h_voiceless_liquid, "h_voiceless_liquid")                               \
  R(h_voiceless_cluster, "h_voiceless_cluster") R(h_high_l, "h_high_l") R(h_l, "h_l")                              \
  R(h_voiced_fric, "h_voiced_fric") R(h_con, "h_con") R(h_glide_end, "h_glide_end") R(h_other, "h_other")          \
  R(l_voiceless_end, "l_voiceless_end") R(l_a_closed, "l_a_closed") R(l_voiced_cluster, "l_voiced_cluster")       \
  R(l_r_or_voiced_fric, "l_r_or_voiced_fric") R(l_voiced, "l_voiced") R(l_cluster, "l_cluster")                   \
  R(l_glide_vowel, "l_glide_vowel") R(l_other, "l_other") R(n_liquid_schwa, "n_liquid_schwa")                     \
  R(n_cluster_end, "n_cluster_end") R(n_other, "n_other")
RVM_TABLE(CanfrenFinalFactors, CANFREN_SETDUR_COLUMNS, CANFREN_FINAL_ROWS);
#define CANFREN_SINGLE_ROWS(R) R(single, "single")
RVM_TABLE(CanfrenSingleWordFactors, CANFREN_SETDUR_COLUMNS, CANFREN_SINGLE_ROWS);

// The first phone right of the mark (over marks) for which keep does not
// hold: the end of a run the Canadian rows match longest first. Since no
// phone of such a run is what the row tests after it, giving the run back
// one phone at a time never finds another match. None past the fence.
template <class Keep>
uint32_t past_run(const rvm::Rule& r, int32_t phone, uint32_t mark, Keep keep, int32_t fence = -1) {
  uint32_t t = neighbour(r, phone, mark, rvm::Dir::right);
  for (rvm::Walk walk = r.walk(); t != 0 && keep(t); walk.step()) t = beyond(r, phone, t, rvm::Dir::right, fence);
  return t;
}

// A boundary of the list's one stream at the mark or among the marks
// right of it, before any phone.
inline bool edge_after(const rvm::Rule& r, int32_t phone, const rvm::use::Streams& list, uint32_t mark) {
  return mark != 0 && r.on_stream(mark, phone) && r.boundary_over_marks(mark, phone, list.data()[0]);
}
inline bool edge_before(const rvm::Rule& r, int32_t phone, const rvm::use::Streams& list, uint32_t mark) {
  return mark != 0 && r.on_stream(mark, phone) && r.boundary_over_marks(mark, phone, list.data()[0], rvm::Dir::left);
}

// The two tokens are the two phones of the literal.
inline bool pair_named(const rvm::Rule& r, uint32_t a, uint32_t b, const rvm::use::Text& lit) {
  return a != 0 && b != 0 && lit.count == 2 && r.token_name(a, lit.stream) == lit.data()[0] &&
         r.token_name(b, lit.stream) == lit.data()[1];
}

RVM_SHARED_DECL(do_schwa_durations);
RVM_SHARED_DECL(do_canfren_dur);
RVM_SHARED_DECL(assign_canfren_start_dur);
RVM_SHARED_DECL(adjust_long_vowels);
RVM_SHARED_DECL(adjust_canfren_phrase_med_vowels);
RVM_SHARED_DECL(high_vowel_deletion);
RVM_SHARED_DECL(make_canfren_word_syll_adjustments);
RVM_SHARED_DECL(make_canfren_word_stress_adjustments);
RVM_SHARED_DECL(make_syllable_stress_adjustments);
RVM_SHARED_DECL(canfren_stress_one_syll);
RVM_SHARED_DECL(canfren_stress_two_syll);
RVM_SHARED_DECL(cf_default_shortening);
RVM_SHARED_DECL(schwa_reduction);
RVM_SHARED_DECL(adjust_dur_pitch_accent);
RVM_SHARED_DECL(adjust_canfren_phrase_fin_vowels);
RVM_SHARED_DECL(adjust_canfren_single_word);
RVM_SHARED_DECL(break_into_canfren_phones);
// The French walk over a word's phones with these substitutions.
RVM_SHARED_DECL(break_into_phones);

}  // namespace frca61::vowel_durations
