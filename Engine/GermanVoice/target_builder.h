// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

enum : uint32_t {
  KAVRO_TARGET_TRACKS = 28,
  KAVRO_TARGET_PARAMETERS = 62,
  KAVRO_STAGE_POINTS = 64,
  KAVRO_WORKSPACE_STAGES = 12,
  KAVRO_COMBINED_POINTS = KAVRO_STAGE_POINTS * KAVRO_WORKSPACE_STAGES,
};

enum kavro_target_track_index : uint32_t {
  KT_F0 = 0, KT_F1, KT_F2, KT_F3, KT_F4, KT_F5,
  KT_B1 = 6, KT_B2, KT_B3, KT_B4, KT_B5,
  KT_FNP = 11, KT_FNZ, KT_FTP, KT_FTZ,
  KT_TL = 15, KT_OQ, KT_FL, KT_DI,
  KT_AV = 19, KT_AH, KT_AF,
  KT_A1F = 22, KT_A2F, KT_A3F, KT_A4F, KT_A5F, KT_AB = 27,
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

struct kavro_param_curve {
  float value;
  const kavro_target_point* points;
  uint64_t count;
};

extern const uint8_t german_field_map[KAVRO_TARGET_TRACKS];
extern const float german_controls[KAVRO_TARGET_PARAMETERS];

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

int32_t combine(kavro_german_workspace* workspace, const float* defaults, const uint8_t* track_map,
                kavro_param_curve* curves, uint8_t* used, uint64_t* total);

}  // namespace german_voice::target_builder
