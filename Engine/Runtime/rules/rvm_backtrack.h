// The backtracking stack, the error flag and the tests that read the
// comparison result.
//
// A rule is straight-line code with explicit choice points: it pushes the
// labels of its alternatives here, runs the tests of the first one, and
// when a test fails it asks the stack for the label to go on at. Whatever
// a test changes that must come back on failure (assignments, the scan)
// is recorded on the same stack and restored by the walk on its way down.
//
// The stack is one 1 MiB segment of RVM-stack memory growing towards lower
// addresses (rvm_heap.h makes it, with a bottom record of kind 8). Records
// are 2-byte granular, so every field is read with pvv::load/store. Byte 0
// of each record is its kind:
//   0 choice               8 bytes, label at +4
//   1 scan save           12 bytes, the 8-byte scan state at +4
//   2 trail               12 + length rounded up to even: type at +2,
//                          variable at +4, length at +8, bytes from +12
//   3 scan choice          8 bytes, label at +4
//   4 alternatives open    2 bytes
//   5 test mark save       8 bytes, test mark at +4
//   6 alternatives closed  2 bytes
//   7 procedure frame      the frame size rounded up to even
//   8 bottom               2 bytes
//
// A rule error sets the instance's error flag and leaves through the
// landing of the running rule; with the flag set every backtrack answers
// -1, so the rule's callers fail in turn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"

namespace rvm {
constexpr uint8_t kRecChoice = 0;
constexpr uint8_t kRecScanSave = 1;
constexpr uint8_t kRecTrail = 2;
constexpr uint8_t kRecScanChoice = 3;
constexpr uint8_t kRecAltOpen = 4;
constexpr uint8_t kRecTestMarkSave = 5;
constexpr uint8_t kRecAltClosed = 6;
constexpr uint8_t kRecFrame = 7;
constexpr uint8_t kRecBottom = 8;

// Indexes into the RVM library record's table of fixed record sizes.
constexpr int kSizeFrame = 0;
constexpr int kSizeScanSave = 1;
constexpr int kSizeTrailHead = 2;
constexpr int kSizeChoice = 3;
constexpr int kSizeScanChoice = 4;
constexpr int kSizeAltMarker = 5;
constexpr int32_t kTestMarkSaveSize = 8;

// What a backtrack answers when there is nothing to go back to.
constexpr uint32_t kNoLabel = 0xFFFFFFFFu;

constexpr uint32_t kMaxPointerVars = 999;
constexpr uint32_t kCancelPollEvery = 64;
}  // namespace rvm

// The backtracking share of the machine state: labels, the fence length
// and the pointer-variable list (arena offsets of registered pointer
// variables, grouped per procedure by marker entries). It lives in the
// RVM library record's arena block, right behind the record
// (rvm_backtrack_attach); rvm::bt() finds it.
struct rvm_bt_state {
  uint32_t loop_label;       // the second loop label
  uint32_t failure_label;    // the label of the running test or loop
  uint32_t procedure_start;  // list index just behind the running procedure's marker
  int8_t fence_length;       // number of fence streams, 0 = no fence
  uint32_t pointer_count;
  uint32_t pointer_vars[rvm::kMaxPointerVars];
};

