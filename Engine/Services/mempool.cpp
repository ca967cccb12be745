#include "Engine/Services/mempool.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_support.h"

namespace {

constexpr int32_t kHeader = static_cast<int32_t>(sizeof(mm_slot_header));
constexpr int32_t kGrowBytes = 1024;

mm_slot_header* header(const mm_pool* pool, int32_t handle) {
  return reinterpret_cast<mm_slot_header*>(pool->buffer +
                                           static_cast<std::size_t>(handle - 1) * pool->slotSize);
}

bool valid_in_use(const mm_pool* pool, int32_t handle) {
  return pool->buffer != nullptr && handle >= 1 && handle <= pool->capacity &&
         header(pool, handle)->inUse != 0;
}

}  // namespace

void mm_ctor(mm_pool* pool, int32_t payloadSize) {
  std::memset(pool, 0, sizeof *pool);
  pool->slotSize = payloadSize + kHeader;
}

void mm_dtor(mm_pool* pool) {
  cpp_delete(pool->buffer);
  const int32_t slot = pool->slotSize;
  std::memset(pool, 0, sizeof *pool);
  pool->slotSize = slot;
}

int mm_ensureFreeMemory(mm_pool* pool) {
  if (pool->freeHead != 0) return 1;
  int32_t grown = pool->capacity * 2;
  if (grown < kGrowBytes / pool->slotSize) grown = kGrowBytes / pool->slotSize;
  // Slots larger than the growth step still need room for one more.
  if (grown <= pool->capacity) grown = pool->capacity + 1;
  auto* buffer = static_cast<unsigned char*>(
      cpp_new(static_cast<std::size_t>(grown) * static_cast<std::size_t>(pool->slotSize)));
  if (buffer == nullptr) return 0;
  std::memset(buffer, 0, static_cast<std::size_t>(grown) * pool->slotSize);
  if (pool->buffer != nullptr) {
    std::memcpy(buffer, pool->buffer, static_cast<std::size_t>(pool->capacity) * pool->slotSize);
    cpp_delete(pool->buffer);
  }
  const int32_t first = pool->capacity + 1;
  pool->buffer = buffer;
  pool->capacity = grown;
  for (int32_t h = first; h <= grown; ++h) header(pool, h)->next = h < grown ? h + 1 : 0;
  if (pool->freeTail != 0) {
    header(pool, pool->freeTail)->next = first;
  } else {
    pool->freeHead = first;
  }
  pool->freeTail = grown;
  pool->freeCount = grown - first + 1;
  return 1;
}

int32_t mm_newMemory(mm_pool* pool) {
  if (!mm_ensureFreeMemory(pool)) return 0;
  const int32_t h = pool->freeHead;
  mm_slot_header* slot = header(pool, h);
  pool->freeHead = slot->next;
  if (pool->freeHead == 0) pool->freeTail = 0;
  --pool->freeCount;
  slot->inUse = 1;
  slot->prev = 0;
  slot->next = pool->usedHead;
  if (pool->usedHead != 0) {
    header(pool, pool->usedHead)->prev = h;
  } else {
    pool->usedTail = h;
  }
  pool->usedHead = h;
  ++pool->usedCount;
  return h;
}

void mm_deleteMemory(mm_pool* pool, int32_t handle) {
  // A handle that is not in use would tear both lists apart.
  if (!valid_in_use(pool, handle)) return;
  mm_slot_header* slot = header(pool, handle);
  if (slot->prev != 0) {
    header(pool, slot->prev)->next = slot->next;
  } else {
    pool->usedHead = slot->next;
  }
  if (slot->next != 0) {
    header(pool, slot->next)->prev = slot->prev;
  } else {
    pool->usedTail = slot->prev;
  }
  --pool->usedCount;
  std::memset(slot, 0, static_cast<std::size_t>(pool->slotSize));
  slot->next = pool->freeHead;
  if (pool->freeHead == 0) pool->freeTail = handle;
  pool->freeHead = handle;
  ++pool->freeCount;
}

void mm_deleteAll(mm_pool* pool) {
  if (pool->buffer == nullptr) return;
  std::memset(pool->buffer, 0, static_cast<std::size_t>(pool->capacity) * pool->slotSize);
  for (int32_t h = 1; h <= pool->capacity; ++h) header(pool, h)->next = h < pool->capacity ? h + 1 : 0;
  pool->freeHead = pool->capacity > 0 ? 1 : 0;
  pool->freeTail = pool->capacity;
  pool->freeCount = pool->capacity;
  pool->usedHead = pool->usedTail = pool->usedCount = 0;
}

void* mm_getMemory(const mm_pool* pool, int32_t handle) {
  if (!valid_in_use(pool, handle)) return nullptr;
  return reinterpret_cast<unsigned char*>(header(pool, handle)) + kHeader;
}
