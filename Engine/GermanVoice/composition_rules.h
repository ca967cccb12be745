// Stand-in of (f)'s header: replaced by theirs at merge
#pragma once

#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

int32_t kavro_german_coda_hold_lead(uint32_t vowel_code, uint32_t coda_code, int64_t* lead);
int32_t kavro_german_stop_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t release_time,
                                       kavro_target_track* stage, int64_t* voiced_length, int64_t* burst_end,
                                       int64_t* transition_start);
