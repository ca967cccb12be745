// The rule functions that a program's native rows bind: each has the shape
// of a rule (instance, its own offset, the rule's parameter words), so
// rvm::trampoline<&fn>() makes its row's entry, and calls its kernel with
// the parameter words (never word 0) and the program's own layouts, found
// through the instance's record. A program without bound layouts fails
// the rule (94) rather than read another program's globals.
//
// The few module choices are template arguments: the filter endpoint of
// the value rules, the word stream's `annot` field, the duration hook.
// The German cluster kernels read the row's words themselves; their rows
// bind the two adapters below, which hand them the words.
#pragma once

#include <cstdint>

#include "Engine/Runtime/kernels/rvm_clusters.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace rvm::native {

// Finds the layouts anew on each call through the instance's record, so one wrapper can serve
// several programs. The result is null for a null instance or a record with nothing registered,
// and a wrapper that needs a layout must test for that before it takes the address of the segment
// or input part.
inline const KernelLayouts* layouts_of(void* instance) {
  return instance == nullptr ? nullptr : kernel_layouts(rvm_lang_of(instance));
}

// ---- Durations and speed.
template <kavro61_duration_hook Hook = nullptr>
int32_t insert_dur(void* in, uint32_t, uint32_t duration, uint32_t a, uint32_t b, uint32_t kind) {
  // The kernel gets the address of the registered layout itself, which lives as long as the
  // record, so nothing is copied per call. Hook is fixed when the template is instantiated, and a
  // row that names none passes a null hook.
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_segment_duration_with(in, &l->segment, duration, a, b, kind, Hook);
}
// The position goes along with the duration because the speed factors are the ones in force at
// that place in the chart.
inline int32_t apply_speed_anno(void* in, uint32_t, uint32_t duration, uint32_t position) {
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_segment_speed(in, &l->segment, duration, position);
}

// ---- Parameter tracks.
template <kavro61_filter_fn Filter>
int32_t add_filtered_val(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t t1, uint32_t t2) {
  // The rule supplies the track number itself, so no layout is looked up and this wrapper never
  // fails for want of one.
  return append_interval(in, track, value, t1, t2, Filter);
}
inline int32_t addStreamArraySsVal(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t t1, uint32_t t2) {
  // The null in the filter's place is the only difference from add_filtered_val.
  return append_interval(in, track, value, t1, t2, nullptr);
}
inline int32_t addStreamArrayPtVal(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t time, uint32_t fourth,
                                   uint32_t fifth) {
  return kavro61_segment_point(in, track, value, time, fourth, fifth);
}
// The same two answering a value the track refuses with a failure.
inline int32_t addStreamArraySsValReporting(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t t1,
                                            uint32_t t2) {
  return append_interval_reporting(in, track, value, t1, t2);
}
inline int32_t addStreamArrayPtValReporting(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t time,
                                            uint32_t fourth, uint32_t fifth) {
  return kavro61_segment_point_reporting(in, track, value, time, fourth, fifth);
}
inline int32_t doAV(void* in, uint32_t, uint32_t value, uint32_t t1, uint32_t t2, uint32_t a, uint32_t b) {
  const KernelLayouts* l = layouts_of(in);
  // The 0 and the null fill the custom kernel's extra and filter parameters, which this rule has
  // no words for.
  return l == nullptr ? kKernelFail : kavro61_segment_voicing_custom(in, &l->segment, value, t1, t2, a, b, 0, nullptr);
}
template <kavro61_filter_fn Filter>
int32_t doFNP(void* in, uint32_t, uint32_t value, uint32_t t1, uint32_t t2, uint32_t a, uint32_t b) {
  // The rule has no track parameter, since the segment layout holds the track numbers. Filter
  // comes before the value words here but last in append_interval, so keep the order in mind when
  // copying a wrapper.
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_segment_nasal_pole(in, &l->segment, Filter, value, t1, t2, a, b);
}
template <kavro61_filter_fn Filter>
int32_t doFNZ(void* in, uint32_t, uint32_t value, uint32_t t1, uint32_t t2, uint32_t a, uint32_t b) {
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_segment_nasal_zero(in, &l->segment, Filter, value, t1, t2, a, b);
}

// ---- Syllables and stress.
inline int32_t find_most_stressed_syll(void* in, uint32_t) { return kavro61_record_last_accent(in); }
template <int32_t AnnotField>
int32_t test_stress_annot(void* in, uint32_t, uint32_t from, uint32_t to) {
  // AnnotField is not checked here. It must be the field's number in the word stream of the
  // program whose row binds this instance of the template.
  return kavro61_record_unstressed(in, from, to, AnnotField);
}
inline int32_t in_syllable(void* in, uint32_t, uint32_t a, uint32_t syllable, uint32_t c) {
  return kavro61_record_in_syllable(in, a, syllable, c);
}

