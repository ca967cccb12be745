// The arena allocator and the low region.
#include "Engine/Runtime/memory/pvv_arena.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/memory/pvv_ref.h"

#if defined(__SANITIZE_ADDRESS__)
#define PVV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PVV_LEAK_CHECKED 1
#endif
#endif
#ifdef PVV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

extern "C" {
// Both are set together in open_locked while the arena lock is held; until then the null base
// makes inside() reject each pointer.
unsigned char* pvv_arena_base = nullptr;
std::size_t pvv_arena_size = 0;
}

namespace pvv {
namespace {

std::mutex g_arena_lock;
// Start of the first block, from which bad_block can step through used and free blocks alike by
// adding sizes. g_free_list threads only the free ones, in ascending address order.
ArenaBlock* g_first = nullptr;
ArenaBlock* g_free_list = nullptr;

unsigned char* g_low_base = nullptr;

// Rounds up to a multiple of 16: 1 gives 16, 16 stays 16, 17 gives 32.
constexpr std::size_t round16(std::size_t n) { return (n + 15) & ~static_cast<std::size_t>(15); }

// Offset 0 stands for "no block". That is unambiguous because open_locked puts the first block at
// offset 16.
inline ArenaBlock* block_at(uint32_t off) {
  return off == 0 ? nullptr : reinterpret_cast<ArenaBlock*>(pvv_arena_base + off);
}
inline uint32_t block_off(const ArenaBlock* b) {
  return b == nullptr ? 0 : static_cast<uint32_t>(reinterpret_cast<const unsigned char*>(b) - pvv_arena_base);
}
inline ArenaBlock* header_of(void* p) {
  return reinterpret_cast<ArenaBlock*>(static_cast<unsigned char*>(p) - kArenaHeader);
}
inline bool inside(const void* p) {
  auto* c = static_cast<const unsigned char*>(p);
  return pvv_arena_base != nullptr && c >= pvv_arena_base && c < pvv_arena_base + pvv_arena_size;
}

// Reports a damaged header and aborts. A header is often overwritten from the block before it, so
// the walk looks for that neighbour and prints it. For a block in use, link holds the requester
// tag, which tells who asked for it.
[[noreturn]] void bad_block(const ArenaBlock* b, const char* text) {
  std::fprintf(stderr, "pvv: arena block at %p %s (mark=%08x size=%u used=%u)\n",
               static_cast<const void*>(b), text, b->mark, b->size, b->in_use);
  const unsigned char* end = pvv_arena_base + pvv_arena_size;
  const ArenaBlock* cur = g_first;
  // The walk trusts a size only after checking mark and minimum size, and stops at the first
  // header that fails, so a second damaged block cannot lead it astray or keep it in place.
  while (cur != nullptr && reinterpret_cast<const unsigned char*>(cur) < end &&
         cur->mark == kArenaMark && cur->size >= 16 && cur < b) {
    auto* next = reinterpret_cast<const ArenaBlock*>(reinterpret_cast<const unsigned char*>(cur) + cur->size);
    if (next == b) {
      if (cur->in_use)
        std::fprintf(stderr, "pvv: the block in front is at %p, %u bytes, in use, asked for from %08x\n",
                     static_cast<const void*>(cur), cur->size, cur->link);
      else
        std::fprintf(stderr, "pvv: the block in front is at %p, %u bytes, free\n",
                     static_cast<const void*>(cur), cur->size);
      break;
    }
    cur = next;
  }
  std::fflush(stderr);
  std::abort();
}

inline void check_header(const ArenaBlock* b) {
  if (b->mark != kArenaMark) bad_block(b, "has lost its mark");
  if (b->size < 16 || (b->size & 15) != 0) bad_block(b, "has an impossible size");
}

// Maps the arena once; the caller must hold the arena lock. A later call returns at once, whatever
// size it asks for.
void open_locked(std::size_t size) {
  if (pvv_arena_base != nullptr) return;
  if (size + 15 < (static_cast<std::size_t>(1) << 25))
    pvv_fatal("pvv: no room anywhere for the region; the engine cannot run on this machine\n");
  size = round16(size);
  void* m;
  for (;;) {
    m = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED) break;
    // Each refusal halves the request until 32 MiB has been tried: 256 MiB goes to 128, 64 and 32,
    // and a failure at 32 is fatal because it is below 64 MiB.
    if (size < (static_cast<std::size_t>(1) << 26))
      pvv_fatal("pvv: no room anywhere for the region; the engine cannot run on this machine\n");
    size /= 2;
  }
  pvv_arena_base = static_cast<unsigned char*>(m);
  pvv_arena_size = size;
#ifdef PVV_LEAK_CHECKED
  // The leak checker looks for pointers only in memory it knows; the
  // engine keeps heap pointers in its arena (a voice a host keeps for
  // reuse holds its buffers there until the process ends).
  __lsan_register_root_region(m, size);
#endif
  if (std::getenv("PVV_ARENA_TRACE") != nullptr)
    std::fprintf(stderr, "pvv: arena at %p, %lu bytes\n", m, static_cast<unsigned long>(size));
  // One free block covers everything after the first 16 bytes. Skipping those keeps offset 0 free
  // to mean null, and since mappings are page aligned, headers and data both fall on 16-byte
  // boundaries.
  auto* b = reinterpret_cast<ArenaBlock*>(pvv_arena_base + 16);
  b->mark = kArenaMark;
  b->size = static_cast<uint32_t>(size - 16);
  b->in_use = 0;
  b->link = 0;
  g_first = b;
  g_free_list = b;
}

}  // namespace

