// The target builder: appends all or nothing, merges stages in time order
// and describes the result as parameter curves. Every operation checks
// first and writes last, so a failure leaves its outputs as they were.
#include "Engine/GermanVoice/target_builder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

// Entry k is the parameter that track k drives, an index into german_controls. The values are
// distinct and none is 0, as the export demands; parameter 0 therefore stays at its default.
const uint8_t german_field_map[KAVRO_TARGET_TRACKS] = {
    1,  9,  13, 15, 17, 19,  // f0 f1-f5
    10, 14, 16, 18, 20,      // b1-b5
    27, 29, 31, 33,          // fnp fnz ftp ftz
    4,  3,  5,  6,           // tl oq fl di
    2,  7,  8,               // av ah af
    35, 36, 37, 38, 39, 43,  // a1f-a5f ab
};

// The value of a parameter while no track supplies points for it. The order must agree with the
// indices in german_field_map: entry 9 is f1 and entry 27 is fnp in both.
const float german_controls[KAVRO_TARGET_PARAMETERS] = {
    1,    1000, 60,  50,   0,   0,    0,   0,    0,    // ui f0 av oq tl fl di ah af
    500,  60,   0,   0,                                // f1 b1 df1 db1
    1500, 90,   2500, 150, 3250, 200, 3700, 200,       // f2 b2 f3 b3 f4 b4 f5 b5
    5000, 500,  6300, 500, 7500, 600,                  // f6 b6 f7 b7 f8 b8
    280,  90,   280, 90,   250, 90,   250, 90,         // fnp bnp fnz bnz ftp btp ftz btz
    0,    0,    0,   0,    0,   0,    0,   0,    0,    // a1f-a8f ab
    80,   200,  350, 500,  500, 1000, 1500, 1500,      // b1f-b8f
    0,    0,    0,   0,    0,   0,    0,   0,    0,  0,  // anv a1v-a8v atv
};

