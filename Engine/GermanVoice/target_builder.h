// The modelled German voice's acoustic targets: for each of 28 Klatt
// parameters a time-ordered list of (ms, value) points between which the
// parameter moves in straight lines. The composition rules append them to
// stage builders; combine merges the twelve stages of a workspace into one
// combined builder and describes it as 62 parameter curves.
//
// Every operation validates all it is given before it changes anything and
// answers 0, or -1 leaving its outputs as they were.
#pragma once

#include <cstddef>
#include <cstdint>

enum : uint32_t {
  KAVRO_TARGET_TRACKS = 28,
  KAVRO_TARGET_PARAMETERS = 62,
  KAVRO_STAGE_POINTS = 64,
  KAVRO_WORKSPACE_STAGES = 12,
  KAVRO_COMBINED_POINTS = KAVRO_STAGE_POINTS * KAVRO_WORKSPACE_STAGES,  // 768
};

// Track numbers (table german_field_map maps them to Klatt parameters).
enum kavro_target_track_index : uint32_t {
  KT_F0 = 0, KT_F1, KT_F2, KT_F3, KT_F4, KT_F5,
  KT_B1 = 6, KT_B2, KT_B3, KT_B4, KT_B5,
  KT_FNP = 11, KT_FNZ, KT_FTP, KT_FTZ,
  KT_TL = 15, KT_OQ, KT_FL, KT_DI,
  KT_AV = 19, KT_AH, KT_AF,
  KT_A1F = 22, KT_A2F, KT_A3F, KT_A4F, KT_A5F, KT_AB = 27,
};

struct kavro_target_point {
  int64_t time;  // ms
  int32_t value;
};

struct kavro_target_track {
  kavro_target_point* points;  // the builder's storage
  uint64_t capacity;           // below 2^60
  uint64_t count;              // at most capacity
};

// One set of tracks with its storage of N points per track: the working
// tracks are read and extended, the template describes the empty state and
// is copied over them by kavro_target_builder_begin.
template <uint64_t N>
struct kavro_target_builder_of {
  kavro_target_track tracks[KAVRO_TARGET_TRACKS];
  kavro_target_track template_tracks[KAVRO_TARGET_TRACKS];
  kavro_target_point storage[KAVRO_TARGET_TRACKS][N];
};

using kavro_target_builder = kavro_target_builder_of<KAVRO_STAGE_POINTS>;              // a stage
using kavro_target_combined_builder = kavro_target_builder_of<KAVRO_COMBINED_POINTS>;  // the merge

// The composition workspace of one span, allocated zero-filled: a stage
// nobody set up is 28 empty tracks without storage.
struct kavro_german_workspace {
  kavro_target_builder stages[KAVRO_WORKSPACE_STAGES];
  kavro_target_combined_builder combined;
};

struct kavro_target_entry {
  uint32_t track;  // 0-27
  int64_t time;    // ms, added to the call's base time
  int32_t value;
};

struct kavro_target_stage {
  const kavro_target_track* tracks;  // 28 working tracks
  int64_t offset;                    // ms added to every point
  uint32_t mask;                     // bit k: track k takes part; below 2^28
};

struct kavro_target_scale {
  double time_factor;   // positive, finite
  double pitch_factor;  // positive, finite
  int32_t amplitude_cut;  // dB, not negative
  uint32_t mute;          // 0 or 1
};

struct kavro_param_curve {
  float value;                      // the default, when there are no points
  const kavro_target_point* points;  // or null
  uint64_t count;
};

// Track k drives Klatt parameter german_field_map[k] of the 62-value frame.
extern const uint8_t german_field_map[KAVRO_TARGET_TRACKS];
// The values of the parameters no track drives (62, Klatt frame order).
extern const float german_controls[KAVRO_TARGET_PARAMETERS];

int32_t kavro_target_builder_begin(kavro_target_track* working, const kavro_target_track* templ);
int32_t kavro_target_builder_append(kavro_target_track* tracks, int64_t base, const kavro_target_entry* entries,
                                    uint64_t n);
int32_t kavro_target_stage_merge(kavro_target_track* destination, const kavro_target_stage* stages,
                                 uint64_t stage_count, const kavro_target_scale* scale, uint64_t* total);
int32_t kavro_target_builder_export(const kavro_target_track* tracks, const uint8_t* track_map,
                                    const float* defaults, kavro_param_curve* curves, uint8_t* used);

namespace german_voice::target_builder {

// A merge cursor: a point after the stage offset and the scaling.
struct cursor {
  int64_t time;
  int32_t value;
  uint64_t stage;
  uint64_t next;  // index of the stage's next point
};

// 0 with the point's time after offset and scaling and its scaled value in
// the cursor, -1 when the point cannot be placed.
int32_t scaled_point(const kavro_target_point& point, uint32_t track, int64_t offset, const kavro_target_scale* scale,
                     cursor* out);

// Points each template track at its own block of `per_track` points of
// `storage` (28 blocks in track order), with count 0.
void set_template(kavro_target_track* templ, kavro_target_point* storage, uint64_t per_track);

// Template and begin in one: the builder's tracks become empty over its own
// storage. 0 / -1.
template <uint64_t N>
int32_t reset(kavro_target_builder_of<N>& builder) {
  set_template(builder.template_tracks, &builder.storage[0][0], N);
  return kavro_target_builder_begin(builder.tracks, builder.template_tracks);
}

// Merges the twelve stages of the workspace into its combined builder and
// exports it: 0, or -1 for any failure. The curves point into the combined
// builder.
int32_t combine(kavro_german_workspace* workspace, const float* defaults, const uint8_t* track_map,
                kavro_param_curve* curves, uint8_t* used, uint64_t* total);

}  // namespace german_voice::target_builder
