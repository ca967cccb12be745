// Stand-in of (g)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

int32_t kavro_german_reduced_open_compose(const kavro_german_phone* phones, uint64_t count,
                                          const kavro_german_syllable* syllables, uint64_t syllable_count,
                                          kavro_target_track* stage, kavro_german_reduced_landmarks* landmarks);
int32_t kavro_german_reduced_closed_compose(const kavro_german_phone* phones, uint64_t count,
                                            const kavro_german_syllable* syllables, uint64_t syllable_count,
                                            kavro_target_track* stage, kavro_german_reduced_landmarks* landmarks);
int32_t kavro_german_within_word_compose(const kavro_german_phone* phones, uint64_t count,
                                         const kavro_german_syllable* syllables, uint64_t syllable_count,
                                         kavro_target_track* stage, kavro_german_within_word_landmarks* landmarks);