namespace german_voice::target_builder {
namespace {

// Capacities from this value up are refused before their size in bytes is worked out.
constexpr uint64_t capacity_limit = uint64_t{1} << 60;
// One bit for each track. The shift is done in 32 bits, so the track count must stay below 32.
constexpr uint32_t all_tracks = (uint32_t{1} << KAVRO_TARGET_TRACKS) - 1;
// Up to this many stages the merge uses cursors on the stack and allocates nothing.
constexpr uint64_t heap_threshold = 8;

struct range {
  uintptr_t begin;
  uintptr_t end;
};

// The end is exclusive, so two storages that merely touch do not overlap.
bool overlaps(range a, range b) { return a.begin < b.end && b.begin < a.end; }

// The bytes of `count` objects of `size` at `p`; false when they wrap the
// address space.
bool span_of(const void* p, uint64_t count, uint64_t size, range* out) {
  const uintptr_t begin = reinterpret_cast<uintptr_t>(p);
  // Dividing the largest address by the size tests the product before it is formed; the next test
  // does the same for the sum. The size must not be 0.
  if (count > std::numeric_limits<uintptr_t>::max() / size) return false;
  const uintptr_t bytes = static_cast<uintptr_t>(count * size);
  if (bytes > std::numeric_limits<uintptr_t>::max() - begin) return false;
  *out = {begin, begin + bytes};
  return true;
}

// Storage of a track with capacity: present, below the limit, not wrapping.
bool storage_of(const kavro_target_track& track, range* out) {
  if (track.points == nullptr || track.capacity >= capacity_limit) return false;
  return span_of(track.points, track.capacity, sizeof(kavro_target_point), out);
}

bool difference_fits(int64_t later, int64_t earlier, int64_t* out) {
  return !__builtin_sub_overflow(later, earlier, out);
}

// The step from `a` to the later point `b`: equal times form a step of any
// size; otherwise the value change must fit 32 bits and the time
// difference must not overflow.
bool step_ok(int64_t a_time, int32_t a_value, int64_t b_time, int32_t b_value) {
  if (b_time < a_time) return false;
  if (b_time == a_time) return true;
  int64_t gap;
  if (!difference_fits(b_time, a_time, &gap)) return false;
  // A change from -2000000000 to 2000000000 is 4000000000 and is refused between different times,
  // yet the same jump at one time has passed above. The subtraction is made in 64 bits so that it
  // can't overflow itself.
  const int64_t change = int64_t{b_value} - int64_t{a_value};
  return change >= std::numeric_limits<int32_t>::min() && change <= std::numeric_limits<int32_t>::max();
}

// Compares neighbours only, which is enough because time order carries over. Tracks with no point
// or one point pass.
bool points_ordered(const kavro_target_point* points, uint64_t count) {
  for (uint64_t i = 1; i < count; ++i) {
    if (!step_ok(points[i - 1].time, points[i - 1].value, points[i].time, points[i].value)) return false;
  }
  return true;
}

// The checks every reader of a track makes.
bool track_ok(const kavro_target_track& track) {
  // This comparison comes first so that the callers can subtract count from capacity without
  // wrapping. A track with capacity 0 is valid and must be empty; the order check reads all its
  // points, so the cost grows with the track.
  if (track.count > track.capacity) return false;
  if (track.capacity != 0) {
    range r;
    if (!storage_of(track, &r)) return false;
  }
  if (track.count != 0 && track.points == nullptr) return false;
  return points_ordered(track.points, track.count);
}

// The point a new one must follow. While present is false there is nothing to follow, and the step
// check is skipped.
struct last_point {
  bool present;
  int64_t time;
  int32_t value;
};

last_point last_of(const kavro_target_track& track) {
  if (track.count == 0) return {false, 0, 0};
  const kavro_target_point& p = track.points[track.count - 1];
  return {true, p.time, p.value};
}

// At equal times the lower stage index goes first, which makes the merged order independent of how
// the heap happens to be arranged.
bool cursor_before(const cursor& a, const cursor& b) {
  if (a.time != b.time) return a.time < b.time;
  return a.stage < b.stage;
}

// Restores the heap below i, with the earliest cursor at the top. A size of 0 returns at once, so
// the merge can call it after its last cursor has gone.
void sift_down(cursor* heap, uint64_t size, uint64_t i) {
  for (;;) {
    const uint64_t left = 2 * i + 1;
    if (left >= size) return;
    uint64_t least = left;
    if (left + 1 < size && cursor_before(heap[left + 1], heap[left])) least = left + 1;
    if (!cursor_before(heap[least], heap[i])) return;
    const cursor swap = heap[i];
    heap[i] = heap[least];
    heap[least] = swap;
    i = least;
  }
}

// One merged track: the stages' points in (time, stage) order after
// offset and scaling, checked against each other and against what the
// destination already holds; written only when `write` is set.
bool merge_track(kavro_target_track& destination, uint32_t k, const kavro_target_stage* stages, uint64_t stage_count,
                 const kavro_target_scale* scale, cursor* heap, bool write) {
  uint64_t size = 0;
  for (uint64_t j = 0; j < stage_count; ++j) {
    const kavro_target_stage& stage = stages[j];
    // Stages that are masked out or empty on this track get no cursor. There is at most one for
    // each stage, so the heap needs no more than stage_count places.
    if ((stage.mask >> k & 1u) == 0 || stage.tracks[k].count == 0) continue;
    cursor c;
    if (scaled_point(stage.tracks[k].points[0], k, stage.offset, scale, &c) != 0) return false;
    c.stage = j;
    c.next = 1;
    heap[size++] = c;
  }
  for (uint64_t i = size / 2; i-- > 0;) sift_down(heap, size, i);
  last_point last = last_of(destination);
  uint64_t emitted = 0;
  while (size != 0) {
    const cursor top = heap[0];
    // Scaling, offsets and the mix of stages can make steps that no single track had, so the order
    // is tested again on the merged points.
    if (last.present && !step_ok(last.time, last.value, top.time, top.value)) return false;
    // The count stays unchanged until the end, so the place is found by adding the points emitted
    // so far.
    if (write) destination.points[destination.count + emitted] = {top.time, top.value};
    ++emitted;
    last = {true, top.time, top.value};
    const kavro_target_stage& stage = stages[top.stage];
    if (top.next < stage.tracks[k].count) {
      // The next point of the same stage takes the top place. If stage 0 has points at 0 and 10
      // and stage 1 has one at 0 with offset 10, the result is 0 and 10 from stage 0, then 10 from
      // stage 1.
      cursor c;
      if (scaled_point(stage.tracks[k].points[top.next], k, stage.offset, scale, &c) != 0) return false;
      c.stage = top.stage;
      c.next = top.next + 1;
      heap[0] = c;
    } else {
      heap[0] = heap[--size];
    }
    sift_down(heap, size, 0);
  }
  if (write) destination.count += emitted;
  return true;
}

}  // namespace

// Moves one point to its final time and value. The offset is added before the time factor, so time
// 100 with offset 50 and factor 2 becomes 300. Only time and value of out are set; stage and next
// are the caller's to fill in.
int32_t scaled_point(const kavro_target_point& point, uint32_t track, int64_t offset, const kavro_target_scale* scale,
                     cursor* out) {
  if (out == nullptr || track >= KAVRO_TARGET_TRACKS) return -1;
  int64_t t;
  if (__builtin_add_overflow(point.time, offset, &t) || t < 0) return -1;
  int32_t value = point.value;
  if (scale != nullptr) {
    // A factor of exactly 1 skips the detour through double, which would round times above 2 to
    // the power 53.
    if (scale->time_factor != 1.0) {
      const double scaled = std::round(static_cast<double>(t) * scale->time_factor);
      // The constant is 2 to the power 63, the first value too large for the 64-bit time, so the
      // cast below stays defined.
      if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0) return -1;
      t = static_cast<int64_t>(scaled);
    }
    if (track == KT_F0) {
      const double pitch = std::round(static_cast<double>(point.value) * scale->pitch_factor);
      if (!std::isfinite(pitch) || pitch < 0 || pitch > 2147483646.0) return -1;
      value = static_cast<int32_t>(pitch);
    } else if (track >= KT_AV && value >= 1) {
      // With a cut of 6 a value of 60 becomes 54, and 6 or less becomes 0. Zero and negative
      // values don't reach this branch and pass unchanged, even when mute is 1.
      value = value < scale->amplitude_cut ? 0 : value - scale->amplitude_cut;
      if (scale->mute == 1) value = 0;
    }
  }
  out->time = t;
  out->value = value;
  return 0;
}