// The mutex is not recursive: whoever holds it must use the _locked functions, as the public calls
// would block on it.
void arena_lock() { g_arena_lock.lock(); }
void arena_unlock() { g_arena_lock.unlock(); }

// First fit over the free list, with the arena lock held. Null comes back for a zero length or
// when no free block is large enough; the contents are not cleared.
void* arena_alloc_locked(std::size_t len, uint32_t tag) {
  if (len == 0) return nullptr;
  open_locked(kArenaDefaultSize);
  // Tested before rounding, since a length close to the top of size_t would wrap round to a tiny
  // one in round16.
  if (len > pvv_arena_size) return nullptr;
  const std::size_t need = round16(len) + 16;
  ArenaBlock* prev = nullptr;
  for (ArenaBlock* b = g_free_list; b != nullptr; prev = b, b = block_at(b->link)) {
    check_header(b);
    if (b->size < need) continue;
    ArenaBlock* successor;
    // Splits only when at least 32 bytes remain, a header plus 16 bytes of data. For len 20, need
    // is 48 and a block of 80 or more is split; one of 64 is handed out whole.
    if (b->size >= round16(len) + 48) {
      auto* rest = reinterpret_cast<ArenaBlock*>(reinterpret_cast<unsigned char*>(b) + need);
      rest->mark = kArenaMark;
      rest->size = static_cast<uint32_t>(b->size - need);
      rest->in_use = 0;
      rest->link = b->link;
      b->size = static_cast<uint32_t>(need);
      successor = rest;
    } else {
      successor = block_at(b->link);
    }
    // The remainder takes the place of the block it was cut from, so the list stays in address
    // order without a search.
    if (prev == nullptr)
      g_free_list = successor;
    else
      prev->link = block_off(successor);
    b->in_use = 1;
    // From here link no longer names a free block but carries the requester tag, so the successor
    // had to be read before this.
    b->link = tag;
    return reinterpret_cast<unsigned char*>(b) + kArenaHeader;
  }
  return nullptr;
}

// Puts a block back at its place by address and joins it with free neighbours that touch it. The
// caller holds the arena lock; null is ignored, while a foreign pointer or a damaged header ends
// the process.
void arena_free_locked(void* p) {
  if (p == nullptr) return;
  if (!inside(p)) pvv_fatal("pvv: %p was given back to the arena and did not come from it\n", p);
  ArenaBlock* b = header_of(p);
  check_header(b);
  b->in_use = 0;
  ArenaBlock* freed = b;
  if (g_free_list == nullptr || g_free_list > b) {
    b->link = block_off(g_free_list);
    g_free_list = b;
  } else {
    ArenaBlock* before = g_free_list;
    while (before->link != 0 && block_at(before->link) < b) before = block_at(before->link);
    // If the free block in front ends exactly where this one starts, it just grows; its link is
    // already right, and the header of b becomes plain free space.
    if (reinterpret_cast<unsigned char*>(before) + before->size == reinterpret_cast<unsigned char*>(b)) {
      before->size += b->size;
      freed = before;
    } else {
      b->link = before->link;
      before->link = block_off(b);
    }
  }
  // freed may be the block in front by now, so one call can join three: 48, 64 and 96 bytes become
  // a single block of 208.
  ArenaBlock* next = block_at(freed->link);
  if (next != nullptr && reinterpret_cast<unsigned char*>(freed) + freed->size == reinterpret_cast<unsigned char*>(next)) {
    freed->size += next->size;
    freed->link = next->link;
  }
}

