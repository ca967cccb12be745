// Per-thread frame stacks and landings.
//
// A translated rule keeps its locals in a frame carved from its thread's
// 4 MiB frame block (inside the arena, so locals have offsets) and protects
// itself with a landing: a place that a non-local exit can return to.
//
// Landings keep the keyed table of the original design (place, release,
// forget, planted, outermost), but the jump itself is a C++ exception that
// carries its target and is caught where the landing was placed. Objects
// with destructors may therefore live in rule and runtime code; nothing in
// the engine uses setjmp/longjmp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "Engine/Runtime/memory/pvv_ref.h"

struct pvv_thread_ctx;

struct pvv_landing {
  uint64_t key;
  pvv_landing* next;
  uint32_t planted;
};

// What a jump throws. Only pvv_land_catch() and pvv_land_run() catch it.
struct pvv_land_jump_t {
  pvv_landing* target;
  int value;
};

extern "C" {
void* pvv_frame_push(std::size_t n);
void pvv_frame_pop(void* p);
std::size_t pvv_frame_mark();
void pvv_frame_restore(std::size_t m);
void pvv_frame_done();

pvv_landing* pvv_land_place(uint64_t key);
int pvv_land_mark();
void pvv_land_release(int mark);
void pvv_land_forget(uint64_t lo, uint64_t hi);
void pvv_land_outermost(uint64_t key);
void pvv_land_no_outermost();
uint64_t pvv_land_current_outermost();
pvv_landing* pvv_land_planted(uint64_t key);
void pvv_land_done();
}

// Leaves through the landing: the pvv_land_run() that is running for it
// returns value (0 included, passed as it is). Never returns.
[[noreturn]] void pvv_land_jump(pvv_landing* landing, int value);

// Runs body() under the landing. Returns 0 when body returns normally, or
// the value of a jump to this landing. Jumps to other landings pass through.
template <class Body>
int pvv_land_run(pvv_landing* landing, Body&& body) {
  try {
    std::forward<Body>(body)();
    return 0;
  } catch (const pvv_land_jump_t& j) {
    if (j.target != landing) throw;
    return j.value;
  }
}

namespace pvv {
constexpr std::size_t kFrameBlock = 0x400000;  // 4 MiB
constexpr int kRuleSucceeded = 0;
constexpr int kRuleFailed = 94;
// A rule keys its landing by the offset of its frame's landing slot.
constexpr uint32_t kRuleLandingSlot = 92;
inline uint32_t ref_of_frame(const void* frame) { return ref(frame); }  // the frame's arena offset
inline uint64_t rule_landing_key(uint32_t frame_offset) {
  return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(frame_offset + kRuleLandingSlot)));
}

// A rule's frame and landing, taken together: the landing mark, a zeroed
// frame of n bytes and its landing placed, keyed by the frame's landing
// slot (pvv_land_mark, pvv_frame_push and pvv_land_place in one step).
// frame is null, and nothing placed, when the frame stack has no room.
// ctx is the thread's context, looked up once for the whole run of the
// rule (its exit and the frame's closing reach it again).
struct RuleFrame {
  unsigned char* frame;
  pvv_landing* landing;
  int mark;
  pvv_thread_ctx* ctx;
};
RuleFrame open_rule_frame(std::size_t n);
// Gives the frame back and releases the landings down to the mark.
void close_rule_frame(const RuleFrame& f);
}  // namespace pvv

namespace pvv {

// The frame and landing every translated rule runs in: takes a zeroed
// frame of frame_size bytes from the thread's frame stack, places the
// landing keyed by the frame's landing slot, runs body(frame) under it and
// gives both back. body returns kRuleSucceeded or kRuleFailed; an error jump
// to the landing makes the rule fail.
//
// A frame stack with no room left makes the rule fail without running: a
// rule that did not run must not look to its caller as if it had succeeded.
template <class Body>
int run_in_rule_frame(std::size_t frame_size, Body&& body) {
  const RuleFrame f = open_rule_frame(frame_size);
  if (f.frame == nullptr) return kRuleFailed;
  int result = kRuleFailed;
  try {
    const int jumped = pvv_land_run(f.landing, [&] { result = std::forward<Body>(body)(f.frame); });
    if (jumped != 0) result = kRuleFailed;
  } catch (...) {
    close_rule_frame(f);
    throw;
  }
  close_rule_frame(f);
  return result;
}

}  // namespace pvv