// Cuts one block into equal slices, one for each track and all empty. The storage must hold
// KAVRO_TARGET_TRACKS times per_track points.
void set_template(kavro_target_track* templ, kavro_target_point* storage, uint64_t per_track) {
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) templ[k] = {storage + k * per_track, per_track, 0};
}

// Starts the combined tracks afresh, merges all stages of the workspace into them without offset
// or scale, and exports the result. The curves point into the workspace's combined storage, so the
// next call overwrites the points they show.
int32_t combine(kavro_german_workspace* workspace, const float* defaults, const uint8_t* track_map,
                kavro_param_curve* curves, uint8_t* used, uint64_t* total) {
  if (workspace == nullptr) return -1;
  kavro_target_combined_builder& combined = workspace->combined;
  set_template(combined.template_tracks, &combined.storage[0][0], KAVRO_COMBINED_POINTS);
  kavro_target_stage stages[KAVRO_WORKSPACE_STAGES];
  for (uint32_t i = 0; i < KAVRO_WORKSPACE_STAGES; ++i) stages[i] = {workspace->stages[i].tracks, 0, all_tracks};
  if (kavro_target_builder_begin(combined.tracks, combined.template_tracks) != 0) return -1;
  if (kavro_target_stage_merge(combined.tracks, stages, KAVRO_WORKSPACE_STAGES, nullptr, total) != 0) return -1;
  return kavro_target_builder_export(combined.tracks, track_map, defaults, curves, used);
}

}  // namespace german_voice::target_builder

using namespace german_voice::target_builder;

// Copies the track descriptors, not the points: the working tracks write into the template's
// storage. That is why storages may overlap neither each other nor the working array itself.
int32_t kavro_target_builder_begin(kavro_target_track* working, const kavro_target_track* templ) {
  if (working == nullptr || templ == nullptr) return -1;
  range working_bytes;
  if (!span_of(working, KAVRO_TARGET_TRACKS, sizeof(kavro_target_track), &working_bytes)) return -1;
  range earlier[KAVRO_TARGET_TRACKS];
  uint32_t earlier_count = 0;
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) {
    const kavro_target_track& track = templ[k];
    if (!track_ok(track)) return -1;
    if (track.capacity == 0) continue;
    range storage;
    // The result needs no test, since track_ok has made the same call for this track with success.
    storage_of(track, &storage);
    if (overlaps(storage, working_bytes)) return -1;
    for (uint32_t e = 0; e < earlier_count; ++e) {
      if (overlaps(storage, earlier[e])) return -1;
    }
    earlier[earlier_count++] = storage;
  }
  // The two arrays may be the same or overlap, which memcpy would not allow.
  std::memmove(working, templ, sizeof(kavro_target_track) * KAVRO_TARGET_TRACKS);
  return 0;
}