namespace rvm {

// Where the backtracking record lies behind the RVM library record.
constexpr std::size_t kBtStateAt = (sizeof(rvm_library) + 15) & ~std::size_t{15};

// The record of size bytes at byte at behind the start of the RVM library
// record, or null when the library's arena block does not reach that far
// (the record was never attached).
inline unsigned char* library_record(void* instance, std::size_t at, std::size_t size) {
  rvm_header* h = header(instance);
  if (h == nullptr || h->rvm_library == 0) return nullptr;
  auto* lib = static_cast<unsigned char*>(pvv::at(h->rvm_library));
  const auto* block = reinterpret_cast<const pvv::ArenaBlock*>(lib - pvv::kArenaHeader);
  if (block->size < pvv::kArenaHeader + at + size) return nullptr;
  return lib + at;
}

// The backtracking record of an instance, or null before
// rvm_backtrack_attach. Inline: every rule entry, exit, test and loop
// start reaches it.
inline rvm_bt_state* bt(void* instance) {
  return reinterpret_cast<rvm_bt_state*>(library_record(instance, kBtStateAt, sizeof(rvm_bt_state)));
}

// The error flag of the instance (0 when it has no machine state).
inline uint32_t error_flag(void* instance) {
  const rvm_machine* m = machine(instance);
  return m == nullptr ? 0 : m->error;
}

// The room left under a given top, from the segment's bounds.
inline int32_t room_below(const rvm_library* lib, uint32_t top) {
  const auto* s = static_cast<const rvm_segment*>(pvv::at(lib->stack_segment));
  if (s == nullptr || top < s->block) return 0;
  return static_cast<int32_t>(top - s->block);
}

// size bytes fit on the stack: there is a stack, the size is not negative,
// and it fits both the room count and the segment itself, so that a stale
// room count can never let a record start below the segment.
inline bool record_fits(const rvm_library* lib, int32_t size) {
  return lib != nullptr && lib->stack_segment != 0 && size >= 0 && size <= lib->stack_room &&
         size <= room_below(lib, lib->stack_top);
}

// Takes size bytes that record_fits allowed and answers the new record.
inline unsigned char* take_record(rvm_library* lib, int32_t size) {
  lib->stack_top -= static_cast<uint32_t>(size);
  lib->stack_room -= size;
  return static_cast<unsigned char*>(pvv::at(lib->stack_top));
}

// Reserves size bytes on the stack and answers the new record; raises when
// the size is negative or larger than the room.
inline unsigned char* push_record(void* instance, int32_t size) {
  rvm_library* lib = library(instance);
  if (!record_fits(lib, size)) [[unlikely]]
    rvm_raise_error(instance);
  return take_record(lib, size);
}

// Pushes a scan choice (label) and a scan save, checking room for both
// before either is pushed.
void push_scan_choice(void* instance, uint32_t label);

// The size of the record at rec (a trail by its stored length).
int32_t record_size(void* instance, const unsigned char* rec);

// The room left under a given top, from the segment's bounds.
inline int32_t room_below(void* instance, uint32_t top) { return room_below(library(instance), top); }

}  // namespace rvm

extern "C" {

// Gives the instance its backtracking record (grows the RVM library block
// when it has no room behind the record). 1, or 0 without memory.
int rvm_backtrack_attach(void* instance);

void bspush_ca(void* instance, uint32_t label);
void bspush_boa(void* instance);
void bspush_nboa(void* instance);
void bspush_ca_boa(void* instance, uint32_t label);
void bspush_ca_scan(void* instance, uint32_t label);
void bspush_ca_scan_boa(void* instance, uint32_t label);
// Removes the newest record and answers its address; a bottom record
// (kind 8 or above) stays and its address is answered.
void* bspop_boa(void* instance);

// The backtracking walk: a label, or 0xFFFFFFFF when the error flag is set
// or the walk reaches a procedure frame or the bottom.
uint32_t vback(void* instance, int32_t level);
// A pending branch code when one is set (cleared), else vback(*level) with
// *level set to 0. With the error flag set it answers 0xFFFFFFFF.
uint32_t backtrack_function(void* instance, int32_t* level);

// Cuts the stack back to the test mark (or to the procedure's frame when
// the test mark holds the bottom record).
void clearRvmStackBack(void* instance);
int32_t bsclear(void* instance);

void starttest(void* instance, uint32_t label);
void starttest_e(void* instance, uint32_t label);
void starttest_l(void* instance, uint32_t label);
void startloop(void* instance, uint32_t label);
// 1 (the test failed) when the comparison result is non-zero / zero.
int32_t testeq(void* instance);
int32_t testneq(void* instance);

[[noreturn]] void forceErrorBacktrack(void* instance);
void throwRvmErrorNow(void* instance);
// Polling point of rule loops: the error flag, asking the thread's
// cancellation hook on every 64th call.
int32_t rvmErrorThrown(void* instance);
int32_t kavro61_cancel_requested(int32_t a, int32_t b);

// Trails the referenced bytes: a failed test restores them.
void vpush_var(void* instance, const rvm_value_ref* value);
}
