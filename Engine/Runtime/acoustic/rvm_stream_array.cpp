// Stream arrays and their time/value queues.
#include "Engine/Runtime/acoustic/rvm_stream_array.h"

#include <cstring>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"

extern "C" const char* const stream_names[rvm_tracks::kStandardCount] = {
    "F0", "F1", "F2", "F3", "F4", "F5", "B1", "B2", "B3", "B4", "B5", "FNP", "FNZ", "FTP",
    "FTZ", "TL", "OQ", "FL", "DI", "AV", "AH", "AF", "A1F", "A2F", "A3F", "A4F", "A5F", "AB"};

namespace {

constexpr uint32_t kMaxCapacity = 0xFFFF;  // capacity, head and tail are 16-bit

uint32_t* words(const rvm_tvq* q) { return static_cast<uint32_t*>(pvv::at(q->storage)); }

uint16_t next_index(const rvm_tvq* q, uint16_t i) {
  return static_cast<uint16_t>(i + 1u == q->capacity ? 0 : i + 1u);
}

uint32_t words_left(const rvm_tvq* q) {
  return q->tail >= q->head ? static_cast<uint32_t>(q->tail - q->head)
                            : static_cast<uint32_t>(q->capacity - q->head + q->tail);
}

// Takes back the word last pushed.
void take_back(rvm_tvq* q) { q->tail = static_cast<uint16_t>(q->tail == 0 ? q->capacity - 1 : q->tail - 1); }

rvm_stream_array* records_of(rvm_stream_array_set* set) {
  auto* block = static_cast<unsigned char*>(pvv::at(set->records));
  return block == nullptr ? nullptr : reinterpret_cast<rvm_stream_array*>(block + sizeof(int32_t));
}

// Writing a point, shared by every writer.
bool write_point(rvm_stream_array* r, uint32_t t, int16_t value) {
  // A time before the track's origin (a rule's negative milliseconds) is
  // refused and leaves the track as it was: taken as the large number it
  // wraps to, it became the track's last point, and every later point of
  // the sentence was refused as earlier than it.
  if (static_cast<int32_t>(t) < 0) return false;
  const uint32_t last = static_cast<uint32_t>(r->last_written);
  if (t < last) return false;
  const uint32_t step = t - last;
  bool stored;
  if (step <= rvm_tracks::kMaxStep && r->resync == 0) {
    stored = tvq_push(&r->queue, rvm_tracks::point_word(value, step)) != 0;
  } else {
    stored = tvq_push(&r->queue, rvm_tracks::escape_word(value)) != 0;
    if (stored && tvq_push(&r->queue, rvm_tracks::time_word(t)) == 0) {
      // An escape word without its time would turn the next point's word
      // into a time: give the whole pair back.
      take_back(&r->queue);
      stored = false;
    }
  }
  r->last_written = static_cast<int32_t>(t);
  r->resync = stored ? 0 : 1;
  return stored;
}

// The time a rule variable holds, in milliseconds.
uint32_t rule_time(int16_t type, int32_t word) {
  return static_cast<uint32_t>(type == rvm_tracks::kRealType ? word / 10000 : word);
}

void reset_all(void* instance, int32_t time) {
  rvm_stream_array_set* set = rvm_tracks::set_of(instance);
  if (set == nullptr) return;
  rvm_stream_array* recs = records_of(set);
  if (recs == nullptr) return;
  for (int i = 0; i < set->count; ++i) {
    tvq_reset(&recs[i].queue);
    recs[i].last_written = time;
    recs[i].last_read = time;
    recs[i].resync = 0;
  }
}

void free_records(rvm_stream_array_set* set) {
  rvm_stream_array* recs = records_of(set);
  if (recs != nullptr) {
    const int32_t n = pvv::load<int32_t>(pvv::at(set->records));
    for (int32_t i = n - 1; i >= 0; --i) {
      pvv_arena_free(pvv::at(recs[i].name));
      recs[i].name = 0;
      tvq_dtor(&recs[i].queue);
    }
    pvv_arena_free(pvv::at(set->records));
  }
  set->records = 0;
  set->count = 0;
  set->named = 0;
}

}  // namespace

namespace rvm_tracks {

namespace {
// Only the 7-bit letters fold: track names are ASCII, and a byte above 127
// must not match by the accident of a locale.
int fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }
}  // namespace

bool same_name(const char* a, const char* b) {
  for (std::size_t i = 0;; ++i) {
    const int ca = fold(static_cast<unsigned char>(a[i]));
    if (ca != fold(static_cast<unsigned char>(b[i]))) return false;
    if (ca == 0) return true;
  }
}

rvm_stream_array_set* set_of(void* instance) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  return s == nullptr ? nullptr : static_cast<rvm_stream_array_set*>(s->stream_arrays);
}