// Runs over the entries twice, first to plan and then to write. With n equal to 0 the tracks are
// still checked, so a bad track is reported even when there is nothing to add.
int32_t kavro_target_builder_append(kavro_target_track* tracks, int64_t base, const kavro_target_entry* entries,
                                    uint64_t n) {
  if (tracks == nullptr || (n != 0 && entries == nullptr)) return -1;
  range track_bytes;
  if (!span_of(tracks, KAVRO_TARGET_TRACKS, sizeof(kavro_target_track), &track_bytes)) return -1;
  range entry_bytes{0, 0};
  if (n != 0) {
    if (!span_of(entries, n, sizeof(kavro_target_entry), &entry_bytes)) return -1;
    if (overlaps(entry_bytes, track_bytes)) return -1;
  }
  last_point last[KAVRO_TARGET_TRACKS];
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) {
    const kavro_target_track& track = tracks[k];
    if (track.count > track.capacity) return -1;
    if (track.capacity != 0) {
      range storage;
      if (!storage_of(track, &storage)) return -1;
      // Entries lying in a track's storage would change while they are being appended.
      if (n != 0 && overlaps(entry_bytes, storage)) return -1;
    }
    if (track.count != 0 && track.points == nullptr) return -1;
    last[k] = last_of(track);
  }
  if (n == 0) return 0;

  uint64_t planned[KAVRO_TARGET_TRACKS] = {};
  for (uint64_t i = 0; i < n; ++i) {
    const kavro_target_entry& entry = entries[i];
    if (entry.track >= KAVRO_TARGET_TRACKS) return -1;
    const kavro_target_track& track = tracks[entry.track];
    // planned counts the entries already accepted for this track. With capacity 4 and count 3 the
    // first one passes and the second fails, 1 >= 1.
    if (planned[entry.track] >= track.capacity - track.count) return -1;
    int64_t t;
    if (__builtin_add_overflow(base, entry.time, &t)) return -1;
    last_point& before = last[entry.track];
    if (before.present && !step_ok(before.time, before.value, t, entry.value)) return -1;
    // The accepted entry becomes the point to follow, so entries for one track are also checked
    // against each other, while different tracks may be mixed in any time order.
    before = {true, t, entry.value};
    ++planned[entry.track];
  }
  for (uint64_t i = 0; i < n; ++i) {
    kavro_target_track& track = tracks[entries[i].track];
    // The sum has been tested for overflow in the first loop, and so has the room for the point.
    track.points[track.count++] = {base + entries[i].time, entries[i].value};
  }
  return 0;
}

