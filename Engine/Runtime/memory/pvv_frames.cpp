// Frame stacks and landings of the rule runtime.
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_frames_inline.h"

#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_fatal.h"

using pvv::detail::bucket_of;
using pvv::detail::find_landing;
using pvv::detail::place_landing;
using pvv::detail::release_landings;
using pvv::detail::take_frame;

namespace {

pthread_key_t g_fs_key;
// Read by every thread that ends and written by the exit handler while
// detached workers may still be finishing: atomic, so an ending thread sees
// either the live key or none.
std::atomic<bool> g_fs_keyed{false};
std::once_flag g_fs_once;

// The key's value on a thread that has landing records but no frame block:
// the key needs a value for its destructor to run when the thread ends.
char g_landings_only;

// Runs in a thread that ends without pvv_frame_done(): its frame block goes
// back to the arena, and its landing records (on the process heap) go too,
// so a thread pool that never calls pvv_frame_done() leaks nothing, even a
// thread that placed landings without ever pushing a frame.
void fs_gone(void* block) {
  if (block == nullptr) return;
  if (block != &g_landings_only) {
    pvv::arena_lock();
    pvv::arena_free_locked(block);
    pvv::arena_unlock();
  }
  pvv_tls.fs_base = pvv_tls.fs_top = pvv_tls.fs_end = nullptr;
  pvv_land_done();
}

void fs_close() {
  if (g_fs_keyed.exchange(false, std::memory_order_acq_rel)) pthread_key_delete(g_fs_key);
}

void fs_open() {
  if (pthread_key_create(&g_fs_key, fs_gone) == 0) g_fs_keyed.store(true, std::memory_order_release);
}

struct FsCloser {
  FsCloser() { std::atexit(fs_close); }
} g_fs_closer;

}  // namespace

// A landing key met for the first time on this thread: its record, made
// and hashed in (the thread's first record also keys the thread's end).
pvv_landing* pvv::detail::new_landing(pvv_thread_ctx& c, uint64_t key) {
  auto* r = static_cast<pvv_landing*>(std::calloc(1, sizeof(pvv_landing)));
  if (r == nullptr) pvv_fatal("pvv: no room for a landing place\n");
  r->key = key;
  const unsigned b = bucket_of(key);
  r->next = c.land_tab[b];
  c.land_tab[b] = r;
  if (c.fs_base == nullptr) {
    std::call_once(g_fs_once, fs_open);
    if (g_fs_keyed.load(std::memory_order_acquire) && pthread_getspecific(g_fs_key) == nullptr) pthread_setspecific(g_fs_key, &g_landings_only);
  }
  return r;
}

void pvv::detail::store_spilled(pvv_thread_ctx& c, int32_t depth, pvv_landing* r) {
  const int32_t k = depth - 64;
  if (k >= c.land_spill_capacity) {
    int32_t cap = c.land_spill_capacity == 0 ? 64 : c.land_spill_capacity * 2;
    while (cap <= k) cap *= 2;
    auto* grown = static_cast<pvv_landing**>(std::realloc(c.land_spill, sizeof(pvv_landing*) * cap));
    if (grown == nullptr) pvv_fatal("pvv: no room for a landing place\n");
    std::memset(grown + c.land_spill_capacity, 0, sizeof(pvv_landing*) * (cap - c.land_spill_capacity));
    c.land_spill = grown;
    c.land_spill_capacity = cap;
  }
  c.land_spill[k] = r;
}

extern "C" {

__attribute__((noinline)) void* pvv_frame_push(std::size_t n) {
  auto& c = *pvv::thread_ctx();
  if (c.fs_base == nullptr) {
    const uint32_t tag = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
        __builtin_extract_return_addr(__builtin_return_address(0))));
    pvv::arena_lock();
    void* block = pvv::arena_alloc_locked(pvv::kFrameBlock, tag);
    pvv::arena_unlock();
    if (block == nullptr) return nullptr;
    c.fs_base = static_cast<unsigned char*>(block);
    c.fs_top = c.fs_base;
    c.fs_end = c.fs_base + pvv::kFrameBlock;
    std::call_once(g_fs_once, fs_open);
    if (g_fs_keyed.load(std::memory_order_acquire)) pthread_setspecific(g_fs_key, block);
  }
  return take_frame(c, n);
}