rvm_stream_array* track(void* instance, int index) {
  rvm_stream_array_set* set = set_of(instance);
  if (set == nullptr || index < 0 || index >= set->count) return nullptr;
  rvm_stream_array* recs = records_of(set);
  return recs == nullptr ? nullptr : &recs[index];
}

}  // namespace rvm_tracks

extern "C" {

// ---- Time/value queue --------------------------------------------------

void tvq_ctor(rvm_tvq* queue, int32_t capacity) {
  queue->head = 0;
  queue->tail = 0;
  queue->storage = 0;
  queue->capacity = 0;
  if (capacity < 1 || static_cast<uint32_t>(capacity) > kMaxCapacity) {
    queue->initial = 0;
    return;
  }
  queue->initial = static_cast<uint16_t>(capacity);
  void* block = pvv_arena_alloc(static_cast<std::size_t>(capacity) * sizeof(uint32_t));
  if (block == nullptr) return;
  queue->storage = pvv::ref(block);
  queue->capacity = static_cast<uint16_t>(capacity);
}

void tvq_dtor(rvm_tvq* queue) {
  pvv_arena_free(pvv::at(queue->storage));
  queue->storage = 0;
  queue->capacity = 0;
  queue->head = 0;
  queue->tail = 0;
}

int tvq_reset(rvm_tvq* queue) {
  tvq_dtor(queue);
  if (queue->initial == 0) return 0;
  void* block = pvv_arena_alloc(static_cast<std::size_t>(queue->initial) * sizeof(uint32_t));
  if (block == nullptr) return 0;
  queue->storage = pvv::ref(block);
  queue->capacity = queue->initial;
  return 1;
}

int tvq_isEmpty(const rvm_tvq* queue) { return queue->storage == 0 || queue->head == queue->tail ? 1 : 0; }

int tvq_push(rvm_tvq* queue, uint32_t word) {
  if (queue->storage == 0) return 0;
  words(queue)[queue->tail] = word;
  queue->tail = next_index(queue, queue->tail);
  if (queue->tail != queue->head) return 1;

  // Full: double the ring and unroll it to the start of the new block. At
  // the 16-bit bound the ring cannot double, and the word is refused as for
  // a block that cannot be had.
  const uint32_t old_cap = queue->capacity;
  void* grown = nullptr;
  if (old_cap * 2 <= kMaxCapacity) {
    grown = pvv_arena_realloc(pvv::at(queue->storage), old_cap * 2 * sizeof(uint32_t));
  }
  if (grown == nullptr) {
    take_back(queue);
    return 0;
  }
  auto* w = static_cast<uint32_t*>(grown);
  const uint32_t head = queue->head;
  std::memmove(w + old_cap, w, queue->tail * sizeof(uint32_t));
  std::memmove(w, w + head, old_cap * sizeof(uint32_t));
  queue->storage = pvv::ref(grown);
  queue->head = 0;
  queue->tail = static_cast<uint16_t>(old_cap);
  queue->capacity = static_cast<uint16_t>(old_cap * 2);
  return 1;
}

int tvq_pop(rvm_tvq* queue, uint32_t* word) {
  if (tvq_isEmpty(queue)) return 0;
  uint32_t* w = words(queue);
  *word = w[queue->head];
  queue->head = next_index(queue, queue->head);

  const uint32_t cap = queue->capacity;
  const uint32_t left = words_left(queue);
  if (cap > queue->initial && left < cap / 2) {
    // Move what is left to the start, in order. A wrapped ring puts its
    // front part (before tail) behind where the back part (head to the end)
    // will go, then moves the back part to the start; with fewer than half
    // the words left both moves stay inside the old block.
    if (queue->tail >= queue->head) {
      std::memmove(w, w + queue->head, left * sizeof(uint32_t));
    } else {
      const uint32_t back = cap - queue->head;
      std::memmove(w + back, w, queue->tail * sizeof(uint32_t));
      std::memmove(w, w + queue->head, back * sizeof(uint32_t));
    }
    // The arena keeps a shrinking block in place; should it ever move it,
    // the words were copied with it.
    void* smaller = pvv_arena_realloc(w, (cap / 2) * sizeof(uint32_t));
    if (smaller != nullptr) queue->storage = pvv::ref(smaller);
    queue->head = 0;
    queue->tail = static_cast<uint16_t>(left);
    queue->capacity = static_cast<uint16_t>(cap / 2);
  }
  return 1;
}

// ---- Set life ------------------------------------------------------------

int stmarray_new(void* instance) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  if (s == nullptr) return 0;
  if (s->stream_arrays != nullptr) return 0;  // one set per instance; keep the one it has
  auto* set = static_cast<rvm_stream_array_set*>(pvv_arena_calloc(1, sizeof(rvm_stream_array_set)));
  if (set == nullptr) return -2;
  s->stream_arrays = set;
  return 0;
}

