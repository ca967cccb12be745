// The RVM heap and the RVM stack of a language instance.
//
// The heap holds the chart's sync marks and tokens: objects carved downward
// from the end of 4096-byte arena blocks (segments), each preceded by an
// owner word naming its segment, so that a segment whose objects are all
// freed can wait on a short spare list for reuse instead of going back to
// the arena. Ten recorded positions let the chart cut the heap back. The
// stack is one large segment that the backtracking records grow downward.
// The state lives in the instance's RVM library record (rvm_instance.h).
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_instance.h"

// A heap segment: six words describing one arena block.
struct rvm_segment {
  uint32_t previous;  // previous segment of the chain (0 for the first)
  int32_t fill;       // bytes used, counted from the block's end
  int32_t live;       // live objects
  uint32_t block;     // the data block
  uint32_t end;       // the block's last byte
  uint32_t next;      // next segment (chain or spare list)
};
static_assert(sizeof(rvm_segment) == 24);

namespace rvm {
constexpr int32_t kHeapSegmentSize = 4096;
constexpr int32_t kStackSize = 0x100000;
constexpr int kHeapPositions = 10;
constexpr int kMaxSpareSegments = 10;
constexpr uint8_t kStackBottomKind = 8;
}  // namespace rvm

extern "C" {
int initializeRvmHeap(void* instance, int32_t segment_size);
int initializeRvmStack(void* instance, int32_t size);
uint32_t allocDynaSegment(rvm_library* library, int32_t size);
void* allocRvmHeapObject(void* instance, int32_t n);
void freeRvmHeapObject(void* instance, void* object);
void* alloc_sync(void* instance);
int recordRvmHeapPos(void* instance);
void freeRvmHeapTo(void* instance, void* object, int release);
uint32_t resetRvmHeap(void* instance);
void rvmHeapCleanup(void* instance);
}
