// Stand-in of (g)'s header: replaced by theirs at merge
#pragma once

#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"

// 0 the word is of the shape (landmarks written), 1 it is not, -1 bad
// arguments or a failed time check.
int32_t kavro_german_reduced_landmarks_plan(const kavro_german_phone* phones, uint64_t count,
                                            const kavro_german_syllable* syllables, uint64_t syllable_count,
                                            kavro_german_reduced_landmarks* out);
int32_t kavro_german_within_word_landmarks_plan(const kavro_german_phone* phones, uint64_t count,
                                                const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                kavro_german_within_word_landmarks* out);
