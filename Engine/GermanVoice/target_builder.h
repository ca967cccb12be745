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

enum { kavro_target_track_count = 28, kavro_target_stage_points = 64, kavro_target_combined_points = 768 };

struct kavro_target_builder {
  kavro_target_track tracks[28];
  kavro_target_track templates[28];
  kavro_target_point storage[28][64];
};

struct kavro_target_combined_builder {
  kavro_target_track tracks[28];
  kavro_target_track templates[28];
  kavro_target_point storage[28][768];
};

struct kavro_german_workspace {
  kavro_target_builder stages[12];
  kavro_target_combined_builder combined;
};

struct kavro_target_entry {
  uint32_t track;
  int64_t time_offset;
  int32_t value;
};

int32_t kavro_target_builder_begin(kavro_target_track* tracks, const kavro_target_track* templates);
int32_t kavro_target_builder_append(kavro_target_track* tracks, int64_t base_time, const kavro_target_entry* entries,
                                    uint64_t n);
