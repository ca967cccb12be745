// The engine's arena: one anonymous mapping carved into 16-byte-aligned
// blocks, each with a 16-byte "PVVA" header, handed out first fit from an
// address-ordered free list. Every rule-visible datum lives here and is
// named by its 32-bit offset from the base (see pvv_ref.h).
//
// The low region is a second, small allocator (64 KiB) whose blocks all lie
// below 2 GiB; its callers serialise it with pvv_low_lock().
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

extern unsigned char* pvv_arena_base;
extern std::size_t pvv_arena_size;

// Maps the arena; called by the first allocation with 256 MiB. Later calls
// do nothing. Always 1 (a machine without 32 MiB to map is fatal).
int pvv_arena_open(std::size_t size);

void* pvv_arena_alloc(std::size_t len);
void pvv_arena_free(void* p);
void* pvv_arena_calloc(std::size_t count, std::size_t size);
void* pvv_arena_realloc(void* p, std::size_t len);
char* pvv_arena_strdup(const char* s);

// Offset of p; null gives 0; a pointer not strictly inside the arena is fatal.
uint32_t pvv_ref_checked(const void* p);

void* pvv_low_alloc(std::size_t n);
char* pvv_low_strdup(const char* s);
void pvv_low_free(void* p);
}

namespace pvv {

constexpr uint32_t kArenaMark = 0x50565641;  // "PVVA"
constexpr std::size_t kArenaHeader = 16;
constexpr std::size_t kArenaDefaultSize = 0x10000000;  // 256 MiB
constexpr std::size_t kLowRegionSize = 0x10000;        // 64 KiB
constexpr std::size_t kLowHeader = 24;

// Block header as it lies in the arena.
struct ArenaBlock {
  uint32_t mark;
  uint32_t size;    // whole block, header included
  uint32_t in_use;  // 1 in use, 0 free
  uint32_t link;    // free: offset of the next free block; in use: requester tag
};
static_assert(sizeof(ArenaBlock) == kArenaHeader);

// Allocation with an explicit requester tag (the public calls pass the low
// 32 bits of their return address); runs under the arena lock.
void* arena_alloc_tagged(std::size_t len, uint32_t tag);

// Frees the block the reference names, if any, and clears the reference.
void free_ref(uint32_t* ref);

// Statistics for tests and diagnostics, taken under the arena lock.
struct ArenaStats {
  std::size_t free_blocks;
  std::size_t free_bytes;
  std::size_t largest_free;
};
ArenaStats arena_stats();

// The arena lock, for code that must hold it across several steps (the
// frame stack takes and returns its block under it).
void arena_lock();
void arena_unlock();
// Allocation and freeing with the arena lock already held.
void* arena_alloc_locked(std::size_t len, uint32_t tag);
void arena_free_locked(void* p);

}  // namespace pvv
