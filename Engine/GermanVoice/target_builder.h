// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstdint>

struct kavro_target_point {
  int64_t time;
  int32_t value;
};

struct kavro_target_track {
  kavro_target_point* points;
  uint64_t capacity;
  uint64_t count;
};

struct kavro_target_entry {
  uint32_t track;
  int64_t time_offset;
  int32_t value;
};

struct kavro_param_curve {
  float default_value;
  const kavro_target_point* points;
  uint64_t count;
};

constexpr uint32_t kavro_target_track_count = 28;
constexpr uint64_t kavro_target_stage_points = 64;
constexpr uint64_t kavro_target_combined_points = 768;

struct kavro_target_stage_builder {
  kavro_target_track working[kavro_target_track_count];
  kavro_target_track templates[kavro_target_track_count];
  kavro_target_point storage[kavro_target_track_count][kavro_target_stage_points];
};

struct kavro_target_combined_builder {
  kavro_target_track working[kavro_target_track_count];
  kavro_target_track templates[kavro_target_track_count];
  kavro_target_point storage[kavro_target_track_count][kavro_target_combined_points];
};

struct kavro_german_workspace {
  kavro_target_stage_builder stages[12];
  kavro_target_combined_builder combined;
};

int32_t kavro_target_builder_begin(kavro_target_track* working, const kavro_target_track* templates);
int32_t kavro_target_builder_append(kavro_target_track* tracks, int64_t base_time, const kavro_target_entry* entries,
                                    uint64_t count);

namespace german_voice {
extern const float german_controls[62];
extern const uint8_t german_field_map[kavro_target_track_count];
int32_t combine(kavro_german_workspace* workspace, const float* defaults, const uint8_t* track_map,
                kavro_param_curve* curves, uint8_t* used, uint64_t* total);
}  // namespace german_voice
