// The frame stack's and landing table's common steps, inline for the rule
// run, which opens and closes a frame and a landing around every rule.
//
// The helpers take the thread's context from their caller: a rule's entry
// and exit reach it once each rather than once per step. They are always
// inlined, because a clone of one would look the context up again itself.
// Only the frame stack's own code and the rule run include this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"

namespace pvv::detail {

constexpr std::size_t round16(std::size_t n) { return (n + 15) & ~static_cast<std::size_t>(15); }

inline unsigned bucket_of(uint64_t key) { return static_cast<unsigned>((key >> 4) & 255); }

// The rare steps, out of line: a key's first landing record, and a live
// landing beyond the 64 slots of the thread context. Those spill into a
// growable list (land_spill) so that releasing a landing always unplants
// it, however deep: a landing left planted after its frame is gone could
// otherwise be jumped to.
[[gnu::noinline]] pvv_landing* new_landing(pvv_thread_ctx& c, uint64_t key);
[[gnu::noinline]] void store_spilled(pvv_thread_ctx& c, int32_t depth, pvv_landing* r);

[[gnu::always_inline]] inline pvv_landing* find_landing(pvv_thread_ctx& c, uint64_t key) {
  for (pvv_landing* r = c.land_tab[bucket_of(key)]; r != nullptr; r = r->next)
    if (r->key == key) return r;
  return nullptr;
}

[[gnu::always_inline]] inline void store_live(pvv_thread_ctx& c, int32_t depth, pvv_landing* r) {
  if (depth < 64) [[likely]]
    c.land_live[depth] = r;
  else
    store_spilled(c, depth, r);
}

[[gnu::always_inline]] inline pvv_landing*& live_slot(pvv_thread_ctx& c, int32_t index) {
  return index < 64 ? c.land_live[index] : c.land_spill[index - 64];
}

// A frame of n bytes from the thread's frame stack, which an earlier push
// has made; null when it has no room.
[[gnu::always_inline]] inline unsigned char* take_frame(pvv_thread_ctx& c, std::size_t n) {
  const std::size_t size = round16(n);
  if (size > static_cast<std::size_t>(c.fs_end - c.fs_top)) return nullptr;
  unsigned char* p = c.fs_top;
  c.fs_top += size;
  return p;
}

[[gnu::always_inline]] inline pvv_landing* place_landing(pvv_thread_ctx& c, uint64_t key) {
  pvv_landing* r = find_landing(c, key);
  if (r == nullptr) [[unlikely]]
    r = new_landing(c, key);
  r->planted = 1;
  store_live(c, c.land_depth, r);
  ++c.land_depth;
  return r;
}

[[gnu::always_inline]] inline void release_landings(pvv_thread_ctx& c, int mark) {
  if (c.land_depth <= mark) return;
  const int32_t floor = mark < 0 ? 0 : mark;
  for (int32_t d = c.land_depth; d > floor; --d) {
    pvv_landing*& slot = live_slot(c, d - 1);
    if (slot != nullptr) {
      slot->planted = 0;
      slot = nullptr;
    }
  }
  c.land_depth = mark;
}

// pvv::open_rule_frame on the thread context c, zeroing the frame from
// byte zero_from on (a caller that writes the bytes below before reading
// them spares their zeroing); *frame_ref is the frame's arena offset (left
// alone when there is no frame).
[[gnu::always_inline]] inline RuleFrame open_rule_frame(pvv_thread_ctx& c, std::size_t n, std::size_t zero_from,
                                                        uint32_t* frame_ref) {
  const int mark = c.land_depth;
  // The thread's first frame makes its frame stack.
  auto* frame = c.fs_base == nullptr ? static_cast<unsigned char*>(pvv_frame_push(n)) : take_frame(c, n);
  if (frame == nullptr) return RuleFrame{nullptr, nullptr, mark, &c};
  std::memset(frame + zero_from, 0, n - zero_from);
  *frame_ref = ref_of_frame(frame);
  return RuleFrame{frame, place_landing(c, rule_landing_key(*frame_ref)), mark, &c};
}

[[gnu::always_inline]] inline void close_rule_frame(const RuleFrame& f) {
  auto& c = *f.ctx;
  if (f.frame != nullptr) c.fs_top = f.frame;
  release_landings(c, f.mark);
}

}  // namespace pvv::detail