// ---- Input counting.
inline int32_t count_input(void* in, uint32_t, uint32_t count) {
  const KernelLayouts* l = layouts_of(in);
  // Only the input part is handed on; the kernel finds the offset of the input-end global itself,
  // through the instance's record.
  return l == nullptr ? kKernelFail : kavro61_input_total(in, count, &l->input);
}
inline int32_t count_normalized_inp(void* in, uint32_t) {
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_input_normalized(in, &l->input);
}
inline int32_t count_unnormalized_inp(void* in, uint32_t, uint32_t position, uint32_t count) {
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_input_unnormalized(in, position, count, &l->input);
}
inline int32_t num_tokens_in_range(void* in, uint32_t, uint32_t from, uint32_t to, uint32_t count) {
  const KernelLayouts* l = layouts_of(in);
  // With a layout, word_args first compares two mode globals and, when they are equal, succeeds
  // without writing count. The caller then still sees the old value in count.
  return l == nullptr ? kKernelFail : word_args(in, from, to, count, &l->input);
}
inline int32_t num_words_in_range(void* in, uint32_t, uint32_t from, uint32_t to, uint32_t count) {
  // The null layout skips that mode test, so this rule needs no bound layouts.
  return word_args(in, from, to, count, nullptr);
}
inline int32_t set_min_token_vals(void* in, uint32_t, uint32_t kind, uint32_t first, uint32_t second) {
  const KernelLayouts* l = layouts_of(in);
  return l == nullptr ? kKernelFail : kavro61_input_minimum(in, kind, first, second, &l->input);
}
inline int32_t space(void* in, uint32_t, uint32_t position, uint32_t after) {
  return kavro61_input_space(in, position, after);
}
inline int32_t single_chars_count_inp(void* in, uint32_t, uint32_t from, uint32_t to, uint32_t normalized,
                                      uint32_t unnormalized) {
  const KernelLayouts* l = layouts_of(in);
  // Both count cells are results, yet they must already hold readable integers on entry, or the
  // kernel fails before it counts.
  return l == nullptr ? kKernelFail : kavro61_input_single(in, from, to, normalized, unnormalized, &l->input);
}
inline int32_t mark_uppercase(void* in, uint32_t, uint32_t position, uint32_t flag) {
  return kavro61_input_uppercase(in, position, flag);
}
inline int32_t inside_orig_inp_token(void* in, uint32_t, uint32_t position) {
  return kavro61_input_inside(in, position);
}
inline int32_t count_sylls(void* in, uint32_t, uint32_t from, uint32_t to, uint32_t count) {
  // The final 0 makes the count start from nothing, so whatever count held before is ignored and
  // need not be readable.
  return count_args(in, from, to, count, kStreamSyllable, 0);
}
inline int32_t count_chars(void* in, uint32_t, uint32_t from, uint32_t to, uint32_t count) {
  return count_args(in, from, to, count, kStreamInput, 0);
}
inline int32_t count_cumulative_chars(void* in, uint32_t, uint32_t from, uint32_t to, uint32_t count) {
  // The final 1 makes count an input as well: with 5 in the cell and three input tokens in the
  // range, the cell ends at 8. An unreadable count fails the rule.
  return count_args(in, from, to, count, kStreamInput, 1);
}

// ---- English consonant clusters.
inline int32_t eng_legal_initial_cons(void* in, uint32_t, uint32_t pointer) { return kavro61_english_onset(in, pointer); }
inline int32_t eng_legal_final_cons(void* in, uint32_t, uint32_t pointer) { return kavro61_english_coda(in, pointer); }
inline int32_t legal_initial_consonants(void* in, uint32_t, uint32_t pointer) {
  return kavro61_english_syllable_onset(in, pointer);
}

// ---- German consonant clusters.
inline int32_t ger_legal_initial_cons(void* in, uint32_t self, uint32_t pointer) {
  // The German kernels index the row's words as they stand, so word 0 (self) must stay in front
  // and the pointer at index 1; the 2 is the array's length. The array is local, so its address is
  // good only until the call returns.
  const uint32_t words[2] = {self, pointer};
  return kavro61_german_onset(in, words, 2);
}
inline int32_t ger_legal_word_final_cons(void* in, uint32_t self, uint32_t pointer) {
  const uint32_t words[2] = {self, pointer};
  return kavro61_german_word_coda(in, words, 2);
}
inline int32_t ger_legal_root_final_cons(void* in, uint32_t self, uint32_t pointer) {
  const uint32_t words[2] = {self, pointer};
  return kavro61_german_root_coda(in, words, 2);
}
inline int32_t legal_root_cons_plus_t(void* in, uint32_t self, uint32_t pointer) {
  // Same word order as in ger_legal_initial_cons; only the kernel that tests the cluster differs.
  const uint32_t words[2] = {self, pointer};
  return kavro61_german_dental_coda(in, words, 2);
}
inline int32_t legal_root_cons_plus_son(void* in, uint32_t self, uint32_t pointer) {
  const uint32_t words[2] = {self, pointer};
  return kavro61_german_sonorant_coda(in, words, 2);
}

}  // namespace rvm::native
