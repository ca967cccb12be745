// The two-syllable words of the modelled German voice: a stressed first
// syllable on p, t or k with a reduced second syllable on schwa (open and
// closed shapes), and the six-phone words stressed on their second syllable.
// Each family is planned first as a record of landmark times; its target
// rules then lay down the word's targets relative to those times.
//
// Every entry returns 0 done, 1 when the word is not of the family's shape,
// -1 for bad arguments, a failed time check or a failed append; a builder
// is left unchanged on every failure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

// Reduced second syllable: C1 V . C2 @ (n) (open) or C1 V C . (t) @ (n)
// (closed).
int32_t kavro_german_reduced_landmarks_plan(const kavro_german_phone* phones, uint64_t count,
                                            const kavro_german_syllable* syllables, uint64_t syllable_count,
                                            kavro_german_reduced_landmarks* landmarks);
int32_t kavro_german_reduced_open_compose(const kavro_german_phone* phones, uint64_t count,
                                          const kavro_german_syllable* syllables, uint64_t syllable_count,
                                          kavro_target_track* stage, kavro_german_reduced_landmarks* landmarks);
int32_t kavro_german_reduced_closed_compose(const kavro_german_phone* phones, uint64_t count,
                                            const kavro_german_syllable* syllables, uint64_t syllable_count,
                                            kavro_target_track* stage, kavro_german_reduced_landmarks* landmarks);
int32_t kavro_german_reduced_open_first_tract_append(const kavro_german_phone* phones, uint64_t count,
                                                     const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                     const kavro_german_reduced_landmarks* landmarks,
                                                     kavro_target_track* stage);
int32_t kavro_german_reduced_closed_first_tract_append(const kavro_german_phone* phones, uint64_t count,
                                                       const kavro_german_syllable* syllables,
                                                       uint64_t syllable_count,
                                                       const kavro_german_reduced_landmarks* landmarks,
                                                       kavro_target_track* stage);
int32_t kavro_german_reduced_tract_append(const kavro_german_phone* phones, uint64_t count,
                                          const kavro_german_syllable* syllables, uint64_t syllable_count,
                                          const kavro_german_reduced_landmarks* landmarks,
                                          kavro_target_track* stage);
int32_t kavro_german_reduced_open_source_append(const kavro_german_phone* phones, uint64_t count,
                                                const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                const kavro_german_reduced_landmarks* landmarks,
                                                kavro_target_track* stage);
int32_t kavro_german_reduced_source_append(const kavro_german_phone* phones, uint64_t count,
                                           const kavro_german_syllable* syllables, uint64_t syllable_count,
                                           const kavro_german_reduced_landmarks* landmarks,
                                           kavro_target_track* stage);

// Second-syllable stress: C1 V1 C2 . t V2 C4.
int32_t kavro_german_within_word_landmarks_plan(const kavro_german_phone* phones, uint64_t count,
                                                const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                kavro_german_within_word_landmarks* landmarks);
int32_t kavro_german_within_word_compose(const kavro_german_phone* phones, uint64_t count,
                                         const kavro_german_syllable* syllables, uint64_t syllable_count,
                                         kavro_target_track* stage, kavro_german_within_word_landmarks* landmarks);
int32_t kavro_german_within_word_tract_append(const kavro_german_phone* phones, uint64_t count,
                                              const kavro_german_syllable* syllables, uint64_t syllable_count,
                                              const kavro_german_within_word_landmarks* landmarks,
                                              kavro_target_track* stage);
int32_t kavro_german_within_word_source_append(const kavro_german_phone* phones, uint64_t count,
                                               const kavro_german_syllable* syllables, uint64_t syllable_count,
                                               const kavro_german_within_word_landmarks* landmarks,
                                               kavro_target_track* stage);
int32_t kavro_german_within_word_f0_append(const kavro_german_phone* phones, uint64_t count,
                                           const kavro_german_syllable* syllables, uint64_t syllable_count,
                                           int64_t c2_release, int64_t v2_voice_start, int64_t v2_end,
                                           kavro_target_track* stage);

namespace german_voice {

// Targets gathered by one rule before its single all-or-nothing append at
// base 0: a two-syllable word or a pair lists some 250, more than a
// one-syllable rule's plan holds. A rule that lists more than fit is
// refused whole.
using target_list = composition::target_plan<512>;

// The coda hold lead, as the onset rules give it (vowel, coda, lead out).
using hold_lead_rule = int32_t (*)(uint32_t vowel, uint32_t coda, int64_t* lead);

namespace two_syllable_rules {
// The plans and the rules over a given hold lead and target list, so that
// the timing and the targets can be read without a builder.
int32_t reduced_plan(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                     uint64_t syllable_count, hold_lead_rule lead, kavro_german_reduced_landmarks* landmarks);
// The first syllable's f1-f3 points (at 0, burst end, voice start,
// transition start) as the stop-vowel rule laid them down.
struct first_formants {
  int32_t f[3][4];
};
// The first three phones as the stop-vowel rule reads them: one stressed
// syllable.
void stop_vowel_phones(const kavro_german_phone* phones, kavro_german_phone* three);
int32_t reduced_first_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                            uint64_t syllable_count, const kavro_german_reduced_landmarks& m,
                            const first_formants& first, bool closed, target_list& out);
int32_t reduced_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                      uint64_t syllable_count, const kavro_german_reduced_landmarks& m, target_list& out);
int32_t reduced_open_source(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                            uint64_t syllable_count, const kavro_german_reduced_landmarks& m, target_list& out);
int32_t reduced_closed_source(const kavro_german_phone* phones, uint64_t count,
                              const kavro_german_syllable* syllables, uint64_t syllable_count,
                              const kavro_german_reduced_landmarks& m, target_list& out);
int32_t within_plan(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                    uint64_t syllable_count, hold_lead_rule lead, kavro_german_within_word_landmarks* landmarks);
int32_t within_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                     uint64_t syllable_count, const kavro_german_within_word_landmarks& m, target_list& out);
int32_t within_source(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                      uint64_t syllable_count, const kavro_german_within_word_landmarks& m, target_list& out);
int32_t within_f0(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                  uint64_t syllable_count, int64_t c2_release, int64_t v2_voice_start, int64_t v2_end,
                  target_list& out);
}  // namespace two_syllable_rules
}  // namespace german_voice