// Adds the stages' points behind what the destination holds. Tracks are first sorted into idle,
// copied and merged, and the points are written only after all of them have passed. Without stages
// it succeeds with a total of 0.
int32_t kavro_target_stage_merge(kavro_target_track* destination, const kavro_target_stage* stages,
                                 uint64_t stage_count, const kavro_target_scale* scale, uint64_t* total) {
  if (destination == nullptr || (stage_count != 0 && stages == nullptr)) return -1;
  if (scale != nullptr) {
    // Written as a negated condition so that a NaN factor is refused as well.
    if (!(std::isfinite(scale->time_factor) && scale->time_factor > 0)) return -1;
    if (!(std::isfinite(scale->pitch_factor) && scale->pitch_factor > 0)) return -1;
    if (scale->amplitude_cut < 0 || scale->mute > 1) return -1;
  }
  range destination_storage[KAVRO_TARGET_TRACKS];
  bool destination_has_storage[KAVRO_TARGET_TRACKS];
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) {
    if (!track_ok(destination[k])) return -1;
    destination_has_storage[k] = destination[k].capacity != 0 && storage_of(destination[k], &destination_storage[k]);
  }
  enum : uint8_t { idle, copied, merged };
  uint8_t how[KAVRO_TARGET_TRACKS];
  uint64_t source[KAVRO_TARGET_TRACKS];
  uint64_t grand_total = 0;
  bool any_merged = false;
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) {
    uint64_t incoming = 0;
    uint64_t sources = 0;
    for (uint64_t j = 0; j < stage_count; ++j) {
      const kavro_target_stage& stage = stages[j];
      if (stage.tracks == nullptr || stage.tracks == destination || stage.mask > all_tracks) return -1;
      if ((stage.mask >> k & 1u) == 0) continue;
      const kavro_target_track& track = stage.tracks[k];
      if (!track_ok(track)) return -1;
      if (track.count == 0) continue;
      if (sources++ == 0) source[k] = j;
      if (__builtin_add_overflow(incoming, track.count, &incoming)) return -1;
      range storage;
      if (!storage_of(track, &storage)) return -1;
      for (uint32_t d = 0; d < KAVRO_TARGET_TRACKS; ++d) {
        // The source is compared with the storage of all destination tracks, not just track k,
        // because writing any of them could change points still to be read.
        if (destination_has_storage[d] && overlaps(storage, destination_storage[d])) return -1;
      }
    }
    if (incoming > destination[k].capacity - destination[k].count) return -1;
    grand_total += incoming;
    if (incoming == 0) {
      how[k] = idle;
    } else if (sources == 1 && scale == nullptr && stages[source[k]].offset == 0) {
      how[k] = copied;
      const kavro_target_point& first = stages[source[k]].tracks[k].points[0];
      const last_point last = last_of(destination[k]);
      if (first.time < 0) return -1;
      if (last.present && !step_ok(last.time, last.value, first.time, first.value)) return -1;
    } else {
      how[k] = merged;
      any_merged = true;
    }
  }

  cursor at_hand[heap_threshold];
  cursor* heap = at_hand;
  // Allocated before the first write, so running out of memory leaves the destination untouched.
  if (stage_count > heap_threshold && any_merged) {
    heap = static_cast<cursor*>(std::calloc(stage_count, sizeof(cursor)));
    if (heap == nullptr) return -1;
  }
  // Pass 0 runs the whole merge without storing, and pass 1 repeats it and stores. Both start from
  // the same counts because pass 0 changes none, so a failure shows up before any track has been
  // written.
  for (int pass = 0; pass < 2; ++pass) {
    const bool write = pass == 1;
    for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) {
      if (how[k] == merged) {
        if (!merge_track(destination[k], k, stages, stage_count, scale, heap, write)) {
          if (heap != at_hand) std::free(heap);
          return -1;
        }
      } else if (how[k] == copied && write) {
        const kavro_target_track& from = stages[source[k]].tracks[k];
        std::memcpy(destination[k].points + destination[k].count, from.points,
                    sizeof(kavro_target_point) * from.count);
        destination[k].count += from.count;
      }
    }
  }
  if (heap != at_hand) std::free(heap);
  if (total != nullptr) *total = grand_total;
  return 0;
}

// Gives all parameters a constant curve first, then attaches the tracks. The curves borrow the
// tracks' points and are valid only as long as that storage is. Both outputs need
// KAVRO_TARGET_PARAMETERS entries.
int32_t kavro_target_builder_export(const kavro_target_track* tracks, const uint8_t* track_map,
                                    const float* defaults, kavro_param_curve* curves, uint8_t* used) {
  if (tracks == nullptr || track_map == nullptr || defaults == nullptr || curves == nullptr || used == nullptr) {
    return -1;
  }
  kavro_param_curve out[KAVRO_TARGET_PARAMETERS];
  uint8_t marks[KAVRO_TARGET_PARAMETERS] = {};
  for (uint32_t i = 0; i < KAVRO_TARGET_PARAMETERS; ++i) {
    if (!std::isfinite(defaults[i])) return -1;
    out[i] = {defaults[i], nullptr, 0};
  }
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k) {
    const uint8_t p = track_map[k];
    // Parameter 0 can't be driven by a track, and two tracks must not share a parameter, since the
    // second would silently replace the first.
    if (p < 1 || p >= KAVRO_TARGET_PARAMETERS || marks[p] != 0) return -1;
    if (!track_ok(tracks[k])) return -1;
    out[p] = {defaults[p], tracks[k].points, tracks[k].count};
    // Set even for a track without points; its curve then has count 0 and keeps the default.
    marks[p] = 1;
  }
  std::memcpy(curves, out, sizeof out);
  std::memcpy(used, marks, sizeof marks);
  return 0;
}
