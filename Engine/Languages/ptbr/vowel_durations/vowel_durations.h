// The nucleus duration of a Brazilian Portuguese syllable: the driver
// that runs its steps in their fixed order, the start value by the vowel,
// and the steps of the vowel's context, the word's and the syllable's
// stress, the word and its size, the vowels around the nucleus and the
// glide that ends it. Every number of a decision list is a row of a value
// table in vowel_durations.data, named by its case; the phones the rules
// compare with are literals of the same file.
#pragma once

#include <cstdint>

#include "Engine/Languages/eses61/durations/nucleus.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_rule.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace ptbr::vowel_durations {

using ::eses61::durations::scale;  // setdur with a row's factor and limit

#define POR_MS_COLUMN(C) C(value, ms)
// A setdur step: the factor (x 10000) and the limit (ms), a floor when the
// factor shortens, a cap when it lengthens; "-" where the limit is the
// rate floor the rule works out.
#define POR_SETDUR_COLUMNS(C) C(value, factor) C(value, limit)

#define POR_START_ROWS(R) R(epenthetic_before_fricative, "epenthetic_before_fricative")            \
  R(epenthetic_before_stop, "epenthetic_before_stop") R(epenthetic, "epenthetic") R(central, "central") \
  R(open_mid, "open_mid") R(mid, "mid") R(high, "high") R(otherwise, "otherwise")
RVM_TABLE(StartMs, POR_MS_COLUMN, POR_START_ROWS);
#define POR_RATE_FLOOR_ROWS(R) R(fastest, "fastest") R(fast, "fast") R(normal, "normal") R(slow, "slow") \
  R(slowest, "slowest")
RVM_TABLE(RateFloors, POR_MS_COLUMN, POR_RATE_FLOOR_ROWS);
#define POR_HIATUS_ROWS(R) R(pretonic_between_vowels, "pretonic_between_vowels")                    \
  R(pretonic_after_vowel, "pretonic_after_vowel") R(pretonic_before_vowel, "pretonic_before_vowel") \
  R(tonic_final_after_vowel, "tonic_final_after_vowel") R(tonic_word_final, "tonic_word_final")      \
  R(tonic_vowel_then_vowel, "tonic_vowel_then_vowel") R(tonic_after_vowel, "tonic_after_vowel")      \
  R(tonic_before_vowel, "tonic_before_vowel") R(posttonic_high_before_vowel, "posttonic_high_before_vowel") \
  R(posttonic_before_vowel, "posttonic_before_vowel")
RVM_TABLE(HiatusFactors, POR_SETDUR_COLUMNS, POR_HIATUS_ROWS);
#define POR_CONSONANT_CONTEXT_ROWS(R) R(voiceless_epenthetic_fricative, "voiceless_epenthetic_fricative")    \
  R(voiceless_high_fricative, "voiceless_high_fricative") R(voiceless_high_stop, "voiceless_high_stop")     \
  R(voiceless_epenthetic, "voiceless_epenthetic") R(voiceless, "voiceless") R(before_tap, "before_tap")     \
  R(before_voiced, "before_voiced") R(glide_or_nasal_before_stop, "glide_or_nasal_before_stop")             \
  R(epenthetic_before_fricative, "epenthetic_before_fricative") R(high_before_fricative, "high_before_fricative")
RVM_TABLE(ConsonantFactors, POR_SETDUR_COLUMNS, POR_CONSONANT_CONTEXT_ROWS);
#define POR_WORD_STRESS_ROWS(R) R(emphasised, "emphasised") R(level_1_closed, "level_1_closed") \
  R(level_0_closed, "level_0_closed") R(level_0_open, "level_0_open")
RVM_TABLE(WordStressFactors, POR_SETDUR_COLUMNS, POR_WORD_STRESS_ROWS);
#define POR_UNSTRESS_ROWS(R) R(word_initial_lone_vowel, "word_initial_lone_vowel")                             \
  R(word_initial_before_default, "word_initial_before_default") R(word_initial, "word_initial")             \
  R(before_default_word_start, "before_default_word_start") R(before_default, "before_default")             \
  R(after_default, "after_default") R(word_start_lone_vowel, "word_start_lone_vowel")                       \
  R(word_start, "word_start") R(pretonic, "pretonic") R(phrase_final_glide, "phrase_final_glide")            \
  R(phrase_final, "phrase_final") R(high_before_nasal_u, "high_before_nasal_u") R(glide, "glide")           \
  R(last_before_phrase_end, "last_before_phrase_end") R(posttonic, "posttonic")
RVM_TABLE(UnstressFactors, POR_SETDUR_COLUMNS, POR_UNSTRESS_ROWS);
#define POR_DEFAULT_STRESS_ROWS(R) R(on_or_after_stress, "on_or_after_stress")                                \
  R(first_bare_before_stress, "first_bare_before_stress") R(first_bare_two_before, "first_bare_two_before") \
  R(first_bare_nasal, "first_bare_nasal") R(first_bare, "first_bare") R(first_closed, "first_closed")         \
  R(first_open, "first_open") R(before_stress, "before_stress") R(two_before_stress, "two_before_stress")     \
  R(later, "later") R(no_onset, "no_onset") R(coda, "coda")
RVM_TABLE(DefaultStressFactors, POR_SETDUR_COLUMNS, POR_DEFAULT_STRESS_ROWS);
#define POR_SYLL_PHONE_ROWS(R) R(between_consonants, "between_consonants") R(three, "three") R(four, "four") \
  R(five_or_more, "five_or_more")
