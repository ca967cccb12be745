/*
 * Stores what a render request delivers as fixed-size records in one growing arena array. Both
 * capture callbacks take their slot from next_span and answer 1 when they get none; a frame is
 * first turned into a span of flat segments.
 */
#include "Engine/Command/generation/kavro61_bank.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

// Room for one more span, or null once the bank is full or out of memory
// (which fails the capture).
kavro61_bank_span* next_span(kavro61_bank* b) {
  if (b->span_count == b->span_capacity) {
    // Doubling from 32 lands exactly on 16384; the next step, 32768, is refused.
    const uint64_t capacity = b->span_capacity == 0 ? 32 : b->span_capacity * 2;
    void* grown = capacity > kavro61_bank_max_spans + 1
                      ? nullptr
                      : pvv_arena_realloc(b->spans, capacity * sizeof(kavro61_bank_span));
    if (grown == nullptr) {
      b->capture_failed = 1;
      return nullptr;
    }
    b->spans = static_cast<kavro61_bank_span*>(grown);
    b->span_capacity = capacity;
  }
  // The slot is counted before it is filled, and the pointer holds only until the array next
  // grows.
  return &b->spans[b->span_count++];
}

}  // namespace

extern "C" int32_t bank_take_span(void* bank, int32_t from, int32_t to, const int32_t* data, int32_t v) {
  auto* b = static_cast<kavro61_bank*>(bank);
  kavro61_bank_span* s = b != nullptr && data != nullptr ? next_span(b) : nullptr;
  if (s == nullptr) return 1;
  // The data must hold 248 values, 62 tracks of four; quad 62 is filled separately below.
  std::memcpy(s->quads, data, sizeof(int32_t) * 4 * kavro61_bank_tracks);
  int32_t* meta = s->quads[kavro61_bank_tracks];
  meta[0] = from;
  meta[1] = to;
  meta[2] = v;
  meta[3] = 1;
  return 0;
}

extern "C" int32_t bank_take_frame(void* bank, const int32_t* frame, int32_t v) {
  auto* b = static_cast<kavro61_bank*>(bank);
  kavro61_bank_span* s = b != nullptr && frame != nullptr ? next_span(b) : nullptr;
  if (s == nullptr) return 1;
  // A frame holds still over its length: every track a flat segment.
  const int32_t length = frame[0];
  // With frame[0] = 80 and frame[5] = 300, track 5 becomes {0, 300, 80, 300}.
  for (int i = 0; i < kavro61_bank_tracks; ++i) {
    int32_t* q = s->quads[i];
    q[0] = 0;
    q[1] = frame[i];
    q[2] = length;
    q[3] = frame[i];
  }
  int32_t* meta = s->quads[kavro61_bank_tracks];
  meta[0] = 0;
  meta[1] = length;
  meta[2] = v;
  meta[3] = length;
  return 0;
}

extern "C" kavro61_bank* bank_pause(kavro61_bank* bank, uint64_t start, uint64_t end) {
  // An empty or reversed range leaves the earlier pause in place.
  if (bank != nullptr && start < end) {
    bank->pause_start = start;
    bank->pause_end = end;
  }
  return bank;
}
