/*
 * Counts refused calls in an atomic and reports them by name on standard error; a mutex guards the
 * table of names already reported.
 */
#include "Engine/Command/generation/engine_core.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::atomic<uint64_t> g_unbuilt{0};
std::mutex g_reported_mu;
const char* g_reported[32];
int g_reported_count = 0;

}  // namespace

namespace kavro61 {

void unbuilt(const char* what) {
  g_unbuilt.fetch_add(1, std::memory_order_relaxed);
  std::lock_guard<std::mutex> lock(g_reported_mu);
  for (int i = 0; i < g_reported_count; ++i)
    if (std::strcmp(g_reported[i], what) == 0) return;
  // Only the pointer is stored, so the name must outlive the call, as a string literal does.
  if (g_reported_count < 32) g_reported[g_reported_count++] = what;
  std::fprintf(stderr, "pvv: %s is not part of this build; the call fails\n", what);
}

}  // namespace kavro61

extern "C" uint64_t kavro61_unbuilt_count() { return g_unbuilt.load(std::memory_order_relaxed); }