RVM_TABLE(SyllPhoneFactors, POR_SETDUR_COLUMNS, POR_SYLL_PHONE_ROWS);
#define POR_SINGLE_WORD_ROWS(R) R(glide, "glide") R(before_obstruent, "before_obstruent") R(otherwise, "otherwise") \
  R(between_pauses, "between_pauses") R(before_pause, "before_pause")
RVM_TABLE(SingleWordFactors, POR_SETDUR_COLUMNS, POR_SINGLE_WORD_ROWS);
#define POR_ADJACENT_ROWS(R) R(before_stressed_affricate, "before_stressed_affricate")                            \
  R(before_stressed_high, "before_stressed_high") R(after_stressed_affricate, "after_stressed_affricate")       \
  R(after_stressed_high, "after_stressed_high") R(word_final_before_unstressed, "word_final_before_unstressed") \
  R(word_final_high_before_stressed, "word_final_high_before_stressed")                                         \
  R(word_final_before_stressed, "word_final_before_stressed") R(between_unstressed, "between_unstressed")       \
  R(after_two_unstressed, "after_two_unstressed")
RVM_TABLE(AdjacentFactors, POR_SETDUR_COLUMNS, POR_ADJACENT_ROWS);
#define POR_GLIDE_ADD_ROWS(R) R(stressed_e_nasal, "stressed_e_nasal") R(nasal_glide, "nasal_glide")            \
  R(glide, "glide") R(stressed_nasal, "stressed_nasal") R(phrase_final_glide, "phrase_final_glide")           \
  R(posttonic_w_word_end, "posttonic_w_word_end") R(pretonic_e_w, "pretonic_e_w") R(nasal_glide_M, "nasal_glide_M")
RVM_TABLE(GlideMs, POR_MS_COLUMN, POR_GLIDE_ADD_ROWS);
#define POR_WORD_SIZE_ROWS(R) R(stressed_nasal_monosyllable, "stressed_nasal_monosyllable")                       \
  R(stressed_lone_vowel, "stressed_lone_vowel") R(two_phone_monosyllable, "two_phone_monosyllable")              \
  R(three, "three") R(four, "four") R(five, "five") R(six, "six") R(seven, "seven") R(eight, "eight")          \
  R(nine, "nine") R(ten_or_more, "ten_or_more") R(closed_emphasised, "closed_emphasised")                      \
  R(closed_level_2, "closed_level_2") R(closed_level_1, "closed_level_1")
RVM_TABLE(WordSizeFactors, POR_SETDUR_COLUMNS, POR_WORD_SIZE_ROWS);

// The sequence and its start (nucleus.cpp).
RVM_SHARED_DECL(assign_por_nuc_durs);
RVM_SHARED_DECL(assign_por_start_dur);
// The glides and the syllable's and word's size (size.cpp).
RVM_SHARED_DECL(adjust_for_glides);
RVM_SHARED_DECL(word_syll_adjust);
// The vowel's context (context.cpp).
RVM_SHARED_DECL(context_adjust);
// The word's and the syllable's stress (stress.cpp).
RVM_SHARED_DECL(word_stress_adjust);
RVM_SHARED_DECL(shorten_weak_syllables);
RVM_SHARED_DECL(shorten_unstress);
RVM_SHARED_DECL(shorten_2stress);
RVM_SHARED_DECL(cons_syll_phone_adjust);
RVM_SHARED_DECL(three_cluster);
// The word and the vowels next to the nucleus (words.cpp).
RVM_SHARED_DECL(adjust_single_word);
RVM_SHARED_DECL(shorten_adjacent_vows);
RVM_SHARED_DECL(is_open_class);
RVM_SHARED_DECL(get_por_non_vowels);

// The chart round the nucleus, read without moving the scan. A fence
// stream (or -1) bounds every look: a boundary of it among the marks at
// the point passed makes the neighbour none.
struct Around {
  const rvm::Rule& r;
  int32_t phone;
  int32_t fence;

  // Several marks may lie at one point: a boundary of the stream is at
  // the point when one of them, on either side, belongs to it.
  bool boundary_at(uint32_t mark, int32_t stream) const {
    return mark != 0 && (r.boundary_over_marks(mark, phone, stream, rvm::Dir::right) ||
                         r.boundary_over_marks(mark, phone, stream, rvm::Dir::left));
  }
  // The phone next to a mark in a direction; 0 when there is none.
  uint32_t next(uint32_t mark, rvm::Dir d) const {
    if (mark == 0) return 0;
    const uint32_t from = r.context(mark, phone, d);
    if (from == 0 || (fence >= 0 && boundary_at(from, fence))) return 0;
    return r.next_token(from, phone, d);
  }
  uint32_t after(uint32_t mark) const { return next(mark, rvm::Dir::right); }
  // The first and the last phone of a stretch that starts or ends at the
  // mark: inside it, so never fenced off.
  uint32_t first(uint32_t mark) const { return Around{r, phone, -1}.after(mark); }
  uint32_t last(uint32_t mark) const { return Around{r, phone, -1}.before(mark); }
  uint32_t before(uint32_t mark) const { return next(mark, rvm::Dir::left); }
  // The phone after a phone, and the one before it.
  uint32_t after_phone(uint32_t t) const { return t == 0 ? 0 : after(rvm::tok_right(t)); }
  uint32_t before_phone(uint32_t t) const { return t == 0 ? 0 : before(rvm::tok_left(t)); }
};

}  // namespace ptbr::vowel_durations
