// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

enum : uint32_t {
  KAVRO_TARGET_TRACKS = 28,
  KAVRO_STAGE_POINTS = 64,
  KAVRO_WORKSPACE_STAGES = 12,
  KAVRO_COMBINED_POINTS = KAVRO_STAGE_POINTS * KAVRO_WORKSPACE_STAGES,
};

struct kavro_target_point {
  int64_t time;
  int32_t value;
};

struct kavro_target_track {
  kavro_target_point* points;
  uint64_t capacity;
  uint64_t count;
};

template <uint64_t N>
struct kavro_target_builder_of {
  kavro_target_track tracks[KAVRO_TARGET_TRACKS];
  kavro_target_track template_tracks[KAVRO_TARGET_TRACKS];
  kavro_target_point storage[KAVRO_TARGET_TRACKS][N];
};

using kavro_target_builder = kavro_target_builder_of<KAVRO_STAGE_POINTS>;
using kavro_target_combined_builder = kavro_target_builder_of<KAVRO_COMBINED_POINTS>;

struct kavro_german_workspace {
  kavro_target_builder stages[KAVRO_WORKSPACE_STAGES];
  kavro_target_combined_builder combined;
};

struct kavro_target_entry {
  uint32_t track;
  int64_t time;
  int32_t value;
};

int32_t kavro_target_builder_begin(kavro_target_track* working, const kavro_target_track* templ);
int32_t kavro_target_builder_append(kavro_target_track* tracks, int64_t base, const kavro_target_entry* entries,
                                    uint64_t n);

namespace german_voice::target_builder {
void set_template(kavro_target_track* templ, kavro_target_point* storage, uint64_t per_track);

template <uint64_t N>
int32_t reset(kavro_target_builder_of<N>& builder) {
  set_template(builder.template_tracks, &builder.storage[0][0], N);
  return kavro_target_builder_begin(builder.tracks, builder.template_tracks);
}
}  // namespace german_voice::target_builder