void* arena_alloc_tagged(std::size_t len, uint32_t tag) {
  std::lock_guard<std::mutex> guard(g_arena_lock);
  return arena_alloc_locked(len, tag);
}

// Walks the free list only. The byte counts include the 16-byte headers, so the largest request
// that fits is 16 less than largest_free.
ArenaStats arena_stats() {
  std::lock_guard<std::mutex> guard(g_arena_lock);
  ArenaStats s{0, 0, 0};
  for (ArenaBlock* b = g_free_list; b != nullptr; b = block_at(b->link)) {
    ++s.free_blocks;
    s.free_bytes += b->size;
    if (b->size > s.largest_free) s.largest_free = b->size;
  }
  return s;
}

// Takes the arena lock through pvv_arena_free, so it must not be called with that lock held.
// Clearing the reference makes a second call on it do nothing.
void free_ref(uint32_t* ref) {
  if (*ref != 0) pvv_arena_free(at(*ref));
  *ref = 0;
}

}  // namespace pvv

using namespace pvv;

// A macro, so that the return address is read in the public function itself; noinline on those
// functions keeps it the address of their caller.
#define PVV_CALLER_TAG() \
  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(__builtin_extract_return_addr(__builtin_return_address(0))))

extern "C" {

int pvv_arena_open(std::size_t size) {
  std::lock_guard<std::mutex> guard(g_arena_lock);
  open_locked(size);
  return 1;
}

__attribute__((noinline)) void* pvv_arena_alloc(std::size_t len) {
  return arena_alloc_tagged(len, PVV_CALLER_TAG());
}

void pvv_arena_free(void* p) {
  if (p == nullptr) return;
  std::lock_guard<std::mutex> guard(g_arena_lock);
  arena_free_locked(p);
}

__attribute__((noinline)) void* pvv_arena_calloc(std::size_t count, std::size_t size) {
  if (count == 0 || size == 0) return nullptr;
  std::size_t total;
  // A product too large for size_t yields null instead of a block smaller than the caller expects.
  if (__builtin_mul_overflow(count, size, &total)) return nullptr;
  void* p = arena_alloc_tagged(total, PVV_CALLER_TAG());
  // Reused blocks still hold their old bytes, so the clearing is needed here, unlike with a fresh
  // mapping.
  if (p != nullptr) std::memset(p, 0, total);
  return p;
}

// Grows a block, moving it only when it must. Null acts as an allocation and length 0 as a free.
// If no room is found the result is null and the old block stays valid and owned by the caller.
__attribute__((noinline)) void* pvv_arena_realloc(void* p, std::size_t len) {
  const uint32_t tag = PVV_CALLER_TAG();
  if (p == nullptr) return arena_alloc_tagged(len, tag);
  std::lock_guard<std::mutex> guard(g_arena_lock);
  if (len == 0) {
    arena_free_locked(p);
    return nullptr;
  }
  if (!inside(p)) pvv_fatal("pvv: %p was handed to the arena to grow and did not come from it\n", p);
  ArenaBlock* b = header_of(p);
  check_header(b);
  const std::size_t capacity = b->size - kArenaHeader;
  // A block is never shrunk: one with 64 bytes of data asked to hold 50 comes back as it is, with
  // its old requester tag.
  if (capacity >= round16(len)) return p;
  void* q = arena_alloc_locked(len, tag);
  if (q == nullptr) return nullptr;
  // The whole old capacity is copied, as the length once asked for is not recorded. It fits,
  // because this point is reached only when the capacity is below the new rounded length.
  std::memcpy(q, p, capacity);
  arena_free_locked(p);
  return q;
}

__attribute__((noinline)) char* pvv_arena_strdup(const char* s) {
  if (s == nullptr) return nullptr;
  const std::size_t n = std::strlen(s) + 1;
  auto* d = static_cast<char*>(arena_alloc_tagged(n, PVV_CALLER_TAG()));
  if (d != nullptr) std::memcpy(d, s, n);
  return d;
}

void pvv_ref_outside(const void* p) { pvv_fatal("pvv: %p is not in the region, so it cannot be a value\n", p); }

uint32_t pvv_ref_checked(const void* p) { return pvv::ref(p); }

// Low region: a 64 KiB mapping below 2 GiB, first fit, never merged.
// Header: next header (8 bytes), capacity (8 bytes), in use (4 bytes), 4 pad.
struct LowHeader {
  unsigned char* next;
  uint64_t capacity;
  uint32_t in_use;
  uint32_t pad;
};
static_assert(sizeof(LowHeader) == kLowHeader);

// Maps the low region on first use, then serves requests first fit from the chain of headers. It
// takes no lock itself. Null means a zero length, no mapping low enough, or no piece large enough.
void* pvv_low_alloc(std::size_t n) {
  if (n == 0) return nullptr;
  if (g_low_base == nullptr) {
    // Without MAP_FIXED the address is only a hint and the kernel may place the mapping elsewhere.
    // Each result is therefore checked to end at or below 2 GiB, and given back if it does not,
    // before the next hint 16 MiB higher is tried.
    for (uintptr_t hint = 0x10000000; hint <= 0x78000000; hint += 0x1000000) {
      void* m = mmap(reinterpret_cast<void*>(hint), kLowRegionSize, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (m == MAP_FAILED || m == nullptr) continue;
      if (reinterpret_cast<uintptr_t>(m) + kLowRegionSize > (static_cast<uintptr_t>(1) << 31)) {
        munmap(m, kLowRegionSize);
        continue;
      }
      g_low_base = static_cast<unsigned char*>(m);
#ifdef PVV_LEAK_CHECKED
      __lsan_register_root_region(m, kLowRegionSize);
#endif
      auto* h = reinterpret_cast<LowHeader*>(g_low_base);
      h->next = nullptr;
      h->capacity = kLowRegionSize - kLowHeader;
      h->in_use = 0;
      break;
    }
    if (g_low_base == nullptr) return nullptr;
  }
  const std::size_t need = (n + 7) & ~static_cast<std::size_t>(7);
  for (auto* h = reinterpret_cast<LowHeader*>(g_low_base); h != nullptr;
       h = reinterpret_cast<LowHeader*>(h->next)) {
    if (h->in_use || h->capacity < need) continue;
    unsigned char* data = reinterpret_cast<unsigned char*>(h) + kLowHeader;
    // Splits when a 24-byte header and at least 8 bytes of data remain. In the fresh region of
    // 65512 bytes, a request for 100 takes 104 and leaves a piece of 65384.
    if (h->capacity >= need + 32) {
      auto* rest = reinterpret_cast<LowHeader*>(data + need);
      rest->capacity = h->capacity - need - kLowHeader;
      rest->in_use = 0;
      rest->next = h->next;
      h->capacity = need;
      h->next = reinterpret_cast<unsigned char*>(rest);
    }
    h->in_use = 1;
    return data;
  }
  return nullptr;
}

char* pvv_low_strdup(const char* s) {
  if (s == nullptr) return nullptr;
  const std::size_t n = std::strlen(s) + 1;
  auto* d = static_cast<char*>(pvv_low_alloc(n));
  if (d != nullptr) std::memcpy(d, s, n);
  return d;
}

// Only clears the in-use mark; the piece keeps the size it was cut to, so one of 104 bytes can
// later serve requests up to 104 bytes.
void pvv_low_free(void* p) {
  if (p == nullptr) return;
  auto* c = static_cast<unsigned char*>(p);
  if (g_low_base == nullptr || c < g_low_base || c >= g_low_base + kLowRegionSize)
    pvv_fatal("pvv: %p was given back to the low region and did not come from it\n", p);
  reinterpret_cast<LowHeader*>(c - kLowHeader)->in_use = 0;
}

}  // extern "C"