void pvv_frame_pop(void* p) {
  if (p == nullptr) return;
  pvv_tls.fs_top = static_cast<unsigned char*>(p);
}

std::size_t pvv_frame_mark() {
  auto& c = *pvv::thread_ctx();
  return c.fs_base == nullptr ? 0 : static_cast<std::size_t>(c.fs_top - c.fs_base);
}

void pvv_frame_restore(std::size_t m) {
  auto& c = *pvv::thread_ctx();
  if (c.fs_base != nullptr && m <= pvv::kFrameBlock) c.fs_top = c.fs_base + m;
}

void pvv_frame_done() {
  auto& c = *pvv::thread_ctx();
  if (c.fs_base != nullptr) {
    pvv::arena_lock();
    pvv::arena_free_locked(c.fs_base);
    pvv::arena_unlock();
  }
  c.fs_base = c.fs_top = c.fs_end = nullptr;
  if (g_fs_keyed.load(std::memory_order_acquire)) pthread_setspecific(g_fs_key, nullptr);
  pvv_land_done();
}

pvv_landing* pvv_land_place(uint64_t key) { return place_landing(*pvv::thread_ctx(), key); }

int pvv_land_mark() { return pvv_tls.land_depth; }

void pvv_land_release(int mark) { release_landings(*pvv::thread_ctx(), mark); }

void pvv_land_forget(uint64_t lo, uint64_t hi) {
  for (pvv_landing* head : pvv_tls.land_tab)
    for (pvv_landing* r = head; r != nullptr; r = r->next)
      if (r->key >= lo && r->key < hi) r->planted = 0;
}

void pvv_land_outermost(uint64_t key) {
  pvv_tls.land_outer = key;
  pvv_tls.land_outer_set = 1;
}

void pvv_land_no_outermost() { pvv_tls.land_outer_set = 0; }

uint64_t pvv_land_current_outermost() { return pvv_tls.land_outer_set ? pvv_tls.land_outer : 0; }

pvv_landing* pvv_land_planted(uint64_t key) {
  auto& c = *pvv::thread_ctx();
  pvv_landing* r = find_landing(c, key);
  if (r != nullptr && r->planted) return r;
  if (c.land_outer_set && c.land_outer != key) {
    pvv_landing* o = find_landing(c, c.land_outer);
    if (o != nullptr && o->planted) return o;
  }
  pvv_fatal("pvv: landing 0x%lx was never planted on this thread and nothing encloses it, so there is nowhere to jump to\n",
            static_cast<unsigned long>(key));
}

void pvv_land_done() {
  auto& c = *pvv::thread_ctx();
  for (pvv_landing*& head : c.land_tab) {
    for (pvv_landing* r = head; r != nullptr;) {
      pvv_landing* next = r->next;
      std::free(r);
      r = next;
    }
    head = nullptr;
  }
  std::memset(c.land_live, 0, sizeof c.land_live);
  std::free(c.land_spill);
  c.land_spill = nullptr;
  c.land_spill_capacity = 0;
  c.land_depth = 0;
  c.land_outer = 0;
  c.land_outer_set = 0;
}

}  // extern "C"

void pvv_land_jump(pvv_landing* landing, int value) { throw pvv_land_jump_t{landing, value}; }

pvv::RuleFrame pvv::open_rule_frame(std::size_t n) {
  uint32_t frame_ref = 0;
  return detail::open_rule_frame(*pvv::thread_ctx(), n, 0, &frame_ref);
}

void pvv::close_rule_frame(const RuleFrame& f) { detail::close_rule_frame(f); }