int createStreamArrays(void* instance, int32_t n) {
  rvm_stream_array_set* set = rvm_tracks::set_of(instance);
  if (set == nullptr || n <= 0 || n > INT16_MAX || set->records != 0) return 0;
  const std::size_t bytes = sizeof(int32_t) + static_cast<std::size_t>(n) * sizeof(rvm_stream_array);
  void* block = pvv_arena_calloc(1, bytes);
  if (block == nullptr) return 0;
  pvv::store<int32_t>(block, n);
  set->records = pvv::ref(block);
  set->count = static_cast<int16_t>(n);
  set->named = 0;
  rvm_stream_array* recs = records_of(set);
  for (int32_t i = 0; i < n; ++i) {
    tvq_ctor(&recs[i].queue, rvm_tracks::kInitialCapacity);
    if (recs[i].queue.storage == 0) {
      // A track that could never hold a point is no track: keep none.
      free_records(set);
      return 0;
    }
  }
  return 1;
}

int initStreamArray(void* instance, int32_t index, const char* name) {
  rvm_stream_array_set* set = rvm_tracks::set_of(instance);
  if (set == nullptr) return 0;
  if (set->named >= set->count) return index == -1 ? 1 : 0;
  if (name == nullptr) return 0;
  char* copy = pvv_arena_strdup(name);
  if (copy == nullptr) return 0;
  rvm_stream_array* r = &records_of(set)[set->named];
  pvv_arena_free(pvv::at(r->name));
  r->name = pvv::ref(copy);
  const int which = set->named++;
  return which == index ? 1 : 0;
}

int stmarray_delete(void* instance) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  if (s == nullptr || s->stream_arrays == nullptr) return 0;
  auto* set = static_cast<rvm_stream_array_set*>(s->stream_arrays);
  free_records(set);
  pvv_arena_free(set);
  s->stream_arrays = nullptr;
  return 0;
}

// ---- Queries -------------------------------------------------------------

int streamArrayCount(void* instance) {
  rvm_stream_array_set* set = rvm_tracks::set_of(instance);
  return set == nullptr ? 0 : set->count;
}

int arrayStreamFind(void* instance, const char* name) {
  rvm_stream_array_set* set = rvm_tracks::set_of(instance);
  if (set == nullptr || name == nullptr) return -1;
  rvm_stream_array* recs = records_of(set);
  if (recs == nullptr) return -1;
  for (int i = 0; i < set->count; ++i) {
    const char* own = static_cast<const char*>(pvv::at(recs[i].name));
    if (own != nullptr && rvm_tracks::same_name(own, name)) return i;
  }
  return -1;
}

int32_t arrayStreamLastOffset(void* instance, int32_t index) {
  rvm_stream_array* r = rvm_tracks::track(instance, index);
  return r == nullptr ? 0 : r->last_written;
}

// ---- Reading -------------------------------------------------------------

int arrayStreamNextVal(void* instance, int32_t index, int32_t* time, int32_t* value) {
  rvm_stream_array* r = rvm_tracks::track(instance, index);
  if (r == nullptr || time == nullptr || value == nullptr) return 0;
  uint32_t w = 0;
  if (tvq_pop(&r->queue, &w) == 0) return 0;
  *value = static_cast<int16_t>(w >> 16);
  uint32_t t;
  if ((w & 0xFFFFu) == rvm_tracks::kEscape) {
    uint32_t tw = 0;
    if (tvq_pop(&r->queue, &tw) == 0) return 0;
    t = rvm_tracks::time_of_word(tw);
  } else {
    t = static_cast<uint32_t>(r->last_read) + (w & 0xFFFFu);
  }
  *time = static_cast<int32_t>(t);
  r->last_read = static_cast<int32_t>(t);
  return 1;
}

// ---- Writing -------------------------------------------------------------

int addStreamArrayPtValTyped(void* instance, int16_t array, int16_t value, int16_t time_type, int32_t time_word) {
  rvm_stream_array* r = rvm_tracks::track(instance, array);
  if (r == nullptr) return 1;
  return write_point(r, rule_time(time_type, time_word), value) ? 0 : 1;
}

int addStreamArraySsValTyped(void* instance, int16_t array, int16_t value, int16_t t1_type, int32_t t1_word,
                             int16_t t2_type, int32_t t2_word) {
  if (addStreamArrayPtValTyped(instance, array, value, t1_type, t1_word) != 0) return 1;
  return addStreamArrayPtValTyped(instance, array, value, t2_type, t2_word);
}

int kavro61_array_bank_put(void* instance, int32_t index, int32_t time, int32_t value) {
  rvm_stream_array* r = rvm_tracks::track(instance, index);
  if (r == nullptr || time < 0 || value < INT16_MIN || value > INT16_MAX) return 0;
  return write_point(r, static_cast<uint32_t>(time), static_cast<int16_t>(value)) ? 1 : 0;
}

// ---- Resets --------------------------------------------------------------

int resetStreamArrayC(void* instance) {
  reset_all(instance, 0);
  return 0;
}

void kavro61_array_bank_reset(void* instance, int32_t time) { reset_all(instance, time); }

}  // extern "C"
