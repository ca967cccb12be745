// A pool of fixed-size records addressed by 1-based handles, the store
// behind the synthesis thread's index records. Handles stay valid while
// the pool grows, since records are found by handle, never by pointer.
//
// Each slot is a header {prev, next, in use} followed by the payload. Free
// slots form a list through next from the free head; used slots a doubly
// linked list from the used head (newest first) to the used tail. No lock:
// the owner serialises access.
#pragma once

#include <cstdint>

struct mm_pool {
  int32_t slotSize;  // payload + header
  unsigned char* buffer;
  int32_t capacity;  // slots
  int32_t freeHead, freeTail, freeCount;
  int32_t usedHead, usedTail, usedCount;
};

struct mm_slot_header {
  int32_t prev;
  int32_t next;
  int32_t inUse;
};

void mm_ctor(mm_pool* pool, int32_t payloadSize);
void mm_dtor(mm_pool* pool);
// A fresh handle, 0 when the pool cannot grow.
int32_t mm_newMemory(mm_pool* pool);
// Gives a handle back. Handles out of range or not in use are ignored.
void mm_deleteMemory(mm_pool* pool, int32_t handle);
void mm_deleteAll(mm_pool* pool);
// 1 when a free slot is ready, 0 when the pool could not grow.
int mm_ensureFreeMemory(mm_pool* pool);
// The payload of a handle in use, else null.
void* mm_getMemory(const mm_pool* pool, int32_t handle);
