// Stand-in of (f)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/Render/kavro_render.h"

// What a render did, per span and summed over spans.
struct kavro_german_render_report {
  int64_t annotated_length;
  int64_t phone_count;
  int64_t merged_points;
  int64_t end_time;
  int64_t frames;
  int64_t position;
};

int32_t kavro_german_voice_render(const char* text, size_t length, kavro_session* session,
                                  kavro_pcm_callback callback, void* user, kavro_german_render_report* report);
