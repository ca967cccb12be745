// The vowel nucleus of a French syllable and its duration: the nucleus
// and acoustic nucleus finders, the France sequence of the nucleus
// duration (a start value by vowel, then the phrase-medial, stress,
// accent, phrase-final and single-word steps), the schwa values, and the
// spread of the duration over the chart with the shortening between
// voiceless phones. The numbers are value tables of vowel_durations.data,
// one table a rule, each row named by the case that reads it.
#pragma once

#include "Engine/Languages/common/frame/setdur.h"
#include <cstdint>

#include "Engine/Languages/eses61/durations/nucleus.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_rule.h"

namespace frfr61::vowel_durations {

// setdur with a row's factor and limit: through the rule, or its common
// body run straight from a caller's view that holds its row (a call a
// step saved).
using ::eses61::durations::scale;
using ::lang_common::frame::scale;

#define FREN_MS_COLUMN(C) C(value, ms)
#define FREN_SETDUR_COLUMNS(C) C(value, factor) C(value, limit)

#define FREN_START_VOWEL_ROWS(R) R(v1_3, "v1_3") R(v4, "v4") R(v5_7, "v5_7") R(v8, "v8") R(v9_10, "v9_10") \
  R(v11, "v11") R(v12_15, "v12_15")
RVM_TABLE(StartVowel, FREN_MS_COLUMN, FREN_START_VOWEL_ROWS);
#define FREN_SCHWA_ROWS(R) R(nondel, "nondel") R(glottal, "glottal") R(cluster_oe, "cluster_oe")            \
  R(voiced_cluster, "voiced_cluster") R(voiceless_cluster, "voiceless_cluster")                       \
  R(voiced_after_fric, "voiced_after_fric") R(voiced, "voiced") R(voiceless, "voiceless") R(otherwise, "otherwise")
RVM_TABLE(SchwaMs, FREN_MS_COLUMN, FREN_SCHWA_ROWS);
#define FREN_MED_ROWS(R) R(short_front, "short_front") R(short_round, "short_round") R(r_cluster_stressed, "r_cluster_stressed") \
  R(r_cluster_secondary, "r_cluster_secondary") R(r_cluster_other, "r_cluster_other") R(before_r, "before_r")            \
  R(before_l, "before_l") R(voiced_fric, "voiced_fric") R(voiced_con, "voiced_con") R(before_l_alone, "before_l_alone")
RVM_TABLE(MedFactors, FREN_SETDUR_COLUMNS, FREN_MED_ROWS);
#define FREN_STRESS_ONE_ROWS(R) R(high, "high") R(nasal, "nasal") R(other, "other") R(before_stressed, "before_stressed") \
  R(final_short, "final_short")
RVM_TABLE(StressOneFactors, FREN_SETDUR_COLUMNS, FREN_STRESS_ONE_ROWS);
#define FREN_PHRASE_FIN_ROWS(R) R(hiatus_cluster, "hiatus_cluster") R(hiatus_voiceless, "hiatus_voiceless")                \
  R(hiatus_voiced_fric, "hiatus_voiced_fric") R(hiatus_con, "hiatus_con") R(hiatus_mid, "hiatus_mid")                  \
  R(hiatus_other, "hiatus_other") R(low_cc, "low_cc") R(low_other, "low_other") R(nasal_after_nasal, "nasal_after_nasal") \
  R(nasal_cluster, "nasal_cluster") R(nasal_phrase_end, "nasal_phrase_end") R(nasal_other, "nasal_other") R(comma, "comma")
RVM_TABLE(PhraseFinFactors, FREN_SETDUR_COLUMNS, FREN_PHRASE_FIN_ROWS);
#define FREN_SINGLE_WORD_ROWS(R) R(nasal_or_cluster, "nasal_or_cluster") R(other, "other")
RVM_TABLE(SingleWordFactors, FREN_SETDUR_COLUMNS, FREN_SINGLE_WORD_ROWS);
#define FREN_ACCENT_ROWS(R) R(weak, "weak") R(hls, "hls") R(hsl, "hsl") R(other, "other") R(floor_stress_1, "floor_stress_1") \
  R(floor_stress_2, "floor_stress_2") R(floor_other, "floor_other") R(break_nasal, "break_nasal")                    \
  R(break_open, "break_open") R(break_closed, "break_closed")
RVM_TABLE(AccentFactors, FREN_SETDUR_COLUMNS, FREN_ACCENT_ROWS);
#define FREN_PRE_VOCALIC_ROWS(R) R(nasal_next, "nasal_next") R(glide_word_end, "glide_word_end") R(mid_glide, "mid_glide") \
  R(mid, "mid") R(final_low_next, "final_low_next") R(final_round_next, "final_round_next")                        \
  R(final_a_close, "final_a_close") R(final_u_front, "final_u_front") R(final_high_nasal, "final_high_nasal")       \
  R(final_close_mid, "final_close_mid") R(final_other, "final_other")
RVM_TABLE(PreVocalicFactors, FREN_SETDUR_COLUMNS, FREN_PRE_VOCALIC_ROWS);
#define FREN_ONSET_ROWS(R) R(after_cluster_r, "after_cluster_r") R(initial_u, "initial_u") R(initial_e, "initial_e") \
  R(initial_other, "initial_other") R(after_glide, "after_glide") R(a_after_w_final, "a_after_w_final")       \
  R(a_after_w, "a_after_w")
RVM_TABLE(OnsetMs, FREN_MS_COLUMN, FREN_ONSET_ROWS);
#define FREN_DEFAULT_SHORT_ROWS(R) R(high, "high") R(mid_before_r, "mid_before_r") R(nasal, "nasal")     \
  R(a_weak_monosyllable, "a_weak_monosyllable") R(a, "a") R(mid, "mid") R(low, "low")
RVM_TABLE(DefaultShortFactors, FREN_SETDUR_COLUMNS, FREN_DEFAULT_SHORT_ROWS);
#define FREN_SHORTENING_COLUMNS(C) C(value, below) C(value, ms)
#define FREN_SHORTENING_ROWS(R) R(very_short, "very_short") R(short_, "short") R(cut, "cut")
RVM_TABLE(ShorteningMs, FREN_SHORTENING_COLUMNS, FREN_SHORTENING_ROWS);

// The phone next to a mark of the phone stream in the direction, over the
// empty spans of the transitions between; with a fence stream, none when
// a boundary of it lies among the marks passed, the mark itself included.
// The nucleus rules read the phone just beyond their fence (the first
// neighbour) and nothing past it.
inline uint32_t neighbour(const rvm::Rule& r, int32_t phone, uint32_t mark, rvm::Dir d, int32_t fence = -1) {
  if (mark == 0 || !r.on_stream(mark, phone)) return 0;
  for (uint32_t x = mark, n = 0; x != 0 && n < 4096; ++n) {
    if (fence >= 0 && r.on_stream(x, fence)) return 0;
    const uint32_t next = r.step(x, phone, d);
    if (next == 0) return 0;
    if (!rvm::is_mark(next)) return next;
    x = next;
  }
  return 0;
}
// The phone after a phone token (d right) or before it (d left).
inline uint32_t beyond(const rvm::Rule& r, int32_t phone, uint32_t token, rvm::Dir d, int32_t fence = -1) {
  if (token == 0) return 0;
  return neighbour(r, phone, d == rvm::Dir::right ? rvm::tok_right(token) : rvm::tok_left(token), d, fence);
}

RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(find_fren_nucleus);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(assign_fren_nuc_durs);
RVM_SHARED_DECL(do_schwa_durations);
RVM_SHARED_DECL(do_stanfren_dur);
RVM_SHARED_DECL(assign_stanfren_start_dur);
RVM_SHARED_DECL(adjust_stanfren_phrase_med_vowels);
RVM_SHARED_DECL(make_syllable_stress_adjustments);
RVM_SHARED_DECL(stanfren_stress_one_syll);
RVM_SHARED_DECL(adjust_stanfren_phrase_fin_vowels);
RVM_SHARED_DECL(adjust_stanfren_single_word);
RVM_SHARED_DECL(adjust_dur_pitch_accent);
RVM_SHARED_DECL(pre_vocalic_adjustments);
RVM_SHARED_DECL(onset_effects);
RVM_SHARED_DECL(nucdur_shortening);
RVM_SHARED_DECL(get_stanfren_non_vowels);
RVM_SHARED_DECL(sf_default_shortening);

// The Canadian program's forms of the shared bodies.
namespace canada_form {
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(assign_fren_nuc_durs);
RVM_SHARED_DECL(onset_effects);
}  // namespace canada_form

}  // namespace frfr61::vowel_durations
