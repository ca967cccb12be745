/*
 * Keeps a per-thread hash set of {start, end} phone pairs in a record the caller supplies.
 * Installing a record returns the previous one so that the caller can restore it. Recording
 * inserts into the installed record and matching only reads it, both tied to the owning instance.
 */
#include "Engine/Languages/dede61/dede61_final.h"

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"

namespace {

kavro61_german_final* current() { return static_cast<kavro61_german_final*>(pvv_tls.german_final); }

uint64_t slot_of(uint32_t start, uint32_t end, uint64_t capacity) {
  uint64_t h = static_cast<uint64_t>(start ^ end) * 0xc2b2ae3d27d4eb4fULL;
  // The mask keeps only low bits, so the high half is folded in first.
  h ^= h >> 32;
  return h & (capacity - 1);
}

// The slot holding the pair, or the empty slot where it goes.
uint64_t find(const kavro61_german_final* s, uint32_t start, uint32_t end) {
  // Probing ends only at a match or an empty slot, so the table must have a capacity and never be
  // full.
  uint64_t i = slot_of(start, end, s->capacity);
  while (s->pairs[i][0] != 0 && !(s->pairs[i][0] == start && s->pairs[i][1] == end)) i = (i + 1) & (s->capacity - 1);
  return i;
}

bool grow(kavro61_german_final* s) {
  const uint64_t capacity = s->capacity == 0 ? 16 : s->capacity * 2;
  auto* pairs = static_cast<uint32_t(*)[2]>(pvv_arena_calloc(capacity, sizeof(uint32_t[2])));
  if (pairs == nullptr) return false;
  kavro61_german_final old = *s;
  s->pairs = pairs;
  s->capacity = capacity;
  // Slots depend on the capacity, so each pair is placed anew.
  for (uint64_t i = 0; i < old.capacity; ++i)
    if (old.pairs[i][0] != 0) {
      const uint64_t j = find(s, old.pairs[i][0], old.pairs[i][1]);
      s->pairs[j][0] = old.pairs[i][0];
      s->pairs[j][1] = old.pairs[i][1];
    }
  pvv_arena_free(old.pairs);
  return true;
}

}  // namespace

extern "C" {

kavro61_german_final* kavro61_german_final_scope(kavro61_german_final* record) {
  kavro61_german_final* previous = current();
  pvv_tls.german_final = record;
  return previous;
}

void kavro61_german_final_dispose(kavro61_german_final* record) {
  if (record == nullptr) return;
  pvv_arena_free(record->pairs);
  record->pairs = nullptr;
  record->count = 0;
  record->capacity = 0;
}

void kavro61_german_final_record(void* instance, uint32_t start, uint32_t end) {
  kavro61_german_final* s = current();
  // Start 0 marks an empty slot; no phone sits there.
  if (s == nullptr || s->disabled != 0 || start == 0) return;
  if (s->owner != instance) {
    kavro61_german_final_dispose(s);
    s->owner = instance;
  }
  if (s->capacity != 0) {
    const uint64_t i = find(s, start, end);
    if (s->pairs[i][0] != 0) return;  // already there
  }
  // Growing at half full keeps empty slots for find: with 16 slots, the ninth pair doubles the
  // table to 32. If growing fails, the old table remains searchable.
  if ((s->capacity == 0 || s->count >= s->capacity / 2) && !grow(s)) {
    s->disabled = 1;
    return;
  }
  // Growing may have moved everything, so the slot is searched again.
  const uint64_t i = find(s, start, end);
  s->pairs[i][0] = start;
  s->pairs[i][1] = end;
  ++s->count;
}

int32_t kavro61_german_final_matches(void* instance, uint32_t start, uint32_t end) {
  const kavro61_german_final* s = current();
  if (s == nullptr || start == 0 || s->owner != instance || s->capacity == 0) return 0;
  return s->pairs[find(s, start, end)][0] != 0 ? 1 : 0;
}

}  // extern "C"
