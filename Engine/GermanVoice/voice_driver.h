// Stand-in of (f)'s header: replaced by theirs at merge
#pragma once

#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

struct kavro_german_render_report {
  int64_t annotated_length;
  int64_t phone_count;
  int64_t merged_points;
  int64_t end_time;
  int64_t frames;
  int64_t position;
};

struct kavro_german_word_landmarks {
  int64_t onset_time;
  int64_t transition_start;
  int64_t vowel_start;
  int64_t vowel_end;
  int64_t coda_end;
};

namespace german_voice {
int32_t compose_one(const kavro_german_word_shape* word, kavro_german_workspace* workspace,
                    kavro_german_render_report* report, kavro_german_word_landmarks* landmarks);
int32_t begin_stage(kavro_german_workspace* workspace, uint32_t stage);
}  // namespace german_voice
