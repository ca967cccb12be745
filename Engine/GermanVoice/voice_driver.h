// The modelled German voice's entry for speaking: the text is cut into
// sentence spans and checked as a whole first, then each span is composed
// (a one-syllable word, a two-syllable word or a connected pair), merged
// into curves and rendered millisecond by millisecond through the render
// session to the caller's PCM callback.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/Render/kavro_render.h"

// What a render did, per span and summed over spans.
struct kavro_german_render_report {
  int64_t annotated_length;
  int64_t phone_count;
  int64_t merged_points;
  int64_t end_time;
  int64_t frames;
  // For a span that failed or stopped, the offset the checks reported (in
  // the summed report, within the text); else 0.
  int64_t position;
};

// The times (ms) of a one-syllable word that compose_one gives out.
struct kavro_german_word_landmarks {
  int64_t onset_time;
  int64_t transition_start;
  int64_t vowel_start;
  int64_t vowel_end;
  int64_t coda_end;
};

// 0 every span rendered; 1 stopped; -1 bad arguments or a failed span
// search; -2 outside the repertoire (the report's position tells where);
// -3 out of memory; -4 composition failed; -5 rendering failed; -6 the PCM
// callback refused samples. The report is always written.
int32_t kavro_german_voice_render(const char* text, size_t length, kavro_session* session,
                                  kavro_pcm_callback callback, void* user, kavro_german_render_report* report);

namespace german_voice {

// The composition of one one-syllable word into the twelve stages of a
// workspace: 0, or -1 when a rule fails or the times do not fit. Writes the
// report's end time.
int32_t compose_one(const kavro_german_word_shape* word, kavro_german_workspace* workspace,
                    kavro_german_render_report* report, kavro_german_word_landmarks* landmarks);

// One two-syllable span, with the codes of kavro_german_voice_render.
int32_t render_within_word(const char* text, size_t length, kavro_session* session, kavro_pcm_callback callback,
                           void* user, kavro_german_render_report* report);

// Non-zero when the session is missing or a stop was requested (its two
// generation counters differ): the cancel callback of the checks.
int32_t session_cancelled(void* session);

// Gives stage i of a workspace its empty template (64 points per track)
// and begins it: 0, or -1.
int32_t begin_stage(kavro_german_workspace* workspace, uint32_t stage);

}  // namespace german_voice
